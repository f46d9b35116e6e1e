// Tall walls, end to end: every height the input accepts (up to 20 m) is computed. The sample
// wall W1 is made a cantilever of one layer and calculated and reported: the beam's elements are
// lengthened where 0.1 m elements would give more result points than the beam holds, the
// report's system line says so, and the support reactions are the statics of the wall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop_kriechen.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "standards/nad_satz.h"
#include "text/cp850.h"
#include "wall/kellerwand_file.h"
#include "wallcalc/wall_beam.h"

namespace {

using namespace report_test;

class CalculatedTallWall : public CalculatedReportTest {
 protected:
  // W1 as a cantilever of height h: backfill to the head, one layer γ = 18 kN/m³ with the given
  // horizontal coefficient K_gh = 0.30 (δ = 0), active pressure, no water, cohesion, minimum
  // earth pressure, compaction, surcharge or head load; l_0 = 2 h.
  Kellerwand* Cantilever(double h) {
    Kellerwand* w = Sample("W1");
    if (!w) return nullptr;
    w->Wandhoehe = h;
    w->Freihoehe = 0.0;
    w->Zweiseitig = 0;
    w->Knicklaenge = 2.0 * h;
    w->Grundwasser = 0;
    w->Lasten.AuflastAnzahl = 0;
    w->Lasten.WandlastAnzahl = 0;
    w->Schichtanzahl = 1;
    Bodenprofil& p = w->Bodenprofil;
    p.aktivanteil = 1.0;
    p.mindesterddruck = 0.0;
    p.verdichtungserddruck = 0.0;
    Bodenschicht& s = p.schichten[0];
    s.dicke = 100.0;
    s.gamma = 18.0;
    s.kohaesion = 0.0;
    s.delta = 0.0;
    s.Kagh_vorgabe = 0.30;
    return w;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
};

// The first line holding `text`, or "".
std::string Line_With(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l;
  return "";
}

// Cantilevers of 9.05, 12 and 20 m under the triangle e_h = K_gh γ z (DIN 4085 6.3.1 with the
// given coefficient), q(h) = 0.30 · 18 · h = 5.4 h kN/m²; foot by statics:
//   V_k = q h / 2 = 2.7 h²:   9.05 m → 221.14,  12 m → 388.80,  20 m → 1080.00 kN/m
//   M_k = q h² / 6 = 0.9 h³:  9.05 m → 667.10,  12 m → 1555.20, 20 m → 7200.00 kNm/m
// 0.1 m elements give 91 nodes at 9.05 m, which this wall's few split depths leave within the
// beam's 100 result points; at 12 m (120 elements) and 20 m (200) they cannot fit: the run takes
// fewer, longer elements, an even count that divides the height, and says so in the system
// block. Whether the wall can then be designed is the design's verdict: the report goes on to
// its checks at the foot and its closing verdict (here: slender, not designed).
TEST_F(CalculatedTallWall, EveryAcceptedHeightIsComputed) {
  struct Case {
    double h, V, M;
    bool laenger;
  };
  for (const Case c : {Case{9.05, 221.14, 667.10, false}, Case{12.0, 388.80, 1555.20, true},
                       Case{20.0, 1080.00, 7200.00, true}}) {
    SCOPED_TRACE(c.h);
    Kellerwand* w = Cantilever(c.h);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    EXPECT_FALSE(Contains(lines, "Ergebnispunkte, keine Nachweise")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Die Berechnung wurde abgebrochen")) << Dump(lines);

    // The system line: n elements of h / n m, n even, at most 100 points.
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_GT(r.n_punkte, 1) << Dump(lines);
    EXPECT_LE(r.n_punkte, WANDBALKEN_PUNKTE);
    EXPECT_NEAR(r.punkt_z[r.n_punkte - 1], c.h, 1e-6);
    if (c.laenger) {
      ASSERT_GT(r.element_anzahl, 0) << Dump(lines);
      EXPECT_EQ(r.element_anzahl % 2, 0);
      EXPECT_NEAR(r.element_anzahl * r.element_laenge, c.h, 1e-6);
      char line[160];
      std::snprintf(line, sizeof line,
                    "Stabberechnung mit %d Elementen der L\x84nge %.3f m (h\x94"
                    "chstens 100 Ergebnispunkte)",
                    r.element_anzahl, c.h / r.element_anzahl);
      EXPECT_TRUE(Contains(lines, line)) << line << "\n" << Dump(lines);
    } else {
      EXPECT_EQ(r.element_anzahl, 0);
      EXPECT_FALSE(Contains(lines, "Stabberechnung mit")) << Dump(lines);
    }

    // Characteristic foot reactions of the cantilever (B_y, B_z, M_B).
    const std::vector<double> g = Row_After(lines, "Lagerreaktionen der charakteristischen Lasten", "g");
    ASSERT_EQ(g.size(), 3u) << Dump(lines);
    EXPECT_NEAR(std::fabs(g[0]), c.V, 0.011);
    EXPECT_NEAR(std::fabs(g[2]), c.M, 0.011);
    // The slenderness λ = l_0 / i, i = d / √12 = 0.30 / √12 = 0.0866 m (DIN 1045-1 8.6.3):
    // l_0 = 2 h → λ = 209.00, 277.13, 461.88; slender, and said to be so.
    const std::vector<double> lambda = Numbers(Line_With(lines, "Schlankheit"));
    ASSERT_FALSE(lambda.empty()) << Dump(lines);
    EXPECT_NEAR(lambda[0], 2.0 * c.h * std::sqrt(12.0) / 0.30, 0.006);
    EXPECT_TRUE(Contains(lines, "Theorie II. Ord. erforderlich")) << Dump(lines);
    // The checks at the foot and the closing verdict are reported: not sound.
    EXPECT_TRUE(Contains(lines, "Nachweise am Wandfu\xE1")) << Dump(lines);
    const std::string verdict = Line_With(lines, "gew\x84hrleistet");
    EXPECT_NE(verdict.find("nicht"), std::string::npos) << Dump(lines);
  }
}

// The serviceability sections of a tall wall show the wall's own values. The crack and the
// stress check take no shear extremes (their forces are N and M of the quasi-permanent and the
// rare combination; the shear is designed in the ultimate limit state alone), so their design
// values show N and M alone: no "min V" and "max V" column or diagram (these read 0.0 at every
// depth before they were left out). A wall whose 0.1 m elements give more result points than the
// beam holds is computed twice, the second time with fewer, longer elements (12 m: 86 elements of
// 0.140 m for W1; 19.7 m: 86 of 0.229 m): the second run writes fewer triples than the first, and
// what it does not write must not show the first run's values (those were shear forces up to
// the foot's design B_y, e.g. −965.3 and −2753.5 kN/m). Cases: W1 at 9, 12 and 19.7 m as it is
// otherwise, and the cantilever of one layer with K_gh = 0.30 at 9 and 12 m.
TEST_F(CalculatedTallWall, CrackAndStressSectionsShowNoShearOfAnEarlierRun) {
  struct Case {
    const char* name;
    double h;
    bool cantilever;
  };
  for (const Case c : {Case{"W1 9 m", 9.0, false}, Case{"W1 12 m", 12.0, false}, Case{"W1 19.7 m", 19.7, false},
                       Case{"cantilever 9 m", 9.0, true}, Case{"cantilever 12 m", 12.0, true}}) {
    SCOPED_TRACE(c.name);
    Kellerwand* w = c.cantilever ? Cantilever(c.h) : Sample("W1");
    ASSERT_NE(w, nullptr);
    w->Wandhoehe = c.h;
    All_Print_Options(w);
    ASSERT_EQ(Create_Wall_Report(w, 0), 0);
    const ZevDocument doc = Parse(Read_File(dir / "W1_01.ZEV"));
    // The section a block stands in: the crack or the stress check's results by depth.
    std::string section;
    int tables = 0, diagrams = 0;
    std::string falsch;  // the rows and labels that show a shear
    for (const ZevBlock& b : doc.blocks) {
      std::vector<std::string> texts;
      if (b.kind == ZEV_BLOCK_TABLE) {
        texts.insert(texts.end(), b.table.titles.begin(), b.table.titles.end());
        texts.insert(texts.end(), b.table.lines.begin(), b.table.lines.end());
      } else if (b.kind == ZEV_BLOCK_PARA) {
        for (const ZevParaSection& s : b.para) texts.insert(texts.end(), s.lines.begin(), s.lines.end());
      }
      for (std::string x : texts) {
        while (!x.empty() && x.back() == ' ') x.pop_back();
        if (x.ends_with("Rissnachweis (GZG)") || x.ends_with("Spannungsnachweis (GZG)")) section = x;
        else if (x.find("Nachweise am Wand") != std::string::npos) section.clear();
      }
      if (section.empty()) continue;
      SCOPED_TRACE(section);
      // The extremes table: z, min N, min M, max N, max M (a column of V would be a shear).
      if (b.kind == ZEV_BLOCK_TABLE && Contains(b.table.head, "min N")) {
        if (Contains(b.table.head, "min V")) falsch += section + " | a column of V\n";
        if (!Contains(b.table.head, "min N    min M    max N    max M")) continue;
        ++tables;
        int rows = 0;
        for (const std::string& l : b.table.lines) rows += Numbers(l).size() == 5;
        EXPECT_GT(rows, 10);
      }
      // The diagrams of min V and max V: every value label they print (the texts that follow
      // a diagram's caption up to the next caption or the depth labels) is 0.0.
      if (b.kind == ZEV_BLOCK_GRAFIC) {
        bool v_diagram = false;
        for (const ZevCommand& k : b.grafic.commands) {
          if (!k.has_text) continue;
          if (k.code == 9 || k.code == 3) {
            v_diagram = k.code == 9 && (k.text == "min V" || k.text == "max V");
            diagrams += k.code == 9 && (k.text == "min M" || k.text == "max M");
            if (v_diagram) falsch += section + ", a diagram of " + k.text + "\n";
            continue;
          }
          char* end = nullptr;
          const double v = std::strtod(k.text.c_str(), &end);
          if (v_diagram && end != k.text.c_str() && *end == '\0' && v != 0.0) falsch += section + ", label " + k.text + "\n";
        }
      }
    }
    EXPECT_EQ(falsch, "");
    // Both sections, each with its table and the diagrams of min M and max M.
    EXPECT_EQ(tables, 2);
    EXPECT_EQ(diagrams, 4);
  }
}

// The design-error box below the tables of the bending and shear design names the first depth
// where that design fails, and says that this is its scope; the closing names the first failure
// of every check, which may stand higher. W1 at 12 m: the table's first row marked "> nicht
// bemessbar" is at 10.73 m ab GOK (the design fails there: the node 11.025 m below the head,
// 10.725 m below the ground, printed by the decimal rounding, halves up), the closing's first
// failure is the stress check at 1.33 m. (Before: "Grund: nicht bemessbar zuerst bei z = 10.72 m", read beside
// the closing's "zuerst bei z = 1.33 m" as two first depths of one failure.)
TEST_F(CalculatedTallWall, DesignErrorBoxSaysItsScope) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Wandhoehe = 12.0;
  const std::vector<std::string> lines = Report(w);
  std::string first_row;
  for (const std::string& l : lines)
    if (first_row.empty() && l.find("> nicht bemessbar") != std::string::npos) {
      const std::size_t z = l.find_first_not_of(' ');
      first_row = l.substr(z, l.find(' ', z) - z);
    }
  ASSERT_EQ(first_row, "10.73") << Dump(lines);
  EXPECT_TRUE(Contains(lines, "Grund: Bemessung f\x81r Biegung und Querkraft (GZT) zuerst bei z = " + first_row +
                                  " m ab GOK nicht m\x94glich:"))
      << Dump(lines);
  EXPECT_FALSE(Contains(lines, "nicht bemessbar zuerst")) << Dump(lines);
  const std::string closing = Line_With(lines, "Die Bemessung ist an mindestens einer Stelle nicht m\x94glich, zuerst bei z = ");
  EXPECT_NE(closing.find("z = 1.33 m ab GOK"), std::string::npos) << Dump(lines);
}

}  // namespace
