# What a configure on a full disk left in the place where configuration writes gruvel's
# text, named as the whole text would be: the first 4096 bytes. Configuration writes the
# text anew, and what it puts in place is whole.
find_program(zelk_installed_gruvel gruvel PATHS ${CMAKE_PREFIX_PATH} PATH_SUFFIXES bin
             NO_DEFAULT_PATH)
execute_process(COMMAND "${zelk_installed_gruvel}" OUTPUT_VARIABLE text)
string(SHA256 sha256 "${text}")
string(SUBSTRING "${text}" 0 4096 cut)
file(WRITE "${CMAKE_BINARY_DIR}/CMakeFiles/gruvel/${sha256}.c" "${cut}")
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
