# A stale chartables.c in an include folder of zelk.c alone, which MSVC-style compilers search
# first.
zelk_stale_tables(stale/chartables.c)
zelk_find_gruvel()
add_library(check_tables STATIC zelk.c)
set_source_files_properties(zelk.c PROPERTIES
                            INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}/stale")
gruvel_target_tables(check_tables)
