// The dialog of named data sets: register "speichern", "laden", "bearbeiten" over one list of
// the records of the caller's kind, a name field, and the buttons that save, load, remove and
// rename.
#include "ui/named_datasets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

#include "text/cp850.h"
#include "qwt/fonts.h"
#include "qwt/message_box.h"
#include "qwt/prop_sheets.h"
#include "qwt/px_draw.h"
#include "qwt/screen.h"
#include "qwt/sheet_look.h"
#include "qwt/shell.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"
#include "zev/tree_symbol.h"

namespace {

// The list entries' icon: a folder with a sheet; keys k black, w white, d olive (128,128,64),
// o ochre (192,160,64), y yellow (224,192,64).
inline constexpr auto Entry_Icon = Make_Tree_Symbol<17, 16, 5>(
    "................."
    ".kkkkk..........."
    "kyyyyyk.........."
    "kyyyyyykkkkkkkk.."
    "kyykkkkkkkkkkkkk."
    "kyykwwwwwwwwwwk.."
    "kyokwkkkkkkkwwk.."
    "kyokwwwwwwwwwk..."
    "koodkkkkkkkkwkkk."
    "kookyyyyyyyyyyyyk"
    "kodkyyyyyyyyyyyok"
    "kodkyoooooooooook"
    "kodkyoooooooooodk"
    "kddkoodddddddddk."
    "kkkkkkkkkkkkkkk.."
    ".................",
    "kwdoy", {{{0, 0, 0}, {255, 255, 255}, {128, 128, 64}, {192, 160, 64}, {224, 192, 64}}});
constexpr TreeSymbol Entry_Symbol = Entry_Icon.Symbol();

constexpr int Font = 4096;
constexpr int Name_Max = NAMED_DATASET_NAME_MAX;

// The dialog's list and the caller's functions.
struct DialogState {
  NamedDatasetFile file;
  int selected = -1;
  bool changed = false;
  std::string kind;
  NamedDatasetRead read = nullptr;
  NamedDatasetWrite write = nullptr;
  int user = 0;
};

DialogState& D() {
  static DialogState d;
  return d;
}

// Process-wide: the tab shown last and the dialogs' centres (negative: not yet shown).
int Remembered_Tab = NDS_TAB_SAVE;
int Centre_X = -1, Centre_Y = -1;
int Rename_Centre_X = -1, Rename_Centre_Y = -1;

bool Shown(const NamedDatasetEntry& e) { return e.state > 0; }

void Show_Box(std::initializer_list<std::string> lines) {
  Init_Message();
  for (const std::string& l : lines) Fill_Message(l.c_str());
  Draw_Message();
}

std::string Damage_Text(const NamedDatasetFile& f) {
  return "ist beschädigt (Zeile "_cp + std::to_string(f.damaged_line) + ": " + f.damage + ").";
}

// A name buffer of the dialog: the name padded with blanks to 48 characters.
void Fill_Name(char* buffer, const std::string& name) {
  std::memset(buffer, ' ', Name_Max);
  std::memcpy(buffer, name.data(), std::min<std::size_t>(name.size(), Name_Max));
  buffer[Name_Max] = '\0';
}

}  // namespace

// ---- The operations ----

void Open_Named_Dataset_List(const char* kind, int user, NamedDatasetRead read, NamedDatasetWrite write) {
  DialogState& d = D();
  d.kind = kind == nullptr ? "" : kind;
  d.read = read, d.write = write, d.user = user;
  d.selected = -1;
  d.changed = false;
  Scan_Named_Dataset_File(&d.file, Named_Dataset_File_Path(QWTGetEnv("DRAM"), CurOb_Programstring()), d.kind.c_str());
  if (d.file.damaged_line != 0)
    Show_Box({"Die Datei der Datensätze"_cp, d.file.path, Damage_Text(d.file),
              "Sie bleibt unverändert: Datensätze können geladen,"_cp,
              "aber nicht gespeichert, gelöscht oder umbenannt werden."_cp});
}

int Write_Named_Dataset_File(const char* kind, const char* name) {
  DialogState& d = D();
  if (d.file.path.empty()) {
    Show_Box({"Die Datensätze können nicht gespeichert werden:"_cp,
              "der Ordner der Benutzerdaten (DRAM) oder der Programmname fehlt."});
    return 0;
  }
  const int r = Rewrite_Named_Dataset_File(&d.file, kind, name, static_cast<unsigned long>(std::time(nullptr)),
                                           d.write, d.user);
  if (r == 1) {
    d.changed = false;
    d.selected = -1;
    return 1;
  }
  if (r < 0 && d.file.damaged_line != 0)
    Show_Box({"Die Datei der Datensätze"_cp, d.file.path, Damage_Text(d.file),
              "Sie wird nicht überschrieben; es geht nichts verloren."_cp});
  else if (r < 0)
    Show_Box({"Die Datei der Datensätze"_cp, d.file.path, "wurde seit dem Öffnen des Dialogs verändert."_cp,
              "Sie wird nicht überschrieben; bitte den Dialog neu öffnen."_cp});
  else
    Show_Box({"Die Datei der Datensätze"_cp, d.file.path, "konnte nicht geschrieben werden."_cp,
              "Sie ist unverändert."_cp});
  return 0;
}

int Save_Named_Dataset(const char* kind, const char* name) {
  DialogState& d = D();
  const std::string trimmed = Trim_Named_Dataset_Name(name);
  if (trimmed.empty()) {
    Show_Box({"Bitte geben Sie einen lesbaren Namen", "für das zu speichernde Lastschema ein."_cp});
    return 0;
  }
  const std::string key = kind == nullptr ? "" : kind;
  NamedDatasetEntry* old = nullptr;
  for (NamedDatasetEntry& e : d.file.entries)
    if ((e.state == NDS_OWN_KIND || e.state == NDS_RENAMED) && e.kind == key && e.name == trimmed) {
      old = &e;
      break;
    }
  int old_state = 0;
  if (old != nullptr) {
    Init_Message();
    Fill_Message("Der Datensatz mit der Bezeichnung");
    Fill_Message(name);
    Fill_Message("existiert bereits!");
    Fill_Message("Soll der Datensatz überschrieben werden?"_cp);
    if (!Answer_is_Yes(0)) return 0;
    old_state = old->state;
    old->state = NDS_DELETED;
  }
  const std::size_t old_index = old == nullptr ? 0 : static_cast<std::size_t>(old - d.file.entries.data());
  if (Write_Named_Dataset_File(kind, trimmed.c_str()) == 1) return 1;
  // Not written: the record to be overwritten stays, and no later OK may drop it.
  if (old != nullptr) d.file.entries[old_index].state = old_state;
  return 0;
}

int Load_Named_Dataset() {
  DialogState& d = D();
  if (d.selected < 0 || d.selected >= static_cast<int>(d.file.entries.size())) return 0;
  const NamedDatasetEntry& e = d.file.entries[static_cast<std::size_t>(d.selected)];
  if (Read_Named_Dataset_Payload(d.file, e, d.read, d.user) == 1) return 1;
  Show_Box({"Der Datensatz", e.name, "konnte nicht gelesen werden."});
  return 0;
}

void Select_Named_Dataset(int index) {
  DialogState& d = D();
  d.selected = index >= 0 && index < static_cast<int>(d.file.entries.size()) &&
                       Shown(d.file.entries[static_cast<std::size_t>(index)])
                   ? index
                   : -1;
}

int Named_Dataset_Selection() { return D().selected; }

void Remove_Named_Dataset() {
  DialogState& d = D();
  auto& list = d.file.entries;
  if (d.selected < 0 || d.selected >= static_cast<int>(list.size())) return;
  list[static_cast<std::size_t>(d.selected)].state = NDS_DELETED;
  int next = -1;
  for (int i = d.selected + 1; i < static_cast<int>(list.size()) && next < 0; ++i)
    if (Shown(list[static_cast<std::size_t>(i)])) next = i;
  for (int i = d.selected - 1; i >= 0 && next < 0; --i)
    if (Shown(list[static_cast<std::size_t>(i)])) next = i;
  d.selected = next;
  d.changed = true;
}

int Rename_Named_Dataset(const char* name) {
  DialogState& d = D();
  if (d.selected < 0 || d.selected >= static_cast<int>(d.file.entries.size())) return 0;
  const std::string trimmed = Trim_Named_Dataset_Name(name);
  if (trimmed.empty()) return 0;
  NamedDatasetEntry& e = d.file.entries[static_cast<std::size_t>(d.selected)];
  e.name = trimmed;
  e.state = NDS_RENAMED;
  d.changed = true;
  return 1;
}

const NamedDatasetFile& Named_Dataset_List() { return D().file; }
bool Named_Dataset_List_Changed() { return D().changed; }

void Reset_Named_Datasets() {
  D() = DialogState{};
  Remembered_Tab = NDS_TAB_SAVE;
  Centre_X = Centre_Y = Rename_Centre_X = Rename_Centre_Y = -1;
}

// ---- The dialogs ----

namespace {

// The rename dialog "Datensatz umbenennen": 1 when the selected entry took a new name.
int Ask_New_Name() {
  DialogState& d = D();
  if (d.selected < 0) return 0;
  const std::string old_name = d.file.entries[static_cast<std::size_t>(d.selected)].name;
  if (Rename_Centre_X < 0) Rename_Centre_X = NPIXEL_X / 2, Rename_Centre_Y = NPIXEL_Y / 2;
  constexpr int W = 430, H = 140;
  QWTSheetRect r{Rename_Centre_X - W / 2, Rename_Centre_Y - H / 2, 0, 0};
  r.x2 = r.x1 + W, r.y2 = r.y1 + H;
  Check_Prop_Sheet_Frames(&r);
  const int x = r.x1, y = r.y1;
  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "Datensatz umbenennen", 16, 1);
  const std::string label = "neuer Name für "_cp + old_name;
  qwt_look::Text_At(x + 20, y + 50, label, BLACK_CI, Font);
  qwt_look::Text_At(x + 21, y + 50, label, BLACK_CI, Font);
  char buffer[Name_Max + 1];
  Fill_Name(buffer, old_name);
  Add_Text_Field_to_PS(x + 20, y + 62, x + 409, y + 82, buffer, Name_Max, 5);
  Add_Text_Button_to_PS(x + 16, r.y2 - 32, x + 86, r.y2 - 12, "Abbruch", 1);
  Add_Text_Button_to_PS(r.x2 - 56, r.y2 - 32, r.x2 - 16, r.y2 - 12, "OK", 2);
  int result = -1;
  while (result < 0) {
    const int id = Edit_Prop_Sheet();
    if (id == 1) result = 0;
    if (id == 2) result = Rename_Named_Dataset(buffer);  // an empty name keeps the dialog open
  }
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Rename_Centre_X = (r.x1 + r.x2) / 2 + dx, Rename_Centre_Y = (r.y1 + r.y2) / 2 + dy;
  Undefine_Prop_Sheet();
  return result;
}

// The elements of the main dialog.
struct Dialog {
  int x = 0, y = 0, x2 = 0, y2 = 0;
  int lift = 0;  // the tab pictures move up on a low screen
  std::string title;
  int area = -1;
  int escape_save = 0, escape_other = 0;
  int name_field = 0, save = 0, load = 0, remove = 0, rename = 0, cancel = 0, ok = 0;
  int tabs[3] = {};
  int tab = NDS_TAB_SAVE;
  char name[Name_Max + 1] = {};
  int pick = -1;  // written by the list's click areas
};

constexpr const char* Tab_Caption = "speichern       laden        bearbeiten";

void Draw_Tab_Caption(const Dialog& g) {
  for (int i = 0; i < 3; ++i) Change_Action_State_PS(g.tabs[i], NDS_TAB_SAVE + i == g.tab ? 1 : 0);
  qwt_look::Text_At(g.x + 30, g.y + 43, Tab_Caption, BLACK_CI, Font);
  qwt_look::Text_At(g.x + 31, g.y + 43, Tab_Caption, BLACK_CI, Font);
}

// The tab buttons span the words of the one caption text.
void Add_Tabs(Dialog& g) {
  const std::string caption = Tab_Caption;
  std::size_t at = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t begin = caption.find_first_not_of(' ', at);
    std::size_t end = caption.find(' ', begin);
    if (end == std::string::npos) end = caption.size();
    const int left = Text_Width_In_Font(caption.substr(0, begin).c_str(), Font);
    const int right = Text_Width_In_Font(caption.substr(0, end).c_str(), Font);
    g.tabs[i] = Add_Text_Button_to_PS(g.x + 30 + left - 12, g.y + 28, g.x + 31 + right + 12, g.y + 50, "",
                                      NDS_TAB_SAVE + i);
    at = end;
  }
}

// The sheet texts of the tab: above the list and, on "speichern", above the name field.
void Draw_Tab_Texts(const Dialog& g) {
  const int sheet = qwt_look::Colour(0);
  QWT_Fill(g.x + 20, g.y + 80, g.x2 - 10, g.y + 99, sheet);
  QWT_Fill(g.x + 20, g.y2 - 100, g.x2 - 10, g.y2 - 83, sheet);
  qwt_look::Text_At(g.x + 23, g.y + 95, "aktuell gespeicherte " + g.title, BLACK_CI, Font);
  if (g.tab == NDS_TAB_SAVE)
    qwt_look::Text_At(g.x + 23, g.y2 - 87, "Bezeichnung der zu speichernden " + g.title, BLACK_CI, Font);
}

void Draw_List(Dialog& g) {
  const DialogState& d = D();
  Clear_View_Area(g.area);
  const int transparent = Get_View_Area_Background(g.area);
  switch (g.tab) {
    case NDS_TAB_SAVE:
      Add_Bitmap_to_View_Area(g.area, "Save_PSC_Data.bmp", 280, 170 - g.lift, 400, 342 - g.lift, transparent);
      break;
    case NDS_TAB_LOAD:
      Add_Bitmap_to_View_Area(g.area, "Load_PSC_Data.bmp", 250, 210 - g.lift, 388, 382 - g.lift, transparent);
      break;
    default:
      Add_Bitmap_to_View_Area(g.area, "Work_PSC_Data.bmp", 245, 220 - g.lift, 400, 382 - g.lift, transparent);
      break;
  }
  Set_Last_Bitmap_Fixed(g.area);
  const int highlight = Nearest_Color_Index(160, 224, 128);
  const int grey = Nearest_Color_Index(130, 130, 130);
  int y = 24;
  for (std::size_t i = 0; i < d.file.entries.size(); ++i) {
    const NamedDatasetEntry& e = d.file.entries[i];
    if (!Shown(e)) continue;
    const bool selected = static_cast<int>(i) == d.selected;
    if (selected) Add_Filled_Rect_to_View_Area(g.area, 9, y - 11, 290, y + 15, highlight);
    Add_Tree_Image_to_View_Area(g.area, &Entry_Symbol, 12, y - 11, 12 + 16, y - 11 + 15, -1);
    Add_Text_to_View_Area(g.area, 32, y, e.name.c_str(), Font, BLACK_CI, 0);
    Add_Click_Area_to_View_Area(g.area, 9, y - 11, 290, y + 15, static_cast<int>(i), &g.pick);
    Add_Text_to_View_Area(g.area, 32, y + 13, e.date_text.c_str(), Font, selected ? BLACK_CI : grey, 0);
    y += 31;
  }
  Update_View_Area(g.area);
}

bool Name_Readable(const Dialog& g) { return !Trim_Named_Dataset_Name(g.name).empty(); }

// Buttons of the tab: shown and usable (1), or hidden (-1) where the tab does not offer them.
void Set_Buttons(const Dialog& g) {
  const DialogState& d = D();
  const bool any = d.selected >= 0;
  // " speichern", "  laden   " and OK share one place: the hidden ones are cleared first, so
  // that the one shown is drawn last.
  const std::pair<int, bool> buttons[] = {
      {g.cancel, true},
      {g.save, g.tab == NDS_TAB_SAVE && Name_Readable(g)},
      {g.load, g.tab == NDS_TAB_LOAD && any},
      {g.remove, g.tab == NDS_TAB_EDIT && any},
      {g.rename, g.tab == NDS_TAB_EDIT && any},
      {g.ok, g.tab == NDS_TAB_EDIT && d.changed},
  };
  for (const auto& [element, on] : buttons)
    if (!on) Change_Activity_PS(element, -1);
  for (const auto& [element, on] : buttons)
    if (on) Change_Activity_PS(element, 1);
  Change_Activity_PS(g.name_field, g.tab == NDS_TAB_SAVE ? 1 : -1);
  Change_Activity_PS(g.escape_save, g.tab == NDS_TAB_SAVE ? 1 : 0);
  Change_Activity_PS(g.escape_other, g.tab == NDS_TAB_SAVE ? 0 : 1);
}

void Show_Tab(Dialog& g, int tab) {
  g.tab = tab;
  Remembered_Tab = tab;
  if (tab == NDS_TAB_SAVE) D().selected = -1;
  const int bottom = tab == NDS_TAB_SAVE ? g.y2 - 104 : g.y2 - 63;
  Reshape_View_Area(g.area, g.x + 23, g.y + 103, g.x + 440, bottom);
  Set_View_Area_Scroll_Fraction(g.area, 0.0, 0.0);
  Draw_Tab_Caption(g);
  Draw_Tab_Texts(g);
  Set_Buttons(g);
  Draw_List(g);
}

}  // namespace

int Edit_Named_Datasets(const char* kind, const char* title, int user, NamedDatasetRead read,
                        NamedDatasetWrite write) {
  Dialog g;
  g.title = title == nullptr ? "" : title;
  if (Centre_X < 0) Centre_X = NPIXEL_X / 2, Centre_Y = NPIXEL_Y / 2;
  constexpr int W = 464;
  const int H = NPIXEL_Y > 600 ? 561 : NPIXEL_Y - 40;
  g.lift = NPIXEL_Y > 600 ? 0 : 601 - NPIXEL_Y;
  QWTSheetRect r{Centre_X - W / 2, Centre_Y - H / 2, 0, 0};
  r.x2 = r.x1 + W, r.y2 = r.y1 + H;
  Check_Prop_Sheet_Frames(&r);
  g.x = r.x1, g.y = r.y1, g.x2 = r.x2, g.y2 = r.y2;
  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, (g.title + " speichern und laden").c_str(), 16, 1);
  Add_Tabs(g);

  Fill_Name(g.name, "");
  const int row = g.y2 - 34, row2 = g.y2 - 12;
  g.name_field = Add_Text_Field_to_PS(g.x + 23, g.y2 - 80, g.x + 340, g.y2 - 58, g.name, Name_Max, 5);
  g.save = Add_Text_Button_to_PS(g.x2 - 96, row, g.x2 - 16, row2, " speichern", 11);
  g.load = Add_Text_Button_to_PS(g.x2 - 96, row, g.x2 - 16, row2, "  laden   ", 21);
  g.rename = Add_Text_Button_to_PS(g.x2 - 186, row, g.x2 - 106, row2, "umbenennen", 23);
  g.remove = Add_Text_Button_to_PS(g.x2 - 266, row, g.x2 - 196, row2, "entfernen", 22);
  g.cancel = Add_Text_Button_to_PS(g.x + 16, row, g.x + 86, row2, "Abbruch", 1);
  g.ok = Add_Text_Button_to_PS(g.x2 - 96, row, g.x2 - 16, row2, "OK", 4);
  for (int b : {g.name_field, g.save, g.load, g.rename, g.remove, g.cancel, g.ok}) Change_Activity_PS(b, 0);
  for (int b : {g.save, g.load, g.rename}) Set_TextStyle_of_Button_PS(b, BLACK_CI, -5);
  Set_Windows_Break_Button(1);
  g.escape_save = Add_Escape_Area_to_PS(g.x + 23, g.y + 103, g.x + 440, g.y2 - 104, 1, 2);
  g.escape_other = Add_Escape_Area_to_PS(g.x + 23, g.y + 103, g.x + 440, g.y2 - 63, 1, 3);
  g.area = Create_View_Area(g.x + 23, g.y + 103, g.x + 440, g.y2 - 104, 0, 1);

  Open_Named_Dataset_List(kind, user, read, write);
  Show_Tab(g, Remembered_Tab);

  DialogState& d = D();
  int result = -1;
  while (result < 0) {
    const int id = Edit_Prop_Sheet();
    switch (id) {
      case 2:
      case 3: {
        g.pick = -1;
        if (Handle_View_Area_Event(g.area) == 1 && g.pick >= 0) {
          Select_Named_Dataset(g.pick);
          if (id == 2 && d.selected >= 0) {
            Fill_Name(g.name, d.file.entries[static_cast<std::size_t>(d.selected)].name);
            Redraw_Text_Field_PS(g.name_field);
          }
          Set_Buttons(g);
          Draw_List(g);
        }
        break;
      }
      case 5: Set_Buttons(g); break;
      case 11:
        if (Save_Named_Dataset(kind, g.name) == 1) result = 0;
        else Draw_List(g);
        break;
      case 21:
        if (Load_Named_Dataset() == 1) result = 1;
        break;
      case 22:
        Remove_Named_Dataset();
        Set_Buttons(g);
        Draw_List(g);
        break;
      case 23:
        if (Ask_New_Name() == 1) {
          Set_Buttons(g);
          Draw_List(g);
        }
        break;
      case NDS_TAB_SAVE:
      case NDS_TAB_LOAD:
      case NDS_TAB_EDIT:
        if (id != g.tab) Show_Tab(g, id);
        break;
      case 1: result = 0; break;
      case 4:
        if (!d.changed || Write_Named_Dataset_File(kind, nullptr) == 1) result = 0;
        break;
      default: break;
    }
  }
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Centre_X = (r.x1 + r.x2) / 2 + dx, Centre_Y = (r.y1 + r.y2) / 2 + dy;
  Delete_View_Area(g.area);
  Undefine_Prop_Sheet();
  return result;
}
