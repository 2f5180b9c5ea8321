# The README's autotools lines, read from the README, in a configure.ac and Makefile.am of a
# zelk consumer: with the installed gruvel on PATH, configure finds it, make writes gruvel's
# text into chartables.c and builds a zelk whose array holds the block, and make distcheck
# passes, also with GRUVEL naming a gruvel off PATH; with no gruvel, configure stops naming GRUVEL; with GRUVEL naming a gruvel that
# writes part of the text and fails, make fails, every time, leaving neither chartables.c
# nor its temporary file.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/docs.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/gruvel_changes.cmake")
start_test()

readme_block(configure_lines "### autotools" m4)
readme_block(makefile_lines "### autotools" make)

set(source "${WORK}/source")
file(COPY "${SOURCE}/zelk.c" "${SOURCE}/check_tables.c" "${SOURCE}/zelk_tables.h"
     DESTINATION "${source}")
file(WRITE "${source}/configure.ac"
     "AC_INIT([zelk_consumer], [1.0])\nAM_INIT_AUTOMAKE([foreign])\nAC_PROG_CC\n"
     "${configure_lines}"
     "AC_CONFIG_FILES([Makefile])\nAC_OUTPUT\n")
file(WRITE "${source}/Makefile.am"
     "noinst_PROGRAMS = check_tables\n"
     "check_tables_SOURCES = check_tables.c zelk.c zelk_tables.h\n\n"
     "${makefile_lines}")
run(result output "${GRUVEL_TOOL_autoreconf}" -i "${source}")
check("autoreconf failed:\n${output}" result EQUAL 0)

run(result text "${PREFIX}/bin/gruvel")
# No gruvel of the caller's: only the ones the test names.
path_without_gruvel(path)

# in_build(<dir> <PATH> <result var> <output var> <command>...): runs a command in a build
# folder of its own, made first, with that PATH.
function(in_build dir path result_var output_var)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PATH=${path}" "CC=${C_COMPILER}" ${ARGN}
                  WORKING_DIRECTORY "${dir}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# Found on PATH.
set(bin "${WORK}/found")
set(found_path "${PREFIX}/bin:${path}")
in_build("${bin}" "${found_path}" result output "${source}/configure")
check("configure did not find the installed gruvel:\n${output}" result EQUAL 0)
in_build("${bin}" "${found_path}" result output "${GRUVEL_TOOL_make}")
check("make failed:\n${output}" result EQUAL 0)
read_text(generated "${bin}/chartables.c")
check("chartables.c is not gruvel's text" generated STREQUAL text)
in_build("${bin}" "${found_path}" result output "${bin}/check_tables" "${EXPECTED_TABLES}")
check("the array is wrong: ${output}" result EQUAL 0)
in_build("${bin}" "${found_path}" result output "${GRUVEL_TOOL_make}" distcheck)
check("make distcheck failed:\n${output}" result EQUAL 0)

# Named by GRUVEL, off PATH, as the README says for another prefix: make distcheck's own
# configure gets it too.
set(bin "${WORK}/named")
in_build("${bin}" "${path}" result output "${source}/configure" "GRUVEL=${PREFIX}/bin/gruvel")
check("configure with GRUVEL off PATH failed:\n${output}" result EQUAL 0)
in_build("${bin}" "${path}" result output "${GRUVEL_TOOL_make}" distcheck)
check("make distcheck with GRUVEL off PATH failed:\n${output}" result EQUAL 0)

# Not found.
in_build("${WORK}/missing" "${path}" result output "${source}/configure")
check("configure went on without gruvel:\n${output}" NOT result EQUAL 0)
check("configure did not say that gruvel is missing and GRUVEL names it:\n${output}"
      output MATCHES "gruvel not found: install it, or set GRUVEL to its full path")

# A gruvel that fails.
set(bin "${WORK}/failing")
in_build("${bin}" "${path}" result output "${source}/configure" "GRUVEL=${FAILING_GRUVEL}")
check("configure with GRUVEL set failed:\n${output}" result EQUAL 0)
check_failing_twice("make with a failing gruvel" "${bin}/chartables.c" "${bin}/chartables.c.tmp"
                    NO_FILE "gruvel: cannot write standard output" "${CMAKE_COMMAND}" -E chdir
                    "${bin}" "${CMAKE_COMMAND}" -E env "PATH=${path}" "CC=${C_COMPILER}"
                    "${GRUVEL_TOOL_make}")

finish_checks()
