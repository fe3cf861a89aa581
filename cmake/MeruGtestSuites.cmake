# Writes the CTest file of one GoogleTest executable: one test per suite, run as
# `<exe> --gtest_filter=<Suite>.*`. Called after each link of the executable.
#   EXE      the test executable
#   OUT      the CTest include file to write
#   PREFIX   the CTest name prefix (`kernel.core` ...)
#   WORKDIR  where the tests run
#   ENVS     the test environment, entries joined by '|'
#   LAUNCHER a command that runs each suite (words joined by '|'), or empty
#   NOLEAK   suites that run without LeakSanitizer's scan (joined by '|'), or empty
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" env "${ENVS}")
string(REPLACE "|" ";" noLeak "${NOLEAK}")
# The environment of a suite without the leak scan: LSAN_OPTIONS gains detect_leaks=0.
set(noLeakEnv "")
foreach(entry IN LISTS env)
  if(entry MATCHES "^LSAN_OPTIONS=")
    string(APPEND entry ":detect_leaks=0")
  endif()
  list(APPEND noLeakEnv "${entry}")
endforeach()
set(launch "")
if(LAUNCHER)
  string(REPLACE "|" "]==] [==[" words "${LAUNCHER}")
  set(launch "[==[${words}]==] ")
endif()
# A program just linked can be briefly busy ("Text file busy") while a process forked elsewhere in
# the build still holds it open for writing: try again a few times.
foreach(attempt RANGE 5)
  execute_process(COMMAND /usr/bin/env ${env} ${EXE} --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc
                  TIMEOUT 60)
  if(NOT errors MATCHES "Text file busy")
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
endforeach()
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${errors}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(body "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with a dot, perhaps followed by a comment.
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    set(suiteEnv "${env}")
    if(suite IN_LIST noLeak)
      set(suiteEnv "${noLeakEnv}")
    endif()
    string(APPEND body
      "add_test([==[${PREFIX}.${suite}]==] ${launch}${EXE} [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${PREFIX}.${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
      " ENVIRONMENT [==[${suiteEnv}]==])\n")
  endif()
endforeach()
file(WRITE ${OUT}.new "${body}")
file(RENAME ${OUT}.new ${OUT})
