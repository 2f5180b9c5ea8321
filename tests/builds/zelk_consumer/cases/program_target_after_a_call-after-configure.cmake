# Each rule runs the program its call took (Ninja's build file).
set(targets first_tables check_tables)
set(programs "${bin}/elsewhere/prefix/bin/gruvel" "${PREFIX}/bin/gruvel")
foreach(target program IN ZIP_LISTS targets programs)
  file(STRINGS "${bin}/build.ninja" command REGEX "COMMAND = .*/${target}_gruvel/chartables\\.c ")
  string(FIND "${command}" " ${program}" at REVERSE)
  check("the rule for ${target} runs '${command}', want ${program}" at GREATER -1)
endforeach()
