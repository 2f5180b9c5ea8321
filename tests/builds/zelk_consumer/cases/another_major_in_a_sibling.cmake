# gruvel found or added by one library, then a sibling that asks for gruvel 2 from an install
# of its own: one build holds one major version of gruvel, and configuration stops naming
# both, rather than make the sibling's tables with the first one's gruvel.
zelk_find_gruvel()
zelk_add_check_tables()
gruvel_target_tables(check_tables)
# gruvel 2.0.0: a copy of the installed one, its version made 2.0.0.
set(prefix_2 "${CMAKE_CURRENT_BINARY_DIR}/gruvel_2")
file(COPY "${CMAKE_PREFIX_PATH}/bin" "${CMAKE_PREFIX_PATH}/share" DESTINATION "${prefix_2}")
set(package_2 "${prefix_2}/share/cmake/gruvel")
file(STRINGS "${package_2}/gruvel-config-version.cmake" version
     REGEX "^set\\(PACKAGE_VERSION \"[0-9.]+\"\\)")
string(REGEX MATCH "[0-9][0-9.]+" version "${version}")
foreach(file IN ITEMS gruvel-config.cmake gruvel-config-version.cmake)
  file(READ "${package_2}/${file}" text)
  string(REPLACE "${version}" "2.0.0" text "${text}")
  file(WRITE "${package_2}/${file}" "${text}")
endforeach()
zelk_sibling_library(b
  "find_package(gruvel 2.0 CONFIG REQUIRED PATHS [[${package_2}]] NO_DEFAULT_PATH)")
