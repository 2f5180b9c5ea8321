# A port of gruvel in vcpkg's usual style for a tool, its four steps and nothing of gruvel's
# own: SOURCE_PATH, the tree under test, is given by the test.
set(VCPKG_BUILD_TYPE release)
set(VCPKG_POLICY_EMPTY_INCLUDE_FOLDER enabled)
vcpkg_cmake_configure(SOURCE_PATH "${SOURCE_PATH}" OPTIONS -DGRUVEL_TESTS=OFF -DGRUVEL_BENCH=OFF)
vcpkg_cmake_install()
vcpkg_cmake_config_fixup(CONFIG_PATH share/cmake/gruvel)
vcpkg_copy_tools(TOOL_NAMES gruvel AUTO_CLEAN)
vcpkg_install_copyright(FILE_LIST "${SOURCE_PATH}/LICENSE")
