# GRUVEL_EXECUTABLE as a normal variable set before the package is found, as a superbuild
# sets it: a copy of the installed gruvel in the build folder, which every configure, the
# first one too, must run.
find_program(zelk_installed_gruvel gruvel PATHS ${CMAKE_PREFIX_PATH} PATH_SUFFIXES bin
             NO_DEFAULT_PATH)
file(COPY "${zelk_installed_gruvel}" DESTINATION "${CMAKE_CURRENT_BINARY_DIR}/own")
set(GRUVEL_EXECUTABLE "${CMAKE_CURRENT_BINARY_DIR}/own/gruvel")
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
