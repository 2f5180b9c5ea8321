# The shadow check of gruvel_target_tables(): at the end of configuration, when every source
# and include folder is known, configuration stops, naming the file, where a file of the name
# that a target generates stands where a quoted #include from one of its sources finds it
# before the generated one. Included by gruvel_target_tables.cmake, whose policies it keeps.

# Has the shadow check look at <target>, which generates into <folder>, at the end of the top
# directory, so that sources and folders added after its calls are seen too: called at its
# first call.
function(_gruvel_note_for_shadow_check target folder)
  set_property(TARGET ${target} PROPERTY _gruvel_generated_folder "${folder}")
  set_property(GLOBAL APPEND PROPERTY _gruvel_shadow_check_targets ${target})
endfunction()

# The deferred call, made once a configure wherever this file is loaded: checks each name of
# each target, in the order of the calls.
function(_gruvel_run_shadow_checks)
  get_property(targets GLOBAL PROPERTY _gruvel_shadow_check_targets)
  foreach(target IN LISTS targets)
    get_property(names TARGET ${target} PROPERTY _gruvel_generated_names)
    get_property(folder TARGET ${target} PROPERTY _gruvel_generated_folder)
    foreach(name IN LISTS names)
      _gruvel_check_shadowing(${target} "${name}" "${folder}")
    endforeach()
  endforeach()
endfunction()

# Stops configuration when a file named <name> stands where a quoted #include from one of the
# target's sources finds it before the generated one in <generated_dir>.
function(_gruvel_check_shadowing target name generated_dir)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(places "")

  # The including file's own folder comes first, and for MSVC-style compilers the include
  # folders of that one source next. Most sources are named in the target's folder, and need
  # no path work.
  get_target_property(sources ${target} SOURCES)
  set(folders "")
  set(source_places "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "[/$]")
      set(path "${source_dir}/${source}")
      set(folder "${source_dir}")
    elseif(source MATCHES "\\$<")
      continue()
    else()
      # The generated files, which the call may add as sources of the target, are no shadow.
      string(FIND "${source}" "${generated_dir}/" generated)
      if(generated EQUAL 0)
        continue()
      endif()
      set(path "${source}")
      cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${source_dir}" NORMALIZE)
      cmake_path(GET path PARENT_PATH folder)
    endif()
    list(APPEND folders "${folder}")
    # By its full path: this runs in the top directory, where a name relative to the
    # target's folder would name another file, or none.
    get_source_file_property(includes "${path}" TARGET_DIRECTORY ${target} INCLUDE_DIRECTORIES)
    if(includes)
      _gruvel_include_folders(source_folders "${source_dir}" "" ${includes})
      _gruvel_find_shadow(source_places "${name}" "in an include folder of ${source}"
                          ${source_folders})
    endif()
  endforeach()
  # Looked at here, before a helper is called for the message: most targets have no shadow,
  # and each command costs as much as the look itself.
  foreach(folder IN LISTS folders)
    if(EXISTS "${folder}/${name}")
      _gruvel_find_shadow(places "${name}" "beside the sources of ${target}" ${folders})
      break()
    endif()
  endforeach()
  list(APPEND places ${source_places})

  # CMAKE_INCLUDE_CURRENT_DIR puts these two ahead of every include folder of the target.
  get_directory_property(current DIRECTORY "${source_dir}" DEFINITION CMAKE_INCLUDE_CURRENT_DIR)
  if(current)
    _gruvel_find_shadow(places "${name}"
      "in a folder that CMAKE_INCLUDE_CURRENT_DIR puts first on the include path of ${target}"
      "${source_dir}" "${binary_dir}")
  endif()

  # Include folders added with BEFORE after the call stand ahead of the generated one, which
  # most often is still the first.
  get_target_property(includes ${target} INCLUDE_DIRECTORIES)
  list(GET includes 0 first)
  if(NOT first STREQUAL generated_dir)
    _gruvel_include_folders(folders "${source_dir}" "${generated_dir}" ${includes})
    _gruvel_find_shadow(places "${name}"
      "in an include folder of ${target} that comes before the generated one" ${folders})
  endif()

  # Folders that -iquote names ahead of the generated one: in the flags of every language and
  # configuration of the directory, which the compile line puts before every compile option,
  # and among the target's compile options before its own -iquote (those of the directory
  # when the target was made included), which come first unless one was put before them
  # after the call. Most often there is none, and this reads little.
  get_property(flag_folders GLOBAL PROPERTY "_gruvel_flag_iquote_folders ${source_dir}")
  if(NOT flag_folders)
    _gruvel_compiler_folder(work_dir "${binary_dir}")
    _gruvel_read_flag_iquote_folders(flag_folders "${source_dir}" "${work_dir}")
  endif()
  if(NOT flag_folders STREQUAL "-")
    foreach(flag_folder IN LISTS flag_folders)
      string(REGEX MATCH "^([^|]*)\\|(.*)$" flag_folder "${flag_folder}")
      _gruvel_find_shadow(places "${name}" "in a folder that -iquote names in ${CMAKE_MATCH_1}"
                          "${CMAKE_MATCH_2}")
    endforeach()
  endif()
  get_target_property(options ${target} COMPILE_OPTIONS)
  list(GET options 0 first_option)
  string(FIND "${first_option}" "${generated_dir}" ours)
  if(ours EQUAL -1 AND options MATCHES "-iquote")
    _gruvel_compiler_folder(work_dir "${binary_dir}")
    _gruvel_iquote_folders(folders "${work_dir}" "${generated_dir}" ${options})
    _gruvel_find_shadow(places "${name}" "in a folder that -iquote names among the compile \
options of ${target}, before the generated one" ${folders})
  endif()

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

# Sets <var> to the folder a compile runs in, against which a relative -iquote folder counts:
# the target's build folder <binary_dir>, or Ninja's.
function(_gruvel_compiler_folder var binary_dir)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(binary_dir "${CMAKE_BINARY_DIR}")
  endif()
  set(${var} "${binary_dir}" PARENT_SCOPE)
endfunction()

# Sets <var> to the folders that -iquote names in CMAKE_<LANG>_FLAGS and
# CMAKE_<LANG>_FLAGS_<CONFIG> of the directory <source_dir>, of every language and
# configuration, as "<variable>|<folder>" each, or to "-" where there is none, relative
# folders counted from <work_dir>; and keeps that in a global property for the directory's
# other targets. Both spellings, -iquote<folder> and -iquote <folder>, and clang-cl's
# /clang:-iquote.
function(_gruvel_read_flag_iquote_folders var source_dir work_dir)
  set(flag_folders "")
  get_directory_property(variables DIRECTORY "${source_dir}" VARIABLES)
  list(FILTER variables INCLUDE REGEX "^CMAKE_(C|CXX|OBJC|OBJCXX)_FLAGS(_[A-Za-z0-9_]+)?$")
  foreach(variable IN LISTS variables)
    get_directory_property(flags DIRECTORY "${source_dir}" DEFINITION ${variable})
    if(flags MATCHES "-iquote")
      separate_arguments(flags NATIVE_COMMAND "${flags}")
      _gruvel_iquote_folders(folders "${work_dir}" "" ${flags})
      list(TRANSFORM folders PREPEND "${variable}|")
      list(APPEND flag_folders ${folders})
    endif()
  endforeach()
  if(NOT flag_folders)
    set(flag_folders -)
  endif()
  set_property(GLOBAL PROPERTY "_gruvel_flag_iquote_folders ${source_dir}" "${flag_folders}")
  set(${var} "${flag_folders}" PARENT_SCOPE)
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
    if(stop_at AND option MATCHES "iquote")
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
      string(REGEX REPLACE "^/clang:" "" folder "${folder}")
      cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${base_dir}" NORMALIZE)
      list(APPEND folders "${folder}")
    endif()
  endforeach()
  set(${var} "${folders}" PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _gruvel_run_shadow_checks)
endif()
