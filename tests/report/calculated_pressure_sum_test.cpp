// The sum of the earth pressure that loads the wall ("Zusammenstellung der Flächenlasten") read
// from the report against the tables it is made of, on walls where two depths (a layer
// boundary, the water level, the foot, the edge of a strip's pressure) lie from 0 to 1 mm apart.
// Depths closer than 0.01 mm are one depth (`Gleiche_Tiefe`); those farther apart two, with a
// band between them. The sum once listed depths 5 to 10 µm apart as two but sorted them as one:
// a band upside down and a row extrapolated far beyond its own ends (W1 with its first layer
// 1.60001 m thick printed -16.00 kN/m² at the ground), and the soil of a layer thinner than
// 5 mm counted twice.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "report/wall_report.h"
#include "report_test_support.h"

namespace {

using namespace report_test;

// A table of the report by depth: its title line and, per printed line, the depth and the
// horizontal ordinate (e_h, e_0h or e_w).
struct Tafel {
  std::string titel;
  std::vector<double> z, e;
  bool Leer() const { return z.empty(); }
};

constexpr const char* SUMME_G = "st\x84ndig wirkender resultierender Erddruck";
constexpr const char* SUMME_P = "ver\x84nderlich wirkender resultierender Erddruck";
constexpr const char* BODEN = "Erddruck aus Boden (g)";
constexpr const char* AKTIV = "\xCEHaktiver Erddruck";
constexpr const char* ERHOEHT = "erh\x94hter aktiver Erddruck";
constexpr const char* RUHE = "\xCEHErdruhedruck";
constexpr const char* WASSER = "Wasserdruck (w)";
constexpr const char* MARKE = "\xCE/*\xCEr";

// Which number of a line is the horizontal ordinate: counted from the front (z, e_h, ...) or,
// for the tables with coefficients before it, from the back.
int Spalte(const std::string& titel, int n) {
  if (titel.find(AKTIV) != std::string::npos || titel.find("Erddruck aus Auflast") != std::string::npos)
    return n - 3;  // ... e_h, e_v, e_res
  if (titel.find(RUHE) != std::string::npos) return n - 4;  // ... e_0h, δ_0, e_0v, e_0res
  return 1;
}

// The tables of a report by depth, each with the title line of the block before it.
std::vector<Tafel> Tafeln(const ZevDocument& doc) {
  std::vector<Tafel> aus;
  std::string titel;
  for (const ZevBlock& b : doc.blocks) {
    if (b.kind != ZEV_BLOCK_TABLE) continue;
    const ZevTableBlock& t = b.table;
    if (t.head.empty() && t.lines.size() == 1) {
      titel = t.lines[0];
      continue;
    }
    if (t.head.size() != 2 || titel.empty()) continue;
    Tafel tafel;
    tafel.titel = titel;
    for (std::string l : t.lines) {
      // A value where the minimum earth pressure governs carries its mark "*" (superscript).
      for (std::size_t k; (k = l.find(MARKE)) != std::string::npos;) l.replace(k, std::string(MARKE).size(), " *");
      const std::vector<double> n = Numbers(l);
      const int k = Spalte(titel, int(n.size()));
      if (n.size() < 2 || k < 1 || k >= int(n.size())) continue;
      tafel.z.push_back(n[0]);
      tafel.e.push_back(n[std::size_t(k)]);
    }
    titel.clear();
    aus.push_back(tafel);
  }
  return aus;
}

const Tafel* Finde(const std::vector<Tafel>& t, const std::string& titel) {
  for (const Tafel& x : t)
    if (x.titel.find(titel) != std::string::npos) return &x;
  return nullptr;
}

bool Gleich(double a, double b) { return std::fabs(a - b) < 0.001; }

// The ordinate of a table at a printed depth d of the sum from [z_a, z_b], coming from above
// (oben) or from below: the first or the last line printed at d; between two lines linear, and
// its tolerance then grows by the slope times half a printed depth's unit. Beyond the table, and
// at its first depth from above or its last from below where the sum goes on past it, 0.
struct Wert {
  double e = 0.0, toleranz = 0.0;
  bool gedruckt = false;  // a printed value takes part (its rounding counts)
};

Wert Bei(const Tafel& t, double d, bool oben, double z_a, double z_b) {
  Wert w;
  if (t.Leer() || d < t.z.front() - 0.001 || d > t.z.back() + 0.001) return w;
  if (oben && Gleich(d, t.z.front()) && !Gleich(d, z_a)) return w;
  if (!oben && Gleich(d, t.z.back()) && !Gleich(d, z_b)) return w;
  const std::size_t n = t.z.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = oben ? i : n - 1 - i;
    if (Gleich(t.z[k], d)) {
      w.e = t.e[k];
      w.gedruckt = true;
      w.toleranz = 0.005;
      return w;
    }
  }
  for (std::size_t k = 0; k + 1 < n; ++k)
    if (t.z[k] < d && d < t.z[k + 1]) {
      const double s = (t.e[k + 1] - t.e[k]) / (t.z[k + 1] - t.z[k]);
      w.e = t.e[k] + s * (d - t.z[k]);
      w.gedruckt = true;
      w.toleranz = 0.01 + std::fabs(s) * 0.005;
      return w;
    }
  return w;
}

// At every printed depth of `summe`, from above and from below, its ordinate equals the sum of
// the ordinates of `teile` (each scaled by its factor) within their printing; an ordinate below
// 0 only where a part is below 0 there.
void Expect_Summe(const Tafel& summe, const std::vector<std::pair<const Tafel*, double>>& teile,
                  const std::string& dump) {
  ASSERT_FALSE(summe.Leer()) << summe.titel << "\n" << dump;
  const double z_a = summe.z.front(), z_b = summe.z.back();
  for (std::size_t i = 0; i < summe.z.size(); ++i) {
    const double d = summe.z[i];
    const bool erste = i == 0 || !Gleich(summe.z[i - 1], d), letzte = i + 1 == summe.z.size() || !Gleich(summe.z[i + 1], d);
    if (!erste && !letzte) continue;  // within a band thinner than a printed depth's unit
    for (const bool oben : {true, false}) {
      if ((oben && !erste) || (!oben && !letzte)) continue;
      double s = 0.0, tol = 0.0051;
      bool negativ = false;
      for (const auto& [t, f] : teile) {
        if (!t) continue;
        const Wert w = Bei(*t, d, oben, z_a, z_b);
        s += f * w.e;
        tol += std::fabs(f) * w.toleranz;
        negativ = negativ || (w.gedruckt && w.e < -0.005);
      }
      EXPECT_NEAR(summe.e[i], s, tol) << summe.titel << ": z = " << d << (oben ? " from above" : " from below")
                                      << "\n" << dump;
      if (summe.e[i] < -0.005) {
        EXPECT_TRUE(negativ) << summe.titel << ": e = " << summe.e[i] << " at z = " << d
                             << ", no table it is made of is below 0 there\n" << dump;
      }
    }
  }
}

// The horizontal force printed below the table whose title holds `titel`.
double Eh_Unter(const std::vector<std::string>& lines, const std::string& titel) {
  for (const std::string& l : Lines_Between(lines, titel, "Lagerreaktionen"))
    if (l.find("Horizontaler Anteil der Erddruckkraft") != std::string::npos) {
      const std::vector<double> n = Numbers(l);
      if (!n.empty()) return n.back();
      const std::size_t eq = l.find("= ");
      if (eq != std::string::npos) return std::strtod(l.c_str() + eq + 2, nullptr);
    }
  return NAN;
}

// The active share μ of "E'a = μ·Ea + (1-μ)·E0", 1 when the report states none.
double Aktivanteil_Gedruckt(const std::vector<std::string>& lines) {
  for (const std::string& l : lines) {
    const std::size_t k = l.find("E'");
    if (k == std::string::npos || l.find("Erddruckansatz") == std::string::npos) continue;
    const std::size_t eq = l.find("= ", k);
    if (eq != std::string::npos) return std::strtod(l.c_str() + eq + 2, nullptr);
  }
  return 1.0;
}

struct Bericht {
  std::vector<std::string> lines;
  std::vector<Tafel> tafeln;
  std::string dump;
};

class CalculatedPressureSum : public CalculatedReportTest {
 protected:
  Bericht Report(Kellerwand* w) {
    Bericht b;
    EXPECT_EQ(Create_Wall_Report(w, 0), 0);
    const ZevDocument doc = Parse(Read_File(dir / "W1_01.ZEV"));
    b.lines = All_Lines(doc);
    b.tafeln = Tafeln(doc);
    b.dump = Dumped(Lines_Between(b.lines, "Belastung infolge Erddruck", "Lagerreaktionen der charakteristischen Lasten"));
    return b;
  }
  // Sample `name` with every print option, changed by `change`, reported.
  Bericht Wall(const std::string& name, const std::function<void(Kellerwand&)>& change) {
    Kellerwand* w = Sample(name);
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return {};
    All_Print_Options(w);
    change(*w);
    const int n = std::min(w->Lasten.AuflastAnzahl, KW_AUFLAST_MAX);
    for (int k = 0; k < n; ++k) staendig_[k] = w->Lasten.AuflastArt[k] == 0 || w->Lasten.AuflastArt[k] == 2;
    anzahl_ = n;
    return Report(w);
  }
  // The permanent sum is the soil table the report applies, the permanent surcharges and the
  // water; the variable sum the variable surcharges. The applied soil table is μ times the active
  // table and 1 − μ times the at-rest table where the report prints both.
  void Expect_Sums(const Bericht& b) {
    const std::vector<Tafel>& t = b.tafeln;
    const Tafel* boden = Finde(t, BODEN);
    ASSERT_NE(boden, nullptr) << b.dump;
    const Tafel* aktiv = Finde(t, AKTIV);
    const Tafel* ruhe = Finde(t, RUHE);
    if (aktiv && ruhe) {
      const double mu = Aktivanteil_Gedruckt(b.lines);
      SCOPED_TRACE("soil table = " + std::to_string(mu) + " active + (1 - " + std::to_string(mu) + ") at rest");
      Expect_Summe(*boden, {{aktiv, mu}, {ruhe, 1.0 - mu}}, b.dump);
      const Tafel* erhoeht = Finde(t, ERHOEHT);
      if (erhoeht) Expect_Summe(*erhoeht, {{boden, 1.0}}, b.dump);
    }
    std::vector<std::pair<const Tafel*, double>> g = {{boden, 1.0}, {Finde(t, WASSER), 1.0}}, p;
    for (int k = 0; k < anzahl_; ++k) {
      const Tafel* a = Finde(t, "Erddruck aus Auflast " + std::to_string(k + 1) + " ");
      (staendig_[k] ? g : p).push_back({a, 1.0});
    }
    const Tafel* summe_g = Finde(t, SUMME_G);
    ASSERT_NE(summe_g, nullptr) << b.dump;
    Expect_Summe(*summe_g, g, b.dump);
    if (const Tafel* summe_p = Finde(t, SUMME_P)) Expect_Summe(*summe_p, p, b.dump);
  }

 private:
  bool staendig_[KW_AUFLAST_MAX] = {};
  int anzahl_ = 0;
};

// Two depths `off` apart, on walls of the samples: a layer boundary, the water level, the foot
// and the upper edge of a permanent strip's pressure (at a·tan φ = 0.5·tan 32.5° = 0.3185 m
// below the ground for the strip from 0.5 m to 1.5 m behind W1, DIN 4085 6.3.2). At every
// printed depth the sums equal the tables they are made of, no ordinate of a sum is negative
// where no table is, and the permanent E_h stays within 0.5 % of the wall without the offset.
TEST_F(CalculatedPressureSum, SumOfTheTablesWhereTwoDepthsLieCloseTogether) {
  const double streifen_oben = 0.5 * std::tan(32.5 * M_PI / 180.0);
  auto streifen = [](Kellerwand& w) { Set_Surcharge(&w, 1, 2, 0.0, 0.5, 1.5, 20.0); };
  struct Fall {
    const char* was;
    const char* wand;
    std::function<void(Kellerwand&, double)> setzen;
  };
  const std::vector<Fall> faelle = {
      {"W1: layer boundary below the water level 1.60 m", "W1",
       [](Kellerwand& w, double o) { w.Bodenprofil.schichten[0].dicke = 1.60 + o; }},
      {"W1: layer boundary above the water level 1.60 m", "W1",
       [](Kellerwand& w, double o) { w.Bodenprofil.schichten[0].dicke = 1.60 - o; }},
      {"W1: water level below the layer boundary 1.20 m", "W1", [](Kellerwand& w, double o) { w.Wasserspiegel = 1.20 + o; }},
      {"W1: water level above the foot 2.45 m", "W1", [](Kellerwand& w, double o) { w.Wasserspiegel = 2.45 - o; }},
      {"W1 1.90 m high: foot below the water level 1.60 m", "W1", [](Kellerwand& w, double o) { w.Wandhoehe = 1.90 + o; }},
      {"W1: layer boundary above the foot 2.45 m", "W1",
       [](Kellerwand& w, double o) { w.Bodenprofil.schichten[0].dicke = 2.45 - o; }},
      {"W1 cantilever, one soil split below the water level", "W1",
       [](Kellerwand& w, double o) {
         w.Zweiseitig = 0;
         w.Bodenprofil.schichten[0] = w.Bodenprofil.schichten[1];
         w.Bodenprofil.schichten[0].dicke = 1.60 + o;
       }},
      {"W2 6.00 m high: water level above the foot 5.80 m", "W2",
       [](Kellerwand& w, double o) {
         w.Wandhoehe = 6.0;
         w.Wasserspiegel = 5.80 - o;
       }},
      {"W3 6.00 m high: water level above the foot 5.50 m", "W3",
       [](Kellerwand& w, double o) {
         w.Wandhoehe = 6.0;
         w.Grundwasser = 1;
         w.Wasserspiegel = 5.50 - o;
       }},
      {"W1 with a strip: water level below the strip's upper edge", "W1",
       [&](Kellerwand& w, double o) {
         streifen(w);
         w.Wasserspiegel = streifen_oben + o;
       }},
      {"W1 with a strip: layer boundary below the strip's upper edge", "W1",
       [&](Kellerwand& w, double o) {
         streifen(w);
         w.Bodenprofil.schichten[0].dicke = streifen_oben + o;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const Bericht null = Wall(f.wand, [&](Kellerwand& w) { f.setzen(w, 0.0); });
    const double E0 = Eh_Unter(null.lines, SUMME_G);
    ASSERT_FALSE(std::isnan(E0)) << null.dump;
    Expect_Sums(null);
    for (const double off : {1e-6, 5e-6, 9e-6, 1e-5, 1.5e-5, 5e-5, 1e-4, 1e-3}) {
      SCOPED_TRACE("offset " + std::to_string(off) + " m");
      const Bericht b = Wall(f.wand, [&](Kellerwand& w) { f.setzen(w, off); });
      Expect_Sums(b);
      const double E = Eh_Unter(b.lines, SUMME_G);
      EXPECT_NEAR(E, E0, 0.005 * std::fabs(E0) + 0.01) << b.dump;
    }
  }
}

}  // namespace

namespace {

// The horizontal ordinates of the permanent sum's table as printed: per line depth and e_h.
std::vector<std::pair<double, double>> Summe_G(const Bericht& b) {
  std::vector<std::pair<double, double>> aus;
  if (const Tafel* t = Finde(b.tafeln, SUMME_G))
    for (std::size_t i = 0; i < t->z.size(); ++i) aus.emplace_back(t->z[i], t->e[i]);
  return aus;
}

// The permanent sum's printed lines (depth, e_h) and its E_h against the hand values.
void Expect_Hand(const Bericht& b, const std::vector<std::pair<double, double>>& hand, double Eh) {
  const std::vector<std::pair<double, double>> s = Summe_G(b);
  ASSERT_EQ(s.size(), hand.size()) << b.dump;
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_NEAR(s[i].first, hand[i].first, 0.001) << "line " << i << "\n" << b.dump;
    EXPECT_NEAR(s[i].second, hand[i].second, 0.011) << "z = " << hand[i].first << "\n" << b.dump;
  }
  EXPECT_NEAR(Eh_Unter(b.lines, SUMME_G), Eh, 0.011) << b.dump;
}

// The walls of the report on the sum, by hand. W1: layer 1 φ = 32.5°, γ = 18, γ' = 10 kN/m³;
// layer 2 φ = 30°, c = 2 kN/m², γ = 19, γ' = 11 kN/m³; δ_a = 2/3 φ; E'a = 0.5 E_a + 0.5 E_0;
// ground 0.30 m below the head, foot 2.45 m below the ground, water level 1.60 m.
// K_agh (DIN 4085 6.2.1, Eq. (7), vertical wall, level ground): φ = 32.5°, δ = 21.67°: 0.2506;
// φ = 30°, δ = 20°: 0.2794; K_0 = 1 − sin φ (DIN 4085 8.1, Eq. (55)): 0.4627 and 0.5;
// K_ach = 0.922 (Eq. (10)); the cohesion's share 0.5·2·0.922 = 0.922 kN/m².
TEST_F(CalculatedPressureSum, TheWallsOfTheReportByHand) {
  // W1 with its first layer 1.60001 m thick (10 µm below the water level 1.60 m):
  //   at 1.60 in layer 1:  (0.2506 + 0.4627)/2·18·1.6 = 10.27;
  //   at 1.60 in layer 2:  0.5·(0.2794·28.8 − 2·0.922) + 0.25·28.8 = 10.30;
  //   at the foot:         σ' = 28.8 + 0.85·11 = 38.15: 0.5·(0.2794·38.15 − 1.844) + 0.25·38.15
  //                        = 13.95, the water γ_w·(z − z_w) = 10·0.85 = 8.50: 22.45;
  //   E_h = 0.5·10.27·1.60 + 0.85·(10.30 + 22.45)/2 = 8.22 + 13.92 = 22.14 kN/m.
  Expect_Hand(Wall("W1", [](Kellerwand& w) { w.Bodenprofil.schichten[0].dicke = 1.60001; }),
              {{0.0, 0.0}, {1.60, 10.27}, {1.60, 10.30}, {2.45, 22.45}}, 22.14);
  // W1 1.90001 m high: its foot 1.60001 m below the ground, 10 µm below the water level. Below
  // the layer boundary 1.20 m: 0.5·(0.2794·21.6 − 1.844) + 0.25·21.6 = 7.50; at the foot
  // σ = 21.6 + 0.4·19 = 29.2: 0.5·(0.2794·29.2 − 1.844) + 0.25·29.2 = 10.46; above the boundary
  // 0.3567·21.6 = 7.70. E_h = 0.5·7.70·1.2 + 0.4·(7.50 + 10.46)/2 = 4.62 + 3.59 = 8.21 kN/m.
  Expect_Hand(Wall("W1", [](Kellerwand& w) { w.Wandhoehe = 1.90001; }),
              {{0.0, 0.0}, {1.20, 7.70}, {1.20, 7.50}, {1.60, 10.46}}, 8.21);
  // W1 with the layer boundary 1 mm above the foot (first layer 2.449 m): the band of layer 2
  // from 2.449 m, σ' = 28.8 + 0.849·10 = 37.29: 0.5·(0.2794·37.29 − 1.844) + 0.25·37.29 = 13.61
  // and the water 8.49: 22.10; at the foot σ' = 37.30: 13.61 + 8.50 = 22.11. Layer 1 ends there
  // with 0.3567·37.29 = 13.30 and 8.49: 21.79. E_h = 0.5·10.27·1.6 + 0.849·(10.27 + 21.79)/2
  // + 0.001·22.10 = 8.22 + 13.61 + 0.02 = 21.85 kN/m.
  Expect_Hand(Wall("W1", [](Kellerwand& w) { w.Bodenprofil.schichten[0].dicke = 2.449; }),
              {{0.0, 0.0}, {1.60, 10.27}, {2.45, 21.79}, {2.45, 22.10}, {2.45, 22.11}}, 21.85);
  // The water level exactly at the layer boundary 1.20 m (one depth): above it 0.3567·21.6 =
  // 7.70, below it 7.50 (as above); at the foot σ' = 21.6 + 1.25·11 = 35.35:
  // 0.5·(0.2794·35.35 − 1.844) + 0.25·35.35 = 12.85 and the water 10·1.25 = 12.50: 25.35;
  // E_h = 0.5·7.70·1.2 + 1.25·(7.50 + 25.35)/2 = 4.62 + 20.53 = 25.15 kN/m.
  Expect_Hand(Wall("W1", [](Kellerwand& w) { w.Wasserspiegel = 1.20; }),
              {{0.0, 0.0}, {1.20, 7.70}, {1.20, 7.50}, {2.45, 25.35}}, 25.15);
  // A genuine first layer of 5 mm prints E_h = 22.89 kN/m as before the rule of one depth.
  {
    const Bericht b = Wall("W1", [](Kellerwand& w) { w.Bodenprofil.schichten[0].dicke = 0.005; });
    EXPECT_NEAR(Eh_Unter(b.lines, SUMME_G), 22.89, 0.0051) << b.dump;
  }
  // W2 and W3 6.00 m high with the water level 10 µm above the foot: the water adds
  // γ_w·(z − z_w) = 10·0.00001 = 0.0001 kN/m² at the foot and 0.5·10·0.00001² to E_h: the sum is
  // that of the dry wall, nowhere below 0.
  for (const char* name : {"W2", "W3"}) {
    SCOPED_TRACE(name);
    const auto sechs = [](Kellerwand& w) {
      w.Wandhoehe = 6.0;
      w.Grundwasser = 1;
      w.Wasserspiegel = 6.0 - w.Freihoehe - 0.00001;
    };
    const Bericht nass = Wall(name, sechs);
    const Bericht trocken = Wall(name, [&](Kellerwand& w) {
      sechs(w);
      w.Grundwasser = 0;
    });
    EXPECT_NEAR(Eh_Unter(nass.lines, SUMME_G), Eh_Unter(trocken.lines, SUMME_G), 0.011) << nass.dump;
    for (const auto& [z, e] : Summe_G(nass)) EXPECT_GE(e, 0.0) << "z = " << z << "\n" << nass.dump;
  }
}

}  // namespace
