# gruvel_target_tables(<target> [OUTPUT_NAME <file name>])
#
#   <target>     the target whose sources #include the tables; defined in any directory that
#                the calling one sees
#   OUTPUT_NAME  the name they #include: relative, subfolders allowed; chartables.c if not
#                given. Once per name and target.
#
# Generates the file at build time into a folder of the target's own, first on its include
# path. The behaviour (which gruvel runs, when it runs, the shadow check, failures) is in
# gruvel's doc/integration.md, section gruvel_target_tables(), which an install puts into
# share/doc/gruvel/integration.md.
#
# What the calls keep, each with its one writer:
#   _gruvel_generated_names   target: the names it generates, in the order of the calls;
#                             gruvel_target_tables(), read by _gruvel_check_call() and the
#                             shadow check
#   _gruvel_generated_folder  target: the folder they go into; gruvel_target_tables(), read
#                             by the shadow check
#   _gruvel_targets           global: each calling target, once; gruvel_target_tables(), read
#                             by the shadow check
#   _gruvel_program,          global: the program last found, and what it was found for;
#   _gruvel_program_key       _gruvel_program(), which alone reads them
#   _gruvel_conan_bin_dirs    global: the bin folders of a Conan package that loaded this file;
#                             this file, read by _gruvel_program_beside_module()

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

# The cache entry is declared only where the name is unused. Where a superbuild has set a
# normal variable, CMake before 3.21 (no CMP0126) would drop it at the first configure and
# honour it at the next; and a -D entry given without a type would be made a FILEPATH, which
# turns a bare name into a path in the current folder: it only gets its type and help here.
set(_gruvel_help "The full path of a gruvel that runs on the build machine, used instead of \
gruvel::gruvel")
if(NOT DEFINED GRUVEL_EXECUTABLE)
  set(GRUVEL_EXECUTABLE "" CACHE FILEPATH "${_gruvel_help}")
elseif(DEFINED CACHE{GRUVEL_EXECUTABLE})
  get_property(_gruvel_type CACHE GRUVEL_EXECUTABLE PROPERTY TYPE)
  if(_gruvel_type STREQUAL "UNINITIALIZED")
    set_property(CACHE GRUVEL_EXECUTABLE PROPERTY TYPE FILEPATH)
    set_property(CACHE GRUVEL_EXECUTABLE PROPERTY HELPSTRING "${_gruvel_help}")
  endif()
  unset(_gruvel_type)
endif()
unset(_gruvel_help)

# Where Conan's CMakeDeps loads this file as a build module of a package, that package's bin
# folders hold the gruvel that came with it (see _gruvel_program_beside_module()), named in a
# variable <package>_BIN_DIRS_<build type> beside <package>_BUILD_MODULES_PATHS_<build type>.
# gruvel's own package and its sources load it otherwise, and say so in _gruvel_own_loader:
# every variable is read only where something else loads it.
if(NOT _gruvel_own_loader)
  get_cmake_property(_gruvel_variables VARIABLES)
  list(FILTER _gruvel_variables INCLUDE REGEX "_BUILD_MODULES_PATHS_[A-Za-z_]+$")
  foreach(_gruvel_variable IN LISTS _gruvel_variables)
    if(CMAKE_CURRENT_LIST_FILE IN_LIST ${_gruvel_variable})
      string(REPLACE "_BUILD_MODULES_PATHS_" "_BIN_DIRS_" _gruvel_variable "${_gruvel_variable}")
      set_property(GLOBAL APPEND PROPERTY _gruvel_conan_bin_dirs ${${_gruvel_variable}})
    endif()
  endforeach()
  unset(_gruvel_variable)
  unset(_gruvel_variables)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/gruvel_find_program.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/gruvel_shadow_check.cmake")

function(gruvel_target_tables target)
  set(name chartables.c)
  if(ARGC GREATER 1)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME" "")
    _gruvel_output_name(name "${arg_OUTPUT_NAME}" "${arg_UNPARSED_ARGUMENTS}")
  endif()
  _gruvel_check_call(target index folder "${target}" "${name}")
  _gruvel_program(program)
  string(REGEX MATCH "^([^\n]*)\n([^\n]*)\n([^\n]*)\n([^\n]*)$" program "${program}")
  _gruvel_add_rule(${target} "${folder}" "${name}" ${index} "${CMAKE_MATCH_1}"
                   "${CMAKE_MATCH_2}" "${CMAKE_MATCH_3}")
  if(CMAKE_MATCH_4)
    _gruvel_place_text(${target} "${folder}/${name}" "${CMAKE_MATCH_4}")
  endif()
  _gruvel_put_folder_first(${target} "${folder}")
  set_property(TARGET ${target} APPEND PROPERTY _gruvel_generated_names "${name}")
  if(index EQUAL 0)
    set_property(TARGET ${target} PROPERTY _gruvel_generated_folder "${folder}")
    set_property(GLOBAL APPEND PROPERTY _gruvel_targets ${target})
  endif()
endfunction()

# Sets <var> to the file name that OUTPUT_NAME <value> gives, normalized, and stops
# configuration where the arguments after the target are not [OUTPUT_NAME <file name>]
# naming a relative file that a build file can carry.
function(_gruvel_output_name var value unparsed)
  set(usage "gruvel_target_tables(<target> [OUTPUT_NAME <file name>])")
  if(NOT unparsed STREQUAL "")
    list(GET unparsed 0 unexpected)
    message(FATAL_ERROR "gruvel_target_tables: unexpected argument \"${unexpected}\"; "
                        "usage: ${usage}")
  endif()
  if(value STREQUAL "")
    message(FATAL_ERROR "gruvel_target_tables: OUTPUT_NAME needs a file name; usage: "
                        "${usage}")
  endif()
  # A ";" would split the name wherever CMake lists it, a "\" is an escape to the build
  # tools, and a line break ends a line of a Makefile.
  if(value MATCHES "[;\\\\\t\r\n]")
    message(FATAL_ERROR "gruvel_target_tables: OUTPUT_NAME \"${value}\" holds a ';', a '\\' "
                        "or a line break, which a build file cannot carry in a file name: "
                        "use '/' between folders")
  endif()
  cmake_path(SET name NORMALIZE "${value}")
  if(IS_ABSOLUTE "${value}" OR value MATCHES "^/" OR name STREQUAL "."
     OR name MATCHES "^\\.\\.(/|$)" OR name MATCHES "/$")
    message(FATAL_ERROR "gruvel_target_tables: OUTPUT_NAME ${value} must be a relative file "
                        "name inside the generated folder, such as chartables.c or "
                        "gen/chartables.c")
  endif()
  set(${var} "${name}" PARENT_SCOPE)
endfunction()

# Stops configuration, naming the mistake, unless <target> may generate <name>, a second call
# for one name included. Sets <target_var> to the target itself (an alias resolved),
# <index_var> to the number of names that its earlier calls generate, and <folder_var> to the
# folder they go into: <target>_gruvel in its build folder, with a folder for each
# configuration under a multi-config generator, where each may run a gruvel of its own (one
# shared file would be rewritten, and its includers recompiled, at every switch of
# configuration).
function(_gruvel_check_call target_var index_var folder_var target name)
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
  get_property(names TARGET ${target} PROPERTY _gruvel_generated_names)
  if(name IN_LIST names)
    message(FATAL_ERROR "gruvel_target_tables: ${target} already generates ${name}")
  endif()
  list(LENGTH names index)

  get_target_property(binary_dir ${target} BINARY_DIR)
  set(folder "${binary_dir}/${target}_gruvel")
  if(folder MATCHES "#")
    message(FATAL_ERROR "gruvel_target_tables: the build folder ${binary_dir} has a '#' in "
                        "its path, and CMake writes no generated file into such a folder: "
                        "build ${target} in a folder whose path has no '#'")
  endif()
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(multi_config)
    string(APPEND folder "/$<CONFIG>")
  endif()
  set(${target_var} ${target} PARENT_SCOPE)
  set(${index_var} ${index} PARENT_SCOPE)
  set(${folder_var} "${folder}" PARENT_SCOPE)
endfunction()

# Sets <var> to the program that a call runs, as four lines: the gruvel command line, the
# file of a gruvel built here (which makes the tables out of date when it is built again), the
# SHA-256 of a gruvel from outside this build, and the file that holds the text such a gruvel
# wrote at this configure. Which program runs depends on GRUVEL_EXECUTABLE, the emulator and
# the gruvel::gruvel that the calling directory sees (an imported one is local to the directory
# that imported it), and on nothing else: the program is found once for each of those, and the
# last found is kept.
function(_gruvel_program var)
  set(key "${GRUVEL_EXECUTABLE}|${CMAKE_CROSSCOMPILING_EMULATOR}")
  if(NOT GRUVEL_EXECUTABLE AND TARGET gruvel::gruvel)
    # The package marks the target with the folder that imported it.
    get_target_property(target gruvel::gruvel _gruvel_imported_in)
    if(NOT target)
      get_target_property(type gruvel::gruvel TYPE)
      get_target_property(target gruvel::gruvel ALIASED_TARGET)
      if(NOT target AND type STREQUAL "EXECUTABLE")
        get_target_property(target gruvel::gruvel LOCATION)
      endif()
      set(target "${type}|${target}")
    endif()
    string(APPEND key "|${target}")
  endif()
  get_property(found_for GLOBAL PROPERTY _gruvel_program_key)
  if(NOT found_for STREQUAL key)
    _gruvel_find_program(command depends sha256 text_file)
    set_property(GLOBAL PROPERTY _gruvel_program_key "${key}")
    set_property(GLOBAL PROPERTY _gruvel_program
                 "${command}\n${depends}\n${sha256}\n${text_file}")
  endif()
  get_property(program GLOBAL PROPERTY _gruvel_program)
  set(${var} "${program}" PARENT_SCOPE)
endfunction()

# Adds the rule that writes <folder>/<name>, the <index>th name of <target> counted from 0, by
# running <command>, after <depends>, and has <target> build it first. The text itself is the
# rule's output, so a file deleted by hand is made again; Make's .DELETE_ON_ERROR spares it
# when gruvel fails, as the rule never touches it then. Where Make or Ninja runs the commands
# through a POSIX shell, the rule is that shell running gruvel_run.sh; elsewhere a CMake
# process running gruvel_run.cmake, which does the same at many times the cost. What both do
# is said at the top of gruvel_run.cmake.
function(_gruvel_add_rule target folder name index command depends sha256)
  set(output "${folder}/${name}")
  # A new gruvel from outside the build changes the SHA-256, and so the command, and both
  # Ninja and CMake's Makefiles run a rule whose command changed, whatever the file times.
  # The command's words are written out, the output's path quoted, never kept in a list: a
  # build folder whose path holds a "]" would spoil a list's splitting. "-" stands for an
  # empty argument, which a build tool's command line would lose.
  if(NOT sha256)
    set(sha256 -)
  endif()
  # Ninja looks at the output again after the run, so a file left as it was recompiles
  # nothing; Make does not, and would run the rule again at every build. Make would also
  # start a CMake process to print a comment, so the shell's form says it there.
  set(keep_same_text 0)
  set(message "Generating ${name} for ${target}")
  set(comment "")
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(keep_same_text 1)
    set(comment "${message}")
    set(message -)
  endif()
  if(CMAKE_HOST_UNIX AND CMAKE_GENERATOR MATCHES "^(Ninja|Ninja Multi-Config|Unix Makefiles)$")
    add_custom_command(OUTPUT "${output}"
      COMMAND /bin/sh "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.sh" "${output}"
              ${keep_same_text} "${sha256}" "${message}" ${command}
      DEPENDS ${depends} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.sh"
      COMMENT "${comment}" VERBATIM)
  else()
    list(JOIN command "$<SEMICOLON>" command)
    add_custom_command(OUTPUT "${output}"
      COMMAND "${CMAKE_COMMAND}" "-DGRUVEL_COMMAND=${command}" "-DOUTPUT=${output}"
              "-DKEEP_SAME_TEXT=${keep_same_text}" "-DGRUVEL_SHA256=${sha256}"
              -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.cmake"
      DEPENDS ${depends} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.cmake"
      COMMENT "Generating ${name} for ${target}" VERBATIM)
  endif()
  # clean removes the folder, temporary files of killed runs with it.
  set_property(TARGET ${target} APPEND PROPERTY ADDITIONAL_CLEAN_FILES "${folder}")

  # The one folder of a single-config build, in the target's own directory.
  if(folder STREQUAL "${CMAKE_CURRENT_BINARY_DIR}/${target}_gruvel")
    # In the target's own directory the rule sits on the target, as a source that is not
    # compiled: a helper target would cost Make one more recursion at every build.
    target_sources(${target} PRIVATE "${output}")
    set_source_files_properties("${output}" PROPERTIES HEADER_FILE_ONLY ON)
    # Ninja makes the file before any object of the target, also one asked for alone (an
    # IDE's "compile this file"). Make has no such order for one object: OBJECT_DEPENDS
    # would give it, but that is a property of the source in its directory, so every target
    # that lists the source would run this rule too, and every regeneration would recompile
    # every object of the target.
  else()
    # Elsewhere a helper target carries the rule: a custom command's output is only made
    # for targets of the directory that defines it; and a source named for each
    # configuration, $<CONFIG>, cannot be marked as one not to compile. One for each name,
    # in the order of the calls (<index>): <target>_gruvel_tables, then _1, _2, ...
    set(tables_target ${target}_gruvel_tables)
    if(index GREATER 0)
      string(APPEND tables_target _${index})
    endif()
    add_custom_target(${tables_target} DEPENDS "${output}")
    add_dependencies(${target} ${tables_target})
  endif()
endfunction()

# Copies <text_file>, the text that the program wrote at this configure, into <output> of
# <target> (into each configuration's under a multi-config generator) as the rule would: into
# a temporary file that is renamed into place, so that the file is whole or absent. A file that
# holds the text already (the file's name is its SHA-256) is left as it was, its time too, so
# that a new configure recompiles nothing.
function(_gruvel_place_text target output text_file)
  if(output MATCHES "\\$<CONFIG>")
    foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES)
      string(REPLACE "$<CONFIG>" "${config}" config_output "${output}")
      _gruvel_place_text(${target} "${config_output}" "${text_file}")
    endforeach()
    return()
  endif()
  if(EXISTS "${output}")
    cmake_path(GET text_file STEM text_sha256)
    file(SHA256 "${output}" output_sha256)
    if(output_sha256 STREQUAL text_sha256)
      return()
    endif()
  endif()
  # One configure at a time writes a build folder: the name needs no number of its own.
  if(CMAKE_VERSION VERSION_LESS 3.21)
    # CMake 3.20 has no file(COPY_FILE); configure_file() makes the folder too.
    configure_file("${text_file}" "${output}.configure.partial" COPYONLY)
    file(RENAME "${output}.configure.partial" "${output}")
    return()
  endif()
  string(REGEX REPLACE "/[^/]*$" "" folder "${output}")
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${text_file}" "${output}.configure.partial" RESULT failed)
  if(NOT failed)
    file(RENAME "${output}.configure.partial" "${output}" RESULT failed)
  endif()
  if(failed)
    file(REMOVE "${output}.configure.partial")
    message(FATAL_ERROR "gruvel_target_tables: cannot write ${output} (${failed}): the "
                        "generated folder of ${target} must be writable by this build; "
                        "remove it, or build in a folder of your own")
  endif()
endfunction()

# Puts <folder> first on the private include path of <target>, and names it in an -iquote
# option for the languages whose compiler takes it, in the form it takes. GCC and Clang
# search -iquote folders for a quoted #include before every -I folder, so no folder that the
# target gets later, from anywhere, can put another file of this name first. clang-cl, whose
# id is Clang too, takes it as /clang:-iquote; MSVC has nothing like it. Where every language
# of C, C++, Objective-C and Objective-C++ enabled now is compiled by GCC or Clang in one form,
# one option serves the four, which costs the build's generation less than one for each, and
# a language of the four enabled later is taken to be compiled alike.
function(_gruvel_put_folder_first target folder)
  target_include_directories(${target} BEFORE PRIVATE "${folder}")
  # Each loaded compiler as "1<id>/<front end>", each that is not as "/".
  set(compilers "${CMAKE_C_COMPILER_LOADED}${CMAKE_C_COMPILER_ID}/\
${CMAKE_C_COMPILER_FRONTEND_VARIANT} ${CMAKE_CXX_COMPILER_LOADED}${CMAKE_CXX_COMPILER_ID}/\
${CMAKE_CXX_COMPILER_FRONTEND_VARIANT} ${CMAKE_OBJC_COMPILER_LOADED}${CMAKE_OBJC_COMPILER_ID}/\
${CMAKE_OBJC_COMPILER_FRONTEND_VARIANT} ${CMAKE_OBJCXX_COMPILER_LOADED}\
${CMAKE_OBJCXX_COMPILER_ID}/${CMAKE_OBJCXX_COMPILER_FRONTEND_VARIANT} ")
  if(compilers MATCHES "^((1(GNU|Clang|AppleClang)/(GNU)? |/ )+)$")
    target_compile_options(${target} BEFORE PRIVATE
                           "$<$<COMPILE_LANGUAGE:C,CXX,OBJC,OBJCXX>:-iquote${folder}>")
  elseif(compilers MATCHES "^((1Clang/MSVC |/ )+)$")
    target_compile_options(${target} BEFORE PRIVATE
                           "$<$<COMPILE_LANGUAGE:C,CXX,OBJC,OBJCXX>:/clang:-iquote${folder}>")
  else()
    set(options "")
    foreach(language IN ITEMS C CXX OBJC OBJCXX)
      set(form -iquote)
      if(CMAKE_${language}_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
        set(form /clang:-iquote)
      endif()
      list(APPEND options
           "$<$<COMPILE_LANG_AND_ID:${language},GNU,Clang,AppleClang>:${form}${folder}>")
    endforeach()
    target_compile_options(${target} BEFORE PRIVATE ${options})
  endif()
endfunction()

cmake_policy(POP)
