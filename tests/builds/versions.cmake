# Every version that the tree carries beside project(VERSION) follows it: the newest entry of
# CHANGELOG.md, the vcpkg ports' vcpkg.json, the sources that the index-style Conan recipe
# names in its conandata.yml and the Bazel module's version in MODULE.bazel. (The reference Conan recipe reads project(VERSION) itself.)
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

# What came after the release stands above it, under "Unreleased", until the next version.
file(STRINGS "${CHANGELOG}" entries REGEX "^## ")
list(FILTER entries EXCLUDE REGEX "^## Unreleased$")
list(GET entries 0 newest)
check("CHANGELOG.md's newest release is '${newest}', want '## ${VERSION}'"
      newest STREQUAL "## ${VERSION}")

foreach(port IN ITEMS ports/gruvel registry/ports/gruvel)
  set(manifest "${GRUVEL_SOURCE}/packaging/vcpkg/${port}/vcpkg.json")
  file(READ "${manifest}" json)
  string(JSON version ERROR_VARIABLE error GET "${json}" version)
  check("${manifest} has version '${version}', want '${VERSION}'"
        version STREQUAL VERSION)
endforeach()

set(conandata "${GRUVEL_SOURCE}/packaging/conan/index/conandata.yml")
file(STRINGS "${conandata}" versions REGEX "^  \"[^\"]+\":")
list(TRANSFORM versions REPLACE "^  \"([^\"]+)\":.*" "\\1")
check("${conandata} names the sources of '${versions}', want '${VERSION}' among them"
      VERSION IN_LIST versions)

file(READ "${GRUVEL_SOURCE}/MODULE.bazel" module)
string(REGEX MATCH "module\\([^)]*version = \"([^\"]*)\"" found "${module}")
check("MODULE.bazel has the module version '${CMAKE_MATCH_1}', want '${VERSION}'"
      CMAKE_MATCH_1 STREQUAL VERSION)

finish_checks()
