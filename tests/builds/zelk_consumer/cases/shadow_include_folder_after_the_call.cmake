# An include folder with a stale chartables.c, added BEFORE after the call.
zelk_stale_tables(stale/chartables.c)
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
target_include_directories(check_tables BEFORE PRIVATE stale)
