# OUTPUT_NAME holding what a build file cannot carry in a file name, as ZELK_NAME says: a ';',
# a '\\' or a line break.
if(ZELK_NAME STREQUAL "semicolon")
  set(name "a;b.c")
elseif(ZELK_NAME STREQUAL "backslash")
  set(name "gen\\chartables.c")
elseif(ZELK_NAME STREQUAL "line_break")
  set(name "chartables\n.c")
else()
  message(FATAL_ERROR "output_name_a_build_file_cannot_carry: no variant ${ZELK_NAME}")
endif()
zelk_find_gruvel()
zelk_add_check_tables()
gruvel_target_tables(check_tables OUTPUT_NAME "${name}")
