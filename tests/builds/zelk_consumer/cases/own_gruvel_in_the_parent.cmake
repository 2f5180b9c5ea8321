# A parent that defines a gruvel::gruvel of its own, an imported program as a find module or
# a package found there makes it, then a child that finds the installed gruvel: the child's
# calls run the gruvel::gruvel that it sees, the parent's.
add_executable(gruvel::gruvel IMPORTED)
set_target_properties(gruvel::gruvel PROPERTIES
                      IMPORTED_LOCATION "${CMAKE_PREFIX_PATH}/bin/gruvel")
set(folder "${CMAKE_CURRENT_BINARY_DIR}/child")
file(WRITE "${folder}/CMakeLists.txt" "find_package(gruvel CONFIG REQUIRED)
zelk_add_check_tables([[${CMAKE_CURRENT_SOURCE_DIR}]])
gruvel_target_tables(check_tables)
")
add_subdirectory("${folder}" "${folder}/build")
