# GRUVEL_EXECUTABLE names zelk.c.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
