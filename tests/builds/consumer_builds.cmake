# One build of the zelk consumer: the case zelk_consumer/cases/<CASE>.cmake, with the
# generator, gruvel's route and CMake that its line in tests/builds/CMakeLists.txt names.
# Where the case has a file <CASE>-message.txt beside it, configuration must stop with a
# message that matches the regular expression it holds. Else each configuration built in turn
# generates its tables, which check_tables finds right, and a configuration built before, or
# built again, runs nothing; where <CASE>-configure.txt is there, the configuration's output
# must match it, and where <CASE>-build-not.txt is, the first build's output must not.
#
# Run as support/check.cmake says, with its own settings
#   -DCASE=<case> -DGENERATOR=<generator> [-DGRUVEL_FROM=add_subdirectory|FetchContent]
#   [-DCONSUMER_CMAKE=<cmake>] [-DOPTIONS=<-D...;...>] [-DCONFIGS=<config;...>]
#   [-DSTALE_AFTER_CONFIGURE=<path>] [-DEDIT_GRUVEL=ON] [-DBUILD_FOLDER=<name>] [-DINSTALL=ON]
#   [-DLONE_OBJECT=ON]
#
# GRUVEL_FROM takes gruvel's sources in from a copy of GRUVEL_SOURCE, else the install in
# PREFIX is found; the install is on CMAKE_PREFIX_PATH either way. CONSUMER_CMAKE configures
# and builds, the running CMake when not given. OPTIONS come last on the configure line, so
# that they win. STALE_AFTER_CONFIGURE leaves a stale copy of the tables at that path under
# WORK after configuration (source/ holds the sources, build/ or BUILD_FOLDER is the build).
# EDIT_GRUVEL then changes one of gruvel's sources twice: the next build must rebuild gruvel
# and regenerate the tables, and recompile zelk.c only where the text changed. INSTALL
# installs the consumer into a prefix that must hold nothing of gruvel's. CONFIGS is for a
# multi-config generator. LONE_OBJECT first builds zelk.c's object alone in the fresh build
# folder, as an IDE's "compile this file" does. A build with nothing changed must run nothing
# of gruvel's; under Make, strace among TOOLS shows what it starts.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/consumer.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/gruvel_changes.cmake")
start_test()

if(NOT CONSUMER_CMAKE)
  set(CONSUMER_CMAKE "${CMAKE_COMMAND}")
endif()

# A copy of the sources, so that a case can leave files beside them.
file(COPY "${SOURCE}/" DESTINATION "${WORK}/source")
# expectation(<var> <kind>): the regular expression of cases/<CASE>-<kind>.txt, if any, as
# file(STRINGS) reads it: a ";" in it stays one character of the expression.
function(expectation var kind)
  set(regex "")
  if(EXISTS "${SOURCE}/cases/${CASE}-${kind}.txt")
    file(STRINGS "${SOURCE}/cases/${CASE}-${kind}.txt" regex)
  endif()
  set(${var} "${regex}" PARENT_SCOPE)
endfunction()
expectation(fails_with message)
expectation(configure_says configure)
expectation(build_never_says build-not)

if(NOT BUILD_FOLDER)
  set(BUILD_FOLDER build)
endif()
set(bin "${WORK}/${BUILD_FOLDER}")
set(options -G "${GENERATOR}" "-DZELK_CASE=${CASE}" "-DCMAKE_PREFIX_PATH=${PREFIX}")
if(GRUVEL_FROM)
  set(gruvel_source "${WORK}/gruvel_source")
  copy_gruvel_sources("${gruvel_source}")
  list(APPEND options "-DGRUVEL_SOURCE_DIR=${gruvel_source}" "-DZELK_ADD_GRUVEL=${GRUVEL_FROM}"
                      "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
endif()
configure_consumer("${bin}" result output SOURCE "${WORK}/source" ${options} ${OPTIONS})

if(fails_with)
  check("configuration did not stop:\n${output}" NOT result EQUAL 0)
  check_says("the stopped configuration" "${output}" "${fails_with}")
  finish_checks()
  return()
endif()
check("configure failed:\n${output}" result EQUAL 0)
check("configuration warned:\n${output}" NOT output MATCHES "CMake (Warning|Deprecation)"
      OR OPTIONS MATCHES "ZELK_CMAKE_MINIMUM")
if(configure_says)
  check_says("the configuration" "${output}" "${configure_says}")
endif()
if(STALE_AFTER_CONFIGURE)
  # Compiles, but holds one byte: a build that takes it fails its check, not its compile.
  file(WRITE "${WORK}/${STALE_AFTER_CONFIGURE}"
       "static unsigned char zelk_default_tables[] = {0};\n")
endif()

if(LONE_OBJECT)
  if(GENERATOR MATCHES "Ninja")
    set(object CMakeFiles/check_tables.dir/zelk.c.o)
  else()
    set(object zelk.c.o)
  endif()
  run(result output "${CONSUMER_CMAKE}" --build "${bin}" --target "${object}")
  check("zelk.c's object alone in a fresh build folder failed:\n${output}" result EQUAL 0)
  check("zelk.c's object alone was built without its tables:\n${output}"
        output MATCHES "Generating chartables.c for check_tables")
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
          output MATCHES "Generating [^ ]+ for " OR LONE_OBJECT)
    if(build_never_says)
      check("${what}: the build said '${build_never_says}':\n${output}"
            NOT output MATCHES "${build_never_says}")
    endif()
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
  # An edit that leaves the text as it was rebuilds gruvel and runs it once, leaving no
  # temporary file, and under Ninja, which sees the file left as it was, recompiles nothing;
  # one that changes the text recompiles zelk.c. Either way the build after runs nothing.
  set(tables "${bin}/check_tables_gruvel/chartables.c")
  file(APPEND "${gruvel_source}/gruvel/main.cpp" "// edited\n")
  run(result output "${CONSUMER_CMAKE}" --build "${bin}")
  check("the build after an edit of gruvel failed:\n${output}" result EQUAL 0)
  check("an edit of gruvel did not rebuild it and regenerate the tables:\n${output}"
        output MATCHES "main\\.cpp\\.o" AND output MATCHES "Generating chartables.c")
  file(GLOB left "${tables}.*.partial")
  check("an edit of gruvel that keeps the text left ${left}" NOT left)
  if(GENERATOR STREQUAL "Ninja")
    check("an edit of gruvel that keeps the text recompiled zelk.c:\n${output}"
          NOT output MATCHES "zelk\\.c\\.o")
  endif()
  check_null_build("after an edit that keeps the text" "${GENERATOR}" "${bin}")
  edit_gruvel_text("${gruvel_source}")
  traced_build(result output started "${bin}")
  check("the build after an edit of the text failed:\n${output}" result EQUAL 0)
  if(GENERATOR STREQUAL "Ninja")
    # The cmake --build itself and the run; Make starts CMake for its own bookkeeping too.
    check_cmake_processes("an edit of the text" "${started}" "${CONSUMER_CMAKE}" 2)
  endif()
  check("an edit of the text did not regenerate the tables and recompile zelk.c:\n${output}"
        output MATCHES "Generating chartables.c" AND output MATCHES "zelk\\.c\\.o")
  read_text(generated "${tables}")
  check("the tables were not regenerated with the edited text"
        generated MATCHES "End of chartables.x")
  check_null_build("after an edit of the text" "${GENERATOR}" "${bin}")
endif()

finish_checks()
