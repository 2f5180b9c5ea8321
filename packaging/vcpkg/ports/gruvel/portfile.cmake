# gruvel is a program that builds run. For the build machine's triplet it is built and
# installed as vcpkg installs tools; for a cross triplet nothing is built, and the package
# forwards find_package(gruvel) to the host triplet's gruvel, which this port depends on and
# which runs on the build machine.
#
# A port in a registry takes the sources of a release with vcpkg_from_github(); this one, kept
# in gruvel's tree, builds the tree it stands in.
set(SOURCE_PATH "${CMAKE_CURRENT_LIST_DIR}/../../../..")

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
