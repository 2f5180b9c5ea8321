# Built in a folder named build#1.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
