# The call beside the target, as in one_directory, built before and after gruvel changes.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
