# Every call's rule, not only a scope's first, is the shell's form where Make or Ninja runs
# commands through a POSIX shell: its build files name gruvel_run.sh for each output, and
# gruvel_run.cmake for none.
file(GLOB_RECURSE build_files "${bin}/build.ninja" "${bin}/*/build.make")
set(rules "")
foreach(file IN LISTS build_files)
  file(STRINGS "${file}" lines REGEX "gruvel_run")
  list(APPEND rules ${lines})
endforeach()
foreach(output IN ITEMS check_tables_gruvel/a.inc check_tables_gruvel/gen/b.inc
                        more_tables_gruvel/chartables.c)
  set(found FALSE)
  foreach(rule IN LISTS rules)
    if(rule MATCHES "gruvel_run\\.sh[\"']? [\"']?[^ ]*/${output}[\"']? ")
      set(found TRUE)
    endif()
  endforeach()
  check("no rule runs gruvel_run.sh for ${output}: ${rules}" found)
endforeach()
check("a rule runs gruvel_run.cmake: ${rules}" NOT rules MATCHES "gruvel_run\\.cmake")
