# Warnings for the project's own targets (not for third-party sources).
function(kv_project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wsuggest-override
                                           -Wnon-virtual-dtor -Wpedantic)
endfunction()

# One GoogleTest executable per test source (named after the file), each registered with CTest.
function(kv_add_tests)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(target ${source} NAME_WE)
    add_executable(${target} ${source})
    kv_project_warnings(${target})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "TZ=Europe/Warsaw;LC_ALL=C.UTF-8")
  endforeach()
endfunction()
