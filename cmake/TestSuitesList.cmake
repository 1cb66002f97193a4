# Run by CTest (through the include file of kv_add_test_suites): lists the suites of the executable
# KV_SUITES_EXECUTABLE and writes to KV_SUITES_LIST one CTest test per suite, named "<suite>.*",
# that runs the suite's tests less those of KV_SUITES_EXCLUDE, within KV_SUITES_TIMEOUT seconds a
# test, with KV_SUITES_ENVIRONMENT.
execute_process(
  COMMAND "${KV_SUITES_EXECUTABLE}" --gtest_list_tests "--gtest_filter=*${KV_SUITES_EXCLUDE}"
  WORKING_DIRECTORY "${KV_SUITES_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${KV_SUITES_EXECUTABLE} failed (${result}):\n${output}")
endif()
string(REPLACE ";" "," output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(suites "")
foreach(line IN LISTS lines)
  # A suite line starts in the first column and ends with "." (and a type parameter comment); its
  # tests follow, indented.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [A-Za-z0-9_]" AND suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()
set(script "")
foreach(suite IN LISTS suites)
  math(EXPR timeout "${KV_SUITES_TIMEOUT} * ${count_${suite}}")
  string(APPEND script
    "add_test([==[${suite}.*]==] [==[${KV_SUITES_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*${KV_SUITES_EXCLUDE}]==])\n"
    "set_tests_properties([==[${suite}.*]==] PROPERTIES WORKING_DIRECTORY [==[${KV_SUITES_WORKING_DIR}]==]"
    " ENVIRONMENT [==[${KV_SUITES_ENVIRONMENT}]==] TIMEOUT ${timeout})\n")
endforeach()
file(WRITE "${KV_SUITES_LIST}" "${script}")
