# gruvel.pc read with pkg-config after the installed prefix was moved: its variable gruvel
# must name the moved command, its version the project's, and it must give no compiler or
# linker flags.
#
# Run as support/check.cmake says, with its own settings
#   -DSTAGED=<installed prefix>

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

set(moved "${WORK}/elsewhere/usr")
file(COPY "${STAGED}/" DESTINATION "${moved}")
set(pkg_config "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${moved}/share/pkgconfig"
               "${GRUVEL_TOOL_pkg-config}")

pkg_config_gruvel(named "${moved}/share/pkgconfig")
check("pkg-config did not read gruvel.pc" named)
check("gruvel.pc names ${named}, not the moved ${moved}/bin/gruvel"
      named STREQUAL "${moved}/bin/gruvel")
run(result output "${named}")
check("the command that gruvel.pc names did not run: ${output}" result EQUAL 0)

execute_process(COMMAND ${pkg_config} --modversion gruvel OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
check("gruvel.pc has version ${version}, want ${VERSION}" version STREQUAL VERSION)
execute_process(COMMAND ${pkg_config} --cflags --libs gruvel OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE)
check("gruvel.pc gives flags: ${flags}" NOT flags)

finish_checks()
