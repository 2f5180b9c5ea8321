# Builds the zelk consumer against an installed gruvel with Ninja and with Make, and checks
# what each build tool does across rebuilds. A new gruvel that writes another text regenerates
# the tables and recompiles zelk.c once, then nothing runs, for every way a new gruvel arrives:
# as a package manager installs it (each file written beside its place with the old file time
# of its build, then renamed into it, over the old files or after removing them), by
# `cmake --install` of a newer build, and as a new GRUVEL_EXECUTABLE renamed into place; under
# Ninja the build after an upgrade starts at most two CMake processes. A touched gruvel, or
# another program installed beside it, compiles and generates nothing. A chartables.c deleted
# by hand is made again. When gruvel fails or writes nothing, the build fails naming the
# program and how it failed beside gruvel's message (or the signal that ended it), leaves no
# partial file, and keeps the earlier chartables.c as it was or leaves none, however often it
# is run. Then a cross build that cannot run the gruvel it builds must stop at configuration,
# and one with an emulator must run gruvel through it.
#
#   cmake -DGRUVEL_SOURCE=<dir> -DSOURCE=<zelk_consumer> -DWORK=<dir> -DPREFIX=<install prefix>
#         -DEXPECTED_TABLES=<file> -DC_COMPILER=<cc> -DFAILING_GRUVEL=<script>
#         -DKILLED_GRUVEL=<script>
#         -DEMULATOR=<script> -DTOOLS=true;touch;ninja;make;strace
#         -P consumer_rebuilds_and_failures.cmake

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

function(configure bin result_var output_var)
  run(result output "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${bin}"
      "-DEXPECTED_TABLES=${EXPECTED_TABLES}" "-DCMAKE_C_COMPILER=${C_COMPILER}" ${ARGN})
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

function(check_tables bin what)
  run(result output "${CMAKE_CTEST_COMMAND}" --test-dir "${bin}" --output-on-failure)
  check("${what}: the tables are wrong:\n${output}" result EQUAL 0)
endfunction()

# check_failing_builds(<build dir> <what> <texts> <earlier text>|NO_FILE): builds twice with
# a gruvel that fails. Each build must fail, say each of the texts (gruvel's message, the
# program that failed and how), and leave no partial file, and the tables as they were: the
# earlier text, or with NO_FILE none.
function(check_failing_builds bin what texts earlier)
  set(tables "${bin}/check_tables_gruvel/chartables.c")
  foreach(attempt IN ITEMS first second)
    run(result output "${CMAKE_COMMAND}" --build "${bin}")
    string(REGEX REPLACE "[ \n]+" " " said "${output}")
    check("${what}: ${attempt} failing build succeeded:\n${output}" NOT result EQUAL 0)
    foreach(text IN LISTS texts)
      string(FIND "${said}" "${text}" at)
      check("${what}: the build does not say '${text}':\n${output}" at GREATER -1)
    endforeach()
    check("${what}: a failed run left a partial file" NOT EXISTS "${tables}.partial")
    if(NOT earlier STREQUAL "NO_FILE")
      file(READ "${tables}" kept)
      check("${what}: a failed run changed chartables.c" kept STREQUAL earlier)
    else()
      check("${what}: a failed run left a chartables.c" NOT EXISTS "${tables}")
    endif()
  endforeach()
endfunction()

# arrive(<file> <new file>): puts <new file> at <file> as package managers install: written
# beside it under a temporary name, with the old file time of its build, then renamed over it.
function(arrive file new)
  cmake_path(GET file PARENT_PATH folder)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${new}" "${file}.dpkg-new")
  execute_process(COMMAND "${GRUVEL_TOOL_touch}" -d 2001-01-01 "${file}.dpkg-new"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME "${file}.dpkg-new" "${file}")
endfunction()

# check_nothing_compiles(<build dir> <what>): the build compiles and generates nothing, and
# the one after it runs nothing.
function(check_nothing_compiles bin what)
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${what}: the build failed:\n${output}" result EQUAL 0)
  check("${what}: the build regenerated or compiled:\n${output}"
        NOT output MATCHES "Generating [^ ]+ for |Building C object|Linking")
  check_null_build("${what}, the build after" "${generator}" "${bin}")
endfunction()

# A gruvel that writes another text, as an upgrade brings: built from a copy of the sources
# whose closing comment is changed, and installed into a staging prefix.
set(new_source "${WORK}/new_gruvel_source")
copy_gruvel_sources("${new_source}")
set(writer "${new_source}/gruvel/format_table_source.cpp")
file(READ "${writer}" text)
string(REPLACE "End of chartables.c" "End of chartables.x" text "${text}")
file(WRITE "${writer}" "${text}")
set(new_build "${WORK}/new_gruvel")
configure_and_build("the new gruvel" "${new_source}" "${new_build}" -DGRUVEL_TESTS=OFF
                    -DGRUVEL_BENCH=OFF -DCMAKE_BUILD_TYPE=Release)
set(new_stage "${WORK}/new_gruvel_stage")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${new_build}" --prefix "${new_stage}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
run(result new_text "${new_stage}/bin/gruvel")
check("the new gruvel failed" result EQUAL 0 AND new_text MATCHES "End of chartables.x")
file(GLOB_RECURSE new_files RELATIVE "${new_stage}" "${new_stage}/*")

# How a new gruvel arrives in <prefix>, or as the GRUVEL_EXECUTABLE <program>.
function(upgrade way prefix program)
  if(way STREQUAL "package_manager" OR way STREQUAL "package_manager_after_removal")
    foreach(file IN LISTS new_files)
      if(way STREQUAL "package_manager_after_removal")
        file(REMOVE "${prefix}/${file}")
      endif()
    endforeach()
    foreach(file IN LISTS new_files)
      arrive("${prefix}/${file}" "${new_stage}/${file}")
    endforeach()
  elseif(way STREQUAL "cmake_install")
    run(result output "${CMAKE_COMMAND}" --install "${new_build}" --prefix "${prefix}")
    check("cmake --install of the new gruvel failed:\n${output}" result EQUAL 0)
  elseif(way STREQUAL "gruvel_executable")
    arrive("${program}" "${new_stage}/bin/gruvel")
  endif()
endfunction()

set(failure_message "gruvel: cannot write standard output: No space left on device")

# Each way a new gruvel arrives, with each build tool: the next build writes the new text and
# recompiles zelk.c, Ninja's starting no more CMake processes than the re-configure and the
# run, and the build after runs nothing.
foreach(generator IN ITEMS Ninja "Unix Makefiles")
  string(MAKE_C_IDENTIFIER "${generator}" name)
  foreach(way IN ITEMS package_manager package_manager_after_removal cmake_install
                       gruvel_executable)
    set(what "${generator}, a new gruvel by ${way}")
    set(prefix "${WORK}/${name}_${way}_prefix")
    file(COPY "${PREFIX}/" DESTINATION "${prefix}")
    set(program "${WORK}/${name}_${way}_tools/gruvel")
    set(options "")
    if(way STREQUAL "gruvel_executable")
      file(MAKE_DIRECTORY "${WORK}/${name}_${way}_tools")
      file(COPY_FILE "${PREFIX}/bin/gruvel" "${program}")
      set(options "-DGRUVEL_EXECUTABLE=${program}")
    endif()
    set(bin "${WORK}/${name}_${way}")
    configure("${bin}" result output -G "${generator}" "-DCMAKE_PREFIX_PATH=${prefix}"
              ${options})
    check("${what}: configure failed:\n${output}" result EQUAL 0)
    run(result output "${CMAKE_COMMAND}" --build "${bin}")
    check("${what}: the first build failed:\n${output}" result EQUAL 0)

    upgrade(${way} "${prefix}" "${program}")
    traced_build(result output started "${bin}")
    check("${what}: the build failed:\n${output}" result EQUAL 0)
    set(tables "${bin}/check_tables_gruvel/chartables.c")
    file(READ "${tables}" text)
    check("${what}: the tables were not regenerated with the new text:\n${output}"
          text STREQUAL new_text)
    check("${what}: zelk.c was not recompiled:\n${output}" output MATCHES "zelk\\.c\\.o")
    list(FILTER started INCLUDE REGEX "execve\\(\"${CMAKE_COMMAND}\"")
    list(LENGTH started count)
    # The cmake --build itself, the re-configure and the run.
    check("${what}: the build started ${count} CMake processes, want 3 at most: ${started}"
          count LESS_EQUAL 3 OR NOT generator STREQUAL "Ninja")
    check_null_build("${what}, the build after" "${generator}" "${bin}")
  endforeach()
endforeach()

foreach(generator IN ITEMS Ninja "Unix Makefiles")
  string(MAKE_C_IDENTIFIER "${generator}" name)
  set(bin "${WORK}/${name}")
  set(tables "${bin}/check_tables_gruvel/chartables.c")
  # A prefix of its own, whose gruvel this build may replace.
  set(prefix "${WORK}/${name}_prefix")
  file(COPY "${PREFIX}/" DESTINATION "${prefix}")
  set(gruvel "${prefix}/bin/gruvel")

  configure("${bin}" result output -G "${generator}" "-DCMAKE_PREFIX_PATH=${prefix}")
  check("${generator}: configure failed:\n${output}" result EQUAL 0)
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: first build failed:\n${output}" result EQUAL 0)
  check("${generator}: first build did not run gruvel:\n${output}"
        output MATCHES "Generating chartables.c")
  check_tables("${bin}" "${generator}")
  file(READ "${tables}" generated)

  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: second build failed:\n${output}" result EQUAL 0)
  check("${generator}: a build with nothing changed did work:\n${output}"
        NOT output MATCHES "Generating|Building C object")

  # Touched, the same gruvel makes the same text, and so does one beside it: nothing to do.
  file(TOUCH "${gruvel}")
  check_nothing_compiles("${bin}" "${generator}, a touched gruvel")
  arrive("${prefix}/bin/gruvel-neighbour" "${GRUVEL_TOOL_true}")
  check_nothing_compiles("${bin}" "${generator}, a program installed beside gruvel")

  file(REMOVE "${tables}")
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: build after deleting chartables.c failed:\n${output}" result EQUAL 0)
  check("${generator}: a deleted chartables.c was not made again:\n${output}"
        output MATCHES "Generating chartables.c" AND EXISTS "${tables}")
  check_tables("${bin}" "${generator}, tables made again")

  # A new gruvel that writes part of the text and fails. Ninja keeps the earlier file; under
  # Make the re-configure that sees the new gruvel has deleted it, as CMake's Makefiles do
  # with the output of every rule whose command changed.
  set(kept "${generated}")
  if(NOT generator STREQUAL "Ninja")
    set(kept NO_FILE)
  endif()
  file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")
  file(TOUCH "${gruvel}")
  set(failure "${failure_message};${gruvel} exited with status 1")
  check_failing_builds("${bin}" "${generator}" "${failure}" "${kept}")
  # A program that exits 0 having written nothing.
  file(COPY_FILE "${GRUVEL_TOOL_true}" "${gruvel}")
  check_failing_builds("${bin}" "${generator}, a gruvel that writes nothing"
                       "${gruvel} exited with status 0 but wrote nothing" "${kept}")
  # One ended by a signal part-way through the text.
  file(COPY_FILE "${KILLED_GRUVEL}" "${gruvel}")
  check_failing_builds("${bin}" "${generator}, a gruvel killed part-way"
                       "${gruvel} failed: Subprocess killed" "${kept}")
  file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")

  set(fresh "${WORK}/${name}_fresh")
  configure("${fresh}" result output -G "${generator}" "-DCMAKE_PREFIX_PATH=${prefix}")
  check("${generator}: configure of a fresh build failed:\n${output}" result EQUAL 0)
  check_failing_builds("${fresh}" "${generator}, fresh" "${failure}" NO_FILE)
endforeach()

# Cross builds: the gruvel that the build would make cannot run here.
configure("${WORK}/cross" result output -G Ninja "-DGRUVEL_SOURCE_DIR=${GRUVEL_SOURCE}"
          -DCMAKE_SYSTEM_NAME=Linux)
check("a cross build without GRUVEL_EXECUTABLE configured:\n${output}" NOT result EQUAL 0)
check("a cross build stopped without saying why:\n${output}"
      output MATCHES "cross-compiles.*GRUVEL_EXECUTABLE")
configure("${WORK}/cross_host_gruvel" result output -G Ninja
          "-DGRUVEL_SOURCE_DIR=${GRUVEL_SOURCE}" -DCMAKE_SYSTEM_NAME=Linux
          "-DGRUVEL_EXECUTABLE=${PREFIX}/bin/gruvel")
check("a cross build with GRUVEL_EXECUTABLE did not configure:\n${output}" result EQUAL 0)
# An emulator runs the gruvel that the cross build makes.
set(emulated "${WORK}/cross_emulator")
set(notes "${emulated}/emulator_notes.txt")
configure("${emulated}" result output -G Ninja "-DGRUVEL_SOURCE_DIR=${GRUVEL_SOURCE}"
          -DCMAKE_SYSTEM_NAME=Linux "-DCMAKE_CROSSCOMPILING_EMULATOR=${EMULATOR}")
check("a cross build with an emulator did not configure:\n${output}" result EQUAL 0)
run(result output "${CMAKE_COMMAND}" --build "${emulated}" --target check_tables)
check("a cross build with an emulator did not build:\n${output}" result EQUAL 0)
run(result output "${emulated}/check_tables" "${EXPECTED_TABLES}")
check("the emulated gruvel's tables: ${output}" result EQUAL 0)
file(STRINGS "${notes}" ran)
check("the emulator did not run gruvel: ${ran}" ran MATCHES "gruvel/gruvel$")

finish_checks()
