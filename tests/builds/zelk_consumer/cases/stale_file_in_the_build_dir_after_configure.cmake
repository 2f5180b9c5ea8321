# CMAKE_INCLUDE_CURRENT_DIR on in the target's directory, and a stale chartables.c left in its
# build folder only after configuration, where the shadow check cannot see it: the tables
# that the build compiles are the generated ones.
include("${CMAKE_CURRENT_LIST_DIR}/../include_current_dir.cmake")
