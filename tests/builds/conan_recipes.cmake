# gruvel through Conan 2, offline, with the two recipes of packaging/conan. The reference
# recipe, which packages the tree it stands in: conan create gives gruvel's own version and a
# package id free of the compiler; the zelk consumer, with gruvel as a tool_requires, gets
# the right tables natively and for an aarch64 host profile (its check_tables run under
# qemu), with gruvel built once.
# The consumer also configured by hand from the presets that Conan wrote, with no help from
# PATH, and PkgConfigDeps' gruvel.pc, as a Meson consumer reads it, names a gruvel that writes
# the tables. The index-style recipe, packaging/conan/index, filled in with a release's
# repository and commit as an author does, its module where the install put it and in
# lib/cmake: the same consumer gets the right tables, gruvel_target_tables() finding the
# package's program.
#
# Run as support/check.cmake says, with its own settings
#   -DCONAN=<conan program> -DARMV8_PROFILE=<host profile for aarch64>

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/release_repository.cmake")
start_test()

# conan(<home> <result var> <output var> <argument>...): conan, its home <home>, with the
# tools this build names.
function(conan home result_var output_var)
  run(result output "${CMAKE_COMMAND}" -E env "CONAN_HOME=${home}"
      "EXPECTED_TABLES=${EXPECTED_TABLES}" "GRUVEL_SOURCE=${GRUVEL_SOURCE}" "VERSION=${VERSION}"
      "${CONAN}" ${ARGN})
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# new_home(<home>): a Conan home with the detected profile and no remote.
function(new_home home)
  conan("${home}" result output profile detect)
  check("conan profile detect failed:\n${output}" result EQUAL 0)
  conan("${home}" result output remote disable conancenter)
  check("conan remote disable failed:\n${output}" result EQUAL 0)
endfunction()

# build_consumer(<home> <what> <name> <conan build option>...): the zelk consumer built by
# conan build; its check_tables must find the right tables, under qemu for aarch64.
function(build_consumer home what name)
  set(source "${WORK}/${name}")
  file(COPY "${SOURCE}/" DESTINATION "${source}")
  file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/conan_recipes/consumer.py" "${source}/conanfile.py")
  conan("${home}" result output build "${source}" ${ARGN})
  check("${what}: conan build failed:\n${output}" result EQUAL 0)
  check("${what}: conan build built gruvel again:\n${output}"
        NOT output MATCHES "gruvel/[0-9.]+: Building")
  set(program "${source}/build/Release/check_tables")
  if(ARGN MATCHES "armv8")
    run(result output "${GRUVEL_TOOL_qemu-aarch64}" -L /usr/aarch64-linux-gnu "${program}"
        "${EXPECTED_TABLES}")
  else()
    run(result output "${program}" "${EXPECTED_TABLES}")
  endif()
  check("${what}: the tables are wrong: ${output}" result EQUAL 0)
endfunction()

# fill_in_archive(<conandata.yml> <repository> <commit>): fills the placeholders of the
# index-style recipe's conandata.yml with a file:// archive of <commit> and its sha256, as its
# author fills them with a release's.
function(fill_in_archive file repository commit)
  release_archive("${repository}" "${commit}" url sha256)
  fill_in("${file}" "<the archive of the release's commit>" "${url}"
          "<the archive's sha256>" "${sha256}")
endfunction()

# build_meson_cross(<home> <what> <name>): the Meson consumer of conan_recipes/meson_cross, with
# the program of the recipes' test_package, built by conan build for an aarch64 host; the
# program, run under qemu, finds gruvel's tables.
function(build_meson_cross home what name)
  set(source "${WORK}/${name}")
  file(COPY "${CMAKE_CURRENT_LIST_DIR}/conan_recipes/meson_cross/"
       "${GRUVEL_SOURCE}/packaging/conan/index/test_package/tables_size.c"
       DESTINATION "${source}")
  conan("${home}" result output build "${source}" "-pr:h=${ARMV8_PROFILE}" -pr:b=default)
  check("${what}: conan build of the Meson consumer for aarch64 failed:\n${output}"
        result EQUAL 0)
  file(GLOB_RECURSE program "${source}/build*/tables_size")
  run(result output "${GRUVEL_TOOL_qemu-aarch64}" -L /usr/aarch64-linux-gnu ${program})
  check("${what}: the Meson consumer built for aarch64 (${program}) failed:\n${output}"
        result EQUAL 0 AND output MATCHES "gruvel's tables: 1088 bytes")
endfunction()

# build_consumer_by_hand(<home> <what> <name>): the zelk consumer installed by conan install,
# then configured and built from Conan's presets by hand, its programs found neither on PATH
# nor through it: the package must come from the paths that the recipe gives.
function(build_consumer_by_hand home what name)
  set(source "${WORK}/${name}")
  file(COPY "${SOURCE}/" DESTINATION "${source}")
  file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/conan_recipes/consumer.py" "${source}/conanfile.py")
  conan("${home}" result output install "${source}")
  check("${what}: conan install failed:\n${output}" result EQUAL 0)
  run(result output "${CMAKE_COMMAND}" -S "${source}" --preset conan-release
      -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF "-DCMAKE_MAKE_PROGRAM=${GRUVEL_TOOL_make}"
      "-DCMAKE_C_COMPILER=${C_COMPILER}")
  check("${what}: configuring from Conan's preset failed:\n${output}" result EQUAL 0)
  run(result output "${CMAKE_COMMAND}" --build "${source}/build/Release")
  check("${what}: the build from Conan's preset failed:\n${output}" result EQUAL 0)
  run(result output "${source}/build/Release/check_tables" "${EXPECTED_TABLES}")
  check("${what}: the tables are wrong: ${output}" result EQUAL 0)
endfunction()

set(home "${WORK}/reference_home")
new_home("${home}")
# Its test_package (a link to the index-style recipe's), copied, as Conan builds a
# test_package in its folder.
set(test_package "${WORK}/test_package")
file(COPY "${GRUVEL_SOURCE}/packaging/conan/index/test_package/" DESTINATION "${test_package}")
conan("${home}" result output create "${GRUVEL_SOURCE}/packaging/conan"
      "--test-folder=${test_package}")
check("conan create of the reference recipe failed:\n${output}" result EQUAL 0)
check("conan create of the reference recipe ran no test_package:\n${output}"
      output MATCHES "gruvel's tables: 1088 bytes")
check("the reference recipe's version is not gruvel's ${VERSION}:\n${output}"
      output MATCHES "gruvel/${VERSION}: Package '[0-9a-f]+' created")
conan("${home}" result output list "gruvel/${VERSION}:*" --format=json)
check("conan list failed:\n${output}" result EQUAL 0)
check("the package id takes the compiler or the build type:\n${output}"
      NOT output MATCHES "\"compiler\"|\"build_type\"" AND output MATCHES "\"arch\"")
# The test_package for an aarch64 host builds there and runs nothing.
conan("${home}" result output test "${test_package}" "gruvel/${VERSION}"
      "-pr:h=${ARMV8_PROFILE}" -pr:b=default)
check("conan test for an aarch64 host failed:\n${output}" result EQUAL 0)
check("conan test for an aarch64 host ran the aarch64 program:\n${output}"
      NOT output MATCHES "gruvel's tables: 1088 bytes")
# Asked for another version than the tree's, it stops rather than package this tree under it.
conan("${home}" result output create "${GRUVEL_SOURCE}/packaging/conan" --version=0.9.0)
check("the reference recipe was created with --version=0.9.0:\n${output}" NOT result EQUAL 0)
check_says("the reference recipe with --version=0.9.0" "${output}"
           "--version=0.9.0 was given, and the tree this recipe packages is gruvel ${VERSION}")
# Copied into a folder of an author's, out of the tree it packages, it stops saying why.
file(COPY "${GRUVEL_SOURCE}/packaging/conan/conanfile.py" DESTINATION "${WORK}/copied_recipe")
conan("${home}" result output create "${WORK}/copied_recipe")
check("the reference recipe copied out of the tree was created:\n${output}" NOT result EQUAL 0)
check_says("the reference recipe copied out of the tree" "${output}"
           "This recipe packages the gruvel tree that it stands in" "copy packaging/conan/index")
build_consumer("${home}" "reference recipe" reference)
build_consumer("${home}" "reference recipe, aarch64 host" reference_armv8
               "-pr:h=${ARMV8_PROFILE}" -pr:b=default)
build_consumer_by_hand("${home}" "reference recipe, by hand" reference_by_hand)
build_meson_cross("${home}" "reference recipe" reference_meson_cross)
set(pc_folder "${WORK}/reference_pkg_config")
file(MAKE_DIRECTORY "${pc_folder}")
conan("${home}" result output install "--requires=gruvel/${VERSION}" -g PkgConfigDeps
      "--output-folder=${pc_folder}")
check("conan install with PkgConfigDeps failed:\n${output}" result EQUAL 0)
pkg_config_gruvel(program "${pc_folder}")
run(result output "${program}")
execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE want)
check("PkgConfigDeps' gruvel.pc names '${program}', which does not write the tables"
      result EQUAL 0 AND output STREQUAL want)
# A Meson project takes gruvel with tool_requires: PkgConfigDeps writes its gruvel.pc where
# build_context_activated names gruvel, as doc/ says, and only there.
foreach(line IN ITEMS 1 0)
  set(meson_consumer "${WORK}/meson_consumer_${line}")
  file(MAKE_DIRECTORY "${meson_consumer}")
  file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/conan_recipes/meson_consumer.py"
       "${meson_consumer}/conanfile.py")
  run(result output "${CMAKE_COMMAND}" -E env "CONAN_HOME=${home}" "GRUVEL_PC_FOR_TOOLS=${line}"
      "${CONAN}" install "${meson_consumer}" "--output-folder=${meson_consumer}/generators")
  check("a tool_requires with PkgConfigDeps failed:\n${output}" result EQUAL 0)
  if(line)
    pkg_config_gruvel(program "${meson_consumer}/generators")
    run(result output "${program}")
    check("with build_context_activated, PkgConfigDeps' gruvel.pc names '${program}', \
which does not write the tables" result EQUAL 0 AND output STREQUAL want)
  else()
    check("without build_context_activated, PkgConfigDeps wrote a gruvel.pc after all: doc/ \
says it does not" NOT EXISTS "${meson_consumer}/generators/gruvel.pc")
  endif()
endforeach()

# The index-style recipe of packaging/ as an author fills it in, from an archive of a
# release's commit with its sha256, its module where the install put it, and in lib/cmake.
release_repository("${WORK}/release" commit)
foreach(module_folder IN ITEMS share/cmake/gruvel lib/cmake)
  string(MAKE_C_IDENTIFIER "index_style_${module_folder}" name)
  set(recipe "${WORK}/${name}_recipe")
  file(COPY "${GRUVEL_SOURCE}/packaging/conan/index/" DESTINATION "${recipe}")
  fill_in_archive("${recipe}/conandata.yml" "${WORK}/release" "${commit}")
  file(READ "${recipe}/conanfile.py" text)
  string(REPLACE [[module_folder = "share/cmake/gruvel"]] "module_folder = \"${module_folder}\""
         text "${text}")
  file(WRITE "${recipe}/conanfile.py" "${text}")
  set(home "${WORK}/${name}_home")
  new_home("${home}")
  conan("${home}" result output create "${recipe}" "--version=${VERSION}")
  check("conan create of the index-style recipe, module in ${module_folder}, failed:\n${output}"
        result EQUAL 0)
  check("conan create of the index-style recipe ran no test_package:\n${output}"
        output MATCHES "gruvel's tables: 1088 bytes")
  build_consumer("${home}" "index-style recipe, module in ${module_folder}" ${name})
  if(module_folder STREQUAL "share/cmake/gruvel")
    build_meson_cross("${home}" "index-style recipe" index_style_meson_cross)
  endif()
endforeach()
# Filled in with a release older than the oldest it serves, it refuses it, naming both.
release_repository("${WORK}/older_release" older_commit VERSION 1.2.0)
set(recipe "${WORK}/older_release_recipe")
file(COPY "${GRUVEL_SOURCE}/packaging/conan/index/" DESTINATION "${recipe}")
file(READ "${recipe}/conandata.yml" text)
string(REPLACE "\"${VERSION}\":" "\"1.2.0\":" text "${text}")
file(WRITE "${recipe}/conandata.yml" "${text}")
fill_in_archive("${recipe}/conandata.yml" "${WORK}/older_release" "${older_commit}")
conan("${home}" result output create "${recipe}" --version=1.2.0)
check("the index-style recipe created gruvel/1.2.0:\n${output}" NOT result EQUAL 0)
check_says("the index-style recipe given gruvel 1.2.0" "${output}"
           "this recipe serves gruvel 1.2.1 and later, and gruvel 1.2.0 is older")

# A release of a later minor version with two digits is served: the floor is a version, not
# text ("1.10.0" sorts before "1.2.1" as text).
file(READ "${recipe}/conandata.yml" text)
string(REPLACE "\"1.2.0\":" "\"1.10.0\":" text "${text}")
file(WRITE "${recipe}/conandata.yml" "${text}")
conan("${home}" result output export "${recipe}" --version=1.10.0)
check("conan export of the index-style recipe as 1.10.0 failed:\n${output}" result EQUAL 0)
conan("${home}" result output graph info --requires=gruvel/1.10.0)
check("the index-style recipe refuses gruvel 1.10.0:\n${output}"
      result EQUAL 0 AND NOT output MATCHES "serves gruvel 1.2.1 and later")

# Asked for a version whose sources conandata.yml does not name, it says which it serves.
conan("${home}" result output create "${recipe}" --version=9.9.9)
check("the index-style recipe created gruvel/9.9.9:\n${output}" NOT result EQUAL 0)
check_says("the index-style recipe given gruvel 9.9.9" "${output}"
           "conandata.yml names the sources of gruvel [0-9., ]+, not of gruvel 9\\.9\\.9")

# That recipe's gruvel taken with requires in a cross build: CMakeDeps loads no build module
# of a host package, and configuration stops at the unknown function, as doc/ says.
set(source "${WORK}/index_style_requires")
file(COPY "${SOURCE}/" DESTINATION "${source}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/conan_recipes/consumer.py" recipe)
string(REPLACE "def build_requirements(self):\n        self.tool_requires("
               "def requirements(self):\n        self.requires(" edited "${recipe}")
check("consumer.py has no tool_requires to make a requires" NOT edited STREQUAL recipe)
file(WRITE "${source}/conanfile.py" "${edited}")
conan("${home}" result output build "${source}" "-pr:h=${ARMV8_PROFILE}" -pr:b=default
      --build=missing)
check("gruvel taken with requires in a cross build did not stop as doc/ says:\n${output}"
      NOT result EQUAL 0 AND output MATCHES "Unknown CMake command \"gruvel_target_tables\"")

finish_checks()
