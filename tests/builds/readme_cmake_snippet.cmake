# The README's CMake snippet as a library's CMakeLists.txt, read from the README: with the
# installed package, with add_subdirectory(gruvel) in place of find_package, and with the
# README's FetchContent lines in its place, from a git repository of gruvel's sources at its
# commit, as the README says. Each build's zelk must hold the block.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/docs.cmake")
start_test()

readme_block(snippet "### CMake" cmake)
set(find "find_package(gruvel CONFIG REQUIRED)\n")
string(FIND "${snippet}" "${find}" at)
check("the README's CMake snippet does not begin with ${find}" at EQUAL 0)

readme_block(fetch "### CMake" cmake 2)
check("the README's FetchContent snippet names no repository and commit:\n${fetch}"
      fetch MATCHES "GIT_REPOSITORY <gruvel's repository> GIT_TAG <a release's commit>")
set(repository "${WORK}/gruvel.git")
copy_gruvel_sources("${repository}")
set(git "${CMAKE_COMMAND}" -E chdir "${repository}" "${GRUVEL_TOOL_git}" -c user.name=gruvel
    -c user.email=gruvel@localhost)
execute_process(COMMAND ${git} init -q COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${git} add -A COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${git} commit -q -m "Release ${VERSION}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${git} rev-parse HEAD OUTPUT_VARIABLE commit
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "<gruvel's repository>" "${repository}" fetch "${fetch}")
string(REPLACE "<a release's commit>" "${commit}" fetch "${fetch}")

foreach(way IN ITEMS find_package add_subdirectory FetchContent)
  set(source "${WORK}/${way}")
  file(COPY "${SOURCE}/zelk.c" "${SOURCE}/check_tables.c" "${SOURCE}/zelk_tables.h"
       DESTINATION "${source}")
  set(lists "${snippet}")
  if(way STREQUAL "add_subdirectory")
    copy_gruvel_sources("${source}/gruvel")
    string(REPLACE "${find}" "add_subdirectory(gruvel)\n" lists "${lists}")
  elseif(way STREQUAL "FetchContent")
    string(REPLACE "${find}" "${fetch}" lists "${lists}")
  endif()
  file(WRITE "${source}/CMakeLists.txt"
       "cmake_minimum_required(VERSION 3.20)\nproject(zelk LANGUAGES C)\n${lists}"
       "add_executable(check_tables check_tables.c)\n"
       "target_link_libraries(check_tables PRIVATE zelk)\n")
  set(bin "${WORK}/${way}_build")
  configure_and_build("the README's snippet with ${way}" "${source}" "${bin}"
                      "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
                      "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
  run(result output "${bin}/check_tables" "${EXPECTED_TABLES}")
  check("${way}: the README's snippet built wrong tables: ${output}" result EQUAL 0)
endforeach()

finish_checks()
