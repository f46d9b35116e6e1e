// A ring beam that the input gives but the beam model leaves out is named under "Statisches
// System" with the reason, its level and spring as entered; the calculation runs as without it
// (no C_y column, the characteristic reactions of the wall without a ring beam), and the input
// saved after the calculation keeps the ring beam's data as entered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "zev/report_text.h"

namespace {

using namespace report_test;

class CalculatedRingBeamLeftOut : public CalculatedReportTest {
 protected:
  // The report as printed text, one entry per line.
  std::vector<std::string> Printed(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return Split_Lines(ZEV_Report_Text_Utf8(Parse(Read_File(dir / "W1_01.ZEV"))));
  }
};

std::string Trimmed(const std::string& l) {
  const std::size_t a = l.find_first_not_of(" \t");
  return a == std::string::npos ? std::string() : l.substr(a, l.find_last_not_of(" \t") - a + 1);
}

// The lines of "Statisches System" up to the buckling length, with the lines the column beside
// the sketch broke joined again (a further line begins deeper than the line it continues).
std::vector<std::string> Static_System(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (!in) {
      in = Trimmed(l) == "Statisches System";
      continue;
    }
    if (l.find("Knicklänge") != std::string::npos || Trimmed(l).empty()) break;
    if (!out.empty() && l.rfind("  ", 0) == 0 && l.find("Lager") == std::string::npos)
      out.back() += " " + Trimmed(l);
    else
      out.push_back(Trimmed(l));
  }
  return out;
}

// The table of the characteristic support reactions: its head and rows.
std::vector<std::string> Reactions(const std::vector<std::string>& lines) {
  return Section(lines, "Lagerreaktionen der charakteristischen Lasten", "Zusammenstellung der Einwirkungen");
}

bool Has_Column(const std::vector<std::string>& table, const std::string& head) {
  for (const std::string& l : table)
    for (const std::string& w : Words(l))
      if (w == head) return true;
  return false;
}

// W3 (2.50 m, 30 cm, hinged at head and foot, EN 1996-1-1 with the German annex) and W1 (a
// concrete wall, 2.75 m): the ring beam as the input file gives it. The beam's elements of W3:
// 0.1 m wanted, an even count, 2.50 / 26 = 0.0962 m; a ring beam at most one element above the
// foot is no spring of the beam (0.05 m), one beyond it is (0.10 m). The data check drops a ring
// beam less than 0.10 m below the head (2.45 m; 2.40 m is kept) or below the thinner upper wall,
// and one beside that wall: W3 with an upper wall 1.25 m long and 17.5 cm thick (the full
// thickness from the foot up to 1.25 m).
TEST_F(CalculatedRingBeamLeftOut, NamedWithItsReasonAndLeftOutOfTheModel) {
  struct Case {
    const char* what;
    const char* wall;
    double h_r, k_F;
    double facing;  // height of the full thickness above the foot, m (0: no upper wall)
    const char* line;  // the line of the static system, "" when the ring beam is in the model
  };
  const Case cases[] = {
      {"beside the upper wall", "W3", 2.0, 1000.0, 1.25,
       "Ringbalken bei hr = 2.000 m (kF = 1000 MN/m) nicht im Rechenmodell: neben der dünneren Oberwand"},
      {"0.05 m below the upper wall", "W3", 1.20, 500.0, 1.25,
       "Ringbalken bei hr = 1.200 m (kF = 500 MN/m) nicht im Rechenmodell: weniger als 0.10 m unter der "
       "dünneren Oberwand"},
      {"0.05 m below the head", "W3", 2.45, 1000.0, 0.0,
       "Ringbalken bei hr = 2.450 m (kF = 1000 MN/m) nicht im Rechenmodell: weniger als 0.10 m unter dem "
       "Wandkopf"},
      {"0.05 m above the foot", "W3", 0.05, 1000.0, 0.0,
       "Ringbalken bei hr = 0.050 m (kF = 1000 MN/m) nicht im Rechenmodell: höchstens eine Elementlänge "
       "(0.096 m) über dem Wandfuß"},
      {"a concrete wall", "W1", 1.0, 1000.0, 0.0,
       "Ringbalken bei hr = 1.000 m (kF = 1000 MN/m) nicht im Rechenmodell: Stahlbetonwände werden ohne "
       "Ringbalken berechnet"},
      {"in the model, 0.10 m above the foot", "W3", 0.10, 1000.0, 0.0, ""},
      {"in the model, 0.10 m below the head", "W3", 2.40, 1000.0, 0.0, ""},
      {"in the model, below the upper wall", "W3", 1.0, 1000.0, 1.25, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto wall = [&](double k_F) {
      Kellerwand* w = Sample(c.wall);
      if (w == nullptr) return w;
      w->RingbalkenKote = c.h_r;
      w->RingbalkenFeder = k_F;
      if (c.facing > 0.0) {
        w->VerblenderHoehe = c.facing;
        w->VerblenderDicke = 17.5;
      }
      All_Print_Options(w);
      return Read_Text(Write_Text(w));  // as its input file gives it
    };
    Kellerwand* w = wall(c.k_F);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Printed(w);
    const std::vector<std::string> system = Static_System(lines);
    const std::vector<std::string> reactions = Reactions(lines);
    ASSERT_FALSE(reactions.empty());
    const bool in_model = c.line[0] == '\0';
    bool named = false, left_out = false;
    for (const std::string& l : system) {
      named = named || l == c.line;
      left_out = left_out || l.find("nicht im Rechenmodell") != std::string::npos;
    }
    EXPECT_EQ(left_out, !in_model) << Dump(system);
    EXPECT_TRUE(in_model || named) << c.line << "\n" << Dump(system);
    // The ring beam in the model: its line of old and its column C_y; left out: neither.
    char modell[80];
    std::snprintf(modell, sizeof modell, "Ringbalken bei hr = %.3f m: Federst. kF = 1000 MN/m", c.h_r);
    EXPECT_EQ(Contains(system, modell), in_model) << Dump(system);
    EXPECT_EQ(Has_Column(reactions, "Cy"), in_model) << Dump(reactions);
    EXPECT_EQ(Contains(reactions, "Ringbalken (Lager C)"), in_model) << Dump(reactions);
    // Saved after the calculation, the input keeps the ring beam as entered.
    const Kellerwand* saved = Read_Text(Write_Text(w));
    EXPECT_DOUBLE_EQ(saved->RingbalkenKote, c.h_r);
    EXPECT_DOUBLE_EQ(saved->RingbalkenFeder, c.k_F);
    // Left out, the wall is computed as without a ring beam: the same characteristic reactions.
    if (!in_model) {
      TearDown();
      SetUp();
      Kellerwand* ohne = wall(0.0);
      ASSERT_NE(ohne, nullptr);
      EXPECT_EQ(Reactions(Printed(ohne)), reactions);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
