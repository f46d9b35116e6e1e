# Run after each build of a GoogleTest executable (cmake -P): lists its suites and writes the
# CTest file that registers one test per suite, "<PREFIX><Suite>", running that suite's cases in
# one process with --gtest_filter=<Suite>.*.
#   -D EXECUTABLE=...  the test executable
#   -D PREFIX=...      the start of every test name ("earth_tests.", "sanitized.earth_tests.")
#   -D WORKING_DIR=... the folder the tests run in
#   -D OUTPUT=...      the CTest file written
execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIR}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${rc}):\n${listing}${errors}")
endif()

# A suite's line starts in the first column ("Suite.", "Prefix/Suite.", "Suite/0.  # TypeParam");
# its cases follow indented. Semicolons of parameter comments must not split the lines.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "# Written by tests/gtest_suites.cmake from ${EXECUTABLE} --gtest_list_tests\n")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${PREFIX}${suite}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==])\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} lists no test suite")
endif()
file(WRITE "${OUTPUT}" "${script}")
