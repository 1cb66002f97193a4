# Warnings for the project's own targets (not for third-party sources).
function(kv_project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wsuggest-override
                                           -Wnon-virtual-dtor -Wpedantic)
endfunction()

# Adds a GoogleTest executable made of the given sources and registers its cases with CTest.
function(kv_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  kv_project_warnings(${target})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "TZ=Europe/Warsaw;LC_ALL=C.UTF-8")
endfunction()
