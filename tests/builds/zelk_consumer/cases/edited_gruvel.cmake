# Three calls on two targets, with gruvel's sources in the build, which are then edited.
include("${CMAKE_CURRENT_LIST_DIR}/two_calls.cmake")
