# One build of the zelk consumer, in the layout and with the generator that a case of
# tests/CMakeLists.txt names. Configuration either stops with the expected message, or each
# configuration built in turn generates its tables, which check_tables finds right, and a
# configuration built before, or built again, runs nothing.
#
#   cmake -DSOURCE=<zelk_consumer> -DWORK=<dir> -DGENERATOR=<generator> -DGRUVEL_SOURCE=<dir>
#         [-DFROM_SOURCES=ON]
#         -DPREFIX=<install prefix> -DEXPECTED_TABLES=<file> -DC_COMPILER=<cc>
#         -DCXX_COMPILER=<c++> -DC_FLAGS=<flags> -DCXX_FLAGS=<flags> -DLINKER_FLAGS=<flags>
#         [-DOPTIONS=<-D...;...>] [-DCONFIGS=<config;...>] [-DSTALE_FILE=<name>]
#         [-DFAILS_WITH=<regex>] -P consumer_builds.cmake
#
# FROM_SOURCES takes gruvel in from GRUVEL_SOURCE with add_subdirectory(), else the install in
# PREFIX is found.
# STALE_FILE leaves a file of that name beside zelk.c. CONFIGS is for a multi-config
# generator.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

# A copy of the sources, so that a case can leave files beside them.
file(COPY "${SOURCE}/" DESTINATION "${WORK}/source")
if(STALE_FILE)
  file(WRITE "${WORK}/source/${STALE_FILE}" "/* a stale copy of the tables */\n")
endif()

set(bin "${WORK}/build")
set(options -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
            "-DEXPECTED_TABLES=${EXPECTED_TABLES}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
            "-DCMAKE_C_FLAGS=${C_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" ${OPTIONS})
if(FROM_SOURCES)
  list(APPEND options "-DGRUVEL_SOURCE_DIR=${GRUVEL_SOURCE}"
                      "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
endif()
run(result output "${CMAKE_COMMAND}" -S "${WORK}/source" -B "${bin}" ${options})

if(FAILS_WITH)
  check("configuration did not stop:\n${output}" NOT result EQUAL 0)
  string(REGEX REPLACE "[ \n]+" " " said "${output}")
  check("configuration did not say '${FAILS_WITH}':\n${output}" said MATCHES "${FAILS_WITH}")
  finish_checks()
  return()
endif()
check("configure failed:\n${output}" result EQUAL 0)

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
  run(result output "${CMAKE_COMMAND}" --build "${bin}" ${build_options})
  check("${what}: build failed:\n${output}" result EQUAL 0)
  if(config IN_LIST built)
    check("${what}: a build with nothing changed did work:\n${output}"
          NOT output MATCHES "Generating|Building C object")
  else()
    check("${what}: the build did not run gruvel:\n${output}" output MATCHES "Generating")
    list(APPEND built "${config}")
  endif()
  run(result output "${CMAKE_CTEST_COMMAND}" --test-dir "${bin}" --output-on-failure
      ${ctest_options})
  check("${what}: the tables are wrong:\n${output}" result EQUAL 0)
endforeach()

finish_checks()
