# zelk.c alone, which includes nothing of the system's: what a build for Windows on another
# machine can compile with no Windows headers or libraries.
zelk_find_gruvel()
add_library(check_tables STATIC zelk.c)
gruvel_target_tables(check_tables)
