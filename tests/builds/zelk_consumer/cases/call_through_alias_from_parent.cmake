# The alias of a target defined in a child directory, from the parent.
zelk_find_gruvel()
add_subdirectory(target_in_child)
add_executable(zelk::check_tables ALIAS check_tables)
gruvel_target_tables(zelk::check_tables)
