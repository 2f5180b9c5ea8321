# One build of the zelk consumer: the case zelk_consumer/cases/<CASE>.cmake, with the
# generator, gruvel's route and CMake that its line in zelk_consumer/cases/table.cmake names. As
# CMake's RunCMake tests, a case may have beside it, each optional:
#
#   <CASE>-configure-stops.txt      configuration must stop with a message that matches it
#                                   (of each .txt, a variant's own comes first, and one
#                                   that says "same as <file>" is read from <file>: see
#                                   expectation() below)
#   <CASE>-configure-says.txt       configuration must pass, its output matching it
#   <CASE>-configure-may-warn.txt   a configuration that warns must say this
#   <CASE>-after-configure.cmake    run after configuration, before the builds; it may set
#                                   first_build_generates to FALSE where it built the tables
#   <CASE>-build-never-says.txt     the first build's output must not match it
#   <CASE>-check.cmake              run after the builds and their checks
#   <CASE>-builds.cmake             run in place of all of the above: a case whose builds are
#                                   its own (several fresh builds, a gruvel that changes or
#                                   fails, a switch of route, another user)
#
# (the .txt files hold a regular expression). Else each configuration built in turn generates
# its tables, which check_tables finds right, and a configuration built before, or built
# again, runs nothing: under Make, strace among TOOLS shows what it starts. The hooks run in
# this script's scope: SOURCE (the copy of the consumer's sources), bin (the build folder),
# options (the configure options: the generator, the case, the route, OPTIONS), gruvel_source
# (the copy of gruvel's sources, with GRUVEL_ROUTE), GENERATOR, CONSUMER_CMAKE and the helpers
# of support/.
#
# Run as support/check.cmake says, with its own settings
#   -DCASE=<case> [-DVARIANT=<variant>] -DGENERATOR=<generator>
#   [-DGRUVEL_ROUTE=add_subdirectory|FetchContent]
#   [-DCONSUMER_CMAKE=<cmake>] [-DOPTIONS=<-D...;...>] [-DCONFIGS=<config;...>]
#   [-DBUILD_FOLDER=<name>]
# and those that its case's builds name.
#
# GRUVEL_ROUTE takes gruvel's sources in from a copy of GRUVEL_SOURCE, else the install in
# PREFIX is found; the install is on CMAKE_PREFIX_PATH either way. CONSUMER_CMAKE configures
# and builds, the running CMake when not given. OPTIONS come last on the configure line, so
# that they win. CONFIGS is for a multi-config generator. The build folder is WORK/build, or
# WORK/<BUILD_FOLDER>; the case's sources are copied into WORK/source, so that a case can
# leave files beside them.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/consumer.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/gruvel_changes.cmake")
start_test()

if(NOT CONSUMER_CMAKE)
  set(CONSUMER_CMAKE "${CMAKE_COMMAND}")
endif()

# A copy of the sources, so that a case can leave files beside them: SOURCE from here on.
file(COPY "${SOURCE}/" DESTINATION "${WORK}/source")
set(SOURCE "${WORK}/source")
include("${CMAKE_CURRENT_LIST_DIR}/support/expectations.cmake")
# expectation(<var> <kind>): case_expectation() of this case and variant.
function(expectation var kind)
  case_expectation(regex "${SOURCE}/cases" "${CASE}" "${VARIANT}" ${kind})
  set(${var} "${regex}" PARENT_SCOPE)
endfunction()
# Every file beside the case is of a kind that the runner reads.
file(GLOB beside RELATIVE "${SOURCE}/cases" "${SOURCE}/cases/${CASE}-*"
     "${SOURCE}/cases/${CASE}.*-*")
list(JOIN case_expectation_kinds ", " kinds)
foreach(file IN LISTS beside)
  string(FIND "${file}" "-" dash)
  math(EXPR dash "${dash} + 1")
  string(SUBSTRING "${file}" ${dash} -1 kind)
  check("cases/${file} is of no kind that the runner reads (${kinds})"
        kind IN_LIST case_expectation_kinds)
endforeach()
expectation(fails_with configure-stops)
expectation(configure_says configure-says)
expectation(configure_may_warn configure-may-warn)
expectation(build_never_says build-never-says)
# hook(<kind>): runs cases/<CASE>-<kind>.cmake, if any, in this scope.
macro(hook kind)
  if(EXISTS "${SOURCE}/cases/${CASE}-${kind}.cmake")
    include("${SOURCE}/cases/${CASE}-${kind}.cmake")
  endif()
endmacro()

if(NOT BUILD_FOLDER)
  set(BUILD_FOLDER build)
endif()
set(bin "${WORK}/${BUILD_FOLDER}")
consumer_route(route)
set(options -G "${GENERATOR}" "-DZELK_CASE=${CASE}" ${route} ${OPTIONS})
set(gruvel_source "${WORK}/gruvel_source")

# configure_case(<build dir> <result var> <output var> <option>...): configure_consumer(), then
# the check of its warnings: a configuration that warns (as some CMakes do and others not)
# must say what <case>-configure-may-warn.txt expects.
function(configure_case bin result_var output_var)
  configure_consumer("${bin}" result output ${ARGN})
  if(output MATCHES "CMake (Warning|Deprecation)")
    check("configuration warned:\n${output}" configure_may_warn)
    if(configure_may_warn)
      check_says("the configuration's warning" "${output}" "${configure_may_warn}")
    endif()
  endif()
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# build_case(<output var> <what> <build dir> <build option>...): a build that must pass.
function(build_case output_var what bin)
  run(result output "${CONSUMER_CMAKE}" --build "${bin}" ${ARGN})
  check("${what}: build failed:\n${output}" result EQUAL 0)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# A case whose builds are its own runs them with these helpers, check_null_build() and
# check_consumer_tables(); what it does not read stops the test, naming the file.
if(EXISTS "${SOURCE}/cases/${CASE}-builds.cmake")
  foreach(kind IN ITEMS configure-stops.txt configure-says.txt build-never-says.txt
                        after-configure.cmake check.cmake)
    file(GLOB unread RELATIVE "${SOURCE}/cases" "${SOURCE}/cases/${CASE}-${kind}"
         "${SOURCE}/cases/${CASE}.${VARIANT}-${kind}")
    check("cases/${unread} stands beside a case whose own builds (cases/${CASE}-builds.cmake) \
do not read it" NOT unread)
  endforeach()
  hook(builds)
  finish_checks()
  return()
endif()
configure_case("${bin}" result output ${options})

if(fails_with)
  check("configuration did not stop:\n${output}" NOT result EQUAL 0)
  check_says("the stopped configuration" "${output}" "${fails_with}")
  finish_checks()
  return()
endif()
check("configure failed:\n${output}" result EQUAL 0)
if(configure_says)
  check_says("the configuration" "${output}" "${configure_says}")
endif()
# A gruvel from outside the build writes the tables at configuration already: what stands in
# the generated folders then is whole and that program's text, and Make's first build, which
# finds the files newer than their rules' inputs, need not run gruvel.
set(first_build_generates TRUE)
file(GLOB_RECURSE generated LIST_DIRECTORIES false "${bin}/*")
list(FILTER generated INCLUDE REGEX "_gruvel/")
if(generated)
  # The text of a program that configuration ran: the installed gruvel, or the
  # GRUVEL_EXECUTABLE that the cache names.
  run(result installed_text "${PREFIX}/bin/gruvel")
  set(cached_text "${installed_text}")
  file(STRINGS "${bin}/CMakeCache.txt" program REGEX "^GRUVEL_EXECUTABLE:FILEPATH=.")
  string(REGEX REPLACE "^[^=]*=" "" program "${program}")
  if(program)
    run(result cached_text "${program}")
  endif()
  foreach(file IN LISTS generated)
    read_text(placed "${file}")
    check("after configure, ${file} is not gruvel's text"
          placed STREQUAL installed_text OR placed STREQUAL cached_text)
  endforeach()
  if(GENERATOR MATCHES "Makefiles")
    set(first_build_generates FALSE)
  endif()
endif()
hook(after-configure)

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
    build_case(output "${what}" "${bin}" ${build_options})
    check("${what}: the build did not run gruvel:\n${output}"
          output MATCHES "Generating [^ ]+ for " OR NOT first_build_generates)
    if(build_never_says)
      check("${what}: the build said '${build_never_says}':\n${output}"
            NOT output MATCHES "${build_never_says}")
    endif()
    list(APPEND built "${config}")
  endif()
  check_consumer_tables("${bin}" "${what}" ${ctest_options})
endforeach()

hook(check)

finish_checks()
