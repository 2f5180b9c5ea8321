# The call beside the target, as in one_directory, built while gruvel fails.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
