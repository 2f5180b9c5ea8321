# The shadow check of gruvel_target_tables(): at the end of configuration, when every source
# and include folder is known, configuration stops, naming the file, where a file of a name
# that a target generates stands where a quoted #include from one of its sources finds it
# before the generated one. It looks where the compilers look, in their order:
#
#   beside each source, for every compiler
#   in the include folders of each source, for MSVC-style compilers
#   in the source and build folder of the target's directory where CMAKE_INCLUDE_CURRENT_DIR
#   is on there, for MSVC-style compilers
#   in the folders that -iquote names in the flags of the target's languages and of the
#   configurations built, in its COMPILE_FLAGS, and among its compile options before the
#   generated folder's own (or in all of them where that is gone), for GCC and Clang
#   in the include folders that come before the generated one, for MSVC-style compilers
#
# It cannot see sources, folders, flags and options given as generator expressions (other
# than a folder in $<BUILD_INTERFACE:...>), which are known only when the build is generated;
# flags that a toolchain or the environment hands the compiler outside CMake's variables; and
# a header in another folder that includes the file, beside which every compiler looks first.
# Included by gruvel_target_tables.cmake, whose policies it keeps.

# The deferred call, made once a configure wherever this file is loaded: checks each target,
# in the order of their first calls. What is the same for every target is read once for the
# pass, for _gruvel_check_shadowing() to see: the enabled languages of the C family, the
# variable that names the configurations a build folder builds, and whether a compile runs in
# the top build folder (Ninja) or in the target's (Make).
function(_gruvel_run_shadow_checks)
  get_property(targets GLOBAL PROPERTY _gruvel_targets)
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  list(FILTER languages INCLUDE REGEX "^(C|CXX|OBJC|OBJCXX)$")
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(configs_variable CMAKE_BUILD_TYPE)
  if(multi_config)
    set(configs_variable CMAKE_CONFIGURATION_TYPES)
  endif()
  set(compiles_in_top_folder FALSE)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(compiles_in_top_folder TRUE)
  endif()
  foreach(target IN LISTS targets)
    _gruvel_check_shadowing(${target})
  endforeach()
endfunction()

# Stops configuration when a file of a name that <target> generates stands where a quoted
# #include from one of its sources finds it before the generated one; the first file found,
# in the order above, is named. Each place is read with as few commands as it takes where it
# holds nothing, as it most often does: CMake runs each command of a target's check again for
# every target.
function(_gruvel_check_shadowing target)
  get_property(names TARGET ${target} PROPERTY _gruvel_generated_names)
  get_property(generated_dir TARGET ${target} PROPERTY _gruvel_generated_folder)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  get_target_property(sources ${target} SOURCES)
  # A relative folder in the flags counts from the folder a compile runs in.
  set(work_dir "${binary_dir}")
  if(compiles_in_top_folder)
    set(work_dir "${CMAKE_BINARY_DIR}")
  endif()
  set(places "")

  # The sources, by full path: the generated files, which the call may add as sources, are no
  # shadow. The folders beside them, then each source's own include folders.
  list(TRANSFORM names PREPEND "${generated_dir}/" OUTPUT_VARIABLE generated)
  list(REMOVE_ITEM sources ${generated})
  list(FILTER sources EXCLUDE REGEX "\\$<")
  list(TRANSFORM sources PREPEND "${source_dir}/" REGEX "^[^/:][^:]*$"
                 OUTPUT_VARIABLE paths)
  list(TRANSFORM paths REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
  foreach(folder IN LISTS folders)
    foreach(name IN LISTS names)
      if(EXISTS "${folder}/${name}")
        _gruvel_find_shadow(places "${names}" "beside the sources of ${target}" ${folders})
        break()
      endif()
    endforeach()
    if(places)
      break()
    endif()
  endforeach()
  foreach(source path IN ZIP_LISTS sources paths)
    get_source_file_property(includes "${path}" TARGET_DIRECTORY ${target} INCLUDE_DIRECTORIES)
    if(includes)
      _gruvel_include_folders(folders "${source_dir}" "" ${includes})
      _gruvel_find_shadow(places "${names}" "in an include folder of ${source}" ${folders})
    endif()
  endforeach()

  # The target's directory: CMAKE_INCLUDE_CURRENT_DIR, then -iquote in the flags of the C
  # family's languages, of each configuration that this build folder builds: the flags of
  # another apply to no compile, and a build folder switched to it is configured again. Flags
  # of a language that compiles none of the target's sources are no shadow.
  get_directory_property(current DIRECTORY "${binary_dir}" DEFINITION CMAKE_INCLUDE_CURRENT_DIR)
  if(current)
    _gruvel_find_shadow(places "${names}" "in a folder that CMAKE_INCLUDE_CURRENT_DIR puts \
first on the include path of ${target}" "${source_dir}" "${binary_dir}")
  endif()
  get_directory_property(configs DIRECTORY "${binary_dir}" DEFINITION ${configs_variable})
  string(TOUPPER "${configs}" configs)
  list(TRANSFORM configs PREPEND _)
  foreach(language IN LISTS languages)
    foreach(config IN ITEMS "" LISTS configs)
      set(variable CMAKE_${language}_FLAGS${config})
      get_directory_property(flags DIRECTORY "${binary_dir}" DEFINITION ${variable})
      if(flags MATCHES "-iquote")
        _gruvel_compiles(compiles ${language} ${sources})
        if(compiles)
          separate_arguments(flags NATIVE_COMMAND "${flags}")
          _gruvel_iquote_folders(folders "${work_dir}" "" ${flags})
          _gruvel_find_shadow(places "${names}" "in a folder that -iquote names in ${variable}"
                              ${folders})
        endif()
      endif()
    endforeach()
  endforeach()

  # The target's own flags and options: COMPILE_FLAGS, which CMake puts before every compile
  # option, then the options before the generated folder's own, which the call put first
  # (those of the directory when the target was made included), or all of them where that
  # one is gone.
  get_target_property(flags ${target} COMPILE_FLAGS)
  if(flags MATCHES "-iquote")
    separate_arguments(flags NATIVE_COMMAND "${flags}")
    _gruvel_iquote_folders(folders "${work_dir}" "" ${flags})
    _gruvel_find_shadow(places "${names}"
      "in a folder that -iquote names in the COMPILE_FLAGS of ${target}" ${folders})
  endif()
  get_target_property(options ${target} COMPILE_OPTIONS)
  list(GET options 0 first)
  string(FIND "${first}" "iquote${generated_dir}>" ours)
  if(ours EQUAL -1 OR options MATCHES "iquote.*iquote")
    _gruvel_iquote_folders(folders "${work_dir}" "iquote${generated_dir}>" ${options})
    _gruvel_find_shadow(places "${names}" "in a folder that -iquote names among the compile \
options of ${target}, before the generated one" ${folders})
  endif()

  # Include folders added with BEFORE after the call stand ahead of the generated one, which
  # most often is still the first.
  get_target_property(includes ${target} INCLUDE_DIRECTORIES)
  list(GET includes 0 first)
  if(NOT first STREQUAL generated_dir)
    _gruvel_include_folders(folders "${source_dir}" "${generated_dir}" ${includes})
    _gruvel_find_shadow(places "${names}"
      "in an include folder of ${target} that comes before the generated one" ${folders})
  endif()

  if(places)
    list(GET places 0 place)
    string(REGEX MATCH "^([^|]*)\\|(.*)$" place "${place}")
    message(FATAL_ERROR
      "gruvel_target_tables: ${CMAKE_MATCH_2}. A quoted #include \"${CMAKE_MATCH_1}\" finds it "
      "before the tables that gruvel generates, which would never be used. Remove it, or "
      "rename it.")
  endif()
endfunction()

# Sets <var> to whether <language> compiles one of the <sources>, by their file extensions;
# where none has an extension of the C family's, every language may compile them.
function(_gruvel_compiles var language)
  list(TRANSFORM ARGN REPLACE "^.*\\." "" OUTPUT_VARIABLE extensions)
  set(${var} FALSE PARENT_SCOPE)
  foreach(extension IN LISTS extensions)
    if(extension IN_LIST CMAKE_${language}_SOURCE_FILE_EXTENSIONS)
      set(${var} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  foreach(other IN ITEMS C CXX OBJC OBJCXX)
    foreach(extension IN LISTS extensions)
      if(extension IN_LIST CMAKE_${other}_SOURCE_FILE_EXTENSIONS)
        return()
      endif()
    endforeach()
  endforeach()
  set(${var} TRUE PARENT_SCOPE)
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

# Sets <var> to the folders that the -iquote options among ARGN name, up to the option that
# names <stop_at>, made absolute against <base_dir>. An option in SHELL: form is split as
# the compile line would be; one with a generator expression is left out.
function(_gruvel_iquote_folders var base_dir stop_at)
  set(folders "")
  set(next_is_folder FALSE)
  foreach(option IN LISTS ARGN)
    if(option MATCHES "^SHELL:(.*)")
      separate_arguments(shell NATIVE_COMMAND "${CMAKE_MATCH_1}")
      _gruvel_iquote_folders(shell_folders "${base_dir}" "" ${shell})
      list(APPEND folders ${shell_folders})
      continue()
    endif()
    if(NOT option MATCHES "iquote" AND NOT next_is_folder)
      continue()
    endif()
    if(stop_at)
      string(FIND "${option}" "${stop_at}" at)
      if(at GREATER -1)
        break()
      endif()
    endif()
    set(folder "")
    if(next_is_folder)
      set(folder "${option}")
      set(next_is_folder FALSE)
    elseif(option MATCHES "^(/clang:)?-iquote$")
      set(next_is_folder TRUE)
    elseif(option MATCHES "^(/clang:)?-iquote(.+)$")
      set(folder "${CMAKE_MATCH_2}")
    endif()
    if(NOT folder STREQUAL "" AND NOT folder MATCHES "\\$<")
      cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${base_dir}" NORMALIZE)
      list(APPEND folders "${folder}")
    endif()
  endforeach()
  set(${var} "${folders}" PARENT_SCOPE)
endfunction()

# Appends "<name>|<file> stands <where>" to <places_var> for each <folder>, made normal, and
# each of the <names> that it holds as a file.
function(_gruvel_find_shadow places_var names where)
  set(places "${${places_var}}")
  list(REMOVE_DUPLICATES ARGN)
  foreach(folder IN LISTS ARGN)
    foreach(name IN LISTS names)
      cmake_path(APPEND folder "${name}" OUTPUT_VARIABLE file)
      cmake_path(NORMAL_PATH file)
      if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
        list(APPEND places "${name}|${file} stands ${where}")
      endif()
    endforeach()
  endforeach()
  set(${places_var} "${places}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _gruvel_run_shadow_checks)
endif()
