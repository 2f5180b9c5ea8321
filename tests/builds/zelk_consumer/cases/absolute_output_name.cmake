zelk_find_gruvel()
zelk_add_check_tables()
gruvel_target_tables(check_tables OUTPUT_NAME /tmp/chartables.c)
