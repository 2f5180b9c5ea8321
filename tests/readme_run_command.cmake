# The README's command that builds and runs gruvel, read from the README and run as a user
# runs it in a fresh copy of the sources: it must write gruvel's text, and configure nothing
# of the tests, so that it needs no GoogleTest.
#
#   cmake -DREADME=<README.md> -DGRUVEL_SOURCE=<dir> -DWORK=<dir> -DPREFIX=<install>
#         -DTOOLS=<program;...> -DREQUIRE_TOOLS=<bool> -P readme_run_command.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

readme_block(command "## Build and run" sh)
string(STRIP "${command}" command)
check("the README's run command is not one line of sh: ${command}"
      command AND NOT command MATCHES "\n")

file(COPY "${GRUVEL_SOURCE}/" DESTINATION "${WORK}" PATTERN .git EXCLUDE PATTERN build EXCLUDE)
execute_process(COMMAND "${GRUVEL_TOOL_sh}" -c "${command}" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
check("the README's run command failed:\n${output}${errors}" result EQUAL 0)
execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE text)
string(LENGTH "${text}" length)
string(LENGTH "${output}" output_length)
if(output_length GREATER_EQUAL length)
  math(EXPR from "${output_length} - ${length}")
  string(SUBSTRING "${output}" ${from} -1 tail)
endif()
check("the README's run command does not end by writing gruvel's text" tail STREQUAL text)

file(STRINGS "${WORK}/build/release/CMakeCache.txt" gtest REGEX "GTest|GTEST")
check("the run command's build looks for GoogleTest: ${gtest}" NOT gtest)

finish_checks()
