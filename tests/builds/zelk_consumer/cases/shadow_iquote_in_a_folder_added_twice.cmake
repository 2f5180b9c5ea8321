# One source folder, added_twice/, added as two directories, copy_a and copy_b, whose flags
# name a relative -iquote folder: under Make that counts from each copy's own build folder,
# and only copy_b's holds a stale chartables.c.
zelk_find_gruvel()
zelk_stale_tables("${CMAKE_CURRENT_BINARY_DIR}/copy_b/stale/chartables.c")
foreach(copy IN ITEMS a b)
  set(ZELK_COPY ${copy})
  add_subdirectory(added_twice copy_${copy})
endforeach()
