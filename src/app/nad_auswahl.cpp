// The selection sheet of the national-annex sets and the warning sheet (see nad_auswahl.h).
// Positions are sheet pixels relative to the sheet's top-left corner, view-area items content
// pixels; font arguments carry the view areas' style flags above the font code.
#include "app/nad_auswahl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "qwt/message_log.h"
#include "qwt/mouse_control.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "app/nad_flagge.h"
#include "standards/nad_satz.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"

namespace {

constexpr int FONT_NORMAL = 0x1000;
constexpr int FONT_NAME = 0x11000;     // bold
constexpr int FONT_WARNUNG = 0x41003;  // index font, light shadow
constexpr int FONT_WARN_NAME = 0x11003;

constexpr int ZEILE = 25;             // one row of the list
constexpr int NAME_BREITE_MAX = 180;  // pixels of a shown name

// The sheets' colours get palette entries of their own unless the palette holds them already.
struct NadFarbe {
  int index, red, green, blue;
};
constexpr NadFarbe GRAU{240, 212, 208, 200};  // transparent ground of the button strip
constexpr NadFarbe BLAU{241, 0, 100, 150};    // names of the built-in sets
constexpr NadFarbe GELB{242, 232, 232, 0};    // the name boxes of the warning
constexpr NadFarbe WEISS{243, 255, 255, 255}; // the selected row

int Farbe(const NadFarbe& f) {
  const int nah = Nearest_Color_Index(f.red, f.green, f.blue);
  int r = 0, g = 0, b = 0;
  pxQCR(nah, &r, &g, &b);
  if (r == f.red && g == f.green && b == f.blue) return nah;
  pxSCR(f.index, f.red, f.green, f.blue);
  return f.index;
}

struct Mitte {
  int x = -1, y = -1;
  // Places the rectangle (x − l, y − o)..(x + r, y + u) around the centre, keeps it on the
  // screen and remembers where it came to lie.
  QWTSheetRect Platzieren(int l, int o, int r, int u) {
    if (x < 0) {
      x = NPIXEL_X / 2;
      y = NPIXEL_Y / 2;
    }
    QWTSheetRect rect{x - l, y - o, x + r, y + u};
    Check_Prop_Sheet_Frames(&rect);
    x = rect.x1 + l;
    y = rect.y1 + o;
    return rect;
  }
  void Verschieben() {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    x += dx;
    y += dy;
  }
};

struct AuswahlZustand {
  Mitte auswahl, warnung;
  int klick = 0;          // the list row clicked last, + 1 (0: none)
  int bearbeiten = 0;     // the editor button was pressed
  int nie = 0;            // enable flag of the header's inactive strip
  std::vector<int> flaggen_codes;  // the codes drawn by the list's flag areas
};

AuswahlZustand& A() {
  static AuswahlZustand a;
  return a;
}

void Flagge_Zeichnen(int x1, int y1, int, int, void* user) {
  Draw_Nad_Flagge_Code(*static_cast<const int*>(user), x1, y1);
}

void Mouse_To_Button(int button) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (QWT_Button_Rect(button, &x1, &y1, &x2, &y2)) msStCu((x1 + x2) / 2, (y1 + y2) / 2);
}

// The list: one row of 25 pixels per set, the active one framed on white.
void Liste_Zeichnen(int area) {
  AuswahlZustand& a = A();
  const NadListe& liste = Get_Nad_Liste();
  if (a.klick > 0 && a.klick <= liste.Anzahl()) Set_Nad_Aktiver_Name(liste.namen[a.klick - 1].c_str());
  a.klick = 0;
  const int weiss = Farbe(WEISS), blau = Farbe(BLAU);
  const char* aktiv = Get_Nad_Aktiver_Name();

  const int gewaehlt = Nad_Listen_Index(aktiv);

  Clear_View_Area(area);
  a.flaggen_codes = liste.codes;  // stable storage for the flag areas until the next drawing
  int unten = 0;
  for (int i = 0; i < liste.Anzahl(); ++i) {
    const int y = 5 + ZEILE * i;
    if (i == gewaehlt) {
      Add_Filled_Rect_to_View_Area(area, 2, y - 1, 240, y + 23, weiss);
      Add_Line_to_View_Area(area, 2, y - 1, 240, y - 1, BLACK_CI);
      Add_Line_to_View_Area(area, 240, y - 1, 240, y + 23, BLACK_CI);
      Add_Line_to_View_Area(area, 240, y + 23, 2, y + 23, BLACK_CI);
      Add_Line_to_View_Area(area, 2, y + 23, 2, y - 1, BLACK_CI);
      unten = y + ZEILE;
    }
    Add_Callback_Area_to_View_Area(area, 5, y + 2, 220, y + 27, &a.flaggen_codes[i], Flagge_Zeichnen);
    const std::string text = Nad_Listen_Text(liste.namen[i], FONT_NORMAL, NAME_BREITE_MAX);
    Add_Text_to_View_Area(area, 37, y + 14, text.c_str(), FONT_NAME, i < 2 ? blau : BLACK_CI, 0);
    Add_Click_Area_to_View_Area(area, 2, y - 1, 220, y + 23, i + 1, &a.klick);
  }
  Update_View_Area(area);
  Scroll_View_Area_to_Rect(area, 0, unten - 35, 1, unten + 35);
  Update_View_Area(area);
}

// Starts the set editor with the active set's name and waits for it. The program is the
// fixed name in the program folder and the arguments go to it as a list, without a shell, so no
// set name can change what is run. A program that cannot be started is passed over.
void Editor_Starten() {
  const std::string pfad = Nad_Editor_Pfad();
  if (pfad.empty()) return;
  const char* name = Get_Nad_Aktiver_Name();
  const std::string aktiv = name != nullptr ? name : "";
  const char* argv[] = {pfad.c_str(), aktiv.c_str(), nullptr};
  QWTSpawnv(0, pfad.c_str(), argv);
}

}  // namespace

std::string Nad_Editor_Pfad() {
  const char* exec = QWTGetEnv("EXEC");
  if (exec == nullptr || *exec == '\0') return "";
  return std::string(exec) + "\\" + NAD_EDITOR_PROGRAMM;
}

std::string Nad_Listen_Text(const std::string& name, int font, int breite) {
  if (Text_Width_In_Font(name.c_str(), font) <= breite) return name;
  for (std::size_t n = name.size(); n-- > 0;) {
    std::string kurz = name.substr(0, n) + "...";
    if (Text_Width_In_Font(kurz.c_str(), font) <= breite) return kurz;
  }
  return "...";
}

int Nad_Listen_Index(const char* name) {
  if (name == nullptr) return -1;
  const NadListe& liste = Get_Nad_Liste();
  for (int i = 2; i < liste.Anzahl(); ++i)
    if (liste.namen[i] == name) return i;
  for (int i = 0; i < 2 && i < liste.Anzahl(); ++i)
    if (liste.namen[i] == name) return i;
  return -1;
}

int Open_Nad_Auswahl() { return Edit_Nad_Auswahl(); }

int Edit_Nad_Auswahl() {
  AuswahlZustand& a = A();
  Scan_Nad_Liste();
  const char* vorher_name = Get_Nad_Aktiver_Name();
  const std::string vorher = vorher_name != nullptr ? vorher_name : NAD_NAME_DEUTSCHLAND;
  const int grau = Farbe(GRAU);
  a.klick = 0;
  a.bearbeiten = 0;

  const int puffer = pxBuff(-1);
  const QWTSheetRect r = a.auswahl.Platzieren(145, 145, 145, 144);
  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);
  const int x0 = r.x1, y0 = r.y1;
  const int abbruch = Add_Text_Button_to_PS(x0 + 16, y0 + 261, x0 + 76, y0 + 281, "Abbruch", 3);
  Add_Help_Button_to_PS(x0 + 133, y0 + 261, x0 + 177, y0 + 281, "NAD_SELECTION_SHEET");
  Add_Text_Button_to_PS(x0 + 250, y0 + 261, x0 + 280, y0 + 281, "OK", 2);
  // The library's "more" button, added without being shown: it would cover the list's rows.
  const int mehr = Add_Text_Button_to_PS(x0 + 237, y0 + 113, x0 + 267, y0 + 133, "...", 4);
  Change_Activity_PS(mehr, -1);

  const int listen_unten = r.y2 - 37;
  Add_Escape_Area_to_PS(x0 + 12, y0 + 60, x0 + 260, listen_unten, 0, 1);
  const int liste = Create_View_Area(x0 + 12, y0 + 60, x0 + 275, listen_unten, 0, 1);

  Add_Escape_Area_to_PS(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 1, 4);
  const int kopf = Create_View_Area(x0 + 12, y0 + 35, x0 + 275, y0 + 50, 0, 0);
  Set_View_Area_Background(kopf, GetQWTColor(-1));
  Set_View_Area_Frameflag(kopf, 0);
  Add_Text_to_View_Area(kopf, 3, 13, "Auswahl:", FONT_NORMAL, BLACK_CI, 0);
  Add_Button_to_View_Area(kopf, 206, 6, 42, 8, NAD_BUTTONS_BMP, NAD_BUTTON_ROW_LEISTE, grau, 0, nullptr, 0,
                          &a.bearbeiten, &a.nie);
  Add_Button_to_View_Area(kopf, 249, 1, 14, 13, NAD_BUTTONS_BMP, NAD_BUTTON_ROW_EDITOR_KOPF, grau, 0,
                          "Anwendungs-\ndokumente\nbearbeiten", 1, &a.bearbeiten, nullptr);
  Update_View_Area(kopf);

  Liste_Zeichnen(liste);
  Mouse_To_Button(abbruch);
  Activate_Prop_Sheet();
  pxBuff(puffer);

  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == 1) {
      if (Handle_View_Area_Event(liste)) Liste_Zeichnen(liste);
    } else if (id == 4) {
      if (Handle_View_Area_Event(kopf) && a.bearbeiten) {
        Editor_Starten();
        Scan_Nad_Liste();
        Liste_Zeichnen(liste);
        a.bearbeiten = 0;
      }
    } else if (id == 2 || id == 3) {
      a.auswahl.Verschieben();
      Delete_View_Area(liste);
      Delete_View_Area(kopf);
      Undefine_Prop_Sheet();
      if (id == 3) Set_Nad_Aktiver_Name(vorher.c_str());
      return Activate_Nad();
    }
  }
}

int Show_Nad_Warnung(const char* verlangt, const char* aktiv) {
  AuswahlZustand& a = A();
  const std::string v = verlangt != nullptr ? verlangt : "";
  const std::string n = aktiv != nullptr ? aktiv : "";
  // For the run's log, where a headless run leaves its trace.
  QWT_Log_Line("national-annex set \"" + v + "\" not found, \"" + n + "\" used instead");
  const int gelb = Farbe(GELB);

  // The names stand in yellow boxes 212 pixels wide for their text; a longer name widens the
  // sheet as far as the screen allows, and only beyond that is it shortened with "...".
  constexpr int Name_Breite = 212;
  const int font_name = FONT_WARN_NAME & 0xFFFF;
  const int breiter = std::clamp(std::max(Text_Width_In_Font(v.c_str(), font_name),
                                          Text_Width_In_Font(n.c_str(), font_name)) - Name_Breite,
                                 0, std::max(0, NPIXEL_X - 1 - 260));
  const std::string v_text = Nad_Listen_Text(v, font_name, Name_Breite + breiter);
  const std::string n_text = Nad_Listen_Text(n, font_name, Name_Breite + breiter);
  const int puffer = pxBuff(-1);
  const QWTSheetRect r = a.warnung.Platzieren(130 + breiter / 2, 112, 130 + breiter - breiter / 2, 112);
  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "Warnung", 16, 1);
  const int x0 = r.x1, y0 = r.y1;
  const int ax2 = r.x2 - 10, ay2 = r.y2 - 10;
  Add_Escape_Area_to_PS(x0 + 10, y0 + 40, ax2, ay2, 1, 1);
  const int area = Create_View_Area(x0 + 10, y0 + 40, ax2, ay2, 0, 0);
  auto text = [&](int y, const char* t) { Add_Text_to_View_Area(area, 10, y, t, FONT_WARNUNG, BLACK_CI, 0); };
  text(20, "Das mit dem Programm verknüpfte NAD"_cp);
  Add_Filled_Rect_to_View_Area(area, 10, 27, 230 + breiter, 42, gelb);
  Add_Text_to_View_Area(area, 14, 38, v_text.c_str(), FONT_WARN_NAME, BLACK_CI, 0);
  text(56, "kann nicht gefunden werden.");
  text(79, "Um die Stabilität des Programms zu"_cp);
  text(95, "gewährleisten, wird auf das NAD"_cp);
  Add_Filled_Rect_to_View_Area(area, 10, 102, 230 + breiter, 117, gelb);
  Add_Text_to_View_Area(area, 14, 113, n_text.c_str(), FONT_WARN_NAME, BLACK_CI, 0);
  text(131, "umgeschaltet. Wenn Sie dies");
  text(147, "nicht wünschen, wählen Sie"_cp);
  text(163, "bitte ein anderes NAD aus.");
  int gedrueckt = 0;
  Add_Button_to_View_Area(area, 173, 124, 40, 41, NAD_BUTTONS_BMP, NAD_BUTTON_ROW_AUSWAHL,
                          Get_View_Area_Background(area), 0, "Anwendungs-\ndokument\nauswählen"_cp, 1, &gedrueckt,
                          nullptr);
  Set_Windows_OK_Button(2);
  Update_View_Area(area);
  Activate_Prop_Sheet();
  pxBuff(puffer);

  for (;;) {
    const int id = Edit_Prop_Sheet();
    if (id == 1) {
      Handle_View_Area_Event(area);
      if (gedrueckt) break;
    } else if (id == 2) {
      break;
    }
  }
  a.warnung.Verschieben();
  Delete_View_Area(area);
  Undefine_Prop_Sheet();
  return gedrueckt ? Edit_Nad_Auswahl() : 0;
}

void Reset_Nad_Auswahl() { A() = AuswahlZustand{}; }

void Connect_Nad_Warnung() { Set_Nad_Warnung_Hook(&Show_Nad_Warnung); }
