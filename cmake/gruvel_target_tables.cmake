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
# Provided to a build that adds gruvel's sources and, installed beside gruvel-config.cmake,
# to one that finds the package.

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

include("${CMAKE_CURRENT_LIST_DIR}/gruvel_shadow_check.cmake")

# Where Conan's CMakeDeps loads this file as a build module of a package, that package's bin
# folders hold the gruvel that came with it (see _gruvel_program_beside_module()).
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

function(gruvel_target_tables target)
  _gruvel_check_call(target name index folder ${ARGV})
  # What the calls leave, named as no function is, for the checks at the end of configuration:
  #   _gruvel_generated_names   on the target: the names it generates, in the order of the
  #                             calls; read by _gruvel_check_call() and the shadow check
  #   _gruvel_generated_folder  on the target: the folder they go into; read by the shadow
  #                             check
  #   _gruvel_targets           global: each calling target, once; read by the shadow check
  set_property(TARGET ${target} APPEND PROPERTY _gruvel_generated_names "${name}")
  if(index EQUAL 0)
    set_property(TARGET ${target} PROPERTY _gruvel_generated_folder "${folder}")
    set_property(GLOBAL APPEND PROPERTY _gruvel_targets ${target})
  endif()
  # What is the same for the calls that follow, kept for them in variables _gruvel_memo_* of
  # the calling scope, which cost a call nothing to read: the program, the same for every call
  # with the same GRUVEL_EXECUTABLE, emulator and gruvel::gruvel (one in a directory, once
  # defined); the options that go with the generated folder, the same for the same compilers,
  # which the enabled languages fix; and the form of the rule, the same for one generator.
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  set(memo_for "${CMAKE_CURRENT_BINARY_DIR}|${GRUVEL_EXECUTABLE}|\
${CMAKE_CROSSCOMPILING_EMULATOR}|${languages}")
  if(NOT TARGET gruvel::gruvel OR NOT _gruvel_memo_for STREQUAL memo_for)
    _gruvel_program(_gruvel_memo_command _gruvel_memo_depends _gruvel_memo_sha256
                    _gruvel_memo_text_file)
    _gruvel_iquote_options(_gruvel_memo_options)
    _gruvel_rule_form(_gruvel_memo_rule_form)
    # Nothing is kept where no gruvel::gruvel is defined yet: one defined later is the one
    # that the next call runs.
    if(TARGET gruvel::gruvel)
      foreach(memo IN ITEMS command depends sha256 text_file options rule_form)
        set(_gruvel_memo_${memo} "${_gruvel_memo_${memo}}" PARENT_SCOPE)
      endforeach()
      set(_gruvel_memo_for "${memo_for}" PARENT_SCOPE)
    endif()
  endif()

  _gruvel_add_rule(${target} "${folder}" "${name}" ${index} "${_gruvel_memo_rule_form}"
                   "${_gruvel_memo_command}" "${_gruvel_memo_depends}" "${_gruvel_memo_sha256}")
  if(_gruvel_memo_text_file)
    _gruvel_place_text("${folder}/${name}" "${_gruvel_memo_text_file}")
  endif()
  _gruvel_put_folder_first(${target} "${folder}" "${_gruvel_memo_options}")
endfunction()

# Stops configuration, naming the mistake, unless the call gruvel_target_tables(ARGN) is
# sound, a second call for one name included. Sets <target_var> to the target itself (an
# alias resolved), <name_var> to the file name, normalized, <index_var> to the number of names
# that its earlier calls generate, and <folder_var> to the folder they go into: <target>_gruvel
# in its build folder, with a folder for each configuration under a multi-config generator,
# where each may run a gruvel of its own (one shared file would be rewritten, and its
# includers recompiled, at every switch of configuration).
function(_gruvel_check_call target_var name_var index_var folder_var target)
  set(name chartables.c)
  if(ARGC GREATER 5)
    _gruvel_output_name(name ${ARGN})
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
  set(${name_var} "${name}" PARENT_SCOPE)
  set(${index_var} ${index} PARENT_SCOPE)
  set(${folder_var} "${folder}" PARENT_SCOPE)
endfunction()

# Sets <var> to the file name that the arguments after the target, ARGN, give, normalized,
# and stops configuration where they are not [OUTPUT_NAME <file name>] naming a relative file.
function(_gruvel_output_name var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME" "")
  set(usage "gruvel_target_tables(<target> [OUTPUT_NAME <file name>])")
  if(DEFINED arg_UNPARSED_ARGUMENTS)
    list(GET arg_UNPARSED_ARGUMENTS 0 unexpected)
    message(FATAL_ERROR "gruvel_target_tables: unexpected argument \"${unexpected}\"; "
                        "usage: ${usage}")
  endif()
  if("${arg_OUTPUT_NAME}" STREQUAL "")
    message(FATAL_ERROR "gruvel_target_tables: OUTPUT_NAME needs a file name; usage: "
                        "${usage}")
  endif()
  cmake_path(SET name NORMALIZE "${arg_OUTPUT_NAME}")
  if(IS_ABSOLUTE "${arg_OUTPUT_NAME}" OR arg_OUTPUT_NAME MATCHES "^[/\\\\]" OR name STREQUAL "."
     OR name MATCHES "^\\.\\.(/|$)" OR name MATCHES "/$")
    message(FATAL_ERROR "gruvel_target_tables: OUTPUT_NAME ${arg_OUTPUT_NAME} must be a "
                        "relative file name inside the generated folder, such as chartables.c "
                        "or gen/chartables.c")
  endif()
  set(${var} "${name}" PARENT_SCOPE)
endfunction()

# Sets <command_var> to the gruvel command line to run, <depends_var> to the file of a gruvel
# built here, which makes the tables out of date when it is built again, <sha256_var> to the
# SHA-256 of a gruvel that comes from outside this build, and <text_file_var> to the file of
# the text that such a gruvel wrote at configuration (empty where it wrote no tables). They
# are the same for every call of one configure with the same GRUVEL_EXECUTABLE, emulator and
# gruvel::gruvel: this function keeps them, one entry, found by _gruvel_find_program(), in the
# global properties _gruvel_program_key (what it was found for) and _gruvel_program_<value>.
function(_gruvel_program command_var depends_var sha256_var text_file_var)
  set(key "${GRUVEL_EXECUTABLE}|${CMAKE_CROSSCOMPILING_EMULATOR}")
  if(NOT GRUVEL_EXECUTABLE AND TARGET gruvel::gruvel)
    # The gruvel::gruvel this directory sees, as "<type>|<what it names>", once a directory:
    # an imported one is local to the directory that found it, and once defined it stays.
    get_property(seen DIRECTORY PROPERTY _gruvel_seen_program_target)
    if(NOT seen)
      get_target_property(type gruvel::gruvel TYPE)
      get_target_property(seen gruvel::gruvel ALIASED_TARGET)
      if(NOT seen AND type STREQUAL "EXECUTABLE")
        get_target_property(seen gruvel::gruvel LOCATION)
      endif()
      set(seen "${type}|${seen}")
      set_property(DIRECTORY PROPERTY _gruvel_seen_program_target "${seen}")
    endif()
    string(APPEND key "|${seen}")
  endif()
  get_property(found_for GLOBAL PROPERTY _gruvel_program_key)
  if(found_for STREQUAL key)
    get_property(command GLOBAL PROPERTY _gruvel_program_command)
    get_property(depends GLOBAL PROPERTY _gruvel_program_depends)
    get_property(sha256 GLOBAL PROPERTY _gruvel_program_sha256)
    get_property(text_file GLOBAL PROPERTY _gruvel_program_text_file)
  else()
    _gruvel_find_program(command depends sha256 text_file)
    set_property(GLOBAL PROPERTY _gruvel_program_key "${key}")
    set_property(GLOBAL PROPERTY _gruvel_program_command "${command}")
    set_property(GLOBAL PROPERTY _gruvel_program_depends "${depends}")
    set_property(GLOBAL PROPERTY _gruvel_program_sha256 "${sha256}")
    set_property(GLOBAL PROPERTY _gruvel_program_text_file "${text_file}")
  endif()
  set(${command_var} "${command}" PARENT_SCOPE)
  set(${depends_var} "${depends}" PARENT_SCOPE)
  set(${sha256_var} "${sha256}" PARENT_SCOPE)
  set(${text_file_var} "${text_file}" PARENT_SCOPE)
endfunction()

# The values of _gruvel_program(), found: GRUVEL_EXECUTABLE when set, else gruvel::gruvel where
# it is a program, else the gruvel that came with this file. Stops configuration when there is
# nothing that can run. A program from outside the build is run once here, and where it
# writes the tables its text is kept in a file named for its SHA-256.
function(_gruvel_find_program command_var depends_var sha256_var text_file_var)
  set(depends "")
  set(sha256 "")
  set(type "")
  if(NOT GRUVEL_EXECUTABLE AND TARGET gruvel::gruvel)
    get_target_property(type gruvel::gruvel TYPE)
  endif()
  if(GRUVEL_EXECUTABLE)
    _gruvel_check_executable()
    set(command "${GRUVEL_EXECUTABLE}")
    _gruvel_watch_program(sha256 "${command}")
  elseif(type STREQUAL "EXECUTABLE")
    _gruvel_target_program(command depends sha256)
  else()
    # As a package manager's own config for gruvel makes it (Conan's CMakeDeps: an INTERFACE
    # gruvel::gruvel, and this file as a build module), or no gruvel::gruvel at all.
    _gruvel_program_beside_module(command looked_at)
    if(NOT command AND NOT TARGET gruvel::gruvel)
      message(FATAL_ERROR "gruvel_target_tables: there is no gruvel::gruvel target; "
                          "find_package(gruvel) or add_subdirectory() the gruvel sources, "
                          "or set GRUVEL_EXECUTABLE")
    elseif(NOT command)
      message(FATAL_ERROR "gruvel_target_tables: gruvel::gruvel is an ${type} target, not the "
                          "gruvel program, so there is nothing to run, and no gruvel that runs "
                          "here stands beside ${CMAKE_CURRENT_FUNCTION_LIST_DIR}: "
                          "${looked_at}. Set GRUVEL_EXECUTABLE to the full path of gruvel.")
    endif()
    _gruvel_watch_program(sha256 "${command}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  endif()
  # A program from outside the build runs at configuration already: its text goes into
  # place then, for whatever reads the sources before the first build (an IDE's indexer from
  # compile_commands.json, or one object built alone), where it writes the tables.
  set(text_file "")
  if(NOT depends)
    set(configure_command "${command}")
    if(command MATCHES "\\$<TARGET_FILE:gruvel::gruvel>")
      get_target_property(location gruvel::gruvel LOCATION)
      string(REPLACE "$<TARGET_FILE:gruvel::gruvel>" "${location}" configure_command
             "${command}")
    endif()
    _gruvel_tables_fault(fault "${configure_command}" text)
    if(NOT fault)
      string(SHA256 text_sha256 "${text}")
      # Kept in a file named for its SHA-256, which each call copies into its place: a copy
      # costs less than writing the text, and the name tells whether a file in place holds it
      # already.
      set(text_file "${CMAKE_BINARY_DIR}/CMakeFiles/gruvel/${text_sha256}.c")
      if(NOT EXISTS "${text_file}")
        file(WRITE "${text_file}" "${text}")
      endif()
    endif()
  endif()
  set(${command_var} "${command}" PARENT_SCOPE)
  set(${depends_var} "${depends}" PARENT_SCOPE)
  set(${sha256_var} "${sha256}" PARENT_SCOPE)
  set(${text_file_var} "${text_file}" PARENT_SCOPE)
endfunction()

# The command, dependency and SHA-256 of _gruvel_program() for the program
# gruvel::gruvel: run directly where it runs on this machine, else through
# CMAKE_CROSSCOMPILING_EMULATOR.
function(_gruvel_target_program command_var depends_var sha256_var)
  set(depends "")
  set(sha256 "")
  get_target_property(imported gruvel::gruvel IMPORTED)
  if(imported)
    get_target_property(location gruvel::gruvel LOCATION)
    if(NOT location)
      message(FATAL_ERROR "gruvel_target_tables: the imported gruvel::gruvel names no program "
                          "file; set GRUVEL_EXECUTABLE to the full path of gruvel")
    endif()
    get_target_property(system gruvel::gruvel GRUVEL_SYSTEM_NAME)
    get_target_property(processor gruvel::gruvel GRUVEL_SYSTEM_PROCESSOR)
    _gruvel_runs_here(runs_here "${location}" "${system}" "${processor}")
    if(NOT processor)
      set(processor "with no processor recorded")
    endif()
    set(why "the gruvel at ${location}, built for ${system} ${processor},")
    _gruvel_watch_program(sha256 "${location}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  else()
    # A toolchain file for this very machine makes CMAKE_CROSSCOMPILING true too, and what it
    # builds runs here.
    string(STRIP "${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}" machine)
    set(runs_here TRUE)
    if(CMAKE_CROSSCOMPILING
       AND NOT machine STREQUAL "${CMAKE_HOST_SYSTEM_NAME} ${CMAKE_HOST_SYSTEM_PROCESSOR}")
      set(runs_here FALSE)
    endif()
    set(why "this build cross-compiles for ${machine}: the gruvel it builds")
    # Its file makes a new gruvel regenerate the text, and the command's $<TARGET_FILE> orders
    # the build. Not the target's name: Ninja Multi-Config, building one configuration's
    # tables from another's build file, would build the gruvel of the one and run the other's.
    set(depends "$<TARGET_FILE:gruvel::gruvel>")
  endif()
  set(command "$<TARGET_FILE:gruvel::gruvel>")
  if(NOT runs_here)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
      message(FATAL_ERROR
        "gruvel_target_tables: ${why} cannot run on this ${CMAKE_HOST_SYSTEM_NAME} "
        "${CMAKE_HOST_SYSTEM_PROCESSOR} machine. Set GRUVEL_EXECUTABLE to a gruvel built for "
        "this machine, or set CMAKE_CROSSCOMPILING_EMULATOR.")
    endif()
    _gruvel_check_emulator()
    set(command ${CMAKE_CROSSCOMPILING_EMULATOR} "${command}")
  endif()
  set(${command_var} "${command}" PARENT_SCOPE)
  set(${depends_var} "${depends}" PARENT_SCOPE)
  set(${sha256_var} "${sha256}" PARENT_SCOPE)
endfunction()

# Sets <var> to the gruvel that came with this file, else to the empty string, and
# <looked_at_var> to what was looked at and why it was not taken: the program where the
# install that put this file here says it put it (gruvel_program.cmake beside it, trusted
# while this folder is one the install names), or, where Conan's CMakeDeps loaded this file
# as a build module, in the package's bin folders. Taken only where it writes the tables here.
function(_gruvel_program_beside_module var looked_at_var)
  set(here "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  set(candidates "")
  set(looked_at "")
  set(_gruvel_layout_folders "")
  include("${here}/gruvel_program.cmake" OPTIONAL RESULT_VARIABLE record)
  if(NOT record)
    string(CONCAT looked_at "there is no gruvel_program.cmake beside it to say where the "
                  "install put the program")
  endif()
  foreach(folder IN LISTS _gruvel_layout_folders)
    # An absolute folder is trusted where this is that folder, and names an absolute program.
    if(IS_ABSOLUTE "${folder}")
      cmake_path(SET folder NORMALIZE "${folder}")
      string(REGEX REPLACE "/$" "" folder "${folder}")
      if(folder STREQUAL here)
        list(APPEND candidates "${_gruvel_layout_program}")
        break()
      endif()
      continue()
    endif()
    # The prefix is as many folders up as <folder> has parts, where this folder ends in it.
    set(prefix "${here}")
    string(REPLACE "/" ";" parts "${folder}")
    foreach(part IN LISTS parts)
      cmake_path(GET prefix PARENT_PATH prefix)
    endforeach()
    if("${prefix}/${folder}" STREQUAL here)
      cmake_path(ABSOLUTE_PATH _gruvel_layout_program BASE_DIRECTORY "${prefix}"
                 OUTPUT_VARIABLE program)
      list(APPEND candidates "${program}")
      break()
    endif()
  endforeach()
  if(record AND NOT candidates)
    list(JOIN _gruvel_layout_folders ", " folders)
    string(CONCAT looked_at "its gruvel_program.cmake records an install into ${folders}, "
                  "which this folder is not, so it names no program here")
  endif()
  get_property(conan_bin_dirs GLOBAL PROPERTY _gruvel_conan_bin_dirs)
  foreach(folder IN LISTS conan_bin_dirs)
    list(APPEND candidates "${folder}/gruvel" "${folder}/gruvel.exe")
  endforeach()
  foreach(candidate IN LISTS candidates)
    cmake_path(SET program NORMALIZE "${candidate}")
    if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
      set(fault "is missing")
    else()
      _gruvel_tables_fault(fault "${program}")
    endif()
    if(NOT fault)
      set(${var} "${program}" PARENT_SCOPE)
      return()
    endif()
    if(looked_at)
      string(APPEND looked_at "; ")
    endif()
    string(APPEND looked_at "${program} ${fault}")
  endforeach()
  set(${var} "" PARENT_SCOPE)
  set(${looked_at_var} "${looked_at}" PARENT_SCOPE)
endfunction()

# Stops configuration unless GRUVEL_EXECUTABLE is the full path of a file that may be run.
function(_gruvel_check_executable)
  if(NOT IS_ABSOLUTE "${GRUVEL_EXECUTABLE}")
    # A bare name is not looked up: the program that runs would depend on the PATH of each
    # configure. The message says what the lookup would have found.
    unset(_gruvel_on_path CACHE)
    find_program(_gruvel_on_path NAMES "${GRUVEL_EXECUTABLE}" NO_CMAKE_FIND_ROOT_PATH)
    set(found "")
    if(_gruvel_on_path)
      set(found " (on PATH: ${_gruvel_on_path})")
    endif()
    unset(_gruvel_on_path CACHE)
    message(FATAL_ERROR "gruvel_target_tables: GRUVEL_EXECUTABLE is ${GRUVEL_EXECUTABLE}, "
                        "which is not a full path: give the full path of the program${found}")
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
endfunction()

# Stops configuration where CMAKE_CROSSCOMPILING_EMULATOR is one string with blanks that
# names no program, as "qemu-aarch64 -L /usr/aarch64-linux-gnu": CMake takes it as the name
# of one program, and the build would fail to start it.
function(_gruvel_check_emulator)
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
  if(emulator MATCHES "[ \t]" AND NOT EXISTS "${emulator}")
    string(REGEX REPLACE "[ \t]+" ";" as_list "${emulator}")
    message(FATAL_ERROR "gruvel_target_tables: CMAKE_CROSSCOMPILING_EMULATOR is "
                        "\"${emulator}\", which CMake takes as the name of one program, and "
                        "there is none of that name. Give the program and its arguments as a "
                        "list: ${as_list}")
  endif()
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
    _gruvel_tables_fault(fault "${program}")
    if(fault)
      set(${var} FALSE PARENT_SCOPE)
    else()
      set(${var} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Sets <var> to what is wrong with <program> (a command: an emulator may come first) as a
# gruvel of this major version, run once here, or to the empty string where it writes the
# tables, and the variable named by a third argument, where given, to its text then. It
# writes them where it exits 0 and its text, carriage returns aside, has what every such
# gruvel promises: the header's first line, the array's declaration, 1088 values in it, and
# the row that closes the array before the closing line. The comments go before the values
# are counted, so that the prose of the text may change.
function(_gruvel_tables_fault var program)
  # The last program asked about is remembered: configuration runs one program once.
  get_property(asked GLOBAL PROPERTY _gruvel_asked_program)
  if(asked STREQUAL program)
    get_property(fault GLOBAL PROPERTY _gruvel_asked_fault)
    set(${var} "${fault}" PARENT_SCOPE)
    if(ARGC GREATER 2)
      get_property(text GLOBAL PROPERTY _gruvel_asked_text)
      set(${ARGV2} "${text}" PARENT_SCOPE)
    endif()
    return()
  endif()
  execute_process(COMMAND ${program} RESULT_VARIABLE result OUTPUT_VARIABLE text
                  ERROR_QUIET TIMEOUT 20)
  string(REPLACE "\r" "" text "${text}")
  # Each command that reads the text costs as much as the text is long: one match takes it
  # whole, and only a text that fails it is looked at again, to name what it lacks.
  set(header "^/\\*+\n\\*  +Zelk  +\\*\n")
  set(declaration "\nstatic unsigned char zelk_default_tables\\[\\] = {\n")
  set(closing "};[^\n]*\n\n/\\* End of chartables\\.c \\*/\n$")
  if(result MATCHES "^[0-9]+$" AND NOT result EQUAL 0)
    set(fault "exited with status ${result}")
  elseif(NOT result STREQUAL "0")
    set(fault "failed to run: ${result}")
  elseif(text MATCHES "${header}.*${declaration}(.*)${closing}")
    # The array's values, each but the last followed by a comma, once the comments and
    # blanks are gone; plain replaces where they serve, as a regular expression costs per
    # match.
    string(REGEX REPLACE "/\\*[^*]*\\*/" "" array "${CMAKE_MATCH_1}")
    string(REPLACE " " "" array "${array}")
    string(REPLACE "\n" "" array "${array}")
    string(REPLACE "," "" values "${array}")
    string(LENGTH "${array}" length)
    string(LENGTH "${values}" count)
    math(EXPR count "${length} - ${count} + 1")
    string(FIND "${array}" ",," empty_value)
    set(fault "")
    if(NOT count EQUAL 1088 OR NOT array MATCHES "^[0-9a-fx][0-9a-fx,]*[0-9a-fx]$"
       OR empty_value GREATER -1)
      set(fault "writes an array of ${count} values, not the 1088 of gruvel's tables")
    endif()
  elseif(NOT text MATCHES "${header}")
    set(fault "does not begin with gruvel's header")
  elseif(NOT text MATCHES "${declaration}")
    set(fault "does not declare the array zelk_default_tables as gruvel does")
  else()
    set(fault "does not end as gruvel's text does")
  endif()
  if(fault)
    set(text "")
  endif()
  set_property(GLOBAL PROPERTY _gruvel_asked_program "${program}")
  set_property(GLOBAL PROPERTY _gruvel_asked_fault "${fault}")
  set_property(GLOBAL PROPERTY _gruvel_asked_text "${text}")
  set(${var} "${fault}" PARENT_SCOPE)
  if(ARGC GREATER 2)
    set(${ARGV2} "${text}" PARENT_SCOPE)
  endif()
endfunction()

# Sets <var> to the SHA-256 of <program>, a gruvel from outside this build, which goes on the
# rule's command line, and makes configuration run again when <program> or one of the
# <folder>s it comes with changes. A new gruvel that a package manager installs is written
# beside its place and renamed into it, with the file time of its build, often older than the
# tables: neither Make nor Ninja would see it, but the rename changes the folder. A program
# overwritten in place that keeps an old file time is the one change left unseen.
function(_gruvel_watch_program var program)
  file(SHA256 "${program}" sha256)
  cmake_path(GET program PARENT_PATH folder)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${program}" "${folder}" ${ARGN})
  set(${var} "${sha256}" PARENT_SCOPE)
endfunction()

# Sets <var> to the form of the rule for this generator: ninja or make, where Ninja or Make
# runs its commands through a POSIX shell, which runs gruvel_run.sh; else cmake, a CMake
# process that runs gruvel_run.cmake.
function(_gruvel_rule_form var)
  set(form cmake)
  if(CMAKE_HOST_UNIX AND CMAKE_GENERATOR MATCHES "^Ninja( Multi-Config)?$")
    set(form ninja)
  elseif(CMAKE_HOST_UNIX AND CMAKE_GENERATOR STREQUAL "Unix Makefiles")
    set(form make)
  endif()
  set(${var} ${form} PARENT_SCOPE)
endfunction()

# Adds the rule that writes <folder>/<name>, the <index>th name of <target> counted from 0, by
# running <command>, after <depends>, in the <form> of _gruvel_rule_form(), and has <target>
# build it first. The text itself is the rule's output, so a file deleted by hand is made again;
# Make's .DELETE_ON_ERROR spares it when gruvel fails, as the rule never touches it then. Where
# Make or Ninja runs the commands through a POSIX shell, the rule is that shell running
# gruvel_run.sh; elsewhere a CMake process running gruvel_run.cmake, which does the same at some
# sixteen times the cost. Both run gruvel into a temporary file of the run's own beside the
# output (named by the shell's process id, which no other running process has, or by a random
# number), made before gruvel starts, so that a folder that may not be written stops the run
# before gruvel does anything; and put it in place by a rename, so the output is always one
# whole text. A run that fails, or exits 0 having written nothing (no gruvel, and the compiler
# would stop later at an undeclared array), names the program and how it failed, leaves no
# partial file and keeps an earlier output as it was. With the same text kept, an output that
# already holds the new text is left as it was, its time too, so that Ninja, which looks at the
# output again after the run, recompiles nothing. The shell's form also removes the temporary
# files of earlier runs whose process is gone (a build killed while gruvel ran), and says the
# rule's message itself: Make prints a COMMENT by starting a CMake process.
function(_gruvel_add_rule target folder name index form command depends sha256)
  set(output "${folder}/${name}")
  # A new gruvel from outside the build changes the SHA-256, and so the command, and both
  # Ninja and CMake's Makefiles run a rule whose command changed, whatever the file times.
  # The command's words are written out in each call below, the output's path quoted, never
  # kept in a list: a build folder whose path holds a "]" would spoil a list's splitting. The
  # script's arguments after the output: 1 where the same text leaves the file untouched, the
  # SHA-256, and the message to say; "-" stands for an empty argument, which a build tool's
  # command line would lose.
  if(NOT sha256)
    set(sha256 -)
  endif()
  if(form STREQUAL "ninja")
    # Ninja looks at the output again after the run: a file left as it was recompiles
    # nothing.
    add_custom_command(OUTPUT "${output}"
      COMMAND /bin/sh "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.sh" "${output}" 1
              "${sha256}" - ${command}
      DEPENDS ${depends} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.sh"
      COMMENT "Generating ${name} for ${target}" VERBATIM)
  elseif(form STREQUAL "make")
    # Make does not, and would run the rule again at every build; and it would start a CMake
    # process to print a comment, so the script says it, and the empty COMMENT keeps Make
    # from printing a default one.
    add_custom_command(OUTPUT "${output}"
      COMMAND /bin/sh "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.sh" "${output}" 0
              "${sha256}" "Generating ${name} for ${target}" ${command}
      DEPENDS ${depends} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gruvel_run.sh" COMMENT ""
      VERBATIM)
  else()
    set(keep_same_text 0)
    if(CMAKE_GENERATOR MATCHES "Ninja")
      set(keep_same_text 1)
    endif()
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
    # for targets of the directory that defines it.
    # One for each name, in the order of the calls (<index>): <target>_gruvel_tables, then
    # _1, _2, ...
    set(tables_target ${target}_gruvel_tables)
    if(index GREATER 0)
      string(APPEND tables_target _${index})
    endif()
    add_custom_target(${tables_target} DEPENDS "${output}")
    add_dependencies(${target} ${tables_target})
  endif()
endfunction()

# Writes the text that the program wrote at configuration, <text_file> (named for its SHA-256),
# into <output> (into each configuration's under a multi-config generator) as the rule would:
# into a temporary file that is renamed into place, so that the file is whole or absent. A file
# that holds the text already is left as it was, its time too, so that a new configure
# recompiles nothing.
function(_gruvel_place_text output text_file)
  if(output MATCHES "\\$<CONFIG>")
    foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES)
      string(REPLACE "$<CONFIG>" "${config}" config_output "${output}")
      _gruvel_place_text("${config_output}" "${text_file}")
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
  else()
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${text_file}" "${output}.configure.partial")
  endif()
  file(RENAME "${output}.configure.partial" "${output}")
endfunction()

# Puts <folder> first on the private include path of <target>, and names it in the compile
# <options> of _gruvel_iquote_options(). GCC and Clang search -iquote folders for a quoted
# #include before every -I folder, so no folder that the target gets later, from anywhere, can
# put another file of this name first. clang-cl, whose id is Clang too, takes it as
# /clang:-iquote; MSVC has nothing like it.
function(_gruvel_put_folder_first target folder options)
  target_include_directories(${target} BEFORE PRIVATE "${folder}")
  string(REPLACE "<folder>" "${folder}" options "${options}")
  target_compile_options(${target} BEFORE PRIVATE ${options})
endfunction()

# Sets <var> to the compile options that name a folder, written <folder>, with -iquote for the
# languages whose compiler takes it, in the form it takes. Where every language enabled now of
# C, C++, Objective-C and Objective-C++ is compiled by GCC or Clang, all in one form, that is
# one option for those four, which costs a configure less than one for each, and a language of
# the four enabled later is taken to be compiled alike; else each language's compiler is asked,
# as the build is generated.
function(_gruvel_iquote_options var)
  set(forms "")
  foreach(language IN ITEMS C CXX OBJC OBJCXX)
    set(form -iquote)
    if(CMAKE_${language}_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
      set(form /clang:-iquote)
    endif()
    set(options_${language}
        "$<$<COMPILE_LANG_AND_ID:${language},GNU,Clang,AppleClang>:${form}<folder>>")
    if(CMAKE_${language}_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
      list(APPEND forms ${form})
    elseif(CMAKE_${language}_COMPILER_LOADED)
      list(APPEND forms none)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES forms)
  if(forms STREQUAL "-iquote" OR forms STREQUAL "/clang:-iquote")
    set(${var} "$<$<COMPILE_LANGUAGE:C,CXX,OBJC,OBJCXX>:${forms}<folder>>" PARENT_SCOPE)
  else()
    set(${var} ${options_C} ${options_CXX} ${options_OBJC} ${options_OBJCXX} PARENT_SCOPE)
  endif()
endfunction()

cmake_policy(POP)
