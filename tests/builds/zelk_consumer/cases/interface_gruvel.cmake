# As a package manager's own config for gruvel makes it (Conan's CMakeDeps): an INTERFACE
# gruvel::gruvel, and the installed function file included as a build module. The program
# beside it, bin/gruvel, runs.
add_library(gruvel::gruvel INTERFACE IMPORTED)
include("${CMAKE_PREFIX_PATH}/share/cmake/gruvel/gruvel_target_tables.cmake")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
