# The man page, as the build configured it, renders with no warning of groff's: groff exits 0
# on its warnings, so any line it writes fails the test.
#
# Run as support/check.cmake says, with its own settings
#   -DMAN_PAGE_BUILT=<the configured gruvel.1>

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

run(result output "${GRUVEL_TOOL_groff}" -man -ww -z "${MAN_PAGE_BUILT}")
check("groff failed on ${MAN_PAGE_BUILT}:\n${output}" result EQUAL 0)
string(LENGTH "${output}" length)
check("groff warned on ${MAN_PAGE_BUILT}:\n${output}" length EQUAL 0)

finish_checks()
