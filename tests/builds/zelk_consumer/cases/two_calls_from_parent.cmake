# Two calls on one target defined in a child directory, from the parent: a helper target
# carries each rule.
zelk_find_gruvel()
add_subdirectory(target_in_child)
target_sources(check_tables PRIVATE second_tables.c)
target_compile_definitions(check_tables PRIVATE "ZELK_TABLES_FILE=\"a.inc\"" ZELK_SECOND_TABLES)
gruvel_target_tables(check_tables OUTPUT_NAME a.inc)
gruvel_target_tables(check_tables OUTPUT_NAME gen/b.inc)
