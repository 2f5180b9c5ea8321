# Runs gruvel into a temporary file of its own beside OUTPUT and puts it in place only when
# gruvel succeeds and writes something, so a failed run leaves no partial file and keeps an
# earlier one as it was. On failure it names the program that was run and how it failed, beside
# gruvel's own message: Make does not echo the commands it runs. With KEEP_SAME_TEXT an
# OUTPUT that already holds the new text is left as it was, its time too, so that a build
# tool that looks again at the output after the run (Ninja's restat) recompiles nothing.
#
#   cmake -DGRUVEL_COMMAND=<command;args> -DOUTPUT=<file> [-DKEEP_SAME_TEXT=ON]
#         [-DGRUVEL_SHA256=<hash>] -P gruvel_run.cmake
#
# GRUVEL_SHA256 is not read: it is the hash of the program, on the command line so that a
# new program changes the rule's command.

cmake_minimum_required(VERSION 3.20...4.3)

cmake_path(GET OUTPUT PARENT_PATH dir)
file(MAKE_DIRECTORY "${dir}")
# A name of its own, so that two runs at once (a build resumed while the run of a killed one
# goes on) never write, rename or delete each other's file; renames are atomic, so OUTPUT is
# always one whole text.
string(RANDOM LENGTH 12 ALPHABET 0123456789abcdef run_id)
set(partial "${OUTPUT}.${run_id}.partial")
execute_process(COMMAND ${GRUVEL_COMMAND} OUTPUT_FILE "${partial}" RESULT_VARIABLE result)
set(how "")
if(NOT result STREQUAL "0")
  if(result MATCHES "^[0-9]+$")
    set(how "exited with status ${result}")
  else()
    set(how "failed: ${result}")
  endif()
else()
  # A program that exits 0 having written nothing is not gruvel: the build would otherwise
  # stop later, in the compiler, at an undeclared zelk_default_tables.
  file(SIZE "${partial}" size)
  if(size EQUAL 0)
    set(how "exited with status 0 but wrote nothing")
  endif()
endif()
if(how AND NOT EXISTS "${partial}")
  # The temporary file is opened before gruvel starts: a folder that may not be written (a
  # build folder made by another user) stops the run before gruvel does anything.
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
