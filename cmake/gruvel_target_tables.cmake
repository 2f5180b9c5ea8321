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

include("${CMAKE_CURRENT_LIST_DIR}/gruvel_shadow_check.cmake")

# Where Conan's CMakeDeps loads this file as a build module of a package, that package's bin
# folders hold the gruvel that came with it (see _gruvel_program_beside_module()). CMakeDeps
# names its variables for the package, gruvel, and the build type.
foreach(_gruvel_config IN ITEMS RELEASE DEBUG RELWITHDEBINFO MINSIZEREL)
  if(CMAKE_CURRENT_LIST_FILE IN_LIST gruvel_BUILD_MODULES_PATHS_${_gruvel_config})
    set_property(GLOBAL APPEND PROPERTY _gruvel_conan_bin_dirs ${gruvel_BIN_DIRS_${_gruvel_config}})
  endif()
endforeach()
unset(_gruvel_config)

function(gruvel_target_tables target)
  set(name chartables.c)
  if(ARGC GREATER 1)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT_NAME" "")
    _gruvel_output_name(name "${arg_OUTPUT_NAME}" "${arg_UNPARSED_ARGUMENTS}"
                        "${arg_KEYWORDS_MISSING_VALUES}")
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
    set_property(GLOBAL APPEND PROPERTY _gruvel_targets ${target})
  endif()
endfunction()

# Sets <var> to the file name that OUTPUT_NAME <value> gives, normalized, and stops
# configuration where the arguments after the target are not [OUTPUT_NAME <file name>]
# naming a relative file that a build file can carry.
function(_gruvel_output_name var value unparsed missing)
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

# The values of _gruvel_program(), found: GRUVEL_EXECUTABLE when set, else gruvel::gruvel where
# it is a program, else the gruvel that came with this file. Stops configuration when there is
# nothing that can run. A program from outside the build is run once here, and configuration
# stops, naming it, where it does not write the tables; its text is written where each call
# copies it from.
function(_gruvel_find_program command_var depends_var sha256_var text_file_var)
  set(depends "")
  set(type "")
  set(text "")
  if(NOT GRUVEL_EXECUTABLE AND TARGET gruvel::gruvel)
    get_target_property(type gruvel::gruvel TYPE)
  endif()
  if(GRUVEL_EXECUTABLE)
    _gruvel_check_executable()
    set(command "${GRUVEL_EXECUTABLE}")
    set(what "GRUVEL_EXECUTABLE is ${GRUVEL_EXECUTABLE}, which")
    _gruvel_watch_program(sha256 "${command}")
  elseif(type STREQUAL "EXECUTABLE")
    _gruvel_target_program(command depends sha256 text)
    if(NOT depends)
      # Imported, and run here at configuration: its file stands in for the expression.
      get_target_property(location gruvel::gruvel LOCATION)
      set(what "gruvel::gruvel is the program ${location}, which")
    endif()
  else()
    # As a package manager's own config for gruvel makes it (Conan's CMakeDeps: an INTERFACE
    # gruvel::gruvel, and this file as a build module), or no gruvel::gruvel at all.
    _gruvel_program_beside_module(command text looked_at)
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
  set(text_file "")
  if(NOT depends)
    # A program from outside the build runs at configuration already: its text goes into
    # place then, for whatever reads the sources before the first build (an IDE's indexer
    # from compile_commands.json, or one object built alone).
    if(text STREQUAL "")
      string(REPLACE "$<TARGET_FILE:gruvel::gruvel>" "${location}" run "${command}")
      _gruvel_tables_fault(fault text "${run}")
      if(fault)
        message(FATAL_ERROR "gruvel_target_tables: ${what} ${fault}${text}, where gruvel writes its "
                            "tables. Set GRUVEL_EXECUTABLE to the full path of a gruvel that "
                            "runs on this machine.")
      endif()
    endif()
    # Written at every configure, and checked, never taken from an earlier one on its name:
    # a configure on a full disk would otherwise leave a cut file for every later one.
    string(SHA256 text_sha256 "${text}")
    set(text_file "${CMAKE_BINARY_DIR}/CMakeFiles/gruvel/${text_sha256}.c")
    file(WRITE "${text_file}" "${text}")
    file(SIZE "${text_file}" size)
    string(LENGTH "${text}" length)
    if(NOT size EQUAL length)
      file(REMOVE "${text_file}")
      message(FATAL_ERROR "gruvel_target_tables: could not write gruvel's text into "
                          "${text_file} (a full disk?); nothing was put in place")
    endif()
  endif()
  set(${command_var} "${command}" PARENT_SCOPE)
  set(${depends_var} "${depends}" PARENT_SCOPE)
  set(${sha256_var} "${sha256}" PARENT_SCOPE)
  set(${text_file_var} "${text_file}" PARENT_SCOPE)
endfunction()

# The command, dependency and SHA-256 of _gruvel_program() for the program gruvel::gruvel:
# run directly where it runs on this machine, else through CMAKE_CROSSCOMPILING_EMULATOR; and
# the <text_var> it wrote where it was run to tell.
function(_gruvel_target_program command_var depends_var sha256_var text_var)
  set(depends "")
  set(sha256 "")
  set(text "")
  get_target_property(imported gruvel::gruvel IMPORTED)
  if(imported)
    get_target_property(location gruvel::gruvel LOCATION)
    if(NOT location)
      message(FATAL_ERROR "gruvel_target_tables: the imported gruvel::gruvel names no program "
                          "file; set GRUVEL_EXECUTABLE to the full path of gruvel")
    endif()
    # The package records the machine it was configured for; where that is not this one, the
    # program may still run here (configured under setarch i686, or on an armv8l builder for
    # an armv7l board), and is asked. A package from before that record runs here.
    get_target_property(system gruvel::gruvel GRUVEL_SYSTEM_NAME)
    get_target_property(processor gruvel::gruvel GRUVEL_SYSTEM_PROCESSOR)
    set(runs_here TRUE)
    if((system OR processor) AND NOT "${system} ${processor}" STREQUAL
                                     "${CMAKE_HOST_SYSTEM_NAME} ${CMAKE_HOST_SYSTEM_PROCESSOR}")
      _gruvel_tables_fault(fault text "${location}")
      if(fault)
        set(runs_here FALSE)
      endif()
    endif()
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
    # One string with blanks that names no program, as "qemu-aarch64 -L /usr/aarch64-linux-gnu",
    # is taken by CMake as the name of one program, and the build would fail to start it.
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
    if(emulator MATCHES "[ \t]" AND NOT EXISTS "${emulator}")
      string(REGEX REPLACE "[ \t]+" ";" as_list "${emulator}")
      message(FATAL_ERROR "gruvel_target_tables: CMAKE_CROSSCOMPILING_EMULATOR is "
                          "\"${emulator}\", which CMake takes as the name of one program, and "
                          "there is none of that name. Give the program and its arguments as "
                          "a list: ${as_list}")
    endif()
    set(command ${CMAKE_CROSSCOMPILING_EMULATOR} "${command}")
    set(text "")
  endif()
  set(${command_var} "${command}" PARENT_SCOPE)
  set(${depends_var} "${depends}" PARENT_SCOPE)
  set(${sha256_var} "${sha256}" PARENT_SCOPE)
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# Sets <var> to the gruvel that came with this file, else to the empty string, <text_var> to
# the text it wrote, and <looked_at_var> to what was looked at and why it was not taken: the
# program where the install that put this file here says it put it (gruvel_program.cmake
# beside it, trusted while this folder is one the install names), or, where Conan's CMakeDeps
# loaded this file as a build module, in the package's bin folders. Taken only where it
# writes the tables here.
function(_gruvel_program_beside_module var text_var looked_at_var)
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
    # An absolute folder is trusted where this is that folder, links on the way to either
    # followed, and names an absolute program.
    if(IS_ABSOLUTE "${folder}")
      file(REAL_PATH "${folder}" folder)
      file(REAL_PATH "${here}" real_here)
      if(folder STREQUAL real_here)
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
    set(text "")
    if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
      set(fault "is missing")
    else()
      _gruvel_tables_fault(fault text "${program}")
    endif()
    if(NOT fault)
      set(${var} "${program}" PARENT_SCOPE)
      set(${text_var} "${text}" PARENT_SCOPE)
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
  # A path that a command's list or a build rule cannot carry as it is; on Windows a "\" is
  # a folder's separator.
  if(GRUVEL_EXECUTABLE MATCHES "[;\n]" OR (NOT CMAKE_HOST_WIN32 AND GRUVEL_EXECUTABLE MATCHES "\\\\"))
    message(FATAL_ERROR "gruvel_target_tables: GRUVEL_EXECUTABLE is ${GRUVEL_EXECUTABLE}, "
                        "whose path holds a ';', a '\\' or a line break, which a build rule "
                        "cannot carry: give the path of a link to it, or of a copy, in a "
                        "folder whose path has none")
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

# Sets <var> to what is wrong with <program> (a command: an emulator may come first) as a
# gruvel of this major version, run once here, or to the empty string where it writes the
# tables, and <text_var> to its text then. It writes them where it exits 0 and its text,
# carriage returns aside, has what every such gruvel promises: the header's first line, the
# array's declaration, 1088 values in it, and the row that closes the array before the
# closing line. The comments go before the values are counted, so that the prose of the text
# may change. Where it does not, <text_var> is set to the start of what it said or wrote, to
# show beside what is wrong.
function(_gruvel_tables_fault var text_var program)
  execute_process(COMMAND ${program} RESULT_VARIABLE result OUTPUT_VARIABLE text
                  ERROR_VARIABLE said TIMEOUT 20)
  string(REPLACE "\r" "" text "${text}")
  # Each command that reads the text costs as much as the text is long: one match takes it
  # whole, and only a text that fails it is looked at again, to name what it lacks.
  set(header "^/\\*+\n\\*  +Zelk  +\\*\n")
  set(declaration "\nstatic unsigned char zelk_default_tables\\[\\] = {\n")
  set(closing "};[^\n]*\n\n/\\* End of chartables\\.c \\*/\n$")
  set(fault "")
  if(result MATCHES "^[0-9]+$" AND NOT result EQUAL 0)
    set(fault "exited with status ${result}")
  elseif(NOT result STREQUAL "0")
    set(fault "failed to run: ${result}")
  elseif(text MATCHES "${header}.*${declaration}(.*)${closing}")
    # The array's values, each but the last followed by a comma, once the comments (which
    # may hold a "*") and blanks are gone; plain replaces where they serve, as a regular
    # expression costs per match.
    string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" array "${CMAKE_MATCH_1}")
    string(REPLACE " " "" array "${array}")
    string(REPLACE "\n" "" array "${array}")
    string(REPLACE "," "" values "${array}")
    string(LENGTH "${array}" length)
    string(LENGTH "${values}" count)
    math(EXPR count "${length} - ${count} + 1")
    string(FIND "${array}" ",," empty_value)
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
    # The first line of what it said, else of what it wrote, to name the program at fault.
    set(shown "${said}")
    set(how "said")
    if(shown STREQUAL "")
      set(shown "${text}")
      set(how "wrote")
    endif()
    string(REGEX MATCH "^[^\n]*" shown "${shown}")
    string(SUBSTRING "${shown}" 0 80 shown)
    set(text "")
    if(NOT shown STREQUAL "")
      set(text " (it ${how} \"${shown}\")")
    elseif(result STREQUAL "0")
      set(text " (it wrote nothing)")
    endif()
  endif()
  set(${var} "${fault}" PARENT_SCOPE)
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# Sets <var> to the SHA-256 of <program>, a gruvel from outside this build, which goes on the
# rule's command line, and makes configuration run again when <program>, a link on the way
# from it to its file, the file, or one of the <folder>s they come with changes. A new gruvel
# that a package manager installs is written beside its place and renamed into it, with the
# file time of its build, often older than the tables: neither Make nor Ninja would see it,
# but the rename changes the folder; so does a link made anew to another program, as
# update-alternatives does in a folder of its own. A program overwritten in place that keeps
# an old file time is the one change left unseen.
function(_gruvel_watch_program var program)
  file(SHA256 "${program}" sha256)
  set(file "${program}")
  foreach(step RANGE 40)
    cmake_path(GET file PARENT_PATH folder)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}" "${folder}")
    if(NOT IS_SYMLINK "${file}")
      break()
    endif()
    file(READ_SYMLINK "${file}" file)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${folder}" NORMALIZE)
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  set(${var} "${sha256}" PARENT_SCOPE)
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
# one option serves the four, which costs the build's generation a third of one for each, and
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
