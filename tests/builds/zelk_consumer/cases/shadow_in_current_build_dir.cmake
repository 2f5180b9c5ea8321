# A stale chartables.c in the build folder, which CMAKE_INCLUDE_CURRENT_DIR puts first.
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/chartables.c"
     "static unsigned char zelk_default_tables[] = {0};\n")
include("${CMAKE_CURRENT_LIST_DIR}/current_dir.cmake")
