# One build folder of the zelk consumer switched between gruvel's routes, as users switch to
# the system's gruvel and back: configured with gruvel's sources and built, then configured
# again with the installed package instead (-UGRUVEL_SOURCE_DIR), twice; and the other way.
# Every configure must pass, every build get the right tables, the null build after run
# nothing; the switch to the sources builds their gruvel and runs it.
#
# Run as support/check.cmake says, with its own settings
#   -DCONSUMER_CMAKE=<cmake>

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/consumer.cmake")
start_test()

set(gruvel_source "${WORK}/gruvel_source")
copy_gruvel_sources("${gruvel_source}")
set(sources "-DGRUVEL_SOURCE_DIR=${gruvel_source}" -DGRUVEL_ROUTE=add_subdirectory
            "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
set(package -UGRUVEL_SOURCE_DIR)

# configure_and_check(<build dir> <what> <cmake option>...): configures with CONSUMER_CMAKE,
# builds, checks the tables and the null build after.
function(configure_and_check bin what)
  run(result output "${CONSUMER_CMAKE}" -S "${SOURCE}" -B "${bin}" -G Ninja
      "-DCMAKE_PREFIX_PATH=${PREFIX}" "-DEXPECTED_TABLES=${EXPECTED_TABLES}"
      "-DCMAKE_C_COMPILER=${C_COMPILER}" ${ARGN})
  check("${what}: configure failed:\n${output}" result EQUAL 0)
  run(result output "${CONSUMER_CMAKE}" --build "${bin}")
  check("${what}: the build failed:\n${output}" result EQUAL 0)
  set(built "${output}" PARENT_SCOPE)
  check_consumer_tables("${bin}" "${what}")
  check_null_build("${what}" Ninja "${bin}")
endfunction()

set(bin "${WORK}/sources_first")
configure_and_check("${bin}" "sources" ${sources})
configure_and_check("${bin}" "then the package" ${package})
configure_and_check("${bin}" "the package again" ${package})

set(bin "${WORK}/package_first")
configure_and_check("${bin}" "package" ${package})
configure_and_check("${bin}" "then the sources" ${sources})
check("the switch to the sources did not build their gruvel:\n${built}"
      built MATCHES "main\\.cpp" AND built MATCHES "Generating chartables.c")

finish_checks()
