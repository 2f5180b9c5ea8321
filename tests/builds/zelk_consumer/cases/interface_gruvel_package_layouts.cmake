# As a package manager's own config makes it, an INTERFACE gruvel::gruvel and the function
# file included as a build module, in the layouts of other installs, with another gruvel in
# the folder above the prefix: the program where the install put it, and no other, runs.
add_library(gruvel::gruvel INTERFACE IMPORTED)
set(real "exec '${CMAKE_PREFIX_PATH}/bin/gruvel'")
zelk_variant(layout vcpkg share_gruvel windows absolute_through_a_link)
if(layout STREQUAL "vcpkg")
  # A port's files in a triplet's folder: share/gruvel and tools/gruvel/gruvel.
  zelk_module_elsewhere(module "${real}" MODULE_FOLDER share/gruvel
                        PROGRAM tools/gruvel/gruvel DECOY)
elseif(layout STREQUAL "share_gruvel")
  # An install with GRUVEL_INSTALL_CMAKEDIR=share/gruvel.
  zelk_module_elsewhere(module "${real}" MODULE_FOLDER share/gruvel DECOY)
elseif(layout STREQUAL "absolute_through_a_link")
  # An absolute GRUVEL_INSTALL_CMAKEDIR, as Nix gives it, recorded through a link to the
  # prefix that the function file is then loaded from by its real path.
  set(link "${CMAKE_CURRENT_BINARY_DIR}/elsewhere/link")
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/elsewhere/prefix")
  if(NOT EXISTS "${link}")
    file(CREATE_LINK "${CMAKE_CURRENT_BINARY_DIR}/elsewhere/prefix" "${link}" SYMBOLIC)
  endif()
  zelk_module_elsewhere(module "${real}" RECORDED_FOLDER "${link}/share/cmake/gruvel"
                        PROGRAM "${link}/bin/gruvel")
elseif(layout STREQUAL "windows")
  # A Windows install's: bin/gruvel.exe and no bin/gruvel.
  zelk_module_elsewhere(module "${real}" PROGRAM bin/gruvel.exe)
endif()
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
