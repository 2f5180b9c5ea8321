# A build against an installed gruvel, then what the build does when its gruvel is touched,
# gets a neighbour, loses its output, or fails. A touched gruvel, or another program installed
# beside it, compiles and generates nothing; a chartables.c deleted by hand is made again.
# A gruvel that fails at configuration stops it, naming the program, how it failed and what
# it said. When gruvel fails, writes nothing or is killed part-way at build time, the build
# fails naming the program and how it failed beside gruvel's message, leaves no partial file,
# and keeps the earlier chartables.c as it was or leaves none, however often it is run; a
# temporary file that a killed run left is removed by the next run, and by clean.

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

configure_case("${bin}" result output ${options} "-DCMAKE_PREFIX_PATH=${prefix}")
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

# A new gruvel that writes part of the text and fails, arrived with a new file time: the
# re-configure that sees it runs it, and stops naming it, how it failed and what it said,
# before the build files change; the earlier file stays as it was.
set(message "gruvel: cannot write standard output: No space left on device")
file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")
file(TOUCH "${gruvel}")
set(build "${CONSUMER_CMAKE}" --build "${bin}")
check_failing_twice("${GENERATOR}, a failing gruvel at configuration" "${tables}"
                    "${tables}.*.partial" "${generated}"
                    "${message};${gruvel}, which exited with status 1" ${build})
file(COPY_FILE "${PREFIX}/bin/gruvel" "${gruvel}")
run(result output ${build})
check("${GENERATOR}: the build with gruvel back failed:\n${output}" result EQUAL 0)

# A program that fails when the rule runs it: overwritten in place, keeping its file time, as
# nothing sees, and the tables deleted. The build names the program and how it failed beside
# gruvel's message and leaves no file, partial or whole, however often it runs; with gruvel
# back, the next build makes the tables again.
# overwrite_unseen(<file> <new file>): <new file>'s bytes put into <file> with its old time.
function(overwrite_unseen file new)
  file(TIMESTAMP "${file}" time "%Y-%m-%d %H:%M:%S" UTC)
  execute_process(COMMAND "${GRUVEL_TOOL_cp}" "${new}" "${file}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${GRUVEL_TOOL_touch}" -d "${time} UTC" "${file}"
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
foreach(failing IN ITEMS failing writes_nothing killed)
  if(failing STREQUAL "failing")
    overwrite_unseen("${gruvel}" "${FAILING_GRUVEL}")
    set(says "${message};${gruvel} exited with status 1")
  elseif(failing STREQUAL "writes_nothing")
    overwrite_unseen("${gruvel}" "${GRUVEL_TOOL_true}")
    set(says "${gruvel} exited with status 0 but wrote nothing")
  else()
    overwrite_unseen("${gruvel}" "${KILLED_GRUVEL}")
    set(says "${gruvel} exited with status 137, as one ended by signal 9 does")
  endif()
  file(REMOVE "${tables}")
  check_failing_twice("${GENERATOR}, a gruvel that fails at build time (${failing})"
                      "${tables}" "${tables}.*.partial" NO_FILE "${says}" ${build})
  overwrite_unseen("${gruvel}" "${PREFIX}/bin/gruvel")
  run(result output ${build})
  check("${GENERATOR}: the build with gruvel back failed:\n${output}" result EQUAL 0)
  read_text(kept "${tables}")
  check("${GENERATOR}: the tables made again after ${failing} are not gruvel's"
        kept STREQUAL generated)
endforeach()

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

# A fresh build with a failing gruvel stops at configuration and makes no file at all.
file(COPY_FILE "${FAILING_GRUVEL}" "${gruvel}")
set(fresh "${WORK}/fresh")
configure_case("${fresh}" result output ${options} "-DCMAKE_PREFIX_PATH=${prefix}")
check("${GENERATOR}: configure of a fresh build with a failing gruvel passed:\n${output}"
      NOT result EQUAL 0)
check_says("${GENERATOR}: the stopped configuration" "${output}"
           "gruvel::gruvel is the program ${gruvel}, which exited with status 1 \\(it said \"${message}\"\\)")
file(GLOB_RECURSE made "${fresh}/check_tables_gruvel/*")
check("${GENERATOR}: the stopped configuration made ${made}" NOT made)
