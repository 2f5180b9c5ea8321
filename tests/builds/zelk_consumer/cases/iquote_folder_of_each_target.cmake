# Two targets that each call get an -iquote folder each. The first is never built, so its
# folder stays empty; check_tables, the second, has a chartables.c that does not compile in
# an include folder given by a generator expression, which only its own -iquote folder hides.
file(WRITE "${CMAKE_CURRENT_SOURCE_DIR}/stale/chartables.c"
     "#error a chartables.c that the generated one should have hidden\n")
zelk_find_gruvel()
add_library(unbuilt_tables OBJECT EXCLUDE_FROM_ALL zelk.c)
gruvel_target_tables(unbuilt_tables)
zelk_add_check_tables()
gruvel_target_tables(check_tables)
target_include_directories(check_tables BEFORE PRIVATE "$<1:${CMAKE_CURRENT_SOURCE_DIR}/stale>")
