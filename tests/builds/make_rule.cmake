# The make rule exactly as the README shows it, read from the README so that the two cannot
# drift: with the installed gruvel found on PATH and named by GRUVEL, make writes gruvel's
# text into chartables.c and compiles zelk.o, whose array holds the block; with a gruvel that
# writes part of the text and fails, make fails, every time, leaving neither chartables.c nor
# its temporary file.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/docs.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/gruvel_changes.cmake")
start_test()

readme_block(rule "### make" make)
check("the README's make rule has no GRUVEL variable:\n${rule}" rule MATCHES "\\$\\(GRUVEL\\)")

run(result text "${PREFIX}/bin/gruvel")

# make_zelk(<dir> <result var> <output var> <make args>...): make in a fresh copy of the sources.
function(make_zelk dir result_var output_var)
  if(NOT EXISTS "${dir}/Makefile")
    file(MAKE_DIRECTORY "${dir}")
    file(WRITE "${dir}/Makefile" "${rule}")
    file(COPY "${SOURCE}/zelk.c" "${SOURCE}/zelk_tables.h" DESTINATION "${dir}")
  endif()
  execute_process(COMMAND "${GRUVEL_TOOL_make}" "CC=${C_COMPILER}" ${ARGN}
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# The installed gruvel as the rule's default finds it, on PATH, and named by GRUVEL.
foreach(case IN ITEMS on_path named)
  set(dir "${WORK}/${case}")
  if(case STREQUAL "on_path")
    set(ENV{PATH} "${PREFIX}/bin:$ENV{PATH}")
    make_zelk("${dir}" result output)
  else()
    make_zelk("${dir}" result output "GRUVEL=${PREFIX}/bin/gruvel")
  endif()
  check("${case}: make failed:\n${output}" result EQUAL 0)
  file(READ "${dir}/chartables.c" generated)
  check("${case}: chartables.c is not gruvel's text" generated STREQUAL text)
  run(result output "${C_COMPILER}" -o "${dir}/check_tables" "${SOURCE}/check_tables.c"
      "-I${SOURCE}" "${dir}/zelk.o")
  check("${case}: linking check_tables with zelk.o failed:\n${output}" result EQUAL 0)
  run(result output "${dir}/check_tables" "${EXPECTED_TABLES}")
  check("${case}: the array in zelk.o is wrong: ${output}" result EQUAL 0)
endforeach()

set(dir "${WORK}/failing")
make_zelk("${dir}" result output "GRUVEL=${FAILING_GRUVEL}")
check_failing_twice("make with a failing gruvel" "${dir}/chartables.c" "${dir}/chartables.c.tmp"
                    NO_FILE "gruvel: cannot write standard output" "${CMAKE_COMMAND}" -E chdir
                    "${dir}" "${GRUVEL_TOOL_make}" "CC=${C_COMPILER}" "GRUVEL=${FAILING_GRUVEL}")

finish_checks()
