// Key poll with a question, button reset, text width and the report-table view.
#include "ui/display_services.h"

#include <memory>

#include "qwt/events.h"
#include "qwt/fonts.h"
#include "qwt/message_box.h"
#include "qwt/message_log.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "zev/zev_table.h"
#include "zev/zev_table_sheet.h"

namespace {

struct TableViewState {
  bool set = false;
  ZEVTableGeometry geometry;
};

TableViewState& Table_View() {
  static TableViewState t;
  return t;
}

}  // namespace

int Ask_On_Key(const char* question, int key) {
  bool pressed = false;
  while (hitkey() != -1)
    if (getkey() == key) pressed = true;
  if (!pressed) return -1;
  Init_Message();
  Fill_Message(question ? question : "");
  return Answer_is_Yes(0) ? 1 : 0;
}

void Reset_Button(int button, int recolour, const char* tooltip) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (recolour) Snap_Colored_Layout_of_Single_Button(button);
  if (tooltip != nullptr) Set_Comment_to_Button_PS(button, tooltip);
}

int Get_Text_Width(const char* text) { return text == nullptr ? 0 : pxQTxX(text); }

bool Show_ZEV_Table_File(const char* file, const char* title) {
  TableViewState& t = Table_View();
  if (!t.set) {  // first use: nearly the whole screen, centred
    t.set = true;
    ZEVTableGeometry& g = t.geometry;
    g.flags = 768;
    g.x1 = 20, g.y1 = 20, g.x2 = NPIXEL_X - 21, g.y2 = NPIXEL_Y - 21;
    g.centre_x = (NPIXEL_X - 1) / 2, g.centre_y = (NPIXEL_Y - 1) / 2;
    g.options[0] = 1, g.options[1] = 0, g.options[2] = 0, g.options[3] = 0;
  }
  // Freed also when the sheet's wait is left by an exception.
  std::unique_ptr<ZEVTable, void (*)(ZEVTable*)> table(readZEVTableFromFILE(file), deleteZEVTable);
  if (table == nullptr) {
    PrintMessage("Fehler beim Anzeigen der Tabelle \"%s\"", title ? title : "");
    return true;
  }
  return ZEVTablePropSheet(title, 0, table.get(), &t.geometry) != ZEV_TABLE_SHEET_BREAK;
}

const ZEVTableGeometry* ZEV_Table_View_Geometry() { return Table_View().set ? &Table_View().geometry : nullptr; }

void Reset_ZEV_Table_View() { Table_View() = TableViewState{}; }
