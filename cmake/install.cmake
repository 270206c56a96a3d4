# `cmake --install build --prefix DIR` makes a folder that can be moved: bin/varnel finds ../share/varnel/data.

if(TARGET varnel)
    install(TARGETS varnel DESTINATION bin)
endif()

# install(DIRECTORY) would copy the build folder's links as links.
install(CODE "
    set(destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/varnel\")
    message(STATUS \"Installing: \${destination}/data\")
    file(MAKE_DIRECTORY \"\${destination}\")
    execute_process(COMMAND cp --recursive --dereference \"${PROJECT_BINARY_DIR}/data\" \"\${destination}\"
                    COMMAND_ERROR_IS_FATAL ANY)")

install(FILES packaging/varnel.desktop DESTINATION share/applications)
install(FILES "${PROJECT_BINARY_DIR}/data/art/ui/icon.png"
        DESTINATION share/icons/hicolor/256x256/apps RENAME varnel.png)
install(FILES /usr/share/doc/fonts-play/copyright DESTINATION share/doc/varnel RENAME font-licence.txt)
install(FILES /usr/share/doc/fluidr3mono-gm-soundfont/copyright
        DESTINATION share/doc/varnel RENAME sound-bank-licence.txt)
