# The target named by its namespaced alias, as a library's own alias names it.
zelk_find_gruvel()
zelk_add_check_tables()
add_executable(zelk::check_tables ALIAS check_tables)
gruvel_target_tables(zelk::check_tables)
