# GRUVEL_EXECUTABLE, a script as its variant says, run at configuration: date, which writes
# no tables; gruvel's text with a row too many; gruvel's text with a comment holding a '*'
# among the values, which is the tables all the same; gruvel itself in a folder whose name
# holds a '\\', which a build rule cannot carry.
set(gruvel "'${CMAKE_PREFIX_PATH}/bin/gruvel'")
set(folder "${CMAKE_CURRENT_BINARY_DIR}/scripts")
zelk_variant(script date long_array star_in_a_comment backslash_folder)
if(script STREQUAL "date")
  set(program "exec date")
elseif(script STREQUAL "long_array")
  set(program "${gruvel} | sed '/^    0,  1,  2,/p'")
elseif(script STREQUAL "star_in_a_comment")
  set(program "${gruvel} | sed 's|^    0,  1,  2,  3,  4,  5,  6,  7,|& /* 0 * 8 */|'")
elseif(script STREQUAL "backslash_folder")
  set(program "exec ${gruvel}")
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/scripts\\here")
endif()
# In the cache, where the runner finds the program whose text configuration puts in place;
# but a path in a cache entry of the type FILEPATH has its "\\" made a "/".
set(GRUVEL_EXECUTABLE "${folder}/gruvel")
if(NOT script STREQUAL "backslash_folder")
  set(GRUVEL_EXECUTABLE "${GRUVEL_EXECUTABLE}" CACHE FILEPATH "" FORCE)
endif()
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/scripts/gruvel" "#!/bin/sh\n${program}\n")
file(CHMOD "${CMAKE_CURRENT_BINARY_DIR}/scripts/gruvel"
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
if(script STREQUAL "backslash_folder")
  # CMake's own file commands take a "\\" for a "/".
  execute_process(COMMAND mkdir -p "${folder}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND cp "${CMAKE_CURRENT_BINARY_DIR}/scripts/gruvel" "${folder}/gruvel"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
