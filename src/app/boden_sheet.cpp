// The soil sheet (see boden_sheet.h).
#include "app/boden_sheet.h"

#include "app/dialog_sheet.h"
#include "app/frame_sheet.h"
#include "app/sheet_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/written_value.h"
#include "earth/coefficients.h"
#include "earth/pressure_merge.h"
#include "earth/working_profile.h"
#include "qwt/fonts.h"
#include "qwt/mouse_control.h"
#include "qwt/prop_sheets.h"
#include "qwt/screen.h"
#include "text/cp850.h"
#include "ui/view_area.h"
#include "ui/view_area_input.h"
#include "wall/error_boxes.h"
#include "wallcalc/wall_validation.h"

namespace {

// The edit copy lives for the process; it is loaded from the wall at every opening.
BodenSheetCopy& Copy() {
  static BodenSheetCopy c;
  return c;
}

// The sheet's centre: the screen centre at first, then where the user left it.
int Centre_X = -1, Centre_Y = -1;
// The palette index of the picture's background (252, 250, 236), matched at the first opening.
int Background = -1;

constexpr const char* Picture = "bmp45\\DPL045_boden.bmp";

// A layer record of the wall's profile (0 or 1); null when the profile lacks it.
Bodenschicht* Layer(Kellerwand* wall, int i) {
  Bodenprofil& p = wall->Bodenprofil;
  return p.schichten != nullptr && i < p.n_schichten ? &p.schichten[i] : nullptr;
}
const Bodenschicht* Layer(const Kellerwand& wall, int i) {
  const Bodenprofil& p = wall.Bodenprofil;
  return p.schichten != nullptr && i < p.n_schichten ? &p.schichten[i] : nullptr;
}

bool Has_Cohesion(const BodenSchichtCopy& s) { return s.kohaesion > BODEN_KOHAESION_MIN; }

void Load_Layer(const Bodenschicht& s, BodenSchichtCopy* c) {
  c->dicke = s.dicke;
  c->phi = s.phi;
  c->kohaesion = s.kohaesion;
  c->gamma = s.gamma;
  c->gamma_unter_wasser = s.gamma_unter_wasser;
  c->kgh_auto = s.Kagh_vorgabe < 0.0 ? 1 : 0;
  c->kgh_auto_vorher = c->kgh_auto;
  c->Kgh = c->kgh_auto ? 0.0 : s.Kagh_vorgabe;
  c->K0h = c->kgh_auto ? 0.0 : s.K0h_vorgabe;
  c->kch_auto = s.Kch_vorgabe < 0.0 ? 1 : 0;
  c->Kch = std::max(s.Kch_vorgabe, 0.0);
  c->k_gegeben = s.k_gegeben;
  c->Kgh_herkunft = c->Kgh;
  c->K0h_herkunft = c->K0h;
  c->Kch_herkunft = c->Kch;
}

// The origin bit of a coefficient as stored: given once typed over the value its origin was
// settled with, else as it was.
int32_t Herkunft(double wert, double herkunft_wert, int k_gegeben, int32_t bit) {
  return wert != herkunft_wert ? bit : (k_gegeben & bit);
}

// A layer's value as the soil-profile block keeps it (seven significant digits) where it was
// typed; one left as shown stays as the layer holds it.
double Schicht_Wert(double wert, double bisher) { return Round_Typed_As_Written(wert, bisher, Schreibform::E); }
// A value of the wall's own groups as the input file keeps it (six decimals), likewise.
double Wand_Wert(double wert, double bisher) { return Round_Typed_As_Written(wert, bisher, Schreibform::Lf); }

// The values every layer in use takes from the copy (thickness and the top layer's extras
// are the caller's).
void Store_Layer(const BodenSchichtCopy& c, bool grundwasser, Bodenschicht* s) {
  s->phi = Schicht_Wert(c.phi, s->phi);
  s->gamma = Schicht_Wert(c.gamma, s->gamma);
  if (grundwasser) s->gamma_unter_wasser = Schicht_Wert(c.gamma_unter_wasser, s->gamma_unter_wasser);
  s->Kagh_vorgabe = c.kgh_auto ? -1.0 : Schicht_Wert(c.Kgh, s->Kagh_vorgabe);
  s->K0h_vorgabe = c.kgh_auto ? -1.0 : Schicht_Wert(c.K0h, s->K0h_vorgabe);
  s->kohaesion = Schicht_Wert(c.kohaesion, s->kohaesion);
  const int32_t kch = Has_Cohesion(c) ? Herkunft(c.Kch, c.Kch_herkunft, c.k_gegeben, BODEN_KCH_GEGEBEN)
                                      : (s->k_gegeben & BODEN_KCH_GEGEBEN);
  s->k_gegeben = Herkunft(c.Kgh, c.Kgh_herkunft, c.k_gegeben, BODEN_KGH_GEGEBEN) |
                 Herkunft(c.K0h, c.K0h_herkunft, c.k_gegeben, BODEN_K0H_GEGEBEN) | kch;
  if (Has_Cohesion(c)) s->Kch_vorgabe = c.kch_auto ? -1.0 : Schicht_Wert(c.Kch, s->Kch_vorgabe);
}

// ---- the field grid ----

constexpr int ROW = 22;          // one row of fields
constexpr int RADIO_ROW = 20;    // from a radio-button label to its field line
constexpr int BLOCK = 32;        // from the groundwater rows to the coefficient block
constexpr int LAST_GAP = 37;     // from the coefficients to the intermediate layer

// Columns of one layer: symbol, its index, field, unit, unit exponent.
struct Columns {
  int symbol, index, field, unit, exponent;
};
constexpr Columns Left_Columns{175, 184, 205, 260, 293};
constexpr Columns Right_Columns{350, 359, 380, 435, 468};
constexpr int LABEL_X = 10;      // labels of the left column
constexpr int BOX_X = 30;        // check boxes and the two groundwater labels

class BodenLayout {
 public:
  BodenLayout(int area, BodenSheetCopy& copy) : area_(area), c_(copy) {}

  void Build(int picture_width, int picture_height) {
    Add_Bitmap_to_View_Area(area_, Picture, 5, 5, picture_width - 5, picture_height, Background);
    c_.never = 0;
    Box(BOX_X, 20, "Oberste Schicht", &c_.oberste);
    if (!c_.oberste) return;
    Box(Right_Columns.symbol, 20, "Weitere Schicht", &c_.weitere);
    Limit_Boden_Copy(&c_);
    BodenSchichtCopy& top = c_.schicht[0];
    BodenSchichtCopy& second = c_.schicht[1];
    const bool two = c_.weitere != 0;
    for (BodenSchichtCopy& s : c_.schicht) {
      s.en_kgh = s.kgh_auto ? 0 : 1;
      s.en_kch = s.kch_auto ? 0 : 1;
    }

    int y = 20;
    if (two) {
      y += ROW;
      Label(LABEL_X, y, "Schichtdicke");
      Value(Left_Columns, y, "h", "1", &top.dicke, "%5.2f", &c_.never, "m", nullptr);
      Value(Right_Columns, y, "z", "2", &top.dicke, "%5.2f", nullptr, "m", nullptr);
    }
    y += ROW;
    Label(LABEL_X, y, "Bodenreibungswinkel");
    Layer_Value(y, "φ"_cp, nullptr, &BodenSchichtCopy::phi, "°"_cp, nullptr, true);
    y += ROW;
    Label(LABEL_X, y, "Kohäsion"_cp);
    Layer_Value(y, "c", nullptr, &BodenSchichtCopy::kohaesion, "kN/m", "2", false);
    y += ROW;
    Label(LABEL_X, y, "Bodenwichte");
    Layer_Value(y, "γ"_cp, nullptr, &BodenSchichtCopy::gamma, "kN/m", "3", false);

    y += ROW;
    Box(BOX_X, y, "anstehendes Grundwasser", &c_.grundwasser);
    if (c_.grundwasser) {
      y += ROW;
      Label(BOX_X, y, "Wasserspiegelkote");
      Value(Left_Columns, y, "z", "w", &c_.wasserspiegel, "%5.2f", nullptr, "m", nullptr);
      if (two) Value(Right_Columns, y, "z", "w", &c_.wasserspiegel, "%5.2f", &c_.never, "m", nullptr);
      y += ROW;
      Label(BOX_X, y, "Wichte unter Wasser");
      Layer_Value(y, "γ'"_cp, nullptr, &BodenSchichtCopy::gamma_unter_wasser, "kN/m", "3", false);
    }

    // The earth-pressure coefficients: given or computed.
    y += BLOCK;
    Label(LABEL_X, y, "horiz. Erddruckbeiwert");
    Coefficient_Choice(Left_Columns, y, top, &BodenSchichtCopy::kgh_auto, "gh", &BodenSchichtCopy::Kgh,
                       &top.en_kgh);
    if (two)
      Coefficient_Choice(Right_Columns, y, second, &BodenSchichtCopy::kgh_auto, "gh", &BodenSchichtCopy::Kgh,
                         &second.en_kgh);
    y += RADIO_ROW + ROW;
    Label(LABEL_X, y, "horiz. Erdruhedruckbeiwert");
    Coefficient(Left_Columns, y, "0h", &top.K0h, &top.en_kgh);
    if (two) Coefficient(Right_Columns, y, "0h", &second.K0h, &second.en_kgh);

    const bool top_c = Has_Cohesion(top);
    const bool second_c = two && Has_Cohesion(second);
    if (top_c || second_c) {
      y += ROW;
      Label(LABEL_X, y, "horiz. Kohäsionsbeiwert"_cp);
      if (top_c)
        Coefficient_Choice(Left_Columns, y, top, &BodenSchichtCopy::kch_auto, "ch", &BodenSchichtCopy::Kch,
                           &top.en_kch);
      if (second_c)
        Coefficient_Choice(Right_Columns, y, second, &BodenSchichtCopy::kch_auto, "ch", &BodenSchichtCopy::Kch,
                           &second.en_kch);
      y += RADIO_ROW;
    }

    y += LAST_GAP;
    Box(BOX_X, y, "Tragfähige Zwischenschicht"_cp, &c_.zwischenschicht);
    if (c_.zwischenschicht) {
      Label(228, y, "bei");
      Add_Float_Field_to_View_Area(area_, 255, y, &c_.zwischenschicht_tiefe, "%5.2f", Sheet_Font_Normal, BLACK_CI,
                                   nullptr);
      Label(310, y, "m");
    }
  }

 private:
  int area_;
  BodenSheetCopy& c_;

  void Label(int x, int y, const char* text, int colour = BLACK_CI) {
    Add_Text_to_View_Area(area_, x, y, text, Sheet_Font_Normal, colour, 0);
  }
  void Box(int x, int y, const char* text, int* value) {
    Add_Checkbox_to_View_Area(area_, x, y, text, Sheet_Font_Normal, BLACK_CI, value, nullptr);
  }
  // A symbol in the symbol font with its index in the small font, lowered; the index stands
  // right after the symbol ("h₁", not "h 1"), at most at its column.
  void Symbol(int x, int y, const char* symbol, const char* index, int index_x = 0, int colour = BLACK_CI) {
    if (symbol != nullptr) {
      Add_Text_to_View_Area(area_, x, y, symbol, Sheet_Font_Symbol, colour, 0);
      index_x = std::min(index_x, x + Text_Width_In_Font(symbol, Sheet_Font_Symbol) + 1);
    }
    if (index != nullptr) Add_Text_to_View_Area(area_, index_x, y + 3, index, QWT_FONT_INDEX, colour, 0);
  }
  // A unit in the normal font (the degree sign in the symbol font) with its exponent raised
  // right after it ("kN/m²", not "kN/m ²"), at most at its column.
  void Unit(const Columns& col, int y, const char* unit, const char* exponent, bool symbol_font = false) {
    const int font = symbol_font ? Sheet_Font_Symbol : Sheet_Font_Normal;
    Add_Text_to_View_Area(area_, col.unit, y, unit, font, BLACK_CI, 0);
    const int x = std::min(col.exponent, col.unit + Text_Width_In_Font(unit, font) + 1);
    if (exponent != nullptr) Add_Text_to_View_Area(area_, x, y - 5, exponent, QWT_FONT_INDEX, BLACK_CI, 0);
  }
  void Value(const Columns& col, int y, const char* symbol, const char* index, double* value, const char* format,
             int* enabled, const char* unit, const char* exponent, bool unit_symbol = false) {
    Symbol(col.symbol, y, symbol, index, col.index);
    Add_Float_Field_to_View_Area(area_, col.field, y, value, format, Sheet_Font_Normal, BLACK_CI, enabled);
    Unit(col, y, unit, exponent, unit_symbol);
  }
  // One value of each layer in use: the top layer left, the second right.
  void Layer_Value(int y, const char* symbol, const char* index, double BodenSchichtCopy::*field, const char* unit,
                   const char* exponent, bool unit_symbol) {
    Value(Left_Columns, y, symbol, index, &(c_.schicht[0].*field), "%5.2f", nullptr, unit, exponent, unit_symbol);
    if (c_.weitere)
      Value(Right_Columns, y, symbol, index, &(c_.schicht[1].*field), "%5.2f", nullptr, unit, exponent,
            unit_symbol);
  }
  // The radio "automatisch" on the label's row, 20 lower the radio of the given value with its
  // field.
  void Coefficient_Choice(const Columns& col, int y, BodenSchichtCopy& s, int BodenSchichtCopy::*choice,
                          const char* index, double BodenSchichtCopy::*value, int* enabled) {
    int* chosen = &(s.*choice);
    Add_Radiobutton_to_View_Area(area_, col.symbol, y, "automatisch", Sheet_Font_Normal, BLACK_CI, 1, chosen, nullptr);
    const int line = y + RADIO_ROW;
    Add_Radiobutton_to_View_Area(area_, col.symbol, line, nullptr, Sheet_Font_Normal, BLACK_CI, 0, chosen, nullptr);
    Coefficient(col, line, index, &(s.*value), enabled);
  }
  // K with its index and the field, dark grey and locked while computed.
  void Coefficient(const Columns& col, int y, const char* index, double* value, int* enabled) {
    const int colour = *enabled ? BLACK_CI : DGREY_CI;
    Symbol(col.symbol, y, "K", index, col.index, colour);
    Add_Float_Field_to_View_Area(area_, col.field, y, value, "%5.3f", Sheet_Font_Normal, colour, enabled);
  }
};

// What OK writes into the wall, kept so that a refused OK leaves the wall as it was.
struct BodenStand {
  int schichtanzahl, grundwasser;
  double wasserspiegel, zwischenschicht;
  Bodenschicht schicht[2];
};

BodenStand Sichern(const Kellerwand& wall) {
  BodenStand s{wall.Schichtanzahl, wall.Grundwasser, wall.Wasserspiegel, wall.Zwischenschicht, {}};
  for (int i = 0; i < 2; ++i)
    if (const Bodenschicht* l = Layer(wall, i)) s.schicht[i] = *l;
  return s;
}

void Zurueck(const BodenStand& s, Kellerwand* wall) {
  wall->Schichtanzahl = s.schichtanzahl;
  wall->Grundwasser = s.grundwasser;
  wall->Wasserspiegel = s.wasserspiegel;
  wall->Zwischenschicht = s.zwischenschicht;
  for (int i = 0; i < 2; ++i)
    if (Bodenschicht* l = Layer(wall, i)) *l = s.schicht[i];
}

// A coefficient as its field shows it ("%5.3f").
double Drei_Stellen(double K) { return std::round(K * 1000.0) / 1000.0; }

}  // namespace

void Apply_Boden_Kgh_Startwerte(const Kellerwand& wall, BodenSheetCopy* c) {
  const Bodenprofil& p = wall.Bodenprofil;
  for (int i = 0; i < 2; ++i) {
    BodenSchichtCopy& k = c->schicht[i];
    if (k.kgh_auto == 0 && k.kgh_auto_vorher != 0) {
      Bodenschicht s;
      Init_Bodenschicht(&s, nullptr);
      if (const Bodenschicht* l = Layer(wall, i)) s = *l;
      s.phi = k.phi;
      // DIN 4085, the coefficients of the soil weight on the loading side, level ground.
      const double delta = std::fabs(Get_Wandreibungswinkel(1, &s));
      double K = 0.0, K0 = 0.0, delta0 = 0.0;
      Calc_Kgh(p.din4085_ausgabe, 1, 'g', 1.0, s.alpha, 0.0, delta, s.phi, p.phi_grenze_passiv,
               p.passiv_verfahren, &K, &K0, &delta0);
      k.Kgh = Drei_Stellen(K);
      k.K0h = Drei_Stellen(std::max(K0, K));
      k.Kgh_herkunft = k.Kgh;
      k.K0h_herkunft = k.K0h;
      k.k_gegeben &= ~(BODEN_KGH_GEGEBEN | BODEN_K0H_GEGEBEN);
    }
    k.kgh_auto_vorher = k.kgh_auto;
  }
}

int Check_Boden_Kgh_Vorgaben(const Kellerwand& wall, std::string* grund) {
  // The rule of the file and the calculation (wall_validation.h).
  const int n = std::min(wall.Schichtanzahl, 2);
  for (int i = 0; i < n; ++i)
    if (Check_Kgh_Vorgabe(wall, i, grund) != 0) return 1;
  return 0;
}

void Load_Boden_Copy(const Kellerwand& wall, BodenSheetCopy* c) {
  *c = BodenSheetCopy{};
  c->oberste = wall.Schichtanzahl > 0 ? 1 : 0;
  c->weitere = wall.Schichtanzahl > 1 ? 1 : 0;
  c->grundwasser = wall.Grundwasser != 0 ? 1 : 0;
  c->wasserspiegel = wall.Wasserspiegel;
  c->zwischenschicht = wall.Zwischenschicht > 0.0 ? 1 : 0;
  c->zwischenschicht_tiefe = wall.Zwischenschicht;
  for (int i = 0; i < 2; ++i) {
    Bodenschicht defaults;
    Init_Bodenschicht(&defaults, nullptr);
    const Bodenschicht* s = Layer(wall, i);
    Load_Layer(s != nullptr ? *s : defaults, &c->schicht[i]);
  }
}

void Limit_Boden_Copy(BodenSheetCopy* c) {
  if (!c->grundwasser) return;
  for (BodenSchichtCopy& s : c->schicht) s.gamma_unter_wasser = std::min(s.gamma_unter_wasser, s.gamma);
}

void Store_Boden_Copy(const BodenSheetCopy& copy, Kellerwand* wall) {
  if (!copy.oberste) {
    wall->Schichtanzahl = 0;
    return;
  }
  BodenSheetCopy c = copy;
  Limit_Boden_Copy(&c);
  const bool gw = c.grundwasser != 0;
  Bodenschicht* top = Layer(wall, 0);
  Bodenschicht* second = Layer(wall, 1);
  if (top == nullptr) return;  // a wall always holds two layer records

  const double dicke_oben = top->dicke;
  wall->Schichtanzahl = 1;
  top->dicke = BODEN_UNTERSTE_DICKE;
  wall->Grundwasser = c.grundwasser;
  if (gw) wall->Wasserspiegel = Wand_Wert(c.wasserspiegel, wall->Wasserspiegel);
  Store_Layer(c.schicht[0], gw, top);

  if (c.weitere && second != nullptr) {
    wall->Schichtanzahl = 2;
    second->dicke = BODEN_UNTERSTE_DICKE;
    top->dicke = Schicht_Wert(c.schicht[0].dicke, dicke_oben);
    Store_Layer(c.schicht[1], gw, second);
  }
  wall->Zwischenschicht = c.zwischenschicht ? Wand_Wert(c.zwischenschicht_tiefe, wall->Zwischenschicht) : 0.0;
}

void Add_Boden_Sheet_Items(int area, BodenSheetCopy& copy, int picture_width, int picture_height) {
  BodenLayout(area, copy).Build(picture_width, picture_height);
}

int Edit_Boden_Sheet(Kellerwand* wall) {
  if (Centre_X < 0) {
    Centre_X = NPIXEL_X / 2;
    Centre_Y = NPIXEL_Y / 2;
  }
  if (Background < 0) Background = Nearest_Color_Index(252, 250, 236);
  const int screen_w = std::min(NPIXEL_X, 540);
  int w = screen_w - 40, area_height = 350, picture_height = 345, height = 435;
  const bool slider = NPIXEL_Y <= 454;
  if (slider) {
    area_height = NPIXEL_Y - 105;
    picture_height = NPIXEL_Y - 110;
    height = NPIXEL_Y - 20;
    w = screen_w - 57;
  }
  const int width = w + (slider ? 17 : 0) + 20;
  const QWTSheetRect r = Centred_Sheet_Rect(Centre_X, Centre_Y, width, height);

  Define_Prop_Sheet(r.x1, r.y1, r.x2, r.y2, 1, 0, "BODENKENNWERTE", 16, 1);
  Add_Dialog_Buttons(r, 30, 10, "dpl045_boden", POINTER_ON_ABBRUCH);

  const int ax1 = r.x1 + 10, ay1 = r.y1 + 40;
  const int ax2 = ax1 + w + (slider ? 17 : 0), ay2 = ay1 + area_height;
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, 20);
  const int area = Create_View_Area(ax1, ay1, ax2, ay2, 0, slider ? 1 : 0);
  Set_View_Area_Background(area, Background);

  BodenSheetCopy& copy = Copy();
  Load_Boden_Copy(*wall, &copy);
  const int result = Run_Dialog_Loop(
      [&] {
        Clear_View_Area(area);
        Add_Boden_Sheet_Items(area, copy, w, picture_height);
        Update_View_Area(area);
      },
      [&] {
        const BodenStand alt = Sichern(*wall);
        Store_Boden_Copy(copy, wall);
        std::string grund;
        if (Check_Boden_Kgh_Vorgaben(*wall, &grund) != 0) {
          Show_Datenfehler(grund);
          Zurueck(alt, wall);  // the sheet stays open with the values as typed
          return false;
        }
        if (Refuse_Sheet_Values(wall, KW_BLATT_BODEN)) {
          Zurueck(alt, wall);
          return false;
        }
        return true;
      },
      [&](int id) {
        if (id != 20) return;
        Handle_View_Area_Event(area);
        Apply_Boden_Kgh_Startwerte(*wall, &copy);
      });
  Close_Dialog_Sheet(area, &Centre_X, &Centre_Y);
  return result;
}

void Reset_Boden_Sheet() {
  Copy() = BodenSheetCopy{};
  Centre_X = Centre_Y = -1;
  Background = -1;
}
