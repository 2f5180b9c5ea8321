# The call beside the target, in the one directory of the project.
zelk_find_gruvel()
zelk_add_check_tables()
gruvel_target_tables(check_tables)
