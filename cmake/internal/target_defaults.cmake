# Warnings and language settings for gruvel's own targets only; nothing is set for the build
# that includes gruvel.

# _gruvel_target_defaults(<target>): C++20 and the usual warnings, private to <target>.
function(_gruvel_target_defaults target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE
    "$<$<CXX_COMPILER_ID:GNU,Clang>:-Wall;-Wextra;-Wpedantic>"
    "$<$<AND:$<BOOL:${GRUVEL_WERROR}>,$<CXX_COMPILER_ID:GNU,Clang>>:-Werror>")
endfunction()

# _gruvel_product_defaults(<target>): those of a target that ships. The product throws nothing
# and uses nothing of the C++ runtime's library, so with --as-needed the command loads only
# the C library. Its sources also meet the stricter warnings that a build adding them may turn
# on for everything it compiles.
function(_gruvel_product_defaults target)
  _gruvel_target_defaults(${target})
  target_compile_options(${target} PRIVATE
    "$<$<CXX_COMPILER_ID:GNU,Clang>:-fno-exceptions;-Wconversion;-Wsign-conversion;-Wshadow>")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:GNU,Clang>:LINKER:--as-needed>")
  endif()
endfunction()
