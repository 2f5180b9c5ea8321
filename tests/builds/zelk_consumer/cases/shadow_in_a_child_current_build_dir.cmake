# CMAKE_INCLUDE_CURRENT_DIR on only in target_in_child, whose build folder has a stale
# chartables.c.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/target_in_child/chartables.c"
     "static unsigned char zelk_default_tables[] = {0};\n")
set(ZELK_CHILD_INCLUDES_CURRENT_DIR ON)
include("${CMAKE_CURRENT_LIST_DIR}/call_from_parent.cmake")
