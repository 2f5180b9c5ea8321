# The sources of the target in target_in_child are ../zelk.c and ../check_tables.c, beside a
# stale chartables.c.
zelk_stale_tables(chartables.c)
include("${CMAKE_CURRENT_LIST_DIR}/call_from_parent.cmake")
