# Helpers of the test scripts that drive real builds: checks that count their failures, a
# command runner that keeps the output, and the lookup of tools that a fresh machine may lack.

# check(<message> <condition>...): counts a failure when the condition does not hold.
function(check message)
  if(NOT (${ARGN}))
    message(SEND_ERROR "${message}")
    set_property(GLOBAL APPEND PROPERTY failed_checks "${message}")
  endif()
endfunction()

# run(<result var> <output var> <command>...): runs a command, its output and errors kept.
function(run result_var output_var)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# find_test_tools(<missing var> <program>...): sets GRUVEL_TOOL_<program> to each program
# found, and <missing var> to true when one is not. A missing tool skips the test, saying
# which (ctest shows the test as skipped), unless REQUIRE_TOOLS is on: CI must run every test.
function(find_test_tools missing_var)
  set(missing "")
  foreach(program IN LISTS ARGN)
    find_program(GRUVEL_TOOL_${program} "${program}")
    if(NOT GRUVEL_TOOL_${program})
      list(APPEND missing "${program}")
    endif()
  endforeach()
  if(missing AND REQUIRE_TOOLS)
    message(FATAL_ERROR "this test needs ${missing}, which is not installed")
  elseif(missing)
    message(STATUS "SKIPPED: this test needs ${missing}, which is not installed")
  endif()
  set(${missing_var} "${missing}" PARENT_SCOPE)
endfunction()

# finish_checks(): fails the script when any check failed.
function(finish_checks)
  get_property(failed GLOBAL PROPERTY failed_checks)
  list(LENGTH failed failures)
  if(failures GREATER 0)
    message(FATAL_ERROR "${failures} checks failed")
  endif()
  message(STATUS "all checks passed")
endfunction()
