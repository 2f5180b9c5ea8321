# The call beside the target, whose zelk.c object is built alone first.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
