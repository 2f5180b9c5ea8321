# CMAKE_INCLUDE_CURRENT_DIR on only in target_in_child, whose build folder has a stale
# chartables.c.
zelk_stale_tables("${CMAKE_CURRENT_BINARY_DIR}/target_in_child/chartables.c")
set(ZELK_CHILD_INCLUDES_CURRENT_DIR ON)
include("${CMAKE_CURRENT_LIST_DIR}/call_from_parent.cmake")
