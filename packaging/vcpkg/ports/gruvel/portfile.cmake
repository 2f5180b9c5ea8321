# The port of registry/ports/gruvel for the gruvel tree that it stands in, not the sources of
# a release: for trying the tree with vcpkg. It works only where it stands; a port of your
# own starts from registry/ports/gruvel.
#
# vcpkg's binary cache keys a package by its port's files, not by this tree: after a change to
# the tree, install with --binarysource=clear, or vcpkg restores the gruvel it built before.
set(SOURCE_PATH "${CMAKE_CURRENT_LIST_DIR}/../../../..")
cmake_path(NORMAL_PATH SOURCE_PATH)
set(registry_port "${SOURCE_PATH}/packaging/vcpkg/registry/ports/gruvel/portfile.cmake")
if(NOT EXISTS "${registry_port}")
  message(FATAL_ERROR "This port builds the gruvel tree that it stands in, as "
                      "packaging/vcpkg/ports/gruvel of gruvel's sources, and "
                      "${CMAKE_CURRENT_LIST_DIR} is no such folder. For a port of your own, "
                      "copy packaging/vcpkg/registry/ports/gruvel, which takes the sources of a "
                      "release by its commit, and fill in the repository and the commit.")
endif()
include("${registry_port}")
