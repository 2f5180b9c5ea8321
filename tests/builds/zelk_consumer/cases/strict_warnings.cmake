# A parent whose compile options gruvel's sources must meet.
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Werror)
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
