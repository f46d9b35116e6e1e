// The shear block against the other combinations of its point: the combination it names, its
// utilisation the largest of the point's, its lever arm's limit, its minimum note, against the
// design forces by depth and the shear table.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// The static depth d of the point's bending block (cm), -1 where it prints none.
double Point_D(const Abschnitt& p) {
  double v = 0.0;
  for (const std::string& l : p.lines)
    if (Number_After(l, "statische Höhe d = ", &v)) return v;
  return -1.0;
}

}  // namespace

// The shear block's choices against the point's other combinations, from the design forces by
// depth ("extremale Bemessungsgrößen" of the ultimate state: the least and the largest N and V
// over the combinations) and the shear table:
//   V_Rd,ct grows with compression only through k1 σ_cp d (DIN 1045-1 (70), (70a); EN 1992-1-1
//   (6.2a), (6.2b); σ_cp = −N_Ed / A_c, EN: ≤ 0.2 f_cd); its first term is the same for every
//   combination of a point (ρ_l of the point's bars, κ of its d). So V_Rd,ct(N) = V_Rd,ct(N_block)
//   + k1 (σ(N) − σ(N_block)) d, and without links the block's V_Ed / V_Rd,ct, the largest ratio
//   of the point, is at least max |V_Ed| / V_Rd,ct(min N) at that depth (the largest shear over
//   the largest resistance), and at least the ratio of the combination an "aus
//   Schnittgrößenkombination" line names; where V_Ed is 0 at the depth every ratio is 0 and the
//   block takes the least resistance, the least compressed N (max N);
//   the printed V_Ed / V_Rd,max is the largest of the point: that of the combination the "aus"
//   line names, else that of the block's, and never below the block's own quotient;
//   the truss's lever arm limited by the cover of the compressed bars, DIN 1045-1 10.3.4 (2) and
//   DIN EN 1992-1-1/NA NCI to 6.2.3 (1): z ≤ max(d − 2 c_v,l; d − c_v,l − 30 mm), c_v,l = the axis
//   distance less half the bar: a z marked so is that limit (one value at one d), an unmarked z
//   stays below it. W1 at 14 cm: d = 9 cm, c_v,l = 5.0 − 1.6/2 = 4.2 cm, max(9 − 8.4; 9 − 4.2 − 3)
//   = 1.80 cm; at 40 cm: d = 35 cm, max(26.6; 27.8) = 27.80 cm;
//   "Mindestschubbewehrung maßgebend" exactly where the shear table's row holds asb = min asb
//   > asbb, the links the forces need (DIN 1045-1 13.2.3 (5); EN 1992-1-1 9.2.2 (5)).
void Check_Shear_Combinations(const Bericht& b, const std::vector<Tabelle>& tabellen, double fcd,
                              std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  const bool rec = b.norm == N_EC2_EMPFEHLUNG;
  const double k1 = rec ? 0.15 : 0.12;
  const double h = Wall_Thickness(b) / 100.0;
  if (h <= 0.0) return;
  const auto sigma = [&](double n) {
    const double s = -n / 1000.0 / h;
    return din ? s : std::min(s, 0.2 * fcd);
  };
  // The cover limit where the report gives the bars (the crack check's diameters) and their axis
  // distances: the cover c_v,l = r − d_s / 2 of the compressed face's bars, so that faces of other
  // bars or axis distances have a limit each (which face is compressed the block does not say).
  double r_i = -1.0, r_a = -1.0, ds_i = -1.0, ds_a = -1.0;
  for (const std::string& l : b.lines) {
    if (Has(l, "Achsabstände: ri = ")) Number_After(l, "ri = ", &r_i), Number_After(l, "ra = ", &r_a);
    if (Has(l, "Längsbewehrung: dsi = ")) Number_After(l, "dsi = ", &ds_i), Number_After(l, "dsa = ", &ds_a);
  }
  const bool grenze_bekannt = !rec && r_i > 0.0 && ds_i > 0.0 && r_a > 0.0 && ds_a > 0.0;
  const double c_vl_i = r_i - ds_i / 20.0, c_vl_a = r_a - ds_a / 20.0;
  const bool eine_deckung = std::fabs(c_vl_i - c_vl_a) < 0.001;
  // The options' simplified lever arm ("innerer Hebelarm z = 0.9·d", under DIN 1045-1 and the
  // German annex "≤ d - 2·cv,D"): every truss of the wall takes z = 0.9 d (DIN 1045-1 10.3.4 (2);
  // EN 1992-1-1 6.2.3 (1)), a section compressed or in tension throughout too, and only a z
  // marked "begrenzt" lies below it; one d on both faces where the axis distances are equal. W1
  // at 14 cm: d = 9 cm, z = 8.10 cm (not 9.33 capped at d = 9.00 by the rule 2h/3 of a
  // compressed section); at 40 cm: d = 35 cm, z = 31.50 cm (not 2 · 40 / 3 = 26.67 cm).
  bool z_09d = false;
  for (const std::string& l : b.lines) z_09d = z_09d || l.rfind("innerer Hebelarm z = 0.9", 0) == 0;
  const bool ein_d = r_i > 0.0 && std::fabs(r_i - r_a) < 0.001;
  std::map<std::string, double> begrenzt_bei_d;  // d (as printed) → the first marked z
  char t[600];
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const Querkraftblock q = Shear_Block_Of(p);
    if (!q.da || q.v_ed < 0.0) continue;
    const std::string z = Point_Depth(p);
    const double d = Point_D(p);
    const std::vector<const Tabellenzeile*> kraefte = Rows_At(tabellen, "Biege- und Schubbemessung (GZT)", "max V", z);
    const bool gedeckelt = q.v_rdmax > 0.0 && std::fabs(q.v_rdct - q.v_rdmax) < 0.006;
    // Without links: the block's ratio the largest.
    if (!q.buegel && q.asb >= 0.0 && q.asb < 0.005 && q.n_da && !q.ungerissen && !gedeckelt && q.v_rdct > 0.005 &&
        d > 0.0 && !kraefte.empty() && (q.vmin || q.rho)) {
      const auto v_rdct = [&](double n) { return q.v_rdct + k1 * (sigma(n) - sigma(q.n_ed)) * d / 100.0 * 1000.0; };
      const double quote = q.v_ed / q.v_rdct;
      double schranke = 1e9, v_max = 0.0, n_min = 0.0;
      bool null = true;
      for (const Tabellenzeile* r : kraefte) {
        const double v = std::max(std::fabs(Cell_Or(*r, "min V", 0.0)), std::fabs(Cell_Or(*r, "max V", 0.0)));
        const double n = Cell_Or(*r, "min N", 0.0);
        null = null && v < 0.005;
        if (v / v_rdct(n) < schranke) schranke = v / v_rdct(n), v_max = v, n_min = n;
      }
      const double tol = 0.0005 + 0.01 * (1.0 + quote + schranke) / q.v_rdct;
      Geprueft(I_SHEAR_NO_LINKS_COMBINATION);
      if (quote < schranke - tol) {
        std::snprintf(t, sizeof t,
                      "%s: the shear block's VEd / VRd,ct = %.2f / %.2f = %.4f, but at z = %s m max |VEd| = %.2f over "
                      "the VRd,ct %.2f of the most compressed NEd = %.2f gives %.4f: ",
                      p.titel.c_str(), q.v_ed, q.v_rdct, quote, z.c_str(), v_max, v_rdct(n_min), n_min, schranke);
        faults->push_back(t + q.text);
      }
      if (q.aus && q.aus_v / v_rdct(q.aus_n) > quote + tol) {
        std::snprintf(t, sizeof t,
                      "%s: the shear block's VEd / VRd,ct = %.4f below that of the combination NEd = %.2f it names "
                      "(VEd = %.2f, VRd,ct = %.2f: %.4f): ",
                      p.titel.c_str(), quote, q.aus_n, q.aus_v, v_rdct(q.aus_n), q.aus_v / v_rdct(q.aus_n));
        faults->push_back(t + q.text);
      }
      if (null) {
        Geprueft(I_SHEAR_ZERO_COMBINATION);
        bool am_wenigsten = false;
        double n_max = 0.0;
        for (const Tabellenzeile* r : kraefte) {
          n_max = Cell_Or(*r, "max N", 0.0);
          am_wenigsten = am_wenigsten || std::fabs(q.n_ed - n_max) < 0.006;
        }
        if (!am_wenigsten) {
          std::snprintf(t, sizeof t,
                        "%s: VEd = 0 at z = %s m, but the shear block's NEd = %.2f is not the least compressed (max "
                        "N = %.2f): ",
                        p.titel.c_str(), z.c_str(), q.n_ed, n_max);
          faults->push_back(t + q.text);
        }
      }
    }
    // V_Ed / V_Rd,max the largest of the point.
    if (q.ratio >= 0.0 && q.v_rdmax > 0.005) {
      Geprueft(I_SHEAR_RATIO_LARGEST);
      const double eigen = q.v_ed / q.v_rdmax;
      const double soll = q.aus && q.aus_rdmax > 0.005 ? q.aus_v / q.aus_rdmax : eigen;
      const double tol = 0.0006 + 0.006 * (1.0 + soll) / (q.aus ? std::min(q.aus_rdmax, q.v_rdmax) : q.v_rdmax);
      if (std::fabs(q.ratio - soll) > tol || q.ratio < eigen - tol) {
        std::snprintf(t, sizeof t,
                      "%s: VEd / VRd,max = %.3f printed, the block's combination %.4f, the combination named %.4f: ",
                      p.titel.c_str(), q.ratio, eigen, soll);
        faults->push_back(t + q.text);
      }
    }
    // Where every combination of the point has one V_Rd,max, the largest ratio is that of the
    // largest |V_Ed|: the recommended values with the options' z = 0.9 d and the least strut
    // angle (cot θ = 2.5) of V_Rd,max = b 0.9 d ν1 f_cd / (2.5 + 0.4), kept by every combination
    // while max |V_Ed| stays below it (EN 1992-1-1 6.2.3 (2), (3)).
    if (rec && q.ratio >= 0.0 && q.v_rdmax > 0.005 && std::fabs(q.theta - 21.80) < 0.006 && d > 0.0 &&
        std::fabs(q.z - 0.9 * d) < 0.006 && !kraefte.empty()) {
      double v_max = 0.0;
      for (const Tabellenzeile* r : kraefte)
        v_max = std::max({v_max, std::fabs(Cell_Or(*r, "min V", 0.0)), std::fabs(Cell_Or(*r, "max V", 0.0))});
      const double schranke = v_max / q.v_rdmax;
      if (schranke < 0.99) {
        Geprueft(I_SHEAR_RATIO_FIXED);
        if (q.ratio < schranke - 0.0006 - 0.006 * (1.0 + schranke) / q.v_rdmax) {
          std::snprintf(t, sizeof t,
                        "%s: VEd / VRd,max = %.3f printed, but every combination has VRd,max = %.2f and max |VEd| = %.2f "
                        "at z = %s m gives %.4f: ",
                        p.titel.c_str(), q.ratio, q.v_rdmax, v_max, z.c_str(), schranke);
          faults->push_back(t + q.text);
        }
      }
    }
    // The options' z = 0.9 d.
    if (z_09d && ein_d && d > 0.0) {
      const bool markiert = q.z_begrenzt || q.z_cvd;
      for (const double zz : {q.z, q.aus_z}) {
        if (zz <= 0.0) continue;
        Geprueft(I_SHEAR_LEVER_ARM_09D);
        if (markiert ? zz > 0.9 * d + 0.006 : std::fabs(zz - 0.9 * d) > 0.006) {
          std::snprintf(t, sizeof t,
                        "%s: the options' z = 0.9 d = 0.9 · %.2f = %.2f cm, printed z = %.2f cm%s: ",
                        p.titel.c_str(), d, 0.9 * d, zz, markiert ? " (begrenzt)" : "");
          faults->push_back(t + q.text);
        }
      }
    }
    // The lever arm's limit.
    if (q.z > 0.0 && d > 0.0 && !q.z_cvd) {
      char dk[32];
      std::snprintf(dk, sizeof dk, "%.2f", d);
      const auto grenze_von = [&](double c_vl) { return std::max(d - 2.0 * c_vl, d - c_vl - 3.0); };
      const double grenze_i = grenze_von(c_vl_i), grenze_a = grenze_von(c_vl_a);
      const double grenze = std::max(grenze_i, grenze_a);
      if (q.z_begrenzt) {
        Geprueft(I_SHEAR_LEVER_ARM);
        const auto it = begrenzt_bei_d.find(dk);
        if (it == begrenzt_bei_d.end()) begrenzt_bei_d[dk] = q.z;
        else if (std::fabs(it->second - q.z) > 0.006 && (!grenze_bekannt || eine_deckung))
          faults->push_back(p.titel + ": z marked \"begrenzt\" at d = " + dk + " cm with two values: " + q.text);
        if (grenze_bekannt && std::fabs(q.z - grenze_i) > 0.006 && std::fabs(q.z - grenze_a) > 0.006) {
          std::snprintf(t, sizeof t, "%s: z = %.2f cm marked \"begrenzt\", the limit max(d - 2 cv,l; d - cv,l - 30 mm) "
                        "= max(%.2f - 2 · %.2f; %.2f - %.2f - 3.0) = %.2f cm (cv,l = %.2f: %.2f cm): ", p.titel.c_str(),
                        q.z, d, c_vl_i, d, c_vl_i, grenze_i, c_vl_a, grenze_a);
          faults->push_back(t + q.text);
        }
      } else if (grenze_bekannt) {
        Geprueft(I_SHEAR_LEVER_ARM);
        if (q.z > grenze - 0.005) {
          std::snprintf(t, sizeof t, "%s: z = %.2f cm not marked \"begrenzt\", at or beyond the limit %.2f cm: ",
                        p.titel.c_str(), q.z, grenze);
          faults->push_back(t + q.text);
        }
      }
    }
    // The minimum note.
    const std::vector<const Tabellenzeile*> schub = Rows_At(tabellen, nullptr, "asbb", z);
    if (!schub.empty() && q.asb >= 0.0) {
      bool eine = false, alle = true;
      for (const Tabellenzeile* r : schub) {
        const double asb = Cell_Or(*r, "asb", -1.0), asbb = Cell_Or(*r, "asbb", -1.0), mn = Cell_Or(*r, "min asb", -1.0);
        // The table's asbb is the links the forces need, before the minimum: the minimum
        // governs where asb = min asb > asbb.
        const bool gilt = asb > 0.005 && std::fabs(asb - mn) < 0.006 && mn > asbb + 0.005;
        eine = eine || gilt;
        alle = alle && gilt;
      }
      if (eine || q.mindest_note) Geprueft(I_SHEAR_MINIMUM_NOTE);
      if (q.mindest_note && !eine)
        faults->push_back(p.titel +
                          ": \"Mindestschubbewehrung maßgebend\", but no row of the shear table at z = " + z +
                          " m has asb = min asb > asbb: " + q.text);
      if (alle && !q.mindest_note)
        faults->push_back(
            p.titel + ": the shear table at z = " + z +
            " m has asb = min asb > asbb, but the block does not say the minimum governs: " + q.text);
    }
  }
}

}  // namespace wall_matrix
