include(${CMAKE_CURRENT_LIST_DIR}/TestSuites.cmake)

# The test command builds with it, so that a new warning fails the run instead of hiding among others.
option(KV_WARNINGS_AS_ERRORS "Stop the build at the project's first compiler warning" OFF)

# Warnings for the project's own targets (not for third-party sources).
function(kv_project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wsuggest-override
                                           -Wnon-virtual-dtor -Wpedantic)
  if(KV_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One GoogleTest executable NAME for the tests of one library, compiled in unity batches across
# their folders; every test is registered with CTest apart. With QT the executable runs under the
# offscreen platform; MAIN is the library that brings main() (GoogleTest's own when none is named);
# PCH names the kind of precompiled headers (std, or qt for the areas on the client framework),
# whose test kind the sources take. But for the window tests, the program is also one CTest test
# run whole with --gtest_shuffle (<name>_whole_shuffled).
# Tests whose names match the GoogleTest filter SERIAL share files of the process and hold a lock
# of the executable while they run; the others run in parallel. The window tests (MAIN
# testsupport_client_main) are registered a suite at a time (TestSuites.cmake).
function(kv_add_tests name)
  cmake_parse_arguments(ARG "QT" "MAIN;SERIAL;PCH" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  if(NOT ARG_MAIN)
    set(ARG_MAIN GTest::gtest_main)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock ${ARG_MAIN})
  kv_project_warnings(${name})
  kv_unity_build(${name})
  target_compile_options(${name} PRIVATE ${KV_TEST_OPTIMIZATION})
  set(environment "TZ=Europe/Warsaw;LC_ALL=C.UTF-8")
  set(properties "")
  if(ARG_QT)
    kv_qt_target(${name})
    kv_moc_only_where_declared(${name} ${ARG_SOURCES})
    kv_moc_in_unity(${name})
    kv_unity_by_folder(${name})
    set(environment "${environment};QT_QPA_PLATFORM=offscreen")
    set(properties TIMEOUT 300)
  endif()
  if(ARG_PCH STREQUAL "std")
    kv_precompile_headers(${name} gtest)
  elseif(ARG_PCH)
    kv_precompile_headers(${name} ${ARG_PCH}test)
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
  # The whole program once more in one process, in an order shuffled by a seed of the run's own
  # (printed first): a test that leans on what another left behind fails here.
  add_test(NAME ${name}_whole_shuffled COMMAND ${name} --gtest_shuffle)
  set_tests_properties(${name}_whole_shuffled PROPERTIES ENVIRONMENT "${environment}" RESOURCE_LOCK ${name})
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

# moc and uic only for test sources that declare a Qt object or include a form:
# most declare none, and each run of them and its compiled output cost as much as a small source.
function(kv_moc_only_where_declared target)
  set(moc OFF)
  set(uic OFF)
  set(files ${ARGN})
  foreach(source IN LISTS ARGN)
    get_filename_component(folder ${source} DIRECTORY)
    file(GLOB headers ${folder}/*.h)
    list(APPEND files ${headers})
  endforeach()
  list(REMOVE_DUPLICATES files)
  foreach(source IN LISTS files)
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

# An area's library, one target made of the .cpp files of its concern folders named in PARTS (the
# calling folder itself when none is named; less EXCLUDE), compiled in unity batches across the
# folders; the parts' tests/*.cpp make the library's one test executable <target>_tests
# (kv_add_tests, with TEST_LIBS, TEST_MAIN and SERIAL_TESTS). With QT (kv_add_qt_area) the library
# gets moc and uic, with the parts' .ui files, its batches hold one folder each while it is listed
# in KV_UNITY_BY_FOLDER (kv_unity_by_folder), and the tests run offscreen. Until the area has
# sources the library is an interface of its dependencies.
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
  set(sources "")
  set(forms "")
  set(test_sources "")
  foreach(part IN LISTS parts)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${part})
    file(GLOB part_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB part_tests CONFIGURE_DEPENDS ${folder}/tests/*.cpp)
    list(APPEND sources ${part_sources})
    list(APPEND test_sources ${part_tests})
    if(ARG_QT)
      file(GLOB part_forms CONFIGURE_DEPENDS ${folder}/*.ui)
      list(APPEND forms ${part_forms})
    endif()
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources} ${forms})
    kv_project_warnings(${target})
    if(ARG_QT)
      kv_qt_target(${target})
    endif()
    kv_unity_build(${target})
    kv_moc_in_unity(${target})
    if(ARG_QT)
      kv_unity_by_folder(${target})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(pch)
      kv_precompile_headers(${target} ${pch})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC})
  endif()
  kv_add_tests(${target}_tests ${qt} SOURCES ${test_sources}
               LIBS ${target} ${ARG_TEST_LIBS} MAIN ${ARG_TEST_MAIN} SERIAL ${ARG_SERIAL_TESTS} PCH ${pch})
endfunction()
