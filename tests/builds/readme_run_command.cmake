# The commands that the README and the man page give to build, install and run gruvel, read
# from them and run as a user runs them, each in a fresh copy of the sources. Each run command,
# with Ninja and without, must write gruvel's text alone on standard output (the build's lines
# go elsewhere), from a release build of the command alone
# that configures nothing of the tests (so it needs no GoogleTest) and builds no benchmark.
# The install commands, as a user without root runs them into a prefix of their own, must
# install the command, its man page, the CMake package and gruvel.pc. The man page's example
# must write the text into chartables.c and leave no temporary file.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/docs.cmake")
start_test()

execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE text)

foreach(n IN ITEMS 1 2)
  readme_block(command "## Build and run" sh ${n})
  string(STRIP "${command}" command)
  set(what "the README's run command ${n}")
  check("${what} is not one line of sh: ${command}" command AND NOT command MATCHES "\n")

  set(copy "${WORK}/${n}")
  copy_gruvel_sources("${copy}")
  execute_process(COMMAND "${GRUVEL_TOOL_sh}" -c "${command}" WORKING_DIRECTORY "${copy}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  check("${what} failed:\n${output}${errors}" result EQUAL 0)
  check("${what} writes more or less than gruvel's text on standard output:\n${output}"
        output STREQUAL text)

  set(cache "${copy}/build/release/CMakeCache.txt")
  file(STRINGS "${cache}" gtest REGEX "GTest|GTEST")
  check("${what}'s build looks for GoogleTest: ${gtest}" NOT gtest)
  file(STRINGS "${cache}" build_type REGEX "^CMAKE_BUILD_TYPE:")
  check("${what}'s build is not a release build: ${build_type}"
        build_type MATCHES ":STRING=Release$")
  file(GLOB_RECURSE floor "${copy}/build/release/bench/gruvel_floor*")
  check("${what} built the benchmark's floor: ${floor}" NOT floor)
endforeach()

# The apt-get line left out, and sudo, the install goes into a prefix of the test's own.
readme_block(install "## Install" sh)
string(REGEX REPLACE "[^\n]*apt-get[^\n]*\n" "" install "${install}")
string(REPLACE "sudo " "" install "${install}")
set(prefix "${WORK}/prefix")
string(REPLACE "--prefix /usr/local" "--prefix ${prefix}" install "${install}")
check("the README's install commands do not install into --prefix /usr/local:\n${install}"
      install MATCHES "--prefix ${prefix}")
set(copy "${WORK}/install")
copy_gruvel_sources("${copy}")
execute_process(COMMAND "${GRUVEL_TOOL_sh}" -e -c "${install}" WORKING_DIRECTORY "${copy}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
check("the README's install commands failed:\n${install}\n${output}${errors}" result EQUAL 0)
foreach(file IN ITEMS bin/gruvel share/man/man1/gruvel.1 share/cmake/gruvel/gruvel-config.cmake
                      share/pkgconfig/gruvel.pc)
  check("the README's install commands installed no ${file}" EXISTS "${prefix}/${file}")
endforeach()

# The man page's example, its roff escapes undone, run with the installed gruvel on PATH and
# with one that fails part-way: the text in chartables.c, or a failure that leaves neither
# chartables.c nor the temporary file.
file(READ "${MAN_PAGE}" man_page)
string(REGEX MATCH "\\.SH EXAMPLES\n[^\n]*\n\\.PP\n\\.EX\n(.*)\n\\.EE" example "${man_page}")
string(REGEX REPLACE "\n\\.EE.*" "" example "${CMAKE_MATCH_1}")
check("the man page has no example first" example)
string(REPLACE "\\-" "-" example "${example}")
set(failing_bin "${WORK}/failing_bin")
file(MAKE_DIRECTORY "${failing_bin}")
file(COPY_FILE "${FAILING_GRUVEL}" "${failing_bin}/gruvel")
foreach(gruvel IN ITEMS installed failing)
  set(bin "${PREFIX}/bin")
  if(gruvel STREQUAL "failing")
    set(bin "${failing_bin}")
  endif()
  set(what "the man page's example with the ${gruvel} gruvel")
  set(dir "${WORK}/man_page_example_${gruvel}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PATH=${bin}:$ENV{PATH}"
                          "${GRUVEL_TOOL_sh}" -c "${example}"
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE result ERROR_VARIABLE errors)
  check("${what} left chartables.c.tmp" NOT EXISTS "${dir}/chartables.c.tmp")
  if(gruvel STREQUAL "failing")
    check("${what} succeeded: ${example}" NOT result EQUAL 0)
    check("${what} left a chartables.c" NOT EXISTS "${dir}/chartables.c")
  else()
    check("${what} failed: ${example}\n${errors}" result EQUAL 0)
    read_text(written "${dir}/chartables.c")
    check("${what} did not write gruvel's text into chartables.c" written STREQUAL text)
  endif()
endforeach()

finish_checks()
