# The layouts of real C libraries' builds, in one directory: one source list built as a shared
# and a static library and as an object library, each with its tables; a library that shares
# one of those sources and makes no call; two Unity builds of the list. A program of its own
# checks the array of each library that calls; check_tables is the static library's.
zelk_find_gruvel()
set(sources zelk.c)
foreach(part IN ITEMS 1 2 3 4 5)
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/part_${part}.c"
       "int zelk_part_${part}(void);\nint zelk_part_${part}(void) { return ${part}; }\n")
  list(APPEND sources "${CMAKE_CURRENT_BINARY_DIR}/part_${part}.c")
endforeach()
add_library(zelk_shared SHARED ${sources})
add_library(zelk_static STATIC ${sources})
add_library(zelk_objects OBJECT ${sources})
add_library(zelk_unity_a STATIC ${sources})
add_library(zelk_unity_b STATIC ${sources})
set_target_properties(zelk_unity_a zelk_unity_b PROPERTIES UNITY_BUILD ON)
foreach(library IN ITEMS shared static objects unity_a unity_b)
  gruvel_target_tables(zelk_${library})
  set(program check_${library})
  if(library STREQUAL "static")
    set(program check_tables)
  else()
    add_test(NAME ${program} COMMAND ${program} "${EXPECTED_TABLES}")
  endif()
  add_executable(${program} check_tables.c)
  target_link_libraries(${program} PRIVATE zelk_${library})
endforeach()
add_library(zelk_other STATIC "${CMAKE_CURRENT_BINARY_DIR}/part_1.c")
