// The check sections of the results text from hand-filled result records: masonry utilisations
// by depth, checks at the check points, limit-load check and summary; concrete results by depth,
// crack, stress and summary sections, checks at the check points and the closing summary. The
// mark-up is read back through the strict reader.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <vector>

#include "base/allocation.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "report/check_lines.h"
#include "report/check_text.h"
#include "report/concrete_sections.h"
#include "report/design_values.h"
#include "report/masonry_sections.h"
#include "report/wall_results.h"
#include "report_test_support.h"
#include "wallcalc/check_points.h"
#include "zev/string_length.h"
#include "text/cp850.h"

namespace {

using namespace report_test;

// Every line of every table (titles and content) as one text, in order.
std::string All_Lines(const ZevDocument& doc) {
  std::string s;
  for (const ZevBlock& b : doc.blocks) {
    if (b.kind != ZEV_BLOCK_TABLE) continue;
    for (const std::string& l : b.table.titles) s += l + "\n";
    for (const std::string& l : b.table.head) s += l + "\n";
    for (const std::string& l : b.table.lines) s += l + "\n";
  }
  return s;
}

// The text from the first line holding `from` up to (not including) the next line holding
// `to` (the end when there is none).
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t a = text.find(from);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(to, a + from.size());
  return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The left margins set by the layout lines, in order.
std::vector<double> Left_Margins(const ZevDocument& doc) {
  std::vector<double> v;
  for (const ZevBlock& b : doc.blocks)
    if (b.kind == ZEV_BLOCK_LAYOUT && b.layout.call == "setMarginsCM") v.push_back(b.layout.numbers[1]);
  return v;
}

class CheckSections : public ReportTest {
 protected:
  // Five result points of the 2.75 m wall: 0, 0.7, 1.4, 2.1, 2.75 m below the head.
  static constexpr int N = 5;
  static constexpr double Z[N] = {0.0, 0.7, 1.4, 2.1, 2.75};

  void Make_Points(Kellerwand* w) {
    KellerwandErgebnisse& r = w->Ergebnisse;
    r.n_punkte = N;
    r.punkt_z = static_cast<double*>(QWTCalloc("test", __LINE__, "null", N, sizeof(double)));
    r.punkt_tiefe = static_cast<double*>(QWTCalloc("test", __LINE__, "null", N, sizeof(double)));
    r.stb_punkte =
        static_cast<StbPunktErgebnis*>(QWTCalloc("test", __LINE__, "null", N, sizeof(StbPunktErgebnis)));
    r.mw_punkte =
        static_cast<MwPunktErgebnis*>(QWTCalloc("test", __LINE__, "null", N, sizeof(MwPunktErgebnis)));
    for (int i = 0; i < N; ++i) r.punkt_z[i] = r.punkt_tiefe[i] = Z[i];
    for (double& z : r.einfuegekoten) z = -1.0;
    // Depths as the calculation prints them: from the ground level, t = 0.30 m below the head.
    w->ErddruckParam.oben = -w->Freihoehe;
    w->ErddruckParam.fuss = w->Wandhoehe - w->Freihoehe;
    for (KellerwandPunkt* p :
         {&r.knickpunkt, &r.max_querkraft, &r.max_moment, &r.max_bewehrung, &r.max_druckausnutzung, &r.bei_z})
      *p = {-1, 0.0};
  }

  void All_Print_Flags(Kellerwand* w) {
    KellerwandDruck& d = w->Druck;
    d = {};
    d.Druck_Allgemein = d.Druck_Nachweise = d.Druck_Nachweise_Grafik = d.Druck_Nachweise_Tabelle = 1;
    d.Druck_Situation_Staendig = 1;
    d.Druck_Wandkopf = d.Druck_Wandfuss = d.Druck_Wandmitte = d.Druck_Bei_Z = 1;
    d.Druck_Fazit = 1;
  }

  // A concrete wall whose design gives at every point i: A_s0 = 1.88 (minimum), ΔA_si = 0.5·i,
  // ΔA_sa = 0.25·i, A_si = 1.88 + 0.5·i, A_sa = 1.88 + 0.25·i; V_Ed = 20 + 10·i,
  // V_Rd,ct = 45 (V_Ed > V_Rd,ct from point 3 on).
  Kellerwand* Concrete_Wall() {
    Kellerwand* w = Small_Wall();
    w->Material = KW_STAHLBETON;
    All_Print_Flags(w);
    Make_Points(w);
    KellerwandErgebnisse& r = w->Ergebnisse;
    for (int i = 0; i < N; ++i) {
      StbPunktErgebnis& p = r.stb_punkte[i];
      StbSituationErgebnis& g = p.situation[0];
      g.mindestbewehrung[0] = g.mindestbewehrung[1] = 1.88;
      g.mehrbewehrung[0] = 0.5 * i;
      g.mehrbewehrung[1] = 0.25 * i;
      g.bewehrung[0] = 1.88 + 0.5 * i;
      g.bewehrung[1] = 1.88 + 0.25 * i;
      g.bewehrung[2] = i >= 3 ? 2.5 : 0.0;
      StbSchubErgebnis& x = p.schub[0];
      x.A_sbi = 0.1 + 0.5 * i;
      x.A_sba = 0.2 + 0.25 * i;
      x.min_A_si = x.min_A_sa = 1.88;
      x.N_Ed = -30.0 - i;
      x.M_Ed = 4.0 * i;
      x.d = 26.0;
      x.x = 3.1;
      x.z = 24.9;
      x.V_Ed = 20.0 + 10.0 * i;
      x.V_Rd_ct = 45.0;
      x.theta = 40.0;
      x.V_Rd_max = 400.0;
      x.V_Ed_V_Rd_max = x.V_Ed / 400.0;
      for (StbNachweisErgebnis* k : {&p.riss, &p.spannung}) {
        for (int j = 0; j < 2; ++j) {
          k->mindestbewehrung[j] = g.bewehrung[j];
          k->bewehrung[j] = g.bewehrung[j] + 0.3;
          k->mehrbewehrung[j] = 0.3;
        }
      }
      p.zwang[0] = p.zwang[1] = 2.0;
      p.riss_werte = {1.1,  1.2,  180.0, 190.0, i == 2 ? 0.0 : 14.0, i == 2 ? 0.0 : 16.0,
                      0.21, 0.22, -25.0, 8.0};
      p.spannungs_werte = {210.0, 220.0, -5.5, -28.0, 9.0, 210.0, 220.0, -5.5};
      p.max_bewehrung[0] = p.riss.bewehrung[0];
      p.max_bewehrung[1] = p.riss.bewehrung[1];
      p.max_schub = g.bewehrung[2];
    }
    r.max_bewehrung = {3, Z[3]};
    r.max_moment = {2, Z[2]};
    r.bei_z = {1, Z[1]};
    r.stb.max_A_si = r.stb_punkte[4].max_bewehrung[0];
    r.stb.max_A_sa = r.stb_punkte[4].max_bewehrung[1];
    r.stb.max_a_sb = 2.5;
    return w;
  }

  WallPrintSwitches Concrete_Switches() {
    WallPrintSwitches s{};
    s.Ausgabe_Biegung = s.Ausgabe_Schub = s.Ausgabe_Riss = s.Ausgabe_Riss_Zwang = s.Ausgabe_Riss_Last = 1;
    s.Ausgabe_Spannung = s.Ausgabe_Spannung_Stahl = s.Ausgabe_Spannung_Beton = 1;
    return s;
  }

  std::string Concrete_Text(Kellerwand* w, const WallPrintSwitches& s) {
    // The crack check's total of each point as the run hands it over, from the records as set.
    for (int i = 0; i < w->Ergebnisse.n_punkte; ++i) Set_Kellerwand_Riss_Gesamt(w->Ergebnisse.stb_punkte[i]);
    return Written([&](FILE* f) {
      WallResultsContext c = Make_Wall_Results_Context(w);
      ReinforcementMaxima m;
      Write_Concrete_Results_By_Depth(f, c, s, m);
      if (!Write_Crack_Stress_Summary_By_Depth(f, c, s, m)) return;
      Write_Concrete_Check_Points(f, c, s, m);
      Write_Concrete_Closing_Summary(f, c, s, m);
    });
  }

  // A masonry wall: compression U at the points 0.412, 0.530, 0.955, 0.610, 0.873; shear
  // U_s = 0.1·(i + 1); bending tension U_z = 0.05·(i + 1); the maximum compression utilisation
  // at point 2.
  Kellerwand* Masonry_Wall() {
    Kellerwand* w = Small_Wall();
    w->Material = KW_MAUERWERK;
    All_Print_Flags(w);
    Make_Points(w);
    KellerwandErgebnisse& r = w->Ergebnisse;
    const double U[N] = {0.412, 0.530, 0.955, 0.610, 0.873};
    for (int i = 0; i < N; ++i) {
      MwPunktErgebnis& p = r.mw_punkte[i];
      p.U_k = 0.2 + 0.1 * i;
      p.e_k = 0.01 * (i + 1);
      p.N_Ek = -40.0 - i;
      p.M_Ek = 0.5 * i;
      // N_Rd from U = N_Ed / N_Rd with N_Ed = −(50 + 5i).
      const double N_Ed = -(50.0 + 5.0 * i);
      p.druck[0] = {MW_PUNKT_GEFUEHRT, U[i], 0.02, N_Ed, 1.0 + i, 0.8, N_Ed / U[i]};
      p.schub[0] = {MW_PUNKT_GEFUEHRT,           0.1 * (i + 1), 0.02,  N_Ed, 1.0 + i, 3.0 + i,
                    (3.0 + i) / (0.1 * (i + 1)), 0.12,          3650.0};
      p.biegezug[0] = {MW_PUNKT_GEFUEHRT, 0.02, N_Ed, 1.0 + i, 0.05 * (i + 1), 0.3 * (i + 1), 6.0, 0.1};
    }
    r.max_druckausnutzung = {2, Z[2]};
    r.max_querkraft = {4, Z[4]};
    r.bei_z = {3, Z[3]};
    r.knickpunkt = {2, Z[2]};
    r.mw_knicken[0].situation[0] = {MW_PUNKT_GEFUEHRT, 0.640, 0.015, -60.0, 1.5, 0.7, -93.75};
    r.mw.U_max = 0.955;
    r.mw.z_max = Z[2];
    r.mw.stelle_max = MwStelle{2};
    std::snprintf(r.mw.nachweis, sizeof r.mw.nachweis, "%s",
                  "Nachweis für zentrische und exzentrische Druckbeanspruchung"_cp);
    r.mw.nachweis_art = MwNachweisArt::Druck;
    r.mw.schlankheit = 9.17;
    r.mw_knicken[0].schlankheit[0] = 9.17;  // the buckling check's own, at its point
    return w;
  }

  WallPrintSwitches Masonry_Switches() {
    WallPrintSwitches s{};
    s.Ausgabe_Mw_Druck = s.Ausgabe_Mw_Schub = s.Ausgabe_Mw_Biegezug = s.Ausgabe_Mw_Knicken = 1;
    s.Ausgabe_Mw_Grenzlast = s.Ausgabe_Mw_Exzentrizitaet = s.Ausgabe_Mw_GZT = 1;
    return s;
  }

  std::string Masonry_Text(Kellerwand* w, const WallPrintSwitches& s) {
    return Written([&](FILE* f) {
      WallResultsContext c = Make_Wall_Results_Context(w);
      Write_Masonry_Results_By_Depth(f, c, s);
      const MasonryVerdict v = Decide_Masonry_Verdict(c, s);
      Write_Masonry_Check_Points(f, c, v);
      Write_Masonry_Limit_Load_And_Summary(f, c, s, v);
    });
  }
};

// ---------------------------------------------------------------------------------------------
// Utilisation and its relation to 1

TEST(UtilisationText, TheSignFollowsThePrintedValue) {
  struct Case {
    double U;
    const char* value;
    const char* sign;
    bool failed;
  } cases[] = {
      {0.732, "0.732", "<", false},     {1.0, "1.000", "\xF3", false},
      {0.9996, "1.000", "\xF3", false},  // prints 1.000: "≤", never "1.000 < 1"
      {1.0004, "1.001", ">", true},      // above 1 rounds up: never "1.000" for a failure
      {1.2345, "1.234", ">", true},     {-1.0, "-1.000", "<", true},  // an invalid utilisation is a failure
  };
  for (const Case& k : cases) {
    const UtilisationText t = Get_Utilisation_Text(k.U);
    EXPECT_EQ(t.value, k.value) << k.U;
    EXPECT_STREQ(t.sign, k.sign) << k.U;
    EXPECT_EQ(t.failed, k.failed) << k.U;
  }
}

// ---------------------------------------------------------------------------------------------
// Masonry

// A check point's line longer than the width at body size is broken where a reader expects it
// (before a note in parentheses, after ": " or "; ", at a gap), else at a blank, never within
// parentheses; further lines two cells deeper. Widths of 20 cells (the mark-up's leading blank
// is not printed: a line of 21 characters fills 20 cells).
TEST_F(CheckSections, LongCheckLinesBreakWhereAReaderExpects) {
  struct Fall {
    const char* zeile;
    std::vector<std::string> teile;
  } faelle[] = {
      {"   short line", {"   short line"}},
      {"   abc def (note here)", {"   abc def", "     (note here)"}},
      {"   Grund: aaaa bbbb; cccc dddd", {"   Grund: aaaa bbbb;", "     cccc dddd"}},
      {"   aaaa; bbbb cccc dddd eeee", {"   aaaa;", "     bbbb cccc dddd", "     eeee"}},
      {"   eins zwei drei vier fuenf", {"   eins zwei drei", "     vier fuenf"}},
      {"   x (aaa bbb ccc ddd eee fff)", {"   x", "     (aaa bbb ccc ddd eee fff)"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    EXPECT_EQ(Fit_Check_Line(f.zeile, 20), f.teile);
  }
}

TEST_F(CheckSections, MasonryUtilisationOfEachCheckAtHeadFootAndMaximum) {
  Kellerwand* w = Masonry_Wall();
  const std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
  // Head at −t = −0.30 m, foot at H − t = 2.45 m, maximum compression at 1.40 − 0.30 = 1.10 m.
  const std::string head =
      Between(text, "Standsicherheitsnachweise am Wandkopf (z = -0.30 m)"_zev, "Standsicherheitsnachweise");
  const std::string foot =
      Between(text, "Standsicherheitsnachweise am Wandfuß (z = 2.45 m)"_zev, "Standsicherheitsnachweise");
  const std::string max =
      Between(text, "Standsicherheitsnachweise bei z = 1.10 m (maximale Druckausnutzung)"_zev,
              "Standsicherheitsnachweise");
  ASSERT_FALSE(head.empty()) << text;
  ASSERT_FALSE(foot.empty());
  ASSERT_FALSE(max.empty());
  const std::string ok = std::string("  ") + REPORT_ARROW + "  Nachweis erbracht";
  EXPECT_NE(head.find("Ausnutzung U = 0.412 < 1" + ok), std::string::npos) << head;
  EXPECT_NE(head.find("Ausnutzung U = 0.100 < 1" + ok), std::string::npos);  // shear
  EXPECT_NE(foot.find("Ausnutzung U = 0.873 < 1" + ok), std::string::npos);
  EXPECT_NE(foot.find("Ausnutzung U = 0.500 < 1" + ok), std::string::npos);
  EXPECT_NE(max.find("Ausnutzung U = 0.955 < 1" + ok), std::string::npos);
  EXPECT_NE(max.find("Ausnutzung U = 0.150 < 1" + ok), std::string::npos);  // bending tension
  // Bending tension only at the inner points, never at head or foot.
  EXPECT_EQ(head.find("Biegezug"), std::string::npos);
  EXPECT_EQ(foot.find("Biegezug"), std::string::npos);
  // N_Rd = N_Ed / U: at the head 50 / 0.412 = 121.36 kN/m > 50.00.
  EXPECT_NE(head.find("N╬\\Rd╬r = 121.36 kN/m  >  N╬\\Ed╬r = 50.00 kN/m"_zev), std::string::npos);
  // The compression table has one row per point with U and Φ.
  const std::string table = Between(text, "z      U       N╬\\Ed╬r"_zev, "Nachweis");
  EXPECT_NE(table.find("-0.30  0.412"), std::string::npos) << table;
  EXPECT_NE(table.find(" 1.10  0.955"), std::string::npos);
  // The buckling check at the middle of the backfill height (1.10 m).
  const std::string buckling =
      Between(text, "Knicksicherheitsnachweis in Mitte der Anschütthöhe (z = 1.10 m)"_zev, "Grenzlast");
  EXPECT_NE(buckling.find("Ausnutzung U = 0.640 < 1"), std::string::npos) << text;
  EXPECT_NE(buckling.find("Schlankheit λ = 9.17"_zev), std::string::npos);
}

// The closing's note on partial restraint names each end that the design takes as partly
// restrained: a wall held at both ends with 50 % at the foot and none at the head names the
// foundations alone.
TEST_F(CheckSections, MasonryRestraintNoteNamesEachRestrainedEnd) {
  struct Fall {
    double kopf, fuss;
    const char* note;  // null: no note
  };
  for (const Fall& f : {Fall{0.0, 50.0, "(Fundamente)"}, Fall{25.0, 60.0, "(Deckenplatten, Fundamente)"},
                        Fall{25.0, 0.0, "(Deckenplatten)"}, Fall{0.0, 0.0, nullptr}}) {
    SCOPED_TRACE(f.fuss);
    Kellerwand* w = Masonry_Wall();
    ASSERT_EQ(w->Zweiseitig, 1);
    w->Lagerungsart = 1;
    w->EinspanngradKopf = f.kopf;
    w->EinspanngradFuss = f.fuss;
    const std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
    const std::size_t k = text.find("Teileinspannung durch angrenzende Bauteile");
    if (f.note == nullptr) {
      EXPECT_EQ(k, std::string::npos) << text;
      continue;
    }
    ASSERT_NE(k, std::string::npos) << text;
    EXPECT_EQ(text.compare(k + 43, std::string(f.note).size(), f.note), 0) << text.substr(k, 80);
  }
}

TEST_F(CheckSections, MasonryFailingChecksShowTheirFailure) {
  Kellerwand* w = Masonry_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.mw_punkte[0].druck[0].flags |= MW_PUNKT_ED_UEBER_D3;  // head: e_d > d/3
  r.mw_punkte[4].druck[0].U = 1.0004;                     // foot: just above 1
  r.mw_punkte[1].schub[0].flags = 0;                      // not carried out
  r.mw_punkte[2].druck[0].U = 0.9996;                     // passes, prints 1.000
  const std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
  const std::string head = Between(text, "am Wandkopf", "Standsicherheitsnachweise");
  const std::string compression = Between(head, "Druckbeanspruchung", "Schubbeanspruchung");
  EXPECT_NE(compression.find("Nachweis kann nicht erbracht werden"), std::string::npos) << head;
  EXPECT_EQ(compression.find("Nachweis erbracht"), std::string::npos);
  const std::string foot =
      Between(Between(text, "am Wandfu", "Standsicherheitsnachweise"), "Druckbeanspruchung", "Schub");
  EXPECT_NE(foot.find("Ausnutzung U = 1.001 > 1  !! Nachweis ╬Hnicht╬r erfüllt !!"_zev), std::string::npos)
      << foot;
  const std::string max =
      Between(Between(text, "maximale Druckausnutzung", "Standsicherheitsnachweise"), "Druck", "Schub");
  EXPECT_NE(max.find("Ausnutzung U = 1.000 \xF3 1"), std::string::npos) << max;
  EXPECT_EQ(text.find("U = 1.000 <"), std::string::npos);
  // The table remarks: e_d > d/3 at the head, U > 1 at the foot, "nicht geführt" for shear.
  EXPECT_NE(text.find("-0.30  0.412   -50.00     1.00    2.0  0.800    -121.36  e╬\\d╬r > d/3"_zev),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" ╬HU > 1╬r"_zev), std::string::npos);
  EXPECT_NE(text.find(" nicht geführt !"_zev), std::string::npos);
}

// Issue 60: failures that have no ratio to print. The calculation keeps a utilisation of 10 and
// more as it is (20.2: N_Rd = 3.73 < N_Ed = 75.38 kN/m) and one without a ratio as −1 with the
// reason in the flags (a tensile force, the checks not run). The lines say "U > 10" and name the
// reason, the tables print "> 10" and "--", never "-1.000 < 1" or "20.200"; the summary of the
// unsafe wall names the first of them the report prints where it failed: the points print in the
// order head, foot, largest compression utilisation (point 2), given depth (point 3), so the
// foot's shear (a tensile force) comes before the compression of point 2 (U > 10) that the
// calculation kept; the compression is named after it, as every other check that failed.
TEST_F(CheckSections, MasonryFailuresWithoutARatioSayWhy) {
  Kellerwand* w = Masonry_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  MwDruckErgebnis& max = r.mw_punkte[2].druck[0];
  max = {MW_PUNKT_GEFUEHRT | MW_PUNKT_FEHLER, 75.38 / 3.73, 0.149, -75.38, -11.26, 0.004, -3.73};
  r.mw_punkte[4].schub[0].flags |= MW_PUNKT_ZUG;  // foot: tensile normal force
  r.mw_punkte[4].schub[0].U_s = -1.0;
  r.mw_punkte[3].druck[0].U = 10.0;  // a resistance of 0: exactly 10
  r.mw.U_max = max.U;
  r.mw.flags = KW_MW_FEHLER;
  const std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
  const std::string at_max =
      Between(Between(text, "maximale Druckausnutzung", "Standsicherheitsnachweise"), "Druck", "Schub");
  EXPECT_NE(at_max.find("aufnehmbare Kraft N╬\\Rd╬r = 3.73 kN/m  <  N╬\\Ed╬r = 75.38 kN/m"_zev), std::string::npos)
      << at_max;
  EXPECT_NE(at_max.find("Ausnutzung U > 10  !! Nachweis ╬Hnicht╬r erfüllt !!"_zev), std::string::npos) << at_max;
  const std::string foot_shear = Between(Between(text, "am Wandfu", "Standsicherheitsnachweise"), "Schub", "planm");
  EXPECT_NE(foot_shear.find("Zugkraft N╬\\Ed╬r > 0 (Mauerwerk nimmt keinen Zug auf)"_zev), std::string::npos)
      << foot_shear;
  EXPECT_EQ(foot_shear.find("Ausnutzung"), std::string::npos) << foot_shear;
  EXPECT_NE(text.find("Ausnutzung U \xF2 10  !!"), std::string::npos) << text;  // exactly 10: "≥ 10"
  EXPECT_EQ(text.find("-1.000"), std::string::npos) << text;
  EXPECT_EQ(text.find("20.2"), std::string::npos) << text;
  // The tables: "> 10" and "≥ 10" in the U column, "--" for the tensile shear set.
  EXPECT_NE(text.find("  > 10   -75.38"), std::string::npos) << text;
  EXPECT_NE(text.find("  \xF2 10   -65.00"), std::string::npos) << text;
  EXPECT_NE(text.find("   --     -70.00"), std::string::npos) << text;
  EXPECT_NE(text.find("╬HN╬\\Ed╬r╬H > 0 (Zug)╬r"_zev), std::string::npos) << text;
  // The summary: not ensured, and why.
  EXPECT_NE(text.find("nicht╬r╬H   gewährleistet"_zev), std::string::npos) << text;
  // (the first printed failure first, then every other check that failed)
  const std::size_t shear_reason = text.find("Grund: Nachweis für Schubbeanspruchung bei z = "_zev);
  EXPECT_NE(shear_reason, std::string::npos) << text;
  const std::size_t compression_reason = text.find("Grund: Nachweis für zentrische"_zev);
  EXPECT_NE(compression_reason, std::string::npos) << text;
  EXPECT_GT(compression_reason, shear_reason) << text;
  EXPECT_NE(text.find("nicht erfüllt \n"_zev), std::string::npos) << text;
  // A failure at a point the check points do not print, none of the printed ones failing, is
  // shown under its own heading.
  r.mw_punkte[4].schub[0].flags &= ~MW_PUNKT_ZUG;
  r.mw_punkte[4].schub[0].U_s = 0.5;
  r.mw_punkte[3].druck[0].U = 0.610;
  r.mw_punkte[1].druck[0] = max;
  r.mw.U_max = max.U;
  max.U = 0.955;
  max.flags = MW_PUNKT_GEFUEHRT;
  r.mw.z_max = Z[1];
  r.mw.stelle_max = MwStelle{1};
  r.mw.flags = KW_MW_FEHLER;
  const std::string shown = All_Lines(Parse(Written([&](FILE* f) {
    WallResultsContext c = Make_Wall_Results_Context(w);
    const MasonryVerdict v = Decide_Masonry_Verdict(c, Masonry_Switches());
    Write_Masonry_Check_Points(f, c, v);
    Write_Masonry_Governing_Check(f, c, v);
  })));
  const std::string block = Between(shown, "Maßgebender Nachweis bei z = "_zev, "\x01");  // to the end
  EXPECT_NE(block.find("(nicht erfüllt)"_zev), std::string::npos) << shown;
  EXPECT_NE(block.find("Ausnutzung U > 10  !! Nachweis ╬Hnicht╬r erfüllt !!"_zev), std::string::npos) << block;
  // Every summary that does not declare the wall safe says why.
  struct Fall {
    double U_max;
    int flags;
    const char* grund;
  } faelle[] = {
      // (longer than the frame at body size: the depth goes on in the frame's next line)
      {-1.0, KW_MW_FEHLER, "Grund: Nachweis für zentrische und exzentrische Druckbeanspruchung \n╬{╬R1280}   bei z = "},
      {1.2, 0, "Grund: Nachweis für zentrische und exzentrische Druckbeanspruchung \n╬{╬R1280}   bei z = "},
      {0.5, KW_MW_FEHLER | KW_MW_FEHLER_ROUTINE, "Grund: Fehler bei der Berechnung der Nachweise"},
      {0.5, KW_MW_FEHLER, "Grund: mindestens ein Nachweis ist nicht erfüllt"},
      {0.0, 0, "Grund: keine Ausnutzung ermittelt (kein Nachweis geführt)"},
  };
  for (const Fall& k : faelle) {
    r.mw.U_max = k.U_max;
    r.mw.flags = k.flags;
    const std::string t = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
    EXPECT_NE(t.find(cp850::From_Utf8(k.grund)), std::string::npos) << k.U_max << " " << k.flags;
  }
}

// The closing's governing block shows the record the summary keeps, not one found again by its
// depth and printed utilisation: points 1 and 2 at one depth (a node of the beam, 0.70 m below
// the head, z = 0.40 m), compression U = 0.9551 above (N_Ed = −55.00) and 0.9554 below (N_Ed =
// −60.00), both printed 0.955; the summary keeps the larger, below. No check point prints the
// node's compression (head, foot and the given depth only), so the closing shows it: the lower
// side's forces.
TEST_F(CheckSections, MasonryGoverningBlockShowsTheRecordTheSummaryKeeps) {
  Kellerwand* w = Masonry_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  w->Druck.Druck_Wandmitte = 0;
  r.punkt_z[2] = r.punkt_tiefe[2] = Z[1];
  r.mw_punkte[1].druck[0].U = 0.9551;
  r.mw_punkte[1].druck[0].N_Rd = r.mw_punkte[1].druck[0].N_Ed / 0.9551;
  r.mw_punkte[2].druck[0].U = 0.9554;
  r.mw.U_max = 0.9554;
  r.mw.z_max = Z[1];
  r.mw.stelle_max = MwStelle{2};
  const std::string text = All_Lines(Parse(Written([&](FILE* f) {
    WallResultsContext c = Make_Wall_Results_Context(w);
    const MasonryVerdict v = Decide_Masonry_Verdict(c, Masonry_Switches());
    Write_Masonry_Check_Points(f, c, v);
    Write_Masonry_Governing_Check(f, c, v);
  })));
  const std::string block = Between(text, "Maßgebender Nachweis bei z = 0.40 m"_zev, "\x01");
  EXPECT_NE(block.find("N╬\\Ed╬r = -60.00 kN/m"_zev), std::string::npos) << text;
  EXPECT_EQ(block.find("N╬\\Ed╬r = -55.00 kN/m"_zev), std::string::npos) << block;
}

TEST_F(CheckSections, MasonryUtilisationDiagramsAndLimitLines) {
  Kellerwand* w = Masonry_Wall();
  w->Ergebnisse.mw.flags = KW_MW_SCHLANKHEIT;
  w->Ergebnisse.mw.schlankheit = 26.4;
  WallPrintSwitches s = Masonry_Switches();
  s.Ausgabe_Mw_Schub = 0;
  ZevDocument doc = Parse(Masonry_Text(w, s));
  const std::string text = All_Lines(doc);
  // Compression with bending tension: joined by a blank, no conjunction.
  EXPECT_NE(text.find("Ausnutzungen aus Druck- (U╬\\d╬r) Biegezug- (U╬\\z╬r) beanspruchung"_zev),
            std::string::npos)
      << text;
  EXPECT_GE(Count_Blocks(doc, ZEV_BLOCK_GRAFIC), 2);  // utilisations and eccentricities
  EXPECT_NE(text.find("Schlankheiten λ = h╬\\k╬r/d = 26.40 > 25 nicht zugelassen !"_zev), std::string::npos);
  w->Parameter.Norm = KW_NORM_EUROCODE;
  EXPECT_NE(All_Lines(Parse(Masonry_Text(w, s))).find("26.40 > 27 nicht zugelassen"), std::string::npos);
}

// The utilisation diagram draws ratios only: a stored failure without a ratio (−1) is no
// negative utilisation and a ratio of 20.2 (N_Rd = 3.73 < N_Ed = 75.38 kN/m) is no bar twenty
// times the others; their bands are drawn as bands without ordinates, with no label of either
// number, while the ratios below 10 keep their bars and labels (the largest 0.873 at the foot).
TEST_F(CheckSections, MasonryUtilisationDiagramDrawsNoFailureCodeAsAValue) {
  Kellerwand* w = Masonry_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.mw_punkte[2].druck[0].U = 75.38 / 3.73;
  r.mw_punkte[1].druck[0].U = -1.0;
  r.mw_punkte[3].U_k = -1.0;
  WallPrintSwitches s = Masonry_Switches();
  s.Ausgabe_Mw_Schub = s.Ausgabe_Mw_Biegezug = 0;
  const std::string raw = Masonry_Text(w, s);
  // The value labels of the diagram from `from` on: the texts of its label commands (" 10 x y
  // x y angle <text>"), the text without its enclosing bytes.
  auto labels = [&](const std::string& from) {
    std::vector<std::string> out;
    const std::size_t start = raw.find(from);
    EXPECT_NE(start, std::string::npos) << from;
    if (start == std::string::npos) return out;
    const std::size_t begin = raw.find("#SHOWGRAFIC", start), end = raw.find("#LAYOUT", begin);
    std::istringstream in(raw.substr(begin, end - begin));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(" 10 ", 0) != 0) continue;
      const std::string text = line.substr(line.rfind(' ') + 1);
      out.push_back(text.size() > 2 ? text.substr(1, text.size() - 2) : text);
    }
    return out;
  };
  using testing::Contains;
  using testing::Not;
  const std::vector<std::string> u = labels("Ausnutzungen aus");
  EXPECT_THAT(u, Not(Contains("20.2")));
  EXPECT_THAT(u, Not(Contains("-1.0")));
  // The foot band (0.610 to 0.873) keeps its bar and labels, one decimal.
  EXPECT_THAT(u, Contains("0.9"));
  EXPECT_THAT(u, Contains("0.6"));
  // The eccentricity diagram alike: U_k = −1 at one point; e_k keeps its values.
  const std::vector<std::string> k = labels("planmäßige Exzentrizitäten e"_zev);
  EXPECT_THAT(k, Not(Contains("-1.0")));
  EXPECT_THAT(k, Contains("5.0"));  // e_k = 5 cm at the foot
}

// Without further situations the eccentricity text of a check point is indented by 0.4 cm and
// the margin goes back to 0 after it: the text never sets a negative margin.
TEST_F(CheckSections, MasonryEccentricityIndentIsUndoneWithoutNegativeMargin) {
  Kellerwand* w = Masonry_Wall();
  ZevDocument doc = Parse(Masonry_Text(w, Masonry_Switches()));
  const std::vector<double> margins = Left_Margins(doc);
  for (double m : margins) EXPECT_GE(m, 0.0);
  int indents = 0;
  for (std::size_t k = 0; k + 1 < margins.size(); ++k)
    indents += std::fabs(margins[k] - 0.4) < 1e-6 && margins[k + 1] == 0.0;
  EXPECT_GE(indents, 4);  // head, foot, maximum, given depth
}

// A check the points print as refused ("Nachweis kann nicht erbracht werden") fails the wall's
// stability whatever ratio its record holds and whatever the calculation's summary keeps: each
// record below holds a refusal beside a ratio within 1, the summary its largest utilisation 0.955
// without a failure. The closing is not ensured and names the refused check where it stands.
TEST_F(CheckSections, MasonryPrintedRefusalFailsWhateverItsRatio) {
  struct Case {
    const char* what;
    std::function<void(KellerwandErgebnisse&)> refuse;
    const char* grund;  // the reason, then its depth (from the ground, t = 0.30 m)
    const char* z;
  };
  const Case cases[] = {
      {"compression e_d > d/3 at the given depth",
       [](KellerwandErgebnisse& r) { r.mw_punkte[3].druck[0].flags |= MW_PUNKT_ED_UEBER_D3; },
       "Grund: Nachweis für zentrische und exzentrische Druckbeanspruchung", "bei z = 1.80 m nicht erfüllt"},
      {"buckling Φ ≤ 0 in the middle of the backfill",
       [](KellerwandErgebnisse& r) { r.mw_knicken[0].situation[0].flags |= MW_PUNKT_PHI_NULL; },
       "Grund: Knicksicherheitsnachweis", "bei z = 1.10 m nicht erfüllt"},
      {"shear of a tensile force at the foot",
       [](KellerwandErgebnisse& r) { r.mw_punkte[4].schub[0].flags |= MW_PUNKT_ZUG; },
       "Grund: Nachweis für Schubbeanspruchung", "bei z = 2.45 m nicht erfüllt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = Masonry_Wall();
    c.refuse(w->Ergebnisse);
    ASSERT_TRUE(Masonry_Summary_Names_Governing(w->Ergebnisse.mw));
    const std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
    EXPECT_NE(text.find("Nachweis kann nicht erbracht werden"), std::string::npos) << text;
    const std::size_t frame = text.find("╬{╬R3328}"_zev);
    ASSERT_NE(frame, std::string::npos) << text;
    const std::string closing = text.substr(frame);
    EXPECT_NE(closing.find("Standsicherheit   ╬_nicht╬r╬H   gewährleistet"_zev), std::string::npos) << closing;
    EXPECT_NE(closing.find(cp850::From_Utf8(c.grund)), std::string::npos) << closing;
    EXPECT_NE(closing.find(cp850::From_Utf8(c.z)), std::string::npos) << closing;
    EXPECT_EQ(closing.find("maximale Ausnutzung U = 0.955"), std::string::npos) << closing;
  }
}

TEST_F(CheckSections, MasonryLimitLoadAndSummary) {
  Kellerwand* w = Masonry_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.mw_grenzlast[0] = {MW_PUNKT_GEFUEHRT, 0.5, 40.0, 80.0, 30.0, 160.0, 0, 0.0, 0};
  r.mw_grenzlast[1] = {MW_PUNKT_GEFUEHRT, 0.5, 29.95, 80.0, 30.0, 160.0, 0, 0.0, 0};
  std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
  const std::string below = Between(text, "Grenzlastnachweis unterhalb der Kellerdecke", "Grenzlastnachweis");
  EXPECT_NE(below.find("N╬\\Ed,inf╬r = 40.00 kN/m  >  N╬\\lim,d╬r = 30.00 kN/m"_zev), std::string::npos)
      << below;
  EXPECT_NE(below.find("Ausnutzung U = 0.500 < 1"), std::string::npos);
  // The arch model needs N_Ed,inf ≥ N_lim,d (DIN 1053-100, equation (39); EN 1996-3, (C.2)),
  // compared on the full values: it fails below N_lim,d, also within the 0.001 that the
  // utilisations allow (30.00/29.995 = 1.00017), and its sign says "<" where the two values are one
  // float (30·(1 − 2e-8) = 29.9999994: 30.0f both); it holds at N_lim,d, and within 1e-9 of it,
  // with the equal sign also where the two values are two floats (30 + 2^-20 ± 1e-12, on either
  // side of the midpoint between 30.0f and the next float), and goes on to N_Rd. A failed pair that
  // two decimals print alike is printed in the decimals in which it differs, N_Ed,inf in no more
  // than the three the beam's forces are held to ("29.995 < 30.000"); a value not held so (none of
  // the calculation's) in as many as N_lim,d, never as N_lim,d: "29.999999 < 30.000000". A pair
  // that holds prints two decimals, however close.
  const double midpoint = 30.0 + std::ldexp(1.0, -20);
  struct Case {
    const char* what;
    double inf, lim;
    bool holds;
    const char* inf_printed;
    const char* sign;  // "\xF3": the report font's ≤ (equal values)
    const char* lim_printed;
  };
  const Case cases[] = {
      {"1.0017 below", 29.95, 30.0, false, "29.95", "<", "30.00"},
      {"1.00017 below", 29.995, 30.0, false, "29.995", "<", "30.000"},
      {"one float, 2e-8 below", 30.0 * (1.0 - 2e-8), 30.0, false, "29.999999", "<", "30.000000"},
      {"equal", 30.0, 30.0, true, "30.00", "\xF3", "30.00"},
      {"two floats, within 1e-9", midpoint - 1e-12, midpoint + 1e-12, true, "30.00", "\xF3", "30.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r.mw_grenzlast[1].N_Ed_inf = c.inf;
    r.mw_grenzlast[1].N_lim_d = c.lim;
    const std::string middle = Between(All_Lines(Parse(Masonry_Text(w, Masonry_Switches()))),
                                       "Grenzlastnachweis in Mitte der Anschütthöhe (z = 1.10 m)"_zev, "Grenzlastnachweis");
    const std::string line = std::string("N╬\\Ed,inf╬r = "_zev) + c.inf_printed + " kN/m  " + c.sign +
                             "  N╬\\lim,d╬r = "_zev + c.lim_printed + " kN/m";
    EXPECT_NE(middle.find(line), std::string::npos) << line << "\n" << middle;
    EXPECT_EQ(middle.find("Bogenmodells ist nicht gewährleistet"_zev) == std::string::npos, c.holds) << middle;
    EXPECT_EQ(middle.find("!! Nachweis ╬Hnicht╬r erfüllt !!"_zev) == std::string::npos, c.holds) << middle;
    EXPECT_EQ(middle.find("maximale Normalkraft N╬\\Ed,sup╬r = 80.00 kN/m"_zev) != std::string::npos, c.holds)
        << middle;
    EXPECT_EQ(middle.find("Nachweis erbracht") != std::string::npos, c.holds) << middle;
  }
  // Summary: U_max 0.955 with the governing check and its depth.
  EXPECT_NE(text.find("maximale Ausnutzung U = 0.955  <  1"), std::string::npos) << text;
  EXPECT_NE(text.find("s. Nachweis für zentrische und exzentrische Druckbeanspruchung bei z = 1.10 m"_zev),
            std::string::npos);
  // Eurocode: no check below the ceiling.
  w->Parameter.Norm = KW_NORM_EUROCODE;
  EXPECT_EQ(All_Lines(Parse(Masonry_Text(w, Masonry_Switches()))).find("unterhalb der Kellerdecke"),
            std::string::npos);
}

// A strict sign between two values that two decimals print alike reads as the comparison made:
// the pair in the decimals in which it differs, a value held to the beam's 0.001 in no more than
// those, a fixed limit in its own form; a pair apart in two decimals, and one with "≥" (equal as
// single floats), print as ever. By hand, from the values set:
// - the resistances against the actions at the check points (≥ 0 for "≥", compared as floats):
//   N_Rd = 12.3456 against N_Ed = 12.345 (both "12.35"): "12.346 > 12.345"; 12.3451 against 12.346:
//   "12.345 < 12.346"; 12.34504 against 12.345: "12.34504 > 12.345" (three decimals read 12.345
//   both, N_Ed held to them); 12.4 against 12.3: "12.40 > 12.30"; 12.345 + 1e-9 against 12.345 (one
//   float): "12.35  ≥  12.35"; M_Rd = 6.0046 against M_Ed = 6.004: "6.005 > 6.004"; 6.0036
//   against 6.004: "6.0036 < 6.004"; V_Rd = 3.0012 against V_Ed = 3.001: "3.0012 > 3.001";
// - the limit load in the middle of the backfill: N_Ed,sup = 160 against N_Rd = 160 + 1e-9 (one
//   float): "160.00  ≥  160.00"; 160.004 against 160: "160.004 > 160.000";
// - the conditions (h = 2.75 m): a backfill 0.003 m above the head, h_e = 2.753 > h + 0.001:
//   "2.753 m > h = 2.750 m"; 0.05 m above it: "2.80 m > h = 2.75 m"; 0.414 m above it, h_e = 3.164 >
//   1.15 · 2.75 + 0.001 = 3.1635: "3.164 m > 1.15·h = 3.163 m" (1.15 · 2.75 = 3.1624999999999996 as
//   a double, three decimals "3.162"; two read "3.16 > 3.16"); h_e = 3.20: "3.20 m > 1.15·h =
//   3.16 m";
// - the area of a wall below 0.04 m² less 1e-5: A = 399.996 cm²: "399.996 cm² < 400 cm²" (two
//   decimals: "400.00 cm² < 400 cm²"); 350 cm²: "350.00 cm² < 400 cm²".
TEST_F(CheckSections, MasonryStrictSignsReadAsTheComparisonMade) {
  enum Place { Compression, Shear, Bending, LimitLoad, Conditions, Area };
  struct Case {
    const char* what;
    Place place;
    double resistance, action;  // or h_e for the conditions, A for the area
    int bits;                   // the conditions not met
    const char* line;
  };
  const Case cases[] = {
      {"N_Rd above, alike", Compression, 12.3456, 12.345, 0,
       "aufnehmbare Kraft N╬\\Rd╬r = 12.346 kN/m  >  N╬\\Ed╬r = 12.345 kN/m"_zev},
      {"N_Rd below, alike", Compression, 12.3451, 12.346, 0,
       "aufnehmbare Kraft N╬\\Rd╬r = 12.345 kN/m  <  N╬\\Ed╬r = 12.346 kN/m"_zev},
      {"N_Rd above, N_Ed held", Compression, 12.34504, 12.345, 0,
       "aufnehmbare Kraft N╬\\Rd╬r = 12.34504 kN/m  >  N╬\\Ed╬r = 12.345 kN/m"_zev},
      {"N_Rd apart", Compression, 12.4, 12.3, 0, "aufnehmbare Kraft N╬\\Rd╬r = 12.40 kN/m  >  N╬\\Ed╬r = 12.30 kN/m"_zev},
      {"N_Rd one float", Compression, 12.345 + 1e-9, 12.345, 0,
       "aufnehmbare Kraft N╬\\Rd╬r = 12.35 kN/m  ≥  N╬\\Ed╬r = 12.35 kN/m"_zev},
      {"M_Rd above, alike", Bending, 6.0046, 6.004, 0,
       "aufnehmbares Moment M╬\\Rd╬r = 6.005 kNm/m  >  M╬\\Ed╬r = 6.004 kNm/m"_zev},
      {"M_Rd below, M_Ed held", Bending, 6.0036, 6.004, 0,
       "aufnehmbares Moment M╬\\Rd╬r = 6.0036 kNm/m  <  M╬\\Ed╬r = 6.004 kNm/m"_zev},
      {"V_Rd above, V_Ed held", Shear, 3.0012, 3.001, 0,
       "aufnehmbare Kraft V╬\\Rd╬r = 3.0012 kN/m  >  V╬\\Ed╬r = 3.001 kN/m"_zev},
      {"N_Ed,sup one float", LimitLoad, 160.0 + 1e-9, 160.0, 0,
       "maximale Normalkraft N╬\\Ed,sup╬r = 160.00 kN/m  ≥  N╬\\Rd╬r = 160.00 kN/m"_zev},
      {"N_Ed,sup above, alike", LimitLoad, 160.0, 160.004, 0,
       "maximale Normalkraft N╬\\Ed,sup╬r = 160.004 kN/m  >  N╬\\Rd╬r = 160.000 kN/m"_zev},
      {"h_e against h, alike", Conditions, 2.753, 0.0, MW_GRENZLAST_ANSCHUETT_H,
       "Anschütthöhe h╬\\c╬r = 2.753 m > h = 2.750 m"_zev},
      {"h_e against h, apart", Conditions, 2.80, 0.0, MW_GRENZLAST_ANSCHUETT_H,
       "Anschütthöhe h╬\\c╬r = 2.80 m > h = 2.75 m"_zev},
      {"h_e against 1.15 h, alike", Conditions, 3.164, 0.0, MW_GRENZLAST_ANSCHUETT_115,
       "Anschütthöhe h╬\\c╬r = 3.164 m > 1.15╬/.╬rh = 3.162 m"_zev},
      {"h_e against 1.15 h, apart", Conditions, 3.20, 0.0, MW_GRENZLAST_ANSCHUETT_115,
       "Anschütthöhe h╬\\c╬r = 3.20 m > 1.15╬/.╬rh = 3.16 m"_zev},
      {"area alike", Area, 399.996, 0.0, 0, "Gesamtfläche des Querschnitts A = 399.996 cm╬/2╬r < 400 cm╬/2╬r"_zev},
      {"area apart", Area, 350.0, 0.0, 0, "Gesamtfläche des Querschnitts A = 350.00 cm╬/2╬r < 400 cm╬/2╬r"_zev},
  };
  const std::string head = "Standsicherheitsnachweise am Wandkopf"_zev, next = "Standsicherheitsnachweise"_zev;
  const std::string max = "Standsicherheitsnachweise bei z = 1.10 m (maximale Druckausnutzung)"_zev;
  const std::string middle = "Grenzlastnachweis in Mitte der Anschütthöhe (z = 1.10 m)"_zev;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = Masonry_Wall();
    KellerwandErgebnisse& r = w->Ergebnisse;
    r.mw_grenzlast[1] = {MW_PUNKT_GEFUEHRT, 0.5, 40.0, 80.0, 30.0, 160.0, 0, 0.0, 0};
    std::string from = middle, to = "Grenzlastnachweis";
    switch (c.place) {
      case Compression:
        r.mw_punkte[0].druck[0].N_Ed = -c.action;
        r.mw_punkte[0].druck[0].N_Rd = -c.resistance;
        from = head, to = next;
        break;
      case Shear:
        r.mw_punkte[0].schub[0].V_Ed = c.action;
        r.mw_punkte[0].schub[0].V_Rd = c.resistance;
        from = head, to = next;
        break;
      case Bending:
        r.mw_punkte[2].biegezug[0].M_zEd = c.action;
        r.mw_punkte[2].biegezug[0].M_zRd = c.resistance;
        from = max, to = next;
        break;
      case LimitLoad:
        r.mw_grenzlast[1].N_Ed_sup = c.action;
        r.mw_grenzlast[1].N_Rd = c.resistance;
        break;
      case Conditions:
        w->Freihoehe = w->Wandhoehe - c.resistance;
        r.mw_grenzlast[1] = {MW_PUNKT_GEFUEHRT | MW_PUNKT_NICHT_ANWENDBAR, 0.0, 0.0, 0.0, 0.0, 0.0, c.bits, 0.0, 0};
        break;
      case Area:
        r.mw.flags |= KW_MW_FLAECHE;
        r.mw.flaeche = c.resistance;
        from = "Gesamtfläche"_zev, to = " als tragendes Teil";
        break;
    }
    const std::string block = Between(All_Lines(Parse(Masonry_Text(w, Masonry_Switches()))), from, to);
    ASSERT_FALSE(block.empty()) << from;
    EXPECT_NE(block.find(c.line), std::string::npos) << c.line << "\n" << block;
  }
}

// The limit-load check's preconditions not met and the failed closing's reason at their widest
// (every precondition, a surcharge q_A of three digits, the compression check named at a depth
// with its sign) stay within the width at body size: the surcharge's note and the depth go on
// in their next lines; so the head loads with a moment, each named by its longest name.
TEST_F(CheckSections, MasonryPreconditionsAndFailedClosingStayAtBodySize) {
  Kellerwand* w = Masonry_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  w->Lasten.WandlastAnzahl = 2;
  for (const int k : {0, 1}) {
    Wandlast& q = w->Lasten.Wandlast[k];
    std::snprintf(q.name, sizeof q.name, "%s", "Deckenauflager1");
    q.M = -123.45;
  }
  r.mw_grenzlast[1] = {MW_PUNKT_GEFUEHRT | MW_PUNKT_NICHT_ANWENDBAR, 0.0, 0.0, 0.0, 0.0, 0.0, ~0, 150.0, 0x3};
  r.mw.U_max = 1.2;
  r.mw.flags = 0;
  r.mw.z_max = -10.0;
  const std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
  EXPECT_NE(text.find("Verkehrslast auf Geländeoberfläche q╬\\A╬r = 150.00 kN/m╬/2╬r > 5 kN/m╬/2╬r\n"
                      "    (alle Auflasten)\n"_zev),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Grund: Nachweis für zentrische und exzentrische Druckbeanspruchung \n"
                      "╬{╬R1280}   bei z = "_zev),
            std::string::npos)
      << text;
  const std::string limit = Between(text, "Grenzlastnachweis in Mitte der Anschütthöhe"_zev, "Grenzlastnachweis");
  ASSERT_NE(limit.find("sind NICHT erfüllt"_zev), std::string::npos) << text;
  EXPECT_NE(limit.find("Wandkopflast 2 Deckenauflager1 mit Moment M = -123.45 kNm/m (keine zentrische Auflast)"),
            std::string::npos)
      << limit;
  const std::string closing = text.substr(text.find("gewährleistet"_zev));
  for (const std::string& block : {limit, closing})
    for (std::size_t a = 0; a < block.size();) {
      std::size_t b = block.find('\n', a);
      if (b == std::string::npos) b = block.size();
      const std::string l = block.substr(a, b - a);
      a = b + 1;
      EXPECT_LE(MT_String_Length(l.c_str()) - 1, Check_Point_Cells) << l;
    }
}

TEST_F(CheckSections, MasonrySummaryVerdicts) {
  Kellerwand* w = Masonry_Wall();
  MwZusammenfassung& m = w->Ergebnisse.mw;
  const std::string not_ensured = "Standsicherheit   ╬_nicht╬r╬H   gewährleistet"_zev;
  struct Case {
    double U_max;
    int flags;
    bool ensured;
    const char* line;
  } cases[] = {
      {1.0, 0, true, "maximale Ausnutzung U = 1.000  \xF3  1"},  // never "1.000  <  1"
      {1.0005, 0, false, nullptr},                               // above 1: a failure
      {0.001, 0, false, nullptr},
      {0.5, KW_MW_FEHLER, false, nullptr},
  };
  for (const Case& k : cases) {
    m.U_max = k.U_max;
    m.flags = k.flags;
    const std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
    EXPECT_EQ(text.find(not_ensured) == std::string::npos, k.ensured) << k.U_max;
    if (k.line) {
      EXPECT_NE(text.find(k.line), std::string::npos) << text;
    }
  }
  // A cantilever with a foot spring: the hint names the foundations only.
  m.U_max = 0.5;
  m.flags = 0;
  w->Zweiseitig = 0;
  w->Lagerungsart = 0;
  w->FederFuss = 20.0;
  const std::string text = All_Lines(Parse(Masonry_Text(w, Masonry_Switches())));
  EXPECT_NE(text.find("angrenzende Bauteile (Fundamente)"), std::string::npos) << text;
}

// ---------------------------------------------------------------------------------------------
// Concrete

TEST_F(CheckSections, ConcreteCheckPointsShowRequiredReinforcementAndShear) {
  Kellerwand* w = Concrete_Wall();
  const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
  const std::string head = Between(text, "Nachweise am Wandkopf (z = -0.30 m ab GOK)", "Nachweise ");
  const std::string foot = Between(text, "Nachweise am Wandfuß (z = 2.45 m ab GOK)"_zev, "Nachweise ");
  // Largest reinforcement at point 3: 2.10 − 0.30 = 1.80 m.
  const std::string inner =
      Between(text, "Nachweise bei z = 1.80 m ab GOK (maximale Bewehrung", "Nachweise ");
  ASSERT_FALSE(head.empty()) << text;
  ASSERT_FALSE(foot.empty());
  ASSERT_FALSE(inner.empty());
  // Required reinforcement per face as the design gave it: A_sbi = 0.1 + 0.5i, A_sba = 0.2 + 0.25i.
  EXPECT_NE(head.find("A╬\\sbi╬r = 0.10 cm╬/2╬r/m   A╬\\sba╬r = 0.20 cm╬/2╬r/m"_zev), std::string::npos)
      << head;
  EXPECT_NE(foot.find("A╬\\sbi╬r = 2.10 cm╬/2╬r/m   A╬\\sba╬r = 1.20 cm╬/2╬r/m"_zev), std::string::npos)
      << foot;
  EXPECT_NE(inner.find("A╬\\sbi╬r = 1.60 cm╬/2╬r/m   A╬\\sba╬r = 0.95 cm╬/2╬r/m"_zev), std::string::npos);
  // Shear: V_Ed = 20 at the head holds against V_Rd,ct = 45, V_Ed = 60 at the foot does not.
  EXPECT_NE(head.find("V╬\\Ed╬r = 20.00 kN/m"_zev), std::string::npos);
  EXPECT_NE(head.find("V╬\\Rd,ct╬r = 45.00 kN/m"_zev), std::string::npos);
  EXPECT_NE(head.find(std::string("V╬\\Ed╬r ≤ V╬\\Rd,ct╬r  "_zev) + REPORT_ARROW +
                      "  Bewehrung nicht erforderlich !"),
            std::string::npos);
  EXPECT_NE(foot.find("V╬\\Ed╬r = 60.00 kN/m"_zev), std::string::npos);
  EXPECT_NE(foot.find(std::string("  V╬\\Ed╬r > V╬\\Rd,ct╬r  "_zev) + REPORT_ARROW +
                      "  Querkraftbewehrung erforderlich\n  Druckstrebenwinkel"),
            std::string::npos)
      << foot;
  EXPECT_EQ(foot.find("V╬\\Ed╬r ≤ V╬\\Rd,ct╬r"_zev), std::string::npos);
  // Base, additional and total reinforcement; "ok." where nothing is added (the head).
  EXPECT_NE(head.find("Grundbewehrung A╬\\s0i╬r = 1.88 cm╬/2╬r/m   A╬\\s0a╬r = 1.88 cm╬/2╬r/m   ok."_zev),
            std::string::npos);
  EXPECT_NE(foot.find("Gesamtbewehrung A╬\\si╬r = 3.88 cm╬/2╬r/m   A╬\\sa╬r = 2.88 cm╬/2╬r/m"_zev),
            std::string::npos);
}

// Each statically required area stands beside the combination that needs it. Where both faces
// need steel from combinations of their own, the bending design prints each face's combination
// and each one's d, x and z, named by the face; where only one face needs steel, or both need the
// same combination, one line of the point's governing combination (the one of the larger area).
// The table by depth has one combination per row and says whose it is.
TEST_F(CheckSections, EachFaceThatNeedsSteelShowsItsOwnCombination) {
  Kellerwand* w = Concrete_Wall();
  StbSchubErgebnis& x = w->Ergebnisse.stb_punkte[0].schub[0];
  x.kombination[KW_INNEN] = {-31.0, 6.0, 26.0, 2.0, 25.2};
  x.kombination[KW_AUSSEN] = {-29.5, -8.25, 25.5, 2.5, 24.45};
  const auto head = [&] {
    const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
    return Between(Between(text, "Nachweise am Wandkopf (z = -0.30 m ab GOK)", "Nachweise "), "Biegebemessung",
                   "Grundbewehrung");
  };
  // A_sbi = 0.10, A_sba = 0.20: both faces, each with its own combination.
  EXPECT_EQ(head(),
            "Biegebemessung (GZT)\n"
            "  maßgebende Schnittgrößenkombination (max A╬\\sbi╬r) N╬\\Ed╬r = -31.00 kN/m  M╬\\Ed╬r = 6.00 kNm/m\n"
            "  maßgebende Schnittgrößenkombination (max A╬\\sba╬r) N╬\\Ed╬r = -29.50 kN/m  M╬\\Ed╬r = -8.25 kNm/m\n"
            "  statisch erforderliche Bewehrung A╬\\sbi╬r = 0.10 cm╬/2╬r/m   A╬\\sba╬r = 0.20 cm╬/2╬r/m\n"
            "  Mindestbewehrung min A╬\\sbi╬r = 1.88 cm╬/2╬r/m   min A╬\\sba╬r = 1.88 cm╬/2╬r/m\n"
            "  statische Höhe d,  Druckzonendicke x,  innerer Hebelarm z:\n"
            "    zu A╬\\sbi╬r: d = 26.00 cm,  x = 2.00 cm,  z = 25.20 cm\n"
            "    zu A╬\\sba╬r: d = 25.50 cm,  x = 2.50 cm,  z = 24.45 cm\n  "_zev);
  // Only the outer face needs steel: the point's combination, as one line.
  x.A_sbi = 0.004;
  std::string h = head();
  EXPECT_NE(h.find("(max A╬\\sb╬r) N╬\\Ed╬r = -30.00 kN/m  M╬\\Ed╬r = 0.00 kNm/m\n"_zev), std::string::npos) << h;
  EXPECT_NE(h.find("  statische Höhe d = 26.00 cm,  Druckzonendicke x = 3.10 cm,  innerer Hebelarm z = 24.90 cm\n"_zev),
            std::string::npos)
      << h;
  EXPECT_EQ(h.find("zu A╬\\sb"_zev), std::string::npos) << h;
  // Both faces, one combination: one line.
  x.A_sbi = 0.10;
  x.kombination[KW_AUSSEN] = x.kombination[KW_INNEN];
  h = head();
  EXPECT_EQ(h.find("(max A╬\\sbi╬r)"_zev), std::string::npos) << h;
  EXPECT_NE(h.find("(max A╬\\sb╬r)"_zev), std::string::npos) << h;
  // The legend of the table by depth names the row's combination.
  const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
  EXPECT_NE(text.find(" d: statische Höhe,  x: Druckzonendicke,  z: innerer Hebelarm,\n N╬\\Ed╬r,M╬\\Ed╬r: zugehörige "
                      "Bemessungsgrößen\n d, x, z, N╬\\Ed╬r, M╬\\Ed╬r: Werte zur größeren statisch erforderlichen "
                      "Bewehrung (A╬\\sbi╬r oder A╬\\sba╬r)\n"_zev),
            std::string::npos)
      << text;
}

// The shear block prints the truss's lever arm z of its combination between θ and V_Rd,max. The
// block's values are those of the combination that governs the point's verdict: a block with
// links (a_sb = 1.50 cm²/m² at the head) never reads "V_Ed ≤ V_Rd,ct"; where its combination
// keeps V_Ed ≤ V_Rd,ct, the links are a minimum that applies whatever V_Ed (never the wall's,
// whose minimum applies only where V_Ed > V_Rd,ct), and no relation is stated.
TEST_F(CheckSections, ShearBlockLeverArmAndVerdictOfThePoint) {
  Kellerwand* w = Concrete_Wall();
  StbSchubErgebnis& x = w->Ergebnisse.stb_punkte[0].schub[0];
  x.z_schub = 17.8;
  const auto head = [&] {
    const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
    return Between(text, "Nachweise am Wandkopf (z = -0.30 m ab GOK)", "Nachweise ");
  };
  std::string h = head();
  EXPECT_NE(h.find("Druckstrebenwinkel θ = 40.00°\n  innerer Hebelarm z = 17.80 cm\n  Bemessungswert der maximalen"_zev),
            std::string::npos)
      << h;
  EXPECT_NE(h.find("Bewehrung nicht erforderlich"), std::string::npos) << h;
  x.a_sbb = 1.5;
  x.schub_regel = KW_SCHUB_BUEGEL | KW_SCHUB_MINDEST;
  w->Ergebnisse.stb_punkte[0].situation[0].bewehrung[KW_SCHUB] = 1.5;
  h = head();
  EXPECT_EQ(h.find("V╬\\Ed╬r ≤ V╬\\Rd,ct╬r"_zev), std::string::npos) << h;
  EXPECT_EQ(h.find("Bewehrung nicht erforderlich"), std::string::npos) << h;
  EXPECT_NE(
      h.find(
          "Schubbewehrung a╬\\sb╬r = a╬\\sb,min╬r = 1.50 cm╬/2╬r/m╬/2╬r (Mindestschubbewehrung maßgebend)"_zev),
      std::string::npos)
      << h;
}

// What the shear block says of its combination and of what the design did: the combination's
// N_Ed with the rule that chose it, the term of V_Rd,ct that governs (v_min, ρ_l or the uncracked
// section), a given strut angle that the standard's limits changed (with the limit the design
// used), the simplified angle of a tension member, a lever arm cut by the cover of the compressed
// bars or by the options' c_v,D, the largest utilisation where another combination has it, and
// the minimum shear reinforcement where it governs. Values of W1 (DIN 1045-1): the foot without
// links (N_Ed = −60.45 kN/m, v_min governs), W1 16 cm thick and 3.5 m high at the foot with links
// (N_Ed = −56.26 kN/m, V_Ed = 54.55 > V_Rd,ct = 53.34 kN/m), given 15° (cot 15° = 3.73 > 3.0:
// cot θ = 3.00, θ = 18.43°, DIN 1045-1, 10.3.4 (3)), and the simplified angle of a tension member
// (cot θ = 1.0, θ = 45°).
TEST_F(CheckSections, ShearBlockSaysWhatGovernsAndWhatTheDesignDid) {
  struct Fall {
    const char* was;
    std::function<void(StbSchubErgebnis&, StbPunktErgebnis&)> setzen;
    std::vector<std::string> mit, ohne;
  };
  const Fall faelle[] = {
      {"no links: the largest V_Ed / V_Rd,ct, v_min",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.N_Ed_schub = -60.45;
         x.schub_regel = KW_SCHUB_VMIN;
       },
       {"  maßgebende Schnittgrößenkombination (max V╬\\Ed╬r/V╬\\Rd,ct╬r) N╬\\Ed╬r = -60.45 kN/m\n"
        "  maßgebende Bemessungsquerkraft V╬\\Ed╬r = 20.00 kN/m\n"_zev,
        "V╬\\Rd,ct╬r = 45.00 kN/m (mit v╬\\min╬r)\n"_zev},
       {"max a╬\\sb╬r)"_zev, "ρ"_zev, "vorgegeben", "begrenzt", "aus Schnittgr"}},
      {"links: the largest links, ρ_l",
       [](StbSchubErgebnis& x, StbPunktErgebnis& p) {
         x.N_Ed_schub = -56.26;
         x.V_Ed = 54.55;
         x.V_Rd_ct = 53.34;
         x.rho_l = 0.157;
         x.schub_regel = KW_SCHUB_BUEGEL;
         x.a_sbb = 14.95;
         p.situation[0].bewehrung[KW_SCHUB] = 14.95;
       },
       {"(max a╬\\sb╬r) N╬\\Ed╬r = -56.26 kN/m\n"_zev,
        "V╬\\Rd,ct╬r = 53.34 kN/m (mit ρ╬\\l╬r = 0.157 %)\n"_zev,
        "  V╬\\Ed╬r > V╬\\Rd,ct╬r  ⇒  Querkraftbewehrung erforderlich\n"_zev,
        "  Schubbewehrung a╬\\sb╬r = 14.95 cm╬/2╬r/m╬/2╬r\n"_zev},
       {"V╬\\Ed╬r ≤"_zev, "v╬\\min"_zev, "Mindestschubbewehrung"}},
      {"uncracked section",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) { x.schub_regel = KW_SCHUB_ZUSTAND_I | KW_SCHUB_VMIN; },
       {"V╬\\Rd,ct╬r = 45.00 kN/m (ungerissen)\n"_zev},
       {"v╬\\min"_zev}},
      // A V_Rd,ct that reached V_Rd,max is that value: its equation's term would give another.
      {"V_Rd,ct cut to V_Rd,max",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.V_Rd_ct = 66.25;
         x.rho_l = 2.0;
         x.schub_regel = KW_SCHUB_VRDCT_BEGRENZT;
       },
       {"  Querkrafttragfähigkeit ohne Querkraftbewehrung V╬\\Rd,ct╬r = 66.25 kN/m (begrenzt auf V╬\\Rd,max╬r)\n"_zev},
       {"ρ╬\\l"_zev, "v╬\\min"_zev}},
      {"a given angle the limits changed",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.theta_vorgabe = 15.0;
         x.theta = 18.43494882;
         x.cot_theta = 3.0;
       },
       {"  Druckstrebenwinkel θ = 18.43° (vorgegeben 15.00°, begrenzt auf cot θ = 3.00)\n"_zev},
       {}},
      // DIN EN 1992-1-1/NA, NDP 6.2.3 (2): with vertical links cot θ ≥ 1.0 (θ ≤ 45°), though the
      // set's 0.58 would take 59°: the block names the links as the reason; a flat angle limited
      // to the upper bound has another reason and keeps the plain note.
      {"a given angle steeper than the German annex allows with vertical links",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.theta_vorgabe = 59.0;
         x.theta = 45.0;
         x.cot_theta = 1.0;
         x.schub_regel = KW_SCHUB_LOTRECHT;
       },
       {"  Druckstrebenwinkel θ = 45.00°\n    (vorgegeben 59.00°, begrenzt auf cot θ = 1.00: lotrechte Bügel)\n"_zev},
       {}},
      {"a flat given angle under the German annex",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.theta_vorgabe = 15.0;
         x.theta = 18.43494882;
         x.cot_theta = 3.0;
         x.schub_regel = KW_SCHUB_LOTRECHT;
       },
       {"  Druckstrebenwinkel θ = 18.43° (vorgegeben 15.00°, begrenzt auf cot θ = 3.00)\n"_zev},
       {"lotrechte"}},
      {"a given angle kept",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.theta_vorgabe = 40.0;
         x.cot_theta = 1.19175;
       },
       {"  Druckstrebenwinkel θ = 40.00°\n"_zev},
       {"vorgegeben"}},
      {"the simplified angle of a tension member",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.theta = 45.0;
         x.cot_theta = 1.0;
         x.schub_regel = KW_SCHUB_VEREINFACHT | KW_SCHUB_ZUGGLIED;
       },
       {"  Druckstrebenwinkel θ = 45.00° (vereinfacht, Längszug: cot θ = 1.00)\n"_zev},
       {}},
      {"the simplified angle in bending",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.theta = 39.80557;
         x.cot_theta = 1.2;
         x.schub_regel = KW_SCHUB_VEREINFACHT;
       },
       {"  Druckstrebenwinkel θ = 39.81°\n"_zev},
       {"vereinfacht"}},
      {"the cover rule cut z",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.z_schub = 17.8;
         x.schub_regel = KW_SCHUB_HEBELARM_BEGRENZT;
       },
       {"  innerer Hebelarm z = 17.80 cm (begrenzt: z ≤ max(d - 2 c╬\\v,l╬r; d - c╬\\v,l╬r - 30 mm))\n"_zev},
       {}},
      {"the options' c_v,D cut z",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.z_schub = 18.0;
         x.schub_regel = KW_SCHUB_HEBELARM_BEGRENZT | KW_SCHUB_HEBELARM_CVD;
       },
       {"  innerer Hebelarm z = 18.00 cm (begrenzt: z ≤ d - 2 c╬\\v,D╬r)\n"_zev},
       {"c╬\\v,l"_zev}},
      {"z of its own rule",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) { x.z_schub = 22.1; },
       {"  innerer Hebelarm z = 22.10 cm\n"_zev},
       {"begrenzt"}},
      {"the largest utilisation in another combination",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.V_Ed_V_Rd_max = 0.12;
         x.ausnutzung_N_Ed = -79.92;
         x.ausnutzung_M_Ed = -12.5;
         x.ausnutzung_V_Ed = 48.0;
         x.ausnutzung_V_Rd_max = 400.0;
       },
       {"  Querkraftausnutzung V╬\\Ed╬r / V╬\\Rd,max╬r = 0.120\n    aus Schnittgrößenkombination N╬\\Ed╬r = "
        "-79.92 kN/m  M╬\\Ed╬r = -12.50 kNm/m:  V╬\\Ed╬r = 48.00 kN/m,\n      V╬\\Rd,max╬r = 400.00 kN/m\n  Schubbewehrung"_zev},
       {}},
      // The lever arm that combination's V_Rd,max rests on, and its strut angle where that is
      // not the one of the block: W1's V_Rd,max = 433.06 kN/m rests on z = 16.98 cm, not on the
      // block's 17.80 cm (DIN 1045-1, 10.3.4 (6), Eq. (76): V_Rd,max ∝ z), and that z comes
      // from the combination's own N and M printed beside it; the line is broken at a gap so that
      // it stays at body size.
      {"the lever arm of the largest utilisation's V_Rd,max",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.theta = 18.43;
         x.V_Rd_max = 453.90;
         x.z_schub = 17.80;
         x.V_Ed_V_Rd_max = 0.002;
         x.ausnutzung_N_Ed = -61.59;
         x.ausnutzung_M_Ed = 4.30;
         x.ausnutzung_V_Ed = 0.94;
         x.ausnutzung_V_Rd_max = 433.06;
         x.ausnutzung_theta = 18.43;
         x.ausnutzung_z = 16.98;
       },
       {"    aus Schnittgrößenkombination N╬\\Ed╬r = -61.59 kN/m  M╬\\Ed╬r = 4.30 kNm/m:  V╬\\Ed╬r = 0.94 kN/m,\n"
        "      V╬\\Rd,max╬r = 433.06 kN/m (z = 16.98 cm)\n"_zev},
       {"θ = 18.43°,"_zev}},
      {"... and its strut angle where it differs",
       [](StbSchubErgebnis& x, StbPunktErgebnis&) {
         x.theta = 18.43;
         x.V_Rd_max = 453.90;
         x.z_schub = 17.80;
         x.V_Ed_V_Rd_max = 0.3;
         x.ausnutzung_N_Ed = -5.0;
         x.ausnutzung_V_Ed = 120.0;
         x.ausnutzung_V_Rd_max = 400.0;
         x.ausnutzung_theta = 40.0;
         x.ausnutzung_z = 17.8;
       },
       {"      V╬\\Rd,max╬r = 400.00 kN/m (θ = 40.00°, z = 17.80 cm)\n"_zev},
       {}},
      {"the minimum shear reinforcement governs",
       [](StbSchubErgebnis& x, StbPunktErgebnis& p) {
         x.V_Ed = 54.55;
         x.V_Rd_ct = 53.34;
         x.schub_regel = KW_SCHUB_BUEGEL | KW_SCHUB_MINDEST;
         x.a_sbb = x.min_a_sb = 7.82;
         p.situation[0].bewehrung[KW_SCHUB] = 7.82;
       },
       {"  V╬\\Ed╬r > V╬\\Rd,ct╬r  ⇒  Querkraftbewehrung erforderlich\n"_zev,
        "  Schubbewehrung a╬\\sb╬r = a╬\\sb,min╬r = 7.82 cm╬/2╬r/m╬/2╬r (Mindestschubbewehrung maßgebend)\n"_zev},
       {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Concrete_Wall();
    StbPunktErgebnis& p = w->Ergebnisse.stb_punkte[0];
    p.schub[0].rho_l = -1.0;
    f.setzen(p.schub[0], p);
    const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
    const std::string h = Between(text, "Nachweise am Wandkopf (z = -0.30 m ab GOK)", "Rissnachweis");
    ASSERT_FALSE(h.empty()) << text;
    for (const std::string& m : f.mit) EXPECT_NE(h.find(m), std::string::npos) << m << "\nin\n" << h;
    for (const std::string& o : f.ohne) EXPECT_EQ(h.find(o), std::string::npos) << o << "\nin\n" << h;
  }
}

// A force or stress that rounds to zero at the printed two places prints as 0.00: the W1
// report's head showed "M_Ed = -0.00 kNm/m" for a moment of −1e-4 kNm/m, which reads as a
// moment of the other direction.
// A table of design values by depth is drawn with its own columns: the depth (6 characters) and
// 9 characters per curve, one rule after each column, the last at the table's right edge. The
// limit-load table (z, min N, max N) has 3 columns, the rare-combination table 5, the design
// values 7; none is drawn wider than its rows.
TEST_F(CheckSections, DesignValueTablesHaveTheirOwnColumns) {
  Kellerwand* w = Concrete_Wall();
  const WallResultsContext c = Make_Wall_Results_Context(w);
  const std::vector<double> v(N, 12.5);
  struct Fall {
    int curves;
    std::vector<double> rules;
  };
  for (const Fall& f :
       {Fall{2, {6, 15, 24}}, Fall{4, {6, 15, 24, 33, 42}}, Fall{6, {6, 15, 24, 33, 42, 51, 60}}}) {
    SCOPED_TRACE(f.curves);
    std::vector<DesignCurve> curves;
    for (int k = 0; k < f.curves; ++k) curves.push_back({"min N", v});
    const ZevDocument doc =
        Parse(Written([&](FILE* out) { Write_Design_Table(out, c, "   z", "   m", curves, 0.0, 0.0); }));
    const auto table = std::find_if(doc.blocks.begin(), doc.blocks.end(),
                                    [](const ZevBlock& b) { return b.kind == ZEV_BLOCK_TABLE; });
    ASSERT_TRUE(table != doc.blocks.end());
    const ZevTableBlock& t = table->table;
    EXPECT_EQ(t.rule_count, f.curves + 1);
    EXPECT_EQ(t.rule_positions, f.rules);
    ASSERT_FALSE(t.lines.empty());
    // The last rule stands in the blank after the rows' last character: each row begins with the
    // blank of a content line (the reader drops it), so its width is the last rule's column.
    EXPECT_EQ(static_cast<double>(t.lines[0].size()), f.rules.back()) << t.lines[0];
  }
}

TEST_F(CheckSections, ValuesRoundingToZeroPrintWithoutSign) {
  Kellerwand* w = Concrete_Wall();
  StbPunktErgebnis& p = w->Ergebnisse.stb_punkte[0];
  p.schub[0].M_Ed = -0.0001;
  p.schub[0].N_Ed = -47.25;
  p.spannungs_werte.sigma_c = p.spannungs_werte.k_sigma_c = -0.004;  // the named combination gives the extreme
  const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
  const std::string head = Between(text, "Nachweise am Wandkopf (z = -0.30 m ab GOK)", "Nachweise ");
  ASSERT_FALSE(head.empty()) << text;
  EXPECT_NE(head.find("N╬\\Ed╬r = -47.25 kN/m  M╬\\Ed╬r = 0.00 kNm/m"_zev), std::string::npos) << head;
  EXPECT_NE(head.find("Spannung im Beton σ╬\\c╬r = 0.00 MN/m"_zev), std::string::npos) << head;
  EXPECT_EQ(head.find("-0.00"), std::string::npos) << head;
}

TEST_F(CheckSections, ConcreteTablesWithRatioRemarksAndRunningMaxima) {
  Kellerwand* w = Concrete_Wall();
  ZevDocument doc = Parse(Concrete_Text(w, Concrete_Switches()));
  const std::string text = All_Lines(doc);
  // ρ = (A_si + A_sa) · 0.01 / h: point 4, (3.88 + 2.88) · 0.01 / 0.30 = 0.2253 %.
  EXPECT_NE(text.find(" 2.45   3.88   2.88   0.23   1.88   1.88   2.00   1.00"), std::string::npos) << text;
  // Shear table row of point 4: a_sb 2.50, V_Ed 60, V_Rd,ct 45, θ 40, V_Rd,max 400, 0.150.
  EXPECT_NE(text.find(" 2.45     2.50     0.00     0.00    60.00    45.00    40.00   400.00    0.150"),
            std::string::npos);
  // Crack table: no limit diameter at point 2 prints "--" in both columns.
  EXPECT_NE(text.find("   --     --  "), std::string::npos);
  // Every table declares as many rule positions as it lists.
  for (const ZevBlock& b : doc.blocks) {
    if (b.kind == ZEV_BLOCK_TABLE && b.table.rule_count > 0) {
      EXPECT_EQ(static_cast<std::size_t>(b.table.rule_count), b.table.rule_positions.size())
          << b.table.head.front();
    }
  }
  // Diagrams: reinforcement by depth (bending, crack, stresses twice, summary).
  EXPECT_GE(Count_Blocks(doc, ZEV_BLOCK_GRAFIC), 5);
  // Closing summary: the running maxima of the check points, 3.88 + 0.3 = 4.18 and 2.88 + 0.3.
  EXPECT_NE(
      text.find("maximale Bewehrung  A╬\\si╬r╬H = 4.18 cm╬/2╬r╬H/m   A╬\\sa╬r╬H = 3.18 cm╬/2╬r╬H/m"_zev),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("a╬\\sb╬r╬H = 2.50"_zev), std::string::npos);
}

TEST_F(CheckSections, ConcreteFailedDesignShowsItsFailure) {
  Kellerwand* w = Concrete_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.stb.flags = KW_STB_FEHLER_BIEGUNG | KW_STB_FEHLER;
  w->Druck.Druck_Nachweise_Tabelle = 0;  // the failure forces the tables
  StbPunktErgebnis& p = r.stb_punkte[0];
  p.situation[0].bewehrung[0] = -1.0;
  p.max_bewehrung[0] = -1.0;
  ZevDocument doc = Parse(Concrete_Text(w, Concrete_Switches()));
  const std::string text = All_Lines(doc);
  EXPECT_NE(text.find("╬H>>>  Fehler bei der Bemessung  <<<"_zev), std::string::npos);
  // The failed point's area and ratio are no numbers: "--", and the row says why.
  const std::size_t row = text.find("-0.30    --    1.88    -- ");
  EXPECT_NE(row, std::string::npos) << text;
  if (row != std::string::npos) {
    const std::string line = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(line.find("> nicht bemessbar"), std::string::npos) << line;
  }
  const std::string head = Between(text, "Nachweise am Wandkopf", "Nachweise ");
  EXPECT_NE(head.find("╬H>>> Fehler:  Bewehrung nicht ermittelbar <<<"_zev), std::string::npos);
  EXPECT_EQ(head.find("Querkraftbemessung"), std::string::npos);
  EXPECT_NE(text.find("Tragfähigkeit und Gebrauchstauglichkeit   ╬_nicht╬r╬H   gewährleistet"_zev),
            std::string::npos);
  EXPECT_EQ(text.find("maximale Bewehrung  A"), std::string::npos);
  EXPECT_EQ(text.find("Zusammenfassung\n╬HBewehrung"_zev), std::string::npos);  // summary section skipped
}

// The closing names the first place where the design fails, the check that fails there and why,
// in its lines broken to the box's width (each at most Check_Point_Cells − 1 printed cells, so
// that the renderer keeps the box at the body size); the results by depth give the reason of
// their first row marked "> nicht bemessbar" where no check point stands there. Points at z = 0,
// 0.7, 1.4, 2.1, 2.75 m below the head, ground 0.30 m lower: 1.4 m is 1.10 m ab GOK, 2.1 m is
// 1.80 m; the check points are the head, the foot, 2.1 m and 0.7 m.
TEST_F(CheckSections, ClosingNamesTheCheckThatFailsFirst) {
  struct Fall {
    const char* name;
    std::function<void(KellerwandErgebnisse&)> fehler;
    const char* closing;  // after "Die Bemessung ist an mindestens einer Stelle nicht möglich, zuerst bei "
    const char* by_depth;  // the reason below the tables by depth; null: none
  };
  const auto stress = [](KellerwandErgebnisse& r) {
    r.stb.flags = KW_STB_FEHLER_SPANNUNG | KW_STB_FEHLER;
    StbPunktErgebnis& p = r.stb_punkte[2];
    p.spannung.bewehrung[KW_INNEN] = p.spannung.bewehrung[KW_AUSSEN] = -1.0;
    p.spannung.code = KW_NACHWEIS_HOECHSTBEWEHRUNG;
    p.max_bewehrung[0] = p.max_bewehrung[1] = -1.0;
  };
  // The links of a 14 cm wall at 1.4 m (between the check points) and at 2.1 m; the crack check
  // fails at 2.1 m as well, later.
  const auto links = [](KellerwandErgebnisse& r) {
    r.stb.flags = KW_STB_FEHLER_BIEGUNG | KW_STB_FEHLER;
    for (int i : {2, 3}) {
      StbPunktErgebnis& p = r.stb_punkte[i];
      p.situation[0].bewehrung[KW_SCHUB] = p.erforderlich[KW_SCHUB] = -1.0;
      p.situation[0].versagen = KW_STB_VERSAGEN_SCHUB | KW_STB_VERSAGEN_SCHUB_WANDDICKE;
      p.max_schub = -1.0;
      p.schub[0].h = 14.0;
    }
    r.stb_punkte[3].riss.bewehrung[KW_INNEN] = -1.0;
  };
  const auto bending = [](KellerwandErgebnisse& r) {
    r.stb.flags = KW_STB_FEHLER_BIEGUNG | KW_STB_FEHLER;
    StbPunktErgebnis& p = r.stb_punkte[3];
    p.situation[0].bewehrung[KW_INNEN] = p.situation[0].bewehrung[KW_AUSSEN] = -1.0;
    p.erforderlich[KW_INNEN] = p.erforderlich[KW_AUSSEN] = -1.0;
    p.situation[0].versagen = KW_STB_VERSAGEN_HOECHSTBEWEHRUNG;
    p.max_bewehrung[0] = p.max_bewehrung[1] = -1.0;
  };
  // The restraint pass gave no minimum (it is the same at every point: the head fails first),
  // and the stress check fails further down; the walk names the restraint at the head.
  const auto restraint = [](KellerwandErgebnisse& r) {
    r.stb.flags = KW_STB_FEHLER_RISS | KW_STB_FEHLER_SPANNUNG | KW_STB_FEHLER;
    for (int i = 0; i < N; ++i) {
      StbPunktErgebnis& p = r.stb_punkte[i];
      p.zwang[0] = p.zwang[1] = -1.0;
      p.zwang_code = KW_NACHWEIS_MINDEST;
    }
    StbPunktErgebnis& p = r.stb_punkte[2];
    p.spannung.bewehrung[KW_INNEN] = p.spannung.bewehrung[KW_AUSSEN] = -1.0;
    p.spannung.code = KW_NACHWEIS_HOECHSTBEWEHRUNG;
  };
  for (const Fall& f :
       {Fall{"restraint minimum", restraint,
             "z = -0.30 m ab GOK: Mindestbewehrung (Zwang), die Mindestbewehrung (Zwang) ist nicht ermittelbar "
             "(s. Ergebnisse).",
             nullptr},
        Fall{"stress check", stress,
             "z = 1.10 m ab GOK: Spannungsnachweis (GZG), der erforderliche Bewehrungsgrad überschreitet den "
             "Höchstwert; eine größere Wanddicke ist zu empfehlen (s. Ergebnisse).",
             nullptr},
        Fall{"links between the check points", links,
             "z = 1.10 m ab GOK: Querkraftbemessung (GZT), Querkraftbewehrung erforderlich, Wanddicke h = 14.0 cm "
             "< 20 cm (s. Ergebnisse).",
             "Grund: Bemessung für Biegung und Querkraft (GZT) zuerst bei z = 1.10 m ab GOK nicht möglich:\n  "
             "Querkraftbemessung (GZT), Querkraftbewehrung "
             "erforderlich, Wanddicke h = 14.0 cm < 20 cm"},
        Fall{"bending", bending,
             "z = 1.80 m ab GOK: Biegebemessung (GZT), Bewehrungsgrad überschreitet den Höchstwert (s. Ergebnisse).",
             "Grund: Bemessung für Biegung und Querkraft (GZT) zuerst bei z = 1.80 m ab GOK nicht möglich:\n  "
             "Biegebemessung (GZT), Bewehrungsgrad "
             "überschreitet den Höchstwert"}}) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = Concrete_Wall();
    f.fehler(w->Ergebnisse);
    const std::string markup = Concrete_Text(w, Concrete_Switches());
    const std::string text = All_Lines(Parse(markup));
    // Each line of the closing within the box at body size.
    const std::string closing = text.substr(text.find("Tragf\x84higkeit und Gebrauchstauglichkeit"));
    std::string unfolded;
    for (std::size_t a = 0; a < closing.size();) {
      std::size_t b = closing.find('\n', a);
      if (b == std::string::npos) b = closing.size();
      std::string l = closing.substr(a, b - a);
      a = b + 1;
      EXPECT_LE(MT_String_Length(l.c_str()) - 1, Check_Point_Cells) << l;
      const std::string rahmen = "\xCE{\xCER1280}";
      if (l.rfind(rahmen, 0) != 0) continue;
      l.erase(0, rahmen.size());
      // A continuation is indented by three blanks or more below its line.
      if (l.rfind("   ", 0) == 0 && !unfolded.empty()) unfolded += l.substr(l.find_first_not_of(' '));
      else unfolded += "\n" + l;
      while (!unfolded.empty() && unfolded.back() == ' ') unfolded.pop_back();
      unfolded += ' ';
    }
    const std::string erwartet = std::string("Die Bemessung ist an mindestens einer Stelle nicht m\x94glich, zuerst bei ") +
                                 cp850::From_Utf8(f.closing);
    EXPECT_NE(unfolded.find(erwartet), std::string::npos) << erwartet << "\n" << unfolded;
    if (f.by_depth != nullptr) {
      const std::string tabellen = text.substr(0, text.find("Nachweise am Wandkopf"));
      EXPECT_NE(tabellen.find(cp850::From_Utf8(f.by_depth)), std::string::npos) << tabellen;
    }
  }
}

// Issue 60: a check that fails by itself names its own reason, not the bending design's (which
// printed its areas here); a code of the restraint pass is no area. At the head the crack check
// under load found no reinforcement (code −2), at the foot the stress check exceeded its limit
// in state I (−6) and the restraint pass gave no minimum (−6).
TEST_F(CheckSections, ConcreteFailedCheckNamesItsOwnReason) {
  Kellerwand* w = Concrete_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.stb.flags = KW_STB_FEHLER_RISS | KW_STB_FEHLER_SPANNUNG | KW_STB_FEHLER;
  w->Druck.Druck_Nachweise_Tabelle = 0;
  StbPunktErgebnis& kopf = r.stb_punkte[0];
  kopf.riss.bewehrung[KW_INNEN] = kopf.riss.bewehrung[KW_AUSSEN] = -1.0;
  kopf.riss.code = KW_NACHWEIS_KEINE_LOESUNG;
  kopf.riss_werte = StbRissWerte{-1, -1, -1, -1, -1, -1, -1, -1, -40.0, 3.0};  // as the driver leaves them
  kopf.max_bewehrung[0] = kopf.max_bewehrung[1] = -1.0;
  StbPunktErgebnis& fuss = r.stb_punkte[N - 1];
  fuss.spannung.bewehrung[KW_INNEN] = fuss.spannung.bewehrung[KW_AUSSEN] = -1.0;
  fuss.spannung.code = KW_NACHWEIS_TABELLE;
  fuss.spannungs_werte = StbSpannungsWerte{-1, -1, -1, -60.0, -5.0, -1, -1, -1};
  fuss.zwang[0] = fuss.zwang[1] = -1.0;
  fuss.zwang_code = KW_NACHWEIS_TABELLE;
  fuss.max_bewehrung[0] = fuss.max_bewehrung[1] = -1.0;
  const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
  EXPECT_EQ(text.find("Biegebemessung (GZT) ist hier nicht möglich"_cp), std::string::npos) << text;
  const std::string head = Between(text, "Nachweise am Wandkopf", "Nachweise ");
  const std::string riss =
      "Grund: der Rissnachweis (GZG) ist hier nicht möglich: keine Bewehrung erfüllt ihn"_cp;
  // In the crack section and in the point's summary.
  const std::size_t erst = head.find(riss);
  ASSERT_NE(erst, std::string::npos) << head;
  EXPECT_NE(head.find(riss, erst + 1), std::string::npos) << head;
  const std::string foot = text.substr(text.find("Nachweise am Wandfu"_cp));
  EXPECT_NE(foot.find("Mindestbewehrung nicht ermittelbar"), std::string::npos) << foot;
  EXPECT_NE(foot.find("Grund: die Mindestbewehrung (Zwang) ist hier nicht möglich:\n"
                      "      der Stabdurchmesser liegt außerhalb der Tabellen der Grenzdurchmesser"_cp),
            std::string::npos)
      << foot;
  EXPECT_NE(foot.find("Grund: der Spannungsnachweis (GZG) ist hier nicht möglich:\n"
                      "    die Grenzspannung wird im ungerissenen Zustand überschritten"_cp),
            std::string::npos)
      << foot;
  // Nowhere a code printed as an area or a stress, also not in the tables by depth that the
  // failure brings.
  EXPECT_EQ(text.find("-1.00"), std::string::npos) << text;
}

// The class the run gives the largest utilisation (wallcalc's Set_Kellerwand_Feuerwiderstandsklasse,
// worked by hand in its own test) stands in the closing summary with its table.
TEST_F(CheckSections, ConcreteFireClassInTheClosingSummary) {
  Kellerwand* w = Concrete_Wall();
  w->Ergebnisse.stb.erster_punkt[0] = 0.5;
  w->Parameter.Stb->achsabstand_1 = 3.5;
  Set_Kellerwand_Feuerwiderstandsklasse(*w, false, true, w->Ergebnisse.stb);
  WallPrintSwitches s = Concrete_Switches();
  s.Ausgabe_Brand = 1;
  const std::string text = All_Lines(Parse(Concrete_Text(w, s)));
  EXPECT_NE(text.find("maximaler Ausnutzungsfaktor α╬\\1╬r╬H = 0.500"_zev), std::string::npos) << text;
  EXPECT_NE(text.find("Feuerwiderstandsklasse"), std::string::npos) << text;
  EXPECT_NE(text.find("DIN 4102, Teil 4, Tabelle 35 (einseitige Brandbeanspruchung)"), std::string::npos);
  EXPECT_NE(text.find("erreichter Ausnutzungsfaktor α╬\\1╬r = 0.000"_zev), std::string::npos);
}

TEST_F(CheckSections, ConcreteFireLinesOfEachCase) {
  // Eurocode set, μfi = 0.5 at every point, wall 300 mm, axis distance 60 mm: EN 1992-1-2
  // Table 5.4 (exposed on one side) between μfi = 0.35 and 0.7 with t = 0.15 / 0.35 = 0.4286:
  // REI 240 needs 230 + 40 t = 247.1 → 247 mm and 55 + 5 t = 57.1 → 57 mm, which 300 / 60 meet.
  // The table reads the room face's vertical layer (options value 3); the earth face's smaller
  // 30 mm is not exposed.
  {
    Kellerwand* w = Concrete_Wall();
    w->Parameter.Stb->achsabstand_3 = 6.0;
    w->Parameter.Stb->achsabstand_1 = w->Parameter.Stb->achsabstand_2 = 3.0;
    w->Ergebnisse.stb.erster_punkt[0] = 0.5;
    for (int i = 0; i < N; ++i) w->Ergebnisse.stb_punkte[i].schub[0].alpha_1 = 0.5;
    Set_Kellerwand_Feuerwiderstandsklasse(*w, true, true, w->Ergebnisse.stb);
    WallPrintSwitches s = Concrete_Switches();
    s.Ausgabe_Brand = 1;
    s.Brand_Eurocode = 1;
    const std::string text = All_Lines(Parse(Concrete_Text(w, s)));
    EXPECT_NE(text.find("erreichter Ausnutzungsgrad μ╬\\fi╬r = 0.500"_zev), std::string::npos) << text;
    EXPECT_NE(text.find("maximaler Ausnutzungsgrad μ╬\\fi╬r╬H = 0.500"_zev), std::string::npos) << text;
    EXPECT_NE(text.find("Feuerwiderstandsklasse REI 240"), std::string::npos) << text;
    EXPECT_NE(text.find("DIN EN 1992-1-2, Tabelle 5.4 (einseitige Brandbeanspruchung)"), std::string::npos) << text;
    EXPECT_NE(text.find("Wanddicke d = 300 mm ≥ 247 mm,  Achsabstand u = 60 mm ≥ 57 mm"_zev), std::string::npos) << text;
    EXPECT_EQ(text.find("Ausnutzungsfaktor"), std::string::npos) << text;
  }
  // A wall that missed the table's lowest class at its points (utilisation −1): the error line
  // of its table, and no class.
  for (int eurocode : {0, 1}) {
    SCOPED_TRACE(eurocode);
    Kellerwand* w = Concrete_Wall();
    w->Ergebnisse.stb.erster_punkt[0] = -1.0;
    for (int i = 0; i < N; ++i) w->Ergebnisse.stb_punkte[i].schub[0].alpha_1 = -1.0;
    Set_Kellerwand_Feuerwiderstandsklasse(*w, eurocode != 0, true, w->Ergebnisse.stb);
    WallPrintSwitches s = Concrete_Switches();
    s.Ausgabe_Brand = 1;
    s.Brand_Eurocode = eurocode;
    const std::string text = All_Lines(Parse(Concrete_Text(w, s)));
    const std::string table = eurocode ? "DIN EN 1992-1-2, Tabelle 5.4" : "DIN 4102, Teil 4, Tabelle 35";
    EXPECT_NE(text.find("Mindestwanddicke oder Mindestachsabstand nach " + table + " nicht eingehalten"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Feuerwiderstandsklasse"), std::string::npos) << text;
  }
}

// A slender wall that needs a design by second-order theory, which the design does not make:
// the closing says that its values hold by first-order theory only. A cantilever of 14 cm and
// H = 2.75 m (DIN 1045-1, 8.6.2): l0 = 2·2.75 = 5.50 m, i = 0.14/√12 = 0.0404 m,
// λ = 5.50/0.0404 = 136.09 > λ_lim = 16/√n = 130.4 (n = 0.01506): slender (8.6.3 (1)).
TEST_F(CheckSections, SlenderWallClosingSaysTheDesignIsFirstOrderOnly) {
  struct Fall {
    int status;
    double lambda, grenze;
    bool unbewehrt;
    bool caveat;
  };
  for (const Fall& c : {Fall{KW_SCHLANKHEIT_THEORIE_II, 136.09, 130.4, false, true},
                        // EN 1992-1-1 5.8.3.1 (recommended values), both ends pinned, 14 cm,
                        // head load 45 kN/m: λ = 64.33 > λ_lim = 51.4.
                        Fall{KW_SCHLANKHEIT_THEORIE_II, 64.33, 51.4, false, true},
                        // A plain wall of l_col/h = 19.6 > 2.5 (DIN 1045-1, 10.2 (5)).
                        Fall{KW_SCHLANKHEIT_THEORIE_II | KW_SCHLANKHEIT_LCOL_H, 19.6, 85.0, true, true},
                        // Not slender: λ = 40 ≤ 51.4.
                        Fall{0, 40.0, 51.4, false, false},
                        // Beyond the admissible slenderness the block stops at that line.
                        Fall{KW_SCHLANKHEIT_THEORIE_II | KW_SCHLANKHEIT_LCOL_H | KW_SCHLANKHEIT_UEBERSCHRITTEN, 90.0,
                             85.0, true, false}}) {
    SCOPED_TRACE(c.lambda);
    Kellerwand* w = Concrete_Wall();
    KellerwandErgebnisse& r = w->Ergebnisse;
    r.material.neu = 1;
    r.schlankheit.status = c.status;
    r.schlankheit.lambda = c.lambda;
    r.schlankheit.grenze = c.grenze;
    r.schlankheit.grenze2 = 2.5;
    if (c.unbewehrt) {
      r.stb.flags = KW_STB_UNBEWEHRT;
      for (int i = 0; i < N; ++i) {
        r.stb_punkte[i].schub[0].N_Ed = -300.0;
        r.stb_punkte[i].schub[0].N_Rd = -400.0;
      }
    }
    EXPECT_EQ(Second_Order_Not_Designed(w), c.caveat);
    const std::string block = All_Lines(Parse(Written([&](FILE* f) { Write_Slenderness_Block(f, w); })));
    EXPECT_EQ(block.find("Bemessung nach Theorie II. Ord. erforderlich!") != std::string::npos, c.caveat) << block;
    const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
    const std::string closing = text.substr(text.rfind("Nachweise "));
    // (the line broken at its gap, as the check points' lines are, so that the box keeps the body size)
    EXPECT_EQ(closing.find("╬Hschlankes Bauteil:"_zev) != std::string::npos &&
                  closing.find("Bemessung nach Theorie II. Ordnung erforderlich, hier nicht durchgeführt"_zev) !=
                      std::string::npos,
              c.caveat)
        << closing;
    EXPECT_EQ(closing.find("die folgenden Werte gelten nur nach Theorie I. Ordnung") != std::string::npos, c.caveat);
    if (c.unbewehrt && c.caveat) {
      EXPECT_NE(closing.find("Tragfähigkeit (Nachweis für unbewehrten Beton) nach Theorie I. Ordnung gewährleistet"_zev),
                std::string::npos)
          << closing;
    }
    // The caveat stands before the values it qualifies.
    if (c.caveat && !c.unbewehrt) {
      EXPECT_LT(closing.find("schlankes Bauteil:"), closing.find("maximale Bewehrung")) << closing;
    }
    // Beyond the admissible slenderness (l_col/h = 90 > 85, DIN 1045-1, 10.2) the wall is not
    // designed: the closing says so with its reason, never "gewährleistet" alone.
    const bool zu_schlank = c.status & KW_SCHLANKHEIT_UEBERSCHRITTEN;
    EXPECT_EQ(Admissible_Slenderness_Exceeded(w), zu_schlank);
    EXPECT_EQ(closing.find("Zulässige Schlankheit überschritten: λ = l╬\\col╬r/h = 90.00 > 85.0"_zev) != std::string::npos,
              zu_schlank)
        << closing;
    EXPECT_EQ(closing.find("╬_nicht╬r╬H   gewährleistet"_zev) != std::string::npos, zu_schlank) << closing;
    if (zu_schlank) {
      EXPECT_EQ(closing.find("Nachweis für unbewehrten Beton) gewährleistet"_zev), std::string::npos) << closing;
    }
  }
}

// A strict sign between a concrete wall's value and its fixed limit reads as the comparison made,
// the value in the decimals in which it differs from the limit, the limit in its own form; a pair
// apart in the usual decimals prints as ever:
// - the closing of a plain wall beyond its admissible l_col/h (DIN 1045-1, 10.2: 85; EN 1992-1-1,
//   12.6.5.1: 86; beyond it by more than 0.001): 85.0011 "85.001 > 85.0" (two decimals: "85.00 >
//   85.0"), 86.0012 "86.001 > 86.0", 90 "90.00 > 85.0";
// - a wall thinner than a slab with links may be (DIN 1045-1, 13.3.1; EN 1992-1-1, 9.3.2 (1):
//   20 cm, refused below 19.999 cm): 19.96 cm "19.96 cm < 20 cm" (one decimal: "20.0 cm < 20 cm"),
//   19.9986 cm "19.999 cm < 20 cm", 14 cm "14.0 cm < 20 cm", 19.94 cm "19.9 cm < 20 cm".
TEST_F(CheckSections, ConcreteStrictSignsReadAsTheComparisonMade) {
  const struct {
    double lambda, limit;
    const char* line;
  } closings[] = {
      {85.0011, 85.0, "Zulässige Schlankheit überschritten: λ = l╬\\col╬r/h = 85.001 > 85.0 "_zev},
      {86.0012, 86.0, "Zulässige Schlankheit überschritten: λ = l╬\\col╬r/h = 86.001 > 86.0 "_zev},
      {90.0, 85.0, "Zulässige Schlankheit überschritten: λ = l╬\\col╬r/h = 90.00 > 85.0 "_zev},
  };
  for (const auto& c : closings) {
    SCOPED_TRACE(c.lambda);
    Kellerwand* w = Concrete_Wall();
    KellerwandErgebnisse& r = w->Ergebnisse;
    r.material.neu = 1;
    r.schlankheit.status = KW_SCHLANKHEIT_THEORIE_II | KW_SCHLANKHEIT_LCOL_H | KW_SCHLANKHEIT_UEBERSCHRITTEN;
    r.schlankheit.lambda = c.lambda;
    r.schlankheit.grenze = c.limit;
    r.schlankheit.grenze2 = 2.5;
    r.stb.flags = KW_STB_UNBEWEHRT;
    const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
    const std::string closing = text.substr(text.rfind("Nachweise "));
    EXPECT_NE(closing.find(c.line), std::string::npos) << c.line << "\n" << closing;
  }
  const struct {
    double h;
    const char* words;
  } walls[] = {
      {19.96, "Wanddicke h = 19.96 cm < 20 cm"},
      {19.9986, "Wanddicke h = 19.999 cm < 20 cm"},
      {14.0, "Wanddicke h = 14.0 cm < 20 cm"},
      {19.94, "Wanddicke h = 19.9 cm < 20 cm"},
  };
  for (const auto& c : walls) EXPECT_EQ(Thin_Wall_Words(c.h), c.words) << c.h;
}

// The closing fire utilisation is the wall's largest over every result depth; where that is no
// check point, the closing names the depth. Points α1 = 0.30, 0.40, 0.90, 0.50, 0.60 at
// z = 0, 0.7, 1.4, 2.1, 2.75 m below the head; check points are the head, the foot, the largest
// reinforcement (2.1 m) and the given depth (0.7 m): α1,max = 0.900 at 1.4 − 0.3 = 1.10 m
// below ground, which the tables by depth print.
TEST_F(CheckSections, ClosingFireUtilisationNamesItsDepth) {
  for (int eurocode : {0, 1}) {
    SCOPED_TRACE(eurocode);
    Kellerwand* w = Concrete_Wall();
    const double alpha[N] = {0.3, 0.4, 0.9, 0.5, 0.6};
    for (int i = 0; i < N; ++i) w->Ergebnisse.stb_punkte[i].schub[0].alpha_1 = alpha[i];
    w->Ergebnisse.stb.erster_punkt[0] = 0.9;
    WallPrintSwitches s = Concrete_Switches();
    s.Ausgabe_Brand = 1;
    s.Brand_Eurocode = eurocode;
    const std::string text = All_Lines(Parse(Concrete_Text(w, s)));
    const std::string closing = text.substr(text.find("maximale Bewehrung"));
    const std::string symbol = eurocode ? "Ausnutzungsgrad μ╬\\fi╬r╬H"_zev : "Ausnutzungsfaktor α╬\\1╬r╬H"_zev;
    EXPECT_NE(closing.find("maximaler " + symbol + " = 0.900 (bei z = 1.10 m ab GOK)"), std::string::npos) << closing;
    // That depth has its row in the tables by depth, and the value stands printed there.
    // (each row a blank and its text, the depth right-aligned in 6 characters; the reader drops
    // the blank)
    EXPECT_NE(text.find("\n  1.10 "), std::string::npos) << text;
    const std::string wert = eurocode ? "μ╬\\fi╬r = 0.900"_zev : "α╬\\1╬r = 0.900"_zev;
    EXPECT_NE(text.find("gr\x94\xE1te Ausnutzung bei z = 1.10 m ab GOK: " + wert), std::string::npos) << text;
    // Where a check point holds the largest value, the closing names its depth all the same.
    w->Ergebnisse.stb_punkte[2].schub[0].alpha_1 = 0.45;
    w->Ergebnisse.stb.erster_punkt[0] = 0.6;
    const std::string foot = All_Lines(Parse(Concrete_Text(w, s)));
    EXPECT_NE(foot.find("maximaler " + symbol + " = 0.600 (bei z = 2.45 m ab GOK)"), std::string::npos) << foot;
  }
}

// The closing's largest reinforcement stands at a check point: where it lies at none of the
// head, the foot, the largest required reinforcement (2.1 m) and the given depth (0.7 m), e.g.
// raised by the fire check to A_si = 5.00 cm²/m at 1.4 m (1.10 m below ground), that point is
// shown after them and holds the closing's value.
TEST_F(CheckSections, LargestReinforcementOffTheCheckPointsIsShownAsOne) {
  struct Fall {
    double A_sa;     // outer face at point 2 (the wall's largest elsewhere: 3.18 at the foot)
    bool mitte;      // the inner check point switched on
    const char* heading;
  };
  for (const Fall& c : {Fall{2.68, true, "Nachweise bei z = 1.10 m ab GOK (maximale Bewehrung A╬\\si╬r╬H)"_zev},
                        Fall{4.00, true, "Nachweise bei z = 1.10 m ab GOK (maximale Bewehrung A╬\\si╬r╬H, A╬\\sa╬r╬H)"_zev},
                        Fall{2.68, false, nullptr}}) {
    SCOPED_TRACE(c.A_sa);
    Kellerwand* w = Concrete_Wall();
    KellerwandErgebnisse& r = w->Ergebnisse;
    r.stb_punkte[2].max_bewehrung[0] = 5.0;
    r.stb_punkte[2].max_bewehrung[1] = c.A_sa;
    r.stb.max_A_si = 5.0;
    r.stb.max_A_sa = std::max(c.A_sa, 3.18);
    w->Druck.Druck_Wandmitte = c.mitte;
    const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
    const std::size_t at = text.find("Nachweise bei z = 1.10 m");
    EXPECT_EQ(at != std::string::npos, c.heading != nullptr) << text;
    char closing[200];
    std::snprintf(closing, sizeof closing, "maximale Bewehrung  A╬\\si╬r╬H = 5.00 cm╬/2╬r╬H/m   A╬\\sa╬r╬H = %.2f"_zev,
                  std::max(c.A_sa, 3.18));
    EXPECT_NE(text.find(closing), std::string::npos) << text;
    if (!c.heading) continue;
    EXPECT_NE(text.find(std::string(c.heading) + "\n"), std::string::npos) << text;
    // After the other check points, with the closing's value in its summary.
    EXPECT_GT(at, text.find("Nachweise bei z = 0.40 m ab GOK\n"));
    char summary[120];
    std::snprintf(summary, sizeof summary, "Bewehrung A╬\\si╬r = 5.00 cm╬/2╬r/m   A╬\\sa╬r = %.2f"_zev, c.A_sa);
    EXPECT_NE(text.find(summary, at), std::string::npos) << text.substr(at);
  }
}

// ---------------------------------------------------------------------------------------------
// The whole results text

// The results text of a wall; with KELLERWAND_REPORT_DUMP set to a folder, also written there as
// "<name>.zev" (complete with page and contents lines) for the renderer, to look at the pages.
std::string Whole_Results(const Kellerwand* w, const char* name) {
  const std::string text = Written([&](FILE* f) { Write_Wall_Results(f, w); });
  if (const char* dir = std::getenv("KELLERWAND_REPORT_DUMP")) {
    const std::string path = std::string(dir) + "/" + name + ".zev";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      const std::string head = std::string("#NEWPAGE\n#CONTENTS\n POS. 1: ") + name + " \n";
      std::fwrite(head.data(), 1, head.size(), f);
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
  }
  return text;
}

// The sections follow each other in the order of the results text, switched on by the print
// control and the design options of the wall.
TEST_F(CheckSections, WholeConcreteResultsTextInItsOrder) {
  Kellerwand* w = Concrete_Wall();
  KellerwandDruck& d = w->Druck;
  d.Druck_Biegebemessung = d.Druck_Schubbemessung = d.Druck_Rissnachweis = d.Druck_Spannungsnachweis = 1;
  d.Druck_Riss_Zwang = d.Druck_Riss_Last = d.Druck_Spannung_Bewehrung = d.Druck_Spannung_Beton = 1;
  d.Druck_Bemessungsgroessen = d.Druck_Bemessungsgroessen_Grafik = d.Druck_Bemessungsgroessen_Tabelle = 1;
  StbBemop* o = w->Parameter.Stb;
  o->din_schubbemessung = o->din_rissnachweis = o->din_rissbreite_last = o->din_spannungsnachweis = 1;
  o->din_zul_sigma_s = o->din_zul_sigma_c = 0.6;
  o->din_erstriss_zwang = 1;
  const std::string text = All_Lines(Parse(Whole_Results(w, "stahlbeton")));
  std::size_t at = 0;
  for (const char* part :
       {"Biege- und Schubbemessung (GZT)", "Bewehrung╬r [cm╬/2╬r/m, cm╬/2╬r/m╬/2╬r]"_zev,
        "Rissnachweis (GZG)", "Spannungsnachweis (GZG)", "Zusammenfassung", "Nachweise am Wandkopf",
        "Nachweise am Wandfuß"_zev, "Nachweise bei z = 1.80 m ab GOK (maximale Bewehrung",
        "Nachweise bei z = 0.40 m ab GOK", "maximale Bewehrung  A"}) {
    const std::size_t next = text.find(part, at);
    ASSERT_NE(next, std::string::npos) << part << "\n" << text;
    at = next;
  }
}

// Under Eurocode 2 with the German set the switches come from the Eurocode page: the same checks
// without the simplified fire check.
TEST_F(CheckSections, WholeEurocodeConcreteResultsText) {
  Kellerwand* w = Concrete_Wall();
  KellerwandDruck& d = w->Druck;
  d.Druck_Biegebemessung = d.Druck_Schubbemessung = d.Druck_Rissnachweis = d.Druck_Spannungsnachweis = 1;
  d.Druck_Riss_Zwang = d.Druck_Riss_Last = d.Druck_Spannung_Bewehrung = d.Druck_Spannung_Beton = 1;
  w->Parameter.Norm = KW_NORM_EUROCODE;
  w->Ergebnisse.material.neu = 1;
  w->Ergebnisse.material.en1992_1 = 1;
  StbBemop* o = w->Parameter.Stb;
  o->din_brandbemessung = 1;  // the DIN page does not count
  o->ec_schubbemessung = o->ec_rissnachweis = o->ec_rissbreite_last = o->ec_spannungsnachweis = 1;
  o->ec_zul_sigma_s = o->ec_zul_sigma_c = 0.6;
  o->ec_erstriss_zwang = 1;
  const std::string text = All_Lines(Parse(Whole_Results(w, "eurocode")));
  for (const char* part :
       {"Rissnachweis (GZG)", "Spannungsnachweis (GZG)", "Nachweise am Wandfuß"_zev,
        "A╬\\sbi╬r = 2.10 cm╬/2╬r/m   A╬\\sba╬r = 1.20 cm╬/2╬r/m"_zev, "maximale Bewehrung  A"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(text.find("Brandschutznachweis"), std::string::npos);
  EXPECT_EQ(text.find("A╬\\sfii╬r"_zev), std::string::npos);
}

// An unreinforced wall shows normal and shear forces against their resistances; where the
// normal force is not carried, the reinforcement it needs is named as an error.
TEST_F(CheckSections, UnreinforcedWall) {
  Kellerwand* w = Concrete_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.stb.flags = KW_STB_UNBEWEHRT;
  for (int i = 0; i < N; ++i) {
    StbSchubErgebnis& x = r.stb_punkte[i].schub[0];
    x.N_Ed = -300.0;
    x.N_Rd = -400.0;  // compression negative: N_Ed = −300 > N_Rd = −400 carries it
    x.e_tot = 12.5;
  }
  const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
  EXPECT_NE(text.find("╬HBemessungsgrößen╬r [kN/m]"_zev), std::string::npos) << text;
  EXPECT_NE(text.find("zul N╬\\Rd╬r"_zev), std::string::npos);
  const std::string head = Between(text, "Nachweise am Wandkopf", "Nachweise ");
  EXPECT_NE(head.find("minimale Normalkraft min N╬\\Ed╬r > N╬\\Rd╬r"_zev), std::string::npos) << head;
  EXPECT_NE(head.find(std::string(" ") + REPORT_ARROW + "  Bewehrung nicht erforderlich !"),
            std::string::npos);
  const std::string foot = Between(text, "Nachweise am Wandfu"_zev, "Nachweise ");
  EXPECT_NE(foot.find("min N╬\\Ed╬r > N╬\\Rd╬r"_zev), std::string::npos);
  r.stb_punkte[4].schub[0].N_Rd = -200.0;  // −300 ≤ −200: not carried
  const std::string failed = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
  EXPECT_NE(Between(failed, "Nachweise am Wandfu"_zev, "Nachweise ")
                .find("╬H>>> Fehler:  Bewehrung erforderlich <<<"_zev),
            std::string::npos)
      << failed;
}

// An unreinforced wall's block judges the governing combination's normal force as the design
// does (DIN 1045-1, 10.2; EN 1992-1-1, 12.6.1: carried while N_Ed ≥ N_Rd, compression negative; a
// moment without compression is not): the record, its row by depth ("> nicht bemessbar" where the
// design failed) and the block never part. By hand, U = N_Ed / N_Rd: −400 / −400 = 1 carried (at
// its limit, not beyond it); −400.0000002 / −400 = 1 + 5e-10, equal within the rounding of the
// design's factors, carried; −400.5 / −400 = 1.00125 not; N = M = 0 (the head of a wall without
// load) carried; M = 5 without compression not.
TEST_F(CheckSections, UnreinforcedWallJudgedAsTheDesign) {
  struct Case {
    double N_Ed, M_Ed, N_Rd;
    bool carried;
    std::string verdict;
  };
  const std::string ok = std::string("  ") + REPORT_ARROW + "  Bewehrung nicht erforderlich !";
  const std::string refused = "  ╬H>>> Fehler:  Bewehrung erforderlich <<<"_zev;
  const std::string line = "minimale Normalkraft min N╬\\Ed╬r "_zev;
  const Case cases[] = {
      {-400.0, 20.0, -400.0, true, line + "≥ N╬\\Rd╬r"_zev + ok},
      {-400.0000002, 20.0, -400.0, true, line + "≥ N╬\\Rd╬r"_zev + ok},
      {-400.5, 20.0, -400.0, false, line + "< N╬\\Rd╬r"_zev + refused},
      {0.0, 0.0, 0.0, true, line + "≥ N╬\\Rd╬r"_zev + ok},
      {0.0, 5.0, 0.0, false, line + "≤ N╬\\Rd╬r"_zev + refused},
  };
  for (const Case& c : cases) {
    Kellerwand* w = Concrete_Wall();
    KellerwandErgebnisse& r = w->Ergebnisse;
    r.stb.flags = KW_STB_UNBEWEHRT | (c.carried ? 0 : KW_STB_FEHLER | KW_STB_FEHLER_BIEGUNG);
    for (int i = 0; i < N; ++i) {
      StbPunktErgebnis& p = r.stb_punkte[i];
      for (double& a : p.situation[0].bewehrung) a = c.carried ? 0.0 : -1.0;
      StbSchubErgebnis& x = p.schub[0];
      x.N_Ed = c.N_Ed;
      x.M_Ed = c.M_Ed;
      x.N_Rd = c.N_Rd;
    }
    const std::vector<std::string> lines = Table_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
    std::vector<std::string> head = Lines_Between(lines, "Nachweise am Wandkopf", "Querkraftbemessung");
    const auto verdict = std::find_if(head.begin(), head.end(), [](const std::string& l) {
      return l.find("minimale Normalkraft") != std::string::npos;
    });
    ASSERT_NE(verdict, head.end()) << Dumped(head);
    EXPECT_EQ(verdict->substr(verdict->find_first_not_of(' ')), c.verdict) << c.N_Ed << " " << c.M_Ed;
    // The head's row of the reinforcement table by depth: z = −0.30 m (the ground 0.3 m below it).
    const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" -0.30 ", 0) == 0; });
    ASSERT_NE(row, lines.end()) << Dumped(lines);
    EXPECT_EQ(row->find("nicht bemessbar") == std::string::npos, c.carried) << *row;
  }
}

// With an accidental situation in the calculation every situation shown gets its sub-heading,
// by depth and at the check points, and the accidental values are its own.
TEST_F(CheckSections, ConcreteAccidentalSituation) {
  Kellerwand* w = Concrete_Wall();
  KellerwandErgebnisse& r = w->Ergebnisse;
  r.situation_maske = 0x01;
  w->Druck.Druck_Situation_Aussergewoehnlich = 1;
  for (int i = 0; i < N; ++i) {
    r.stb_punkte[i].situation[1] = r.stb_punkte[i].situation[0];
    r.stb_punkte[i].schub[1] = r.stb_punkte[i].schub[0];
    r.stb_punkte[i].schub[1].A_sbi = 7.77;
  }
  ZevDocument doc = Parse(Concrete_Text(w, Concrete_Switches()));
  const std::string text = All_Lines(doc);
  const std::string head = Between(text, "Nachweise am Wandkopf", "Nachweise ");
  const std::string persistent =
      Between(head, "ständige und vorübergehende Bemessungssituation"_zev, "außergewöhnliche"_zev);
  const std::string accidental = Between(head, "außergewöhnliche Bemessungssituation"_zev, "Rissnachweis");
  EXPECT_NE(persistent.find("A╬\\sbi╬r = 0.10"_zev), std::string::npos) << head;
  EXPECT_NE(accidental.find("A╬\\sbi╬r = 7.77"_zev), std::string::npos) << head;
  // Two sub-headings in the section by depth, then one pair per check point.
  std::size_t count = 0;
  for (std::size_t at = text.find("außergewöhnliche Bemessungssituation"_zev); at != std::string::npos;
       at = text.find("außergewöhnliche Bemessungssituation"_zev, at + 1))
    ++count;
  EXPECT_EQ(count, 1u + 4u);
  for (double m : Left_Margins(doc)) EXPECT_GE(m, 0.0);
}

// A crack check that failed at a point: its diagram is left out, its table forced and framed by
// the error frame.
TEST_F(CheckSections, FailedCrackCheckShowsItsErrorFrame) {
  Kellerwand* w = Concrete_Wall();
  w->Ergebnisse.stb.flags = KW_STB_FEHLER_RISS | KW_STB_FEHLER;
  w->Ergebnisse.stb_punkte[2].riss.bewehrung[0] = -1.0;
  w->Druck.Druck_Nachweise_Tabelle = 0;
  const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
  EXPECT_NE(text.find("╬H>>>  Fehler beim Rissnachweis  <<<"_zev), std::string::npos) << text;
  // The crack table is written anyway; the failed point's area prints "--" and the row says so.
  const std::size_t row = text.find(" 1.10      --  ");
  EXPECT_NE(row, std::string::npos) << text;
  if (row != std::string::npos) {
    const std::string line = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(line.find("> nicht bemessbar"), std::string::npos) << line;
  }
  const std::string inner = Between(text, "Nachweise bei z = 1.80", "Nachweise ");
  EXPECT_EQ(inner.find("Fehler:  Bewehrung nicht ermittelbar"), std::string::npos);
  const std::string given = Between(text, "Nachweise bei z = 0.40", "Nachweise ");
  EXPECT_EQ(given.find("Fehler"), std::string::npos);
  EXPECT_NE(text.find("Tragfähigkeit und Gebrauchstauglichkeit   ╬_nicht╬r╬H   gewährleistet"_zev),
            std::string::npos);
}

// Limit diameters of 0 say the load crack check is not needed; limit diameters the calculation
// did not determine (−1) must not read as that verdict but as a result that is missing.
TEST_F(CheckSections, UndeterminedCrackValuesAreNotANeedlessCheck) {
  Kellerwand* w = Concrete_Wall();
  StbRissWerte& v = w->Ergebnisse.stb_punkte[0].riss_werte;
  v.d_si = v.d_sa = v.ste_A_si = v.ste_A_sa = v.sigma_i = v.sigma_a = v.w_ki = v.w_ka = -1.0;
  const std::string text = All_Lines(Parse(Concrete_Text(w, Concrete_Switches())));
  const std::string head = Between(text, "Nachweise am Wandkopf (z = -0.30 m ab GOK)", "Nachweise ");
  const std::string load = Between(head, "Risse aus Lastbeanspruchung", "Spannungsnachweis");
  ASSERT_FALSE(load.empty()) << head;
  EXPECT_EQ(load.find("Nachweis nicht erforderlich"), std::string::npos) << load;
  EXPECT_NE(load.find(">>> Fehler:  Bewehrung nicht ermittelbar <<<"), std::string::npos) << load;
  EXPECT_EQ(load.find("Grenzdurchmesser"), std::string::npos);
  // The foot's determined values are written as before.
  const std::string foot = Between(text, "Nachweise am Wandfuß (z = 2.45 m ab GOK)"_zev, "Nachweise ");
  EXPECT_NE(foot.find("Grenzdurchmesser"), std::string::npos) << foot;
}

TEST_F(CheckSections, WholeMasonryResultsTextInItsOrder) {
  Kellerwand* w = Masonry_Wall();
  KellerwandDruck& d = w->Druck;
  d.Druck_Mw_Druck = d.Druck_Mw_Schub = d.Druck_Mw_Biegezug = d.Druck_Mw_Knicken = d.Druck_Mw_Grenzlast =
      d.Druck_Mw_Exzentrizitaet = 1;
  MwBemop* o = w->Parameter.Mw;
  o->nw_druck = o->nw_schub = o->nw_biegezug = o->nw_knicken = o->nw_grenzlast = o->nw_exzentrizitaet = 1;
  w->Ergebnisse.mw_grenzlast[0] = {MW_PUNKT_GEFUEHRT, 0.5, 40.0, 80.0, 30.0, 160.0, 0, 0.0, 0};
  w->Ergebnisse.mw_grenzlast[1] = {MW_PUNKT_GEFUEHRT | MW_PUNKT_NICHT_ANWENDBAR, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0.0, 0};
  const std::string text = All_Lines(Parse(Whole_Results(w, "mauerwerk")));
  std::size_t at = 0;
  for (const char* part : {"Bemessung mit dem genaueren Verfahren (GZT)", "Standsicherheitsnachweise",
                           "Nachweis für zentrische und exzentrische Druckbeanspruchung"_zev,
                           "Nachweis der planmäßigen Exzentrizitäten (GZG)"_zev, "am Wandkopf",
                           "am Wandfuß"_zev, "maximale Druckausnutzung", "Knicksicherheitsnachweis",
                           "Grenzlastnachweis für Kellerwände (vereinfacht)"_zev, "sind NICHT erfüllt"_zev,
                           "Standsicherheit gewährleistet"_zev}) {
    const std::size_t next = text.find(part, at);
    ASSERT_NE(next, std::string::npos) << part << "\n" << text;
    at = next;
  }
}

}  // namespace
