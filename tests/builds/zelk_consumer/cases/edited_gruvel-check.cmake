# After the builds: gruvel's sources edited twice (GRUVEL_ROUTE must be given).
# An edit that leaves the text as it was rebuilds gruvel and runs it once for each call,
# leaving no temporary file, and under Ninja, which sees the file left as it was, recompiles
# nothing; one that changes the text regenerates every call's file and recompiles zelk.c.
# Either way the build after runs nothing.
set(tables "${bin}/more_tables_gruvel/chartables.c")
set(every_file "${tables}" "${bin}/check_tables_gruvel/a.inc" "${bin}/check_tables_gruvel/gen/b.inc")
file(APPEND "${gruvel_source}/gruvel/main.cpp" "// edited\n")
run(result output "${CONSUMER_CMAKE}" --build "${bin}")
check("the build after an edit of gruvel failed:\n${output}" result EQUAL 0)
check("an edit of gruvel did not rebuild it and regenerate the tables:\n${output}"
      output MATCHES "main\\.cpp\\.o" AND output MATCHES "Generating chartables.c")
file(GLOB left "${tables}.*.partial")
check("an edit of gruvel that keeps the text left ${left}" NOT left)
if(GENERATOR STREQUAL "Ninja")
  check("an edit of gruvel that keeps the text recompiled zelk.c:\n${output}"
        NOT output MATCHES "zelk\\.c\\.o")
endif()
check_null_build("after an edit that keeps the text" "${GENERATOR}" "${bin}")
edit_gruvel_text("${gruvel_source}")
traced_build(result output started "${bin}")
check("the build after an edit of the text failed:\n${output}" result EQUAL 0)
if(GENERATOR STREQUAL "Ninja")
  # The cmake --build itself and the run; Make starts CMake for its own bookkeeping too.
  check_cmake_processes("an edit of the text" "${started}" "${CONSUMER_CMAKE}" 2)
endif()
check("an edit of the text did not regenerate the tables and recompile zelk.c:\n${output}"
      output MATCHES "Generating chartables.c" AND output MATCHES "zelk\\.c\\.o")
foreach(file IN LISTS every_file)
  read_text(generated "${file}")
  check("${file} was not regenerated with the edited text"
        generated MATCHES "a lower-casing table")
endforeach()
check_null_build("after an edit of the text" "${GENERATOR}" "${bin}")
