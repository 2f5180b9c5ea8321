# The projects that bench/configure_cost and bench/build_cost measure, for `source`:
# make_project <folder> <call|rule|file> <N> writes a project of N libraries that each include
# chartables.c, with a gruvel_target_tables() call for each (call), with the rule a build might
# write by hand for each (rule), or with a checked-in file on their include path (file).
make_project() {
  mkdir -p "$1/tables"
  printf 'static unsigned char zelk_default_tables[] = {0};\n' >"$1/tables/chartables.c"
  printf '#include "chartables.c"\nint zelk(void) { return zelk_default_tables[0]; }\n' >"$1/zelk.c"
  {
    echo 'cmake_minimum_required(VERSION 3.20)'
    echo 'project(configure_cost LANGUAGES C)'
    [[ $2 == call ]] && echo 'find_package(gruvel CONFIG REQUIRED)'
    [[ $2 == rule ]] && echo 'find_program(GRUVEL gruvel REQUIRED)'
    echo "foreach(i RANGE 1 $3)"
    echo '  add_library(zelk_${i} STATIC zelk.c)'
    case $2 in
      call) echo '  gruvel_target_tables(zelk_${i})' ;;
      rule)
        # The rule a build might write by hand: gruvel into the file, through the shell.
        echo '  add_custom_command(OUTPUT tables_${i}/chartables.c'
        echo '    COMMAND mkdir -p tables_${i} && "${GRUVEL}" > tables_${i}/chartables.c'
        echo '    DEPENDS "${GRUVEL}")'
        echo '  target_sources(zelk_${i} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tables_${i}/chartables.c)'
        echo '  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tables_${i}/chartables.c'
        echo '    PROPERTIES HEADER_FILE_ONLY ON)'
        echo '  target_include_directories(zelk_${i} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tables_${i})' ;;
      file) echo '  target_include_directories(zelk_${i} PRIVATE tables)' ;;
    esac
    echo 'endforeach()'
  } >"$1/CMakeLists.txt"
}
