# C++ enabled only after a call, as a C project that later adds a C++ part does: a call after
# it gives the C++ sources the option form that their compiler takes (for clang-cl,
# /clang:-iquote), as with warnings as errors an option it does not know stops the build.
zelk_find_gruvel()
add_library(check_tables STATIC zelk.c)
gruvel_target_tables(check_tables)
enable_language(CXX)
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/zelk_part.cpp" "#include \"chartables.c\"
const unsigned char *zelk_part_tables() { return zelk_default_tables; }
")
add_library(cxx_tables STATIC "${CMAKE_CURRENT_BINARY_DIR}/zelk_part.cpp")
gruvel_target_tables(cxx_tables)
