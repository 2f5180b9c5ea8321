# A build that adds gruvel's sources (add_subdirectory, FetchContent) may still call
# find_package(gruvel), as a library's own CMakeLists.txt does. That must find the gruvel of
# this build, never one installed elsewhere, and load nothing more: gruvel::gruvel and
# gruvel_target_tables() are already defined.

if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.24)
  # find_package() looks here before anywhere else.
  set(dir "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}")
else()
  set(dir "${PROJECT_BINARY_DIR}/in_build_package")
  set(gruvel_DIR "${dir}" CACHE PATH "The gruvel package that find_package(gruvel) loads"
      FORCE)
  # A find_package(gruvel) that finds nothing, such as a sibling's probe for a version this is
  # not, sets gruvel_DIR to gruvel_DIR-NOTFOUND, and the next one would search the prefix path
  # and load an installed gruvel. So the value is put back when the next one reads it.
  set_property(GLOBAL PROPERTY _gruvel_in_build_package "${dir}")
  variable_watch(gruvel_DIR _gruvel_keep_in_build_package)
endif()
file(WRITE "${dir}/gruvel-config.cmake" [=[
# gruvel's sources are part of this build, which defines gruvel::gruvel and
# gruvel_target_tables(). gruvel has no components.
foreach(_gruvel_component IN LISTS gruvel_FIND_COMPONENTS)
  if(gruvel_FIND_REQUIRED_${_gruvel_component})
    set(gruvel_FOUND FALSE)
    set(gruvel_NOT_FOUND_MESSAGE "gruvel has no component ${_gruvel_component}")
  endif()
endforeach()
unset(_gruvel_component)
]=])
# As the installed package's version file judges a version, a range and EXACT (CMake's
# SameMajorVersion, any word size), and written here rather than by
# write_basic_package_version_file(), which fails in a build folder whose path holds "]]".
# Unsuitable where this configuration no longer adds gruvel's sources: before CMake 3.24 the
# build folder keeps this folder in gruvel_DIR, and a build that turned to an installed
# gruvel must find that one.
string(REGEX MATCH "^[0-9]+" major "${PROJECT_VERSION}")
file(WRITE "${dir}/gruvel-config-version.cmake" "set(PACKAGE_VERSION ${PROJECT_VERSION})
set(_gruvel_major ${major})
" [=[
get_property(_gruvel_sources_here GLOBAL PROPERTY GRUVEL_FIRST_SOURCE_DIR SET)
set(PACKAGE_VERSION_COMPATIBLE FALSE)
if(NOT _gruvel_sources_here)
  set(PACKAGE_VERSION_UNSUITABLE TRUE)
elseif(NOT DEFINED PACKAGE_FIND_VERSION OR PACKAGE_FIND_VERSION STREQUAL "")
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
elseif(PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION)
elseif(PACKAGE_FIND_VERSION_RANGE)
  # Both ends of the range in this major version.
  math(EXPR _gruvel_next_major "${_gruvel_major} + 1")
  if(PACKAGE_FIND_VERSION_MIN_MAJOR STREQUAL _gruvel_major
     AND ((PACKAGE_FIND_VERSION_RANGE_MAX STREQUAL "INCLUDE"
           AND PACKAGE_FIND_VERSION_MAX_MAJOR STREQUAL _gruvel_major
           AND PACKAGE_VERSION VERSION_LESS_EQUAL PACKAGE_FIND_VERSION_MAX)
          OR (PACKAGE_FIND_VERSION_RANGE_MAX STREQUAL "EXCLUDE"
              AND PACKAGE_FIND_VERSION_MAX VERSION_LESS_EQUAL _gruvel_next_major
              AND PACKAGE_VERSION VERSION_LESS PACKAGE_FIND_VERSION_MAX)))
    set(PACKAGE_VERSION_COMPATIBLE TRUE)
  endif()
  unset(_gruvel_next_major)
elseif(PACKAGE_FIND_VERSION_MAJOR STREQUAL _gruvel_major)
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
  if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)
    set(PACKAGE_VERSION_EXACT TRUE)
  endif()
endif()
unset(_gruvel_sources_here)
unset(_gruvel_major)
]=])

# Called on each access to gruvel_DIR before CMake 3.24.
function(_gruvel_keep_in_build_package variable access value)
  if(access STREQUAL "READ_ACCESS" AND value MATCHES "-NOTFOUND$")
    get_property(dir GLOBAL PROPERTY _gruvel_in_build_package)
    set(gruvel_DIR "${dir}" CACHE PATH "The gruvel package that find_package(gruvel) loads"
        FORCE)
  endif()
endfunction()
