// Row tables (see row_table.h).
#include "ui/row_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "text/cp850.h"
#include "qwt/events.h"
#include "qwt/mouse_control.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "ui/popup_list.h"
#include "ui/row_table_icons.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"

namespace {

using RowData = std::unique_ptr<unsigned char[]>;

struct RowOption {
  bool on = false;
  int dx = 0, dy = 0;
};

struct ColumnMark {
  std::string format = "%14.8f";
  int x = 0, y = 0;
  int reserved = 0;
  int column = 0;  // byte offset of a double in the row record
  bool sortable = false, fillable = false;
};

struct RowTable {
  bool in_use = false;
  int area = -1;
  int row_size = 0;
  int first_y = 0, left_x = 0, right_x = 0, row_height = 0;
  int max_rows = 0;  // 0: no limit
  RowOption options[4];  // delete, duplicate, append, row number
  RowDrawCallback draw = nullptr;
  std::vector<ColumnMark> marks;
  RowData template_row;
  std::vector<RowData> rows;  // in list order
  std::size_t cursor = 0;
  // Requests set by the click areas of the drawn buttons: 1-based row numbers, 0 none.
  int delete_mark = 0, duplicate_mark = 0, append_request = 0, clicked_mark = 0;
};

std::array<RowTable, ROW_TABLE_SLOTS>& Tables() {
  static std::array<RowTable, ROW_TABLE_SLOTS> tables;
  return tables;
}
bool Created_Once = false;

// Where the fill dialog was last closed (its centre); negative: not yet shown.
int Fill_Centre_X = -1, Fill_Centre_Y = -1;

constexpr int CURSOR_HAND = 18;

RowTable* Slot(int table) {
  if (table < 0 || table >= ROW_TABLE_SLOTS) return nullptr;
  RowTable& t = Tables()[static_cast<std::size_t>(table)];
  return t.in_use ? &t : nullptr;
}

const RowOption& Option(const RowTable& t, int kind) { return t.options[kind - 1]; }

// A copy of `size` bytes, or null when no memory is left.
RowData Copy_Row(const unsigned char* from, int size) {
  RowData row(new (std::nothrow) unsigned char[static_cast<std::size_t>(std::max(size, 1))]);
  if (row == nullptr) return row;
  if (from != nullptr) std::memcpy(row.get(), from, static_cast<std::size_t>(size));
  else std::memset(row.get(), 0, static_cast<std::size_t>(size));
  return row;
}

// Inserts a copy before position `at`; false when no memory is left (the table unchanged).
bool Insert_Copy(RowTable& t, std::size_t at, const unsigned char* from) {
  RowData row = Copy_Row(from, t.row_size);
  if (row == nullptr) return false;
  try {
    t.rows.insert(t.rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool At_Maximum(const RowTable& t) {
  return t.max_rows > 0 && static_cast<int>(t.rows.size()) >= t.max_rows;
}

double Column_Value(const unsigned char* row, int column) {
  double v = 0.0;
  std::memcpy(&v, row + column, sizeof v);
  return v;
}

bool Column_Fits(const RowTable& t, int column) {
  return column >= 0 && column + static_cast<int>(sizeof(double)) <= t.row_size;
}

void Serve_Column_Menu(int table, RowTable& t, const ColumnMark& mark);

}  // namespace

int Create_Row_Table(int area, int first_row_y, int left_x, int right_x, int row_height, int row_size,
                     RowDrawCallback draw) {
  if (!Created_Once) {
    for (RowTable& t : Tables()) t = RowTable{};
    Created_Once = true;
  }
  for (int i = 0; i < ROW_TABLE_SLOTS; ++i) {
    RowTable& t = Tables()[static_cast<std::size_t>(i)];
    if (t.in_use) continue;
    t = RowTable{};
    t.in_use = true;
    t.area = area;
    t.first_y = first_row_y;
    t.left_x = left_x;
    t.right_x = right_x;
    t.row_height = row_height;
    t.row_size = std::max(row_size, 0);
    t.draw = draw;
    return i;
  }
  return -1;
}

void Set_Row_Table_Option(int table, int kind, int dx, int dy) {
  RowTable* t = Slot(table);
  if (t == nullptr || kind < ROW_OPTION_DELETE || kind > ROW_OPTION_NUMBER) return;
  t->options[kind - 1] = RowOption{true, dx, dy};
}

void Set_Row_Table_Default_Row(int table, const void* row) {
  RowTable* t = Slot(table);
  if (t == nullptr || row == nullptr) return;
  if (t->template_row == nullptr) t->template_row = Copy_Row(nullptr, t->row_size);
  if (t->template_row != nullptr)
    std::memcpy(t->template_row.get(), row, static_cast<std::size_t>(t->row_size));
}

void Set_Row_Table_Max_Rows(int table, int n) {
  if (RowTable* t = Slot(table)) t->max_rows = std::max(n, 0);
}

void Append_Row_Table_Row(int table, const void* row) {
  RowTable* t = Slot(table);
  if (t == nullptr || row == nullptr) return;
  Insert_Copy(*t, t->rows.size(), static_cast<const unsigned char*>(row));
}

void* Get_First_Table_Row(int table) {
  RowTable* t = Slot(table);
  if (t == nullptr) return nullptr;
  t->cursor = 0;
  return t->rows.empty() ? nullptr : t->rows.front().get();
}

void* Get_Next_Table_Row(int table) {
  RowTable* t = Slot(table);
  if (t == nullptr || t->cursor + 1 >= t->rows.size()) return nullptr;
  ++t->cursor;
  return t->rows[t->cursor].get();
}

int Get_Row_Table_Count(int table) {
  const RowTable* t = Slot(table);
  return t == nullptr ? 0 : static_cast<int>(t->rows.size());
}

void Draw_Row_Table(int table) {
  RowTable* t = Slot(table);
  if (t == nullptr) return;
  const int area = t->area;
  const int row_grey = Nearest_Color_Index(232, 232, 232);
  const int number_grey = Nearest_Color_Index(130, 130, 130);
  const RowOption& del = Option(*t, ROW_OPTION_DELETE);
  const RowOption& dup = Option(*t, ROW_OPTION_DUPLICATE);
  const RowOption& app = Option(*t, ROW_OPTION_APPEND);
  const RowOption& num = Option(*t, ROW_OPTION_NUMBER);
  const bool full = At_Maximum(*t);
  const int lx = t->left_x;
  int y = t->first_y;
  for (std::size_t i = 0; i < t->rows.size(); ++i, y += t->row_height) {
    const int mark = static_cast<int>(i) + 1;
    Add_Filled_Rect_to_View_Area(area, lx, i == 0 ? y - 6 : y, t->right_x, y + t->row_height, row_grey);
    if (t->draw) t->draw(1, area, lx, y, t->rows[i].get());
    if (del.on) {
      const int x = lx + del.dx, by = y + del.dy;
      Add_Tree_Image_to_View_Area(area, &row_table_icons::Delete, x, by, x + 14, by + 16, -1);
      Add_Click_Area_to_View_Area(area, x, by, x + 14, by + 16, mark, &t->delete_mark);
      Set_Last_Click_Area_Value(area, CURSOR_HAND);
      Set_Last_Click_Area_Tooltip(area, "Zeile löschen"_cp, 4096, BLACK_CI, 0);
    }
    if (dup.on) {
      const int x = lx + dup.dx, by = y + dup.dy;
      if (full) {
        Add_Tree_Image_to_View_Area(area, &row_table_icons::Duplicate_Disabled, x, by, x + 18, by + 16, -1);
      } else {
        Add_Tree_Image_to_View_Area(area, &row_table_icons::Duplicate, x, by, x + 18, by + 16, -1);
        Add_Click_Area_to_View_Area(area, x, by, x + 18, by + 16, mark, &t->duplicate_mark);
        Set_Last_Click_Area_Value(area, CURSOR_HAND);
        Set_Last_Click_Area_Tooltip(area, "Zeile duplizieren", 4096, BLACK_CI, 0);
      }
    }
    if (num.on) {
      char text[24];
      std::snprintf(text, sizeof text, "%d:", mark);
      Add_Text_to_View_Area(area, lx + num.dx, y + num.dy, text, 4096, number_grey, 1);
    }
  }
  if (app.on && !full) {
    Add_Filled_Rect_to_View_Area(area, lx, y, t->right_x, y + t->row_height - 5, row_grey);
    const int x = lx + app.dx, by = y + app.dy;
    Add_Tree_Image_to_View_Area(area, &row_table_icons::Append, x, by, x + 35, by + 16, -1);
    Add_Click_Area_to_View_Area(area, x, by, x + 35, by + 16, 1, &t->append_request);
    Set_Last_Click_Area_Value(area, CURSOR_HAND);
    Set_Last_Click_Area_Tooltip(area, "neue Zeile anfügen"_cp, 4096, BLACK_CI, 0);
  }
  for (std::size_t m = 0; m < t->marks.size(); ++m) {
    const ColumnMark& c = t->marks[m];
    Add_Tree_Image_to_View_Area(area, &row_table_icons::Column_Mark, c.x - 14, c.y - 8, c.x + 14, c.y + 8, -1);
    Add_Click_Area_to_View_Area(area, c.x - 14, c.y - 8, c.x + 14, c.y + 8, static_cast<int>(m) + 1,
                                &t->clicked_mark);
    Set_Last_Click_Area_Value(area, CURSOR_HAND);
  }
}

int Handle_Row_Table_Event(int table) {
  RowTable* t = Slot(table);
  if (t == nullptr) return 0;
  if (!M_LEFT) {
    Wait_View_Area_Hover(t->area);
    if (!M_LEFT) return 0;
  }
  // The table's rectangle on the screen.
  int sx = 0, sy = 0, ox = 0, oy = 0;
  Get_View_Area_Screen_Position(t->area, &sx, &sy);
  Get_View_Area_Geometry(t->area, &ox, &oy);
  const int lines = static_cast<int>(t->rows.size()) + (Option(*t, ROW_OPTION_APPEND).on ? 1 : 0);
  const int x1 = sx - ox + t->left_x, x2 = sx - ox + t->right_x;
  const int y1 = sy - oy + t->first_y - (t->marks.empty() ? 0 : 25);
  const int y2 = sy - oy + t->first_y + lines * t->row_height;
  if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2) return 0;

  t->delete_mark = t->duplicate_mark = t->append_request = t->clicked_mark = 0;
  if (Handle_View_Area_Event(t->area) == 0) return 1;  // the press hit no item (the button is up)
  t = Slot(table);  // a field's callback may have released the table meanwhile
  if (t == nullptr) return 1;

  const int rows = static_cast<int>(t->rows.size());
  if (t->delete_mark > 0 && Option(*t, ROW_OPTION_DELETE).on) {
    const int row = t->delete_mark;
    t->delete_mark = 0;
    if (row <= rows) {
      t->rows.erase(t->rows.begin() + (row - 1));
      t->cursor = 0;
      return 2;
    }
  }
  if (t->duplicate_mark > 0 && Option(*t, ROW_OPTION_DUPLICATE).on) {
    const int row = t->duplicate_mark;
    t->duplicate_mark = 0;
    if (row <= rows && !At_Maximum(*t)) {
      Insert_Copy(*t, static_cast<std::size_t>(row), t->rows[static_cast<std::size_t>(row - 1)].get());
      return 2;
    }
  }
  if (t->append_request && Option(*t, ROW_OPTION_APPEND).on) {
    t->append_request = 0;
    if (!At_Maximum(*t)) {
      Insert_Copy(*t, t->rows.size(), t->template_row.get());
      return 2;
    }
  }
  if (t->clicked_mark > 0 && t->clicked_mark <= static_cast<int>(t->marks.size())) {
    const ColumnMark mark = t->marks[static_cast<std::size_t>(t->clicked_mark - 1)];
    t->clicked_mark = 0;
    Serve_Column_Menu(table, *t, mark);
    Update_View_Area(t->area);
    return 1;
  }
  return 1;
}

void Add_Row_Table_Column_Mark(int table, int x, int y, int reserved, int options, const char* format,
                               int column) {
  RowTable* t = Slot(table);
  if (t == nullptr) return;
  ColumnMark m;
  if (format != nullptr) m.format = std::string(format).substr(0, 35);
  m.x = x, m.y = y;
  m.reserved = reserved;
  m.column = column;
  m.sortable = (options & ROW_MARK_SORTABLE) != 0;
  m.fillable = (options & ROW_MARK_FILLABLE) != 0;
  t->marks.push_back(std::move(m));
}

void Free_Row_Table(int table) {
  if (RowTable* t = Slot(table)) *t = RowTable{};
}

void Free_Row_Tables_Of_Area(int area) {
  for (RowTable& t : Tables())
    if (t.in_use && t.area == area) t = RowTable{};
}

void Sort_Row_Table_Column(int table, int column, int ascending) {
  RowTable* t = Slot(table);
  if (t == nullptr || !Column_Fits(*t, column)) return;
  RowData buffer = Copy_Row(nullptr, t->row_size);
  if (buffer == nullptr) return;
  const auto size = static_cast<std::size_t>(t->row_size);
  // For each row from the first, every later row that is smaller (larger) than the row's
  // current value exchanges contents with it.
  for (std::size_t i = 0; i < t->rows.size(); ++i)
    for (std::size_t j = i + 1; j < t->rows.size(); ++j) {
      const double a = Column_Value(t->rows[i].get(), column), b = Column_Value(t->rows[j].get(), column);
      if (ascending ? b < a : b > a) {
        std::memcpy(buffer.get(), t->rows[i].get(), size);
        std::memcpy(t->rows[i].get(), t->rows[j].get(), size);
        std::memcpy(t->rows[j].get(), buffer.get(), size);
      }
    }
}

void Fill_Row_Table_Column(int table, int column, int whole, int first, int last, double start,
                           double increment) {
  RowTable* t = Slot(table);
  if (t == nullptr || !Column_Fits(*t, column)) return;
  const int rows = static_cast<int>(t->rows.size());
  const int from = whole ? 1 : std::max(first, 1);
  const int to = whole ? rows : std::min(last, rows);
  for (int n = from, k = 0; n <= to; ++n, ++k) {
    const double v = start + k * increment;
    std::memcpy(t->rows[static_cast<std::size_t>(n - 1)].get() + column, &v, sizeof v);
  }
}

int Ask_Row_Table_Fill(int table, int column, const char* format) {
  if (Slot(table) == nullptr) return 0;
  if (Fill_Centre_X < 0) {
    Fill_Centre_X = NPIXEL_X / 2;
    Fill_Centre_Y = NPIXEL_Y / 2;
  }
  constexpr int W = 326, H = 238;
  QWTSheetRect r{Fill_Centre_X - W / 2, Fill_Centre_Y - H / 2, 0, 0};
  r.x2 = r.x1 + W;
  r.y2 = r.y1 + H;
  Check_Prop_Sheet_Frames(&r);
  const int x = r.x1, y = r.y1;
  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "Tabellenspalte belegen", 16, 1);
  Add_Text_Button_to_PS(x + 19, y + 210, x + 79, y + 230, "Abbruch", 2);
  Add_Help_Button_to_PS(x + 141, y + 210, x + 185, y + 230, "");
  Add_Text_Button_to_PS(x + 285, y + 210, x + 315, y + 230, "OK", 1);
  msStCu(x + 27, y + 218);

  // The fields live in one view area over the sheet's body; the positions below are the
  // sheet's, so the area's content point (0, 0) is the sheet's corner.
  constexpr int AX = 5, AY = 30;
  Add_Escape_Area_to_PS(x + AX, y + AY, x + W - 5, y + 200, 1, 20);
  const int area = Create_View_Area(x + AX, y + AY, x + W - 5, y + 200, 0, 0);
  int mode = 1;  // 1 "gesamte Spalte", 2 "Zeilenausschnitt"
  double first = 1, last = 1000, start = 1, increment = 0;
  int section = 0;
  int result = -1;
  while (result < 0) {
    section = mode == 2 ? 1 : 0;
    Clear_View_Area(area);
    const int font = 4096;
    auto at = [&](int px, int py) { return std::pair<int, int>{px - AX, py - AY}; };
    auto text = [&](int px, int py, const char* s) {
      const auto [cx, cy] = at(px, py);
      Add_Text_to_View_Area(area, cx, cy, s, font, BLACK_CI, 0);
    };
    text(21, 60, "anwenden auf");
    {
      auto [cx, cy] = at(110 + 18, 50 + 11);
      Add_Radiobutton_to_View_Area(area, cx, cy, "gesamte Spalte", font, BLACK_CI, 1, &mode, nullptr);
      std::tie(cx, cy) = at(110 + 18, 67 + 11);
      Add_Radiobutton_to_View_Area(area, cx, cy, "Zeilenausschnitt", font, BLACK_CI, 2, &mode, nullptr);
    }
    text(21, 104, "erste Zeile");
    {
      auto [cx, cy] = at(90, 91 + 13);
      Add_Float_Field_to_View_Area(area, cx, cy, &first, "%5.0f", font, BLACK_CI, &section);
    }
    text(168, 104, "letzte Zeile");
    {
      auto [cx, cy] = at(237, 91 + 13);
      Add_Float_Field_to_View_Area(area, cx, cy, &last, "%5.0f", font, BLACK_CI, &section);
    }
    text(21, 141, "Startwert");
    text(22, 153, "(für erste Zeile)"_cp);
    {
      auto [cx, cy] = at(197, 133 + 13);
      Add_Float_Field_to_View_Area(area, cx, cy, &start, format, font, BLACK_CI, nullptr);
    }
    text(21, 173, "Inkrement");
    text(22, 185, "(Zuwachs für jede weitere Zeile)"_cp);
    {
      auto [cx, cy] = at(197, 165 + 13);
      Add_Float_Field_to_View_Area(area, cx, cy, &increment, format, font, BLACK_CI, nullptr);
    }
    Update_View_Area(area);
    const double old_first = first, old_last = last;
    switch (Edit_Prop_Sheet()) {
      case 20:
        Handle_View_Area_Event(area);
        if (first != old_first && first > last) last = first;
        if (last != old_last && last < first) first = last;
        break;
      case 1: result = 1; break;
      case 2: result = 0; break;
      default: break;
    }
  }
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Fill_Centre_X += dx;
  Fill_Centre_Y += dy;
  Delete_View_Area(area);
  Undefine_Prop_Sheet();
  if (result == 1)
    Fill_Row_Table_Column(table, column, mode == 1, static_cast<int>(first), static_cast<int>(last), start,
                          increment);
  return result;
}

void Reset_Row_Tables() {
  for (RowTable& t : Tables()) t = RowTable{};
  Created_Once = false;
  Fill_Centre_X = Fill_Centre_Y = -1;
}

namespace {

// The column menu: "Spalte sortieren" ascending or descending and "Spalte belegen", opened at
// the mark; entries the mark does not allow are shown grey and do nothing.
void Serve_Column_Menu(int table, RowTable& t, const ColumnMark& mark) {
  const int grey = DGREY_CI;
  const ChoiceEntry entries[3] = {
      {mark.sortable ? BLACK_CI : grey, "Spalte sortieren: aufsteigend"},
      {mark.sortable ? BLACK_CI : grey, "Spalte sortieren: absteigend"},
      {mark.fillable ? BLACK_CI : grey, "Spalte belegen"},
  };
  int chosen = -1;
  ViewItem menu;
  menu.kind = VI_CHOICE;
  menu.font = 4096;
  menu.entries = entries;
  menu.count = 3;
  menu.size = 190;
  menu.value = &chosen;
  int sx = 0, sy = 0, ox = 0, oy = 0;
  Get_View_Area_Screen_Position(t.area, &sx, &sy);
  Get_View_Area_Geometry(t.area, &ox, &oy);
  const int column = mark.column;
  const std::string format = mark.format;
  Popup_Choice_List(sx - ox + mark.x - 14, sy - oy + mark.y + 8, &menu);
  switch (chosen) {
    case 0:
      if (mark.sortable) Sort_Row_Table_Column(table, column, 1);
      break;
    case 1:
      if (mark.sortable) Sort_Row_Table_Column(table, column, 0);
      break;
    case 2:
      if (mark.fillable) Ask_Row_Table_Fill(table, column, format.c_str());
      break;
    default: break;
  }
}

}  // namespace
