# Run by CTest (cmake -P): records the 40-page report's drawing together with the renderer's own
# pictures of its pages at 72 dpi; cairo_direct then draws the recording onto images and compares
# them with the pictures, and draws it onto a PDF, which must be the renderer's PDF byte for
# byte but for the time of its making.
#   -D RECORD_PAGES=... -D CAIRO_DIRECT=... the programs
#   -D WORK=...         a folder for the recording, the pictures and the PDFs (emptied first)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/pages")
set(ops "${WORK}/report_40.ops")
execute_process(COMMAND "${RECORD_PAGES}" "${ops}" --png "${WORK}/pages" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "record_pages failed (${rc})")
endif()
execute_process(COMMAND "${CAIRO_DIRECT}" "${ops}" --compare "${WORK}/pages" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cairo_direct does not draw the renderer's pages (${rc})")
endif()
execute_process(COMMAND "${CAIRO_DIRECT}" "${ops}" "${WORK}/direct.pdf" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cairo_direct failed to write its PDF (${rc})")
endif()
# The PDFs in hex (they hold binary streams) without the "/CreationDate (D:...)" entry.
foreach(pdf "${ops}.pdf" "${WORK}/direct.pdf")
  file(READ "${pdf}" hex HEX)
  string(REGEX REPLACE "2f4372656174696f6e446174652028443a(3[0-9]|5a|2b|2d|27)+29" "" hex "${hex}")
  list(APPEND contents "${hex}")
endforeach()
list(GET contents 0 renderer)
list(GET contents 1 direct)
string(LENGTH "${renderer}" size)
if(size LESS 20000 OR NOT renderer STREQUAL direct)
  message(FATAL_ERROR "cairo_direct's PDF is not the renderer's: compare ${ops}.pdf with ${WORK}/direct.pdf")
endif()
