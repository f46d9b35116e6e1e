// Tabbed value lists of the report, written through the paragraph writer.
#include "markup/value_list.h"

#include <cstdarg>
#include <string>

#include "markup/paragraph_writer.h"
#include "base/rounding.h"
#include "base/report_format.h"

namespace {

struct ValueList {
  int style = 7;
  double tabs[3] = {0, 0, 0};
  int cells_per_row = 0;
  int cell = -1;
  int active = 0;
  int first_without_tab = 0;
};

ValueList L;

}  // namespace

void Reset_Value_List() { L = ValueList{}; }

void Set_Para_Style(int style) { L.style = style; }

void Start_Value_List(int cells, const double* tabs, int tab_count, int first_without_tab) {
  Set_Para_Text_Style(L.style);
  Set_Para_Tabs(2, nullptr, tabs, tab_count);
  L.cells_per_row = cells;
  L.first_without_tab = first_without_tab;
  L.cell = 0;
  L.active = 1;
}

void Set_Value_List_Tabs(double a, double b, double c) {
  L.tabs[0] = a;
  L.tabs[1] = b;
  L.tabs[2] = c;
  if (Round_To_Decimals(a, 2) != 0)
    Start_Value_List(3, L.tabs, 3, 0);
  else
    Start_Value_List(3, L.tabs + 1, 2, 1);
}

int Print_Value_List_Text(FILE* stream, const char* text) {
  if (!L.active) return 0;
  Set_Para_Text_Style(L.style);
  std::string cell = text ? text : "";
  bool last = L.cell == L.cells_per_row - 1;
  if (last) cell += "\n";
  if (stream) {
    if (L.cell == 0 && L.first_without_tab)
      Print_Para_Text(stream, "%s", cell.c_str());
    else
      Print_Para_Text(stream, "%s%s", "\xCEt", cell.c_str());
  }
  L.cell = last ? 0 : L.cell + 1;
  return L.cell;
}

int Print_Value_List_Cell(FILE* stream, const char* format, ...) {
  char cell[256] = "";
  if (format) {
    va_list args;
    va_start(args, format);
    Report_Vsnprintf(cell, sizeof cell, format, args);
    va_end(args);
  }
  return Print_Value_List_Text(stream, cell);
}

int End_Value_List(FILE* stream) {
  int result = End_Para_Text(stream);
  L.cell = -1;
  L.active = 0;
  L.first_without_tab = 0;
  return result;
}
