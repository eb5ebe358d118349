# Run after a test program is built: writes one CTest test per GoogleTest
# suite of the program (selected with --gtest_filter), so a test run starts
# one process per suite instead of one per case, and a failure still names
# its suite. --gtest_brief keeps the output shown on failure to the failing
# cases and their messages.
#
# -D TEST_PROGRAM=path -D PREFIX=module -D OUTPUT=file -D TIMEOUT=seconds
# -D WORKING_DIRECTORY=dir
# Optionally -D SUITES=regex (only the suites whose names match) and
# -D ENVIRONMENT=NAME=VALUE (set for each of their tests).

# The listing is read as JSON: the plain listing carries parameter values,
# whose brackets and semicolons CMake's list handling would misread.
set(listing_file "${OUTPUT}.json")
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests "--gtest_output=json:${listing_file}"
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${listing_file}")
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${status}):\n${output}")
endif()
file(READ "${listing_file}" listing)

set(content "")
string(JSON suite_count LENGTH "${listing}" testsuites)
if(suite_count EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} lists no test suites")
endif()
math(EXPR last "${suite_count} - 1")
foreach(index RANGE ${last})
  string(JSON suite GET "${listing}" testsuites ${index} name)
  if(DEFINED SUITES AND NOT suite MATCHES "${SUITES}")
    continue()
  endif()
  set(name "${PREFIX}.${suite}")
  string(APPEND content
    "add_test([==[${name}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==] --gtest_brief=1)\n"
    "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT}"
    " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
  if(DEFINED ENVIRONMENT)
    string(APPEND content "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
