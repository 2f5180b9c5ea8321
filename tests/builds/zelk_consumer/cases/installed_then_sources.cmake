# A library that finds the installed gruvel, then another that adds gruvel's sources: the
# copy takes the installed gruvel, and both libraries get their tables from it.
find_package(gruvel CONFIG REQUIRED)
zelk_add_check_tables()
gruvel_target_tables(check_tables)
add_subdirectory("${GRUVEL_SOURCE_DIR}" gruvel)
add_library(more_tables OBJECT zelk.c)
gruvel_target_tables(more_tables)
