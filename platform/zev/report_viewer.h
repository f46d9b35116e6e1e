// The report viewer and printer (`Quick_ZEV_View`, `Quick_ZEV_Print`).
//
// Both render the closed report to a PDF beside it: the report's name with its extension
// replaced by ".pdf" ("_01.ZEV" -> "_01.pdf"). View prints the PDF's path on standard output;
// in window mode it then shows the pages in the window until the person ends the view
// (zev/report_window.h). Print hands the PDF to `lp -d PRINTER PDF` when env "QWT_PRINTER" names a printer and an executable `lp` is found on PATH,
// started without a shell (fork/exec with an argument vector, so a printer name with ';' or
// blanks stays one argument); otherwise it says where the PDF is. Messages go to standard output
// and to the run's message log. A damaged report is rendered as far as it can be read, with
// its faults marked in the PDF.
#pragma once

#include <string>

#include "zev/report_renderer.h"  // Zev_Pdf_Path

// Both return 0 on success, -1 when the report could not be read or the PDF not written
// (print: also when lp failed). The program uses neither result. `refusal_only`: the report is
// that of a refused calculation, which holds its reasons and no results; the messages say so.
int Quick_ZEV_View(const char* component_id, const char* file, bool refusal_only = false);
int Quick_ZEV_Print(const char* component_id, const char* file, bool refusal_only = false);

