# The consumer cases: one line each, the case itself a file beside this one. consumer_case(),
# generator_name(), cmake_name(), GRUVEL_TEST_CMAKES, zelk_consumer, prefix and new_gruvel are
# tests/builds/CMakeLists.txt's, which includes this file.
#
# Where the call stands: beside the target, above it, below it, twice on one target.
foreach(generator IN ITEMS Ninja "Unix Makefiles")
  consumer_case(one_directory GENERATOR "${generator}")
  consumer_case(one_directory GENERATOR "${generator}" ROUTE add_subdirectory)
  foreach(layout IN ITEMS call_from_parent call_from_child two_calls two_calls_from_parent)
    consumer_case(${layout} GENERATOR "${generator}")
  endforeach()
endforeach()
consumer_case(output_name_in_subfolder GENERATOR Ninja)
# A library named by its namespaced alias, and one installed with its export set, as found
# and as it adds gruvel's sources.
consumer_case(call_through_alias GENERATOR Ninja)
consumer_case(call_through_alias_from_parent GENERATOR "Unix Makefiles")
consumer_case(install_export_set GENERATOR Ninja)
consumer_case(install_export_set_program GENERATOR "Unix Makefiles" ROUTE add_subdirectory)
# Switching back to a configuration built before runs nothing.
consumer_case(one_directory GENERATOR "Ninja Multi-Config" CONFIGS Debug Release Debug)
consumer_case(one_directory GENERATOR "Ninja Multi-Config" ROUTE add_subdirectory
              CONFIGS Debug Release Debug)
# A gruvel built in the same build that changes remakes the tables, once.
consumer_case(edited_gruvel GENERATOR Ninja ROUTE add_subdirectory TOOLS strace)
consumer_case(edited_gruvel GENERATOR "Unix Makefiles" ROUTE add_subdirectory)
# The layouts of real libraries' builds, fresh at -j16 several times: one source list as a
# shared, a static, an object and two Unity libraries, beside one that makes no call.
foreach(generator IN ITEMS Ninja "Unix Makefiles")
  consumer_case(library_layouts GENERATOR "${generator}" COST 10)
  consumer_case(library_layouts GENERATOR "${generator}" ROUTE add_subdirectory COST 15)
endforeach()
consumer_case(library_layouts GENERATOR "Ninja Multi-Config" COST 10)
foreach(cmake IN ITEMS "${CMAKE_COMMAND}" LISTS GRUVEL_TEST_CMAKES)
  if(NOT cmake STREQUAL CMAKE_COMMAND)
    consumer_case(library_layouts GENERATOR "Unix Makefiles" CMAKE "${cmake}" COST 10)
  endif()
  consumer_case(library_layouts GENERATOR "Ninja Multi-Config" ROUTE add_subdirectory
                CMAKE "${cmake}" COST 15)
endforeach()
# Where the rule sits, and what gruvel's sources add to all.
consumer_case(rule_on_the_target GENERATOR "Unix Makefiles")
consumer_case(sources_add_one_target GENERATOR Ninja ROUTE add_subdirectory)

foreach(cmake IN LISTS GRUVEL_TEST_CMAKES)
  consumer_case(one_directory GENERATOR Ninja CMAKE "${cmake}")
  consumer_case(one_directory GENERATOR "Unix Makefiles" CMAKE "${cmake}")
  consumer_case(one_directory GENERATOR Ninja ROUTE add_subdirectory CMAKE "${cmake}")
  consumer_case(one_directory VARIANT then_package GENERATOR Ninja ROUTE FetchContent
                OPTIONS -DZELK_FIND_GRUVEL_TOO=ON CMAKE "${cmake}")
  consumer_case(one_directory GENERATOR "Ninja Multi-Config" CONFIGS Debug Release
                CMAKE "${cmake}")
endforeach()
# Which package find_package(gruvel) loads, by the version asked for, after probes that fail
# and beside an installed gruvel on the prefix path or already cached: CMake 3.24 brought the
# means by which a build's own package comes first.
foreach(cmake IN ITEMS "${CMAKE_COMMAND}" LISTS GRUVEL_TEST_CMAKES)
  consumer_case(probe_versions GENERATOR Ninja CMAKE "${cmake}")
  consumer_case(probe_versions VARIANT then_package GENERATOR Ninja
                ROUTE add_subdirectory OPTIONS -DZELK_FIND_GRUVEL_TOO=ON
                CMAKE "${cmake}")
  consumer_case(one_directory VARIANT then_package_with_installed_gruvel_cached
                GENERATOR Ninja ROUTE FetchContent CMAKE "${cmake}"
                OPTIONS -DZELK_FIND_GRUVEL_TOO=ON "-Dgruvel_DIR=${prefix}/share/cmake/gruvel")
endforeach()
# One build folder switched from gruvel's sources to the installed package and back.
foreach(cmake IN ITEMS "${CMAKE_COMMAND}" LISTS GRUVEL_TEST_CMAKES)
  consumer_case(route_switch GENERATOR Ninja ROUTE add_subdirectory CMAKE "${cmake}" COST 6)
endforeach()
consumer_case(one_directory VARIANT cmake_minimum_3_0 GENERATOR Ninja
              OPTIONS -DZELK_CMAKE_MINIMUM=3.0)
consumer_case(two_calls VARIANT cmake_minimum_3_0 GENERATOR "Unix Makefiles"
              ROUTE add_subdirectory OPTIONS -DZELK_CMAKE_MINIMUM=3.0)

# A good neighbour in a superbuild: found again after its sources were added, under the
# parent's strict warnings, beside targets of the names its own once had.
consumer_case(one_directory VARIANT then_package GENERATOR Ninja ROUTE add_subdirectory
              OPTIONS -DZELK_FIND_GRUVEL_TOO=ON)
foreach(compiler IN ITEMS "gcc;g++" "clang;clang++")
  list(POP_BACK compiler program)
  consumer_case(strict_warnings VARIANT ${compiler} GENERATOR Ninja ROUTE add_subdirectory
                OPTIONS "-DCMAKE_CXX_COMPILER=${program}" TOOLS ${program})
endforeach()
consumer_case(old_internal_names GENERATOR Ninja ROUTE add_subdirectory)

# Every include path: the generated file wins, or the shadow check names the file that would.
consumer_case(include_folder_before_the_call GENERATOR Ninja)
consumer_case(stale_file_after_the_generated_folder GENERATOR Ninja)
consumer_case(stale_file_in_the_build_dir_after_configure GENERATOR "Unix Makefiles")
# No compiler searches the folder of a target whose sources are elsewhere: no alarm there.
consumer_case(file_in_a_target_folder_without_sources GENERATOR Ninja)
consumer_case(shadow_beside_zelk_c GENERATOR Ninja)
consumer_case(shadow_beside_a_source_elsewhere GENERATOR Ninja)
consumer_case(shadow_in_current_build_dir GENERATOR Ninja)
consumer_case(shadow_in_a_child_current_build_dir GENERATOR Ninja)
consumer_case(shadow_include_folder_after_the_call GENERATOR Ninja)
consumer_case(shadow_build_interface_after_call GENERATOR Ninja)

# An MSVC-style compiler, clang-cl, under warnings as errors: it gets only options it knows,
# and the stale files that only -iquote would have hidden stop configuration.
set(clang_cl VARIANT clang_cl GENERATOR Ninja TOOLS clang-cl-14 lld-link llvm-lib
    OPTIONS "-DCMAKE_TOOLCHAIN_FILE=${zelk_consumer}/windows_clang_cl.cmake" -DCMAKE_C_FLAGS=
            -DCMAKE_EXE_LINKER_FLAGS= -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
consumer_case(library_only ${clang_cl})
consumer_case(language_enabled_after_a_call ${clang_cl})
consumer_case(shadow_source_include ${clang_cl})
consumer_case(shadow_in_a_list_after_call ${clang_cl})
consumer_case(shadow_source_include_in_child ${clang_cl})
# The check runs for every compiler: a source named in its own child folder.
consumer_case(shadow_source_include_in_child VARIANT named_in_its_folder GENERATOR Ninja)
# A folder given by a generator expression, which the shadow check cannot see: -iquote wins.
consumer_case(iquote_over_a_generator_expression_folder GENERATOR Ninja)
consumer_case(iquote_over_a_generator_expression_folder ${clang_cl})
consumer_case(iquote_folder_of_each_target GENERATOR Ninja)
# A folder named by -iquote ahead of the generated one: in the flags, in either spelling and
# of a configuration that the build folder builds, or among the target's compile options; and
# one behind it, among the directory's, or in the flags of a configuration not built.
foreach(form IN ITEMS c_flags.joined c_flags.apart target_options_after_the_call
                      options_replaced_after_the_call compile_flags directory_options
                      cxx_flags_of_c_sources)
  consumer_case(shadow_iquote_ahead VARIANT ${form} GENERATOR Ninja)
endforeach()
consumer_case(shadow_iquote_ahead VARIANT config_flags.build_type GENERATOR Ninja
              OPTIONS -DCMAKE_BUILD_TYPE=MinSizeRel)
consumer_case(shadow_iquote_ahead VARIANT config_flags.configuration_types
              GENERATOR "Ninja Multi-Config"
              OPTIONS -DCMAKE_CONFIGURATION_TYPES=MinSizeRel)
consumer_case(shadow_iquote_ahead VARIANT config_flags_of_a_configuration_not_built
              GENERATOR Ninja OPTIONS -DCMAKE_BUILD_TYPE=Release)
consumer_case(shadow_iquote_ahead VARIANT c_flags.apart GENERATOR "Unix Makefiles"
              ROUTE add_subdirectory)
# One source folder added twice: a relative -iquote folder counts from each copy's own build
# folder under Make.
consumer_case(shadow_iquote_in_a_folder_added_twice GENERATOR "Unix Makefiles")
consumer_case(shadow_iquote_ahead VARIANT c_flags.joined.clang_cl GENERATOR Ninja
              TOOLS clang-cl-14 lld-link llvm-lib
              OPTIONS "-DCMAKE_TOOLCHAIN_FILE=${zelk_consumer}/windows_clang_cl.cmake"
                      -DCMAKE_C_FLAGS= -DCMAKE_EXE_LINKER_FLAGS= -DZELK_IQUOTE_PREFIX=/clang:)

# What a build engineer tries in a first hour: an object compiled alone in a fresh build
# folder, a toolchain file for this very machine, a build folder whose path holds "]]", an
# installed gruvel and then a copy of its sources in one build, a cross build that runs
# GRUVEL_EXECUTABLE.
# Only Ninja orders the tables before one object asked for alone: under Make that would cost
# every target that lists the source a run of gruvel, and every regeneration a recompile of
# every object (consumer.library_layouts.*). With the installed gruvel, configuration has written them.
consumer_case(lone_object GENERATOR Ninja)
consumer_case(lone_object GENERATOR Ninja ROUTE add_subdirectory)
consumer_case(lone_object GENERATOR "Unix Makefiles")
consumer_case(one_directory VARIANT this_machine_toolchain GENERATOR Ninja ROUTE add_subdirectory
              OPTIONS "-DCMAKE_TOOLCHAIN_FILE=${zelk_consumer}/this_machine_toolchain.cmake")
consumer_case(brackets_in_paths GENERATOR Ninja)
consumer_case(brackets_in_paths GENERATOR Ninja ROUTE add_subdirectory
              OPTIONS -DZELK_FIND_GRUVEL_TOO=ON)
consumer_case(package_in_two_directories GENERATOR Ninja)
consumer_case(program_target_after_a_call GENERATOR Ninja)
consumer_case(gruvel_executable_between_calls GENERATOR Ninja)
# Neighbours in one build: a gruvel::gruvel of a directory's own, above or beside one that
# finds gruvel, and a sibling that asks for another major version.
consumer_case(own_gruvel_in_the_parent GENERATOR "Unix Makefiles")
consumer_case(own_gruvel_in_a_sibling GENERATOR Ninja)
consumer_case(another_major_in_a_sibling GENERATOR Ninja)
consumer_case(another_major_in_a_sibling GENERATOR Ninja ROUTE add_subdirectory)
# gruvel 1.2.0's package, which makes its gruvel::gruvel global, found below or beside a
# directory that found a later one.
foreach(where IN ITEMS below beside)
  consumer_case(release_1_2_0_found_after VARIANT ${where} GENERATOR Ninja)
endforeach()
consumer_case(installed_then_sources GENERATOR Ninja
              OPTIONS "-DGRUVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
consumer_case(installed_then_sources_in_a_sibling GENERATOR Ninja
              OPTIONS "-DGRUVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
consumer_case(cross_with_gruvel_executable GENERATOR Ninja ROUTE add_subdirectory
              OPTIONS -DCMAKE_SYSTEM_NAME=Linux "-DGRUVEL_EXECUTABLE=${prefix}/bin/gruvel")

# Mistakes that configuration must name.
consumer_case(emulator_as_one_string GENERATOR Ninja ROUTE add_subdirectory
              OPTIONS -DCMAKE_SYSTEM_NAME=Linux
                      "-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64 -L /usr/aarch64-linux-gnu")
consumer_case(absolute_output_name GENERATOR Ninja)
consumer_case(output_name_leaving_its_folder GENERATOR Ninja)
consumer_case(empty_output_name GENERATOR Ninja)
consumer_case(empty_output_name VARIANT cmake_minimum_3_0 GENERATOR Ninja
              OPTIONS -DZELK_CMAKE_MINIMUM=3.0)
consumer_case(misspelt_keyword GENERATOR Ninja)
consumer_case(interface_gruvel GENERATOR Ninja)
foreach(layout IN ITEMS vcpkg share_gruvel windows absolute_through_a_link)
  consumer_case(interface_gruvel_package_layouts VARIANT ${layout} GENERATOR Ninja)
endforeach()
foreach(program IN ITEMS gruvel gruvel_exe refused renamed)
  consumer_case(interface_gruvel_conan_bin_dirs VARIANT ${program} GENERATOR Ninja)
endforeach()
# No gruvel beside the function file: what was looked at, and why it was not taken.
foreach(beside IN ITEMS nothing exits_0_silently fails zeroed_array short_array long_array
                        cut_text another_declaration wrapped_wrong_array copied_into_the_tree)
  consumer_case(interface_gruvel_beside VARIANT ${beside} GENERATOR Ninja)
endforeach()
consumer_case(interface_gruvel_with_gruvel_executable GENERATOR Ninja
              OPTIONS "-DGRUVEL_EXECUTABLE=${prefix}/bin/gruvel")
consumer_case(hash_in_the_build_folder GENERATOR Ninja BUILD_FOLDER "build#1")
consumer_case(one_directory VARIANT bare_gruvel_executable GENERATOR Ninja
              OPTIONS -DGRUVEL_EXECUTABLE=gruvel)
consumer_case(program_runs_once_at_configure GENERATOR Ninja)
# A normal GRUVEL_EXECUTABLE before the find, on every CMake: 3.20 has no CMP0126.
foreach(cmake IN ITEMS "${CMAKE_COMMAND}" LISTS GRUVEL_TEST_CMAKES)
  foreach(generator IN ITEMS Ninja "Unix Makefiles")
    consumer_case(gruvel_executable_before_the_find GENERATOR "${generator}" CMAKE "${cmake}")
  endforeach()
endforeach()
consumer_case(missing_gruvel_executable GENERATOR Ninja
              OPTIONS -DGRUVEL_EXECUTABLE=/nonexistent/gruvel)
consumer_case(gruvel_executable_without_run_bit GENERATOR Ninja
              OPTIONS "-DGRUVEL_EXECUTABLE=${zelk_consumer}/zelk.c")
# A GRUVEL_EXECUTABLE that runs at configuration: one that writes no tables stops it there.
foreach(script IN ITEMS date long_array star_in_a_comment backslash_folder)
  consumer_case(gruvel_executable_of_a_script VARIANT ${script} GENERATOR Ninja)
endforeach()
foreach(name IN ITEMS semicolon backslash line_break)
  consumer_case(output_name_a_build_file_cannot_carry VARIANT ${name} GENERATOR Ninja)
endforeach()
# A cut text left by a configure on a full disk, under the name of the whole text.
consumer_case(cut_text_kept_from_a_full_disk GENERATOR "Unix Makefiles")


# What a build does when gruvel changes, fails or loses its output, with both build tools;
# and a cross build's program, and a build by another user.
foreach(generator IN ITEMS Ninja "Unix Makefiles")
  consumer_case(upgrades GENERATOR "${generator}" TOOLS touch cp strace
                SETTINGS "-DNEW_GRUVEL=${new_gruvel}/stage" "-DNEW_GRUVEL_BUILD=${new_gruvel}/build"
                FIXTURES gruvel_installed expected_tables new_gruvel COST 14)
  consumer_case(failures GENERATOR "${generator}" TOOLS true touch cp strace COST 6)
  consumer_case(unwritable_folder GENERATOR "${generator}" TOOLS setpriv)
endforeach()
consumer_case(cross_program GENERATOR Ninja ROUTE add_subdirectory COST 3)
