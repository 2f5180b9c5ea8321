# The same with a program beside it that writes no tables: it is not taken.
add_library(gruvel::gruvel INTERFACE IMPORTED)
zelk_module_elsewhere(module "exit 0")
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
