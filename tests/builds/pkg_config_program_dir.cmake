# The folder that gruvel.pc names as the program's, as gruvel is configured: CMAKE_INSTALL_BINDIR
# also under vcpkg's toolchain file outside a port build, tools/gruvel in a port build, and
# GRUVEL_PROGRAM_DIR where it is set, relative to the prefix or absolute; and the program
# that gruvel_program.cmake records, which moves with it.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

# Each row: the configure options, blank-separated, then "|", the bindir line wanted, "|" and
# the program recorded.
foreach(row IN ITEMS
        "|bindir=\${prefix}/bin|bin/gruvel"
        "-DVCPKG_TARGET_TRIPLET=x64-linux|bindir=\${prefix}/bin|bin/gruvel"
        "-DVCPKG_TARGET_TRIPLET=x64-linux -DVCPKG_CRT_LINKAGE=dynamic|\
bindir=\${prefix}/tools/gruvel|tools/gruvel/gruvel"
        "-DGRUVEL_PROGRAM_DIR=libexec/gruvel|bindir=\${prefix}/libexec/gruvel|\
libexec/gruvel/gruvel"
        "-DGRUVEL_PROGRAM_DIR=/opt/gruvel/bin|bindir=/opt/gruvel/bin|/opt/gruvel/bin/gruvel")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 options)
  list(GET row 1 want)
  list(GET row 2 want_recorded)
  separate_arguments(options)
  string(MAKE_C_IDENTIFIER "build${options}" name)
  set(bin "${WORK}/${name}")
  run(result output "${CMAKE_COMMAND}" -S "${GRUVEL_SOURCE}" -B "${bin}" -G Ninja
      -DGRUVEL_TESTS=OFF -DGRUVEL_BENCH=OFF -DGRUVEL_INSTALL=ON ${options})
  check("configure with '${options}' failed:\n${output}" result EQUAL 0)
  file(STRINGS "${bin}/gruvel.pc" bindir REGEX "^bindir=")
  check("with '${options}' gruvel.pc says '${bindir}', want '${want}'" bindir STREQUAL want)
  set(_gruvel_layout_program "")
  include("${bin}/gruvel_program.cmake")
  check("with '${options}' gruvel_program.cmake records '${_gruvel_layout_program}', want \
'${want_recorded}'" _gruvel_layout_program STREQUAL want_recorded)
endforeach()

finish_checks()
