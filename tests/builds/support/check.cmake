# The frame of the test scripts that drive real builds: the start that skips a test whose
# tools a fresh machine lacks, checks that count their failures, and a command runner that
# keeps the output. builds.cmake, consumer.cmake and docs.cmake beside it hold the helpers of
# gruvel's builds, of the zelk consumer's and of the documents' snippets.
#
# Every script runs as
#
#   cmake -DSETTINGS=<settings.cmake> -DWORK=<dir> -DTOOLS=<program;...> [its own -D...]
#         -P <script>.cmake
#
# and its header names only its own settings. settings.cmake holds those that all share, as
# tests/builds/CMakeLists.txt lists and writes them.

include_guard(GLOBAL)

# check(<message> <condition>...): counts a failure when the condition does not hold.
function(check message)
  if(NOT (${ARGN}))
    message(SEND_ERROR "${message}")
    set_property(GLOBAL APPEND PROPERTY failed_checks "${message}")
  endif()
endfunction()

# check_says(<what> <output> <regex>...): counts a failure, naming <what> and showing <output>,
# unless <output>, each run of blanks and line ends in it made one blank (CMake wraps its
# messages), matches every <regex>.
function(check_says what output)
  string(REGEX REPLACE "[ \n]+" " " said "${output}")
  foreach(regex IN LISTS ARGN)
    # A ";" of the expression stays one character of it on its way through check().
    string(REPLACE ";" "\\;" regex "${regex}")
    check("${what}: the output does not say '${regex}':\n${output}" said MATCHES "${regex}")
  endforeach()
endfunction()

# run(<result var> <output var> <command>...): runs a command, its output and errors kept.
function(run result_var output_var)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/test_tools.cmake")

# start_test(): begins a test script. When a program of TOOLS is missing it ends the script,
# and the test reports itself skipped, naming the program (ctest shows it as skipped), unless
# REQUIRE_TOOLS is on: CI must run every test. Else it empties WORK. A macro, so that its
# return() ends the calling script.
macro(start_test)
  include("${SETTINGS}")
  find_test_tools(missing_tools ${TOOLS})
  if(missing_tools AND REQUIRE_TOOLS)
    message(FATAL_ERROR "this test needs ${missing_tools}, which is not installed")
  elseif(missing_tools)
    message(STATUS "SKIPPED: this test needs ${missing_tools}, which is not installed")
    return()
  endif()
  file(REMOVE_RECURSE "${WORK}")
endmacro()

# finish_checks(): fails the script when any check failed.
function(finish_checks)
  get_property(failed GLOBAL PROPERTY failed_checks)
  list(LENGTH failed failures)
  if(failures GREATER 0)
    message(FATAL_ERROR "${failures} checks failed")
  endif()
  message(STATUS "all checks passed")
endfunction()

# read_text(<var> <file>): sets <var> to the text of <file>, empty where there is none.
function(read_text var file)
  set(text "")
  if(EXISTS "${file}")
    file(READ "${file}" text)
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
