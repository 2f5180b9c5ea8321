# A folder with a stale chartables.c that -iquote names, as its variant says: ahead of the
# generated one in CMAKE_C_FLAGS as -iquote<folder> or -iquote <folder>, in MinSizeRel's
# flags, in the target's COMPILE_FLAGS, in the target's compile options with BEFORE after
# the call, or in compile options set after the call in place of the call's own; behind it in
# the directory's compile options, which the call's BEFORE goes ahead of, or in the flags of
# C++, which compiles none of the target's sources, so the build takes the generated tables.
# ZELK_IQUOTE_PREFIX is clang-cl's /clang:.
zelk_stale_tables(stale/chartables.c)
set(stale "${CMAKE_CURRENT_SOURCE_DIR}/stale")
set(iquote "${ZELK_IQUOTE_PREFIX}-iquote")
zelk_variant(form c_flags.joined c_flags.apart config_flags_of_a_configuration_not_built
             config_flags directory_options cxx_flags_of_c_sources target_options_after_the_call
             options_replaced_after_the_call compile_flags)
if(form STREQUAL "c_flags.joined")
  string(APPEND CMAKE_C_FLAGS " ${iquote}${stale}")
elseif(form STREQUAL "c_flags.apart")
  string(APPEND CMAKE_C_FLAGS " ${iquote} ${stale}")
elseif(form MATCHES "^config_flags")
  string(APPEND CMAKE_C_FLAGS_MINSIZEREL " ${iquote}${stale}")
elseif(form STREQUAL "directory_options")
  add_compile_options(${iquote} "${stale}")
elseif(form STREQUAL "cxx_flags_of_c_sources")
  enable_language(CXX)
  string(APPEND CMAKE_CXX_FLAGS " ${iquote}${stale}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
if(form STREQUAL "target_options_after_the_call")
  target_compile_options(check_tables BEFORE PRIVATE "${iquote}${stale}")
elseif(form STREQUAL "options_replaced_after_the_call")
  set_property(TARGET check_tables PROPERTY COMPILE_OPTIONS "${iquote}" "${stale}")
elseif(form STREQUAL "compile_flags")
  set_property(TARGET check_tables PROPERTY COMPILE_FLAGS "${iquote} ${stale}")
endif()
