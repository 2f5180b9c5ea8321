# Two libraries in one superbuild, each bringing a copy of gruvel's sources, one by
# add_subdirectory() and one by FetchContent, in both orders: the second copy, of the same
# major version and another minor one, takes the gruvel of the first, saying so in a line
# that names both folders and the first's version, and both libraries get their tables. A copy
# of another major version stops configuration naming both folders and both versions, in
# both orders.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

set(source "${WORK}/source")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/superbuild_two_copies/" DESTINATION "${source}")
foreach(library IN ITEMS lib_a lib_b)
  file(COPY "${SOURCE}/zelk.c" "${SOURCE}/zelk_tables.h" DESTINATION "${source}/${library}")
endforeach()
set(copy_a "${source}/lib_a/gruvel")
set(copy_b "${source}/gruvel_for_b")
copy_gruvel_sources("${copy_a}")
copy_gruvel_sources("${copy_b}")

# set_copy_version(<copy> <version>): makes the copy of gruvel's sources <copy> gruvel
# <version>.
function(set_copy_version copy version)
  file(READ "${copy}/CMakeLists.txt" text)
  string(REGEX REPLACE "set\\(gruvel_this_version [0-9.]+\\)" "set(gruvel_this_version ${version})"
         edited "${text}")
  check("${copy}/CMakeLists.txt sets no gruvel_this_version" NOT edited STREQUAL text)
  file(WRITE "${copy}/CMakeLists.txt" "${edited}")
endfunction()
# The two copies are of one major version and two minor ones, as two libraries bring them.
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)" major_minor "${VERSION}")
math(EXPR next_minor "${CMAKE_MATCH_2} + 1")
set(version_a "${VERSION}")
set(version_b "${CMAKE_MATCH_1}.${next_minor}.0")
set_copy_version("${copy_b}" "${version_b}")

foreach(order IN ITEMS "a,b" "b,a")
  string(REPLACE "," "_" name "${order}")
  set(bin "${WORK}/build_${name}")
  string(SUBSTRING "${order}" 0 1 first)
  set(first_copy "${copy_${first}}")
  set(first_version "${version_${first}}")
  set(second_copy "${copy_a}")
  if(first STREQUAL "a")
    set(second_copy "${copy_b}")
  endif()
  run(result output "${CMAKE_COMMAND}" -S "${source}" -B "${bin}" -G Ninja
      "-DSUPERBUILD_ORDER=${order}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
      "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
  check("order ${order}: configure failed:\n${output}" result EQUAL 0)
  check_says("order ${order}, the second copy" "${output}"
             "the copy in ${second_copy} adds nothing: this build takes gruvel ${first_version} from ${first_copy}")
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("order ${order}: the build failed:\n${output}" result EQUAL 0)
  foreach(library IN ITEMS lib_a lib_b)
    check("order ${order}: ${library} got no tables"
          EXISTS "${bin}/${library}/${library}_gruvel/chartables.c")
  endforeach()
endforeach()

# A copy of another major version, added second in either order.
set_copy_version("${copy_b}" 9.0.0)
foreach(order IN ITEMS "a,b" "b,a")
  string(REPLACE "," "_" name "${order}")
  run(result output "${CMAKE_COMMAND}" -S "${source}" -B "${WORK}/build_major_${name}" -G Ninja
      "-DSUPERBUILD_ORDER=${order}" "-DCMAKE_C_COMPILER=${C_COMPILER}"
      "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
  if(order STREQUAL "a,b")
    set(first "already has gruvel ${version_a} from ${copy_a}, and ${copy_b} is gruvel 9\\.")
  else()
    set(first "already has gruvel 9.0.0 from ${copy_b}, and ${copy_a} is gruvel ${version_a}")
  endif()
  check("order ${order}: a copy of another major version configured:\n${output}"
        NOT result EQUAL 0)
  check_says("order ${order}, the stop" "${output}" "${first}")
  check("order ${order}: the stop is CMake's duplicate-target error:\n${output}"
        NOT output MATCHES "another target with the same name")
endforeach()

finish_checks()
