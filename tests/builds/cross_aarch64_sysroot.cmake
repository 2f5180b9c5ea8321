# A cross build as Yocto or Buildroot make it: gruvel built for aarch64 and installed into a
# sysroot, where the consumer's cross build finds its package. The build must run that gruvel
# through the emulator and get the native text byte for byte; without an emulator,
# configuration must stop and name GRUVEL_EXECUTABLE; with GRUVEL_EXECUTABLE naming the native
# gruvel, or gruvel_DIR naming the native package as doc/integration.md shows, the build needs no
# emulator. A toolchain file that names no processor must still stop without an emulator.
# A native build handed the aarch64 gruvel must fail naming it.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

# Where Debian's cross compilers keep the aarch64 C library, for the emulator to load.
set(target_libc /usr/aarch64-linux-gnu)

set(sysroot "${WORK}/sysroot")
set(toolchain "${WORK}/aarch64-linux-gnu.cmake")
write_toolchain("${toolchain}" Linux aarch64 aarch64-linux-gnu
  "set(CMAKE_FIND_ROOT_PATH [[${sysroot}]])"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)")
set(emulated_toolchain "${WORK}/aarch64-linux-gnu-qemu.cmake")
file(WRITE "${emulated_toolchain}" "
include([[${toolchain}]])
set(CMAKE_CROSSCOMPILING_EMULATOR [[${GRUVEL_TOOL_qemu-aarch64}]] -L [[${target_libc}]])
")

# gruvel for aarch64, installed into the sysroot as a distribution's package would be.
set(gruvel_build "${WORK}/gruvel_aarch64")
build_gruvel("${gruvel_build}" "for aarch64" DESTDIR "${sysroot}"
             "-DCMAKE_TOOLCHAIN_FILE=${toolchain}" -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_INSTALL_PREFIX=/usr)
set(target_gruvel "${sysroot}/usr/bin/gruvel")

run(result native "${PREFIX}/bin/gruvel")
check("the native gruvel failed" result EQUAL 0)

# cross_build(<name> <toolchain> <result var> <output var> <option>...): configures and builds
# the consumer for aarch64 against the sysroot.
function(cross_build name toolchain result_var output_var)
  set(bin "${WORK}/${name}")
  run(result output "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${bin}" -G Ninja
      "-DCMAKE_TOOLCHAIN_FILE=${toolchain}" "-DEXPECTED_TABLES=${EXPECTED_TABLES}" ${ARGN})
  if(result EQUAL 0)
    run(result build_output "${CMAKE_COMMAND}" --build "${bin}")
    string(APPEND output "${build_output}")
  endif()
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

function(check_text name what)
  read_text(text "${WORK}/${name}/check_tables_gruvel/chartables.c")
  check("${what}: chartables.c is not the native text" text STREQUAL native)
endfunction()

cross_build(with_emulator "${emulated_toolchain}" result output)
check("the cross build with an emulator failed:\n${output}" result EQUAL 0)
check_text(with_emulator "through the emulator")
# The test of the array runs the aarch64 check_tables through the emulator too.
run(result output "${CMAKE_CTEST_COMMAND}" --test-dir "${WORK}/with_emulator"
    --output-on-failure)
check("the cross-built array is wrong:\n${output}" result EQUAL 0)

cross_build(without_emulator "${toolchain}" result output)
check("a cross build with no way to run the sysroot's gruvel configured:\n${output}"
      NOT result EQUAL 0)
check_says("the stop" "${output}" "built for Linux aarch64, cannot run .*GRUVEL_EXECUTABLE")

cross_build(native_gruvel "${toolchain}" result output "-DGRUVEL_EXECUTABLE=${PREFIX}/bin/gruvel")
check("the cross build with the native gruvel failed:\n${output}" result EQUAL 0)
check_text(native_gruvel "native GRUVEL_EXECUTABLE")

# The package for the build machine, named as doc/integration.md says: under this toolchain file
# CMAKE_PREFIX_PATH is searched inside the sysroot, gruvel_DIR is taken as it is.
file(READ "${INTEGRATION}" integration)
string(REGEX MATCH "-Dgruvel_DIR=<prefix>/([^`]*)`" route "${integration}")
check("doc/integration.md names no -Dgruvel_DIR=<prefix>/..." route)
cross_build(host_package "${toolchain}" result output "-Dgruvel_DIR=${PREFIX}/${CMAKE_MATCH_1}")
check("the cross build with the build machine's package failed:\n${output}" result EQUAL 0)
check_text(host_package "the build machine's package")

# A toolchain file that sets CMAKE_SYSTEM_NAME and no CMAKE_SYSTEM_PROCESSOR: the package it
# installs records no processor, and the build that finds it, with no emulator, must stop.
# Where binfmt_misc runs aarch64 programs directly, the program runs here and is taken.
set(bare_sysroot "${WORK}/sysroot_no_processor")
set(bare_toolchain "${WORK}/aarch64-linux-gnu-no-processor.cmake")
write_toolchain("${bare_toolchain}" Linux "" aarch64-linux-gnu
  "set(CMAKE_FIND_ROOT_PATH [[${bare_sysroot}]])"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)")
build_gruvel("${WORK}/gruvel_aarch64_no_processor" "for aarch64, no processor named"
             DESTDIR "${bare_sysroot}" "-DCMAKE_TOOLCHAIN_FILE=${bare_toolchain}"
             -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr)
cross_build(no_processor "${bare_toolchain}" result output)
if(EXISTS /proc/sys/fs/binfmt_misc/qemu-aarch64)
  message(STATUS "NOT RUN: the stop of a toolchain that names no processor, since binfmt_misc "
                 "runs aarch64 programs directly on this machine")
else()
  check("a cross build whose toolchain names no processor configured:\n${output}"
        NOT result EQUAL 0)
  check_says("the stop of a toolchain that names no processor" "${output}"
             "usr/bin/gruvel, built for Linux with no processor recorded, cannot run on this"
             "cannot run on this Linux [^ ]+ machine.*GRUVEL_EXECUTABLE")
endif()

# Handed to a native build as GRUVEL_EXECUTABLE, the aarch64 gruvel fails when configuration
# runs it, which stops there naming the setting and the program. Where binfmt_misc runs
# aarch64 programs directly, it does not fail.
if(EXISTS /proc/sys/fs/binfmt_misc/qemu-aarch64)
  message(STATUS "NOT RUN: the native build handed the aarch64 gruvel, since binfmt_misc "
                 "runs aarch64 programs directly on this machine")
else()
  set(bin "${WORK}/wrong_architecture")
  run(result output "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${bin}" -G "Unix Makefiles"
      "-DCMAKE_C_COMPILER=${C_COMPILER}" "-DEXPECTED_TABLES=${EXPECTED_TABLES}"
      "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DGRUVEL_EXECUTABLE=${target_gruvel}")
  check("configuring with the aarch64 gruvel passed:\n${output}" NOT result EQUAL 0)
  check_says("the stopped configuration" "${output}"
             "GRUVEL_EXECUTABLE is ${target_gruvel}, +which (exited with status|failed)")
endif()

finish_checks()
