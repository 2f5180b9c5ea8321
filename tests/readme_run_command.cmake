# The README's commands that build and run gruvel, with Ninja and without, read from the
# README and run as a user runs them, each in a fresh copy of the sources: each must write
# gruvel's text, from a release build of the command alone that configures nothing of the
# tests (so it needs no GoogleTest) and builds no benchmark.
#
#   cmake -DREADME=<README.md> -DGRUVEL_SOURCE=<dir> -DWORK=<dir> -DPREFIX=<install>
#         -DTOOLS=<program;...> -DREQUIRE_TOOLS=<bool> -P readme_run_command.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE text)
string(LENGTH "${text}" length)

foreach(n IN ITEMS 1 2)
  readme_block(command "## Build and run" sh ${n})
  string(STRIP "${command}" command)
  set(what "the README's run command ${n}")
  check("${what} is not one line of sh: ${command}" command AND NOT command MATCHES "\n")

  set(copy "${WORK}/${n}")
  file(COPY "${GRUVEL_SOURCE}/" DESTINATION "${copy}" PATTERN .git EXCLUDE PATTERN build EXCLUDE)
  execute_process(COMMAND "${GRUVEL_TOOL_sh}" -c "${command}" WORKING_DIRECTORY "${copy}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  check("${what} failed:\n${output}${errors}" result EQUAL 0)
  string(LENGTH "${output}" output_length)
  set(tail "")
  if(output_length GREATER_EQUAL length)
    math(EXPR from "${output_length} - ${length}")
    string(SUBSTRING "${output}" ${from} -1 tail)
  endif()
  check("${what} does not end by writing gruvel's text" tail STREQUAL text)

  set(cache "${copy}/build/release/CMakeCache.txt")
  file(STRINGS "${cache}" gtest REGEX "GTest|GTEST")
  check("${what}'s build looks for GoogleTest: ${gtest}" NOT gtest)
  file(STRINGS "${cache}" build_type REGEX "^CMAKE_BUILD_TYPE:")
  check("${what}'s build is not a release build: ${build_type}"
        build_type MATCHES ":STRING=Release$")
  file(GLOB_RECURSE floor "${copy}/build/release/bench/gruvel_floor*")
  check("${what} built the benchmark's floor: ${floor}" NOT floor)
endforeach()

finish_checks()
