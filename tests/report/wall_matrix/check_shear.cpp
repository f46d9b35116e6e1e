// The concrete's shear design: the shear block's V_Rd,max by its θ and z, the strut angle within
// the standard's limits, the minimum shear reinforcement where links are needed, the block's
// verdict and V_Rd,ct by its own values, a given strut angle the limits changed, no links in a
// wall thinner than the standard allows them, the annex list's shear rules.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// The shear block of a check point: θ, the truss's lever arm z and V_Rd,max belong to one
// combination, so that V_Rd,max (cot θ + tan θ) = b_w z α_c f_cd (b_w = 1 m, f_cd = α f_ck / γ_c
// of the material table) with
//   DIN 1045-1, 10.3.4 (6), (76): α_c = 0.75 (normal-weight concrete);
//   EN 1992-1-1, 6.2.3 (3), (6.9) with α_cw = 1: α_c = ν_1 = 0.6 (1 − f_ck/250) (recommended,
//   (6.6N)), ν_1 = 0.75 ν_2, ν_2 = 1.0 up to C50/60 (DIN EN 1992-1-1/NA).
// W1 at 14 cm: z = 1.80 cm, 1.0 · 0.018 · 0.75 · 11.333 = 0.1530 MN/m = 153.0 kN/m.
// Lightweight concrete (η1 = 0.40 + 0.60 ρ/2200 of the material table's ρc):
//   DIN 1045-1, 10.3.4 (6): α_c = 0.75 η1;
//   EN 1992-1-1, 11.6.2 (1): ν1 = 0.5 η1 (1 − f_lck/250) (recommended);
//   DIN EN 1992-1-1/NA, 11.6.2 (1): ν1 = 0.75 ν2 η1 (ν2 = 1.0 up to LC50/55).
// LC25/28 of 1800 kg/m³ under DIN 1045-1: η1 = 0.40 + 0.60 · 1800/2200 = 0.8909, α_c = 0.6682.
void Check_Shear_Block(const Bericht& b, double fcd, double fck, std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  double eta_1 = 1.0;
  bool leicht = false;
  if (Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row) && row[0].rfind("LC", 0) == 0) {
    const auto it = std::find(head.begin(), head.end(), "ρc");
    double rho = 0.0;
    if (it == head.end() || !Cell_Number(row[it - head.begin()], &rho) || rho <= 0.0) return;
    leicht = true;
    eta_1 = 0.40 + 0.60 * rho / 2200.0;
  }
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  // (DIN EN 1992-1-1/NA: ν2 = 1.1 − f_ck/500 ≤ 1.0 above C50/60.)
  const double alpha_c = din                          ? 0.75 * eta_1
                         : b.norm == N_EC2_EMPFEHLUNG ? (leicht ? 0.5 : 0.6) * eta_1 * (1.0 - fck / 250.0)
                                                      : 0.75 * eta_1 * std::min(1.1 - fck / 500.0, 1.0);
  constexpr double grad = 3.14159265358979323846 / 180.0;
  double theta = -1.0, z = -1.0, v = 0.0;
  char t[300];
  for (const std::string& l : b.lines) {
    if (Has(l, "Querkraftbemessung (GZT)")) theta = z = -1.0;
    if (Number_After(l, "Druckstrebenwinkel θ = ", &v)) theta = v;
    if (Has(l, "innerer Hebelarm z = ") && Number_After(l, "innerer Hebelarm z = ", &v)) z = v;
    if (!Number_After(l, "maximalen Querkrafttragfähigkeit VRd,max = ", &v)) continue;
    if (theta <= 0.0 || z <= 0.0) {
      faults->push_back("V_Rd,max printed without the θ and the lever arm z of its combination: " + l);
      continue;
    }
    Geprueft(leicht ? I_SHEAR_BLOCK_LIGHTWEIGHT : I_SHEAR_BLOCK);
    const double cot_tan = 1.0 / std::tan(theta * grad) + std::tan(theta * grad);
    const double links = v * cot_tan, rechts = 1.0 * z / 100.0 * alpha_c * fcd * 1000.0;
    // z has two decimals in cm, θ two in degrees, V_Rd,max two in kN/m.
    if (std::fabs(links - rechts) > rechts * (0.005 / z + 0.0005) + 0.01 * cot_tan) {
      std::snprintf(t, sizeof t, "VRd,max (cot θ + tan θ) = %.2f · %.4f = %.2f kN/m, but b z αc fcd = 1.0 · %.4f · %.4f · %.3f = %.2f",
                    v, cot_tan, links, z / 100.0, alpha_c, fcd, rechts);
      faults->push_back(t);
    }
    theta = z = -1.0;
  }
}

// The strut angle within the standard's limits, in every shear block and every row of the shear
// tables, and the lightweight concrete's α of DIN 1045-1:
//   DIN 1045-1, 10.3.4 (3), Eq. (73): 0.58 ≤ cot θ ≤ 3.0 for normal-weight, ≤ 2.0 for
//   lightweight concrete;
//   EN 1992-1-1, 6.2.3 (2), (6.7N) with the recommended values: 1 ≤ cot θ ≤ 2.5 (lightweight
//   concrete too);
//   DIN EN 1992-1-1/NA, NDP 6.2.3 (2): 1.0 ≤ cot θ ≤ 3.0 with vertical links (the walls' links
//   are vertical), ≤ 2.0 for lightweight concrete as under DIN 1045-1;
//   DIN 1045-1, 9.1.6 (2): α = 0.75 for lightweight concrete, so f_lcd ≤ 0.75 f_lck / γ_c.
// θ printed with two decimals: cot θ = 3.0 is 18.43°, 2.5 is 21.80°, 2.0 is 26.57°, 1.0 is 45°,
// 0.58 is 59.89°.
void Check_Strut_Angle(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  const bool leicht = Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row) && row[0].rfind("LC", 0) == 0;
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  const double cot_min = din ? 0.58 : 1.0;
  const double cot_max = b.norm == N_EC2_EMPFEHLUNG ? 2.5 : leicht ? 2.0 : 3.0;
  constexpr double grad = 180.0 / 3.14159265358979323846;
  const double theta_min = std::atan(1.0 / cot_max) * grad, theta_max = std::atan(1.0 / cot_min) * grad;
  char t[300];
  const auto check = [&](double theta, const std::string& where) {
    Geprueft(I_STRUT_ANGLE);
    if (theta < theta_min - 0.006 || theta > theta_max + 0.006) {
      std::snprintf(t, sizeof t, "θ = %.2f° outside %.2f° ... %.2f° (%.2f ≤ cot θ ≤ %.2f): ", theta, theta_min, theta_max,
                    cot_min, cot_max);
      faults->push_back(t + where);
    }
  };
  double v = 0.0;
  for (const std::string& l : b.lines)
    if (l.rfind("  Druckstrebenwinkel θ = ", 0) == 0 && Number_After(l, "Druckstrebenwinkel θ = ", &v)) check(v, l);
  for (const Tabelle& tab : tabellen)
    if (tab.Hat("θ"))
      for (const Tabellenzeile& z : tab.zeilen)
        if (Cell_Number(z.zelle.at("θ"), &v)) check(v, z.text);
  if (!leicht || !din) return;
  const auto it = std::find(head.begin(), head.end(), "α");
  double alpha = 0.0, fck = 0.0;
  if (it == head.end() || !Cell_Number(row[it - head.begin()], &alpha) || !Cell_Number(row[1], &fck)) {
    faults->push_back("lightweight concrete without its α in the material table");
    return;
  }
  Geprueft(I_LIGHTWEIGHT_ALPHA);
  if (alpha > 0.7505) {
    std::snprintf(t, sizeof t, "%s under DIN 1045-1 with α = %.3f > 0.75", row[0].c_str(), alpha);
    faults->push_back(t);
  }
  for (const std::string& l : b.lines)
    if (Number_After(l, "fcd = α fck / γc = ", &v) && v > 0.75 * fck / 1.5 + 0.051)
      faults->push_back("lightweight concrete under DIN 1045-1 with fcd above 0.75 flck / γc: " + l);
}

namespace {

// The minimum shear reinforcement where links are needed (a_sbb > 0 in the shear table), from
// the material table's f_ctm, f_ck and f_yk:
//   DIN 1045-1, 13.2.3 (5) and 13.3.3 (2): a plate takes 0.6 ρ_w,min, ρ_w,min = 0.16 f_ctm / f_yk;
//   DIN EN 1992-1-1/NA, (9.5aDE) and NCI 9.3.2 (2): the same;
//   EN 1992-1-1, 9.3.2 (2) with (9.5N), recommended: ρ_w,min = 0.08 √f_ck / f_yk, no reduction;
//   a_sb,min = ρ · 1 m · 1 m per m² = ρ · 10⁴ cm²/m², and the links a_sb at least it.
// C20/25, BSt 500: 0.6 · 0.16 · 2.210 / 500 · 10⁴ = 4.24 cm²/m²; recommended 0.08 · √20 / 500 ·
// 10⁴ = 7.16 cm²/m²; LC20/22 of 1600 kg/m³ (f_lctm = 1.849): 0.6 · 0.16 · 1.849 / 500 · 10⁴ = 3.55.
// f_yk is the links' steel the options name ("Schubbewehrung ..."), the material table's where
// they are of the longitudinal steel: BSt 220/340, 420 and 500 by DIN 1045 (7.88) Table 6 (β_S
// 220, 420, 500 MN/m²), B500 and B550 by their names. C20/25 with BSt 220/340 links: 0.6 · 0.16
// · 2.210 / 220 · 10⁴ = 9.65 cm²/m².
double Link_Steel_Fyk(const Bericht& b, double laengs) {
  static const std::regex stahl("^ ?Schubbewehrung (BSt 220/340|BSt 420|BSt 500|B500A|B500B|B500|B550A|B550B|B550)\\s*$");
  for (const std::string& l : b.lines) {
    std::smatch m;
    if (!std::regex_search(l, m, stahl)) continue;
    const std::string name = m[1];
    if (name == "BSt 220/340") return 220.0;
    if (name == "BSt 420") return 420.0;
    return name.find("550") != std::string::npos ? 550.0 : 500.0;
  }
  return laengs;
}

}  // namespace

void Check_Shear_Minimum(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) return;
  const auto it = std::find(head.begin(), head.end(), "fctm");
  const std::vector<std::string> stahl = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
  double fck = 0.0, fctm = 0.0, fyk = 0.0;
  if (it == head.end() || stahl.size() < 2 || !Cell_Number(row[1], &fck) || !Cell_Number(row[it - head.begin()], &fctm) ||
      !Cell_Number(stahl[1], &fyk) || fyk <= 0.0)
    return;
  const double fyk_laengs = fyk;
  fyk = Link_Steel_Fyk(b, fyk);
  const double soll = b.norm == N_EC2_EMPFEHLUNG ? 0.08 * std::sqrt(fck) / fyk * 1.0e4 : 0.6 * 0.16 * fctm / fyk * 1.0e4;
  char t[400];
  for (const Tabelle& tab : tabellen) {
    if (!tab.Hat("asbb") || !tab.Hat("min asb")) continue;
    for (const Tabellenzeile& z : tab.zeilen) {
      double asb = 0.0, asbb = 0.0, minimum = 0.0;
      if (!Cell_Number(z.zelle.at("asb"), &asb) || !Cell_Number(z.zelle.at("asbb"), &asbb) ||
          !Cell_Number(z.zelle.at("min asb"), &minimum) || asbb <= 0.005)
        continue;
      Geprueft(I_SHEAR_MINIMUM);
      if (std::fabs(fyk - fyk_laengs) > 0.05) Geprueft(I_SHEAR_MINIMUM_LINK_STEEL);
      if (std::fabs(minimum - soll) > 0.0051 + soll * 0.0005 / fctm || asb < std::max(asbb, minimum) - 0.005) {
        std::snprintf(t, sizeof t, "links needed: min asb = %.2f (the standard's %.2f cm2/m2), asb = %.2f, asbb = %.2f: %s",
                      minimum, soll, asb, asbb, z.text.c_str());
        faults->push_back(t);
      }
    }
  }
}

namespace {

// The name of the annex set the head names ("... / NA: Deutschland"), "" where none.
std::string Annex_Set_Name(const Bericht& b) {
  for (const std::string& l : b.lines) {
    const std::size_t k = l.find(" / NA: ");
    if (k != std::string::npos && Has(l, "Bemessung nach")) return l.substr(k + 7);
  }
  return "";
}
bool Shipped_Set(const std::string& name) {
  return name.empty() || name == "Deutschland" || name == "EC-Standardparameter";
}
// The C_Rd,c of EN 1992-1-1 6.2.2 (1) a user's own set prints in its annex list ("CRd,c = 0.30/γc"),
// -1 under a shipped set or where the list prints none.
double User_Set_C_Rd_c(const Bericht& b) {
  if (Shipped_Set(Annex_Set_Name(b))) return -1.0;
  double v = -1.0;
  for (const std::string& l : b.lines)
    if (l.rfind("6.2.2(1) ", 0) == 0 && Number_After(l, "CRd,c = ", &v)) return v;
  return -1.0;
}

}  // namespace

// The shear block's verdict and V_Rd,ct from the block's own printed values:
//   a block with a_sb > 0 never reads "VEd ≤ VRd,ct" and shows V_Ed > V_Rd,ct;
//   V_Rd,ct from N_Ed ("maßgebende Schnittgrößenkombination (max asb|max VEd/VRd,ct) NEd = ..."),
//   the term it names ("(mit vmin)" or "(mit ρl = x %)"), d of the point's bending block, h:
//   σ = −N_Ed / (1000 h) (compression positive; EN: ≤ 0.2 f_cd), κ = 1 + √(200 / d[mm]) ≤ 2,
//   DIN 1045-1 (70), (70a): [0.15/γc κ η1 (100 ρl fck)^(1/3) + 0.12 σ] d, [η1 κ1/γc √(κ³ fck)
//   + 0.12 σ] d, κ1 = 0.0525 (d ≤ 600 mm);
//   EN 1992-1-1 (6.2a), (6.2b): [C k (100 ρl fck)^(1/3) + k1 σ] d, [vmin + k1 σ] d; recommended
//   C = 0.18/γc, k1 = 0.15, vmin = 0.035 k^1.5 √fck; DIN EN 1992-1-1/NA: C = 0.15/γc, k1 = 0.12,
//   vmin = 0.0525/γc k^1.5 √fck (d ≤ 600 mm).
// W1 foot: d = 0.25 m, κ = 1.8944, vmin = 0.035 √(1.8944³ · 20) = 0.40813, N_Ed = −60.45 kN/m,
// σ = 0.2015: (0.40813 + 0.12 · 0.2015) · 250 = 108.08 kN/m.
// Lightweight concrete (f_lck for f_ck, η1 = 0.40 + 0.60 ρ/2200 of the material table's ρc,
// DIN 1045-1 Table 10, EN 1992-1-1 11.3.3 (1)), both terms times η1:
//   DIN 1045-1, 10.3.3 (1), (70), (70a): η1 in both, C = 0.15/γc, 0.12 σ and κ1 as above;
//   EN 1992-1-1, 11.6.1 (1), (11.6.2): [C_lRd,c η1 k (100 ρl f_lck)^(1/3) + k1 σ] d
//   ≥ (η1 v_l,min + k1 σ) d, recommended C_lRd,c = 0.15/γc, k1 = 0.15, v_l,min = 0.028 k^1.5 √f_lck;
//   DIN EN 1992-1-1/NA, NDP 11.6.1 (1): C_lRd,c = 0.15/γc, k1 = 0.12, v_l,min as (6.3aDE).
// LC20/22 of 1600 kg/m³ under DIN 1045-1, 40 cm, foot (N_Ed = −139.45 kN/m, d = 35 cm, "mit vmin"):
// η1 = 0.40 + 0.60 · 1600/2200 = 0.83636, κ = 1 + √(200/350) = 1.75593, v_min = 0.0525/1.5 ·
// √(1.75593³ · 20) = 0.36420, σ = 0.13945 / 0.40 = 0.34863: (0.83636 · 0.36420 + 0.12 · 0.34863)
// · 350 = (0.30461 + 0.04184) · 350 = 121.25 kN/m (normal-weight 142.11). The thin wall, 14 cm,
// d = 9 cm (κ = 2), ρl = 0.777 %, N_Ed = −52.01 kN/m: 0.15/1.5 · 2 · 0.83636 · (0.777 · 20)^(1/3)
// = 0.41742 ≥ η1 v_min = 0.83636 · 0.44272 = 0.37028, (0.41742 + 0.12 · 0.37150) · 90 = 41.58
// kN/m (printed 41.59 from the unrounded ρl).
void Check_Shear_Verdicts(const Bericht& b, double fck, double fcd, double gc,
                          std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) return;
  const bool leicht = row[0].rfind("LC", 0) == 0;
  double eta_1 = 1.0;
  if (leicht) {
    const auto it = std::find(head.begin(), head.end(), "ρc");
    double rho_c = 0.0;
    if (it == head.end() || !Cell_Number(row[it - head.begin()], &rho_c) || rho_c <= 0.0) {
      faults->push_back("lightweight concrete without its density in the material table");
      return;
    }
    eta_1 = 0.40 + 0.60 * rho_c / 2200.0;
  }
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  const bool rec = b.norm == N_EC2_EMPFEHLUNG;
  // A user's own set (the head names no shipped set) designs with the C_Rd,c its annex list prints.
  const double eigen_c_rd = !din && !leicht ? User_Set_C_Rd_c(b) : -1.0;
  const double h = Wall_Thickness(b) / 100.0;
  double d = -1.0, n_ed = 0.0, v_ed = -1.0, v_rd = -1.0, v_rd_max = -1.0, a_sb = -1.0, rho = -1.0, v = 0.0;
  bool in = false, le = false, vmin = false, have_n = false;
  std::string rd_line;
  const auto close = [&]() {
    if (!in || v_ed < 0.0 || v_rd < 0.0) return;
    if (a_sb > 0.005) {
      Geprueft(I_SHEAR_LINKS_VERDICT);
      if (le || v_ed <= v_rd) faults->push_back("links beside \"VEd ≤ VRd,ct\" or VEd ≤ VRd,ct: " + rd_line);
    }
    if (!have_n || d <= 0.0 || h <= 0.0 || (!vmin && rho < 0.0)) return;
    const double dm = d / 100.0, k = std::min(1.0 + std::sqrt(0.2 / dm), 2.0);
    double sigma = -n_ed / 1000.0 / h;
    if (!din) sigma = std::min(sigma, 0.2 * fcd);  // EN: σcp < 0.2 fcd
    const double k1 = din ? 0.12 : rec ? 0.15 : 0.12;
    const double v_min_rec = leicht ? 0.028 : 0.035;
    const double c_rd = eigen_c_rd > 0.0 ? eigen_c_rd : din || !rec || leicht ? 0.15 : 0.18;
    const double term = eta_1 * (vmin ? (rec ? v_min_rec * std::pow(k, 1.5) * std::sqrt(fck)
                                             : 0.0525 / gc * std::sqrt(k * k * k * fck))
                                      : c_rd / gc * k * std::cbrt(rho * fck));
    const double soll = (term + k1 * sigma) * dm * 1000.0;
    Geprueft(I_VRDCT);
    if (leicht) Geprueft(vmin ? I_VRDCT_LC : I_VRDCT_LC_RHO);
    // (Never above the block's V_Rd,max: the strut bounds the member without links too.)
    const bool capped = v_rd_max > 0.0 && std::fabs(v_rd - v_rd_max) < 0.006 && soll > v_rd;
    if (!capped &&
        std::fabs(soll - v_rd) > 0.006 + soll * (vmin ? 0.0 : 0.0005 / rho / 3.0) + k1 * 0.005 / h * dm) {
      char t[300];
      std::snprintf(
          t, sizeof t,
          "VRd,ct = %.2f kN/m printed, from NEd = %.2f kN/m, d = %.2f cm, h = %.2f m, η1 = %.4f: %.2f kN/m: ",
          v_rd, n_ed, d, h, eta_1, soll);
      faults->push_back(t + rd_line);
    }
  };
  for (const std::string& l : b.lines) {
    if (Is_Point_Heading(l)) d = -1.0;
    if (Number_After(l, "statische Höhe d = ", &v)) d = v;
    if (l.rfind("Querkraftbemessung (GZT)", 0) == 0) {
      close();
      in = true, le = vmin = have_n = false, v_ed = v_rd = v_rd_max = a_sb = rho = -1.0;
      continue;
    }
    if (!in) continue;
    if (!l.empty() && l[0] != ' ') {
      close();
      in = false;
      continue;
    }
    if (Has(l, "maßgebende Schnittgrößenkombination (max") && Number_After(l, "NEd = ", &n_ed)) have_n = true;
    if (Number_After(l, "maßgebende Bemessungsquerkraft VEd = ", &v)) v_ed = v;
    if (Has(l, "ohne Querkraftbewehrung VRd")) {
      rd_line = l;
      const std::size_t at = l.find(" = ");
      if (at != std::string::npos) v_rd = std::strtod(l.c_str() + at + 3, nullptr);
      vmin = Has(l, "(mit vmin)");
      Number_After(l, "(mit ρl = ", &rho);
    }
    if (Has(l, "VEd ≤ VRd")) le = true;
    if (Number_After(l, "maximalen Querkrafttragfähigkeit VRd,max = ", &v)) v_rd_max = v;
    if (Number_After(l, "Schubbewehrung asb = ", &v)) a_sb = v;
    if (Has(l, "asb = asb,min = ") && Number_After(l, "asb = asb,min = ", &v)) a_sb = v;
  }
  close();
}

// A strut angle given in the options ("Druckstrebenwinkel θ = 59°", printed rounded) that the
// standard's limits changed is said in every shear block: "θ = 45.00° (vorgegeben 59.00°,
// begrenzt auf cot θ = 1.00)", the θ printed that of the cot θ named; a given angle kept is
// printed as given, without the words.
void Check_Given_Angle(const Bericht& b, std::vector<std::string>* faults) {
  double given = -1.0, v = 0.0;
  for (const std::string& l : b.lines)
    if (l.rfind("Druckstrebenwinkel θ = ", 0) == 0 && Number_After(l, "Druckstrebenwinkel θ = ", &v))
      given = v;
  if (given <= 0.0) return;
  constexpr double grad = 180.0 / 3.14159265358979323846;
  for (const std::string& l : b.lines) {
    if (l.rfind("  Druckstrebenwinkel θ = ", 0) != 0 || !Number_After(l, "Druckstrebenwinkel θ = ", &v))
      continue;
    Geprueft(I_GIVEN_ANGLE);
    double vorgabe = 0.0, cot = 0.0;
    const bool said =
        Number_After(l, "(vorgegeben ", &vorgabe) && Number_After(l, "begrenzt auf cot θ = ", &cot);
    if (std::fabs(v - given) > 0.5) {
      if (!said || std::fabs(vorgabe - given) > 0.5 || cot <= 0.0 ||
          std::fabs(std::atan(1.0 / cot) * grad - v) > 0.3)
        faults->push_back("a given strut angle changed by the limits without saying so: " + l);
    } else if (Has(l, "begrenzt auf cot θ")) {
      faults->push_back("a given strut angle kept, but said to be limited: " + l);
    }
  }
}

// A wall thinner than a slab with shear reinforcement may be (DIN 1045-1 13.3.1 (1): 20 cm with
// links; EN 1992-1-1 9.3.2 (1): 200 mm) has no point with links that is not "nicht bemessbar".
void Check_Thin_Wall_Links(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const double h = Wall_Thickness(b);
  if (h <= 0.0 || h >= 20.0 - 1e-9) return;
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    const Querkraftblock q = Shear_Block_Of(p);
    if (q.asb <= 0.005) continue;
    Geprueft(I_THIN_WALL_LINKS);
    bool gesagt = false;
    for (const std::string& l : p.lines) gesagt = gesagt || Has(l, "nicht bemessbar");
    if (!gesagt)
      faults->push_back(p.titel + ": links in a wall of h = " + std::to_string(h).substr(0, 5) +
                        " cm < 20 cm, not \"nicht bemessbar\": " + q.text);
  }
}

// The annex list of EN 1992-1-1 names the form and the value of the shear rules the design
// applies (the ones the V_Rd,ct and V_Rd,max checks above reproduce):
//   6.2.2 (1): C_Rd,c = 0.18/γc, k1 = 0.15 recommended, 0.15/γc and 0.12 German annex; v_min
//   = 0.035 k^1.5 √f_ck = 0.0525/γc k^1.5 √f_ck (γc = 1.5) recommended, (6.3aDE) 0.0525/γc
//   (d ≤ 600 mm) and 0.0375/γc (d > 800 mm) German annex, on one line or two;
//   6.2.3 (3): ν1 = 0.6 (1 − f_ck/250) recommended, ν1 = 0.75 ν2 (NDP, no (1 − f_ck/250)) German.
void Check_Annex_Lines(const Bericht& b, std::vector<std::string>* faults) {
  if (b.norm != N_EC2_EMPFEHLUNG && b.norm != N_EC2_DEUTSCHLAND) return;
  const bool rec = b.norm == N_EC2_EMPFEHLUNG;
  // A user's own set: the head names it and a block its deviations, "#EC2 6.2.2(1) (Zeile 3, Wert
  // 4) = 0.3 statt 0.15"; its annex list prints the value it deviates to (C_Rd,c, the fourth value
  // of the clause's line).
  const std::string satz = Annex_Set_Name(b);
  if (!Shipped_Set(satz)) {
    Geprueft(I_USER_SET);
    bool block = false;
    int abweichungen = 0;
    for (const std::string& l : b.lines) {
      block = block || Has(l, ("Eigener Satz \"" + satz + "\": Abweichungen von").c_str());
      double neu = 0.0;
      if (!Has(l, " statt ") || !Number_After(l, ") = ", &neu)) continue;
      ++abweichungen;
      if (Has(l, "#EC2 6.2.2(1) (Zeile 3, Wert 4)") && std::fabs(User_Set_C_Rd_c(b) - neu) > 0.0005)
        faults->push_back("a user set's C_Rd,c deviation not the value its annex list prints: " + l);
    }
    if (!block || abweichungen == 0)
      faults->push_back("a user's own set \"" + satz + "\" without the block of its deviations");
    return;
  }
  std::string klausel, vmin_zeilen;
  double v = 0.0;
  for (const std::string& l : b.lines) {
    if (!l.empty() && l[0] != ' ') {
      const std::size_t sp = l.find(' ');
      klausel = l.substr(0, sp);
    }
    if (klausel == "6.2.2(1)") {
      if (Number_After(l, "CRd,c = ", &v)) {
        Geprueft(I_ANNEX_LINES);
        if (std::fabs(v - (rec ? 0.18 : 0.15)) > 0.0005) faults->push_back("annex line of C_Rd,c, not the design's: " + l);
      }
      if (Number_After(l, "k1 = ", &v) && std::fabs(v - (rec ? 0.15 : 0.12)) > 0.0005)
        faults->push_back("annex line of k1, not the design's: " + l);
      if (Has(l, "νmin = ")) {
        vmin_zeilen += l + " / ";
        if (!Has(l, "0.0525") && !Has(l, "0.0375"))
          faults->push_back("annex line of v_min, not the design's form and values: " + l);
      }
    }
    if (klausel == "6.2.3(3)" && Has(l, "ν1 = ")) {
      Geprueft(I_ANNEX_LINES);
      const bool faktor = Has(l, "(1 - fck/250)");
      if (rec ? !(Has(l, "ν1 = 0.600") && faktor) : !(Has(l, "0.75") && !faktor))
        faults->push_back("annex line of ν1, not the design's: " + l);
    }
  }
  // v_min: 0.0525/γc; the German annex's κ1 = 0.0375/γc beyond 800 mm too.
  if (!vmin_zeilen.empty() && (!Has(vmin_zeilen, "0.0525") || (!rec && !Has(vmin_zeilen, "0.0375"))))
    faults->push_back("annex line of v_min, not the design's form and values: " + vmin_zeilen);
}

}  // namespace wall_matrix
