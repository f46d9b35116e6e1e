// The report of a calculated wall against the calculation's own result record: the sample walls
// of examples/ are read, calculated and reported by Create_Wall_Report, the mark-up is read back
// through the reader, and every number of the earth-pressure section, the load summary and the
// support reactions must be the record's value as printed (two decimals). The resultants under
// the load summary are integrated here from the pressure rows (trapezoids over each band), an
// independent sum of what the report prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

#include "earth/pressure_rows.h"
#include "wall/kellerwand_file.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/wall_calculation.h"
#include "text/cp850.h"
#include "bemop/grade_lists.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"
#include "rcdesign/design_record.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop_kriechen.h"
#include "standards/norm_codes.h"
#include "report/check_selection.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "standards/concrete_grades.h"
#include "standards/nad_satz.h"
#include "zev/report_renderer.h"
#include "zev/report_text.h"

namespace {

using namespace report_test;

const fs::path Examples = fs::path(KELLERWAND_SOURCE_DIR) / "examples";

// A number as the report prints it with two (or n) decimals, read back.
double Printed(double v, int decimals = 2) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return std::strtod(buffer, nullptr);
}

// A number as the report prints it with two decimals.
std::string Printed_Text(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

// True when a line's numbers begin with `expected` (each compared as printed).
bool Has_Row(const std::vector<std::string>& lines, const std::vector<double>& expected) {
  for (const std::string& l : lines) {
    const std::vector<double> n = Numbers(l);
    if (n.size() < expected.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < expected.size() && same; ++i) same = std::fabs(n[i] - expected[i]) < 1e-9;
    if (same) return true;
  }
  return false;
}

// A line without its leading blanks and tab switches ("\xCEt").
std::string Trimmed(const std::string& l) {
  std::size_t k = 0;
  while (k < l.size()) {
    if (l[k] == ' ' || l[k] == '\t') ++k;
    else if (l.compare(k, 2, "\xCEt") == 0) k += 2;
    else break;
  }
  return l.substr(k);
}

// The value after "= " on the first line that begins with `key` (leading blanks and tabs
// passed over); in the mark-up the symbol between them is set off by tab switches.
double Value_After(const std::vector<std::string>& lines, const std::string& key, bool* found) {
  for (const std::string& line : lines) {
    const std::string l = Trimmed(line);
    if (l.compare(0, key.size(), key) != 0) continue;
    const std::size_t k = 0;
    const std::size_t eq = l.find('=', k);
    if (eq == std::string::npos) continue;
    *found = true;
    return std::strtod(l.c_str() + eq + 1, nullptr);
  }
  *found = false;
  return 0.0;
}

// Horizontal and vertical resultants (kN/m) and the depth of the horizontal one (m, in the
// rows' depths) of a distribution: trapezoids over each band; the centroid of a trapezoid of
// ordinates a (top) and b (bottom) over height h lies h (a + 2b) / (3 (a + b)) below its top.
struct Resultant {
  double Eh = 0.0, Ev = 0.0, moment = 0.0;
  double zE() const { return Eh != 0.0 ? moment / Eh : 0.0; }
};
Resultant Integrate(int n, const ErddruckBand* rows) {
  Resultant r;
  for (int i = 0; i < n; ++i) {
    const ErddruckBand& b = rows[i];
    const double h = b.z_unten - b.z_oben;
    const double a = b.e_h[0], c = b.e_h[1];
    const double area = (a + c) / 2.0 * h;
    r.Eh += area;
    r.Ev += (b.e_v[0] + b.e_v[1]) / 2.0 * h;
    if (a + c != 0.0) r.moment += area * (b.z_oben + h * (a + 2.0 * c) / (3.0 * (a + c)));
  }
  return r;
}

// The report has a verdict ("... gewährleistet"), and every verdict says "nicht".
void Expect_Verdict_Of_Failure(const std::vector<std::string>& lines) {
  bool verdict = false;
  for (const std::string& l : lines)
    if (l.find("gewährleistet"_cp) != std::string::npos) {
      verdict = true;
      EXPECT_NE(l.find("nicht"), std::string::npos) << "a verdict of soundness: " << l;
    }
  EXPECT_TRUE(verdict);
}

class CalculatedWall : public CalculatedReportTest {
 protected:
  // Reads the sample wall NAME with its input text changed as a user would edit the file: each
  // pair replaces the first occurrence of its first text (which must be there) by its second.
  Kellerwand* Edited_Sample(const std::string& name, const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string text = Read_File(Examples / name / (name + "_01.INP"));
    for (const auto& [from, to] : edits) {
      const std::size_t k = text.find(from);
      EXPECT_NE(k, std::string::npos) << from;
      if (k == std::string::npos) return nullptr;
      text.replace(k, from.size(), to);
    }
    const fs::path path = dir / "edited.INP";
    Write_File(path, text);
    return Read_Wall(path);
  }
  // Calculates and reports the wall; the report's lines.
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    text = Read_File(dir / "W1_01.ZEV");
    return All_Lines(Parse(text));
  }
  std::string text;
};

// The rows of a distribution in a printed table: for each band its top and bottom row (depth,
// then the ordinates the column list picks, as printed).
void Expect_Rows(const std::vector<std::string>& table, int n, const ErddruckBand* rows, double reference,
                 const std::function<std::vector<double>(const ErddruckBand&, int end)>& columns,
                 const std::string& what) {
  ASSERT_FALSE(table.empty()) << what << ": section not found";
  ASSERT_GT(n, 0) << what;
  for (int i = 0; i < n; ++i)
    for (int end = 0; end < 2; ++end) {
      std::vector<double> expected{Printed((end == 0 ? rows[i].z_oben : rows[i].z_unten) - reference)};
      for (double v : columns(rows[i], end)) expected.push_back(v);
      EXPECT_TRUE(Has_Row(table, expected)) << what << ": band " << i << (end ? " bottom" : " top") << " row "
                                            << ::testing::PrintToString(expected) << " missing in\n"
                                            << Dump(table);
    }
}

void Expect_Resultant(const std::vector<std::string>& lines, const Resultant& r, double reference,
                      const std::string& what) {
  struct Key {
    const char* key;
    double value;
  };
  const Key keys[] = {{"Horizontaler Anteil der Erddruckkraft", r.Eh},
                     {"Vertikaler Anteil der Erddruckkraft", r.Ev},
                     {"Erddruckkraft\xCEtE\xCEt", std::hypot(r.Eh, r.Ev)},
                     {"Angriffspunkt der Erddruckkraft", r.zE() - reference}};
  for (const Key& k : keys) {
    bool found = false;
    const double v = Value_After(lines, k.key, &found);
    ASSERT_TRUE(found) << what << ": no line with \"" << k.key << "\" in\n" << Dump(lines);
    EXPECT_DOUBLE_EQ(v, Printed(k.value)) << what << " " << k.key << " (rows give " << k.value << ")";
  }
}

// Issue 32: every number of the earth-pressure section, the load summary and the reaction table
// of the calculated concrete walls W1 (two layers, water, surcharge) and W2 (EN 1992-1-1).
TEST_F(CalculatedWall, LoadNumbersAreTheCalculationsValues) {
  for (const char* name : {"W1", "W2"}) {
    SCOPED_TRACE(name);
    Kellerwand* w = Sample(name);
    ASSERT_NE(w, nullptr);
    w->Druck.Druck_Erddruck = w->Druck.Druck_Erddruck_Tabelle = w->Druck.Druck_Erddruck_Boden =
        w->Druck.Druck_Erddruck_Wasser = w->Druck.Druck_Erddruck_Auflast = 1;
    w->Druck.Druck_Lasten = w->Druck.Druck_Lasten_Tabelle = w->Druck.Druck_Lagergroessen = 1;
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    // The pressure rows and the tables both give depths below ground level.
    const double t = 0.0;

    // Earth-pressure section: the soil's, each surcharge's and the water's own distribution.
    const std::vector<std::string> ep = Section(lines, "Belastung infolge Erddruck", "Zusammenstellung der Fl"_cp);
    Expect_Rows(Section(ep, "Erddruck aus Boden", "Erddruck aus Auflast"), r.n_boden, r.boden, t,
                [](const ErddruckBand& b, int e) { return std::vector<double>{Printed(b.e_h[e]), Printed(b.delta), Printed(b.e_v[e])}; },
                "soil");
    for (int i = 0; i < w->Lasten.AuflastAnzahl; ++i)
      Expect_Rows(
          Section(ep, "Erddruck aus Auflast " + std::to_string(i + 1), "Wasserdruck"), r.n_auflast[i],
          r.auflast[i], t,
          [](const ErddruckBand& b, int e) {
            // A coefficient above the active one shows the active and the at-rest one first.
            if (Printed(b.Kph_cal, 3) != Printed(b.Kaph, 3))
              return std::vector<double>{Printed(b.Kaph, 3), Printed(b.K0ph, 3), Printed(b.Kph_cal, 3),
                                         Printed(b.e_h[e]), Printed(b.e_v[e])};
            return std::vector<double>{Printed(b.Kph_cal, 3), Printed(b.e_h[e]), Printed(b.e_v[e])};
          },
          "surcharge " + std::to_string(i + 1));
    if (w->Grundwasser)
      Expect_Rows(Section(ep, "Wasserdruck", ""), r.n_wasser, r.wasser, t,
                  [](const ErddruckBand& b, int e) { return std::vector<double>{Printed(b.e_w[e])}; }, "water");

    // Load summary: the permanent total with the own weight, and the variable total.
    const std::vector<std::string> ls = Section(lines, "Zusammenstellung der Fl"_cp, "Lagerreaktionen");
    const std::vector<std::string> perm = Section(ls, "ständig wirkender"_cp, "veränderlich wirkender"_cp);
    const double g = w->Wanddicke / 100.0 * w->Wichte;  // kN/m², thickness in cm
    Expect_Rows(perm, r.n_staendig, r.staendig, t,
                [g](const ErddruckBand& b, int e) {
                  return std::vector<double>{Printed(b.e_h[e]), Printed(b.e_v[e]), Printed(std::hypot(b.e_h[e], b.e_v[e])), Printed(g)};
                },
                "permanent");
    Expect_Resultant(perm, Integrate(r.n_staendig, r.staendig), t, "permanent resultant");
    const std::vector<std::string> var = Section(ls, "veränderlich wirkender"_cp, "");
    Expect_Rows(var, r.n_veraenderlich, r.veraenderlich, t,
                [](const ErddruckBand& b, int e) {
                  return std::vector<double>{Printed(b.e_h[e]), Printed(b.e_v[e]), Printed(std::hypot(b.e_h[e], b.e_v[e]))};
                },
                "variable");
    Expect_Resultant(var, Integrate(r.n_veraenderlich, r.veraenderlich), t, "variable resultant");

    // Support reactions: g the permanent group, g+p all loads, p their difference; columns
    // A_y, M_A (held at the head), B_y, B_z, M_B.
    const std::vector<std::string> re = Section(lines, "Lagerreaktionen der charakteristischen Lasten", "");
    ASSERT_EQ(w->Zweiseitig, 1);
    constexpr int Shown[5] = {0, 1, 2, 3, 4};
    for (int row = 0; row < 3; ++row) {
      std::vector<double> expected;
      for (int k : Shown) {
        const double all = r.auflager_char[k], permanent = r.auflager_char[6 + k];
        expected.push_back(Printed(row == 0 ? permanent : row == 1 ? all - permanent : all));
      }
      const char* label = row == 0 ? "g " : row == 1 ? "p " : "g+p ";
      bool seen = false;
      for (const std::string& line : re)
        if (const std::string l = Trimmed(line); l.rfind(label, 0) == 0) {
          seen = true;
          EXPECT_EQ(Numbers(l), expected) << label << "in " << l;
        }
      EXPECT_TRUE(seen) << "row " << label << "missing in\n" << Dump(re);
    }
  }
}

}  // namespace

namespace {

using namespace report_test;

// The number on the first line of `lines` holding `key` (the first number word after it).
bool First_Number_After(const std::vector<std::string>& lines, const std::string& key, double* value) {
  for (const std::string& l : lines) {
    const std::size_t k = l.find(key);
    if (k == std::string::npos) continue;
    const std::vector<double> n = Numbers(l.substr(k + key.size()));
    if (n.empty()) continue;
    *value = n[0];
    return true;
  }
  return false;
}

// The check point whose depth (m below ground level t) a heading line prints: the first whose own
// depth lies within half a centimetre of it.
int Point_Of_Heading(const KellerwandErgebnisse& r, const std::string& heading, double t) {
  const std::size_t k = heading.find("z = ");
  if (k == std::string::npos) return -1;
  const double z = std::strtod(heading.c_str() + k + 4, nullptr);
  for (int p = 0; p < r.n_punkte; ++p)
    if (std::fabs(r.punkt_tiefe[p] - t - z) <= 0.005 + 1e-9) return p;
  return -1;
}

// The check-point sections: each heading line and the lines up to the next heading.
struct PointSection {
  std::string heading;
  std::vector<std::string> lines;
};
std::vector<PointSection> Point_Sections(const std::vector<std::string>& lines, const std::string& marker,
                                         const std::string& end) {
  std::vector<PointSection> out;
  for (const std::string& l : lines) {
    if (!end.empty() && l.find(end) != std::string::npos && !out.empty()) break;
    if (l.find(marker) != std::string::npos) out.push_back({l, {}});
    else if (!out.empty()) out.back().lines.push_back(l);
  }
  return out;
}

// The shear design's lever arm at the head of the samples, limited by the cover c_v,l of the
// longitudinal bars of the compressed face: z = 0.9 d, but not more than max(d − 2 c_v,l;
// d − c_v,l − 30 mm) (W1: DIN 1045-1, 10.3.4 (2); W2: DIN EN 1992-1-1/NA, NCI to 6.2.3 (1)), with
// c_v,l = 5.0 − 1.6/2 = 4.2 cm (axis distance 5 cm, bars of 16 mm). Both C20/25: f_cd = 0.85 · 20
// / 1.5 = 11.33 MN/m², α_c = ν1 = 0.75, cot θ = 3.0 (θ = 18.43° as printed):
//   W1, d = 25 cm: z = max(25 − 8.4; 25 − 4.2 − 3.0) = 17.8 cm,
//     V_Rd,max = 1.0 · 0.178 · 0.75 · 11.33 / (3 + 1/3) · 1000 = 453.9 kN/m (not 0.9 d: 573.75);
//   W2, d = 20 cm: z = max(20 − 8.4; 20 − 4.2 − 3.0) = 12.8 cm,
//     V_Rd,max = 0.128 · 0.75 · 11.33 / (3 + 1/3) · 1000 = 326.4 kN/m (not 0.9 d: 459.00).
TEST_F(CalculatedWall, ShearStrutResistanceAtTheHeadTakesTheLimitedLeverArm) {
  struct Fall {
    const char* name;
    double d, cv_l;
  };
  for (const Fall& f : {Fall{"W1", 0.25, 0.042}, Fall{"W2", 0.20, 0.042}}) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = Sample(f.name);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const double z = std::max(f.d - 2.0 * f.cv_l, f.d - f.cv_l - 0.03);
    const double VRd_max = z * 0.75 * (0.85 * 20.0 / 1.5) / (3.0 + 1.0 / 3.0) * 1000.0;
    EXPECT_NEAR(VRd_max, std::string(f.name) == "W1" ? 453.9 : 326.4, 0.05);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_FALSE(all.empty()) << Dump(lines);
    ASSERT_NE(all[0].heading.find("Wandkopf"), std::string::npos) << all[0].heading;
    double v = 0.0;
    ASSERT_TRUE(First_Number_After(all[0].lines, "Rd,max\xCEr =", &v)) << Dump(all[0].lines);
    EXPECT_NEAR(v, VRd_max, 0.01);
  }
}

// The numbers of a check point's shear block as printed: θ (degrees), the shear lever arm z
// (cm), V_Ed, V_Rd,max (kN/m) and V_Ed / V_Rd,max; false when the block shows no strut.
struct PrintedShear {
  double theta = 0.0, z = 0.0, V_Ed = 0.0, V_Rd_max = 0.0, ratio = 0.0;
};
bool Printed_Shear(const std::vector<std::string>& lines, PrintedShear* p) {
  bool found[5] = {};
  p->theta = Value_After(lines, "Druckstrebenwinkel", &found[0]);
  // (the shear block's own line: the bending block names z in the middle of its line)
  p->z = Value_After(lines, "innerer Hebelarm z", &found[1]);
  found[2] = First_Number_After(lines, "Bemessungsquerkraft V\xCE\\Ed\xCEr =", &p->V_Ed);
  found[3] = First_Number_After(lines, "V\xCE\\Rd,max\xCEr =", &p->V_Rd_max);
  found[4] = First_Number_After(lines, "Querkraftausnutzung V\xCE\\Ed\xCEr / V\xCE\\Rd,max\xCEr =", &p->ratio);
  return found[0] && found[1] && found[2] && found[3] && found[4];
}

// The truss of DIN 1045-1, 10.3.4 (6), equation (76): V_Rd,max = b_w · z · α_c · f_cd /
// (cot θ + tan θ), α_c = 0.75 η1 (η1 = 1, normal concrete); C20/25: f_cd = 0.85 · 20 / 1.5 =
// 11.333 MN/m², b_w = 1.0 m. Every number of a check point's shear block belongs to one
// combination (the one that governs the point's verdict), so that the printed V_Rd,max, θ and z
// reproduce each other; V_Ed / V_Rd,max is the largest quotient of the combinations.
//   W1 at 14 cm: d = 14 − 5 = 9 cm; z = 0.9 d = 81 mm is capped by the cover of the compressed
//   face's bars c_v,l = 50 − 16/2 = 42 mm (DIN 1045-1, 10.3.4 (2)): z ≤ max(90 − 2·42;
//   90 − 42 − 30) = 18 mm at head, span and foot alike, so V_Rd,max · (cot θ + tan θ) =
//   1.0 · 0.018 · 0.75 · 11.333 · 1000 = 153.0 kN/m at all three, whatever θ each combination's
//   equation (73) gives.
//   W1 as given (30 cm): the relation with the printed shear z at every point.
TEST_F(CalculatedWall, ShearBlockValuesBelongToOneCombination) {
  const double fcd = 0.85 * 20.0 / 1.5, alpha_c = 0.75;
  const double per_m = 1.0 * alpha_c * fcd * 1000.0;  // kN/m per metre of lever arm
  const double rad = M_PI / 180.0;
  for (const double thickness : {14.0, 30.0}) {
    SCOPED_TRACE(thickness);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    ASSERT_DOUBLE_EQ(w->Wanddicke, 30.0);
    w->Wanddicke = thickness;
    const std::vector<std::string> lines = Report(w);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 3u) << Dump(lines);
    for (const PointSection& s : all) {
      SCOPED_TRACE(s.heading);
      PrintedShear p;
      ASSERT_TRUE(Printed_Shear(s.lines, &p)) << Dump(s.lines);
      const double t = p.theta * rad;
      const double sum = 1.0 / std::tan(t) + std::tan(t);
      const double lhs = p.V_Rd_max * sum;
      // What the printed roundings allow: V_Rd,max ± 0.005, θ ± 0.005° (d(cot + tan)/dθ =
      // 1/cos² − 1/sin²), z ± 0.005 cm.
      const double slack = 0.005 * sum + p.V_Rd_max * std::fabs(1.0 / std::pow(std::cos(t), 2) - 1.0 / std::pow(std::sin(t), 2)) * 0.005 * rad;
      if (thickness == 14.0) {
        EXPECT_NEAR(lhs, 153.0, 0.1) << "θ = " << p.theta << ", V_Rd,max = " << p.V_Rd_max;
        EXPECT_NEAR(p.z, 1.80, 1e-9);
      }
      EXPECT_NEAR(lhs, p.z / 100.0 * per_m, slack + 0.005 / 100.0 * per_m)
          << "θ = " << p.theta << ", z = " << p.z << ", V_Rd,max = " << p.V_Rd_max;
      // The utilisation is the largest of the combinations: the quotient of the printed V_Ed and
      // V_Rd,max (three decimals), or, where another combination has it, the quotient of that
      // combination's V_Ed and V_Rd,max printed beside it, and then not smaller.
      double andere_V_Ed = 0.0, andere_V_Rd_max = 0.0;
      if (First_Number_After(s.lines,
                             "aus Schnittgr\x94\xE1"
                             "enkombination N\xCE\\Ed\xCEr = ",
                             &andere_V_Ed)) {
        // (the line names the combination's N and M, and is broken before V_Rd,max)
        std::string andere;
        for (const std::string& l : s.lines) andere += l + " ";
        andere = andere.substr(andere.find("aus Schnittgr\x94\xE1" "enkombination"));
        ASSERT_TRUE(First_Number_After({andere}, "kNm/m:  V\xCE\\Ed\xCEr = ", &andere_V_Ed)) << Dump(s.lines);
        ASSERT_TRUE(First_Number_After({andere}, "V\xCE\\Rd,max\xCEr = ", &andere_V_Rd_max)) << Dump(s.lines);
        EXPECT_NEAR(p.ratio, andere_V_Ed / andere_V_Rd_max, 0.0005 + 0.005 / andere_V_Rd_max);
        EXPECT_GE(p.ratio, p.V_Ed / p.V_Rd_max - 0.0005 - 0.005 / p.V_Rd_max);
      } else {
        EXPECT_NEAR(p.ratio, p.V_Ed / p.V_Rd_max, 0.0005 + 0.005 / p.V_Rd_max)
            << p.V_Ed << " / " << p.V_Rd_max;
      }
    }
  }
}

// Two values of V_Rd,max in one shear block each say whose they are. W2 under the recommended
// values (EN 1992-1-1, C20/25, α_cc = 1.0) at the foot: the block's combination (the largest
// V_Ed/V_Rd,c, N_Ed = −66.45 kN/m) has θ and z above its V_Rd,max, which names that combination;
// the largest utilisation belongs to another one (N_Ed = −87.89 kN/m), whose V_Rd,max and z stand
// in the line "aus Schnittgrößenkombination". Both follow from 6.2.3 (3), Eq. (6.9):
//   V_Rd,max = α_cw b_w z ν1 f_cd / (cot θ + tan θ), α_cw = 1, ν1 = 0.6 (1 − 20/250) = 0.552
//   (Eq. (6.6N)), f_cd = 1.0 · 20 / 1.5 = 13.333 MN/m², b_w = 1 m, θ = 21.80° (cot θ = 2.5):
//   per cm of z 0.01 · 0.552 · 13.333 · 1000 / (2.5 + 0.4) = 25.379 kN/m;
//   z = 19.54 cm: 495.91 kN/m; z = 19.51 cm: 495.15 (the printed 495.25 with z = 19.514 before
//   rounding; z printed to ±0.005 cm: ±0.13 kN/m).
// A block whose utilisation is its own combination's prints one V_Rd,max and names nothing.
TEST_F(CalculatedWall, TwoStrutResistancesOfABlockNameTheirCombinations) {
  Kellerwand* w = Sample("W2");
  ASSERT_NE(w, nullptr);
  Activate_Nad_By_Name(NAD_NAME_EC);
  const std::vector<std::string> lines = Report(w);
  const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
  const double per_cm = 0.01 * 0.6 * (1.0 - 20.0 / 250.0) * (20.0 / 1.5) * 1000.0 / (2.5 + 0.4);
  ASSERT_NEAR(per_cm, 25.379, 0.001);
  const std::string head = "maximalen Querkrafttragf\x84higkeit V\xCE\\Rd,max\xCEr = ";
  const std::string other = "aus Schnittgr\x94\xE1" "enkombination N\xCE\\Ed\xCEr = ";
  int named = 0, single = 0;
  for (const PointSection& p : all) {
    SCOPED_TRACE(p.heading);
    std::string block;
    for (const std::string& l : p.lines) block += l + " ";
    const std::size_t at = block.find(head);
    if (at == std::string::npos) continue;
    const std::string line = block.substr(at, block.find("Querkraftausnutzung", at) - at);
    if (block.find(other) == std::string::npos) {
      ++single;
      EXPECT_EQ(line.find("Kombination"), std::string::npos) << line;
      continue;
    }
    ++named;
    // The first names the block's combination by the criterion that chose it.
    EXPECT_NE(line.find("(Kombination max V\xCE\\Ed\xCEr/V\xCE\\Rd,c\xCEr)"), std::string::npos) << line;
    PrintedShear s;
    ASSERT_TRUE(Printed_Shear(p.lines, &s)) << Dump(p.lines);
    EXPECT_NEAR(s.theta, 21.80, 0.005);
    EXPECT_NEAR(s.V_Rd_max, per_cm * s.z, 0.005 * per_cm + 0.005);
    // The other combination's, with its own z.
    const std::string rest = block.substr(block.find(other));
    double v = 0.0, z = 0.0;
    ASSERT_TRUE(First_Number_After({rest}, "V\xCE\\Rd,max\xCEr = ", &v)) << rest;
    ASSERT_TRUE(First_Number_After({rest}, "(z = ", &z)) << rest;
    EXPECT_NEAR(v, per_cm * z, 0.005 * per_cm + 0.005);
    if (p.heading.find("Wandfu\xE1") != std::string::npos) {
      EXPECT_NEAR(s.V_Rd_max, 495.91, 0.005);
      EXPECT_NEAR(s.z, 19.54, 1e-9);
      EXPECT_NEAR(v, 495.25, 0.005);
      EXPECT_NEAR(z, 19.51, 1e-9);
    }
  }
  EXPECT_GE(named, 1) << Dump(lines);
  EXPECT_GE(single, 1) << Dump(lines);
}

// The crack and the stress check design a section for N and M: their design values by depth show
// those (no column of V, which their combinations leave at 0.00 at every depth), while the
// ultimate limit state's show V too. W1 with every print option.
TEST_F(CalculatedWall, CrackAndStressDesignValuesShowWhatTheChecksUse) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  All_Print_Options(w);
  const std::vector<std::string> lines = Report(w);
  auto head_after = [&](const std::string& title) {
    const auto t = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(title) != std::string::npos; });
    if (t == lines.end()) return std::string("(no ") + title + ")";
    const auto h = std::find_if(t, lines.end(), [](const std::string& l) { return l.find("min N") != std::string::npos; });
    return h == lines.end() ? std::string("(no table)") : *h;
  };
  EXPECT_NE(head_after("Biege- und Schubbemessung (GZT)").find("min V"), std::string::npos) << Dump(lines);
  for (const char* check : {"Rissnachweis (GZG)", "Spannungsnachweis (GZG)"}) {
    SCOPED_TRACE(check);
    const std::string h = head_after(check);
    EXPECT_NE(h.find("min M"), std::string::npos) << h;
    EXPECT_EQ(h.find("min V"), std::string::npos) << h;
    EXPECT_EQ(h.find("max V"), std::string::npos) << h;
  }
}

// Numbers that follow from what stands beside them, W1 (DIN 1045-1, C20/25, h = 30 cm, axis
// distances 5 cm, d = 25 cm):
// - the largest shear utilisation of another combination names that combination's M beside its
//   N, and its lever arm z follows from them: the section needs no steel, so the concrete's
//   force |N| acts |M|/|N| from the centroid and z = d − h/2 + |M|/|N| (as the bending block's
//   z = 22.12 cm = 10 + 100·5.53/45.60); 10 + 100·4.56/61.22 = 17.45 cm against the printed
//   17.46 (M and z rounded to 0.005: ±0.013 cm);
// - the restraint minimum names its k: DIN 1045-1, 11.2.2 (5), h = 300 mm ≤ 300 mm: k = 0.80;
//   at h = 500 mm k = 0.8 − (0.8 − 0.5)·(500 − 300)/(800 − 300) = 0.68;
// - the surcharge table's e_v is the active share's alone (E'a = 0.5 Ea + 0.5 E0, level ground,
//   the at-rest share not inclined): e_v = 0.5·K_aph·p·tan δa = 0.5·0.251·5·tan 21.67° = 0.249
//   → 0.25 beside e_h = K_ph,cal·p = 0.357·5 = 1.78; the legend says so.
TEST_F(CalculatedWall, NumbersFollowFromWhatIsPrintedBesideThem) {
  for (const auto& [thickness, k] : {std::pair{30.0, 0.80}, std::pair{50.0, 0.68}}) {
    SCOPED_TRACE(thickness);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    w->Wanddicke = thickness;
    const std::vector<std::string> lines = Report(w);
    int zwang = 0;
    for (const std::string& l : lines)
      if (l.find("Mindestbewehrung min A\xCE\\si\xCEr") != std::string::npos) {
        ++zwang;
        const std::vector<double> n = Numbers(l);
        ASSERT_EQ(n.size(), 3u) << l;
        EXPECT_EQ(n[2], k) << l;
        EXPECT_NE(l.find("   k = "), std::string::npos) << l;
      }
    EXPECT_EQ(zwang, 3) << Dump(lines);
    if (thickness != 30.0) continue;
    bool andere = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].find("aus Schnittgr\x94\xE1" "enkombination N\xCE\\Ed\xCEr = ") == std::string::npos) continue;
      andere = true;
      const std::string both = lines[i] + " " + lines[i + 1];
      double N = 0, M = 0, z = 0;
      ASSERT_TRUE(First_Number_After({both}, "N\xCE\\Ed\xCEr = ", &N)) << both;
      ASSERT_TRUE(First_Number_After({both}, "M\xCE\\Ed\xCEr = ", &M)) << both;
      ASSERT_TRUE(First_Number_After({both}, "(z = ", &z)) << both;
      EXPECT_NEAR(z, 25.0 - 15.0 + 100.0 * std::fabs(M) / std::fabs(N), 0.015) << both;
      EXPECT_EQ(N, -61.22) << both;
      EXPECT_EQ(z, 17.46) << both;
    }
    EXPECT_TRUE(andere) << Dump(lines);
    EXPECT_NE(text.find("e╬\\v╬r╬t= 0.500 K╬\\ph╬r p tan δ╬\\a╬r (vertikale Ordinate nur aus dem aktiven Anteil)"_cp),
              std::string::npos);
    bool zeile = false;
    for (const std::string& l : lines) {
      const std::vector<double> n = Numbers(l);
      if (n.size() != 7 || n[0] != 0.0 || n[1] != 0.251) continue;
      zeile = true;
      EXPECT_NEAR(n[4], 0.357 * 5.0, 0.0051) << l;
      EXPECT_NEAR(n[5], 0.5 * 0.251 * 5.0 * std::tan(21.67 * M_PI / 180.0), 0.0051) << l;
    }
    EXPECT_TRUE(zeile) << Dump(lines);
  }
}

// The annex list of W2 (EN 1992-1-1 with the German annex) prints the joint values the design
// takes: DIN EN 1992-1-1/NA, NCI to 6.2.5 (1) (DIN 1045-1:2008, Table 13): verzahnt c = 0.50,
// μ = 0.9, ν = 0.70; rau 0.40, 0.7, 0.50; glatt 0.20, 0.6, 0.20; sehr glatt 0, 0.5, 0. The
// set stores DIN 1045-1:2001's βct (2.4, 2.0, 1.4, 0) for another cohesion term, which the
// design does not use.
TEST_F(CalculatedWall, AnnexListPrintsTheJointValuesTheDesignTakes) {
  Kellerwand* w = Sample("W2");
  ASSERT_NE(w, nullptr);
  w->Druck.Druck_NDP_Liste = 1;
  const std::vector<std::string> lines = Report(w);
  for (const char* werte : {"c = 0.50, μ = 0.90, ν = 0.70"_cp, "c = 0.40, μ = 0.70, ν = 0.50"_cp,
                            "c = 0.20, μ = 0.60, ν = 0.20"_cp, "c = 0.00, μ = 0.50, ν = 0.00"_cp})
    EXPECT_TRUE(Contains(lines, werte)) << werte << "\n" << Dump(lines);
  EXPECT_TRUE(Contains(lines, "Fugen: Rauhigkeitsbeiwerte für verzahnte Fugen"_cp)) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "c = 2.40")) << Dump(lines);
}

// Issue 33, concrete: at each check point of W1 (DIN 1045-1) and W2 (EN 1992-1-1, German
// set) the statically required reinforcement of both faces is the design's result for the
// point, the total reinforcement the design's placed value, and the shear lines show V_Ed and
// V_Rd,ct of the shear check with the relation that holds between them.
TEST_F(CalculatedWall, ConcreteChecksShowTheDesignsValues) {
  for (const char* name : {"W1", "W2"}) {
    SCOPED_TRACE(name);
    Kellerwand* w = Sample(name);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_NE(r.stb_punkte, nullptr);
    const double t = w->Freihoehe;
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    for (const PointSection& s : all) {
      SCOPED_TRACE(s.heading);
      const int p = Point_Of_Heading(r, s.heading, t);
      ASSERT_GE(p, 0);
      const StbSchubErgebnis& d = r.stb_punkte[p].schub[0];
      const StbSituationErgebnis& g = r.stb_punkte[p].situation[0];
      // "statisch erforderliche Bewehrung A_sbi = .. A_sba = .."
      std::vector<double> req;
      for (const std::string& l : s.lines)
        if (l.find("statisch erforderliche Bewehrung") != std::string::npos) req = Numbers(l);
      EXPECT_EQ(req, (std::vector<double>{Printed(d.A_sbi), Printed(d.A_sba)}));
      // The design's result of each face must be what the record says the design returned.
      EXPECT_GE(g.bewehrung[KW_INNEN], d.A_sbi - 1e-9);
      EXPECT_GE(g.bewehrung[KW_AUSSEN], d.A_sba - 1e-9);
      double v = 0.0;
      ASSERT_TRUE(First_Number_After(s.lines, "Bemessungsquerkraft", &v)) << Dump(s.lines);
      EXPECT_EQ(v, Printed(d.V_Ed));
      ASSERT_TRUE(First_Number_After(s.lines, "ohne Querkraftbewehrung", &v));
      EXPECT_EQ(v, Printed(d.V_Rd_ct));
      // The governing combination of the bending design as the record holds it.
      if (std::fabs(d.N_Ed) > 0.001 || std::fabs(d.M_Ed) > 0.001) {
        double n_ed = 0.0, m_ed = 0.0;
        ASSERT_TRUE(First_Number_After(s.lines, "N\xCE\\" "Ed\xCEr =", &n_ed)) << Dump(s.lines);
        ASSERT_TRUE(First_Number_After(s.lines, "M\xCE\\" "Ed\xCEr =", &m_ed));
        EXPECT_EQ(n_ed, Printed(d.N_Ed));
        EXPECT_EQ(m_ed, Printed(d.M_Ed));
      }
      if (std::string(name) == "W1" && p == r.n_punkte - 1) {
        // Foot of W1 by hand (C20/25, fcd = 0.85 · 20 / 1.5 = 11.333 MN/m², d = 25 cm):
        // N_Ed = −59.53 kN/m, M_Ed = −13.07 kNm/m (soil side in tension; M_Ed = 1.35 · 7.77 +
        // 1.5 · 1.72 with the surcharge's share of at-rest pressure, see
        // SurchargeTakesTheWallsShareOfActiveAndAtRestPressure: M_B,p = (1.7833 · 6.9039 +
        // 1.9485 · 7.0557) / 15.125 = 1.72 for e = 5 · 0.3567 / 5 · 0.3897; N_Ed is 1.5 · 0.61
        // less compressive than with the active cap, E_v,p = 0.5 · 5 · (0.2506 · tan 21.67° · 1.20 +
        // 0.2794 · tan 20° · 1.25) = 0.62 kN/m instead of 1.23), so
        // MEds = 13.07 + 59.53 · (0.25 − 0.15) = 19.03 kNm/m; parabola-rectangle block with
        // αR = εc/2 − εc²/12, ka = (8 − εc) / (4 (6 − εc)), x = εc / (εc + εs) d, Fc = αR x fcd,
        // z = d − ka x, As,a = (Fc − N_Ed) / σs. The options' steel (position of BSt 500 in the
        // walls' list) is designed as B500A: ftk,cal = 525 MN/m² at εsu = 25 ‰,
        // σs = 525 / 1.15 = 456.5 MN/m²; εc = 1.367 ‰, x = 0.0130 m, Fc = 77.55 kN/m,
        // As,a = (77.55 − 59.53) / 45.65 = 0.395 cm²/m.
        EXPECT_NEAR(d.N_Ed, -59.53, 0.01);
        EXPECT_NEAR(std::fabs(d.M_Ed), 13.07, 0.01);
        const StbMaterialSatz& mat = r.material;
        ASSERT_GE(mat.anzahl_stahl, 1);
        EXPECT_EQ(mat.stahl[0].guete, 3);  // B500A
        EXPECT_DOUBLE_EQ(mat.stahl[0].eps_su, 25.0);
        EXPECT_DOUBLE_EQ(mat.stahl[0].ftk, 525.0);
        EXPECT_NEAR(d.A_sba, 0.395, 0.006);
      }
      // V_Ed is determined: in W1 and W2 the combination of the largest V_Ed / V_Rd,max, whose
      // values the block prints, is the one of the point's largest design shear force.
      double v_max = 0.0;
      for (const auto& k : g.kraefte) v_max = std::max(v_max, std::fabs(k[1]));
      EXPECT_DOUBLE_EQ(d.V_Ed, v_max);
      if (std::string(name) == "W1" && p == r.n_punkte - 1) {
        // Foot of W1 by hand: B_y of the characteristic loads g = 19.05, p = 3.21 kN/m (see the
        // reactions table; p: the clamped end's share of 1.7833 / 1.9485 kN/m² on the propped
        // cantilever, R_B = ∫ q (1 − b² (a + 2L) / (2L³)) da with b = L − a, = 3.21), so the
        // largest design value is
        // 1.35 · 19.05 + 1.5 · 3.21 = 30.53 kN/m.
        EXPECT_NEAR(d.V_Ed, 30.53, 0.02);
      }
      const bool holds = static_cast<float>(d.V_Ed) <= static_cast<float>(d.V_Rd_ct);
      // (no verdict for the point where another combination than the one shown needs links)
      const bool verdict_expected = holds && !(d.a_sbb > 0.001);
      bool relation = false, verdict = false;
      // The symbol of the standard: V_Rd,ct of DIN 1045-1, V_Rd,c of EN 1992-1-1 (W2).
      const std::string v_rd = std::string(name) == "W2" ? "Rd,c\xCEr" : "Rd,ct\xCEr";
      for (const std::string& l : s.lines)
        if (l.find("V\xCE\\" "Ed\xCEr \xF3 V\xCE\\" + v_rd) != std::string::npos) {
          relation = true;
          verdict = l.find("Bewehrung nicht erforderlich") != std::string::npos;
        }
      EXPECT_TRUE(relation || !holds);
      EXPECT_EQ(verdict, verdict_expected) << "the verdict follows V_Ed " << d.V_Ed << " against V_Rd,ct " << d.V_Rd_ct;
    }
  }
}

// Issue 33, masonry: the utilisation U of each check at the wall head, the foot and the point
// of the largest compression utilisation of W3 (EN 1996, German set) is the check's value as
// printed (three decimals), and its verdict follows it.
TEST_F(CalculatedWall, MasonryChecksShowTheirUtilisations) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_NE(r.mw_punkte, nullptr);
  const double t = w->Freihoehe;
  const std::vector<PointSection> points =
      Point_Sections(lines, "\xCEHStandsicherheitsnachweise ", "\xCEHKnicksicherheitsnachweis");
  ASSERT_EQ(points.size(), 3u) << Dump(lines);
  const int expected_points[3] = {0, r.n_punkte - 1, r.max_druckausnutzung.index};
  for (int i = 0; i < 3; ++i) {
    const PointSection& s = points[i];
    SCOPED_TRACE(s.heading);
    // The heading's depth is measured from ground level, i.e. t below the head.
    const int p = Point_Of_Heading(r, s.heading, t);
    EXPECT_EQ(p, expected_points[i]);
    ASSERT_GE(p, 0);
    const MwPunktErgebnis& m = r.mw_punkte[p];
    const std::vector<std::string> druck = Section(s.lines, "Druckbeanspruchung", "Schubbeanspruchung");
    double u = -1.0;
    ASSERT_TRUE(First_Number_After(druck, "Ausnutzung U =", &u)) << Dump(s.lines);
    EXPECT_EQ(u, Printed(m.druck[0].U, 3));
    if (i == 0) {
      // Head of W3 by hand: N_Ed = 1.35 · 60 = 81.00 kN/m (the head load, no own weight yet);
      // e = 0.05 d = 0.015 m (the least eccentricity), Φ = 1 − 2 e / d = 0.90;
      // fd = 0.85 · 5.0 / 1.5 = 2.833 MN/m²; N_Rd = Φ fd d = 0.90 · 2.833 · 0.30 · 1000 = 765.0 kN/m;
      // U = 81.00 / 765.0 = 0.106.
      EXPECT_NEAR(std::fabs(m.druck[0].N_Ed), 81.0, 0.01);
      EXPECT_NEAR(std::fabs(m.druck[0].N_Rd), 765.0, 0.5);
      EXPECT_NEAR(u, 0.106, 0.0005);
    }
    const std::vector<std::string> schub = Section(s.lines, "Schubbeanspruchung", "Exzentrit");
    if (m.schub[0].flags & MW_PUNKT_PHI_NULL) {
      // No compressed area: the check cannot be made, and no utilisation or "erbracht" is shown.
      EXPECT_TRUE(Contains(schub, "nicht erbracht")) << Dump(schub);
      EXPECT_FALSE(Contains(schub, "Nachweis erbracht"));
      EXPECT_FALSE(Contains(schub, "Ausnutzung"));
    } else {
      ASSERT_TRUE(First_Number_After(schub, "Ausnutzung U =", &u)) << Dump(s.lines);
      EXPECT_EQ(u, Printed(m.schub[0].U_s, 3));
    }
    if (i == 2) {
      // Plate shear at the point of the largest compression utilisation of W3 (z = 1.00 m) by
      // hand, from the governing combination N_Ed = -68.72 kN/m, M_Ed = 6.00 kNm/m, V_Ed = 0.32
      // kN/m (the head load and own weight at γG,inf: the shear extremes take the least
      // compression among equal shear forces; German annex, d = 0.30 m, f_vk0 = 0.22 N/mm²,
      // γM = 1.5, c = 1.5, mortared head joints): e = |M/N| = 0.0873 m (no arch lever on top),
      // d_c = 1.5·(0.30 - 2·0.0873) = 0.1882 m, A_c = 1882 cm²/m, σ_Dd = 0.06872/0.1882 =
      // 0.3651 N/mm², f_vk = 0.22 + 0.6·0.3651 = 0.439 N/mm², t_cal = t_c,lin = 0.1882 m (DIN EN
      // 1996-1-1/NA, NCI to 6.2: 1.25·t_c,lin for short-term wind actions only),
      // V_Rd = 0.1882·(0.439/1.5)/1.5·1000 = 36.7 kN/m, U = 0.32/36.7 = 0.009.
      // The formula is checked on the stored combination, the figures on the printed one.
      const MwSchubErgebnis& v = m.schub[0];
      EXPECT_EQ(v.flags & MW_PUNKT_PHI_NULL, 0) << Dump(schub);
      const double n = std::fabs(v.N_Ed) * 0.001, ecc = std::fabs(v.M_Ed / v.N_Ed);
      const double dc = std::min(1.5 * (0.30 - 2.0 * ecc), 0.30);
      const double fvk = 0.22 + 0.6 * n / dc;
      EXPECT_NEAR(v.e_d, ecc, 1e-9);
      EXPECT_NEAR(v.A_c, dc * 1.0e4, 1e-6);
      EXPECT_NEAR(v.f_vk, fvk, 1e-9);
      EXPECT_NEAR(std::fabs(v.V_Rd), dc * fvk / 1.5 / 1.5 * 1000.0, 1e-6);
      EXPECT_NEAR(std::fabs(v.N_Ed), 68.72, 0.01);
      EXPECT_NEAR(std::fabs(v.M_Ed), 6.00, 0.01);
      EXPECT_NEAR(ecc, 0.0873, 0.0005);
      EXPECT_NEAR(v.A_c, 1882.0, 5.0);
      EXPECT_NEAR(v.f_vk, 0.439, 0.001);
      EXPECT_NEAR(std::fabs(v.V_Rd), 36.7, 0.1);
      EXPECT_NEAR(u, 0.009, 0.0015);
    }
  }
  // Every masonry check of W3 holds: the closing summary declares the wall safe.
  bool sicher = false;
  for (const std::string& l : lines)
    if (l.find("Standsicherheit ") != std::string::npos && l.find("gewährleistet"_cp) != std::string::npos) {
      EXPECT_EQ(l.find("nicht"), std::string::npos) << l;
      sicher = true;
    }
  EXPECT_TRUE(sicher) << Dump(lines);
  // The buckling check in the middle of the backfill and the limit-load check.
  double u = -1.0;
  ASSERT_TRUE(First_Number_After(Section(lines, "\xCEHKnicksicherheitsnachweis", "Grenzlastnachweis in"), "Ausnutzung U =", &u));
  EXPECT_EQ(u, Printed(r.mw_knicken[0].situation[0].U, 3));
  ASSERT_TRUE(First_Number_After(Section(lines, "Grenzlastnachweis in", ""), "Ausnutzung U =", &u));
  bool found = false;
  for (const MwGrenzlastErgebnis& g : r.mw_grenzlast) found = found || u == Printed(g.U, 3);
  EXPECT_TRUE(found) << u;
}

}  // namespace

namespace {

using namespace report_test;

// A wall made to fail: W3 with a wall-head load of 3000 kN/m. Compression at the foot, by
// hand: N_Ed ≥ 1.35 · 3000 = 4050 kN/m against N_Rd ≤ f_d · d = 2.833 MN/m² · 0.30 m · 1000 =
// 850 kN/m (f_d = 0.85 · 5.0 / 1.5), so U > 4.7: every compression check at the points must
// say "!! Nachweis nicht erfüllt !!" with the relation "> 1", none "Nachweis erbracht", and the framed
// summary must not declare the wall safe.
TEST_F(CalculatedWall, FailingMasonryCheckShowsItsFailure) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->Lasten.WandlastAnzahl, 1);
  w->Lasten.Wandlast[0].V = 3000.0;
  const std::vector<std::string> lines = Report(w);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_NE(r.mw_punkte, nullptr) << Dump(lines);
  const std::vector<PointSection> points =
      Point_Sections(lines, "\xCEHStandsicherheitsnachweise ", "\xCEHKnicksicherheitsnachweis");
  ASSERT_FALSE(points.empty()) << Dump(lines);
  for (const PointSection& s : points) {
    SCOPED_TRACE(s.heading);
    const std::vector<std::string> druck = Section(s.lines, "Druckbeanspruchung", "Schubbeanspruchung");
    bool seen = false;
    for (const std::string& l : druck) {
      if (l.find("Ausnutzung U =") == std::string::npos) continue;
      seen = true;
      const std::vector<double> n = Numbers(l.substr(l.find("U =") + 3));
      ASSERT_FALSE(n.empty()) << l;
      EXPECT_GT(n[0], 4.7) << l;
      EXPECT_NE(l.find("> 1"), std::string::npos) << l;
      EXPECT_NE(l.find("!! Nachweis \xCEHnicht\xCEr erf\x81llt !!"), std::string::npos) << l;
      EXPECT_EQ(l.find("Nachweis erbracht"), std::string::npos) << l;
    }
    EXPECT_TRUE(seen) << Dump(druck);
  }
  EXPECT_TRUE(Contains(lines, "nicht"));
  for (const std::string& l : lines) {
    if (l.find("Standsicherheit ") == std::string::npos || l.find("Standsicherheitsnachweis") != std::string::npos)
      continue;
    EXPECT_NE(l.find("nicht"), std::string::npos) << "a framed verdict of safety: " << l;
  }
}

// The limit-load check's utilisation is the larger of its two quotients, and its line names the
// one it is, so that U can be reproduced from the forces printed above it (DIN EN 1996-3/NA,
// NCI to Annex C: N_Ed,inf ≥ n_1,lim,d = 0.39·18·2.5·2.0²/(7.8·0.30) = 30.00 kN/m and N_Ed,sup ≤
// n_1,Rd = 0.33·f_d·t = 330·0.30·(0.85·5.0/1.5) = 280.50 kN/m), in the middle of the backfill:
//   W3 (head load 60 kN/m): N_Ed,inf = 1.0·(60 + 18·0.30·1.50) = 68.10, N_Ed,sup = 1.35·68.10 =
//     91.94 kN/m; 30.00/68.10 = 0.441 > 91.94/280.50 = 0.328: "(Nlim,d / NEd,inf)";
//   head load 120 kN/m: N_Ed,inf = 128.10, N_Ed,sup = 172.94 kN/m; 30.00/128.10 = 0.234 <
//     172.94/280.50 = 0.617: "(NEd,sup / NRd)".
TEST_F(CalculatedWall, LimitLoadUtilisationNamesItsQuotient) {
  struct Case {
    double head;
    double U;
    bool resistance;
  };
  for (const Case& c : {Case{60.0, 0.441, false}, Case{120.0, 0.617, true}}) {
    SCOPED_TRACE(c.head);
    Kellerwand* w = Sample("W3");
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->Lasten.WandlastAnzahl, 1);
    w->Lasten.Wandlast[0].V = c.head;
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> g = Section(lines, "Grenzlastnachweis in", "");
    double inf = 0.0, lim = 0.0, sup = 0.0, rd = 0.0, u = 0.0;
    ASSERT_TRUE(First_Number_After(g, "N\xCE\\Ed,inf\xCEr =", &inf)) << Dump(g);
    ASSERT_TRUE(First_Number_After(g, "N\xCE\\lim,d\xCEr =", &lim)) << Dump(g);
    ASSERT_TRUE(First_Number_After(g, "N\xCE\\Ed,sup\xCEr =", &sup)) << Dump(g);
    ASSERT_TRUE(First_Number_After(g, "N\xCE\\Rd\xCEr =", &rd)) << Dump(g);
    ASSERT_TRUE(First_Number_After(g, "Ausnutzung U =", &u)) << Dump(g);
    EXPECT_NEAR(lim, 30.00, 0.005);
    EXPECT_NEAR(rd, 280.50, 0.005);
    EXPECT_NEAR(inf, c.head + 18.0 * 0.30 * 1.50, 0.005);
    EXPECT_NEAR(sup, 1.35 * (c.head + 18.0 * 0.30 * 1.50), 0.01);
    EXPECT_NEAR(u, c.U, 1e-9);
    // U against the printed quotient it names (three decimals, the forces rounded to 0.005).
    const double arch = lim / inf, resistance = sup / rd;
    EXPECT_NEAR(u, std::max(arch, resistance), 0.0006);
    char printed_u[16];
    std::snprintf(printed_u, sizeof printed_u, "%.3f", c.U);
    const std::string named = std::string("U = ") + printed_u +
                              (c.resistance ? " < 1 (N\xCE\\Ed,sup\xCEr / N\xCE\\Rd\xCEr)"
                                            : " < 1 (N\xCE\\lim,d\xCEr / N\xCE\\Ed,inf\xCEr)") +
                              "  \x88  Nachweis erbracht";
    EXPECT_EQ(c.resistance, resistance > arch);
    EXPECT_TRUE(Contains(g, "Ausnutzung " + named)) << Dump(g);
  }
}

// W3 with a wall-head load of 20 kN/m misses the lower bound of the simplified limit-load check
// in the middle of the backfill (DIN EN 1996-3/NA, NCI to Annex C): N_Ed,inf = 1.0·(20 +
// 18·0.30·1.50) = 28.10 kN/m < n_1,lim,d = 0.39·18·2.5·2.0²/(7.8·0.30) = 30.00 kN/m. The report
// says what happened (the arch model does not hold), with both values, never that N_lim,d
// could not be computed.
TEST_F(CalculatedWall, MissedLowerLimitLoadSaysTheArchModelDoesNotHold) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->Lasten.WandlastAnzahl, 1);
  w->Lasten.Wandlast[0].V = 20.0;
  const std::vector<std::string> lines = Report(w);
  const std::vector<std::string> grenzlast = Section(lines, "Grenzlastnachweis in", "");
  ASSERT_FALSE(grenzlast.empty()) << Dump(lines);
  EXPECT_FALSE(Contains(grenzlast, "kann nicht berechnet werden")) << Dump(grenzlast);
  bool gesehen = false;
  for (const std::string& l : grenzlast) {
    if (l.find("minimale Normalkraft") == std::string::npos) continue;
    gesehen = true;
    const std::vector<double> n = Numbers(l);
    EXPECT_NE(std::find(n.begin(), n.end(), 28.10), n.end()) << l;
    EXPECT_NE(std::find(n.begin(), n.end(), 30.00), n.end()) << l;
  }
  EXPECT_TRUE(gesehen) << Dump(grenzlast);
  EXPECT_TRUE(Contains(grenzlast, "Bogenmodells ist nicht gew\x84hrleistet")) << Dump(grenzlast);
  EXPECT_TRUE(Contains(grenzlast, "!! Nachweis \xCEHnicht\xCEr erf\x81llt !!")) << Dump(grenzlast);
  EXPECT_TRUE(w->Ergebnisse.mw_grenzlast[1].flags & MW_PUNKT_FEHLER);
}

// W3 (EN 1996 with the German annex) without a soil weight: with γ_e = 0 the lower limit of the
// arch model is n_1,lim,d = k_gh·γ_e·h·h_e²/(7.8·t) = 0 (DIN EN 1996-3/NA, NCI zu Anhang C), the
// arch needs no load from above, and N_Rd decides: n_1,Rd = 0.33·f_d·t = 0.33·0.30 m·2833.3
// kN/m² = 280.50 kN/m (f_d = ζ·f_k/γ_M = 0.85·5.0/1.5 = 2.8333 N/mm²), in the middle of the
// backfill (head load and the wall's own weight of 18 kN/m³) N_Ed,sup = 1.35·(60 + 18·0.30·1.50)
// = 1.35·68.10 = 91.94 kN/m (N_Ed,inf = 68.10 ≥ 0), U = 91.94/280.50 = 0.328 < 1: "Nachweis
// erbracht", and the wall, whose every check holds, is safe. So with γ = γ' = 0 in both layers
// and with γ = 0 in the first layer only (W3 uses one layer).
TEST_F(CalculatedWall, LimitLoadWithoutSoilWeightHasNoLowerLimit) {
  for (const bool beide : {true, false}) {
    SCOPED_TRACE(beide ? "both layers" : "first layer");
    Kellerwand* w = Sample("W3");
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->Bodenprofil.n_schichten, 2);
    for (int i = 0; i < (beide ? 2 : 1); ++i) {
      w->Bodenprofil.schichten[i].gamma = 0.0;
      if (beide) w->Bodenprofil.schichten[i].gamma_unter_wasser = 0.0;
    }
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> g = Section(lines, "Grenzlastnachweis in", "");
    ASSERT_FALSE(g.empty()) << Dump(lines);
    EXPECT_FALSE(Contains(g, "kann nicht berechnet werden")) << Dump(g);
    double inf = -1.0, lim = -1.0, sup = -1.0, rd = -1.0, u = -1.0;
    ASSERT_TRUE(First_Number_After(g, "N\xCE\\Ed,inf\xCEr =", &inf)) << Dump(g);
    ASSERT_TRUE(First_Number_After(g, "N\xCE\\lim,d\xCEr =", &lim)) << Dump(g);
    ASSERT_TRUE(First_Number_After(g, "N\xCE\\Ed,sup\xCEr =", &sup)) << Dump(g);
    ASSERT_TRUE(First_Number_After(g, "N\xCE\\Rd\xCEr =", &rd)) << Dump(g);
    ASSERT_TRUE(First_Number_After(g, "Ausnutzung U =", &u)) << Dump(g);
    EXPECT_EQ(lim, 0.0);
    EXPECT_NEAR(sup, 91.94, 0.005);
    EXPECT_NEAR(rd, 280.50, 0.005);
    EXPECT_NEAR(u, 0.328, 1e-9);
    EXPECT_NEAR(inf, 68.10, 0.005);  // 1.0·(60 + 18·0.30·1.50): N_Ed,inf ≥ N_lim,d = 0
    EXPECT_TRUE(Contains(
        g, "Ausnutzung U = 0.328 < 1 (N\xCE\\Ed,sup\xCEr / N\xCE\\Rd\xCEr)  \x88  Nachweis erbracht"))
        << Dump(g);
    const MwGrenzlastErgebnis& e = w->Ergebnisse.mw_grenzlast[1];
    EXPECT_FALSE(e.flags & MW_PUNKT_FEHLER) << e.flags;
    EXPECT_FALSE(w->Ergebnisse.mw.flags & KW_MW_FEHLER) << w->Ergebnisse.mw.flags;
    bool sicher = false;
    for (const std::string& l : lines)
      if (l.find("Standsicherheit ") != std::string::npos &&
          l.find("gewährleistet"_cp) != std::string::npos) {
        EXPECT_EQ(l.find("nicht"), std::string::npos) << l;
        sicher = true;
      }
    EXPECT_TRUE(sicher) << Dump(lines);
  }
}

// A layer without weight above one with weight: the arch model's lower limit takes the heavier
// layer (γ_e = 18 kN/m³ of the second layer, which reaches over most of the backfill), never
// γ_e = 0 of the thin upper one: n_1,lim,d = 0.39·18·2.5·2.0²/(7.8·0.30) = 30.00 kN/m, as for
// the whole backfill of 18 kN/m³ (DIN EN 1996-3/NA, NCI zu Anhang C).
TEST_F(CalculatedWall, LimitLoadTakesTheHeaviestLayer) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->Bodenprofil.n_schichten, 2);
  w->Schichtanzahl = 2;
  w->Bodenprofil.schichten[0] = w->Bodenprofil.schichten[1];
  w->Bodenprofil.schichten[0].dicke = 0.2;
  w->Bodenprofil.schichten[0].gamma = w->Bodenprofil.schichten[0].gamma_unter_wasser = 0.0;
  w->Bodenprofil.schichten[1].gamma = 18.0;
  w->Bodenprofil.schichten[1].gamma_unter_wasser = 10.0;
  const std::vector<std::string> lines = Report(w);
  const std::vector<std::string> g = Section(lines, "Grenzlastnachweis in", "");
  double lim = -1.0;
  ASSERT_TRUE(First_Number_After(g, "N\xCE\\lim,d\xCEr =", &lim)) << Dump(g);
  EXPECT_NEAR(lim, 30.00, 0.005);
}

// A masonry wall without soil ("keine Anschüttung") under DIN 1053-100 with a variable surcharge
// of 20 kN/m²: the surcharge acts through the soil and is not applied, so the limit-load check
// names only the missing backfill among its failed preconditions, never "qA = 20.00 kN/m² >
// 5 kN/m²"; nor a slope or ground water, which act through the soil as well.
TEST_F(CalculatedWall, LimitLoadOfAWallWithoutSoilNamesNoSurcharge) {
  Kellerwand* w = Edited_Sample("W3", {{"\n 2 0\n", "\n 1 0\n"}});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Parameter.Norm, 1);
  w->Schichtanzahl = 0;
  w->Boeschung = 1;
  w->Grundwasser = 1;
  w->Wasserspiegel = 0.5;
  w->Lasten.AuflastAnzahl = 1;
  w->Lasten.AuflastArt[0] = 3;
  w->Lasten.AuflastUnbegrenzt[0] = 1;
  w->Lasten.AuflastWert[0] = 20.0;
  const std::vector<std::string> lines = Report(w);
  const std::vector<std::string> g = Section(lines, "Grenzlastnachweis unterhalb der Kellerdecke", "");
  ASSERT_TRUE(Contains(g, "Voraussetzungen zur Durchf\x81hrung dieses Nachweises sind NICHT erf\x81llt"))
      << Dump(lines);
  EXPECT_TRUE(Contains(g, "keine Ansch\x81ttung (kein Boden angegeben)")) << Dump(g);
  EXPECT_FALSE(Contains(g, "Verkehrslast")) << Dump(g);
  EXPECT_FALSE(Contains(g, "20.00")) << Dump(g);
  EXPECT_FALSE(Contains(g, "B\x94schung")) << Dump(g);
  EXPECT_FALSE(Contains(g, "hydrostatischer")) << Dump(g);
  for (const MwGrenzlastErgebnis& e : w->Ergebnisse.mw_grenzlast) {
    if (e.flags & MW_PUNKT_NICHT_ANWENDBAR) {
      EXPECT_EQ(e.voraussetzungen, MW_GRENZLAST_KEIN_BODEN);
    }
  }
}

// A given earth-pressure coefficient above 1 is used as 1 (K_gh > 1 takes K_0h = 1 with it), a
// K_0h below K_gh as K_gh, K_ch above 1 as 1; the report prints what was entered beside what
// was used, and the wall, saved after the report, keeps what the user entered. The note says
// "eingegeben" for a value the user or the file gave and "Vorgabe" for one the program filled
// in (a start value of the soil sheet): each case once with every coefficient given, once with
// none.
TEST_F(CalculatedWall, LimitedEarthPressureCoefficientShowsItsEnteredValue) {
  struct Fall {
    double kgh, k0h, kch;
    const char *gh, *oh, *ch;  // the lines' ends after "K.. = "
  } faelle[] = {
      {5.0, 0.5, 3.0, "1.000 (eingegeben 5.000, begrenzt auf 1.000)",
       "1.000 (eingegeben 0.500, angehoben auf 1.000)", "1.000 (eingegeben 3.000, begrenzt auf 1.000)"},
      {0.3, 0.2, 0.8, "0.300", "0.300 (eingegeben 0.200, angehoben auf 0.300)", "0.800"},
      {0.3, 1.2, 1.0, "0.300", "1.000 (eingegeben 1.200, begrenzt auf 1.000)", "1.000"},
  };
  // The expected end with the origin's word in place of "eingegeben".
  const auto mit_herkunft = [](std::string ende, bool gegeben) {
    const std::size_t k = ende.find("eingegeben");
    if (!gegeben && k != std::string::npos) ende.replace(k, std::strlen("eingegeben"), "Vorgabe");
    return ende;
  };
  for (const Fall& f : faelle) {
    for (const bool gegeben : {true, false}) {
      SCOPED_TRACE(std::string(f.gh) + (gegeben ? " given" : " the program's"));
      Kellerwand* w = Sample("W1");
      ASSERT_NE(w, nullptr);
      Bodenschicht& s = w->Bodenprofil.schichten[0];
      s.Kagh_vorgabe = f.kgh;
      s.K0h_vorgabe = f.k0h;
      s.Kch_vorgabe = f.kch;
      s.kohaesion = 5.0;
      s.k_gegeben = gegeben ? BODEN_KGH_GEGEBEN | BODEN_K0H_GEGEBEN | BODEN_KCH_GEGEBEN : 0;
      const std::vector<std::string> lines = Report(w);
      const struct {
        const char* name;
        std::string ende;
      } zeilen[] = {{"Erddruckbeiwert     K\xCE\\gh\xCEr = ", mit_herkunft(f.gh, gegeben)},
                    {"Erdruhedruckbeiwert K\xCE\\0h\xCEr = ", mit_herkunft(f.oh, gegeben)},
                    {"Koh\x84sionsbeiwert    K\xCE\\ch\xCEr = ", mit_herkunft(f.ch, gegeben)}};
      for (const auto& z : zeilen) {
        bool gesehen = false;
        for (const std::string& l : lines) {
          const std::size_t k = l.find(z.name);
          if (k == std::string::npos) continue;
          gesehen = true;
          EXPECT_EQ(Trimmed(l.substr(k + std::strlen(z.name))), z.ende) << l;
        }
        EXPECT_TRUE(gesehen) << z.name << Dump(lines);
      }
      EXPECT_EQ(w->Bodenprofil.schichten[0].Kagh_vorgabe, f.kgh);
      EXPECT_EQ(w->Bodenprofil.schichten[0].K0h_vorgabe, f.k0h);
      EXPECT_EQ(w->Bodenprofil.schichten[0].Kch_vorgabe, f.kch);
    }
  }
}

// Coefficients the wall's file holds count as given: W1 with its top layer's K_gh = 0.3 and
// K_0h = 0.2 in the file (K_ch computed): K_0h is raised to K_gh (the pressure at rest never
// below the active one), "K0h = 0.300 (eingegeben 0.200, angehoben auf 0.300)". A file holding
// K_gh = 0.3 and K_0h = -1 (a layer of a block older than K_0h) leaves K_0h computed.
TEST_F(CalculatedWall, CoefficientsOfTheFileCountAsGiven) {
  const std::string computed = "0.000000e+00  -1.000000e+00  -1.000000e+00  -1.000000e+00  1 ";
  struct Fall {
    const char* layer;
    const char* oh;  // the K_0h line's end after "K0h"
  } const faelle[] = {
      {"0.000000e+00  3.000000e-01  2.000000e-01  -1.000000e+00  1 ",
       " = 0.300 (eingegeben 0.200, angehoben auf 0.300)"},
      {"0.000000e+00  3.000000e-01  -1.000000e+00  -1.000000e+00  1 ", " wird berechnet"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.layer);
    Kellerwand* w = Edited_Sample("W1", {{computed, f.layer}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Bodenprofil.schichten[0].k_gegeben & (BODEN_KGH_GEGEBEN | BODEN_KCH_GEGEBEN),
              BODEN_KGH_GEGEBEN);
    const std::vector<std::string> lines = Report(w);
    const std::string name = "Erdruhedruckbeiwert K\xCE\\0h\xCEr";
    const auto zeile = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(name) != std::string::npos; });
    ASSERT_TRUE(zeile != lines.end()) << Dump(lines);
    EXPECT_EQ(zeile->substr(zeile->find(name) + name.size()), f.oh);
    EXPECT_TRUE(Contains(lines, "Erddruckbeiwert     K\xCE\\gh\xCEr = 0.300")) << Dump(lines);
  }
}

// A declared layer 2 that begins below the foot (W1: backfill h_c = 2.45 m, layer 2 from z_2 =
// 2.451 m; the wall holds one layer) is printed on page 1 with its given coefficients as the same
// layer on the wall (z_2 = 2.40 m) prints them, normalised as the record's check normalises a layer
// on the wall, each changed one beside its entered value: K_gh 1.5 used as 1 and K_0h with it (a
// horizontal coefficient above 1 would press harder than the vertical stress, more than DIN 4085's
// pressure at rest K_0 = 1 − sin φ' ever does), K_0h 0.6 beside K_gh 0.9 raised to 0.9 (the
// pressure at rest never below the active one: K_agh ≤ K_0h ≤ 1), K_ch 1.5 used as 1. The run takes
// no coefficient of a layer below the foot (it gives the wall no row; only its φ 30° and δ 20° shape
// a surcharge's band): the report is its twin's with layer 2's coefficients computed, but for page
// 1's layer 2. A layer 2 the record's check refuses (γ' 21 > γ 19) the input check refuses by name
// first, on the wall and below the foot alike, and page 1 prints it as entered.
TEST_F(CalculatedWall, DeclaredLayerBelowTheFootIsNormalisedAsOnTheWall) {
  const std::string gh = "horiz. Erddruckbeiwert     K\xCE\\gh\xCEr",
                    oh = "horiz. Erdruhedruckbeiwert K\xCE\\0h\xCEr",
                    ch = "horiz. Koh\x84sionsbeiwert    K\xCE\\ch\xCEr";
  const struct {
    const char* fall;
    double kgh, k0h, kch, gamma_w;
    std::vector<std::string> zeilen;  // page 1's coefficient lines of layer 2; none: refused
    const char* abgelehnt;            // the refusal's text
  } faelle[] = {
      {"K_gh 1.5",
       1.5,
       0.6,
       1.5,
       11.0,
       {gh + " = 1.000 (eingegeben 1.500, begrenzt auf 1.000)",
        oh + " = 1.000 (eingegeben 0.600, angehoben auf 1.000)",
        ch + " = 1.000 (eingegeben 1.500, begrenzt auf 1.000)"},
       nullptr},
      {"K_gh 0.9 with K_0h 0.6",
       0.9,
       0.6,
       -1.0,
       11.0,
       {gh + " = 0.900", oh + " = 0.900 (eingegeben 0.600, angehoben auf 0.900)", ch + " wird berechnet"},
       nullptr},
      {"γ' 21 > γ 19",
       0.9,
       0.6,
       -1.0,
       21.0,
       {},
       "Wichte unter Wasser γ' (Schicht 2) = 21.00 kN/m³: größer als die Bodenwichte γ = 19.00 kN/m³"_cp},
  };
  // W1 with layer 2 from z_2; its coefficients given (k >= 0) or computed.
  const auto wand = [&](double z2, double kgh, double k0h, double kch, double gamma_w) {
    Kellerwand* w = Sample("W1");
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return w;
    EXPECT_EQ(w->Schichtanzahl, 2);
    Bodenschicht* s = w->Bodenprofil.schichten;
    s[0].dicke = z2;
    s[1].Kagh_vorgabe = kgh, s[1].K0h_vorgabe = k0h, s[1].Kch_vorgabe = kch;
    s[1].k_gegeben = (kgh >= 0.0 ? BODEN_KGH_GEGEBEN : 0) | (k0h >= 0.0 ? BODEN_K0H_GEGEBEN : 0) |
                     (kch >= 0.0 ? BODEN_KCH_GEGEBEN : 0);
    s[1].gamma_unter_wasser = gamma_w;
    return w;
  };
  const auto koeffizienten = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : Section(lines, "\xCEHSchicht 2:", "\xCEHBodenlasten"))
      if (l.find("beiwert") != std::string::npos) out.push_back(l);
    return out;
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    std::vector<std::string> auf_der_wand;
    for (const double z2 : {2.40, 2.451}) {
      SCOPED_TRACE(z2);
      Kellerwand* w = wand(z2, f.kgh, f.k0h, f.kch, f.gamma_w);
      ASSERT_NE(w, nullptr);
      const std::vector<std::string> lines = Report(w);
      const std::string bericht = text;
      ASSERT_TRUE(Contains(lines, "\xCEHSchicht 2:")) << Dump(lines);
      if (f.abgelehnt != nullptr) {
        EXPECT_EQ(Last_Wall_Calculation_Result(), CALC_BAD_WALL_DATA);
        EXPECT_TRUE(Contains(lines, f.abgelehnt)) << Dump(lines);
        EXPECT_EQ(koeffizienten(lines),
                  (std::vector<std::string>{gh + " = 0.900", oh + " = 0.600", ch + " wird berechnet"}))
            << Dump(lines);
        continue;
      }
      EXPECT_EQ(Last_Wall_Calculation_Result(), CALC_OK) << Dump(lines);
      const std::vector<std::string> k = koeffizienten(lines);
      EXPECT_EQ(k, f.zeilen) << Dump(lines);
      if (z2 < 2.45) {
        auf_der_wand = k;
        continue;
      }
      EXPECT_EQ(k, auf_der_wand);
      // The record keeps what was entered.
      EXPECT_EQ(w->Bodenprofil.schichten[1].Kagh_vorgabe, f.kgh);
      EXPECT_EQ(w->Bodenprofil.schichten[1].K0h_vorgabe, f.k0h);
      EXPECT_EQ(w->Bodenprofil.schichten[1].Kch_vorgabe, f.kch);
      Kellerwand* zwilling = wand(z2, -1.0, -1.0, -1.0, f.gamma_w);
      ASSERT_NE(zwilling, nullptr);
      Report(zwilling);
      EXPECT_TRUE(Without_Second_Layer(bericht) == Without_Second_Layer(text))
          << First_Difference(Without_Second_Layer(bericht), Without_Second_Layer(text));
    }
  }
}

}  // namespace

namespace {

using namespace report_test;

// W3 given by its units instead of fk (calcium silicate solid units, SFK 12, mortar group IIa, no
// fk, E, fbk or fvk0 entered) as a 24 cm wall, under the national-annex set `set`.
std::vector<std::pair<std::string, std::string>> Unit_Wall_Edits(const std::string& set) {
  return {{"\n 2.500000 30.000000", "\n 2.500000 24.000000"},
          {"\xAE" "Deutschland\xAF", "\xAE" + set + "\xAF"},
          {"\n 0 27\n 1 7 5 1\n 0.000000 5.000000 0.850000 4750.000000",
           "\n 0 27\n 1 5 2 1\n 0.000000 0.000000 0.850000 0.000000"},
          {"\n 1 0.000000 -1.000000 0 1 0 1 0 0\n", "\n 2 0.000000 -1.000000 0 1 0 1 0 0\n"},
          {"\n -1 1 12.000000 0.000000 0.220000", "\n -1 0 0.000000 0.000000 0.000000"}};
}

// The numbers of the material table's value row (SFK 12, MG IIa): SFK, fk, η, γM, fd, E, fbk,
// fvk0, fbt and, with the recommended values, fxk1 and fxk2; a "---" cell leaves no number.
std::vector<double> Material_Row(const std::vector<std::string>& lines, std::string* row) {
  for (const std::string& l : lines)
    if (Trimmed(l).rfind("12      IIa", 0) == 0) {
      *row = l;
      return Numbers(l);
    }
  return {};
}

// Issue 60: masonry under the Eurocode's own recommended values ("EC-Standardparameter" after
// ACTIV_NADNAME). The material table prints the unit and shear strengths (none "---"), and the
// plate shear at the wall head has a resistance. By hand:
//   fb = 15 N/mm² (SFK 12); fvk0 = 0.15 N/mm² (EN 1996-1-1, Table 3.4: calcium silicate units in
//   general-purpose mortar M2.5–M9, MG IIa = M5); no unit tensile strength fbt (EN 1996-1-1 gives
//   none, and its shear strength is bounded by 0.065 fb instead, 3.6.2 (3): the table prints
//   "---" and says so); fk = 5.0 from DIN 1053-100 Table 4
//   (no formula values of the recommended set), E = 1000 fk = 5000 N/mm² (3.7.2 (2)).
//   Head, shear set N_Ed = 60 kN/m (head load at γG,inf = 1.0), e = 0, so d_c = d = 0.24 m:
//   σ_d = 0.060 / 0.24 = 0.25 N/mm², f_vk = 0.15 + 0.4 · 0.25 = 0.25 N/mm² (3.6.2 (3), below
//   0.065 fb = 0.975), V_Rd = d f_vk / γM = 0.24 · 0.25 / 1.5 · 1000 = 40.00 kN/m (c = 1.0),
//   U = V_Ed / 40.
// The planned eccentricity (a rule of the German annex and DIN 1053-100, not made under the
// recommended values) is not printed as met with e_k = 0.
TEST_F(CalculatedWall, MasonryUnderTheRecommendedValuesHasItsStrengths) {
  Kellerwand* w = Edited_Sample("W3", Unit_Wall_Edits("EC-Standardparameter"));
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  EXPECT_TRUE(Contains(lines, "NA: EC-Standardparameter")) << Dump(lines);
  std::string row;
  const std::vector<double> m = Material_Row(lines, &row);
  ASSERT_EQ(m.size(), 10u) << row;  // fbt "---"
  EXPECT_EQ(row.find("---"), row.rfind("---")) << row;
  EXPECT_DOUBLE_EQ(m[1], 5.00);    // fk
  EXPECT_DOUBLE_EQ(m[5], 5000.0);  // E
  EXPECT_DOUBLE_EQ(m[6], 15.00);   // fbk
  EXPECT_DOUBLE_EQ(m[7], 0.15);    // fvk0
  EXPECT_TRUE(Contains(lines, "bt\xCEr entf\x84llt")) << Dump(lines);
  const MauerwerkDaten& mat = w->Ergebnisse.mauerwerk;
  EXPECT_DOUBLE_EQ(mat.fvk0, 0.15);
  EXPECT_DOUBLE_EQ(mat.fbk, 15.0);

  const std::vector<PointSection> points =
      Point_Sections(lines, "\xCEHStandsicherheitsnachweise ", "\xCEHKnicksicherheitsnachweis");
  ASSERT_FALSE(points.empty()) << Dump(lines);
  const std::vector<std::string> head = Section(points[0].lines, "Schubbeanspruchung", "");
  double v = 0.0, v_ed = 0.0, n_ed = 0.0, u = 0.0;
  ASSERT_TRUE(First_Number_After(head, "Schubfestigkeit f\xCE\\" "vk\xCEr =", &v)) << Dump(head);
  EXPECT_DOUBLE_EQ(v, 0.250);
  ASSERT_TRUE(First_Number_After(head, "N\xCE\\" "Ed\xCEr =", &n_ed));
  EXPECT_DOUBLE_EQ(n_ed, -60.00);
  ASSERT_TRUE(First_Number_After(head, "V\xCE\\" "Ed\xCEr =", &v_ed));
  ASSERT_TRUE(First_Number_After(head, "V\xCE\\" "Rd\xCEr =", &v));
  EXPECT_DOUBLE_EQ(v, 40.00);
  ASSERT_TRUE(First_Number_After(head, "Ausnutzung U =", &u)) << Dump(head);
  EXPECT_NEAR(u, std::fabs(v_ed) / 40.0, 0.0006);
  EXPECT_GT(u, 0.0);
  EXPECT_LT(u, 1.0);
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("-1.000"), std::string::npos) << l;
    EXPECT_EQ(l.find("0.000 MN/m"), std::string::npos) << l;
  }
  EXPECT_FALSE(Contains(lines, "Nachweis der planm\x84\xE1igen Exzentrizit\x84ten")) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "nicht erf\x81llt")) << Dump(lines);
  bool sicher = false;
  for (const std::string& l : lines)
    if (l.find("Standsicherheit ") != std::string::npos && l.find("gew\x84hrleistet") != std::string::npos) {
      EXPECT_EQ(l.find("nicht"), std::string::npos) << l;
      sicher = true;
    }
  EXPECT_TRUE(sicher) << Dump(lines);
}

// Issue 60: the material table prints the values the checks use. Calcium silicate solid units
// (no unit-table row) under EN 1996-1-1 with the German annex take the row of solid units,
// K = 0.95, not the 0.79 of perforated units. By hand (3.6.1.2 (1), DIN EN 1996-1-1/NA):
//   fk = 0.95 · 15^0.585 · 5^0.162 = 0.95 · 4.8755 · 1.2979 = 6.01 N/mm²,
//   fd = 0.85 · 6.011 / 1.5 = 3.41 N/mm², E = 950 fk = 5710.8 N/mm², fbt = 0.032 · 15 = 0.48;
//   at the head N_Rd = Φ fd d = 0.9 · 3.4065 · 0.24 · 1000 = 735.8 kN/m (e = 0.05 d, Φ = 0.9).
TEST_F(CalculatedWall, MasonryMaterialTableIsWhatTheChecksUse) {
  Kellerwand* w = Edited_Sample("W3", Unit_Wall_Edits("Deutschland"));
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  std::string row;
  const std::vector<double> m = Material_Row(lines, &row);
  ASSERT_EQ(m.size(), 9u) << row;
  EXPECT_DOUBLE_EQ(m[1], 6.01);    // fk
  EXPECT_DOUBLE_EQ(m[4], 3.41);    // fd
  EXPECT_DOUBLE_EQ(m[5], 5710.8);  // E
  EXPECT_DOUBLE_EQ(m[8], 0.48);    // fbt
  EXPECT_TRUE(Contains(lines, "K = 0.95")) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "K = 0.79"));
  const std::vector<PointSection> points =
      Point_Sections(lines, "\xCEHStandsicherheitsnachweise ", "\xCEHKnicksicherheitsnachweis");
  ASSERT_FALSE(points.empty());
  double n_rd = 0.0;
  ASSERT_TRUE(First_Number_After(points[0].lines, "N\xCE\\" "Rd\xCEr =", &n_rd)) << Dump(points[0].lines);
  EXPECT_NEAR(n_rd, 0.9 * 0.85 * 0.95 * std::pow(15.0, 0.585) * std::pow(5.0, 0.162) / 1.5 * 240.0, 0.006);
  EXPECT_NEAR(n_rd, 735.8, 0.05);
  // The record the report printed is the one the checks describe.
  EXPECT_EQ(w->Ergebnisse.mauerwerk.steinart, MW_VOLLSTEIN);
  EXPECT_NEAR(w->Ergebnisse.mauerwerk.fd, 0.85 * 6.0114 / 1.5, 0.0005);
}

// Issue 60: the list of standards names what was used. Units by class under the recommended
// values take fk from DIN 1053-100, Table 4 (EN 1996-1-1 gives no K for them; the material table
// says so): DIN 1053-100 is listed after EN 1996-1-1. Under the German annex fk follows from
// its K values (DIN EN 1996-1-1/NA, NDP zu 3.6.1.2 (1)) and DIN 1053-100 is not listed.
TEST_F(CalculatedWall, StandardsListNamesTheMasonryTablesUsed) {
  for (const char* set : {"EC-Standardparameter", "Deutschland"}) {
    SCOPED_TRACE(set);
    const bool empfohlen = std::string(set) == "EC-Standardparameter";
    Kellerwand* w = Edited_Sample("W3", Unit_Wall_Edits(set));
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    EXPECT_EQ(Contains(lines, "Tab. 4 bzw. Tab. 5"), empfohlen) << Dump(lines);
    const auto list = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return Trimmed(l) == "Vorschriften"; });
    ASSERT_NE(list, lines.end()) << Dump(lines);
    const std::vector<std::string> entries(list, lines.end());
    EXPECT_TRUE(Contains(entries, "EN 1996-1-1, Eurocode 6")) << Dump(entries);
    EXPECT_EQ(Contains(entries, "DIN 1053-100 Mauerwerk"), empfohlen) << Dump(entries);
  }
}

// Issue 60: the design strength of the material table is the one the checks take, also when the
// options were saved under the German set and the wall is designed with the recommended values.
// W3 (fk = 5.0 N/mm² given, d = 0.30 m, γM = 1.5; head N_Ed = 1.35 · 60 = 81 kN/m at e = 0.05 d,
// Φ = 1 − 2 · 0.05 = 0.90, EN 1996-1-1 (6.4)):
//   German set: η = 0.85 (DIN EN 1996-1-1/NA, NCI zu 2.4.1), fd = 0.85 · 5.0 / 1.5 = 2.83 N/mm²,
//     N_Rd = 0.90 · 0.30 · 2.8333 · 1000 = 765.00 kN/m;
//   recommended values: fd = fk / γM (EN 1996-1-1, 2.4.1 and 6.1.2.1 (6.2): no η),
//     fd = 5.0 / 1.5 = 3.33 N/mm², N_Rd = 0.90 · 0.30 · 3.3333 · 1000 = 900.00 kN/m.
TEST_F(CalculatedWall, MasonryDesignStrengthFollowsTheSetOfTheRun) {
  struct Fall {
    const char* set;
    double eta, fd, n_rd;
  };
  for (const Fall c : {Fall{"Deutschland", 0.85, 2.83, 765.00}, Fall{"EC-Standardparameter", 1.00, 3.33, 900.00}}) {
    SCOPED_TRACE(c.set);
    Kellerwand* w = Edited_Sample("W3", {{"\xAE" "Deutschland\xAF", std::string("\xAE") + c.set + "\xAF"}});
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    std::vector<double> row;
    for (const std::string& l : lines)
      if (Trimmed(l).rfind("---      ---", 0) == 0) row = Numbers(l);
    // fk, η, γM, fd, E, fbk, fvk0 (fbt "---" with the strengths given).
    ASSERT_GE(row.size(), 4u) << Dump(lines);
    EXPECT_DOUBLE_EQ(row[0], 5.00);
    EXPECT_DOUBLE_EQ(row[1], c.eta);
    EXPECT_DOUBLE_EQ(row[2], 1.5);
    EXPECT_DOUBLE_EQ(row[3], c.fd);
    EXPECT_NEAR(w->Ergebnisse.mauerwerk.fd, c.eta * 5.0 / 1.5, 1e-9);
    const std::vector<PointSection> points =
        Point_Sections(lines, "\xCEHStandsicherheitsnachweise ", "\xCEHKnicksicherheitsnachweis");
    ASSERT_FALSE(points.empty()) << Dump(lines);
    double n_rd = 0.0;
    ASSERT_TRUE(First_Number_After(points[0].lines, "N\xCE\\" "Rd\xCEr =", &n_rd)) << Dump(points[0].lines);
    EXPECT_DOUBLE_EQ(n_rd, c.n_rd);
  }
}

// Issue 60: a utilisation of 10 and more is a failure printed as such. W3 as a cantilever (not
// held at the head), printed at the given depth z = 1.925 m (the node 2.425 m below the head): the
// governing set N_Ed = -75.38 kN/m, M_Ed = -11.26 kNm/m leaves e_d = 0.149 m of d = 0.30 m,
// Φ = 1 − 2 e_d / d ≈ 0.004 and N_Rd = Φ fd d = 3.73 kN/m (fd = 0.85 · 5.0 / 1.5 = 2.833 N/mm²),
// U = 75.38 / 3.73 = 20.2: the line says "U > 10" and the check is not met; never "-1.000 < 1".
// The closing summary does not declare the wall safe and names the compression check where it
// fails most: at the foot (z = 2.00 m) N_Ed = -75.97 kN/m, M_Ed = -12.63 kNm/m leave e_d = 12.63 /
// 75.97 = 0.166 m, Φ = 1 − 2 · 0.166 / 0.30 = −0.108 ≤ 0 (EN 1996-1-1, 6.1.2.2 (6.4)), below the
// Φ = 0.004 at 1.92 m: the foot is the point of the largest compression utilisation. (Before, the
// first failure without a ratio from the head down, the point at 1.92 m, was that point and its
// block showed the "U > 10"; the given depth prints it now.)
TEST_F(CalculatedWall, MasonryUtilisationBeyondTenIsPrintedAsSuch) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  w->Zweiseitig = 0;
  w->Druck.Druck_Bei_Z = 1;
  w->Druck.Druck_Z = 1.925;
  const std::vector<std::string> lines = Report(w);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_NE(r.mw_punkte, nullptr);
  EXPECT_EQ(r.max_druckausnutzung.index, r.n_punkte - 1);
  const int p = r.bei_z.index;
  ASSERT_GT(p, 0);
  const MwDruckErgebnis& d = r.mw_punkte[p].druck[0];
  EXPECT_NEAR(r.punkt_z[p], 1.92 + w->Freihoehe, 0.005);
  EXPECT_NEAR(std::fabs(d.N_Ed), 75.38, 0.005);
  EXPECT_NEAR(std::fabs(d.N_Rd), 3.73, 0.005);
  EXPECT_NEAR(d.U, 75.38 / 3.73, 0.1);
  EXPECT_TRUE(d.flags & MW_PUNKT_FEHLER);
  EXPECT_GE(r.mw.U_max, 10.0);  // the summary's maximum is the failure, not -1
  EXPECT_TRUE(r.mw.flags & KW_MW_FEHLER);

  const std::vector<PointSection> points =
      Point_Sections(lines, "\xCEHStandsicherheitsnachweise ", "\xCEHKnicksicherheitsnachweis");
  bool seen = false;
  for (const PointSection& s : points) {
    if (s.heading.find("bei z = 1.93 m") == std::string::npos) continue;
    const std::vector<std::string> druck = Section(s.lines, "Druckbeanspruchung", "Schubbeanspruchung");
    seen = Contains(druck, "Ausnutzung U > 10  !! Nachweis \xCEHnicht\xCEr erf\x81llt !!");
    EXPECT_TRUE(seen) << Dump(druck);
  }
  EXPECT_TRUE(seen) << Dump(lines);
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("U = -1"), std::string::npos) << l;
    EXPECT_EQ(l.find("U = 20"), std::string::npos) << l;
  }
  bool verdict = false;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].find("Standsicherheit ") != std::string::npos && lines[i].find("gew\x84hrleistet") != std::string::npos &&
        lines[i].find("Standsicherheitsnachweis") == std::string::npos) {
      EXPECT_NE(lines[i].find("nicht"), std::string::npos) << lines[i];
      // (longer than the frame at body size: the depth goes on in the next line)
      ASSERT_LT(i + 2, lines.size());
      EXPECT_NE(lines[i + 1].find("Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung"),
                std::string::npos)
          << lines[i + 1];
      EXPECT_NE(lines[i + 2].find("  bei z = 2.00 m nicht erf\x81llt"), std::string::npos) << lines[i + 2];
      verdict = true;
    }
  EXPECT_TRUE(verdict) << Dump(lines);
}

}  // namespace

namespace {

using namespace report_test;

// Issue 33: the full reports of the three sample walls render to PDF without a fault of the
// mark-up or of the drawing, over more than one page (head page and results).
TEST_F(CalculatedWall, SampleReportsRenderWithoutFaults) {
  for (const char* name : {"W1", "W2", "W3"}) {
    SCOPED_TRACE(name);
    Kellerwand* w = Sample(name);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    ASSERT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
    const fs::path pdf = dir / (std::string(name) + ".pdf");
    ZevRenderResult result;
    ASSERT_EQ(Render_Zev_File((dir / "W1_01.ZEV").c_str(), pdf.c_str(), {}, &result), ZEV_RENDER_OK) << result.error;
    for (const ZevFault& f : result.faults) ADD_FAILURE() << "line " << f.line << ": " << f.message;
    EXPECT_GE(result.pages, 2);
    EXPECT_GT(fs::file_size(pdf), 0u);
  }
}

}  // namespace

namespace {

using namespace report_test;

// A concrete wall made to fail: W1 with a wall-head load of 20000 kN/m. By hand the section
// carries at most N_Rd = fcd b h + fyd A_s,max = 11.333 · 1.0 · 0.30 · 1000 + 434.8 · 0.08 ·
// 0.30 · 1000 (max ρ = 8 %) = 3400 + 10435 = 13835 kN/m < 1.35 · 20000 kN/m, so the bending
// design cannot find a reinforcement: the points say so, and the report never declares the
// wall sound.
TEST_F(CalculatedWall, FailingConcreteDesignShowsItsFailure) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->Lasten.WandlastAnzahl, 1);
  w->Lasten.Wandlast[0].V = 20000.0;
  const std::vector<std::string> lines = Report(w);
  ASSERT_TRUE(Contains(lines, "Biegebemessung (GZT)")) << Dump(lines);
  EXPECT_TRUE(Contains(lines, ">>> Fehler:  Bewehrung nicht ermittelbar <<<")) << Dump(lines);
  // The reason, by hand: the steel would have to carry (1.35 · 20000 − 3400) kN/m / 43.48 kN/cm²
  // = 542.8 cm²/m, above the design's 8 % of A_c = 0.08 · 3000 = 240 cm²/m.
  EXPECT_TRUE(Contains(lines, "Grund: der erforderliche Bewehrungsgrad \x81" "berschreitet den H\x94" "chstwert"))
      << Dump(lines);
  // A failed bending design ends the situation's text: no shear design with its verdict.
  EXPECT_FALSE(Contains(lines, "Querkraftbemessung")) << Dump(lines);
  Expect_Verdict_Of_Failure(lines);
}

// A stress check that fails by itself at the wall's points, as the report shows it: W1 (DIN
// 1045-1) with permissible stresses given far below any stress of the rare combination
// (0.01 MN/m²; DIN 1045-1, 11.1): the stress check finds no reinforcement, code −2 at every
// point whose faces carry tension, "keine Bewehrung erfüllt ihn". (Bars of Ø100 mm, which made
// the crack check fail in the same way, no wall holds: the input check refuses them by name, and
// no calculation runs.)
TEST_F(CalculatedWall, FailedCrackOrStressCheckAtAWallPointSaysWhy) {
  {
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    StbBemop* o = w->Parameter.Stb;
    o->din_rissnachweis = 1;
    o->din_ds_1 = o->din_ds_2 = o->din_ds_3 = o->din_ds_4 = 100.0;
    const std::vector<std::string> lines = Report(w);
    EXPECT_TRUE(Contains(lines, "au\xE1" "en vertikal = 100.00 mm: gr\x94\xE1" "er als 60 mm")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Biegebemessung")) << Dump(lines);
  }
  struct Fall {
    const char* check;
    bool crack;
  } faelle[] = {{"der Spannungsnachweis (GZG)", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.check);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    StbBemop* o = w->Parameter.Stb;
    o->din_rissnachweis = o->din_spannungsnachweis = 1;
    if (f.crack) {
      o->din_ds_1 = o->din_ds_2 = o->din_ds_3 = o->din_ds_4 = 100.0;
    } else {
      // The stresses given themselves (with factors they are derived): limits no reinforcement
      // meets, a compression of 0.01 and a tension of 0.01 MN/m².
      o->din_spannung_vorgabe = 2;
      o->din_zul_sigma_c = -0.01;
      o->din_zul_sigma_s = 0.01;
    }
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_NE(r.stb_punkte, nullptr);
    int gescheitert = 0;
    for (int p = 0; p < r.n_punkte; ++p) {
      const StbNachweisErgebnis& x = f.crack ? r.stb_punkte[p].riss : r.stb_punkte[p].spannung;
      const StbNachweisErgebnis& y = f.crack ? r.stb_punkte[p].spannung : r.stb_punkte[p].riss;
      EXPECT_EQ(y.code, 0) << p;
      if (x.code == 0) continue;
      ++gescheitert;
      EXPECT_EQ(x.code, KW_NACHWEIS_KEINE_LOESUNG) << p;
      EXPECT_EQ(x.bewehrung[KW_INNEN], -1.0) << p;
    }
    EXPECT_GT(gescheitert, 0);  // (points whose faces carry no tension have nothing to check)
    // The reason, its note in parentheses on a line of its own.
    const std::string grund =
        std::string("Grund: ") + f.check + " ist hier nicht m\x94glich: keine Bewehrung erf\x81llt ihn";
    const std::string klammer =
        "(die Bewehrung erreicht die Betonfl\x84"
        "che, oder die Iteration endet ohne Ergebnis)";
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(grund) != std::string::npos; });
    ASSERT_TRUE(at != lines.end() && at + 1 != lines.end()) << Dump(lines);
    EXPECT_EQ(Trimmed(at[1]), klammer) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Biegebemessung (GZT) ist hier nicht m\x94glich")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "-1.00")) << Dump(lines);
    Expect_Verdict_Of_Failure(lines);
  }
}

// The wall's fire protection by tabulated data end to end: the sample walls with the box of
// their options page ticked are calculated and reported, and the fire lines read back.

// Every value after "= " of the lines holding `key`.
std::vector<double> Fire_Values(const std::vector<std::string>& lines, const std::string& key) {
  std::vector<double> v;
  for (const std::string& l : lines) {
    const std::size_t k = l.find(key);
    if (k == std::string::npos) continue;
    const std::size_t eq = l.find('=', k);
    if (eq != std::string::npos) v.push_back(std::strtod(l.c_str() + eq + 1, nullptr));
  }
  return v;
}

// The value after "= " on the first line holding `key`; NaN when there is none.
double Fire_Value(const std::vector<std::string>& lines, const std::string& key) {
  const std::vector<double> v = Fire_Values(lines, key);
  return v.empty() ? std::nan("") : v.front();
}

double Fire_Rounded(double v) { return std::floor(v + 0.5); }

// The closing's "Wanddicke d = 300 mm ≥ 174 mm,  Achsabstand u = 50 mm ≥ 43 mm": the wall's
// thickness, the table's least, the wall's axis distance, the table's least.
std::vector<double> Fire_Limits(const std::vector<std::string>& lines) {
  for (const std::string& l : lines)
    if (l.find("Achsabstand u = ") != std::string::npos && l.find("\xF2") != std::string::npos) return Numbers(l);
  return {};
}

// The lines of the largest fire utilisation, joined: the quotient ("größte Ausnutzung bei z =
// ..."), then the forces in fire and their resistance, then λ with the reinforcement it belongs
// to (and its source, on a further line where the line is broken).
std::string Fire_Largest_Lines(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("Ausnutzung bei z = ") == std::string::npos) continue;
    std::string joined = lines[i];
    for (std::size_t k = i + 1; k < lines.size() && k < i + 5 && lines[k].rfind("    ", 0) == 0; ++k)
      joined += " " + lines[k];
    return joined;
  }
  return "";
}

// The numbers of those lines, each after "= ", "/ " or the multiplication dot (the mark-up's
// raised point) and a blank: z, then α*, N_fi, N_R of the quotient and α1 (μfi: N_Ed,fi, N_Rd and
// μfi), then N_fi, M_fi and M_R, then λ, A_si and A_sa.
std::vector<double> Fire_Terms(std::string line) {
  const std::string punkt = "╬/.╬r"_zev;
  for (std::size_t p = line.find(punkt); p != std::string::npos; p = line.find(punkt, p + 1)) line.replace(p, punkt.size(), "*");
  std::vector<double> v;
  for (std::size_t i = 0; i + 2 < line.size(); ++i) {
    if ((line[i] != '=' && line[i] != '*' && line[i] != '/') || line[i + 1] != ' ') continue;
    char* end = nullptr;
    const double x = std::strtod(line.c_str() + i + 2, &end);
    if (end != line.c_str() + i + 2) v.push_back(x);
  }
  return v;
}

// The design moment M_Ed of the reinforcement table by depth at `z` (m below ground), in the
// tables' sign; NaN when no row stands at that depth. Its row (the first at that depth, the
// tables of the crack and stress checks and the summary following it) has nineteen columns: z,
// A_si, A_sa, ρ, A_s0i, A_s0a, ΔA_si, ΔA_sa, A_sbi, A_sba, min A_si, min A_sa, A_sfii, A_sfia, d,
// x, z, N_Ed, M_Ed (the design forces last).
double Table_M_Ed(const std::vector<std::string>& lines, double z) {
  for (const std::string& l : lines) {
    const std::vector<double> n = Numbers(l);
    if (n.size() == 19 && std::fabs(n[0] - z) < 0.005) return n.back();
  }
  return std::nan("");
}

TEST_F(CalculatedWall, FireLargestUtilisationOfW4ShowsItsInputs) {
  // W4 (W1 with the tabulated fire check of DIN 4102-4, Table 35; options α* = 2.00, η_fi = 0.700)
  // finds its largest α1 at z = 2.30 m below ground (2.60 m below the head), and the lines name
  // what gives it. By hand: the forces in fire are η_fi times the design forces of the outer
  // face's combination there, N_Ed = −58.03 kN/m, M_Ed = −8.86 kNm/m (the table's sign: tension
  // at the outer face, as the clamped foot's):
  //   N_fi = 0.7 · (−58.03) = −40.62 kN/m,  M_fi = 0.7 · (−8.86) = −6.20 kNm/m.
  // The section that λ is the load factor of is that of the bending design, before the wall's
  // own minimum (2.25 cm²/m per face, DIN 1045-1 13.7.1) is added: each combination's area with
  // the minimum of a compression member, DIN 1045-1 13.5.2 (1): A_s,min = 0.15 |N_Ed| / f_yd over
  // both faces, the largest |N_Ed| of the combinations at 2.60 m below the head being
  //   1.35 · (35 + 25 · 0.30 · 2.60 + 1.97) + 1.5 · 0.25 · 2.30 = 77.10 kN/m
  // (head load, own weight, the vertical earth pressure ∫ e_v dz of the permanent total 1.97 and of
  // the variable one 0.25 · 2.30 kN/m): A_s,min = 0.15 · 0.07710 / 434.78 · 10⁴ = 0.266 cm²/m,
  // 0.133 cm²/m per face → "0.13" on both faces, from the compression member's minimum.
  // λ by the strain state of that section at normal temperature (DIN 1045-1, 9.1.6 and 9.2.4:
  // parabola-rectangle f_cd = 0.85 · 20 / 1.5 = 11.33 MN/m², ε_c2u = −3.5 ‰; B500A bilinear to
  // 525 / 1.15 = 456.5 MN/m² at ε_su = 25 ‰; h = 300 mm, 0.133 cm²/m in each face 50 mm from it):
  // on the ray (λ N_fi, λ M_fi) it fails with the outer layer at 25 ‰ and the inner face at
  // −2.31 ‰, N_R = −158.78 kN/m, M_R = −24.23 kNm/m, λ = 3.909 (the program 3.911, 0.05 % apart:
  // the steel area read as 0.1330):
  //   N_R = λ N_fi = 3.911 · (−40.62) = −158.87 kN/m,  M_R = λ M_fi = 3.911 · (−6.20) = −24.25 kNm/m.
  // (0.13 and 0.14 cm²/m per face give λ = 3.856 and 4.026 by the same calculation: the λ
  // printed belongs to 0.133 and to no other area.) DIN 4102-4 reads Table 35 at the load level
  // α1 = α* N_fi / N_R:
  //   α1 = 2.00 · 40.62 / 158.87 = 0.5114 → 0.511 (= α* / λ = 2.00 / 3.911),
  // the value of the closing. A neighbouring depth's inputs give another α1 (2.675 m below the
  // head: λ = 6.376, α1 = 0.314), so the line holds together only with its own depth's.
  Kellerwand* w = Sample("W4");
  ASSERT_NE(w, nullptr);
  w->Druck.Druck_Nachweise_Tabelle = 1;
  const std::vector<std::string> lines = Report(w);
  const std::string line = Fire_Largest_Lines(lines);
  const std::vector<double> v = Fire_Terms(line);
  ASSERT_EQ(v.size(), 11u) << line;
  const double z = v[0], alpha_stern = v[1], N_fi = v[2], N_R = v[3], alpha = v[4];
  EXPECT_EQ(z, 2.30) << line;
  EXPECT_EQ(alpha_stern, 2.00) << line;
  EXPECT_EQ(N_fi, -40.62) << line;
  EXPECT_EQ(N_R, -158.87) << line;
  EXPECT_EQ(alpha, 0.511) << line;
  // The quotient written gives the value written, and the inputs are those of the quotient.
  EXPECT_NEAR(alpha_stern * N_fi / N_R, alpha, 0.0006) << line;
  EXPECT_EQ(v[5], N_fi) << line;
  const double M_fi = v[6], M_R = v[7], lambda = v[8];
  EXPECT_EQ(M_fi, -6.20) << line;
  EXPECT_EQ(M_R, -24.25) << line;
  EXPECT_EQ(lambda, 3.911) << line;
  EXPECT_NEAR(lambda * N_fi, N_R, 0.01) << line;
  EXPECT_NEAR(lambda * M_fi, M_R, 0.01) << line;
  // The moment in the sign of the table by depth at that depth: 0.7 · (−8.86).
  const double M_Ed = Table_M_Ed(lines, z);
  EXPECT_EQ(M_Ed, -8.86) << Dump(lines);
  EXPECT_EQ(M_fi, Printed(0.7 * M_Ed)) << line;
  // The section's reinforcement and where it comes from.
  EXPECT_EQ(v[9], 0.13) << line;
  EXPECT_EQ(v[10], 0.13) << line;
  EXPECT_NE(line.find("(Mindestbewehrung für Druckglieder nach DIN 1045-1, 13.5.2)"_cp), std::string::npos) << line;
  // Multiplication written as the slenderness limit writes it (the raised point), never as "*".
  EXPECT_EQ(line.find("* "), std::string::npos) << line;
  EXPECT_NE(line.find("α╬\\1╬r = α*╬/.╬rN╬\\fi╬r / N╬\\R╬r = 2.00 ╬/.╬r -40.62"_zev), std::string::npos) << line;
  EXPECT_NE(line.find("N╬\\R╬r = λ╬/.╬rN╬\\fi╬r,  M╬\\R╬r = λ╬/.╬rM╬\\fi╬r"_zev), std::string::npos) << line;
  EXPECT_EQ(alpha, Fire_Value(lines, "maximaler Ausnutzungsfaktor")) << Dump(lines);
}

// The same wall designed to EN 1992-1-1 with the German annex (EN 1992-1-2 Table 5.4) and W4 with
// a strip load behind it: the moments of the fire line stand in the tables' sign, and the
// Eurocode names the resistance at normal temperature N_Rd (EN 1992-1-2, 5.3.2 (3): μfi =
// N_Ed,fi / N_Rd), not "N_Rd,fi".
TEST_F(CalculatedWall, FireLineMomentsStandInTheTablesSign) {
  struct Fall {
    const char* was;
    std::function<void(Kellerwand*)> setze;
  };
  const Fall faelle[] = {
      {"W4 to EN 1992-1-1 with the German annex",
       [](Kellerwand* w) {
         w->Parameter.Norm = KW_NORM_EUROCODE;
         w->Parameter.Stb->ec_querschnittsausnutzung = 1;
       }},
      // A strip of 20 kN/m² from 0.5 m to 1.5 m behind the wall at the ground: the earth pressure
      // it adds near the head turns the largest fire utilisation to a depth of the other sign.
      {"W4 with a strip load",
       [](Kellerwand* w) {
         KellerwandLasten& l = w->Lasten;
         l.AuflastAnzahl = 1;
         l.AuflastArt[0] = 3;
         l.AuflastUnbegrenzt[0] = 0;
         l.AuflastTiefe[0] = 0.0;
         l.AuflastAnfang[0] = 0.5;
         l.AuflastEnde[0] = 1.5;
         l.AuflastWert[0] = 20.0;
       }},
      {"W4", [](Kellerwand*) {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Sample("W4");
    ASSERT_NE(w, nullptr);
    f.setze(w);
    w->Druck.Druck_Nachweise_Tabelle = 1;
    const std::vector<std::string> lines = Report(w);
    const std::string line = Fire_Largest_Lines(lines);
    const std::vector<double> v = Fire_Terms(line);
    const bool ec = w->Parameter.Norm == KW_NORM_EUROCODE;
    // μfi = N_Ed,fi / N_Rd = a / b = c carries no α*.
    ASSERT_EQ(v.size(), ec ? 10u : 11u) << line;
    const std::size_t m = ec ? 5 : 6;  // M_fi
    const double M_Ed = Table_M_Ed(lines, v[0]);
    ASSERT_FALSE(std::isnan(M_Ed)) << Dump(lines);
    // η_fi = 0.7 of the options; the combination of the fire check is the row's where the two
    // agree in size, and then in sign too.
    EXPECT_EQ(v[m], Printed(0.7 * M_Ed)) << line << "\n table M_Ed " << M_Ed;
    EXPECT_NEAR(v[m] * v[m + 2], v[m + 1], 0.01 * std::fabs(v[m + 1]) + 0.01) << line;
    if (ec) {
      EXPECT_NE(line.find("μ╬\\fi╬r = N╬\\Ed,fi╬r / N╬\\Rd╬r ="_zev), std::string::npos) << line;
      EXPECT_EQ(line.find("Rd,fi"), std::string::npos) << line;
    }
  }
}

// The row of the reinforcement table by depth at `z` (m below ground): its nineteen numbers
// (see Table_M_Ed), A_sfi,i and A_sfi,a the thirteenth and fourteenth; empty where no row stands there.
std::vector<double> Table_Row(const std::vector<std::string>& lines, double z) {
  for (const std::string& l : lines) {
    const std::vector<double> n = Numbers(l);
    if (n.size() == 19 && std::fabs(n[0] - z) < 0.005) return n;
  }
  return {};
}

// W4 without its head load: the fire check's largest utilisation lies near the head, at z = 0.27 m
// below ground, where the span moment puts the inner face in tension (the row's M_Ed > 0, the
// tables' sign of tension inside; the outer face's tension at the clamped foot is M_Ed < 0). The
// fire heats the inner face (the room's side), so the fire design raises the inner face's steel:
// the row reads A_sfi,i 0.35 and A_sfi,a 0.01 cm²/m. The outer face keeps the minimum of a
// compression member, DIN 1045-1 13.5.2 (1): A_s,min = 0.15 |N_Ed| / f_yd over both faces, with
// |N_Ed| = 1.35 · 25 · 0.30 · 0.57 = 5.77 kN/m (the own weight down to 0.57 m below the head, W4's
// head 0.30 m above the ground; the vertical earth pressure of 0.27 m of soil adds some 0.05):
// 0.15 · 0.00582 / 434.78 · 10⁴ = 0.020 cm²/m, 0.01 per face. The line of λ names the section
// that λ belongs to, face by face: A_si = 0.35 cm²/m, the fire steel, on the inner face, and
// A_sa = 0.01 cm²/m, the compression member's minimum, on the outer face; the fire steel read off
// the other face would stand on the face the fire does not weaken.
TEST_F(CalculatedWall, FireLineNamesEachFacesSteelAsItsRow) {
  Kellerwand* w = Sample("W4");
  ASSERT_NE(w, nullptr);
  w->Lasten.WandlastAnzahl = 0;
  w->Druck.Druck_Nachweise_Tabelle = 1;
  const std::vector<std::string> lines = Report(w);
  const std::string line = Fire_Largest_Lines(lines);
  const std::vector<double> v = Fire_Terms(line);
  ASSERT_EQ(v.size(), 11u) << line;
  EXPECT_EQ(v[0], 0.27) << line;
  const std::vector<double> row = Table_Row(lines, v[0]);
  ASSERT_EQ(row.size(), 19u) << Dump(lines);
  EXPECT_GT(row[18], 0.0) << "tension inside at " << v[0] << " m";
  EXPECT_EQ(row[12], 0.35) << Dump(lines);
  EXPECT_EQ(row[13], 0.01) << Dump(lines);
  // λ's section, face by face: the row's fire steel.
  EXPECT_EQ(v[9], row[12]) << line;
  EXPECT_EQ(v[10], row[13]) << line;
  EXPECT_NE(line.find("A╬\\si╬r = 0.35 cm╬/2╬r/m (Brandbewehrung A╬\\sfi╬r), A╬\\sa╬r = 0.01 cm╬/2╬r/m "_zev),
            std::string::npos)
      << line;
  EXPECT_NE(line.find("(Mindestbewehrung für Druckglieder nach DIN 1045-1, 13.5.2)"_cp), std::string::npos) << line;
}

TEST_F(CalculatedWall, FireProtectionW1WithTheDinBoxPrintsTable35) {
  // W1 (DIN 1045-1) without its surcharge: 300 mm thick, axis distance 50 mm. The largest
  // utilisation α1 of the points lies between the columns α1 = 0.1 and 0.5 of DIN 4102-4 Table 35
  // (walls, fire on one side), where the table is read linearly; with t = (α1 − 0.1) / 0.4 the
  // highest class F 180-A needs d = 150 + 30 t and u = 35 + 10 t (α1 = 0.421: t = 0.8025,
  // d = 174.1 → 174 mm, u = 43.0 → 43 mm), which 300 mm and 50 mm meet. (With W1's surcharge at
  // its share of at-rest pressure α1 reaches 0.511, beyond the column 0.5.) The summary's α1 is
  // the largest of all points of the wall, the printed check points among them.
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Lasten.AuflastWert[0] = 0.0;
  w->Parameter.Stb->din_querschnittsausnutzung = 1;
  const std::vector<std::string> lines = Report(w);
  const std::vector<double> alphas = Fire_Values(lines, "erreichter Ausnutzungsfaktor");
  ASSERT_FALSE(alphas.empty()) << Dump(lines);
  const double alpha = Fire_Value(lines, "maximaler Ausnutzungsfaktor");
  EXPECT_GE(alpha, *std::max_element(alphas.begin(), alphas.end()));
  ASSERT_GT(alpha, 0.1);
  ASSERT_LT(alpha, 0.5);
  const double t = (alpha - 0.1) / 0.4;
  EXPECT_TRUE(Contains(lines, "Feuerwiderstandsklasse F 180-A")) << Dump(lines);
  EXPECT_TRUE(Contains(lines, "DIN 4102, Teil 4, Tabelle 35 (einseitige Brandbeanspruchung)")) << Dump(lines);
  // The wall's thickness and axis distance beside the table's least: d = 300 ≥ 150 + 30 t,
  // u = 50 ≥ 35 + 10 t.
  EXPECT_EQ(Fire_Limits(lines), (std::vector<double>{300.0, Fire_Rounded(150.0 + 30.0 * t), 50.0,
                                                      Fire_Rounded(35.0 + 10.0 * t)}))
      << Dump(lines);
  // The largest α1 stands printed at its depth in the results by depth, with the value the
  // closing names.
  const std::vector<double> groesste = Fire_Terms(Fire_Largest_Lines(lines));
  ASSERT_EQ(groesste.size(), 11u) << Dump(lines);
  EXPECT_EQ(groesste[4], alpha) << Dump(lines);
  // Where the check raised a face, the forces in fire are the point's governing design forces
  // (the last "maßgebende Schnittgrößenkombination" above) times η_fi = 0.7 (the options' value).
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("Schnittgrößenkombination N"_cp) == std::string::npos ||
        lines[i].find("fi,d,t") == std::string::npos)
      continue;
    const std::vector<std::string> design(lines.begin(), lines.begin() + static_cast<long>(i));
    double N_Ed = std::nan(""), N_fi = Fire_Value({lines[i]}, "N");
    for (const std::string& l : design)
      if (l.find("maßgebende Schnittgrößenkombination"_cp) != std::string::npos) N_Ed = Fire_Value({l}, "N");
    EXPECT_NEAR(N_fi, 0.7 * N_Ed, 0.006) << lines[i];
  }
  EXPECT_FALSE(Contains(lines, ">>> Fehler")) << Dump(lines);
  // The fire check adds to the wall; it changes neither the bending design's required
  // reinforcement nor the check points chosen by it.
  Kellerwand* ohne = Sample("W1");
  ASSERT_NE(ohne, nullptr);
  ohne->Lasten.AuflastWert[0] = 0.0;
  const std::vector<std::string> cold = Report(ohne);
  for (const char* key : {"statisch erforderliche Bewehrung", "Nachweise bei z", "Nachweise am Wand"}) {
    std::vector<std::string> a, b;
    for (const std::string& l : lines)
      if (l.find(key) != std::string::npos) a.push_back(l);
    for (const std::string& l : cold)
      if (l.find(key) != std::string::npos) b.push_back(l);
    EXPECT_FALSE(a.empty()) << key;
    EXPECT_EQ(a, b) << key;
  }
}

TEST_F(CalculatedWall, FireProtectionW2WithTheEurocodeBoxPrintsTable54) {
  // W2 (EN 1992-1-1): 250 mm thick, axis distance 50 mm; EN 1992-1-2 Table 5.4 (walls exposed on
  // one side) is read linearly between μfi = 0.35 and 0.7, t = (μfi − 0.35) / 0.35:
  // REI 240 needs 230 + 40 t > 250 mm once μfi > 0.524; REI 180 needs d = 180 + 30 t and
  // u = 40 + 10 t (μfi = 0.667: t = 0.906, d = 207.2 → 207 mm, u = 49.1 → 49 mm).
  Kellerwand* w = Sample("W2");
  ASSERT_NE(w, nullptr);
  w->Parameter.Stb->ec_querschnittsausnutzung = 1;
  const std::vector<std::string> lines = Report(w);
  const double mu = Fire_Value(lines, "maximaler Ausnutzungsgrad");
  ASSERT_GT(mu, 0.524) << Dump(lines);
  ASSERT_LE(mu, 0.7);
  const double t = (mu - 0.35) / 0.35;
  EXPECT_TRUE(Contains(lines, "Feuerwiderstandsklasse REI 180")) << Dump(lines);
  EXPECT_TRUE(Contains(lines, "DIN EN 1992-1-2, Tabelle 5.4 (einseitige Brandbeanspruchung)")) << Dump(lines);
  // W2: 250 mm ≥ 180 + 30 t, its room face's axis distance 50 mm ≥ 40 + 10 t.
  const std::vector<double> limits = Fire_Limits(lines);
  ASSERT_EQ(limits.size(), 4u) << Dump(lines);
  EXPECT_EQ(limits[0], 250.0);
  EXPECT_EQ(limits[1], Fire_Rounded(180.0 + 30.0 * t));
  EXPECT_EQ(limits[3], Fire_Rounded(40.0 + 10.0 * t));
  EXPECT_GE(limits[2], limits[3]);
  EXPECT_FALSE(Contains(lines, "Ausnutzungsfaktor")) << "the Eurocode's utilisation is μfi";
}

// The fire protection's options stand among the design parameters of the first pages, with
// the bending design's options (whose group holds them on the options page): the table and the
// exposure it reads, the room face's axis distance, the options' factors as given (or their
// defaults) and the lowest class of the table that the check asks; the class reached follows in
// the closing. Without the box none of it.
TEST_F(CalculatedWall, FireOptionsStandAmongTheDesignParameters) {
  struct Fall {
    const char* name;
    const char* sample;
    std::function<void(StbBemop*)> optionen;
    std::vector<std::string> zeilen;
  };
  const Fall faelle[] = {
      {"W1 with the DIN box (W4)", "W1", [](StbBemop* o) { o->din_querschnittsausnutzung = 1; },
       {"Brandschutz nach DIN 4102, Teil 4, Tabelle 35: einseitige Brandbeanspruchung (raumseitig)",
        "Achsabstand der raumseitigen Bewehrung u = r╬\\i╬r = 5.00 cm"_zev,
        "zulässige Ausnutzung α╬\\1╬r = 1.00,  Anpassungsfaktor α* = 2.00 zur Anwendung von Tabelle 35"_zev,
        "Abminderungsfaktor der Bemessungsgrößen η╬\\fi╬r = 0.700"_zev,
        "gefordert: mindestens F 30-A (die erreichte Klasse nennt die Zusammenfassung)"}},
      {"W1 with the DIN box and factors of its own", "W1",
       [](StbBemop* o) {
         o->din_querschnittsausnutzung = 1;
         o->din_brand_alpha = 0.8;
         o->din_brand_alpha_stern = 1.5;
         o->din_eta_fi = 0.65;
       },
       {"α╬\\1╬r = 0.80,  Anpassungsfaktor α* = 1.50"_zev, "η╬\\fi╬r = 0.650"_zev}},
      {"W2 with the Eurocode box", "W2", [](StbBemop* o) { o->ec_querschnittsausnutzung = 1; },
       {"Brandschutz nach DIN EN 1992-1-2, Tabelle 5.4: einseitige Brandbeanspruchung (raumseitig)",
        "zulässiger Ausnutzungsgrad μ╬\\fi╬r = 0.70"_zev, "gefordert: mindestens REI 30"}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    Kellerwand* w = Sample(c.sample);
    ASSERT_NE(w, nullptr);
    c.optionen(w->Parameter.Stb);
    const std::vector<std::string> lines = Report(w);
    // Within the options of the bending design, before those of the crack check.
    const std::vector<std::string> biegung = Lines_Between(lines, "1 Biege- und Schubbemessung", "2 Rissnachweis");
    for (const std::string& z : c.zeilen) EXPECT_TRUE(Contains(biegung, z)) << z << "\n" << Dump(biegung);
  }
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Contains(Report(w), "einseitige Brandbeanspruchung"));
}

TEST_F(CalculatedWall, FireProtectionOfAWallBelowTheTableFailsAndUntickedShowsNothing) {
  // Axis distance 8 mm: DIN 4102-4 Table 35 asks at least 10 mm for every class and level.
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  StbBemop* o = w->Parameter.Stb;
  o->din_querschnittsausnutzung = 1;
  o->achsabstand_1 = o->achsabstand_2 = o->achsabstand_3 = o->achsabstand_4 = 0.8;
  std::vector<std::string> lines = Report(w);
  EXPECT_TRUE(Contains(lines, "Mindestwanddicke oder Mindestachsabstand nach DIN 4102, Teil 4, Tabelle 35 nicht eingehalten"))
      << Dump(lines);
  Expect_Verdict_Of_Failure(lines);
  EXPECT_FALSE(Contains(lines, "Feuerwiderstandsklasse")) << Dump(lines);

  // The box unticked: no fire line anywhere.
  w = Sample("W1");
  ASSERT_NE(w, nullptr);
  lines = Report(w);
  EXPECT_FALSE(Contains(lines, "Brandschutz")) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "Feuerwiderstandsklasse")) << Dump(lines);
}

}  // namespace

namespace {

using namespace report_test;

// Creep and shrinkage of the concrete method paragraph. Hand values of EN 1992-1-1 Annex B and
// 3.1.4 for RH 50 %, h0 = 200 mm, C30/37 (fcm 38), cement 42.5 N (class N), t0 = 28 d:
// α1 = (35/38)^0.7 = 0.944, α2 = (35/38)^0.2 = 0.984, φ_RH = (1 + 0.5 α1 / (0.1 · 200)^(1/3)) α2
// = 1.777, β(fcm) = 16.76 / √38 = 2.719, β(t0) = 1 / (0.1 + 28^0.2) = 0.488, β_H = 540,
// β_c(25550) = 0.9937: φ = 1.777 · 2.719 · 0.488 · 0.9937 = 2.346; εcs = −(εca + εcd) with
// εca = 2.5 (30 − 10) 10⁻⁶ = 0.050 ‰ and εcd = k_h β_ds εcd,0 = 0.85 · 0.996 · 0.4822 = 0.408 ‰:
// εcs = −0.458 ‰.
class CreepParagraph : public CalculatedWall {
 protected:
  // W2 (EN 1992-1-1) with creep and shrinkage given as φ and εcs; `boxes` marks them as computed
  // on the option page with the sub-forms' inputs RH 50 %, h0 20 cm, 42.5 N, t0 28 d.
  std::vector<std::string> Paragraph(double phi, double eps_cs, bool boxes) {
    Kellerwand* w = Sample("W2");
    EXPECT_NE(w, nullptr);
    if (!w) return {};
    StbBemop* o = w->Parameter.Stb;
    // C30/37 of the wall's grade list.
    for (int pos = 0; pos < 40; ++pos) {
      int leicht = 0;
      const int index = Get_Beton_Guete_Index(pos, 2, &leicht);
      if (!leicht && index >= 0 && index < BETON_GUETE_FREI && Get_Beton_Fck(1, index) == 30.0) {
        o->ec_beton_pos = pos;
        break;
      }
    }
    o->ec_kriechen = 1;
    o->ec_phi = phi;
    o->ec_eps_cs = eps_cs;
    KriechTeilform& k = Get_Kriech_Teilform();
    k = {2, 50.0, 20.0, 28.0};
    Get_Kriech_Berechnen_Gesichert(BEMOP_SEITE_EC) = {boxes ? 1 : 0, boxes ? 1 : 0};
    const std::vector<std::string> lines = Report(w);
    const BetonDaten& b = w->Ergebnisse.material.beton[0];
    EXPECT_DOUBLE_EQ(b.fck, 30.0) << "the hand values are those of C30/37";
    // The values the report states are those the design took (its own record, filled by the
    // bridge from the options).
    const StbMaterialSatz& m = AktiverBemessungsSatz.Materialsatz;
    // (the options reach the design through its option buffer of floats)
    EXPECT_TRUE(m.beton != nullptr);
    if (m.beton != nullptr) {
      EXPECT_NEAR(m.beton[0].phi, b.phi, 1e-6);
      EXPECT_NEAR(m.beton[0].eps_cs, b.eps_cs, 1e-6);
    }
    return Section(lines, "Bei Verformungsberechnungen", "#");
  }
};

TEST_F(CreepParagraph, ComputedValuesNameTheirInputs) {
  const std::vector<std::string> p = Paragraph(2.346, -0.458, true);
  ASSERT_GE(p.size(), 2u) << Dump(p);
  EXPECT_EQ(p[0], " \xCESKriechbeiwert \xDA" "eff = 2.346 und dem Schwindma\xE1 \xBE" "cs = -0.458\x89 "
                  "ber\x81" "cksichtigt (\xDA" "eff, \xBE" "cs berechnet mit: Zementfestigkeitsklasse 42.5 N,");
  EXPECT_EQ(p[1], " \xCESrelative Luftfeuchte RH = 50%, Bezugsh\x94he h0 = 20.0 cm, Belastungsbeginn t0k = 28 d, "
                  "Dauerlastfaktor feff = M1perm/M1Ed = 1.00).");
}

TEST_F(CreepParagraph, GivenValuesNameNoInputs) {
  const std::vector<std::string> p = Paragraph(2.346, -0.458, false);
  ASSERT_GE(p.size(), 1u);
  EXPECT_EQ(p[0], " \xCESKriechbeiwert \xDA" "eff = 2.346 und dem Schwindma\xE1 \xBE" "cs = -0.458\x89 "
                  "ber\x81" "cksichtigt.");
}

// A φ the sub-form's inputs do not give (typed over, or the inputs changed since) is not called
// computed; the shrinkage strain still is.
TEST_F(CreepParagraph, ValueTypedOverAComputedOneIsNotCalledComputed) {
  const std::vector<std::string> p = Paragraph(2.0, -0.458, true);
  ASSERT_GE(p.size(), 1u);
  EXPECT_NE(p[0].find("(\xBE" "cs berechnet mit: Zementfestigkeitsklasse 42.5 N,"), std::string::npos) << Dump(p);
  ASSERT_GE(p.size(), 2u);
  EXPECT_EQ(p[1], " \xCESrelative Luftfeuchte RH = 50%, Bezugsh\x94he h0 = 20.0 cm).");
}

TEST_F(CreepParagraph, NoCreepNoParagraph) {
  Kellerwand* w = Sample("W2");
  ASSERT_NE(w, nullptr);
  w->Parameter.Stb->ec_kriechen = 0;
  const std::vector<std::string> lines = Report(w);
  EXPECT_FALSE(Contains(lines, "Bei Verformungsberechnungen")) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "berechnet mit")) << Dump(lines);
}

// The wall's own minimum in the samples W1 (DIN 1045-1) and W2 (EN 1992-1-1, German annex), both
// C20/25 (f_ctm = 2.21 MN/m²) and B500A, by hand:
//   robustness on the stretched face, As = M_cr / (f_yk · 0.9 d) (DIN 1045-1, 13.1.1 (1);
//   EN 1992-1-1, 9.2.1.1 (1), NA-DE): W1 h = 30, d = 25 cm: M_cr = 2.21 · 0.30² / 6 = 33.15
//   kNm/m, As = 0.03315 / (500 · 0.225) = 2.95 cm²/m; W2 h = 25, d = 20 cm: M_cr = 23.02 kNm/m,
//   As = 0.02302 / (500 · 0.18) = 2.56 cm²/m;
//   wall minimum on each face ½ · 0.0015 Ac (DIN 1045-1, 13.7.1 (3); EN 1992-1-1, 9.6.2 (1),
//   NA-DE): W1 2.25, W2 1.875 cm²/m.
// The foot moment stretches the earth face (a). With the restraint check of the samples the
// restraint reinforcement governs what is placed; without it (setting 3, "kein Nachweis") the
// minimum does. W1's slenderness is judged at the foot, its largest compression:
// N_Ed = 1.35 · (35 + 20.63 + 2.21) + 1.5 · 0.62 = 79.01 kN/m (head load, own weight, E_v of
// soil and surcharge; the surcharge's E_v = 0.5 · 5 · (0.2506 · tan 21.67° · 1.20 + 0.2794 ·
// tan 20° · 1.25) = 0.62 kN/m, its at-rest share inclined by δ0 = 0), ν = 0.07901 / (0.30 ·
// 11.333) = 0.02324, λ_lim = 16 / √ν = 105.0 (DIN 1045-1, 8.6.3 (1)), not the 135.7 of the
// head point.
TEST_F(CalculatedWall, WallMinimumOfTheConcreteSamples) {
  struct Fall {
    const char* name;
    double robust, wand;
  };
  for (const Fall& f : {Fall{"W1", 2.95, 2.25}, Fall{"W2", 2.56, 1.88}}) {
    for (const bool zwang : {true, false}) {
      SCOPED_TRACE(std::string(f.name) + (zwang ? " with restraint" : " without restraint"));
      Kellerwand* w = Sample(f.name);
      ASSERT_NE(w, nullptr);
      if (!zwang) w->Parameter.Stb->din_erstriss_zwang = w->Parameter.Stb->ec_erstriss_zwang = 3;
      const std::vector<std::string> lines = Report(w);
      const KellerwandErgebnisse& r = w->Ergebnisse;
      ASSERT_NE(r.stb_punkte, nullptr);
      const int fuss = r.n_punkte - 1;
      bool gefunden = false;
      for (const PointSection& s : Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung")) {
        if (Point_Of_Heading(r, s.heading, w->Freihoehe) != fuss) continue;
        for (const std::string& l : s.lines) {
          if (l.find("Mindestbewehrung min A\xCE\\" "sbi") == std::string::npos) continue;
          gefunden = true;
          EXPECT_EQ(Numbers(l), (std::vector<double>{f.wand, f.robust})) << l;
          const std::size_t wand = l.find("(Wand)"), robust = l.find("(Robustheit)");
          EXPECT_NE(wand, std::string::npos) << l;
          EXPECT_NE(robust, std::string::npos) << l;
          EXPECT_LT(wand, robust) << "face i names the wall minimum, face a the robustness: " << l;
        }
      }
      EXPECT_TRUE(gefunden) << Dump(lines);
      for (int p = 0; p < r.n_punkte; ++p) {
        const StbPunktErgebnis& rec = r.stb_punkte[p];
        for (int i = 0; i < 2; ++i) {
          const double min = i == 0 ? rec.schub[0].min_A_si : rec.schub[0].min_A_sa;
          EXPECT_GE(rec.max_bewehrung[i], min - 1e-9) << "point " << p << " face " << i;
          // With the restraint check its reinforcement (larger than the minimum) is placed.
          if (zwang) {
            EXPECT_GT(rec.zwang[i], min) << "point " << p;
            EXPECT_DOUBLE_EQ(rec.max_bewehrung[i], rec.zwang[i]) << "point " << p;
          }
        }
      }
      if (std::string(f.name) == "W1") {
        EXPECT_TRUE(Contains(lines, "<  105.0")) << Dump(lines);
      }
      // The closing summary names what gives the largest reinforcement: the restraint's minimum
      // (larger than every other value, above), else on both faces the robustness reinforcement
      // (2.95 / 2.56 cm²/m above the wall minimum and the statics, by hand above).
      if (zwang) {
        EXPECT_TRUE(Contains(lines, "maßgebend für A╬\\si╬r und A╬\\sa╬r: Mindestbewehrung (Zwang)"_zev))
            << Dump(lines);
      } else {
        EXPECT_TRUE(Contains(lines, "für A╬\\si╬r: Mindestbewehrung (Robustheit) bei z = "_zev)) << Dump(lines);
        EXPECT_TRUE(Contains(lines, "für A╬\\sa╬r: Mindestbewehrung (Robustheit) bei z = "_zev)) << Dump(lines);
      }
    }
  }
}

// The minimum shear reinforcement of a wall that needs links (DIN 1045-1, 13.3.3 (2): a slab
// strip with links takes at least 0.6 ρw,min; ρ = 0.16 fctm/fyk, 13.2.3 (5), Table 29). W1 at the
// foot (d = 25 cm, links B500A: fyd = 434.78 MN/m², vertical; z limited by the cover of the
// compressed face's bars to 17.8 cm, 10.3.4 (2)):
// V_Ed = 1.35 · 19.05 + 1.5 · 0.6418 · q: B_y of the soil 19.05 kN/m and of the surcharge
// 3.209 / 5 = 0.6418 kN/m per kN/m² (W1's share μ = 0.5 of active and at-rest pressure,
// e = 0.3567 q / 0.3897 q, see SurchargeTakesTheWallsShareOfActiveAndAtRestPressure).
//   C50/60 (fctm = 0.30 · 50^(2/3) = 4.0716 MN/m², Table 9), surcharge 157 kN/m²: V_Ed = 176.86
//   kN/m needs links; (74) V_Rd,c = 0.24 · 50^(1/3) · 1000 · 0.178 = 157.38 < V_Ed, (73) cot θ =
//   1.2/(1 − 157.38/176.86) = 10.9 → 3.0; (75) a_sb = 176.86/(0.178 · 43.478 · 3.0) = 7.62 cm²/m²
//   below asw,min = 0.6 · 0.16 · 4.0716/500 · 1000 mm = 7.82 cm²/m² (Table 29's 1.31 ‰, of the
//   rounded 4.1, would give 7.86): 7.82, the minimum governs. The shear table's asbb, "statisch
//   erforderliche Querkraftbewehrung", is the 7.62 the forces need, beside min asb = asb = 7.82.
//   C20/25 (fctm = 2.2104), surcharge 91 kN/m²: V_Ed = 113.32 kN/m, V_Rd,c of (74) = 115.96 >
//   V_Ed: cot θ = 3.0; a_sb = 113.32/(0.178 · 43.478 · 3.0) = 4.88 above asw,min = 0.6 · 0.16
//   · 2.2104/500 · 1000 = 4.24 cm²/m²: the links stay as V_Ed needs them (asb = asbb = 4.88).
TEST_F(CalculatedWall, WallThatNeedsLinksTakesTheSlabMinimum) {
  struct Fall {
    const char* beton;
    double auflast;
    double a_sb, a_sbb, min_a_sb;
    bool mindest;
    const char* zeile;  // the shear table's foot row from asb to min asb
  };
  for (const Fall& f : {Fall{" C50/60", 157.0, 7.82, 7.62, 7.82, true, "     7.82     7.62     7.82 "},
                        Fall{" C20/25", 91.0, 4.88, 4.88, 4.24, false, "     4.88     4.88     4.24 "}}) {
    SCOPED_TRACE(std::string(f.beton) + " " + std::to_string(f.auflast));
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    StbBemop* o = w->Parameter.Stb;
    int pos = -1;
    for (int p = 0; p < BETON_LISTE_PLAETZE && pos < 0; ++p) {
      const char* t = Get_Beton_Listentext(p, 2);
      if (t != nullptr && std::string(t).find(f.beton) != std::string::npos) pos = p;
    }
    ASSERT_GE(pos, 0);
    o->din_beton_pos = pos;
    ASSERT_EQ(w->Lasten.AuflastAnzahl, 1);
    w->Lasten.AuflastWert[0] = f.auflast;
    w->Druck.Druck_Schubbemessung = 1;
    w->Druck.Druck_Nachweise = 1;
    w->Druck.Druck_Nachweise_Tabelle = 1;
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_NE(r.stb_punkte, nullptr);
    const StbSchubErgebnis& fuss = r.stb_punkte[r.n_punkte - 1].schub[0];
    EXPECT_NEAR(fuss.a_sbb, f.a_sbb, 0.005);
    EXPECT_NEAR(fuss.min_a_sb, f.min_a_sb, 0.005);
    EXPECT_EQ((fuss.schub_regel & KW_SCHUB_MINDEST) != 0, f.mindest);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    ASSERT_NE(all[1].heading.find("Wandfu"), std::string::npos) << all[1].heading;
    double a_sb = 0.0;
    ASSERT_TRUE(First_Number_After(all[1].lines, "Schubbewehrung a\xCE\\sb\xCEr =", &a_sb))
        << Dump(all[1].lines);
    EXPECT_DOUBLE_EQ(a_sb, f.a_sb) << Dump(all[1].lines);
    // The shear table's row at the foot: asb, asbb, min asb.
    bool zeile = false;
    for (const std::string& l : lines) zeile = zeile || l.find(f.zeile) != std::string::npos;
    EXPECT_TRUE(zeile) << Dump(lines);
  }
}
}  // namespace

namespace {

using namespace report_test;

// The list of actions after a calculation: every action of the wall's load model with the
// factors its checks apply. W1 (DIN 1045-1 with DIN 1055-100) and W2 (EN 1992-1-1 with EN 1990
// and the German annex) with two more wall-head loads, a variable one of category A/B
// (residential and office rooms) and snow below NN + 1000 m. The factors by the tables:
// permanent γG,sup = 1.35, γG,inf = 1.00 (DIN 1055-100 Table A.3; EN 1990 Table A1.2(B) with
// NA Table NA.A.1.2(B)); variable γQ = 1.50; ψ0, ψ1, ψ2 of category A/B 0.7, 0.5, 0.3 and of
// snow below 1000 m 0.5, 0.2, 0.0 (DIN 1055-100 Table A.2; EN 1990 NA Table NA.A.1.1); the
// surcharge on the ground is a soil load, which the wall takes with ψ = 1.0 throughout.
TEST_F(CalculatedWall, ActionListStatesTheFactorsOfEveryAction) {
  struct Case {
    const char* wall;
    bool din_note;
  };
  for (const Case c : {Case{"W1", true}, Case{"W2", false}}) {
    SCOPED_TRACE(c.wall);
    Kellerwand* w = Sample(c.wall);
    ASSERT_NE(w, nullptr);
    KellerwandLasten& l = w->Lasten;
    ASSERT_LE(l.WandlastAnzahl, KW_WANDLAST_MAX - 2);
    w->Druck.Druck_Lagergroessen = 1;
    l.OberhalbNN1000 = 0;
    Wandlast& nutz = l.Wandlast[l.WandlastAnzahl++];
    nutz = Wandlast{};
    std::snprintf(nutz.name, sizeof nutz.name, "Nutzlast");
    nutz.V = 10.0;
    nutz.art = 3;        // "veränderlich"
    nutz.kategorie = 0;  // "A/B"
    Wandlast& schnee = l.Wandlast[l.WandlastAnzahl++];
    schnee = Wandlast{};
    std::snprintf(schnee.name, sizeof schnee.name, "Schnee");
    schnee.V = 5.0;
    schnee.art = 3;
    schnee.kategorie = 4;  // "S"
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> list = Section(lines, "Zusammenstellung der Einwirkungen", "Stahlbetonbemessung");
    ASSERT_FALSE(list.empty()) << Dump(lines);
    EXPECT_EQ(Contains(list, "DIN 1055-100, Anhang A, A.2(2) wird bei der Extremalwertbildung nicht ber\x81" "cksichtigt."),
              c.din_note)
        << Dump(list);

    // The factor line that follows the action line holding `action`.
    auto factors = [&](const std::string& action) {
      for (std::size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i].find(action) != std::string::npos) return Numbers(list[i + 1]);
      ADD_FAILURE() << "no action \"" << action << "\" in\n" << Dump(list);
      return std::vector<double>{};
    };
    EXPECT_EQ(factors("st\x84ndig (ggf. design)"), (std::vector<double>{1.35, 1.00}));
    EXPECT_EQ(factors("Bodenlasten"), (std::vector<double>{1.50, 1.00, 1.00, 1.00}));
    EXPECT_EQ(factors("Wohn-,B\x81ror\x84ume"), (std::vector<double>{1.50, 0.70, 0.50, 0.30}));
    EXPECT_EQ(factors("Schneelasten bis NN + 1000 m"), (std::vector<double>{1.50, 0.50, 0.20, 0.00}));
    // The symbols of the factor lines, in order.
    for (const char* symbol : {"\xC0\xCE\\G,sup", "\xC0\xCE\\G,inf", "\xC0\xCE\\Q", "\xB8\xCE\\" "0", "\xB8\xCE\\" "1",
                               "\xB8\xCE\\" "2"})
      EXPECT_TRUE(Contains(list, symbol)) << symbol;
  }
}

// The models of a run stay until the next one: a second report of another wall lists only its
// own actions, and a wall refused for its data leaves no model of the earlier run behind.
TEST_F(CalculatedWall, ActionListBelongsToItsOwnRun) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  std::vector<std::string> lines = Report(w);
  ASSERT_TRUE(Contains(lines, "Bodenlasten")) << Dump(lines);
  ASSERT_NE(LcModel_Current, nullptr);
  // Without the surcharge the second run has the permanent action only.
  w->Lasten.AuflastAnzahl = 0;
  lines = Report(w);
  const std::vector<std::string> list = Section(lines, "Zusammenstellung der Einwirkungen", "Stahlbetonbemessung");
  EXPECT_TRUE(Contains(list, "st\x84ndig (ggf. design)")) << Dump(list);
  EXPECT_FALSE(Contains(list, "Bodenlasten")) << Dump(list);
  // A wall higher than 20 m is refused before anything is computed.
  w->Wandhoehe = 25.0;
  EXPECT_EQ(Create_Wall_Report(w, 0), 0);
  EXPECT_EQ(LcModel_Current, nullptr);
  EXPECT_EQ(NwGruppe_Current, nullptr);
}

}  // namespace

namespace {

using namespace report_test;

// The closing summary of a masonry wall names its governing checks ("maximale Ausnutzung U = x
// ... s. <check> bei z = z m"), the stability's and the serviceability check's apart: each must
// stand in the report at that depth with that utilisation. W3 as given (the limit load governs
// the stability, the planned eccentricities the serviceability), without the eccentricity check,
// and with no check point switched on (whatever governs is printed on its own).
TEST_F(CalculatedWall, GoverningMasonryCheckIsPrintedWithItsUtilisation) {
  struct Case {
    const char* what;
    std::function<void(Kellerwand*)> change;
  };
  const Case cases[] = {
      {"as given", [](Kellerwand*) {}},
      {"without eccentricity check", [](Kellerwand* w) { w->Parameter.Mw->nw_exzentrizitaet = 0; }},
      {"no check points",
       [](Kellerwand* w) {
         w->Druck.Druck_Wandkopf = w->Druck.Druck_Wandfuss = w->Druck.Druck_Wandmitte = w->Druck.Druck_Bei_Z =
             0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = Sample("W3");
    ASSERT_NE(w, nullptr);
    w->Druck.Druck_Fazit = 1;
    c.change(w);
    const std::vector<std::string> lines = Report(w);
    // The summary: each largest utilisation (the stability's, the serviceability check's) with
    // the check it names in its next line and the depth.
    struct Named {
      double u;
      std::string name, depth;
      std::size_t line;
    };
    std::vector<Named> named;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      double u = -1.0;
      if (!First_Number_After({lines[i]}, "maximale Ausnutzung U =", &u)) continue;
      const std::string& l = lines[i + 1];
      const std::size_t s = l.find(" s. "), z = l.find(" bei z = ");
      ASSERT_TRUE(s != std::string::npos && z != std::string::npos && z > s) << l << "\n" << Dump(lines);
      named.push_back({u, l.substr(s + 4, z - s - 4),
                       "z = " + l.substr(z + 9, l.find(" m", z + 9) - z - 9) + " m", i + 1});
    }
    ASSERT_FALSE(named.empty()) << Dump(lines);
    for (const Named& n : named) {
      const std::string& name = n.name;
      const std::string& depth = n.depth;
      const double u = n.u;
      const char* keyword = name.find("Exzentrizit") != std::string::npos          ? "Exzentri"
                            : name.find("Druckbeanspruchung") != std::string::npos ? "Druckbeanspruchung"
                            : name.find("Biegezug") != std::string::npos           ? "Biegezug"
                            : name.find("Schub") != std::string::npos              ? "Schubbeanspruchung"
                                                                                   : name.c_str();
      // The sections of the points (bold headings with a depth) before the summary: one at the
      // named depth shows the named check and a utilisation equal to the summary's.
      bool found = false;
      std::string heading;
      bool has_check = false, has_u = false;
      for (std::size_t i = 0; i <= n.line && !found; ++i) {
        const std::string& l = i < n.line ? lines[i] : std::string("\xCEH end z = ");
        if (l.find("\xCEH") != std::string::npos && l.find("z = ") != std::string::npos) {
          found = heading.find(depth) != std::string::npos && has_check && has_u;
          heading = l;
          has_check = l.find(keyword) != std::string::npos;
          has_u = false;
          continue;
        }
        has_check = has_check || l.find(keyword) != std::string::npos;
        const std::size_t k = l.find("Ausnutzung U");
        if (k == std::string::npos) continue;
        const std::vector<double> x = Numbers(l.substr(k));
        has_u = has_u || (!x.empty() && x[0] == u);
      }
      EXPECT_TRUE(found) << "no section at " << depth << " shows \"" << name << "\" with U = " << u << "\n"
                         << Dump(lines);
    }
  }
}

// The tie rule of the governing values in the closing: W3 with no lateral load at all (soil
// without weight, no surcharge, no ground water) carries its centric head load and its own weight
// as normal force alone, M_Ek = 0 and e_k = M_Ek/N_Ek = 0 at every point: U_k = e_k/(d/3) = 0.000
// all along the wall. A governing value is replaced only by a larger one, so the closing names
// the first point, the head (z = −a = −0.50 m below the ground), not the foot (h − a = 2.00 m).
TEST_F(CalculatedWall, ClosingNamesTheFirstOfEqualUtilisations) {
  Kellerwand* w = Sample("W3");
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < w->Bodenprofil.n_schichten; ++i)
    w->Bodenprofil.schichten[i].gamma = w->Bodenprofil.schichten[i].gamma_unter_wasser = 0.0;
  w->Lasten.AuflastAnzahl = 0;
  w->Grundwasser = 0;
  w->Druck.Druck_Fazit = 1;
  const std::vector<std::string> closing = Closing_Lines(Report(w));
  std::string named;
  for (std::size_t i = 0; i + 1 < closing.size(); ++i)
    if (closing[i].find("Gebrauchstauglichkeit: maximale Ausnutzung U = 0.000") != std::string::npos)
      named = closing[i + 1];
  EXPECT_NE(named.find("Exzentrizitäten bei z = -0.50 m"_cp), std::string::npos) << Dump(closing);
}

// A support given by its restraint degree prints the rotational spring the beam took for it,
// not the spring field of the other support kind (which held 0 and −1 and printed "k_D = -1 MNm").
// k = ε/(100 − ε) · c · E · I / h (slope-deflection method: c = 4 with the other end clamped,
// else 3), I = d³/12 per metre. By hand:
//   W1 (DIN 1045-1 C20/25, E_cm = 24913.8 MN/m², d = 0.30 m, h = 2.75 m): E·I/h = 24913.8 ·
//   0.00225 / 2.75 = 20.384 MNm; head 25 %, foot 60 %: 25/75 · 3 · 20.384 = 20.38 → "20 MNm",
//   60/40 · 3 · 20.384 = 91.73 → "92 MNm"; head 25 %, foot 100 %: 25/75 · 4 · 20.384 = 27.18 →
//   "27 MNm" and the foot "starr eingespannt".
//   W3 (masonry, E = 4750 MN/m², d = 0.30 m, h = 2.50 m): E·I/h = 4.275 MNm; head 25 %, foot
//   60 %: 4.275 → "4.3 MNm" (below 10 MNm two significant digits), 1.5 · 3 · 4.275 = 19.24 →
//   "19 MNm".
TEST_F(CalculatedWall, RestraintDegreePrintsItsSpring) {
  struct Fall {
    const char* name;
    double kopf, fuss;
    const char *oben, *unten;
  };
  for (const Fall& c : {Fall{"W1", 25.0, 60.0, "oben  (Lager A): Einspanngrad 25% (kD = 20 MNm)",
                             "unten (Lager B): Einspanngrad 60% (kD = 92 MNm)"},
                        Fall{"W1", 25.0, 100.0, "oben  (Lager A): Einspanngrad 25% (kD = 27 MNm)",
                             "unten (Lager B): starr eingespannt (kD = ∞)"},
                        Fall{"W3", 25.0, 60.0, "oben  (Lager A): Einspanngrad 25% (kD = 4.3 MNm)",
                             "unten (Lager B): Einspanngrad 60% (kD = 19 MNm)"}}) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.kopf) + " / " + std::to_string(c.fuss));
    Kellerwand* w = Sample(c.name);
    ASSERT_NE(w, nullptr);
    w->Zweiseitig = 1;
    w->Lagerungsart = 1;
    w->EinspanngradKopf = c.kopf;
    w->EinspanngradFuss = c.fuss;
    Report(w);
    const std::string printed = ZEV_Report_Text_Utf8(Parse(text));
    EXPECT_NE(printed.find(c.oben), std::string::npos) << printed.substr(0, 3000);
    EXPECT_NE(printed.find(c.unten), std::string::npos) << printed.substr(0, 3000);
  }
}

// The planned eccentricity at every check point of W3 prints its ratio U_k = e_k / (d/3),
// d = 0.30 m: e.g. e_k = 0.065 m gives 0.065 / 0.100 = 0.65. From 10 on it prints, as every other
// masonry check, the failure and not the ratio: W3 without its head load (60 kN/m) and with a
// unit weight of 1 kN/m³ carries almost no normal force, so that e_k = M_k / N_k exceeds
// 10 · d/3 = 1.0 m at its mid-height point (e_k / (d/3) = 122.2 before).
TEST_F(CalculatedWall, EccentricityCheckPrintsItsRatio) {
  for (const bool light : {false, true}) {
    SCOPED_TRACE(light ? "W3 without head load, unit weight 1" : "W3");
    Kellerwand* w = Sample("W3");
    ASSERT_NE(w, nullptr);
    if (light) {
      ASSERT_GE(w->Lasten.WandlastAnzahl, 1);
      ASSERT_DOUBLE_EQ(w->Lasten.Wandlast[0].V, 60.0);
      w->Lasten.Wandlast[0].V = 0.0;
      w->Wichte = 1.0;
    }
    const std::vector<std::string> lines = Report(w);
    int seen = 0, beyond_ten = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].find("Lastausmitte e\xCE\\k\xCEr =") == std::string::npos) continue;
      const std::vector<double> e = Numbers(lines[i]);
      ASSERT_FALSE(e.empty()) << lines[i];
      const double ratio = e[0] / (0.30 / 3.0);
      const std::string u = "Ausnutzung U\xCE\\k\xCEr = e\xCE\\k\xCEr / (d/3)";
      const std::size_t k = lines[i + 1].find(u);
      ASSERT_NE(k, std::string::npos) << lines[i + 1];
      if (ratio >= 10.01) {
        EXPECT_EQ(lines[i + 1].substr(k), u + " > 10  !! Nachweis \xCEHnicht\xCEr erf\x81llt !!")
            << lines[i] << " / " << lines[i + 1];
        ++beyond_ten;
      } else {
        const std::vector<double> r = Numbers(lines[i + 1].substr(k + u.size()));
        ASSERT_EQ(r.size(), 1u) << lines[i + 1];
        EXPECT_NEAR(r[0], ratio, 0.006) << lines[i] << " / " << lines[i + 1];
      }
      ++seen;
    }
    EXPECT_GE(seen, 3) << Dump(lines);
    EXPECT_EQ(beyond_ten > 0, light) << Dump(lines);
  }
}

}  // namespace

namespace {

using namespace report_test;

// A wall that cannot be designed: W1 (DIN 1045-1) and W2 (EN 1992-1-1) made a 12 cm thick
// cantilever 4.0 m high, backfilled to 3.9 m. The report says why at every point that fails,
// flags every placed reinforcement above the largest the standard allows, lists the
// calculation's messages and never declares the wall sound; the wall's input is unchanged.
// Largest reinforcement by hand, A_c = 12 cm · 100 cm = 1200 cm²/m: DIN 1045-1 13.1.1(4)
// 0.08 A_c = 96.00 cm²/m; DIN EN 1992-1-1 9.6.2(1) with the German annex 0.04 A_c = 48.00 cm²/m.
// The earth face in tension keeps the samples' 5 cm (d = 7 cm); the room face's bars (10 mm) at
// 2 cm leave the shear design its lever arm: c_v,l = 2.0 − 0.5 = 1.5 cm, z ≤ max(7 − 3.0;
// 7 − 1.5 − 3.0) = 4.0 cm (DIN 1045-1, 10.3.4 (2)). With the samples' 5 cm and 16 mm on the room
// face (c_v,l = 4.2: max(7 − 8.4; 7 − 7.2) < 0) links have none: a wall that needs no links is
// designed without them (below).
TEST_F(CalculatedWall, UndesignableWallSaysWhy) {
  struct Case {
    const char* wall;
    double max_As;
  };
  for (const Case c : {Case{"W1", 96.00}, Case{"W2", 48.00}}) {
    SCOPED_TRACE(c.wall);
    Kellerwand* w = Sample(c.wall);
    ASSERT_NE(w, nullptr);
    StbBemop& o = *w->Parameter.Stb;
    o.achsabstand_3 = 2.0;
    o.din_ds_3 = o.ec_ds_3 = 10.0;
    w->Wandhoehe = 4.0;
    w->Wanddicke = 12.0;
    w->Freihoehe = 0.1;
    w->Zweiseitig = 0;
    w->Knicklaenge = 8.0;
    w->Druck.Druck_Bemessungsgroessen = w->Druck.Druck_Bemessungsgroessen_Tabelle = w->Druck.Druck_Nachweise =
        w->Druck.Druck_Nachweise_Tabelle = 1;
    const std::string before = Written([&](FILE* f) { Write_Kellerwand(f, w); });
    const std::vector<std::string> lines = Report(w);
    EXPECT_EQ(Written([&](FILE* f) { Write_Kellerwand(f, w); }), before) << "the input changed";

    // The calculation's messages stand in the report.
    const std::vector<std::string> messages = Section(lines, "Meldungen der Berechnung", "Belastung infolge Erddruck");
    EXPECT_TRUE(Contains(messages, "Bemessung: an mindestens einer Stelle nicht bemessbar")) << Dump(lines);
    // The closing names the first depth the design could not reinforce: the first row of the
    // reinforcement table by depth marked "> nicht bemessbar".
    double erst = 0.0;
    ASSERT_TRUE(First_Number_After(lines, "nicht m\x94glich, zuerst bei z = ", &erst)) << Dump(lines);
    bool row_undetermined = false, above_undetermined = false;
    for (const std::string& l : lines) {
      const std::vector<double> n = Numbers(l);
      if (n.empty() || l.find("> nicht bemessbar") == std::string::npos) continue;
      if (std::fabs(n[0] - erst) < 0.001) row_undetermined = true;
      if (n[0] < erst - 0.001) above_undetermined = true;
    }
    EXPECT_TRUE(row_undetermined) << erst << "\n" << Dump(lines);
    EXPECT_FALSE(above_undetermined) << erst << "\n" << Dump(lines);

    int failures = 0, totals = 0, flagged = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      // Every "not designable" names its reason on the next line.
      if (l.find(">>> Fehler:  Bewehrung nicht ermittelbar <<<") != std::string::npos) {
        ++failures;
        ASSERT_LT(i + 1, lines.size());
        EXPECT_NE(lines[i + 1].find("Grund: "), std::string::npos) << l << "\n" << lines[i + 1];
      }
      // Every placed total above the largest is flagged on the next line with the limit.
      const bool total = l.find("Gesamtbewehrung A\xCE\\si") != std::string::npos ||
                         Trimmed(l).rfind("Bewehrung A\xCE\\si", 0) == 0;
      if (!total) continue;
      const std::vector<double> a = Numbers(l);
      ASSERT_GE(a.size(), 2u) << l;
      ++totals;
      const bool above = a[0] + a[1] > c.max_As + 0.005;
      const bool flag = i + 1 < lines.size() && lines[i + 1].find("H\x94" "chstwert \x81" "berschritten") != std::string::npos;
      EXPECT_EQ(flag, above) << l;
      if (flag) {
        ++flagged;
        const std::vector<double> n = Numbers(lines[i + 1]);
        EXPECT_NE(std::find(n.begin(), n.end(), c.max_As), n.end()) << lines[i + 1];
      }
    }
    EXPECT_GE(failures, 1) << Dump(lines);
    EXPECT_GE(totals, 1) << Dump(lines);
    // The wall fails somewhere, and nothing declares it sound.
    Expect_Verdict_Of_Failure(lines);
    // The wall needs more than the largest: a total above it is placed and flagged, or, where
    // the bending design or the stress check would raise beyond the sheet's maximum ratio (8 %,
    // the largest of DIN 1045-1 too), the point is not designable for that reason.
    int ratio_failures = 0;
    for (const std::string& l : lines)
      ratio_failures += l.find(
                            "der erforderliche Bewehrungsgrad \x81"
                            "berschreitet den H\x94"
                            "chstwert") != std::string::npos;
    EXPECT_GE(flagged + ratio_failures, 1) << "no total above the largest: the wall is meant to need one";
    // Rows of the tables by depth (z, A_si, A_sa, ...) carry "> max A_s" exactly when above,
    // and the limit is stated below the table.
    int rows = 0;
    for (const std::string& l : lines) {
      if (l.find("\xCEH> max A\xCE\\s\xCEr") == std::string::npos || l.find("max A\xCE\\s\xCEr:") != std::string::npos)
        continue;
      const std::vector<double> n = Numbers(l);
      ASSERT_GE(n.size(), 3u) << l;
      EXPECT_GT(n[1] + n[2], c.max_As) << l;
      ++rows;
    }
    EXPECT_EQ(Contains(lines, "max A\xCE\\s\xCEr: A\xCE\\si\xCEr + A\xCE\\sa\xCEr \x81" "ber dem H\x94" "chstwert"), rows > 0);
    if (std::string(c.wall) == "W2") {
      EXPECT_GE(rows, 1) << Dump(lines);
    }
  }
  // W1 and W2 with a wall of 12 cm (d = 7 cm) keep their 5 cm and 16 mm on both faces: the cover
  // leaves links no lever arm (c_v,l = 4.2 cm: max(7 − 8.4; 7 − 4.2 − 3.0) < 0), but no point needs
  // links: V_Ed ≤ V_Rd,ct (DIN 1045-1, 10.3.3) or V_Rd,c (EN 1992-1-1, 6.2.2), which take d, not z.
  // The walls are designed without links, and no strut is printed. At the head, with the head
  // load alone compressing the section (γ_G,inf = 1.0), ρ_l = 0 and κ = 2 (d < 200 mm):
  //   v_min = 0.0525/1.5 · √(2³ · 20) = 0.442719 N/mm² (DIN 1045-1 (70a); DIN EN 1992-1-1/NA
  //   (6.3aDE) for d ≤ 600 mm), V_Rd = (v_min + 0.12 σ_cd) · 1000 · 70 with
  //   W1: N = 35 kN/m, σ_cd = 0.2917 N/mm²: V_Rd,ct = 33.44 kN/m;
  //   W2: N = 45 kN/m, σ_cp = 0.3750 N/mm²: V_Rd,c = 34.14 kN/m.
  struct Duenn {
    const char* wall;
    double V_Rd_kopf;
  };
  for (const Duenn c : {Duenn{"W1", 33.44}, Duenn{"W2", 34.14}}) {
    SCOPED_TRACE(std::string(c.wall) + " with no lever arm for links");
    Kellerwand* w = Sample(c.wall);
    ASSERT_NE(w, nullptr);
    w->Wanddicke = 12.0;
    const std::vector<std::string> lines = Report(w);
    EXPECT_FALSE(Contains(lines, ">>> Fehler:  Bewehrung nicht ermittelbar <<<")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Grund: ")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Rd,max")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Druckstrebenwinkel \xB0")) << Dump(lines);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_FALSE(all.empty()) << Dump(lines);
    ASSERT_NE(all[0].heading.find("Wandkopf"), std::string::npos) << all[0].heading;
    double v = 0.0;
    ASSERT_TRUE(First_Number_After(all[0].lines, "ohne Querkraftbewehrung V", &v)) << Dump(all[0].lines);
    EXPECT_NEAR(v, c.V_Rd_kopf, 0.005);
    for (const PointSection& p : all)
      EXPECT_TRUE(Contains(p.lines, "Bewehrung nicht erforderlich")) << p.heading << "\n" << Dump(p.lines);
  }
}

}  // namespace


namespace {

using namespace report_test;

// The drawing texts (between 0xAE and 0xAF) of the mark-up, in UTF-8.
std::vector<std::string> Drawing_Texts(const std::string& markup) {
  std::vector<std::string> texts;
  for (std::size_t a = markup.find('\xAE'); a != std::string::npos; a = markup.find('\xAE', a + 1)) {
    const std::size_t b = markup.find('\xAF', a + 1);
    if (b == std::string::npos) break;
    texts.push_back(cp850::To_Utf8(markup.substr(a + 1, b - a - 1)));
  }
  return texts;
}

// A number that prints as zero with a sign: "-0", "-0.0", "-0.00", "−0.00" (the minus sign of
// the font), standing alone.
bool Has_Signed_Zero(const std::string& text) {
  static const std::regex signed_zero("(^|[^0-9.])(-|\xE2\x88\x92)0(\\.0+)?([^0-9.]|$)");
  return std::regex_search(text, signed_zero);
}

// Issue 47: the printed texts of the reports (as zev2txt gives them, and the drawings' labels)
// of W1 with every print option, W2, W3 (also with every print option) and W1 with its head at
// ground level hold no false values: no number that rounds to zero printed with a sign, support
// moments in kNm/m, no crack width where the method computes none, no undetermined value (−1)
// printed as a length or an area.
TEST_F(CalculatedWall, PrintedTextsHoldNoFalseValues) {
  struct Case {
    const char* name;
    bool all_options;
    bool head_at_ground;
    bool undesignable = false;
  };
  for (const Case c : {Case{"W1", true, false}, Case{"W2", false, false}, Case{"W3", false, false},
                       Case{"W2", true, false}, Case{"W3", true, false}, Case{"W1", true, true},
                       Case{"W1", true, false, true}}) {
    SCOPED_TRACE(std::string(c.name) + (c.all_options ? ", every print option" : "") +
                 (c.head_at_ground ? ", head at ground level" : "") +
                 (c.undesignable ? ", a 12 cm cantilever of 4.0 m that cannot be designed" : ""));
    Kellerwand* w = Sample(c.name);
    ASSERT_NE(w, nullptr);
    if (c.all_options) All_Print_Options(w);
    if (c.head_at_ground) w->Freihoehe = 0.0;
    if (c.undesignable) {
      w->Wandhoehe = 4.0;
      w->Wanddicke = 12.0;
      w->Freihoehe = 0.1;
      w->Zweiseitig = 0;
      w->Knicklaenge = 8.0;
    }
    const std::vector<std::string> report = Report(w);
    ASSERT_FALSE(Contains(report, "Datenfehler")) << Dump(report);
    const std::string printed = ZEV_Report_Text_Utf8(Parse(text));
    const std::vector<std::string> lines = Split_Lines(printed);

    for (const std::string& l : lines) EXPECT_FALSE(Has_Signed_Zero(l)) << "signed zero in: " << l;
    for (const std::string& t : Drawing_Texts(text)) EXPECT_FALSE(Has_Signed_Zero(t)) << "signed zero in drawing text: " << t;

    // Support reactions: the heads name kN/m and kNm/m, the columns M_A and M_B are in kNm/m.
    int reaction_tables = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (lines[k].find("(Lager B)") != std::string::npos && lines[k].find('[') != std::string::npos) {
        EXPECT_TRUE(lines[k].ends_with("[kN/m, kNm/m]")) << lines[k];
      }
      const std::vector<std::string> head = Words(lines[k]);
      if (k + 1 >= lines.size() || std::find(head.begin(), head.end(), "MB") == head.end()) continue;
      const std::vector<std::string> units = Words(lines[k + 1]);
      ASSERT_EQ(units.size(), head.size()) << lines[k] << "\n" << lines[k + 1];
      ++reaction_tables;
      for (std::size_t j = 0; j < head.size(); ++j)
        if (head[j] == "MA" || head[j] == "MB") {
          EXPECT_EQ(units[j], "kNm/m") << lines[k] << "\n" << lines[k + 1];
        }
    }
    EXPECT_GT(reaction_tables, 0);

    // Crack widths: none printed where the method does not compute them (W1 and W2 take the
    // standard's rules without direct calculation).
    if (w->Material == KW_STAHLBETON) {
      EXPECT_FALSE(Crack_Width_Computed(w));
      EXPECT_FALSE(Contains(lines, "Rissbreiten w")) << printed;
    }

    // No length or area printed negative: in running text ("= -1.00 cm2/m2"), nor in a table
    // column whose unit is a length or an area.
    static const std::regex negative_size("= -[0-9.]+ (mm|cm|cm2/m|cm2/m2)( |$)");
    const std::set<std::string> sizes{"mm", "cm", "cm2/m", "cm2/m2"};
    std::vector<std::string> units;
    for (const std::string& l : lines) {
      EXPECT_FALSE(std::regex_search(l, negative_size)) << l;
      const std::vector<std::string> words = Words(l);
      if (!words.empty() && (words[0] == "m" || words[0] == "m/s")) {
        units = words;
        continue;
      }
      if (words.empty() || Numbers(words[0]).empty()) {  // not a row: the table has ended
        units.clear();
        continue;
      }
      if (words.size() < units.size()) continue;
      // (columns without a unit, such as V_Ed/V_Rd,max, stand last)
      for (std::size_t j = 1; j < units.size(); ++j)
        if (sizes.count(units[j]) && words[j] != "--") {
          EXPECT_GE(std::strtod(words[j].c_str(), nullptr), 0.0) << units[j] << " column " << j << " of: " << l;
        }
    }
  }
}

// Issue 47: the head of W1 is compressed throughout in every combination (N_Ed = −47.25 kN/m,
// M_Ed = 0): there is no lever arm of inner forces, the report says so instead of x = d and
// z = d − h/2 = 10 cm, and V_Rd,max takes the lever arm of the standard, z = 0.9 d, but not more
// than max(d − 2 c_v,l; d − c_v,l − 30 mm) (DIN 1045-1, 10.3.4 (2)) with c_v,l = 5.0 − 1.6/2
// = 4.2 cm: z = min(22.5; max(16.6; 17.8)) = 17.8 cm. By hand, DIN 1045-1 (76) with b_w = 1.0 m,
// α_c = 0.75, f_cd = 0.85 · 20 / 1.5 = 11.33 MN/m² and cot θ = 3 (θ = 18.43°):
// V_Rd,max = 1.0 · 0.178 · 0.75 · 11.333 / (3 + 1/3) · 1000 = 453.90 kN/m.
TEST_F(CalculatedWall, FullyCompressedHeadTakesTheStandardsLeverArm) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  All_Print_Options(w);
  const std::vector<std::string> lines = Report(w);
  const std::vector<std::string> head = Section(lines, "Nachweise am Wandkopf", "Nachweise am Wandfu"_cp);
  ASSERT_FALSE(head.empty()) << Dump(lines);
  EXPECT_TRUE(Contains(head, "statische H\x94he d = 25.00 cm,  Querschnitt vollst\x84ndig \x81" "berdr\x81" "ckt"))
      << Dump(head);
  EXPECT_FALSE(Contains(head, "Druckzonendicke")) << Dump(head);
  EXPECT_TRUE(Contains(head, "Druckstrebenwinkel \xB0 = 18.43")) << Dump(head);
  double v_rd_max = 0.0;
  ASSERT_TRUE(First_Number_After(head, "V\xCE\\Rd,max\xCEr = ", &v_rd_max)) << Dump(head);
  EXPECT_NEAR(v_rd_max, 453.90, 0.01);
  // The reinforcement table by depth: d at the head, x and z not determined.
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_NE(r.stb_punkte, nullptr);
  const StbSchubErgebnis& s = r.stb_punkte[0].schub[0];
  EXPECT_DOUBLE_EQ(s.d, 25.0);
  EXPECT_LT(s.x, -0.1);
  EXPECT_LT(s.z, -0.1);
  // The minimum shear reinforcement is the shear design's: a wall (slab, b > 5 h) with
  // V_Ed = 5.78 ≤ V_Rd,ct = 105.53 kN/m needs none (DIN 1045-1, 13.3.3 (2)), so 0, not the
  // marker of a value never determined.
  EXPECT_DOUBLE_EQ(s.min_a_sb, 0.0);
}

// The strut angle of the design options reaches the shear design (DIN 1045-1, 10.3.4 (3): the
// angle may be chosen within 0.58 ≤ cot θ ≤ (73), at most 3.0; DIN EN 1992-1-1/NA, 6.2.3 (2): the
// same with (6.7aDE)). W1 (DIN 1045-1, C20/25): f_cd = 0.85 · 20 / 1.5 = 11.333 MN/m², α_c = 0.75,
// b_w = 1.0 m, z = 17.8 cm at head and foot (the lever arm limited by the cover, see above); both
// V_Ed lie far below V_Rd,c of (74) = 0.24 · 20^(1/3) · 1.0 · 0.178 ≈ 116 kN/m, so (73) sets no
// bound below 3.0. (76) V_Rd,max = b_w z α_c f_cd / (cot θ + tan θ) = 1513.0 kN/m / (cot θ + tan θ):
//   given 40°: cot θ = 1.19175, tan θ = 0.83910 → 745.01 kN/m; V_Ed/V_Rd,max = 5.78 / 745.01
//     = 0.008 at the head, 29.15 / 745.01 = 0.039 at the foot;
//   given 15° (cot θ = 3.73): limited to cot θ = 3.0, θ = 18.43°, 453.90 kN/m;
//   given 65° (cot θ = 0.466): raised to the lower bound of (73), "0.58", which the standards'
//     parameter table holds as cot 60° = 1/√3 = 0.57735 (the value the 0.58 rounds): θ = 60.00°,
//     1513.0 / (0.57735 + 1.73205) = 655.15 kN/m;
//   "minimiert" and "vereinfacht": cot θ = 1.2, θ = 39.81°, 744.10 kN/m.
// W2 (EN 1992-1-1, German annex, ν1 = 0.75, z = 12.8 cm) given 40°: 0.128 · 0.75 · 11333 /
// 2.03085 = 535.74 kN/m. Given 59° (cot θ = 0.6009) or 65°: with vertical links the annex's lower
// bound is cot θ = 1.0 (DIN EN 1992-1-1/NA, NDP 6.2.3 (2); 0.58 only with inclined links), so
// θ = 45.00° and V_Rd,max = 0.128 · 0.75 · 11333 / 2 = 544.00 kN/m (at 59° it would be 480.32).
// Every shear block says where the standard's limits changed a given angle, with the limit the
// design used (15°: cot θ = 3.00; 65° under DIN 1045-1: cot θ = 0.58; 59° and 65° under the
// annex: cot θ = 1.00, with its reason: the walls' links are vertical, DIN EN 1992-1-1/NA, NDP
// 6.2.3 (2)), and the options name the simplified angle as what it is (cot θ = 1.2), not as a
// minimum.
struct StrutCase {
  const char* wall;
  double angle;  // the page's angle (0: "minimiert")
  int simplified;
  const char* theta;  // as every shear block prints it
  double VRd_max;     // at head and foot
  const char* note;   // after θ in every block ("" none)
  const char* set = nullptr;  // the national-annex set in place of the sample's
};

// The number after the "=" of the first line holding `key`.
bool Number_After_Equals(const std::vector<std::string>& lines, const std::string& key, double* value) {
  for (const std::string& l : lines) {
    if (l.find(key) == std::string::npos) continue;
    const std::size_t eq = l.rfind('=');
    if (eq == std::string::npos) continue;
    *value = std::strtod(l.c_str() + eq + 1, nullptr);
    return true;
  }
  return false;
}

TEST_F(CalculatedWall, TheStrutAngleOfTheOptionsIsTheShearDesignsAngle) {
  const StrutCase cases[] = {
      {"W1", 40.0, 0, "40.00", 745.01, ""},
      {"W1", 15.0, 0, "18.43", 453.90, " (vorgegeben 15.00\xF8, begrenzt auf cot \xB0 = 3.00)"},
      {"W1", 65.0, 0, "60.00", 655.15, " (vorgegeben 65.00\xF8, begrenzt auf cot \xB0 = 0.58)"},
      {"W1", 0.0, 1, "39.81", 744.10, ""},
      {"W2", 40.0, 0, "40.00", 535.74, ""},
      {"W2", 59.0, 0, "45.00", 544.00,
       " (vorgegeben 59.00\xF8, begrenzt auf cot \xB0 = 1.00: lotrechte B\x81gel)"},
      {"W2", 65.0, 0, "45.00", 544.00,
       " (vorgegeben 65.00\xF8, begrenzt auf cot \xB0 = 1.00: lotrechte B\x81gel)"},
      // The recommended values bound every strut to cot θ ≥ 1.0 (EN 1992-1-1, 6.2.3 (2)), not
      // for the links' sake (V_Rd,max not compared: another α_cc and ν1).
      {"W2", 59.0, 0, "45.00", -1.0, " (vorgegeben 59.00\xF8, begrenzt auf cot \xB0 = 1.00)",
       "EC-Standardparameter"},
  };
  for (const StrutCase& c : cases) {
    SCOPED_TRACE(std::string(c.wall) + " " + std::to_string(c.angle) + (c.simplified ? " simplified" : "") +
                 (c.set ? std::string(" ") + c.set : std::string()));
    Kellerwand* w = c.set ? Edited_Sample(c.wall, {{"\xAE"
                                                    "Deutschland\xAF",
                                                    std::string("\xAE") + c.set + "\xAF"}})
                          : Sample(c.wall);
    ASSERT_NE(w, nullptr);
    StbBemop* o = w->Parameter.Stb;
    ASSERT_NE(o, nullptr);
    o->din_strebenwinkel = o->ec_strebenwinkel = c.angle;
    o->din_strebenwinkel_art = o->ec_strebenwinkel_art = c.simplified;
    const std::vector<std::string> lines = Report(w);
    // The options listing names the given angle, or the simplified one.
    if (c.angle > 0.0) {
      EXPECT_TRUE(Contains(lines, "Druckstrebenwinkel \xB0 = " + std::to_string(static_cast<int>(c.angle)) + "\xF8"))
          << Dump(lines);
    }
    if (c.simplified) {
      EXPECT_TRUE(Contains(lines, "Druckstrebenwinkel vereinfacht (cot \xB0 = 1.2)")) << Dump(lines);
      EXPECT_FALSE(Contains(lines, "Druckstrebenwinkel minimal")) << Dump(lines);
    }
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    ASSERT_NE(all[0].heading.find("Wandkopf"), std::string::npos) << all[0].heading;
    ASSERT_NE(all[1].heading.find("Wandfu"), std::string::npos) << all[1].heading;
    for (std::size_t k = 0; k < all.size(); ++k) {
      const PointSection& s = all[k];
      SCOPED_TRACE(s.heading);
      EXPECT_TRUE(Contains(Unfolded(s.lines), std::string("Druckstrebenwinkel \xB0 = ") + c.theta + "\xF8" + c.note))
          << Dump(s.lines);
      if (*c.note == '\0') {
        EXPECT_FALSE(Contains(s.lines, "vorgegeben")) << Dump(s.lines);
      }
      if (k > 1 || c.VRd_max < 0.0) continue;
      double v = 0.0;
      ASSERT_TRUE(First_Number_After(s.lines, "Rd,max\xCEr =", &v)) << Dump(s.lines);
      EXPECT_NEAR(v, c.VRd_max, 0.005);
      if (std::string(c.wall) == "W1" && c.angle == 40.0) {
        double u = 0.0;
        ASSERT_TRUE(Number_After_Equals(s.lines, "Querkraftausnutzung", &u)) << Dump(s.lines);
        // V_Ed / V_Rd,max: head 1.35 · 3.21 + 1.5 · 1.37 = 6.39 kN/m (A_y of soil and surcharge,
        // the surcharge at W1's share μ = 0.5 of at-rest pressure: A_y = ∫ q b² (a + 2L) / (2L³) da
        // for 1.7833 / 1.9485 kN/m²), 6.39 / 745.01 = 0.009; foot 1.35 · 19.05 + 1.5 · 3.21 =
        // 30.53 kN/m, 30.53 / 745.01 = 0.041.
        EXPECT_DOUBLE_EQ(u, k == 0 ? 0.009 : 0.041);
      }
    }
  }
}

// V_Rd,ct of a shear block from what the block prints: N_Ed of its combination and either
// "mit v_min" or the ratio ρ_l (%), with the wall's thickness h and effective depth d (mm), C20/25
// (DIN 1045-1 (2001), 10.3.3 (1), Eqs. (70), (70a); DIN EN 1992-1-1/NA, 6.2.2 (1), (6.2a), (6.2b)
// with C_Rd,c = 0.15/γc, v_min = 0.0525/γc k^1.5 f_ck^0.5 for d ≤ 600 mm, k1 = 0.12):
//   V_Rd,ct = (max(0.10 κ (100 ρ_l f_ck)^(1/3); v_min) + 0.12 σ_cd) b_w d, κ = 1 + √(200/d) ≤ 2,
//   σ_cd = −N_Ed / (b_w h). −1 when the block names neither term.
double Shear_Resistance_From_Block(const std::vector<std::string>& block, double h, double d) {
  double N = 0.0, rho = 0.0;
  bool gefunden = false;
  for (const std::string& l : block) {
    const std::size_t k = l.find(") N\xCE\\Ed\xCEr");
    if (l.find("Schnittgr\x94\xE1"
               "enkombination (max ") == std::string::npos ||
        k == std::string::npos)
      continue;
    const std::vector<double> n = Numbers(l.substr(k));
    if (n.empty()) return -1.0;
    N = n[0];
    gefunden = true;
    break;
  }
  if (!gefunden) return -1.0;
  const double fck = 20.0;
  const double kappa = std::min(1.0 + std::sqrt(200.0 / d), 2.0);
  const double vmin = 0.0525 / 1.5 * std::pow(kappa, 1.5) * std::sqrt(fck);
  double v = 0.0;
  if (Contains(block, "(mit v\xCE\\min\xCEr)"))
    v = vmin;
  else if (First_Number_After(block, "(mit \xCB\xCE\\l\xCEr = ", &rho))
    v = 0.10 * kappa * std::cbrt(rho * fck);
  else
    return -1.0;
  const double sigma = -N / h;    // kN/m = N/mm over h mm: N/mm²
  return (v + 0.12 * sigma) * d;  // N/mm · 1 m = kN/m
}

// The shear block of a check point shows the combination that governs the point's verdict, with
// its N_Ed and the term of V_Rd,ct that governs, so that V_Rd,ct is reproduced from the block
// (see `Shear_Resistance_From_Block`):
//   W1 foot (d = 250 mm): κ = 1.8944, v_min = 0.035 · 1.8944 · √(1.8944 · 20) = 0.40813 N/mm²;
//   no combination needs links, the one of the largest V_Ed / V_Rd,ct is slab and wall × 1.0
//   with the surcharge: V_Ed = 1.35 · 19.05 + 1.5 · 3.21 = 30.54, N_Ed = −59.53 kN/m (the
//   surcharge at W1's share μ = 0.5 of at-rest pressure, its E_v 0.62 kN/m, see
//   ConcreteChecksShowTheDesignsValues), σ_cd = 0.05953/0.30 = 0.1984 N/mm²:
//   V_Rd,ct = (0.40813 + 0.12 · 0.1984) · 250 = 107.99 kN/m (the most compressed combination
//   of the same V_Ed, N_Ed = −79.00, would give 109.94).
//   W2 foot (EN 1992-1-1, German set, d = 200 mm: k = 2.0, v_min = 0.035 · √(2³ · 20) = 0.44272):
//   N_Ed = −66.45 kN/m (its surcharge of 10 kN/m² at the share μ = 0.5 of at-rest pressure:
//   E_v = 0.5 · 10 · 0.2506 · tan 21.67° · 2.40 = 1.19 kN/m, 1.5 · (2.39 − 1.19) = 1.80 less
//   compression than with the active cap's −68.24), σ_cd = 0.06645/0.25 = 0.2658:
//   V_Rd,c = (0.44272 + 0.12 · 0.2658) · 200 = 94.92 kN/m.
//   W1 16 cm thick and 3.5 m high, foot (d = 110 mm: κ = 2.0, v_min = 0.44272): the combination
//   that needs links, N_Ed = −55.05, V_Ed = 56.33 kN/m (its surcharge at W1's share μ = 0.5 of
//   at-rest pressure), with the outer face's A_s = 6.42 cm²/m of its bending design:
//   ρ_l = 6.42/(100 · 11) = 0.584 %, 0.10 · 2.0 · (0.584 · 20)^(1/3) = 0.4538 > v_min, so ρ_l
//   governs (not v_min: 53.49); σ_cd = 0.05505/0.16 = 0.3441: V_Rd,ct = (0.4538 + 0.12 · 0.3441)
//   · 110 = 54.45 < 56.33 kN/m.
//   z = max(110 − 2 · 42; 110 − 42 − 30) = 38 mm (c_v,l = 50 − 16/2 = 42 mm, 10.3.4 (2));
//   (73) with σ_cd = N_Ed/A_c = −0.3441 (compression negative): V_Rd,c = 0.24 · 20^(1/3) ·
//   (1 − 1.2 · 0.3441/11.333) · 1000 · 38 = 23.85 kN/m, cot θ = (1.2 + 1.4 · 0.3441/11.333) /
//   (1 − 23.85/56.33) = 2.1551, θ = 24.89°; (75) a_sb = 56.33 / (0.038 · 43.478 · 2.1551) = 15.82
//   cm²/m²; (76) V_Rd,max = 0.038 · 0.75 · 11.333 / (2.1551 + 0.4640) · 1000 = 123.32 kN/m from
//   the printed N_Ed and V_Ed (123.33 printed from the unrounded ones).
//   The largest V_Ed / V_Rd,max is that of another combination (N_Ed = −72.20, V_Rd,max = 123.17).
//   W1 with a surcharge of 128 kN/m² needs links at the foot: its block reads "V_Ed > V_Rd,ct".
// A block whose point needs links never reads "V_Ed ≤ V_Rd,ct"; a block whose point needs none
// reads it with "Bewehrung nicht erforderlich".
TEST_F(CalculatedWall, ShearBlockShowsTheCombinationThatGovernsItsVerdict) {
  struct Fall {
    const char* name;
    const char* sample;
    double thickness, height, surcharge;  // 0: as the sample
    std::vector<std::string> foot;
  };
  const Fall faelle[] = {
      {"W1",
       "W1",
       0,
       0,
       0,
       {"ma\xE1gebende Schnittgr\x94\xE1"
        "enkombination (max V\xCE\\Ed\xCEr/V\xCE\\Rd,ct\xCEr) N\xCE\\Ed\xCEr = -59.53 kN/m",
        "Bemessungsquerkraft V\xCE\\Ed\xCEr = 30.54 kN/m",
        "V\xCE\\Rd,ct\xCEr = 107.99 kN/m (mit v\xCE\\min\xCEr)", "Bewehrung nicht erforderlich",
        "a\xCE\\sb\xCEr = 0.00 cm"}},
      {"W2",
       "W2",
       0,
       0,
       0,
       {"(max V\xCE\\Ed\xCEr/V\xCE\\Rd,c\xCEr) N\xCE\\Ed\xCEr = -66.45 kN/m",
        "V\xCE\\Rd,c\xCEr = 94.92 kN/m (mit v\xCE\\min\xCEr)", "Bewehrung nicht erforderlich"}},
      {"W1 16 cm, 3.5 m",
       "W1",
       16.0,
       3.5,
       0,
       {"(max a\xCE\\sb\xCEr) N\xCE\\Ed\xCEr = -55.05 kN/m",
        "Bemessungsquerkraft V\xCE\\Ed\xCEr = 56.33 kN/m",
        "V\xCE\\Rd,ct\xCEr = 54.45 kN/m (mit \xCB\xCE\\l\xCEr = 0.584 %)",
        "V\xCE\\Ed\xCEr > V\xCE\\Rd,ct\xCEr", "Druckstrebenwinkel \xB0 = 24.89\xF8\n",
        "innerer Hebelarm z = 3.80 cm (begrenzt", "V\xCE\\Rd,max\xCEr = 123.33 kN/m",
        "aus Schnittgr\x94\xE1"
        "enkombination N\xCE\\Ed\xCEr = -72.20 kN/m",
        "a\xCE\\sb\xCEr = 15.82 cm"}},
      {"W1, surcharge 128 kN/m2",
       "W1",
       0,
       0,
       128.0,
       {"(max a\xCE\\sb\xCEr) N\xCE\\Ed\xCEr = ", "V\xCE\\Ed\xCEr > V\xCE\\Rd,ct\xCEr"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = Sample(f.sample);
    ASSERT_NE(w, nullptr);
    if (f.thickness > 0.0) w->Wanddicke = f.thickness;
    if (f.height > 0.0) w->Wandhoehe = f.height;
    if (f.surcharge > 0.0) w->Lasten.AuflastWert[0] = f.surcharge;
    const std::vector<std::string> lines = Report(w);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    ASSERT_NE(all[1].heading.find("Wandfu"), std::string::npos) << all[1].heading;
    std::string fuss;
    for (const std::string& l : Section(all[1].lines, "Querkraftbemessung", "Rissnachweis")) fuss += l + "\n";
    for (const std::string& m : f.foot) EXPECT_NE(fuss.find(m), std::string::npos) << m << "\nin\n" << fuss;
    const double h = 10.0 * w->Wanddicke, d = h - 50.0;
    for (const PointSection& s : all) {
      SCOPED_TRACE(s.heading);
      const std::vector<std::string> block = Section(s.lines, "Querkraftbemessung", "Rissnachweis");
      double a_sb = 0.0, v_rd = 0.0;
      ASSERT_TRUE(First_Number_After(block, "Schubbewehrung a\xCE\\sb\xCEr = ", &a_sb)) << Dump(block);
      ASSERT_TRUE(First_Number_After(block, "ohne Querkraftbewehrung V\xCE\\", &v_rd)) << Dump(block);
      const bool le = Contains(block, "V\xCE\\Ed\xCEr \xF3 V\xCE\\");
      if (a_sb > 0.0) {
        EXPECT_FALSE(le) << Dump(block);
        EXPECT_TRUE(Contains(block, "(max a\xCE\\sb\xCEr)")) << Dump(block);
      } else {
        EXPECT_TRUE(le && Contains(block, "Bewehrung nicht erforderlich")) << Dump(block);
        EXPECT_TRUE(Contains(block, "(max V\xCE\\Ed\xCEr/V\xCE\\Rd,c")) << Dump(block);
      }
      // V_Rd,ct reproduced from the block (printed to two decimals; N_Ed and ρ_l as printed).
      const double v = Shear_Resistance_From_Block(block, h, d);
      ASSERT_GT(v, 0.0) << Dump(block);
      EXPECT_NEAR(v, v_rd, 0.02) << Dump(block);
    }
  }
}

// The minimum reinforcement for restraint, A_s = k_c k f_ct,eff A_ct / σ_s, has no factor for
// the position over the height: the same value at every check point, the foot of a clamped wall
// (the joint with the foundation, where the restraint is largest) included, and no note of a
// reduced value.
//   W1, DIN 1045-1 11.2.2 (5), (127) with (131): central restraint k_c = 1.0, h = 30 cm ≤ 30 cm
//     k = 0.8, f_ct,eff = k_zt f_ctm = 0.65 · 2.21 = 1.4365 MN/m², A_ct = 100 · 30/2 = 1500 cm²
//     per face; d_s* = d_s · 3.0/f_ct,eff = 16 · 3.0/1.4365 = 33.41 mm, Table 20 as the relation
//     d_s* = 6 f_ct0 E_s w_k/σ_s² gives σ_s = √(18 · 200000 · 0.3/33.41) = 179.80 MN/m²;
//     A_s = 1.0 · 0.8 · 1.4365 · 1500/179.80 = 9.59 cm²/m.
//   W2, EN 1992-1-1 7.3.2 (2), (7.1) with DIN EN 1992-1-1/NA (7.6DE), Table 7.2DE: h = 25 cm,
//     k = 0.8, f_ct,eff = 1.4365, A_ct = 1250 cm²; φ_s* = 16 · 2.9/1.4365 = 32.30 mm,
//     σ_s = √(3.48·10⁶ · 0.3/32.30) = 179.78 MN/m²; A_s = 0.8 · 1.4365 · 1250/179.78 = 7.99 cm²/m.
// Both with the foot clamped (W1 as given, W2) and hinged.
// Restraint induced outside the member (the options' "Induzierung: außerhalb", printed "bei
// indirekter Belastung"): k = 1.0 at any depth (DIN 1045-1 11.2.2 (5); the German annex to
// EN 1992-1-1 7.3.2 (2) alike), σ_s as above (the limit diameter's modification carries no k;
// to more digits W1's σ_s = √(1 080 000/33.4146) = 179.781, which the 9.59 above rounds alike):
//   W1 A_s = 1.0 · 1.0 · 1.4365 · 1500/179.781 = 11.985 → 11.99 cm²/m;
//   W2 A_s = 1.0 · 1.4365 · 1250/179.78 = 9.988 → 9.99 cm²/m.
// The choice is the page's of the wall's own standard (DIN 1045-1 or Eurocode 2): the other
// page's choice, set alone, changes nothing (W2 with only the DIN page's "außerhalb" keeps
// k = 0.8 and 7.99, W1 with only the Eurocode page's keeps 9.59).
TEST_F(CalculatedWall, RestraintMinimumHoldsOverTheWholeHeight) {
  // Where "außerhalb" is chosen: on no page, on the wall's own standard's page only, or on the
  // other standard's page only.
  enum Induziert { Innen, Eigene_Seite, Andere_Seite };
  struct Fall {
    const char* name;
    bool gelenkig;
    double hand;
    Induziert aussen = Innen;
  };
  for (const Fall& f : {Fall{"W1", false, 9.59}, Fall{"W1", true, 9.59}, Fall{"W2", false, 7.99},
                        Fall{"W1", false, 11.99, Eigene_Seite}, Fall{"W2", false, 9.99, Eigene_Seite},
                        Fall{"W1", false, 9.59, Andere_Seite}, Fall{"W2", false, 7.99, Andere_Seite}}) {
    SCOPED_TRACE(std::string(f.name) + (f.gelenkig ? " foot hinged" : " foot as given") +
                 (f.aussen == Eigene_Seite   ? ", restraint from outside on the own standard's page"
                  : f.aussen == Andere_Seite ? ", restraint from outside on the other standard's page"
                                             : ""));
    Kellerwand* w = Sample(f.name);
    ASSERT_NE(w, nullptr);
    if (f.gelenkig) {
      w->Lagerungsart = 0;
      w->FederFuss = 0.0;
    }
    ASSERT_NE(w->Parameter.Stb, nullptr);
    const bool ec = w->Parameter.Norm == KW_NORM_EUROCODE;
    ASSERT_EQ(ec, std::string(f.name) == "W2");
    StbBemop& o = *w->Parameter.Stb;
    o.din_induzierung = f.aussen == (ec ? Andere_Seite : Eigene_Seite) ? 1 : 0;
    o.ec_induzierung = f.aussen == (ec ? Eigene_Seite : Andere_Seite) ? 1 : 0;
    const std::vector<std::string> lines = Report(w);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    ASSERT_NE(all[1].heading.find("Wandfu"), std::string::npos) << all[1].heading;
    for (const PointSection& s : all) {
      SCOPED_TRACE(s.heading);
      double i = 0.0, a = 0.0;
      ASSERT_TRUE(First_Number_After(s.lines, "Mindestbewehrung min A\xCE\\si\xCEr = ", &i)) << Dump(s.lines);
      ASSERT_TRUE(First_Number_After(s.lines, "min A\xCE\\sa\xCEr = ", &a)) << Dump(s.lines);
      EXPECT_DOUBLE_EQ(i, f.hand);
      EXPECT_DOUBLE_EQ(a, f.hand);
      EXPECT_FALSE(Contains(s.lines, "halbiert")) << Dump(s.lines);
      double k = 0.0;
      ASSERT_TRUE(First_Number_After(s.lines, "   k = ", &k)) << Dump(s.lines);
      EXPECT_DOUBLE_EQ(k, f.aussen == Eigene_Seite ? 1.0 : 0.8);
    }
    // The foot's summary takes it too.
    double asi = 0.0;
    ASSERT_TRUE(
        First_Number_After(Section(all[1].lines, "Zusammenfassung", ""), "Bewehrung A\xCE\\si\xCEr = ", &asi))
        << Dump(all[1].lines);
    EXPECT_GE(asi, f.hand);
  }
}

// The position of a concrete grade in the wall's grade list (list kind 2), lightweight or not.
int Grade_Position(int index, bool lightweight) {
  for (int pos = 0; pos < 60; ++pos) {
    int lc = 0;
    if (Get_Beton_Guete_Index(pos, 2, &lc) == index && (lc != 0) == lightweight) return pos;
  }
  return -1;
}

// Lightweight concrete under DIN 1045-1: W1 in LC20/22 of 1600 kg/m³ (the file keeps its
// α = 0.850) under a surcharge of 150 kN/m².
//   9.1.6 (2): α = 0.75 for lightweight concrete, the given 0.85 reduced and named beside it;
//     f_lcd = 0.75 · 20 / 1.5 = 10.00 MN/m² (the material table's row "LC20/22 20.0 0.750").
//   10.3.4 (3), (73): cot θ ≤ 2.0 for lightweight concrete. At the foot V_Ed > V_Rd,ct and (73)
//     gives far more (with V_Rd,c of (74) = 0.24 · η1 · 20^(1/3) · 1.0 · 0.178 = 96.98 kN/m,
//     η1 = 0.40 + 0.60 · 1600/2200 = 0.83636, V_Ed = 1.35 · 19.05 + 1.5 · 0.6418 · 150 = 170.12
//     (B_y of soil and surcharge, the surcharge at W1's share μ = 0.5 of at-rest pressure, see
//     WallThatNeedsLinksTakesTheSlabMinimum): 1.2/(1 − 96.98/170.12) ≈ 2.8), so
//     cot θ = 2.0, θ = 26.57°, and (78) a_sb = V_Ed / (z f_yd cot θ) = 170.12 / (0.178 · 434.78
//     · 2.0) · 10 = 10.99 cm²/m² (7.33 at the normal-weight limit 3.0);
//     (76) V_Rd,max = 1.0 · 0.178 · 0.75 η1 · 10.00 / (2.0 + 0.5) · 1000 = 446.62 kN/m.
//   A given 15° (cot θ = 3.73) is limited to 2.0 as well: 26.57° in every shear block.
TEST_F(CalculatedWall, LightweightConcreteUnderDin1045_1) {
  const double eta1 = 0.4 + 0.6 * 1600.0 / 2200.0;
  for (const double given : {0.0, 15.0}) {
    SCOPED_TRACE(given);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->Parameter.Norm, KW_NORM_EUROCODE);
    All_Print_Options(w);
    StbBemop* o = w->Parameter.Stb;
    ASSERT_NE(o, nullptr);
    ASSERT_DOUBLE_EQ(o->din_alpha, 0.85);
    o->din_beton_pos = Grade_Position(7, true);  // LC20/22
    ASSERT_GE(o->din_beton_pos, 0);
    o->din_rohdichte = 1600.0;
    o->din_strebenwinkel = given;
    o->din_strebenwinkel_art = 0;
    ASSERT_GE(w->Lasten.AuflastAnzahl, 1);
    w->Lasten.AuflastWert[0] = 150.0;
    const std::vector<std::string> lines = Report(w);
    // The grade and its density, then on a line of its own (within the sketch's column) α_c with
    // the given value the standard reduced.
    const auto beton = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("Beton LC20/22 (\xCB\xCE\\c\xCEr = 1600 kg/m\xCE/3\xCEr)") != std::string::npos;
    });
    ASSERT_TRUE(beton != lines.end() && beton + 1 != lines.end()) << Dump(lines);
    EXPECT_EQ(Trimmed(beton[1]), "\xBA\xCE\\c\xCEr = 0.75 (Leichtbeton; eingegeben 0.85)") << Dump(lines);
    EXPECT_TRUE(Contains(lines, "LC20/22  20.0 0.750")) << Dump(lines);
    double fcd = 0.0;
    ASSERT_TRUE(First_Number_After(lines, "fcd = ", &fcd)) << Dump(lines);
    EXPECT_DOUBLE_EQ(fcd, 10.0);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    for (const PointSection& p : all) {
      SCOPED_TRACE(p.heading);
      PrintedShear v;
      ASSERT_TRUE(Printed_Shear(p.lines, &v)) << Dump(p.lines);
      if (given > 0.0 || p.heading.find("Wandfu") != std::string::npos) {
        EXPECT_DOUBLE_EQ(v.theta, 26.57);
      }
      if (p.heading.find("Wandfu") == std::string::npos) continue;
      double v_rd_ct = 0.0, a_sb = 0.0;
      ASSERT_TRUE(First_Number_After(p.lines, "ohne Querkraftbewehrung", &v_rd_ct));
      EXPECT_GT(v.V_Ed, v_rd_ct);
      EXPECT_NEAR(v.V_Ed, 170.12, 0.005);
      EXPECT_NEAR(v.z, 17.80, 1e-9);
      ASSERT_TRUE(First_Number_After(p.lines, "Schubbewehrung a", &a_sb)) << Dump(p.lines);
      EXPECT_NEAR(a_sb, v.V_Ed / (v.z / 100.0 * 500.0 / 1.15 * 2.0) * 10.0, 0.005);
      EXPECT_DOUBLE_EQ(a_sb, 10.99);
      EXPECT_NEAR(v.V_Rd_max, v.z / 100.0 * 0.75 * eta1 * 10.0 / 2.5 * 1000.0, 0.005);
    }
  }
}

// The reduced α of lightweight concrete names where the larger one came from: "eingegeben"
// beside a value the file gave (or the options page, which marks its α as given), "Vorgabe"
// beside the program's own. W1 under DIN 1045-1 in LC20/22 of 1600 kg/m³:
//   9.1.6 (2): α = 0.75 for lightweight concrete; a larger α is reduced to 0.75 and named.
//   - the file holds α = 0.850: given, "eingegeben 0.85";
//   - the file holds α = 0.900: given, "eingegeben 0.90";
//   - the file holds α = 0 (the options check completes 0.85 for the file's normal-weight grade):
//     "Vorgabe 0.85";
//   - the file's options block is older than α (format version -1: no value stored, every field
//     the template's, α = 0.85): "Vorgabe 0.85";
//   - a new wall (the template's 0.85): "Vorgabe 0.85".
TEST_F(CalculatedWall, LightweightAlphaNoteSaysWhereTheReducedValueCameFrom) {
  const std::string alpha_line = "20.000000 0.850000 -2.000000";
  // The sample's concrete options block cut down to its head with format version -1.
  const auto ohne_optionen = [this]() -> Kellerwand* {
    std::string text = Read_File(Examples / "W1" / "W1_01.INP");
    const std::size_t anfang = text.find("\n0 58\n");
    const std::size_t ende = text.find("\n 0 27\n", anfang == std::string::npos ? 0 : anfang);
    EXPECT_NE(anfang, std::string::npos);
    EXPECT_NE(ende, std::string::npos);
    if (anfang == std::string::npos || ende == std::string::npos) return nullptr;
    text.replace(anfang, ende - anfang, "\n0 -1");
    const fs::path path = dir / "edited.INP";
    Write_File(path, text);
    return Read_Wall(path);
  };
  struct Fall {
    const char* what;
    std::function<Kellerwand*()> wall;
    const char* note;
  } const faelle[] = {
      {"file holds 0.85", [&] { return Sample("W1"); }, "(Leichtbeton; eingegeben 0.85)"},
      {"file holds 0.90",
       [&] {
         return Edited_Sample("W1", {{alpha_line, "20.000000 0.900000 -2.000000"}});
       },
       "(Leichtbeton; eingegeben 0.90)"},
      {"file holds 0",
       [&] {
         return Edited_Sample("W1", {{alpha_line, "20.000000 0.000000 -2.000000"}});
       },
       "(Leichtbeton; Vorgabe 0.85)"},
      {"options block older than the value", ohne_optionen, "(Leichtbeton; Vorgabe 0.85)"},
      {"new wall", [&] { return Default_Wall(); }, "(Leichtbeton; Vorgabe 0.85)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    Kellerwand* w = f.wall();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->Parameter.Norm, KW_NORM_EUROCODE);
    w->Material = KW_STAHLBETON;
    StbBemop* o = w->Parameter.Stb;
    ASSERT_NE(o, nullptr);
    o->din_beton_pos = Grade_Position(7, true);  // LC20/22
    ASSERT_GE(o->din_beton_pos, 0);
    o->din_rohdichte = 1600.0;
    const std::vector<std::string> lines = Report(w);
    const auto beton = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("Beton LC20/22 (\xCB\xCE\\c\xCEr = 1600 kg/m\xCE/3\xCEr)") != std::string::npos;
    });
    ASSERT_TRUE(beton != lines.end() && beton + 1 != lines.end()) << Dump(lines);
    EXPECT_EQ(Trimmed(beton[1]), std::string("\xBA\xCE\\c\xCEr = 0.75 ") + f.note) << Dump(lines);
    EXPECT_TRUE(Contains(lines, "LC20/22  20.0 0.750")) << Dump(lines);
  }
}

// The statically required reinforcement A_sbi, A_sba is what the forces need; a minimum of the
// standard stands in the minimum's column with its rule. The combination design raises a
// compressed section (e/h below ten times the small-eccentricity limit) to the minimum of a
// compression member, DIN 1045-1 13.5.2 (1): A_s,min = 0.15 |N_Ed| / f_yd, EN 1992-1-1 9.5.2 (2):
// max(0.10 N_Ed / f_yd, 0.002 A_c), half on each face. That raise is the wall's total, not its
// statical need:
//   EN 1992-1-1, recommended values, W1 at 18 cm in LC30/33 (1800 kg/m³), surcharge 150 kN/m²:
//     the compression minimum 0.002 · 1800 cm² / 2 = 1.80 cm²/m per face equals the wall's own
//     (9.6.2 (1): 0.002 A_c, half per face), so the minimum column names the wall's rule.
//     Head (N_Ed = −35.00, M_Ed = 0: compressed throughout): A_sbi = A_sba = 0.00.
//     −0.21 m (N_Ed = −35.41 kN/m, M_Ed = 5.92 kNm/m, inner face stretched), d = 13 cm:
//     M_Eds = 5.92 + 35.41 · (0.13 − 0.09) = 7.336 kNm/m about the steel; parabola-rectangle
//     (3.1.7, ε_c2 = −2.0 ‰, n = 2, f_lcd = 0.85 · 30 / 1.5 = 17.0 MN/m²) with the steel at its
//     strain limit 25 ‰ (B500A, inclined branch of 3.2.7 (2): σ_s = f_td = 525 / 1.15 = 456.5
//     MN/m²): ε_c = 1.326 ‰, x = 13 · 1.326 / 26.326 = 0.65 cm, α_R = ε_c/2 − ε_c²/12 = 0.5163,
//     k_a = (8 − ε_c) / (4 (6 − ε_c)) = 0.3571, F_c = 0.5163 · 0.0065 · 17000 = 57.47 kN,
//     z = 13 − 0.357 · 0.65 = 12.77 cm (F_c z = 7.34 ✓), A_s = (57.47 − 35.41) / 45.65 = 0.48 cm²/m.
//   The same in C50/60 under a head load of 2000 kN/m: N_Ed = 1.35 · 2000 = 2700 kN/m at the head
//     (compressed throughout): 0.10 · 2700 / 43.48 = 6.21 cm² > 0.002 · 1800 = 3.60 cm²: 3.10 per
//     face (3.105), more than the wall's 1.80: the minimum column names "(Druckglied)";
//     A_sbi = A_sba = 0.00.
//   DIN 1045-1, W1 as it is: head N_Ed = 1.35 · 35 = 47.25 kN/m, M = 0: 0.15 · 47.25 / 43.48 =
//     0.16 cm² → 0.08 per face (the value printed as required before), under the wall's 2.25:
//     A_sbi = A_sba = 0.00, min 2.25 (Wand).
TEST_F(CalculatedWall, StaticallyRequiredReinforcementIsWhatTheForcesNeed) {
  struct Fall {
    const char* name;
    bool eurocode;
    int grade;         // position in the grade list, −1 the sample's
    double head_load;  // kN/m, 0 the sample's
    double min_head;   // the head's minimum per face
    const char* rule;
    double row_z, row_A_sbi;  // a row of the table by depth (z < −1: none)
  };
  for (const Fall& f : {Fall{"EN, LC30/33", true, Grade_Position(9, true), 0.0, 1.80, " (Wand)", -0.21, 0.48},
                        Fall{"EN, C50/60, 2000 kN/m", true, Grade_Position(13, false), 2000.0, 3.10, " (Druckglied)",
                             -9.0, 0.0},
                        Fall{"DIN, W1", false, -1, 0.0, 2.25, " (Wand)", -9.0, 0.0}}) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    All_Print_Options(w);
    StbBemop* o = w->Parameter.Stb;
    ASSERT_NE(o, nullptr);
    if (f.eurocode) {
      w->Parameter.Norm = KW_NORM_EUROCODE;
      Activate_Nad_By_Name(NAD_NAME_EC);
      w->Wanddicke = 18.0;
      ASSERT_GE(f.grade, 0);
      o->ec_beton_pos = f.grade;
      o->ec_rohdichte = 1800.0;
      if (f.head_load > 0.0) w->Lasten.Wandlast[0].V = f.head_load;
      else w->Lasten.AuflastWert[0] = 150.0;
    }
    const std::vector<std::string> lines = Report(w);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    ASSERT_NE(all[0].heading.find("Wandkopf"), std::string::npos) << all[0].heading;
    const std::vector<std::string> kopf = Section(all[0].lines, "Biegebemessung", "Querkraftbemessung");
    EXPECT_TRUE(Contains(kopf, "statisch erforderliche Bewehrung A\xCE\\sbi\xCEr = 0.00 cm\xCE/2\xCEr/m   "
                               "A\xCE\\sba\xCEr = 0.00 cm\xCE/2\xCEr/m"))
        << Dump(kopf);
    const auto zeile = std::find_if(kopf.begin(), kopf.end(),
                                    [](const std::string& l) { return l.find("Mindestbewehrung min") != std::string::npos; });
    const std::string mindest = zeile != kopf.end() ? *zeile : "";
    const std::vector<double> m = Numbers(mindest);
    ASSERT_GE(m.size(), 2u) << Dump(kopf);
    EXPECT_NEAR(m[0], f.min_head, 0.0051) << mindest;
    EXPECT_NEAR(m[m.size() - 1], f.min_head, 0.0051) << mindest;
    EXPECT_NE(mindest.find(std::string("/m") + f.rule), std::string::npos) << mindest;
    if (f.row_z < -1.0) continue;
    // The table by depth (its rows the only ones of 17 numbers): z, A_si, A_sa, ρ, A_s0i, A_s0a,
    // ΔA_si, ΔA_sa, A_sbi, A_sba, min A_si, min A_sa, d, x, z, N_Ed, M_Ed.
    bool found = false;
    for (const std::string& l : lines) {
      const std::vector<double> v = Numbers(l);
      if (v.size() != 17 || std::fabs(v[0] - f.row_z) > 1e-9) continue;
      found = true;
      EXPECT_DOUBLE_EQ(v[8], f.row_A_sbi) << l;
      EXPECT_DOUBLE_EQ(v[9], 0.0) << l;
      EXPECT_DOUBLE_EQ(v[10], f.min_head) << l;
      EXPECT_DOUBLE_EQ(v[1], f.min_head) << l;  // the total: the minimum governs
      break;
    }
    EXPECT_TRUE(found) << Dump(lines);
  }
}

// The slenderness limit names its formula and the compression it was judged with, n = |N_Ed| /
// (A_c f_cd) of the largest compression (the foot's):
//   W1 under DIN 1045-1 (8.6.3): λ_lim = max(25; 16 / √n); N_Ed = 79.00 kN/m (the design support
//     reaction B_z), A_c = 0.300 m², f_cd = 0.85 · 20 / 1.5 = 11.333 MN/m²: n = 79.00 / (0.300 ·
//     11333) = 0.0232, 16 / √0.02323 = 104.97 → 105.0.
//   W1 under EN 1992-1-1 with the recommended values (5.8.3.1): λ_lim = 20 A B C / √n with A = 0.7,
//     B = 1.1, C = 0.7: 20 · 0.7 · 1.1 · 0.7 = 10.78; f_cd = α_cc f_ck / γ_c = 1.0 · 20 / 1.5 =
//     13.333 MN/m² (3.1.6 (1), α_cc recommended 1.0): n = 79.00 / (0.300 · 13333) = 0.0197,
//     10.78 / √0.01975 = 76.7.
TEST_F(CalculatedWall, SlendernessLimitNamesItsFormula) {
  for (const bool eurocode : {false, true}) {
    SCOPED_TRACE(eurocode);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    if (eurocode) {
      w->Parameter.Norm = KW_NORM_EUROCODE;
      Activate_Nad_By_Name(NAD_NAME_EC);
    }
    const std::vector<std::string> lines = Report(w);
    const auto l = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& x) { return x.find("\xCE\\lim\xCEr = ") != std::string::npos; });
    ASSERT_NE(l, lines.end()) << Dump(lines);
    const std::string formel = eurocode ? "\xCE\\lim\xCEr = 10.78 / n\xCE/1/2\xCEr = 76.7"
                                        : "\xCE\\lim\xCEr = max(25; 16 / n\xCE/1/2\xCEr) = 105.0";
    EXPECT_NE(l->find(formel), std::string::npos) << *l;
    // n's terms in MN and m with f_cd as the method block gives it (· between them), and where the
    // compression acts: the foot's min N = −79.00 kN/m of the persistent and transient situation.
    EXPECT_NE(l->find("mit n = |N\xCE\\Ed\xCEr| / (A\xCE\\c\xCEr \xCE/.\xCEr f\xCE\\cd\xCEr)"), std::string::npos) << *l;
    ASSERT_LT(l + 3, lines.end());
    EXPECT_NE(l[1].find(eurocode ? "= 0.0790 MN/m / (0.300 m \xCE/.\xCEr 13.33 MN/m\xCE/2\xCEr) = 0.0197"
                                 : "= 0.0790 MN/m / (0.300 m \xCE/.\xCEr 11.33 MN/m\xCE/2\xCEr) = 0.0232"),
              std::string::npos)
        << l[1];
    EXPECT_NE(l[2].find("|N\xCE\\Ed\xCEr| = 79.00 kN/m: gr\x94\xE1te Druckkraft bei z = 2.45 m ab GOK"), std::string::npos)
        << l[2];
    EXPECT_NE(l[3].find("(ständige und vorübergehende Bemessungssituation)"_cp), std::string::npos) << l[3];
  }
}

// The German annex with vertical links (DIN EN 1992-1-1/NA, NDP 6.2.3 (2)): 1.0 ≤ cot θ. W1
// under EN 1992-1-1 with the set "Deutschland", 14 cm thick, surcharge 40 kN/m², given 59°
// (cot θ = 0.6009): at the foot V_Ed = 1.35 · 19.05 + 1.5 · 0.6418 · 40 = 64.22 kN/m (B_y of
// soil and surcharge per kN/m², see WallThatNeedsLinksTakesTheSlabMinimum) > V_Rd,c, and the
// strut stands at 45°: a_sb = V_Ed / (z f_yd · 1.0) = 64.22 / (0.018 · 434.78) = 82.07 cm²/m²
// (z = max(90 − 84; 90 − 42 − 30) = 18 mm; 136.59 at 59°: 136.59 · cot 59° / 1.0 = 82.07), printed
// as the links computed: the 14 cm wall cannot take links (LinksInAWallThinnerThan20CmAreNotDesignable).
TEST_F(CalculatedWall, GermanAnnexVerticalLinksTakeCotThetaOfAtLeastOne) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Parameter.Norm = KW_NORM_EUROCODE;
  w->Wanddicke = 14.0;
  ASSERT_GE(w->Lasten.AuflastAnzahl, 1);
  w->Lasten.AuflastWert[0] = 40.0;
  StbBemop* o = w->Parameter.Stb;
  ASSERT_NE(o, nullptr);
  o->ec_strebenwinkel = 59.0;
  o->ec_strebenwinkel_art = 0;
  const std::vector<std::string> lines = Report(w);
  ASSERT_STREQ(Get_Nad_Satz_Name(), "Deutschland");
  const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
  ASSERT_GE(all.size(), 2u) << Dump(lines);
  bool foot = false;
  for (const PointSection& p : all) {
    SCOPED_TRACE(p.heading);
    PrintedShear v;
    ASSERT_TRUE(Printed_Shear(p.lines, &v)) << Dump(p.lines);
    EXPECT_DOUBLE_EQ(v.theta, 45.0);
    if (p.heading.find("Wandfu") == std::string::npos) continue;
    foot = true;
    double v_rd_c = 0.0, a_sb = 0.0;
    ASSERT_TRUE(First_Number_After(p.lines, "ohne Querkraftbewehrung", &v_rd_c));
    EXPECT_GT(v.V_Ed, v_rd_c);
    ASSERT_TRUE(First_Number_After(p.lines, "Schubbewehrung a", &a_sb)) << Dump(p.lines);
    EXPECT_NEAR(a_sb, v.V_Ed / (v.z / 100.0 * 500.0 / 1.15 * 1.0) * 10.0, 0.005 + a_sb * 0.005 / v.z);
    EXPECT_DOUBLE_EQ(a_sb, 82.07);
  }
  EXPECT_TRUE(foot);
}

// Links in a wall thinner than a slab with links may be cannot be built: EN 1992-1-1 9.3.2 (1)
// asks at least 200 mm for a slab with shear reinforcement, DIN 1045-1 13.3.1 20 cm for a slab
// with links (16 cm with bent-up bars only; the wall's shear reinforcement is links), and
// DIN EN 1992-1-1/NA keeps 200 mm. Where such a wall needs links (V_Ed > V_Rd,c), the point is
// "nicht bemessbar" with its reason, the links computed stand as information, and the closing
// says the design is not possible; a wall of 20.0 cm takes its links.
// The surcharge takes W1's shares (μ = 0.5) of active and at-rest pressure, DIN 4085 6.2.1 Gl. (7)
// and 8.1 Gl. (55): layer 1 (φ' = 32.5°) K = 0.5·0.2506 + 0.5·0.4627 = 0.3567, layer 2 (φ' = 30°)
// K = 0.5·0.2794 + 0.5·0.5000 = 0.3897. The foot's shear of the propped wall (head pinned, foot
// fixed, span L): the prop takes R_A = ∫ q(s)·s²(3L − s) / (2L³) ds (s from the foot, tip
// deflection of the cantilever), the foot V_B = ∫ q ds − R_A; the soil's ordinates are those of
// the soil table (unchanged by the surcharge), the water 10 kN/m³ below 1.60 m.
//   W1 under EN 1992-1-1 with the German set, 14 cm, surcharge 40 kN/m², given 59°: L = 2.75 m,
//     ground 0.30 m below the head, e_ph = 40·0.3567 = 14.27 / 40·0.3897 = 15.59 kN/m² to 2.45 m;
//     V_B,g = 19.05, V_B,p = 25.67 kN/m, V_Ed = 1.35·19.05 + 1.5·25.67 = 64.23 kN/m > V_Rd,c;
//     cot θ = 1.0 (vertical links under the annex), z = 1.80 cm (bounded), f_yd = 434.78:
//     a_sb = 64.23 / (0.018·434.78·1.0)·10 = 82.07 cm²/m² (computed, not buildable: 14.0 cm < 20 cm;
//     67.93 when the surcharge took the active coefficient alone).
//   W1 under DIN 1045-1, 16 cm, 3.5 m high (backfill 3.20 m, water 16.0 kN/m² at the foot), its
//     5 kN/m²: e_ph = 1.78 / 1.95 kN/m²; V_B,g = 37.12, V_B,p = 4.15, V_Ed = 1.35·37.12 + 1.5·4.15
//     = 56.34 kN/m (56.33 printed from the unrounded loads). DIN 1045-1 10.3.3 (70) with
//     N_Ed = −55.05 kN/m: σcd = −0.344 MN/m², f_cd = 11.33, d = 11 cm, κ = 2.0, ρl = 0.584 %:
//     V_Rd,ct = (0.10·2.0·(0.584·20)^(1/3) + 0.12·0.344)·0.11 = 54.45 kN/m < V_Ed;
//     10.3.4 (73)/(74): V_Rd,c = 2.4·0.10·20^(1/3)·(1 − 1.2·0.344/11.33)·1.0·0.038 = 23.85 kN/m,
//     cot θ = (1.2 + 1.4·0.344/11.33) / (1 − 23.85/56.33) = 2.155 (θ = 24.89°), z = 3.80 cm:
//     a_sb = 56.33 / (0.038·434.78·2.155)·10 = 15.82 cm²/m² (16.0 cm < 20 cm; 14.95 before).
//   W1 under DIN 1045-1, 20 cm, 3.5 m high, surcharge 60 kN/m²: V_Ed = 1.35·37.12 + 1.5·49.81 =
//     124.83 kN/m, links needed at the foot and designed (20.0 cm is not below 20 cm).
TEST_F(CalculatedWall, LinksInAWallThinnerThan20CmAreNotDesignable) {
  struct Fall {
    const char* name;
    bool eurocode;
    double thickness, height, surcharge, angle;
    const char* a_sb;  // at the foot
    const char* rd;    // the index of V_Rd,c
    const char* clause;
  };
  for (const Fall& f :
       {Fall{"EN, German set, 14 cm", true, 14.0, 0.0, 40.0, 59.0, "82.07", "Rd,c", "EN 1992-1-1 9.3.2 (1)"},
        Fall{"DIN, 16 cm, 3.5 m", false, 16.0, 3.5, 0.0, 0.0, "15.82", "Rd,ct", "DIN 1045-1 13.3.1"},
        Fall{"DIN, 20 cm, 3.5 m", false, 20.0, 3.5, 60.0, 0.0, nullptr, "Rd,ct", nullptr}}) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    StbBemop* o = w->Parameter.Stb;
    ASSERT_NE(o, nullptr);
    if (f.eurocode) w->Parameter.Norm = KW_NORM_EUROCODE;
    w->Wanddicke = f.thickness;
    if (f.height > 0.0) w->Wandhoehe = f.height;
    if (f.surcharge > 0.0) w->Lasten.AuflastWert[0] = f.surcharge;
    if (f.angle > 0.0) {
      o->ec_strebenwinkel = o->din_strebenwinkel = f.angle;
      o->ec_strebenwinkel_art = o->din_strebenwinkel_art = 0;
    }
    const std::vector<std::string> lines = Report(w);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    ASSERT_NE(all[1].heading.find("Wandfu"), std::string::npos) << all[1].heading;
    const std::vector<std::string> schub = Unfolded(Section(all[1].lines, "Querkraftbemessung", "Rissnachweis"));
    const std::string relation =
        std::string("V\xCE\\Ed\xCEr > V\xCE\\") + f.rd + "\xCEr  \x88  Querkraftbewehrung erforderlich";
    if (f.a_sb == nullptr) {
      // Designed: the relation concludes, the links are the point's, nothing fails.
      EXPECT_TRUE(Contains(schub, relation)) << Dump(schub);
      EXPECT_FALSE(Contains(schub, "nicht bemessbar")) << Dump(schub);
      double a_sb = 0.0;
      ASSERT_TRUE(First_Number_After(schub, "Schubbewehrung a\xCE\\sb\xCEr = ", &a_sb)) << Dump(schub);
      EXPECT_GT(a_sb, 0.0);
      for (const std::string& l : lines) {
        EXPECT_EQ(l.find("nicht bemessbar"), std::string::npos) << l;
        EXPECT_EQ(l.find("Wanddicke h ="), std::string::npos) << l;
      }
      continue;
    }
    const std::string h =
        std::string("Wanddicke h = ") + (f.thickness < 15.0 ? "14.0" : "16.0") + " cm < 20 cm";
    EXPECT_TRUE(Contains(schub, relation + " - nicht bemessbar (" + h + ")")) << Dump(schub);
    EXPECT_TRUE(Contains(schub, std::string("rechnerische Schubbewehrung a\xCE\\sb\xCEr = ") + f.a_sb +
                                    " cm\xCE/2\xCEr/m\xCE/2\xCEr (nur zur Information)"))
        << Dump(schub);
    const std::string grund = "Grund: Querkraftbewehrung erforderlich, " + h +
                              " (Mindestdicke f\x81r Platten mit Querkraftbewehrung, " + f.clause + ")";
    EXPECT_TRUE(Contains(schub, grund)) << Dump(schub);
    // The point's summary fails with the shear design's reasons alone; its crack and stress
    // checks ran on the faces' design.
    const std::vector<std::string> summe = Unfolded(Section(all[1].lines, "Zusammenfassung", ""));
    EXPECT_TRUE(Contains(summe, "Bewehrung nicht ermittelbar")) << Dump(summe);
    EXPECT_TRUE(Contains(summe, "Grund: die Querkraftbemessung (GZT) ist hier nicht m\x94glich"))
        << Dump(summe);
    EXPECT_TRUE(Contains(summe, grund)) << Dump(summe);
    EXPECT_FALSE(Contains(all[1].lines, "Biegebemessung (GZT) ist hier nicht")) << Dump(all[1].lines);
    EXPECT_TRUE(Contains(all[1].lines, "Spannung im Beton")) << Dump(all[1].lines);
    // The shear table marks the point (a_sb "--", the links computed in a_sbb); the closing says
    // the design is not possible.
    bool zeile = false;
    for (const std::string& l : lines)
      zeile =
          zeile || (l.find("> nicht bemessbar") != std::string::npos && l.find(" -- ") != std::string::npos &&
                    l.find(std::string(" ") + f.a_sb + " ") != std::string::npos);
    EXPECT_TRUE(zeile) << Dump(lines);
    EXPECT_TRUE(Contains(lines, "Die Bemessung ist an mindestens einer Stelle nicht m\x94glich"))
        << Dump(lines);
    EXPECT_TRUE(Contains(lines, "nicht\xCEr\xCEH   gew\x84hrleistet")) << Dump(lines);
  }
}

// High-strength concrete under DIN 1045-1 takes γc = 1.5 γ'c with γ'c = 1/(1.1 - fck/500)
// (5.3.3 (9)) once, and every number of the design follows from the printed γc and f_cd. W1 as a
// 3.6 m cantilever, 20 cm, C100/115 (fck = 100, α = 0.85, parabola-rectangle with
// εc2 = εc2u = -2.2 ‰, n = 1.55 as the material table prints), both editions:
//   γc = 1.5/(1.1 - 0.2) = 1.667 ("1.67"), f_cd = 0.85 · 100/1.6667 = 51.0 MN/m² (9.1.6,
//   Eq. (65)); a second division gave 1.852 and 45.9.
//   Foot, N_Ed = -59.37, M_Ed = -76.06 (printed): d = 15 cm, M_Eds = 76.06 + 59.37 · 0.05 =
//   79.03 kNm/m about the tension steel; the parabola over the whole zone (εc at εc2u) has
//   αR = n/(n + 1) = 0.6078 and its resultant at ka = 1 - (1/2 - 1/((n + 1)(n + 2)))/αR = 0.3592
//   x below the top: αR f_cd x (d - ka x) = M_Eds gives x = 1.775 cm, z = d - ka x = 14.36 cm;
//   F_s = αR f_cd x - |N_Ed| = 0.4909 MN at εs = 2.2 (d - x)/x = 16.4 ‰ on the inclined branch
//   of Bild 27 (f_yd = 434.8, f_td = 456.5, εsu = 25 ‰): σs = 448.3 MN/m², A_s = 10.95 cm²/m
//   (with f_cd = 45.9: x = 1.98 cm).
//   10.3.3 (1), (70) with (70a): v_min = 0.0525/γc · √(κ³ fck) = 0.0315 · √(8 · 100) =
//   0.8910 N/mm² (κ = 2.0), σcd = 59.37/200 = 0.2969: V_Rd,ct = (0.8910 + 0.12 · 0.2969) · 150 =
//   138.99 kN/m (γc = 1.852 gave 0.0284 for 0.0315 and 125.61).
//   10.3.4 (6), (76): V_Rd,max = b_w z αc f_cd/(cot θ + tan θ) = 0.078 · 0.75 · 51.0/(3 + 1/3) ·
//   1000 = 895.05 kN/m (z = max(15 - 2 · 4.2; 15 - 4.2 - 3.0) = 7.80 cm).
TEST_F(CalculatedWall, HighStrengthConcreteTakesItsPartialFactorOnce) {
  for (const int norm : {KW_NORM_DIN_2008, KW_NORM_DIN_2001}) {
    SCOPED_TRACE(norm);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    StbBemop* o = w->Parameter.Stb;
    ASSERT_NE(o, nullptr);
    w->Parameter.Norm = norm;
    w->Wanddicke = 20.0;
    w->Zweiseitig = 0;
    w->Wandhoehe = 3.6;
    w->Knicklaenge = 7.2;
    o->din_beton_pos = Grade_Position(19, false);  // C100/115
    ASSERT_GE(o->din_beton_pos, 0);
    const std::vector<std::string> lines = Report(w);
    const double gamma_c = 1.5 / (1.1 - 100.0 / 500.0), fcd = 0.85 * 100.0 / gamma_c;
    EXPECT_NEAR(fcd, 51.0, 1e-9);
    EXPECT_TRUE(Contains(lines,
                         "Materialsicherheitsbeiwerte: \xC0"
                         "c = 1.67 "))
        << Dump(lines);
    EXPECT_TRUE(Contains(lines,
                         "fck / \xC0"
                         "c = 51.0 MN/m2"))
        << Dump(lines);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    ASSERT_NE(all[1].heading.find("Wandfu"), std::string::npos) << all[1].heading;
    const std::vector<std::string>& fuss = all[1].lines;
    // The bending design from the printed forces.
    const std::vector<std::string> biegung = Section(fuss, "Biegebemessung", "Querkraftbemessung");
    std::vector<double> nm;
    for (const std::string& l : biegung)
      if (l.find("(max A\xCE\\sb\xCEr)") != std::string::npos) nm = Numbers(l);
    ASSERT_GE(nm.size(), 2u) << Dump(biegung);
    const double N = nm[nm.size() - 2], M = nm[nm.size() - 1];
    EXPECT_DOUBLE_EQ(N, -59.37);
    EXPECT_DOUBLE_EQ(M, -76.06);
    const double n = 1.55, aR = n / (n + 1.0), ka = 1.0 - (0.5 - 1.0 / ((n + 1.0) * (n + 2.0))) / aR;
    const double d = 0.15, Meds = (std::fabs(M) - N * (d - 0.10)) / 1000.0;  // MNm/m
    const double A = aR * fcd * ka, B = aR * fcd * d;
    const double x = (B - std::sqrt(B * B - 4.0 * A * Meds)) / (2.0 * A);
    const double z = d - ka * x;
    const double eps_s = 2.2 * (d - x) / x, fyd = 500.0 / 1.15, ftd = 525.0 / 1.15,
                 eps_yd = fyd / 200000.0 * 1000.0;
    const double sigma_s = fyd + (ftd - fyd) * (eps_s - eps_yd) / (25.0 - eps_yd);
    const double As = (aR * fcd * x + N / 1000.0) / sigma_s * 1e4;
    EXPECT_NEAR(x * 100.0, 1.775, 0.001);
    EXPECT_TRUE(Contains(biegung, "Druckzonendicke x = " + Printed_Text(x * 100.0) +
                                      " cm,  innerer Hebelarm z = " + Printed_Text(z * 100.0) + " cm"))
        << Dump(biegung);
    EXPECT_TRUE(Contains(biegung, "A\xCE\\sba\xCEr = " + Printed_Text(As) + " cm")) << Dump(biegung);
    EXPECT_NEAR(As, 10.95, 0.005);
    // The shear block: V_Rd,ct by v_min and V_Rd,max with the printed z and θ.
    const std::vector<std::string> schub = Section(fuss, "Querkraftbemessung", "Rissnachweis");
    PrintedShear v;
    ASSERT_TRUE(Printed_Shear(schub, &v)) << Dump(schub);
    double n_schub = 0.0, v_rd_ct = 0.0;
    ASSERT_TRUE(First_Number_After(schub, ") N\xCE\\Ed\xCEr = ", &n_schub)) << Dump(schub);
    ASSERT_TRUE(First_Number_After(schub, "ohne Querkraftbewehrung V\xCE\\Rd,ct\xCEr = ", &v_rd_ct))
        << Dump(schub);
    EXPECT_TRUE(Contains(schub, "(mit v\xCE\\min\xCEr)")) << Dump(schub);
    const double vmin = 0.0525 / gamma_c * std::sqrt(8.0 * 100.0);
    EXPECT_NEAR(v_rd_ct, (vmin + 0.12 * -n_schub / 200.0) * 150.0, 0.006);
    EXPECT_NEAR(v_rd_ct, 138.99, 0.005);
    // θ = 18.43° is the limit cot θ = 3.0 of 10.3.4 (3).
    EXPECT_DOUBLE_EQ(v.theta, 18.43);
    EXPECT_NEAR(v.V_Rd_max, v.z / 100.0 * 0.75 * fcd / (3.0 + 1.0 / 3.0) * 1000.0, 0.005);
    EXPECT_NEAR(v.V_Rd_max, 895.05, 0.005);
  }
}

// Issue 47: the list of standards is numbered, and every "[n]" the legends cite is the entry of
// that number: W1 and W3 with every print option cite DIN 4085 for their coefficients.
TEST_F(CalculatedWall, StandardsListIsNumberedAsTheLegendsCite) {
  for (const char* name : {"W1", "W3"}) {
    SCOPED_TRACE(name);
    Kellerwand* w = Sample(name);
    ASSERT_NE(w, nullptr);
    All_Print_Options(w);
    Report(w);
    const std::vector<std::string> lines = Split_Lines(ZEV_Report_Text_Utf8(Parse(text)));
    // The numbered entries after the title "Vorschriften".
    std::map<int, std::string> entries;
    bool in_list = false;
    for (const std::string& l : lines) {
      if (l == "Vorschriften") {
        in_list = true;
        continue;
      }
      if (!in_list) continue;
      if (l.rfind("Lastfaktoren", 0) == 0 || l.rfind("Kelleraußenwand", 0) == 0) break;
      if (l.rfind("[", 0) == 0) entries[std::atoi(l.c_str() + 1)] = l.substr(l.find(']') + 2);
    }
    ASSERT_FALSE(entries.empty());
    int expected = 1;
    for (const auto& [number, entry] : entries) EXPECT_EQ(number, expected++) << entry;
    int citations = 0;
    static const std::regex cited("\\[([0-9]+)\\] (Abschn\\.|Abschnitt)");
    for (const std::string& l : lines) {
      std::smatch m;
      if (!std::regex_search(l, m, cited)) continue;
      ++citations;
      const int number = std::stoi(m[1]);
      ASSERT_TRUE(entries.count(number)) << "cited [" << number << "] is not in the list: " << l;
      if (l.find("Gl.(7)") != std::string::npos) {
        EXPECT_EQ(entries[number].rfind("DIN 4085", 0), 0u) << entries[number];
      }
    }
    EXPECT_GT(citations, 0);
  }
}

}  // namespace

namespace {

using namespace report_test;

// Walls calculated one after the other in one process: each report and error list is byte for
// byte the one a fresh start gives (the resets of every library before that wall alone). A
// concrete wall after a masonry one and back, and the other standard between, so that a value
// one run leaves behind in any library shows in the next report.
TEST_F(CalculatedWall, SampleWallsInOneProcessReportAsInAFreshStart) {
  const std::vector<std::string> names = {"W1", "W3", "W2", "W1", "W3"};
  struct Files {
    std::string report, errors;
  };
  const auto run = [&](const std::string& name) {
    Kellerwand* w = Sample(name);
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return Files{};
    Report(w);
    return Files{text, Read_File(dir / "W1_01.ERR")};
  };
  std::map<std::string, Files> fresh;
  for (const char* name : {"W1", "W2", "W3"}) {
    TearDown();
    SetUp();
    fresh[name] = run(name);
    ASSERT_FALSE(fresh[name].report.empty()) << name;
  }
  ASSERT_NE(fresh["W1"].report, fresh["W3"].report);
  TearDown();
  SetUp();
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i + 1) + ": " + names[i]);
    const Files again = run(names[i]);
    EXPECT_TRUE(again.report == fresh[names[i]].report) << "the report differs from a fresh start's";
    EXPECT_EQ(again.errors, fresh[names[i]].errors);
  }
}

// Each serviceability check at a check point prints the forces it used: the crack check under
// load "maßgebende Schnittgrößenkombination (max ste A_s)" and the stress check
// "(max σ_s)", each with the N_Ed and M_Ed its values came from (they were left out, so the
// printed stresses could not be followed). W1 by hand: its variable action (the surcharge) has
// ψ0 = ψ1 = ψ2 = 1.0, so the quasi-permanent and the rare combination are both g + p, the sum
// of the characteristic loads. At the head (hinged) that is the storey load V = 35.00 kN/m and
// no moment; at the foot the reactions table's g + p row: B_z = −57.83 − 0.62 = −58.45 kN/m
// (the normal force) and M_B = 7.77 + 1.72 = 9.49 kNm/m (the surcharge's E_v = 0.62 kN/m and
// M_B = 1.72 kNm/m at W1's share μ = 0.5 of at-rest pressure, see
// ConcreteChecksShowTheDesignsValues).
TEST_F(CalculatedWall, ServiceabilityChecksPrintTheForcesTheyUsed) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_NE(r.stb_punkte, nullptr);
  const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
  ASSERT_EQ(all.size(), 3u) << Dump(lines);
  const std::string words = "maßgebende Schnittgrößenkombination (max "_cp;
  const std::string crack_key = words + "ste A\xCE\\s\xCEr) N\xCE\\" "Ed\xCEr = ";
  const std::string stress_key = words + "\xCC\xCE\\s\xCEr) N\xCE\\" "Ed\xCEr = ";
  for (const PointSection& s : all) {
    SCOPED_TRACE(s.heading);
    const int p = Point_Of_Heading(r, s.heading, w->Freihoehe);
    ASSERT_GE(p, 0);
    const StbPunktErgebnis& x = r.stb_punkte[p];
    // One line of each, in its check's part of the point, ending as the record's forces.
    const std::vector<std::string> crack = Section(s.lines, "Rissnachweis (GZG", "Spannungsnachweis (GZG");
    const std::vector<std::string> stress = Section(s.lines, "Spannungsnachweis (GZG", "Zusammenfassung");
    std::vector<double> n_crack, n_stress;
    for (const std::string& l : crack)
      if (Trimmed(l).compare(0, crack_key.size(), crack_key) == 0) n_crack = Numbers(l);
    for (const std::string& l : stress)
      if (Trimmed(l).compare(0, stress_key.size(), stress_key) == 0) n_stress = Numbers(l);
    EXPECT_EQ(n_crack, (std::vector<double>{Printed(x.riss_werte.N_Ed), Printed(x.riss_werte.M_Ed)})) << Dump(crack);
    EXPECT_EQ(n_stress, (std::vector<double>{Printed(x.spannungs_werte.N_Ed), Printed(x.spannungs_werte.M_Ed)}))
        << Dump(stress);
    if (p == 0) {
      EXPECT_EQ(n_crack, (std::vector<double>{-35.00, 0.00}));
      EXPECT_EQ(n_stress, (std::vector<double>{-35.00, 0.00}));
    }
    if (p == r.n_punkte - 1) {
      ASSERT_EQ(n_crack.size(), 2u);
      ASSERT_EQ(n_stress.size(), 2u);
      EXPECT_NEAR(n_crack[0], -58.45, 0.005);
      EXPECT_NEAR(std::fabs(n_crack[1]), 9.49, 0.005);
      EXPECT_NEAR(n_stress[0], -58.45, 0.005);
      EXPECT_NEAR(std::fabs(n_stress[1]), 9.49, 0.005);
    }
  }
}

}  // namespace

namespace {

using namespace report_test;

// W2 of examples/ with the annex set `set` named after "ACTIV_NADNAME" in place of
// "Deutschland", read as the program reads a wall.
class RecommendedValuesW2 : public CalculatedWall {
 protected:
  Kellerwand* W2_With_Set(const std::string& set) {
    std::string text = Read_File(Examples / "W2" / "W2_01.INP");
    const std::string deutschland = "\xae" "Deutschland" "\xaf";
    const std::size_t k = text.find(deutschland);
    EXPECT_NE(k, std::string::npos);
    if (k == std::string::npos) return nullptr;
    text.replace(k, deutschland.size(), "\xae" + set + "\xaf");
    const fs::path path = dir / "W2_set.INP";
    {
      std::ofstream out(path, std::ios::binary);
      out << text;
    }
    Reset_StbBemop_Material_Refresh();
    Set_MwBemop_Norm(MW_NORM_EC6);
    Init_Nad_Modul();
    FILE* f = std::fopen(path.c_str(), "r");
    EXPECT_NE(f, nullptr);
    if (!f) return nullptr;
    Kellerwand* w = New_Wall();
    EXPECT_EQ(Read_Kellerwand(f, w), 0) << Messages();
    std::fclose(f);
    return w;
  }
  // The lines of the check points, from the first heading to the closing summary's verdict.
  static std::vector<std::string> Check_Lines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const PointSection& s : Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung")) {
      out.push_back(s.heading);
      out.insert(out.end(), s.lines.begin(), s.lines.end());
    }
    return out;
  }
};

// Issue 60: W2 under the Eurocode's recommended values ("EC-Standardparameter") is designed
// and checked at every point, with numbers that follow from the standard by hand:
// - the wall minimum at the foot (EN 1992-1-1 9.6.2 (1): ½ · 0.002 · 2500 cm² = 2.50 cm²/m on
//   each face; the foot moment stretches the outer face (a): 9.2.1.1 (1) through 9.3.1.1 (1),
//   max(0.26 · 2.2104/500 · 100 · 20 = 2.30, 0.0013 · 100 · 20 = 2.60) = 2.60 cm²/m), each with
//   its rule named; at the head (compressed throughout) the wall's 2.50 on both faces;
// - the minimum reinforcement for centric restraint (7.3.2 (2)): Ø16, wk 0.3, kzt 0.65,
//   fct,eff = 0.65 · 2.2104 = 1.4368, k = 1.0, kc = 1.0, Act = 1250 cm² per face;
//   φs* = 16 · 2.9/1.4368 · 8 · 5/25 = 51.67 mm (7.7N) lies beyond Table 7.2N; the table
//   continued by φs* ∝ 1/σs² from its largest diameter (40 mm at 120 N/mm² in the row of
//   wk 0.3; the relation of 7.3.4 the table rests on): σs = 120 · √(40/51.67) = 105.58 N/mm²,
//   As,min = 1.4368 · 1250/105.58 = 17.01 cm²/m per face at every point, the foot of the
//   foot-restrained wall included (7.3.2 (2) has no factor for the position over the height);
// - no failure anywhere: no "nicht bemessbar", no "nicht ermittelbar", no code printed as an
//   area ("-1.00"), no verdict of failure; the closing summary gives the largest reinforcement.
TEST_F(RecommendedValuesW2, DesignedAndCheckedEverywhereWithTheRulesNamed) {
  Kellerwand* w = W2_With_Set(NAD_NAME_EC);
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(Get_Nad_Name(), NAD_NAME_EC);
  const std::vector<std::string> lines = Report(w);
  ASSERT_EQ(Get_Nad_Ec2()->basis, 0);
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("nicht bemessbar"), std::string::npos) << l;
    EXPECT_EQ(l.find("nicht ermittelbar"), std::string::npos) << l;
    EXPECT_EQ(l.find("-1.00"), std::string::npos) << l;
    EXPECT_EQ(l.find("ist hier nicht m\x94glich"), std::string::npos) << l;
    if (l.find("gew\x84hrleistet") != std::string::npos) {
      EXPECT_EQ(l.find("nicht"), std::string::npos) << l;
    }
  }
  // A concrete wall closes with its largest reinforcement (no verdict line unless it fails).
  EXPECT_TRUE(Contains(lines, "maximale Bewehrung")) << Dump(lines);

  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_NE(r.stb_punkte, nullptr);
  const double sigma = 120.0 * std::sqrt(40.0 / (16.0 * 2.9 / (0.65 * 2.2104) * 8.0 * 5.0 / 25.0));
  EXPECT_NEAR(sigma, 105.58, 0.005);
  EXPECT_NEAR(0.65 * 2.2104 * 1250.0 / sigma, 17.01, 0.005);
  int kopf = 0, fuss = 0;
  for (const PointSection& s : Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung")) {
    const int p = Point_Of_Heading(r, s.heading, w->Freihoehe);
    const bool am_kopf = p == 0, am_fuss = p == r.n_punkte - 1;
    if (!am_kopf && !am_fuss) continue;
    SCOPED_TRACE(s.heading);
    (am_kopf ? kopf : fuss)++;
    bool minimum = false, zwang = false, regel = false;
    for (std::size_t k = 0; k < s.lines.size(); ++k) {
      const std::string& l = s.lines[k];
      if (l.find("Mindestbewehrung min A\xCE\\" "sbi") != std::string::npos) {
        minimum = true;
        EXPECT_EQ(Numbers(l), (std::vector<double>{2.50, am_fuss ? 2.60 : 2.50})) << l;
        const std::size_t wand = l.find("(Wand)"), rechts = l.rfind(am_fuss ? "(Zugzone)" : "(Wand)");
        EXPECT_NE(wand, std::string::npos) << l;
        EXPECT_NE(rechts, std::string::npos) << l;
        EXPECT_LT(wand, rechts) << l;
      }
      // The minimum of the stretched outer face at the foot is the reinforcement there
      // (EN 1992-1-1, 9.2.1.1 (1), Eq. (9.1N) with f_yk: 2.60 cm²/m, above); the statically
      // required area stays what the forces need, below it.
      if (am_fuss && l.find("statisch erforderliche Bewehrung") != std::string::npos) {
        const std::vector<double> a = Numbers(l);
        ASSERT_GE(a.size(), 2u) << l;
        EXPECT_LT(a.back(), 2.60 - 0.005) << l;
      }
      if (am_fuss && l.find("Grundbewehrung A\xCE\\" "s0i") != std::string::npos) {
        EXPECT_EQ(Numbers(l), (std::vector<double>{2.50, 2.60})) << l;
      }
      if (l.find("Mindestbewehrung min A\xCE\\" "si\xCEr") != std::string::npos) {
        zwang = true;
        // With the factor k it takes: EN 1992-1-1, 7.3.2 (2), h = 250 mm ≤ 300 mm: k = 1.0.
        const double As = 17.01;
        EXPECT_EQ(Numbers(l), (std::vector<double>{As, As, 1.00})) << l;
      }
      // The stress stands on its own line; below it the table it comes from and the point the
      // table was continued from, so that the stress follows from the printed numbers:
      // σs = σR · √(φR/φs*) = 120 · √(40/51.67) = 105.58, not 125.91 from Table 7.2N's own last
      // cell (160 N/mm², 32 mm).
      if (l.find("zul\x84ssige Stahlspannung") != std::string::npos && k + 2 < s.lines.size()) {
        regel = true;
        const std::vector<double> sigma_s = Numbers(l);
        ASSERT_EQ(sigma_s.size(), 2u) << l;
        EXPECT_EQ(sigma_s[0], 105.58) << l;
        const std::string& tabelle = s.lines[k + 1];
        EXPECT_NE(tabelle.find("(Grenzdurchmesser nach Tab. 7.2N, erweitert bis \xCC\xCE\\s\xCEr = 30 MN/m"),
                  std::string::npos)
            << tabelle;
        EXPECT_NE(tabelle.find("und w\xCE\\k\xCEr = 0.1 mm,"), std::string::npos) << tabelle;
        const std::string& punkt = s.lines[k + 2];
        ASSERT_NE(punkt.find("fortgesetzt ab"), std::string::npos) << punkt;
        const std::vector<double> start = Numbers(punkt);  // φR, σR, then the exponent of 1/σs²
        ASSERT_GE(start.size(), 2u) << punkt;
        EXPECT_NEAR(start[1] * std::sqrt(start[0] / (16.0 * 2.9 / (0.65 * 2.2104) * 8.0 * 5.0 / 25.0)), sigma_s[0],
                    0.005)
            << punkt;
        EXPECT_GT(160.0 * std::sqrt(32.0 / 51.67) - sigma_s[0], 20.0);
      }
    }
    EXPECT_TRUE(minimum && zwang && regel) << Dump(s.lines);
  }
  EXPECT_EQ(kopf, 1);
  EXPECT_GE(fuss, 1);
}

// W2 when the file of "Deutschland" is missing: designed with the program's own values of the
// German annex, the same check points line by line as with the shipped file, never the
// recommended values under the German name. By hand at the head (EN 1992-1-1 6.2.2 (1) with
// DIN EN 1992-1-1/NA: C20/25, γc = 1.5, h = 25 cm, d = 20 cm, bw = 1 m, NEd = −45 kN/m):
// k = 1 + √(200/200) = 2.0, σcp = 0.045/0.25 = 0.18 MN/m², vmin = (0.0525/1.5) · 2.0^3/2 ·
// 20^1/2 = 0.4427 MN/m² (governs: CRd,c = 0.15/1.5 gives 0.10 · 2.0 · (100 · 0.00094 · 20)^1/3
// = 0.2468), k1 = 0.12: VRd,c = (0.4427 + 0.12 · 0.18) · 0.20 · 1000 = 92.86 kN/m; the
// recommended k1 = 0.15 would give (0.4427 + 0.15 · 0.18) · 0.20 · 1000 = 93.94 kN/m.
TEST_F(RecommendedValuesW2, MissingGermanSetFileDesignsWithTheGermanValues) {
  const fs::path data = dir / "DATA";
  fs::copy(fs::path(KELLERWAND_SOURCE_DIR) / "data" / "DATA", data, fs::copy_options::recursive);
  ::setenv("DATA", data.c_str(), 1);
  Reset_Nad_Modul();
  Kellerwand* w = Sample("W2");
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> ausgeliefert = Check_Lines(Report(w));
  ASSERT_EQ(Nad_Eingebaut(), 0);
  ASSERT_STREQ(Get_Nad_Bericht_Name(), "Deutschland");

  // the program's data folder without the file
  fs::remove(data / "NAD" / "Deutschland.NAD");
  Reset_Nad_Modul();
  Kellerwand* v = Sample("W2");
  ASSERT_NE(v, nullptr);
  const std::vector<std::string> ersatz = Report(v);
  ::unsetenv("DATA");
  EXPECT_EQ(Nad_Nicht_Gelesen(), 0);
  EXPECT_EQ(Nad_Eingebaut(), 1);
  EXPECT_STREQ(Get_Nad_Werte_Name(), NAD_NAME_DEUTSCHLAND);
  EXPECT_TRUE(Contains(ersatz, "NA: Deutschland (Programmwerte, Datei fehlt)")) << Dump(ersatz);
  EXPECT_EQ(Get_Nad_Ec2()->basis, NAD_CODE_DEUTSCHLAND);
  EXPECT_EQ(Check_Lines(ersatz), ausgeliefert) << Dump(ersatz);
  const double vmin = 0.0525 / 1.5 * std::pow(2.0, 1.5) * std::sqrt(20.0);
  EXPECT_NEAR(vmin, 0.4427, 5e-5);
  EXPECT_NEAR((vmin + 0.12 * 0.045 / 0.25) * 0.20 * 1000.0, 92.86, 0.005);
  bool gefunden = false;
  for (const PointSection& p : Point_Sections(ersatz, "\xCEHNachweise ", "maximale Bewehrung")) {
    if (p.heading.find("Wandkopf") == std::string::npos) continue;
    for (const std::string& l : p.lines)
      if (l.find("ohne Querkraftbewehrung") != std::string::npos) {
        gefunden = true;
        EXPECT_EQ(Numbers(l).at(0), 92.86) << l;
      }
  }
  EXPECT_TRUE(gefunden) << Dump(ersatz);
}

// The bending design of the 1 m strip by hand, tension reinforcement on one face (EN 1992-1-1
// 6.1; DIN 1045-1 10.2): the steel at the end of its rising branch, ε_s = ε_su = 25 ‰, σ_s = f_td
// = k f_yk / γ_s = 525 / 1.15 = 456.5 MN/m² (EN 1992-1-1 3.2.7 (2) a), Fig. 3.8: the inclined top
// branch up to the strain limit; B500A), the concrete by the parabola-rectangle diagram (3.1.7
// (1), Fig. 3.3: ε_c2 = 2 ‰, ε_cu2 = 3.5 ‰, n = 2) at the strain ε_c that carries the moment
// about the steel, M_Eds = |M_Ed| − N_Ed (d − h/2): x = ε_c / (ε_c + ε_s) d; α_R = ε_c/2 − ε_c²/12,
// k_a = (8 − ε_c) / (4 (6 − ε_c)) up to 2 ‰, α_R = 1 − 2 / (3 ε_c), k_a = (ε_c (3 ε_c − 4) + 2)
// / (2 ε_c (3 ε_c − 2)) beyond; F_c = α_R x f_cd, z = d − k_a x, F_c z = M_Eds; A_s = (F_c + N_Ed)
// / σ_s. N_Ed in kN/m (negative: compression), M_Ed in kNm/m, d and h in cm, f_cd in MN/m²; x, z
// in cm, A_s in cm²/m (negative: the forces need no steel).
struct Bending_Hand {
  double x, z, A_s;
};
Bending_Hand Bending_By_Hand(double N, double M, double d, double h, double f_cd) {
  const double m_eds = std::fabs(M) - N * (d - h / 2.0) / 100.0;
  double lo = 0.0, hi = 3.5, x = 0.0, z = 0.0, f_c = 0.0;
  for (int i = 0; i < 100; ++i) {
    const double e = 0.5 * (lo + hi);
    const double a_r = e <= 2.0 ? e / 2.0 - e * e / 12.0 : 1.0 - 2.0 / (3.0 * e);
    const double k_a = e <= 2.0 ? (8.0 - e) / (4.0 * (6.0 - e)) : (e * (3.0 * e - 4.0) + 2.0) / (2.0 * e * (3.0 * e - 2.0));
    x = e / (e + 25.0) * d;
    z = d - k_a * x;
    f_c = a_r * x / 100.0 * f_cd * 1000.0;
    (f_c * z / 100.0 > m_eds ? hi : lo) = e;
  }
  return {x, z, (f_c + N) / (525.0 / 1.15 / 10.0)};
}

// Each statically required area stands beside the forces that need it: at the foot of W2 (EN
// 1992-1-1; h = 25 cm, d = 20 cm, C20/25) the outer face's area, the N_Ed and M_Ed printed above
// it, and x and z below it all belong to one combination, and every row of the table by depth
// prints the combination of its face with the larger statically required area. The foot by hand
// (the loads as tests/app/e2e_whole_run.sh derives them: G = 45 + 25 · 0.25 · 2.60 = 61.25 kN/m,
// E_v = 2.53 (soil), 1.19 kN/m (surcharge, 10 kN/m²), M_Ed = 1.35 (6.451 + 1.223) + 1.5 · 2.978 =
// 14.83 kNm/m): the least compression needs the most steel, the vertical permanent loads
// favourable (EN 1990 Table A1.2(B): γ_G,inf = 1.0), E_v unfavourable with the earth pressure it
// belongs to (1.35), the surcharge's 1.5: N_Ed = −(61.25 + 1.35 · 2.53 + 1.5 · 1.19) = −66.45
// kN/m. With f_cd = α_cc f_ck / γ_c:
//   recommended values (α_cc = 1.0, f_cd = 13.33 MN/m²): M_Eds = 14.83 + 66.45 · 0.075 = 19.81
//     kNm/m, ε_c = 1.678 ‰, x = 1.26 cm, z = 19.54 cm, F_c = 101.40 kN/m, A_sba = (101.40 −
//     66.45) / 45.65 = 0.77 cm²/m. (The combination with γ_G,sup = 1.35, N_Ed = −87.89, needs
//     (109.78 − 87.89) / 45.65 = 0.48 at x = 1.32, z = 19.51: it is not the one of 0.77.)
//   German annex and DIN 1045-1 (α = 0.85, f_cd = 11.33 MN/m²): ε_c = 1.872 ‰, x = 1.39 cm,
//     z = 19.48 cm, F_c = 101.70 kN/m, A_sba = 0.77 cm²/m.
//   recommended values, head load 0: G = 16.25 kN/m, N_Ed = −(16.25 + 1.35 · 2.53 + 1.5 · 1.19)
//     = −21.45 kN/m: M_Eds = 16.44 kNm/m, x = 1.12 cm, z = 19.59 cm, A_sba = (83.90 − 21.45) /
//     45.65 = 1.37 cm²/m.
//   recommended values, surcharge 60 kN/m² (E_v,p = 6 · 1.19 = 7.16 kN/m, M_p = 6 · 2.978 = 17.87
//     kNm/m): N_Ed = −(61.25 + 1.35 · 2.53 + 1.5 · 7.16) = −75.41 kN/m, M_Ed = 1.35 · 7.674 + 1.5
//     · 17.87 = 37.16 kNm/m, M_Eds = 42.82 kNm/m, ε_c = 3.019 ‰ (beyond 2 ‰: α_R = 0.7792, k_a =
//     0.4052), x = 2.15 cm, z = 19.13 cm, F_c = 223.85 kN/m, A_sba = (223.85 − 75.41) / 45.65 =
//     3.25 cm²/m (the control: this foot printed a consistent pair before).
//   The table's row at 2.32 m (recommended values) by the same rule: N_Ed = −65.66, M_Ed = −12.03:
//     M_Eds = 16.95 kNm/m, x = 1.15 cm, z = 19.59 cm, A_sba = (86.56 − 65.66) / 45.65 = 0.46 cm²/m
//     (beside the combination with γ_G,sup, −86.92 / −12.03, it stood before: that one needs 0.17).
TEST_F(RecommendedValuesW2, EachStaticallyRequiredAreaStandsBesideTheForcesThatNeedIt) {
  struct Fall {
    const char* name;
    const char* set;   // annex set, null: the Eurocode as shipped; "DIN": DIN 1045-1
    double head_load;  // kN/m
    double surcharge;  // kN/m²
    double f_cd;       // MN/m²
    double N_Ed, M_Ed, x, z, A_sba;  // the foot by hand
    bool row_2_32;                   // the row at 2.32 m by hand
  };
  const Fall faelle[] = {
      {"recommended values", NAD_NAME_EC, 45.0, 10.0, 20.0 / 1.5, -66.45, -14.83, 1.26, 19.54, 0.77, true},
      {"German annex", nullptr, 45.0, 10.0, 0.85 * 20.0 / 1.5, -66.45, -14.83, 1.39, 19.48, 0.77, false},
      {"DIN 1045-1", "DIN", 45.0, 10.0, 0.85 * 20.0 / 1.5, -66.45, -14.83, 1.39, 19.48, 0.77, false},
      {"recommended values, head load 0", NAD_NAME_EC, 0.0, 10.0, 20.0 / 1.5, -21.45, -14.83, 1.12, 19.59, 1.37,
       false},
      {"recommended values, surcharge 60", NAD_NAME_EC, 45.0, 60.0, 20.0 / 1.5, -75.41, -37.16, 2.15, 19.13, 3.25,
       false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const bool din = f.set != nullptr && std::string(f.set) == "DIN";
    Kellerwand* w = f.set != nullptr && !din ? W2_With_Set(f.set) : Sample("W2");
    ASSERT_NE(w, nullptr);
    if (din) w->Parameter.Norm = KW_NORM_DIN_2008;
    All_Print_Options(w);
    ASSERT_GE(w->Lasten.WandlastAnzahl, 1);
    w->Lasten.Wandlast[0].V = f.head_load;
    w->Lasten.AuflastWert[0] = f.surcharge;
    const std::vector<std::string> lines = Report(w);
    const auto hand = [&](double N, double M) { return Bending_By_Hand(N, M, 20.0, 25.0, f.f_cd); };
    // The foot: its pair, the area of the outer face, x and z.
    const std::vector<PointSection> punkte = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    const auto fuss = std::find_if(punkte.begin(), punkte.end(),
                                   [](const PointSection& p) { return p.heading.find("am Wandfu") != std::string::npos; });
    ASSERT_NE(fuss, punkte.end()) << Dump(lines);
    const std::vector<std::string> biegung = Section(fuss->lines, "Biegebemessung", "Querkraftbemessung");
    double n = 0.0, m = 0.0, a_i = -1.0, a_a = -1.0, x = 0.0, z = 0.0;
    ASSERT_TRUE(First_Number_After(biegung, "(max A\xCE\\sb\xCEr) N\xCE\\" "Ed\xCEr =", &n)) << Dump(biegung);
    ASSERT_TRUE(First_Number_After(biegung, "M\xCE\\" "Ed\xCEr =", &m));
    ASSERT_TRUE(First_Number_After(biegung, "A\xCE\\sbi\xCEr =", &a_i));
    ASSERT_TRUE(First_Number_After(biegung, "A\xCE\\sba\xCEr =", &a_a));
    ASSERT_TRUE(First_Number_After(biegung, "Druckzonendicke x =", &x));
    ASSERT_TRUE(First_Number_After(biegung, "innerer Hebelarm z =", &z));
    EXPECT_NEAR(n, f.N_Ed, 0.0051) << Dump(biegung);
    EXPECT_NEAR(m, f.M_Ed, 0.0051);
    EXPECT_EQ(a_i, 0.0);
    EXPECT_NEAR(a_a, f.A_sba, 0.0051);
    const Bending_Hand fh = hand(n, m);
    EXPECT_NEAR(a_a, fh.A_s, 0.01) << "N_Ed " << n << ", M_Ed " << m;
    EXPECT_NEAR(x, fh.x, 0.01);
    EXPECT_NEAR(z, fh.z, 0.01);
    EXPECT_NEAR(x, f.x, 0.0051);
    EXPECT_NEAR(z, f.z, 0.0051);
    // The table by depth (reinforced, with fire columns or without): z, A_si, A_sa, ρ, A_s0i,
    // A_s0a, ΔA_si, ΔA_sa, A_sbi, A_sba, min A_si, min A_sa, [A_sfii, A_sfia,] d, x, z, N_Ed,
    // M_Ed. A row whose one face needs steel prints that face's combination: its area, x and z
    // follow from the row's N_Ed and M_Ed; a row where no face needs steel has a combination that
    // needs none.
    int zeilen = 0;
    bool zeile_2_32 = !f.row_2_32;
    for (const std::string& l : Lines_Between(lines, "Biege- und Schubbemessung", "statisch erforderliche Bewehrung,")) {
      const std::vector<double> v = Numbers(l);
      if (v.size() != 17 && v.size() != 19) continue;
      const std::size_t k = v.size() - 5;
      const double r_i = v[8], r_a = v[9], r_x = v[k + 1], r_z = v[k + 2], r_n = v[k + 3], r_m = v[k + 4];
      if (r_i > 0.005 && r_a > 0.005) continue;
      ++zeilen;
      if (f.row_2_32 && v[0] == 2.32) {
        zeile_2_32 = true;
        EXPECT_EQ(std::vector<double>({r_a, r_x, r_z, r_n, r_m}), std::vector<double>({0.46, 1.15, 19.59, -65.66, -12.03}))
            << l;
      }
      const Bending_Hand h = hand(r_n, r_m);
      const double flaeche = r_m > 0.0 ? r_i : r_a;
      EXPECT_EQ(r_m > 0.0 ? r_a : r_i, 0.0) << l;
      EXPECT_NEAR(flaeche, std::max(h.A_s, 0.0), 0.01) << "the row's area from its N_Ed " << r_n << ", M_Ed " << r_m
                                                       << ":\n" << l;
      if (h.A_s > 0.005) {
        EXPECT_NEAR(r_x, h.x, 0.01) << l;
        EXPECT_NEAR(r_z, h.z, 0.01) << l;
      }
    }
    EXPECT_GT(zeilen, 10) << Dump(lines);
    EXPECT_TRUE(zeile_2_32);
  }
}

}  // namespace

namespace {

using namespace report_test;

// The list of standards names what the report used: the combinations of DIN 1055-100 (the list
// of actions cites its Annex A) for a wall to DIN; the tables of the simplified fire check when
// the wall's fire box is ticked, DIN 4102-4 with DIN 4102-22 (Table 35 with α1 on the basis of
// partial factors) for DIN 1045-1, EN 1992-1-2 (Table 5.4) for EN 1992-1-1, whose German edition
// and national annex only with the German set: the recommended values cite "EN 1992-1-2".
class StandardsListOfW : public RecommendedValuesW2 {
 protected:
  // The list's entries (with their continuation lines) and the text before the list.
  std::vector<std::string> Entries(Kellerwand* w, std::string* before) {
    All_Print_Options(w);
    Report(w);
    std::vector<std::string> entries;
    bool in = false;
    before->clear();
    for (const std::string& l : Split_Lines(ZEV_Report_Text_Utf8(Parse(text)))) {
      if (l == "Vorschriften") in = true;
      if (!in) {
        *before += l + "\n";
        continue;
      }
      if (l.rfind("[", 0) == 0) entries.push_back(l.substr(l.find(']') + 2));
      else if (l.rfind("Lastfaktoren", 0) == 0) break;
    }
    return entries;
  }
  static bool Listed(const std::vector<std::string>& entries, const std::string& start) {
    return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) { return e.rfind(start, 0) == 0; });
  }
};

TEST_F(StandardsListOfW, NamesTheActionsAndTheFireTablesUsed) {
  std::string before;
  // W1 (DIN 1045-1) without and with the fire box.
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  std::vector<std::string> e = Entries(w, &before);
  EXPECT_NE(before.find("DIN 1055-100, Anhang A"), std::string::npos);
  EXPECT_TRUE(Listed(e, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:")) << Dump(e);
  EXPECT_FALSE(Listed(e, "DIN 4102")) << Dump(e);
  w = Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Parameter.Stb->din_querschnittsausnutzung = 1;
  e = Entries(w, &before);
  EXPECT_NE(before.find("DIN 4102, Teil 4, Tabelle 35"), std::string::npos);
  EXPECT_TRUE(Listed(e, "DIN 4102-4 Brandverhalten von Baustoffen und Bauteilen - Teil 4:")) << Dump(e);
  EXPECT_TRUE(Listed(e, "DIN 4102-22 Brandverhalten von Baustoffen und Bauteilen - Teil 22:")) << Dump(e);
  EXPECT_FALSE(Listed(e, "EN 1992-1-2")) << Dump(e);

  // W3 (EN 1996-1-1): the Eurocodes of actions, no DIN 1055-100 and no fire table.
  w = Sample("W3");
  ASSERT_NE(w, nullptr);
  e = Entries(w, &before);
  EXPECT_EQ(before.find("DIN 1055-100"), std::string::npos);
  EXPECT_FALSE(Listed(e, "DIN 1055-100 ")) << Dump(e);
  EXPECT_TRUE(Listed(e, "EN 1990, Eurocode 0")) << Dump(e);
  EXPECT_FALSE(Listed(e, "DIN 4102")) << Dump(e);

  // W2 (EN 1992-1-1) with the fire box: the German set cites the German edition and lists the
  // annex; the recommended values cite the Eurocode and list no annex. No DIN 1055-100 under
  // the Eurocodes (EN 1990 gives the combinations).
  for (const char* set : {"Deutschland", NAD_NAME_EC}) {
    SCOPED_TRACE(set);
    const bool deutschland = std::string(set) == "Deutschland";
    w = W2_With_Set(set);
    ASSERT_NE(w, nullptr);
    w->Parameter.Stb->ec_querschnittsausnutzung = 1;
    e = Entries(w, &before);
    EXPECT_TRUE(Listed(e, "EN 1992-1-2, Eurocode 2:")) << Dump(e);
    EXPECT_EQ(Listed(e, "EN 1992-1-2/NA"), deutschland) << Dump(e);
    EXPECT_FALSE(Listed(e, "DIN 1055-100")) << Dump(e);
    EXPECT_FALSE(Listed(e, "DIN 4102")) << Dump(e);
    EXPECT_NE(before.find(deutschland ? "DIN EN 1992-1-2, Tabelle 5.4" : "EN 1992-1-2, Tabelle 5.4"), std::string::npos)
        << before;
    EXPECT_EQ(before.find("DIN EN 1992-1-2") != std::string::npos, deutschland);
  }
}

}  // namespace

namespace {

using namespace report_test;

// The minimum shear reinforcement of a wall that needs links (a plate: 0.6 ρ_w,min, DIN 1045-1,
// 13.3.3 (2), ρ_w,min = 0.16 f_ctm / f_yk of Table 29): W1 in C50/60 (f_ctm = 4.072 MN/m²) under a
// surcharge of 157 kN/m² needs links at the foot; V_Ed / (z f_yd cot θ) = 7.62 cm²/m² lies below
// a_sw,min = 10 · 0.6 · (0.16 · 4.072/500) · 1000 = 7.82 cm²/m², so the minimum governs and the
// block says so. Every combination that needs links then takes the same 7.82: the block shows the
// one of the larger N_Ed (then the larger V_Ed), which needs links itself ("V_Ed > V_Rd,ct").
// W1 under 91 kN/m² needs 4.88 > 4.24 cm²/m²: the minimum does not govern (V_Ed and a_sb by hand
// in WallThatNeedsLinksTakesTheSlabMinimum).
// The combination shown at the foot and its V_Rd,ct (10.3.3 (1), (70a), v_min governs, d = 250 mm,
// κ = 1.8944): N_Ed = −(58.60 + 1.5 · 0.1233 q), the permanent part and the surcharge's E_v per
// kN/m², 0.5 · (0.2506 · tan 21.67° · 1.20 + 0.2794 · tan 20° · 1.25) = 0.1233 kN/m (at-rest
// share inclined by δ0 = 0). C50/60, v_min = 0.035 · 1.8944 · √(1.8944 · 50) = 0.64530 N/mm²,
// N_Ed = −87.64, σ_cd = 0.2921: V_Rd,ct = (0.64530 + 0.12 · 0.2921) · 250 = 170.09 < V_Ed =
// 176.86 kN/m; C20/25 under 91 kN/m²: N_Ed = −75.43, σ_cd = 0.2514: V_Rd,ct = (0.40813 +
// 0.0302) · 250 = 109.58 < V_Ed = 113.32 kN/m (both read "V_Ed ≤ V_Rd,ct" beside links before).
TEST_F(CalculatedWall, ShearBlockSaysWhenTheMinimumGoverns) {
  struct Fall {
    int grade;
    double surcharge;
    const char* a_sb;
    bool minimum;
    const char* kombination;
    const char* v_rd_ct;
  };
  for (const Fall& f : {Fall{13, 157.0, "7.82", true, "-87.64", "170.09"},
                        Fall{-1, 91.0, "4.88", false, "-75.43", "109.58"}}) {
    SCOPED_TRACE(f.surcharge);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    if (f.grade >= 0) {
      StbBemop* o = w->Parameter.Stb;
      ASSERT_NE(o, nullptr);
      o->din_beton_pos = Grade_Position(f.grade, false);
      ASSERT_GE(o->din_beton_pos, 0);
    }
    w->Lasten.AuflastWert[0] = f.surcharge;
    const std::vector<std::string> lines = Report(w);
    const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
    ASSERT_GE(all.size(), 2u) << Dump(lines);
    const std::vector<std::string> fuss = Section(all[1].lines, "Querkraftbemessung", "Rissnachweis");
    EXPECT_TRUE(
        Contains(fuss, std::string("(max a\xCE\\sb\xCEr) N\xCE\\Ed\xCEr = ") + f.kombination + " kN/m"))
        << Dump(fuss);
    EXPECT_TRUE(
        Contains(fuss, std::string("V\xCE\\Rd,ct\xCEr = ") + f.v_rd_ct + " kN/m (mit v\xCE\\min\xCEr)"))
        << Dump(fuss);
    EXPECT_TRUE(Contains(fuss, "V\xCE\\Ed\xCEr > V\xCE\\Rd,ct\xCEr")) << Dump(fuss);
    EXPECT_FALSE(Contains(fuss, "V\xCE\\Ed\xCEr \xF3 V\xCE\\")) << Dump(fuss);
    if (f.minimum) {
      EXPECT_TRUE(Contains(fuss, std::string("Schubbewehrung a\xCE\\sb\xCEr = a\xCE\\sb,min\xCEr = ") +
                                     f.a_sb +
                                     " cm\xCE/2\xCEr/m\xCE/2\xCEr (Mindestschubbewehrung ma\xE1gebend)"))
          << Dump(fuss);
    } else {
      EXPECT_TRUE(Contains(fuss, std::string("Schubbewehrung a\xCE\\sb\xCEr = ") + f.a_sb + " cm"))
          << Dump(fuss);
      EXPECT_FALSE(Contains(fuss, "Mindestschubbewehrung")) << Dump(fuss);
    }
  }
}

// A line of the report that holds `key` and whose numbers are `expected` as printed.
bool Has_Line_With(const std::vector<std::string>& lines, const std::string& key,
                   const std::vector<double>& expected) {
  for (const std::string& l : lines) {
    if (l.find(key) == std::string::npos) continue;
    const std::vector<double> n = Numbers(l);
    if (n.size() != expected.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < n.size() && same; ++i) same = std::fabs(n[i] - Printed(expected[i])) < 1e-9;
    if (same) return true;
  }
  return false;
}

// The sample as a cantilever 3.6 m high (foot fixed, head free), of the thickness given (cm; 0
// keeps the sample's).
Kellerwand* As_Cantilever(Kellerwand* w, double dicke) {
  if (w == nullptr) return nullptr;
  w->Wandhoehe = 3.6;
  w->Zweiseitig = 0;
  w->Knicklaenge = 7.2;
  if (dicke > 0.0) w->Wanddicke = dicke;
  return w;
}

// The crack check under load and the stress check of the wall work on the service combinations
// the report prints beside them (quasi-permanent, rare), with no further factor on N and M, and
// with the concrete law the report names for the serviceability state.
//
// Sections by hand: b = 1 m, cracked, plane sections, B500 with Es = 200000 MN/m², no concrete
// in tension; concrete by DIN 1045-1, 9.1.5 (62) / EN 1992-1-1, 3.1.5 (3.14):
//   σc/fc = (k η − η²)/(1 + (k − 2) η), η = εc/εc1, fc = fcm = 28 MN/m² (C20/25, fck + 8).
//   DIN 1045-1 (Table 9): Ec0m = 9500 · 28^(1/3) = 28847.6, Ecm = (0.8 + 0.2 · 28/88) Ec0m
//     = 24913.8, εc1 = −2.1 ‰, k = Ec0m |εc1| / fcm = 28847.6 · 0.0021 / 28 = 2.164.
//   EN 1992-1-1 (Table 3.1): Ecm = 22000 (28/10)^0.3 = 29962.0, εc1 = 0.7 · 28^0.31 = 1.967 ‰,
//     k = 1.05 Ecm |εc1| / fcm = 2.210.
// Equilibrium of N and M about the mid-depth solved for the two edge strains (the forces and
// areas as printed). For comparison the parabola-rectangle law with fc = fck = 20 (the law the
// checks must not use) and the linear law with Ecm are given where they tell the laws apart.
//
// W1 (DIN 1045-1, 30 cm, layers 5 cm from the faces) at the foot, N = −58.45 kN/m, M = −9.49
// kNm/m (outer face in tension), A_si = 2.25, A_sa = 2.95 cm²/m:
//   (62): εi = −0.0654 ‰, εa = +0.2070 ‰; σsa = 32.32, σsi = −4.00, σc = −1.85 MN/m²
//   (parabola-rectangle f_ck: 35.50 / −1.66; linear E_cm: 33.37 / −1.79); the crack check
//   without the factor 0.7 gives the same σsa.
// W2 (EN 1992-1-1 with the German annex, 25 cm) at the foot, N = −64.97, M = −10.65, A_si = 1.88,
//   A_sa = 2.56: (3.14): σsa = 75.33, σc = −3.53 (parabola-rectangle f_ck: 81.09 / −3.01).
// The forces are printed to 0.01: ±0.005 kNm/m moves σsa by ±0.06 (W1) / ±0.09 (W2) MN/m², hence
// the tolerances.
TEST_F(CalculatedWall, CrackAndStressChecksWorkOnTheServiceForcesAndTheLawTheReportNames) {
  struct Fall {
    const char* name;
    double sigma_sa, sigma_c;
    const char* gesetz;  // the law the report names for the serviceability state
  };
  for (const Fall& f :
       {Fall{"W1", 32.32, -1.85, "9.1.5 (Gleichung 62)"}, Fall{"W2", 75.33, -3.53, "3.1.5 (Bild 3.2)"}}) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = Sample(f.name);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_NE(r.stb_punkte, nullptr);
    ASSERT_GT(r.n_punkte, 0);
    EXPECT_TRUE(Contains(lines, std::string("Spannungsdehnungslinie f\x81r den Beton nach ") + f.gesetz))
        << Dump(lines);
    EXPECT_TRUE(Contains(lines, "mit fc = fcm = 28.0 MN/m2")) << Dump(lines);
    const StbPunktErgebnis& fuss = r.stb_punkte[r.n_punkte - 1];
    EXPECT_NEAR(fuss.spannungs_werte.sigma_sa, f.sigma_sa, 0.1);
    EXPECT_NEAR(fuss.spannungs_werte.sigma_c, f.sigma_c, 0.01);
    EXPECT_NEAR(fuss.riss_werte.sigma_a, f.sigma_sa, 0.1);
    EXPECT_TRUE(Has_Line_With(lines, "Spannung im Beton", {fuss.spannungs_werte.sigma_c})) << Dump(lines);
    EXPECT_TRUE(Has_Line_With(lines, "Rissspannungen", {fuss.riss_werte.sigma_i, fuss.riss_werte.sigma_a}))
        << Dump(lines);
    // Wherever both checks print the same forces and the crack check kept the reinforcement the
    // stress check starts from, the crack check's steel stresses of the faces in tension are the
    // stress check's.
    int gleich = 0;
    for (int p = 0; p < r.n_punkte; ++p) {
      const StbPunktErgebnis& e = r.stb_punkte[p];
      const bool dieselben = std::fabs(e.riss_werte.N_Ed - e.spannungs_werte.N_Ed) < 1e-9 &&
                             std::fabs(e.riss_werte.M_Ed - e.spannungs_werte.M_Ed) < 1e-9;
      const bool erhoeht = e.riss.bewehrung[KW_INNEN] > e.erforderlich[KW_INNEN] + 0.001 ||
                           e.riss.bewehrung[KW_AUSSEN] > e.erforderlich[KW_AUSSEN] + 0.001;
      if (!dieselben || erhoeht || e.riss.code != 0 || e.spannung.code != 0) continue;
      if (e.spannungs_werte.sigma_sa > 0.001) {
        ++gleich;
        EXPECT_NEAR(e.riss_werte.sigma_a, e.spannungs_werte.sigma_sa, 0.005) << "point " << p;
      }
      if (e.spannungs_werte.sigma_si > 0.001) {
        ++gleich;
        EXPECT_NEAR(e.riss_werte.sigma_i, e.spannungs_werte.sigma_si, 0.005) << "point " << p;
      }
    }
    EXPECT_GE(gleich, 2);
  }
}

// The crack check under load raises the reinforcement to the limit diameter of the quasi-permanent
// forces as printed: the samples as cantilevers 3.6 m high (wk = 0.3 mm, Ø16, layers 5 cm from
// the faces), at the foot. fct,eff = kzt0 · fctm = 1.0 · 2.21 MN/m².
//   W1, DIN 1045-1 (30 cm), 11.2.3 with Table 20 as its formula: ds* = 6 fct0 Es wk / σs² =
//     18 · 200000 · 0.3 / σs² (fct0 = 3.0); ds = ds* · max(0.6 σs As / Ac,eff, fct,eff) / 3.0
//     with Ac,eff = 2.5 · 5 · 100 = 1250 cm² (0.6 · 223 · 8.5 / 1250 = 0.91 < 2.21):
//     ds = 1.08e6 / σs² · 2.21 / 3.0 ≥ 16 mm needs σs ≤ √(795600 / 16) = 223.0 MN/m².
//     N = −66.62 kN/m, M = −55.22 kNm/m; by (62): σsa = 314.1 on the bending A_sa = 6.34 (a
//     factor 0.7 on σs would give 219.9 < 223.0 and keep that area); 223.0 needs A_sa = 9.08
//     (0.6 · 223 · 9.08 / 1250 = 0.97 < 2.21).
//   W2, EN 1992-1-1 with the German annex (25 cm), 7.3.3 (Table 7.2DE as its formula): φs* =
//     3.48e6 wk / σs², φ = φs* · fct,eff / 2.9 = 1.044e6 / σs² · 0.762 ≥ 16 mm needs σs ≤ 223.0.
//     N = −73.86, M = −74.54; by (3.14): σsa = 288.2 on the bending A_sa = 12.84; 223.0 needs
//     A_sa = 16.83 cm²/m (σs As / (4 (h − d) b) = 223 · 16.83e-4 / 0.2 = 1.88 < 2.21). (Its stress
//     check raises for the concrete and prints the stress on its own raised area, so that value
//     is not compared here.)
TEST_F(CalculatedWall, CrackCheckUnderLoadRaisesToTheLimitDiameterOfThePrintedForces) {
  struct Fall {
    const char* name;
    double N, M, sigma_s0, A_sa;  // printed forces, σsa on the bending area, the area the limit needs
  };
  for (const Fall& f : {Fall{"W1", -66.62, -55.22, 314.1, 9.08}, Fall{"W2", -73.86, -74.54, 0.0, 16.83}}) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = As_Cantilever(Sample(f.name), 0.0);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_NE(r.stb_punkte, nullptr);
    const StbPunktErgebnis& fuss = r.stb_punkte[r.n_punkte - 1];
    ASSERT_EQ(fuss.riss.code, 0);
    EXPECT_NEAR(fuss.riss_werte.N_Ed, f.N, 0.01);
    EXPECT_NEAR(fuss.riss_werte.M_Ed, f.M, 0.01);
    if (f.sigma_s0 > 0.0) {
      EXPECT_NEAR(fuss.spannungs_werte.sigma_sa, f.sigma_s0, 0.5);
    }
    // Raised to the limit, by no more than one step of the iteration (at most 10 %).
    EXPECT_GE(fuss.riss.bewehrung[KW_AUSSEN], f.A_sa - 0.01);
    EXPECT_LE(fuss.riss.bewehrung[KW_AUSSEN], f.A_sa * 1.1);
    EXPECT_LE(fuss.riss_werte.sigma_a, 223.0 + 0.05);
    EXPECT_GE(fuss.riss_werte.d_sa, 16.0 - 0.005);
    EXPECT_TRUE(Has_Line_With(lines, "Rissbewehrung",
                              {fuss.riss.bewehrung[KW_INNEN], fuss.riss.bewehrung[KW_AUSSEN]}))
        << Dump(lines);
  }
}

// The stress check raises the reinforcement until the concrete stress of the law the report
// names meets σc ≥ −0.60 fck = −12.0 MN/m² (DIN 1045-1, 11.1.2 (1); EN 1992-1-1, 7.2 (2) with the
// German annex): the samples as cantilevers 3.6 m high and 22 cm thick (layers 5 cm from the
// faces, d = 17 cm), rare combination at the foot, section by hand as above.
//   W1 (DIN 1045-1): N = −59.42, M = −55.22; at the bending reinforcement A_sa = 11.13,
//     A_si = 1.65: σc = −14.46 by (62) (parabola-rectangle f_ck: −12.46; linear E_cm: −15.25).
//     With A_si = 3.00 as raised beside it, σc = −12.0 needs A_sa = 19.90 cm²/m.
//   W2 (EN 1992-1-1, German annex): N = −71.16, M = −74.54; at A_sa = 16.94, A_si = 1.65:
//     σc = −16.81 by (3.14). With A_si = 5.76 as raised beside it, σc = −12.0 needs A_sa = 56.14.
// The ratio stays below the sheet's maximum (8 %), so the check is met, not failed.
// The compressed face prints its stress under the forces printed beside it (the governing
// combination), not the least compression of any combination: on the final areas (W1: 3.00 /
// 20.25, W2: 5.76 / 59.14 cm²/m) the section by hand gives σsi = −18.83 (W1) and −37.35 MN/m²
// (W2).
TEST_F(CalculatedWall, StressCheckRaisesUntilTheConcreteStressOfTheNamedLawIsMet) {
  struct Fall {
    const char* name;
    double N, M, A_si, A_sa;  // forces and the hand's compression face, then the area it needs
    double sigma_si;          // the compressed face on the final areas
  };
  for (const Fall& f :
       {Fall{"W1", -59.42, -55.22, 3.00, 19.90, -18.83}, Fall{"W2", -71.16, -74.54, 5.76, 56.14, -37.35}}) {
    SCOPED_TRACE(f.name);
    Kellerwand* w = As_Cantilever(Sample(f.name), 22.0);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_NE(r.stb_punkte, nullptr);
    const StbPunktErgebnis& fuss = r.stb_punkte[r.n_punkte - 1];
    ASSERT_EQ(fuss.spannung.code, 0);
    EXPECT_NEAR(fuss.spannungs_werte.N_Ed, f.N, 0.01);
    EXPECT_NEAR(fuss.spannungs_werte.M_Ed, f.M, 0.01);
    EXPECT_NEAR(fuss.spannung.bewehrung[KW_INNEN], f.A_si, 0.01);
    EXPECT_GE(fuss.spannung.bewehrung[KW_AUSSEN], f.A_sa - 0.05);
    EXPECT_LE(fuss.spannung.bewehrung[KW_AUSSEN], f.A_sa * 1.1);
    EXPECT_GE(fuss.spannungs_werte.sigma_c, -12.0 - 0.005);
    EXPECT_NEAR(fuss.spannungs_werte.sigma_si, f.sigma_si, 0.1);
    EXPECT_TRUE(Has_Line_With(lines, "Spannung im Beton", {fuss.spannungs_werte.sigma_c})) << Dump(lines);
    EXPECT_TRUE(Has_Line_With(lines, "Spannung in der Bewehrung",
                              {fuss.spannungs_werte.sigma_si, fuss.spannungs_werte.sigma_sa}))
        << Dump(lines);
  }
}

// The raise of the stress check stops at the sheet's maximum reinforcement ratio, as the bending
// design's does; where the concrete's stress made it raise, the report advises a thicker wall.
// W2 as a cantilever 3.6 m high and 22 cm thick (see above): the check meets σc ≥ −12.0 with
// A_sa = 59.14 beside A_si = 5.76 cm²/m, ρ = (59.14 + 5.76) / (22 · 100) = 2.95 %: met below the
// default maximum of 8 % (with the advice), not met below a maximum of 2 % (the reason names the
// ratio and the thicker wall). W1 as given raises nothing for its concrete: no advice.
TEST_F(CalculatedWall, StressCheckRaisedForTheConcreteAdvisesAThickerWallAndStopsAtTheMaximumRatio) {
  // (the advice, longer than a line at body size, goes on before its second clause)
  const std::string rat = "Hinweis: die Betondruckspannung erfordert mehr Bewehrung,";
  // (the reason, longer than a line at body size, goes on after its colon)
  const std::string grund = "Grund: der Spannungsnachweis (GZG) ist hier nicht m\x94glich:";
  const std::string grund_weiter =
      "der erforderliche Bewehrungsgrad "
      "\x81"
      "berschreitet den H\x94"
      "chstwert;";
  const std::string grund_rat = "eine gr\x94\xE1"
                                "ere Wanddicke ist zu empfehlen";
  struct Fall {
    double max_rho;  // % (0: the default, 8 %)
    bool erfuellt;
  };
  for (const Fall& f : {Fall{0.0, true}, Fall{2.0, false}}) {
    SCOPED_TRACE(f.max_rho);
    Kellerwand* w = As_Cantilever(Sample("W2"), 22.0);
    ASSERT_NE(w, nullptr);
    w->Parameter.Stb->max_bewgrad = f.max_rho;
    const std::vector<std::string> lines = Report(w);
    const StbPunktErgebnis& fuss = w->Ergebnisse.stb_punkte[w->Ergebnisse.n_punkte - 1];
    EXPECT_EQ(fuss.spannung_beton, 1);
    if (f.erfuellt) {
      EXPECT_EQ(fuss.spannung.code, 0);
      const double rho = (fuss.spannung.bewehrung[KW_INNEN] + fuss.spannung.bewehrung[KW_AUSSEN]) / 22.0;
      EXPECT_NEAR(rho, 2.95, 0.05);
      const auto at = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.find(rat) != std::string::npos; });
      ASSERT_NE(at, lines.end()) << Dump(lines);
      ASSERT_NE(at + 1, lines.end()) << Dump(lines);
      // (the second clause two cells deeper than the advice)
      EXPECT_EQ((at + 1)->find(grund_rat), at->find(rat) + 2) << Dump(lines);
      EXPECT_FALSE(Contains(lines, grund)) << Dump(lines);
    } else {
      EXPECT_EQ(fuss.spannung.code, KW_NACHWEIS_HOECHSTBEWEHRUNG);
      EXPECT_EQ(fuss.spannung.bewehrung[KW_AUSSEN], -1.0);
      EXPECT_TRUE(Contains(lines, grund)) << Dump(lines);
      EXPECT_TRUE(Contains(lines, grund_weiter)) << Dump(lines);
      EXPECT_TRUE(Contains(lines, grund_rat)) << Dump(lines);
      Expect_Verdict_Of_Failure(lines);
    }
  }
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  EXPECT_FALSE(Contains(lines, rat)) << Dump(lines);
}

// The largest vertical reinforcement, both faces together, is the smaller of the standard's
// (DIN 1045-1, 13.1.1 (4): 0.08 A_c; DIN EN 1992-1-1, 9.6.2 (1) with the annex: 0.04 A_c) and the
// options' max ρ, to which the design works; the closing names the one that governs. The 3.6 m
// cantilevers of the samples (see above), A_c = h · 100 cm:
// - W2 (EN), 22 cm, max ρ 3 %: 0.03 · 2200 = 66.00 cm²/m (the standard's 88.00 is larger); the
//   foot's reinforcement to place, A_si 7.03 (restraint) + A_sa 59.14 (stress check) = 66.17,
//   lies above it, though the stress check's own ratio (64.90 / 2200 = 2.95 %) keeps below it;
// - W1 (DIN), 22 cm, max ρ 1.2 %: 0.012 · 2200 = 26.40 (the standard's 176.00), the foot's
//   7.03 + 20.25 = 27.28 above it;
// - W1 (DIN), 14 cm, max ρ 100 % (as older files have it): 0.08 · 1400 = 112.00, the standard's;
// - W2 (EN), 16 cm, max ρ 8 % (the default): 0.04 · 1600 = 64.00, the standard's.
// With the default max ρ the 22 cm walls lie below both: no verdict of failure for it.
TEST_F(CalculatedWall, LargestReinforcementIsTheSmallerOfTheStandardsAndTheOptions) {
  const struct {
    const char* name;
    double dicke, max_rho;
    const char* closing;  // the closing's line, "" for none
    const char* depth;    // the depth it names
  } faelle[] = {
      {"W2", 22.0, 3.0, "Bewehrung über dem Höchstwert max A╬\\s╬r = 0.03 A╬\\c╬r = 66.00 cm╬/2╬r/m"_zev, "3.40"},
      {"W1", 22.0, 1.2, "Bewehrung über dem Höchstwert max A╬\\s╬r = 0.012 A╬\\c╬r = 26.40 cm╬/2╬r/m"_zev, "3.30"},
      {"W1", 14.0, 100.0, "Bewehrung über dem Höchstwert max A╬\\s╬r = 0.08 A╬\\c╬r = 112.00 cm╬/2╬r/m"_zev, ""},
      {"W2", 16.0, 8.0, "Bewehrung über dem Höchstwert max A╬\\s╬r = 0.04 A╬\\c╬r = 64.00 cm╬/2╬r/m"_zev, ""},
      {"W2", 22.0, 8.0, "", ""},
      {"W1", 22.0, 8.0, "", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.dicke) + " cm, max rho " + std::to_string(f.max_rho));
    Kellerwand* w = As_Cantilever(Sample(f.name), f.dicke);
    ASSERT_NE(w, nullptr);
    w->Parameter.Stb->max_bewgrad = f.max_rho;
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> closing = Closing_Lines(lines);
    std::string text;
    for (const std::string& l : closing) text += l + "\n";
    if (f.closing[0] == '\0') {
      EXPECT_EQ(text.find("Höchstwert max"_cp), std::string::npos) << cp850::To_Utf8(text);
      EXPECT_NE(text.find("maximale Bewehrung"), std::string::npos) << cp850::To_Utf8(text);
      continue;
    }
    Expect_Verdict_Of_Failure(closing);
    const std::string zeile = f.closing;
    const std::size_t at = text.find(zeile);
    ASSERT_NE(at, std::string::npos) << zeile << "\n" << cp850::To_Utf8(text);
    const bool optionen = f.max_rho < (w->Parameter.Norm == KW_NORM_EUROCODE ? 4.0 : 8.0);
    const std::string quelle = optionen ? "max ρ der Bemessungsoptionen"_cp
                               : w->Parameter.Norm == KW_NORM_EUROCODE ? "EN 1992-1-1/NA, 9.6.2(1)"
                                                                       : "DIN 1045-1, 13.1.1(4)";
    EXPECT_NE(text.find("(" + quelle + "), z. B. bei z = " + f.depth, at), std::string::npos)
        << cp850::To_Utf8(text);
  }
}

}  // namespace

namespace {

using namespace report_test;

// The closing's largest link area can lie between the check points, and the closing then names
// its depth: W2 under the recommended values of EN 1992-1-1, C30/37, 20 cm, under a surcharge of
// 100 kN/m² (check points at the head, the foot at z = 2.40 m and the largest moment at 0.82 m;
// the surcharge takes the wall's shares μ = 0.5 of active and at-rest pressure, DIN 4085 Gl.(7)
// and Gl.(55): 100·½(0.2506 + 0.4627) = 35.67 kN/m², about the 150·0.2506 = 37.59 kN/m² this
// wall carried when a surcharge took the active coefficient alone, so that the foot's shear
// stays below the minimum links).
// From z = 2.20 m down the links are the minimum of EN 1992-1-1, 9.2.2 (5), Eq. (9.5N):
// ρ_w,min = 0.08 √f_ck / f_yk = 0.08 · √30 / 500 = 0.000876, a_sw,min = ρ_w,min · b_w = 0.000876 ·
// 100 cm · 100 cm/m = 8.76 cm²/m². The shear table by depth holds it first at z = 2.20 m, which is
// no check point; the closing gives "a_sb = 8.76 cm²/m² bei z = 2.20 m", the table's first row of
// the largest a_sb (not the foot's 2.40 m).
TEST_F(CalculatedWall, ClosingNamesTheDepthOfItsLargestLinkArea) {
  Kellerwand* w = Edited_Sample("W2", {{"\xAE"
                                        "Deutschland\xAF",
                                        "\xAE"
                                        "EC-Standardparameter\xAF"}});
  ASSERT_NE(w, nullptr);
  StbBemop* o = w->Parameter.Stb;
  o->ec_beton_pos = -1;
  for (int pos = 0; pos < 60 && o->ec_beton_pos < 0; ++pos) {
    int leicht = 0;
    const int index = Get_Beton_Guete_Index(pos, 2, &leicht);
    if (!leicht && index >= 0 && index < BETON_GUETE_FREI && Get_Beton_Fck(1, index) == 30.0)
      o->ec_beton_pos = pos;
  }
  ASSERT_GE(o->ec_beton_pos, 0);
  w->Wanddicke = 20.0;
  w->Lasten.AuflastWert[0] = 100.0;
  w->Druck.Druck_Schubbemessung = 1;
  w->Druck.Druck_Nachweise = 1;
  w->Druck.Druck_Nachweise_Tabelle = 1;
  const std::vector<std::string> lines = Report(w);
  ASSERT_TRUE(Contains(lines, "C30/37")) << Dump(lines);
  // The shear table by depth: its rows are "z a_sb a_sbb min a_sb V_Ed V_Rd,c θ V_Rd,max ratio".
  double z_max = 0.0, a_max = -1.0;
  bool in_table = false;
  for (const std::string& l : lines) {
    const std::vector<double> n = Numbers(l);
    if (l.find("min a\xCE\\sb\xCEr") != std::string::npos && l.find("V\xCE\\Ed") != std::string::npos) {
      in_table = true;
    } else if (in_table && n.size() >= 8) {
      if (n[1] > a_max + 0.001) z_max = n[0], a_max = n[1];
    } else if (in_table && a_max >= 0.0) {
      break;
    }
  }
  EXPECT_DOUBLE_EQ(a_max, 8.76) << Dump(lines);
  EXPECT_DOUBLE_EQ(z_max, 2.20) << Dump(lines);
  char expected[96];
  std::snprintf(expected, sizeof expected, "= %.2f cm\xCE/2\xCEr\xCEH/m\xCE/2\xCEr \xCEH bei z = %.2f m",
                a_max, z_max);
  EXPECT_TRUE(Contains(lines, expected)) << expected << "\n" << Dump(lines);
}

}  // namespace

namespace {

using namespace report_test;

// A V_Rd,ct that reached the struts' V_Rd,max is printed as cut to it, not with the term of its
// equation: W1 made 12 cm thick with the earth face's bars at 4.5 cm (d = 7.5 cm) and the room
// face's 16 mm bars at 5 cm (c_v,l = 5.0 − 0.8 = 4.2 cm). DIN 1045-1, 10.3.4 (2): z ≤ max(75 −
// 84; 75 − 42 − 30) = 3 mm. Where V_Ed is small (the inner point), cot θ = 3.0 (upper limit of
// (73)) and (76): V_Rd,max = b_w z α_c f_cd / (cot θ + tan θ) = 1000 · 3 · 0.75 · 11.333 /
// (3 + 1/3) = 7.65 kN/m, while (70) with (70a) gives at least v_min b_w d = 0.4427 · 1000 · 75 =
// 33.2 kN/m: V_Rd,ct = 7.65 kN/m "(begrenzt auf V_Rd,max)", the same value as V_Rd,max.
TEST_F(CalculatedWall, ShearResistanceCutToTheStrutsSaysSo) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  StbBemop& o = *w->Parameter.Stb;
  o.achsabstand_1 = o.achsabstand_2 = 4.5;
  ASSERT_DOUBLE_EQ(o.achsabstand_3, 5.0);
  ASSERT_DOUBLE_EQ(o.din_ds_3, 16.0);
  w->Wanddicke = 12.0;
  const std::vector<std::string> lines = Report(w);
  const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
  int cut = 0;
  for (const PointSection& p : all) {
    SCOPED_TRACE(p.heading);
    const std::vector<std::string> schub = Section(p.lines, "Querkraftbemessung", "Rissnachweis");
    if (!Contains(schub, "(begrenzt auf V\xCE\\Rd,max\xCEr)")) continue;
    ++cut;
    double v_rd_ct = 0.0, v_rd_max = 0.0, z = 0.0;
    ASSERT_TRUE(First_Number_After(schub, "ohne Querkraftbewehrung V\xCE\\Rd,ct\xCEr = ", &v_rd_ct))
        << Dump(schub);
    ASSERT_TRUE(First_Number_After(schub, "V\xCE\\Rd,max\xCEr = ", &v_rd_max)) << Dump(schub);
    ASSERT_TRUE(First_Number_After(schub, "innerer Hebelarm z = ", &z)) << Dump(schub);
    EXPECT_DOUBLE_EQ(z, 0.30);
    EXPECT_DOUBLE_EQ(v_rd_ct, 7.65);
    EXPECT_DOUBLE_EQ(v_rd_max, 7.65);
    EXPECT_FALSE(Contains(schub, "(mit ")) << Dump(schub);
  }
  EXPECT_GE(cut, 1) << Dump(lines);
}

}  // namespace

namespace {

using namespace report_test;

// A slope segment left in the profile of a wall whose slope is off ("Böschung" 0: a file
// written with the box unticked, or edited by hand) is not computed: the calculation takes level
// ground, as the head, the sketch and the surcharges do, and the whole report is that of the
// same wall with the level segment the samples hold (whose loads tests/app/e2e_whole_run.sh
// checks by hand). Ticked, the same segment (berm 0, l = 9.00 m, h = 3.00 m, β = arctan(3/9) =
// 18.43° < φ' = 32.5°) is designed with: the head names it, the surcharge on the slope (which
// starts at the wall) is applied with the slope's active coefficient, and the ground rising from
// the wall raises the active coefficient of the top layer (both walls: φ' = 32.5°, δa = 2/3·φ' = 21.67°,
// α = 0), DIN 4085 6.2.1, Gl. (7):
//   K_agh = cos²φ / (1 + √(sin(φ+δ)·sin(φ−β) / (cos δ·cos β)))²
//   β = 0:      0.71131 / (1 + √(0.81072·0.53730 / (0.92935·1)))²       = 0.71131 / 1.68463² = 0.251
//   β = 18.43°: 0.71131 / (1 + √(0.81072·0.24302 / (0.92935·0.94868)))² = 0.71131 / 1.47273² = 0.328
// printed in the soil table's row at the ground (z = 0, Σ(γ·h) = 0); the surcharge on the slope
// (by the trial wedge, see below) loads the wall with 0.328 in place of 0.251 at the ground.
TEST_F(CalculatedWall, SlopeSegmentOfAWallWithoutSlopeIsNotComputed) {
  const std::string level = " 1  0.000000e+00  1.000000e+02  0.000000e+00  2.500000e+01 ";
  const std::string slope = " 1  0.000000e+00  9.000000e+00  3.000000e+00  1.843495e+01 ";
  struct Case {
    const char* wall;
    const char* flag_off;  // line 4: layers in use, slope flag
    const char* flag_on;
  };
  for (const Case& c : {Case{"W1", "\n 2 0\n", "\n 2 1\n"}, Case{"W2", "\n 1 0\n", "\n 1 1\n"}}) {
    SCOPED_TRACE(c.wall);
    double Eh_boden = 0.0, e_p0 = -1.0, q = 0.0;
    auto report = [&](const std::vector<std::pair<std::string, std::string>>& edits) {
      Kellerwand* w = Edited_Sample(c.wall, edits);
      EXPECT_NE(w, nullptr);
      if (w == nullptr) return std::vector<std::string>{};
      All_Print_Options(w);
      std::vector<std::string> lines = Report(w);
      Eh_boden = Integrate(w->Ergebnisse.n_boden, w->Ergebnisse.boden).Eh;
      e_p0 = w->Ergebnisse.n_auflast[0] > 0 ? w->Ergebnisse.auflast[0][0].e_h[0] : -1.0;
      q = w->Lasten.AuflastWert[0];
      return lines;
    };
    const std::vector<std::string> eben = report({});
    const double Eh_eben = Eh_boden;
    const std::vector<std::string> liegen_gelassen = report({{level, slope}});
    // the first line that differs, then the length
    for (std::size_t i = 0; i < std::min(eben.size(), liegen_gelassen.size()); ++i)
      ASSERT_EQ(liegen_gelassen[i], eben[i]) << "line " << i;
    EXPECT_EQ(liegen_gelassen.size(), eben.size());
    EXPECT_FALSE(Contains(eben, "Böschung"_cp));
    EXPECT_TRUE(Has_Row(eben, {0.0, 0.0, 0.251})) << Dump(eben);
    EXPECT_FALSE(Has_Row(eben, {0.0, 0.0, 0.328}));

    const std::vector<std::string> mit = report({{level, slope}, {c.flag_off, c.flag_on}});
    bool found = false;
    EXPECT_DOUBLE_EQ(Value_After(mit, "Länge der Böschung"_cp, &found), 9.0);
    EXPECT_TRUE(found) << Dump(mit);
    EXPECT_DOUBLE_EQ(Value_After(mit, "Höhe der Böschung"_cp, &found), 3.0);
    EXPECT_TRUE(found);
    EXPECT_FALSE(Contains(mit, "Lasten auf Böschungen werden nicht angesetzt!"_cp));
    EXPECT_TRUE(Has_Row(mit, {0.0, 0.0, 0.328})) << Dump(mit);
    // The surcharge p from the wall (W1 5, W2 10 kN/m²) by the trial wedge over the slope: at
    // the ground the wedge's K_agh(β)·p = 0.328·p (the slope reaches beyond every plane through
    // the foot), turned into the wall's shares μ = 0.5 with the level-ground coefficients
    // K_ph,cal / K_aph = (0.5·0.251 + 0.5·(1 − sin 32.5°)) / 0.251 = 0.3568/0.251 = 1.4216:
    // e_h = 0.328·1.4216·p = 0.4663·p, 2.33 (W1) and 4.66 kN/m² (W2).
    EXPECT_NEAR(e_p0, 0.4663 * q, 0.01) << Dump(mit);
    EXPECT_NEAR(e_p0, std::string(c.wall) == "W1" ? 2.33 : 4.66, 0.01);
    EXPECT_TRUE(Has_Row(eben, {0.0, 0.251})) << Dump(eben);
    EXPECT_GT(Eh_boden, 1.05 * Eh_eben);
  }
}

}  // namespace

namespace {

using namespace report_test;

// The stress check's block names the combination of the largest steel stress and prints that
// combination's own stresses; an extreme of the check that another combination gives is printed
// apart and named as such. W1 with its head load of 100 kN/m as an imposed load (ψ0 = 1 in the
// rare combination) and a check point at the ground (z = 0): the largest steel stress comes from
// the combination without the head load, the largest concrete compression from the one with it.
//
// Cracked section by hand as in CrackAndStressChecksWorkOnTheServiceForcesAndTheLawTheReportNames
// (b = 1 m, h = 30 cm, layers 5 cm from the faces, Es = 200000 MN/m², no concrete in tension,
// DIN 1045-1 9.1.5 (62) with fc = fcm = 28, Ec0m = 28847.6, εc1 = −2.1 ‰, k = 2.164), on the
// reinforcement the block prints (A_si = 2.95, A_sa = 2.25 cm²/m), equilibrium of N and M about the
// mid-depth solved for the two edge strains:
//   named combination N = −2.25 kN/m, M = 1.37 kNm/m (room face in tension): ε_i = +0.0926 ‰,
//     ε_a = −0.0130 ‰; σsi = 15.01, σsa = 0.92, σc = −0.373 MN/m² (M printed to ±0.005 moves
//     σsi by ±0.07);
//   with the head load N = −2.25 − 100 = −102.25 kN/m, the same M (the load acts centrically):
//     the whole section compressed, ε = −0.0085 / −0.0149 ‰, σc = −0.428 MN/m², which the
//     combination above does not reach.
TEST_F(CalculatedWall, StressBlockPrintsTheNamedCombinationsStressesAndTheOthersApart) {
  Kellerwand* w = Sample("W1");
  ASSERT_NE(w, nullptr);
  w->Lasten.Wandlast[0].art = 3;
  w->Lasten.Wandlast[0].kategorie = 0;
  w->Lasten.Wandlast[0].V = 100.0;
  w->Druck.Druck_Bei_Z = 1;
  w->Druck.Druck_Z = 0.0;
  const std::vector<std::string> lines = Report(w);
  const std::vector<PointSection> all = Point_Sections(lines, "\xCEHNachweise ", "maximale Bewehrung");
  ASSERT_EQ(all.size(), 4u) << Dump(lines);
  const std::vector<std::string> bei_z = Section(all[3].lines, "Spannungsnachweis", "Zusammenfassung");
  // The first line holding `key` and its numbers (the exponent of "m²" is no number of its own).
  auto zeile = [&](const std::vector<std::string>& block, const std::string& key) {
    for (const std::string& l : block)
      if (l.find(key) != std::string::npos) return Numbers(l);
    ADD_FAILURE() << "no line with \"" << key << "\" in\n" << Dump(block);
    return std::vector<double>{};
  };
  EXPECT_EQ(zeile(bei_z, "kombination (max"), (std::vector<double>{-2.25, 1.37})) << Dump(bei_z);
  const std::vector<double> stahl = zeile(bei_z, "Spannung in der Bewehrung");
  ASSERT_EQ(stahl.size(), 2u) << Dump(bei_z);
  EXPECT_NEAR(stahl[0], 15.01, 0.1);
  EXPECT_NEAR(stahl[1], 0.92, 0.02);
  EXPECT_EQ(zeile(bei_z, "Spannung im Beton"), (std::vector<double>{-0.37})) << Dump(bei_z);
  EXPECT_EQ(zeile(bei_z, "Extremwerte aus anderen Kombinationen:"), (std::vector<double>{-0.43}))
      << Dump(bei_z);
  EXPECT_TRUE(Contains(bei_z, "Kombinationen: min \xCC\xCE\\c\xCEr = -0.43 MN/m")) << Dump(bei_z);
  // At the foot the combination of the largest steel stress (N = −23.45, M = −9.49 kNm/m) also
  // gives the largest concrete compression: no line apart.
  const std::vector<std::string> fuss = Section(all[1].lines, "Spannungsnachweis", "Zusammenfassung");
  ASSERT_FALSE(fuss.empty());
  EXPECT_FALSE(Contains(fuss, "Extremwerte")) << Dump(fuss);
}

}  // namespace

namespace {

// The rows of a reaction table ("g", "p", "g+p"): the last number of the row, the foot moment
// M_B of both systems (the two-sided wall prints A_y M_A B_y B_z M_B, the cantilever B_y B_z M_B).
double Foot_Moment(const std::vector<std::string>& lines, const std::string& row) {
  const std::vector<std::string> re =
      Section(lines, "Lagerreaktionen der charakteristischen Lasten", "Zusammenstellung");
  for (const std::string& line : re)
    if (const std::string l = Trimmed(line); l.rfind(row + " ", 0) == 0) {
      const std::vector<double> n = Numbers(l);
      if (!n.empty()) return n.back();
    }
  ADD_FAILURE() << "no reaction row " << row << " in\n" << Dump(re);
  return 0.0;
}

// The last number of the first line after the foot's heading that holds `key`.
double At_The_Foot(const std::vector<std::string>& lines, const std::string& key) {
  const std::vector<std::string> foot = Section(lines, "Nachweise am Wandfu\xE1 (z =", "Querkraftbemessung");
  for (const std::string& l : foot)
    if (l.find(key) != std::string::npos) {
      const std::vector<double> n = Numbers(l);
      if (!n.empty()) return n.back();
    }
  ADD_FAILURE() << "no line \"" << key << "\" at the foot in\n" << Dump(foot);
  return 0.0;
}

// The surcharge's rows of the run as printed: e_h at the top of the first row of each layer.
std::vector<double> Surcharge_Ordinates(const KellerwandErgebnisse& r) {
  std::vector<double> e;
  for (int i = 0; i < r.n_auflast[0]; ++i) e.push_back(Printed(r.auflast[0][i].e_h[0]));
  return e;
}

// A surcharge takes the wall's shares of active and at-rest pressure, as the soil does:
// e_h = μ·K_a·p + (1 − μ)·K_0·p, the active share inclined by δa, the at-rest share by δ0 = 0
// on level ground, e_v = μ·K_a·p·tan δa (DIN 4085:2017, 6.2.1 Gl.(7) for K_agh, 8.1 Gl.(55)
// K_0 = 1 − sin φ, 6.2.1 Gl.(9) K_aph = K_agh and 8.2 K_0ph = K_0gh on level ground at a
// vertical wall). W1: layer 1 φ = 32.5°, δa = 21.67° to 1.20 m, layer 2 φ = 30°, δa = 20°:
//   K_agh = 0.2506 / 0.2794 (Gl.(7): cos²φ / (1 + √(sin(φ+δ) sin φ / cos δ))²),
//   K_0 = 1 − sin 32.5° = 0.4627, 1 − sin 30° = 0.5000.
// Unbounded p = 50 kN/m², γQ = 1.5, γG = 1.35 (DIN 1055-100, Table A.3):
//  - at rest (μ = 0), 20 cm, hinged head, clamped foot, L = 2.75 m, backfill from a = 0.30 m:
//    e = 50·0.4627 = 23.14 kN/m² to 1.50 m, 50·0.5000 = 25.00 kN/m² below (e_v = 0);
//    the clamped end of a propped cantilever under q over [a1, a2] (from the hinge):
//    M_B = q/(2L²)·[L²a²/2 − a⁴/4] from a1 to a2
//        = (23.135·(7.2422 − 0.3383) + 25.00·(14.2979 − 7.2422)) / 15.125 = 22.22 kNm/m;
//    M_Ed = 1.35·M_B,g + 1.5·22.22 (10.32 + 22.22: 47.27 kNm/m; 32.29 with the active cap).
//  - cantilever, μ = 0.5, 30 cm: K = ½(0.2506 + 0.4627) = 0.3567, ½(0.2794 + 0.5000) = 0.3897;
//    e = 17.83 / 19.48 kN/m²; M_B = 17.835·(2.45² − 1.25²)/2 + 19.485·1.25²/2
//    = 39.59 + 15.22 = 54.81 kNm/m; e_v = 0.5·0.2506·50·tan 21.67° = 2.49 kN/m² in layer 1.
//  - the strip of 50 kN/m² from 3.0 to 4.0 m of W1 at rest: the line at φ from the near edge
//    reaches the wall at z1 = 1.20 + (3 − 1.20/tan 32.5°)·tan 30° = 1.8445 m, the sliding lines
//    (ϑ = 57.47° / 55.98°, Coulomb, cot(ϑ − φ) = tan φ + √(sin(φ+δ)/(sin φ cos δ))/cos φ) at
//    z2 = 4.5108 m (near edge) and z4 = 5.9925 m (far edge); the line at φ from the far edge
//    at z3 = 2.4219 m < z2: the triangle 0 – 2·50·1/(z4 − z1) = 24.108 – 0; at the foot 2.45 m
//    q = 24.108·(2.45 − 1.8445)/(4.5108 − 1.8445) = 5.475 kN/m². The wedge factor of the
//    vertical load (DIN 4085:2017, 6.2.7 Gl.(15)) sin(ϑ − φ) cos δ / cos(ϑ − δ − φ) = 0.4140
//    in layer 2; the at-rest coefficient raised by it (DIN 4085:2011, 6.4.3 Gl.(61)):
//    K_0ph·K_wedge/K_aph = 0.5·0.4140/0.2794 = 0.7409: e = 0.7409·5.475 = 4.06 kN/m² at the
//    foot (2.27, the active value, with the cap).
TEST_F(CalculatedWall, SurchargeTakesTheWallsShareOfActiveAndAtRestPressure) {
  struct Fall {
    const char* what;
    double mu;
    int two_sided;
    double thickness, a, b;   // strip from a to b; b < 0 unbounded
    std::vector<double> e_h;  // printed e_h at the top of each row of the surcharge
    double M_B_p;             // characteristic foot moment of the surcharge, kNm/m
    double e_v1;              // e_v of the first row
  };
  const Fall cases[] = {
      {"at rest, unbounded", 0.0, 1, 20.0, 0.0, -1.0, {23.14, 25.00}, 22.22, 0.0},
      {"cantilever, half active, unbounded", 0.5, 0, 30.0, 0.0, -1.0, {17.83, 19.48}, 54.81, 2.49},
      {"at rest, strip 3 to 4 m", 0.0, 1, 30.0, 3.0, 4.0, {}, -1.0, 0.0},
  };
  for (const Fall& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    w->Bodenprofil.aktivanteil = c.mu;
    w->Zweiseitig = c.two_sided;
    w->Wanddicke = c.thickness;
    KellerwandLasten& L = w->Lasten;
    ASSERT_EQ(L.AuflastAnzahl, 1);
    L.AuflastWert[0] = 50.0;
    L.AuflastUnbegrenzt[0] = c.b < 0.0 ? 1 : 0;
    L.AuflastAnfang[0] = c.a;
    L.AuflastEnde[0] = c.b;
    const std::vector<std::string> lines = Report(w);
    const KellerwandErgebnisse& r = w->Ergebnisse;
    ASSERT_GT(r.n_auflast[0], 0);
    // The field of the file stays as it was read.
    EXPECT_EQ(w->Bodenprofil.ruhedruck_begrenzung, 1);
    if (c.b < 0.0) {
      EXPECT_EQ(Surcharge_Ordinates(r), c.e_h);
      EXPECT_NEAR(r.auflast[0][0].e_v[0], c.e_v1, 0.005);
      const double M_B_p = Foot_Moment(lines, "p");
      EXPECT_DOUBLE_EQ(M_B_p, c.M_B_p);
      const double M_Ed = At_The_Foot(lines, "kNm/m");
      EXPECT_NEAR(std::fabs(M_Ed), 1.35 * std::fabs(Foot_Moment(lines, "g")) + 1.5 * c.M_B_p, 0.015)
          << Dump(lines);
    } else {
      const ErddruckBand& last = r.auflast[0][r.n_auflast[0] - 1];
      EXPECT_NEAR(r.auflast[0][0].z_oben, 1.8445, 0.0005);
      EXPECT_NEAR(last.z_unten, 2.45, 1e-9);
      EXPECT_NEAR(last.e_h[1], 4.06, 0.005);
      EXPECT_NEAR(last.Kph_cal, 0.7409, 0.0005);
    }
    // The report says which coefficient was applied: the at-rest one beside the active one.
    const std::vector<std::string> table = Section(lines, "Erddruck aus Auflast 1", "Wasserdruck");
    EXPECT_TRUE(Contains(table, "K\xCE\\0ph")) << Dump(table);
  }
}

// The earth pressure of a surcharge on the slope behind the wall, from the coefficient of the
// inclined ground: DIN 4085:2017, 6.2.1, Gl.(7) with β and Gl.(9) K_aph = K_agh·cos α cos β /
// cos(α − β) = K_agh at a vertical wall (α = 0), p per m² of plan. W1, active (μ = 1), slope
// β = 20° from the wall (y = 0, l = 100 m):
//   K_agh(φ = 32.5°, δ = 21.67°, β = 20°) = cos²φ / (1 + √(sin(φ+δ) sin(φ−β) / (cos δ cos β)))²
//     = 0.71131 / (1 + √(0.81064·0.21644 / (0.92934·0.93969)))² = 0.3391,
//   K_agh(φ = 30°, δ = 20°, β = 20°) = 0.75 / (1 + √(0.76604·0.17365 / 0.93969²))² = 0.3892.
//  - W1's 5 kN/m²: e = 1.70 / 1.95 kN/m²; M_B = (1.6957·6.9039 + 1.9461·7.0557) / 15.125
//    = 1.68 kNm/m (propped cantilever as above); M_Ed = 1.35·M_B,g + 1.5·1.68 (12.16).
//  - W1 as a 3.6 m cantilever (backfill 3.30 m) with 20 kN/m²: e = 6.78 / 7.78 kN/m²,
//    M_B = 6.783·1.20·2.70 + 7.785·2.10·1.05 = 21.98 + 17.17 = 39.14 kNm/m;
//    M_Ed = 1.35·M_B,g + 1.5·39.14 (1.35·42.08 + 58.71 = 115.5).
// The load list no longer says that loads on slopes are left out. A surcharge on a rising slope
// is computed by the trial wedge over the ground (DIN 4085, Culmann); on this slope, unbounded
// within the wedges, it meets the closed form in the dry layer 1 and lies up to 1 % above it in
// layer 2, where γ′ = 11 below the water moves the soil's own plane (the increase of the maximum
// over the plane is at least the load's share on any plane, ≥ K_agh(β)·p·z): the ordinates
// and M_B,p are held between the closed form and 1 % (+ 0.01) above it.
TEST_F(CalculatedWall, SurchargeOnTheSlopeTakesTheCoefficientOfTheInclinedGround) {
  struct Fall {
    const char* what;
    double height, p;
    int two_sided;
    std::vector<double> e_h;
    double M_B_p;
  };
  const Fall cases[] = {
      {"W1 with a slope of 20 degrees", 2.75, 5.0, 1, {1.70, 1.95}, 1.68},
      {"3.6 m cantilever, 20 kN/m2 on the slope", 3.6, 20.0, 0, {6.78, 7.78}, 39.14},
  };
  for (const Fall& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = Sample("W1");
    ASSERT_NE(w, nullptr);
    w->Bodenprofil.aktivanteil = 1.0;
    w->Wandhoehe = c.height;
    w->Zweiseitig = c.two_sided;
    w->Lasten.AuflastWert[0] = c.p;
    w->Boeschung = 1;
    ASSERT_GE(w->Bodenprofil.n_boeschungen, 1);
    Boeschungsabschnitt& s = w->Bodenprofil.boeschungen[0];
    s.berme = 0.0;
    s.breite = 100.0;
    s.hoehe = 100.0 * std::tan(20.0 * M_PI / 180.0);
    const std::vector<std::string> lines = Report(w);
    ASSERT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
    const std::vector<double> e_h = Surcharge_Ordinates(w->Ergebnisse);
    ASSERT_GE(e_h.size(), c.e_h.size());
    EXPECT_DOUBLE_EQ(e_h[0], c.e_h[0]);
    // Layer 2 (from 1.20 m below the ground): the first row there.
    double e_2 = -1.0;
    for (int i = 0; i < w->Ergebnisse.n_auflast[0] && e_2 < 0.0; ++i)
      if (w->Ergebnisse.auflast[0][i].z_oben >= 1.20 - 1e-6) e_2 = Printed(w->Ergebnisse.auflast[0][i].e_h[0]);
    EXPECT_GE(e_2, c.e_h[1]);
    EXPECT_LE(e_2, 1.01 * c.e_h[1] + 0.01);
    const double M_B_p = Foot_Moment(lines, "p");
    EXPECT_GE(M_B_p, c.M_B_p);
    EXPECT_LE(M_B_p, 1.01 * c.M_B_p + 0.01);
    const double M_Ed = At_The_Foot(lines, "kNm/m");
    EXPECT_NEAR(std::fabs(M_Ed), 1.35 * std::fabs(Foot_Moment(lines, "g")) + 1.5 * M_B_p, 0.015)
        << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Lasten auf B\x94schungen")) << Dump(lines);
  }
}

}  // namespace

namespace {

// Surcharges behind a slope of limited height, end to end: the ground rises from the wall over a
// slope of length l and height h to a level h above the wall's ground; surcharges on the slope,
// on the upper level and beyond the crest load the wall through the trial wedge over that broken
// surface (DIN 4085, Culmann: plane sliding surfaces through each depth, the soil of the raised
// ground and every surcharge inside the wedge, e_h = dE_h/dz).
//
// The reference is a trial wedge written here, independent of the program's: for a depth z the
// plane leaves the wall at z and rises at θ; the wedge is the polygon wall – ground – plane (its
// area by the shoelace formula), the loads inside it are q times their width up to where the
// plane meets the ground; the wall force of a vertical load V with wall friction δ and the
// friction angle φ on the plane is E_h = V·tan(θ − φ) / (1 + tan(θ − φ)·tan δ) (equilibrium of
// V, the wall's force inclined by δ and the plane's reaction inclined by φ); E_h(z) is its
// largest value over θ, scanned at 0.01° steps from φ to 90°. The foot moments follow from
// E_h(z) alone: for the cantilever M_B = ∫ e_h·(H − z) dz = ∫₀^H E_h(z) dz; for the wall
// hinged at its head (0.30 m above the ground, L = 2.75 m) and clamped at its foot each slice
// e_h·dz at the distance a from the head gives M_B = e_h·dz·a·(L² − a²)/(2L²).

constexpr double Keil_Rad = 0.017453292519943295;

// The reference trial wedge: one soil (φ, δ, γ, no cohesion), the ground through the points
// (x, depth) from the wall, level beyond the last; loads q on [a, b] (b < 0 unbounded).
struct Hand_Wedge {
  double phi = 30.0, delta = 20.0, gamma = 19.0;
  std::vector<std::pair<double, double>> ground;  // starts at (0, 0)
  struct Load {
    double a, b, q;
  };
  std::vector<Load> loads;

  // Where the plane from the wall at depth z rising at tan θ = t meets the ground (x > 0).
  double Meet(double z, double t, std::vector<std::pair<double, double>>* poly) const {
    poly->assign({{0.0, z}, ground[0]});
    for (std::size_t k = 0; k < ground.size(); ++k) {
      const auto [x0, d0] = ground[k];
      const bool last = k + 1 == ground.size();
      // Along the segment (or the level beyond): depth(x) = d0 + s·(x − x0).
      const double s = last ? 0.0 : (ground[k + 1].second - d0) / (ground[k + 1].first - x0);
      // z − t·x = d0 + s·(x − x0)  ⇒  x = (z − d0 + s·x0) / (t + s).
      const double x = (z - d0 + s * x0) / (t + s);
      if (x >= x0 && (last || x <= ground[k + 1].first)) {
        poly->push_back({x, z - t * x});
        return x;
      }
      poly->push_back(ground[k + 1]);
    }
    return 0.0;
  }

  double E(double z, bool with_loads) const {
    if (z <= 0.0) return 0.0;
    double best = 0.0;
    for (double th = phi + 0.01; th < 89.995; th += 0.01) {
      const double t = std::tan(th * Keil_Rad);
      std::vector<std::pair<double, double>> poly;
      const double X = Meet(z, t, &poly);
      double area2 = 0.0;  // shoelace
      for (std::size_t k = 0; k < poly.size(); ++k) {
        const auto& p = poly[k];
        const auto& r = poly[(k + 1) % poly.size()];
        area2 += p.first * r.second - r.first * p.second;
      }
      double V = gamma * std::fabs(area2) / 2.0;
      if (with_loads)
        for (const Load& l : loads) V += l.q * std::max(0.0, (l.b < 0.0 ? X : std::min(l.b, X)) - l.a);
      const double w = (th - phi) * Keil_Rad;
      best = std::max(best, V * std::tan(w) / (1.0 + std::tan(w) * std::tan(delta * Keil_Rad)));
    }
    return best;
  }

  // Foot moments of soil (g) and loads (p) for the backfill H below a head 0.30 m above the
  // ground: cantilever (∫E dz) or hinged head and clamped foot.
  void Moments(double H, bool propped, double* Mg, double* Mp) const {
    const int n = 245;
    const double dz = H / n, L = H + 0.30;
    double Eg0 = 0.0, Ea0 = 0.0;
    *Mg = *Mp = 0.0;
    for (int k = 1; k <= n; ++k) {
      const double z = k * dz, Eg = E(z, false), Ea = E(z, true);
      const double dg = Eg - Eg0, dp = (Ea - Eg) - (Ea0 - Eg0);
      const double a = z - dz / 2.0 + 0.30;  // the slice's distance from the head
      const double m = propped ? a * (L * L - a * a) / (2.0 * L * L) : H - (z - dz / 2.0);
      *Mg += dg * m;
      *Mp += dp * m;
      Eg0 = Eg;
      Ea0 = Ea;
    }
  }
};

class CalculatedBrokenGround : public CalculatedWall {
 protected:
  // W1 made one soil: 30 cm, 2.75 m, backfill 2.45 m, φ 30°, δ = ⅔φ = 20°, γ 19, c 0, no water,
  // active pressure, no compaction; a rising slope from `toe` of length l and height h; one
  // variable surcharge q from `from` (unbounded).
  Kellerwand* Broken_Wall(double toe, double l, double h, double q, double from, bool propped) {
    Kellerwand* w = Sample("W1");
    if (!w) return nullptr;
    w->Zweiseitig = propped ? 1 : 0;
    w->Grundwasser = 0;
    w->Schichtanzahl = 1;
    Bodenprofil& p = w->Bodenprofil;
    p.aktivanteil = 1.0;
    p.verdichtungserddruck = 0.0;
    Bodenschicht& s = p.schichten[0];
    s.phi = 30.0;
    s.gamma = 19.0;
    s.gamma_unter_wasser = 11.0;
    s.kohaesion = 0.0;
    s.delta = -1.0;
    s.delta_a_faktor = 2.0 / 3.0;
    w->Boeschung = 1;
    p.boeschungen[0].berme = toe;
    p.boeschungen[0].breite = l;
    p.boeschungen[0].hoehe = h;
    w->Lasten.AuflastAnzahl = q > 0.0 ? 1 : 0;
    w->Lasten.AuflastArt[0] = 3;
    w->Lasten.AuflastWert[0] = q;
    w->Lasten.AuflastAnfang[0] = from;
    w->Lasten.AuflastUnbegrenzt[0] = 1;
    w->Lasten.AuflastTiefe[0] = 0.0;
    return w;
  }
};

// The walls of the slope from the wall, 2.0 m long and 1.0 m high, then level 1.0 m above the
// wall's ground (β = 26.57°); M_Ed = 1.35·M_B,g + 1.5·M_B,p. By the reference wedge (the hand
// values of the check, printed before the trial wedge in brackets):
//   no surcharge                                  M_Ed = 28.50 (29.63: the soil rows stay)
//   q 20 from the wall, slope and upper level      67.80 (56.68)
//   q 20 on the upper level from 2.0 m             36.02 (31.31)
//   q 50 on the upper level from 2.0 m             49.76 (33.82)
//   the last hinged at the head, clamped at the foot 21.86 (15.85)
// e.g. q 20 from the wall at the foot (z = 2.45 m): the plane at ϑ ≈ 55° meets the slope at
// x = 2.45/(tan 55° − 0.5) = 2.64 > 2.0, so on the level: x = 3.45/tan ϑ; the wedge carries
// the soil polygon and 20·x. The soil's rows are those of the inclined ground (above the wedge:
// on the safe side), the surcharge's rows the wedge's increase: the printed M_Ed is at least the
// wedge's, and the surcharge's M_B,p is the wedge's within the rows' fit (−0.5 %, +2 %).
TEST_F(CalculatedBrokenGround, SurchargesOnTheSlopeAndTheUpperLevelCarryTheTrialWedge) {
  struct Fall {
    const char* what;
    double q, from;
    bool propped;
    double M_Ed_check;  // the check's hand value
  };
  const Fall faelle[] = {
      {"no surcharge", 0.0, 0.0, false, 28.50},
      {"q 20 from the wall", 20.0, 0.0, false, 67.80},
      {"q 20 from 2.0 m", 20.0, 2.0, false, 36.02},
      {"q 50 from 2.0 m", 50.0, 2.0, false, 49.76},
      {"q 50 from 2.0 m, propped", 50.0, 2.0, true, 21.86},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    Hand_Wedge hand;
    hand.ground = {{0.0, 0.0}, {2.0, -1.0}};
    if (f.q > 0.0) hand.loads = {{f.from, -1.0, f.q}};
    double Mg = 0.0, Mp = 0.0;
    hand.Moments(2.45, f.propped, &Mg, &Mp);
    const double M_Ed_hand = 1.35 * Mg + 1.5 * Mp;
    EXPECT_NEAR(M_Ed_hand, f.M_Ed_check, 0.05);

    Kellerwand* w = Broken_Wall(0.0, 2.0, 1.0, f.q, f.from, f.propped);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    ASSERT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
    const double M_Ed = std::fabs(At_The_Foot(lines, "kNm/m"));
    EXPECT_GE(M_Ed, M_Ed_hand - 0.01) << Dump(lines);
    if (f.q > 0.0) {
      const double M_p = std::fabs(Foot_Moment(lines, "p"));
      EXPECT_GE(M_p, 0.995 * Mp - 0.01);
      EXPECT_LE(M_p, 1.02 * Mp + 0.01);
      EXPECT_TRUE(Contains(lines, "Gleitkeilverfahren (Culmann, DIN 4085)")) << Dump(lines);
    } else {
      EXPECT_FALSE(Contains(lines, "Gleitkeilverfahren")) << Dump(lines);
    }
  }
}

// Two surcharges behind the slope from the wall (2.0 m long, 1.0 m high, then level): a
// permanent 20 kN/m² from the wall over the slope and the upper level, and a variable 50 kN/m²
// on the upper level from 2.0 m. The permanent one is counted first, over the soil alone; the
// variable one over the soil and the permanent one. By the reference wedge at the foot
// (z = 2.45 m; the largest increase of every depth is the foot's):
//   soil:       θ 51.26°, the plane meets the upper level at x = 3.45/tan θ = 2.768 m,
//               G = 71.72 kN/m, E_h = 24.44 kN/m;
//   soil + 20:  θ 52.95°, x = 2.604 m, G = 66.36, Q = 20 · 2.604 = 52.09, E_h = 43.46;
//   soil + 20 + 50: θ 47.34°, x = 3.179 m, G = 85.20, Q = 63.58 + 50 · 1.179 = 122.54,
//               E_h = 58.24;
//   soil + 50:  θ 45.67°, x = 3.370 m, G = 91.46, Q = 68.51, E_h = 40.72.
// The permanent surcharge adds 43.46 − 24.44 = 19.02 kN/m, the variable one 58.24 − 43.46 =
// 14.78 kN/m (taken over the soil alone it would be 40.72 − 24.44 = 16.28). The report prints
// the variable earth pressure's force, the second surcharge's alone.
TEST_F(CalculatedBrokenGround, EachSurchargeAddsItsIncreaseOverTheSoilAndTheSurchargesBefore) {
  Hand_Wedge soil, first, both;
  soil.ground = first.ground = both.ground = {{0.0, 0.0}, {2.0, -1.0}};
  first.loads = {{0.0, -1.0, 20.0}};
  both.loads = {{0.0, -1.0, 20.0}, {2.0, -1.0, 50.0}};
  const double E_soil = soil.E(2.45, false), E_first = first.E(2.45, true), E_both = both.E(2.45, true);
  EXPECT_NEAR(E_first - E_soil, 19.02, 0.01);
  EXPECT_NEAR(E_both - E_first, 14.78, 0.01);

  Kellerwand* w = Broken_Wall(0.0, 2.0, 1.0, 20.0, 0.0, false);
  ASSERT_NE(w, nullptr);
  w->Lasten.AuflastArt[0] = 2;
  Set_Surcharge(w, 1, 3, 0.0, 2.0, -1.0, 50.0);
  const std::vector<std::string> lines = Report(w);
  ASSERT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ASSERT_GT(r.n_auflast[0], 0);
  ASSERT_GT(r.n_auflast[1], 0);
  // Each within the rows' fit of the wedge (at least it, at most 0.5 % + 0.02 above).
  const double E_1 = Get_Erddruckkraft_Horizontal(r.n_auflast[0], r.auflast[0]);
  EXPECT_GE(E_1, E_first - E_soil - 0.01);
  EXPECT_LE(E_1, 1.005 * (E_first - E_soil) + 0.02);
  const double E_2 = Printed_Eh_p(lines);
  EXPECT_GE(E_2, E_both - E_first - 0.01) << Dump(lines);
  EXPECT_LE(E_2, 1.005 * (E_both - E_first) + 0.02) << Dump(lines);
}

// Every surcharge coefficient printed is the one its line applies. Where a trial wedge or a wedge
// factor made the rows, the table states at each depth K = e_h/q against the load q that its
// legend names with the method: a reader gets each printed e_h from the K and q beside it
// (K to 4 decimals: |e_h − K·q| ≤ 0.00005·q + 0.005), with the active share a: K_ph,cal =
// a·K_ph + (1 − a)·K_0ph, and the legend's e_v = a·K_ph·q·tan δ_a (δ_a = 20°, the at-rest share
// level on level ground).
//   the slope from the wall, 2.0 m long and 1.0 m high, q 50 variable on the upper level from
//     2.0 m (the trial wedge, e_h = dE_h/dz), active and half active;
//   level ground, a strip 0.5 – 1.3 m of 100 kN/m² within the sliding wedge (raised to its
//     share of the trial wedge through the foot), half active;
//   level ground, a strip 3.0 – 8.0 m of 100 kN/m² beyond it (held to the triangle of the strip
//     3.0 – 7.70 m whose lines just meet, by the wedge factor), half active.
TEST_F(CalculatedBrokenGround, EverySurchargeCoefficientGivesItsLinesOrdinate) {
  struct Fall {
    const char* what;
    double slope_h, a, b, q, mu;
    const char* method;
  };
  const Fall faelle[] = {
      {"slope, active", 1.0, 2.0, -1.0, 50.0, 1.0, "Gleitkeilverfahren (Culmann)"},
      {"slope, half active", 1.0, 2.0, -1.0, 50.0, 0.5, "Gleitkeilverfahren (Culmann)"},
      {"strip within the wedge", 0.0, 0.5, 1.3, 100.0, 0.5, "Gleitkeil (Culmann), mind. Abschn. 6.2.6"},
      {"strip beyond the wedge", 0.0, 3.0, 8.0, 100.0, 0.5, "Abschn. 6.2.6, Gl.(15)"},
  };
  const double tan_d = std::tan(20.0 * M_PI / 180.0);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.what);
    Kellerwand* w = Broken_Wall(0.0, 2.0, f.slope_h, f.q, f.a, false);
    ASSERT_NE(w, nullptr);
    w->Bodenprofil.aktivanteil = f.mu;
    if (f.b > 0.0) {
      w->Boeschung = 0;
      w->Lasten.AuflastUnbegrenzt[0] = 0;
      w->Lasten.AuflastEnde[0] = f.b;
    }
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> table = Section(lines, "Erddruck aus Auflast 1 (p)", "Zusammenstellung");
    ASSERT_FALSE(table.empty()) << Dump(lines);
    const bool drei = Contains(table, "ph,cal");
    const std::size_t k = drei ? 3 : 1;  // coefficient columns after z
    int geprueft = 0;
    for (const std::string& l : table) {
      const std::vector<double> n = Numbers(l);
      if (n.size() != 1 + k + 3) continue;
      const double K = n[k], e_h = n[k + 1], e_v = n[k + 2];
      EXPECT_NEAR(K * f.q, e_h, 0.00005 * f.q + 0.005) << l;
      if (drei) {
        EXPECT_NEAR(f.mu * n[1] + (1.0 - f.mu) * n[2], K, 0.0002) << l;
        EXPECT_NEAR(e_v, f.mu * n[1] * f.q * tan_d, 0.00005 * f.q + 0.01) << l;
      } else {
        EXPECT_NEAR(e_v, K * f.q * tan_d, 0.00005 * f.q + 0.01) << l;
      }
      ++geprueft;
    }
    EXPECT_GE(geprueft, 2) << Dump(table);
    EXPECT_TRUE(Contains(table, f.method)) << Dump(table);
    char q[64];
    std::snprintf(q, sizeof q, "Auflast %.2f kN/m", f.q);
    EXPECT_TRUE(Contains(table, q)) << Dump(table);
  }
}

// A surcharge beyond the crest: W1's geometry made one soil as above, with a slope from 0.5 m,
// 4.0 m long and 2.30 m high (β = 29.9°, crest at 4.5 m), q 20 unbounded from 5.0 m. Before the
// trial wedge it added nothing (its lines from 5.0 m reach the wall below the foot) and nothing
// said so. At the foot (z = 2.45 m) the soil's own plane is ϑ = 43.9°: it meets the upper level
// at x = (2.45 + 2.30)/tan 43.9° = 4.93 m, short of the load; E_h = 113.38·tan 13.9°/(1 +
// tan 13.9°·tan 20°) = 25.76 kN/m. The plane at ϑ = 41.12° reaches x = 4.75/0.8731 = 5.44 m and
// carries the soil 136.26 kN/m and the load 20·0.44 = 8.81 kN/m: V = 145.07 kN/m,
// E_h = 145.07·0.1966/(1 + 0.1966·0.3640) = 26.62 kN/m (the largest, by the scan): the load adds
// 0.85 kN/m at the foot (the check: about +0.9 kN/m). The printed force is the wedge's; a surcharge that adds nothing says so.
TEST_F(CalculatedBrokenGround, SurchargeBeyondTheCrestAddsTheWedgeOrSaysItDoesNot) {
  Hand_Wedge hand;
  hand.ground = {{0.0, 0.0}, {0.5, 0.0}, {4.5, -2.30}};
  hand.loads = {{5.0, -1.0, 20.0}};
  const double dE = hand.E(2.45, true) - hand.E(2.45, false);
  Kellerwand* w = Broken_Wall(0.5, 4.0, 2.30, 20.0, 5.0, false);
  ASSERT_NE(w, nullptr);
  const std::vector<std::string> lines = Report(w);
  ASSERT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const double E_p = r.n_auflast[0] > 0 ? Get_Erddruckkraft_Horizontal(r.n_auflast[0], r.auflast[0]) : 0.0;
  EXPECT_GE(E_p, dE - 0.01);
  EXPECT_LE(E_p, dE + 0.02 + 0.01 * dE);
  EXPECT_FALSE(Contains(lines, "kein Erddruck")) << Dump(lines);
  // From 30 m on no plane through the foot that gives a positive force reaches it (the plane
  // at φ meets the upper level at (2.45 + 2.30)/tan 30° = 8.2 m): no pressure, and the load
  // list says so.
  Kellerwand* fern = Broken_Wall(0.5, 4.0, 2.30, 20.0, 30.0, false);
  ASSERT_NE(fern, nullptr);
  const std::vector<std::string> ohne = Report(fern);
  EXPECT_EQ(fern->Ergebnisse.n_auflast[0], 0);
  EXPECT_TRUE(Contains(ohne, "kein Erddruck: au\xE1" "erhalb der Gleitkeile bis zum Wandfu\xE1")) << Dump(ohne);
}

}  // namespace
