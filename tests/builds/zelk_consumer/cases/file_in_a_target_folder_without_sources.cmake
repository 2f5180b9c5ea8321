# A chartables.c in the folder of a target whose sources are elsewhere, where no compiler
# looks: no alarm.
zelk_stale_tables(target_in_child/chartables.c)
include("${CMAKE_CURRENT_LIST_DIR}/call_from_parent.cmake")
