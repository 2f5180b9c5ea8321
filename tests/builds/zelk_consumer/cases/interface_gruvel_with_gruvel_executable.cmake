# The same, with GRUVEL_EXECUTABLE given.
include("${CMAKE_CURRENT_LIST_DIR}/interface_gruvel.cmake")
