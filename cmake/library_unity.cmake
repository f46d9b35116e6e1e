# The project's libraries and their sanitized copies (tests/CMakeLists.txt) are compiled in
# batches of eight sources per translation unit: most of a small source's compile time goes to
# the standard headers, which a batch parses once. A source whose file-local names (anonymous
# namespace, static, a file-wide "using namespace") clash with those of another source of its
# library, or could be taken for another's in a call, is compiled alone: list it here (a clash
# shows as a redefinition or an ambiguous call in a "unity_" file).
set(KELLERWAND_SOURCES_COMPILED_ALONE
  platform/zev/markup_reader.cpp
  platform/zev/render_text.cpp
  platform/zev/report_text.cpp
  platform/zev/zev_table.cpp
  src/app/boden_sheet.cpp
  src/app/druck_sheet.cpp
  src/app/lasten_sheet.cpp
  src/app/main_sheet.cpp
  src/beam/calc_protocol.cpp
  src/beam/clc_dula.cpp
  src/beam/grb_element.cpp
  src/beam/grb_loads.cpp  # (with matrix_ops.cpp GCC 12 warns falsely of an uninitialised array)
  src/bemop/mw_bemop.cpp
  src/bemop/stb_bemop_report.cpp
  src/checks/bruecken_beiwerte.cpp
  src/checks/einwirkungen.cpp
  src/checks/faktorzeilen_auswahl.cpp
  src/checks/lkom_rbtree.cpp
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
  src/markup/dimension_lines.cpp
  src/markup/graphics_writer.cpp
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
  src/report/concrete_check_points.cpp
  src/report/concrete_results_by_depth.cpp
  src/report/crack_stress_results.cpp
  src/report/design_values.cpp
  src/report/masonry_check_points.cpp
  src/report/masonry_limit_load.cpp
  src/report/masonry_results_by_depth.cpp
  src/report/wall_loads.cpp
  src/report/wall_sketch.cpp
  src/section/polygon_capacity.cpp
  src/section/polygon_equilibrium.cpp
  src/section/polygon_law_table.cpp
  src/section/polygon_resultants.cpp
  src/section/polygon_search_context.cpp
  src/section/polygon_section_values.cpp
  src/section/polygon_strain_plane.cpp
  src/section/polygon_update.cpp
  src/section/section_engine.cpp
  src/standards/material_set.cpp
  src/standards/material_set_report.cpp
  src/standards/nad_ec2_report.cpp
  src/standards/nad_ec3.cpp
  src/standards/nad_ec5.cpp
  src/ui/row_table.cpp
  src/ui/view_area_input.cpp
  src/wall/kellerwand_results.cpp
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

# Batches every static library defined below the given folders (relative to the project). Called
# once the folders are read, so that sources added later count too.
#
#   kellerwand_unity_libraries(<folder>...)
function(kellerwand_unity_libraries)
  get_property(dirs DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    set(wanted FALSE)
    foreach(folder IN LISTS ARGN)
      if(relative MATCHES "^${folder}/")
        set(wanted TRUE)
      endif()
    endforeach()
    if(NOT wanted)
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        kellerwand_library_unity(${target})
      endif()
    endforeach()
  endwhile()
endfunction()
