# A stale chartables.c in an include folder of zelk.c alone, given in the child directory that
# defines the library, which MSVC-style compilers search first: the source named from the
# child as ../zelk.c (the variant clang_cl), or, in the variant named_in_its_folder, as zelk.c
# in a child folder that holds a copy of it.
zelk_stale_tables(stale/chartables.c)
zelk_find_gruvel()
zelk_variant(source clang_cl named_in_its_folder)
if(source STREQUAL "named_in_its_folder")
  set(child "${CMAKE_CURRENT_BINARY_DIR}/library_with_its_source")
  file(COPY zelk.c zelk_tables.h DESTINATION "${child}")
  file(WRITE "${child}/CMakeLists.txt" "add_library(check_tables STATIC zelk.c)
set_source_files_properties(zelk.c PROPERTIES
                            INCLUDE_DIRECTORIES [[${CMAKE_CURRENT_SOURCE_DIR}/stale]])
gruvel_target_tables(check_tables)
")
  add_subdirectory("${child}" "${child}/build")
else()
  add_subdirectory(library_in_child)
endif()
