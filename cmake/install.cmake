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
# The licences come with the packages' documentation, which a slim system image may leave out.
foreach(licence IN ITEMS "fonts-play:font-licence.txt" "fluidr3mono-gm-soundfont:sound-bank-licence.txt")
    string(REPLACE ":" ";" licence "${licence}")
    list(GET licence 0 package)
    list(GET licence 1 name)
    set(source "/usr/share/doc/${package}/copyright")
    install(CODE "
        if(NOT EXISTS \"${source}\")
            message(FATAL_ERROR \"${source} is missing: reinstall ${package} with its documentation, as in \"
                                \"apt-get install --reinstall -o 'Dpkg::Options::=--path-include=/usr/share/doc/*' ${package}\")
        endif()")
    install(FILES "${source}" DESTINATION share/doc/varnel RENAME "${name}")
endforeach()
