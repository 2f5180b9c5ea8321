# A stale chartables.c in an include folder that comes after the generated one, and a folder
# that holds none added BEFORE after the call: the shadow check reads only the folders before
# the generated one, so configuration goes on, and the generated tables are compiled.
zelk_stale_tables(stale/chartables.c)
file(MAKE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/empty")
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
target_include_directories(check_tables PRIVATE stale)
target_include_directories(check_tables BEFORE PRIVATE empty)
