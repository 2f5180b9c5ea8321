# The target defined here, its tables asked for by a child directory.
zelk_find_gruvel()
zelk_add_check_tables()
add_subdirectory(call_in_child)
