# A library that finds the installed gruvel, then a sibling that defines a gruvel::gruvel of
# its own, as two libraries of one build may: each directory's calls run the gruvel::gruvel
# that it sees.
file(COPY "${CMAKE_PREFIX_PATH}/bin/gruvel" DESTINATION "${CMAKE_CURRENT_BINARY_DIR}/own")
zelk_sibling_library(found "find_package(gruvel CONFIG REQUIRED)")
zelk_sibling_library(own "add_executable(gruvel::gruvel IMPORTED)
set_target_properties(gruvel::gruvel PROPERTIES
                      IMPORTED_LOCATION [[${CMAKE_CURRENT_BINARY_DIR}/own/gruvel]])")
# check_tables checks the array of the library with its own gruvel::gruvel.
add_executable(check_tables check_tables.c)
target_link_libraries(check_tables PRIVATE tables_own)
