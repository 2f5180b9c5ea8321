# As Conan's CMakeDeps loads the package: an INTERFACE gruvel::gruvel, the function file (from
# a folder whose record names no program that is there) included as the build module that
# gruvel_BUILD_MODULES_PATHS_RELEASE names, and the program in the package's
# gruvel_BIN_DIRS_RELEASE under the name its variant says: gruvel, or only gruvel.exe, as a
# Windows package holds it. The program there runs. In the variant refused, the program there
# fails too, and configuration stops naming each program it looked at and why.
zelk_variant(program gruvel gruvel_exe refused)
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
set(gruvel_BUILD_MODULES_PATHS_RELEASE "${module}")
set(gruvel_BIN_DIRS_RELEASE "${bin_dir}")
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
