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
#   <target>     a target that compiles sources which #include the tables. It may be defined
#                in any directory whose targets the calling directory sees, as with
#                target_sources().
#   OUTPUT_NAME  the name to #include, relative, with subfolders if wanted (gen/tables.inc);
#                chartables.c when not given. A target may call this once for each name.
#
# The file is written into a folder of its own in the target's binary dir, which goes first
# on the target's private include path; with a multi-config generator each configuration has
# its own folder and file, so switching configurations regenerates nothing. A helper target
# makes the file before <target> compiles, a new gruvel regenerates it and recompiles whatever
# includes it, and a file deleted by hand is made again. gruvel writes into a temporary file
# that replaces the output only when gruvel succeeds: a failed run stops the build with
# gruvel's message and the program and status that failed, leaves no partial file and any
# earlier output as it was, and the next build runs gruvel again.
#
# A quoted #include searches the including file's own folder first, so configuration stops
# when a file of the same name stands in the target's source folder or beside one of its
# sources: the generated tables would never be used.
#
# Which gruvel runs:
#   - GRUVEL_EXECUTABLE, a cache variable naming the full path of a gruvel that runs on the
#     build machine, when set;
#   - else gruvel::gruvel: directly when it runs on the build machine, else through
#     CMAKE_CROSSCOMPILING_EMULATOR. A cross build that has neither a gruvel for the build
#     machine nor an emulator stops at configuration.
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
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  if(imported OR type MATCHES "^(INTERFACE_LIBRARY|UTILITY)$")
    message(FATAL_ERROR "gruvel_target_tables: ${target} compiles no sources of its own")
  endif()

  set(name chartables.c)
  if(DEFINED arg_OUTPUT_NAME)
    _gruvel_output_name(name "${arg_OUTPUT_NAME}")
  endif()
  get_property(names TARGET ${target} PROPERTY _gruvel_output_names)
  if(name IN_LIST names)
    message(FATAL_ERROR "gruvel_target_tables: ${target} already generates ${name}")
  endif()
  set_property(TARGET ${target} APPEND PROPERTY _gruvel_output_names "${name}")

  _gruvel_command(command depends)
  list(JOIN command "$<SEMICOLON>" command)

  get_target_property(binary_dir ${target} BINARY_DIR)
  set(dir "${binary_dir}/${target}_gruvel")
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    # Each configuration may run a gruvel of its own; one shared file would be rewritten,
    # and its includers recompiled, at every switch of configuration.
    string(APPEND dir "/$<CONFIG>")
  endif()
  set(output "${dir}/${name}")
  set(run_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.cmake")
  # The text itself is the rule's output, so a file deleted by hand is made again. Make's
  # .DELETE_ON_ERROR spares it when gruvel fails: the script never touches it then.
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DGRUVEL_COMMAND=${command}" "-DOUTPUT=${output}"
            -P "${run_script}"
    DEPENDS ${depends} "${run_script}"
    COMMENT "Generating ${name} with gruvel"
    VERBATIM)

  # A target of its own carries the rule, so that it works from any directory: a custom
  # command's output is only made for targets of the directory that defines it.
  list(LENGTH names count)
  set(tables_target ${target}_gruvel_tables)
  if(count GREATER 0)
    string(APPEND tables_target _${count})
  endif()
  add_custom_target(${tables_target} DEPENDS "${output}")
  add_dependencies(${target} ${tables_target})
  target_include_directories(${target} BEFORE PRIVATE "${dir}")

  # At the end of the top directory, so that sources added after this call are seen too.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
                            CALL _gruvel_check_shadowing [[${target}]] [[${name}]])")
endfunction()

# Sets <var> to OUTPUT_NAME <name>, normalized: a relative name that stays inside the output
# folder, used as given.
function(_gruvel_output_name var name)
  cmake_path(SET normal NORMALIZE "${name}")
  if(IS_ABSOLUTE "${name}" OR name MATCHES "^[/\\\\]" OR normal STREQUAL "."
     OR normal MATCHES "^\\.\\.(/|$)" OR normal MATCHES "/$")
    message(FATAL_ERROR "gruvel_target_tables: OUTPUT_NAME ${name} must be a relative file "
                        "name inside the generated folder, such as chartables.c or "
                        "gen/chartables.c")
  endif()
  set(${var} "${normal}" PARENT_SCOPE)
endfunction()

# Sets <command_var> to the gruvel command line to run and <depends_var> to what makes the
# tables out of date.
function(_gruvel_command command_var depends_var)
  if(GRUVEL_EXECUTABLE)
    if(NOT IS_ABSOLUTE "${GRUVEL_EXECUTABLE}")
      message(FATAL_ERROR "gruvel_target_tables: GRUVEL_EXECUTABLE must be a full path, "
                          "not ${GRUVEL_EXECUTABLE}")
    endif()
    if(NOT EXISTS "${GRUVEL_EXECUTABLE}" OR IS_DIRECTORY "${GRUVEL_EXECUTABLE}")
      message(FATAL_ERROR "gruvel_target_tables: GRUVEL_EXECUTABLE is ${GRUVEL_EXECUTABLE}, "
                          "which is not a file")
    endif()
    set(${command_var} "${GRUVEL_EXECUTABLE}" PARENT_SCOPE)
    set(${depends_var} "${GRUVEL_EXECUTABLE}" PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET gruvel::gruvel)
    message(FATAL_ERROR "gruvel_target_tables: there is no gruvel::gruvel target; "
                        "find_package(gruvel) or add_subdirectory() the gruvel sources, "
                        "or set GRUVEL_EXECUTABLE")
  endif()

  get_target_property(imported gruvel::gruvel IMPORTED)
  if(imported)
    # The package records the machine it was built for; one that predates that record is
    # taken to run here.
    get_target_property(system gruvel::gruvel GRUVEL_SYSTEM_NAME)
    get_target_property(processor gruvel::gruvel GRUVEL_SYSTEM_PROCESSOR)
    set(runs_here TRUE)
    if(system OR processor)
      if(NOT system STREQUAL CMAKE_HOST_SYSTEM_NAME
         OR NOT processor STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
        set(runs_here FALSE)
      endif()
    endif()
    get_target_property(location gruvel::gruvel LOCATION)
    set(why "the gruvel at ${location}, built for ${system} ${processor},")
    set(depends "$<TARGET_FILE:gruvel::gruvel>")
  else()
    set(runs_here TRUE)
    if(CMAKE_CROSSCOMPILING)
      set(runs_here FALSE)
    endif()
    set(why "this build cross-compiles: the gruvel it builds")
    # The real target both orders the build and makes a new gruvel regenerate the text.
    get_target_property(depends gruvel::gruvel ALIASED_TARGET)
  endif()

  set(command "$<TARGET_FILE:gruvel::gruvel>")
  if(NOT runs_here)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
      message(FATAL_ERROR
        "gruvel_target_tables: ${why} cannot run on this ${CMAKE_HOST_SYSTEM_NAME} "
        "${CMAKE_HOST_SYSTEM_PROCESSOR} machine. Set GRUVEL_EXECUTABLE to a gruvel built for "
        "this machine, or set CMAKE_CROSSCOMPILING_EMULATOR.")
    endif()
    set(command ${CMAKE_CROSSCOMPILING_EMULATOR} "${command}")
  endif()
  set(${command_var} "${command}" PARENT_SCOPE)
  set(${depends_var} "${depends}" PARENT_SCOPE)
endfunction()

# Stops configuration when a file named <name> stands where a quoted #include from one of the
# target's sources finds it before the generated one.
function(_gruvel_check_shadowing target name)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(folders "${source_dir}")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\$<")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
      cmake_path(GET source PARENT_PATH folder)
      list(APPEND folders "${folder}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    if(EXISTS "${folder}/${name}" AND NOT IS_DIRECTORY "${folder}/${name}")
      message(FATAL_ERROR
        "gruvel_target_tables: ${folder}/${name} stands beside the sources of ${target}. A "
        "quoted #include \"${name}\" finds it before the tables that gruvel generates, which "
        "would never be used. Remove it, or rename it.")
    endif()
  endforeach()
endfunction()
