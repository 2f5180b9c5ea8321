# Helpers of the test scripts that build the zelk consumer, the fixture zelk_consumer/ that
# SOURCE names.

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/builds.cmake")

# configure_consumer(<build dir> <result var> <output var> <cmake option>...): configures the
# zelk consumer in SOURCE with this build's C compiler and flags and the expected tables,
# under CONSUMER_CMAKE where the script sets it. The options come last, so that they win.
function(configure_consumer bin result_var output_var)
  build_cmake(cmake)
  run(result output "${cmake}" -S "${SOURCE}" -B "${bin}"
      "-DEXPECTED_TABLES=${EXPECTED_TABLES}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
      "-DCMAKE_C_FLAGS=${C_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
      "-DCMAKE_SHARED_LINKER_FLAGS=${LINKER_FLAGS}" ${ARGN})
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# check_consumer_tables(<build dir> <what> [<ctest option>...]): counts a failure unless the
# consumer's checks find the tables right.
function(check_consumer_tables bin what)
  run(result output "${CMAKE_CTEST_COMMAND}" --test-dir "${bin}" --output-on-failure ${ARGN})
  check("${what}: the tables are wrong:\n${output}" result EQUAL 0)
endfunction()

# consumer_route(<options var>): the configure options that bring gruvel in as GRUVEL_ROUTE
# says: a copy of gruvel's sources in WORK/gruvel_source, taken in that way (add_subdirectory
# or FetchContent), where it is set; else the install in PREFIX, which is on the prefix path
# either way.
function(consumer_route var)
  set(options "-DCMAKE_PREFIX_PATH=${PREFIX}")
  if(GRUVEL_ROUTE)
    copy_gruvel_sources("${WORK}/gruvel_source")
    list(APPEND options "-DGRUVEL_SOURCE_DIR=${WORK}/gruvel_source"
                        "-DGRUVEL_ROUTE=${GRUVEL_ROUTE}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
                        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
  endif()
  set(${var} "${options}" PARENT_SCOPE)
endfunction()

# check_rule_runs(<build dir> <target> <program>): counts a failure unless the rule that writes
# the tables of <target> (its first name) runs <program>, as Ninja's build file in <build dir>
# has it.
function(check_rule_runs bin target program)
  file(STRINGS "${bin}/build.ninja" command REGEX "COMMAND = .*/${target}_gruvel/chartables\\.c ")
  string(FIND "${command}" " ${program}" at REVERSE)
  check("the rule for ${target} runs '${command}', want ${program}" at GREATER -1)
endfunction()
