# Run by CTest (cmake -P): records the 40-page report's drawing with the renderer's own pictures
# of its pages at 72 dpi, then has cairo_direct draw the recording onto images and compare.
#   -D RECORD_PAGES=... -D CAIRO_DIRECT=... the programs
#   -D WORK=...         a folder for the recording and the pictures (emptied first)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/pages")
execute_process(COMMAND "${RECORD_PAGES}" "${WORK}/report_40.ops" --png "${WORK}/pages" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "record_pages failed (${rc})")
endif()
execute_process(COMMAND "${CAIRO_DIRECT}" "${WORK}/report_40.ops" --compare "${WORK}/pages" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cairo_direct does not draw the renderer's pages (${rc})")
endif()
