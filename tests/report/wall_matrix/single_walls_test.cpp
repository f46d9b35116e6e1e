// Single walls of the matrix's kind, each report read for one behaviour against a hand
// calculation: the limit-load check's preconditions and lower limit, shear and eccentricity
// without a normal force, the shear table of a point that cannot be designed, masonry walls
// switched between the standards, an annex set that differs slightly, a given coefficient below
// the minimum, strips and surcharges on raised ground that never load less, a falling slope.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "standards/nad_satz.h"
#include "standards/norm_codes.h"
#include "text/cp850.h"
#include "wall_matrix.h"
#include "wallcalc/wall_validation.h"

namespace wall_matrix {

namespace {

// The lines of the limit-load section of a report, from its title to the closing summary.
std::vector<std::string> Limit_Load_Lines(const std::string& text) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : Split_Lines(text)) {
    if (Has(l, "Grenzlastnachweis für Kellerwände (vereinfacht)")) in = true;
    if (in && (Has(l, "Standsicherheit  ") || l == "Vorschriften")) break;
    if (in) out.push_back(l);
  }
  return out;
}
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

}  // namespace

// A limit-load check whose preconditions the wall does not meet names each of them with its
// value and limit, and only those (DIN 1053-100 and DIN EN 1996-3/NA, NCI zu Anhang C: d ≥ 24 cm;
// EN 1996-3, Annex C: d ≥ 20 cm and no hydrostatic pressure; all: q_A ≤ 5 kN/m², a ceiling acting
// as a plate). The matrix's walls: h = 2.50 m, h_c = 2.00 m, the surcharge 10 kN/m² unbounded.
TEST_F(WallMatrix, LimitLoadNamesThePreconditionsNotMet) {
  struct Fall_Text {
    Fall c;
    std::vector<const char*> named;
  };
  const std::vector<const char*> all = {"Wanddicke d =", "Verkehrslast", "Kragwand", "hydrostatischer Druck",
                                        "lichte Höhe", "Anschütthöhe hc ="};
  const std::vector<Fall_Text> faelle = {
      // EC6 Germany, both pinned, no head load, unbounded surcharge, thin.
      {{N_EC6_DEUTSCHLAND, 2, 0, 1, 0, 0, -1, -1, -1, 0},
       {"Wanddicke d = 14.0 cm < 24 cm", "Verkehrslast auf Geländeoberfläche qA = 10.00 kN/m2 > 5 kN/m2"}},
      // EC6 recommended, head pinned, ground water at ground level, thick: only the water.
      {{N_EC6_EMPFEHLUNG, 1, 1, 0, 2, 0, -1, -1, -1, 1}, {"hydrostatischer Druck"}},
      // EC6 recommended, thin: 14 cm < 20 cm.
      {{N_EC6_EMPFEHLUNG, 2, 1, 0, 0, 0, -1, -1, -1, 0}, {"Wanddicke d = 14.0 cm < 20 cm"}},
      // DIN 1053-100 cantilever, thick.
      {{N_DIN1053, 0, 1, 0, 0, 0, -1, -1, -1, 1}, {"Kragwand"}},
  };
  for (const Fall_Text& f : faelle) {
    SCOPED_TRACE(Fall_Name(f.c));
    Kellerwand* w = Wall_Of(f.c);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Limit_Load_Lines(Report(w));
    const std::string text = Joined(lines);
    EXPECT_TRUE(Has(text, "Die Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt !")) << text;
    for (const char* n : f.named) EXPECT_TRUE(Has(text, n)) << n << "\n" << text;
    for (const char* a : all) {
      const bool expected = std::any_of(f.named.begin(), f.named.end(),
                                        [&](const char* n) { return std::string(n).find(a) != std::string::npos; });
      if (!expected) {
        EXPECT_FALSE(Has(text, a)) << a << "\n" << text;
      }
    }
    TearDown();
    SetUp();
  }
}

// DIN 1053-100 below the ceiling without a head load: the minimum load of Table 10 (equations
// (41), (42)) is missed, never a resistance of 0 and a pass. The thick wall: d = 400 mm,
// h_e = 2.00 m, Table 10 at h_e = 2.0 m between d = 365 mm (25 kN/m) and 490 mm (15 kN/m):
// min N_o = 25 − (400 − 365) / (490 − 365) · 10 = 22.20 kN/m > N_o,Ed,inf = 0.
TEST_F(WallMatrix, LimitLoadBelowTheCeilingWithoutLoadMissesTheMinimumLoad) {
  // DIN 1053-100, both pinned, no head load, no surcharge, no ground water, one layer, thick.
  Kellerwand* w = Wall_Of({N_DIN1053, 2, 0, 0, 0, 0, -1, -1, -1, 1});
  ASSERT_NE(w, nullptr);
  const std::string all = Report(w);
  const std::vector<std::string> lines = Limit_Load_Lines(all);
  std::vector<std::string> ceiling;
  bool in = false;
  for (const std::string& l : lines) {
    if (Has(l, "Grenzlastnachweis unterhalb der Kellerdecke")) in = true;
    else if (Has(l, "Grenzlastnachweis ")) in = false;
    else if (in) ceiling.push_back(l);
  }
  const std::string text = Joined(ceiling);
  EXPECT_TRUE(Has(text, "minimale Normalkraft NEd,inf = 0.00 kN/m  <  Nlim,d = 22.20 kN/m")) << Joined(lines);
  EXPECT_TRUE(Has(text, "Die Gültigkeit des Bogenmodells ist nicht gewährleistet  !! Nachweis nicht erfüllt !!")) << text;
  EXPECT_FALSE(Has(text, "NRd = 0.00")) << text;
  EXPECT_FALSE(Has(text, "erbracht")) << text;
  const MwGrenzlastErgebnis& g = w->Ergebnisse.mw_grenzlast[0];
  EXPECT_NEAR(g.N_lim_d, 22.20, 1e-9);
  EXPECT_TRUE(g.flags & MW_PUNKT_FEHLER);
  EXPECT_TRUE(w->Ergebnisse.mw.flags & KW_MW_FEHLER);
}

// The German annex without a soil weight (γ = 0, which the input check accepts): the lower limit
// N_lim,d = k_gh·γ_e·h·h_e²/(7.8·t) = 0 (DIN EN 1996-3/NA, NCI zu Anhang C), as the recommended
// values' (C.2) gives it; the check goes on to N_Rd = 0.33·f_d·t, and U = N_Ed,sup / N_Rd, while
// the head load of 45 kN/m gives N_Ed,sup > 0. No point says that N_lim,d cannot be computed.
TEST_F(WallMatrix, LimitLoadWithoutSoilWeightHasNoLowerLimit) {
  // Both ends pinned, and the head pinned with the foot fixed.
  for (int lager : {2, 1}) {
    SCOPED_TRACE(lager);
    Kellerwand* w = Wall_Of({N_EC6_DEUTSCHLAND, lager, 1, 0, 0, 0, -1, -1, -1, 1}, Ohne_Bodenwichte);
    ASSERT_NE(w, nullptr);
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 0) << grund;
    const std::vector<std::string> lines = Limit_Load_Lines(Report(w));
    EXPECT_FALSE(Has(Joined(lines), "kann nicht berechnet werden")) << Joined(lines);
    int punkte = 0;
    for (int b = 1; b < 3; ++b) {
      const MwGrenzlastErgebnis& g = w->Ergebnisse.mw_grenzlast[b];
      if (!(g.flags & MW_PUNKT_GEFUEHRT)) continue;
      ++punkte;
      EXPECT_EQ(g.N_lim_d, 0.0) << b;
      EXPECT_GT(g.N_Ed_sup, 0.0) << b;
      ASSERT_GT(g.N_Rd, 0.0) << b;
      EXPECT_NEAR(g.U, g.N_Ed_sup / g.N_Rd, 0.0005) << b;
    }
    EXPECT_GT(punkte, 0) << Joined(lines);
    EXPECT_TRUE(Has(Joined(lines), "Nlim,d = 0.00 kN/m")) << Joined(lines);
    TearDown();
    SetUp();
  }
}

// The plate-shear check at the head of a wall without head load, where N_Ed = 0: the shear is
// carried by the initial shear strength alone, or, under a moment, not at all; never a pass with
// V_Rd = 0 < V_Ed. DIN 1053-100, 9.9.5: f_vk = f_vk0 + 0.6 σ_Dd = 0.22 N/mm² at σ_Dd = 0,
// V_Rd = t f_vk / (γM c) = 0.14 · 0.22 / (1.5 · 1.5) · 1000 = 13.69 kN/m for the thin wall
// pinned at the head (M_Ed = 0); with a partial restraint the head moment opens the bed joint
// (e = M/N without bound, t_c = 0): the check cannot be made. So is the planned eccentricity's
// limit e_k ≤ d/3 (DIN 1053-100, 9.2) under a moment without a normal force: never "e_k = 0".
TEST_F(WallMatrix, ShearAndEccentricityWithoutNormalForce) {
  struct Fall_Erwartung {
    Fall c;
    bool offen;  // a moment opens the joint
  };
  for (const Fall_Erwartung& f : {Fall_Erwartung{{N_DIN1053, 2, 0, 0, 0, 0, -1, -1, -1, 0}, false},
                                  Fall_Erwartung{{N_DIN1053, 3, 0, 0, 0, 0, -1, -1, -1, 1}, true}}) {
    SCOPED_TRACE(Fall_Name(f.c));
    Kellerwand* w = Wall_Of(f.c);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Split_Lines(Report(w));
    std::vector<std::string> shear;
    bool head = false, in = false;
    for (const std::string& l : lines) {
      if (l.rfind("Standsicherheitsnachweise am Wandkopf", 0) == 0) head = true;
      else if (head && Is_Point_Heading(l)) break;
      if (head && Has(l, "Nachweis für Schubbeanspruchung")) in = true;
      if (Has(l, "Nachweis der planmäßigen Exzentrizitäten")) in = false;
      if (in) shear.push_back(l);
    }
    const std::string text = Joined(shear);
    ASSERT_TRUE(Has(text, "(NEd = 0.00 kN/m")) << text;
    const MwSchubErgebnis& x = w->Ergebnisse.mw_punkte[0].schub[0];
    if (f.offen) {
      EXPECT_TRUE(Has(text, "Lastausmitte: keine Normalkraft, MEd öffnet die Lagerfuge")) << text;
      EXPECT_TRUE(Has(text, "(Ac ≤ 0)  ⇒  Nachweis kann nicht erbracht werden !")) << text;
      EXPECT_FALSE(Has(text, "⇒  Nachweis erbracht")) << text;
      EXPECT_TRUE(x.flags & MW_PUNKT_FEHLER);
      EXPECT_TRUE(w->Ergebnisse.mw.flags & KW_MW_FEHLER);
      const MwPunktErgebnis& k = w->Ergebnisse.mw_punkte[0];
      EXPECT_TRUE(k.flags & MW_PUNKT_EK_UEBER_D3);
      EXPECT_EQ(k.U_k, -1.0);
      bool ek = false;
      for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("Nachweis der planmäßigen Exzentrizitäten (GZG", 0) == 0 && Has(lines[i + 1], "NEk = 0.00 kN/m")) {
          ek = true;
          EXPECT_TRUE(i + 2 < lines.size() &&
                      Has(lines[i + 2], "Lastausmitte: keine Normalkraft, MEk öffnet die Lagerfuge (ek > d/3)  ⇒  "
                                        "Nachweis kann nicht erbracht werden !"))
              << lines[i + 2];
        }
      EXPECT_TRUE(ek) << Joined(lines);
    } else {
      double v_ed = 0.0;
      ASSERT_TRUE(Number_After(text, "VEd = ", &v_ed)) << text;
      EXPECT_TRUE(Has(text, "charakteristische Schubfestigkeit fvk = 0.220 MN/m2")) << text;
      EXPECT_TRUE(Has(text, "aufnehmbare Kraft VRd = 13.69 kN/m")) << text;
      EXPECT_NEAR(x.V_Rd, 0.14 * 0.22 / (1.5 * 1.5) * 1000.0, 1e-6);
      EXPECT_NEAR(x.U_s, std::fabs(v_ed) / (0.14 * 0.22 / 2.25 * 1000.0), 0.001);
      EXPECT_GT(x.U_s, 0.0);
    }
    TearDown();
    SetUp();
  }
}

// A point that cannot be designed has no shear values: its rows of the shear table print "--"
// for V_Ed, V_Rd,c (V_Rd,ct), θ, V_Rd,max and their ratio, never the failure code (-1.00) of the
// calculation. The thin cantilever under 100 kN/m² and water at ground level, EN 1992-1-1 with
// the recommended values and DIN 1045-1: not designable from z = 1.68 m to the foot. Above it,
// where the bending design holds but links are needed in the 14 cm wall (thinner than the 20 cm
// of a slab with links, DIN 1045-1 13.3.1, EN 1992-1-1 9.3.2 (1)), a_sb is "--" too, the row is
// marked "nicht bemessbar", and its shear values stand with the links computed (a_sbb) as
// information: V_Ed > V_Rd,c.
TEST_F(WallMatrix, ShearTableOfAPointThatCannotBeDesignedPrintsNoValue) {
  for (int norm : {N_EC2_EMPFEHLUNG, N_DIN1045_2008}) {
    const Fall c{norm, 0, 2, 1, 2, 0, 0, 0, 0, 0};
    SCOPED_TRACE(Fall_Name(c));
    Kellerwand* w = Wall_Of(c, [](Kellerwand* k) { k->Lasten.AuflastWert[0] = 100.0; });
    ASSERT_NE(w, nullptr);
    const Bericht b{Unfolded(Split_Lines(Report(w))), false, norm};
    std::vector<std::string> faults;
    int rows = 0, zu_duenn = 0;
    for (const Tabelle& t : Read_Tables(b, &faults)) {
      if (!t.Hat("VEd/VRdmx")) continue;
      const char* v_rd_c = t.Hat("VRdct") ? "VRdct" : "VRd,c";
      for (const Tabellenzeile& z : t.zeilen) {
        if (z.zelle.at("asb") != "--") continue;
        EXPECT_TRUE(Has(z.marke, "nicht bemessbar")) << z.text;
        double a_sbb = 0.0, v_ed = 0.0, v_rd = 0.0;
        if (Cell_Number(z.zelle.at("asbb"), &a_sbb)) {
          ++zu_duenn;
          EXPECT_GT(a_sbb, 0.0) << z.text;
          ASSERT_TRUE(Cell_Number(z.zelle.at("VEd"), &v_ed) && Cell_Number(z.zelle.at(v_rd_c), &v_rd))
              << z.text;
          EXPECT_GT(v_ed, v_rd) << z.text;
          continue;
        }
        ++rows;
        for (const char* k : {"VEd", v_rd_c, "θ", "VRdmx", "VEd/VRdmx"})
          EXPECT_EQ(z.zelle.at(k), "--") << k << ": " << z.text;
      }
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(zu_duenn, 0);
    EXPECT_TRUE(faults.empty()) << faults.front();
    TearDown();
    SetUp();
  }
}

// The matrix's masonry walls switched between the two masonry standards in one process, as the
// main sheet switches them (the record's standard alone): each wall is computed under its own
// standard first (the process then holds that standard's rules and options), switched (DIN
// 1053-100 to EN 1996-1-1 under the German annex the wall was read with, EN 1996-1-1 to DIN
// 1053-100) and computed again. Its report is, byte for byte, the report of the switched input
// saved and opened again, and its material table holds the new standard's partial factor and
// design strength by hand, with the table's f_k:
//   DIN 1053-100, 5.3 and 8.1: γM = k0 · γM0 = 1.0 · 1.5 = 1.50 for a wall (k0 = 1.25 only for a
//     short one below 0.1 m², not the matrix's 1 m strips), 9.9.1: f_d = η f_k / γM = 0.85 f_k / 1.5
//     (f_k = 5.0: 2.83 MN/m²);
//   EN 1996-1-1 with DIN EN 1996-1-1/NA, NDP zu 2.4.3 and NCI zu 3.6.1 / 6.1.2.1: γM = 1.5,
//     f_d = ζ f_k / γM = 0.85 f_k / 1.5.
// (Left as EN 1996-1-1 adapted them, the options gave DIN 1053-100 the short-wall factor 1.25 of
// an option "by the standard": γM = 1.875, f_d = 0.85 · 5.0 / 1.875 = 2.27, while the checks took
// 1.5.)
TEST_F(WallMatrix, MasonryWallsSwitchedBetweenTheStandardsReportAsSavedAndOpenedAgain) {
  int gewechselt[2] = {0, 0};  // to DIN 1053-100, to EN 1996-1-1
  for (const Fall& c : Paarweise_Faelle()) {
    if (!Mauerwerk(c[F_NORM])) continue;
    SCOPED_TRACE(Fall_Name(c));
    Kellerwand* w = Wall_Of(c);
    ASSERT_NE(w, nullptr);
    Report(w);
    const bool nach_din = w->Parameter.Norm == KW_NORM_EUROCODE;
    w->Parameter.Norm = nach_din ? KW_NORM_DIN_2001 : KW_NORM_EUROCODE;
    ++gewechselt[nach_din ? 0 : 1];
    const std::vector<std::string> lines = Unfolded(Split_Lines(Report(w)));
    const std::string gewechselt_markup = markup;
    Report(Read_Text(Write_Text(w)));
    if (gewechselt_markup != markup) {
      const std::vector<std::string> a = Split_Lines(gewechselt_markup), b = Split_Lines(markup);
      std::size_t i = 0;
      while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
      ADD_FAILURE() << "the switched wall's report differs from the report of its input saved and opened again, line "
                    << i + 1 << ":\n  switched: " << (i < a.size() ? a[i] : "(end)")
                    << "\n  saved:    " << (i < b.size() ? b[i] : "(end)");
    }
    std::vector<std::string> head, row;
    ASSERT_TRUE(Head_And_Row(lines, "SFK", "MG", 10, &head, &row)) << "no masonry material table";
    const auto value = [&](const char* name) {
      const auto it = std::find(head.begin(), head.end(), name);
      return it == head.end() ? -1.0 : std::stod(row[it - head.begin()]);
    };
    const double fk = value("fk");
    EXPECT_GT(fk, 0.0);
    EXPECT_DOUBLE_EQ(value("η"), 0.85);
    EXPECT_DOUBLE_EQ(value("γM"), 1.5);
    EXPECT_NEAR(value("fd"), 0.85 * fk / 1.5, 0.0051);
    double gm = 0.0;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return Number_After(l, "Materialsicherheitsbeiwert: γM = ", &gm);
    }));
    EXPECT_DOUBLE_EQ(gm, 1.5);
    TearDown();
    SetUp();
  }
  // Both ways, thin walls of a given f_k and thick ones of unit class and mortar among them.
  EXPECT_GE(gewechselt[0], 4);
  EXPECT_GE(gewechselt[1], 2);
}

// A set bearing the name of an annex the program ships is that annex value for value: a file of
// "Deutschland" whose value differs by a few per cent is refused by name as one that differs by
// half (the program's own values of the annex design the wall), never taken for the annex. W3
// (EN 1996-1-1, German annex) with γM = 1.4 in place of 1.5 (NDP 2.4.3): the annex's γM = 1.5
// gives f_d = 0.85 · 5.0 / 1.5 = 2.833 MN/m² and at the head N_Rd = Φ t f_d = 0.90 · 0.30 · 2833 =
// 765.00 kN/m (with 1.4: 819.64); the EN 1992-1-1 sample with C_Rd,c = 0.16 for 0.15 (6.2.2 (1))
// and γQ = 1.45 for 1.5 (EN 1990/NA Table NA.A.1.2 (B)).
TEST_F(WallMatrix, AShippedSetDifferingSlightlyIsRefusedByName) {
  struct Abweichung {
    const char* was;
    const char* abschnitt;
    int zeile, wert;
    const char* neu;
    int norm;
    const char* im_bericht;  // a line the annex's own values print; nullptr: none asked
  };
  const Abweichung faelle[] = {
      {"gamma_M 1.4", "#EC6", 3, 1, "1.400000", N_EC6_DEUTSCHLAND, "aufnehmbare Kraft NRd = 765.00 kN/m"},
      {"C_Rd,c 0.16", "#EC2", 3, 4, "0.160000", N_EC2_DEUTSCHLAND, nullptr},
      {"gamma_Q 1.45", "#EC0", 2, 1, "1.45", N_EC2_DEUTSCHLAND, nullptr},
  };
  const fs::path quelle = fs::path(KELLERWAND_SOURCE_DIR) / "data" / "DATA";
  for (const Abweichung& f : faelle) {
    SCOPED_TRACE(f.was);
    const fs::path daten = dir / "DATA";
    fs::copy(quelle, daten, fs::copy_options::recursive);
    ::setenv("DATA", daten.c_str(), 1);
    std::string text = Read_File(daten / "NAD" / "Deutschland.NAD");
    std::size_t p = text.find(std::string("\n") + f.abschnitt);
    ASSERT_NE(p, std::string::npos);
    p = text.find('\n', p + 1);
    for (int z = 1; z < f.zeile; ++z) p = text.find('\n', p + 1);
    std::size_t w = p + 1;
    for (int k = 1;; ++k) {
      while (text[w] == ' ') ++w;
      if (k == f.wert) break;
      while (text[w] != ' ' && text[w] != '\n' && text[w] != '\r') ++w;
    }
    const std::size_t e = text.find_first_of(" \r\n", w);
    ASSERT_NE(text.substr(w, e - w), f.neu);
    text.replace(w, e - w, f.neu);
    Write_File(daten / "NAD" / "Deutschland.NAD", text);
    Kellerwand* wand = Wall_Of({f.norm, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, true);
    ASSERT_NE(wand, nullptr);
    const std::string bericht = Report(wand);
    const std::string m = cp850::To_Utf8(Messages());
    EXPECT_NE(
        m.find("\"Deutschland\" wird nicht verwendet: im Abschnitt " + std::string(f.abschnitt) + " weicht"),
        std::string::npos)
        << m;
    EXPECT_NE(bericht.find("Deutschland (Programmwerte, Datei fehlerhaft)"), std::string::npos)
        << bericht.substr(0, 600);
    if (f.im_bericht != nullptr) {
      EXPECT_NE(bericht.find(f.im_bericht), std::string::npos) << bericht;
    }
    TearDown();
    SetUp();
  }
}

// A given K_gh below the minimum earth pressure's coefficient (φ = 40°, DIN 4085 6.2.5) is refused
// in every layer, by layer, value and bound: W1's second layer (φ 30°, δa = ⅔ · 30° = 20°) with
// K_gh = 0.100 < K_agh,min = 0.1786, shown as its smallest admissible value 0.179.
TEST_F(WallMatrix, AGivenCoefficientBelowTheMinimumIsRefusedInEveryLayer) {
  Kellerwand* w = Wall_Of(
      {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      [](Kellerwand* k) {
        ASSERT_GE(k->Schichtanzahl, 2);
        k->Bodenprofil.schichten[1].Kagh_vorgabe = 0.100;
        k->Bodenprofil.schichten[1].K0h_vorgabe = -1.0;
      },
      true);
  ASSERT_NE(w, nullptr);
  std::string grund;
  EXPECT_NE(Check_Kellerwand_Eingabe(w, &grund), 0);
  grund = cp850::To_Utf8(grund);
  EXPECT_NE(grund.find("(Schicht 2) = 0.100"), std::string::npos) << grund;
  EXPECT_NE(grund.find("kleinster zulässiger Wert 0.179"), std::string::npos) << grund;
}

namespace {

// The variable earth pressure's horizontal force of a report (kN/m, "veränderlich wirkender
// resultierender Erddruck": Eh) and the design moment at the foot (the last row of the ultimate
// limit state's extremes, the larger magnitude); -1 where not printed.
std::pair<double, double> Variable_Force_And_Foot_Moment(const std::vector<std::string>& lines) {
  double e_h = -1.0, m = -1.0;
  bool veraenderlich = false;
  for (const std::string& l : lines) {
    if (Has(l, "veränderlich wirkender resultierender Erddruck")) veraenderlich = true;
    double v = 0.0;
    if (veraenderlich && e_h < 0.0 && Number_After(l, "Eh\t= ", &v)) e_h = v;
  }
  std::vector<std::string> faults;
  for (const Tabelle& t : Read_Tables(Bericht{lines, false, N_DIN1045_2008}, &faults)) {
    if (t.abschnitt != "Biege- und Schubbemessung (GZT)" || !t.Hat("min M") || t.zeilen.empty()) continue;
    double a = 0.0, c = 0.0;
    if (Cell_Number(t.zeilen.back().zelle.at("min M"), &a) &&
        Cell_Number(t.zeilen.back().zelle.at("max M"), &c))
      m = std::max(std::fabs(a), std::fabs(c));
    break;
  }
  return {e_h, m};
}

}  // namespace

// A strip that widens (same start, a farther end, the same q) carries more load and never a
// smaller force or foot moment (DIN 4085 6.3.1: a strip loads the wall at least with the sliding
// wedge's K_V V of its load inside the wedge, growing with V). W1 at 3.5 m, 100 kN/m² from 0.5 m
// to 1.25 m (V = 75 kN/m) and to 1.30 m (V = 80 kN/m): the φ- and ϑ-lines of the edges cross
// between the two, where the band rule fell from 31.0 to 23.0 kN/m.
TEST_F(WallMatrix, AWiderStripNeverLoadsLess) {
  std::vector<std::pair<double, double>> werte;
  for (double ende : {1.20, 1.25, 1.30, 1.40}) {
    SCOPED_TRACE(ende);
    Kellerwand* w =
        Wall_Of({N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Streifen(0.5, ende, 100.0, 0.0), true);
    ASSERT_NE(w, nullptr);
    werte.push_back(Variable_Force_And_Foot_Moment(Unfolded(Split_Lines(Report(w)))));
    ASSERT_GT(werte.back().first, 0.0);
    ASSERT_GT(werte.back().second, 0.0);
    TearDown();
    SetUp();
  }
  for (std::size_t i = 1; i < werte.size(); ++i) {
    EXPECT_GE(werte[i].first, werte[i - 1].first - 0.005)
        << "E_h,p of the strip " << i << " below the narrower one's";
    EXPECT_GE(werte[i].second, werte[i - 1].second - 0.005)
        << "foot M_Ed of the strip " << i << " below the narrower one's";
  }
}

namespace {

// W1's geometry made homogeneous: a 30 cm cantilever, one layer φ 30°, γ 19 (γ' 11), c 0, no
// water, active pressure.
void Homogeneous_Cantilever(Kellerwand* w) {
  w->Wanddicke = 30.0;
  w->Zweiseitig = 0;
  w->Knicklaenge = 2.0 * w->Wandhoehe;
  w->Schichtanzahl = 1;
  Bodenschicht& s = w->Bodenprofil.schichten[0];
  s.dicke = 100.0, s.phi = 30.0, s.gamma = 19.0, s.gamma_unter_wasser = 11.0, s.kohaesion = 0.0;
  w->Bodenprofil.aktivanteil = 1.0;
  w->Grundwasser = 0;
}

}  // namespace

// A surcharge on the upper level behind a slope of limited height stands on raised ground: the
// sliding wedge through the foot reaches farther and holds more soil, so the wall never carries
// less than under the same surcharge on level ground at the same distance. W1's geometry made
// homogeneous (30 cm, 2.75 m, backfill 2.45 m, φ 30°, γ 19, c 0, no water, cantilever, active); a
// slope from the wall, 2.0 m long and 1.0 m high; q = 20 and 50 kN/m² unbounded from 2.0 m.
TEST_F(WallMatrix, AnUpperLevelSurchargeNeverLoadsLessThanOnLevelGround) {
  const auto wand = [](bool boeschung, double q) {
    return [=](Kellerwand* w) {
      Homogeneous_Cantilever(w);
      w->Boeschung = boeschung ? 1 : 0;
      if (w->Bodenprofil.n_boeschungen >= 1)
        w->Bodenprofil.boeschungen[0] = boeschung ? Boeschungsabschnitt{0.0, 2.0, 1.0, 26.57, 19.0, 0}
                                                  : Boeschungsabschnitt{0.0, 100.0, 0.0, 0.0, 19.0, 0};
      Eine_Auflast(w, 3, 0.0, 2.0, -1.0, q);
    };
  };
  for (double q : {20.0, 50.0}) {
    SCOPED_TRACE(q);
    std::pair<double, double> werte[2];
    for (int boeschung = 0; boeschung < 2; ++boeschung) {
      Kellerwand* w = Wall_Of({N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, wand(boeschung == 1, q), true);
      ASSERT_NE(w, nullptr);
      werte[boeschung] = Variable_Force_And_Foot_Moment(Unfolded(Split_Lines(Report(w))));
      TearDown();
      SetUp();
    }
    ASSERT_GT(werte[0].first, 0.0);
    EXPECT_GE(werte[1].first, werte[0].first - 0.005)
        << "E_h of the surcharge behind the slope below level ground's";
  }
}

// A surcharge on a falling slope: the homogeneous wall above (2.45 m backfill, φ 30°, γ 19, c 0,
// active) below a slope falling from 0.5 m, 2.0 m long and 0.5 m deep, q = 20 kN/m² from 2.0 to
// 2.5 m on the slope's far end. The earth pressure is computed under level ground and rising
// slopes only (level ground lies on the safe side of a falling one: more soil behind the wall, the
// strip raised to the wall's ground): the wall is refused by the slope's height before anything
// is computed, and its report holds no earth pressure and no design.
TEST_F(WallMatrix, AWallBelowAFallingSlopeIsRefusedWithItsSurcharge) {
  Kellerwand* w = Wall_Of(
      {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      [](Kellerwand* w) {
        Homogeneous_Cantilever(w);
        w->Boeschung = 1;
        ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
        w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.5, 2.0, -0.5, -14.04, 19.0, 0};
        Eine_Auflast(w, 3, 0.0, 2.0, 2.5, 20.0);
      },
      true);
  ASSERT_NE(w, nullptr);
  std::string grund;
  ASSERT_EQ(Check_Kellerwand_Eingabe(w, &grund), 1);
  EXPECT_NE(grund.find("B\x94schungsh\x94he"), std::string::npos) << grund;
  EXPECT_NE(grund.find("= -0.50 m: fallende B\x94schung"), std::string::npos) << grund;
  const std::vector<std::string> lines = Unfolded(Split_Lines(Report(w)));
  EXPECT_TRUE(Contains(lines, "Datenfehler !!!"));
  EXPECT_FALSE(Contains(lines, "Erddruck aus Auflast 1"));
  EXPECT_FALSE(Contains(lines, "Biegebemessung"));
}

}  // namespace wall_matrix
