# release_repository(<dir> <commit var> [VERSION <version>]): a git repository in <dir> whose
# one commit holds the gruvel tree under test, as a release's repository and commit are
# given to a port or a recipe that takes a release's sources, with VERSION in place of its
# own, as an older release states it; sets <commit var> to that commit. git
# (GRUVEL_TOOL_git) must be among the test's TOOLS.
function(release_repository dir commit_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "VERSION" "")
  copy_gruvel_sources("${dir}")
  if(arg_VERSION)
    file(READ "${dir}/CMakeLists.txt" lists)
    string(REGEX REPLACE "set\\(gruvel_this_version [0-9.]+\\)"
           "set(gruvel_this_version ${arg_VERSION})" lists "${lists}")
    file(WRITE "${dir}/CMakeLists.txt" "${lists}")
  endif()
  foreach(step IN ITEMS "init -q" "add -A" "commit -q -m Release")
    separate_arguments(step)
    execute_process(COMMAND "${GRUVEL_TOOL_git}" -c user.name=gruvel
                            -c user.email=gruvel@localhost -c init.defaultBranch=main ${step}
                    WORKING_DIRECTORY "${dir}" COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  endforeach()
  execute_process(COMMAND "${GRUVEL_TOOL_git}" rev-parse HEAD WORKING_DIRECTORY "${dir}"
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${commit_var} "${commit}" PARENT_SCOPE)
endfunction()

include_guard(GLOBAL)

# release_archive(<repository> <commit> <url var> <sha256 var>): a .tar.gz of <commit> of the
# release's <repository>, all under one folder, as a release's archive is given to a recipe
# that downloads it; sets <url var> to its file:// URL and <sha256 var> to its SHA-256.
function(release_archive repository commit url_var sha256_var)
  set(archive "${repository}.tar.gz")
  execute_process(COMMAND "${GRUVEL_TOOL_git}" archive --format=tar.gz "--prefix=gruvel/"
                          -o "${archive}" "${commit}"
                  WORKING_DIRECTORY "${repository}" COMMAND_ERROR_IS_FATAL ANY)
  file(SHA256 "${archive}" sha256)
  set(${url_var} "file://${archive}" PARENT_SCOPE)
  set(${sha256_var} "${sha256}" PARENT_SCOPE)
endfunction()
include("${CMAKE_CURRENT_LIST_DIR}/builds.cmake")

# fill_in(<file> <placeholder> <value> [<placeholder> <value>...]): puts each <value> in place
# of its <placeholder> in a port's or a recipe's file, as its author does.
function(fill_in file)
  file(READ "${file}" text)
  set(filled "${text}")
  while(ARGN)
    list(POP_FRONT ARGN placeholder value)
    string(REPLACE "${placeholder}" "${value}" filled "${filled}")
  endwhile()
  check("${file} has no placeholders to fill in" NOT filled STREQUAL text)
  file(WRITE "${file}" "${filled}")
endfunction()

# fill_in_release(<file> <repository> <commit>): fills in "<gruvel's repository>" and "<the
# commit of the release>".
function(fill_in_release file repository commit)
  fill_in("${file}" "<gruvel's repository>" "${repository}"
          "<the commit of the release>" "${commit}")
endfunction()
