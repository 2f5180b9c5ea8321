# gruvel's tests follow CTest's switch as distributions' build helpers set it: with
# -DBUILD_TESTING=OFF gruvel configures without GoogleTest even with GRUVEL_TESTS=ON, and
# without the benchmark's floor program; with the tests on and no GoogleTest configuration
# stops naming both switches.
#
# Run as support/check.cmake says; it has no settings of its own.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/support/check.cmake")
start_test()

set(no_gtest -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
run(result output "${CMAKE_COMMAND}" -S "${GRUVEL_SOURCE}" -B "${WORK}/off" ${no_gtest}
    -DBUILD_TESTING=OFF -DGRUVEL_TESTS=ON)
check("BUILD_TESTING=OFF did not turn the tests off:\n${output}"
      result EQUAL 0 AND NOT EXISTS "${WORK}/off/tests")
check("BUILD_TESTING=OFF did not leave the benchmark's floor program out:\n${output}"
      NOT EXISTS "${WORK}/off/bench")

run(result output "${CMAKE_COMMAND}" -S "${GRUVEL_SOURCE}" -B "${WORK}/on" ${no_gtest}
    -DGRUVEL_BENCH=OFF)
check("the tests configured without GoogleTest:\n${output}" NOT result EQUAL 0)
check_says("the stop without GoogleTest" "${output}"
           "GoogleTest.*-DGRUVEL_TESTS=OFF or -DBUILD_TESTING=OFF")

finish_checks()
