# The call beside the target, as in one_directory, built by two users.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
