# A program installed with its export set.
include("${CMAKE_CURRENT_LIST_DIR}/one_directory.cmake")
include(GNUInstallDirs)
install(TARGETS check_tables EXPORT zelk-targets)
install(EXPORT zelk-targets NAMESPACE zelk:: DESTINATION "${CMAKE_INSTALL_LIBDIR}/cmake/zelk")
