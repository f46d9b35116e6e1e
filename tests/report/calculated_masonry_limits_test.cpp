// Masonry walls at the limits of the standards' rules, end to end: the sample wall W3 (masonry,
// f_k = 5.0 N/mm², γ = 18 kN/m³ backfill) is edited, calculated and reported, and the report's
// text is read back. A wall beyond the slenderness limit is not designable, whatever its
// utilisations; the simplified limit-load method of basement walls proves nothing outside its
// conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bemop/mw_bemop.h"
#include "masonry/masonry_checks.h"
#include "report/wall_report.h"
#include "report_test_support.h"
#include "text/cp850.h"
#include "wall/kellerwand_file.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/check_points.h"

namespace {

using namespace report_test;

const fs::path Examples = fs::path(KELLERWAND_SOURCE_DIR) / "examples";

// The first line holding `text`, or "".
std::string Line_With(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l;
  return "";
}

// The closing's verdict on the stability: "gewährleistet", "nicht gewährleistet" or "nicht
// nachgewiesen" (in the report's code page), "" when the closing has none. (A stability that
// holds beside a failed serviceability check gives its utilisation without a verdict: "".)
std::string Stability_Verdict(const std::vector<std::string>& lines) {
  for (const std::string& l : lines) {
    if (l.find("Standsicherheit ") == std::string::npos) continue;
    const bool nicht = l.find("nicht") != std::string::npos;
    if (l.find("gew\x84hrleistet") != std::string::npos) return nicht ? "nicht gew\x84hrleistet" : "gew\x84hrleistet";
    if (l.find("nachgewiesen") != std::string::npos && nicht) return "nicht nachgewiesen";
  }
  return "";
}

// The closing verdict: true when the report declares the stability ensured, false when it says
// it is not; the test fails when the report has no verdict that it is or is not ensured.
bool Declared_Safe(const std::vector<std::string>& lines) {
  const std::string v = Stability_Verdict(lines);
  EXPECT_TRUE(v == "gew\x84hrleistet" || v == "nicht gew\x84hrleistet") << v << Dump(lines);
  return v == "gew\x84hrleistet";
}

// How often `text` stands in the report.
int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

// The German annex set of the sample, the recommended values, or DIN 1053-100.
enum class Standard { GermanAnnex, Recommended, Din1053 };

// The lines of the limit-load method's first point: in the middle of the backfill, under DIN
// 1053-100 below the ceiling (up to the next point, or the closing).
std::vector<std::string> First_Limit_Load_Point(const std::vector<std::string>& lines, Standard s) {
  const bool din = s == Standard::Din1053;
  return Section(lines, din ? "Grenzlastnachweis unterhalb der Kellerdecke" : "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he",
                 din ? "Grenzlastnachweis in Mitte" : "Standsicherheit");
}

class CalculatedMasonryLimits : public CalculatedReportTest {
 protected:
  // W3 under the standard (W3 is EN 1996 with the German annex).
  Kellerwand* W3(Standard s) {
    std::string text = Read_File(Examples / "W3" / "W3_01.INP");
    const auto edit = [&](const std::string& from, const std::string& to) {
      const std::size_t k = text.find(from);
      EXPECT_NE(k, std::string::npos) << from;
      if (k != std::string::npos) text.replace(k, from.size(), to);
    };
    if (s == Standard::Din1053) edit("\n 2 0\n", "\n 1 0\n");
    if (s == Standard::Recommended) edit("\xAE" "Deutschland\xAF", "\xAE" "EC-Standardparameter\xAF");
    const fs::path path = dir / "edited.INP";
    Write_File(path, text);
    return Read_Wall(path);
  }
  // W3 under the standard with only the limit load chosen: its clear height h (m), thickness d
  // (cm), the ground a (m) below the head and the head load V (kN/m).
  Kellerwand* Limit_Load_Only(Standard s, double h, double d, double a, double V) {
    Kellerwand* w = W3(s);
    if (w == nullptr) return nullptr;
    MwBemop& o = *w->Parameter.Mw;
    o.nw_exzentrizitaet = o.nw_druck = o.nw_schub = o.nw_biegezug = o.nw_knicken = 0;
    EXPECT_TRUE(o.nw_grenzlast);
    w->Wandhoehe = h;
    w->Wanddicke = d;
    w->Freihoehe = a;
    w->Lasten.Wandlast[0].V = V;
    return w;
  }
  std::vector<std::string> Report(Kellerwand* w) {
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    return All_Lines(Parse(Read_File(dir / "W1_01.ZEV")));
  }
};

// A surcharge on the ground.
struct Strip {
  int kind;  // 0 design load, 2 permanent, 3 variable
  double from, to;  // m from the wall; to < 0 unbounded
  double q;  // kN/m²
};
// The wall's surcharges made these.
void Set_Surcharges(Kellerwand* w, const std::vector<Strip>& strips) {
  KellerwandLasten& l = w->Lasten;
  l.AuflastAnzahl = static_cast<int>(strips.size());
  for (std::size_t k = 0; k < strips.size(); ++k) {
    const Strip& s = strips[k];
    l.AuflastArt[k] = s.kind;
    l.AuflastUnbegrenzt[k] = s.to < 0.0 ? 1 : 0;
    l.AuflastTiefe[k] = 0.0;
    l.AuflastAnfang[k] = s.from;
    l.AuflastEnde[k] = s.to;
    l.AuflastWert[k] = s.q;
  }
}

// Slenderness (DIN 1053-100: λ = h_k/d ≤ 25; EN 1996-1-1, 5.5.1.4 (2): h_ef/t_ef ≤ 27, the German
// annex alike). W3 thinned to d = 11.5 cm and raised, the buckling length the clear height, the
// ground 0.10 m above the foot, head load 50 kN/m:
//   DIN 1053-100, h = h_k = 3.00 m: λ = 3.00/0.115 = 26.09 > 25 (before: U = 0.687, "gewährleistet");
//   German annex, h = h_k = 3.20 m: λ = 3.20/0.115 = 27.83 > 27 (before: U = 0.826);
//   recommended values, the same wall: 27.83 > 27 (before: U = 0.575).
// The wall is not designable: the buckling point (the middle of the backfill, 0.10/2 = 0.05 m
// below ground) says why, the closing says the stability is not ensured with the reason and that
// depth, and no utilisation stands in the closing. So also with the buckling blocks not printed
// and with the buckling check switched off: the closing's governing block names the limit. With
// h_k = 2.86 m under DIN 1053-100 (λ = 2.86/0.115 = 24.87 ≤ 25) the wall is designed as before.
// The one failure is said where it governs and once in the closing: the refusal once (not again
// at the point of the largest moment), one reason ("Knicksicherheitsnachweis bei z = 0.05 m nicht
// erfüllt (Schlankheit λ = 26.09 > 25)"; "Begrenzung der Schlankheit" where no buckling block
// stands there), never "(nicht zugelassen) … nicht erfüllt"; the limit-load method's unmet
// conditions (h = 3.00 > 2.60 m, d = 11.5 < 24 cm) listed at its first point only.
TEST_F(CalculatedMasonryLimits, WallBeyondTheSlendernessLimitIsNotDesignable) {
  struct Case {
    const char* what;
    Standard standard;
    double h, h_k;
    int print_buckling, buckling;
    const char* reason;  // "" for none
  };
  const Case cases[] = {
      {"DIN 1053-100", Standard::Din1053, 3.00, 3.00, 1, 1, "Schlankheit λ = 26.09 > 25 (nicht zugelassen)"_zev},
      {"German annex", Standard::GermanAnnex, 3.20, 3.20, 1, 1, "Schlankheit λ = 27.83 > 27 (nicht zugelassen)"_zev},
      {"recommended values", Standard::Recommended, 3.20, 3.20, 1, 1,
       "Schlankheit λ = 27.83 > 27 (nicht zugelassen)"_zev},
      {"DIN 1053-100, buckling not printed", Standard::Din1053, 3.00, 3.00, 0, 1,
       "Schlankheit λ = 26.09 > 25 (nicht zugelassen)"_zev},
      {"DIN 1053-100, no buckling check", Standard::Din1053, 3.00, 3.00, 1, 0,
       "Schlankheit λ = 26.09 > 25 (nicht zugelassen)"_zev},
      {"DIN 1053-100, h_k = 2.86 m", Standard::Din1053, 3.00, 2.86, 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(c.standard);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(w->Lasten.WandlastAnzahl, 1);
    w->Wanddicke = 11.5;
    w->Wandhoehe = c.h;
    w->Knicklaenge = c.h_k;
    w->Freihoehe = c.h - 0.10;
    w->Lasten.Wandlast[0].V = 50.0;
    w->Druck.Druck_Mw_Knicken = c.print_buckling;
    w->Parameter.Mw->nw_knicken = c.buckling;
    const std::vector<std::string> lines = Report(w);
    const MwZusammenfassung& m = w->Ergebnisse.mw;
    if (c.reason[0] == '\0') {
      EXPECT_FALSE(Contains(lines, "nicht zugelassen")) << Dump(lines);
      EXPECT_FALSE(m.flags & KW_MW_SCHLANKHEIT);
      EXPECT_TRUE(Declared_Safe(lines)) << Dump(lines);
      continue;
    }
    const std::string reason = c.reason;
    EXPECT_TRUE(m.flags & KW_MW_SCHLANKHEIT);
    EXPECT_TRUE(m.flags & KW_MW_FEHLER);
    // The point's block: the buckling check at the middle of the backfill, or the closing's
    // governing block where the buckling blocks are not there.
    const bool buckling = c.print_buckling && c.buckling;
    std::vector<std::string> point =
        buckling ? Section(lines, "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 0.05 m)", "Grenzlastnachweis")
                 : Section(lines, "Ma\xE1gebender Nachweis bei z = 0.05 m (nicht erf\x81llt)", "Standsicherheit");
    // (the serviceability check's governing block, where it follows, is not the point's)
    for (std::size_t k = 0; k < point.size(); ++k)
      if (point[k].find("(gr\x94\xE1te Ausnutzung)") != std::string::npos) {
        point.resize(k);
        break;
      }
    const std::string line = Line_With(point, reason);
    EXPECT_NE(line, "") << Dump(lines);
    EXPECT_NE(line.find("Nachweis kann nicht erbracht werden"), std::string::npos) << line;
    EXPECT_FALSE(Contains(point, "Nachweis erbracht")) << Dump(point);
    if (!buckling) {
      EXPECT_TRUE(Contains(point, "Begrenzung der Schlankheit")) << Dump(point);
    }
    // Said once at its point, no buckling block at the point of the largest moment.
    EXPECT_EQ(Count(lines, reason), 1) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "(maximales Biegemoment)")) << Dump(lines);
    EXPECT_EQ(Count(lines, "lichte H\x94he der Kellerwand h = "), 1) << Dump(lines);
    // The closing: not ensured, one reason with its depth, no utilisation.
    EXPECT_FALSE(Declared_Safe(lines));
    const std::string lambda = reason.substr(0, reason.find(" (nicht"));
    EXPECT_TRUE(Contains(lines, std::string("Grund: ") + (buckling ? "Knicksicherheitsnachweis" : "Begrenzung der Schlankheit") +
                                    " bei z = 0.05 m nicht erf\x81llt (" + lambda + ")"))
        << Dump(lines);
    EXPECT_EQ(Count(lines, "Grund: "), 1) << Dump(lines);
    // The stability's verdict gives no utilisation; the serviceability check, made and holding,
    // keeps its own line beside it.
    const int serviceability = Count(lines, "Gebrauchstauglichkeit: maximale Ausnutzung U =");
    EXPECT_EQ(Count(lines, "maximale Ausnutzung U ="), serviceability) << Dump(lines);
    EXPECT_EQ(serviceability, (m.flags & KW_MW_GZG) && !(m.flags & KW_MW_FEHLER_GZG) ? 1 : 0) << Dump(lines);
  }
}

// At the slenderness limit the quotient's last bit decides nothing: λ = h_k/d is rounded before it
// is compared with 27.001 (EN 1996-1-1, 5.5.1.4 (2), the German annex alike) or 25.001 (DIN
// 1053-100). W3 (d = 30 cm), the buckling length entered:
//   German annex, h = 2.50 m, h_k = 8.1003 m: λ = 8.1003/0.30 = 27.001 (27.001000000000005 in
//   floating point) does not exceed 27.001: admitted, its buckling checks made (λ printed 27.00);
//   h_k = 8.1006 m: λ = 27.002 > 27.001: "Schlankheit λ = 27.002 > 27 (nicht zugelassen)";
//   h_k = 8.10033 m: λ = 27.0011 > 27.001, refused: printed with the decimals that decide,
//   "27.0011 > 27" (to two decimals it read "27.00 > 27"), in the block, the limit line and the
//   closing;
//   DIN 1053-100, h = 3.00 m, h_k = 7.5003 m: λ = 25.001 (25.001000000000005 as the checks form
//   it, (h_k/h)·h/d): admitted; h_k = 7.5006 m: λ = 25.002 > 25.001, refused; h_k = 7.50033 m:
//   λ = 25.0011, refused, "25.0011 > 25".
// Below those steps of 10⁻⁴, the smallest the input keeps: d = 59.999999 cm (the sixth decimal of
// d), h_k = 16.2006 m, V = 250 kN/m (German annex): λ = 16.2006/0.59999999 = 27.00100045 > 27.001,
// refused. Rounded to six decimals it read 27.001000 and was admitted: at the middle of the
// backfill N_Ed = −359.99 kN/m, M_Ed = 6.00 kNm/m, e_m = 6.00/359.99 + 16.2006/450 = 0.0527 m, with
// creep (λ > λ_c = 15) + 0.002 · 1.5 · 16.2006 · √(0.0527/0.60) = 0.0671 m, Φ_m = 1.14 · (1 − 2 ·
// 0.0671/0.60) − 0.024 · 27.001 = 0.237 (DIN EN 1996-1-1/NA, NA.G), N_Rd = 0.237 · 2.8333 · 600 =
// 403.1 kN/m, U = 0.893: "gewährleistet".
TEST_F(CalculatedMasonryLimits, SlendernessAtTheLimitIsNotDecidedByTheQuotientsLastBit) {
  struct Case {
    const char* what;
    Standard standard;
    double h, h_k, limit;
    const char* reason;  // "" for admitted
    double d = 30.0;  // cm
    double V = 0.0;   // the head load, kN/m (0: the sample's 60)
  };
  const Case cases[] = {
      {"German annex, 27.001", Standard::GermanAnnex, 2.50, 8.1003, 27.001, ""},
      {"German annex, 27.002", Standard::GermanAnnex, 2.50, 8.1006, 27.001, "Schlankheit λ = 27.002 > 27 (nicht zugelassen)"_zev},
      {"German annex, 27.0011", Standard::GermanAnnex, 2.50, 8.10033, 27.001, "Schlankheit λ = 27.0011 > 27 (nicht zugelassen)"_zev},
      {"German annex, 27.00100045", Standard::GermanAnnex, 2.50, 16.2006, 27.001,
       "Schlankheit λ = 27.0010005 > 27 (nicht zugelassen)"_zev, 59.999999, 250.0},
      {"DIN 1053-100, 25.001", Standard::Din1053, 3.00, 7.5003, 25.001, ""},
      {"DIN 1053-100, 25.002", Standard::Din1053, 3.00, 7.5006, 25.001, "Schlankheit λ = 25.002 > 25 (nicht zugelassen)"_zev},
      {"DIN 1053-100, 25.0011", Standard::Din1053, 3.00, 7.50033, 25.001, "Schlankheit λ = 25.0011 > 25 (nicht zugelassen)"_zev},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(c.standard);
    ASSERT_NE(w, nullptr);
    w->Wandhoehe = c.h;
    w->Wanddicke = c.d;
    w->Knicklaenge = c.h_k;
    if (c.V > 0.0) w->Lasten.Wandlast[0].V = c.V;
    All_Print_Options(w);  // (the limit lines stand with the results by depth)
    const std::vector<std::string> lines = Report(w);
    const MwZusammenfassung& m = w->Ergebnisse.mw;
    if (c.reason[0] == '\0') {
      // (a case the last bit would decide: the quotient as the checks form it lies above the limit)
      EXPECT_GT(c.h_k / c.h * c.h / (c.d / 100.0), c.limit);
      EXPECT_FALSE(m.flags & KW_MW_SCHLANKHEIT);
      EXPECT_FALSE(Contains(lines, "nicht zugelassen")) << Dump(lines);
      EXPECT_TRUE(Contains(lines, "Schlankheit λ = "_zev + std::string(c.standard == Standard::Din1053 ? "25.00" : "27.00")))
          << Dump(lines);
      EXPECT_TRUE(Contains(lines, "Abminderungsfaktor φ = "_zev)) << Dump(lines);
      continue;
    }
    EXPECT_TRUE(m.flags & KW_MW_SCHLANKHEIT);
    EXPECT_EQ(Count(lines, c.reason), 1) << Dump(lines);
    EXPECT_FALSE(Declared_Safe(lines));
    // The same decimals in the limit line and the closing.
    const std::string value = std::string(c.reason).substr(std::string(c.reason).find("= ") + 2);
    const std::string number = value.substr(0, value.find(" > "));
    const std::string limit = number.substr(0, 2);
    EXPECT_TRUE(Contains(lines, "Schlankheiten \xC5 = h\xCE\\k\xCEr/d = " + number + " > " + limit + " nicht zugelassen !")) << Dump(lines);
    EXPECT_TRUE(Contains(lines, "(Schlankheit \xC5 = " + number + " > " + limit + ")")) << Dump(lines);
  }
}

// The simplified limit-load method of basement walls (DIN 1053-100, equations (39) to (42); DIN
// EN 1996-3/NA, NCI zu Anhang C; EN 1996-3, Annex C) holds for soil pressure alone, under a
// centric load from a ceiling acting as a plate: its lower bound N_lim,d covers the weight of the
// backfill only. W3 (h = 2.50 m, d = 30 cm, backfill 2.00 m, head load V = 60 kN/m permanent)
// with the compression, shear, buckling and eccentricity checks switched off, so that this method
// alone would prove the wall. Within its conditions, in the middle of the backfill (German annex):
//   N_Ed,inf = 1.0·(60 + 18·0.30·(2.50 − 1.00)) = 68.10 kN/m ≥ n_1,lim,d = 0.39·18·2.5·2.0²/(7.8·0.30)
//   = 30.00 kN/m, N_Ed,sup = 1.35·68.10 = 91.94 kN/m ≤ n_1,Rd = 0.33·(0.85·5.0/1.5)·300 = 280.50
//   kN/m, U = max(30.00/68.10, 91.94/280.50) = 0.441: "gewährleistet";
// so also with 5 kN/m² variable on the ground (q_A = 5 ≤ 5) and with two strips of 4 kN/m² side
// by side (0–1 m and 1–2 m from the wall: they do not overlap, q_A = 4). Outside them the point
// says which condition fails and the method proves nothing; no other check of the stability was
// chosen, so the stability is not proven ("nicht nachgewiesen", with the point that refused the
// method):
//   an unbounded permanent surcharge of 20 kN/m² (before: counted as nothing, U = 0.441,
//   "gewährleistet"), the same as a design load, and under DIN 1053-100 (before: U = 0.500):
//   q_A = 20 > 5 kN/m², every surcharge counts;
//   two strips of 3 kN/m², permanent 0–2 m and variable 1–3 m: 3 + 3 = 6 > 5 kN/m² where they
//   overlap; the same two from the same edge, 0–2 m both: 6 > 5 kN/m²;
//   ground water 0.5 m below ground, in the backfill of 2.00 m (German annex, before: U = 0.441,
//   "gewährleistet"; DIN 1053-100 alike), and 1.80 m below ground, 0.20 m above the foot:
//   hydrostatic pressure on the wall;
//   any moment on the head: the method assumes a centric load from the ceiling and its N_lim,d
//   does not see an eccentric one (which neither standard bounds), so only the buckling check
//   judges such a wall, and the reason says so: M = 5 kNm/m with V = 60 kN/m (e = 5/60 = 0.083 m,
//   within d/3 = 0.100 m; before: U = 0.441, "gewährleistet"), M = 10 kNm/m (e = 0.167 m > d/3;
//   DIN 1053-100 alike, there refused below the ceiling first); a variable head load of a moment
//   alone, M = 7 kNm/m beside the permanent V = 60 kN/m (the permanent loads alone have none, with
//   it ΣM = 7); a moment of 5 kNm/m without a load on the head.
// With the compression check chosen as well, the compression check at the head judges the
// eccentric wall at M = 10: e_d = 1.35·10/(1.35·60) = 0.167 m > d/3 there, not ensured (a failure
// of a chosen check, not a stability left unproven).
TEST_F(CalculatedMasonryLimits, LimitLoadMethodProvesNothingOutsideItsConditions) {
  struct Head {
    int kind;  // 2 permanent, 3 variable
    double V, M;  // kN/m, kNm/m
  };
  struct Case {
    const char* what;
    Standard standard;
    std::vector<Strip> strips;
    double water;  // depth of the ground water below ground, m; < 0 none
    std::vector<Head> head;  // the loads on the head; empty: W3's own (V = 60 kN/m permanent)
    const char* refusal;  // "" for none
    bool compression;  // the compression check chosen as well
  };
  const std::string q_a = "charakteristische Verkehrslast auf Gel\x84" "ndeoberfl\x84" "che q\xCE\\A\xCEr = ";
  const std::string wasser = "hydrostatischer Druck: Grundwasser oberhalb des Wandfu\xE1" "es";
  const std::string moment = " mit Moment M = ";
  const std::vector<Case> cases = {
      {"W3", Standard::GermanAnnex, {}, -1.0, {}, "", false},
      {"variable 5 kN/m2", Standard::GermanAnnex, {{3, 0.0, -1.0, 5.0}}, -1.0, {}, "", false},
      {"strips side by side", Standard::GermanAnnex, {{2, 0.0, 1.0, 4.0}, {3, 1.0, 2.0, 4.0}}, -1.0, {}, "", false},
      {"head moment within d/3", Standard::GermanAnnex, {}, -1.0, {{2, 60.0, 5.0}}, "5.00 kNm/m", false},
      {"permanent 20 kN/m2", Standard::GermanAnnex, {{2, 0.0, -1.0, 20.0}}, -1.0, {}, "20.00", false},
      {"design load 20 kN/m2", Standard::GermanAnnex, {{0, 0.0, -1.0, 20.0}}, -1.0, {}, "20.00", false},
      {"DIN 1053-100, permanent 20 kN/m2", Standard::Din1053, {{2, 0.0, -1.0, 20.0}}, -1.0, {}, "20.00", false},
      {"overlapping strips", Standard::GermanAnnex, {{2, 0.0, 2.0, 3.0}, {3, 1.0, 3.0, 3.0}}, -1.0, {}, "6.00", false},
      {"strips from the same edge", Standard::GermanAnnex, {{2, 0.0, 2.0, 3.0}, {3, 0.0, 2.0, 3.0}}, -1.0, {}, "6.00",
       false},
      {"ground water", Standard::GermanAnnex, {}, 0.5, {}, "water", false},
      {"DIN 1053-100, ground water", Standard::Din1053, {}, 0.5, {}, "water", false},
      {"ground water 0.20 m above the foot", Standard::GermanAnnex, {}, 1.80, {}, "water", false},
      {"head moment beyond d/3", Standard::GermanAnnex, {}, -1.0, {{2, 60.0, 10.0}}, "10.00 kNm/m", false},
      {"DIN 1053-100, head moment beyond d/3", Standard::Din1053, {}, -1.0, {{2, 60.0, 10.0}}, "10.00 kNm/m",
       false},
      {"variable head moment", Standard::GermanAnnex, {}, -1.0, {{2, 60.0, 0.0}, {3, 0.0, 7.0}}, "7.00 kNm/m",
       false},
      {"head moment without a load", Standard::GermanAnnex, {}, -1.0, {{2, 0.0, 5.0}}, "5.00 kNm/m", false},
      {"head moment beyond d/3, compression checked", Standard::GermanAnnex, {}, -1.0, {{2, 60.0, 10.0}},
       "10.00 kNm/m", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(c.standard);
    ASSERT_NE(w, nullptr);
    MwBemop* o = w->Parameter.Mw;
    o->nw_druck = c.compression ? 1 : 0;
    o->nw_schub = o->nw_knicken = o->nw_biegezug = o->nw_exzentrizitaet = 0;
    ASSERT_TRUE(o->nw_grenzlast);
    Set_Surcharges(w, c.strips);
    if (!c.head.empty()) {
      w->Lasten.WandlastAnzahl = static_cast<int>(c.head.size());
      for (std::size_t k = 0; k < c.head.size(); ++k) {
        w->Lasten.Wandlast[k] = w->Lasten.Wandlast[0];
        w->Lasten.Wandlast[k].art = c.head[k].kind;
        w->Lasten.Wandlast[k].V = c.head[k].V;
        w->Lasten.Wandlast[k].M = c.head[k].M;
      }
    }
    if (c.water >= 0.0) {
      w->Grundwasser = 1;
      w->Wasserspiegel = c.water;
    }
    const std::vector<std::string> lines = Report(w);
    // The first point of the check: in the middle of the backfill (1.00 m below ground), under
    // DIN 1053-100 below the ceiling (the head, 0.50 m above ground); a later point refers to
    // the conditions the first lists.
    const bool din = c.standard == Standard::Din1053;
    const std::vector<std::string> point = First_Limit_Load_Point(lines, c.standard);
    ASSERT_FALSE(point.empty()) << Dump(lines);
    const std::string refusal = c.refusal;
    if (refusal.empty()) {
      EXPECT_TRUE(Contains(point, "Ausnutzung U = 0.441 < 1")) << Dump(point);
      EXPECT_TRUE(Declared_Safe(lines)) << Dump(lines);
      EXPECT_FALSE(Contains(lines, "(keine zentrische Auflast)")) << Dump(lines);
      continue;
    }
    EXPECT_TRUE(Contains(point, "Die Voraussetzungen zur Durchf\x81hrung dieses Nachweises sind NICHT erf\x81llt !"))
        << Dump(point);
    // (the head load with the moment: the second where there are two)
    const std::string load = "Wandkopflast " + std::to_string(c.head.size() == 2 ? 2 : 1) + " Decke EG";
    if (refusal.find("kNm/m") != std::string::npos)
      EXPECT_TRUE(Contains(point, load + moment + refusal + " (keine zentrische Auflast)")) << Dump(point);
    else if (refusal == "water")
      EXPECT_TRUE(Contains(point, wasser)) << Dump(point);
    else
      EXPECT_TRUE(Contains(point, q_a + refusal + " kN/m")) << Dump(point);
    EXPECT_FALSE(Contains(point, "Ausnutzung")) << Dump(point);
    if (din) {
      const std::vector<std::string> later = Section(lines, "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he", "Standsicherheit");
      EXPECT_TRUE(Contains(later, "s. Grenzlastnachweis unterhalb der Kellerdecke")) << Dump(later);
    }
    EXPECT_FALSE(Contains(lines, "maximale Ausnutzung U =")) << Dump(lines);
    if (c.compression) {
      EXPECT_EQ(Stability_Verdict(lines), "nicht gew\x84hrleistet") << Dump(lines);
      EXPECT_TRUE(Contains(lines, "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung")) << Dump(lines);
      continue;
    }
    EXPECT_EQ(Stability_Verdict(lines), "nicht nachgewiesen") << Dump(lines);
    if (refusal.find("kNm/m") != std::string::npos) {
      EXPECT_TRUE(Contains(lines, "Grund: " + load + moment + refusal + ":")) << Dump(lines);
      EXPECT_TRUE(Contains(lines, "der Grenzlastnachweis setzt eine zentrische Wandkopflast voraus;")) << Dump(lines);
      EXPECT_TRUE(Contains(lines, "entscheidet der Knicksicherheitsnachweis (nicht gew\x84hlt)")) << Dump(lines);
      continue;
    }
    const std::string depth = din ? "-0.50" : "1.00";
    EXPECT_TRUE(Contains(lines, "Grund: Voraussetzungen des Grenzlastnachweises bei z = " + depth + " m nicht erf\x81llt"))
        << Dump(lines);
  }
}

// A moment on the head leaves the wall to the buckling check. W3 (h = 2.50 m, d = 30 cm, held at
// head and foot, backfill 2.00 m, f_k = 5.0 N/mm², head load V = 60 kN/m permanent) with a head
// moment M. The limit-load method assumes a centric head load (its N_lim,d does not see an
// eccentric one): its points refuse it and its U = 0.441 leaves the largest utilisation.
//   The method alone, or with the compression check: the stability is not proven, the reason
//   names the moment and the buckling check (before: U = 0.441 "gewährleistet", DIN 1053-100
//   0.500; with the compression check U = 0.553, though the wall fails buckling at M = 5.9); with
//   the compression check its largest utilisation stands beside the verdict, as that of the
//   checks that ran.
//   Every check chosen: the buckling check decides (DIN EN 1996-1-1/NA, NCI zu 6.1.2.2 and
//   Anhang G; DIN 1053-100, 9.9.2, the same rule): e_m = |M_Ed/N_Ed| + e_init with
//   e_init = h_ef/450 = 2.50/450 = 0.0056 m, λ = h_ef/d = 2.50/0.30 = 8.33 ≤ 10 (no creep),
//   Φ = 1.14·(1 − 2e_m/d) − 0.024·λ ≤ 1 − 2e_m/d, N_Rd = Φ·f_d·d with f_d = 0.85·5.0/1.5 =
//   2.833 N/mm² (f_d·d = 850 kN/m), U = N_Ed/N_Rd. In the middle of the backfill (z = 1.00 m,
//   1.50 m below the hinged head) the head moment adds (1 − 1.50/2.50)·M = 0.4·M with γ = 1.0 to
//   the earth pressure's 6.00 kNm/m: M_Ed = 6.00 + 0.4·M beside N_Ed = −68.72 kN/m.
//     M = 1.0: M_Ed = 6.40, e_m = 6.40/68.72 + 0.0056 = 0.0987 m, Φ = 1.14·0.3421 − 0.200 =
//     0.190, N_Rd = 161.5 kN/m, U = 0.425 (0.424…0.427 over the printed rounding of M_Ed);
//     the closing names it (before: the limit load's 0.441).
//     M = 3.0: at z = 0.83 m (largest moment) N_Ed = −67.63, M_Ed = 7.22: e_m = 0.1068 +
//     0.0056 = 0.1123 m, Φ = 1.14·0.2513 − 0.200 = 0.086, N_Rd = 73.5 kN/m, U = 0.92 (0.915…
//     0.927) ≤ 1: ensured, U = 0.922.
//     M = 4.0: z = 1.00 m: M_Ed = 7.60, e_m = 0.1162 m, Φ = 1.14·0.2257 − 0.200 = 0.057,
//     U = 68.72/(0.057·850) = 1.41 > 1: not ensured.
//     M = 5.9: z = 1.00 m: M_Ed = 8.36, e_m = 0.1272 m, Φ = 1.14·0.1519 − 0.200 = −0.027 ≤ 0:
//     refused, not ensured; at the largest moment (z = 0.66 m) e_m = 0.134 m as printed, Φ =
//     1.14·(1 − 2·0.134/0.30) − 0.200 = −0.078 (−0.082…−0.078 over the printed rounding of e_m;
//     printed −0.081): it fails most there, and the closing names it there (before: the first
//     refusal printed, at 1.00 m).
//     M = −5.9: at the head (z = −0.50 m) N_Ed = −81.00, M_Ed = −7.96: e_m = 0.0983 + 0.0056 =
//     0.1038 m, Φ = 1.14·0.3078 − 0.200 = 0.151, N_Rd = 128.3 kN/m, U = 0.63: ensured, U = 0.633.
// The same under DIN 1053-100, whose check below the ceiling refuses the method as well (the
// conditions listed there once). W3 as shipped (no moment) keeps its U = 0.441
// (ClosingStatesTheStabilityApartFromTheServiceability).
TEST_F(CalculatedMasonryLimits, HeadMomentLeavesTheWallToTheBucklingCheck) {
  enum class Checks { MethodAlone, WithCompression, Every };
  struct Case {
    double M;
    const char* closing;  // with every check: the closing's first line, then its second
    const char* where;
  };
  const Case cases[] = {
      {1.0, "maximale Ausnutzung U = 0.425  <  1", "s. Knicksicherheitsnachweis bei z = 1.00 m"},
      {3.0, "maximale Ausnutzung U = 0.922  <  1", "s. Knicksicherheitsnachweis bei z = 0.83 m"},
      {4.0, "Standsicherheit   \xCE_nicht\xCEr\xCEH   gew\x84hrleistet", "Grund: Knicksicherheitsnachweis bei z = "},
      {5.9, "Standsicherheit   \xCE_nicht\xCEr\xCEH   gew\x84hrleistet",
       "Grund: Knicksicherheitsnachweis bei z = 0.66 m nicht erf\x81llt"},
      {-5.9, "maximale Ausnutzung U = 0.633  <  1", "s. Knicksicherheitsnachweis bei z = -0.50 m"},
  };
  for (const Standard standard : {Standard::GermanAnnex, Standard::Din1053})
    for (const Checks checks : {Checks::MethodAlone, Checks::WithCompression, Checks::Every})
      for (const Case& c : cases) {
        const bool din = standard == Standard::Din1053;
        SCOPED_TRACE(std::string(din ? "DIN 1053-100" : "German annex") + ", checks " +
                     std::to_string(static_cast<int>(checks)) + ", M = " + std::to_string(c.M));
        Kellerwand* w = W3(standard);
        ASSERT_NE(w, nullptr);
        MwBemop* o = w->Parameter.Mw;
        ASSERT_TRUE(o->nw_grenzlast && o->nw_knicken && o->nw_druck);
        if (checks != Checks::Every) {
          o->nw_druck = checks == Checks::WithCompression ? 1 : 0;
          o->nw_schub = o->nw_knicken = o->nw_biegezug = o->nw_exzentrizitaet = 0;
        }
        ASSERT_EQ(w->Lasten.WandlastAnzahl, 1);
        ASSERT_EQ(w->Lasten.Wandlast[0].V, 60.0);
        w->Lasten.Wandlast[0].M = c.M;
        const std::vector<std::string> lines = Report(w);
        // The method's first point refuses it for the moment, and gives no utilisation.
        const std::vector<std::string> point = First_Limit_Load_Point(lines, standard);
        char moment[64];
        std::snprintf(moment, sizeof moment, "Wandkopflast 1 Decke EG mit Moment M = %.2f kNm/m", c.M);
        EXPECT_TRUE(Contains(point, "Die Voraussetzungen zur Durchf\x81hrung dieses Nachweises sind NICHT erf\x81llt !"))
            << Dump(point);
        EXPECT_TRUE(Contains(point, std::string(moment) + " (keine zentrische Auflast)")) << Dump(point);
        EXPECT_FALSE(Contains(point, "Ausnutzung")) << Dump(point);
        EXPECT_FALSE(Contains(lines, "s. Grenzlastnachweis bei z")) << Dump(lines);
        if (checks != Checks::Every) {
          EXPECT_EQ(Stability_Verdict(lines), "nicht nachgewiesen") << Dump(lines);
          EXPECT_TRUE(Contains(lines, std::string("Grund: ") + moment + ":")) << Dump(lines);
          EXPECT_TRUE(Contains(lines, "der Grenzlastnachweis setzt eine zentrische Wandkopflast voraus;")) << Dump(lines);
          EXPECT_TRUE(Contains(lines, "\x81" "ber eine solche Wand entscheidet der Knicksicherheitsnachweis (nicht gew\x84hlt)"))
              << Dump(lines);
          // The compression check ran: it does not take the slenderness, and its largest
          // utilisation stands beside the verdict (the method alone gives none).
          const bool compression = checks == Checks::WithCompression;
          EXPECT_EQ(Contains(lines, "der Nachweis f\x81r Druckbeanspruchung erfasst die Schlankheit der Wand nicht"),
                    compression)
              << Dump(lines);
          EXPECT_EQ(Contains(lines, "gef\x81hrte Nachweise: maximale Ausnutzung U = "), compression) << Dump(lines);
          EXPECT_EQ(Count(lines, "maximale Ausnutzung U ="), compression ? 1 : 0) << Dump(lines);
          continue;
        }
        EXPECT_TRUE(Contains(lines, c.closing)) << Dump(lines);
        EXPECT_TRUE(Contains(lines, c.where)) << Dump(lines);
        EXPECT_FALSE(Contains(lines, "nachgewiesen")) << Dump(lines);
        EXPECT_FALSE(Contains(lines, "Grenzlastnachweises")) << Dump(lines);
      }
}

// A load on the wall head: its name, kind (0 design load, 2 permanent, 3 variable, 4 accidental,
// 5 seismic) and values.
struct HeadLoad {
  const char* name;
  int kind;
  double V, M;  // kN/m, kNm/m
};
// The wall's head loads made these.
void Set_Head_Loads(Kellerwand* w, const std::vector<HeadLoad>& loads) {
  w->Lasten.WandlastAnzahl = static_cast<int>(loads.size());
  for (std::size_t k = 0; k < loads.size(); ++k) {
    Wandlast& q = w->Lasten.Wandlast[k];
    q = Wandlast{};
    std::snprintf(q.name, sizeof q.name, "%s", loads[k].name);
    q.art = loads[k].kind;
    q.V = loads[k].V;
    q.M = loads[k].M;
  }
}

// The closing's text as one line: its lines joined, a broken line's indent dropped.
std::string Closing_Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : Closing_Lines(lines)) {
    const std::size_t k = l.find_first_not_of(' ');
    if (k != std::string::npos) text += (text.empty() ? "" : " ") + l.substr(k);
  }
  return text;
}

// The number after `key` in the first of `lines` that holds it (NaN where none does).
double Number_After(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& l : lines) {
    const std::size_t k = l.find(key);
    if (k != std::string::npos) return std::strtod(l.c_str() + k + key.size(), nullptr);
  }
  return std::nan("");
}

// The refusal of the method for head loads with a moment: each of `named` ("Wandkopflast 1 Decke
// mit Moment M = 16.00 kNm/m") listed at the method's first point, and the closing's reason
// naming them all, in their order, before what the method presumes.
void Expect_Refusal_Names(const std::vector<std::string>& point, const std::vector<std::string>& lines,
                          const std::vector<std::string>& named) {
  std::string reason = "Grund: ";
  for (std::size_t k = 0; k < named.size(); ++k) {
    EXPECT_TRUE(Contains(point, "  " + named[k] + " (keine zentrische Auflast)")) << Dump(point);
    reason += (k == 0 ? "" : "; ") + named[k];
  }
  EXPECT_EQ(Count(point, "(keine zentrische Auflast)"), static_cast<int>(named.size())) << Dump(point);
  const std::string closing = Closing_Text(lines);
  EXPECT_NE(closing.find(reason + ": der Grenzlastnachweis setzt eine zentrische Wandkopflast voraus;"),
            std::string::npos)
      << closing;
}

// The limit-load method presumes a centric load from the ceiling: a head load that carries a
// moment of its own refuses it, whatever the other loads' moments, whatever its kind of action.
// The combinations take each load with its own partial factor, so moments that cancel in a
// characteristic sum do not cancel in them. W3 (German annex, h = 2.50 m, d = 30 cm, backfill
// 2.00 m, f_d = 0.85·5.0/1.5 = 2.833 N/mm², f_d·d = 850 kN/m, hinged at head and foot):
//   two permanent head loads "Decke" V = 30 kN/m, M = +16 kNm/m and "Balkon" V = 30 kN/m,
//   M = −16 kNm/m (ΣM = 0: before, the method stood, "maximale Ausnutzung U = 0.441 …
//   gewährleistet, s. Grenzlastnachweis bei z = 1.00 m"). At the head the design combination
//   takes the one with γ_G,sup = 1.35 and the other with γ_G,inf = 1.00: M_Ed = 1.35·16 −
//   1.00·16 = 5.60 kNm/m beside N_Ed = −(1.35·30 + 1.00·30) = −70.50 kN/m. The method is refused
//   naming both loads with their moments, none of them a sum of 0.00; compression and shear ran
//   and do not take the slenderness: "nicht nachgewiesen". Under DIN 1053-100 the same (before
//   "U = 0.500 … gewährleistet").
//   The same with the buckling check (DIN EN 1996-1-1/NA, NCI zu 6.1.2.2 and Anhang G: e_m =
//   |M_Ed/N_Ed| + h_ef/450, Φ_m = 1.14·(1 − 2·e_m/t) − 0.024·h_ef/t, λ = 2.50/0.30 = 8.33 ≤ 10,
//   no creep; DIN 1053-100, 9.9.2 alike): at z = 0.75 m N_Ed = −77.60, M_Ed = 8.45: e_m =
//   8.45/77.60 + 2.50/450 = 0.1089 + 0.0056 = 0.1145 m, Φ_m = 1.14·(1 − 2·0.1145/0.30) −
//   0.024·8.33 = 0.2702 − 0.2000 = 0.0702, N_Rd = 0.0702·850 = 59.7 kN/m, U = 77.60/59.7 = 1.30
//   > 1: "nicht gewährleistet" at 0.75 m.
//   a centric permanent "Decke" V = 60 kN/m beside "Anprall" V = 0, M = 8 kNm/m as an accidental
//   load (before: "U = 0.468 … gewährleistet", the method's block saying that accidental and
//   seismic loads are not taken), and the same as a seismic load "Erdbeben": refused, naming the
//   one load; with the buckling check the wall fails it ("nicht gewährleistet").
TEST_F(CalculatedMasonryLimits, HeadLoadWithAMomentOfItsOwnRefusesTheMethod) {
  struct Case {
    const char* what;
    Standard standard;
    std::vector<HeadLoad> loads;
    bool buckling;
    std::vector<std::string> named;  // the loads the refusal names with their moments
  };
  const std::vector<HeadLoad> pair = {{"Decke", 2, 30.0, 16.0}, {"Balkon", 2, 30.0, -16.0}};
  const std::string decke = "Wandkopflast 1 Decke mit Moment M = 16.00 kNm/m";
  const std::string balkon = "Wandkopflast 2 Balkon mit Moment M = -16.00 kNm/m";
  const std::vector<HeadLoad> anprall = {{"Decke", 2, 60.0, 0.0}, {"Anprall", 4, 0.0, 8.0}};
  const std::vector<HeadLoad> erdbeben = {{"Decke", 2, 60.0, 0.0}, {"Erdbeben", 5, 0.0, 8.0}};
  const Case cases[] = {
      {"+16 and -16", Standard::GermanAnnex, pair, false, {decke, balkon}},
      {"+16 and -16, DIN 1053-100", Standard::Din1053, pair, false, {decke, balkon}},
      {"+16 and -16 with the buckling check", Standard::GermanAnnex, pair, true, {decke, balkon}},
      {"accidental", Standard::GermanAnnex, anprall, false, {"Wandkopflast 2 Anprall mit Moment M = 8.00 kNm/m"}},
      {"accidental with the buckling check", Standard::GermanAnnex, anprall, true, {}},
      {"seismic", Standard::GermanAnnex, erdbeben, false, {"Wandkopflast 2 Erdbeben mit Moment M = 8.00 kNm/m"}},
      {"seismic with the buckling check", Standard::GermanAnnex, erdbeben, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(c.standard);
    ASSERT_NE(w, nullptr);
    MwBemop* o = w->Parameter.Mw;
    o->nw_druck = o->nw_schub = o->nw_grenzlast = 1;
    o->nw_knicken = c.buckling ? 1 : 0;
    o->nw_biegezug = o->nw_exzentrizitaet = 0;
    Set_Head_Loads(w, c.loads);
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> point = First_Limit_Load_Point(lines, c.standard);
    ASSERT_FALSE(point.empty()) << Dump(lines);
    EXPECT_TRUE(Contains(point, "Die Voraussetzungen zur Durchf\x81hrung dieses Nachweises sind NICHT erf\x81llt !"))
        << Dump(point);
    EXPECT_FALSE(Contains(point, "Ausnutzung")) << Dump(point);
    EXPECT_FALSE(Contains(lines, "s. Grenzlastnachweis bei z")) << Dump(lines);
    EXPECT_FALSE(Contains(lines, "M = 0.00 kNm/m (keine")) << Dump(lines);
    if (c.loads[1].M == -16.0) {
      // The head: the two moments with their own factors, 1.35·16 − 1.00·16.
      const std::vector<std::string> head = Section(lines, "Standsicherheitsnachweise am Wandkopf", "Standsicherheitsnachweise");
      EXPECT_NEAR(Number_After(head, "N\xCE\\Ed\xCEr = "), -70.50, 0.005) << Dump(head);
      EXPECT_NEAR(std::fabs(Number_After(head, "M\xCE\\Ed\xCEr = ")), 5.60, 0.005) << Dump(head);
    }
    if (c.buckling) {
      // The buckling check decides.
      EXPECT_EQ(Stability_Verdict(lines), "nicht gew\x84hrleistet") << Dump(lines);
      EXPECT_FALSE(Contains(lines, "Grenzlastnachweises")) << Dump(lines);
      if (c.loads[1].M == -16.0) {
        const std::vector<std::string> buckling =
            Section(lines, "Knicksicherheitsnachweis bei z = 0.75 m", "Knicksicherheitsnachweis");
        EXPECT_NEAR(Number_After(buckling, "Ausnutzung U = "), 1.30, 0.01) << Dump(buckling);
        EXPECT_TRUE(Contains(lines, "Grund: Knicksicherheitsnachweis bei z = 0.75 m nicht erf\x81llt")) << Dump(lines);
      }
      continue;
    }
    EXPECT_EQ(Stability_Verdict(lines), "nicht nachgewiesen") << Dump(lines);
    Expect_Refusal_Names(point, lines, c.named);
    const std::string closing = Closing_Text(lines);
    EXPECT_NE(closing.find("entscheidet der Knicksicherheitsnachweis (nicht gew\x84hlt)"), std::string::npos) << closing;
    EXPECT_NE(closing.find("die Nachweise f\x81r Druck- und Schubbeanspruchung erfassen die Schlankheit der Wand nicht"),
              std::string::npos)
        << closing;
  }
}

// The gate over pairs and kinds of head loads, at its threshold of 0.001 kNm/m: W3 (German annex,
// its own centric permanent head load "Decke EG" V = 60 kN/m) with the method alone, which within
// its conditions gives U = max(30.00/68.10, 91.94/280.50) = 0.441 (LimitLoadMethodProvesNothing-
// OutsideItsConditions), and beside it one or two further head loads of V = 0. A load whose own
// |M| exceeds 0.001 kNm/m refuses the method, of every kind (design, permanent, variable,
// accidental, seismic), and the refusal names exactly those loads, each with its moment printed
// beyond 0.001 (0.0011 kNm/m, not 0.001): "nicht nachgewiesen". Loads within 0.001 each leave the
// method standing, whatever their sum (0.0009 + 0.0009); loads that cancel refuse it (+16 − 16,
// of one kind or of two). A head restrained 50 % (its beam moment at the head, no load's) with a
// centric load keeps the method; with the pair +16/−16 it is refused as well.
TEST_F(CalculatedMasonryLimits, GateJudgesEachHeadLoadByItsOwnMoment) {
  struct Case {
    std::string what;
    std::vector<HeadLoad> extra;  // beside "Decke EG"
    bool restrained;
    std::vector<std::string> named;  // empty: the method stands
  };
  std::vector<Case> cases;
  const char* kinds[] = {"design", "", "permanent", "variable", "accidental", "seismic"};
  struct Single {
    double M;
    const char* printed;  // "" for none
  };
  for (const int kind : {0, 2, 3, 4, 5})
    for (const Single& m : {Single{0.0009, ""}, Single{0.001, ""}, Single{0.0011, "0.0011"},
                            Single{-0.0011, "-0.0011"}, Single{0.00101, "0.00101"}, Single{1.0, "1.00"}}) {
      Case c{std::string(kinds[kind]) + " M = " + std::to_string(m.M), {{"Last", kind, 0.0, m.M}}, false, {}};
      if (*m.printed) c.named.push_back(std::string("Wandkopflast 2 Last mit Moment M = ") + m.printed + " kNm/m");
      cases.push_back(c);
    }
  const std::string plus = "Wandkopflast 2 Plus mit Moment M = 16.00 kNm/m";
  const std::string minus = "Wandkopflast 3 Minus mit Moment M = -16.00 kNm/m";
  cases.push_back({"permanent +16, permanent -16", {{"Plus", 2, 0.0, 16.0}, {"Minus", 2, 0.0, -16.0}}, false, {plus, minus}});
  cases.push_back({"design +16, variable -16", {{"Plus", 0, 0.0, 16.0}, {"Minus", 3, 0.0, -16.0}}, false, {plus, minus}});
  cases.push_back({"accidental +16, seismic -16", {{"Plus", 4, 0.0, 16.0}, {"Minus", 5, 0.0, -16.0}}, false, {plus, minus}});
  cases.push_back({"permanent +16, variable within the threshold",
                   {{"Plus", 2, 0.0, 16.0}, {"Klein", 3, 0.0, 0.0005}}, false, {plus}});
  cases.push_back({"0.0009 twice", {{"Klein", 2, 0.0, 0.0009}, {"Klein", 3, 0.0, 0.0009}}, false, {}});
  cases.push_back({"0.0009 and -0.0009", {{"Klein", 2, 0.0, 0.0009}, {"Klein", 2, 0.0, -0.0009}}, false, {}});
  cases.push_back({"head restrained, centric", {}, true, {}});
  cases.push_back({"head restrained, +16 and -16", {{"Plus", 2, 0.0, 16.0}, {"Minus", 2, 0.0, -16.0}}, true, {plus, minus}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(Standard::GermanAnnex);
    ASSERT_NE(w, nullptr);
    MwBemop* o = w->Parameter.Mw;
    o->nw_druck = o->nw_schub = o->nw_knicken = o->nw_biegezug = o->nw_exzentrizitaet = 0;
    ASSERT_TRUE(o->nw_grenzlast);
    std::vector<HeadLoad> loads = {{"Decke EG", 2, 60.0, 0.0}};
    loads.insert(loads.end(), c.extra.begin(), c.extra.end());
    Set_Head_Loads(w, loads);
    if (c.restrained) {
      w->Lagerungsart = 1;
      w->EinspanngradKopf = 50.0;
      w->EinspanngradFuss = 0.0;
    }
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> point = First_Limit_Load_Point(lines, Standard::GermanAnnex);
    ASSERT_FALSE(point.empty()) << Dump(lines);
    if (c.restrained) {
      // The restrained head carries a moment of the beam's (no load's): the permanent row of the
      // support reactions (A_y, M_A, B_y, B_z, M_B) holds an M_A clearly not 0.
      const std::vector<std::string> reactions = Section(lines, "Lagerreaktionen der charakteristischen Lasten", "g+p");
      double A_y = 0.0, M_A = 0.0;
      for (const std::string& l : reactions)
        if (l.rfind(" g ", 0) == 0) {
          ASSERT_EQ(std::sscanf(l.c_str(), " g %lf %lf", &A_y, &M_A), 2) << l;
        }
      EXPECT_GT(std::fabs(M_A), 1.0) << Dump(reactions);
    }
    if (c.named.empty()) {
      EXPECT_TRUE(Contains(point, "Ausnutzung U = 0.441 < 1")) << Dump(point);
      EXPECT_TRUE(Declared_Safe(lines)) << Dump(lines);
      EXPECT_TRUE(Contains(lines, "s. Grenzlastnachweis bei z = 1.00 m")) << Dump(lines);
      EXPECT_FALSE(Contains(lines, "(keine zentrische Auflast)")) << Dump(lines);
      continue;
    }
    EXPECT_FALSE(Contains(point, "Ausnutzung")) << Dump(point);
    EXPECT_EQ(Stability_Verdict(lines), "nicht nachgewiesen") << Dump(lines);
    Expect_Refusal_Names(point, lines, c.named);
  }
}

// A backfill lower than 0.10 m is computed without soil (no earth pressure, no water, no
// surcharges): the report says so by the backfill's height, not that no soil was given, in the
// dimensions and where the limit-load method names its missing backfill. W3 (h = 2.50 m, its
// soil layer given) with the free height raised so that the backfill is 0.05 m and 0.0999 m;
// 0.10 m is backfill (its height printed, the method's condition met by it); W3 with no layer
// given says that no soil was given. The record keeps its layers after the report. A wall
// computed without soil has its buckling check at mid-height (EN 1996-1-1, 6.1.2.2: Φ_m in the
// middle fifth of the height; the hinged wall's h/2 = 1.25 m), not in the middle of a backfill it
// does not have.
TEST_F(CalculatedMasonryLimits, BackfillBelowItsMinimumIsSaidByItsHeight) {
  struct Case {
    double backfill;  // m; < 0: no soil layer given
    const char* said;  // "" for a backfill computed with its soil
  };
  const Case cases[] = {
      {0.05, "keine Ansch\x81ttung (Ansch\x81tth\x94he h\xCE\\c\xCEr = 0.050 m < 0.10 m)"},
      {0.0999, "keine Ansch\x81ttung (Ansch\x81tth\x94he h\xCE\\c\xCEr = 0.0999 m < 0.10 m)"},
      {0.10, ""},
      {-1.0, "keine Ansch\x81ttung (kein Boden angegeben)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backfill);
    Kellerwand* w = W3(Standard::GermanAnnex);
    ASSERT_NE(w, nullptr);
    ASSERT_GT(w->Schichtanzahl, 0);
    if (c.backfill < 0.0)
      w->Schichtanzahl = 0;
    else
      w->Freihoehe = w->Wandhoehe - c.backfill;
    const int layers = w->Schichtanzahl;
    const std::vector<std::string> lines = Report(w);
    EXPECT_EQ(w->Schichtanzahl, layers);
    if (!*c.said) {
      EXPECT_TRUE(Contains(lines, "Ansch\x81tth\x94he h\xCE\\c\xCEr = 0.100 m")) << Dump(lines);
      EXPECT_FALSE(Contains(lines, "keine Ansch\x81ttung")) << Dump(lines);
      continue;
    }
    // (the dimensions beside the sketch keep the reason in brackets whole, on a line of its own
    // where the column is too narrow for both)
    const std::string said = c.said, reason = said.substr(said.find(" (") + 1);
    EXPECT_EQ(Count(lines, reason), 2) << Dump(lines);  // the dimensions, the method
    EXPECT_TRUE(Contains(lines, std::string("  ") + c.said)) << Dump(lines);  // the method's condition
    EXPECT_EQ(Contains(lines, "kein Boden angegeben"), c.backfill < 0.0) << Dump(lines);
    // Without soil the buckling check stands at the wall's mid-height, h/2 = 1.25 m below the
    // head (before: at (h + a)/2 = 2.48 m, next to the foot, for the backfill of 0.05 m).
    EXPECT_TRUE(Contains(lines, "Knicksicherheitsnachweis in Wandmitte (z = 1.25 m)")) << Dump(lines);
  }
}

// The conditions of the simplified limit-load method in the report's list of the checks, each
// that the calculation judges (DIN 1053-100, equations (39) to (42); EN 1996-3, Annex C; DIN EN 1996-3/NA, NCI zu
// Anhang C): h ≤ 2.60 m, d ≥ 24 cm (recommended values 20 cm), h_e ≤ h (German annex 1.15·h), a
// ceiling acting as a plate, a centric load on it (no moment on the head: the buckling check
// judges a wall with one), q_A ≤ 5 kN/m², no slope, no
// hydrostatic pressure (the recommended values with the concentrated load); the choices on the
// safe side named with their reason: every surcharge in q_A, and no ground water under DIN
// 1053-100 as well.
TEST_F(CalculatedMasonryLimits, ConditionListNamesEveryConditionJudged) {
  struct Case {
    Standard standard;
    const char* thickness;
    const char* water;
  };
  for (const Case& c : {Case{Standard::GermanAnnex, "24", "kein hydrostatischer Druck"},
                        Case{Standard::Recommended, "20", "kein hydrostatischer Druck"},
                        Case{Standard::Din1053, "24", "kein hydrostatischer Druck (auf der sicheren Seite)"}}) {
    SCOPED_TRACE(c.thickness);
    Kellerwand* w = W3(c.standard);
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> list = Section(lines, "Nachweis der Grenzlast f\x81r Kellerw\x84nde", "Nachweis der planm");
    ASSERT_FALSE(list.empty()) << Dump(lines);
    EXPECT_TRUE(Contains(list, std::string("Wanddicke d \xF2 ") + c.thickness + " cm")) << Dump(list);
    EXPECT_TRUE(Contains(list, "Kellerdecke wirkt als Scheibe")) << Dump(list);
    EXPECT_TRUE(Contains(list, "zentrische Auflast: kein Moment am Wandkopf; \x81" "ber eine Wand mit Moment am")) << Dump(list);
    EXPECT_TRUE(Contains(list, "Wandkopf entscheidet der Knicksicherheitsnachweis")) << Dump(list);
    EXPECT_FALSE(Contains(list, "d/3")) << Dump(list);
    EXPECT_TRUE(Contains(list, "q\xCE\\A\xCEr \xF3 5 kN/m")) << Dump(list);
    EXPECT_TRUE(Contains(list, "keine B\x94schung")) << Dump(list);
    EXPECT_TRUE(Contains(list, c.water)) << Dump(list);
    EXPECT_TRUE(Contains(list, "auf der sicheren Seite: q\xCE\\A\xCEr umfasst jede Auflast (st\x84ndig, ver\x84nderlich, Designlast),"))
        << Dump(list);
    EXPECT_TRUE(Contains(list, "nur das Gewicht des Bodens abdeckt")) << Dump(list);
  }
}

// The closing of a wall that fails in several checks names the first failure without a ratio in
// the order the report prints them: the points head, foot, the point of the largest compression
// utilisation, then each point's compression, bending tension, shear and planned eccentricity,
// then the buckling checks. W3 as a cantilever (German annex, d = 0.30 m, f_d = 0.85·5.0/1.5 =
// 2.833 N/mm²), two failures at two depths:
//   z = 1.92 m (largest compression utilisation): N_Ed = −75.38 kN/m, M_Ed = −11.26 kNm/m,
//   e_d = 0.149 m, Φ = 1 − 2·0.149/0.30 ≈ 0.004, N_Rd = 3.73 kN/m, U = 20.2 > 10 (no ratio);
//   z = 2.00 m (foot): N_Ed = −75.97 kN/m, M_Ed = −12.63 kNm/m, e_d = 12.63/75.97 = 0.166 m >
//   d/3 = 0.100 m: compression Φ = 1 − 2·0.166/0.30 = −0.108 ≤ 0, shear A_c = 3·(0.15 − 0.166)
//   < 0: neither check can be made.
// The calculation walks the points from the head down and keeps 1.92 m; the report prints the
// foot before the point at 1.92 m, so its compression at 2.00 m is the first failure the reader
// meets. With the compression checks not printed, the first printed failure is the foot's plate
// shear at 2.00 m; the compression is named where it fails most, at the foot (Φ = −0.108 below the
// 0.004 at 1.92 m), and shown there in a block of its own (before: named at 1.92 m, which stood
// nowhere in the report). The planned
// eccentricities (a serviceability check) fail as well, the first at the foot: e_k = M_Ek/N_Ek =
// 9.35/75.33 = 0.124 m > d/3 = 0.100 m; the closing names that failure apart, as the
// serviceability's.
TEST_F(CalculatedMasonryLimits, ClosingNamesTheFirstFailureTheReportPrints) {
  struct Case {
    const char* what;
    int print_compression;
    const char* grund;
    const char* weiter;  // the frame's next line, where the reason is longer than the frame at body size
  };
  const Case cases[] = {
      {"every check printed", 1, "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung ",
       "   bei z = 2.00 m nicht erf\x81llt "},
      {"compression not printed", 0, "Grund: Nachweis f\x81r Schubbeanspruchung bei z = 2.00 m nicht erf\x81llt", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(Standard::GermanAnnex);
    ASSERT_NE(w, nullptr);
    w->Zweiseitig = 0;
    w->Druck.Druck_Mw_Druck = c.print_compression;
    const std::vector<std::string> lines = Report(w);
    // The calculation's own order keeps the compression at 1.92 m (U > 10).
    const MwZusammenfassung& m = w->Ergebnisse.mw;
    EXPECT_EQ(std::string(m.nachweis), "Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung");
    EXPECT_NEAR(m.z_max, 1.92 + w->Freihoehe, 0.005);
    EXPECT_GE(m.U_max, 10.0);
    // The report: nothing fails at the head, the foot refuses, the closing names the foot.
    const std::vector<std::string> head = Section(lines, "Standsicherheitsnachweise am Wandkopf", "Standsicherheitsnachweise");
    const std::vector<std::string> foot =
        Section(lines, "Standsicherheitsnachweise am Wandfu\xE1 (z = 2.00 m)", "Standsicherheitsnachweise");
    ASSERT_FALSE(head.empty()) << Dump(lines);
    EXPECT_FALSE(Contains(head, "nicht erbracht werden")) << Dump(head);
    EXPECT_FALSE(Contains(head, "erf\x81llt !!")) << Dump(head);
    EXPECT_TRUE(Contains(foot, "Nachweis kann nicht erbracht werden")) << Dump(foot);
    EXPECT_FALSE(Declared_Safe(lines));
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(c.grund) != std::string::npos; });
    ASSERT_NE(at, lines.end()) << Dump(lines);
    if (*c.weiter) {
      ASSERT_NE(at + 1, lines.end()) << Dump(lines);
      EXPECT_NE((at + 1)->find(c.weiter), std::string::npos) << Dump(lines);
    }
    // The first printed failure first, then every other check of the stability that failed, each
    // once where it fails most: compression, shear and buckling at the foot; the planned eccentricities, beyond d/3 at the foot
    // (e_k = 9.35/75.33 = 0.124 m > 0.100 m), fail the serviceability, named apart.
    EXPECT_EQ(Count(lines, "Grund: "), 4) << Dump(lines);
    EXPECT_EQ(Count(lines, "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung"), 1) << Dump(lines);
    EXPECT_EQ(Count(lines, "Grund: Nachweis f\x81r Schubbeanspruchung bei z = 2.00 m nicht erf\x81llt"), 1) << Dump(lines);
    EXPECT_EQ(Count(lines, "Grund: Knicksicherheitsnachweis bei z = 2.00 m nicht erf\x81llt"), 1) << Dump(lines);
    EXPECT_EQ(Count(lines, "   bei z = 2.00 m nicht erf\x81llt"), 1) << Dump(lines);
    EXPECT_EQ(Count(lines, "Standsicherheit   \xCE_nicht"), 1) << Dump(lines);
    EXPECT_TRUE(Contains(lines, "Gebrauchstauglichkeit   \xCE_nicht\xCEr\xCEH   gew\x84hrleistet")) << Dump(lines);
    EXPECT_TRUE(Contains(lines, "Grund: Nachweis der planm\x84\xE1igen Exzentrizit\x84ten bei z = 2.00 m nicht erf\x81llt"))
        << Dump(lines);
    // Printed at its point: no separate governing block; the compression not printed at the
    // check points stands in a block of its own at the foot, refused for Φ ≤ 0.
    const std::vector<std::string> own =
        Section(lines, "Ma\xE1gebender Nachweis bei z = 2.00 m (nicht erf\x81llt)", "Standsicherheit");
    EXPECT_EQ(Count(lines, "Ma\xE1gebender Nachweis"), c.print_compression ? 0 : 1) << Dump(lines);
    if (!c.print_compression) {
      EXPECT_TRUE(Contains(own, "Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung")) << Dump(own);
      EXPECT_TRUE(Contains(own, "Abminderungsfaktor \xDA = -0.108 (\xCEH\xDA \xF3 0\xCEr)  \x88  \xCE_Nachweis kann nicht erbracht werden\xCEr !"))
          << Dump(own);
    }
  }
}

// A failed limit load whose point the check points do not print is shown in a block of its own at
// the depth where it fails, the depth the closing names, not at the depth of the governing check
// the closing keeps. W3 (German annex, h = 2.50 m, d = 30 cm, backfill 2.00 m, every check chosen)
// under V = 20 kN/m, the given depth 1.50 m; the middle's check points and the buckling blocks not
// printed (the print switches "Wandmitte" and "Knicksicherheit" off: else the buckling block in the
// middle of the backfill, refused, were the first printed failure at the limit load's own depth).
// The method (DIN EN 1996-3/NA, NCI zu Anhang C; N_lim,d = 0.39 · 18 · 2.50 · 2.00²/(7.8 · 0.30) =
// 30.00 kN/m as in LimitLoadMethodProvesNothingOutsideItsConditions; γ_G,inf = 1.0):
//   in the middle of the backfill (z = 1.00 m, 1.50 m below the head) N_Ed,inf = 20 + 18 · 0.30 ·
//   1.50 = 28.10 kN/m < N_lim,d: the arch model does not hold, failed without a ratio;
//   at the given depth (z = 1.50 m, 2.00 m below the head) N_Ed,inf = 20 + 18 · 0.30 · 2.00 =
//   30.80 kN/m ≥ N_lim,d: it holds.
// The summary keeps the compression, refused elsewhere.
TEST_F(CalculatedMasonryLimits, FailedLimitLoadIsShownWhereItFails) {
  Kellerwand* w = W3(Standard::GermanAnnex);
  ASSERT_NE(w, nullptr);
  w->Lasten.Wandlast[0].V = 20.0;
  All_Print_Options(w);
  w->Druck.Druck_Wandmitte = 0;
  w->Druck.Druck_Mw_Knicken = 0;
  w->Druck.Druck_Z = 1.50;
  const std::vector<std::string> lines = Report(w);
  EXPECT_NEAR(0.39 * 18.0 * 2.50 * 2.00 * 2.00 / (7.8 * 0.30), 30.00, 1e-9);
  EXPECT_FALSE(Contains(lines, "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he")) << Dump(lines);
  const std::vector<std::string> given = Section(lines, "Grenzlastnachweis bei z = 1.50 m", "\xCEH");
  EXPECT_TRUE(Contains(given, "N\xCE\\Ed,inf\xCEr = 30.80 kN/m  >  N\xCE\\lim,d\xCEr = 30.00 kN/m"))
      << Dump(lines);
  EXPECT_TRUE(Contains(given, "Nachweis erbracht")) << Dump(given);
  const MwZusammenfassung& m = w->Ergebnisse.mw;
  EXPECT_EQ(std::string(m.nachweis), "Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung");
  EXPECT_GT(std::fabs(m.z_max - w->Freihoehe - 1.00), 0.005) << m.z_max;
  const std::string closing = Closing_Text(lines);
  EXPECT_NE(closing.find("Grund: Grenzlastnachweis bei z = 1.00 m nicht erf\x81llt"), std::string::npos)
      << closing;
  EXPECT_FALSE(Declared_Safe(lines));
  // The block of the failed limit load: its heading at 1.00 m, the method's title and its lines,
  // the only place its N_Ed,inf is printed.
  EXPECT_EQ(Count(lines, "N\xCE\\Ed,inf\xCEr = 28.10 kN/m"), 1) << Dump(lines);
  const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("N\xCE\\Ed,inf\xCEr = 28.10 kN/m") != std::string::npos;
  });
  ASSERT_NE(at, lines.end()) << Dump(lines);
  ASSERT_GE(at - lines.begin(), 2) << Dump(lines);
  ASSERT_NE(at + 1, lines.end()) << Dump(lines);
  const std::vector<std::string> block(at - 2, at + 2);
  EXPECT_EQ(block[0], "\xCEHMa\xE1gebender Nachweis bei z = 1.00 m (nicht erf\x81llt)") << Dump(block);
  EXPECT_NE(block[1].find("Grenzlastnachweis f\x81r Kellerw\x84nde (vereinfacht)"), std::string::npos)
      << Dump(block);
  EXPECT_NE(block[2].find("N\xCE\\Ed,inf\xCEr = 28.10 kN/m  <  N\xCE\\lim,d\xCEr = 30.00 kN/m"),
            std::string::npos)
      << Dump(block);
  EXPECT_NE(block[3].find("Die G\x81ltigkeit des Bogenmodells ist nicht gew\x84hrleistet"), std::string::npos)
      << Dump(block);
}

// A wall whose options choose only the check of the planned eccentricities (a serviceability
// check, the rare situation: e_k = |M_Ek/N_Ek| ≤ d/3, DIN EN 1996-1-1/NA NCI to 6.1.2.1) is not
// called stable: no check of its stability ran. W3 (d = 30 cm) at 1.00 m, N_Ek = -68.56 kN/m,
// M_Ek = 4.44 kNm/m: e_k = 4.44/68.56 = 0.0648 m, U = 0.0648/(0.30/3) = 0.648 < 1. The closing
// says the stability is not proven, why, and the serviceability's utilisation with its check.
// With the compression check chosen as well the stability is still not proven: the compression
// check does not take the wall's slenderness (before: "gewährleistet").
TEST_F(CalculatedMasonryLimits, OnlyTheEccentricityCheckProvesNoStability) {
  for (const bool compression : {false, true}) {
    SCOPED_TRACE(compression ? "compression checked too" : "only the eccentricities");
    Kellerwand* w = W3(Standard::GermanAnnex);
    ASSERT_NE(w, nullptr);
    MwBemop* o = w->Parameter.Mw;
    ASSERT_NE(o, nullptr);
    o->nw_druck = compression ? 1 : 0;
    o->nw_biegezug = o->nw_schub = o->nw_knicken = o->nw_grenzlast = 0;
    o->nw_exzentrizitaet = 1;
    const std::vector<std::string> lines = Report(w);
    const std::string closing = Line_With(lines, "Standsicherheit ");
    ASSERT_FALSE(closing.empty()) << Dump(lines);
    if (compression) {
      EXPECT_EQ(Stability_Verdict(lines), "nicht nachgewiesen") << Dump(lines);
      EXPECT_TRUE(Contains(lines, "Grund: kein Knicksicherheitsnachweis gew\x84hlt;")) << Dump(lines);
      continue;
    }
    EXPECT_EQ(closing.find("gew\x84hrleistet"), std::string::npos) << closing;
    EXPECT_NE(closing.find("nachgewiesen"), std::string::npos) << closing;
    EXPECT_NE(closing.find("nicht"), std::string::npos) << closing;
    EXPECT_TRUE(Contains(lines, "Grund: kein Nachweis der Standsicherheit gew\x84hlt")) << Dump(lines);
    const std::string u = Line_With(lines, "Gebrauchstauglichkeit: maximale Ausnutzung U = ");
    ASSERT_FALSE(u.empty()) << Dump(lines);
    EXPECT_NE(u.find("U = 0.648"), std::string::npos) << u;
    EXPECT_TRUE(Contains(lines, "s. Nachweis der planm\x84\xE1igen Exzentrizit\x84ten bei z = 1.00 m")) << Dump(lines);
  }
}

// The closing gives the stability its own verdict with its own largest utilisation and names the
// serviceability check (the planned eccentricities, rare situation, e_k ≤ d/3) apart.
//   W3 as given (German annex): the stability checks print compression, shear, buckling and the
//   limit load; the largest of them is the limit load's U = max(30.00/68.10, 91.94/280.50) =
//   0.441 at 1.00 m (hand working in LimitLoadMethodProvesNothingOutsideItsConditions), and the
//   closing's stability utilisation is the largest "Ausnutzung U" its stability sections print;
//   the planned eccentricities: e_k = 4.44/68.56 = 0.0648 m, U_k = 0.0648/(0.30/3) = 0.648 at
//   1.00 m, named as the serviceability's. (Before: "U = 0.648 … Standsicherheit gewährleistet;
//   s. Nachweis der planmäßigen Exzentrizitäten".)
//   W3 with V = 30 kN/m, the limit load and the eccentricities chosen: the limit load holds,
//   N_Ed,inf = 30 + 18·0.30·1.50 = 38.10 kN/m, U = 30.00/38.10 = 0.787; the eccentricity fails at
//   0.92 m: e_k = M_Ek/N_Ek = 4.40/38.03 = 0.116 m > 0.100 m. The closing fails, named as the
//   serviceability's, its verdict first; the stability gives its utilisation without a verdict.
TEST_F(CalculatedMasonryLimits, ClosingStatesTheStabilityApartFromTheServiceability) {
  struct Case {
    const char* what;
    double V;  // head load, kN/m (W3: 60)
    bool stability_checks;  // W3's compression, shear and buckling checks kept
    std::vector<std::string> closing;  // the closing's lines in their order
  };
  const Case cases[] = {
      {"W3",
       60.0,
       true,
       {"\xCEHmaximale Ausnutzung U = 0.441  <  1  \x88  Standsicherheit gew\x84hrleistet",
        "s. Grenzlastnachweis bei z = 1.00 m", "Gebrauchstauglichkeit: maximale Ausnutzung U = 0.648  <  1",
        "s. Nachweis der planm\x84\xE1igen Exzentrizit\x84ten bei z = 1.00 m"}},
      {"serviceability failed",
       30.0,
       false,
       {"\xCEHGebrauchstauglichkeit   \xCE_nicht\xCEr\xCEH   gew\x84hrleistet",
        "Grund: Nachweis der planm\x84\xE1igen Exzentrizit\x84ten bei z = 0.92 m nicht erf\x81llt",
        "Standsicherheit: maximale Ausnutzung U = 0.787  <  1", "s. Grenzlastnachweis bei z = 1.00 m"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(Standard::GermanAnnex);
    ASSERT_NE(w, nullptr);
    MwBemop* o = w->Parameter.Mw;
    if (!c.stability_checks) o->nw_druck = o->nw_schub = o->nw_knicken = o->nw_biegezug = 0;
    ASSERT_TRUE(o->nw_grenzlast && o->nw_exzentrizitaet);
    w->Lasten.Wandlast[0].V = c.V;
    const std::vector<std::string> lines = Report(w);
    EXPECT_EQ(Closing_Lines(lines), c.closing) << Dump(lines);
    if (c.stability_checks) {
      // The stability's largest utilisation is the largest its checks print (the planned
      // eccentricities print "Ausnutzung Uk").
      double largest = 0.0;
      for (const std::string& l : lines) {
        const std::size_t k = l.find("Ausnutzung U = ");
        if (k != std::string::npos && l.find("maximale") == std::string::npos)
          largest = std::max(largest, Numbers(l.substr(k))[0]);
      }
      EXPECT_DOUBLE_EQ(largest, 0.441) << Dump(lines);
    } else {
      EXPECT_EQ(Stability_Verdict(lines), "") << Dump(lines);
      EXPECT_TRUE(Contains(lines, "Ma\xE1gebender Nachweis bei z = 0.92 m (nicht erf\x81llt)")) << Dump(lines);
    }
  }
}

// The closing's largest utilisation where the shear at the head governs. W3 (German annex, d =
// 0.30 m, γ_M = 1.5) with V = 90 kN/m on the head, an unbounded variable surcharge of 10 kN/m²,
// 0.30 m free above the backfill (backfill 2.20 m), the head fully restrained and the foot
// pinned, the planned eccentricities, the limit load and the buckling check off, no initial shear
// strength. The head takes the beam's reaction (x from the head, L = 2.50 m; the foot's reaction
// R_B = ∫ q(x)·x²·(3L − x)/(2L³) dx of a beam fixed at x = 0 and pinned at x = L):
//   earth pressure (printed ordinates) 0 → 15.43 kN/m² over 0.30 … 2.50 m: total 16.97 kN/m,
//   R_B = 10.08, head A_g = 6.89 kN/m; surcharge 3.90 kN/m² over the backfill: total 8.58 kN/m,
//   R_B = 3.65, head A_p = 4.93 kN/m;
//   V_Ed = 1.35·6.89 + 1.50·4.93 = 16.70 kN/m (printed 16.69);
//   plate shear (DIN EN 1996-1-1/NA, NCI zu 6.2): f_vk = 0.6·σ_Dd without f_vk0, σ_Dd = N_Ed/A_c,
//   V_Rd = f_vk·A_c/(γ_M·c) = 0.6·N_Ed/(γ_M·c) = 0.6·90/(1.5·1.5) = 24.00 kN/m (N_Ed = 1.0·90 at
//   the head, c = 1.5); U = 16.70/24.00 = 0.696.
// 0.08 m lower (z = −0.22 m) the shear is the same and N_Ed 90.43 kN/m (the wall's weight):
// U = 16.70/(0.6·90.43/2.25) = 0.692; the foot: V_Ed = 1.35·10.08 + 1.50·3.65 = 19.08, U = 0.662.
// The closing names the head's shear as the largest utilisation of the checks that ran, printed
// at the head: no governing block of its own. Without the buckling check and the limit-load
// method no check takes the wall's slenderness: "nicht nachgewiesen" (before: "gewährleistet").
TEST_F(CalculatedMasonryLimits, ClosingNamesTheHeadShearWhereItGoverns) {
  Kellerwand* w = W3(Standard::GermanAnnex);
  ASSERT_NE(w, nullptr);
  MwBemop* o = w->Parameter.Mw;
  o->nw_exzentrizitaet = o->nw_grenzlast = o->nw_knicken = 0;
  o->ohne_haftscherfestigkeit = 1;
  w->Lasten.Wandlast[0].V = 90.0;
  w->Freihoehe = 0.30;
  w->Lagerungsart = 1;
  w->EinspanngradKopf = 100.0;
  w->EinspanngradFuss = 0.0;
  Set_Surcharges(w, {{3, 0.0, -1.0, 10.0}});
  const std::vector<std::string> lines = Report(w);
  const std::vector<std::string> head =
      Section(lines, "Standsicherheitsnachweise am Wandkopf (z = -0.30 m)", "Standsicherheitsnachweise");
  const std::vector<std::string> shear = Section(head, "Schubbeanspruchung", "\x01");
  EXPECT_TRUE(Contains(shear, "aufnehmbare Kraft V\xCE\\Rd\xCEr = 24.00 kN/m  >  V\xCE\\Ed\xCEr = 16.69 kN/m")) << Dump(head);
  EXPECT_TRUE(Contains(shear, "Ausnutzung U = 0.696 < 1")) << Dump(head);
  EXPECT_EQ(Stability_Verdict(lines), "nicht nachgewiesen") << Dump(lines);
  EXPECT_TRUE(Contains(lines, "gef\x81hrte Nachweise: maximale Ausnutzung U = 0.696  <  1")) << Dump(lines);
  EXPECT_TRUE(Contains(lines, "s. Nachweis f\x81r Schubbeanspruchung bei z = -0.30 m")) << Dump(lines);
  EXPECT_FALSE(Contains(lines, "Ma\xE1gebender Nachweis")) << Dump(lines);
}

// Only a check that takes the wall's slenderness shows a masonry wall stable: the buckling check
// with Φ_m at mid-height (DIN EN 1996-1-1/NA, NCI zu 6.1.2.2 and Anhang G; DIN 1053-100, 9.9.2:
// e_m = |M_Ed/N_Ed| + e_init, e_init = h_ef/450, Φ_m = 1.14·(1 − 2e_m/d) − 0.024·h_ef/d ≤
// 1 − 2e_m/d), or the limit-load method within its conditions. The compression check at a section
// (Φ = 1 − 2e/d, no e_init, no slenderness term; EN 1996-1-1, 6.1.2.1) and the plate shear check
// do not. In this order: a chosen check that fails makes the wall "nicht gewährleistet"; else, where
// neither ran, "nicht nachgewiesen" with what is missing and the largest utilisation of the checks
// that ran; else "gewährleistet". W3 (d = 0.30 m, f_d = 0.85·5.0/1.5 = 2.833 N/mm², f_d·d =
// 850 kN/m, held at head and foot, 0.50 m free above the backfill), the bending-tension and
// eccentricity checks off:
//   h = 2.70 m (backfill 2.20 m), V = 60 kN/m, compression and the method chosen: the method is
//   refused (h = 2.70 m > 2.60 m). At z = 1.10 m N_Ed = −69.39, M_Ed = 7.86: compression e =
//   7.86/69.39 = 0.1133 m, Φ = 1 − 2·0.1133/0.30 = 0.245, N_Rd = 0.245·850 = 208.2, U = 0.333
//   (before: "U = 0.333 … gewährleistet"). With the buckling check as well: e_m = 0.1133 + 2.70/450
//   = 0.1193 m, Φ_m = 1.14·(1 − 2·0.1193/0.30) − 0.024·2.70/0.30 = 0.233 − 0.216 = 0.018, N_Rd ≈
//   15 kN/m, U ≈ 4.6 > 1: "nicht gewährleistet" (printed 4.607 from the unrounded values). The
//   buckling check ticked with a buckling length of 0 (no danger of buckling: the check is switched
//   off) leaves the 2.70 m wall as with compression and the method alone, and the reason says why
//   the buckling check was not carried out (before: "kein Knicksicherheitsnachweis gewählt", the box
//   being ticked); so also where a head moment refuses the method (h = 2.50 m, M = 5.9 kNm/m).
//   h = 2.50 m, V = 60, M = 5.9 kNm/m, compression only: at 0.66 m N_Ed = −66.51, M_Ed = 8.56:
//   e = 0.1287 m, Φ = 1 − 2·0.1287/0.30 = 0.142, N_Rd = 120.3, U = 0.553 (before: "gewährleistet";
//   its buckling check at 1.00 m gives Φ = −0.027, HeadMomentLeavesTheWallToTheBucklingCheck).
//   V = 40, compression only: at 1.00 m N_Ed = −48.72, M_Ed = 6.00: e = 0.1232 m, Φ = 1 −
//   2·0.1232/0.30 = 0.179, N_Rd = 152.2, U = 0.320 (before: "gewährleistet"); its buckling check:
//   e_m = 0.1232 + 2.50/450 = 0.1287 m, Φ_m = 1.14·(1 − 0.858) − 0.024·8.33 = 0.162 − 0.200 =
//   −0.038 ≤ 0 (the same wall with the buckling check fails so, both standards).
//   V = 40, shear only (German annex and DIN 1053-100 alike): at the foot V_Ed = 13.89, N_Ed =
//   −55.97, e = 0, A_c = 0.30 m²/m, σ_Dd = 55.97/300 = 0.187 MN/m², f_vk = f_vk0 + 0.6·σ_Dd = 0.22
//   + 0.112 = 0.332 MN/m² (DIN 1053-100, 9.9.5; DIN EN 1996-1-1/NA, NCI zu 6.2), V_Rd =
//   f_vk·A_c/(γ_M·c) = 0.332·300/(1.5·1.5) = 44.3 kN/m, U = 0.314 (before: "gewährleistet").
//   V = 60, compression and buckling, no method: at 1.00 m N_Ed = −68.72, M_Ed = 6.00: e_m =
//   0.0873 + 2.50/450 = 0.0929 m, Φ_m = 1.14·(1 − 0.619) − 0.200 = 0.234, N_Rd = 199 kN/m, U =
//   0.345: the buckling check ran and governs, "gewährleistet" (German annex and DIN 1053-100).
//   V = 60, M = 10, compression only: at the head e_d = 10/60 = 0.167 m > d/3, Φ = 1 − 2·0.167/0.30
//   = −0.111 ≤ 0: a chosen check fails, "nicht gewährleistet" without a buckling check; it fails
//   most at z = 0.19 m, N_Ed = −63.73, M_Ed = 10.71: e_d = 0.168 m, Φ = 1 − 2·0.168/0.30 = −0.120
//   (EN 1996-1-1, 6.1.2.2 (6.4)), the point of the largest compression utilisation, and the closing
//   names it there (before: the head, the first refused from the head down).
//   A cantilever with only the method: not held at its head, the method's condition of a ceiling
//   acting as a plate is not met. Under the German annex the wall has no point of the method (its
//   buckling point, the foot, exists only for a cantilever backfilled up to its head): the
//   conditions stand under a heading of their own; under DIN 1053-100 below the ceiling (z =
//   −0.50 m). "nicht nachgewiesen" (before: "nicht gewährleistet / keine Ausnutzung ermittelt",
//   a failure no check found; and the German annex's report named no unmet condition).
TEST_F(CalculatedMasonryLimits, StableOnlyWhereACheckTakesTheSlenderness) {
  struct Case {
    const char* what;
    Standard standard;
    double h, V, M;
    int compression, shear, buckling, method;
    bool cantilever;
    std::string point;  // a heading of the report
    std::vector<std::string> point_lines;  // lines that stand below it, before the next heading
    std::vector<std::string> closing;  // the closing's lines
    double knicklaenge = -1.0;  // the buckling length, m (< 0: the clear height)
  };
  const std::string not_proven = "\xCEHStandsicherheit   \xCE_nicht\xCEr\xCEH   nachgewiesen";
  const std::string not_ensured = "\xCEHStandsicherheit   \xCE_nicht\xCEr\xCEH   gew\x84hrleistet";
  const std::string no_buckling = "kein Knicksicherheitsnachweis gew\x84hlt";
  const std::string no_length = "kein Knicksicherheitsnachweis gef\x81hrt (vorgegebene Knickl\x84nge h\xCE\\k\xCEr = 0)";
  const std::string compression_not = "der Nachweis f\x81r Druckbeanspruchung erfasst die Schlankheit der Wand nicht";
  const std::string shear_not = "der Nachweis f\x81r Schubbeanspruchung erfasst die Schlankheit der Wand nicht";
  const std::string compression_at = "s. Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung bei z = ";
  const std::string largest = "gef\x81hrte Nachweise: maximale Ausnutzung U = ";
  const std::string conditions = "Die Voraussetzungen zur Durchf\x81hrung dieses Nachweises sind NICHT erf\x81llt !";
  const std::string cantilever = "  Kragwand: keine Kellerdecke, die als Scheibe die Erddruckkr\x84" "fte aufnimmt";
  const std::vector<Case> cases = {
      {"2.70 m, compression and method", Standard::GermanAnnex, 2.70, 60.0, 0.0, 1, 0, 0, 1, false,
       "Standsicherheitsnachweise bei z = 1.10 m",
       {"    Lastausmitte e\xCE\\d\xCEr = 0.113 m", "    Abminderungsfaktor \xDA = 0.245",
        "    Ausnutzung U = 0.333 < 1  \x88  Nachweis erbracht"},
       {not_proven, "Grund: Voraussetzungen des Grenzlastnachweises bei z = 1.10 m nicht erf\x81llt",
        "  und " + no_buckling + ";", "    " + compression_not, largest + "0.333  <  1", compression_at + "1.10 m"}},
      {"2.70 m, compression, method and buckling", Standard::GermanAnnex, 2.70, 60.0, 0.0, 1, 0, 1, 1, false,
       "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 1.10 m)",
       {"  Gesamtausmitte e\xCE\\m\xCEr = 0.119 m", "  Abminderungsfaktor \xDA = 0.018",
        "  Ausnutzung U = 4.607 > 1  !! Nachweis \xCEHnicht\xCEr erf\x81llt !!"},
       {not_ensured, "Grund: Knicksicherheitsnachweis bei z = 1.10 m nicht erf\x81llt"}},
      {"2.70 m, compression, method and buckling, buckling length 0", Standard::GermanAnnex, 2.70, 60.0, 0.0, 1, 0, 1,
       1, false, "Standsicherheitsnachweise bei z = 1.10 m",
       {"    Ausnutzung U = 0.333 < 1  \x88  Nachweis erbracht"},
       {not_proven, "Grund: Voraussetzungen des Grenzlastnachweises bei z = 1.10 m nicht erf\x81llt",
        "  und " + no_length + ";", "    " + compression_not, largest + "0.333  <  1", compression_at + "1.10 m"},
       0.0},
      {"M = 5.9, method and buckling, buckling length 0", Standard::GermanAnnex, 2.50, 60.0, 5.9, 0, 0, 1, 1, false,
       "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)",
       {"  Wandkopflast 1 Decke EG mit Moment M = 5.90 kNm/m (keine zentrische Auflast)"},
       {not_proven, "Grund: Wandkopflast 1 Decke EG mit Moment M = 5.90 kNm/m:",
        "  der Grenzlastnachweis setzt eine zentrische Wandkopflast voraus;",
        "  \x81" "ber eine solche Wand entscheidet der Knicksicherheitsnachweis",
        "  (nicht gef\x81hrt: vorgegebene Knickl\x84nge h\xCE\\k\xCEr = 0)"},
       0.0},
      {"M = 5.9, compression only", Standard::GermanAnnex, 2.50, 60.0, 5.9, 1, 0, 0, 0, false,
       "Standsicherheitsnachweise bei z = 0.66 m",
       {"    Abminderungsfaktor \xDA = 0.141", "    Ausnutzung U = 0.553 < 1  \x88  Nachweis erbracht"},
       {not_proven, "Grund: " + no_buckling + ";", "  " + compression_not, largest + "0.553  <  1",
        compression_at + "0.66 m"}},
      {"V = 40, compression only", Standard::GermanAnnex, 2.50, 40.0, 0.0, 1, 0, 0, 0, false,
       "Standsicherheitsnachweise bei z = 1.00 m",
       {"    Abminderungsfaktor \xDA = 0.179", "    Ausnutzung U = 0.320 < 1  \x88  Nachweis erbracht"},
       {not_proven, "Grund: " + no_buckling + ";", "  " + compression_not, largest + "0.320  <  1",
        compression_at + "1.00 m"}},
      {"V = 40, compression and buckling", Standard::GermanAnnex, 2.50, 40.0, 0.0, 1, 0, 1, 0, false,
       "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)",
       {"  Abminderungsfaktor \xDA = -0.038 (\xCEH\xDA \xF3 0\xCEr)  \x88  \xCE_Nachweis kann nicht erbracht werden\xCEr !"},
       {not_ensured, "Grund: Knicksicherheitsnachweis bei z = 1.00 m nicht erf\x81llt"}},
      {"V = 40, shear only", Standard::GermanAnnex, 2.50, 40.0, 0.0, 0, 1, 0, 0, false,
       "Standsicherheitsnachweise am Wandfu\xE1 (z = 2.00 m)",
       {"    charakteristische Schubfestigkeit f\xCE\\vk\xCEr = 0.332 MN/m\xCE/2\xCEr",
        "    Ausnutzung U = 0.314 < 1  \x88  Nachweis erbracht"},
       {not_proven, "Grund: " + no_buckling + ";", "  " + shear_not, largest + "0.314  <  1",
        "s. Nachweis f\x81r Schubbeanspruchung bei z = 2.00 m"}},
      {"DIN 1053-100, V = 40, shear only", Standard::Din1053, 2.50, 40.0, 0.0, 0, 1, 0, 0, false,
       "Standsicherheitsnachweise am Wandfu\xE1 (z = 2.00 m)",
       {"    charakteristische Schubfestigkeit f\xCE\\vk\xCEr = 0.332 MN/m\xCE/2\xCEr",
        "    Ausnutzung U = 0.314 < 1  \x88  Nachweis erbracht"},
       {not_proven, "Grund: " + no_buckling + ";", "  " + shear_not, largest + "0.314  <  1",
        "s. Nachweis f\x81r Schubbeanspruchung bei z = 2.00 m"}},
      {"compression and buckling", Standard::GermanAnnex, 2.50, 60.0, 0.0, 1, 0, 1, 0, false,
       "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)",
       {"  Abminderungsfaktor \xDA = 0.235", "  Ausnutzung U = 0.345 < 1  \x88  Nachweis erbracht"},
       {"\xCEHmaximale Ausnutzung U = 0.345  <  1  \x88  Standsicherheit gew\x84hrleistet",
        "s. Knicksicherheitsnachweis bei z = 1.00 m"}},
      {"DIN 1053-100, compression and buckling", Standard::Din1053, 2.50, 60.0, 0.0, 1, 0, 1, 0, false,
       "Knicksicherheitsnachweis in Mitte der Ansch\x81tth\x94he (z = 1.00 m)",
       {"  Abminderungsfaktor \xDA = 0.235", "  Ausnutzung U = 0.345 < 1  \x88  Nachweis erbracht"},
       {"\xCEHmaximale Ausnutzung U = 0.345  <  1  \x88  Standsicherheit gew\x84hrleistet",
        "s. Knicksicherheitsnachweis bei z = 1.00 m"}},
      {"M = 10, compression only", Standard::GermanAnnex, 2.50, 60.0, 10.0, 1, 0, 0, 0, false,
       "Standsicherheitsnachweise bei z = 0.19 m (maximale Druckausnutzung)",
       {"    Lastausmitte e\xCE\\d\xCEr = 0.168 m",
        "    Abminderungsfaktor \xDA = -0.120 (\xCEH\xDA \xF3 0\xCEr)  \x88  \xCE_Nachweis kann nicht erbracht werden\xCEr !"},
       {not_ensured, "Grund: Nachweis f\x81r zentrische und exzentrische Druckbeanspruchung",
        "  bei z = 0.19 m nicht erf\x81llt"}},
      {"cantilever, only the method", Standard::GermanAnnex, 2.50, 60.0, 0.0, 0, 0, 0, 1, true,
       "Grenzlastnachweis der Wand",
       {conditions, cantilever},
       {not_proven, "Grund: Voraussetzungen des Grenzlastnachweises nicht erf\x81llt", "  und " + no_buckling}},
      {"DIN 1053-100, cantilever, only the method", Standard::Din1053, 2.50, 60.0, 0.0, 0, 0, 0, 1, true,
       "Grenzlastnachweis unterhalb der Kellerdecke",
       {conditions, cantilever},
       {not_proven, "Grund: Voraussetzungen des Grenzlastnachweises bei z = -0.50 m nicht erf\x81llt",
        "  und " + no_buckling}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = W3(c.standard);
    ASSERT_NE(w, nullptr);
    MwBemop* o = w->Parameter.Mw;
    o->nw_druck = c.compression;
    o->nw_schub = c.shear;
    o->nw_knicken = c.buckling;
    o->nw_grenzlast = c.method;
    o->nw_biegezug = o->nw_exzentrizitaet = 0;
    ASSERT_EQ(w->Lasten.WandlastAnzahl, 1);
    w->Wandhoehe = c.h;
    w->Knicklaenge = c.knicklaenge < 0.0 ? c.h : c.knicklaenge;
    w->Lasten.Wandlast[0].V = c.V;
    w->Lasten.Wandlast[0].M = c.M;
    if (c.cantilever) w->Zweiseitig = 0;
    const std::vector<std::string> lines = Report(w);
    // The point's lines: from its heading to the next heading (a line that begins bold).
    std::vector<std::string> point = Section(lines, c.point, "");
    ASSERT_FALSE(point.empty()) << Dump(lines);
    for (std::size_t k = 0; k < point.size(); ++k)
      if (point[k].rfind("\xCEH", 0) == 0) {
        point.resize(k);
        break;
      }
    for (const std::string& l : c.point_lines) EXPECT_TRUE(Contains(point, l)) << l << Dump(point);
    EXPECT_EQ(Closing_Lines(lines), c.closing) << Dump(lines);
    // A stability that no check found failing is never called failed for want of a check.
    EXPECT_FALSE(Contains(lines, "keine Ausnutzung ermittelt")) << Dump(lines);
    // A buckling check switched off by its length of 0 stays chosen in the record.
    EXPECT_EQ(o->nw_knicken, c.buckling);
  }
}

// A check is met or failed by one rule in its block, its table and the closing: a utilisation up
// to 1.001 is met within the tolerance every check allows and kept as 1 (above 1.001 failed).
// - The limit load of W3 (DIN EN 1996-3/NA, NCI zu Anhang C: N_Rd = 0.33 · f_d · t = 0.33 · 2.8333 ·
//   0.30 · 1000 = 280.50 kN/m) with V = 199.8 kN/m: N_Ed,sup = 280.67 kN/m, 280.67/280.50 = 1.0006
//   ≤ 1.001: met, kept as 1 ("U = 1.000 ≤ 1 ... Nachweis erbracht"), and the closing takes it as
//   the stability's largest utilisation, 1.000 ≤ 1.
//   With V = 201 kN/m (N_Ed,sup = 1.35 · 201 + 10.94 = 282.29, 282.29/280.50 = 1.0064): failed in the
//   block and named by the closing.
TEST_F(CalculatedMasonryLimits, LimitLoadMetWithinTheToleranceIsMetEverywhere) {
  struct Case {
    double V;
    bool met;
  };
  for (const Case c : {Case{199.8, true}, Case{201.0, false}}) {
    SCOPED_TRACE(c.V);
    Kellerwand* w = W3(Standard::GermanAnnex);
    ASSERT_NE(w, nullptr);
    w->Lasten.Wandlast[0].V = c.V;
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> point = First_Limit_Load_Point(lines, Standard::GermanAnnex);
    const double N_sup = Number_Behind(point, "N\xCE\\Ed,sup\xCEr = "), N_Rd = Number_Behind(point, "N\xCE\\Rd\xCEr = ");
    EXPECT_NEAR(N_Rd, 0.33 * (0.85 * 5.0 / 1.5) * 0.30 * 1000.0, 0.006) << Dump(point);
    EXPECT_NEAR(N_sup, 1.35 * c.V + 10.94, 0.011) << Dump(point);
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    if (c.met) {
      EXPECT_LE(N_sup / N_Rd, 1.001);
      EXPECT_GT(N_sup / N_Rd, 1.0);
      EXPECT_TRUE(Contains(point, "Ausnutzung U = 1.000 \xF3 1 (N\xCE\\Ed,sup\xCEr / N\xCE\\Rd\xCEr)  \x88  Nachweis erbracht"))
          << Dump(point);
      // (the stability's largest utilisation: the limit load's, 1.000)
      EXPECT_TRUE(Contains(closing, "maximale Ausnutzung U = 1.000  \xF3  1  \x88  Standsicherheit gew\x84hrleistet"))
          << Dump(closing);
      EXPECT_TRUE(Contains(closing, "s. Grenzlastnachweis bei z = ")) << Dump(closing);
      EXPECT_FALSE(Contains(lines, "Nachweis \xCEHnicht\xCEr erf\x81llt")) << Dump(lines);
    } else {
      EXPECT_GT(N_sup / N_Rd, 1.001);
      EXPECT_TRUE(Contains(point, "!! Nachweis \xCEHnicht\xCEr erf\x81llt !!")) << Dump(point);
      EXPECT_TRUE(Contains(closing, "Grund: Grenzlastnachweis bei z = ")) << Dump(closing);
    }
  }
}

// The vertical arch of the limit load is judged on the full values, not within the 0.001 that the
// utilisations allow (DIN EN 1996-3/NA, NCI zu Anhang C, as DIN 1053-100, equation (39): N_Ed,inf ≥
// n_1,lim,d); equal values meet it. W3 (German annex), only the limit load chosen, in the middle of
// the backfill (z = 1.00 m, 1.50 m below the head; γ_G,inf = 1.0, masonry 18 kN/m³):
//   n_1,lim,d = 0.39 · 18 · 2.50 · 2.00² / (7.8 · 0.30) = 70.2 / 2.34 = 30.00 kN/m,
//   N_Ed,inf = 1.0 · (V + 18 · 0.30 · 1.50) = V + 8.10, N_Ed,sup = 1.35 · (V + 8.10),
//   n_1,Rd = 0.33 · (0.85 · 5.0 / 1.5) · 300 = 280.50 kN/m.
//   V = 21.88: N_Ed,inf = 29.98 < 30.00: the arch does not hold (30.00/29.98 = 1.0007, within 1.001,
//     was met before), the check fails, the wall's record carries U = 1.0007 > 1 beside its failure
//     flag, and the closing names the limit load: "Standsicherheit nicht gewährleistet".
//   V = 21.90: N_Ed,inf = 30.00 = N_lim,d (both 30.00 in decimals; the doubles 30 and
//     30.000000000000007): it holds; N_Ed,sup = 1.35 · 30.00 = 40.50 < 280.50, U = max(30.00/30.00,
//     40.50/280.50 = 0.144) = 1.000 ≤ 1: met, the closing's largest utilisation.
TEST_F(CalculatedMasonryLimits, LimitLoadArchIsJudgedOnTheFullValues) {
  struct Case {
    double V;
    bool met;
    const char* inf_line;
  };
  const Case cases[] = {
      {21.88, false, "minimale Normalkraft N\xCE\\Ed,inf\xCEr = 29.98 kN/m  <  N\xCE\\lim,d\xCEr = 30.00 kN/m"},
      {21.90, true, "minimale Normalkraft N\xCE\\Ed,inf\xCEr = 30.00 kN/m  \xF3  N\xCE\\lim,d\xCEr = 30.00 kN/m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.V);
    Kellerwand* w = W3(Standard::GermanAnnex);
    ASSERT_NE(w, nullptr);
    MwBemop& o = *w->Parameter.Mw;
    o.nw_exzentrizitaet = o.nw_druck = o.nw_schub = o.nw_biegezug = o.nw_knicken = 0;
    ASSERT_TRUE(o.nw_grenzlast);
    w->Lasten.Wandlast[0].V = c.V;
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> point = First_Limit_Load_Point(lines, Standard::GermanAnnex);
    EXPECT_TRUE(Contains(point, c.inf_line)) << Dump(point);
    const MwGrenzlastErgebnis& g = w->Ergebnisse.mw_grenzlast[1];
    EXPECT_NEAR(g.N_lim_d, 30.00, 1e-9);
    EXPECT_NEAR(g.N_Ed_inf, c.V + 8.10, 1e-9);
    const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
    if (c.met) {
      EXPECT_FALSE(Contains(lines, "Bogenmodells")) << Dump(point);
      EXPECT_TRUE(Contains(point, "maximale Normalkraft N\xCE\\Ed,sup\xCEr = 40.50 kN/m  <  N\xCE\\Rd\xCEr = 280.50 kN/m"))
          << Dump(point);
      EXPECT_TRUE(Contains(point, "Ausnutzung U = 1.000 \xF3 1 (N\xCE\\lim,d\xCEr / N\xCE\\Ed,inf\xCEr)  \x88  Nachweis erbracht"))
          << Dump(point);
      EXPECT_EQ(g.U, 1.0);
      EXPECT_FALSE(g.flags & MW_PUNKT_FEHLER);
      EXPECT_TRUE(Contains(closing, "maximale Ausnutzung U = 1.000  \xF3  1  \x88  Standsicherheit gew\x84hrleistet"))
          << Dump(closing);
      EXPECT_TRUE(Contains(closing, "s. Grenzlastnachweis bei z = 1.00 m")) << Dump(closing);
      EXPECT_FALSE(Contains(lines, "Nachweis \xCEHnicht\xCEr erf\x81llt")) << Dump(lines);
      EXPECT_TRUE(Declared_Safe(lines));
    } else {
      EXPECT_TRUE(Contains(point, "\x88  Die G\x81ltigkeit des Bogenmodells ist nicht gew\x84hrleistet  !! Nachweis "
                                  "\xCEHnicht\xCEr erf\x81llt !!"))
          << Dump(point);
      EXPECT_FALSE(Contains(lines, "Nachweis erbracht")) << Dump(lines);
      // The record's U is the arch's quotient as it is, a failure by the one rule, as its flag says.
      EXPECT_NEAR(g.U, 30.0 / 29.98, 1e-9);
      EXPECT_TRUE(Kellerwand_Ausnutzung_Versagt(g.U));
      EXPECT_TRUE(g.flags & MW_PUNKT_FEHLER);
      EXPECT_TRUE(w->Ergebnisse.mw.flags & KW_MW_FEHLER);
      EXPECT_EQ(w->Ergebnisse.mw.nachweis_art, MwNachweisArt::Grenzlast);
      EXPECT_TRUE(Kellerwand_Ausnutzung_Versagt(w->Ergebnisse.mw.U_max));
      EXPECT_TRUE(Contains(closing, "\xCEHStandsicherheit   \xCE_nicht\xCEr\xCEH   gew\x84hrleistet")) << Dump(closing);
      EXPECT_TRUE(Contains(closing, "Grund: Grenzlastnachweis bei z = 1.00 m nicht erf\x81llt")) << Dump(closing);
      EXPECT_FALSE(Declared_Safe(lines));
    }
  }
}

// The planned eccentricity within d/3 + 0.5 mm is set to d/3 and its utilisation U_k = e_k / (d/3)
// is 1 exactly, not 3·(d/3)/d = 1.0000000000000002 of doubles (d = 11.5 cm): the table's row, the
// block ("≤ d/3 ⇒ Nachweis erbracht", U_k = 1.000) and the closing ("Gebrauchstauglichkeit:
// maximale Ausnutzung U = 1.000 ≤ 1") agree (DIN EN 1996-1-1/NA, NCI zu 7.2: e_k ≤ d/3). W3, 2.50
// m, a facing 1.70 m high under an upper wall of 11.5 cm on 30 cm (its step 0.80 m below the head,
// z = 0.30 m), restrained 50 % at the head and 100 % at the foot, V = 60 kN/m: at the step's upper
// side e_k = 0.038 m = d_v/3 = 0.1150/3 = 0.03833 m.
TEST_F(CalculatedMasonryLimits, PlannedEccentricityAtTheThirdIsMetEverywhere) {
  Kellerwand* w = W3(Standard::GermanAnnex);
  ASSERT_NE(w, nullptr);
  w->VerblenderHoehe = 1.70;
  w->VerblenderDicke = 11.5;
  w->Lagerungsart = 1;
  w->EinspanngradKopf = 50.0;
  w->EinspanngradFuss = 100.0;
  w->Lasten.Wandlast[0].V = 60.0;
  All_Print_Options(w);
  const std::vector<std::string> lines = Report(w);
  // (the step's point is the wall's largest compression utilisation: its check point shows it)
  const std::vector<std::string> block =
      Section(lines, "Standsicherheitsnachweise bei z = 0.30 m (maximale Druckausnutzung)", "Knicksicherheitsnachweis");
  ASSERT_FALSE(block.empty()) << Dump(lines);
  // The table's row at the step's upper side (its first row at 0.30 m): U_k 1.000, e_k 3.83 cm.
  bool row = false;
  for (const std::vector<double>& r : Table_Rows(lines, "Nachweis der planm\x84\xE1igen Exzentrizit\x84ten"))
    if (!row && r.size() >= 3 && std::fabs(r[0] - 0.30) < 0.001) {
      row = true;
      EXPECT_DOUBLE_EQ(r[1], 1.0);
      EXPECT_NEAR(r[2], 11.5 / 3.0, 0.006);
    }
  EXPECT_TRUE(row) << Dump(lines);
  EXPECT_TRUE(Contains(block, "Lastausmitte e\xCE\\k\xCEr = 0.038 m \xF3 d/3  \x88  Nachweis erbracht")) << Dump(block);
  EXPECT_TRUE(Contains(block, "Ausnutzung U\xCE\\k\xCEr = e\xCE\\k\xCEr / (d/3) = 1.000")) << Dump(block);
  const std::vector<std::string> closing = Unfolded(Closing_Lines(lines));
  EXPECT_FALSE(Contains(closing, "Gebrauchstauglichkeit   \xCE_nicht")) << Dump(closing);
  EXPECT_TRUE(Contains(closing, "Gebrauchstauglichkeit: maximale Ausnutzung U = 1.000  \xF3  1")) << Dump(closing);
  EXPECT_TRUE(Contains(closing, "s. Nachweis der planm\x84\xE1igen Exzentrizit\x84ten bei z = 0.30 m")) << Dump(closing);
  EXPECT_FALSE(Contains(closing, "Grund: Nachweis der planm\x84\xE1igen Exzentrizit\x84ten")) << Dump(closing);
}

// The arch judged on the full values under every set the sheets offer, at W3's middle of the
// backfill (only the limit load chosen), its lower limit 30.00 kN/m by each set's rule:
//   German annex (DIN EN 1996-3/NA, NCI zu Anhang C): 0.39 · 18 · 2.50 · 2.00² / (7.8 · 0.30) = 30.00;
//   recommended values (EN 1996-3, (C.2), β = 20): 18 · 2.50 · 2.00² / (20 · 0.30) = 30.00;
//   DIN 1053-100, (39): 18 · 2.50 · 2.00² / (20 · 0.30) = 30.00 kN/m;
// N_Ed,inf = V + 18 · 0.30 · 1.50: V = 21.88 misses it (29.98, U = 30.00/29.98 = 1.0007, failed),
// V = 21.90 meets it (30.00, U = 1). (Under DIN 1053-100 the point below the ceiling, N_Ed,inf = V
// against Table 10, fails at both loads; it is not this rule's.)
TEST_F(CalculatedMasonryLimits, LimitLoadArchIsJudgedAlikeUnderEverySet) {
  for (const Standard st : {Standard::GermanAnnex, Standard::Recommended, Standard::Din1053})
    for (const double V : {21.88, 21.90}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(st)) + ", V = " + std::to_string(V));
      Kellerwand* w = W3(st);
      ASSERT_NE(w, nullptr);
      MwBemop& o = *w->Parameter.Mw;
      o.nw_exzentrizitaet = o.nw_druck = o.nw_schub = o.nw_biegezug = o.nw_knicken = 0;
      ASSERT_TRUE(o.nw_grenzlast);
      w->Lasten.Wandlast[0].V = V;
      const std::vector<std::string> lines = Report(w);
      const MwGrenzlastErgebnis& g = w->Ergebnisse.mw_grenzlast[1];
      EXPECT_NEAR(g.N_lim_d, 30.00, 1e-9);
      EXPECT_NEAR(g.N_Ed_inf, V + 8.10, 1e-9);
      const bool met = V > 21.89;
      EXPECT_EQ((g.flags & MW_PUNKT_FEHLER) == 0, met);
      EXPECT_NEAR(g.U, met ? 1.0 : 30.0 / 29.98, 1e-9);
      const std::vector<std::string> middle =
          Section(lines, "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he", "Grenzlastnachweis");
      EXPECT_FALSE(middle.empty()) << Dump(lines);
      EXPECT_EQ(Contains(middle, "Bogenmodells"), !met) << Dump(middle);
    }
}

// Where the arch fails, its two values read apart in the decimals in which they differ, as the
// sign "<" says: N_Ed,inf with no more than the 0.001 kN/m to which the beam's forces are held,
// N_lim,d with as many as it takes (a pair that two decimals print alike read "30.00 < 30.00").
// A pair that two decimals tell apart, and an arch that holds, print as ever. W3 with only the
// limit load chosen (γ_G,inf = 1.0; masonry and backfill 18 kN/m³; h = 2.50 m, d = 30 cm, the
// ground 0.50 m below the head: h_e = 2.00 m); in the middle of the backfill (1.50 m below the
// head) N_Ed,inf = V + 18 · 0.30 · 1.50 = V + 8.10, held to 0.001 kN/m; below the ceiling (DIN
// 1053-100) N_Ed,inf = V:
//   lower limit in the middle, German annex (DIN EN 1996-3/NA, NCI zu Anhang C): 0.39 · 18 · 2.50
//   · 2.00² / (7.8 · 0.30) = 30.00 kN/m; recommended values (EN 1996-3, (C.2), β = 20) and DIN
//   1053-100, (39): 18 · 2.50 · 2.00² / (20 · 0.30) = 30.00 kN/m;
//   below the ceiling, DIN 1053-100, Table 10 (min N_o for d = 30 cm and h_e = 2.00 m): 30 kN/m.
// - V = 21.8951: N_Ed,inf = 29.9951, held 29.995 < 30.000 (two decimals: "30.00 < 30.00"), under
//   every set; under DIN 1053-100 below the ceiling 21.895 < 30: "21.89 < 30.00", as ever (the
//   double of 21.895 lies just below it). The same where the middle's block is not printed and
//   the closing's governing block shows it.
// - h = 2.00 m, d = 36.5 cm, backfilled to the head (h_e = 2.00 m), V = 13.1562, German annex:
//   N_lim,d = 0.39 · 18 · 2.00 · 2.00² / (7.8 · 0.365) = 56.16 / 2.847 = 19.726027 kN/m,
//   N_Ed,inf = 13.1562 + 18 · 0.365 · 1.00 = 19.7262, held 19.726 < 19.726027: "19.726 <
//   19.72603" (N_lim,d in five decimals, N_Ed,inf in the three it is held to: not "19.72600").
// - DIN 1053-100, V = 29.9961: below the ceiling 29.996 < 30 (Table 10): "29.996 < 30.000"; in the
//   middle 29.996 + 8.10 = 38.096 ≥ 30: "38.10 > 30.00", as ever.
// - DIN 1053-100, d = 33 cm, V = 27.6923: Table 10 between d = 30 and 36.5 cm at h_e = 2.00 m:
//   30 − (30 − 25) · (33 − 30) / (36.5 − 30) = 27.692308 kN/m > 27.692: "27.692 < 27.6923"; in the
//   middle (39) 18 · 2.50 · 2.00² / (20 · 0.33) = 27.27 against 27.692 + 18 · 0.33 · 1.50 =
//   36.602: "36.60 > 27.27".
// - V = 21.88: 29.98 < 30.00, apart in two decimals: as ever. V = 21.90: 30.00 meets 30.00 (the
//   arch holds): "30.00 ≤ 30.00", as ever.
TEST_F(CalculatedMasonryLimits, FailedArchPrintsItsPairInTheDecimalsInWhichTheyDiffer) {
  const std::string middle = "Grenzlastnachweis in Mitte der Ansch\x81tth\x94he";
  const std::string below = "Grenzlastnachweis unterhalb der Kellerdecke";
  const std::string governing = "Ma\xE1gebender Nachweis bei z = 1.00 m (nicht erf\x81llt)";
  const auto pair = [](const char* inf, const char* sign, const char* lim) {
    return std::string("minimale Normalkraft N\xCE\\Ed,inf\xCEr = ") + inf + " kN/m  " + sign + "  N\xCE\\lim,d\xCEr = " +
           lim + " kN/m";
  };
  struct ArchBlock {
    std::string heading;
    int record;          // 0 below the ceiling, 1 in the middle of the backfill
    double n_inf, n_lim;  // by hand, kN/m (N_Ed,inf as held)
    std::string line;
    bool fails;
  };
  struct Case {
    const char* what;
    Standard standard;
    double V;
    std::vector<ArchBlock> blocks;
    double h = 2.50, d = 30.0, a = 0.50;
    bool middle_printed = true;
  };
  const Case cases[] = {
      {"German annex, V 21.8951", Standard::GermanAnnex, 21.8951,
       {{middle, 1, 29.995, 30.0, pair("29.995", "<", "30.000"), true}}},
      {"recommended values, V 21.8951", Standard::Recommended, 21.8951,
       {{middle, 1, 29.995, 30.0, pair("29.995", "<", "30.000"), true}}},
      {"DIN 1053-100, V 21.8951", Standard::Din1053, 21.8951,
       {{below, 0, 21.895, 30.0, pair("21.89", "<", "30.00"), true},
        {middle, 1, 29.995, 30.0, pair("29.995", "<", "30.000"), true}}},
      {"German annex, V 21.8951, the closing's governing block", Standard::GermanAnnex, 21.8951,
       {{governing, 1, 29.995, 30.0, pair("29.995", "<", "30.000"), true}}, 2.50, 30.0, 0.50, false},
      {"German annex, h 2.00 m, d 36.5 cm, V 13.1562", Standard::GermanAnnex, 13.1562,
       {{middle, 1, 19.726, 56.16 / 2.847, pair("19.726", "<", "19.72603"), true}}, 2.00, 36.5, 0.0},
      {"DIN 1053-100, V 29.9961", Standard::Din1053, 29.9961,
       {{below, 0, 29.996, 30.0, pair("29.996", "<", "30.000"), true},
        {middle, 1, 38.096, 30.0, pair("38.10", ">", "30.00"), false}}},
      {"DIN 1053-100, d 33 cm, V 27.6923", Standard::Din1053, 27.6923,
       {{below, 0, 27.692, 30.0 - 5.0 * 3.0 / 6.5, pair("27.692", "<", "27.6923"), true},
        {middle, 1, 36.602, 180.0 / 6.6, pair("36.60", ">", "27.27"), false}},
       2.50, 33.0},
      {"German annex, V 21.88", Standard::GermanAnnex, 21.88,
       {{middle, 1, 29.98, 30.0, pair("29.98", "<", "30.00"), true}}},
      {"German annex, V 21.90", Standard::GermanAnnex, 21.90,
       {{middle, 1, 30.00, 30.0, pair("30.00", "\xF3", "30.00"), false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = Limit_Load_Only(c.standard, c.h, c.d, c.a, c.V);
    ASSERT_NE(w, nullptr);
    w->Druck.Druck_Wandmitte = c.middle_printed;
    const std::vector<std::string> lines = Report(w);
    for (const ArchBlock& b : c.blocks) {
      SCOPED_TRACE(b.heading);
      // The block: from its heading to the next heading (a line that begins bold).
      std::vector<std::string> block = Section(lines, b.heading, "");
      for (std::size_t k = 0; k < block.size(); ++k)
        if (block[k].rfind("\xCEH", 0) == 0) {
          block.resize(k);
          break;
        }
      ASSERT_FALSE(block.empty()) << Dump(lines);
      EXPECT_TRUE(Contains(block, b.line)) << b.line << Dump(block);
      EXPECT_EQ(Contains(block, "Die G\x81ltigkeit des Bogenmodells ist nicht gew\x84hrleistet"), b.fails)
          << Dump(block);
      const MwGrenzlastErgebnis& g = w->Ergebnisse.mw_grenzlast[b.record];
      EXPECT_NEAR(g.N_Ed_inf, b.n_inf, 1e-9);
      EXPECT_NEAR(g.N_lim_d, b.n_lim, 1e-9);
      EXPECT_EQ((g.flags & MW_PUNKT_FEHLER) != 0, b.fails);
    }
  }
}

// Every strict sign of the limit-load check between two values that its usual decimals print
// alike reads as the comparison made: the two in the decimals in which they differ, a fixed limit
// in its own form; a pair apart in the usual decimals prints as ever. W3 with only the limit load
// chosen (γ_G,inf = 1.0, γ_G,sup = 1.35; masonry and backfill 18 kN/m³; h = 2.50 m, d = 30 cm, the
// ground 0.50 m below the head), German annex unless said:
// - the arch that holds: h = 2.00 m, d = 36.5 cm, backfilled to the head (h_e = 2.00 m), V = 13.16:
//   in the middle of the backfill (1.00 m below the head) N_Ed,inf = 13.16 + 18 · 0.365 · 1.00 =
//   19.730 kN/m, N_lim,d = 0.39 · 18 · 2.00 · 2.00² / (7.8 · 0.365) = 56.16 / 2.847 = 19.726027
//   kN/m (DIN EN 1996-3/NA, NCI zu Anhang C; = 18 · 2.00 · 2.00² / (20 · 0.365)): 19.730 ≥
//   19.726, "19.730 > 19.726" (two decimals: "19.73 > 19.73"); V = 13.20: 19.770 against 19.726,
//   "19.77 > 19.73" as ever;
// - N_Ed,sup against N_Rd = 0.33 · f_d · d = 0.33 · (0.85 · 5.0 / 1.5) · 300 = 280.50 kN/m
//   (DIN EN 1996-3/NA, NCI zu Anhang C): V = 199.68: N_Ed,sup = 1.35 · (199.68 + 18 · 0.30 · 1.50)
//   = 1.35 · 207.78 = 280.503 > 280.500 ("280.50 > 280.50"); V = 199.676: 1.35 · 207.776 =
//   280.4976, held 280.498 < 280.500; V = 199.671: 280.49085, held 280.491: "280.49 < 280.50";
// - the conditions (DIN EN 1996-3/NA, NCI zu Anhang C: d ≥ 24 cm, h ≤ 2.60 m, h_e ≤ 1.15 h; EN
//   1996-3, Annex C: d ≥ 20 cm, h_e ≤ h; refused beyond the limit by more than 0.001): d = 23.96
//   cm: "23.96 cm < 24 cm" (one decimal: "24.0 cm < 24 cm"), d = 23.5 cm: "23.5 cm < 24 cm";
//   h = 2.603 m: "2.603 m > 2.60 m" ("2.60 m > 2.60 m"), h = 2.70 m: "2.70 m > 2.60 m";
//   recommended values d = 19.96 cm: "19.96 cm < 20 cm"; a surcharge of 5.004 kN/m² on the
//   ground: "q_A = 5.004 kN/m² > 5 kN/m²" (every surcharge counts, q_A ≤ 5 kN/m²). (A backfill
//   above the head, h_e > h, the data check refuses: CheckSections shows its pairs.)
TEST_F(CalculatedMasonryLimits, StrictSignsOfTheLimitLoadReadAsTheyCompare) {
  const std::string arch = "minimale Normalkraft N\xCE\\Ed,inf\xCEr = ";
  const std::string sup = "maximale Normalkraft N\xCE\\Ed,sup\xCEr = ";
  const std::string refused = "Die Voraussetzungen zur Durchf\x81hrung dieses Nachweises sind NICHT erf\x81llt !";
  const std::string q_a = "charakteristische Verkehrslast auf Gel\x84" "ndeoberfl\x84" "che q\xCE\\A\xCEr = ";
  struct Case {
    const char* what;
    Standard standard;
    double h, d, a, V;
    std::vector<Strip> strips;
    std::string line;  // the line of the first point that holds the pair
    double n_inf = 0.0, n_lim = 0.0, n_sup = 0.0, n_rd = 0.0;  // by hand, kN/m (0: not checked)
  };
  const std::vector<Case> cases = {
      {"held arch alike", Standard::GermanAnnex, 2.00, 36.5, 0.0, 13.16, {},
       arch + "19.730 kN/m  >  N\xCE\\lim,d\xCEr = 19.726 kN/m", 19.730, 56.16 / 2.847},
      {"held arch apart", Standard::GermanAnnex, 2.00, 36.5, 0.0, 13.20, {},
       arch + "19.77 kN/m  >  N\xCE\\lim,d\xCEr = 19.73 kN/m", 19.770, 56.16 / 2.847},
      {"N_Ed,sup above N_Rd, alike", Standard::GermanAnnex, 2.50, 30.0, 0.50, 199.68, {},
       sup + "280.503 kN/m  >  N\xCE\\Rd\xCEr = 280.500 kN/m", 207.78, 30.0, 280.503, 280.5},
      {"N_Ed,sup below N_Rd, alike", Standard::GermanAnnex, 2.50, 30.0, 0.50, 199.676, {},
       sup + "280.498 kN/m  <  N\xCE\\Rd\xCEr = 280.500 kN/m", 207.776, 30.0, 280.498, 280.5},
      {"N_Ed,sup below N_Rd, apart", Standard::GermanAnnex, 2.50, 30.0, 0.50, 199.671, {},
       sup + "280.49 kN/m  <  N\xCE\\Rd\xCEr = 280.50 kN/m", 207.771, 30.0, 280.491, 280.5},
      {"d 23.96 cm", Standard::GermanAnnex, 2.50, 23.96, 0.50, 60.0, {}, "Wanddicke d = 23.96 cm < 24 cm"},
      {"d 23.5 cm", Standard::GermanAnnex, 2.50, 23.5, 0.50, 60.0, {}, "Wanddicke d = 23.5 cm < 24 cm"},
      {"h 2.603 m", Standard::GermanAnnex, 2.603, 30.0, 0.50, 60.0, {},
       "lichte H\x94he der Kellerwand h = 2.603 m > 2.60 m"},
      {"h 2.70 m", Standard::GermanAnnex, 2.70, 30.0, 0.50, 60.0, {}, "lichte H\x94he der Kellerwand h = 2.70 m > 2.60 m"},
      {"recommended values, d 19.96 cm", Standard::Recommended, 2.50, 19.96, 0.50, 60.0, {},
       "Wanddicke d = 19.96 cm < 20 cm"},
      {"q_A 5.004 kN/m2", Standard::GermanAnnex, 2.50, 30.0, 0.50, 60.0, {{2, 0.0, -1.0, 5.004}},
       q_a + "5.004 kN/m\xCE/2\xCEr > 5 kN/m\xCE/2\xCEr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kellerwand* w = Limit_Load_Only(c.standard, c.h, c.d, c.a, c.V);
    ASSERT_NE(w, nullptr);
    Set_Surcharges(w, c.strips);
    const std::vector<std::string> lines = Report(w);
    const std::vector<std::string> point = Unfolded(First_Limit_Load_Point(lines, c.standard));
    ASSERT_FALSE(point.empty()) << Dump(lines);
    EXPECT_TRUE(Contains(point, c.line)) << c.line << Dump(point);
    const MwGrenzlastErgebnis& g = w->Ergebnisse.mw_grenzlast[1];
    if (c.n_inf > 0.0) {
      EXPECT_FALSE(Contains(point, refused)) << Dump(point);
      EXPECT_NEAR(g.N_Ed_inf, c.n_inf, 1e-9);
      EXPECT_NEAR(g.N_lim_d, c.n_lim, 1e-9);
      EXPECT_TRUE(Mw_Grenzlast_Bogen_Haelt(g.N_Ed_inf, g.N_lim_d));
    } else {
      EXPECT_TRUE(Contains(point, refused)) << Dump(point);
    }
    if (c.n_sup > 0.0) {
      EXPECT_NEAR(g.N_Ed_sup, c.n_sup, 1e-9);
      EXPECT_NEAR(g.N_Rd, c.n_rd, 1e-9);
    }
  }
}

}  // namespace
