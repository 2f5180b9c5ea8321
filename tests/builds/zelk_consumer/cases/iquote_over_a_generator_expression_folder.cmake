# A chartables.c that does not compile, in an include folder given by a generator expression
# and added BEFORE after the call: the shadow check cannot see it, and -iquote (/clang:-iquote
# for clang-cl) must have the quoted #include find the generated file first.
file(WRITE "${CMAKE_CURRENT_SOURCE_DIR}/stale/chartables.c"
     "#error a chartables.c that the generated one should have hidden\n")
include("${CMAKE_CURRENT_LIST_DIR}/library_only.cmake")
target_include_directories(check_tables BEFORE PRIVATE "$<1:${CMAKE_CURRENT_SOURCE_DIR}/stale>")
