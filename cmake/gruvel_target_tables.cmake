# Provides gruvel_target_tables() to the build that includes gruvel with add_subdirectory()
# and, installed beside gruvel-config.cmake, to one that finds it with find_package().

# One definition in force: a build that adds gruvel's sources and also finds a package keeps
# the first copy it loaded.
get_property(_gruvel_loaded GLOBAL PROPERTY _gruvel_target_tables_file SET)
if(_gruvel_loaded)
  return()
endif()
set_property(GLOBAL PROPERTY _gruvel_target_tables_file "${CMAKE_CURRENT_LIST_FILE}")

# Functions keep the policies in force where they are defined, so these behave the same
# whatever cmake_minimum_required() the calling project has.
cmake_policy(PUSH)
cmake_policy(VERSION 3.20...4.3)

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
# on the target's private include path, and for GCC and Clang also on its -iquote path, which
# a quoted #include searches before every -I folder. With a multi-config generator each
# configuration has its own folder and file, so switching configurations regenerates
# nothing. A build with nothing to do runs nothing of gruvel's. A gruvel built here that
# changes regenerates the file; so does a gruvel from outside this build (the package's, or
# GRUVEL_EXECUTABLE) renamed into its place as package managers install, whatever its file
# times, or written over with a new time: that re-configures the build, which sees the new
# contents. Where the new text is the old one, Ninja recompiles nothing. A file deleted by
# hand is made again. gruvel writes into a temporary file that replaces the output only when
# gruvel succeeds and writes something: a failed run stops the build with gruvel's message
# and the program that failed, leaves no partial file and any earlier output as it was, and
# the next build runs gruvel again.
#
# Configuration stops, naming the file, when a file of the same name stands where a quoted
# #include from the target's sources would find it first: beside one of its sources, in an
# include folder of one of its sources, in its current source or build folder under
# CMAKE_INCLUDE_CURRENT_DIR, or in one of its include folders that come before the generated
# one.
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
  set(usage "gruvel_target_tables(<target> [OUTPUT_NAME <file name>])")
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME" "")
  if(DEFINED arg_UNPARSED_ARGUMENTS)
    list(GET arg_UNPARSED_ARGUMENTS 0 unexpected)
    message(FATAL_ERROR "gruvel_target_tables: unexpected argument \"${unexpected}\"; "
                        "usage: ${usage}")
  endif()
  # Given with an empty value or none: before policy CMP0174 the value is then not defined.
  if("OUTPUT_NAME" IN_LIST ARGN AND (NOT DEFINED arg_OUTPUT_NAME OR arg_OUTPUT_NAME STREQUAL ""))
    message(FATAL_ERROR "gruvel_target_tables: OUTPUT_NAME needs a file name; usage: ${usage}")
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

  _gruvel_command(command depends identity)
  list(JOIN command "$<SEMICOLON>" command)

  get_target_property(binary_dir ${target} BINARY_DIR)
  set(dir "${binary_dir}/${target}_gruvel")
  if(dir MATCHES "#")
    message(FATAL_ERROR "gruvel_target_tables: the build folder ${binary_dir} has a '#' in "
                        "its path, and CMake writes no generated file into such a folder: "
                        "build ${target} in a folder whose path has no '#'")
  endif()
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    # Each configuration may run a gruvel of its own; one shared file would be rewritten,
    # and its includers recompiled, at every switch of configuration.
    string(APPEND dir "/$<CONFIG>")
  endif()

  set(output "${dir}/${name}")
  set(run_script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.cmake")
  set(run_options "")
  if(identity)
    # A new gruvel from outside the build changes the command, and both Ninja and CMake's
    # Makefiles run a rule whose command changed, whatever the file times.
    list(APPEND run_options "-DGRUVEL_IDENTITY=${identity}")
  endif()
  if(CMAKE_GENERATOR MATCHES "Ninja")
    # Ninja looks at the output again after the run: a file left as it was recompiles
    # nothing. Make does not, and would run the rule again at every build.
    list(APPEND run_options -DKEEP_SAME_TEXT=ON)
  endif()
  # The text itself is the rule's output, so a file deleted by hand is made again. Make's
  # .DELETE_ON_ERROR spares it when gruvel fails: the script never touches it then.
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DGRUVEL_COMMAND=${command}" "-DOUTPUT=${output}"
            ${run_options} -P "${run_script}"
    DEPENDS ${depends} "${run_script}"
    COMMENT "Generating ${name} for ${target}"
    VERBATIM)
  if(NOT multi_config AND CMAKE_CURRENT_BINARY_DIR STREQUAL binary_dir)
    # In the target's own directory the rule sits on the target, as a source that is not
    # compiled: a helper target would cost Make one more recursion at every build.
    target_sources(${target} PRIVATE "${output}")
    set_source_files_properties("${output}" PROPERTIES HEADER_FILE_ONLY ON)
  else()
    # Elsewhere a helper target carries the rule: a custom command's output is only made
    # for targets of the directory that defines it.
    list(LENGTH names count)
    set(tables_target ${target}_gruvel_tables)
    if(count GREATER 0)
      string(APPEND tables_target _${count})
    endif()
    add_custom_target(${tables_target} DEPENDS "${output}")
    add_dependencies(${target} ${tables_target})
  endif()

  target_include_directories(${target} BEFORE PRIVATE "${dir}")
  # GCC and Clang search -iquote folders for a quoted #include before every -I folder, so no
  # folder that the target gets later, from anywhere, can put another file of this name first.
  # clang-cl, whose id is Clang too, takes it as /clang:-iquote; MSVC has nothing like it.
  foreach(language IN ITEMS C CXX OBJC OBJCXX)
    set(iquote "-iquote${dir}")
    if(CMAKE_${language}_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
      set(iquote "/clang:-iquote${dir}")
    endif()
    target_compile_options(${target} BEFORE PRIVATE
      "$<$<COMPILE_LANG_AND_ID:${language},GNU,Clang,AppleClang>:${iquote}>")
  endforeach()

  # At the end of the top directory, so that sources and folders added after this call are
  # seen too.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
                            CALL _gruvel_check_shadowing [[${target}]] [[${name}]] [[${dir}]])")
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

# Sets <command_var> to the gruvel command line to run, <depends_var> to the target whose
# build makes the tables out of date when gruvel is built here, and <identity_var> to the
# SHA-256 of a gruvel that comes from outside this build.
function(_gruvel_command command_var depends_var identity_var)
  set(${depends_var} "" PARENT_SCOPE)
  set(${identity_var} "" PARENT_SCOPE)
  if(GRUVEL_EXECUTABLE)
    if(NOT IS_ABSOLUTE "${GRUVEL_EXECUTABLE}")
      message(FATAL_ERROR "gruvel_target_tables: GRUVEL_EXECUTABLE must be a full path, "
                          "not ${GRUVEL_EXECUTABLE}")
    endif()
    if(NOT EXISTS "${GRUVEL_EXECUTABLE}" OR IS_DIRECTORY "${GRUVEL_EXECUTABLE}")
      message(FATAL_ERROR "gruvel_target_tables: GRUVEL_EXECUTABLE is ${GRUVEL_EXECUTABLE}, "
                          "which is not a file")
    endif()
    # find_program() takes only a file that may be run (policy CMP0109).
    cmake_path(GET GRUVEL_EXECUTABLE PARENT_PATH folder)
    cmake_path(GET GRUVEL_EXECUTABLE FILENAME file_name)
    unset(_gruvel_runnable CACHE)
    find_program(_gruvel_runnable NAMES "${file_name}" PATHS "${folder}" NO_DEFAULT_PATH
                 NO_CMAKE_FIND_ROOT_PATH)
    set(runnable "${_gruvel_runnable}")
    unset(_gruvel_runnable CACHE)
    if(NOT runnable)
      message(FATAL_ERROR "gruvel_target_tables: GRUVEL_EXECUTABLE is ${GRUVEL_EXECUTABLE}, "
                          "which may not be run: it lacks the permission to execute")
    endif()
    _gruvel_identify(identity "${GRUVEL_EXECUTABLE}")
    set(${command_var} "${GRUVEL_EXECUTABLE}" PARENT_SCOPE)
    set(${identity_var} "${identity}" PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET gruvel::gruvel)
    message(FATAL_ERROR "gruvel_target_tables: there is no gruvel::gruvel target; "
                        "find_package(gruvel) or add_subdirectory() the gruvel sources, "
                        "or set GRUVEL_EXECUTABLE")
  endif()
  get_target_property(type gruvel::gruvel TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    # As a package manager's own config for gruvel makes it.
    message(FATAL_ERROR "gruvel_target_tables: gruvel::gruvel is an ${type} target, not the "
                        "gruvel program, so there is nothing to run. Set GRUVEL_EXECUTABLE to "
                        "the full path of gruvel.")
  endif()

  get_target_property(imported gruvel::gruvel IMPORTED)
  if(imported)
    get_target_property(location gruvel::gruvel LOCATION)
    get_target_property(system gruvel::gruvel GRUVEL_SYSTEM_NAME)
    get_target_property(processor gruvel::gruvel GRUVEL_SYSTEM_PROCESSOR)
    _gruvel_runs_here(runs_here "${location}" "${system}" "${processor}")
    if(NOT processor)
      set(processor "with no processor recorded")
    endif()
    set(why "the gruvel at ${location}, built for ${system} ${processor},")
    _gruvel_identify(identity "${location}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    set(${identity_var} "${identity}" PARENT_SCOPE)
  else()
    set(runs_here TRUE)
    if(CMAKE_CROSSCOMPILING)
      set(runs_here FALSE)
    endif()
    set(why "this build cross-compiles: the gruvel it builds")
    # The real target both orders the build and makes a new gruvel regenerate the text.
    get_target_property(real gruvel::gruvel ALIASED_TARGET)
    set(${depends_var} "${real}" PARENT_SCOPE)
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
endfunction()

# Sets <var> to whether the installed gruvel <program> runs on this machine: the package
# records the <system> and <processor> it was configured for, and where they are this
# machine's it does. Where they are not it may still run (configured under setarch i686, or
# on an armv8l builder for an armv7l board), so it is asked to write its text.
function(_gruvel_runs_here var program system processor)
  if(NOT system AND NOT processor)
    # A package from before that record is taken to run here.
    set(${var} TRUE PARENT_SCOPE)
  elseif(system STREQUAL CMAKE_HOST_SYSTEM_NAME AND processor STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    set(${var} TRUE PARENT_SCOPE)
  else()
    execute_process(COMMAND "${program}" RESULT_VARIABLE result OUTPUT_VARIABLE text
                    ERROR_QUIET TIMEOUT 20)
    if(result STREQUAL "0" AND text MATCHES "zelk_default_tables")
      set(${var} TRUE PARENT_SCOPE)
    else()
      set(${var} FALSE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Sets <var> to the SHA-256 of <program>, a gruvel from outside this build, which goes on the
# rule's command line, and makes configuration run again when <program> or one of the
# <folder>s it comes with changes. A new gruvel that a package manager installs is written
# beside its place and renamed into it, with the file time of its build, often older than the
# tables: neither Make nor Ninja would see it, but the rename changes the folder. A program
# overwritten in place that keeps an old file time is the one change left unseen.
function(_gruvel_identify var program)
  file(SHA256 "${program}" identity)
  cmake_path(GET program PARENT_PATH folder)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${program}" "${folder}" ${ARGN})
  set(${var} "${identity}" PARENT_SCOPE)
endfunction()

# Stops configuration when a file named <name> stands where a quoted #include from one of the
# target's sources finds it before the generated one in <generated_dir>.
function(_gruvel_check_shadowing target name generated_dir)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(places "")

  # The including file's own folder comes first, and for MSVC-style compilers the include
  # folders of that one source next.
  get_target_property(sources ${target} SOURCES)
  set(folders "")
  foreach(source IN LISTS sources)
    # The generated files, which the call may add as sources of the target, are no shadow.
    string(FIND "${source}" "${generated_dir}/" generated)
    if(NOT source MATCHES "\\$<" AND NOT generated EQUAL 0)
      set(path "${source}")
      cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${source_dir}" NORMALIZE)
      cmake_path(GET path PARENT_PATH folder)
      list(APPEND folders "${folder}")
      get_source_file_property(includes "${source}" TARGET_DIRECTORY ${target}
                               INCLUDE_DIRECTORIES)
      if(includes)
        _gruvel_include_folders(source_folders "${source_dir}" "" ${includes})
        _gruvel_find_shadow(places "${name}" "in an include folder of ${source}"
                            ${source_folders})
      endif()
    endif()
  endforeach()
  _gruvel_find_shadow(places "${name}" "beside the sources of ${target}" ${folders})

  # CMAKE_INCLUDE_CURRENT_DIR puts these two ahead of every include folder of the target.
  get_directory_property(current DIRECTORY "${source_dir}" DEFINITION CMAKE_INCLUDE_CURRENT_DIR)
  if(current)
    _gruvel_find_shadow(places "${name}"
      "in a folder that CMAKE_INCLUDE_CURRENT_DIR puts first on the include path of ${target}"
      "${source_dir}" "${binary_dir}")
  endif()

  # Include folders added with BEFORE after the call stand ahead of the generated one.
  get_target_property(includes ${target} INCLUDE_DIRECTORIES)
  _gruvel_include_folders(folders "${source_dir}" "${generated_dir}" ${includes})
  _gruvel_find_shadow(places "${name}"
    "in an include folder of ${target} that comes before the generated one" ${folders})

  if(places)
    list(GET places 0 place)
    message(FATAL_ERROR
      "gruvel_target_tables: ${place}. A quoted #include \"${name}\" finds it before the "
      "tables that gruvel generates, which would never be used. Remove it, or rename it.")
  endif()
endfunction()

# Sets <var> to the folders of the include entries ARGN that come before the entry <stop_at>,
# made absolute against <base_dir>: $<BUILD_INTERFACE:...> is unwrapped, with the list it may
# hold, which CMake has split at its semicolons; other generator expressions, whose folders
# are known only when the build is generated, are left out.
function(_gruvel_include_folders var base_dir stop_at)
  set(folders "")
  set(open "")
  foreach(entry IN LISTS ARGN)
    if(open)
      string(APPEND open ";${entry}")
      if(NOT entry MATCHES ">$")
        continue()
      endif()
      set(entry "${open}")
      set(open "")
    elseif(entry MATCHES "^\\$<BUILD_INTERFACE:" AND NOT entry MATCHES ">$")
      set(open "${entry}")
      continue()
    endif()
    if(entry STREQUAL stop_at)
      break()
    endif()
    if(entry MATCHES "^\\$<BUILD_INTERFACE:(.*)>$")
      set(entry "${CMAKE_MATCH_1}")
    endif()
    foreach(folder IN LISTS entry)
      if(NOT folder MATCHES "\\$<" AND NOT folder STREQUAL "")
        cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${base_dir}" NORMALIZE)
        list(APPEND folders "${folder}")
      endif()
    endforeach()
  endforeach()
  set(${var} "${folders}" PARENT_SCOPE)
endfunction()

# Appends "<file> stands <where>" to <places_var> for each <folder> that holds a file <name>.
function(_gruvel_find_shadow places_var name where)
  set(places "${${places_var}}")
  list(REMOVE_DUPLICATES ARGN)
  foreach(folder IN LISTS ARGN)
    cmake_path(APPEND folder "${name}" OUTPUT_VARIABLE file)
    if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
      list(APPEND places "${file} stands ${where}")
    endif()
  endforeach()
  set(${places_var} "${places}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
