# Which gruvel a call of gruvel_target_tables() runs, found once for what decides it (see
# _gruvel_program() in gruvel_target_tables.cmake, which includes this file and whose policies
# it keeps): GRUVEL_EXECUTABLE, else gruvel::gruvel where it is a program, else the gruvel that
# came with the function file. A program from outside the build runs here once, and
# configuration stops, naming the setting, where it does not write the tables.

# The values of _gruvel_program(), found. Stops configuration when there is nothing that can
# run. The text of a program from outside the build is written where each call copies it
# from.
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
        message(FATAL_ERROR "gruvel_target_tables: ${what} ${fault}${text}, where gruvel writes "
                            "its tables. Set GRUVEL_EXECUTABLE to the full path of a gruvel "
                            "that runs on this machine.")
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

# Sets <var> to the gruvel that came with the function file, else to the empty string,
# <text_var> to the text it wrote, and <looked_at_var> to what was looked at and why it was
# not taken: the program where the install that put this file here says it put it
# (gruvel_program.cmake beside it, trusted while this folder is one the install names), or,
# where Conan's CMakeDeps loaded the function file as a build module, in the package's bin
# folders. Taken only where it writes the tables here.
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
  if(GRUVEL_EXECUTABLE MATCHES "[;\n]"
     OR (NOT CMAKE_HOST_WIN32 AND GRUVEL_EXECUTABLE MATCHES "\\\\"))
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
