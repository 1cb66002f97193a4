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

# An area's library from every .cpp of the calling folder (less EXCLUDE), and its tests from
# tests/*.cpp. Until the folder has sources the library is an interface of its dependencies.
function(kv_add_area_library target)
  cmake_parse_arguments(ARG "" "EXCLUDE" "PUBLIC;PRIVATE;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    kv_project_warnings(${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/shared)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/shared)
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC})
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  kv_add_tests(SOURCES ${test_sources} LIBS ${target} ${ARG_TEST_LIBS})
endfunction()
