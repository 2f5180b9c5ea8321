# A cross build with CMAKE_CROSSCOMPILING_EMULATOR given as one string with blanks.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
