# A gruvel that writes another text, as an upgrade brings: built from a copy of the sources
# whose closing comment is changed, and installed into a staging prefix, STAGE, for the tests
# of upgrades to put in place their own ways.
#
# Run as support/check.cmake says, with its own settings
#   -DSTAGE=<prefix>

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/gruvel_changes.cmake")
start_test()

copy_gruvel_sources("${WORK}/source")
edit_gruvel_text("${WORK}/source")
configure_and_build("the new gruvel" "${WORK}/source" "${WORK}/build" -DGRUVEL_TESTS=OFF
                    -DGRUVEL_BENCH=OFF -DCMAKE_BUILD_TYPE=Release)
file(REMOVE_RECURSE "${STAGE}")
run(result output "${CMAKE_COMMAND}" --install "${WORK}/build" --prefix "${STAGE}")
check("installing the new gruvel failed:\n${output}" result EQUAL 0)
run(result text "${STAGE}/bin/gruvel")
check("the new gruvel failed" result EQUAL 0 AND text MATCHES "a lower-casing table")

finish_checks()
