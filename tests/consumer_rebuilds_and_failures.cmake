# Builds the zelk consumer against an installed gruvel with Ninja and with Make, and checks
# what each build tool does across rebuilds: nothing when nothing changed, nor when gruvel is
# only touched; new tables and a recompiled zelk.c, once, when a new gruvel is installed, even
# with file times older than the tables; the tables made again when deleted by hand; and, when
# gruvel fails or writes nothing, a failed build that names the program and how it failed
# beside gruvel's message, keeps the earlier chartables.c as it was, or leaves none, and no
# partial file, however often it is run. Then a cross build that cannot run the gruvel it
# builds must stop at configuration, and one with an emulator must run gruvel through it.
#
#   cmake -DGRUVEL_SOURCE=<dir> -DSOURCE=<zelk_consumer> -DWORK=<dir> -DPREFIX=<install prefix>
#         -DEXPECTED_TABLES=<file> -DC_COMPILER=<cc> -DFAILING_GRUVEL=<script>
#         -DEMULATOR=<script> -DTOOLS=true;touch -P consumer_rebuilds_and_failures.cmake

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

# check_failing_builds(<build dir> <what> <texts> [<earlier text>]): builds twice with a
# gruvel that fails. Each build must fail, say each of the texts (gruvel's message, the
# program that failed and how), and leave no partial file, and the tables as they were: the
# earlier text where there was one, else none.
function(check_failing_builds bin what texts)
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

  # Touched, the same gruvel makes the same text: nothing to do.
  file(TOUCH "${gruvel}")
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: a touched gruvel regenerated the tables:\n${output}"
        result EQUAL 0 AND NOT output MATCHES "Generating|Building C object")
  # A new gruvel installed with file times older than the tables, as a distribution package
  # carries them, regenerates them once.
  file(APPEND "${gruvel}" "new version")
  execute_process(COMMAND "${GRUVEL_TOOL_touch}" -d "2001-01-01" "${gruvel}" COMMAND_ERROR_IS_FATAL ANY)
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: build after a new gruvel failed:\n${output}" result EQUAL 0)
  check("${generator}: a new gruvel with old file times did not regenerate and recompile:
${output}" output MATCHES "Generating chartables.c for check_tables" AND output MATCHES "zelk\\.c\\.o")
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: a new gruvel regenerated the tables twice:\n${output}"
        result EQUAL 0 AND NOT output MATCHES "Generating|Building C object")

  file(REMOVE "${tables}")
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${generator}: build after deleting chartables.c failed:\n${output}" result EQUAL 0)
  check("${generator}: a deleted chartables.c was not made again:\n${output}"
        output MATCHES "Generating chartables.c" AND EXISTS "${tables}")
  check_tables("${bin}" "${generator}, tables made again")

  # A new gruvel that writes part of the text and fails.
  file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")
  file(TOUCH "${gruvel}")
  set(failure "${failure_message};${gruvel} exited with status 1")
  check_failing_builds("${bin}" "${generator}" "${failure}" "${generated}")
  # A program that exits 0 having written nothing.
  file(COPY_FILE "${GRUVEL_TOOL_true}" "${gruvel}")
  check_failing_builds("${bin}" "${generator}, a gruvel that writes nothing"
                       "${gruvel} exited with status 0 but wrote nothing" "${generated}")
  file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")

  set(fresh "${WORK}/${name}_fresh")
  configure("${fresh}" result output -G "${generator}" "-DCMAKE_PREFIX_PATH=${prefix}")
  check("${generator}: configure of a fresh build failed:\n${output}" result EQUAL 0)
  check_failing_builds("${fresh}" "${generator}, fresh" "${failure}")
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
