// The crack check and the restraint minimum: the crack table's steel stress, the limit diameter
// by the standard's formula and by DIN 1045-1 (132), the serviceability sections' design values,
// one restraint minimum over the height, its k by the options and the thickness, each face's
// minimum from its printed terms.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// The crack table's steel stress at a check point is the crack check's ("Rissspannungen"), not
// the stress check's; and the crack check under load computes the steel stress of the
// combination it prints: where the crack and the stress check print the same N_Ed, M_Ed on the
// same reinforcement, their steel stresses in tension are one (DIN 1045-1 11.2.3, 11.1.3; EN 1992-1-1
// 7.3.3, 7.2: both the stress of the cracked section under the service load).
void Check_Crack_Stresses(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const std::string z = Point_Depth(p);
    double s_i = 0.0, s_a = 0.0, n_r = 0.0, m_r = 0.0, ste_i = -1.0, ste_a = -1.0, v = 0.0;
    bool riss = false, riss_kombi = false;
    for (const std::string& l : Block_Lines(p, "Rissnachweis (GZG")) {
      if (Has(l, "Rissspannungen σi = ") && Number_After(l, "σi = ", &s_i) && Number_After(l, "σa = ", &s_a)) riss = true;
      if (Has(l, "(max ste As) NEd = "))
        riss_kombi = Number_After(l, "NEd = ", &n_r) && Number_After(l, "MEd = ", &m_r);
      if (Has(l, "Rissbewehrung ste Asi = ")) Number_After(l, "ste Asi = ", &ste_i), Number_After(l, "ste Asa = ", &ste_a);
    }
    if (!riss) continue;
    const std::vector<const Tabellenzeile*> zeilen = Rows_At(tabellen, "Rissnachweis (GZG)", "σsi", z);
    if (!zeilen.empty()) {
      Geprueft(I_CRACK_TABLE_STRESS);
      bool gleich = false;
      for (const Tabellenzeile* r : zeilen)
        gleich = gleich || (std::fabs(Cell_Or(*r, "σsi", 1e9) - s_i) < 0.006 && std::fabs(Cell_Or(*r, "σsa", 1e9) - s_a) < 0.006);
      if (!gleich) {
        std::snprintf(t, sizeof t, "%s: the crack check's σi = %.2f, σa = %.2f, the crack table at z = %s m prints: ",
                      p.titel.c_str(), s_i, s_a, z.c_str());
        faults->push_back(t + zeilen.front()->text);
      }
    }
    // The stress check of the same point.
    double n_s = 0.0, m_s = 0.0, ss_i = 0.0, ss_a = 0.0, as_i = -1.0, as_a = -1.0;
    bool spannung = false, kombi = false;
    for (const std::string& l : Block_Lines(p, "Spannungsnachweis (GZG")) {
      if (Has(l, "(max σs) NEd = ")) kombi = Number_After(l, "NEd = ", &n_s) && Number_After(l, "MEd = ", &m_s);
      if (Has(l, "Spannung in der Bewehrung σsi = "))
        spannung = Number_After(l, "σsi = ", &ss_i) && Number_After(l, "σsa = ", &ss_a);
      if ((Has(l, "Grundbewehrung (aus GZT) As0i = ") || Has(l, "Gesamtbewehrung Asi = ")) &&
          Number_After(l, Has(l, "As0i") ? "As0i = " : "Asi = ", &v)) {
        as_i = v;
        Number_After(l, Has(l, "As0a") ? "As0a = " : "Asa = ", &as_a);
      }
    }
    if (!spannung || !kombi || !riss_kombi || std::fabs(n_r - n_s) > 0.005 || std::fabs(m_r - m_s) > 0.005 ||
        std::fabs(ste_i - as_i) > 0.005 || std::fabs(ste_a - as_a) > 0.005)
      continue;
    Geprueft(I_CRACK_STRESS_LOAD);
    // Two decimals each; the stress of an area printed to 0.01 cm²/m.
    const auto tol = [](double s) { return 0.011 + std::fabs(s) * 0.002; };
    // (The face in tension: the one whose stress the crack check uses.)
    const auto anders = [&](double r, double st) { return (r > 0.0 || st > 0.0) && std::fabs(r - st) > tol(st); };
    if (anders(s_i, ss_i) || anders(s_a, ss_a)) {
      std::snprintf(t, sizeof t,
                    "%s: the crack check's σi = %.2f, σa = %.2f under NEd = %.2f, MEd = %.2f on Asi = %.2f, Asa = %.2f, "
                    "the stress check's σsi = %.2f, σsa = %.2f under the same",
                    p.titel.c_str(), s_i, s_a, n_r, m_r, ste_i, ste_a, ss_i, ss_a);
      faults->push_back(t);
    }
  }
}

// The limit diameter of the crack check under load from its printed steel stress (DIN 1045-1
// 11.2.3, Table 20 as its formula and (131); DIN EN 1992-1-1/NA, (7.7.1DE) and Table 7.2DE):
//   ds* = 6 f_ct0 E_s w_k / σ_s² (f_ct0 = 3.0 MN/m² DIN 1045-1, 2.9 DIN EN 1992-1-1/NA: 3.48 · 10⁶
//   w_k / σ_s² with E_s = 200000), ds = ds* max(0.6 σ_s A_s / A_c,eff, f_ct,eff) / f_ct0 with
//   f_ct,eff = f_ctm, at least ds* f_ct,eff / f_ct0; at most 60 mm as the check states it.
// W1-type wall at 14 cm, σ_si = 126.30 MN/m², w_k = 0.3 mm: ds* = 18 · 200000 · 0.3 / 126.30² =
// 67.70 mm, 0.6 σ A_s / A_c,eff = 0.6 · 126.30 · 9.95 · 10⁻⁴ / 0.07 = 1.08 < f_ctm = 2.21:
// ds = 67.70 · 2.21 / 3.0 = 49.87 mm (printed 49.89 from the unrounded σ).
void Check_Limit_Diameter(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk || (b.norm != N_DIN1045_2001 && b.norm != N_DIN1045_2008 && b.norm != N_EC2_DEUTSCHLAND)) return;
  const double f_ct0 = b.norm == N_EC2_DEUTSCHLAND ? 2.9 : 3.0;
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) return;
  const auto it = std::find(head.begin(), head.end(), "fctm");
  const std::vector<std::string> stahl = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
  double fctm = 0.0, e_s = 0.0, w_i = -1.0, w_a = -1.0, r_i = -1.0, r_a = -1.0;
  if (it == head.end() || stahl.size() < 5 || !Cell_Number(row[it - head.begin()], &fctm) || !Cell_Number(stahl[4], &e_s))
    return;
  for (const std::string& l : b.lines) {
    if (Has(l, "rechnerische Rissbreite: wki = ")) Number_After(l, "wki = ", &w_i), Number_After(l, "wka = ", &w_a);
    if (Has(l, "Achsabstände: ri = ")) Number_After(l, "ri = ", &r_i), Number_After(l, "ra = ", &r_a);
  }
  if (w_i <= 0.0 || w_a <= 0.0 || r_i <= 0.0 || r_a <= 0.0) return;
  char t[500];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    double s[2] = {0.0, 0.0}, as[2] = {-1.0, -1.0};
    std::string ds[2];
    for (const std::string& l : Block_Lines(p, "Rissnachweis (GZG")) {
      if (Has(l, "Rissspannungen σi = ")) Number_After(l, "σi = ", &s[0]), Number_After(l, "σa = ", &s[1]);
      if (Has(l, "Rissbewehrung ste Asi = ")) Number_After(l, "ste Asi = ", &as[0]), Number_After(l, "ste Asa = ", &as[1]);
      if (Has(l, "zulässige Grenzdurchmesser dsi = ")) {
        const std::size_t i = l.find("dsi = "), a = l.find("dsa = ");
        if (i != std::string::npos && a != std::string::npos) {
          ds[0] = Words(l.substr(i + 6, a - i - 6)).front();
          ds[1] = Words(l.substr(a + 6)).front();
        }
      }
    }
    for (int f = 0; f < 2; ++f) {
      if (ds[f].empty() || as[f] < 0.0) continue;
      const double wk = f == 0 ? w_i : w_a;
      double gedruckt = 0.0;
      if (s[f] <= 0.005) {
        if (ds[f] != "--") faults->push_back(p.titel + ": a limit diameter for a face without tension: " + ds[f]);
        continue;
      }
      if (!Cell_Number(ds[f], &gedruckt)) continue;
      Geprueft(I_CRACK_DIAMETER);
      const double stern = 6.0 * f_ct0 * e_s * wk / (s[f] * s[f]);
      const double soll = std::min(stern * fctm / f_ct0, 60.0);
      const double unten = soll;
      // σ two decimals: ds varies with 1/σ². The σ_s A_s term raises the diameter (A_c,eff the
      // least of 2.5 (h − d), (h − x)/3 and h/2): the value is ds* f_ct,eff / f_ct0 only where the
      // term stays below f_ct,eff even with A_c,eff = h/6 (x ≤ h/2); elsewhere at least that.
      const double tol = 0.006 + soll * 2.0 * 0.005 / s[f] + soll * 0.0005;
      const double h = Wall_Thickness(b) / 100.0;
      const bool oben = h > 0.0 && 0.6 * s[f] * as[f] * 1e-4 / (h / 6.0) < fctm;
      if ((oben && gedruckt > unten + tol) || gedruckt < unten - tol) {
        std::snprintf(t, sizeof t,
                      "%s: limit diameter ds%s = %.2f mm, from σs = %.2f: ds* = 6 · %.1f · %.0f · %.2f / σs² = %.2f, ds = "
                      "ds* fctm / fct0 = %.2f mm",
                      p.titel.c_str(), f == 0 ? "i" : "a", gedruckt, s[f], f_ct0, e_s, wk, stern, unten);
        faults->push_back(t);
      }
    }
  }
}

// The restraint minimum of a wall of one thickness (DIN 1045-1 11.2.2 (5), EN 1992-1-1 7.3.2 (2):
// A_s,min = k_c k f_ct,eff A_ct / σ_s) holds no factor for the position over the height: one value
// at every check point.
void Check_Restraint_Minimum(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  static const std::regex minimum("^\\s+Mindestbewehrung min Asi = (\\S+) cm2/m\\s+min Asa = (\\S+) cm2/m");
  std::string erste;
  double a_i = -1.0, a_a = -1.0;
  int n = 0;
  for (const std::string& l : b.lines) {
    std::smatch m;
    if (!std::regex_search(l, m, minimum)) continue;
    ++n;
    const double i = std::stod(m[1]), a = std::stod(m[2]);
    if (a_i < 0.0) {
      a_i = i, a_a = a, erste = l;
      continue;
    }
    if (std::fabs(i - a_i) > 0.005 || std::fabs(a - a_a) > 0.005)
      faults->push_back("the restraint minimum differs between the points of one wall: " + erste + " / " + l);
  }
  if (n > 1) Geprueft(I_RESTRAINT_MINIMUM);
}

// DIN 1045-1 11.2.3: the limit diameter under load d_s = d_s* σ_s A_s / (4 (h − d) b f_ct0) ≥ d_s*
// f_ct,eff / f_ct0 (132), f_ct0 = 3.0 MN/m², d_s* by Table 20 (σ_s 160/200/240/280/320/360/400/450
// MN/m² at w_k 0.3 mm: 41/26/18/13/10/8/7/5 mm, i.e. 3.48 · 10⁶ w_k / σ_s², and 3.6 · 10⁶ w_k / σ_s²
// = 6 f_ct0 E_s w_k / σ_s² as its formula; both are taken). The 22 cm cantilever of 3.6 m: σ_s
// 230.94, A_s 14.28, h − d = 5 cm: d_s* = 20.25 mm, first term 20.25 · 230.94 · 14.28 · 10⁻⁴ / (4 ·
// 0.05 · 3.0) = 11.13 mm, bound 20.25 · 2.21 / 3.0 = 14.92 mm.
void Check_Crack_132(const Bericht& b, std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_CRACK_132) || b.mauerwerk || (b.norm != N_DIN1045_2001 && b.norm != N_DIN1045_2008))
    return;
  const double f_ct0 = 3.0;
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) return;
  const auto it = std::find(head.begin(), head.end(), "fctm");
  double fctm = 0.0, w_i = -1.0, w_a = -1.0, r_i = -1.0, r_a = -1.0;
  if (it == head.end() || !Cell_Number(row[it - head.begin()], &fctm)) return;
  for (const std::string& l : b.lines) {
    if (Has(l, "rechnerische Rissbreite: wki = "))
      Number_After(l, "wki = ", &w_i), Number_After(l, "wka = ", &w_a);
    if (Has(l, "Achsabstände: ri = ")) Number_After(l, "ri = ", &r_i), Number_After(l, "ra = ", &r_a);
  }
  if (w_i <= 0.0 || w_a <= 0.0 || r_i <= 0.0 || r_a <= 0.0) return;
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    double s[2] = {0.0, 0.0}, as[2] = {-1.0, -1.0}, ds[2] = {-1.0, -1.0};
    for (const std::string& l : Block_Lines(p, "Rissnachweis (GZG")) {
      if (Has(l, "Rissspannungen σi = ")) Number_After(l, "σi = ", &s[0]), Number_After(l, "σa = ", &s[1]);
      if (Has(l, "Rissbewehrung ste Asi = "))
        Number_After(l, "ste Asi = ", &as[0]), Number_After(l, "ste Asa = ", &as[1]);
      double v = 0.0;
      if (Has(l, "zulässige Grenzdurchmesser dsi = ")) {
        if (Number_After(l, "dsi = ", &v)) ds[0] = v;
        if (Number_After(l, "dsa = ", &v)) ds[1] = v;
      }
    }
    for (int f = 0; f < 2; ++f) {
      if (s[f] <= 0.005 || as[f] < 0.0 || ds[f] < 0.0) continue;
      Geprueft(I_CRACK_132);
      const double wk = f == 0 ? w_i : w_a, h_d = (f == 0 ? r_i : r_a) / 100.0;
      double grenzen[2];
      for (int k = 0; k < 2; ++k) {
        const double stern = (k == 0 ? 3.48e6 : 3.6e6) * wk / (s[f] * s[f]);
        const double erster = stern * s[f] * as[f] * 1e-4 / (4.0 * h_d * 1.0 * f_ct0);
        grenzen[k] = std::min(std::max(erster, stern * fctm / f_ct0), 60.0);
      }
      const double tol = 0.006 + grenzen[1] * (2.0 * 0.005 / s[f] + 0.005 / std::max(as[f], 0.01) + 0.0005);
      if (ds[f] < grenzen[0] - tol || ds[f] > grenzen[1] + tol) {
        std::snprintf(
            t, sizeof t,
            "%s: limit diameter ds%s = %.2f mm; DIN 1045-1 (132) from σs = %.2f, As = %.2f, h − d = %.1f cm, "
            "wk = %.2f gives %.2f … %.2f mm (ds* by Table 20 … 6 fct0 Es wk / σs²)",
            p.titel.c_str(), f == 0 ? "i" : "a", ds[f], s[f], as[f], h_d * 100.0, wk, grenzen[0], grenzen[1]);
        faults->push_back(t);
      }
    }
  }
}

// The serviceability sections' design values (crack and stress checks) are what their checks
// use, N and M of their combinations: no column of V (the checks design for N and M; their
// combinations' V was 0.00 at every depth), beside min N, min M, max N and max M. (Before, when
// the V columns were printed, this rule bounded them by the ultimate limit state's design shear.)
void Check_Service_Shear(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_SERVICE_SHEAR) || b.mauerwerk) return;
  for (const Tabelle& t : tabellen) {
    if ((t.abschnitt != "Rissnachweis (GZG)" && t.abschnitt != "Spannungsnachweis (GZG)") || !t.Hat("min N"))
      continue;
    Geprueft(I_SERVICE_SHEAR);
    if (t.Hat("min V") || t.Hat("max V"))
      faults->push_back(t.abschnitt + ": the design values print V, which the check does not use");
    if (!t.Hat("min M") || !t.Hat("max M") || !t.Hat("max N"))
      faults->push_back(t.abschnitt + ": the design values lack N or M, which the check uses");
  }
}

// The restraint minimum's k by the options' choice where the restraint is induced (DIN 1045-1
// 11.2.2 (5); EN 1992-1-1 7.3.2 (2) with its German annex): induced within the member, k by the
// wall's thickness h, 0.8 up to 30 cm and 0.5 from 80 cm (DIN 1045-1, the German annex), 1.0 and
// 0.65 (the recommended values), straight between; induced outside ("außerhalb"), k = 1.0 at any
// thickness. DIN 1045-1 prints the choice with the options ("bei indirekter Belastung": outside,
// "bei direkter Belastung": within); the Eurocode's options print none, the wall's own page holds
// it. W1 at 40 cm within: k = 0.8 − 0.3 · 10 / 50 = 0.74; the recommended values at 40 cm:
// 1.0 − 0.35 · 10 / 50 = 0.93.
void Check_Restraint_K(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const double h = Wall_Thickness(b);
  int aussen = -1;
  for (const std::string& l : b.lines) {
    if (!Has(l, "Mindestbewehrung: Erstrissbildung")) continue;
    if (Has(l, "bei indirekter Belastung"))
      aussen = 1;
    else if (Has(l, "bei direkter Belastung"))
      aussen = 0;
  }
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  if (din && aussen >= 0 && b.induziert >= 0 && aussen != b.induziert)
    faults->push_back(std::string("the options print the restraint induced ") +
                      (aussen ? "outside" : "within") + ", the wall's page chose it " +
                      (b.induziert ? "outside" : "within"));
  if (!din) aussen = b.induziert;
  if (h <= 0.0 || aussen < 0) return;
  const bool empfehlung = b.norm == N_EC2_EMPFEHLUNG;
  const double oben = empfehlung ? 1.0 : 0.8, unten = empfehlung ? 0.65 : 0.5;
  const double soll = aussen ? 1.0 : oben + (unten - oben) * std::clamp((h - 30.0) / 50.0, 0.0, 1.0);
  char t[400];
  for (const std::string& l : b.lines) {
    double k = 0.0;
    if (!Has(l, "Mindestbewehrung min Asi = ") || !Number_After(l, "   k = ", &k)) continue;
    Geprueft(I_RESTRAINT_K);
    if (std::fabs(k - soll) > 0.0051) {
      std::snprintf(
          t, sizeof t,
          "the restraint minimum's k = %.2f, the options' choice (induced %s, h = %.1f cm) gives %.2f: %s", k,
          aussen ? "outside" : "within", h, soll, l.c_str());
      faults->push_back(t);
    }
  }
}

namespace {

// The values of both faces as the restraint block prints them: "name = v" where both faces
// print the same, else "name,i = v   name,a = w" (`mark` after the face: "φs,i* = ").
bool Both_Faces(const std::string& l, const std::string& name, const std::string& mark, double v[2]) {
  if (Number_After(l, name + ",i" + mark + " = ", &v[0]) && Number_After(l, name + ",a" + mark + " = ", &v[1]))
    return true;
  if (!Number_After(l, name + mark + " = ", &v[0])) return false;
  v[1] = v[0];
  return true;
}

}  // namespace

// The minimum reinforcement for restraint of each face is given again by the terms printed
// beside it (DIN 1045-1 11.2.2 (5), (127); EN 1992-1-1 7.3.2 (2), (7.1)): min A_s = k_c k
// f_ct,eff A_ct / σ_s, a thick member's f_ct,eff A_c,eff / σ_s (DIN 1045-1 (127a), DIN EN
// 1992-1-1/NA (NA.7.5.1)) or the lower bound k f_ct,eff A_ct / f_yk, whichever the block names
// as governing, × 0.85 for slowly hardening concrete; each face with its own k_c, A_ct and σ_s.
// And each face's σ_s is the stress of its own bars' limit diameter (DIN 1045-1 11.2.2 (6) with
// Table 20; DIN EN 1992-1-1/NA (7.6DE) with Table 7.2DE, both as their formula): d_s* = d_s f_ct0
// / f_ct,eff (f_ct0 = 3.0 and 2.9 MN/m²), σ_s = √(6 f_ct0 E_s w_k / d_s*), d_s the face's bar of
// the options ("dsi", "dsa"), w_k its crack width. W2 (German annex, 25 cm, f_ct,eff = 0.65 ·
// 2.2104 = 1.4368, k = 0.8, k_c = 1.0, A_ct = 1250 cm²/m) with bars of 16 mm inside and 10 mm
// outside: φ_s,i* = 16 · 2.9 / 1.4368 = 32.29 mm, σ_si = √(3.48·10⁶ · 0.3 / 32.29) = 179.80;
// φ_s,a* = 20.18 mm, σ_sa = 227.43; min A_si = 1.00 · 0.80 · 1.4368 · 1250 / 179.80 = 7.99,
// min A_sa = 1.00 · 0.80 · 1.4368 · 1250 / 227.43 = 6.32 cm²/m. A bending restraint prints its
// k_c (0.4 for a rectangle without normal force, DIN 1045-1 (128), EN 1992-1-1 (7.2)).
void Check_Restraint_Terms(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  double ds[2] = {-1.0, -1.0}, wk[2] = {-1.0, -1.0};
  for (const std::string& l : b.lines) {
    if (Has(l, "Längsbewehrung: dsi = ")) Number_After(l, "dsi = ", &ds[0]), Number_After(l, "dsa = ", &ds[1]);
    if (Has(l, "Längsbewehrung: dsiv = ")) Number_After(l, "dsiv = ", &ds[0]), Number_After(l, "dsav = ", &ds[1]);
    if (Has(l, "rechnerische Rissbreite: wki = ")) Number_After(l, "wki = ", &wk[0]), Number_After(l, "wka = ", &wk[1]);
  }
  const std::vector<std::string> stahl = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
  double f_yk = -1.0, e_s = 200000.0;
  if (stahl.size() >= 5) Cell_Number(stahl[1], &f_yk), Cell_Number(stahl[4], &e_s);
  const double f_ct0 = b.norm == N_EC2_DEUTSCHLAND ? 2.9 : 3.0;
  const char* const seite[2] = {"i", "a"};
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const std::vector<std::string> riss = Block_Lines(p, "Rissnachweis (GZG");
    double a[2] = {-1.0, -1.0}, k = -1.0, k_c[2] = {-1.0, -1.0}, a_ct[2] = {-1.0, -1.0}, a_eff[2] = {-1.0, -1.0},
           a_fyk[2] = {-1.0, -1.0}, f_ct = -1.0, sigma[2] = {-1.0, -1.0}, stern[2] = {-1.0, -1.0}, langsam = 1.0;
    bool in = false, formel = false;
    std::string zeile;
    for (const std::string& l : riss) {
      if (Has(l, "Risse aus unbeabsichtigter Zwangsbeanspruchung")) in = true;
      else if (Has(l, "Risse aus Lastbeanspruchung")) in = false;
      if (!in) continue;
      if (Has(l, "Mindestbewehrung min Asi = ")) {
        Number_After(l, "min Asi = ", &a[0]), Number_After(l, "min Asa = ", &a[1]), Number_After(l, "   k = ", &k);
        zeile = l;
      }
      if (Has(l, "aus min As = kc k fct,eff Act / σs:")) Both_Faces(l, "kc", "", k_c), Both_Faces(l, "Act", "", a_ct);
      if (Has(l, "(dickes Bauteil)")) Both_Faces(l, "Ac,eff", "", a_eff);
      if (Has(l, "(Untergrenze)")) Both_Faces(l, "Act", "", a_fyk);
      if (Has(l, "langsam erhärtender Beton")) langsam = 0.85;
      Number_After(l, "wirksame Betonzugfestigkeit fct,eff = ", &f_ct);
      if (Has(l, "zulässige Stahlspannung σsi = ")) Number_After(l, "σsi = ", &sigma[0]), Number_After(l, "σsa = ", &sigma[1]);
      if (Has(l, "aus Grenzdurchmesser") && (Has(l, "(Tab. 20)") || Has(l, "(Tab. 7.2DE)"))) {
        formel = Both_Faces(l, "ds", "*", stern) || Both_Faces(l, "φs", "*", stern);
      }
    }
    if (zeile.empty() || f_ct <= 0.0) continue;
    for (int f = 0; f < 2; ++f) {
      if (a[f] < 0.0) continue;
      // The value of each rule the block prints; the face's minimum is the one it names.
      std::vector<double> werte;
      if (k_c[f] >= 0.0 && a_ct[f] > 0.0 && sigma[f] > 0.0 && k > 0.0)
        werte.push_back(k_c[f] * k * f_ct * a_ct[f] / sigma[f] * langsam);
      if (a_eff[f] > 0.0 && sigma[f] > 0.0) werte.push_back(f_ct * a_eff[f] / sigma[f] * langsam);
      if (a_fyk[f] > 0.0 && f_yk > 0.0 && k > 0.0) werte.push_back(k * f_ct * a_fyk[f] / f_yk * langsam);
      if (werte.empty()) continue;
      Geprueft(I_RESTRAINT_TERMS);
      if (k_c[f] >= 0.0 && k_c[f] < 0.999) Geprueft(I_RESTRAINT_TERMS_BENDING);
      bool gleich = false;
      for (double w : werte) gleich = gleich || std::fabs(w - a[f]) <= 0.006 + 0.004 * a[f];
      if (!gleich) {
        std::snprintf(t, sizeof t,
                      "%s: min As%s = %.2f cm²/m, its printed terms give %.2f (kc = %.3f, k = %.3f, fct,eff = %.3f, Act "
                      "= %.1f, σs = %.2f%s): ",
                      p.titel.c_str(), seite[f], a[f], werte.front(), k_c[f], k, f_ct, a_ct[f], sigma[f],
                      langsam < 1.0 ? ", × 0.85" : "");
        faults->push_back(t + zeile);
      }
    }
    if (!formel || b.norm == N_EC2_EMPFEHLUNG) continue;
    for (int f = 0; f < 2; ++f) {
      if (ds[f] <= 0.0 || wk[f] <= 0.0 || stern[f] <= 0.0 || sigma[f] <= 0.0) continue;
      Geprueft(I_RESTRAINT_SIGMA);
      const double stern_soll = ds[f] * f_ct0 / f_ct;
      const double sigma_soll = std::sqrt(6.0 * f_ct0 * e_s * wk[f] / stern[f]);
      if (std::fabs(stern[f] - stern_soll) > 0.006 + 0.0006 * stern_soll ||
          std::fabs(sigma[f] - sigma_soll) > 0.006 + 0.0003 * sigma_soll) {
        std::snprintf(t, sizeof t,
                      "%s: face %s with bars of %.0f mm, wk = %.2f mm: ds* = %.2f mm, σs = %.2f MN/m² printed, ds "
                      "%.1f / fct,eff = %.2f mm and √(6 · %.1f · %.0f · wk / ds*) = %.2f MN/m²",
                      p.titel.c_str(), seite[f], ds[f], wk[f], stern[f], sigma[f], f_ct0, stern_soll, f_ct0, e_s,
                      sigma_soll);
        faults->push_back(t);
      }
    }
  }
}

}  // namespace wall_matrix
