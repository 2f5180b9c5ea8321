# Two runs of one rule at once, as when a build is resumed while the run of a killed one goes
# on: each writes a file of its own, both succeed, and the output is the whole text with no
# temporary file left beside it; under both forms of the rule.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

# A gruvel slow enough that both runs have their temporary files open at once.
set(slow_gruvel "${WORK}/slow_gruvel")
file(WRITE "${slow_gruvel}" "#!/bin/sh\nsleep 1\nexec '${PREFIX}/bin/gruvel'\n")
file(CHMOD "${slow_gruvel}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE want)
# Both forms of the rule: the shell's, where the build runs commands through a POSIX shell,
# and CMake's elsewhere.
set(module "${PREFIX}/share/cmake/gruvel")
foreach(form IN ITEMS sh cmake)
  set(output "${WORK}/${form}/chartables.c")
  if(form STREQUAL "sh")
    set(run_rule "${GRUVEL_TOOL_sh}" "${module}/gruvel_run.sh" "${output}" 1 - - "${slow_gruvel}")
  else()
    set(run_rule "${CMAKE_COMMAND}" "-DGRUVEL_COMMAND=${slow_gruvel}" "-DOUTPUT=${output}"
                 -P "${module}/gruvel_run.cmake")
  endif()
  file(MAKE_DIRECTORY "${WORK}/${form}")
  # execute_process() starts its commands together, as a pipeline.
  execute_process(COMMAND ${run_rule} COMMAND ${run_rule} RESULTS_VARIABLE results
                  OUTPUT_VARIABLE said ERROR_VARIABLE said)
  list(JOIN results "," results)
  check("${form}: two runs at once: results ${results}, want 0,0:\n${said}"
        results STREQUAL "0,0")
  read_text(generated "${output}")
  check("${form}: two runs at once left ${output} other than gruvel's text"
        generated STREQUAL want)
  file(GLOB left "${WORK}/${form}/*.partial")
  check("${form}: two runs at once left ${left}" NOT left)
endforeach()

finish_checks()
