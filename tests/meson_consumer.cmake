# The zelk consumer built with Meson against an installed gruvel, found through gruvel.pc:
# a clean build makes chartables.c before zelk.c compiles and its array holds the block, a
# second build runs nothing, and a gruvel that writes part of the text and fails fails the
# build, every time, leaving no chartables.c.
#
#   cmake -DFIXTURE=<meson_consumer> -DSOURCE=<zelk_consumer> -DWORK=<dir> -DPREFIX=<install>
#         -DEXPECTED_TABLES=<file> -DC_COMPILER=<cc> -DFAILING_GRUVEL=<script>
#         -DTOOLS=<program;...> -DREQUIRE_TOOLS=<bool> -P meson_consumer.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

set(source "${WORK}/source")
file(COPY "${FIXTURE}/" DESTINATION "${source}")
file(COPY "${SOURCE}/zelk.c" "${SOURCE}/check_tables.c" "${SOURCE}/zelk_tables.h"
     DESTINATION "${source}")

# meson(<result var> <output var> <pkg-config dir> <meson args>...)
function(meson result_var output_var pc_dir)
  run(result output "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${pc_dir}" "CC=${C_COMPILER}"
      "${GRUVEL_TOOL_meson}" ${ARGN})
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

set(pc_dir "${PREFIX}/share/pkgconfig")
set(bin "${WORK}/build")
meson(result output "${pc_dir}" setup "${bin}" "${source}"
      "-Dexpected_tables=${EXPECTED_TABLES}")
check("meson setup failed:\n${output}" result EQUAL 0)
meson(result output "${pc_dir}" compile -C "${bin}")
check("the clean build failed:\n${output}" result EQUAL 0)
run(result text "${PREFIX}/bin/gruvel")
file(READ "${bin}/chartables.c" generated)
check("chartables.c is not gruvel's text" generated STREQUAL text)
meson(result output "${pc_dir}" test -C "${bin}" --print-errorlogs)
check("the compiled array is wrong:\n${output}" result EQUAL 0)
meson(result output "${pc_dir}" compile -C "${bin}")
check("a build with nothing changed did work:\n${output}"
      result EQUAL 0 AND output MATCHES "no work to do")

# The stand-in, installed with a copy of gruvel.pc in a prefix of its own.
set(failing "${WORK}/failing")
file(COPY "${pc_dir}/gruvel.pc" DESTINATION "${failing}/share/pkgconfig")
file(MAKE_DIRECTORY "${failing}/bin")
file(COPY_FILE "${FAILING_GRUVEL}" "${failing}/bin/gruvel")
set(bin "${WORK}/failing_build")
meson(result output "${failing}/share/pkgconfig" setup "${bin}" "${source}"
      "-Dexpected_tables=${EXPECTED_TABLES}")
check("meson setup with the failing gruvel failed:\n${output}" result EQUAL 0)
foreach(attempt IN ITEMS first second)
  meson(result output "${failing}/share/pkgconfig" compile -C "${bin}")
  check("the ${attempt} build with a failing gruvel succeeded:\n${output}" NOT result EQUAL 0)
  check("the ${attempt} failed build hides gruvel's message:\n${output}"
        output MATCHES "gruvel: cannot write standard output")
  check("the ${attempt} failed build left a chartables.c" NOT EXISTS "${bin}/chartables.c")
endforeach()

finish_checks()
