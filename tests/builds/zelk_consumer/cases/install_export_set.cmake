# A library installed with its export set, as libraries are.
include("${CMAKE_CURRENT_LIST_DIR}/library_only.cmake")
include(GNUInstallDirs)
install(TARGETS check_tables EXPORT zelk-targets)
install(EXPORT zelk-targets NAMESPACE zelk:: DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/zelk")
