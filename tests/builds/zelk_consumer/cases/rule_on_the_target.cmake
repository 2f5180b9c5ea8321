# In a single-config build with the call in the target's own directory, the rule sits on the
# target: a helper target would cost every Make null build one more recursion.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
if(TARGET check_tables_gruvel_tables)
  message(FATAL_ERROR "the rule sits on a helper target, check_tables_gruvel_tables")
endif()
