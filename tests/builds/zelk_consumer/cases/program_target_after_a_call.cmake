# The function file loaded on its own, as a copy in a project's tree is, beside a gruvel of its
# own, and a call; then find_package(gruvel) defines gruvel::gruvel, and the next call runs
# that program, not the one the first call took.
zelk_module_elsewhere(module "exec '${CMAKE_PREFIX_PATH}/bin/gruvel'")
include("${module}")
add_library(first_tables STATIC zelk.c)
gruvel_target_tables(first_tables)
find_package(gruvel CONFIG REQUIRED)
zelk_add_check_tables()
gruvel_target_tables(check_tables)
