# gruvel installed with its package in share/gruvel (GRUVEL_INSTALL_CMAKEDIR), as a
# distribution may lay it out, and another gruvel in the folder above the prefix, which
# writes the text with one byte changed: the zelk consumer that reads the function file
# through an INTERFACE gruvel::gruvel runs the program of that install, and gets the right
# tables.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/consumer.cmake")
start_test()

set(prefix "${WORK}/installs/prefix")
build_gruvel("${WORK}/gruvel" "with its package in share/gruvel" -DGRUVEL_INSTALL=ON
             -DGRUVEL_INSTALL_CMAKEDIR=share/gruvel "-DCMAKE_INSTALL_PREFIX=${prefix}")
run(result output "${CMAKE_COMMAND}" --install "${WORK}/gruvel")
check("installing gruvel into ${prefix} failed:\n${output}" result EQUAL 0)
file(WRITE "${WORK}/installs/bin/gruvel"
     "#!/bin/sh\n'${prefix}/bin/gruvel' | sed '0,/0x80,/s//0x81,/'\n")
file(CHMOD "${WORK}/installs/bin/gruvel" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(bin "${WORK}/consumer")
configure_consumer("${bin}" result output -G Ninja -DZELK_CASE=interface_gruvel
                   -DZELK_MODULE_FOLDER=share/gruvel "-DCMAKE_PREFIX_PATH=${prefix}")
check("configuring the consumer failed:\n${output}" result EQUAL 0)
run(result output "${CMAKE_COMMAND}" --build "${bin}")
check("building the consumer failed:\n${output}" result EQUAL 0)
check_consumer_tables("${bin}" "the consumer of the share/gruvel install")

finish_checks()
