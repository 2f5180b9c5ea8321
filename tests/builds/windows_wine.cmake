# gruvel for Windows, cross-built with MinGW-w64 with warnings as errors and run under Wine.
# Windows's C runtime writes standard output in text mode, so every line feed arrives as a
# carriage return and line feed: with those removed, the text must be the native one byte for
# byte, with exit 0 and nothing on standard error. With a standard output that it cannot
# write, gruvel must exit 1 with one line on standard error. Installed into a prefix, its
# gruvel.pc and the record of gruvel_program.cmake must name gruvel.exe, the file that the
# install made.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

set(toolchain "${WORK}/mingw-w64.cmake")
write_toolchain("${toolchain}" Windows AMD64 x86_64-w64-mingw32)
set(build "${WORK}/build")
build_gruvel("${build}" "for Windows" "-DCMAKE_TOOLCHAIN_FILE=${toolchain}"
             -DCMAKE_BUILD_TYPE=Release -DGRUVEL_WERROR=ON)
set(gruvel_exe "${build}/gruvel/gruvel.exe")

# A Wine prefix of the test's own; its first start makes it and talks on standard error.
set(ENV{WINEPREFIX} "${WORK}/wineprefix")
set(ENV{WINEDEBUG} "-all")
run(result output "${GRUVEL_TOOL_wine}" wineboot --init)
# The server that the boot started lingers, then exits; a program started as it goes fails to
# reach it ("wine client error:104"), so the next one starts once it has gone. Under load the
# boot may leave work to the next start, which then says so on standard error ("configuration
# ... has been updated"): one run of gruvel.exe whose output is not read takes it.
run(result output "${GRUVEL_TOOL_wineserver}" -w)
run(result output "${GRUVEL_TOOL_wine}" "${gruvel_exe}")
run(result output "${GRUVEL_TOOL_wineserver}" -w)

execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_FILE "${WORK}/native.c")
# Through a file, compared as hexadecimal: CMake's strings drop carriage returns.
execute_process(COMMAND "${GRUVEL_TOOL_wine}" "${gruvel_exe}" RESULT_VARIABLE result
                OUTPUT_FILE "${WORK}/chartables.c" ERROR_VARIABLE errors)
check("gruvel.exe exited with ${result}, want 0" result EQUAL 0)
check("gruvel.exe wrote on standard error: ${errors}" NOT errors)
file(SIZE "${WORK}/chartables.c" size)
check("gruvel.exe wrote ${size} bytes, want 7202: 7019 and a carriage return for each of 183 lines"
      size EQUAL 7202)
file(READ "${WORK}/chartables.c" text HEX)
file(READ "${WORK}/native.c" native HEX)
string(REPLACE "0d0a" "0a" lines "${text}")
check("gruvel.exe's text, carriage returns removed, is not the native text" lines STREQUAL native)

# Standard output open for reading only, which no write can use, rather than closed: with it
# closed, Wine's own client failed now and then in CI ("wine client error:104", ":108"), as a
# descriptor it opens for its server may take the free number 1.
execute_process(COMMAND "${GRUVEL_TOOL_sh}" -c "exec \"$0\" \"$1\" 1</dev/null"
                        "${GRUVEL_TOOL_wine}" "${gruvel_exe}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
check("with standard output not writable gruvel.exe exited with ${result}, want 1"
      result EQUAL 1)
check("with standard output not writable gruvel.exe said '${errors}', want one line"
      errors MATCHES "^gruvel: cannot write standard output: [^\n]+\n$")

set(prefix "${WORK}/prefix")
run(result output "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}")
check("installing gruvel for Windows failed:\n${output}" result EQUAL 0)
pkg_config_gruvel(named "${prefix}/share/pkgconfig")
check("gruvel.pc names '${named}', not the installed ${prefix}/bin/gruvel.exe"
      named STREQUAL "${prefix}/bin/gruvel.exe" AND EXISTS "${named}")
# So does the record that gruvel_target_tables() beside it reads, relative to the prefix.
set(_gruvel_layout_program "")
include("${prefix}/share/cmake/gruvel/gruvel_program.cmake")
check("gruvel_program.cmake names '${_gruvel_layout_program}', not bin/gruvel.exe"
      _gruvel_layout_program STREQUAL "bin/gruvel.exe" AND EXISTS "${prefix}/${_gruvel_layout_program}")

finish_checks()
