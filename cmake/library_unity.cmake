# The sanitized copies of the libraries (tests/CMakeLists.txt) are compiled in batches of eight
# sources per translation unit: most of a small source's compile time goes to the standard
# headers, which a batch parses once. The project's own libraries stay one translation unit per
# source. A source whose file-local names (anonymous namespace, static) clash with those of
# another source of its library is compiled alone: list it here (a clash shows as a
# redefinition in a "unity_" file of a *_sanitized target).
set(KELLERWAND_SOURCES_COMPILED_ALONE
  platform/zev/render_text.cpp
  platform/zev/report_text.cpp
  platform/zev/zev_table.cpp
  src/beam/calc_protocol.cpp
  src/beam/clc_dula.cpp
  src/beam/grb_element.cpp
  src/bemop/stb_bemop_report.cpp
  src/checks/bruecken_beiwerte.cpp
  src/checks/einwirkungen.cpp
  src/checks/faktorzeilen_auswahl.cpp
  src/checks/nachweis_austausch.cpp
  src/checks/nachweis_input.cpp
  src/checks/nachweis_manager.cpp
  src/earth/compaction_pressure.cpp
  src/earth/component_method.cpp
  src/earth/figure_redistribution.cpp
  src/earth/inclined_ground.cpp
  src/earth/layered_pressure.cpp
  src/earth/load_value.cpp
  src/earth/minimum_pressure.cpp
  src/earth/passive_coefficients.cpp
  src/earth/pressure_merge.cpp
  src/earth/surcharge_pressure.cpp
  src/earth/surcharge_rows.cpp
  src/earth/wall_intersection.cpp
  src/earth/water_pressure.cpp
  src/options/stb_bemop_din_gruppen.cpp
  src/options/stb_bemop_ec2.cpp
  src/options/stb_bemop_gruppen.cpp
  src/options/stb_bemop_seite.cpp
  src/rcbridge/member_option_copy.cpp
  src/rcchecks/crack_reinforcement.cpp
  src/rcchecks/fatigue_check.cpp
  src/rcchecks/shear_design_din1045.cpp
  src/rcchecks/shear_joint.cpp
  src/rcchecks/watertightness_check.cpp
  src/rcdesign/design_summary.cpp
  src/rcdesign/load_preparation.cpp
  src/rcdesign/solved_states.cpp
  src/rcdesign/strain_state_search.cpp
  src/rcdesign/tension_compression_layers.cpp
  src/section/polygon_capacity.cpp
  src/section/polygon_equilibrium.cpp
  src/section/polygon_law_table.cpp
  src/section/polygon_resultants.cpp
  src/section/polygon_search_context.cpp
  src/section/polygon_section_values.cpp
  src/section/polygon_strain_plane.cpp
  src/section/polygon_update.cpp
  src/section/section_engine.cpp
)

#   kellerwand_library_unity(<target>)
function(kellerwand_library_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(f IN LISTS sources)
    cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(relative IN_LIST KELLERWAND_SOURCES_COMPILED_ALONE)
      set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
