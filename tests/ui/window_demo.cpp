// A small program on the GUI library for the window tests (run with QWT_DISPLAY=window under
// Xvfb): it says what it does on standard output, one line at a time, so the test can follow.
//   window_demo sheet          a sheet with two number fields (wall thickness and a length,
//                              bound to doubles) in a view area and an OK button; prints
//                              "value=V length=L" after every handled area event, "ok value=V
//                              length=L" on OK (exit 0), "closed value=V" from the close
//                              handler (exit 5)
//   window_demo report FILE    Quick_ZEV_View of the report; snapshots "before_view" and
//                              "after_view" (QWT_SNAPSHOT_DIR), "view returned R" (exit 0)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"
#include "zev/report_viewer.h"

namespace {

double Thickness = 0.30;  // m, the bound value
double Length = 12345.678;  // m, the second field's value: its text is wide

int On_Close() {
  std::printf("closed value=%.4g\n", Thickness);
  std::fflush(stdout);
  std::exit(5);
}

int Run_Sheet() {
  Define_Prop_Sheet(100, 100, 560, 460, 0, 0, "Fenstertest", 0, 0);
  Add_Text_Button_to_PS(480, 430, 550, 452, "OK", 2);
  int on = 1;
  int area = Create_View_Area(110, 130, 550, 420, 0, 0);
  Add_Escape_Area_to_PS(110, 130, 550, 420, 1, 20);
  Add_Text_to_View_Area(area, 20, 20, "Wanddicke [m]", 4096, BLACK_CI, 0);
  Add_Float_Field_to_View_Area(area, 40, 115, &Thickness, "%5.2f", 4096, BLACK_CI, &on);
  Add_Float_Field_to_View_Area(area, 40, 165, &Length, "%9.3f", 4096, BLACK_CI, &on);
  Update_View_Area(area);
  std::printf("sheet shown\n");
  std::fflush(stdout);
  for (;;) {
    int id = Edit_Prop_Sheet();
    if (id == 20) {
      Handle_View_Area_Event(area);
      std::printf("value=%.4g length=%.9g\n", Thickness, Length);
      std::fflush(stdout);
    } else if (id == 2) {
      std::printf("ok value=%.4g length=%.9g\n", Thickness, Length);
      std::fflush(stdout);
      Delete_View_Area(area);
      Undefine_Prop_Sheet();
      return 0;
    }
  }
}

int Run_Report(const char* file) {
  pxBgc(13);
  pxCls();
  pxFgc(BLACK_CI);
  pxText(40, 60, "Vor dem Bericht");
  QWT_Snapshot("before_view");
  int r = Quick_ZEV_View("test", file);
  QWT_Snapshot("after_view");
  std::printf("view returned %d\n", r);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (Init_Grafik_Mode() != 0) return 3;
  Init_RFont();
  Init_Prop_Sheets();
  pxSCR(20, 255, 251, 240);  // the program's field background
  QWTSetFrameTitle("kw-window-test");
  QWTSetCloseFct(On_Close);
  if (std::strcmp(argv[1], "sheet") == 0) return Run_Sheet();
  if (std::strcmp(argv[1], "report") == 0 && argc == 3) return Run_Report(argv[2]);
  return 2;
}
