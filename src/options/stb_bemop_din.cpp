// The DIN 1045-1 options page (see stb_bemop_din.h): the product flags, and the page drawn by the
// groups both standards share (stb_bemop_gruppen.h) with the set of din_* fields.
#include "options/stb_bemop_din.h"

#include "text/cp850.h"
#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "options/stb_bemop_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "standards/standard_codes.h"

namespace {

// Product flags by host product number; every other number takes UEBRIGE. The steel-list flag
// of 32 and 220 holds from option level 2 on.
struct ProduktZeile {
  int nummer;
  int norm;
  int listenart;
  bool stahlliste_ab_stufe_2;
  bool fachbericht;
  const char* stahl_hinweis;
};
constexpr int DIN = STB_NORM_DIN1045_1, FB102 = STB_NORM_DIN_FB102;
constexpr ProduktZeile PRODUKTE[] = {
    {114, FB102, 4, false, true, "= B500B"},
    {115, FB102, 4, false, true, "= B500B"},
    {32, DIN, 2, true, false, nullptr},
    {56, DIN, 2, false, false, nullptr},
    {94, DIN, 7, false, false, "= B500A"},
    {220, DIN, 1, true, false, nullptr},
};
constexpr ProduktZeile UEBRIGE = {0, DIN, 1, false, false, nullptr};

}  // namespace

StbBemopDinProdukt Get_StbBemop_DIN_Produkt(int application_number, int level) {
  ProduktZeile z = UEBRIGE;
  for (const ProduktZeile& r : PRODUKTE)
    if (r.nummer == application_number) z = r;
  StbBemopDinProdukt f;
  const int n = application_number;
  f.p = n == 114 ? 104 : n == 115 ? 105 : n == 35 ? 33 : n;
  f.norm = z.norm;
  f.listenart = z.listenart;
  f.stahlliste = z.stahlliste_ab_stufe_2 && level >= 2 ? 1 : 0;
  f.fachbericht = z.fachbericht;
  f.stahl_hinweis = z.stahl_hinweis;
  f.materialzeilen = f.p != 32 && f.p != 58 && f.p != 94;
  f.gesperrt = f.p == 80;
  return f;
}

int Get_Materialdaten_Beton_Pos() { return -1; }

void Draw_StbBemop_DIN(int area, int page_kind) {
  StbSeite s;
  s.area = area;
  s.page_kind = page_kind;
  const StbBemopDinProdukt din = Get_StbBemop_DIN_Produkt(CurOb_Application_Number(), Get_Bemop_Stufe());
  s.satz = &STB_SATZ_DIN;
  StbBemopSeitenProdukt& g = s.g;
  g.p = din.p;
  g.norm = din.norm;
  g.kriech_norm = din.norm;
  g.listenart = din.listenart;
  g.stahlliste = din.stahlliste;
  g.materialzeilen = din.materialzeilen;
  g.gesperrt = din.gesperrt;
  g.stahl_hinweis = din.stahl_hinweis;
  g.fachbericht = din.fachbericht;
  g.bewehrungswinkel = din.p == 80 || din.p == 32;
  g.fugen = din.p == 32 || din.p == 220;
  Draw_Stb_Seite(s);
}
