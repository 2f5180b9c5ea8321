# CMAKE_INCLUDE_CURRENT_DIR on in the target's directory.
set(CMAKE_INCLUDE_CURRENT_DIR ON)
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
