# One build of the zelk consumer, in the layout and with the generator and CMake that a case
# of tests/CMakeLists.txt names. Configuration either stops with the expected message, or each
# configuration built in turn generates its tables, which check_tables finds right, and a
# configuration built before, or built again, runs nothing.
#
#   cmake -DSOURCE=<zelk_consumer> -DWORK=<dir> -DGENERATOR=<generator> -DGRUVEL_SOURCE=<dir>
#         [-DGRUVEL_FROM=add_subdirectory|FetchContent] [-DCONSUMER_CMAKE=<cmake>]
#         -DPREFIX=<install prefix> -DEXPECTED_TABLES=<file> -DC_COMPILER=<cc>
#         -DCXX_COMPILER=<c++> -DC_FLAGS=<flags> -DCXX_FLAGS=<flags> -DLINKER_FLAGS=<flags>
#         [-DOPTIONS=<-D...;...>] [-DCONFIGS=<config;...>] [-DSTALE_FILE=<path>]
#         [-DSTALE_AFTER_CONFIGURE=ON] [-DEDIT_GRUVEL=ON] [-DFAILS_WITH=<regex>]
#         [-DBUILD_FOLDER=<name>] [-DINSTALL=ON]
#         -P consumer_builds.cmake
#
# GRUVEL_FROM takes gruvel's sources in from a copy of GRUVEL_SOURCE, else the install in
# PREFIX is found; the install is on CMAKE_PREFIX_PATH either way. CONSUMER_CMAKE configures
# and builds, the running CMake when not given. STALE_FILE leaves a stale copy of the tables
# at that path under WORK (source/ holds the sources, build/ or BUILD_FOLDER is the build), before
# configuration or, with STALE_AFTER_CONFIGURE, after it. EDIT_GRUVEL then changes one of
# gruvel's sources twice: the next build must rebuild gruvel and regenerate the tables, and
# recompile zelk.c only where the text changed. INSTALL installs the consumer with its export
# set (ZELK_INSTALL), into a prefix that must hold nothing of gruvel's. CONFIGS is for a multi-config generator. A
# build with nothing changed must run nothing of gruvel's; under Make, strace among TOOLS
# shows what it starts.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

if(NOT CONSUMER_CMAKE)
  set(CONSUMER_CMAKE "${CMAKE_COMMAND}")
endif()

# A copy of the sources, so that a case can leave files beside them.
file(COPY "${SOURCE}/" DESTINATION "${WORK}/source")
# Compiles, but holds one byte: a build that takes it fails its check, not only its compile.
set(stale_text "static unsigned char zelk_default_tables[] = {0};\n")
if(STALE_FILE AND NOT STALE_AFTER_CONFIGURE)
  file(WRITE "${WORK}/${STALE_FILE}" "${stale_text}")
endif()

if(NOT BUILD_FOLDER)
  set(BUILD_FOLDER build)
endif()
set(bin "${WORK}/${BUILD_FOLDER}")
set(options -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
            "-DEXPECTED_TABLES=${EXPECTED_TABLES}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
            "-DCMAKE_C_FLAGS=${C_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
if(GRUVEL_FROM)
  set(gruvel_source "${WORK}/gruvel_source")
  copy_gruvel_sources("${gruvel_source}")
  list(APPEND options "-DGRUVEL_SOURCE_DIR=${gruvel_source}" "-DZELK_ADD_GRUVEL=${GRUVEL_FROM}"
                      "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
endif()
# The case's own options last, so that they win.
if(INSTALL)
  list(APPEND options -DZELK_INSTALL=ON)
endif()
run(result output "${CONSUMER_CMAKE}" -S "${WORK}/source" -B "${bin}" ${options} ${OPTIONS})

if(FAILS_WITH)
  check("configuration did not stop:\n${output}" NOT result EQUAL 0)
  string(REGEX REPLACE "[ \n]+" " " said "${output}")
  check("configuration did not say '${FAILS_WITH}':\n${output}" said MATCHES "${FAILS_WITH}")
  finish_checks()
  return()
endif()
check("configure failed:\n${output}" result EQUAL 0)
check("configuration warned:\n${output}" NOT output MATCHES "CMake (Warning|Deprecation)"
      OR OPTIONS MATCHES "ZELK_CMAKE_MINIMUM")
if(STALE_FILE AND STALE_AFTER_CONFIGURE)
  file(WRITE "${WORK}/${STALE_FILE}" "${stale_text}")
endif()

# "-" stands for the one configuration of a single-config generator.
if(NOT CONFIGS)
  set(CONFIGS "-")
endif()
list(GET CONFIGS -1 last)
set(built "")
foreach(config IN LISTS CONFIGS ITEMS again)
  set(what "${GENERATOR} ${config}")
  if(config STREQUAL "again")
    set(config "${last}")
    set(what "${GENERATOR} ${config}, built again")
  endif()
  set(build_options "")
  set(ctest_options "")
  if(NOT config STREQUAL "-")
    set(build_options --config "${config}")
    set(ctest_options -C "${config}")
  endif()
  if(config IN_LIST built)
    check_null_build("${what}" "${GENERATOR}" "${bin}" ${build_options})
  else()
    run(result output "${CONSUMER_CMAKE}" --build "${bin}" ${build_options})
    check("${what}: build failed:\n${output}" result EQUAL 0)
    check("${what}: the build did not run gruvel:\n${output}"
          output MATCHES "Generating [^ ]+ for ")
    list(APPEND built "${config}")
  endif()
  run(result output "${CMAKE_CTEST_COMMAND}" --test-dir "${bin}" --output-on-failure
      ${ctest_options})
  check("${what}: the tables are wrong:\n${output}" result EQUAL 0)
endforeach()

if(INSTALL)
  # The library's own files, and none of gruvel's: not its program, man page or packages,
  # and no export file that names the generated folder or another of the build.
  set(installed "${WORK}/installed")
  run(result output "${CONSUMER_CMAKE}" --install "${bin}" --prefix "${installed}")
  check("the install failed:\n${output}" result EQUAL 0)
  file(GLOB_RECURSE files RELATIVE "${installed}" "${installed}/*")
  set(gruvel_files "${files}")
  list(FILTER gruvel_files INCLUDE REGEX "gruvel")
  check("the install holds files of gruvel's: ${gruvel_files}" NOT gruvel_files)
  file(GLOB_RECURSE exported "${installed}/*.cmake")
  check("the install has no export files: ${files}" exported)
  foreach(file IN LISTS exported)
    file(READ "${file}" text)
    string(FIND "${text}" "${bin}" at)
    check("${file} names the build folder or gruvel:\n${text}"
          at EQUAL -1 AND NOT text MATCHES "gruvel")
  endforeach()
endif()

if(EDIT_GRUVEL)
  # An edit that leaves the text as it was rebuilds gruvel and runs it, and recompiles nothing
  # under Ninja, which sees the file left as it was; one that changes the text recompiles
  # zelk.c. Either way the build after runs nothing.
  file(APPEND "${gruvel_source}/gruvel/main.cpp" "// edited\n")
  run(result output "${CONSUMER_CMAKE}" --build "${bin}")
  check("the build after an edit of gruvel failed:\n${output}" result EQUAL 0)
  check("an edit of gruvel did not rebuild it and regenerate the tables:\n${output}"
        output MATCHES "main\\.cpp\\.o" AND output MATCHES "Generating chartables.c")
  check("an edit of gruvel that keeps the text recompiled zelk.c:\n${output}"
        NOT output MATCHES "zelk\\.c\\.o")
  check_null_build("after an edit that keeps the text" "${GENERATOR}" "${bin}")
  set(source_file "${gruvel_source}/gruvel/format_table_source.cpp")
  file(READ "${source_file}" text)
  string(REPLACE "End of chartables.c" "End of chartables.x" text "${text}")
  file(WRITE "${source_file}" "${text}")
  traced_build(result output started "${bin}")
  check("the build after an edit of the text failed:\n${output}" result EQUAL 0)
  list(FILTER started INCLUDE REGEX "execve\\(\"${CONSUMER_CMAKE}\"")
  list(LENGTH started count)
  # The cmake --build itself and the run.
  check("an edit of the text started ${count} CMake processes, want 2 at most: ${started}"
        count LESS_EQUAL 2)
  check("an edit of the text did not regenerate the tables and recompile zelk.c:\n${output}"
        output MATCHES "Generating chartables.c" AND output MATCHES "zelk\\.c\\.o")
  file(READ "${bin}/check_tables_gruvel/chartables.c" generated)
  check("the tables were not regenerated with the edited text"
        generated MATCHES "End of chartables.x")
  check_null_build("after an edit of the text" "${GENERATOR}" "${bin}")
endif()

finish_checks()
