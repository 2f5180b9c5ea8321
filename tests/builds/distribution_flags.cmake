# gruvel built as a distribution builds its packages: Fedora's compiler and linker flags
# (assertions in libstdc++, LTO, exceptions, hardening), or Debian's from dpkg-buildflags with
# all hardening. It must still load nothing but the C library, and write the same text.
#
# Run as support/check.cmake says, with its own settings
#   -DFLAGS=fedora|debian

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

if(FLAGS STREQUAL "fedora")
  # Fedora's optflags and build_ldflags, less the compiler driver files (redhat-hardened-cc1
  # and the like) that only Fedora installs.
  set(cxx_flags "-O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe"
                "-Wall -Werror=format-security -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3"
                "-Wp,-D_GLIBCXX_ASSERTIONS -fstack-protector-strong"
                "-fasynchronous-unwind-tables -fstack-clash-protection -fcf-protection")
  set(linker_flags "-Wl,-z,relro -Wl,--as-needed -Wl,-z,now -flto=auto")
else()
  foreach(name IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            "${GRUVEL_TOOL_dpkg-buildflags}" --get ${name}
                    OUTPUT_VARIABLE ${name} OUTPUT_STRIP_TRAILING_WHITESPACE)
  endforeach()
  set(cxx_flags "${CPPFLAGS} ${CXXFLAGS}")
  set(linker_flags "${LDFLAGS}")
endif()
list(JOIN cxx_flags " " cxx_flags)

build_gruvel("${WORK}" "with ${FLAGS}'s flags" -DCMAKE_BUILD_TYPE=None
             "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${cxx_flags}"
             "-DCMAKE_EXE_LINKER_FLAGS=${linker_flags}")

set(gruvel "${WORK}/gruvel/gruvel")
execute_process(COMMAND "${GRUVEL_TOOL_readelf}" -d "${gruvel}" OUTPUT_VARIABLE dynamic)
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" entries "${dynamic}")
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\\[(.*)\\].*" "\\1" library "${entry}")
  list(APPEND needed "${library}")
endforeach()
check("built with ${FLAGS}'s flags gruvel needs ${needed}, want only libc.so.6"
      needed STREQUAL "libc.so.6")
execute_process(COMMAND "${PREFIX}/bin/gruvel" OUTPUT_VARIABLE native)
execute_process(COMMAND "${gruvel}" RESULT_VARIABLE result OUTPUT_VARIABLE text)
check("built with ${FLAGS}'s flags gruvel exited with ${result}" result EQUAL 0)
check("built with ${FLAGS}'s flags gruvel writes another text" text STREQUAL native)

finish_checks()
