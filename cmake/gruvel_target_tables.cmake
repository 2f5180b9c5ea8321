# Provides gruvel_target_tables() to the build that includes gruvel with add_subdirectory()
# and, installed beside gruvel-config.cmake, to one that finds it with find_package().

include_guard(GLOBAL)

set(GRUVEL_EXECUTABLE "" CACHE FILEPATH
    "A gruvel that runs on the build machine, used instead of gruvel::gruvel")

# gruvel_target_tables(<target> [OUTPUT_NAME <file name>])
#
# Generates zelk's character tables source for <target> at build time and makes it ready for
# the target's sources to #include.
#
#   <target>     a target whose sources #include the tables, defined in the directory that
#                calls this function.
#   OUTPUT_NAME  the name of the generated file; chartables.c when not given.
#
# The file is written into a folder of its own in the caller's binary dir, which is added to
# the target's private include directories; the file itself is a header-only source of the
# target, so it exists before the target compiles, and a new gruvel regenerates it and
# recompiles whatever includes it. gruvel writes into a temporary file beside the output,
# which replaces the output only when gruvel succeeds: a failed run stops the build with
# gruvel's message and leaves no partial file and any earlier output as it was.
#
# The cache variable GRUVEL_EXECUTABLE, a full path, names a gruvel to run instead of
# gruvel::gruvel, as a cross build needs: a gruvel built for the target machine runs only under
# CMAKE_CROSSCOMPILING_EMULATOR.
#
# Example:
#
#   find_package(gruvel CONFIG REQUIRED)   # or add_subdirectory(gruvel)
#   add_library(zelk zelk.c)               # zelk.c has #include "chartables.c"
#   gruvel_target_tables(zelk)
function(gruvel_target_tables target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME" "")
  if(arg_UNPARSED_ARGUMENTS OR arg_KEYWORDS_MISSING_VALUES)
    message(FATAL_ERROR "gruvel_target_tables: usage: "
                        "gruvel_target_tables(<target> [OUTPUT_NAME <file name>])")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "gruvel_target_tables: ${target} is not a target")
  endif()
  if(NOT arg_OUTPUT_NAME)
    set(arg_OUTPUT_NAME chartables.c)
  endif()

  if(GRUVEL_EXECUTABLE)
    if(NOT IS_ABSOLUTE "${GRUVEL_EXECUTABLE}")
      message(FATAL_ERROR "gruvel_target_tables: GRUVEL_EXECUTABLE must be a full path, "
                          "not ${GRUVEL_EXECUTABLE}")
    endif()
    set(command "${GRUVEL_EXECUTABLE}")
    set(depends "${GRUVEL_EXECUTABLE}")
  elseif(TARGET gruvel::gruvel)
    get_target_property(imported gruvel::gruvel IMPORTED)
    if(NOT imported AND CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
      message(FATAL_ERROR
        "gruvel_target_tables: this build cross-compiles, so the gruvel it builds cannot run "
        "here. Set GRUVEL_EXECUTABLE to a gruvel built for this machine, or set "
        "CMAKE_CROSSCOMPILING_EMULATOR.")
    endif()
    set(command "$<TARGET_FILE:gruvel::gruvel>")
    if(NOT imported)
      set(command ${CMAKE_CROSSCOMPILING_EMULATOR} "${command}")
    endif()
    # The target itself orders the build; its file makes a new gruvel regenerate the text.
    set(depends "$<TARGET_FILE:gruvel::gruvel>")
    get_target_property(real gruvel::gruvel ALIASED_TARGET)
    if(real)
      list(APPEND depends ${real})
    endif()
  else()
    message(FATAL_ERROR "gruvel_target_tables: there is no gruvel::gruvel target; "
                        "find_package(gruvel) or add_subdirectory() the gruvel sources, "
                        "or set GRUVEL_EXECUTABLE")
  endif()

  set(run_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.cmake")
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_gruvel")
  set(output "${dir}/${arg_OUTPUT_NAME}")
  # The rule's own output is a stamp and the text a byproduct: Make deletes the output of a
  # rule that fails, and that must never be the tables that an earlier run wrote.
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_gruvel.stamp")
  list(JOIN command "$<SEMICOLON>" command)
  add_custom_command(
    OUTPUT "${stamp}"
    BYPRODUCTS "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DGRUVEL_COMMAND=${command}" "-DOUTPUT=${output}"
            -P "${run_script}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${depends} "${run_script}"
    COMMENT "Generating ${arg_OUTPUT_NAME} with gruvel"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}" "${stamp}")
  set_source_files_properties("${output}" "${stamp}" TARGET_DIRECTORY ${target}
                              PROPERTIES HEADER_FILE_ONLY ON GENERATED ON)
  target_include_directories(${target} PRIVATE "${dir}")
endfunction()
