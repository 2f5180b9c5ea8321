# A build folder whose path holds "]]", as a plain CMake project builds in: it configures, gets
# the right tables, and builds again doing nothing. And, with the installed package, gruvel
# installed into a prefix whose path holds "[1]", whose CMake-generated targets file cannot
# load the program: find_package(gruvel) says so in one message naming the folder, and with
# GRUVEL_EXECUTABLE set the build runs that program. The folders go to CMake only in quoted
# arguments: in a list, a "]" that no "[" matches stops CMake splitting it, so these builds
# cannot go through run() and configure_consumer().

set(bin "${WORK}/build]]")
execute_process(COMMAND "${CONSUMER_CMAKE}" -S "${SOURCE}" -B "${bin}"
                        "-DEXPECTED_TABLES=${EXPECTED_TABLES}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
                        ${options}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
check("configure in ${bin} failed:\n${output}" result EQUAL 0)
check("configuration in ${bin} warned:\n${output}"
      NOT output MATCHES "CMake (Warning|Deprecation)")
execute_process(COMMAND "${CONSUMER_CMAKE}" --build "${bin}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
check("the build in ${bin} failed:\n${output}" result EQUAL 0)
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${bin}" --output-on-failure
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
check("the tables in ${bin} are wrong:\n${output}" result EQUAL 0)
execute_process(COMMAND "${CONSUMER_CMAKE}" --build "${bin}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
check("a build in ${bin} with nothing changed did work:\n${output}"
      result EQUAL 0 AND output MATCHES "ninja: no work to do")
if(GRUVEL_ROUTE)
  return()
endif()

# The install, moved: its package finds everything from its own folder.
set(prefix "${WORK}/prefix[1]")
file(COPY "${PREFIX}/" DESTINATION "${prefix}")
# Each build folder named for what it tries: no file name is made of a whole path, which a
# long build folder would take past the file system's 255 characters.
set(programs "" "${prefix}/bin/gruvel")
set(builds package gruvel_executable)
foreach(program build IN ZIP_LISTS programs builds)
  set(bin "${WORK}/prefix_with_brackets_${build}")
  execute_process(COMMAND "${CONSUMER_CMAKE}" -S "${SOURCE}" -B "${bin}"
                          "-DEXPECTED_TABLES=${EXPECTED_TABLES}"
                          "-DCMAKE_C_COMPILER=${C_COMPILER}" ${options}
                          "-DCMAKE_PREFIX_PATH=${prefix}" "-DGRUVEL_EXECUTABLE=${program}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(program STREQUAL "")
    check("a prefix whose path holds [1] configured:\n${output}" NOT result EQUAL 0)
    check_says("a prefix whose path holds [1]" "${output}"
      "the package in [^ ]*/prefix\\[1\\]/share/cmake/gruvel could not load the program that it installed")
    check("a prefix whose path holds [1]: more than gruvel's one error:\n${output}"
          NOT output MATCHES "IMPORTED_LOCATION|NOTFOUND")
  else()
    check("a prefix whose path holds [1], with GRUVEL_EXECUTABLE, failed:\n${output}"
          result EQUAL 0)
    execute_process(COMMAND "${CONSUMER_CMAKE}" --build "${bin}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    check("the build with GRUVEL_EXECUTABLE in a prefix with [1] failed:\n${output}"
          result EQUAL 0)
  endif()
endforeach()
