# The same folder in $<BUILD_INTERFACE:...>.
zelk_stale_tables(stale/chartables.c)
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
target_include_directories(check_tables BEFORE PRIVATE
  "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/stale>")
