# A stale chartables.c beside zelk.c, which every compiler finds first.
zelk_stale_tables(chartables.c)
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
