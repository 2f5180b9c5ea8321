# Two calls on one target: zelk.c and second_tables.c each include a file of their own. And a
# second target of the same directory with tables of its own.
zelk_find_gruvel()
zelk_add_check_tables()
target_sources(check_tables PRIVATE second_tables.c)
target_compile_definitions(check_tables PRIVATE "ZELK_TABLES_FILE=\"a.inc\"" ZELK_SECOND_TABLES)
gruvel_target_tables(check_tables OUTPUT_NAME a.inc)
gruvel_target_tables(check_tables OUTPUT_NAME gen/b.inc)
add_library(more_tables OBJECT zelk.c)
gruvel_target_tables(more_tables)
