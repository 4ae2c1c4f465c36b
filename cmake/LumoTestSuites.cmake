# Run after a test executable is built: lists its suites and writes one ctest entry per
# suite (all of a suite's cases in one process), named <executable>.<Suite>.
# Inputs: TEST_EXECUTABLE, TEST_PREFIX, CTEST_FILE, TEST_TIMEOUT, WORKING_DIR.
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${output}")
endif()

string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(script "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end in "." (parameterised ones add a comment).
  if(line MATCHES "^[^ ].*\\.( *#.*)?$")
    string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
    if(suite MATCHES "^DISABLED_")
      continue()
    endif()
    set(name "${TEST_PREFIX}.${suite}")
    # Every scenario of fixtures/e2e/ plays in this one entry, which grows with the features, and
    # again on each other phone screen in an entry of its own (EndToEndScenariosAtWxH), so the
    # screens play side by side; the slowed replays play six whole scenarios at well under half
    # their pace.
    set(timeout ${TEST_TIMEOUT})
    # A clean checkout has no timings for ctest to order by; the suites that play whole roads
    # start first so that they do not run alone at the end on a machine of few cores.
    set(cost 0)
    if(suite MATCHES "^(EndToEndScenarios(At[0-9]+x[0-9]+)?|SlowedReplays)$")
      math(EXPR timeout "${TEST_TIMEOUT} * 4")
      set(cost 1000)
    elseif(suite MATCHES "^(NewUserRoad|EndToEndTest|StoryFightPageTest|FightPageTest)$")
      set(cost 100)
    endif()
    string(APPEND script
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==] TIMEOUT ${timeout} COST ${cost})\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
