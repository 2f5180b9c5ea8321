# One build holds one major version of gruvel. Included by gruvel's CMakeLists.txt, before a
# copy of its sources defines anything, and by gruvel-config.cmake, before the package does,
# with _gruvel_this_version and _gruvel_this_folder set: sets _gruvel_other_major to the message
# that names both sides where the build already holds gruvel of another major version, else to
# the empty string, and _gruvel_first_version, _gruvel_first_folder and _gruvel_first_gruvel
# (the two in words) to the gruvel it holds, if any. A script, not a function, so that copies of
# other versions define nothing in each other's way. The global properties it reads are set by
# every copy and package of gruvel, old and new: their names stay.
get_property(_gruvel_first_version GLOBAL PROPERTY GRUVEL_FIRST_VERSION)
get_property(_gruvel_first_folder GLOBAL PROPERTY GRUVEL_FIRST_SOURCE_DIR)
set(_gruvel_first_gruvel "gruvel ${_gruvel_first_version} from ${_gruvel_first_folder}")
if(NOT _gruvel_first_folder)
  get_property(_gruvel_first_folder GLOBAL PROPERTY GRUVEL_FIRST_PACKAGE_DIR)
  set(_gruvel_first_gruvel
      "the installed gruvel ${_gruvel_first_version} from ${_gruvel_first_folder}")
endif()
string(REGEX MATCH "^[0-9]+" _gruvel_first_major "${_gruvel_first_version}")
string(REGEX MATCH "^[0-9]+" _gruvel_this_major "${_gruvel_this_version}")
set(_gruvel_other_major "")
if(_gruvel_first_version AND NOT _gruvel_first_major STREQUAL _gruvel_this_major)
  string(CONCAT _gruvel_other_major
      "this build already has ${_gruvel_first_gruvel}, and ${_gruvel_this_folder} is gruvel "
      "${_gruvel_this_version}, of another major version; one build holds one gruvel. Bring "
      "copies of one major version, or find one installed gruvel with find_package(gruvel), "
      "and ask every directory for that major version.")
endif()
unset(_gruvel_first_major)
unset(_gruvel_this_major)
