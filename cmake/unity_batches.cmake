# The batches of sources compiled as one translation unit, per target: written by
# scripts/unity-batches from the list of the build folder (unity_sources.txt), read by
# cmake/library_unity.cmake. A source in no batch is compiled alone.
kellerwand_batch(app 0
  src/app/reset_state.cpp
  src/app/nad_auswahl.cpp
  src/app/nad_flagge.cpp
  src/app/boden_sheet.cpp
  src/app/dialog_sheet.cpp
  src/app/frame_sheet.cpp
  src/app/help_masks.cpp
  src/app/module_driver.cpp
  src/app/screen_setup.cpp
  src/app/sheet_check.cpp
  src/app/start_up.cpp)
kellerwand_batch(app 2
  src/app/lasten_sheet.cpp
  src/app/main_sheet.cpp)
kellerwand_batch(app_tests 0
  tests/app/help_masks_test.cpp
  tests/app/start_up_test.cpp
  tests/app/druck_sheet_test.cpp
  tests/app/boden_sheet_test.cpp
  tests/app/lasten_sheet_test.cpp
  tests/app/nachweisparameter_sheet_test.cpp
  tests/app/sheets_seen_test.cpp
  tests/app/stored_as_saved_test.cpp
  tests/app/main_sheet_modulus_test.cpp
  tests/app/help_topics_test.cpp)
kellerwand_batch(app_tests 1
  tests/app/sample_wall_test.cpp
  tests/app/readback_test.cpp
  tests/app/reset_state_test.cpp
  tests/app/main_sheet_copy_test.cpp)
kellerwand_batch(base 0
  src/base/reset_state.cpp
  src/base/allocation.cpp
  src/base/calc_ui_hooks.cpp
  src/base/depth_placement.cpp
  src/base/drawing_scale.cpp
  src/base/file_owner.cpp
  src/base/interpolation.cpp
  src/base/memory_run_files.cpp
  src/base/memory_stream.cpp
  src/base/message_output.cpp
  src/base/plane_geometry.cpp
  src/base/polygon_centroid.cpp
  src/base/ptr_arr.cpp
  src/base/qwt_export.cpp
  src/base/qwt_param.cpp
  src/base/read_fault.cpp)
kellerwand_batch(base 1
  src/base/refused_value.cpp
  src/base/report_format.cpp
  src/base/rewritten_file.cpp
  src/base/rounding.cpp
  src/base/string_tools.cpp
  src/base/text_scanner.cpp
  src/base/text_tokens.cpp
  src/base/txb_block.cpp
  src/base/value_sort.cpp
  src/base/versioned_record.cpp
  src/base/working_files.cpp
  src/base/written_value.cpp)
kellerwand_batch(base_record_tests 0
  tests/base/txb_block_test.cpp
  tests/base/versioned_record_test.cpp
  tests/base/qwt_param_test.cpp
  tests/base/qwt_export_test.cpp)
kellerwand_batch(base_tests 0
  tests/base/file_owner_test.cpp
  tests/base/calc_ui_hooks_test.cpp)
kellerwand_batch(base_tool_tests 0
  tests/base/allocation_test.cpp
  tests/base/geometry_test.cpp
  tests/base/interpolation_test.cpp
  tests/base/message_output_test.cpp
  tests/base/depth_placement_test.cpp
  tests/base/ptr_arr_test.cpp
  tests/base/refused_value_test.cpp
  tests/base/rounding_test.cpp
  tests/base/text_scanner_test.cpp
  tests/base/text_tokens_test.cpp
  tests/base/value_sort_test.cpp
  tests/base/working_files_test.cpp
  tests/base/memory_stream_test.cpp
  tests/base/memory_run_files_test.cpp
  tests/base/rewritten_file_test.cpp
  tests/base/written_value_test.cpp)
kellerwand_batch(base_tool_tests_sanitized 0
  tests/base/allocation_test.cpp
  tests/base/geometry_test.cpp
  tests/base/interpolation_test.cpp
  tests/base/message_output_test.cpp
  tests/base/depth_placement_test.cpp
  tests/base/ptr_arr_test.cpp
  tests/base/refused_value_test.cpp
  tests/base/rounding_test.cpp
  tests/base/text_scanner_test.cpp
  tests/base/text_tokens_test.cpp
  tests/base/value_sort_test.cpp
  tests/base/working_files_test.cpp
  tests/base/memory_stream_test.cpp
  tests/base/memory_run_files_test.cpp
  tests/base/rewritten_file_test.cpp
  tests/base/written_value_test.cpp)
kellerwand_batch(base_tool_tests_sanitized 1
  tests/base/report_format_test.cpp
  tests/base/txb_block_test.cpp
  tests/base/versioned_record_test.cpp
  tests/base/qwt_param_test.cpp
  tests/base/qwt_export_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(beam 0
  src/beam/reset_state.cpp
  src/beam/band_solver.cpp
  src/beam/calc_msg.cpp
  src/beam/clc_dula.cpp
  src/beam/clc_dula_check.cpp
  src/beam/clc_dula_loads.cpp
  src/beam/clc_dula_protocol.cpp
  src/beam/clc_dula_results.cpp
  src/beam/current_kollektiv.cpp
  src/beam/dula_beam.cpp
  src/beam/dula_run_analysis.cpp
  src/beam/fe_polynomial.cpp
  src/beam/grb_chord.cpp
  src/beam/grb_shift.cpp
  src/beam/grb_springs.cpp
  src/beam/grb_transform.cpp)
kellerwand_batch(beam 1
  src/beam/calc_protocol.cpp
  src/beam/clc_dula_solve.cpp
  src/beam/fe_tables.cpp
  src/beam/grb_model.cpp
  src/beam/matrix_ops.cpp
  src/beam/recovery_point.cpp
  src/beam/scatter_add.cpp
  src/beam/vector_ops.cpp)
kellerwand_batch(beam 4
  src/beam/grb_iteration.cpp
  src/beam/grb_results.cpp
  src/beam/grb_stiffness.cpp)
kellerwand_batch(beam_tests 0
  tests/beam/calc_msg_test.cpp
  tests/beam/calc_protocol_test.cpp
  tests/beam/clc_dula_test.cpp
  tests/beam/vector_matrix_test.cpp
  tests/beam/shift_polynomial_test.cpp
  tests/beam/beam_linear_test.cpp
  tests/beam/beam_results_test.cpp
  tests/beam/beam_second_order_test.cpp
  tests/beam/beam_transform_test.cpp
  tests/beam/grb_model_test.cpp)
kellerwand_batch(beam_tests_sanitized 0
  tests/beam/calc_msg_test.cpp
  tests/beam/calc_protocol_test.cpp
  tests/beam/clc_dula_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(bemop 0
  src/bemop/reset_state.cpp
  src/bemop/bemop_settings.cpp
  src/bemop/grade_lists.cpp
  src/bemop/material_refresh_seam.cpp
  src/bemop/mauerstein_table.cpp
  src/bemop/block_value.cpp
  src/bemop/mw_bemop.cpp
  src/bemop/mw_bemop_report.cpp
  src/bemop/mw_nachweistitel.cpp
  src/bemop/stb_bemop_material.cpp
  src/bemop/stb_bemop_kriechen.cpp
  src/bemop/stb_nachweistitel.cpp)
kellerwand_batch(bemop 1
  src/bemop/bemop_feldwort.cpp
  src/bemop/stb_bemop.cpp
  src/bemop/stb_bemop_fields.cpp
  src/bemop/stb_bemop_text.cpp)
kellerwand_batch(bemop_tests 0
  tests/bemop/stb_bemop_test.cpp
  tests/bemop/stb_bemop_text_test.cpp
  tests/bemop/grade_lists_test.cpp
  tests/bemop/mw_bemop_test.cpp
  tests/bemop/mauerstein_table_test.cpp
  tests/bemop/stb_bemop_material_test.cpp
  tests/bemop/stb_bemop_kriechen_test.cpp
  tests/bemop/bemop_report_test.cpp
  tests/bemop/report_golden_test.cpp
  tests/bemop/option_readback_test.cpp)
kellerwand_batch(bemop_tests_sanitized 0
  tests/bemop/stb_bemop_test.cpp
  tests/bemop/stb_bemop_text_test.cpp
  tests/bemop/mw_bemop_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(checks 0
  src/checks/reset_state.cpp
  src/checks/nachweis_def.cpp
  src/checks/nachweis_faktorzeilen.cpp
  src/checks/nachweis_auswahl.cpp
  src/checks/kombinationsbeiwerte.cpp
  src/checks/nachweis_input.cpp
  src/checks/block_name.cpp
  src/checks/nachweis_manager.cpp
  src/checks/lk_ergebnisse.cpp
  src/checks/xtr_datei.cpp
  src/checks/lkom_rbtree.cpp
  src/checks/auto_extremierungen.cpp
  src/checks/holz_optionen.cpp)
kellerwand_batch(checks 1
  src/checks/eingabe_nachweis.cpp
  src/checks/bruecken_beiwerte.cpp)
kellerwand_batch(checks 2
  src/checks/einwirkungen.cpp
  src/checks/nachweis_austausch.cpp
  src/checks/faktorzeilen_auswahl.cpp
  src/checks/lkom_generierung.cpp
  src/checks/holz_lkom.cpp)
kellerwand_batch(checks_group_run_tests 0
  tests/checks/group_run_test.cpp
  tests/checks/extremisation_driver_test.cpp)
kellerwand_batch(checks_tests 0
  tests/checks/nachweis_def_test.cpp
  tests/checks/faktortabellen_test.cpp
  tests/checks/eingabe_nachweis_test.cpp
  tests/checks/nachweis_auswahl_test.cpp
  tests/checks/kombinationsbeiwerte_test.cpp
  tests/checks/nachweis_input_test.cpp
  tests/checks/nachweis_austausch_test.cpp
  tests/checks/lk_ergebnisse_test.cpp
  tests/checks/lkom_generierung_test.cpp
  tests/checks/bruecken_beiwerte_test.cpp
  tests/checks/auto_extremierungen_test.cpp
  tests/checks/holz_lkom_test.cpp
  tests/checks/holz_optionen_test.cpp)
kellerwand_batch(checks_tests 1
  tests/checks/xtr_datei_test.cpp
  tests/checks/lk_ergebnisdatei_test.cpp)
kellerwand_batch(checks_tests_sanitized 0
  tests/checks/nachweis_def_test.cpp
  tests/checks/faktortabellen_test.cpp
  tests/checks/eingabe_nachweis_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(earth 0
  src/earth/reset_state.cpp
  src/earth/at_rest_coefficients.cpp
  src/earth/citation_slots.cpp
  src/earth/compaction_depth.cpp
  src/earth/compaction_pressure.cpp
  src/earth/component_method.cpp
  src/earth/diagram_options.cpp
  src/earth/figure_labels.cpp
  src/earth/figure_layout.cpp
  src/earth/figure_redistribution.cpp
  src/earth/inclined_ground.cpp
  src/earth/layered_pressure.cpp
  src/earth/load_value.cpp
  src/earth/minimum_pressure.cpp
  src/earth/passive_coefficients.cpp
  src/earth/pressure_figure.cpp)
kellerwand_batch(earth 1
  src/earth/coefficient_limits.cpp
  src/earth/pressure_merge.cpp
  src/earth/pressure_components.cpp
  src/earth/pressure_rows.cpp
  src/earth/soil_profile.cpp
  src/earth/soil_profile_block.cpp
  src/earth/wedge_ground.cpp
  src/earth/wedge_surcharge.cpp
  src/earth/water_pressure.cpp)
kellerwand_batch(earth 2
  src/earth/pressure_diagram.cpp
  src/earth/pressure_table.cpp
  src/earth/wall_intersection.cpp)
kellerwand_batch(earth 3
  src/earth/soil_weight_coefficients.cpp
  src/earth/surcharge_coefficients.cpp
  src/earth/surcharge_pressure.cpp
  src/earth/surcharge_rows.cpp
  src/earth/working_profile.cpp)
kellerwand_batch(earth_tests 0
  tests/earth/coefficients_test.cpp
  tests/earth/citation_test.cpp
  tests/earth/figure_redistribution_test.cpp
  tests/earth/pressure_figure_test.cpp
  tests/earth/pressure_diagram_test.cpp
  tests/earth/pressure_rows_test.cpp
  tests/earth/minimum_pressure_test.cpp
  tests/earth/compaction_pressure_test.cpp
  tests/earth/component_method_test.cpp
  tests/earth/water_pressure_test.cpp
  tests/earth/surcharge_test.cpp
  tests/earth/soil_profile_test.cpp
  tests/earth/soil_profile_block_test.cpp
  tests/earth/inclined_ground_test.cpp
  tests/earth/layered_pressure_test.cpp
  tests/earth/wedge_test.cpp)
kellerwand_batch(earth_tests 1
  tests/earth/pressure_table_test.cpp
  tests/earth/pressure_merge_test.cpp
  tests/earth/wedge_surcharge_test.cpp)
kellerwand_batch(earth_tests_sanitized 0
  tests/earth/soil_profile_block_test.cpp
  tests/earth/soil_profile_test.cpp
  tests/earth/pressure_rows_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(extremes 0
  src/extremes/reset_state.cpp
  src/extremes/app_result_block.cpp
  src/extremes/appextr_run.cpp
  src/extremes/block_files.cpp
  src/extremes/check_data_type.cpp
  src/extremes/extr_info.cpp
  src/extremes/extr_info_file.cpp
  src/extremes/extr_info_text.cpp
  src/extremes/extremisation_driver.cpp
  src/extremes/lc_model.cpp
  src/extremes/lc_model_text.cpp
  src/extremes/lk_gruppe_daten.cpp
  src/extremes/lk_gruppe100.cpp
  src/extremes/listing_output.cpp
  src/extremes/postview_files.cpp
  src/extremes/model_export.cpp)
kellerwand_batch(extremes 1
  src/extremes/lc_model_walk.cpp
  src/extremes/maxmin_kernels.cpp
  src/extremes/nachweis_input_reader.cpp
  src/extremes/nachweis_daten.cpp
  src/extremes/nachweis_messages.cpp
  src/extremes/nachweis_node_pass.cpp
  src/extremes/nw_gruppe_daten.cpp
  src/extremes/nw_model.cpp
  src/extremes/nw_model_text.cpp
  src/extremes/object_list.cpp
  src/extremes/output_settings.cpp
  src/extremes/quoted_name.cpp
  src/extremes/result_sources.cpp
  src/extremes/run_outputs.cpp
  src/extremes/result_objects.cpp
  src/extremes/run_file_seal.cpp)
kellerwand_batch(extremes 2
  src/extremes/postview_stages.cpp
  src/extremes/superposition.cpp
  src/extremes/type_ops.cpp
  src/extremes/xtr_info.cpp)
kellerwand_batch(extremes_kernel_tests 0
  tests/extremes/maxmin_kernels_test.cpp
  tests/extremes/app_result_block_test.cpp)
kellerwand_batch(extremes_kernel_tests_sanitized 0
  tests/extremes/maxmin_kernels_test.cpp
  tests/extremes/app_result_block_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(extremes_result_tests 0
  tests/extremes/result_objects_test.cpp
  tests/extremes/block_files_test.cpp
  tests/extremes/listing_output_test.cpp
  tests/extremes/postview_files_test.cpp)
kellerwand_batch(extremes_result_tests_sanitized 0
  tests/extremes/result_objects_test.cpp
  tests/extremes/block_files_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(extremes_run_file_tests_sanitized 0
  tests/extremes/xtr_info_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(extremes_superposition_tests_sanitized 0
  tests/extremes/superposition_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(extremes_tests 0
  tests/extremes/lc_model_test.cpp
  tests/extremes/nw_model_test.cpp
  tests/extremes/check_data_test.cpp
  tests/extremes/extr_info_test.cpp)
kellerwand_batch(extremes_tests_sanitized 0
  tests/extremes/lc_model_test.cpp
  tests/extremes/nw_model_test.cpp
  tests/extremes/check_data_test.cpp
  tests/extremes/extr_info_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(fuzz_base 0
  src/base/reset_state.cpp
  src/base/allocation.cpp
  src/base/calc_ui_hooks.cpp
  src/base/drawing_scale.cpp
  src/base/file_owner.cpp
  src/base/interpolation.cpp
  src/base/memory_run_files.cpp
  src/base/memory_stream.cpp
  src/base/message_output.cpp
  src/base/plane_geometry.cpp
  src/base/ptr_arr.cpp
  src/base/qwt_export.cpp
  src/base/qwt_param.cpp
  src/base/read_fault.cpp
  src/base/refused_value.cpp
  src/base/report_format.cpp)
kellerwand_batch(fuzz_base 1
  src/base/rounding.cpp
  src/base/string_tools.cpp
  src/base/text_scanner.cpp
  src/base/text_tokens.cpp
  src/base/txb_block.cpp
  src/base/value_sort.cpp
  src/base/versioned_record.cpp
  src/base/working_files.cpp
  src/base/written_value.cpp)
kellerwand_batch(fuzz_bemop 0
  src/bemop/reset_state.cpp
  src/bemop/bemop_settings.cpp
  src/bemop/grade_lists.cpp
  src/bemop/material_refresh_seam.cpp
  src/bemop/bemop_feldwort.cpp
  src/bemop/block_value.cpp
  src/bemop/mw_bemop.cpp
  src/bemop/stb_bemop_material.cpp)
kellerwand_batch(fuzz_bemop 1
  src/bemop/stb_bemop.cpp
  src/bemop/stb_bemop_fields.cpp
  src/bemop/stb_bemop_text.cpp)
kellerwand_batch(fuzz_checks 0
  src/checks/reset_state.cpp
  src/checks/nachweis_def.cpp
  src/checks/nachweis_faktorzeilen.cpp
  src/checks/nachweis_auswahl.cpp
  src/checks/nachweis_input.cpp
  src/checks/block_name.cpp
  src/checks/nachweis_manager.cpp
  src/checks/lkom_rbtree.cpp
  src/checks/auto_extremierungen.cpp
  src/checks/holz_optionen.cpp)
kellerwand_batch(fuzz_checks 1
  src/checks/eingabe_nachweis.cpp
  src/checks/bruecken_beiwerte.cpp)
kellerwand_batch(fuzz_checks 2
  src/checks/einwirkungen.cpp
  src/checks/faktorzeilen_auswahl.cpp
  src/checks/lkom_generierung.cpp
  src/checks/holz_lkom.cpp)
kellerwand_batch(fuzz_earth 0
  src/earth/reset_state.cpp
  src/earth/at_rest_coefficients.cpp
  src/earth/citation_slots.cpp
  src/earth/inclined_ground.cpp
  src/earth/layered_pressure.cpp
  src/earth/load_value.cpp
  src/earth/minimum_pressure.cpp
  src/earth/passive_coefficients.cpp
  src/earth/pressure_components.cpp
  src/earth/pressure_rows.cpp
  src/earth/soil_profile.cpp
  src/earth/soil_profile_block.cpp
  src/earth/soil_weight_coefficients.cpp
  src/earth/surcharge_coefficients.cpp)
kellerwand_batch(fuzz_earth 1
  src/earth/coefficient_limits.cpp
  src/earth/pressure_merge.cpp
  src/earth/working_profile.cpp)
kellerwand_batch(fuzz_extremes 0
  src/extremes/reset_state.cpp
  src/extremes/app_result_block.cpp
  src/extremes/appextr_run.cpp
  src/extremes/block_files.cpp
  src/extremes/check_data_type.cpp
  src/extremes/extr_info.cpp
  src/extremes/extr_info_file.cpp
  src/extremes/extremisation_driver.cpp
  src/extremes/lc_model.cpp
  src/extremes/lc_model_text.cpp
  src/extremes/lk_gruppe_daten.cpp
  src/extremes/lk_gruppe100.cpp
  src/extremes/listing_output.cpp
  src/extremes/postview_files.cpp
  src/extremes/model_export.cpp
  src/extremes/nachweis_daten.cpp)
kellerwand_batch(fuzz_extremes 1
  src/extremes/maxmin_kernels.cpp
  src/extremes/nachweis_input_reader.cpp
  src/extremes/nachweis_messages.cpp
  src/extremes/nachweis_node_pass.cpp
  src/extremes/nw_gruppe_daten.cpp
  src/extremes/nw_model.cpp
  src/extremes/nw_model_text.cpp
  src/extremes/object_list.cpp
  src/extremes/quoted_name.cpp
  src/extremes/result_sources.cpp
  src/extremes/run_outputs.cpp
  src/extremes/result_objects.cpp
  src/extremes/run_file_seal.cpp
  src/extremes/superposition.cpp
  src/extremes/type_ops.cpp
  src/extremes/xtr_info.cpp)
kellerwand_batch(fuzz_markup 0
  src/markup/reset_state.cpp
  src/markup/column_table.cpp
  src/markup/dimension_lines.cpp
  src/markup/literature_list.cpp
  src/markup/markup_format.cpp
  src/markup/paragraph_writer.cpp
  src/markup/report_lines.cpp
  src/markup/symbol_legend.cpp
  src/markup/table_footnotes.cpp
  src/markup/text_metrics.cpp
  src/markup/value_list.cpp)
kellerwand_batch(fuzz_qwt 0
  platform/qwt/event_script.cpp
  platform/qwt/file_replacement.cpp
  platform/qwt/folder_listing.cpp
  platform/qwt/font_file.cpp
  platform/qwt/font_metrics.cpp
  platform/qwt/message_log.cpp
  platform/qwt/palette.cpp
  platform/qwt/picture_cache.cpp
  platform/qwt/process_heap.cpp
  platform/qwt/shell.cpp
  platform/qwt/shell_reset.cpp
  platform/qwt/signal_response.cpp
  platform/qwt/window_mode.cpp)
kellerwand_batch(fuzz_standards 0
  src/standards/reset_state.cpp
  src/standards/concrete_grades.cpp
  src/standards/masonry_material.cpp
  src/standards/masonry_strength.cpp
  src/standards/material_set_scale.cpp
  src/standards/nachweis_faktortabellen.cpp
  src/standards/nad_alt_speicher.cpp
  src/standards/nad_app_def.cpp
  src/standards/nad_ec0.cpp
  src/standards/nad_ec1_tabellen.cpp
  src/standards/nad_ec2_felder.cpp
  src/standards/nad_ec3.cpp
  src/standards/nad_ec6.cpp
  src/standards/nad_ec9.cpp
  src/standards/nad_deutschland.cpp
  src/standards/nad_faktoren.cpp)
kellerwand_batch(fuzz_standards 1
  src/standards/material_set.cpp
  src/standards/nad_ec2.cpp
  src/standards/nad_file.cpp
  src/standards/nad_vergleich.cpp
  src/standards/nad_position_block.cpp
  src/standards/nad_report_line.cpp
  src/standards/nad_satz.cpp
  src/standards/norm_literature.cpp
  src/standards/norm_names.cpp
  src/standards/standard_codes.cpp
  src/standards/steel_grades.cpp)
kellerwand_batch(fuzz_wall 0
  src/wall/reset_state.cpp
  src/wall/error_boxes.cpp
  src/wall/kellerwand.cpp
  src/wall/kellerwand_file.cpp
  src/wall/material_factors.cpp
  src/wall/wall_end_stiffness.cpp)
kellerwand_batch(fuzz_zev 0
  platform/zev/format_number.cpp
  platform/zev/glyph_cache.cpp
  platform/zev/grafic_render.cpp
  platform/zev/layout_calls.cpp
  platform/zev/render_fonts.cpp
  platform/zev/report_renderer.cpp
  platform/zev/string_length.cpp)
kellerwand_batch(markup 0
  src/markup/reset_state.cpp
  src/markup/arrows_and_marks.cpp
  src/markup/column_table.cpp
  src/markup/contents_entry.cpp
  src/markup/free_text.cpp
  src/markup/literature_list.cpp
  src/markup/markup_format.cpp
  src/markup/paragraph_writer.cpp
  src/markup/program_version.cpp
  src/markup/relation_signs.cpp
  src/markup/report_lines.cpp
  src/markup/symbol_legend.cpp
  src/markup/table_footnotes.cpp
  src/markup/text_metrics.cpp
  src/markup/user_comment.cpp
  src/markup/value_list.cpp)
kellerwand_batch(markup_tests 0
  tests/markup/column_table_test.cpp
  tests/markup/golden_test.cpp
  tests/markup/graphics_test.cpp
  tests/markup/null_stream_test.cpp
  tests/markup/paragraph_writer_test.cpp
  tests/markup/report_lists_test.cpp
  tests/markup/report_services_test.cpp)
kellerwand_batch(masonry 0
  src/masonry/reset_state.cpp
  src/masonry/basement_wall_check.cpp
  src/masonry/bending_tension.cpp
  src/masonry/buckling_check.cpp
  src/masonry/buckling_length_factor.cpp
  src/masonry/check_engine.cpp
  src/masonry/compression_check.cpp
  src/masonry/masonry_checks.cpp
  src/masonry/masonry_record.cpp
  src/masonry/planned_eccentricity.cpp
  src/masonry/shear_check.cpp
  src/masonry/side_checks.cpp)
kellerwand_batch(masonry_tests_sanitized 0
  tests/masonry/masonry_checks_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(material_tests 0
  tests/standards/material_set_test.cpp
  tests/standards/masonry_material_test.cpp)
kellerwand_batch(nad_tests 0
  tests/standards/nad_parts_test.cpp
  tests/standards/nad_set_test.cpp
  tests/standards/nad_report_test.cpp
  tests/standards/nad_deutschland_test.cpp
  tests/standards/nad_readback_test.cpp)
kellerwand_batch(options 0
  src/options/reset_state.cpp
  src/options/mw_bemop_nachweis.cpp
  src/options/mw_bemop_page.cpp
  src/options/mw_bemop_seite.cpp
  src/options/mw_bemop_zeichnen.cpp
  src/options/stb_bemop_allgemein.cpp
  src/options/stb_bemop_bemessung.cpp
  src/options/stb_bemop_din.cpp
  src/options/stb_bemop_ec2_gruppen.cpp
  src/options/stb_bemop_brand.cpp
  src/options/stb_bemop_riss.cpp
  src/options/stb_bemop_gruppen_teile.cpp
  src/options/stb_bemop_material_gruppen.cpp
  src/options/stb_bemop_teilformen.cpp)
kellerwand_batch(options 1
  src/options/stb_bemop_ec2.cpp
  src/options/stb_bemop_din_gruppen.cpp
  src/options/stb_bemop_gruppen.cpp
  src/options/stb_bemop_seite.cpp)
kellerwand_batch(options_tests 0
  tests/options/stb_bemop_seite_test.cpp
  tests/options/stb_bemop_allgemein_test.cpp
  tests/options/mw_bemop_seite_test.cpp
  tests/options/mw_bemop_page_test.cpp
  tests/options/stb_bemop_norm_seite_test.cpp
  tests/options/stb_bemop_ec2_nachweise_test.cpp
  tests/options/stb_bemop_din_gruppen_test.cpp
  tests/options/sheet_symbols_test.cpp)
kellerwand_batch(polygon_section_tests 0
  tests/section/polygon_model_test.cpp
  tests/section/polygon_law_table_test.cpp
  tests/section/polygon_strain_plane_test.cpp
  tests/section/polygon_resultants_test.cpp
  tests/section/polygon_section_values_test.cpp
  tests/section/polygon_search_test.cpp
  tests/section/section_engine_test.cpp)
kellerwand_batch(polygon_section_tests_sanitized 0
  tests/section/polygon_model_test.cpp
  tests/section/section_engine_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(qwt 0
  platform/qwt/bmp_file.cpp
  platform/qwt/event_script.cpp
  platform/qwt/file_replacement.cpp
  platform/qwt/folder_listing.cpp
  platform/qwt/font_file.cpp
  platform/qwt/font_metrics.cpp
  platform/qwt/message_log.cpp
  platform/qwt/palette.cpp
  platform/qwt/picture_cache.cpp
  platform/qwt/process_heap.cpp
  platform/qwt/shell.cpp
  platform/qwt/shell_reset.cpp
  platform/qwt/signal_response.cpp
  platform/qwt/spawn.cpp
  platform/qwt/stdio_table.cpp
  platform/qwt/window_mode.cpp)
kellerwand_batch(qwt_screen 0
  platform/qwt/editors.cpp
  platform/qwt/events.cpp
  platform/qwt/fonts.cpp
  platform/qwt/help.cpp
  platform/qwt/message_box.cpp
  platform/qwt/mouse_wheel.cpp
  platform/qwt/pictures.cpp
  platform/qwt/prop_sheets.cpp
  platform/qwt/px_draw.cpp
  platform/qwt/styling.cpp)
kellerwand_batch(qwt_screen 1
  platform/qwt/mouse_control.cpp
  platform/qwt/reset.cpp
  platform/qwt/screen.cpp
  platform/qwt/sheet_look.cpp)
kellerwand_batch(qwt_tests 0
  tests/qwt/shell_test.cpp
  tests/qwt/folder_listing_test.cpp
  tests/qwt/event_script_test.cpp
  tests/qwt/prop_sheet_test.cpp
  tests/qwt/drawing_test.cpp
  tests/qwt/shell_services_test.cpp
  tests/qwt/mouse_control_test.cpp)
kellerwand_batch(rcbridge 0
  src/rcbridge/reset_state.cpp
  src/rcbridge/shear_governing_combination.cpp
  src/rcbridge/bridge_options.cpp
  src/rcbridge/check_adapters.cpp
  src/rcbridge/design_run.cpp
  src/rcbridge/design_run_gates.cpp
  src/rcbridge/fatigue_adapter.cpp
  src/rcbridge/wall_design_bridge.cpp
  src/rcbridge/wall_fire_protection.cpp
  src/rcbridge/wall_minimum_reinforcement.cpp)
kellerwand_batch(rcbridge 1
  src/rcbridge/member_option_copy.cpp
  src/rcbridge/record_filler.cpp)
kellerwand_batch(rcbridge_tests 0
  tests/rcbridge/bridge_options_test.cpp
  tests/rcbridge/design_run_test.cpp
  tests/rcbridge/design_run_gates_test.cpp
  tests/rcbridge/wall_design_bridge_test.cpp
  tests/rcbridge/shear_governing_combination_test.cpp
  tests/rcbridge/check_adapters_test.cpp
  tests/rcbridge/position_design_test.cpp
  tests/rcbridge/product_variant_test.cpp
  tests/rcbridge/fatigue_adapter_test.cpp
  tests/rcbridge/wall_fire_protection_test.cpp)
kellerwand_batch(rcbridge_tests_sanitized 0
  tests/rcbridge/bridge_options_test.cpp
  tests/rcbridge/design_run_test.cpp
  tests/rcbridge/design_run_gates_test.cpp
  tests/rcbridge/wall_design_bridge_test.cpp
  tests/rcbridge/shear_governing_combination_test.cpp
  tests/rcbridge/check_adapters_test.cpp
  tests/rcbridge/position_design_test.cpp
  tests/rcbridge/product_variant_test.cpp
  tests/rcbridge/fatigue_adapter_test.cpp
  tests/rcbridge/wall_fire_protection_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(rcchecks 0
  src/rcchecks/reset_state.cpp
  src/rcchecks/check_standard.cpp
  src/rcchecks/crack_check.cpp
  src/rcchecks/crack_check_record.cpp
  src/rcchecks/crack_minimum_reinforcement.cpp
  src/rcchecks/crack_width.cpp
  src/rcchecks/fire_design.cpp
  src/rcchecks/fire_material_laws.cpp
  src/rcchecks/fire_tables.cpp
  src/rcchecks/limit_diameters.cpp
  src/rcchecks/link_steel.cpp
  src/rcchecks/minimum_shear_reinforcement.cpp
  src/rcchecks/plain_concrete_compression.cpp
  src/rcchecks/point_values.cpp
  src/rcchecks/reinforcement_steps.cpp
  src/rcchecks/schubbemessung.cpp)
kellerwand_batch(rcchecks 1
  src/rcchecks/crack_reinforcement.cpp
  src/rcchecks/hot_section_design.cpp
  src/rcchecks/shear_design_din1045.cpp
  src/rcchecks/shear_share.cpp
  src/rcchecks/temperature_profile_store.cpp)
kellerwand_batch(rcchecks 2
  src/rcchecks/fatigue_check.cpp
  src/rcchecks/shear_joint.cpp)
kellerwand_batch(rcchecks 3
  src/rcchecks/shear_design.cpp
  src/rcchecks/stress_check.cpp)
kellerwand_batch(rcchecks 4
  src/rcchecks/temperature_field.cpp
  src/rcchecks/torsion_coefficients.cpp
  src/rcchecks/watertightness_check.cpp)
kellerwand_batch(rcchecks_crack_tests 0
  tests/rcchecks/crack_limits_test.cpp
  tests/rcchecks/crack_check_test.cpp)
kellerwand_batch(rcchecks_crack_tests_sanitized 0
  tests/rcchecks/crack_check_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(rcchecks_fire_tests 0
  tests/rcchecks/fire_tables_test.cpp
  tests/rcchecks/fire_laws_test.cpp
  tests/rcchecks/temperature_field_test.cpp
  tests/rcchecks/fire_design_test.cpp
  tests/rcchecks/hot_section_design_test.cpp)
kellerwand_batch(rcchecks_fire_tests_sanitized 0
  tests/rcchecks/temperature_field_test.cpp
  tests/rcchecks/fire_design_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(rcchecks_shear_tests 0
  tests/rcchecks/shear_design_test.cpp
  tests/rcchecks/shear_helpers_test.cpp
  tests/rcchecks/shear_joint_test.cpp)
kellerwand_batch(rcchecks_stress_tests 0
  tests/rcchecks/stress_check_test.cpp
  tests/rcchecks/watertightness_check_test.cpp
  tests/rcchecks/fatigue_check_test.cpp)
kellerwand_batch(rcdesign 0
  src/rcdesign/reset_state.cpp
  src/rcdesign/asymmetric_design.cpp
  src/rcdesign/combination_design.cpp
  src/rcdesign/design_record.cpp
  src/rcdesign/design_run_values.cpp
  src/rcdesign/design_workspace.cpp
  src/rcdesign/fire_table_design.cpp
  src/rcdesign/gross_section.cpp
  src/rcdesign/kernel_context.cpp
  src/rcdesign/kernel_laws.cpp
  src/rcdesign/load_preparation.cpp
  src/rcdesign/minimum_reinforcement.cpp
  src/rcdesign/polygon_design_section.cpp
  src/rcdesign/required_reinforcement.cpp
  src/rcdesign/section_buildup.cpp
  src/rcdesign/section_design.cpp)
kellerwand_batch(rcdesign 1
  src/rcdesign/design_summary.cpp
  src/rcdesign/equal_area_design.cpp
  src/rcdesign/section_checks.cpp
  src/rcdesign/shear_record.cpp
  src/rcdesign/solved_designs.cpp
  src/rcdesign/stb_check_hooks.cpp
  src/rcdesign/strain_path.cpp
  src/rcdesign/strain_state.cpp
  src/rcdesign/strain_state_search.cpp
  src/rcdesign/stress_resultants.cpp
  src/rcdesign/zero_finder.cpp)
kellerwand_batch(rcdesign 2
  src/rcdesign/iterative_equal_area_design.cpp
  src/rcdesign/solved_states.cpp)
kellerwand_batch(rcdesign_design_tests 0
  tests/rcdesign/bending_design_test.cpp
  tests/rcdesign/section_design_test.cpp
  tests/rcdesign/design_summary_test.cpp
  tests/rcdesign/spiral_confinement_test.cpp)
kellerwand_batch(rcdesign_design_tests_sanitized 0
  tests/rcdesign/bending_design_test.cpp
  tests/rcdesign/section_design_test.cpp
  tests/rcdesign/design_summary_test.cpp
  tests/rcdesign/spiral_confinement_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(rcdesign_layer_tests 0
  tests/rcdesign/equal_area_design_test.cpp
  tests/rcdesign/minimum_reinforcement_test.cpp)
kellerwand_batch(rcdesign_section_tests 0
  tests/rcdesign/gross_section_test.cpp
  tests/rcdesign/section_buildup_test.cpp
  tests/rcdesign/load_preparation_test.cpp
  tests/rcdesign/polygon_design_section_test.cpp)
kellerwand_batch(rcdesign_section_tests_sanitized 0
  tests/rcdesign/gross_section_test.cpp
  tests/rcdesign/section_buildup_test.cpp
  tests/rcdesign/load_preparation_test.cpp
  tests/rcdesign/polygon_design_section_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(rcdesign_tests 0
  tests/rcdesign/design_record_test.cpp
  tests/rcdesign/kernel_context_test.cpp
  tests/rcdesign/kernel_laws_test.cpp
  tests/rcdesign/zero_finder_test.cpp
  tests/rcdesign/stress_resultants_test.cpp
  tests/rcdesign/strain_path_test.cpp
  tests/rcdesign/strain_state_test.cpp)
kellerwand_batch(rcdesign_tests_sanitized 0
  tests/rcdesign/design_record_test.cpp
  tests/rcdesign/kernel_context_test.cpp
  tests/rcdesign/stress_resultants_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(report 0
  src/report/reset_state.cpp
  src/report/action_list.cpp
  src/report/annex_used.cpp
  src/report/check_selection.cpp
  src/report/check_lines.cpp
  src/report/check_text.cpp
  src/report/concrete_check_points.cpp
  src/report/concrete_closing_summary.cpp
  src/report/concrete_results_by_depth.cpp
  src/report/crack_stress_results.cpp
  src/report/design_failure.cpp
  src/report/load_summary.cpp
  src/report/masonry_check_names.cpp
  src/report/masonry_limit_load.cpp
  src/report/masonry_results_by_depth.cpp
  src/report/masonry_verdict.cpp)
kellerwand_batch(report 1
  src/report/design_values.cpp
  src/report/earth_pressure_section.cpp
  src/report/load_words.cpp
  src/report/masonry_check_points.cpp
  src/report/reinforcement_limits.cpp
  src/report/report_head_block.cpp
  src/report/sized_rows.cpp
  src/report/support_reactions.cpp
  src/report/wall_loads.cpp
  src/report/wall_palette.cpp
  src/report/wall_results.cpp
  src/report/sketch_frame.cpp
  src/report/sketch_layout.cpp
  src/report/sketch_room.cpp
  src/report/wall_sketch.cpp
  src/report/whole_diagram.cpp)
kellerwand_batch(report 2
  src/report/wall_dimensions.cpp
  src/report/work_components.cpp)
kellerwand_batch(report_tests 0
  tests/report/report_head_test.cpp
  tests/report/wall_report_test.cpp
  tests/report/wall_blocks_test.cpp
  tests/report/wall_results_test.cpp
  tests/report/check_selection_test.cpp
  tests/report/calculated_wall_test.cpp
  tests/report/calculated_compaction_test.cpp
  tests/report/calculated_tall_wall_test.cpp
  tests/report/calculated_cohesive_soil_test.cpp
  tests/report/calculated_crack_test.cpp
  tests/report/calculated_grade_test.cpp
  tests/report/calculated_slope_test.cpp
  tests/report/calculated_closing_reason_test.cpp
  tests/report/calculated_close_nodes_test.cpp
  tests/report/calculated_pressure_sum_test.cpp
  tests/report/calculated_ground_level_test.cpp)
kellerwand_batch(report_tests 1
  tests/report/check_sections_test.cpp
  tests/report/calculation_report_test.cpp
  tests/report/calculated_printed_depth_test.cpp
  tests/report/calculated_backfill_height_test.cpp
  tests/report/calculated_table_rows_test.cpp
  tests/report/report_words_test.cpp
  tests/report/sketch_room_test.cpp
  tests/report/whole_diagram_test.cpp)
kellerwand_batch(report_tests 2
  tests/report/calculated_masonry_limits_test.cpp
  tests/report/calculated_ring_beam_left_out_test.cpp
  tests/report/calculated_facing_axis_test.cpp
  tests/report/calculated_freestanding_buckling_test.cpp
  tests/report/calculated_restraint_stiffness_test.cpp
  tests/report/calculated_band_load_test.cpp
  tests/report/calculated_file_values_test.cpp)
kellerwand_batch(report_tests 3
  tests/report/calculated_strip_test.cpp
  tests/report/calculated_part_slenderness_test.cpp
  tests/report/layout_walls_test.cpp
  tests/report/wall_matrix/pairs.cpp
  tests/report/wall_matrix/extra_walls_masonry.cpp
  tests/report/wall_matrix/extra_walls_concrete.cpp
  tests/report/wall_matrix/invariants.cpp
  tests/report/wall_matrix/check_printed_text.cpp
  tests/report/wall_matrix/check_tables.cpp
  tests/report/wall_matrix/check_material.cpp
  tests/report/wall_matrix/check_shear.cpp
  tests/report/wall_matrix/check_shear_combinations.cpp
  tests/report/wall_matrix/check_stress.cpp
  tests/report/wall_matrix/check_bending.cpp
  tests/report/wall_matrix/check_masonry.cpp
  tests/report/wall_matrix/check_standards.cpp)
kellerwand_batch(report_tests 4
  tests/report/calculated_ring_beam_test.cpp
  tests/report/calculated_stepped_buckling_test.cpp
  tests/report/wall_matrix/check_earth_pressure.cpp
  tests/report/wall_matrix/check_surcharge_wedge.cpp
  tests/report/wall_matrix/own_trial_wedge.cpp
  tests/report/wall_matrix/check_drawings.cpp
  tests/report/wall_matrix/child_process.cpp
  tests/report/wall_matrix/selection_test.cpp)
kellerwand_batch(report_tests 7
  tests/report/wall_matrix/wall_of_case.cpp
  tests/report/wall_matrix/extra_walls.cpp
  tests/report/wall_matrix/extra_walls_soil.cpp
  tests/report/wall_matrix/report_parts.cpp
  tests/report/wall_matrix/tables.cpp
  tests/report/wall_matrix/check_reasons.cpp
  tests/report/wall_matrix/check_closing.cpp
  tests/report/wall_matrix/check_cracks.cpp
  tests/report/wall_matrix/single_walls_test.cpp
  tests/report/wall_matrix/every_report_test.cpp)
kellerwand_batch(section 0
  src/section/reset_state.cpp
  src/section/hybrid_solver.cpp
  src/section/member_section_record.cpp
  src/section/powell_dogleg.cpp
  src/section/powell_enorm.cpp
  src/section/powell_hybrid.cpp
  src/section/powell_qr.cpp
  src/section/polygon_builtin_laws.cpp
  src/section/polygon_capacity.cpp
  src/section/polygon_equilibrium.cpp
  src/section/polygon_law_table.cpp
  src/section/polygon_model.cpp
  src/section/polygon_resultants.cpp
  src/section/polygon_search_context.cpp
  src/section/polygon_section_values.cpp
  src/section/polygon_strain_plane.cpp)
kellerwand_batch(section 1
  src/section/polygon_update.cpp
  src/section/reinforcement_scale.cpp
  src/section/section_engine.cpp
  src/section/section_force_transform.cpp
  src/section/steel_profile_lookup.cpp)
kellerwand_batch(section_oracle_constants_tests 0
  tests/section/hybrid_oracle_test.cpp
  tests/section/test_problems.cpp
  tests/section/cminpack_constants.cpp
  src/section/hybrid_solver.cpp
  src/section/powell_dogleg.cpp
  src/section/powell_hybrid.cpp
  src/section/powell_qr.cpp)
kellerwand_batch(section_tests 0
  tests/section/powell_steps_test.cpp
  tests/section/hybrid_oracle_test.cpp
  tests/section/hybrid_solver_test.cpp
  tests/section/test_problems.cpp)
kellerwand_batch(standards 0
  src/standards/reset_state.cpp
  src/standards/check_switches.cpp
  src/standards/concrete_grades.cpp
  src/standards/creep_shrinkage.cpp
  src/standards/masonry_material.cpp
  src/standards/masonry_report.cpp
  src/standards/masonry_strength.cpp
  src/standards/material_set_scale.cpp
  src/standards/nachweis_faktortabellen.cpp
  src/standards/nad_alt_speicher.cpp
  src/standards/nad_app_def.cpp
  src/standards/nad_ec0.cpp
  src/standards/nad_ec1_tabellen.cpp
  src/standards/nad_ec2_felder.cpp
  src/standards/nad_ec3.cpp
  src/standards/nad_ec6.cpp)
kellerwand_batch(standards 1
  src/standards/material_set.cpp
  src/standards/material_set_report.cpp
  src/standards/nad_ec2.cpp
  src/standards/nad_ec9.cpp
  src/standards/nad_deutschland.cpp
  src/standards/nad_faktoren.cpp
  src/standards/nad_file.cpp
  src/standards/nad_vergleich.cpp
  src/standards/nad_position_block.cpp
  src/standards/nad_report_line.cpp
  src/standards/nad_satz.cpp
  src/standards/norm_literature.cpp
  src/standards/norm_names.cpp
  src/standards/option_buffers.cpp
  src/standards/standard_codes.cpp
  src/standards/steel_grades.cpp)
kellerwand_batch(standards 2
  src/standards/nad_ec2_report.cpp
  src/standards/nad_ec5.cpp)
kellerwand_batch(standards_tests 0
  tests/standards/concrete_grades_test.cpp
  tests/standards/steel_grades_test.cpp
  tests/standards/creep_shrinkage_test.cpp
  tests/standards/standard_codes_test.cpp
  tests/standards/option_buffers_test.cpp
  tests/standards/norm_names_test.cpp
  tests/standards/report_text_test.cpp)
kellerwand_batch(steel_profile_tests 0
  tests/section/steel_profile_test.cpp
  tests/section/member_section_record_test.cpp)
kellerwand_batch(steel_profile_tests_sanitized 0
  tests/section/steel_profile_test.cpp
  tests/section/member_section_record_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(ui 0
  src/ui/reset_state.cpp
  src/ui/calc_screen_hooks.cpp
  src/ui/display_services.cpp
  src/ui/popup_list.cpp
  src/ui/progress_display.cpp
  src/ui/named_dataset_file.cpp
  src/ui/named_datasets.cpp
  src/ui/signal_handler.cpp
  src/ui/signal_sheet.cpp
  src/ui/stdio_table.cpp
  src/ui/view_area.cpp
  src/ui/view_area_draw.cpp)
kellerwand_batch(ui 1
  src/ui/row_table.cpp
  src/ui/view_area_input.cpp)
kellerwand_batch(ui_tests 0
  tests/ui/view_area_test.cpp
  tests/ui/view_area_sheet_test.cpp
  tests/ui/popup_list_test.cpp
  tests/ui/progress_display_test.cpp
  tests/ui/zev_table_view_test.cpp
  tests/ui/tree_symbol_item_test.cpp
  tests/ui/row_table_test.cpp
  tests/ui/signal_test.cpp
  tests/ui/signal_sheet_test.cpp)
kellerwand_batch(ui_tests 1
  tests/ui/calc_screen_hooks_test.cpp
  tests/ui/named_datasets_test.cpp)
kellerwand_batch(wall 0
  src/wall/reset_state.cpp
  src/wall/command_line.cpp
  src/wall/error_boxes.cpp
  src/wall/error_list.cpp
  src/wall/kellerwand.cpp
  src/wall/kellerwand_file.cpp
  src/wall/layer_averaging.cpp
  src/wall/material_factors.cpp
  src/wall/module_state.cpp
  src/wall/position_text.cpp
  src/wall/wall_end_stiffness.cpp
  src/wall/wall_buckling_load.cpp)
kellerwand_batch(wall_tests 0
  tests/wall/kellerwand_test.cpp
  tests/wall/kellerwand_file_test.cpp
  tests/wall/command_line_test.cpp
  tests/wall/error_list_test.cpp
  tests/wall/layer_averaging_test.cpp
  tests/wall/material_factors_test.cpp
  tests/wall/wall_buckling_load_test.cpp)
kellerwand_batch(wallcalc 0
  src/wallcalc/action_factors.cpp
  src/wallcalc/beam_hooks.cpp
  src/wallcalc/beam_parameters.cpp
  src/wallcalc/check_model.cpp
  src/wallcalc/check_points.cpp
  src/wallcalc/load_case_hooks.cpp
  src/wallcalc/limit_load_points.cpp
  src/wallcalc/load_images.cpp
  src/wallcalc/load_model.cpp
  src/wallcalc/masonry_points.cpp
  src/wallcalc/masonry_records.cpp
  src/wallcalc/part_buckling_length.cpp
  src/wallcalc/restraint_recommendation.cpp
  src/wallcalc/reset_state.cpp
  src/wallcalc/result_maps.cpp
  src/wallcalc/surcharge_items.cpp)
kellerwand_batch(wallcalc 1
  src/wallcalc/concrete_points.cpp
  src/wallcalc/wall_beam.cpp
  src/wallcalc/wall_material.cpp
  src/wallcalc/wall_validation.cpp)
kellerwand_batch(wallcalc_tests 0
  tests/wallcalc/wall_beam_test.cpp
  tests/wallcalc/load_images_test.cpp
  tests/wallcalc/beam_parameters_test.cpp
  tests/wallcalc/load_case_hooks_test.cpp
  tests/wallcalc/wall_validation_test.cpp
  tests/wallcalc/wall_steel_grade_test.cpp
  tests/wallcalc/companion_force_test.cpp)
kellerwand_batch(wallcalc_tests 1
  tests/wallcalc/wall_calculation_test.cpp
  tests/wallcalc/restraint_recommendation_test.cpp
  tests/wallcalc/check_model_test.cpp
  tests/wallcalc/check_point_values_test.cpp
  tests/wallcalc/wall_minimum_slenderness_test.cpp
  tests/wallcalc/masonry_records_test.cpp
  tests/wallcalc/wall_material_test.cpp)
kellerwand_batch(wallcalc_tests_sanitized 0
  tests/wallcalc/load_images_test.cpp
  tests/wallcalc/load_case_hooks_test.cpp
  tests/base/sanitizer_options.cpp)
kellerwand_batch(zev 0
  platform/zev/format_number.cpp
  platform/zev/glyph_cache.cpp
  platform/zev/grafic_render.cpp
  platform/zev/layout_calls.cpp
  platform/zev/render_fonts.cpp
  platform/zev/report_renderer.cpp
  platform/zev/report_text.cpp
  platform/zev/string_length.cpp)
kellerwand_batch(zev_tests 0
  tests/zev/format_number_test.cpp
  tests/zev/layout_calls_test.cpp
  tests/zev/render_text_test.cpp
  tests/zev/report_text_test.cpp
  tests/zev/glyph_cache_test.cpp)
kellerwand_batch(zev_tests 1
  tests/zev/markup_reader_test.cpp
  tests/zev/string_length_test.cpp
  tests/zev/report_renderer_test.cpp)
kellerwand_batch(zev_view 0
  platform/zev/report_viewer.cpp
  platform/zev/report_window.cpp
  platform/zev/tree_symbol.cpp
  platform/zev/zev_table_sheet.cpp)
kellerwand_batch(zev_view_tests 0
  tests/zev/report_viewer_test.cpp
  tests/zev/tree_symbol_test.cpp
  tests/zev/zev_table_test.cpp)
kellerwand_batch(zev_window_tests 0
  tests/zev/window_events_test.cpp
  tests/zev/window_xvfb_test.cpp)
