# gruvel 1.2.0's package makes the gruvel::gruvel it finds global, which CMake refuses for one
# imported in a directory above ("Attempt to promote imported target"): it reads
# IMPORTED_GLOBAL into _gruvel_global and promotes only where that is false. This watch
# answers true there for a target imported in another directory, so that a directory below
# one that found this release and that finds 1.2.0 runs the program found above, as one that
# finds a later release does. Included by gruvel-config.cmake where it imports gruvel::gruvel.
# It may go in gruvel 2.0.0: a build holds one major version, so 2.x never meets 1.2.0.
set_property(TARGET gruvel::gruvel PROPERTY _gruvel_imported_in "${CMAKE_CURRENT_BINARY_DIR}")
get_property(_gruvel_watching GLOBAL PROPERTY _gruvel_older_package_watched SET)
if(NOT _gruvel_watching)
  set_property(GLOBAL PROPERTY _gruvel_older_package_watched TRUE)
  variable_watch(_gruvel_global _gruvel_keep_target_local)
endif()
unset(_gruvel_watching)

# Called on each access to _gruvel_global: a macro, so that what it sets is the accessing
# file's.
macro(_gruvel_keep_target_local _gruvel_variable _gruvel_access _gruvel_value)
  if("${_gruvel_access}" STREQUAL "MODIFIED_ACCESS" AND NOT "${_gruvel_value}"
     AND TARGET gruvel::gruvel)
    get_property(_gruvel_imported_in TARGET gruvel::gruvel PROPERTY _gruvel_imported_in)
    if(_gruvel_imported_in AND NOT _gruvel_imported_in STREQUAL CMAKE_CURRENT_BINARY_DIR)
      set(_gruvel_global TRUE)
    endif()
    unset(_gruvel_imported_in)
  endif()
endmacro()
