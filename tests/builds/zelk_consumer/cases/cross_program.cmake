# The call beside the target, as in one_directory, in a build for another machine.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
