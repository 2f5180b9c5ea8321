# The newest entry of CHANGELOG.md is the version that project(VERSION) gives.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

file(STRINGS "${CHANGELOG}" entries REGEX "^## ")
list(GET entries 0 newest)
check("CHANGELOG.md's newest entry is '${newest}', want '## ${VERSION}'" newest STREQUAL "## ${VERSION}")

finish_checks()
