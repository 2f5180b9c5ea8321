# The rule's two forms, run as the build runs them, by one table of cases: gruvel_run.sh,
# where Make or Ninja runs commands through a POSIX shell, and gruvel_run.cmake, CMake's own
# script, which serves everywhere else and runs on any host. Each case starts from an output
# holding an earlier text (or none) and says what the run must leave:
#
#   writes                a fresh output is gruvel's text
#   fails_1, fails_2      part of the text, then status 1 or 2: the run fails naming the
#                         program and its status, and the earlier output stays as it was
#   killed                part of the text, then SIGKILL: the same, the signal named
#   writes_nothing        status 0 and no text: a failure all the same
#   same_text_kept        the text already there, with KEEP (Ninja): left as it was, its time too
#   same_text_make        the text already there, without KEEP (Make): written, with a new time
#   leftovers             temporary files of earlier runs, of a process gone and of one that
#                         lives (a zombie's number answers as a live one): all removed
#   unwritable            a folder the run may not write (as another user): named as such,
#                         gruvel not run, the program not blamed
#   later_run_wins        a run begun while a slow one goes on, as a build restarted after the
#                         killed build's group left its run going: the later text stays
#   two_at_once           two runs started together: both succeed with the whole text
#
# and no case leaves a temporary file beside the output.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE text)
set(earlier "/* an earlier text */\n")
set(module "${PREFIX}/share/cmake/gruvel")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)

# script(<var> <name> <lines>): a program of its own, <name>, running the shell <lines>.
function(script var name lines)
  set(file "${WORK}/programs/${name}")
  file(WRITE "${file}" "#!/bin/sh\n${lines}\n")
  file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(${var} "${file}" PARENT_SCOPE)
endfunction()
script(gruvel gruvel "exec '${PREFIX}/bin/gruvel'")
script(fails_2 fails_2 "'${PREFIX}/bin/gruvel' | head -c 100\nexit 2")
script(nothing nothing "exit 0")
script(slow slow "sleep 1\nexec '${PREFIX}/bin/gruvel'")
script(slow_old slow_old "sleep 3\necho '/* an older text */'")

# rule(<var> <form> <output> <keep> <program>): the command line of the rule of <form>.
function(rule var form output keep program)
  if(form STREQUAL "sh")
    set(${var} "${GRUVEL_TOOL_sh}" "${module}/gruvel_run.sh" "${output}" ${keep} - -
               "${program}" PARENT_SCOPE)
  else()
    set(${var} "${CMAKE_COMMAND}" "-DGRUVEL_COMMAND=${program}" "-DOUTPUT=${output}"
               "-DKEEP_SAME_TEXT=${keep}" -P "${module}/gruvel_run.cmake" PARENT_SCOPE)
  endif()
endfunction()

foreach(form IN ITEMS sh cmake)
  foreach(case IN ITEMS writes fails_1 fails_2 killed writes_nothing same_text_kept
                        same_text_make leftovers unwritable later_run_wins two_at_once)
    set(what "${form}, ${case}")
    set(folder "${WORK}/${form}/${case}")
    set(output "${folder}/chartables.c")
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
    # What the case starts from, runs and must leave: the output's text, or NO_FILE.
    set(start "${earlier}")
    set(keep 1)
    set(program "${gruvel}")
    set(want_result 0)
    set(want_text "${text}")
    set(says "")
    set(before "")
    if(case STREQUAL "writes")
      set(start NO_FILE)
    elseif(case STREQUAL "fails_1")
      set(program "${FAILING_GRUVEL}")
      set(says "gruvel: cannot write standard output" "${program} exited with status 1"
               "${output} was not written")
    elseif(case STREQUAL "fails_2")
      set(program "${fails_2}")
      set(says "${program} exited with status 2")
    elseif(case STREQUAL "killed")
      set(program "${KILLED_GRUVEL}")
      set(says "${program} ")
      if(form STREQUAL "sh")
        list(APPEND says "exited with status 137, as one ended by signal 9 does")
      else()
        list(APPEND says "failed: ")
      endif()
    elseif(case STREQUAL "writes_nothing")
      set(program "${nothing}")
      set(says "${program} exited with status 0 but wrote nothing")
    elseif(case MATCHES "^same_text")
      set(start "${text}")
      if(case STREQUAL "same_text_make")
        set(keep 0)
      endif()
    elseif(case STREQUAL "leftovers")
      # No process has a number above the system's largest; 1 is always running.
      file(STRINGS /proc/sys/kernel/pid_max pid_max)
      math(EXPR gone "${pid_max} + 1")
      foreach(run IN ITEMS ${gone} 1 0123456789ab)
        file(WRITE "${output}.${run}.partial" "/*****")
      endforeach()
    elseif(case STREQUAL "unwritable")
      if(NOT uid STREQUAL "0")
        message(STATUS "NOT RUN: ${what}, which acts as another user, as only root can")
        continue()
      endif()
      set(says "cannot create ${output}." "gruvel was not run")
    elseif(case STREQUAL "later_run_wins")
      rule(before ${form} "${output}" 1 "${slow_old}")
    elseif(case STREQUAL "two_at_once")
      set(program "${slow}")
      rule(before ${form} "${output}" 1 "${program}")
    endif()
    if(NOT says STREQUAL "")
      set(want_result 1)
      set(want_text "${start}")
    endif()
    if(NOT start STREQUAL "NO_FILE")
      file(WRITE "${output}" "${start}")
      execute_process(COMMAND "${GRUVEL_TOOL_touch}" -d 2001-01-01 "${output}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()

    rule(command ${form} "${output}" ${keep} "${program}")
    if(case STREQUAL "unwritable")
      execute_process(COMMAND chown nobody "${folder}" COMMAND_ERROR_IS_FATAL ANY)
      file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
           GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
      list(PREPEND command "${GRUVEL_TOOL_setpriv}" --bounding-set=-all --inh-caps=-all)
    endif()
    if(before STREQUAL "")
      execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE said
                      ERROR_VARIABLE said)
    else()
      # execute_process() starts its commands together; the later one waits a moment first.
      if(case STREQUAL "later_run_wins")
        list(PREPEND command "${GRUVEL_TOOL_sh}" -c "sleep 0.5 && exec \"$@\"" -)
      endif()
      execute_process(COMMAND ${before} COMMAND ${command} RESULTS_VARIABLE results
                      OUTPUT_VARIABLE said ERROR_VARIABLE said)
      list(JOIN results "," result)
      set(want_result "0,0")
    endif()

    string(REGEX REPLACE "[ \n]+" " " said_flat "${said}")
    if(want_result STREQUAL "1")
      check("${what}: the run succeeded:\n${said}" NOT result EQUAL 0)
    else()
      check("${what}: result ${result}, want ${want_result}:\n${said}"
            result STREQUAL want_result)
    endif()
    foreach(text_said IN LISTS says)
      string(FIND "${said_flat}" "${text_said}" at)
      check("${what}: the run does not say '${text_said}':\n${said}" at GREATER -1)
    endforeach()
    if(case STREQUAL "unwritable")
      check("${what}: the run blames the program:\n${said}"
            NOT said_flat MATCHES "(exited with status|failed:)")
    endif()
    if(want_text STREQUAL "NO_FILE")
      check("${what}: the run left ${output}" NOT EXISTS "${output}")
    else()
      file(READ "${output}" left)
      check("${what}: ${output} holds other than it should:\n${left}" left STREQUAL want_text)
    endif()
    if(EXISTS "${output}")
      file(TIMESTAMP "${output}" year "%Y" UTC)
      if(case STREQUAL "same_text_kept" OR want_result STREQUAL "1")
        check("${what}: the run touched ${output}" year STREQUAL "2001")
      elseif(case STREQUAL "same_text_make")
        check("${what}: the run left ${output} with its old time, which Make would find older \
than its rule's inputs at every build" NOT year STREQUAL "2001")
      endif()
    endif()
    file(GLOB left "${folder}/*.partial")
    check("${what}: the run left ${left}" NOT left)
  endforeach()
endforeach()

finish_checks()
