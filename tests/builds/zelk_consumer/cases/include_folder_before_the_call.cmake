# A stale file in an include folder added BEFORE the call: -iquote puts the generated one
# first all the same.
zelk_stale_tables(stale/chartables.c)
zelk_find_gruvel()
zelk_add_check_tables()
target_include_directories(check_tables BEFORE PRIVATE stale)
gruvel_target_tables(check_tables)
