# A build against an installed gruvel, then what the build does when its gruvel is touched,
# gets a neighbour, loses its output, or fails. A touched gruvel, or another program installed
# beside it, compiles and generates nothing; a chartables.c deleted by hand is made again.
# When gruvel fails, writes nothing or is killed part-way, the build fails naming the program
# and how it failed beside gruvel's message, leaves no partial file, and keeps the earlier
# chartables.c as it was or leaves none, however often it is run; a temporary file that a
# killed run left is removed by the next run, and by clean.

# check_nothing_compiles(<build dir> <what>): the build compiles and generates nothing, and
# the one after it runs nothing.
function(check_nothing_compiles bin what)
  run(result output "${CONSUMER_CMAKE}" --build "${bin}")
  check("${what}: the build failed:\n${output}" result EQUAL 0)
  check("${what}: the build regenerated or compiled:\n${output}"
        NOT output MATCHES "Generating [^ ]+ for |Building C object|Linking")
  check_null_build("${what}, the build after" "${GENERATOR}" "${bin}")
endfunction()

set(tables "${bin}/check_tables_gruvel/chartables.c")
# A prefix of its own, whose gruvel this test may replace.
set(prefix "${WORK}/prefix")
file(COPY "${PREFIX}/" DESTINATION "${prefix}")
set(gruvel "${prefix}/bin/gruvel")

configure_consumer("${bin}" result output ${options} "-DCMAKE_PREFIX_PATH=${prefix}")
check("${GENERATOR}: configure failed:\n${output}" result EQUAL 0)
run(result output "${CONSUMER_CMAKE}" --build "${bin}")
check("${GENERATOR}: first build failed:\n${output}" result EQUAL 0)
check("${GENERATOR}: configuration did not write the tables, and the first build did not run gruvel:\n${output}"
      output MATCHES "Generating chartables.c" OR EXISTS "${tables}")
check_consumer_tables("${bin}" "${GENERATOR}")
file(READ "${tables}" generated)

run(result output "${CONSUMER_CMAKE}" --build "${bin}")
check("${GENERATOR}: second build failed:\n${output}" result EQUAL 0)
check("${GENERATOR}: a build with nothing changed did work:\n${output}"
      NOT output MATCHES "Generating|Building C object")

# Touched, the same gruvel makes the same text, and so does one beside it: nothing to do.
file(TOUCH "${gruvel}")
check_nothing_compiles("${bin}" "${GENERATOR}, a touched gruvel")
arrive("${prefix}/bin/gruvel-neighbour" "${GRUVEL_TOOL_true}")
check_nothing_compiles("${bin}" "${GENERATOR}, a program installed beside gruvel")

file(REMOVE "${tables}")
run(result output "${CONSUMER_CMAKE}" --build "${bin}")
check("${GENERATOR}: build after deleting chartables.c failed:\n${output}" result EQUAL 0)
check("${GENERATOR}: a deleted chartables.c was not made again:\n${output}"
      output MATCHES "Generating chartables.c" AND EXISTS "${tables}")
check_consumer_tables("${bin}" "${GENERATOR}, tables made again")

# A new gruvel that writes part of the text and fails. Ninja keeps the earlier file; under
# Make the re-configure that sees the new gruvel has deleted it, as CMake's Makefiles do
# with the output of every rule whose command changed.
set(kept "${generated}")
if(NOT GENERATOR STREQUAL "Ninja")
  set(kept NO_FILE)
endif()
set(message "gruvel: cannot write standard output: No space left on device")
file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")
file(TOUCH "${gruvel}")
set(build "${CONSUMER_CMAKE}" --build "${bin}")
check_failing_twice("${GENERATOR}, a failing gruvel" "${tables}" "${tables}.*.partial" "${kept}"
                    "${message};${gruvel} exited with status 1" ${build})
# A program that exits 0 having written nothing.
file(COPY_FILE "${GRUVEL_TOOL_true}" "${gruvel}")
check_failing_twice("${GENERATOR}, a gruvel that writes nothing" "${tables}" "${tables}.*.partial"
                    "${kept}" "${gruvel} exited with status 0 but wrote nothing" ${build})
# One ended by a signal part-way through the text.
file(COPY_FILE "${KILLED_GRUVEL}" "${gruvel}")
check_failing_twice("${GENERATOR}, a gruvel killed part-way" "${tables}" "${tables}.*.partial"
                    "${kept}" "${gruvel} exited with status 137, as one ended by signal 9 does"
                    ${build})

# What a run killed with its build leaves (its process is gone: no process has a number
# above the system's largest): the next run removes it, and so does clean.
file(COPY_FILE "${PREFIX}/bin/gruvel" "${gruvel}")
run(result output "${CONSUMER_CMAKE}" --build "${bin}")
check("${GENERATOR}: the build with gruvel back failed:\n${output}" result EQUAL 0)
file(STRINGS /proc/sys/kernel/pid_max pid_max)
math(EXPR gone "${pid_max} + 1")
set(left_behind "${tables}.${gone}.partial")
file(REMOVE "${tables}")
file(WRITE "${left_behind}" "/*****")
run(result output "${CONSUMER_CMAKE}" --build "${bin}")
check("${GENERATOR}: the build after a killed run failed:\n${output}" result EQUAL 0)
check("${GENERATOR}: the run after a killed one left ${left_behind}" NOT EXISTS "${left_behind}")
file(WRITE "${left_behind}" "/*****")
run(result output "${CONSUMER_CMAKE}" --build "${bin}" --target clean)
check("${GENERATOR}: clean failed:\n${output}" result EQUAL 0)
check("${GENERATOR}: clean left ${left_behind}" NOT EXISTS "${left_behind}")

# A fresh build with a failing gruvel makes no file at all.
file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")
set(fresh "${WORK}/fresh")
configure_consumer("${fresh}" result output ${options} "-DCMAKE_PREFIX_PATH=${prefix}")
check("${GENERATOR}: configure of a fresh build failed:\n${output}" result EQUAL 0)
set(fresh_tables "${fresh}/check_tables_gruvel/chartables.c")
check_failing_twice("${GENERATOR}, fresh" "${fresh_tables}" "${fresh_tables}.*.partial" NO_FILE
                    "${message};${gruvel} exited with status 1" "${CONSUMER_CMAKE}" --build
                    "${fresh}")
