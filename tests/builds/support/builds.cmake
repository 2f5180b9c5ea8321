# Helpers of the test scripts for gruvel's own builds and the build tools: configuring and
# building, gruvel built and copied, toolchain files, pkg-config, and what a build starts.

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/check.cmake")

# configure_and_build(<what> <source dir> <build dir> <cmake option>...): configures and
# builds a project with Ninja, and counts a failure of either step.
function(configure_and_build what source build)
  run(result output "${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G Ninja ${ARGN})
  check("configuring ${what} failed:\n${output}" result EQUAL 0)
  run(result output "${CMAKE_COMMAND}" --build "${build}")
  check("building ${what} failed:\n${output}" result EQUAL 0)
endfunction()

# build_gruvel(<build dir> <what> [DESTDIR <dir>] <cmake option>...): configures and builds
# the command alone from GRUVEL_SOURCE with Ninja, and with DESTDIR stages its install there.
function(build_gruvel build what)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "DESTDIR" "")
  configure_and_build("gruvel ${what}" "${GRUVEL_SOURCE}" "${build}" -DGRUVEL_TESTS=OFF
                      -DGRUVEL_BENCH=OFF ${arg_UNPARSED_ARGUMENTS})
  if(arg_DESTDIR)
    run(result output "${CMAKE_COMMAND}" -E env "DESTDIR=${arg_DESTDIR}"
        "${CMAKE_COMMAND}" --install "${build}")
    check("installing gruvel ${what} into ${arg_DESTDIR} failed:\n${output}" result EQUAL 0)
  endif()
endfunction()

# write_toolchain(<file> <system> <processor> <compiler prefix> [<line>...]): writes a
# toolchain file for the C and C++ compilers <compiler prefix>-gcc and -g++, found among the
# test's TOOLS, with the given lines after.
function(write_toolchain file system processor prefix)
  list(JOIN ARGN "\n" more)
  file(WRITE "${file}" "set(CMAKE_SYSTEM_NAME ${system})
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER [[${GRUVEL_TOOL_${prefix}-gcc}]])
set(CMAKE_CXX_COMPILER [[${GRUVEL_TOOL_${prefix}-g++}]])
${more}
")
endfunction()

# copy_gruvel_sources(<dir>): copies gruvel's sources from GRUVEL_SOURCE into <dir>: what a
# release tarball holds, and nothing else of the tree, so that no build folder inside it
# (build/, obj-x86_64-linux-gnu/, redhat-linux-build/, whatever its name) is copied along.
function(copy_gruvel_sources dir)
  file(MAKE_DIRECTORY "${dir}")
  foreach(part IN ITEMS CMakeLists.txt CMakePresets.json LICENSE README.md CHANGELOG.md
                        WORKSPACE MODULE.bazel BUILD.bazel .bazelignore bazel packaging
                        .clang-format .clang-tidy bench char_tables cmake doc gruvel tests)
    file(COPY "${GRUVEL_SOURCE}/${part}" DESTINATION "${dir}")
  endforeach()
endfunction()

# path_without_gruvel(<var>): sets <var> to the caller's PATH with every folder that holds a
# gruvel replaced by a folder of links to all of its other programs, made in WORK, so that a
# test of a build that must not find gruvel does not depend on what the caller installed.
function(path_without_gruvel var)
  set(path "")
  set(n 0)
  string(REPLACE ":" ";" folders "$ENV{PATH}")
  foreach(folder IN LISTS folders)
    if(EXISTS "${folder}/gruvel" OR EXISTS "${folder}/gruvel.exe")
      math(EXPR n "${n} + 1")
      set(shadow "${WORK}/path_without_gruvel/${n}")
      file(MAKE_DIRECTORY "${shadow}")
      file(GLOB programs RELATIVE "${folder}" "${folder}/*")
      list(REMOVE_ITEM programs gruvel gruvel.exe)
      foreach(program IN LISTS programs)
        file(CREATE_LINK "${folder}/${program}" "${shadow}/${program}" SYMBOLIC)
      endforeach()
      set(folder "${shadow}")
    endif()
    string(APPEND path ":${folder}")
  endforeach()
  string(SUBSTRING "${path}" 1 -1 path)
  set(${var} "${path}" PARENT_SCOPE)
endfunction()

# pkg_config_gruvel(<var> <folder>): sets <var> to the program that the variable gruvel of the
# gruvel.pc in <folder> names, as pkg-config (GRUVEL_TOOL_pkg-config, among the test's TOOLS)
# reads it, normalized; empty where pkg-config fails.
function(pkg_config_gruvel var folder)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PKG_CONFIG_PATH=${folder}"
                          "${GRUVEL_TOOL_pkg-config}" --variable=gruvel gruvel
                  RESULT_VARIABLE result OUTPUT_VARIABLE named OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0 OR named STREQUAL "")
    set(named "")
  else()
    cmake_path(SET named NORMALIZE "${named}")
  endif()
  set(${var} "${named}" PARENT_SCOPE)
endfunction()

# build_cmake(<var>): sets <var> to the CMake that builds: CONSUMER_CMAKE where the script
# sets it, else the running one.
function(build_cmake var)
  set(cmake "${CMAKE_COMMAND}")
  if(CONSUMER_CMAKE)
    set(cmake "${CONSUMER_CMAKE}")
  endif()
  set(${var} "${cmake}" PARENT_SCOPE)
endfunction()

# traced_build(<result var> <output var> <started var> <build dir> [<build option>...]):
# builds under strace (GRUVEL_TOOL_strace, among the test's TOOLS) and sets <started var> to
# the programs that the build started, a line each (each ; [ and ] in them made a comma or a
# parenthesis, so that they are list items). The build runs under CONSUMER_CMAKE where the
# script sets it.
function(traced_build result_var output_var started_var bin)
  build_cmake(cmake)
  set(trace "${bin}/build.strace")
  # LeakSanitizer cannot run under ptrace: a sanitized gruvel runs without it here.
  run(result output "${CMAKE_COMMAND}" -E env "ASAN_OPTIONS=detect_leaks=0:$ENV{ASAN_OPTIONS}"
      "${GRUVEL_TOOL_strace}" -f -qq -z -s 4096 -e trace=execve -o "${trace}"
      "${cmake}" --build "${bin}" ${ARGN})
  file(READ "${trace}" started)
  string(REPLACE ";" "," started "${started}")
  string(REPLACE "[" "(" started "${started}")
  string(REPLACE "]" ")" started "${started}")
  string(REPLACE "\n" ";" started "${started}")
  list(FILTER started INCLUDE REGEX " execve\\(")
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
  set(${started_var} "${started}" PARENT_SCOPE)
endfunction()

# check_null_build(<what> <generator> <build dir> [<build option>...]): builds again with
# nothing changed, which must run nothing of gruvel's: the build neither compiles nor
# generates anything, Ninja says it has no work to do, and Make, traced, starts neither a
# gruvel nor a CMake script of gruvel's.
function(check_null_build what generator bin)
  if(generator MATCHES "Ninja")
    build_cmake(cmake)
    run(result output "${cmake}" --build "${bin}" ${ARGN})
    set(started "")
  else()
    traced_build(result output started "${bin}" ${ARGN})
    list(FILTER started INCLUDE REGEX "execve\\(\"[^\"]*/gruvel(\\.exe)?\"|gruvel_[a-z]+\\.cmake")
  endif()
  check("${what}: a build with nothing changed failed:\n${output}" result EQUAL 0)
  check("${what}: a build with nothing changed did work:\n${output}"
        NOT output MATCHES "Generating [^ ]+ for |Building C object|Linking")
  check("${what}: a build with nothing changed did work:\n${output}"
        output MATCHES "ninja: no work to do" OR NOT generator MATCHES "Ninja")
  check("${what}: a build with nothing changed started gruvel's programs: ${started}"
        NOT started)
endfunction()
