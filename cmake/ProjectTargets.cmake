include(${CMAKE_CURRENT_LIST_DIR}/TestSuites.cmake)

# Warnings for the project's own targets (not for third-party sources).
function(kv_project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wsuggest-override
                                           -Wnon-virtual-dtor -Wpedantic)
endfunction()

# One GoogleTest executable NAME for the tests of one library: its own SOURCES (the tests of folder
# DIR) and the test objects of the folders in PARTS (kv_add_test_objects), so that a library's tests
# are linked once rather than once per folder; every test is registered with CTest apart. With QT
# the executable runs under the offscreen platform; MAIN is the library that brings main()
# (GoogleTest's own when none is named); PCH names the kind of precompiled headers (std, or qt for
# the areas on the client framework), whose test kind the sources take.
# Tests whose names match the GoogleTest filter SERIAL share files of the process and hold a lock
# of the executable while they run; the others run in parallel. The window tests (MAIN
# testsupport_client_main) are registered a suite at a time (TestSuites.cmake).
function(kv_add_tests name)
  cmake_parse_arguments(ARG "QT" "DIR;MAIN;SERIAL;PCH" "SOURCES;LIBS;PARTS" ${ARGN})
  if(NOT ARG_SOURCES AND NOT ARG_PARTS)
    return()
  endif()
  if(NOT ARG_MAIN)
    set(ARG_MAIN GTest::gtest_main)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_PARTS} ${ARG_LIBS} GTest::gmock ${ARG_MAIN})
  set(qt "")
  if(ARG_QT)
    set(qt QT)
  endif()
  if(ARG_SOURCES)
    kv_test_compile_settings(${name} ${qt} DIR ${ARG_DIR} PCH "${ARG_PCH}")
  endif()
  set(environment "TZ=Europe/Warsaw;LC_ALL=C.UTF-8")
  set(properties "")
  if(ARG_QT)
    set(environment "${environment};QT_QPA_PLATFORM=offscreen")
    set(properties TIMEOUT 300)
  endif()
  if(ARG_MAIN STREQUAL "testsupport_client_main")
    # The window tests: a fixture's tests share one kvserver program, so a suite is one CTest test.
    kv_add_test_suites(${name} ENVIRONMENT "${environment}" TIMEOUT 300 EXCLUDE "${ARG_SERIAL}")
    if(ARG_SERIAL)
      gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "${ARG_SERIAL}"
                           PROPERTIES ENVIRONMENT "${environment}" ${properties} RESOURCE_LOCK ${name})
    endif()
    return()
  endif()
  set(properties ENVIRONMENT "${environment}" ${properties})
  if(ARG_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "-${ARG_SERIAL}"
                         PROPERTIES ${properties})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_FILTER "${ARG_SERIAL}"
                         PROPERTIES ${properties} RESOURCE_LOCK ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${properties})
  endif()
endfunction()

# The test sources of one folder DIR compiled apart as object library NAME, as a test executable
# compiles its own (QT, PCH and LIBS as there), for kv_add_tests to link: a folder keeps its own
# KV_TEST_SOURCE_DIR, unity batches and settings (compile definitions, libraries) of its own.
function(kv_add_test_objects name)
  cmake_parse_arguments(ARG "QT" "DIR;PCH" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock)
  set(qt "")
  if(ARG_QT)
    set(qt QT)
  endif()
  kv_test_compile_settings(${name} ${qt} DIR ${ARG_DIR} PCH "${ARG_PCH}")
endfunction()

# What every target compiling test sources of folder DIR takes: the warnings, unity batches, the
# tests' optimisation, KV_TEST_SOURCE_DIR (the tests find files beside their sources, such as golden
# files, through it), with QT moc and uic where the sources need them, and the precompiled headers
# of the test kind of PCH.
function(kv_test_compile_settings target)
  cmake_parse_arguments(ARG "QT" "DIR;PCH" "" ${ARGN})
  kv_project_warnings(${target})
  kv_unity_build(${target})
  target_compile_options(${target} PRIVATE ${KV_TEST_OPTIMIZATION})
  target_compile_definitions(${target} PRIVATE KV_TEST_SOURCE_DIR="${ARG_DIR}")
  if(ARG_QT)
    kv_qt_target(${target})
    get_target_property(sources ${target} SOURCES)
    file(GLOB headers ${ARG_DIR}/*.h)
    kv_moc_only_where_declared(${target} ${sources} ${headers})
    kv_moc_in_unity(${target})
  endif()
  if(ARG_PCH STREQUAL "std")
    kv_precompile_headers(${target} gtest)
  elseif(ARG_PCH)
    kv_precompile_headers(${target} ${ARG_PCH}test)
  endif()
endfunction()

# moc and uic only for test sources that declare a Qt object or include a form:
# most declare none, and each run of them and its compiled output cost as much as a small source.
function(kv_moc_only_where_declared target)
  set(moc OFF)
  set(uic OFF)
  foreach(source IN LISTS ARGN)
    file(READ ${source} text)
    if(text MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
      set(moc ON)
    endif()
    if(text MATCHES "#include \"ui_")
      set(uic ON)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${moc} AUTOUIC ${uic})
endfunction()

# An area's library, made of one object library per concern folder named in PARTS (the calling
# folder itself when none is named): every .cpp of a part (less EXCLUDE) goes into the library, and
# the parts' tests/*.cpp make the library's one test executable <target>_tests (kv_add_tests, with
# TEST_LIBS, TEST_MAIN and SERIAL_TESTS), a part's compiled apart as <target>_<part>_tests. With QT (kv_add_qt_area) the parts get moc and uic, with
# their .ui files, and the tests run offscreen. Until the area has sources the library is an
# interface of its dependencies; it is made before any test executable, since made after them a Qt
# area lost the moc objects of all parts but the first.
function(kv_add_area_library target)
  cmake_parse_arguments(ARG "QT" "EXCLUDE;TEST_MAIN;SERIAL_TESTS" "PARTS;PUBLIC;PRIVATE;TEST_LIBS" ${ARGN})
  set(parts ${ARG_PARTS})
  if(NOT parts)
    set(parts .)
  endif()
  # The Qt precompiled headers are built with Widgets and the framework's definitions: of the Qt
  # areas only those on the client framework share them.
  set(pch std)
  set(qt "")
  if(ARG_QT)
    set(qt QT)
    set(pch "")
    if("clientframework" IN_LIST ARG_PUBLIC OR "kvclientapp" IN_LIST ARG_PUBLIC OR target STREQUAL "clientframework")
      set(pch qt)
    endif()
  endif()
  set(objects "")
  foreach(part IN LISTS parts)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.cpp)
    if(ARG_EXCLUDE)
      list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(sources)
      if(part STREQUAL ".")
        set(part_target ${target}_objects)
      else()
        string(REPLACE "/" "_" part_name ${part})
        set(part_target ${target}_${part_name})
      endif()
      set(forms "")
      if(ARG_QT)
        file(GLOB forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.ui)
      endif()
      add_library(${part_target} OBJECT ${sources} ${forms})
      kv_project_warnings(${part_target})
      if(ARG_QT)
        kv_qt_target(${part_target})
      endif()
      kv_unity_build(${part_target})
      kv_moc_in_unity(${part_target})
      target_include_directories(${part_target} PUBLIC ${PROJECT_SOURCE_DIR})
      target_link_libraries(${part_target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
      if(pch)
        kv_precompile_headers(${part_target} ${pch})
      endif()
      list(APPEND objects $<TARGET_OBJECTS:${part_target}>)
    endif()
  endforeach()
  if(objects)
    add_library(${target} STATIC ${objects})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC})
  endif()
  # The tests of the calling folder are the executable's own sources, those of each other part its
  # object library <target>_<part>_tests.
  set(own_tests "")
  set(part_tests "")
  foreach(part IN LISTS parts)
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/tests/*.cpp)
    if(NOT test_sources)
      continue()
    endif()
    if(part STREQUAL ".")
      set(own_tests ${test_sources})
      continue()
    endif()
    string(REPLACE "/" "_" part_name ${part})
    kv_add_test_objects(${target}_${part_name}_tests ${qt} SOURCES ${test_sources}
                        LIBS ${target} ${ARG_TEST_LIBS} PCH ${pch}
                        DIR ${CMAKE_CURRENT_SOURCE_DIR}/${part}/tests)
    list(APPEND part_tests ${target}_${part_name}_tests)
  endforeach()
  kv_add_tests(${target}_tests ${qt} SOURCES ${own_tests} PARTS ${part_tests}
               LIBS ${target} ${ARG_TEST_LIBS} MAIN ${ARG_TEST_MAIN} SERIAL ${ARG_SERIAL_TESTS} PCH ${pch}
               DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
endfunction()
