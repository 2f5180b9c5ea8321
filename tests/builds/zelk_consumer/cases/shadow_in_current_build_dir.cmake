# A stale chartables.c in the build folder, which CMAKE_INCLUDE_CURRENT_DIR puts first.
zelk_stale_tables("${CMAKE_CURRENT_BINARY_DIR}/chartables.c")
include("${CMAKE_CURRENT_LIST_DIR}/../include_current_dir.cmake")
