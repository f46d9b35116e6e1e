// The earth pressure as the wall's approach says: surcharges and compaction by the active share,
// the minimum earth pressure and the cohesive ordinate, the at-rest share uninclined on level
// ground, a surcharge table's coefficients by depth.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// Surcharges and compaction take the wall's approach (DIN 4085 6.3.1, 6.4.3 and 6.5; the at-rest
// share with K_0 as the soil's, Gl. (55)):
//   an unbounded surcharge p on level ground raises σ_v by p: its coefficient is μ K_agh + (1 − μ)
//   K_0gh of the same layer's soil rows. W1 at rest (μ = 0): 0.463 and 0.500 (the soil's K_0gh,
//   1 − sin 32.4° and 1 − sin 30°); the default mix: ½ (0.251 + 0.463) = 0.357, ½ (0.279 + 0.500)
//   = 0.390;
//   compaction e_vh: from z1 down to the depth its line names, e_h ≥ μ max(e_vh, e_ah) + (1 − μ)
//   max(e_vh, e_0h) + u of the soil's and the water's printed ordinates (each share against its
//   own earth pressure); W1 propped, active, e_vh = 25, water at 1.60 m: 25.00 at 1.60 m, 25 +
//   8.50 = 33.50 at 2.45 m.
void Check_Earth_Pressure(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  const double mu = Active_Share(b);
  if (mu < 0.0) return;
  bool boeschung = false, unendlich = false;
  int auflasten = 0;
  double e_vh = -1.0, v = 0.0;
  std::string verdichtung;
  // (The unbounded surcharge must be the one of intensity: a bounded strip carries at least its
  // sliding wedge, not the coefficient of an unbounded load.)
  double q_letzte = 0.0;
  for (const std::string& l : b.lines) {
    boeschung = boeschung || Has(l, "Böschung ab Wand");
    unendlich = unendlich || (Has(l, "Lastlänge  unendlich") && q_letzte > 0.001);
    if (Number_After(l, "qA = ", &v) && l.find_first_not_of("0123456789") > 0) q_letzte = v;
    if (Number_After(l, "qA = ", &v) && l.find_first_not_of("0123456789") > 0 && v > 0.001) ++auflasten;
    if (Number_After(l, "Verdichtungserddruck evh = ", &v)) e_vh = v, verdichtung = l;
  }
  const auto k_a = Column_By_Depth(tabellen, "Kagh", "eah");
  const auto k_0 = Column_By_Depth(tabellen, "K0gh", "e0h");
  const auto kagh = Column_By_Depth(tabellen, "Kagh", "Kagh");
  const auto k0gh = Column_By_Depth(tabellen, "K0gh", "K0gh");
  char t[400];
  if (auflasten == 1 && unendlich && !boeschung) {
    for (const Tabelle& tab : tabellen) {
      // The coefficient the row's ordinates take: "Kph,cal" beside the active "Kph" and the
      // at-rest "K0ph".
      const char* spalte = tab.Hat("Kph,cal") ? "Kph,cal" : "Kph";
      if (!tab.Hat(spalte)) continue;
      for (const Tabellenzeile& r : tab.zeilen) {
        double z = 0.0, k = 0.0;
        if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at(spalte), &k)) continue;
        const std::vector<double> a = Values_At(kagh, z), o = Values_At(k0gh, z);
        if ((mu > 0.0 && a.empty()) || (mu < 1.0 && o.empty())) continue;
        Geprueft(I_EARTH_SURCHARGE);
        bool passt = false;
        double soll = 0.0;
        for (std::size_t i = 0; i < std::max<std::size_t>(a.size(), 1); ++i)
          for (std::size_t j = 0; j < std::max<std::size_t>(o.size(), 1); ++j) {
            soll = (mu > 0.0 ? mu * a[i] : 0.0) + (mu < 1.0 ? (1.0 - mu) * o[j] : 0.0);
            passt = passt || std::fabs(k - soll) < 0.0016;
          }
        if (!passt) {
          std::snprintf(t, sizeof t, "an unbounded surcharge row's coefficient %.3f, μ Kagh + (1 − μ) K0gh = %.3f (μ = %.3f): %s",
                        k, soll, mu, r.text.c_str());
          faults->push_back(t);
        }
      }
    }
  }
  // Given coefficients of a single layer on the wall (DIN 4085 6.2: the soil's K_agh, K_0gh as
  // given) are the soil rows' own: K_agh = the given K_gh (never below K_agh,min), K_0gh = the
  // given K_0h. Page 1 prints the layers as declared: a layer 2 that begins at or below the foot
  // (layer 1's d not less than h_c) gives the wall no row, and layer 1's coefficients are read.
  double k_gh = -1.0, k_0h = -1.0;
  for (const std::string& l : b.lines) {
    if (l == "Statisches System" || l == "Schicht 2:") break;
    Number_After(l, "horiz. Erddruckbeiwert     Kgh = ", &k_gh);
    Number_After(l, "horiz. Erdruhedruckbeiwert K0h = ", &k_0h);
  }
  const double z_2 = Second_Layer_Top(b);
  const bool zweite = z_2 >= 0.0 && z_2 < Head_Value(b, "Anschütthöhe hc = ") + 0.005;
  if (!zweite && k_gh >= 0.0) {
    for (const Tabelle& tab : tabellen)
      for (const Tabellenzeile& r : tab.zeilen) {
        double k = 0.0, k_min = 0.0;
        if (tab.Hat("Kagh") && Cell_Number(r.zelle.at("Kagh"), &k)) {
          Geprueft(I_GIVEN_K);
          const double soll = tab.Hat("Kagh,min") && Cell_Number(r.zelle.at("Kagh,min"), &k_min) ? std::max(k_gh, k_min) : k_gh;
          if (std::fabs(k - soll) > 0.0006) faults->push_back("a soil row's Kagh not the given Kgh: " + r.text);
        }
        if (k_0h >= 0.0 && tab.Hat("K0gh") && Cell_Number(r.zelle.at("K0gh"), &k) && std::fabs(k - k_0h) > 0.0006)
          faults->push_back("a soil row's K0gh not the given K0h: " + r.text);
      }
    // An unbounded surcharge on level ground raises σ_v by p: its rows take the layer's given
    // K_0h as K0ph (W2 with K_gh 0.300, K_0h 0.600: K0ph 0.600, not 1 − sin φ).
    if (k_0h >= 0.0 && unendlich && !boeschung && auflasten == 1)
      for (const Tabelle& tab : tabellen) {
        if (tab.titel.rfind("Erddruck aus Auflast", 0) != 0 || !tab.Hat("K0ph")) continue;
        for (const Tabellenzeile& r : tab.zeilen) {
          double k = 0.0;
          if (!Cell_Number(r.zelle.at("K0ph"), &k)) continue;
          Geprueft(I_GIVEN_K);
          if (std::fabs(k - k_0h) > 0.0006)
            faults->push_back("an unbounded surcharge's K0ph not the given K0h: " + r.text);
        }
      }
  }
  // A surcharge on a slope loads the wall through the slope's coefficients (DIN 4085 6.3.1,
  // e_aph = p K_agh cos α cos β / cos(α − β), = p K_agh for a vertical wall) or is refused by name:
  // never dropped with a general line.
  if (boeschung && auflasten > 0) {
    Geprueft(I_SLOPE_SURCHARGE);
    for (const std::string& l : b.lines)
      if (Has(l, "Lasten auf Böschungen werden nicht angesetzt")) faults->push_back("a surcharge on the slope dropped: " + l);
  }
  if (e_vh <= 0.0) return;
  // The compaction line names its range: "ab z1 = 0.42 m bis zum Wandfuß" (or "bis z = .. m").
  double z1 = 0.0, bis = -1.0;
  const bool ab = Number_After(verdichtung, "ab z1 = ", &z1);
  if (Has(verdichtung, "bis zum Wandfuß")) bis = 1e9;
  else Number_After(verdichtung, "bis z = ", &bis);
  Geprueft(I_EARTH_COMPACTION);
  if (!ab || bis < 0.0) {
    faults->push_back("the compaction line names no range (\"ab z1 = .. m bis ..\"): " + verdichtung);
    return;
  }
  const auto wasser = Column_By_Depth(tabellen, "ew", "ew");
  for (std::size_t i = 0; i + 1 < b.lines.size(); ++i) {
    if (b.lines[i] != "einschl. Verdichtungserddruck") continue;
    for (const Tabelle& tab : tabellen) {
      if (!tab.Hat("eh") || !tab.Hat("g")) continue;
      for (const Tabellenzeile& r : tab.zeilen) {
        double z = 0.0, e_h = 0.0;
        if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("eh"), &e_h)) continue;
        if (z < z1 - 0.005 || z > bis + 0.005) continue;
        const std::vector<double> a = Values_At(k_a, z), o = Values_At(k_0, z), u = Values_At(wasser, z);
        if ((mu > 0.0 && a.empty()) || (mu < 1.0 && o.empty())) continue;
        const double e_a = a.empty() ? 0.0 : *std::min_element(a.begin(), a.end());
        const double e_0 = o.empty() ? 0.0 : *std::min_element(o.begin(), o.end());
        const double w = u.empty() ? 0.0 : *std::min_element(u.begin(), u.end());
        const double soll = mu * std::max(e_vh, e_a) + (1.0 - mu) * std::max(e_vh, e_0) + w;
        if (e_h < soll - 0.02) {
          std::snprintf(t, sizeof t,
                        "compaction: e_h = %.2f at z = %.2f m, μ max(e_vh, e_ah) + (1 − μ) max(e_vh, e_0h) + u = %.3f · "
                        "max(%.2f, %.2f) + %.3f · max(%.2f, %.2f) + %.2f = %.2f kN/m²: %s",
                        e_h, z, mu, e_vh, e_a, 1.0 - mu, e_vh, e_0, w, soll, verdichtung.c_str());
          faults->push_back(t);
        }
      }
      break;
    }
    break;
  }
}

// The active earth pressure of every printed depth is at least the minimum earth pressure
// K_agh,min σ_v (DIN 4085 6.2.5, φ = 40°) and at least the cohesive ordinate K_agh σ_v − K_ach c
// (6.2.1 (10), cut at 0): the envelope of both. W1 at 3.5 m, φ 20°, c 10: K_agh 0.4261, K_ach
// 1.1802, at the foot 0.4261 · 66.5 − 11.80 = 16.54 kN/m² > K_agh,min σ_v = 0.1786 · 66.5 = 11.88.
void Check_Active_Minimum(const Bericht& b, const std::vector<Tabelle>& tabellen,
                          std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_ACTIVE_MINIMUM)) return;
  char t[500];
  for (const Tabelle& tab : tabellen) {
    if (!tab.Hat("Kagh,min") || !tab.Hat("Kagh") || !tab.Hat("eah")) continue;
    const char* sigma = tab.Hat("Σ(γ.h)cal") ? "Σ(γ.h)cal" : "Σ(γ.h)";
    if (!tab.Hat(sigma)) continue;
    for (const Tabellenzeile& r : tab.zeilen) {
      double s = 0.0, k = 0.0, k_min = 0.0, e = 0.0, k_c = 0.0, c = 0.0;
      if (!Cell_Number(r.zelle.at(sigma), &s) || !Cell_Number(r.zelle.at("Kagh"), &k) ||
          !Cell_Number(r.zelle.at("Kagh,min"), &k_min) || !Cell_Number(r.zelle.at("eah"), &e))
        continue;
      Geprueft(I_ACTIVE_MINIMUM);
      const bool kohaesion = tab.Hat("Kach") && tab.Hat("ccal") && Cell_Number(r.zelle.at("Kach"), &k_c) &&
                             Cell_Number(r.zelle.at("ccal"), &c);
      const double e_c = std::max(0.0, k * s - (kohaesion ? k_c * c : 0.0));
      const double e_min = k_min * s;
      const double tol = 0.011 + s * 0.0006 + c * 0.0006;
      if (e < e_min - tol || e < e_c - tol) {
        std::snprintf(t, sizeof t,
                      "active e_ah = %.2f kN/m² below the envelope of K_agh,min σ_v = %.3f · %.2f = %.2f and "
                      "K_agh σ_v − "
                      "K_ach c = %.2f: %s",
                      e, k_min, s, e_min, e_c, r.text.c_str());
        faults->push_back(t);
      }
    }
  }
}

// On level ground the at-rest share of every earth-pressure row is horizontal (the at-rest
// pressure's inclination δ0 = 0, DIN 4085 Gl. (55)): e_v = μ (active e_h) tan δa. The soil (g): the
// active table's e_ah at the depth; an unbounded surcharge: e_h μ K_ph / K_ph,cal; the compaction
// of the permanent summary (DIN 4085 6.5, each share against its own pressure): e_v = μ max(e_vh,
// e_ah) tan δa. W1 with the default mix, surcharge 5 kN/m²: 1.78 · 0.5 · 0.251 / 0.357 · tan 21.67°
// = 0.25; W1 at rest with e_vh = 25: e_v = 0 at every depth.
void Check_At_Rest_Inclination(const Bericht& b, const std::vector<Tabelle>& tabellen,
                               std::vector<std::string>* faults) {
  const double mu = Active_Share(b);
  if (mu < 0.0 || b.mauerwerk) return;
  for (const std::string& l : b.lines)
    if (Has(l, "Böschung ab Wand")) return;
  const Tabelle* g = Table_Titled(tabellen, "Erddruck aus Boden (g)");
  if (g == nullptr || !g->Hat("δa") || !g->Hat("eav") || !g->Hat("eah")) return;
  const auto e_a = Column_By_Depth(tabellen, "Kagh", "eah");
  const auto e_0 = Column_By_Depth(tabellen, "K0gh", "e0h");
  std::vector<std::pair<double, double>> neigung;
  for (const Tabellenzeile& r : g->zeilen) {
    double z = 0.0, d = 0.0;
    if (Cell_Number(r.zelle.at("z"), &z) && Cell_Number(r.zelle.at("δa"), &d)) neigung.push_back({z, d});
  }
  const auto tan_d = [](double d) { return std::tan(d * M_PI / 180.0); };
  const auto passt = [](double ist, double soll) {
    return std::fabs(ist - soll) <= 0.011 + std::fabs(soll) * 0.015;
  };
  char t[500];
  // The soil: e_v = μ e_ah tan δa of the (g) table's own active share (e_ah' − (1 − μ) e_0h) / μ.
  for (const Tabellenzeile& r : g->zeilen) {
    double z = 0.0, eh = 0.0, ev = 0.0, d = 0.0;
    if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("eah"), &eh) ||
        !Cell_Number(r.zelle.at("eav"), &ev) || !Cell_Number(r.zelle.at("δa"), &d))
      continue;
    const std::vector<double> o = Values_At(e_0, z);
    if (mu < 1.0 && o.empty()) continue;
    Geprueft(I_AT_REST_INCLINATION);
    bool ok = false;
    double soll = 0.0;
    for (std::size_t j = 0; j < std::max<std::size_t>(o.size(), 1); ++j) {
      const double aktiv = mu > 0.0 ? (eh - (1.0 - mu) * (o.empty() ? 0.0 : o[j])) / mu : 0.0;
      soll = mu * aktiv * tan_d(d);
      ok = ok || passt(ev, soll);
    }
    if (!ok) {
      std::snprintf(t, sizeof t,
                    "the soil's e_v = %.2f, μ (active e_h) tan δa = %.2f (μ = %.3f, δa = %.2f°): %s", ev,
                    soll, mu, d, r.text.c_str());
      faults->push_back(t);
    }
  }
  // Surcharges: unbounded ones by their coefficients; at rest every one carries no e_v. A
  // surcharge row takes its layer's δa = f φ (the soil's row may take the minimum earth
  // pressure's where that governs).
  double f_delta = -1.0;
  std::vector<double> phis;
  for (const std::string& l : b.lines) {
    double v = 0.0;
    if (Number_After(l, "Wandreibungswinkel  δa = ", &v) && Has(l, ".φ")) f_delta = v;
    if (Number_After(l, "Bodenreibungswinkel  φ = ", &v)) phis.push_back(v);
  }
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  for (std::size_t k = 0; k < auflasten.size(); ++k) {
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(k + 1) + " (p)");
    if (p == nullptr || !p->Hat("eh") || !p->Hat("ev") || !p->Hat("Kph") || !p->Hat("Kph,cal")) continue;
    if (mu > 0.0 && auflasten[k].laenge > 0.0) continue;
    for (const Tabellenzeile& r : p->zeilen) {
      double z = 0.0, eh = 0.0, ev = 0.0, ka = 0.0, kc = 0.0;
      if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("eh"), &eh) ||
          !Cell_Number(r.zelle.at("ev"), &ev) || !Cell_Number(r.zelle.at("Kph"), &ka) ||
          !Cell_Number(r.zelle.at("Kph,cal"), &kc) || kc <= 0.0)
        continue;
      std::vector<double> d = Values_At(neigung, z);
      if (d.empty()) continue;
      if (f_delta > 0.0)
        for (double phi : phis) d.push_back(f_delta * phi);
      Geprueft(I_AT_REST_INCLINATION);
      bool ok = false;
      double soll = 0.0;
      for (double x : d) ok = ok || passt(ev, soll = eh * mu * ka / kc * tan_d(x));
      if (!ok) {
        std::snprintf(t, sizeof t,
                      "surcharge %zu: e_v = %.2f, e_h μ K_ph / K_ph,cal tan δa = %.2f (μ = %.3f): %s", k + 1,
                      ev, soll, mu, r.text.c_str());
        faults->push_back(t);
      }
    }
  }
  // Compaction, in the permanent summary, where no permanent surcharge adds its own e_v.
  if (!Eingeschaltet(I_COMPACTION_INCLINATION)) return;
  double e_vh = -1.0, z1 = 0.0, bis = 1e9, v = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "Verdichtungserddruck evh = ", &v)) {
      e_vh = v;
      Number_After(l, "ab z1 = ", &z1);
      if (!Has(l, "bis zum Wandfuß")) Number_After(l, "bis z = ", &bis);
    }
  if (e_vh <= 0.0) return;
  for (const Kopf_Auflast& a : Head_Surcharges(b))
    if (a.staendig) return;
  const Tabelle* s = Table_Titled(tabellen, "einschl. Verdichtungserddruck");
  if (s == nullptr || !s->Hat("ev")) return;
  for (const Tabellenzeile& r : s->zeilen) {
    double z = 0.0, ev = 0.0;
    if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("ev"), &ev)) continue;
    if (z < z1 - 0.005 || z > bis + 0.005) continue;
    const std::vector<double> a = Values_At(e_a, z), d = Values_At(neigung, z);
    if ((mu > 0.0 && a.empty()) || d.empty()) continue;
    Geprueft(I_COMPACTION_INCLINATION);
    bool ok = false;
    double soll = 0.0;
    for (std::size_t i = 0; i < std::max<std::size_t>(a.size(), 1); ++i)
      for (double x : d) ok = ok || passt(ev, soll = mu * std::max(e_vh, a.empty() ? 0.0 : a[i]) * tan_d(x));
    if (!ok) {
      std::snprintf(t, sizeof t,
                    "compaction: e_v = %.2f at z = %.2f m, μ max(e_vh, e_ah) tan δa = %.2f (μ = %.3f): %s",
                    ev, z, soll, mu, r.text.c_str());
      faults->push_back(t);
    }
  }
}

// A surcharge table that states its coefficients at each depth against q: e_h = K_ph,cal q, the
// applied coefficient mixed from the active and the at-rest one by the wall's approach (DIN 4085
// 6.3: E = μ E_a + (1 − μ) E_0), K_ph,cal = μ K_ph + (1 − μ) K_0ph, at every printed depth. Each
// to four decimals, e_h to two. W1 with the default mix under the strip of 20 kN/m² from 0.5 m
// at 0.74 m: 0.5 · 0.4021 + 0.5 · 0.7196 = 0.5608, 0.5608 · 20 = 11.22 kN/m².
void Check_Surcharge_Coefficients_By_Depth(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                           std::vector<std::string>* faults) {
  const double mu = Active_Share(b);
  if (mu < 0.0) return;
  char t[500];
  for (const Tabelle& tab : tabellen) {
    if (tab.titel.rfind("Erddruck aus Auflast", 0) != 0 || !tab.Hat("eh")) continue;
    const double q = Table_Reference_Load(b, tab);
    if (q <= 0.0) continue;
    const bool alle = tab.Hat("Kph") && tab.Hat("K0ph") && tab.Hat("Kph,cal");
    const char* allein = tab.Hat("Kph") ? "Kph" : tab.Hat("K0ph") ? "K0ph" : nullptr;
    for (const Tabellenzeile& r : tab.zeilen) {
      double e = 0.0, ka = 0.0, k0 = 0.0, kc = 0.0;
      if (!Cell_Number(r.zelle.at("eh"), &e)) continue;
      if (alle) {
        if (!Cell_Number(r.zelle.at("Kph"), &ka) || !Cell_Number(r.zelle.at("K0ph"), &k0) ||
            !Cell_Number(r.zelle.at("Kph,cal"), &kc))
          continue;
      } else if (allein == nullptr || !Cell_Number(r.zelle.at(allein), &kc)) {
        continue;
      }
      Geprueft(I_SURCHARGE_K_BY_DEPTH);
      const bool mix = alle && std::fabs(kc - (mu * ka + (1.0 - mu) * k0)) > 0.00011;
      if (mix || std::fabs(e - kc * q) > 0.0051 + 0.00005 * q) {
        std::snprintf(t, sizeof t,
                      "%s: e_h = %.2f, K = %.4f against q = %.2f gives %.3f; μ K_ph + (1 − μ) K_0ph = %.3f · %.4f + "
                      "%.3f · %.4f = %.4f: %s",
                      tab.titel.c_str(), e, kc, q, kc * q, mu, ka, 1.0 - mu, k0, mu * ka + (1.0 - mu) * k0,
                      r.text.c_str());
        faults->push_back(t);
      }
    }
  }
}

}  // namespace wall_matrix
