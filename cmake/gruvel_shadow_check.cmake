# The shadow check of gruvel_target_tables(): at the end of configuration, when every source
# and include folder is known, configuration stops, naming the file, where a file of the name
# that a target generates stands where a quoted #include from one of its sources finds it
# before the generated one. Included by gruvel_target_tables.cmake, whose policies it keeps.

# Has the shadow check look at <target>'s <name> in <folder> at the end of the top directory,
# so that sources and folders added after the call are seen too.
function(_gruvel_defer_shadow_check target name folder)
  get_property(listed TARGET ${target} PROPERTY _gruvel_output_folder SET)
  if(NOT listed)
    set_property(TARGET ${target} PROPERTY _gruvel_output_folder "${folder}")
    set_property(GLOBAL APPEND PROPERTY _gruvel_shadow_check_targets ${target})
  endif()
  get_property(deferred GLOBAL PROPERTY _gruvel_shadow_check_deferred)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY _gruvel_shadow_check_deferred TRUE)
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _gruvel_run_shadow_checks)
  endif()
endfunction()

# The deferred call: checks each name of each target, in the order of the calls.
function(_gruvel_run_shadow_checks)
  get_property(targets GLOBAL PROPERTY _gruvel_shadow_check_targets)
  foreach(target IN LISTS targets)
    get_property(names TARGET ${target} PROPERTY _gruvel_output_names)
    get_property(folder TARGET ${target} PROPERTY _gruvel_output_folder)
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
      # By its full path: this runs in the top directory, where a name relative to the
      # target's folder would name another file, or none.
      get_source_file_property(includes "${path}" TARGET_DIRECTORY ${target}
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

  # Include folders added with BEFORE after the call stand ahead of the generated one, which
  # most often is still the first.
  get_target_property(includes ${target} INCLUDE_DIRECTORIES)
  list(GET includes 0 first)
  if(NOT first STREQUAL generated_dir)
    _gruvel_include_folders(folders "${source_dir}" "${generated_dir}" ${includes})
    _gruvel_find_shadow(places "${name}"
      "in an include folder of ${target} that comes before the generated one" ${folders})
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

