# A call with the package's gruvel, then GRUVEL_EXECUTABLE set, as a project does for the
# libraries after it, and a second call in the same directory: that one runs the program set.
zelk_find_gruvel()
add_library(first_tables STATIC zelk.c)
gruvel_target_tables(first_tables)
file(COPY "${CMAKE_PREFIX_PATH}/bin/gruvel" DESTINATION "${CMAKE_CURRENT_BINARY_DIR}/tools")
set(GRUVEL_EXECUTABLE "${CMAKE_CURRENT_BINARY_DIR}/tools/gruvel")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
