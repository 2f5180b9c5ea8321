# Installs the command, its man page, the integrator's contract, a relocatable CMake package
# that exports the command as gruvel::gruvel and defines gruvel_target_tables(), and gruvel.pc,
# whose variable gruvel names the command for Meson and autotools builds.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Under share, not lib: a build tool serves consumers of every architecture, and lib may be a
# multiarch folder (lib/x86_64-linux-gnu) that a 32-bit consumer does not search.
set(GRUVEL_INSTALL_CMAKEDIR "${CMAKE_INSTALL_DATADIR}/cmake/gruvel" CACHE STRING
    "Where the installed gruvel CMake package goes, relative to the prefix")
# gruvel.pc holds nothing architecture-specific, so it goes under share too.
set(GRUVEL_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_DATADIR}/pkgconfig" CACHE STRING
    "Where gruvel.pc goes, relative to the prefix")

# _gruvel_full_folder(<var> <folder> <prefix>): <folder> where it is absolute, as
# CMAKE_INSTALL_BINDIR may be, else <prefix>/<folder>.
function(_gruvel_full_folder var folder prefix)
  if(IS_ABSOLUTE "${folder}")
    set(${var} "${folder}" PARENT_SCOPE)
  else()
    set(${var} "${prefix}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

# The folders that an install makes get 755 whatever the umask, as the files get their own
# modes: mkdir(2) applies the umask to every folder that install() makes, so a
# `sudo cmake --install` under umask 077 would leave the package to root alone. The folders
# missing before the install are noted first and opened last; those already there are left
# as they were. Each install() below goes through _gruvel_install_into(), which notes its
# folder, and the note is written once all are known, into the script that the install runs
# first. The prefix is the one of the install, known only then.
install(CODE "include(\"${PROJECT_BINARY_DIR}/gruvel_note_install_folders.cmake\")")

# _gruvel_install_into(<folder> <install() arguments before DESTINATION>)
function(_gruvel_install_into folder)
  install(${ARGN} DESTINATION "${folder}")
  _gruvel_full_folder(folder "${folder}" "\${CMAKE_INSTALL_PREFIX}")
  set_property(DIRECTORY APPEND PROPERTY _gruvel_install_folders "${folder}")
endfunction()

_gruvel_install_into("${CMAKE_INSTALL_BINDIR}" TARGETS gruvel EXPORT gruvel-targets RUNTIME)
_gruvel_install_into("${GRUVEL_INSTALL_CMAKEDIR}" EXPORT gruvel-targets NAMESPACE gruvel::)

configure_package_config_file(cmake/gruvel-config.cmake.in
  "${PROJECT_BINARY_DIR}/gruvel-config.cmake"
  INSTALL_DESTINATION "${GRUVEL_INSTALL_CMAKEDIR}")
# A build tool, not a library: a 32-bit build may use a 64-bit gruvel.
write_basic_package_version_file("${PROJECT_BINARY_DIR}/gruvel-config-version.cmake"
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)

_gruvel_install_into("${GRUVEL_INSTALL_CMAKEDIR}" FILES
  "${PROJECT_BINARY_DIR}/gruvel-config.cmake"
  "${PROJECT_BINARY_DIR}/gruvel-config-version.cmake"
  cmake/gruvel_target_tables.cmake
  cmake/gruvel_one_build.cmake
  cmake/gruvel_1_2_0_watch.cmake
  cmake/gruvel_find_program.cmake
  cmake/gruvel_shadow_check.cmake
  cmake/gruvel_run.cmake
  cmake/gruvel_run.sh)
_gruvel_install_into("${CMAKE_INSTALL_MANDIR}/man1" FILES "${PROJECT_BINARY_DIR}/doc/gruvel.1")
# The integrator's contract, which the function file names, as distributions ship a package's
# documents.
_gruvel_install_into("${CMAKE_INSTALL_DOCDIR}" FILES doc/integration.md)

# gruvel.pc finds the prefix from its own folder, so it stays right when the prefix is moved
# or installed elsewhere.
if(IS_ABSOLUTE "${GRUVEL_INSTALL_PKGCONFIGDIR}")
  set(GRUVEL_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH up "/prefix/${GRUVEL_INSTALL_PKGCONFIGDIR}" "/prefix")
  string(REGEX REPLACE "/$" "" up "${up}")
  set(GRUVEL_PC_PREFIX "\${pcfiledir}/${up}")
endif()
# In a vcpkg port build (vcpkg_cmake_configure() gives VCPKG_CRT_LINKAGE) the port's name,
# which need not be gruvel: vcpkg installs into packages/<port>_<triplet>, and the port's
# vcpkg_copy_tools() then moves the program to tools/<port>, as vcpkg wants every program,
# and its vcpkg_cmake_config_fixup() the package to share/<port>.
set(vcpkg_port "")
if(DEFINED VCPKG_TARGET_TRIPLET AND DEFINED VCPKG_CRT_LINKAGE)
  set(vcpkg_port "${PROJECT_NAME}")
  # A triplet's name holds letters, digits and hyphens only, none of them special here.
  if(CMAKE_INSTALL_PREFIX MATCHES "/([^/]+)_${VCPKG_TARGET_TRIPLET}(/debug)?$")
    set(vcpkg_port "${CMAKE_MATCH_1}")
  endif()
endif()

# Where the program is once installed: where the install puts it, in a vcpkg port build
# tools/<port>, or GRUVEL_PROGRAM_DIR.
set(GRUVEL_PROGRAM_DIR "" CACHE STRING "The folder that gruvel.pc names as the program's, \
relative to the prefix or absolute; empty: CMAKE_INSTALL_BINDIR, or tools/<port> for vcpkg")
set(program_dir "${GRUVEL_PROGRAM_DIR}")
if(program_dir STREQUAL "" AND vcpkg_port)
  set(program_dir "tools/${vcpkg_port}")
elseif(program_dir STREQUAL "")
  set(program_dir "${CMAKE_INSTALL_BINDIR}")
endif()
_gruvel_full_folder(GRUVEL_PC_BINDIR "${program_dir}" "\${prefix}")
configure_file(cmake/gruvel.pc.in "${PROJECT_BINARY_DIR}/gruvel.pc" @ONLY)
_gruvel_install_into("${GRUVEL_INSTALL_PKGCONFIGDIR}" FILES "${PROJECT_BINARY_DIR}/gruvel.pc")

# gruvel_program.cmake tells gruvel_target_tables() beside it where the program is when no
# config of this package defines gruvel::gruvel (a package manager's own config, with an
# INTERFACE target): the folders, relative to the prefix, that the package may stand in, and
# the program, relative to the prefix or absolute. Nothing is guessed from the folder alone.
# Where the package's folder is absolute (Nix puts the program and the CMake files into
# different outputs), so is the program: no prefix is counted up from that folder then.
set(module_folders "${GRUVEL_INSTALL_CMAKEDIR}")
if(vcpkg_port)
  list(APPEND module_folders "share/${vcpkg_port}")
endif()
set(recorded_program "${program_dir}/gruvel${CMAKE_EXECUTABLE_SUFFIX}")
if(IS_ABSOLUTE "${GRUVEL_INSTALL_CMAKEDIR}" AND NOT IS_ABSOLUTE "${recorded_program}")
  set(recorded_program "${CMAKE_INSTALL_PREFIX}/${recorded_program}")
endif()
file(WRITE "${PROJECT_BINARY_DIR}/gruvel_program.cmake"
     "# Where the install of gruvel ${PROJECT_VERSION} put the program, for gruvel_target_tables().
set(_gruvel_layout_folders [==[${module_folders}]==])
set(_gruvel_layout_program [==[${recorded_program}]==])
")
_gruvel_install_into("${GRUVEL_INSTALL_CMAKEDIR}" FILES "${PROJECT_BINARY_DIR}/gruvel_program.cmake")

get_property(folders DIRECTORY PROPERTY _gruvel_install_folders)
list(REMOVE_DUPLICATES folders)
list(JOIN folders "\" \"" folders)
file(WRITE "${PROJECT_BINARY_DIR}/gruvel_note_install_folders.cmake"
     "# The folders that the install of gruvel writes into, and those of them missing yet.
set(_gruvel_made_folders \"\")
foreach(folder IN ITEMS \"${folders}\")
  set(path \"\$ENV{DESTDIR}\${folder}\")
  cmake_path(NORMAL_PATH path)
  while(NOT EXISTS \"\${path}\")
    list(APPEND _gruvel_made_folders \"\${path}\")
    cmake_path(GET path PARENT_PATH path)
  endwhile()
endforeach()
")
install(CODE "if(_gruvel_made_folders)
  file(CHMOD \${_gruvel_made_folders} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
       OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()")
