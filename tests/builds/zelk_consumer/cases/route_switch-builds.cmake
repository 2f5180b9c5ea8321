# One build folder switched between gruvel's routes, as users switch to the system's gruvel
# and back: configured with gruvel's sources (ROUTE add_subdirectory) and built, then
# configured again with the installed package instead (-UGRUVEL_SOURCE_DIR), twice; and the
# other way. Every configure must pass, every build get the right tables, the null build after
# run nothing; the switch to the sources builds their gruvel and runs it.

set(sources ${options})
set(package -G "${GENERATOR}" "-DZELK_CASE=${CASE}" "-DCMAKE_PREFIX_PATH=${PREFIX}" ${OPTIONS}
            -UGRUVEL_SOURCE_DIR)

# configure_and_check(<build dir> <what> <cmake option>...): configures, builds, checks the
# tables and the null build after.
function(configure_and_check bin what)
  configure_case("${bin}" result output ${ARGN})
  check("${what}: configure failed:\n${output}" result EQUAL 0)
  run(result output "${CONSUMER_CMAKE}" --build "${bin}")
  check("${what}: the build failed:\n${output}" result EQUAL 0)
  set(built "${output}" PARENT_SCOPE)
  check_consumer_tables("${bin}" "${what}")
  check_null_build("${what}" "${GENERATOR}" "${bin}")
endfunction()

set(bin "${WORK}/sources_first")
configure_and_check("${bin}" "sources" ${sources})
configure_and_check("${bin}" "then the package" ${package})
configure_and_check("${bin}" "the package again" ${package})

set(bin "${WORK}/package_first")
configure_and_check("${bin}" "package" ${package})
configure_and_check("${bin}" "then the sources" ${sources})
check("the switch to the sources did not build their gruvel:\n${built}"
      built MATCHES "main\\.cpp" AND built MATCHES "Generating chartables.c")
