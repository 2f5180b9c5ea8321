# zelk's Bazel builds with gruvel_tables(), offline, with the rule repositories that Bazel 4
# pins unpacked in RULES: the workspaces of bazel_consumer/, with a copy of gruvel's release
# files as @gruvel. Each CASE is one job of the rule:
#
#   packages    zelk from the root package, a subpackage (two names, one in a subfolder),
#               another repository and the README's BUILD.bazel: bazel test passes, each file
#               is gruvel's text, and a null build runs no action
#   stale_copy  a stale chartables.c beside zelk.c: never compiled under the sandbox, refused
#               under --spawn_strategy=local; checked in where the rule writes, one folder
#               down or under another out, loading stops
#   faults      a failing gruvel fails the action with its own message and leaves no file,
#               under both strategies; a bad out, a gruvel that is no program and one out
#               written twice stop analysis naming the attribute
#   cache       after bazel clean, from a second output base, and in a workspace of another
#               name, a disk cache and an HTTP cache on 127.0.0.1 serve every gruvel action
#   cross       zelk built for aarch64 by Debian's cross compiler, run under qemu-aarch64,
#               with gruvel built for this machine, by the toolchain of doc/examples/
#
# Every bazel runs with an output root in WORK, so that no two tests share a cache, and the
# one server a test starts is shut down at its end. Run as support/check.cmake says, with -DCASE=<case> and
# -DRULES=<folder of rules_cc/ and rules_java/>.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/support/docs.cmake")
start_test()

set(fixture "${CMAKE_CURRENT_LIST_DIR}/bazel_consumer")
set(app "${WORK}/app")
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

# lay_out(<case package>...): the workspaces in WORK, with the given packages of cases/ added
# to the main one, zelk's sources in each package that builds zelk.
function(lay_out)
  copy_gruvel_sources("${WORK}/gruvel")
  file(COPY "${fixture}/app" "${fixture}/zelk_lib" "${fixture}/coverage_tools"
       DESTINATION "${WORK}")
  set(packages "${app}" "${app}/sub" "${WORK}/zelk_lib/src")
  foreach(case IN LISTS ARGN)
    file(COPY "${fixture}/cases/${case}" DESTINATION "${app}")
    list(APPEND packages "${app}/${case}")
  endforeach()
  foreach(package IN LISTS packages)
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
endfunction()

# bazel(<result var> <output var> [ROOT <output root>] [IN <workspace>] <bazel command and
# options>...): runs bazel in the main workspace (or <workspace>), with the system's rc file
# (Debian's names the install) and the workspace's, not the user's. In the main workspace and
# output root, which most commands of a test use, a server serves the later commands, which
# then start no Java of their own; the test shuts it down at its end, and one left by a test
# that stopped midway goes by itself after two idle minutes. Elsewhere, where a command or two
# run, bazel runs with no server (--batch), which starts faster.
function(bazel result_var output_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ROOT;IN" "")
  if(NOT arg_ROOT)
    set(arg_ROOT "${WORK}/root")
  endif()
  if(NOT arg_IN)
    set(arg_IN "${app}")
  endif()
  set(server --batch)
  if(arg_ROOT STREQUAL "${WORK}/root" AND arg_IN STREQUAL "${app}")
    set(server --max_idle_secs=120)
  endif()
  execute_process(COMMAND "${GRUVEL_TOOL_bazel}" --nohome_rc ${server}
                          "--output_user_root=${arg_ROOT}" ${arg_UNPARSED_ARGUMENTS}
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

run(result gruvel_text "${PREFIX}/bin/gruvel")
check("the installed gruvel failed" result EQUAL 0)

if(CASE STREQUAL "packages")
  lay_out()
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
  file(COPY "${SOURCE}/zelk.c" "${SOURCE}/zelk_tables.h" "${SOURCE}/check_tables.c"
       DESTINATION "${app}/readme")
  bazel(result output test //... "--execution_log_json_file=${WORK}/first.json")
  check("bazel test //... failed:\n${output}" result EQUAL 0)
  check_says("bazel test //..." "${output}" "Executed 5 out of 5 tests: 5 tests pass")
  foreach(file IN ITEMS chartables.c sub/chartables.c sub/gen/more.c readme/chartables.c
                        external/zelk_lib/src/chartables.c)
    read_text(text "${app}/bazel-bin/${file}")
    check("bazel-bin/${file} is not gruvel's text" text STREQUAL gruvel_text)
  endforeach()
  gruvel_spawns(spawns "${WORK}/first.json")
  check("the build ran the gruvel actions as '${spawns}', want 5 in the sandbox"
        spawns STREQUAL "linux-sandbox,linux-sandbox,linux-sandbox,linux-sandbox,linux-sandbox,")
  bazel(result output test //... "--execution_log_json_file=${WORK}/null.json")
  check("bazel test //... again failed:\n${output}" result EQUAL 0)
  file(SIZE "${WORK}/null.json" size)
  check("a build with nothing changed ran actions (${WORK}/null.json):\n${output}"
        size EQUAL 0)
elseif(CASE STREQUAL "stale_copy")
  lay_out(stale_beside stale_in_package stale_below stale_out_name)
  set(stale "static unsigned char zelk_default_tables[] = {0};\n")
  file(WRITE "${app}/stale_beside/chartables.c" "${stale}")
  file(WRITE "${app}/stale_in_package/chartables.c" "${stale}")
  file(WRITE "${app}/stale_below/src/chartables.c" "${stale}")
  file(WRITE "${app}/stale_out_name/gen/chartables.c" "${stale}")
  # Each strategy from a fresh output root: nothing built before may stand in.
  bazel(result output ROOT "${WORK}/sandboxed" test //stale_beside:all)
  check("with a stale chartables.c beside zelk.c, the sandboxed build failed:\n${output}"
        result EQUAL 0)
  bazel(result output ROOT "${WORK}/local" build --spawn_strategy=local //stale_beside:all)
  check("with a stale chartables.c beside zelk.c, the local build passed:\n${output}"
        NOT result EQUAL 0)
  check_says("the local build with a stale chartables.c" "${output}"
             "missing dependency declarations for the following files included by 'stale_beside/zelk.c': 'stale_beside/chartables.c'")
  foreach(strategy IN ITEMS sandboxed local)
    bazel(result output ROOT "${WORK}/${strategy}" build "--spawn_strategy=${strategy}"
          //stale_in_package:all)
    check("${strategy}: with a stale chartables.c where the rule writes, the build passed:\n${output}"
          NOT result EQUAL 0)
    check_says("${strategy}: a stale chartables.c where the rule writes" "${output}"
               "chartables.c is checked in to the package //stale_in_package, where gruvel_tables\\(name = \"tables\"\\) writes it: the sources beside it would compile it in place of gruvel's")
  endforeach()
  # One folder down, and under another out than the default: loading stops there too.
  foreach(package file IN ZIP_LISTS "stale_below;stale_out_name"
                                    "src/chartables.c;gen/chartables.c")
    bazel(result output ROOT "${WORK}/local" build --spawn_strategy=local //${package}:all)
    check("a stale ${file} in //${package} did not stop the build:\n${output}"
          NOT result EQUAL 0)
    check_says("a stale ${file} in //${package}" "${output}"
               "${file} is checked in to the package //${package}, where gruvel_tables\\(name = \"tables\"\\) writes it")
  endforeach()
elseif(CASE STREQUAL "faults")
  lay_out(faults)
  file(COPY "${FAILING_GRUVEL}" DESTINATION "${app}/faults")
  cmake_path(GET FAILING_GRUVEL FILENAME failing)
  file(RENAME "${app}/faults/${failing}" "${app}/faults/failing_gruvel.sh")
  foreach(strategy IN ITEMS sandboxed local)
    bazel(result output build "--spawn_strategy=${strategy}" //faults:tables)
    check("${strategy}: a failing gruvel did not fail the build:\n${output}" NOT result EQUAL 0)
    check_says("${strategy}: a failing gruvel" "${output}"
               "Writing faults/chartables.c with gruvel failed: \\(Exit 1\\)"
               "gruvel: cannot write standard output: No space left on device")
    check("${strategy}: a failing gruvel left bazel-bin/faults/chartables.c"
          NOT EXISTS "${app}/bazel-bin/faults/chartables.c")
  endforeach()
  # Each bad name, and what the message says of it, as a regular expression.
  foreach(case IN ITEMS "absolute;out = \"/tmp/chartables\\.c\" is absolute"
                        "parent;out = \"\\.\\./chartables\\.c\" leaves its package through '..'"
                        "through_parent;out = \"gen/\\.\\./chartables\\.c\" leaves its package through '..'"
                        "backslash;out = \"gen.chartables\\.c\" has a backslash, where folders are written with '/'"
                        "empty;out = \"\" is empty"
                        "list;out = \\[\"x\\.c\"\\] is a list, not a file name"
                        "label;out = \":x\\.c\" has a ':', which a file name of a package cannot hold")
    list(GET case 0 name)
    list(GET case 1 says)
    bazel(result output build //faults:out_${name})
    check("out_${name} passed:\n${output}" NOT result EQUAL 0)
    check_says("out_${name}" "${output}" "${says}: give a name relative to the package")
  endforeach()
  bazel(result output build //faults:gruvel_not_a_program)
  check("a gruvel that is no program passed:\n${output}" NOT result EQUAL 0)
  check_says("a gruvel that is no program" "${output}"
             "gruvel = \"//faults:not_a_program\" is no program")
  check("a gruvel that is no program failed inside the rule:\n${output}"
        NOT output MATCHES "NoneType")
  bazel(result output build //faults:first_of_two //faults:second_of_two)
  check("two gruvel_tables() of one out passed:\n${output}" NOT result EQUAL 0)
  check_says("two gruvel_tables() of one out" "${output}"
             "out = \"twice\\.c\" is written by gruvel_tables\\(name = \"first_of_two\"\\) of this package already")
elseif(CASE STREQUAL "cache")
  lay_out()
  set(cache "--disk_cache=${WORK}/disk_cache")
  set(targets //:zelk_test //sub:all)
  bazel(result output build ${cache} ${targets} "--execution_log_json_file=${WORK}/first.json")
  check("the first build failed:\n${output}" result EQUAL 0)
  gruvel_spawns(spawns "${WORK}/first.json")
  check("the first build ran the gruvel actions as '${spawns}', want 3 in the sandbox"
        spawns STREQUAL "linux-sandbox,linux-sandbox,linux-sandbox,")
  bazel(result output clean)
  foreach(root IN ITEMS root second_root)
    bazel(result output ROOT "${WORK}/${root}" build ${cache} ${targets}
          "--execution_log_json_file=${WORK}/${root}.json")
    check("${root}: the build from the cache failed:\n${output}" result EQUAL 0)
    gruvel_spawns(spawns "${WORK}/${root}.json")
    check("${root}: the gruvel actions ran as '${spawns}', want 3 remote cache hits"
          spawns STREQUAL "remote cache hit,remote cache hit,remote cache hit,")
    read_text(text "${app}/bazel-bin/sub/gen/more.c")
    check("${root}: bazel-bin/sub/gen/more.c is not gruvel's text" text STREQUAL gruvel_text)
  endforeach()
  # The same files in a workspace of another name: the action's key holds nothing of the
  # name, so the disk cache serves it, and so does an HTTP cache on 127.0.0.1, which the
  # first workspace fills.
  set(other "${WORK}/someone_else")
  file(COPY "${app}/" DESTINATION "${other}" PATTERN "bazel-*" EXCLUDE)
  file(READ "${other}/WORKSPACE" workspace)
  string(REPLACE "workspace(name = \"zelk_app\")" "workspace(name = \"someone_else\")"
         workspace "${workspace}")
  file(WRITE "${other}/WORKSPACE" "${workspace}")
  execute_process(COMMAND "${GRUVEL_TOOL_sh}" -c "python3 \"$0\" \"$1\" \"$2\" >/dev/null 2>&1 & echo $!"
                          "${CMAKE_CURRENT_LIST_DIR}/support/http_cache.py" "${WORK}/http_cache"
                          "${WORK}/http_cache.port"
                  OUTPUT_VARIABLE server OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(MAKE_DIRECTORY "${WORK}/http_cache")
  foreach(attempt RANGE 50)
    if(EXISTS "${WORK}/http_cache.port")
      break()
    endif()
    execute_process(COMMAND "${GRUVEL_TOOL_sleep}" 0.1)
  endforeach()
  file(READ "${WORK}/http_cache.port" port)
  set(http "--remote_cache=http://127.0.0.1:${port}")
  bazel(result output ROOT "${WORK}/http_root" build ${http} ${targets})
  check("the build that fills the HTTP cache failed:\n${output}" result EQUAL 0)
  foreach(cache_option IN ITEMS "${cache}" "${http}")
    string(REGEX REPLACE "^--([a-z_]+)=.*" "\\1" kind "${cache_option}")
    bazel(result output ROOT "${WORK}/other_root_${kind}" IN "${other}" build "${cache_option}"
          ${targets} "--execution_log_json_file=${WORK}/other_${kind}.json")
    check("another workspace's build from the ${kind} failed:\n${output}" result EQUAL 0)
    gruvel_spawns(spawns "${WORK}/other_${kind}.json")
    check("another workspace's gruvel actions ran as '${spawns}' with the ${kind}, want 3 remote cache hits"
          spawns STREQUAL "remote cache hit,remote cache hit,remote cache hit,")
  endforeach()
  execute_process(COMMAND kill "${server}")
elseif(CASE STREQUAL "cross")
  # The cross toolchain that doc/integration.md gives users to copy.
  lay_out()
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
else()
  message(FATAL_ERROR "no case '${CASE}'")
endif()

if(EXISTS "${WORK}/root")
  execute_process(COMMAND "${GRUVEL_TOOL_bazel}" --nohome_rc --max_idle_secs=120
                          "--output_user_root=${WORK}/root" shutdown
                  WORKING_DIRECTORY "${app}" OUTPUT_QUIET ERROR_QUIET)
endif()
finish_checks()
