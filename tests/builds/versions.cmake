# Every version that the tree carries beside project(VERSION) follows it: the newest entry of
# CHANGELOG.md, the vcpkg ports' vcpkg.json (and the four-step port the tests build), the sources that the index-style Conan recipe
# names in its conandata.yml, the newest entry of the Debian changelog and the Bazel module's
# version in MODULE.bazel, whose name the Bazel Central Registry's files in .bcr/ build.
# (The reference Conan recipe reads project(VERSION) itself.)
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

foreach(manifest IN ITEMS packaging/vcpkg/ports/gruvel packaging/vcpkg/registry/ports/gruvel
                         tests/builds/vcpkg_port)
  set(manifest "${GRUVEL_SOURCE}/${manifest}/vcpkg.json")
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

file(STRINGS "${GRUVEL_SOURCE}/packaging/debian/changelog" newest LIMIT_COUNT 1)
check("packaging/debian/changelog's newest entry is '${newest}', want gruvel (${VERSION}-<n>)"
      newest MATCHES "^gruvel \\(${VERSION}-[0-9]+\\) ")

file(READ "${GRUVEL_SOURCE}/MODULE.bazel" module)
string(REGEX MATCH "module\\([^)]*version = \"([^\"]*)\"" found "${module}")
check("MODULE.bazel has the module version '${CMAKE_MATCH_1}', want '${VERSION}'"
      CMAKE_MATCH_1 STREQUAL VERSION)
string(REGEX MATCH "module\\([^)]*name = \"([^\"]*)\"" found "${module}")
set(module_name "${CMAKE_MATCH_1}")
check("MODULE.bazel states no bazel_compatibility" module MATCHES "bazel_compatibility = \\[\">=7")

# .bcr/: JSON that the registry's publishing reads, and a presubmit that builds this module.
foreach(file IN ITEMS metadata.template.json source.template.json)
  file(READ "${GRUVEL_SOURCE}/.bcr/${file}" json)
  string(JSON type ERROR_VARIABLE error TYPE "${json}")
  check(".bcr/${file} is not a JSON object: ${error}" type STREQUAL "OBJECT")
endforeach()
file(READ "${GRUVEL_SOURCE}/.bcr/source.template.json" json)
string(JSON prefix GET "${json}" strip_prefix)
check(".bcr/source.template.json strips '${prefix}', want {REPO}-{VERSION}"
      prefix STREQUAL "{REPO}-{VERSION}")
file(STRINGS "${GRUVEL_SOURCE}/.bcr/presubmit.yml" targets REGEX "^ *- \"@")
check(".bcr/presubmit.yml builds '${targets}', want @${module_name}//:gruvel"
      targets MATCHES "\"@${module_name}//:gruvel\"")

finish_checks()
