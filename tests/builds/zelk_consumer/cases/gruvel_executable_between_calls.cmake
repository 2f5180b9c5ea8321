# A call with the package's gruvel, then GRUVEL_EXECUTABLE set, as a project does for the
# libraries after it, and a second call in the same directory: that one runs the program set,
# which writes the tables in another text, and its text is the one put in place.
zelk_find_gruvel()
add_library(first_tables STATIC zelk.c)
gruvel_target_tables(first_tables)
set(program "${CMAKE_CURRENT_BINARY_DIR}/tools/gruvel")
file(WRITE "${program}" "#!/bin/sh\n'${CMAKE_PREFIX_PATH}/bin/gruvel' | \
sed 's/a lower casing table/a lower-casing table/'\n")
file(CHMOD "${program}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# In the cache, where the runner finds the program whose text configuration puts in place.
set(GRUVEL_EXECUTABLE "${program}" CACHE FILEPATH "" FORCE)
zelk_add_check_tables()
gruvel_target_tables(check_tables)
