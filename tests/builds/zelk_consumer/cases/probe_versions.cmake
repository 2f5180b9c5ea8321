# Probes for versions of gruvel, fitting and not, as a sibling library makes them before its
# find_package(gruvel): after gruvel's sources are added (with GRUVEL_SOURCE_DIR) and before
# the project's own find_package(gruvel), then the call as in one_directory. gruvel 1.x is
# no 0.9, 1.999 or 2.0, is in a range whose two ends are of major version 1 and no other (an
# excluded end at the next major's start counts as one of major version 1, as in CMake's
# SameMajorVersion file), up to its own version included and not excluded, and is its own
# version EXACT; a probe that fails changes nothing for the next. The installed package and
# the one that gruvel's sources stand in for answer alike, and a probe that matches is
# answered by the package this build means, no other.
zelk_add_gruvel_sources()
foreach(probe IN ITEMS "0.9;FALSE" "1.0;TRUE" "1.999;FALSE" "2.0;FALSE" "1.0...1.999;TRUE"
                       "1.0...<2;TRUE" "1.0...<2.0;TRUE" "1.0...<2.1;FALSE" "1.0...5.0;FALSE"
                       "0.9...1.999;FALSE" "1.0...FOUND;TRUE" "1.0...<FOUND;FALSE"
                       "1.0 EXACT;FALSE" "FOUND EXACT;TRUE")
  list(GET probe 0 version)
  list(GET probe 1 want)
  # FOUND: the version that the probe for 1.0 found.
  string(REPLACE "FOUND" "${zelk_found_version}" version "${version}")
  separate_arguments(version)
  find_package(gruvel ${version} CONFIG QUIET)
  if((gruvel_FOUND AND NOT want) OR (want AND NOT gruvel_FOUND))
    message(FATAL_ERROR "find_package(gruvel ${version}) found: ${gruvel_FOUND}, want ${want}")
  endif()
  set(own "${CMAKE_PREFIX_PATH}/")
  if(GRUVEL_SOURCE_DIR)
    set(own "${CMAKE_BINARY_DIR}/")
  endif()
  string(FIND "${gruvel_DIR}" "${own}" at)
  if(want AND NOT at EQUAL 0)
    message(FATAL_ERROR "find_package(gruvel ${version}) was answered by ${gruvel_DIR}, "
                        "not by the package in ${own}")
  endif()
  if(version STREQUAL "1.0")
    set(zelk_found_version "${gruvel_VERSION}")
  endif()
endforeach()
zelk_find_gruvel_package()
zelk_add_check_tables()
gruvel_target_tables(check_tables)
