# The same with a program beside it that exits 0 having written a zeroed array, no text of
# gruvel's: it is not taken.
add_library(gruvel::gruvel INTERFACE IMPORTED)
zelk_module_elsewhere(module "echo 'static unsigned char zelk_default_tables[] = {0};'")
include("${module}")
zelk_add_check_tables()
gruvel_target_tables(check_tables)
