# gruvel configured under `setarch i686`, as 32-bit builders run on 64-bit kernels: its
# package records the processor i686, yet the compiler makes an x86-64 program as ever. A
# consumer on this machine must take that package, which runs here, and generate the native
# text.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/builds.cmake")
start_test()

set(build "${WORK}/gruvel")
set(prefix "${WORK}/prefix")
run(result output "${GRUVEL_TOOL_setarch}" i686 "${CMAKE_COMMAND}" -S "${GRUVEL_SOURCE}"
    -B "${build}" -G Ninja -DGRUVEL_TESTS=OFF -DGRUVEL_BENCH=OFF -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_INSTALL_PREFIX=${prefix}")
check("configuring gruvel under setarch i686 failed:\n${output}" result EQUAL 0)
run(result output "${GRUVEL_TOOL_setarch}" i686 "${CMAKE_COMMAND}" --build "${build}"
    --target install)
check("building and installing gruvel under setarch i686 failed:\n${output}" result EQUAL 0)
file(STRINGS "${prefix}/share/cmake/gruvel/gruvel-config.cmake" recorded
     REGEX "GRUVEL_SYSTEM_PROCESSOR")
check("the package does not record i686: ${recorded}" recorded MATCHES "\"i686\"")

run(result native "${PREFIX}/bin/gruvel")
set(bin "${WORK}/consumer")
configure_and_build("the consumer of the i686-recorded package" "${SOURCE}" "${bin}"
                    "-DCMAKE_PREFIX_PATH=${prefix}" "-DEXPECTED_TABLES=${EXPECTED_TABLES}"
                    "-DCMAKE_C_COMPILER=${C_COMPILER}")
read_text(generated "${bin}/check_tables_gruvel/chartables.c")
check("the consumer of the i686-recorded package did not generate the native text"
      generated STREQUAL native)

finish_checks()
