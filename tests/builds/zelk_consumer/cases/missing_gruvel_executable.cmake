# GRUVEL_EXECUTABLE=/nonexistent/gruvel.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
