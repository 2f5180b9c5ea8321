# A library that finds the installed gruvel, then a sibling that adds gruvel's sources: the
# copy takes the installed gruvel, and the sibling sees it as gruvel::gruvel, a program that
# its own custom commands may run, as they would run the copy's.
zelk_sibling_library(found "find_package(gruvel CONFIG REQUIRED)")
zelk_sibling_library(sources "add_subdirectory([[${GRUVEL_SOURCE_DIR}]] gruvel)
get_property(type TARGET gruvel::gruvel PROPERTY TYPE)
if(NOT type STREQUAL \"EXECUTABLE\")
  message(FATAL_ERROR \"gruvel::gruvel is no program here\")
endif()
add_custom_command(OUTPUT tables.txt COMMAND gruvel::gruvel > tables.txt VERBATIM)
add_custom_target(tables_txt ALL DEPENDS tables.txt)")
add_executable(check_tables check_tables.c)
target_link_libraries(check_tables PRIVATE tables_sources)
