# The builds of library_layouts under GENERATOR: built fresh three times at -j16 (twice under
# Ninja Multi-Config), each build must succeed, generate each library's tables once (with the
# installed gruvel, configuration has put them in place already, and Make generates none),
# and check every array. Ninja Multi-Config builds every configuration at once, each from the
# build file of each (CMAKE_CROSS_CONFIGS and CMAKE_DEFAULT_CONFIGS all), and each must run its
# own gruvel. Then a chartables.c deleted by hand recompiles its includer alone, and the
# library that makes no call, built alone in a fresh build folder, runs nothing of gruvel's.

set(runs 3)
include("${SOURCE}/library_layouts_libraries.cmake")
list(TRANSFORM zelk_layout_libraries PREPEND zelk_ OUTPUT_VARIABLE callers)
set(configs "")
set(config_folder "")
set(want ${callers})
if(GENERATOR STREQUAL "Ninja Multi-Config")
  # Its default configurations.
  set(configs Debug Release RelWithDebInfo)
  list(APPEND options -DCMAKE_CROSS_CONFIGS=all -DCMAKE_DEFAULT_CONFIGS=all)
  set(config_folder /Debug)
  set(runs 2)
  list(APPEND want ${callers} ${callers})
endif()
list(SORT want)

# check_layout_tables(<build dir> <what>): every check passes, in every configuration.
function(check_layout_tables bin what)
  if(NOT configs)
    check_consumer_tables("${bin}" "${what}")
  endif()
  foreach(config IN LISTS configs)
    check_consumer_tables("${bin}" "${what}, ${config}" -C ${config})
  endforeach()
endfunction()

# With the installed gruvel, configuration writes every caller's tables, in every
# configuration's folder: Make's build then generates none, Ninja's each once, and leaves
# them as they were.
set(configured_folders "")
if(NOT GRUVEL_ROUTE)
  run(result text "${PREFIX}/bin/gruvel")
  foreach(caller IN LISTS callers)
    if(configs)
      foreach(config IN LISTS configs)
        list(APPEND configured_folders "${caller}_gruvel/${config}")
      endforeach()
    else()
      list(APPEND configured_folders "${caller}_gruvel")
    endif()
  endforeach()
  if(GENERATOR MATCHES "Makefiles")
    set(want "")
  endif()
endif()

foreach(run RANGE 1 ${runs})
  set(what "${GENERATOR}, fresh build ${run} of ${runs}")
  file(REMOVE_RECURSE "${bin}")
  configure_case("${bin}" result output ${options})
  check("${what}: configure failed:\n${output}" result EQUAL 0)
  foreach(folder IN LISTS configured_folders)
    read_text(placed "${bin}/${folder}/chartables.c")
    check("${what}: after configure, ${folder}/chartables.c is not gruvel's text"
          placed STREQUAL text)
  endforeach()
  run(result output "${CONSUMER_CMAKE}" --build "${bin}" --parallel 16)
  check("${what}: the build failed:\n${output}" result EQUAL 0)
  string(REGEX MATCHALL "Generating chartables.c for [a-z_]+" generated "${output}")
  list(TRANSFORM generated REPLACE "^Generating chartables.c for " "")
  list(SORT generated)
  check("${what}: the tables were generated for '${generated}', want '${want}':\n${output}"
        generated STREQUAL want)
  check_layout_tables("${bin}" "${what}")
endforeach()

# The file deleted by hand is made again, and only what includes it recompiles.
file(REMOVE "${bin}/zelk_static_gruvel${config_folder}/chartables.c")
run(result output "${CONSUMER_CMAKE}" --build "${bin}" --parallel 16)
check("${GENERATOR}: the build after a deleted chartables.c failed:\n${output}" result EQUAL 0)
string(REGEX MATCHALL "Building C object [^\n]+" compiled "${output}")
set(what "${GENERATOR}: a deleted chartables.c recompiled '${compiled}'")
check("${what}, want zelk_static's zelk.c alone:\n${output}"
      compiled MATCHES "^Building C object [^ ]*zelk_static.dir${config_folder}/zelk.c.o$")
check_layout_tables("${bin}" "${GENERATOR}, a deleted chartables.c made again")

# A library that lists a source of the callers and makes no call runs nothing of gruvel's.
set(other "${WORK}/other")
configure_case("${other}" result output ${options})
check("${GENERATOR}: configure of a fresh build folder failed:\n${output}" result EQUAL 0)
# What configuration put in place (a gruvel from outside the build writes the tables then)
# is all there is after it.
file(GLOB_RECURSE configured "${other}/*_gruvel/*")
run(result output "${CONSUMER_CMAKE}" --build "${other}" --target zelk_other --parallel 16)
check("${GENERATOR}: zelk_other alone failed:\n${output}" result EQUAL 0)
check("${GENERATOR}: zelk_other, which makes no call, ran gruvel:\n${output}"
      NOT output MATCHES "Generating|Building CXX")
file(GLOB_RECURSE generated "${other}/*_gruvel/*")
check("${GENERATOR}: zelk_other alone made '${generated}', after '${configured}'"
      generated STREQUAL configured)
