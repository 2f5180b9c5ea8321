# gruvel installed as a distribution packages it: configured for the prefix /usr, which gives
# Debian's multiarch lib folder, and staged with DESTDIR. The CMake package and gruvel.pc
# must stand under share, where consumers of every architecture look; gruvel::gruvel must
# carry no usage requirements; a consumer must find the package in the staged prefix, and a
# CMake older than 3.20 must be told that it is too old. Whatever the umask, the folders it
# makes are 755. Installed with an absolute CMAKE_INSTALL_BINDIR, as some distributions'
# builds pass it, gruvel.pc must name the program where it was installed.
#
# Run as support/check.cmake says; it has no settings of its own.
#
# The staged prefix is WORK/stage/usr.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

set(build "${WORK}/build")
set(prefix "${WORK}/stage/usr")
build_gruvel("${build}" "for /usr" DESTDIR "${WORK}/stage" -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_INSTALL_PREFIX=/usr "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")

# Installed under umask 077, as by a root whose umask is strict, every folder is still 755
# and every file readable by all.
set(strict_stage "${WORK}/strict_stage")
run(result output "${GRUVEL_TOOL_sh}" -c "umask 077 && DESTDIR=\"$1\" exec \"$0\" --install \"$2\""
    "${CMAKE_COMMAND}" "${strict_stage}" "${build}")
check("installing under umask 077 failed:\n${output}" result EQUAL 0)
run(result closed "${GRUVEL_TOOL_find}" "${strict_stage}" -mindepth 1
    "(" -type d ! -perm 755 ")" -o "(" -type f ! -perm -444 ")")
check("under umask 077 the install made folders or files that others cannot read:\n${closed}"
      result EQUAL 0 AND NOT closed)

foreach(file IN ITEMS bin/gruvel share/cmake/gruvel/gruvel-config.cmake
                      share/cmake/gruvel/gruvel-config-version.cmake
                      share/cmake/gruvel/gruvel-targets.cmake share/pkgconfig/gruvel.pc
                      share/man/man1/gruvel.1 share/doc/gruvel/integration.md)
  check("the install has no ${file}" EXISTS "${prefix}/${file}")
endforeach()
file(GLOB_RECURSE under_lib RELATIVE "${prefix}" "${prefix}/lib*/*")
check("the install put files under lib, where another architecture does not look: ${under_lib}"
      NOT under_lib)

file(GLOB targets_files "${prefix}/share/cmake/gruvel/gruvel-targets*.cmake")
foreach(file IN LISTS targets_files)
  file(STRINGS "${file}" requirements REGEX "INTERFACE_")
  check("${file} gives gruvel::gruvel usage requirements: ${requirements}"
        NOT requirements)
endforeach()

file(READ "${prefix}/share/man/man1/gruvel.1" man_page)
check("the man page does not carry the project's version" man_page MATCHES "\"gruvel ${VERSION}\"")

set(bin "${WORK}/consumer")
configure_and_build("the consumer of the staged package" "${SOURCE}" "${bin}"
                    "-DCMAKE_PREFIX_PATH=${prefix}" "-DEXPECTED_TABLES=${EXPECTED_TABLES}"
                    "-DCMAKE_C_COMPILER=${C_COMPILER}")
run(result output "${CMAKE_CTEST_COMMAND}" --test-dir "${bin}" --output-on-failure)
check("the consumer's tables are wrong:\n${output}" result EQUAL 0)

# A CMake older than 3.20 finds no package, and is told why, before the package defines
# anything.
function(find_with_cmake version)
  set(CMAKE_VERSION "${version}")
  include("${prefix}/share/cmake/gruvel/gruvel-config.cmake")
  check("CMake ${version} found the package" DEFINED gruvel_FOUND AND NOT gruvel_FOUND)
  check("CMake ${version} was not told which CMake gruvel needs: ${gruvel_NOT_FOUND_MESSAGE}"
        gruvel_NOT_FOUND_MESSAGE MATCHES "needs CMake 3.20 or newer, and this is CMake ${version}")
endfunction()
find_with_cmake(3.19.8)

set(absolute "${WORK}/absolute_bindir")
run(result output "${CMAKE_COMMAND}" -S "${GRUVEL_SOURCE}" -B "${build}"
    "-DCMAKE_INSTALL_PREFIX=${absolute}/usr" "-DCMAKE_INSTALL_BINDIR=${absolute}/tools/bin")
check("configuring an absolute CMAKE_INSTALL_BINDIR failed:\n${output}" result EQUAL 0)
run(result output "${CMAKE_COMMAND}" --install "${build}")
check("installing with an absolute CMAKE_INSTALL_BINDIR failed:\n${output}" result EQUAL 0)
pkg_config_gruvel(named "${absolute}/usr/share/pkgconfig")
set(installed "${absolute}/tools/bin/gruvel")
check("with an absolute CMAKE_INSTALL_BINDIR gruvel.pc names '${named}', not ${installed}"
      named STREQUAL installed AND EXISTS "${named}")

finish_checks()
