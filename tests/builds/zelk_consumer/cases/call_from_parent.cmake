# The target defined in a child directory, its tables asked for by the parent.
zelk_find_gruvel()
add_subdirectory(target_in_child)
gruvel_target_tables(check_tables)
