# Writes the SHA-256 of PROGRAM into STAMP when STAMP holds another, and leaves STAMP as it is
# otherwise, so that what depends on STAMP is remade exactly when PROGRAM's contents change,
# whatever its file times.
#
#   cmake -DPROGRAM=<file> -DSTAMP=<file> -P gruvel_identify.cmake

cmake_minimum_required(VERSION 3.20...4.3)

if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "${PROGRAM}, the gruvel that writes the tables, is not there")
endif()
file(SHA256 "${PROGRAM}" identity)
set(recorded "")
if(EXISTS "${STAMP}")
  file(READ "${STAMP}" recorded)
endif()
if(NOT recorded STREQUAL identity)
  file(WRITE "${STAMP}" "${identity}")
endif()
