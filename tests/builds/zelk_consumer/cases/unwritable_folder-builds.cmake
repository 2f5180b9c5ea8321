# The build by one user in a build folder whose generated folder another user made, and so may
# not be written: the build fails naming the file that could not be created, says that gruvel
# was not run, and blames no program; a configure names the folder it cannot write. It must run as root, to act as the two users: nobody
# owns the generated folder, and root builds without the capabilities that would let it write
# there anyway, as the owner of the rest of the build folder, which may stand where nobody
# cannot even look.

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0" AND NOT REQUIRE_TOOLS)
  message(STATUS "SKIPPED: this test acts as two users, which only root can do")
  return()
endif()

configure_case("${bin}" result output ${options})
check("${GENERATOR}: configure failed:\n${output}" result EQUAL 0)
# The folder as another user's build left it: configuration wrote the tables there, and
# they are gone.
set(generated "${bin}/check_tables_gruvel")
file(REMOVE_RECURSE "${generated}")
file(MAKE_DIRECTORY "${generated}")
execute_process(COMMAND chown nobody "${generated}" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${generated}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
run(result output "${GRUVEL_TOOL_setpriv}" --bounding-set=-all --inh-caps=-all
    "${CONSUMER_CMAKE}" --build "${bin}")
string(REGEX REPLACE "[ \n]+" " " said "${output}")
check("${GENERATOR}: the build into a folder it may not write succeeded:\n${output}"
      NOT result EQUAL 0)
foreach(want IN ITEMS "cannot create ${generated}/chartables.c." ".partial: Permission denied"
                      "gruvel was not run")
  string(FIND "${said}" "${want}" at)
  check("${GENERATOR}: the build does not say '${want}':\n${output}" at GREATER -1)
endforeach()
check("${GENERATOR}: the build blames gruvel:\n${output}"
      NOT said MATCHES "bin/gruvel (failed|exited)")
# Configured again by that user: configuration cannot put the tables in place, and says so in
# its own line, naming the folder.
run(result output "${GRUVEL_TOOL_setpriv}" --bounding-set=-all --inh-caps=-all
    "${CONSUMER_CMAKE}" -S "${SOURCE}" -B "${bin}")
string(REGEX REPLACE "[ \n]+" " " said "${output}")
check("${GENERATOR}: a configure that cannot write the generated folder passed:\n${output}"
      NOT result EQUAL 0)
check_says("${GENERATOR}: the stopped configuration" "${output}"
           "gruvel_target_tables: cannot write ${generated}/chartables.c \\(.*\\): the generated folder of check_tables must be writable")
check("${GENERATOR}: the configuration said CMake's own error:\n${output}"
      NOT said MATCHES "file (COPY_FILE|RENAME) failed")
