# Unit tests (test-FOLDER), benchmarks (varnel-bench) and play scripts.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

varnel_add_precompiled_header(pch-tests ${VARNEL_PRECOMPILED_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(pch-tests PRIVATE GTest::gmock)

add_library(test-dependencies INTERFACE)
target_include_directories(test-dependencies INTERFACE src tests)
target_link_libraries(test-dependencies INTERFACE common-dependencies GTest::gmock GTest::gtest)

# Not linked whole, so a fixture for a later folder does not burden the tests of an earlier one.
varnel_find_sources(sources tests/support)
if(sources)
    add_library(test-support STATIC ${sources})
    target_link_libraries(test-support PUBLIC test-dependencies)
    target_precompile_headers(test-support REUSE_FROM pch-tests)
    # Only here: a file that is compiled with an absolute path cannot be shared through the compiler cache.
    target_compile_definitions(test-support PRIVATE VARNEL_TEST_DIR="${PROJECT_SOURCE_DIR}/tests")
endif()

# Adds an executable that can use the fixtures of tests/support.
function(varnel_add_test_executable name)
    varnel_add_executable(${name} PCH pch-tests ${ARGN})
    target_link_libraries(${name} PRIVATE $<TARGET_NAME_IF_EXISTS:test-support> test-dependencies)
endfunction()

foreach(folder IN LISTS VARNEL_FOLDERS ITEMS editor)
    if(folder STREQUAL "editor")
        varnel_find_sources(sources tests/ai/editor)
    else()
        varnel_find_sources(sources tests/${folder})
        list(FILTER sources EXCLUDE REGEX "/tests/ai/editor/")
    endif()
    if(sources)
        set(libraries ${VARNEL_LIBRARIES_${folder}})
        if(folder STREQUAL "editor")
            # As the editor itself, so that the catalogue can be tried on the game's own enemies.
            set(libraries ${VARNEL_LIBRARIES_editor} ${VARNEL_LIBRARIES})
        endif()
        varnel_add_test_executable(test-${folder} SOURCES ${sources} LIBRARIES ${libraries})
        target_link_libraries(test-${folder} PRIVATE GTest::gtest_main)
        # Those that open a window run on a screen of their own, below.
        add_test(NAME test-${folder} COMMAND test-${folder} --gtest_brief=1 --gtest_filter=-*InWindow*)
        set_tests_properties(test-${folder} PROPERTIES LABELS unit)
    endif()
endforeach()
if(TARGET test-platform)
    target_link_libraries(test-platform PRIVATE platform-dependencies)
    # Larger than the game's first window, so that there is room to choose a larger one. Without -noreset the server
    # starts afresh whenever a test's window closes, and the next window may find none.
    add_test(NAME test-platform/window
             COMMAND xvfb-run --auto-servernum --server-args "-screen 0 2560x1440x24 -noreset"
                     $<TARGET_FILE:test-platform> --gtest_brief=1 --gtest_filter=*InWindow*-*OnASmallScreen*)
    # Smaller than the game's first window.
    add_test(NAME test-platform/small-screen
             COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1024x600x24 -noreset"
                     $<TARGET_FILE:test-platform> --gtest_brief=1 --gtest_filter=*InWindow*OnASmallScreen*)
    set_tests_properties(test-platform/window test-platform/small-screen PROPERTIES LABELS unit ENVIRONMENT
                         "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/platform/render/window.supp")
endif()

varnel_find_sources(sources bench)
if(sources)
    varnel_add_test_executable(varnel-bench SOURCES ${sources} LIBRARIES ${VARNEL_LIBRARIES})
    target_link_libraries(varnel-bench PRIVATE benchmark::benchmark_main)
endif()

if(TARGET varnel-play)
    add_test(NAME check COMMAND varnel-play --check)
    # check_says(NAME REGEX): the check of the game's data with tests/play/tool/NAME laid over it has to say REGEX.
    function(check_says name regex)
        add_test(NAME check/${name} COMMAND varnel-play --check --data "${PROJECT_SOURCE_DIR}/tests/play/tool/${name}")
        set_tests_properties(check/${name} PROPERTIES PASS_REGULAR_EXPRESSION "${regex}")
    endfunction()
    # The check has to notice when the campaign's coins no longer pay for the shop.
    check_says(poor_campaign "gives at least [0-9]+ coins \\(level_1 [0-9]+, .*\\), which cannot pay the [0-9]+ that the shop")
    # And when a schematic's parts or an achievement's only trigger are gone.
    check_says(lost_parts "A schematic needs 3 extendGameHipo parts from level_1, which has 0")
    check_says(lost_corner "No scene can award [A-Za-z0-9, ]*PragBlindCorner")
    # A starting gun that is also sold or found is no new gun.
    check_says(old_guns "No scene can award [A-Za-z0-9, ]*PragFirepower")
    # A bad index and a call to nothing are named by file and line.
    check_says(bad_index "scenes/bad_index.xml:4: index=\"-1\" is neither one of the 3 <FxWavePlane>")
    check_says(lost_target "scenes/lost_target.xml:6: there is no object \"/nowhere\"")
    add_test(NAME play/tool/failures COMMAND "${PROJECT_SOURCE_DIR}/tests/play/tool/failures" $<TARGET_FILE:varnel-play>)
    add_test(NAME play/tool/same_pictures
             COMMAND "${PROJECT_SOURCE_DIR}/tests/play/tool/same_pictures" $<TARGET_FILE:varnel-play>)
    add_test(NAME play/tool/hostile_files COMMAND "${PROJECT_SOURCE_DIR}/tests/play/tool/hostile_files" $<TARGET_FILE:varnel-play>)
    add_test(NAME play/tool/pad_only_controls
             COMMAND "${PROJECT_SOURCE_DIR}/tests/play/tool/pad_only_controls" $<TARGET_FILE:varnel-play>)
    add_test(NAME play/tool/kept_preferences
             COMMAND "${PROJECT_SOURCE_DIR}/tests/play/tool/kept_preferences" $<TARGET_FILE:varnel-play>)
    add_test(NAME play/tool/late_reads COMMAND "${PROJECT_SOURCE_DIR}/tests/play/tool/late_reads/run" $<TARGET_FILE:varnel-play>)
    # Where strace cannot trace.
    set_tests_properties(play/tool/late_reads PROPERTIES SKIP_RETURN_CODE 77)

    # The pictures that scripts take end up here.
    set(shots "${PROJECT_BINARY_DIR}/shots")
    file(MAKE_DIRECTORY "${shots}")

    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tests" tests/play/*.play)
    list(FILTER scripts EXCLUDE REGEX "/common/|\\.after\\.play$")
    foreach(script IN LISTS scripts)
        string(REGEX REPLACE "\\.play$" "" name "${script}")
        add_test(NAME "${name}" WORKING_DIRECTORY "${shots}"
                 COMMAND "${PROJECT_SOURCE_DIR}/tools/play-test" $<TARGET_FILE:varnel-play>
                         "${PROJECT_SOURCE_DIR}/tests/${script}")
        if(name MATCHES "/campaign")
            # The long playthroughs start first, and the sanitize preset leaves them out.
            set_tests_properties("${name}" PROPERTIES LABELS "play;campaign" COST 100)
        else()
            set_tests_properties("${name}" PROPERTIES LABELS play)
        endif()
    endforeach()
endif()
