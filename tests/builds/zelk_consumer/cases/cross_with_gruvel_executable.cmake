# A cross build that adds gruvel's sources and runs GRUVEL_EXECUTABLE, a gruvel for this
# machine: nothing builds the gruvel of the sources, which nothing would run.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
