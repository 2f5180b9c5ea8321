# gruvel found or added by one library, then a sibling that asks for gruvel 2 from an install
# of its own: one build holds one major version of gruvel, and configuration stops naming
# both, rather than make the sibling's tables with the first one's gruvel.
zelk_find_gruvel()
zelk_add_check_tables()
gruvel_target_tables(check_tables)
zelk_package_of_version(package_2 2.0.0)
zelk_sibling_library(b
  "find_package(gruvel 2.0 CONFIG REQUIRED PATHS [[${package_2}]] NO_DEFAULT_PATH)")
