# Builds the zelk consumer against an installed gruvel with Ninja and with Make, and checks
# what each build tool does across rebuilds: nothing when nothing changed; new tables and a
# recompiled zelk.c when gruvel changed; the tables made again when deleted by hand; and, when
# gruvel fails, a failed build that names the program and its status beside gruvel's message,
# keeps the earlier chartables.c as it was, or leaves none, and no partial file, however often
# it is run. Then a cross build that cannot run the gruvel it builds must stop at
# configuration, and one with an emulator must run gruvel through it.
#
#   cmake -DGRUVEL_SOURCE=<dir> -DSOURCE=<zelk_consumer> -DWORK=<dir> -DPREFIX=<install prefix>
#         -DEXPECTED_TABLES=<file> -DC_COMPILER=<cc> -DFAILING_GRUVEL=<script>
#         -DEMULATOR=<script> -P consumer_rebuilds_and_failures.cmake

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

# check_failing_builds(<build dir> <what> <program> [<earlier text>]): builds twice with a
# failing gruvel. Each build must fail with gruvel's message and the program that failed,
# and leave no partial file, and the tables as they were: the earlier text where there was
# one, else none.
function(check_failing_builds bin what program)
  set(tables "${bin}/check_tables_gruvel/chartables.c")
  foreach(attempt IN ITEMS first second)
    run(result output "${CMAKE_COMMAND}" --build "${bin}")
    string(REGEX REPLACE "[ \n]+" " " said "${output}")
    check("${what}: ${attempt} failing build succeeded:\n${output}" NOT result EQUAL 0)
    string(FIND "${said}" "${failure_message}" at)
    check("${what}: gruvel's message is not in the build's:\n${output}" at GREATER -1)
    string(FIND "${said}" "${program} exited with status 1" at)
    check("${what}: the build does not name ${program} and its status:\n${output}"
          at GREATER -1)
    check("${what}: a failed run left a partial file" NOT EXISTS "${tables}.partial")
    if(ARGC GREATER 3)
      set(earlier "${ARGV3}")
      file(READ "${tables}" kept)
      check("${what}: a failed run changed chartables.c" kept STREQUAL earlier)
    else()
      check("${what}: a failed run left a chartables.c" NOT EXISTS "${tables}")
    endif()
  endforeach()
endfunction()

set(failure_message "gruvel: cannot write standard output: No space left on device")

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

  file(TOUCH "${gruvel}")
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: build after a new gruvel failed:\n${output}" result EQUAL 0)
  check("${generator}: a new gruvel did not regenerate and recompile:\n${output}"
        output MATCHES "Generating chartables.c" AND output MATCHES "zelk\\.c\\.o")

  file(REMOVE "${tables}")
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: build after deleting chartables.c failed:\n${output}" result EQUAL 0)
  check("${generator}: a deleted chartables.c was not made again:\n${output}"
        output MATCHES "Generating chartables.c" AND EXISTS "${tables}")
  check_tables("${bin}" "${generator}, tables made again")

  # A new gruvel that writes part of the text and fails.
  file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")
  file(TOUCH "${gruvel}")
  check_failing_builds("${bin}" "${generator}" "${gruvel}" "${generated}")

  set(fresh "${WORK}/${name}_fresh")
  configure("${fresh}" result output -G "${generator}" "-DCMAKE_PREFIX_PATH=${prefix}")
  check("${generator}: configure of a fresh build failed:\n${output}" result EQUAL 0)
  check_failing_builds("${fresh}" "${generator}, fresh" "${gruvel}")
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
