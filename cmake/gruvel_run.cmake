# Runs gruvel into a temporary file beside OUTPUT and puts it in place only when gruvel
# succeeds, so a failed run leaves no partial file and keeps an earlier one as it was.
#
#   cmake -DGRUVEL_COMMAND=<command;args> -DOUTPUT=<file> -P gruvel_run.cmake

cmake_minimum_required(VERSION 3.25)

cmake_path(GET OUTPUT PARENT_PATH dir)
file(MAKE_DIRECTORY "${dir}")
set(partial "${OUTPUT}.partial")
execute_process(COMMAND ${GRUVEL_COMMAND} OUTPUT_FILE "${partial}" RESULT_VARIABLE result)
if(NOT result STREQUAL "0")
  file(REMOVE "${partial}")
  message(FATAL_ERROR "gruvel failed (${result}); ${OUTPUT} was not written")
endif()
file(RENAME "${partial}" "${OUTPUT}")
