# A parent with targets of the names that gruvel's own libraries once had.
add_library(char_tables INTERFACE)
add_library(table_source INTERFACE)
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
