// The EN 1992-1-1 options page (see stb_bemop_ec2.h): the product flags, the bar list, and the
// page drawn by the groups both standards share (stb_bemop_gruppen.h) with the set of ec_* fields,
// followed by the groups only this page has and its end.
#include "options/stb_bemop_ec2.h"

#include "text/cp850.h"
#include "bemop/grade_lists.h"
#include "options/stb_bemop_ec2_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "qwt/screen.h"
#include "qwt/shell.h"
#include "standards/standard_codes.h"

namespace {

// Product flags by host product number; every other number takes UEBRIGE.
struct ProduktZeile {
  int nummer;
  int titel_norm;
  int listenart;
  bool materialzeilen, gesperrt, b500b;
  int plattenstreifen;
  bool fugen, bewehrungswinkel, ermuedung;
};
constexpr int EN1 = STB_NORM_EN1992_1_1, EN2 = STB_NORM_EN1992_2;
constexpr ProduktZeile PRODUKTE[] = {
    {114, EN2, 4, true, false, true, 0, false, false, true},
    {115, EN2, 4, true, false, true, 0, false, false, true},
    {32, EN1, 2, false, false, false, 1, true, true, true},
    {56, EN1, 2, true, false, false, 0, false, false, false},
    {58, EN1, 1, false, false, false, 0, false, false, false},  // creep rows only
    {80, EN1, 1, true, true, false, 0, false, true, true},
    {84, EN1, 1, true, false, false, 0, false, false, false},
    {94, EN1, 7, false, false, false, 0, false, false, false},
    {220, EN1, 1, true, false, false, 1, true, false, true},
};
constexpr ProduktZeile UEBRIGE = {0, EN1, 1, true, false, false, 0, false, false, true};

// Bar diameters of the lists in mm as shown, and in cm.
constexpr const char* STAB_TEXTE[EC2_STABDURCHMESSER_ANZAHL] = {" 6", " 7", " 8", " 9", "10", "12",
                                                                "14", "16", "20", "25", "28", "32"};
constexpr double STAB_CM[EC2_STABDURCHMESSER_ANZAHL] = {0.6, 0.7, 0.8, 0.9, 1.0, 1.2,
                                                        1.4, 1.6, 2.0, 2.5, 2.8, 3.2};

}  // namespace

StbBemopEc2Produkt Get_StbBemop_EC2_Produkt(int application_number) {
  ProduktZeile z = UEBRIGE;
  for (const ProduktZeile& r : PRODUKTE)
    if (r.nummer == application_number) z = r;
  StbBemopEc2Produkt f;
  f.p = application_number == 114 ? 104 : application_number == 115 ? 105 : application_number == 35 ? 33
                                                                                                        : application_number;
  f.titel_norm = z.titel_norm;
  f.listenart = z.listenart;
  f.materialzeilen = z.materialzeilen;
  f.gueten_gesperrt = z.gesperrt;
  f.b500b_hinweis = z.b500b;
  f.plattenstreifen = z.plattenstreifen;
  f.fugen = z.fugen;
  f.bewehrungswinkel = z.bewehrungswinkel;
  f.ermuedung = z.ermuedung;
  return f;
}

double Get_EC2_Stabdurchmesser(int position) {
  if (position < 0 || position >= EC2_STABDURCHMESSER_ANZAHL) return 0.0;
  return STAB_CM[position];
}

const char* Get_EC2_Stabtext(int position) {
  return position >= 0 && position < EC2_STABDURCHMESSER_ANZAHL ? STAB_TEXTE[position] : "";
}

// ---- the page ----

void Draw_EC2_Untere_Gruppen(const StbSeite& s, int y) {
  y = Draw_EC2_Brandbemessung(s, y);
  y = Draw_EC2_Rissnachweis(s, y);
  y = Draw_EC2_Ermuedung(s, y);
  y = Draw_EC2_Spannungen(s, y);
  Draw_EC2_Verformung(s, y);

  // Products that design to DIN 1045-1 internally get the Eurocode 2 values in the DIN set.
  const int p = s.pr.p;
  if (p == 33 || p == 84 || p == 94) {
    seite.ec_verformung = 0;
    Copy_StbBemop_Page_Werte(BEMOP_SEITE_EC, BEMOP_SEITE_DIN);
    Convert_StbBemop_Page_Norm(BEMOP_SEITE_EC, BEMOP_SEITE_DIN, s.page_kind);
  }
}

void Draw_StbBemop_EC2(int area, int page_kind) {
  StbSeite s;
  s.area = area;
  s.page_kind = page_kind;
  s.pr = Get_StbBemop_EC2_Produkt(CurOb_Application_Number());
  s.satz = &STB_SATZ_EC;
  StbBemopSeitenProdukt& g = s.g;
  g.p = s.pr.p;
  g.norm = s.pr.titel_norm;
  g.kriech_norm = STB_SATZ_EC.modus;  // the sub-forms compute by EN 1992-1-1 also for EN 1992-2
  g.listenart = s.pr.listenart;
  g.stahlliste = s.pr.plattenstreifen;
  g.materialzeilen = s.pr.materialzeilen;
  g.gesperrt = s.pr.gueten_gesperrt;
  g.stahl_hinweis = s.pr.b500b_hinweis ? "= B500B" : nullptr;
  g.bewehrungswinkel = s.pr.bewehrungswinkel;
  g.fugen = s.pr.fugen;
  Draw_Stb_Seite(s);
}
