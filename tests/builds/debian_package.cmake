# gruvel packaged as Debian packages it, from packaging/debian copied to debian/ in a copy of
# the sources: dpkg-buildpackage -us -uc -b builds a .deb, running the generator's tests, and
# with DEB_BUILD_OPTIONS=nocheck, alone or with the nocheck profile, builds one without
# looking for GoogleTest at all. Each .deb holds the command, the CMake package, gruvel.pc,
# the man page and, uncompressed where the function file names it, the integration contract,
# and is Multi-Arch: foreign. The package's autopkgtest, debian/tests/consumers, builds its
# consumers against the first .deb unpacked, as an installed package.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

foreach(build IN ITEMS check nocheck nocheck_profile)
  set(source "${WORK}/${build}/gruvel")
  copy_gruvel_sources("${source}")
  file(COPY "${source}/packaging/debian" DESTINATION "${source}")
  set(options "")
  set(environment "")
  if(build MATCHES "^nocheck")
    set(environment DEB_BUILD_OPTIONS=nocheck)
  endif()
  if(build STREQUAL "nocheck_profile")
    set(options -Pnocheck)
  endif()
  run(result output "${CMAKE_COMMAND}" -E env ${environment} "${CMAKE_COMMAND}" -E chdir
      "${source}" "${GRUVEL_TOOL_dpkg-buildpackage}" -us -uc -b ${options})
  check("${build}: dpkg-buildpackage failed:\n${output}" result EQUAL 0)
  if(build STREQUAL "check")
    check_says("${build}: dpkg-buildpackage" "${output}" "-L generator"
               "100% tests passed, 0 tests failed out of")
  else()
    check("${build}: dpkg-buildpackage ran tests:\n${output}" NOT output MATCHES "tests passed")
    file(GLOB caches "${source}/obj-*/CMakeCache.txt")
    file(STRINGS "${caches}" gtest REGEX "^GTEST_|^GTest_DIR")
    check("${build}: the build looked for GoogleTest: ${gtest}" caches AND NOT gtest)
  endif()
  file(GLOB deb "${WORK}/${build}/gruvel_*.deb")
  run(result listing "${GRUVEL_TOOL_dpkg-deb}" --contents "${deb}")
  check("${build}: dpkg-deb --contents ${deb} failed:\n${listing}" result EQUAL 0)
  foreach(file IN ITEMS usr/bin/gruvel usr/share/cmake/gruvel/gruvel-config.cmake
                        usr/share/cmake/gruvel/gruvel_target_tables.cmake
                        usr/share/cmake/gruvel/gruvel_run.sh usr/share/pkgconfig/gruvel.pc
                        usr/share/man/man1/gruvel.1.gz usr/share/doc/gruvel/integration.md)
    string(FIND "${listing}" " ./${file}\n" at)
    check("${build}: the .deb has no /${file}:\n${listing}" at GREATER -1)
  endforeach()
  run(result multi_arch "${GRUVEL_TOOL_dpkg-deb}" --field "${deb}" Multi-Arch)
  string(STRIP "${multi_arch}" multi_arch)
  check("${build}: the .deb is Multi-Arch '${multi_arch}', want foreign"
        multi_arch STREQUAL "foreign")
endforeach()

# The autopkgtest, against the package unpacked as an installed one.
file(GLOB deb "${WORK}/check/gruvel_*.deb")
run(result output "${GRUVEL_TOOL_dpkg-deb}" -x "${deb}" "${WORK}/installed")
check("dpkg-deb -x ${deb} failed:\n${output}" result EQUAL 0)
file(STRINGS "${GRUVEL_SOURCE}/packaging/debian/tests/control" tests REGEX "^Tests:")
check("debian/tests/control names no test 'consumers': ${tests}" tests MATCHES " consumers$")
file(MAKE_DIRECTORY "${WORK}/autopkgtest")
run(result output "${CMAKE_COMMAND}" -E env "GRUVEL_PREFIX=${WORK}/installed/usr"
    "AUTOPKGTEST_TMP=${WORK}/autopkgtest" "${GRUVEL_TOOL_sh}"
    "${GRUVEL_SOURCE}/packaging/debian/tests/consumers")
check("debian/tests/consumers failed against the unpacked package:\n${output}"
      result EQUAL 0 AND output MATCHES "all consumers built")

# The path that the function file gives for the contract is the one the .deb holds.
file(STRINGS "${GRUVEL_SOURCE}/cmake/gruvel_target_tables.cmake" named
     REGEX "share/doc/gruvel/integration.md")
check("the function file no longer names share/doc/gruvel/integration.md" named)

finish_checks()
