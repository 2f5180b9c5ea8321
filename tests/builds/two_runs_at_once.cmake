# Two runs of one rule at once, as when a build is resumed while the run of a killed one goes
# on: each writes a file of its own, both succeed, and the output is the whole text with no
# temporary file left beside it.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

# A gruvel slow enough that both runs have their temporary files open at once.
set(slow_gruvel "${WORK}/slow_gruvel")
file(WRITE "${slow_gruvel}" "#!/bin/sh\nsleep 1\nexec '${PREFIX}/bin/gruvel'\n")
file(CHMOD "${slow_gruvel}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(output "${WORK}/generated/chartables.c")
file(REMOVE_RECURSE "${WORK}/generated")
set(run_rule "${CMAKE_COMMAND}" "-DGRUVEL_COMMAND=${slow_gruvel}" "-DOUTPUT=${output}"
             -P "${PREFIX}/share/cmake/gruvel/gruvel_run.cmake")
# execute_process() starts its commands together, as a pipeline.
execute_process(COMMAND ${run_rule} COMMAND ${run_rule} RESULTS_VARIABLE results
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
list(JOIN results "," results)
check("two runs at once: results ${results}, want 0,0:\n${said}" results STREQUAL "0,0")
execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE want)
read_text(generated "${output}")
check("two runs at once left ${output} other than gruvel's text" generated STREQUAL want)
file(GLOB left "${WORK}/generated/*.partial")
check("two runs at once left ${left}" NOT left)

finish_checks()
