# As a package manager's own config makes it, an INTERFACE gruvel::gruvel and the function
# file included as a build module, in the layouts of other package managers: the program
# beside the function file, and no other, runs.
add_library(gruvel::gruvel INTERFACE IMPORTED)
if(ZELK_LAYOUT STREQUAL "vcpkg")
  # A port's files: share/gruvel and tools/gruvel/gruvel.
  zelk_module_elsewhere(module "exec '${CMAKE_PREFIX_PATH}/bin/gruvel'" share/gruvel
                        tools/gruvel/gruvel)
elseif(ZELK_LAYOUT STREQUAL "windows")
  # A Windows recipe's: bin/gruvel.exe and no bin/gruvel.
  zelk_module_elsewhere(module "exec '${CMAKE_PREFIX_PATH}/bin/gruvel'" share/cmake/gruvel
                        bin/gruvel.exe)
else()
  message(FATAL_ERROR "ZELK_LAYOUT is '${ZELK_LAYOUT}': vcpkg or windows")
endif()
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
