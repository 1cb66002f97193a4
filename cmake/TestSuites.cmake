# Registers the tests of a GoogleTest executable with CTest one test suite at a time: each suite
# (every test of one fixture) runs in one process, in order, so the tests of a fixture share what is
# costly to make once per process (the kvserver program of the window tests). The suites are listed
# when CTest runs, from the executable then built, as gtest_discover_tests lists tests.
#
#   kv_add_test_suites(TARGET ENVIRONMENT vars TIMEOUT seconds-per-test [EXCLUDE filter])
#
# EXCLUDE: a GoogleTest filter of tests left out here (the caller registers them otherwise).
function(kv_add_test_suites target)
  cmake_parse_arguments(ARG "" "EXCLUDE;TIMEOUT" "ENVIRONMENT" ${ARGN})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  set(exclude "")
  if(ARG_EXCLUDE)
    set(exclude "-${ARG_EXCLUDE}")
  endif()
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(KV_SUITES_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(KV_SUITES_LIST [==[${list_file}]==])
set(KV_SUITES_EXCLUDE [==[${exclude}]==])
set(KV_SUITES_WORKING_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(KV_SUITES_ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])
set(KV_SUITES_TIMEOUT [==[${ARG_TIMEOUT}]==])
if(EXISTS \"\${KV_SUITES_EXECUTABLE}\")
  if(NOT EXISTS \"\${KV_SUITES_LIST}\" OR \"\${KV_SUITES_EXECUTABLE}\" IS_NEWER_THAN \"\${KV_SUITES_LIST}\")
    include([==[${PROJECT_SOURCE_DIR}/cmake/TestSuitesList.cmake]==])
  endif()
  include(\"\${KV_SUITES_LIST}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
