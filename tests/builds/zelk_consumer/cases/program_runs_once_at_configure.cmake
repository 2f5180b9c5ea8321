# GRUVEL_EXECUTABLE, a program that notes each of its runs in gruvel_runs.txt, for two calls
# on one target and one on another: configuration runs it once, however many calls.
find_program(zelk_installed_gruvel gruvel PATHS ${CMAKE_PREFIX_PATH} PATH_SUFFIXES bin
             NO_DEFAULT_PATH)
set(GRUVEL_EXECUTABLE "${CMAKE_CURRENT_BINARY_DIR}/noting/gruvel")
if(NOT EXISTS "${GRUVEL_EXECUTABLE}")
  file(WRITE "${GRUVEL_EXECUTABLE}"
       "#!/bin/sh\necho run >>'${CMAKE_CURRENT_BINARY_DIR}/gruvel_runs.txt'\n"
       "exec '${zelk_installed_gruvel}'\n")
  file(CHMOD "${GRUVEL_EXECUTABLE}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/two_calls.cmake")
