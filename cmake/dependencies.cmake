# Third-party libraries, in two groups: those that all code may use, and those that stay behind src/platform.

find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# Debian ships Dear ImGui's SDL backends as sources only.
find_path(IMGUI_BACKEND_SOURCES imgui_impl_sdlrenderer.cpp
          PATHS /usr/share/doc/libimgui-dev/examples/backends REQUIRED)
find_path(IMGUI_BACKEND_HEADERS imgui_impl_sdlrenderer.h PATH_SUFFIXES imgui/backends REQUIRED)
add_library(imgui-backends STATIC
    "${IMGUI_BACKEND_SOURCES}/imgui_impl_sdl.cpp"
    "${IMGUI_BACKEND_SOURCES}/imgui_impl_sdlrenderer.cpp")
target_compile_options(imgui-backends PRIVATE -w)
target_include_directories(imgui-backends SYSTEM PUBLIC "${IMGUI_BACKEND_HEADERS}")
target_link_libraries(imgui-backends PUBLIC PkgConfig::IMGUI PkgConfig::SDL)

add_library(common-dependencies INTERFACE)
target_link_libraries(common-dependencies INTERFACE fmt::fmt glm::glm)
# SDL asks for _REENTRANT, and a precompiled header serves only code that agrees with it on that.
target_compile_definitions(common-dependencies INTERFACE GLM_FORCE_CTOR_INIT _REENTRANT)

add_library(platform-dependencies INTERFACE)
target_link_libraries(platform-dependencies INTERFACE
    box2d::box2d imgui-backends PkgConfig::AUDIO PkgConfig::SDL pugixml::pugixml spdlog::spdlog)
