# As Conan's CMakeDeps loads the package: an INTERFACE gruvel::gruvel, the function file (from
# a folder whose record names no program that is there) included as the build module that
# gruvel_BUILD_MODULES_PATHS_RELEASE names, and the program in the package's
# gruvel_BIN_DIRS_RELEASE under the name its variant says: gruvel, or only gruvel.exe, as a
# Windows package holds it. The program there runs. In the variant refused, the program there
# fails too, and configuration stops naming each program it looked at and why. In the variant
# renamed, the package is another's name for gruvel, built for a build type of its own, as
# CMakeDeps then names its variables.
zelk_variant(program gruvel gruvel_exe refused renamed)
set(variables gruvel_BUILD_MODULES_PATHS_RELEASE gruvel_BIN_DIRS_RELEASE)
if(program STREQUAL "renamed")
  set(program gruvel)
  set(variables gruvel_tool_BUILD_MODULES_PATHS_COVERAGE gruvel_tool_BIN_DIRS_COVERAGE)
endif()
string(REPLACE "_exe" ".exe" program "${program}")
add_library(gruvel::gruvel INTERFACE IMPORTED)
zelk_module_elsewhere(module "")
set(bin_dir "${CMAKE_CURRENT_BINARY_DIR}/conan_package/bin")
if(NOT EXISTS "${bin_dir}/${program}")
  find_program(zelk_installed_gruvel gruvel PATHS ${CMAKE_PREFIX_PATH} PATH_SUFFIXES bin
               NO_DEFAULT_PATH)
  file(MAKE_DIRECTORY "${bin_dir}")
  if(program STREQUAL "refused")
    set(program gruvel)
    file(WRITE "${bin_dir}/gruvel" "#!/bin/sh\nexit 3\n")
    file(CHMOD "${bin_dir}/gruvel" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  else()
    file(COPY_FILE "${zelk_installed_gruvel}" "${bin_dir}/${program}")
  endif()
endif()
list(GET variables 0 modules_variable)
list(GET variables 1 bin_dirs_variable)
set(${modules_variable} "${module}")
set(${bin_dirs_variable} "${bin_dir}")
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
