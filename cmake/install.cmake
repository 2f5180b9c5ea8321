# Installs the command, its man page and a relocatable CMake package that exports the
# command as gruvel::gruvel and defines gruvel_target_tables().

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Under share, not lib: a build tool serves consumers of every architecture, and lib may be a
# multiarch folder (lib/x86_64-linux-gnu) that a 32-bit consumer does not search.
set(GRUVEL_INSTALL_CMAKEDIR "${CMAKE_INSTALL_DATADIR}/cmake/gruvel" CACHE STRING
    "Where the installed gruvel CMake package goes, relative to the prefix")

install(TARGETS gruvel EXPORT gruvel-targets RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(EXPORT gruvel-targets NAMESPACE gruvel:: DESTINATION "${GRUVEL_INSTALL_CMAKEDIR}")

configure_package_config_file(cmake/gruvel-config.cmake.in
  "${PROJECT_BINARY_DIR}/gruvel-config.cmake"
  INSTALL_DESTINATION "${GRUVEL_INSTALL_CMAKEDIR}")
# A build tool, not a library: a 32-bit build may use a 64-bit gruvel.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/gruvel-config-version.cmake"
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)

install(FILES
  "${PROJECT_BINARY_DIR}/gruvel-config.cmake"
  "${PROJECT_BINARY_DIR}/gruvel-config-version.cmake"
  cmake/gruvel_target_tables.cmake
  cmake/gruvel_run.cmake
  DESTINATION "${GRUVEL_INSTALL_CMAKEDIR}")
install(FILES doc/gruvel.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
