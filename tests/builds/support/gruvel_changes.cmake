# Helpers of the tests of what a build does when gruvel changes or fails: a gruvel that writes
# another text, a file put in place as package managers do, a failing build run twice, and
# the CMake processes that a build starts.

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/builds.cmake")

# edit_gruvel_text(<gruvel sources>): changes the prose of a comment in the text that the copy
# of gruvel's sources in <gruvel sources> writes ("a lower-casing table"), as a new version
# of gruvel might change its text.
function(edit_gruvel_text source)
  set(writer "${source}/gruvel/format_table_source.cpp")
  file(READ "${writer}" text)
  string(REPLACE "a lower casing table" "a lower-casing table" edited "${text}")
  check("${writer} has no comment to edit" NOT edited STREQUAL text)
  file(WRITE "${writer}" "${edited}")
endfunction()

# arrive(<file> <new file>): puts <new file> at <file> as package managers install: written
# beside it under a temporary name, with the old file time of its build, then renamed over it.
# touch (GRUVEL_TOOL_touch) must be among the test's TOOLS.
function(arrive file new)
  cmake_path(GET file PARENT_PATH folder)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${new}" "${file}.dpkg-new")
  execute_process(COMMAND "${GRUVEL_TOOL_touch}" -d 2001-01-01 "${file}.dpkg-new"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME "${file}.dpkg-new" "${file}")
endfunction()

# check_cmake_processes(<what> <started> <cmake> <most>): counts a failure where <started>,
# the programs that traced_build() saw started, holds more than <most> runs of <cmake>.
function(check_cmake_processes what started cmake most)
  list(FILTER started INCLUDE REGEX "execve\\(\"${cmake}\"")
  list(LENGTH started count)
  check("${what}: the build started ${count} CMake processes, want ${most} at most: ${started}"
        count LESS_EQUAL most)
endfunction()

# check_failing_twice(<what> <tables> <temporary> <earlier text>|NO_FILE <texts> <command>...):
# runs the build <command> twice with a gruvel that fails. Each must fail, say each of <texts>
# (gruvel's message, and where the build names them the program that failed and how), leave
# no file that the glob <temporary> matches, and leave <tables> as it was: the earlier text, or
# with NO_FILE none.
function(check_failing_twice what tables temporary earlier texts)
  foreach(attempt IN ITEMS first second)
    run(result output ${ARGN})
    string(REGEX REPLACE "[ \n]+" " " said "${output}")
    check("${what}: the ${attempt} failing build succeeded:\n${output}" NOT result EQUAL 0)
    foreach(text IN LISTS texts)
      string(FIND "${said}" "${text}" at)
      check("${what}: the ${attempt} failing build does not say '${text}':\n${output}"
            at GREATER -1)
    endforeach()
    file(GLOB left "${temporary}")
    check("${what}: the ${attempt} failed build left ${left}" NOT left)
    if(earlier STREQUAL "NO_FILE")
      check("${what}: the ${attempt} failed build left ${tables}" NOT EXISTS "${tables}")
    else()
      read_text(kept "${tables}")
      check("${what}: the ${attempt} failed build changed ${tables}" kept STREQUAL earlier)
    endif()
  endforeach()
endfunction()
