# OUTPUT_NAME holding what a build file cannot carry in a file name, as its variant says: a ';',
# a '\\' or a line break.
zelk_variant(name semicolon backslash line_break)
if(name STREQUAL "semicolon")
  set(output_name "a;b.c")
elseif(name STREQUAL "backslash")
  set(output_name "gen\\chartables.c")
elseif(name STREQUAL "line_break")
  set(output_name "chartables\n.c")
endif()
zelk_find_gruvel()
zelk_add_check_tables()
gruvel_target_tables(check_tables OUTPUT_NAME "${output_name}")
