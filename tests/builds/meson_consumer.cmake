# The zelk consumer built with Meson from the README's snippet, with gruvel found in each of the
# ways that the README and doc/integration.md show: on PATH, through gruvel.pc (also from a
# prefix with a blank in its path), and built from its sources in subprojects/gruvel by
# Meson's cmake module. A clean build must make
# chartables.c before zelk.c compiles, with gruvel's text, and an array that holds the block;
# a second build runs nothing. A cross build for aarch64 must find the build machine's gruvel
# through gruvel.pc. A gruvel that writes part of the text and fails must fail the build,
# every time, leaving no chartables.c.
#
# Run as support/check.cmake says, with its own settings
#   -DFIXTURE=<meson_consumer>

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/docs.cmake")
start_test()

# The README's snippet, and the lines that stand in for its first one.
readme_block(snippet "### Meson" meson)
string(REGEX MATCH "^gruvel = [^\n]*\n" first_line "${snippet}")
check("the README's Meson snippet does not begin by finding gruvel:\n${snippet}" first_line)
doc_block(through_pc "${INTEGRATION}" "## Meson" meson)
readme_block(from_subproject "### Meson, with gruvel's sources in subprojects/gruvel" meson)

run(result text "${PREFIX}/bin/gruvel")
# No gruvel of the caller's: only the ones the test names.
path_without_gruvel(path)

# consumer(<name> <first lines>): the sources of a consumer whose
# meson.build is the snippet, its first line replaced by <first lines>.
function(consumer name lines)
  set(source "${WORK}/${name}")
  file(COPY "${FIXTURE}/" DESTINATION "${source}")
  file(COPY "${SOURCE}/zelk.c" "${SOURCE}/check_tables.c" "${SOURCE}/zelk_tables.h"
       DESTINATION "${source}")
  string(REPLACE "${first_line}" "${lines}" build "${snippet}")
  file(WRITE "${source}/meson.build"
       "project('zelk_consumer', 'c',\n"
       "        default_options: ['c_std=c89', 'warning_level=3', 'werror=true'])\n"
       "${build}\n"
       "check_tables = executable('check_tables', 'check_tables.c', link_with: zelk)\n"
       "test('check_tables', check_tables, args: [get_option('expected_tables')])\n")
endfunction()

# meson(<result var> <output var> <PATH> <PKG_CONFIG_PATH> <meson args>...)
function(meson result_var output_var path pc_dir)
  run(result output "${CMAKE_COMMAND}" -E env "PATH=${path}" "PKG_CONFIG_PATH=${pc_dir}"
      "CC=${C_COMPILER}" "CXX=${CXX_COMPILER}" "${GRUVEL_TOOL_meson}" ${ARGN})
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# An install whose prefix has a blank in its path, whose gruvel.pc pkgconf gives with the blank
# escaped.
set(prefix_with_a_blank "${WORK}/prefix with a blank")
file(COPY "${PREFIX}/" DESTINATION "${prefix_with_a_blank}")

# Each way to find gruvel: the lines, PATH and PKG_CONFIG_PATH.
set(ways on_path through_gruvel_pc through_gruvel_pc_with_a_blank from_subproject)
set(on_path_lines "${first_line}")
set(on_path_path "${PREFIX}/bin:${path}")
set(on_path_pc "")
set(through_gruvel_pc_lines "${through_pc}")
set(through_gruvel_pc_path "${path}")
set(through_gruvel_pc_pc "${PREFIX}/share/pkgconfig")
set(through_gruvel_pc_with_a_blank_lines "${through_pc}")
set(through_gruvel_pc_with_a_blank_path "${path}")
set(through_gruvel_pc_with_a_blank_pc "${prefix_with_a_blank}/share/pkgconfig")
set(from_subproject_lines "${from_subproject}")
set(from_subproject_path "${path}")
set(from_subproject_pc "")

foreach(way IN LISTS ways)
  consumer(${way} "${${way}_lines}")
  if(way STREQUAL "from_subproject")
    copy_gruvel_sources("${WORK}/${way}/subprojects/gruvel")
  endif()
  set(bin "${WORK}/${way}_build")
  set(path_of_way "${${way}_path}")
  set(pc_of_way "${${way}_pc}")
  meson(result output "${path_of_way}" "${pc_of_way}" setup "${bin}" "${WORK}/${way}"
        "-Dexpected_tables=${EXPECTED_TABLES}")
  check("${way}: meson setup failed:\n${output}" result EQUAL 0)
  meson(result output "${path_of_way}" "${pc_of_way}" compile -C "${bin}")
  check("${way}: the clean build failed:\n${output}" result EQUAL 0)
  read_text(generated "${bin}/chartables.c")
  check("${way}: chartables.c is not gruvel's text" generated STREQUAL text)
  meson(result output "${path_of_way}" "${pc_of_way}" test -C "${bin}" --print-errorlogs)
  check("${way}: the compiled array is wrong:\n${output}" result EQUAL 0)
  meson(result output "${path_of_way}" "${pc_of_way}" compile -C "${bin}")
  check("${way}: a build with nothing changed did work:\n${output}"
        result EQUAL 0 AND output MATCHES "no work to do")
endforeach()

# A cross build whose pkg-config for the host machine searches only the target's root: the
# build machine's gruvel.pc is found through PKG_CONFIG_PATH_FOR_BUILD, and the program runs
# here. Nothing for aarch64 is run.
set(cross_file "${WORK}/aarch64-linux-gnu.ini")
file(WRITE "${cross_file}" "[binaries]
c = '${GRUVEL_TOOL_aarch64-linux-gnu-gcc}'
pkg-config = '${GRUVEL_TOOL_pkg-config}'

[properties]
pkg_config_libdir = ['/usr/aarch64-linux-gnu/lib/pkgconfig']

[host_machine]
system = 'linux'
cpu_family = 'aarch64'
cpu = 'aarch64'
endian = 'little'
")
set(bin "${WORK}/through_gruvel_pc_cross_build")
set(cross_env "${CMAKE_COMMAND}" -E env "PATH=${path}" --unset=PKG_CONFIG_PATH
    "PKG_CONFIG_PATH_FOR_BUILD=${PREFIX}/share/pkgconfig" "CC=${C_COMPILER}")
run(result output ${cross_env} "${GRUVEL_TOOL_meson}" setup "${bin}" "${WORK}/through_gruvel_pc"
    --cross-file "${cross_file}" "-Dexpected_tables=${EXPECTED_TABLES}")
check("the cross build through gruvel.pc: meson setup failed:\n${output}" result EQUAL 0)
run(result output ${cross_env} "${GRUVEL_TOOL_meson}" compile -C "${bin}")
check("the cross build through gruvel.pc failed:\n${output}" result EQUAL 0)
read_text(generated "${bin}/chartables.c")
check("the cross build through gruvel.pc: chartables.c is not gruvel's text"
      generated STREQUAL text)

# The stand-in, found first on PATH.
file(MAKE_DIRECTORY "${WORK}/failing/bin")
file(COPY_FILE "${FAILING_GRUVEL}" "${WORK}/failing/bin/gruvel")
set(path_of_way "${WORK}/failing/bin:${path}")
set(pc_of_way "")
set(bin "${WORK}/failing_build")
meson(result output "${path_of_way}" "${pc_of_way}" setup "${bin}" "${WORK}/on_path" "-Dexpected_tables=${EXPECTED_TABLES}")
check("meson setup with the failing gruvel failed:\n${output}" result EQUAL 0)
foreach(attempt IN ITEMS first second)
  meson(result output "${path_of_way}" "${pc_of_way}" compile -C "${bin}")
  check("the ${attempt} build with a failing gruvel succeeded:\n${output}" NOT result EQUAL 0)
  check("the ${attempt} failed build hides gruvel's message:\n${output}"
        output MATCHES "gruvel: cannot write standard output")
  check("the ${attempt} failed build left a chartables.c" NOT EXISTS "${bin}/chartables.c")
endforeach()

finish_checks()
