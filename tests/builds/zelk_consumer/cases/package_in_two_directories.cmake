# Two sibling directories that each find the installed package and call the function, as two
# libraries of one build do: each gets a gruvel::gruvel of its own, from the one install.
zelk_add_check_tables()
foreach(library IN ITEMS a b)
  zelk_sibling_library(${library} "find_package(gruvel 1.0 CONFIG REQUIRED)")
endforeach()
find_package(gruvel 1.0 CONFIG REQUIRED)
gruvel_target_tables(check_tables)
