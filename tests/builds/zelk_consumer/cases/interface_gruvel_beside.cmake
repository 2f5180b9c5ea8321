# An INTERFACE gruvel::gruvel, as a package manager's own config makes it, with the function
# file beside no gruvel, as its variant says: nothing; a program that exits 0 writing nothing,
# that fails, that writes a zeroed array, or that writes gruvel's text with a row too few or
# two too many (the first row of both decimal tables twice), cut short, or with another
# declaration, or gruvel's header and closing line around a one-value array; or function files
# copied into a project's tree whose record names the install's folder, with a decoy one
# folder up. Configuration stops naming what it looked at.
set(gruvel "'${CMAKE_PREFIX_PATH}/bin/gruvel'")
set(folders "")
zelk_variant(beside nothing exits_0_silently fails zeroed_array short_array long_array cut_text
             another_declaration wrapped_wrong_array copied_into_the_tree)
if(beside STREQUAL "nothing")
  set(program "")
elseif(beside STREQUAL "exits_0_silently")
  set(program "exit 0")
elseif(beside STREQUAL "fails")
  set(program "exit 3")
elseif(beside STREQUAL "zeroed_array")
  set(program "echo 'static unsigned char zelk_default_tables[] = {0};'")
elseif(beside STREQUAL "short_array")
  set(program "${gruvel} | sed '/^  0x00,0x3e,/d'")
elseif(beside STREQUAL "long_array")
  set(program "${gruvel} | sed '/^    0,  1,  2,/p'")
elseif(beside STREQUAL "cut_text")
  set(program "${gruvel} | head -n 100")
elseif(beside STREQUAL "another_declaration")
  set(program "${gruvel} | sed 's/^static unsigned/static const unsigned/'")
elseif(beside STREQUAL "wrapped_wrong_array")
  set(program "${gruvel} | sed '/^static/q'\necho '  0x00};'\necho\necho '/* End of chartables.c */'")
elseif(beside STREQUAL "copied_into_the_tree")
  set(program "${gruvel}")
  set(folders MODULE_FOLDER cmake/gruvel RECORDED_FOLDER share/cmake/gruvel DECOY)
endif()
add_library(gruvel::gruvel INTERFACE IMPORTED)
zelk_module_elsewhere(module "${program}" ${folders})
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
