# A building block of cases, not a case: CMAKE_INCLUDE_CURRENT_DIR on in the target's
# directory, then the call beside the target.
set(CMAKE_INCLUDE_CURRENT_DIR ON)
include("${CMAKE_CURRENT_LIST_DIR}/cases/one_directory.cmake")
