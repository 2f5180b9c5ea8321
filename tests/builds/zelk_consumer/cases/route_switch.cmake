# The call beside the target, as in one_directory, in a build folder whose route switches.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
