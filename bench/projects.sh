# The projects that bench/configure_cost and bench/build_cost measure, for `source`:
#
#   make_project <folder> <form> <N> [one_folder|folders]
#
# writes a project of N libraries, all in one folder (one_folder, the default) or each in a
# folder of its own with its CMakeLists.txt (folders). The forms, gruvel's and its peer's:
#   call         each library includes chartables.c and makes a gruvel_target_tables() call
#   rule         the same with the rule a build might write by hand: gruvel into the file
#   file         the same with a checked-in chartables.c on its include path
#   proto_call   each library compiles a .proto of its own, by protobuf_generate(TARGET)
#   proto_rule   the same with the rule a build might write by hand for protoc
make_project() {
  local folder=$1 form=$2 n=$3 shape=${4:-one_folder} i
  mkdir -p "$folder/tables"
  printf 'static unsigned char zelk_default_tables[] = {0};\n' >"$folder/tables/chartables.c"
  printf '#include "chartables.c"\nint zelk(void) { return zelk_default_tables[0]; }\n' \
    >"$folder/zelk.c"
  {
    echo 'cmake_minimum_required(VERSION 3.20)'
    case $form in
      proto_*)
        echo 'project(configure_cost LANGUAGES CXX)'
        echo 'find_package(Protobuf REQUIRED)' ;;
      *)
        echo 'project(configure_cost LANGUAGES C)'
        echo 'set(ZELK_C ${CMAKE_CURRENT_SOURCE_DIR}/zelk.c)'
        echo 'set(TABLES ${CMAKE_CURRENT_SOURCE_DIR}/tables)' ;;
    esac
    [[ $form == call ]] && echo 'find_package(gruvel CONFIG REQUIRED)'
    [[ $form == rule ]] && echo 'find_program(GRUVEL gruvel REQUIRED)'
    if [[ $shape == folders ]]; then
      echo "foreach(i RANGE 1 $n)"
      echo '  add_subdirectory(lib_${i})'
      echo 'endforeach()'
    else
      echo "foreach(i RANGE 1 $n)"
      _library "$form"
      echo 'endforeach()'
    fi
  } >"$folder/CMakeLists.txt"
  for ((i = 1; i <= n; i++)); do
    if [[ $shape == folders ]]; then
      mkdir -p "$folder/lib_$i"
      { echo "set(i $i)"; _library "$form"; } >"$folder/lib_$i/CMakeLists.txt"
    fi
    if [[ $form == proto_* ]]; then
      printf 'syntax = "proto3";\nmessage M%d { int32 v = 1; }\n' "$i" >"$folder/m_$i.proto"
    fi
  done
}

# The lines of library ${i}, in the form <form>, in the folder that defines it.
_library() {
  case $1 in
    call)
      echo 'add_library(zelk_${i} STATIC ${ZELK_C})'
      echo 'gruvel_target_tables(zelk_${i})' ;;
    rule)
      echo 'add_library(zelk_${i} STATIC ${ZELK_C})'
      echo 'add_custom_command(OUTPUT tables_${i}/chartables.c'
      echo '  COMMAND mkdir -p tables_${i} && "${GRUVEL}" > tables_${i}/chartables.c'
      echo '  DEPENDS "${GRUVEL}")'
      echo 'target_sources(zelk_${i} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tables_${i}/chartables.c)'
      echo 'set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tables_${i}/chartables.c'
      echo '  PROPERTIES HEADER_FILE_ONLY ON)'
      echo 'target_include_directories(zelk_${i} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tables_${i})' ;;
    file)
      echo 'add_library(zelk_${i} STATIC ${ZELK_C})'
      echo 'target_include_directories(zelk_${i} PRIVATE ${TABLES})' ;;
    proto_call)
      echo 'add_library(m_${i} STATIC ${CMAKE_SOURCE_DIR}/m_${i}.proto)'
      echo 'target_link_libraries(m_${i} PUBLIC protobuf::libprotobuf)'
      echo 'protobuf_generate(TARGET m_${i} IMPORT_DIRS ${CMAKE_SOURCE_DIR})' ;;
    proto_rule)
      echo 'add_custom_command(OUTPUT m_${i}.pb.cc m_${i}.pb.h'
      echo '  COMMAND protobuf::protoc --cpp_out ${CMAKE_CURRENT_BINARY_DIR}'
      echo '          -I ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/m_${i}.proto'
      echo '  DEPENDS ${CMAKE_SOURCE_DIR}/m_${i}.proto protobuf::protoc)'
      echo 'add_library(m_${i} STATIC ${CMAKE_CURRENT_BINARY_DIR}/m_${i}.pb.cc)'
      echo 'target_include_directories(m_${i} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})'
      echo 'target_link_libraries(m_${i} PUBLIC protobuf::libprotobuf)' ;;
  esac
}
