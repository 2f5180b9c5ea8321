# An INTERFACE gruvel::gruvel, as a package manager's own config makes it, with the function
# file beside no gruvel, as ZELK_BESIDE says: nothing; a program that exits 0 writing nothing,
# that fails, that writes a zeroed array, or that writes gruvel's text with a row too few or
# two too many (the first row of both decimal tables twice), cut short, or with another
# declaration, or gruvel's header and closing line around a one-value array; or function files
# copied into a project's tree whose record names the install's folder, with a decoy one
# folder up. Configuration stops naming what it looked at.
set(gruvel "'${CMAKE_PREFIX_PATH}/bin/gruvel'")
set(folders "")
if(ZELK_BESIDE STREQUAL "nothing")
  set(program "")
elseif(ZELK_BESIDE STREQUAL "exits_0_silently")
  set(program "exit 0")
elseif(ZELK_BESIDE STREQUAL "fails")
  set(program "exit 3")
elseif(ZELK_BESIDE STREQUAL "zeroed_array")
  set(program "echo 'static unsigned char zelk_default_tables[] = {0};'")
elseif(ZELK_BESIDE STREQUAL "short_array")
  set(program "${gruvel} | sed '/^  0x00,0x3e,/d'")
elseif(ZELK_BESIDE STREQUAL "long_array")
  set(program "${gruvel} | sed '/^    0,  1,  2,/p'")
elseif(ZELK_BESIDE STREQUAL "cut_text")
  set(program "${gruvel} | head -n 100")
elseif(ZELK_BESIDE STREQUAL "another_declaration")
  set(program "${gruvel} | sed 's/^static unsigned/static const unsigned/'")
elseif(ZELK_BESIDE STREQUAL "wrapped_wrong_array")
  set(program "${gruvel} | sed '/^static/q'\necho '  0x00};'\necho\necho '/* End of chartables.c */'")
elseif(ZELK_BESIDE STREQUAL "copied_into_the_tree")
  set(program "${gruvel}")
  set(folders MODULE_FOLDER cmake/gruvel RECORDED_FOLDER share/cmake/gruvel DECOY)
else()
  message(FATAL_ERROR "interface_gruvel_beside: no variant ${ZELK_BESIDE}")
endif()
add_library(gruvel::gruvel INTERFACE IMPORTED)
zelk_module_elsewhere(module "${program}" ${folders})
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
