# A stale chartables.c in an include folder of zelk.c alone, given in the child directory that
# defines the library, which MSVC-style compilers search first.
zelk_stale_tables(stale/chartables.c)
zelk_find_gruvel()
add_subdirectory(library_in_child)
