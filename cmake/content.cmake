# The target `content` fills data/ in the build folder. Art, sounds and music are rendered from their text sources;
# everything else is linked, so that an edited scene needs no build.

set(VARNEL_RENDER_CACHE "${PROJECT_SOURCE_DIR}/.cache/content"
    CACHE PATH "Where rendered content is kept for other build folders to reuse")

set(source_data "${PROJECT_SOURCE_DIR}/data")
set(built_data "${PROJECT_BINARY_DIR}/data")
set(rendered "")
set(linked "")

# varnel_render(TOOL name OUTPUTS file... INPUTS file... ARGUMENTS argument...)
function(varnel_render)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TOOL" "OUTPUTS;INPUTS;ARGUMENTS")
    set(tool "${PROJECT_SOURCE_DIR}/tools/${arg_TOOL}")
    list(GET arg_OUTPUTS 0 first)
    file(RELATIVE_PATH label "${built_data}" "${first}")
    add_custom_command(
        OUTPUT ${arg_OUTPUTS}
        COMMAND "${PROJECT_SOURCE_DIR}/tools/cached" "${VARNEL_RENDER_CACHE}"
                ${arg_OUTPUTS} -- "${tool}" ${arg_INPUTS} -- "${tool}" ${arg_ARGUMENTS}
        DEPENDS "${tool}" ${arg_INPUTS}
        COMMENT "Rendering ${label}"
        VERBATIM)
    set(rendered ${rendered} ${arg_OUTPUTS} PARENT_SCOPE)
endfunction()

function(varnel_link original name)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY "${built_data}/${folder}")
    file(CREATE_LINK "${original}" "${built_data}/${name}" SYMBOLIC)
    set(linked ${linked} "${built_data}/${name}" PARENT_SCOPE)
endfunction()

set(palette "${source_data}/art/palette.css")
file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${source_data}" data/art/* data/sounds/* data/music/*)
foreach(name IN LISTS files)
    set(source "${source_data}/${name}")
    string(REGEX REPLACE "\\.[^./]+$" "" stem "${built_data}/${name}")
    if(name MATCHES "\\.svg$")
        varnel_render(TOOL render-art OUTPUTS "${stem}.png" "${stem}.xml" INPUTS "${source}" "${palette}"
                      ARGUMENTS "${source}" "${stem}.png")
    elseif(name MATCHES "^(.+)\\.[^./]+\\.css$")
        set(sheet "${source_data}/${CMAKE_MATCH_1}.svg")
        varnel_render(TOOL render-art OUTPUTS "${stem}.png" "${stem}.xml" INPUTS "${sheet}" "${palette}" "${source}"
                      ARGUMENTS "${sheet}" "${stem}.png" "${source}")
    elseif(name MATCHES "\\.sox$")
        varnel_render(TOOL render-sound OUTPUTS "${stem}.wav" INPUTS "${source}" ARGUMENTS "${source}" "${stem}.wav")
    elseif(name MATCHES "\\.abc$")
        varnel_render(TOOL render-music OUTPUTS "${stem}.ogg" INPUTS "${source}" ARGUMENTS "${source}" "${stem}.ogg")
    elseif(NOT name MATCHES "\\.css$")
        varnel_link("${source}" "${name}")
    endif()
endforeach()

file(GLOB entries CONFIGURE_DEPENDS RELATIVE "${source_data}" data/*)
list(REMOVE_ITEM entries art sounds music)
foreach(name IN LISTS entries)
    varnel_link("${source_data}/${name}" "${name}")
endforeach()

find_path(VARNEL_FONT_DIR Play-Regular.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
varnel_link("${VARNEL_FONT_DIR}/Play-Regular.ttf" fonts/regular.ttf)
varnel_link("${VARNEL_FONT_DIR}/Play-Bold.ttf" fonts/bold.ttf)

# What has lost its source must go, or it would hide a broken reference. The search does not follow links.
file(GLOB_RECURSE stale "${built_data}/*")
list(REMOVE_ITEM stale ${rendered} ${linked})
if(stale)
    file(REMOVE ${stale})
endif()

add_custom_target(content ALL DEPENDS ${rendered})
