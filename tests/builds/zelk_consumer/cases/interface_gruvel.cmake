# As a package manager's own config for gruvel makes it (Conan's CMakeDeps): an INTERFACE
# gruvel::gruvel, and the installed function file included as a build module, from
# ZELK_MODULE_FOLDER of the prefix (share/cmake/gruvel when not given). The program that the
# install put beside it runs.
if(NOT ZELK_MODULE_FOLDER)
  set(ZELK_MODULE_FOLDER share/cmake/gruvel)
endif()
add_library(gruvel::gruvel INTERFACE IMPORTED)
include("${CMAKE_PREFIX_PATH}/${ZELK_MODULE_FOLDER}/gruvel_target_tables.cmake")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
