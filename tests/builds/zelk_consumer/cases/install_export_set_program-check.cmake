# The same install check as install_export_set's.
include("${CMAKE_CURRENT_LIST_DIR}/install_export_set-check.cmake")
