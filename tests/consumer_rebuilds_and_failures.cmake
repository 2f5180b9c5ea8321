# Builds the zelk consumer against an installed gruvel with Ninja and with Make, and checks
# what each build tool does across rebuilds: nothing when nothing changed; new tables and a
# recompiled zelk.c when gruvel changed; and, when gruvel fails, a failed build that keeps
# the earlier chartables.c as it was, or leaves none, and no partial file, however often it is
# run. Then a cross build that cannot run the gruvel it builds must stop at configuration,
# and one with an emulator must run gruvel through it.
#
#   cmake -DSOURCE=<zelk_consumer> -DWORK=<dir> -DPREFIX=<install prefix>
#         -DEXPECTED_TABLES=<file> -DC_COMPILER=<cc> -DFAILING_GRUVEL=<script>
#         -DEMULATOR=<script>
#         -P consumer_rebuilds_and_failures.cmake

cmake_minimum_required(VERSION 3.25)

# check(<message> <condition>...): counts a failure when the condition does not hold.
function(check message)
  if(NOT (${ARGN}))
    message(SEND_ERROR "${message}")
    set_property(GLOBAL APPEND PROPERTY failed_checks "${message}")
  endif()
endfunction()

# run(<result var> <output var> <command>...): runs a command, its output kept.
function(run result_var output_var)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

function(configure bin result_var output_var)
  run(result output "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${bin}" -DCMAKE_PREFIX_PATH=${PREFIX}
      -DEXPECTED_TABLES=${EXPECTED_TABLES} -DCMAKE_C_COMPILER=${C_COMPILER} ${ARGN})
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# check_failing_builds(<build dir> <what> [<earlier text>]): builds twice with a failing
# gruvel. Each build must fail with gruvel's message and leave no partial file, and the tables
# as they were: the earlier text where there was one, else none.
function(check_failing_builds bin what)
  set(tables "${bin}/check_tables_gruvel/chartables.c")
  foreach(attempt IN ITEMS first second)
    run(result output "${CMAKE_COMMAND}" --build "${bin}")
    check("${what}: ${attempt} failing build succeeded:\n${output}" NOT result EQUAL 0)
    string(FIND "${output}" "${failure_message}" at)
    check("${what}: gruvel's message is not in the build's:\n${output}" at GREATER -1)
    check("${what}: a failed run left a partial file" NOT EXISTS "${tables}.partial")
    if(ARGC GREATER 2)
      set(earlier "${ARGV2}")
      file(READ "${tables}" kept)
      check("${what}: a failed run changed chartables.c" kept STREQUAL earlier)
    else()
      check("${what}: a failed run left a chartables.c" NOT EXISTS "${tables}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(stand_in "${WORK}/failing_gruvel.sh")
file(COPY "${FAILING_GRUVEL}" DESTINATION "${WORK}")
set(failure_message "gruvel: cannot write standard output: No space left on device")

foreach(generator IN ITEMS Ninja "Unix Makefiles")
  string(MAKE_C_IDENTIFIER "${generator}" name)
  set(bin "${WORK}/${name}")
  set(tables "${bin}/check_tables_gruvel/chartables.c")

  configure("${bin}" result output -G "${generator}")
  check("${generator}: configure failed:\n${output}" result EQUAL 0)
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: first build failed:\n${output}" result EQUAL 0)
  check("${generator}: first build did not run gruvel:\n${output}"
        output MATCHES "Generating chartables.c")
  run(result output "${bin}/check_tables" "${EXPECTED_TABLES}")
  check("${generator}: ${output}" result EQUAL 0)
  file(READ "${tables}" generated)

  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: second build failed:\n${output}" result EQUAL 0)
  check("${generator}: a build with nothing changed did work:\n${output}"
        NOT output MATCHES "Generating|Building C object")

  file(TOUCH "${PREFIX}/bin/gruvel")
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: build after a new gruvel failed:\n${output}" result EQUAL 0)
  check("${generator}: a new gruvel did not regenerate and recompile:\n${output}"
        output MATCHES "Generating chartables.c" AND output MATCHES "zelk\\.c\\.o")

  # A gruvel that writes part of the text and fails, newer than the generated file.
  file(TOUCH "${stand_in}")
  configure("${bin}" result output "-DGRUVEL_EXECUTABLE=${stand_in}")
  check("${generator}: configure with the stand-in failed:\n${output}" result EQUAL 0)
  check_failing_builds("${bin}" "${generator}" "${generated}")

  set(fresh "${WORK}/${name}_fresh")
  configure("${fresh}" result output -G "${generator}" "-DGRUVEL_EXECUTABLE=${stand_in}")
  check("${generator}: configure of a fresh build failed:\n${output}" result EQUAL 0)
  check_failing_builds("${fresh}" "${generator}, fresh")
endforeach()

# Cross builds: the gruvel that the build would make cannot run here.
get_filename_component(gruvel_source "${SOURCE}/../.." ABSOLUTE)
configure("${WORK}/cross" result output -G Ninja "-DGRUVEL_SOURCE_DIR=${gruvel_source}"
          -DCMAKE_SYSTEM_NAME=Linux)
check("a cross build without GRUVEL_EXECUTABLE configured:\n${output}" NOT result EQUAL 0)
check("a cross build stopped without saying why:\n${output}"
      output MATCHES "cross-compiles.*GRUVEL_EXECUTABLE")
configure("${WORK}/cross_host_gruvel" result output -G Ninja
          "-DGRUVEL_SOURCE_DIR=${gruvel_source}" -DCMAKE_SYSTEM_NAME=Linux
          "-DGRUVEL_EXECUTABLE=${PREFIX}/bin/gruvel")
check("a cross build with GRUVEL_EXECUTABLE did not configure:\n${output}" result EQUAL 0)
# An emulator runs the gruvel that the cross build makes.
set(emulated "${WORK}/cross_emulator")
set(notes "${emulated}/emulator_notes.txt")
configure("${emulated}" result output -G Ninja "-DGRUVEL_SOURCE_DIR=${gruvel_source}"
          -DCMAKE_SYSTEM_NAME=Linux "-DCMAKE_CROSSCOMPILING_EMULATOR=${EMULATOR}")
check("a cross build with an emulator did not configure:\n${output}" result EQUAL 0)
run(result output "${CMAKE_COMMAND}" --build "${emulated}" --target check_tables)
check("a cross build with an emulator did not build:\n${output}" result EQUAL 0)
run(result output "${emulated}/check_tables" "${EXPECTED_TABLES}")
check("the emulated gruvel's tables: ${output}" result EQUAL 0)
file(STRINGS "${notes}" ran)
check("the emulator did not run gruvel: ${ran}" ran MATCHES "gruvel/gruvel$")

get_property(failed GLOBAL PROPERTY failed_checks)
list(LENGTH failed failures)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} checks failed")
endif()
message(STATUS "all checks passed")
