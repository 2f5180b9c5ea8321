# Installs a build into an empty prefix, so that nothing of an earlier install is found there.
#
#   cmake -DBUILD=<build dir> -DPREFIX=<prefix> -P install_fresh.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                COMMAND_ERROR_IS_FATAL ANY)
