# zelk.c's object built alone in the fresh build folder, as an IDE's "compile this file" does:
# its tables come first, so the whole build after it generates nothing more. Under Make,
# which orders nothing before one object, they are there because configuration wrote them
# with the installed gruvel.
if(GENERATOR MATCHES "Ninja")
  set(object CMakeFiles/check_tables.dir/zelk.c.o)
else()
  set(object zelk.c.o)
endif()
run(result output "${CONSUMER_CMAKE}" --build "${bin}" --target "${object}")
check("zelk.c's object alone in a fresh build folder failed:\n${output}" result EQUAL 0)
check("zelk.c's object alone was built without its tables:\n${output}"
      output MATCHES "Generating chartables.c for check_tables"
      OR GENERATOR MATCHES "Makefiles")
set(first_build_generates FALSE)
