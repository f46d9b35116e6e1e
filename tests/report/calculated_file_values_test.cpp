// A value of an input file computed as the file keeps it, end to end: the sample wall W3 (masonry,
// EN 1996 with the German annex, f_k = 5.0 N/mm² given) with a value written with more digits than
// its writer keeps, read as the program reads it at its start, calculated and reported; then
// saved, opened afresh, calculated and reported again. Both reports are one, byte for byte, and
// judge the wall as its saved file does. And a value of the file that the wall sets (the soil's
// top depth) read as the wall sets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/kellerwand_file.h"

namespace {

using namespace report_test;

class CalculatedFileValues : public CalculatedReportTest {
 protected:
  // W3's input file with its group 2 (h, d, the masonry factor, the free height a, the water
  // level, γ, three codes) and group 17 (h_k and four codes) replaced.
  std::string W3_Text(const std::string& gruppe2, const std::string& gruppe17) {
    std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W3" / "W3_01.INP");
    const auto edit = [&](const std::string& from, const std::string& to) {
      const std::size_t k = text.find(from);
      EXPECT_NE(k, std::string::npos) << from;
      if (k != std::string::npos) text.replace(k, from.size(), to);
    };
    edit("\n 2.500000 30.000000 1.000000 0.500000 5.000000 18.000000 1 1 0\n", "\n" + gruppe2 + "\n");
    edit("\n 2.500000 1 0 2 2\n", "\n" + gruppe17 + "\n");
    return text;
  }
  // The report of the wall as written to its file (the bytes of the mark-up).
  std::string Report_Bytes(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return Read_File(dir / "W1_01.ZEV");
  }
  // The wall saved as the program saves its input: the record written to a file.
  fs::path Save(Kellerwand* w, const std::string& name) {
    const fs::path path = dir / name;
    FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr) << path;
    if (f == nullptr) return path;
    EXPECT_EQ(Write_Kellerwand(f, w), 0);
    std::fclose(f);
    return path;
  }
};

// The closing's verdict on the stability: "gewährleistet" or "nicht gewährleistet" (CP850), "".
std::string Verdict(const std::vector<std::string>& lines) {
  for (const std::string& l : lines)
    if (l.find("Standsicherheit ") != std::string::npos && l.find("gew\x84hrleistet") != std::string::npos)
      return l.find("nicht") != std::string::npos ? "nicht gew\x84hrleistet" : "gew\x84hrleistet";
  return "";
}

// Two W3 walls of which the slenderness λ = h_k/d lies at its limit, EN 1996-1-1, 5.5.1.4 (2):
// h_ef/t_ef ≤ 27, compared as the checks compare it (λ rounded to 9 decimals, refused beyond
// 27.001). Each file gives h_k with a seventh decimal that its writer (" %lf", six decimals) drops;
// the wall opened is the wall its saved file is (before, each judged its λ as read and its saved
// file afresh the other way round).
//  - The backfill 0.05 m (a = 2.45 m of h = 2.50 m: no soil in use, below 0.10 m), d = 30 cm,
//    h_k "8.1003004" m, held 8.100300: λ = 8.1003 / 0.30 = 27.001, not beyond 27.001: admitted
//    (as read, 8.1003004 / 0.30 = 27.0010013 was refused). Its buckling check at mid-height, z =
//    1.25 m, by hand: N_Ed = 1.35 (60 + 18 · 0.30 · 1.25) = 1.35 · 66.75 = 90.11 kN/m (head load
//    60 kN/m, γ = 18 kN/m³); e_init = h_ef/450 = 0.018001 m (EN 1996-1-1, 5.5.1.1 (4)), e_k =
//    0.002 φ∞ (h_ef/t_ef) √(t e_m) = 0.002 · 1.5 · 27.001 · √(0.30 · 0.018001) = 0.005953 m (6.1.2.2
//    (2)), e_mk = 0.023954 m (printed "em = 0.024"); DIN EN 1996-1-1/NA, NCI zu 6.1.2.2: Φ_m =
//    1.14 (1 − 2 e_mk/t) − 0.024 h_ef/t = 1.14 · 0.840308 − 0.024 · 27.001 = 0.3099 (≤ 0.8403);
//    f_d = ζ f_k / γ_M = 0.85 · 5.0 / 1.5 = 2.833 N/mm² (NCI zu 3.6.1 / 6.1.2.1, NDP zu 2.4.3), N_Rd
//    = 0.3099 · 2.833 · 300 = 263.44 kN/m, U = 90.11 / 263.44 = 0.342: "gewährleistet".
//  - The backfill 0.05 m alike, d = 24.123457 cm (as written), h_k "6.5135746" m, held 6.513575:
//    λ = 6.513575 / 0.24123457 = 27.0010016 beyond 27.001: "Schlankheit λ = 27.001002 > 27 (nicht
//    zugelassen)" at mid-height (the decimals that decide), "nicht gewährleistet" (as read, 6.5135746 / 0.24123457 =
//    27.0009999 was admitted: N_Ed = 1.35 (60 + 18 · 0.24123457 · 1.25) = 88.33 kN/m, e_mk =
//    6.5135746/450 + 0.002 · 1.5 · 27.0 · √(0.24123457 · 0.0144746) = 0.019261 m, Φ_m = 1.14 ·
//    0.840309 − 0.024 · 27.001 = 0.3099, N_Rd = 0.3099 · 2.833 · 241.23 = 211.84 kN/m, U = 0.417,
//    "gewährleistet").
TEST_F(CalculatedFileValues, OpenedAndComputedIsSavedReopenedAndComputed) {
  struct Case {
    const char* what;
    const char* gruppe2;
    const char* gruppe17;
    double h_k, d;  // as held
    const char* saved17;  // group 17 of the saved file
    bool safe;
    std::vector<std::string> texts;  // texts the report holds
  };
  const Case cases[] = {
      {"backfill 0.05 m, h_k 8.1003004 m",
       " 2.500000 30.000000 1.000000 2.450000 5.000000 18.000000 1 1 0", " 8.1003004 1 0 2 2", 8.1003, 30.0,
       " 8.100300 1 0 2 2",
       true,
       {"Schlankheit λ = 27.00"_zev, "Ausnutzung U = 0.342 < 1", "maximale Ausnutzung U = 0.342"}},
      {"backfill 0.05 m, d 24.123457 cm, h_k 6.5135746 m",
       " 2.500000 24.123457 1.000000 2.450000 5.000000 18.000000 1 1 0", " 6.5135746 1 0 2 2", 6.513575, 24.123457,
       " 6.513575 1 0 2 2",
       false,
       {"Schlankheit λ = 27.001002 > 27 (nicht zugelassen)"_zev,
        "Grund: Knicksicherheitsnachweis bei z = 1.25 m nicht erfüllt (Schlankheit λ = 27.001002 > 27)"_zev}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir / "edited.INP";
    Write_File(file, W3_Text(c.gruppe2, c.gruppe17));
    Kellerwand* opened = Read_Wall(file);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Knicklaenge, c.h_k) << std::setprecision(17) << opened->Knicklaenge;
    EXPECT_EQ(opened->Wanddicke, c.d) << std::setprecision(17) << opened->Wanddicke;
    const fs::path saved = Save(opened, "saved.INP");
    const std::string session = Report_Bytes(opened);

    const std::string text = Read_File(saved);
    EXPECT_NE(text.find("\n" + std::string(c.saved17) + "\n"), std::string::npos) << text;
    Kellerwand* reopened = Read_Wall(saved);
    ASSERT_NE(reopened, nullptr);
    const std::string afresh = Report_Bytes(reopened);
    EXPECT_TRUE(session == afresh) << "the session's report is not its saved file's";

    const std::vector<std::string> lines = All_Lines(Parse(session));
    EXPECT_EQ(Verdict(lines), c.safe ? "gew\x84hrleistet" : "nicht gew\x84hrleistet") << Dump(lines);
    // (the closing's lines read as one where a reason is broken)
    std::vector<std::string> read = lines;
    for (const std::string& l : Unfolded(Closing_Lines(lines))) read.push_back(l);
    for (const std::string& t : c.texts) EXPECT_TRUE(Contains(read, t)) << cp850::To_Utf8(t) << Dump(lines);
    EXPECT_EQ(Contains(lines, "nicht zugelassen"), !c.safe) << Dump(lines);
  }
}

// The soil's top depth is the wall's: the soil begins at the ground, where page 1, the sketch
// and the closing begin it, whatever top depth the file's soil block holds (the program writes 0,
// no sheet shows it). Each file below is read as the program reads it at its start, calculated,
// reported and saved beside its twin, the same file with the top depth 0: the record read holds
// the top depth 0, the two reports are one byte for byte (nothing of the report differs: the
// file's one other value is read over), each saves (its file reads back as a save checks it)
// and the two saved files are one (the top depth written as 0).
//  - W1 with one declared layer (φ' = 32.5°, γ = 18, γ' = 10 kN/m³, δa = 2/3 φ' = 21.67°) and
//    the top depth 3.00 m, below the foot at 2.45 m: its earth pressure was left out whole (no
//    soil, water or surcharge pressure; the minimum reinforcement governed). From the ground,
//    the soil's resultant by hand: K_agh = cos²φ' / (1 + √(sin(φ'+δa) sin φ' / cos δa))²
//    (DIN 4085 6.2.1, Gl. (7), α = β = 0) = 0.71157 / (1 + √(0.81072 · 0.53730 / 0.92935))² =
//    0.71157 / 1.68463² = 0.25073, K_0h = 1 − sin φ' = 0.46270 (DIN 4085 8.1, Gl. (55)), the
//    share of active pressure μ = 0.5 of the file: K = 0.5 · 0.25073 + 0.5 · 0.46270 = 0.35672;
//    the vertical stress 18 · 1.60 = 28.80 kN/m² at the water level, 28.80 + 10 · 0.85 = 37.30 at
//    the foot: E_h = 0.35672 · (28.80 · 1.60 / 2 + (28.80 + 37.30) / 2 · 0.85) = 0.35672 ·
//    51.1325 = 18.24 kN/m.
//  - W3 with the top depth 1.00 m: its soil began 1.00 m under the ground (E_h 3.51 kN/m). From
//    the ground (one layer φ' = 30°, γ = 18 kN/m³, δa = 20°, backfill 2.00 m, μ = 0.5), as the
//    sample's whole run checks it: K_agh = 0.75 / (1 + √(0.76604 · 0.5 / 0.93969))² = 0.27938,
//    K_0h = 0.5, K = 0.38969, E_h = 0.38969 · 18 · 2.00² / 2 = 14.03 kN/m; hinged at head and
//    foot (L = 2.50 m, the triangle from 0.50 m under the head): A_y = 14.03 · (2.00 / 3) / 2.50
//    = 3.74, B_y = 14.03 − 3.74 = 10.29 kN/m.
//  - W1 with one declared layer in one layer record and the top depth −0.20 m, above the ground:
//    its earth pressure began 0.20 m above the ground, a default record (δa 20.00°) was computed
//    from 2.25 to 2.45 m where no sheet shows it, and the save after the calculation was refused
//    ("die angegebene endet bei z = 2.25 m über dem Wandfuß"). From the ground the one layer
//    reaches the foot: the soil's resultant that of the first file, 18.24 kN/m.
TEST_F(CalculatedFileValues, TheSoilBeginsAtTheGroundWhateverTopDepthTheFileHolds) {
  const std::string layer1 =
      " 1.200000e+00  3.250000e+01  1.800000e+01  1.000000e+01  0.000000e+00  -1.000000e+00  6.666667e-01  "
      "6.666667e-01  9.900000e+01  0.000000e+00  0  0.000000e+00  -1.000000e+00  -1.000000e+00  "
      "-1.000000e+00  1 \n";
  const std::string layer2 =
      " 1.000000e+02  3.000000e+01  1.900000e+01  1.100000e+01  2.000000e+00  -1.000000e+00  6.666667e-01  "
      "6.666667e-01  9.900000e+01  0.000000e+00  0  0.000000e+00  -1.000000e+00  -1.000000e+00  "
      "-1.000000e+00  1 \n";
  const std::string zero_top = "\n 0.000000e+00  0.000000e+00 \n";
  struct Edit {
    std::string from, to;
  };
  const struct Case {
    const char* what;
    const char* sample;
    std::vector<Edit> edits;  // besides the top depth
    const char* top;          // the top depth's token
    double E_h;               // the soil's resultant by hand, kN/m
    double A_y = -1.0, B_y = -1.0;  // the permanent reactions by hand (< 0: not checked)
  } cases[] = {
      {"W1, one declared layer, top depth 3.00 m", "W1", {{"\n 2 0\n 1\n Verkehr", "\n 1 0\n 1\n Verkehr"}},
       "3.000000e+00", 18.24},
      {"W3, top depth 1.00 m", "W3", {}, "1.000000e+00", 14.03, 3.74, 10.29},
      {"W1, one declared layer in one record, top depth -0.20 m", "W1",
       {{"\n 2 0\n 1\n Verkehr", "\n 1 0\n 1\n Verkehr"}, {"\n 2 " + layer1 + layer2, "\n 1 " + layer1}},
       "-2.000000e-01", 18.24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string twin = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / c.sample /
                                 (std::string(c.sample) + "_01.INP"));
    for (const Edit& e : c.edits) {
      const std::size_t k = twin.find(e.from);
      ASSERT_NE(k, std::string::npos) << e.from;
      twin.replace(k, e.from.size(), e.to);
    }
    std::string text = twin;
    const std::size_t k = text.find(zero_top);
    ASSERT_NE(k, std::string::npos);
    ASSERT_EQ(text.find(zero_top, k + 1), std::string::npos);
    text.replace(k, zero_top.size(), "\n " + std::string(c.top) + "  0.000000e+00 \n");

    struct Run {
      std::string report, saved;
    };
    const auto run = [&](const std::string& input, const char* name) {
      Run out;
      Write_File(dir / name, input);
      Kellerwand* w = Read_Wall(dir / name);
      if (w == nullptr) return out;
      EXPECT_EQ(w->Bodenprofil.z_oben, 0.0) << name;
      out.report = Report_Bytes(w);
      if (std::string(name) == "edited.INP") {
        // (the soil's rows from the ground, the reactions of the permanent loads)
        const KellerwandErgebnisse& r = w->Ergebnisse;
        double E_h = 0.0, oben = 1e9;
        for (int i = 0; i < r.n_boden; ++i) {
          E_h += (r.boden[i].e_h[0] + r.boden[i].e_h[1]) / 2.0 * (r.boden[i].z_unten - r.boden[i].z_oben);
          oben = std::min(oben, r.boden[i].z_oben);
        }
        EXPECT_NEAR(oben, 0.0, 1e-9);
        EXPECT_NEAR(E_h, c.E_h, 0.005);
        if (c.A_y >= 0.0) {
          EXPECT_NEAR(r.auflager_char[6 + 0], c.A_y, 0.005);
          EXPECT_NEAR(r.auflager_char[6 + 2], c.B_y, 0.005);
        }
      }
      // The save after the calculation: written, and read back as a save checks its new file.
      const fs::path saved = Save(w, std::string("saved_") + name);
      FILE* f = std::fopen(saved.c_str(), "r");
      EXPECT_NE(f, nullptr);
      std::string feld;
      if (f != nullptr) {
        EXPECT_EQ(Check_Kellerwand_Lesbar(f, &feld), 0) << cp850::To_Utf8(feld);
        std::fclose(f);
      }
      out.saved = Read_File(saved);
      return out;
    };
    const Run edited = run(text, "edited.INP");
    const Run zero = run(twin, "twin.INP");
    ASSERT_FALSE(edited.report.empty());
    EXPECT_TRUE(edited.report == zero.report) << "the report is not its twin's";
    EXPECT_TRUE(edited.saved == zero.saved) << "the saved file is not its twin's";
    EXPECT_NE(edited.saved.find(zero_top), std::string::npos) << "the top depth not saved as 0";
  }
}

// A setting of the soil block that no sheet shows and the wall does not set, with another value
// than the program writes there, is refused by the data check before the calculation: the report
// holds "Datenfehler !!!" and the line naming the field, its value, the value it must have and
// where the file read holds it (" (nur in der Eingabedatei edited.INP zu ändern: Zeile N, M.
// Wert)", N the file's line from its first, M the value's place in that line), and no earth
// pressure; the file is untouched: the record keeps the value as read, and saved it is the file
// read, byte for byte (W2 and W3 as this program wrote them), with the value at the place named.
// Fields of the profile and the parameter block of both, and W2's surcharge "Baustelle" (items 1
// and 2 of its block). The places by hand, counted from the soil block's version line (the file's
// line v, found in the file: the block's line k is the file's line v + k): the block's lines
// after its version line are the DIN 4085 edition, the ten surcharge items (lines 2
// to 11, the count in front of item 1), an empty line, the overburden with the slope segment
// (13), an empty line, the two layers, an empty line, the top depth (18), the profile's settings
// (19) and the parameter block (20): the overburden is line 13's second value, the active
// cohesion switch line 19's sixth, the minimum factor its tenth, the load value line 20's sixth
// (beside the foot 10.00 m, its second), item 1's coefficient method (its 12th field) and surface
// inclination (its 9th) line 2's 13th and 10th values.
TEST_F(CalculatedFileValues, ASoilSettingNoSheetShowsIsRefusedAndKeptAsRead) {
  const std::string parameter =
      "\n 0.000000e+00  1.000000e+01  0.000000e+00  -1.000000e+00  -1.000000e+00  "
      "-1.000000e+00  -1.000000e+00 \n";
  const struct Stelle {
    int zeile, wert;  // in the block, from its version line; {0, 0}: no place named
  } keine{0, 0};
  const auto datei = [](int zeile, int wert) { return Stelle{zeile, wert}; };
  const std::string posten =
      "\n 10  -1.000000e+00  -1.000000e+00  -1.000000e+00  4.500000e+01  0  0.000000e+00  "
      "0.000000e+00  0.000000e+00  0.000000e+00  0.000000e+00  0.000000e+00  0  0  1  ";
  const struct Case {
    const char* what;
    const char* sample;
    std::string from, to;
    std::string grund;  // CP850, as the report's line shows it up to the place in the file
    Stelle stelle;
    double wert;        // the refused value, where the line names its place in the file
  } cases[] = {
      {"overburden -1.00 m", "W2", "\n 0  0.000000e+00  1.900000e+01  1 ",
       "\n 0  -1.000000e+00  1.900000e+01  1 ",
       "Überdeckung über der obersten Schicht = -1.00 m: muss 0 sein (der Boden beginnt an der Geländeoberfläche)"_cp,
       datei(13, 2),
       -1.0},
      {"load value 10", "W3", parameter,
       "\n 0.000000e+00  1.000000e+01  0.000000e+00  -1.000000e+00  -1.000000e+00  1.000000e+01  "
       "-1.000000e+00 \n",
       "Lastwert p der Erddruckverteilung = 10.00: muss -1 sein (ohne Lastwert)",
       datei(20, 6),
       10.0},
      {"cohesion factor 0", "W2", "  1  1.000000e+00  1.000000e+00  -1.000000e+00  ",
       "  1  1.000000e+00  0.000000e+00  -1.000000e+00  ",
       "Kohäsionsfaktor der Erddruckseite = 0.00: muss 1 sein (Kohäsion c der Schichten wie eingegeben)"_cp,
       datei(19, 6),
       0.0},
      {"minimum factor 2", "W3", "  0.000000e+00  0.000000e+00  1.000000e+00  3.000000e+01  ",
       "  0.000000e+00  0.000000e+00  2.000000e+00  3.000000e+01  ",
       "Faktor des Mindesterddrucks = 2.00: muss 1 sein (Mindesterddruck und Verdichtungserddruck wie "
       "berechnet)",
       datei(19, 10),
       2.0},
      {"surcharge item of method 4", "W2", posten,
       "\n 10  -1.000000e+00  -1.000000e+00  -1.000000e+00  4.500000e+01  0  0.000000e+00  0.000000e+00  "
       "0.000000e+00  0.000000e+00  0.000000e+00  0.000000e+00  4  0  1  ",
       "Beiwertverfahren (1. Auflast, Posten 1 im Bodenprofil) = 4: muss 0 sein (Erddruckbeiwerte nach DIN "
       "4085)",
       datei(2, 13),
       4.0},
      {"surcharge item inclined 10°", "W2", posten,
       "\n 10  -1.000000e+00  -1.000000e+00  -1.000000e+00  4.500000e+01  0  0.000000e+00  0.000000e+00  "
       "0.000000e+00  1.000000e+01  0.000000e+00  0.000000e+00  0  0  1  ",
       "Neigung der Lastfläche (1. Auflast, Posten 1 im Bodenprofil) = 10.00 °: muss 0 sein (waagerecht)"_cp,
       datei(2, 10),
       10.0},
      // A positive minimum earth pressure, which the sheet shows as "ohne": its OK mends it.
      {"minimum earth pressure 0.30", "W2", "  1.000000e+00  -1.000000e+00  0.000000e+00  0.000000e+00  ",
       "  1.000000e+00  3.000000e-01  0.000000e+00  0.000000e+00  ",
       "Mindesterddruck = 0.30: nicht in der Liste (negativ: automatisch, 0: ohne)", keine, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / c.sample /
                                 (std::string(c.sample) + "_01.INP"));
    const std::size_t k = text.find(c.from);
    ASSERT_NE(k, std::string::npos) << c.from;
    text.replace(k, c.from.size(), c.to);
    Write_File(dir / "edited.INP", text);
    Kellerwand* w = Read_Wall(dir / "edited.INP");
    ASSERT_NE(w, nullptr);
    const int v = Zeile_Der_Blockversion(text);
    ASSERT_GT(v, 0);
    const std::string grund =
        c.grund + (c.stelle.zeile == 0 ? std::string()
                                       : " (nur in der Eingabedatei edited.INP zu ändern: Zeile "_cp +
                                             std::to_string(v + c.stelle.zeile) + ", " + std::to_string(c.stelle.wert) +
                                             ". Wert)");
    const std::vector<std::string> lines = All_Lines(Parse(Report_Bytes(w)));
    EXPECT_TRUE(Contains(lines, "Datenfehler !!!")) << Dump(lines);
    EXPECT_TRUE(Contains(lines, grund)) << cp850::To_Utf8(grund) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "Erddruckkraft")) << Dump(lines);
    const std::string saved = Read_File(Save(w, "saved.INP"));
    EXPECT_TRUE(saved == text) << "the file saved is not the file read";
    // The file read (and saved, the same bytes) holds the refused value at the place the line names.
    if (const Dateistelle s = Genannte_Stelle(grund); s.zeile > 0) {
      const std::string gespeichert = Wert_In_Zeile(text, s.zeile, s.wert);
      EXPECT_NE(gespeichert, "(none)");
      EXPECT_EQ(std::strtod(gespeichert.c_str(), nullptr), c.wert) << gespeichert;
    }
    TearDown();
    SetUp();
  }
}

// A negative minimum earth pressure other than the sheet's -1 is "automatisch" as -1 is: W2's file
// with -0.5 (its profile's field after the cohesion factors) is read, calculated and reported as
// its twin with -1, byte for byte, and saved as it was read (the value kept; the sheet's OK alone
// writes -1).
TEST_F(CalculatedFileValues, ANegativeMinimumEarthPressureIsAutomaticAndKeptAsRead) {
  const std::string from = "  1.000000e+00  -1.000000e+00  0.000000e+00  0.000000e+00  ";
  const std::string twin = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W2" / "W2_01.INP");
  const std::size_t k = twin.find(from);
  ASSERT_NE(k, std::string::npos);
  ASSERT_EQ(twin.find(from, k + 1), std::string::npos);
  std::string text = twin;
  text.replace(k, from.size(), "  1.000000e+00  -5.000000e-01  0.000000e+00  0.000000e+00  ");

  Write_File(dir / "twin.INP", twin);
  Kellerwand* w = Read_Wall(dir / "twin.INP");
  ASSERT_NE(w, nullptr);
  const std::string automatisch = Report_Bytes(w);
  TearDown();
  SetUp();
  Write_File(dir / "edited.INP", text);
  w = Read_Wall(dir / "edited.INP");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Bodenprofil.mindesterddruck, -0.5);
  const std::string bericht = Report_Bytes(w);
  const std::vector<std::string> lines = All_Lines(Parse(bericht));
  EXPECT_TRUE(Contains(lines, "Mindesterddruckbeiwert  K╬\\gh,min╬r wird berechnet"_cp)) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "Datenfehler")) << Dump(lines);
  EXPECT_TRUE(bericht == automatisch) << First_Difference(bericht, automatisch);
  EXPECT_TRUE(Read_File(Save(w, "saved.INP")) == text) << "the file saved is not the file read";
}

}  // namespace
