# zelk's Bazel builds with gruvel_tables(), offline, with the rule repositories that Bazel 4
# pins unpacked in RULES: the workspaces of bazel_consumer/, with a copy of gruvel's release
# files as @gruvel. The steps run in turn in one workspace and output base, whose one server
# serves every command; each step builds what it checks in one command where Bazel allows:
#
#   packages    zelk from the root package, a subpackage (two names, one in a subfolder),
#               another repository and the README's BUILD.bazel: bazel test passes, each file
#               is gruvel's text, and a null build runs no action
#   stale       a stale chartables.c beside zelk.c: refused under --spawn_strategy=local and
#               never compiled under the sandbox; checked in where the rule writes, one folder
#               down or under another out, loading stops
#   faults      a failing gruvel fails the action with its own message and leaves no file,
#               under both strategies; a bad out, a gruvel that is no program and one out
#               written twice stop analysis naming the attribute
#   cross       zelk built for aarch64 by Debian's cross compiler, run under qemu-aarch64,
#               with gruvel built for this machine, by the toolchain of doc/examples/
#   cache       after bazel clean, and from another output base in a workspace of another
#               name, a disk cache and an HTTP cache on 127.0.0.1, which the packages step
#               filled, serve every gruvel action
#
# Both output bases lie in WORK, so that no two runs share a cache, and their servers are shut
# down at the end. Run as support/check.cmake says, with -DRULES=<folder of rules_cc/ and
# rules_java/>.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/docs.cmake")
start_test()

set(fixture "${CMAKE_CURRENT_LIST_DIR}/bazel_consumer")
set(app "${WORK}/app")
set(other "${WORK}/someone_else")
foreach(rules IN ITEMS rules_cc rules_java)
  if(NOT EXISTS "${RULES}/${rules}/WORKSPACE")
    string(CONCAT missing "${RULES}/${rules}, the rule repository that Bazel 4 pins, which "
                  "`bash .ci/run packagers` unpacks from the shared/ folder")
    if(REQUIRE_TOOLS)
      message(FATAL_ERROR "this test needs ${missing}")
    endif()
    message(STATUS "SKIPPED: this test needs ${missing}")
    return()
  endif()
endforeach()

# lay_out(): the workspaces in WORK, with every package of cases/ and the README's added to
# the main one, zelk's sources in each package that builds zelk.
function(lay_out)
  copy_gruvel_sources("${WORK}/gruvel")
  file(COPY "${fixture}/app" "${fixture}/zelk_lib" "${fixture}/coverage_tools"
       DESTINATION "${WORK}")
  file(COPY "${fixture}/cases/" DESTINATION "${app}")
  # The README's package as it stands, but for the fixture's name of zelk's header, and a test.
  readme_block(readme "### Bazel" starlark 3)
  string(REPLACE "zelk.h" "zelk_tables.h" readme "${readme}")
  file(WRITE "${app}/readme/BUILD.bazel" "load(\"//:check_tables.bzl\", \"check_tables_test\")
${readme}
check_tables_test(
    name = \"zelk_test\",
    deps = [\":zelk\"],
)
")
  file(GLOB cases RELATIVE "${fixture}/cases" "${fixture}/cases/*")
  list(TRANSFORM cases PREPEND "${app}/")
  foreach(package IN ITEMS "${app}" "${app}/sub" "${app}/readme" "${WORK}/zelk_lib/src"
                           ${cases})
    file(COPY "${SOURCE}/zelk.c" "${SOURCE}/zelk_tables.h" "${SOURCE}/check_tables.c"
         DESTINATION "${package}")
  endforeach()
  file(COPY_FILE "${EXPECTED_TABLES}" "${app}/expected_tables.bin")
  set(GRUVEL "${WORK}/gruvel")
  set(ZELK_LIB "${WORK}/zelk_lib")
  set(COVERAGE_TOOLS "${WORK}/coverage_tools")
  configure_file("${app}/WORKSPACE.in" "${app}/WORKSPACE" @ONLY)
  configure_file("${app}/bazelrc.in" "${app}/.bazelrc" @ONLY)
  file(REMOVE "${app}/WORKSPACE.in" "${app}/bazelrc.in")
  # The same files in a workspace of another name.
  file(COPY "${app}/" DESTINATION "${other}")
  file(READ "${other}/WORKSPACE" workspace)
  string(REPLACE "workspace(name = \"zelk_app\")" "workspace(name = \"someone_else\")"
         workspace "${workspace}")
  file(WRITE "${other}/WORKSPACE" "${workspace}")
endfunction()

# bazel(<result var> <output var> [IN <workspace>] <bazel command and options>...): runs
# bazel in the main workspace (or <workspace>), with the system's rc file (Debian's names the
# install) and the workspace's, not the user's. Each workspace has an output base of its own
# in WORK, with one install of Bazel for both, and a server that serves its later commands.
# The test shuts the servers down at its end; one left by a test that stopped midway goes by
# itself after two idle minutes.
function(bazel result_var output_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "IN" "")
  if(NOT arg_IN)
    set(arg_IN "${app}")
  endif()
  cmake_path(GET arg_IN FILENAME base)
  execute_process(COMMAND "${GRUVEL_TOOL_bazel}" --nohome_rc --max_idle_secs=120
                          "--output_user_root=${WORK}/bazel" "--output_base=${WORK}/base_${base}"
                          ${arg_UNPARSED_ARGUMENTS}
                  WORKING_DIRECTORY "${arg_IN}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# gruvel_spawns(<var> <execution log>): sets <var> to how each gruvel action of the JSON
# execution log ran: their runners ("linux-sandbox", "local", "remote cache hit"), in the
# log's order, each followed by a comma.
function(gruvel_spawns var log)
  file(STRINGS "${log}" lines REGEX "^  \"(mnemonic|runner)\": ")
  set(runners "")
  set(gruvel OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "\"mnemonic\": \"([A-Za-z]+)\"")
      set(gruvel OFF)
      if(CMAKE_MATCH_1 STREQUAL "GruvelTables")
        set(gruvel ON)
      endif()
    elseif(gruvel AND line MATCHES "\"runner\": \"([^\"]*)\"")
      string(APPEND runners "${CMAKE_MATCH_1},")
    endif()
  endforeach()
  set(${var} "${runners}" PARENT_SCOPE)
endfunction()

# start_http_cache(<option var> <pid var>): starts an HTTP cache on 127.0.0.1, which stops by
# itself after five minutes, and sets <option var> to the --remote_cache option that reaches
# it, <pid var> to its process.
function(start_http_cache option_var pid_var)
  file(MAKE_DIRECTORY "${WORK}/http_cache")
  execute_process(COMMAND "${GRUVEL_TOOL_sh}" -c "python3 \"$0\" \"$1\" \"$2\" >/dev/null 2>&1 & echo $!"
                          "${CMAKE_CURRENT_LIST_DIR}/support/http_cache.py" "${WORK}/http_cache"
                          "${WORK}/http_cache.port"
                  OUTPUT_VARIABLE pid OUTPUT_STRIP_TRAILING_WHITESPACE)
  foreach(attempt RANGE 50)
    if(EXISTS "${WORK}/http_cache.port")
      break()
    endif()
    execute_process(COMMAND "${GRUVEL_TOOL_sleep}" 0.1)
  endforeach()
  file(READ "${WORK}/http_cache.port" port)
  set(${option_var} "--remote_cache=http://127.0.0.1:${port}" PARENT_SCOPE)
  set(${pid_var} "${pid}" PARENT_SCOPE)
endfunction()

run(result gruvel_text "${PREFIX}/bin/gruvel")
check("the installed gruvel failed" result EQUAL 0)
lay_out()
set(disk_cache "--disk_cache=${WORK}/disk_cache")
start_http_cache(http_cache http_cache_pid)

# packages: every package that builds zelk well, which also fills both caches.
set(packages //:all //sub:all //readme:all)
list(JOIN packages " " shown)
bazel(result output test ${disk_cache} ${http_cache} ${packages}
      "--execution_log_json_file=${WORK}/first.json")
check("bazel test ${shown} failed:\n${output}" result EQUAL 0)
check_says("bazel test ${shown}" "${output}" "Executed 5 out of 5 tests: 5 tests pass")
foreach(file IN ITEMS chartables.c sub/chartables.c sub/gen/more.c readme/chartables.c
                      external/zelk_lib/src/chartables.c)
  read_text(text "${app}/bazel-bin/${file}")
  check("bazel-bin/${file} is not gruvel's text" text STREQUAL gruvel_text)
endforeach()
gruvel_spawns(spawns "${WORK}/first.json")
check("the build ran the gruvel actions as '${spawns}', want 5 in the sandbox"
      spawns STREQUAL "linux-sandbox,linux-sandbox,linux-sandbox,linux-sandbox,linux-sandbox,")
bazel(result output test ${disk_cache} ${http_cache} ${packages}
      "--execution_log_json_file=${WORK}/null.json")
check("bazel test ${shown} again failed:\n${output}" result EQUAL 0)
file(SIZE "${WORK}/null.json" size)
check("a build with nothing changed ran actions (${WORK}/null.json):\n${output}" size EQUAL 0)

# stale: the local build first, while zelk.c of that package has never been compiled.
set(stale "static unsigned char zelk_default_tables[] = {0};\n")
foreach(file IN ITEMS stale_beside/chartables.c stale_in_package/chartables.c
                      stale_below/src/chartables.c stale_out_name/gen/chartables.c)
  file(WRITE "${app}/${file}" "${stale}")
endforeach()
bazel(result output build --spawn_strategy=local //stale_beside:all)
check("with a stale chartables.c beside zelk.c, the local build passed:\n${output}"
      NOT result EQUAL 0)
check_says("the local build with a stale chartables.c" "${output}"
           "missing dependency declarations for the following files included by 'stale_beside/zelk.c': 'stale_beside/chartables.c'")
bazel(result output test //stale_beside:all)
check("with a stale chartables.c beside zelk.c, the sandboxed build failed:\n${output}"
      result EQUAL 0)
bazel(result output build --keep_going //stale_in_package:all //stale_below:all
      //stale_out_name:all)
check("with stale files where the rule writes, the build passed:\n${output}" NOT result EQUAL 0)
foreach(stale_file IN ITEMS "stale_in_package;chartables.c" "stale_below;src/chartables.c"
                           "stale_out_name;gen/chartables.c")
  list(GET stale_file 0 package)
  list(GET stale_file 1 file)
  check_says("a stale ${file} in //${package}" "${output}"
             "${file} is checked in to the package //${package}, where gruvel_tables\\(name = \"tables\"\\) writes it: the sources beside it would compile it in place of gruvel's")
endforeach()

# faults
file(COPY_FILE "${FAILING_GRUVEL}" "${app}/faults/failing_gruvel.sh")
foreach(strategy IN ITEMS sandboxed local)
  bazel(result output build "--spawn_strategy=${strategy}" //faults:tables)
  check("${strategy}: a failing gruvel did not fail the build:\n${output}" NOT result EQUAL 0)
  check_says("${strategy}: a failing gruvel" "${output}"
             "Writing faults/chartables.c with gruvel failed: \\(Exit 1\\)"
             "gruvel: cannot write standard output: No space left on device")
  check("${strategy}: a failing gruvel left bazel-bin/faults/chartables.c"
        NOT EXISTS "${app}/bazel-bin/faults/chartables.c")
endforeach()
# Each bad argument's target, and what the message says of it, as a regular expression; all
# in one build, which goes on past each.
set(targets //faults:first_of_two)
set(says "")
foreach(case IN ITEMS
        "out_absolute;out = \"/tmp/chartables\\.c\" is absolute"
        "out_parent;out = \"\\.\\./chartables\\.c\" leaves its package through '..'"
        "out_through_parent;out = \"gen/\\.\\./chartables\\.c\" leaves its package through '..'"
        "out_backslash;out = \"gen.chartables\\.c\" has a backslash, where folders are written with '/'"
        "out_empty;out = \"\" is empty"
        "out_list;out = \\[\"x\\.c\"\\] is a list, not a file name"
        "out_label;out = \":x\\.c\" has a ':', which a file name of a package cannot hold"
        "gruvel_not_a_program;gruvel = \"//faults:not_a_program\" is no program"
        "second_of_two;out = \"twice\\.c\" is written by gruvel_tables\\(name = \"first_of_two\"\\) of this package already")
  list(GET case 0 name)
  list(GET case 1 message)
  list(APPEND targets //faults:${name})
  list(APPEND says "rule //faults:${name}: .*Error in fail: ${message}")
endforeach()
bazel(result output build --keep_going ${targets})
check("the targets of bad arguments passed:\n${output}" NOT result EQUAL 0)
check_says("the targets of bad arguments" "${output}" ${says})
check("a gruvel that is no program failed inside the rule:\n${output}"
      NOT output MATCHES "NoneType")

# cross: with the toolchain that doc/integration.md gives users to copy.
file(COPY "${CMAKE_CURRENT_LIST_DIR}/../../doc/examples/bazel_aarch64/BUILD.bazel"
     DESTINATION "${app}/aarch64")
bazel(result output build --crosstool_top=//aarch64:suite --cpu=aarch64
      --host_crosstool_top=@bazel_tools//tools/cpp:toolchain //:zelk_test //sub:all)
check("the aarch64 build failed:\n${output}" result EQUAL 0)
foreach(test IN ITEMS zelk_test sub/zelk_test sub/zelk_more_test)
  run(result output "${GRUVEL_TOOL_qemu-aarch64}" -L /usr/aarch64-linux-gnu
      "${app}/bazel-bin/${test}" "${EXPECTED_TABLES}")
  check("${test}, built for aarch64, found the tables wrong:\n${output}" result EQUAL 0)
endforeach()
# The gruvel that wrote them is this machine's, built in the exec configuration.
file(GLOB gruvel "${app}/bazel-out/*-exec-*/bin/external/gruvel/gruvel")
run(result text ${gruvel})
check("the exec configuration's gruvel (${gruvel}) does not run here and write the text"
      result EQUAL 0 AND text STREQUAL gruvel_text)

# cache: the action's key holds nothing of the output base nor of the workspace's name.
set(targets //:zelk_test //sub:all)
set(workspaces "${app}" "${other}" "${other}")
set(cache_options "${disk_cache}" "${disk_cache}" "${http_cache}")
foreach(workspace cache_option IN ZIP_LISTS workspaces cache_options)
  bazel(result output IN "${workspace}" clean)
  string(REGEX REPLACE "^--([a-z_]+)=.*" "\\1" kind "${cache_option}")
  cmake_path(GET workspace FILENAME name)
  set(what "${name} with the ${kind}")
  bazel(result output IN "${workspace}" build "${cache_option}" ${targets}
        "--execution_log_json_file=${WORK}/${name}_${kind}.json")
  check("${what}: the build failed:\n${output}" result EQUAL 0)
  gruvel_spawns(spawns "${WORK}/${name}_${kind}.json")
  check("${what}: the gruvel actions ran as '${spawns}', want 3 remote cache hits"
        spawns STREQUAL "remote cache hit,remote cache hit,remote cache hit,")
  read_text(text "${workspace}/bazel-bin/sub/gen/more.c")
  check("${what}: bazel-bin/sub/gen/more.c is not gruvel's text" text STREQUAL gruvel_text)
endforeach()

foreach(workspace IN ITEMS "${app}" "${other}")
  bazel(result output IN "${workspace}" shutdown)
endforeach()
execute_process(COMMAND "${GRUVEL_TOOL_sh}" -c "kill \"$0\"" "${http_cache_pid}")
finish_checks()
