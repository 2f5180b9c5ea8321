# zelk.c includes gen/off, a name in a subfolder with no extension.
zelk_find_gruvel()
zelk_add_check_tables()
target_compile_definitions(check_tables PRIVATE "ZELK_TABLES_FILE=\"gen/off\"")
gruvel_target_tables(check_tables OUTPUT_NAME gen/off)
