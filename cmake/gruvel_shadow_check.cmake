# The shadow check of gruvel_target_tables(): at the end of configuration, when every source
# and include folder is known, configuration stops, naming the file, where a file of the name
# that a target generates stands where a quoted #include from one of its sources finds it
# before the generated one. Included by gruvel_target_tables.cmake, whose policies it keeps.

# The deferred call, made once a configure wherever this file is loaded: checks each target,
# in the order of their first calls.
function(_gruvel_run_shadow_checks)
  get_property(targets GLOBAL PROPERTY _gruvel_targets)
  foreach(target IN LISTS targets)
    _gruvel_check_shadowing(${target})
  endforeach()
endfunction()

# Stops configuration when a file of a name that <target> generates stands where a quoted
# #include from one of its sources finds it before the generated one. The places are looked
# at in the order a compiler searches them, and the first file found is named. What a target
# has is read once for all its names, and the folder that its sources share once for all of
# them; only each source's own include folders are read source by source, as CMake reads a
# source's property for one source at a time.
function(_gruvel_check_shadowing target)
  get_property(names TARGET ${target} PROPERTY _gruvel_generated_names)
  get_property(generated_dir TARGET ${target} PROPERTY _gruvel_generated_folder)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(places "")

  # The including file's own folder comes first, and for MSVC-style compilers the include
  # folders of that one source next. Sources given as generator expressions are known only
  # when the build is generated; the generated files, which the call may add as sources of
  # the target, are no shadow.
  list(TRANSFORM names PREPEND "${generated_dir}/" OUTPUT_VARIABLE generated)
  list(REMOVE_ITEM sources ${generated})
  # Most often every source is named in the target's folder.
  set(folders "${source_dir}")
  if(sources MATCHES "[/$]")
    list(FILTER sources EXCLUDE REGEX "\\$<")
    list(TRANSFORM sources PREPEND "${source_dir}/" REGEX "^[^/:][^:]*$" OUTPUT_VARIABLE paths)
    list(TRANSFORM paths REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
  elseif(NOT source_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    list(TRANSFORM sources PREPEND "${source_dir}/" OUTPUT_VARIABLE paths)
  endif()
  foreach(name IN LISTS names)
    foreach(folder IN LISTS folders)
      if(EXISTS "${folder}/${name}")
        _gruvel_find_shadow(places "${names}" "beside the sources of ${target}" ${folders})
        break()
      endif()
    endforeach()
  endforeach()
  # A target of the top directory, where this runs, has its sources looked up as they are
  # given, which costs a third of looking each up by full path in the target's directory:
  # this runs there, where a name relative to the target's folder would name another file, or
  # none.
  if(source_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    foreach(source IN LISTS sources)
      get_source_file_property(includes "${source}" INCLUDE_DIRECTORIES)
      if(includes)
        _gruvel_find_source_shadow(places "${names}" "${source_dir}" "${source}" ${includes})
      endif()
    endforeach()
  else()
    foreach(source path IN ZIP_LISTS sources paths)
      get_source_file_property(includes "${path}" TARGET_DIRECTORY ${target}
                               INCLUDE_DIRECTORIES)
      if(includes)
        _gruvel_find_source_shadow(places "${names}" "${source_dir}" "${source}" ${includes})
      endif()
    endforeach()
  endif()

  # What the directory that defines the target puts ahead of the generated folder: the two
  # folders of CMAKE_INCLUDE_CURRENT_DIR, ahead of every include folder of the target, and the
  # folders that -iquote names in its flags of each language and of each configuration built,
  # which the compile line puts before every compile option. Most often nothing, and this
  # reads little.
  get_property(directory GLOBAL PROPERTY "_gruvel_directory ${source_dir}")
  if(NOT DEFINED directory)
    _gruvel_read_directory(directory ${target} "${source_dir}")
  endif()
  foreach(place IN LISTS directory)
    string(REPLACE "<target>" "${target}" place "${place}")
    string(REGEX MATCH "^([^|]*)\\|(.*)$" place "${place}")
    _gruvel_find_shadow(places "${names}" "in a folder that ${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endforeach()

  # Include folders added with BEFORE after the call stand ahead of the generated one, which
  # most often is still the first.
  get_target_property(includes ${target} INCLUDE_DIRECTORIES)
  list(GET includes 0 first)
  if(NOT first STREQUAL generated_dir)
    _gruvel_include_folders(folders "${source_dir}" "${generated_dir}" ${includes})
    _gruvel_find_shadow(places "${names}"
      "in an include folder of ${target} that comes before the generated one" ${folders})
  endif()

  # Folders that -iquote names among the target's compile options before its own -iquote
  # (those of the directory when the target was made included), which come first unless one
  # was put before them after the call. Most often its own is the one -iquote there.
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(options MATCHES "-iquote.*-iquote")
    list(GET options 0 first_option)
    string(FIND "${first_option}" "${generated_dir}" ours)
    if(ours EQUAL -1)
      get_target_property(binary_dir ${target} BINARY_DIR)
      _gruvel_compiler_folder(work_dir "${binary_dir}")
      _gruvel_iquote_folders(folders "${work_dir}" "${generated_dir}" ${options})
      _gruvel_find_shadow(places "${names}" "in a folder that -iquote names among the compile \
options of ${target}, before the generated one" ${folders})
    endif()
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

# Appends to <places_var>, as _gruvel_find_shadow() does, the files of the <names> in the
# include folders ARGN of <source>, a source of a target in <source_dir>.
function(_gruvel_find_source_shadow places_var names source_dir source)
  set(places "${${places_var}}")
  _gruvel_include_folders(folders "${source_dir}" "" ${ARGN})
  _gruvel_find_shadow(places "${names}" "in an include folder of ${source}" ${folders})
  set(${places_var} "${places}" PARENT_SCOPE)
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

# Sets <var> to the folder a compile runs in, against which a relative -iquote folder counts:
# the target's build folder <binary_dir>, or Ninja's.
function(_gruvel_compiler_folder var binary_dir)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(binary_dir "${CMAKE_BINARY_DIR}")
  endif()
  set(${var} "${binary_dir}" PARENT_SCOPE)
endfunction()

# Sets <var> to what the shadow check needs of the directory <source_dir> that defines <target>,
# read once for all its targets and kept in a global property: the folders it puts ahead of the
# generated one, as "<what puts it there>|<folder>" each, the target that the message names
# written <target>. Its source and build folders where CMAKE_INCLUDE_CURRENT_DIR is on there;
# the folders that -iquote names in CMAKE_<LANG>_FLAGS and CMAKE_<LANG>_FLAGS_<CONFIG> of C,
# C++, Objective-C and Objective-C++ where enabled, and of each configuration that the build
# folder builds (CMAKE_BUILD_TYPE, or CMAKE_CONFIGURATION_TYPES), relative folders counted from
# the folder a compile runs in, in both spellings, -iquote<folder> and -iquote <folder>, and
# clang-cl's /clang:-iquote.
function(_gruvel_read_directory var target source_dir)
  set(directory "")
  get_target_property(binary_dir ${target} BINARY_DIR)
  _gruvel_compiler_folder(work_dir "${binary_dir}")
  get_directory_property(current DIRECTORY "${source_dir}" DEFINITION CMAKE_INCLUDE_CURRENT_DIR)
  if(current)
    set(where "CMAKE_INCLUDE_CURRENT_DIR puts first on the include path of <target>")
    list(APPEND directory "${where}|${source_dir}" "${where}|${binary_dir}")
  endif()
  # The configurations that this build folder builds: the flags of another apply to no
  # compile of it, and a build folder switched to that configuration is configured again.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(configs CMAKE_BUILD_TYPE)
  if(multi_config)
    set(configs CMAKE_CONFIGURATION_TYPES)
  endif()
  get_directory_property(configs DIRECTORY "${source_dir}" DEFINITION ${configs})
  string(TOUPPER "${configs}" configs)
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  list(FILTER languages INCLUDE REGEX "^(C|CXX|OBJC|OBJCXX)$")
  set(variables "")
  foreach(language IN LISTS languages)
    list(TRANSFORM configs PREPEND CMAKE_${language}_FLAGS_ OUTPUT_VARIABLE config_variables)
    list(APPEND variables CMAKE_${language}_FLAGS ${config_variables})
  endforeach()
  foreach(variable IN LISTS variables)
    get_directory_property(flags DIRECTORY "${source_dir}" DEFINITION ${variable})
    if(flags MATCHES "-iquote")
      separate_arguments(flags NATIVE_COMMAND "${flags}")
      _gruvel_iquote_folders(folders "${work_dir}" "" ${flags})
      list(TRANSFORM folders PREPEND "-iquote names in ${variable}|")
      list(APPEND directory ${folders})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "_gruvel_directory ${source_dir}" "${directory}")
  set(${var} "${directory}" PARENT_SCOPE)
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
