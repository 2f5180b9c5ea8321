# The same with no program beside the function file.
add_library(gruvel::gruvel INTERFACE IMPORTED)
zelk_module_elsewhere(module "")
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
