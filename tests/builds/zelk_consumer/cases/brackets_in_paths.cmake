# The call beside the target, as in one_directory, in folders whose paths hold brackets.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
