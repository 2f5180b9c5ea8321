# The expectations that stand beside a consumer case, zelk_consumer/cases/<case>.cmake, as in
# CMake's RunCMake tests: read by the runner, consumer_builds.cmake, and by consumer_case() of
# tests/builds/CMakeLists.txt, which both include this file.

include_guard(GLOBAL)

# The kinds of file beside a case, <case>[.<variant>]-<kind>.
set(case_expectation_kinds configure-stops.txt configure-says.txt configure-may-warn.txt
    build-never-says.txt after-configure.cmake check.cmake builds.cmake)

# case_expectation(<var> <cases dir> <case> <variant> <kind>): the regular expression of
# <case>.<variant>-<kind>.txt, or else of the file of the variant's first words
# (<case>.c_flags-<kind>.txt serves the variants c_flags.joined and c_flags.apart), or else of
# <case>-<kind>.txt, if any, as file(STRINGS) reads it: a ";" in it stays one character of the
# expression. An expectation that another file holds already says "same as <file>".
function(case_expectation var cases case variant kind)
  set(regex "")
  set(files "")
  set(words "${variant}")
  while(words)
    list(APPEND files "${case}.${words}-${kind}.txt")
    string(FIND "${words}" "." last_dot REVERSE)
    if(last_dot EQUAL -1)
      set(last_dot 0)
    endif()
    string(SUBSTRING "${words}" 0 ${last_dot} words)
  endwhile()
  foreach(file IN LISTS files ITEMS "${case}-${kind}.txt")
    if(EXISTS "${cases}/${file}")
      file(STRINGS "${cases}/${file}" regex)
      if(regex MATCHES "^same as ([^ ]+)$")
        file(STRINGS "${cases}/${CMAKE_MATCH_1}" regex)
      endif()
      break()
    endif()
  endforeach()
  set(${var} "${regex}" PARENT_SCOPE)
endfunction()
