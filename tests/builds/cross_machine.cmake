# gruvel cross-built for another machine and run there under qemu-user: it must exit 0 with
# nothing on standard error and write the native text byte for byte, whatever the machine's
# byte order, word size and signedness of char. Then the consumer's cross build for that
# machine, handed the build machine's package by gruvel_DIR, must take it whatever the word
# size of either machine, and generate the native text.
#
# Run as support/check.cmake says, with its own settings
#   -DTRIPLE=<compiler prefix> -DPROCESSOR=<CMAKE_SYSTEM_PROCESSOR> -DQEMU=<qemu program>

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

set(toolchain "${WORK}/${TRIPLE}.cmake")
# As the usual toolchain file has it: packages are looked for in the target's root only.
write_toolchain("${toolchain}" Linux "${PROCESSOR}" "${TRIPLE}"
  "set(CMAKE_FIND_ROOT_PATH /usr/${TRIPLE})"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)"
  "set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)")
set(build "${WORK}/build")
build_gruvel("${build}" "for ${TRIPLE}" "-DCMAKE_TOOLCHAIN_FILE=${toolchain}"
             -DCMAKE_BUILD_TYPE=Release -DGRUVEL_WERROR=ON)

execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE native)
# Debian's cross compilers keep the machine's C library under /usr/<triple>.
execute_process(COMMAND "${GRUVEL_TOOL_${QEMU}}" -L "/usr/${TRIPLE}" "${build}/gruvel/gruvel"
                RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE errors)
check("gruvel for ${TRIPLE} exited with ${result}, want 0" result EQUAL 0)
check("gruvel for ${TRIPLE} wrote on standard error: ${errors}" NOT errors)
check("gruvel for ${TRIPLE} wrote another text than the native one" text STREQUAL native)

set(consumer "${WORK}/consumer")
configure_and_build("the consumer for ${TRIPLE} with the build machine's package" "${SOURCE}"
  "${consumer}" "-DCMAKE_TOOLCHAIN_FILE=${toolchain}" "-DEXPECTED_TABLES=${EXPECTED_TABLES}"
  "-Dgruvel_DIR=${PREFIX}/share/cmake/gruvel")
read_text(generated "${consumer}/check_tables_gruvel/chartables.c")
check("the consumer for ${TRIPLE} did not generate the native text" generated STREQUAL native)

finish_checks()
