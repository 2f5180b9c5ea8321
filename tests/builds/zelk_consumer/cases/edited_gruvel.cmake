# The call beside the target, with gruvel's sources in the build, which are then edited.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
