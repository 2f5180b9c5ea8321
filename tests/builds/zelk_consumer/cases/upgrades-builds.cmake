# A build against an installed gruvel, then a new gruvel that writes another text (NEW_GRUVEL, a
# staged install) put in place in each way that one arrives: as a package manager installs it
# (each file written beside its place with the old file time of its build, then renamed into
# it, over the old files or after removing them), by `cmake --install` of the newer build
# (NEW_GRUVEL_BUILD), written over in place with a new file time (`cp` over it, as an install
# by hand does), as a new GRUVEL_EXECUTABLE renamed into place or written over, and behind
# the link that GRUVEL_EXECUTABLE names, switched as update-alternatives does.
# The next build writes the new text and recompiles zelk.c, under Ninja with no more CMake
# processes than the build, the re-configure and the run, and the build after runs nothing.
# Settings of its own: -DNEW_GRUVEL=<prefix> -DNEW_GRUVEL_BUILD=<build dir>.

run(result new_text "${NEW_GRUVEL}/bin/gruvel")
file(GLOB_RECURSE new_files RELATIVE "${NEW_GRUVEL}" "${NEW_GRUVEL}/*")

# upgrade(<way> <prefix> <program>): a new gruvel arrives in <prefix> the given way, or as the
# GRUVEL_EXECUTABLE <program>.
function(upgrade way prefix program)
  if(way MATCHES "^package_manager")
    if(way STREQUAL "package_manager_after_removal")
      foreach(file IN LISTS new_files)
        file(REMOVE "${prefix}/${file}")
      endforeach()
    endif()
    foreach(file IN LISTS new_files)
      arrive("${prefix}/${file}" "${NEW_GRUVEL}/${file}")
    endforeach()
  elseif(way STREQUAL "cmake_install")
    run(result output "${CMAKE_COMMAND}" --install "${NEW_GRUVEL_BUILD}" --prefix "${prefix}")
    check("cmake --install of the new gruvel failed:\n${output}" result EQUAL 0)
  elseif(way STREQUAL "written_over")
    foreach(file IN LISTS new_files)
      execute_process(COMMAND "${GRUVEL_TOOL_cp}" "${NEW_GRUVEL}/${file}" "${prefix}/${file}"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  elseif(way STREQUAL "gruvel_executable")
    arrive("${program}" "${NEW_GRUVEL}/bin/gruvel")
  elseif(way STREQUAL "gruvel_executable_behind_a_link")
    # As update-alternatives switches: a link made anew in its own folder, renamed over the
    # old one, to a program with the old file time of its build.
    set(alternatives "${WORK}/${way}_alternatives")
    file(MAKE_DIRECTORY "${WORK}/${way}_opt_b")
    file(COPY_FILE "${NEW_GRUVEL}/bin/gruvel" "${WORK}/${way}_opt_b/gruvel")
    execute_process(COMMAND "${GRUVEL_TOOL_touch}" -d 2001-01-01 "${WORK}/${way}_opt_b/gruvel"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(CREATE_LINK "${WORK}/${way}_opt_b/gruvel" "${alternatives}/gruvel.new" SYMBOLIC)
    file(RENAME "${alternatives}/gruvel.new" "${alternatives}/gruvel")
  elseif(way STREQUAL "gruvel_executable_written_over")
    execute_process(COMMAND "${GRUVEL_TOOL_cp}" "${NEW_GRUVEL}/bin/gruvel" "${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endfunction()

foreach(way IN ITEMS package_manager package_manager_after_removal cmake_install written_over
                     gruvel_executable gruvel_executable_written_over
                     gruvel_executable_behind_a_link)
  set(what "${GENERATOR}, a new gruvel by ${way}")
  set(prefix "${WORK}/${way}_prefix")
  file(COPY "${PREFIX}/" DESTINATION "${prefix}")
  set(program "${WORK}/${way}_tools/gruvel")
  set(program_options "")
  if(way STREQUAL "gruvel_executable_behind_a_link")
    # <tools>/gruvel, a link to <alternatives>/gruvel, a link to <opt_a>/gruvel.
    foreach(folder IN ITEMS tools alternatives opt_a)
      file(MAKE_DIRECTORY "${WORK}/${way}_${folder}")
    endforeach()
    file(COPY_FILE "${PREFIX}/bin/gruvel" "${WORK}/${way}_opt_a/gruvel")
    file(CREATE_LINK "${WORK}/${way}_opt_a/gruvel" "${WORK}/${way}_alternatives/gruvel" SYMBOLIC)
    file(CREATE_LINK "${WORK}/${way}_alternatives/gruvel" "${program}" SYMBOLIC)
    set(program_options "-DGRUVEL_EXECUTABLE=${program}")
  elseif(way MATCHES "^gruvel_executable")
    file(MAKE_DIRECTORY "${WORK}/${way}_tools")
    file(COPY_FILE "${PREFIX}/bin/gruvel" "${program}")
    set(program_options "-DGRUVEL_EXECUTABLE=${program}")
  endif()
  set(bin "${WORK}/${way}")
  configure_case("${bin}" result output ${options} "-DCMAKE_PREFIX_PATH=${prefix}"
                     ${program_options})
  check("${what}: configure failed:\n${output}" result EQUAL 0)
  run(result output "${CONSUMER_CMAKE}" --build "${bin}")
  check("${what}: the first build failed:\n${output}" result EQUAL 0)

  upgrade(${way} "${prefix}" "${program}")
  traced_build(result output started "${bin}")
  check("${what}: the build failed:\n${output}" result EQUAL 0)
  read_text(text "${bin}/check_tables_gruvel/chartables.c")
  check("${what}: the tables were not regenerated with the new text:\n${output}"
        text STREQUAL new_text)
  check("${what}: zelk.c was not recompiled:\n${output}" output MATCHES "zelk\\.c\\.o")
  if(GENERATOR STREQUAL "Ninja")
    # The cmake --build itself, the re-configure and the run.
    check_cmake_processes("${what}" "${started}" "${CONSUMER_CMAKE}" 3)
  endif()
  check_null_build("${what}, the build after" "${GENERATOR}" "${bin}")
endforeach()
