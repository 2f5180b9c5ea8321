# Which gruvel a cross build that adds gruvel's sources runs: the gruvel it builds cannot run
# here, so without GRUVEL_EXECUTABLE or an emulator configuration stops saying why; with
# GRUVEL_EXECUTABLE it configures, and with an emulator (EMULATOR, which notes what it runs)
# the build runs the gruvel it made through it and gets the right tables, also where the
# emulator's folder has a blank in its path.

set(cross ${options} -DCMAKE_SYSTEM_NAME=Linux)
configure_case("${WORK}/cross" result output ${cross})
check("a cross build without GRUVEL_EXECUTABLE configured:\n${output}" NOT result EQUAL 0)
check("a cross build stopped without saying why:\n${output}"
      output MATCHES "cross-compiles.*GRUVEL_EXECUTABLE")
configure_case("${WORK}/cross_host_gruvel" result output ${cross}
                   "-DGRUVEL_EXECUTABLE=${PREFIX}/bin/gruvel")
check("a cross build with GRUVEL_EXECUTABLE did not configure:\n${output}" result EQUAL 0)

# The emulator also from a folder whose path has a blank, as under "Program Files": one
# program, not a string of words.
file(COPY "${EMULATOR}" DESTINATION "${WORK}/Program Files")
cmake_path(GET EMULATOR FILENAME emulator_name)
foreach(emulator IN ITEMS "${EMULATOR}" "${WORK}/Program Files/${emulator_name}")
  set(emulated "${WORK}/cross_emulator")
  if(emulator MATCHES " ")
    string(APPEND emulated "_in_a_folder_with_a_blank")
  endif()
  configure_case("${emulated}" result output ${cross}
                     "-DCMAKE_CROSSCOMPILING_EMULATOR=${emulator}")
  check("a cross build with the emulator ${emulator} did not configure:\n${output}"
        result EQUAL 0)
  run(result output "${CONSUMER_CMAKE}" --build "${emulated}" --target check_tables)
  check("a cross build with the emulator ${emulator} did not build:\n${output}" result EQUAL 0)
  run(result output "${emulated}/check_tables" "${EXPECTED_TABLES}")
  check("the gruvel emulated by ${emulator}: its tables: ${output}" result EQUAL 0)
  file(STRINGS "${emulated}/emulator_notes.txt" ran)
  check("the emulator ${emulator} did not run gruvel: ${ran}" ran MATCHES "gruvel/gruvel$")
endforeach()
