# The rule of gruvel_target_tables() where Make or Ninja does not run commands through a POSIX
# shell (Windows, Visual Studio, Xcode); elsewhere gruvel_run.sh does the same:
#
#   cmake -DGRUVEL_COMMAND=<command;args> -DOUTPUT=<file> [-DKEEP_SAME_TEXT=1]
#         [-DGRUVEL_SHA256=<hash>] -P gruvel_run.cmake
#
# Both run gruvel into a temporary file of the run's own beside OUTPUT, made before gruvel
# starts, so that a folder that may not be written stops the run before gruvel does anything;
# and put it in place by a rename, so OUTPUT is always one whole text. A run that fails, or
# exits 0 having written nothing (no gruvel: the compiler would stop later at an undeclared
# array), names the program and how it failed beside gruvel's own message (Make does not echo
# the commands it runs), leaves no partial file and keeps an earlier OUTPUT as it was. With
# KEEP_SAME_TEXT an OUTPUT that already holds the new text is left as it was, its time too, so
# that a build tool that looks again at the output after the run (Ninja) recompiles nothing.
# Each run first removes every temporary file beside OUTPUT: a killed run's, and that of a run
# still going on from a build that was killed (Ninja gives a command a process group of its
# own, so killing the build's group leaves it running). A run whose file was removed so has
# been overtaken by a later one, and leaves OUTPUT to it: no run replaces a text written by a
# run that began after it. GRUVEL_SHA256 is not read: it is the hash of the program, on the
# command line so that a new program changes the rule's command.

cmake_minimum_required(VERSION 3.20...4.3)

cmake_path(GET OUTPUT PARENT_PATH dir)
file(MAKE_DIRECTORY "${dir}")
file(GLOB left "${OUTPUT}.*.partial")
if(left)
  file(REMOVE ${left})
endif()
# A name of its own, so that two runs at once never write, rename or delete each other's file.
string(RANDOM LENGTH 12 ALPHABET 0123456789abcdef run_id)
set(partial "${OUTPUT}.${run_id}.partial")
execute_process(COMMAND ${GRUVEL_COMMAND} OUTPUT_FILE "${partial}" RESULT_VARIABLE result)
set(how "")
if(result MATCHES "^[0-9]+$" AND NOT result EQUAL 0)
  set(how "exited with status ${result}")
elseif(NOT result STREQUAL "0")
  set(how "failed: ${result}")
elseif(NOT EXISTS "${partial}")
  return()
else()
  file(SIZE "${partial}" size)
  if(size EQUAL 0)
    set(how "exited with status 0 but wrote nothing")
  endif()
endif()
if(how AND NOT EXISTS "${partial}")
  message(FATAL_ERROR "cannot create ${partial}: ${result}; gruvel was not run, and "
                      "${OUTPUT} was not written")
elseif(how)
  file(REMOVE "${partial}")
  list(JOIN GRUVEL_COMMAND " " program)
  message(FATAL_ERROR "${program} ${how}; ${OUTPUT} was not written")
endif()
if(KEEP_SAME_TEXT AND EXISTS "${OUTPUT}")
  file(SHA256 "${partial}" new_text)
  file(SHA256 "${OUTPUT}" old_text)
  if(new_text STREQUAL old_text)
    file(REMOVE "${partial}")
    return()
  endif()
endif()
file(RENAME "${partial}" "${OUTPUT}")
