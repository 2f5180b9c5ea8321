# A library that finds the installed gruvel, then a directory below it, or a sibling after
# it, that finds an install of gruvel 1.2.0, whose package makes the gruvel::gruvel it finds
# global. The build configures with one gruvel: below, the child's calls run the program the
# parent found, as a child that finds a later release does; beside, each runs its own.
zelk_package_of_version(package 1.2.0)
# With 1.2.0's own config file.
configure_file(gruvel_1_2_0_config.cmake.in "${package}/gruvel-config.cmake" @ONLY)

set(find_1_2_0 "find_package(gruvel 1.2.0 EXACT CONFIG REQUIRED PATHS [[${package}]]
                             NO_DEFAULT_PATH)")
zelk_variant(where below beside)
if(where STREQUAL "below")
  zelk_find_gruvel()
  zelk_add_check_tables()
  gruvel_target_tables(check_tables)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/child")
  file(WRITE "${folder}/CMakeLists.txt" "${find_1_2_0}
get_target_property(location gruvel::gruvel LOCATION)
if(NOT location STREQUAL [[${CMAKE_PREFIX_PATH}/bin/gruvel]])
  message(FATAL_ERROR \"the child runs \${location}, not the parent's gruvel\")
endif()
add_library(tables_child OBJECT [[${CMAKE_CURRENT_SOURCE_DIR}/zelk.c]])
gruvel_target_tables(tables_child)
")
  add_subdirectory("${folder}" "${folder}/build")
else()
  zelk_sibling_library(first "find_package(gruvel CONFIG REQUIRED)")
  zelk_sibling_library(second "${find_1_2_0}")
  add_executable(check_tables check_tables.c)
  target_link_libraries(check_tables PRIVATE tables_second)
endif()
