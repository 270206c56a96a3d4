# One static library for each folder of src/, and one executable for each folder of apps/.
# Sources are found by pattern: adding a file needs no edit here.

function(varnel_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds a target that only precompiles the given headers, for other targets to reuse.
function(varnel_add_precompiled_header name)
    file(CONFIGURE OUTPUT "${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE common-dependencies)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# varnel_add_library(NAME SOURCES file... LIBRARIES library...)
function(varnel_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC common-dependencies ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM pch)
endfunction()

# varnel_add_executable(NAME SOURCES file... LIBRARIES library... [PCH target])
# Nothing refers to a component but its own static registration, so the libraries are linked whole.
function(varnel_add_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH" "SOURCES;LIBRARIES")
    if(NOT arg_PCH)
        set(arg_PCH pch)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE common-dependencies ${arg_LIBRARIES})
    foreach(library IN LISTS arg_LIBRARIES)
        set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
    target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
    add_dependencies(${name} content)
endfunction()

# Third-party headers only: editing one of ours never rebuilds the precompiled header.
set(VARNEL_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numbers>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
varnel_add_precompiled_header(pch ${VARNEL_PRECOMPILED_HEADERS})

# VARNEL_LIBRARIES_<folder> lists that folder's library and all that it may use, latest first.
set(VARNEL_LIBRARIES "")
foreach(folder IN LISTS VARNEL_FOLDERS)
    varnel_find_sources(sources src/${folder})
    list(FILTER sources EXCLUDE REGEX "/src/ai/editor/")
    if(sources)
        varnel_add_library(varnel_${folder} SOURCES ${sources} LIBRARIES ${VARNEL_LIBRARIES})
        list(PREPEND VARNEL_LIBRARIES varnel_${folder})
    endif()
    set(VARNEL_LIBRARIES_${folder} ${VARNEL_LIBRARIES})
endforeach()
if(TARGET varnel_platform)
    target_link_libraries(varnel_platform PRIVATE platform-dependencies)
endif()

set(VARNEL_LIBRARIES_editor ${VARNEL_LIBRARIES_ai})
varnel_find_sources(sources src/ai/editor)
if(sources)
    varnel_add_library(varnel_editor SOURCES ${sources} LIBRARIES ${VARNEL_LIBRARIES_ai})
    list(PREPEND VARNEL_LIBRARIES_editor varnel_editor)
endif()

# The tree editor links the whole game too: its catalogue lists what the game's components can do.
foreach(app varnel varnel-play varnel-tree-editor)
    set(libraries ${VARNEL_LIBRARIES})
    if(app STREQUAL "varnel-tree-editor" AND TARGET varnel_editor)
        list(PREPEND libraries varnel_editor)
    endif()
    varnel_find_sources(sources apps/${app})
    if(sources)
        varnel_add_executable(${app} SOURCES ${sources} LIBRARIES ${libraries})
        if(NOT app STREQUAL "varnel")
            target_link_libraries(${app} PRIVATE CLI11::CLI11)
        endif()
    endif()
endforeach()
