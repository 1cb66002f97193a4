# The client's Qt areas: libraries with moc and uic, and their tests under the offscreen platform.

# Qt's moc and uic for a target, and no Qt keywords (signals, slots, emit), which clash with other
# libraries' names.
function(kv_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# One GoogleTest executable NAME for the test sources of one folder DIR, run offscreen with the
# time zone and locale of the other tests; every test is registered with CTest apart. MAIN is the
# library that brings main() (GoogleTest's own when none is named). Tests whose names match the
# GoogleTest filter SERIAL share files of the process and hold a lock of the executable while they
# run; the others run in parallel. PCH names the kind of precompiled headers (qt), whose test kind
# (qttest) the executable takes.
function(kv_add_qt_tests name)
  cmake_parse_arguments(ARG "" "DIR;MAIN;SERIAL;PCH" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  if(NOT ARG_MAIN)
    set(ARG_MAIN GTest::gtest_main)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  kv_project_warnings(${name})
  kv_qt_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${ARG_MAIN} GTest::gmock)
  target_compile_definitions(${name} PRIVATE KV_TEST_SOURCE_DIR="${ARG_DIR}")
  kv_unity_build(${name})
  if(ARG_PCH)
    kv_precompile_headers(${name} ${ARG_PCH}test)
  endif()
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Warsaw;LC_ALL=C.UTF-8" TIMEOUT 300)
  if(ARG_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "-${ARG_SERIAL}"
                         PROPERTIES ${properties})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "${ARG_SERIAL}"
                         PROPERTIES ${properties} RESOURCE_LOCK ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${properties})
  endif()
endfunction()

# A Qt area's library in the manner of kv_add_area_library: one object library per concern folder
# named in PARTS (the calling folder itself when none is named), every .cpp of a part (less EXCLUDE)
# in the library with its .ui files, and each part's tests/*.cpp one offscreen test executable
# <target>_<part>_tests (kv_add_qt_tests, with TEST_LIBS, TEST_MAIN and SERIAL_TESTS).
function(kv_add_qt_area target)
  cmake_parse_arguments(ARG "" "EXCLUDE;TEST_MAIN;SERIAL_TESTS" "PARTS;PUBLIC;PRIVATE;TEST_LIBS" ${ARGN})
  set(parts ${ARG_PARTS})
  if(NOT parts)
    set(parts .)
  endif()
  # The Qt precompiled headers are built with Widgets and the framework's definitions: only the areas
  # on the client framework share them.
  set(pch "")
  if("clientframework" IN_LIST ARG_PUBLIC OR "kvclientapp" IN_LIST ARG_PUBLIC OR target STREQUAL "clientframework")
    set(pch qt)
  endif()
  set(objects "")
  foreach(part IN LISTS parts)
    if(part STREQUAL ".")
      set(part_target ${target}_objects)
    else()
      string(REPLACE "/" "_" part_name ${part})
      set(part_target ${target}_${part_name})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.cpp)
    if(ARG_EXCLUDE)
      list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    file(GLOB forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.ui)
    if(sources)
      add_library(${part_target} OBJECT ${sources} ${forms})
      kv_project_warnings(${part_target})
      kv_qt_target(${part_target})
      target_include_directories(${part_target} PUBLIC ${PROJECT_SOURCE_DIR})
      target_link_libraries(${part_target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
      kv_unity_build(${part_target})
      if(pch)
        kv_precompile_headers(${part_target} ${pch})
      endif()
      list(APPEND objects $<TARGET_OBJECTS:${part_target}>)
    endif()
  endforeach()
  # The library is made before any test executable: made after them, it lost the moc objects of
  # all parts but the first.
  add_library(${target} STATIC ${objects})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  foreach(part IN LISTS parts)
    if(part STREQUAL ".")
      set(test_target ${target}_tests)
    else()
      string(REPLACE "/" "_" part_name ${part})
      set(test_target ${target}_${part_name}_tests)
    endif()
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/tests/*.cpp)
    kv_add_qt_tests(${test_target} SOURCES ${test_sources} LIBS ${target} ${ARG_TEST_LIBS}
                    MAIN ${ARG_TEST_MAIN} SERIAL ${ARG_SERIAL_TESTS} PCH ${pch} DIR ${CMAKE_CURRENT_SOURCE_DIR}/${part}/tests)
  endforeach()
endfunction()
