# gruvel through vcpkg, offline, with the reference port of packaging/vcpkg and with a port of
# only vcpkg's four usual steps for a tool: installed in classic mode, the zelk consumer built
# with vcpkg's toolchain file gets the right tables, gruvel.pc names a program that writes the
# text, also for the four-step port named gruvel-gen and for the registry-style port filled in
# with a release's repository and commit, and vcpkg's usage text is no line of anybody's
# example. The reference port copied out of its tree stops saying why. With the reference port also:
# in manifest mode as a host tool, and for arm64-linux, in classic and manifest mode, as a
# plain dependency, which finds the build machine's gruvel; the aarch64 check_tables runs
# under qemu.
#
# Run as support/check.cmake says, with its own settings
#   -DVCPKG_ROOT_DIR=<an unpacked vcpkg root, with the tool>

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/consumer.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/release_repository.cmake")
start_test()

set(toolchain "${VCPKG_ROOT_DIR}/scripts/buildsystems/vcpkg.cmake")
file(MAKE_DIRECTORY "${WORK}/downloads")
# Offline, with Debian's tools, sending nothing, and with nothing cached between runs.
set(offline "VCPKG_ROOT=${VCPKG_ROOT_DIR}" VCPKG_FORCE_SYSTEM_BINARIES=1
            VCPKG_DISABLE_METRICS=1 "VCPKG_DOWNLOADS=${WORK}/downloads" VCPKG_BINARY_SOURCES=clear)
# Where vcpkg writes its build folders and packages, in classic and manifest mode alike: never
# into the root, which the suites that run side by side share.
set(scratch "--x-buildtrees-root=${WORK}/buildtrees" "--x-packages-root=${WORK}/packages")
string(JOIN "\\;" install_options ${scratch})

# The four-step port, of the tree under test.
set(four_steps "${WORK}/four_steps_ports/gruvel")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/vcpkg_port/" DESTINATION "${four_steps}")
file(READ "${four_steps}/portfile.cmake" portfile)
file(WRITE "${four_steps}/portfile.cmake" "set(SOURCE_PATH [==[${GRUVEL_SOURCE}]==])\n${portfile}")

run(result text "${PREFIX}/bin/gruvel")
file(WRITE "${WORK}/aarch64-toolchain.cmake" "set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER [[${GRUVEL_TOOL_aarch64-linux-gnu-gcc}]])
set(CMAKE_CXX_COMPILER [[${GRUVEL_TOOL_aarch64-linux-gnu-g++}]])
list(APPEND CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
")
set(cross -DVCPKG_TARGET_TRIPLET=arm64-linux -DVCPKG_HOST_TRIPLET=x64-linux
          "-DVCPKG_CHAINLOAD_TOOLCHAIN_FILE=${WORK}/aarch64-toolchain.cmake")

# consumer(<what> <name> <manifest or ""> <cmake option>...): the zelk consumer built with
# vcpkg's toolchain file, its vcpkg.json the given text where there is one; its check_tables
# must find the right tables, under qemu in a cross build.
function(consumer what name manifest)
  set(source "${WORK}/${name}")
  file(COPY "${SOURCE}/" DESTINATION "${source}")
  if(NOT manifest STREQUAL "")
    file(WRITE "${source}/vcpkg.json" "${manifest}")
  endif()
  run(result output "${CMAKE_COMMAND}" -E env ${offline}
      "${CMAKE_COMMAND}" -S "${source}" -B "${source}/build" -G Ninja
      "-DCMAKE_TOOLCHAIN_FILE=${toolchain}" "-DEXPECTED_TABLES=${EXPECTED_TABLES}"
      "-DVCPKG_INSTALL_OPTIONS=${install_options}" ${ARGN})
  check("${what}: configure failed:\n${output}" result EQUAL 0)
  run(result output "${CMAKE_COMMAND}" --build "${source}/build")
  check("${what}: the build failed:\n${output}" result EQUAL 0)
  if(ARGN MATCHES "arm64-linux")
    run(result output "${GRUVEL_TOOL_qemu-aarch64}" -L /usr/aarch64-linux-gnu
        "${source}/build/check_tables" "${EXPECTED_TABLES}")
    check("${what}: the aarch64 tables are wrong: ${output}" result EQUAL 0)
  else()
    check_consumer_tables("${source}/build" "${what}")
  endif()
endfunction()

# The same port named otherwise, as an author or a registry may name it.
set(named_otherwise "${WORK}/named_otherwise_ports/gruvel-gen")
file(COPY "${four_steps}/" DESTINATION "${named_otherwise}")
file(READ "${named_otherwise}/vcpkg.json" manifest)
string(REPLACE [["name": "gruvel"]] [["name": "gruvel-gen"]] manifest "${manifest}")
file(WRITE "${named_otherwise}/vcpkg.json" "${manifest}")

# The registry-style port of packaging/ as an author fills it in, from a release's
# repository and commit.
release_repository("${WORK}/release" commit)
file(COPY "${GRUVEL_SOURCE}/packaging/vcpkg/registry/ports" DESTINATION "${WORK}/registry")
fill_in_release("${WORK}/registry/ports/gruvel/portfile.cmake" "${WORK}/release" "${commit}")
# And renamed as packaging/README.md says: its folder, and each "name" of gruvel in its
# vcpkg.json, its own and its host dependency on itself.
file(COPY "${WORK}/registry/ports/gruvel/" DESTINATION "${WORK}/registry_renamed/ports/gruvel-tool")
file(READ "${WORK}/registry_renamed/ports/gruvel-tool/vcpkg.json" manifest)
string(REPLACE [["name": "gruvel"]] [["name": "gruvel-tool"]] manifest "${manifest}")
file(WRITE "${WORK}/registry_renamed/ports/gruvel-tool/vcpkg.json" "${manifest}")

# Filled in with a release older than the oldest it serves, it refuses it, naming both.
release_repository("${WORK}/older_release" older_commit VERSION 1.2.0)
file(COPY "${GRUVEL_SOURCE}/packaging/vcpkg/registry/ports" DESTINATION "${WORK}/older")
fill_in_release("${WORK}/older/ports/gruvel/portfile.cmake" "${WORK}/older_release"
                "${older_commit}")
run(result output "${CMAKE_COMMAND}" -E env ${offline} "${VCPKG_ROOT_DIR}/vcpkg" install gruvel
    "--overlay-ports=${WORK}/older/ports" "--x-install-root=${WORK}/older_installed" ${scratch})
check("the registry-style port installed gruvel 1.2.0:\n${output}" NOT result EQUAL 0)
check_says("the registry-style port given gruvel 1.2.0" "${output}"
           "This port serves gruvel 1.2.1 and later, and the sources it was given are gruvel 1.2.0")

# Classic mode, with each port.
foreach(port IN ITEMS reference four_steps named_otherwise registry registry_renamed)
  set(ports "${GRUVEL_SOURCE}/packaging/vcpkg/ports")
  set(name gruvel)
  if(port STREQUAL "four_steps")
    set(ports "${WORK}/four_steps_ports")
  elseif(port STREQUAL "named_otherwise")
    set(ports "${WORK}/named_otherwise_ports")
    set(name gruvel-gen)
  elseif(port STREQUAL "registry")
    set(ports "${WORK}/registry/ports")
  elseif(port STREQUAL "registry_renamed")
    set(ports "${WORK}/registry_renamed/ports")
    set(name gruvel-tool)
  endif()
  set(installed "${WORK}/${port}_installed")
  run(result output "${CMAKE_COMMAND}" -E env ${offline} "${VCPKG_ROOT_DIR}/vcpkg" install ${name}
      "--overlay-ports=${ports}" "--x-install-root=${installed}" ${scratch})
  check("${port}: vcpkg install gruvel failed:\n${output}" result EQUAL 0)
  check("${port}: vcpkg's usage names a target of somebody's example:\n${output}"
        NOT output MATCHES "target_link_libraries\\(main PRIVATE zelk\\)")
  consumer("${port}, classic" "${port}_classic" "" -DVCPKG_MANIFEST_MODE=OFF
           "-DVCPKG_INSTALLED_DIR=${installed}")
  pkg_config_gruvel(named "${installed}/x64-linux/share/pkgconfig")
  check("${port}: gruvel.pc names no program" named)
  if(NOT named STREQUAL "")
    run(result written "${named}")
    check("${port}: gruvel.pc names ${named}, which does not write gruvel's text"
          result EQUAL 0 AND written STREQUAL text)
  endif()
endforeach()

# The reference port copied into an overlay of an author's, out of the tree it builds: the
# install stops saying what the port needs, and where to start a port of one's own.
file(COPY "${GRUVEL_SOURCE}/packaging/vcpkg/ports/gruvel" DESTINATION "${WORK}/copied_ports")
run(result output "${CMAKE_COMMAND}" -E env ${offline} "${VCPKG_ROOT_DIR}/vcpkg" install gruvel
    "--overlay-ports=${WORK}/copied_ports" "--x-install-root=${WORK}/copied_installed"
    ${scratch})
check("the reference port copied out of the tree installed:\n${output}" NOT result EQUAL 0)
check_says("the reference port copied out of the tree" "${output}"
           "This port builds the gruvel tree that it stands in"
           "copy packaging/vcpkg/registry/ports/gruvel")

set(ports "--overlay-ports=${GRUVEL_SOURCE}/packaging/vcpkg/ports")
set(installed "${WORK}/cross_installed")
run(result output "${CMAKE_COMMAND}" -E env ${offline} "${VCPKG_ROOT_DIR}/vcpkg" install
    gruvel:arm64-linux --host-triplet=x64-linux "${ports}" "--x-install-root=${installed}"
    ${scratch})
check("vcpkg install gruvel:arm64-linux failed:\n${output}" result EQUAL 0)
# The arm64 consumers ask for a version: the forwarder that the port installs for the target
# triplet must answer it.
consumer("reference, classic, arm64-linux" classic_arm64 "" -DVCPKG_MANIFEST_MODE=OFF
         "-DVCPKG_INSTALLED_DIR=${installed}" "-DZELK_GRUVEL_VERSION=${VERSION}" ${cross})

set(overlay "-DVCPKG_OVERLAY_PORTS=${GRUVEL_SOURCE}/packaging/vcpkg/ports")
consumer("reference, manifest, as a host tool" manifest_host
         [[{"name": "zelk-consumer", "version": "0.1", "dependencies": [{"name": "gruvel", "host": true}]}]]
         "${overlay}")
consumer("reference, manifest, arm64-linux" manifest_arm64
         [[{"name": "zelk-consumer", "version": "0.1", "dependencies": ["gruvel"]}]]
         "${overlay}" "-DZELK_GRUVEL_VERSION=${VERSION}" ${cross})

finish_checks()
