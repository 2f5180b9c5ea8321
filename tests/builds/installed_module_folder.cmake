# gruvel installed with its package in share/gruvel (GRUVEL_INSTALL_CMAKEDIR), as a
# distribution may lay it out, or in absolute folders, as Nix gives them, and another gruvel
# where counting folders up from the package would look, which writes the text with one
# byte changed: the zelk consumer that reads the function file through an INTERFACE
# gruvel::gruvel runs the program of that install, and gets the right tables.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/consumer.cmake")
start_test()

# Each layout: the package's folder (GRUVEL_INSTALL_CMAKEDIR) and the program's
# (CMAKE_INSTALL_BINDIR), relative to the prefix or absolute, as Nix gives them, with the
# CMake files in an output of their own and the program in the prefix or in a third output;
# and where the consumer finds the function file.
set(installs "${WORK}/installs")
set(prefix "${installs}/prefix")
foreach(layout IN ITEMS
        "share_gruvel|share/gruvel|bin|${prefix}|share/gruvel"
        "absolute_in_the_prefix|${prefix}/share/cmake/gruvel|bin|${prefix}|share/cmake/gruvel"
        "absolute_apart|${installs}/dev/share/cmake/gruvel|bin|${installs}/dev|share/cmake/gruvel"
        "absolute_apart_program_apart|${installs}/dev/share/cmake/gruvel|${installs}/out/bin|${installs}/dev|share/cmake/gruvel")
  string(REPLACE "|" ";" layout "${layout}")
  list(GET layout 0 name)
  list(GET layout 1 cmakedir)
  list(GET layout 2 bindir)
  list(GET layout 3 module_prefix)
  list(GET layout 4 module_folder)
  file(REMOVE_RECURSE "${installs}")
  build_gruvel("${WORK}/gruvel_${name}" "laid out as ${name}" -DGRUVEL_INSTALL=ON
               "-DGRUVEL_INSTALL_CMAKEDIR=${cmakedir}" "-DCMAKE_INSTALL_BINDIR=${bindir}"
               "-DCMAKE_INSTALL_PREFIX=${prefix}")
  run(result output "${CMAKE_COMMAND}" --install "${WORK}/gruvel_${name}")
  check("${name}: installing gruvel failed:\n${output}" result EQUAL 0)
  # A decoy where counting folders up from the package would look.
  foreach(decoy IN ITEMS "${installs}/bin/gruvel" "${installs}/dev/bin/gruvel")
    file(WRITE "${decoy}" "#!/bin/sh\n'${prefix}/bin/gruvel' | sed '0,/0x80,/s//0x81,/'\n")
    file(CHMOD "${decoy}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  endforeach()
  if(NOT EXISTS "${prefix}/bin/gruvel")
    file(COPY "${installs}/out/bin/gruvel" DESTINATION "${prefix}/bin")
  endif()

  set(bin "${WORK}/consumer_${name}")
  configure_consumer("${bin}" result output -G Ninja -DZELK_CASE=interface_gruvel
                     "-DZELK_MODULE_FOLDER=${module_folder}" "-DCMAKE_PREFIX_PATH=${module_prefix}")
  check("${name}: configuring the consumer failed:\n${output}" result EQUAL 0)
  run(result output "${CMAKE_COMMAND}" --build "${bin}")
  check("${name}: building the consumer failed:\n${output}" result EQUAL 0)
  check_consumer_tables("${bin}" "${name}: the consumer of the install")
endforeach()

finish_checks()
