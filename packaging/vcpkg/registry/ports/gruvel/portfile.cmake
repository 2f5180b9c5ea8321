# gruvel is a program that builds run. For the build machine's triplet it is built and
# installed as vcpkg installs tools; for a cross triplet nothing is built, and the package
# forwards find_package(gruvel) to the host triplet's gruvel, which this port depends on and
# which runs on the build machine.
#
# The sources of one release, by its commit: to make this port for a registry or an overlay
# of your own, fill in the repository and the commit of the release (CHANGELOG.md names each
# release, and from 1.1.0 on its commit is the one whose message begins "Release" and its
# version), and
# the version in vcpkg.json. (The port kept in gruvel's tree, ports/gruvel, sets SOURCE_PATH
# to that tree and runs the rest of this file.)
if(NOT DEFINED SOURCE_PATH)
  vcpkg_from_git(
    OUT_SOURCE_PATH SOURCE_PATH
    URL "<gruvel's repository>"
    REF "<the commit of the release>")
endif()

# This port serves gruvel 1.2.1 and later: an older release records no program for the
# package that vcpkg moves, and names one outside tools/<port>, where the program goes.
file(STRINGS "${SOURCE_PATH}/CMakeLists.txt" source_version REGEX "^set\\(gruvel_this_version ")
string(REGEX MATCH "[0-9]+(\\.[0-9]+)*" source_version "${source_version}")
if(NOT source_version OR source_version VERSION_LESS 1.2.1)
  message(FATAL_ERROR "This port serves gruvel 1.2.1 and later, and the sources it was given "
                      "are gruvel ${source_version}: take the port of that release, or give it "
                      "the commit of a release from 1.2.1 on.")
endif()

set(VCPKG_POLICY_EMPTY_INCLUDE_FOLDER enabled)
vcpkg_install_copyright(FILE_LIST "${SOURCE_PATH}/LICENSE")
file(INSTALL "${CMAKE_CURRENT_LIST_DIR}/usage" DESTINATION "${CURRENT_PACKAGES_DIR}/share/${PORT}")

if(VCPKG_CROSSCOMPILING)
  # Relative to this package's folder, so that the installed tree may move.
  foreach(file IN ITEMS gruvel-config.cmake gruvel-config-version.cmake)
    file(WRITE "${CURRENT_PACKAGES_DIR}/share/${PORT}/${file}"
         "# The gruvel of the build machine, from the host triplet ${HOST_TRIPLET}.\n"
         "include(\"\${CMAKE_CURRENT_LIST_DIR}/../../../${HOST_TRIPLET}/share/${PORT}/${file}\")\n")
  endforeach()
  return()
endif()

# A program: one build is enough.
set(VCPKG_BUILD_TYPE release)
vcpkg_cmake_configure(SOURCE_PATH "${SOURCE_PATH}" OPTIONS -DGRUVEL_TESTS=OFF -DGRUVEL_BENCH=OFF)
vcpkg_cmake_install()
vcpkg_cmake_config_fixup(CONFIG_PATH share/cmake/gruvel)
vcpkg_copy_tools(TOOL_NAMES gruvel AUTO_CLEAN)
vcpkg_fixup_pkgconfig()
