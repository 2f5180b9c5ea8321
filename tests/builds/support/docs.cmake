# Helpers of the test scripts that run the documents' snippets: a fenced block read from the
# README or doc/.

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/check.cmake")

# doc_block(<var> <file> <heading> <language> [<n>]): sets <var> to the <n>th (first when not
# given) fenced block of <language> after the line <heading> of <file>, so that a test runs
# what the README and the docs show.
function(doc_block var file heading language)
  set(n 1)
  if(ARGC GREATER 4)
    set(n "${ARGV4}")
  endif()
  file(READ "${file}" text)
  string(FIND "${text}" "\n${heading}\n" at)
  check("${file} has no '${heading}'" at GREATER -1)
  string(SUBSTRING "${text}" ${at} -1 section)
  set(fence "```${language}\n")
  string(LENGTH "${fence}" fence_length)
  foreach(i RANGE 1 ${n})
    string(FIND "${section}" "${fence}" start)
    check("${file} has no ${language} block ${i} after '${heading}'" start GREATER -1)
    math(EXPR start "${start} + ${fence_length}")
    string(SUBSTRING "${section}" ${start} -1 section)
  endforeach()
  string(FIND "${section}" "```" end)
  string(SUBSTRING "${section}" 0 ${end} block)
  set(${var} "${block}" PARENT_SCOPE)
endfunction()

# readme_block(<var> <heading> <language> [<n>]): doc_block() of the file README.
function(readme_block var heading language)
  doc_block(block "${README}" "${heading}" "${language}" ${ARGN})
  set(${var} "${block}" PARENT_SCOPE)
endfunction()
