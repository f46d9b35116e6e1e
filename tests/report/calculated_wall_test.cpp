// The report of a calculated wall against the calculation's own result record: the sample walls
// of examples/ are read, calculated and reported by Create_Wall_Report, the mark-up is read back
// through the reader, and every number of the earth-pressure section, the load summary and the
// support reactions must be the record's value as printed (two decimals). The resultants under
// the load summary are integrated here from the pressure rows (trapezoids over each band), an
// independent sum of what the report prints.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include "app/kellerwand_file.h"
#include "app/kellerwand_results.h"
#include "base/cp850.h"
#include "options/mw_bemop.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "standards/nad_satz.h"

namespace {

using namespace report_test;

const fs::path Examples = fs::path(KELLERWAND_SOURCE_DIR) / "examples";

// A number as the report prints it with two (or n) decimals, read back.
double Printed(double v, int decimals = 2) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return std::strtod(buffer, nullptr);
}

// Every text line of the document in order: table titles, heads and content lines, paragraph
// lines.
std::vector<std::string> All_Lines(const ZevDocument& doc) {
  std::vector<std::string> out;
  for (const ZevBlock& b : doc.blocks) {
    if (b.kind == ZEV_BLOCK_TABLE) {
      out.insert(out.end(), b.table.titles.begin(), b.table.titles.end());
      out.insert(out.end(), b.table.head.begin(), b.table.head.end());
      out.insert(out.end(), b.table.lines.begin(), b.table.lines.end());
    } else if (b.kind == ZEV_BLOCK_PARA) {
      for (const ZevParaSection& s : b.para) out.insert(out.end(), s.lines.begin(), s.lines.end());
    }
  }
  return out;
}

// The lines from the first one holding `from` up to (not including) the next one holding `to`
// ("" = to the end). Empty when `from` is not found.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (!in && l.find(from) != std::string::npos) {
      in = true;
      continue;
    }
    if (in && !to.empty() && l.find(to) != std::string::npos) break;
    if (in) out.push_back(l);
  }
  return out;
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

std::string Dump(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  | " + l + "\n";
  return s;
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

class CalculatedWall : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // The design-check definitions of the program's private data folder.
    ::setenv("QWT_PRIVAT", (fs::path(KELLERWAND_SOURCE_DIR) / "data" / "PRIVAT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("QWT_PRIVAT");
    ReportTest::TearDown();
  }
  // Reads the sample wall NAME of examples/ (the working files keep the prefix W1).
  Kellerwand* Sample(const std::string& name) {
    Reset_StbBemop_Material_Refresh();
    Set_MwBemop_Norm(MW_NORM_EC6);
    Init_Nad_Modul();
    const fs::path path = Examples / name / (name + "_01.INP");
    FILE* f = std::fopen(path.c_str(), "r");
    EXPECT_NE(f, nullptr) << path;
    if (!f) return nullptr;
    Kellerwand* w = New_Wall();
    EXPECT_EQ(Read_Kellerwand(f, w), 0) << Messages();
    std::fclose(f);
    return w;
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
    w->Druck.erddruck = w->Druck.erddruck_tabelle = w->Druck.boden = w->Druck.wasserdruck = w->Druck.auflast = 1;
    w->Druck.lasten = w->Druck.lasten_tabelle = w->Druck.lagergroessen = 1;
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
      Expect_Rows(Section(ep, "Erddruck aus Auflast " + std::to_string(i + 1), "Wasserdruck"), r.n_auflast[i],
                  r.auflast[i], t,
                  [](const ErddruckBand& b, int e) {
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
