# Two sibling directories that each find the installed package and call the function, as two
# libraries of one build do: the second finds the gruvel::gruvel that the first made global.
zelk_add_check_tables()
foreach(library IN ITEMS a b)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/library_${library}")
  file(WRITE "${folder}/CMakeLists.txt" "find_package(gruvel 1.0 CONFIG REQUIRED)
add_library(tables_${library} OBJECT [[${CMAKE_CURRENT_SOURCE_DIR}/zelk.c]])
gruvel_target_tables(tables_${library})
")
  add_subdirectory("${folder}" "${folder}/build")
endforeach()
find_package(gruvel 1.0 CONFIG REQUIRED)
gruvel_target_tables(check_tables)
