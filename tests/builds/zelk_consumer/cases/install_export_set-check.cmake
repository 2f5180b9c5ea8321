# The library's own files, and none of gruvel's: not its program, man page or packages,
# and no export file that names the generated folder or another of the build.
set(installed "${WORK}/installed")
run(result output "${CONSUMER_CMAKE}" --install "${bin}" --prefix "${installed}")
check("the install failed:\n${output}" result EQUAL 0)
file(GLOB_RECURSE files RELATIVE "${installed}" "${installed}/*")
set(gruvel_files "${files}")
list(FILTER gruvel_files INCLUDE REGEX "gruvel")
check("the install holds files of gruvel's: ${gruvel_files}" NOT gruvel_files)
file(GLOB_RECURSE exported "${installed}/*.cmake")
check("the install has no export files: ${files}" exported)
foreach(file IN LISTS exported)
  file(READ "${file}" text)
  string(FIND "${text}" "${bin}" at)
  check("${file} names the build folder or gruvel:\n${text}"
        at EQUAL -1 AND NOT text MATCHES "gruvel")
endforeach()
