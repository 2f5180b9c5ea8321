# The same folder second in a list inside $<BUILD_INTERFACE:...>.
zelk_stale_tables(stale/chartables.c)
include("${CMAKE_CURRENT_LIST_DIR}/library_only.cmake")
target_include_directories(check_tables BEFORE PRIVATE
  "$<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/other;${CMAKE_CURRENT_SOURCE_DIR}/stale>")
