# The folder that gruvel.pc names as the program's, as gruvel is configured: CMAKE_INSTALL_BINDIR
# also under vcpkg's toolchain file outside a port build, tools/gruvel in a port build, and
# GRUVEL_PROGRAM_DIR where it is set, relative to the prefix or absolute.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

# Each row: the configure options, blank-separated, then "|" and the bindir line wanted.
foreach(row IN ITEMS
        "|bindir=\${prefix}/bin"
        "-DVCPKG_TARGET_TRIPLET=x64-linux|bindir=\${prefix}/bin"
        "-DVCPKG_TARGET_TRIPLET=x64-linux -DVCPKG_CRT_LINKAGE=dynamic|\
bindir=\${prefix}/tools/gruvel"
        "-DGRUVEL_PROGRAM_DIR=libexec/gruvel|bindir=\${prefix}/libexec/gruvel"
        "-DGRUVEL_PROGRAM_DIR=/opt/gruvel/bin|bindir=/opt/gruvel/bin")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 options)
  list(GET row 1 want)
  separate_arguments(options)
  string(MAKE_C_IDENTIFIER "build${options}" name)
  set(bin "${WORK}/${name}")
  run(result output "${CMAKE_COMMAND}" -S "${GRUVEL_SOURCE}" -B "${bin}" -G Ninja
      -DGRUVEL_TESTS=OFF -DGRUVEL_BENCH=OFF -DGRUVEL_INSTALL=ON ${options})
  check("configure with '${options}' failed:\n${output}" result EQUAL 0)
  file(STRINGS "${bin}/gruvel.pc" bindir REGEX "^bindir=")
  check("with '${options}' gruvel.pc says '${bindir}', want '${want}'" bindir STREQUAL want)
endforeach()

finish_checks()
