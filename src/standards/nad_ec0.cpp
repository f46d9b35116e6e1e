// National-annex part of EN 1990: recommended values, text form and report print.
//
// Recommended values: EN 1990:2002+A1:2005, Table A1.1 (ψ of buildings), Tables A1.2(A) to (C)
// and A1.3 (partial factors of buildings), Tables A2.1 to A2.4 (bridges). Factors are
// dimensionless.
#include "standards/nad_ec0.h"

#include <cstring>

#include "text/cp850.h"
#include "base/string_tools.h"
#include "standards/nad_app_def.h"
#include "standards/nad_file.h"
#include "standards/nad_satz.h"
#include "standards/nad_text_io.h"
#include "markup/report_layout.h"

namespace {

// One action kind: report text and γ_sup/γ_inf of the four situations.
struct GammaZeile {
  const char* text;
  double g[NAD_EC0_SITUATIONEN][2];
};

constexpr GammaZeile Hochbau_Arten[NAD_EC0_HOCHBAU_ARTEN] = {
    {"ständige Lasten"_cp, {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}}},
    {"veränderliche Lasten"_cp, {{1.5, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Flüssigkeitsdruck/Maschinenlasten"_cp, {{1.35, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Zwang", {{1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Vorspannung", {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}}},
    {"außergewöhnliche Einwirkungen"_cp, {{0.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {0.0, 0.0}}},
    {"Erdbeben", {{0.0, 0.0}, {0.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}}},
};

// Action categories of buildings: report text, category column, ψ0, ψ1, ψ2, ψ2,E.
struct PsiHochbau {
  const char* text;
  const char* kategorie;
  double psi[4];
};

constexpr PsiHochbau Hochbau_Kategorien[NAD_EC0_KATEGORIEN] = {
    {"Wohn-, Büroräume"_cp, "A, B", {0.70, 0.50, 0.30, 0.30}},
    {"Versammlungs-, Verkaufsräume"_cp, "C, D", {0.70, 0.70, 0.60, 0.60}},
    {"Lagerräume"_cp, "  E ", {1.00, 0.90, 0.80, 0.80}},
    {"Fahrzeuge bis 30 kN", "  F ", {0.70, 0.70, 0.60, 0.60}},
    {"Fahrzeuge bis 160 kN", "  G ", {0.70, 0.50, 0.30, 0.30}},
    {"Dächer"_cp, "  H ", {0.00, 0.00, 0.00, 0.00}},
    {"Schnee/Eis bis 1000 m ü.NN"_cp, "", {0.50, 0.20, 0.00, 0.50}},
    {"Schnee/Eis über 1000 m ü.NN"_cp, "", {0.70, 0.50, 0.20, 0.50}},
    {"Wind", "", {0.60, 0.20, 0.00, 0.00}},
    {"Temperatur", "", {0.60, 0.50, 0.00, 0.00}},
    {"Baugrundsetzungen", "", {1.00, 1.00, 1.00, 1.00}},
    {"sonstige Einwirkungen", "", {0.80, 0.70, 0.50, 0.50}},
};

constexpr GammaZeile Bruecke_Arten[NAD_EC0_BRUECKE_ARTEN] = {
    {"ständige Lasten"_cp, {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}}},
    {"Vorspannung linear", {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}}},
    {"Vorspannung nichtlinear", {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}}},
    {"Vorspannung lokal", {{1.2, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}}},
    {"Setzung linear", {{1.2, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Setzung nichtlinear", {{1.35, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Straßenverkehr"_cp, {{1.5, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Fußgängerverkehr"_cp, {{1.5, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Schienenverkehr Lastgruppe 11 bis 31", {{1.45, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Schienenverkehr Lastgr. 16, 17, SW/2", {{1.2, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"veränderliche Lasten"_cp, {{1.5, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"", {{1.5, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"Temperatur", {{1.5, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}}},
    {"", {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}}},
    {"", {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}}},
};

// A ψ row of the bridges: report text (with index switches), second report line, ψ0, ψ1, ψ2.
struct PsiZeile {
  const char* text;
  const char* zweite_zeile;
  double psi[3];
};

constexpr PsiZeile Strasse[NAD_EC0_STRASSE] = {
    {"gr1a Doppelachse", nullptr, {0.75, 0.75, 0.0}},
    {"gr1a Gleichmäßig verteilte Last"_cp, nullptr, {0.40, 0.40, 0.0}},
    {"gr1a Geh- und Radwegbelastung", nullptr, {0.40, 0.40, 0.0}},
    {"gr1b (Einzelachse)", nullptr, {0.0, 0.75, 0.0}},
    {"gr2 (Horizontalkräfte"_cp, nullptr, {0.0, 0.0, 0.0}},
    {"gr3 (Gehwegbelastung)", nullptr, {0.0, 0.40, 0.0}},
    {"gr4 (LM4 - Menschengedränge)"_cp, nullptr, {0.0, 0.0, 0.0}},
    {"gr5 (LM5 - Spezialfahrzeuge)", nullptr, {0.0, 0.0, 0.0}},
    {"Wind ständige Bemessungssituation"_cp, nullptr, {0.60, 0.20, 0.0}},
    {"Temperatur", nullptr, {0.80, 0.0, 0.0}},
    {"Baugrundsetzungen", nullptr, {1.00, 0.0, 0.0}},
    {"Temperaturlasten", nullptr, {0.60, 0.60, 0.50}},
    {"Schneelasten (Bauzeit)", nullptr, {0.80, 0.0, 0.0}},
    {"Lasten aus Bauausführung"_cp, nullptr, {1.00, 0.0, 1.00}},
};

constexpr PsiZeile Fussweg[NAD_EC0_FUSSWEG] = {
    {"gr1╬\\ ╬r"_cp, nullptr, {0.40, 0.40, 0.0}},
    {"Q╬\\fwk╬r"_cp, nullptr, {0.0, 0.0, 0.0}},
    {"gr2╬\\ ╬r"_cp, nullptr, {0.0, 0.0, 0.0}},
    {"F╬\\wk╬r"_cp, nullptr, {0.30, 0.20, 0.0}},
    {"T╬\\k╬r"_cp, nullptr, {0.60, 0.60, 0.50}},
    {"Q╬\\Sn,k╬r"_cp, nullptr, {0.80, 0.0, 0.0}},
    {"Q╬\\c╬r"_cp, nullptr, {1.00, 0.0, 1.00}},
};

// Row 5 keeps its printed text as it stands ("Seitenstoä" with its odd letter).
constexpr PsiZeile Eisenbahn[NAD_EC0_EISENBAHN] = {
    {"LM 71", nullptr, {0.80, -0.10, 0.0}},
    {"SW/0", nullptr, {0.80, -0.10, 0.0}},
    {"SW/2", nullptr, {0.0, 1.00, 0.0}},
    {"Unbeladener Zug", nullptr, {1.00, 0.0, 0.0}},
    {"HSLM", nullptr, {1.00, 1.00, 0.0}},
    {"Seitenstoä"_cp, nullptr, {1.00, 0.80, 0.0}},
    {"Lasten auf Dienstwege", nullptr, {0.80, 0.50, 0.0}},
    {"Betriebslastenzug", nullptr, {1.00, 1.00, 0.0}},
    {"Horizontaler Erddruck infolge", "Überschreitung der Verkehrslasten"_cp, {0.80, -0.20, 0.0}},
    {"Aerodynamische Einwirkungen", nullptr, {0.80, 0.50, 0.0}},
    {"gr11 (LM 71 + SW/0)", nullptr, {0.80, 0.80, 0.0}},
    {"gr12 (LM 71 + SW/0)", nullptr, {0.80, 0.80, 0.0}},
    {"gr13 (Bremsen/Anfahren)", nullptr, {0.80, 0.80, 0.0}},
    {"gr14 (Zentrifugalkraft/Seitenstoß)"_cp, nullptr, {0.80, 0.80, 0.0}},
    {"gr15 (unbeladener Zug)", nullptr, {0.80, 0.80, 0.0}},
    {"gr16 (SW/2)", nullptr, {0.80, 0.80, 0.0}},
    {"gr17 (SW/2)", nullptr, {0.80, 0.80, 0.0}},
    {"gr21 (LM 71 +SW/0)", nullptr, {0.80, 0.70, 0.0}},
    {"gr22 (LM 71 +SW/0)", nullptr, {0.80, 0.70, 0.0}},
    {"gr23 (Bremsen/Anfahren)", nullptr, {0.80, 0.70, 0.0}},
    {"gr24 (Zentrifugalkraft/Seitenstoß)"_cp, nullptr, {0.80, 0.70, 0.0}},
    {"gr26 (SW/2)", nullptr, {0.80, 0.70, 0.0}},
    {"gr27 (SW/2)", nullptr, {0.80, 0.70, 0.0}},
    {"gr31 (LM 71 +SW/0)", nullptr, {0.80, 0.60, 0.0}},
    {"Aerodynamische Einwirkungen", nullptr, {0.80, 0.50, 0.0}},
    {"Allgemeine Lasten aus", "Instandhaltung für Dienstgehwege"_cp, {0.80, 0.50, 0.0}},
    {"F╬\\wk╬r"_cp, nullptr, {0.75, 0.50, 0.0}},
    {"F╬\\W╬r╬/**╬r"_cp, nullptr, {1.00, 0.0, 0.0}},
    {"T╬\\k╬r"_cp, nullptr, {0.60, 0.60, 0.50}},
    {"Q╬\\Sn,k╬r (Bauausführung)"_cp, nullptr, {0.80, 0.0, 0.0}},
    {"Q╬\\c╬r"_cp, nullptr, {1.00, 0.0, 1.00}},
};

// α for railway traffic (EN 1991-2, 6.3.2(3)).
constexpr double Alpha_Gleise[3] = {0.80, 0.70, 0.60};

// Headings of the four situations in the report.
constexpr const char* Situation_Text[NAD_EC0_SITUATIONEN] = {
    "ständigen und vorübergehenden Bemessungssituation"_cp,
    "außergewöhnlichen Bemessungssituation"_cp,
    "Erdbebenbemessungssituation",
    "Gebrauchstauglichkeits- und Ermüdungsnachweise"_cp,
};

bool Lies_Paare(FILE* f, double (*paare)[2], int von, int bis) {
  for (int k = von; k <= bis; ++k)
    if (!Nad_Lies_Double(f, &paare[k][0]) || !Nad_Lies_Double(f, &paare[k][1])) return false;
  return true;
}

bool Lies_Tripel(FILE* f, double (*rows)[3], int n) {
  for (int k = 0; k < n; ++k)
    if (!Nad_Lies_Doubles(f, rows[k])) return false;
  return true;
}

// --- report ---------------------------------------------------------------------------------

const char* Satz_Name() { return Get_Nad_Satz_Name(); }

void Titel_Ende(FILE* r) {
  Print_If_Open(r, " %s\n", Satz_Name());
  Print_If_Open(r, "0 0 -1 -1\n#END_OF_TEXT\n");
  ZEV_setYPositionCM(r, 1, -0.5f);
  ZEV_storeYPosition(r, 4);
  ZEV_setMarginsCM(r, 1, 0, 0);
}

void Rechte_Spalte(FILE* r, float links) {
  Print_If_Open(r, "#END_OF_TEXT\n");
  ZEV_restoreYPosition(r, 4);
  ZEV_setMarginsCM(r, 65537, links, 0);
}

void Linke_Spalte(FILE* r) {
  Print_If_Open(r, "#END_OF_TEXT\n");
  ZEV_setYPositionCM(r, 4, 0);
  ZEV_setMarginsCM(r, 1, 0, 0);
}

// A partial-factor table: heading, column line, header, one line per listed kind.
void Gamma_Tabelle(FILE* r, int situation, const char* spalten, int breite, const double (*g)[2],
                   const GammaZeile* arten, const int* liste, int n, int temperatur_von) {
  Print_If_Open(r, "#SHOWTABLE\n0 1 1\n");
  Print_If_Open(r, " %sTeilsicherheitsfaktoren für Einwirkungen\n  der %s\n"_cp, "╬H"_cp,
                Situation_Text[situation]);
  Print_If_Open(r, "%s", spalten);
  Print_If_Open(r, " %-*s  %s %s\n", breite, "Einwirkungsart", "γ╬\\Fsup╬r"_cp, "γ╬\\Finf╬r"_cp);
  for (int i = 0; i < n; ++i) {
    int k = liste[i];
    Print_If_Open(r, " %-*s %5.2lf %5.2lf\n", breite, arten[k].text, g[k][0], g[k][1]);
  }
  if (temperatur_von >= 0)
    Print_If_Open(r, " %-*s %5.2lf %5.2lf\n", breite, arten[temperatur_von].text, g[temperatur_von][0],
                  g[temperatur_von][1]);
}

void Hochbau_Haelfte(FILE* r, const NadEc0* p) {
  constexpr const char* spalten = "1 0 -1 -1 2\n 34 40\n";
  constexpr int k04[] = {0, 1, 2, 3, 4};
  constexpr int k05[] = {0, 1, 2, 3, 4, 5};
  constexpr int k046[] = {0, 1, 2, 3, 4, 6};
  ZEV_setFlags(r, 896);
  ZEV_reserveSpaceCM(r, 6.0f);
  Print_If_Open(r, "#SHOWTABLE\n1 1 0\n Lastfaktoren (Hochbau) des nationalen Anhangs\n");
  Titel_Ende(r);
  Gamma_Tabelle(r, NAD_SIT_STAENDIG, spalten, 33, p->gamma_hochbau[0], Hochbau_Arten, k04, 5, -1);
  Rechte_Spalte(r, 9.5f);
  Gamma_Tabelle(r, NAD_SIT_AUSSERGEWOEHNLICH, spalten, 33, p->gamma_hochbau[1], Hochbau_Arten, k05, 6, -1);
  Linke_Spalte(r);
  ZEV_reserveSpaceCM(r, 5.0f);
  ZEV_storeYPosition(r, 4);
  Gamma_Tabelle(r, NAD_SIT_ERDBEBEN, spalten, 33, p->gamma_hochbau[2], Hochbau_Arten, k046, 6, -1);
  Rechte_Spalte(r, 9.5f);
  Gamma_Tabelle(r, NAD_SIT_GEBRAUCH, spalten, 33, p->gamma_hochbau[3], Hochbau_Arten, k04, 5, -1);
  Linke_Spalte(r);

  ZEV_reserveSpaceCM(r, 8.0f);
  Print_If_Open(r, "#SHOWTABLE\n0 1 1\n %sKombinationsbeiwerte\n", "╬H"_cp);
  Print_If_Open(r, " Die Werte in der %s-Spalte sind die %s-Werte für die Erdbebenbemessungssituation\n"_cp,
                "ψ╬\\2E╬r"_cp, "ψ╬\\2╬r"_cp);
  Print_If_Open(r, "1 0 -1 -1 4\n 30 41 47 53\n");
  // ("Kategorie" right of the column rule after the actions' names, as the categories below it)
  Print_If_Open(r, " %-31s%-9s   %s    %s    %s   %s\n", "Einwirkung", "Kategorie", "ψ╬\\0╬r"_cp,
                "ψ╬\\1╬r"_cp, "ψ╬\\2╬r"_cp, "ψ╬\\2E╬r"_cp);
  for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k) {
    const double* s = p->psi_hochbau[k];
    Print_If_Open(r, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", Hochbau_Kategorien[k].text,
                  Hochbau_Kategorien[k].kategorie, s[0], s[1], s[2], s[3]);
  }
  Print_If_Open(r, "#END_OF_TEXT\n");

  Print_If_Open(r, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  Print_If_Open(r, " %sAnmerkung:%s Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"_cp,
                "╬H"_cp, "╬r"_cp);
  Print_If_Open(r, "            sind nicht Teil der EN 1990 (Eurocode).\n");
  Print_If_Open(r, "#END_OF_TEXT\n");
  ZEV_resetMaxMargin(r);
}

void Psi_Kopf(FILE* r, const char* titel, const char* spalten, int breite) {
  Print_If_Open(r, "#SHOWTABLE\n0 1 0\n %s%s\n", "╬H"_cp, titel);
  Print_If_Open(r, "%s", spalten);
  Print_If_Open(r, " %-*s   %s    %s    %s\n", breite, "Einwirkung", "ψ╬\\0╬r"_cp, "ψ╬\\1╬r"_cp, "ψ╬\\2╬r"_cp);
}

// The bridge half's pair of partial-factor tables side by side: their rows (the longest action
// is 36 characters) are wider than half the text width, so each table stands in a column of
// 8.5 cm (set a little smaller to fit it), the left one ending 9.0 cm from the right edge and the
// right one beginning there: a gap of 0.5 cm between them.
constexpr float Bruecke_Spalte = 8.5f;
constexpr float Bruecke_Rechts = 9.0f;

void Bruecke_Linke_Tabelle(FILE* r) { ZEV_setMarginsCM(r, 2, 0, Bruecke_Rechts); }

void Bruecke_Rechte_Spalte(FILE* r) {
  Print_If_Open(r, "#END_OF_TEXT\n");
  ZEV_restoreYPosition(r, 4);
  ZEV_setMarginsCM(r, 65539, Bruecke_Spalte, 0);  // a column of 8.5 cm at the right edge
}

void Bruecke_Haelfte(FILE* r, const NadEc0* p) {
  constexpr const char* spalten = "1 0 -1 -1 2\n 38 44\n";
  constexpr int k010[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ZEV_setFlags(r, 896);
  ZEV_reserveSpaceCM(r, 6.0f);
  if (!Is_Nad_Alle_Regeln_Sichtbar())
    Print_If_Open(r, "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"_cp);
  Print_If_Open(r, "#SHOWTABLE\n1 1 0\n Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_cp);
  Titel_Ende(r);
  Bruecke_Linke_Tabelle(r);
  Gamma_Tabelle(r, NAD_SIT_STAENDIG, spalten, 37, p->gamma_bruecke[0], Bruecke_Arten, k010, 11, 12);
  Bruecke_Rechte_Spalte(r);
  Gamma_Tabelle(r, NAD_SIT_AUSSERGEWOEHNLICH, spalten, 37, p->gamma_bruecke[1], Bruecke_Arten, k010, 11, 12);
  Linke_Spalte(r);
  ZEV_reserveSpaceCM(r, 5.0f);
  ZEV_storeYPosition(r, 4);
  Bruecke_Linke_Tabelle(r);
  Gamma_Tabelle(r, NAD_SIT_ERDBEBEN, spalten, 37, p->gamma_bruecke[2], Bruecke_Arten, k010, 11, 12);
  Bruecke_Rechte_Spalte(r);
  Gamma_Tabelle(r, NAD_SIT_GEBRAUCH, spalten, 37, p->gamma_bruecke[3], Bruecke_Arten, k010, 11, 12);
  Linke_Spalte(r);

  ZEV_storeYPosition(r, 4);
  ZEV_reserveSpaceCM(r, 11.0f);
  constexpr const char* spalten3 = "1 0 -1 -1 3\n 34 40 46\n";
  Psi_Kopf(r, "Kombinationsbeiwerte Straßenbrücken"_cp, spalten3, 33);
  for (int k = 0; k < NAD_EC0_STRASSE; ++k)
    Print_If_Open(r, " %-33s %5.2lf %5.2lf %5.2lf\n", Strasse[k].text, p->psi_strasse[k][0], p->psi_strasse[k][1],
                  p->psi_strasse[k][2]);
  Print_If_Open(r, "#END_OF_TEXT\n");
  Psi_Kopf(r, "Kombinationsbeiwerte Fußgängerbrücken"_cp, spalten3, 33);
  for (int k = 0; k < NAD_EC0_FUSSWEG; ++k)
    Print_If_Open(r, " %-37s %5.2lf %5.2lf %5.2lf\n", Fussweg[k].text, p->psi_fussweg[k][0], p->psi_fussweg[k][1],
                  p->psi_fussweg[k][2]);
  Rechte_Spalte(r, 9.0f);

  ZEV_reserveSpaceCM(r, 12.0f);
  Psi_Kopf(r, "Kombinationsbeiwerte Eisenbahnbrücken"_cp, "1 0 -1 -1 3\n 35 41 47\n", 34);
  // The texts' column is 34 printed characters wide; a switch (0xCE and the byte after it) prints
  // nothing, so a text with switches is padded by their bytes more (the last five texts carry
  // index and exponent switches).
  const auto breite = [](const char* text) {
    int n = 34;
    for (const char* c = text; *c; ++c)
      if (static_cast<unsigned char>(*c) == 0xCE && c[1] != 0) n += 2, ++c;
    return n;
  };
  for (int k = 0; k < NAD_EC0_EISENBAHN; ++k) {
    const double* s = p->psi_eisenbahn[k];
    if (k == 0 || k == 1 || k == 8) {
      // ψ1 of these rows is the track factor α (EN 1990, Table A2.3)
      Print_If_Open(r, " %-34s %5.2lf   a   %5.2lf\n", Eisenbahn[k].text, s[0], s[2]);
    } else if (k >= NAD_EC0_EISENBAHN - 5) {
      Print_If_Open(r, " %-*s %5.2lf %5.2lf %5.2lf\n", breite(Eisenbahn[k].text), Eisenbahn[k].text, s[0], s[1],
                    s[2]);
    } else {
      Print_If_Open(r, " %-34s %5.2lf %5.2lf %5.2lf\n", Eisenbahn[k].text, s[0], s[1], s[2]);
    }
    if (Eisenbahn[k].zweite_zeile) Print_If_Open(r, " %-34s\n", Eisenbahn[k].zweite_zeile);
  }
  Print_If_Open(r, "#END_OF_TEXT\n");

  Print_If_Open(r, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  Print_If_Open(r, " %sa %s %4.2lf wenn nur 1 Gleis belastet wird\n", "╬H"_cp, "╬r"_cp, p->alpha_gleise[0]);
  Print_If_Open(r, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", p->alpha_gleise[1]);
  Print_If_Open(r, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", p->alpha_gleise[2]);
  Print_If_Open(r, "    belastet werden\n#END_OF_TEXT\n");
  ZEV_setMarginsCM(r, 1, 0, 0);
  ZEV_resetMaxMargin(r);
}

}  // namespace

void Init_Nad_Ec0(NadEc0* p) {
  if (p == nullptr) return;
  std::memset(p, 0, sizeof *p);
  for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s) {
    for (int k = 0; k < NAD_EC0_HOCHBAU_ARTEN; ++k)
      for (int j = 0; j < 2; ++j) p->gamma_hochbau[s][k][j] = Hochbau_Arten[k].g[s][j];
    for (int k = 0; k < NAD_EC0_BRUECKE_ARTEN; ++k)
      for (int j = 0; j < 2; ++j) p->gamma_bruecke[s][k][j] = Bruecke_Arten[k].g[s][j];
  }
  for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k)
    for (int j = 0; j < 4; ++j) p->psi_hochbau[k][j] = Hochbau_Kategorien[k].psi[j];
  for (int k = 0; k < NAD_EC0_STRASSE; ++k)
    for (int j = 0; j < 3; ++j) p->psi_strasse[k][j] = Strasse[k].psi[j];
  for (int k = 0; k < NAD_EC0_FUSSWEG; ++k)
    for (int j = 0; j < 3; ++j) p->psi_fussweg[k][j] = Fussweg[k].psi[j];
  for (int k = 0; k < NAD_EC0_EISENBAHN; ++k)
    for (int j = 0; j < 3; ++j) p->psi_eisenbahn[k][j] = Eisenbahn[k].psi[j];
  for (int j = 0; j < 3; ++j) p->alpha_gleise[j] = Alpha_Gleise[j];
}

void Write_Nad_Ec0(FILE* f, const NadEc0* p) {
  if (f == nullptr || p == nullptr) return;
  for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s)
    for (int k = 0; k < NAD_EC0_HOCHBAU_ARTEN; ++k)
      std::fprintf(f, " %.2f %.2f\n", p->gamma_hochbau[s][k][0], p->gamma_hochbau[s][k][1]);
  for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k)
    std::fprintf(f, " %.2f %.2f %.2f\n", p->psi_hochbau[k][0], p->psi_hochbau[k][1], p->psi_hochbau[k][2]);
  std::fprintf(f, " %d\n", NAD_EC0_VERSION);
  for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s)
    for (int k = 0; k < NAD_EC0_BRUECKE_ARTEN; ++k)
      std::fprintf(f, " %.2f %.2f\n", p->gamma_bruecke[s][k][0], p->gamma_bruecke[s][k][1]);
  auto tripel = [f](const double (*rows)[3], int n) {
    for (int k = 0; k < n; ++k) std::fprintf(f, " %.2f %.2f %.2f\n", rows[k][0], rows[k][1], rows[k][2]);
  };
  tripel(p->psi_strasse, NAD_EC0_STRASSE);
  tripel(p->psi_fussweg, NAD_EC0_FUSSWEG);
  tripel(p->psi_eisenbahn, NAD_EC0_EISENBAHN);
  tripel(&p->alpha_gleise, 1);
  for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k) std::fprintf(f, " %.2f", p->psi_hochbau[k][3]);
}

int Read_Nad_Ec0(FILE* f, NadEc0* p, int neu) {
  if (f == nullptr || p == nullptr) return NAD_LESEN_FEHLER;
  int kopf_version = 1;
  if (!neu) {
    kopf_version = 0;
    if (Find_Nad_Abschnitt(f, " Lastfaktoren", "#NAD", &kopf_version) != 1) return NAD_LESEN_FEHLT;
  }
  if (!Lies_Paare(f, p->gamma_hochbau[0], 0, NAD_EC0_HOCHBAU_ARTEN - 1)) return NAD_LESEN_FEHLER;
  if (neu || kopf_version > 0)
    for (int s = 1; s < NAD_EC0_SITUATIONEN; ++s)
      if (!Lies_Paare(f, p->gamma_hochbau[s], 0, NAD_EC0_HOCHBAU_ARTEN - 1)) return NAD_LESEN_FEHLER;
  for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k)
    for (int j = 0; j < 3; ++j)
      if (!Nad_Lies_Double(f, &p->psi_hochbau[k][j])) return NAD_LESEN_FEHLER;
  // Sets written before the bridge values end here: version 2 with recommended bridge values.
  p->version = 2;
  int v = 0;
  if (!Nad_Lies_Int(f, &v)) return NAD_LESEN_OK;
  p->version = v;
  if (v > NAD_EC0_VERSION) return NAD_LESEN_NEUER;
  for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s) {
    if (v >= 4) {
      if (!Lies_Paare(f, p->gamma_bruecke[s], 0, NAD_EC0_BRUECKE_ARTEN - 1)) return NAD_LESEN_FEHLER;
    } else {
      // Version 3 and lower have no pedestrian traffic (kind 7): it takes the road-traffic pair.
      if (!Lies_Paare(f, p->gamma_bruecke[s], 0, 6) || !Lies_Paare(f, p->gamma_bruecke[s], 8, 14))
        return NAD_LESEN_FEHLER;
      p->gamma_bruecke[s][7][0] = p->gamma_bruecke[s][6][0];
      p->gamma_bruecke[s][7][1] = p->gamma_bruecke[s][6][1];
    }
  }
  if (!Lies_Tripel(f, p->psi_strasse, NAD_EC0_STRASSE) || !Lies_Tripel(f, p->psi_fussweg, NAD_EC0_FUSSWEG) ||
      !Lies_Tripel(f, p->psi_eisenbahn, NAD_EC0_EISENBAHN) || !Lies_Tripel(f, &p->alpha_gleise, 1))
    return NAD_LESEN_FEHLER;
  if (v >= 5)
    for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k)
      if (!Nad_Lies_Double(f, &p->psi_hochbau[k][3])) return NAD_LESEN_FEHLER;
  return NAD_LESEN_OK;
}

int Print_Nad_Lastfaktoren(FILE* r) {
  const NadEc0* p = Get_Nad_Ec0();
  if (Is_Nad_Regel_Sichtbar(0, 0)) Hochbau_Haelfte(r, p);
  if (!Is_Nad_Regel_Sichtbar(0, 1)) return 0;
  Bruecke_Haelfte(r, p);
  return 1;
}
