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

add_library(common-dependencies INTERFACE)
target_link_libraries(common-dependencies INTERFACE fmt::fmt glm::glm)
# SDL asks for _REENTRANT, and a precompiled header serves only code that agrees with it on that.
target_compile_definitions(common-dependencies INTERFACE GLM_FORCE_CTOR_INIT _REENTRANT)

add_library(platform-dependencies INTERFACE)
target_link_libraries(platform-dependencies INTERFACE
    box2d::box2d PkgConfig::IMGUI PkgConfig::AUDIO PkgConfig::SDL pugixml::pugixml spdlog::spdlog)
