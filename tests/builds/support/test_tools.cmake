# find_test_tools(<missing var> <program>...): sets GRUVEL_TOOL_<program> to each program
# found, and <missing var> to the programs that are not. Both the tests' configuration and the
# test scripts look their tools up with it, so the two agree on what is missing.
function(find_test_tools missing_var)
  set(missing "")
  foreach(program IN LISTS ARGN)
    find_program(GRUVEL_TOOL_${program} "${program}")
    if(NOT CMAKE_SCRIPT_MODE_FILE)
      mark_as_advanced(GRUVEL_TOOL_${program})
    endif()
    if(NOT GRUVEL_TOOL_${program})
      list(APPEND missing "${program}")
    endif()
  endforeach()
  set(${missing_var} "${missing}" PARENT_SCOPE)
endfunction()
