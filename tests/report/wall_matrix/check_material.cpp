// The material values printed are the values the checks used: the grade's f_ctm and E_cm by the
// standards' formulas, the design strengths and the head's values from the material table, and
// the checks that take the material table's values (the shear block, its verdicts and angle, the
// masonry's shear strength).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// The grade's tensile strength and modulus of the material table (a catalogue grade, not a free
// concrete, whose values are the user's), by the standard's formulas with f_cm = f_ck + 8
// (DIN 1045-1 Table 9 and 10; EN 1992-1-1 Table 3.1, 11.3.1):
//   f_ctm = 0.30 f_ck^(2/3) (f_ck ≤ 50), lightweight × η1 = 0.40 + 0.60 ρ/2200;
//   DIN 1045-1, 9.1.3: E_cm = α_i · 9500 f_cm^(1/3), α_i = 0.8 + 0.2 f_cm/88 ≤ 1.0;
//   EN 1992-1-1, Table 3.1: E_cm = 22000 (f_cm/10)^0.3;
//   lightweight (DIN 1045-1 9.1.3 (2), EN 1992-1-1 11.3.2): E_lcm = η_E E_cm, η_E = (ρ/2200)².
// C20/25: f_ctm = 0.30 · 20^(2/3) = 2.210; E_cm = 0.8636 · 9500 · 28^(1/3) = 24913.8 (DIN),
// 22000 · 2.8^0.3 = 29962.0 (EN). The row is read by its head: Beton fck α εc2 εc2u nc [ρc] Ecm fctm.
// An old grade of DIN 1045 (7.88), designed by its conversion to the newer standards, keeps
// its own modulus E_b of DIN 1045 (7.88) Table 11 (B15 26000, B25 30000, B35 34000, B45 37000,
// B55 39000 MN/m²), not the newer grade's of the same f_ck; its f_ctm is 0.30 f_ck^(2/3) of
// the f_ck printed (DIN 1045-1 Table 9; EN 1992-1-1 Table 3.1). B25 (f_ck 20): 30000 and 2.210.
void Check_Concrete_Grade(const Bericht& b, std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row)) {
    faults->push_back("concrete material table not found or not one value per column");
    return;
  }
  const std::string& name = row[0];
  char t[300];
  static const std::map<std::string, double> e_b = {
      {"B15", 26000.0}, {"B25", 30000.0}, {"B35", 34000.0}, {"B45", 37000.0}, {"B55", 39000.0}};
  if (const auto alt = e_b.find(name); alt != e_b.end()) {
    // (each cell read as a number, -1 where it is none)
    const auto number = [&](const char* key) {
      const auto k = std::find(head.begin(), head.end(), key);
      double v = -1.0;
      return k != head.end() && Cell_Number(row[k - head.begin()], &v) ? v : -1.0;
    };
    const double fck = number("fck"), ecm = number("Ecm"), fctm = number("fctm");
    Geprueft(I_ECM_OLD_GRADE);
    const double fctm_soll = 0.30 * std::pow(fck, 2.0 / 3.0);
    if (std::fabs(ecm - alt->second) > 0.051 || std::fabs(fctm - fctm_soll) > 0.0006) {
      std::snprintf(t, sizeof t,
                    "%s: Ecm = %.1f, fctm = %.3f printed, Eb of DIN 1045 (7.88) Table 11 = %.0f, 0.30 fck^(2/3) = %.4f",
                    name.c_str(), ecm, fctm, alt->second, fctm_soll);
      faults->push_back(t);
    }
    return;
  }
  const bool leicht = name.rfind("LC", 0) == 0;
  if (!leicht && name.rfind("C", 0) != 0) return;  // a free concrete: the user's values
  const auto value = [&](const char* key) {
    const auto it = std::find(head.begin(), head.end(), key);
    return it == head.end() ? -1.0 : std::stod(row[it - head.begin()]);
  };
  const double fck = value("fck"), ecm = value("Ecm"), fctm = value("fctm");
  const double rho = leicht ? value("ρc") : 2200.0;
  if (rho <= 0.0) {
    faults->push_back("lightweight concrete without its density in the material table");
    return;
  }
  const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
  const double fcm = fck + 8.0;
  const double eta_1 = leicht ? 0.40 + 0.60 * rho / 2200.0 : 1.0;
  const double eta_E = leicht ? (rho / 2200.0) * (rho / 2200.0) : 1.0;
  if (fck <= 50.0) {
    Geprueft(I_FCTM);
    const double soll = 0.30 * std::pow(fck, 2.0 / 3.0) * eta_1;
    if (std::fabs(fctm - soll) > 0.0006) {
      std::snprintf(t, sizeof t, "%s: fctm = %.3f printed, 0.30 fck^(2/3)%s = %.4f", name.c_str(), fctm,
                    leicht ? " η1" : "", soll);
      faults->push_back(t);
    }
  }
  double soll = 0.0;
  if (din) {
    Geprueft(I_ECM_DIN);
    const double alpha_i = std::min(0.8 + 0.2 * fcm / 88.0, 1.0);
    soll = alpha_i * 9500.0 * std::cbrt(fcm) * eta_E;
  } else {
    Geprueft(I_ECM_EC);
    soll = 22000.0 * std::pow(fcm / 10.0, 0.3) * eta_E;
  }
  if (leicht) Geprueft(I_ECM_LIGHTWEIGHT);
  if (std::fabs(ecm - soll) > 0.06) {
    std::snprintf(t, sizeof t, "%s: Ecm = %.1f printed, %s%s = %.2f", name.c_str(), ecm,
                  din ? "αi 9500 fcm^(1/3)" : "22000 (fcm/10)^0.3", leicht ? " ηE" : "", soll);
    faults->push_back(t);
  }
}

}  // namespace

// ---- the material values printed are the values the checks used -----------------------------
void Check_Material(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  char t[300];
  double v = 0.0;
  if (!b.mauerwerk) {
    // Concrete row: grade fck α εc2 εc2u n Ecm fctm; steel row: grade fyk ftk εsu Es.
    const std::vector<std::string> c = Material_Row(b.lines, {"Beton", "fck", "α"});
    const std::vector<std::string> s = Material_Row(b.lines, {"Bewehrung", "fyk", "ftk"});
    if (c.size() < 8 || s.size() < 5) {
      faults->push_back("material table not found");
      return;
    }
    const double fck = std::stod(c[1]), alpha = std::stod(c[2]);
    const double fyk = std::stod(s[1]), ftk = std::stod(s[2]);
    double gc = 0.0, gs = 0.0;
    for (const std::string& l : b.lines) {
      static const std::regex factors("Materialsicherheitsbeiwerte: γc = ([0-9.]+)\\s+γs = ([0-9.]+)");
      std::smatch f;
      if (std::regex_search(l, f, factors)) gc = std::stod(f[1]), gs = std::stod(f[2]);
      // The head's grade and α.
      if (l.rfind(" Beton  ", 0) == 0 && Number_After(l, "αc = ", &v) && (Geprueft(I_HEAD_ALPHA), std::fabs(v - alpha) > 0.005)) {
        std::snprintf(t, sizeof t, "head prints αc = %.2f, the material table %.3f", v, alpha);
        faults->push_back(t);
      }
    }
    if (gc <= 0.0 || gs <= 0.0) {
      faults->push_back("partial factors of the materials not printed");
      return;
    }
    // γc is printed with two decimals: a high-strength grade under DIN 1045-1 (5.3.3 (9)) has
    // γc = 1.5 γ'c, γ'c = 1 / (1.1 − f_ck/500) ≥ 1, so C100/115 prints 1.67 for 1.5/0.9 = 1.6667.
    // Where the standard's factor rounds to the printed one, the checks take the standard's
    // (f_cd = 0.85 · 100 / 1.6667 = 51.00, not 0.85 · 100 / 1.67 = 50.90); every printed f_cd
    // equals α f_ck / γc within the rounding of γc (± 0.005) and its own (± 0.05).
    const bool din = b.norm == N_DIN1045_2001 || b.norm == N_DIN1045_2008;
    if (din && fck > 50.0) {
      const double norm_gc = 1.5 / std::min(1.1 - fck / 500.0, 1.0);
      if (std::fabs(norm_gc - gc) < 0.0051) gc = norm_gc;
    }
    const double fcd = alpha * fck / gc;
    for (const std::string& l : b.lines)
      if (Number_After(l, "fcd = α fck / γc = ", &v)) {
        if (fck > 50.0) Geprueft(I_FCD_GAMMA_C);
        if (std::fabs(v - fcd) > 0.051 + alpha * fck * 0.005 / (gc * gc)) {
          std::snprintf(t, sizeof t, "fcd = %.1f printed, α fck / γc = %.3f · %.1f / %.4f = %.2f: %s", v, alpha, fck, gc,
                        fcd, l.c_str());
          faults->push_back(t);
        }
      }
    // The design strengths of the method paragraph from the table's values: fyd = fyk / γs,
    // ftd = ftk / γs, and the mean strength fcm = fck + 8 MN/m² (DIN 1045-1 Table 9, EN 1992-1-1
    // Table 3.1).
    for (const std::string& l : b.lines) {
      const struct {
        const char* key;
        double value;
      } expected[] = {
                      {"fyd = fyk / γs = ", fyk / gs},
                      {"ftd = ftk / γs = ", ftk / gs},
                      {"fc = fcm = ", fck + 8.0}};
      for (const auto& e : expected)
        if (Number_After(l, e.key, &v) && (Geprueft(I_DESIGN_STRENGTHS), std::fabs(v - e.value) > 0.051)) {
          std::snprintf(t, sizeof t, "%s%.1f printed, the material table gives %.2f: %s", e.key, v, e.value, l.c_str());
          faults->push_back(t);
        }
    }
    Check_Concrete_Grade(b, faults);
    Check_Shear_Block(b, fcd, fck, faults);
    Check_Shear_Verdicts(b, fck, fcd, gc, faults);
    Check_Given_Angle(b, faults);
    Check_Shear_Combinations(b, tabellen, fcd, faults);
    return;
  }
  // Masonry row: SFK MG fk η γM fd EM fbk fvk0 fbt (fbz) [fxk1 fxk2], read by the head's words.
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "SFK", "MG", 10, &head, &row)) {
    faults->push_back("masonry material table not found or not one value per column");
    return;
  }
  const auto value = [&](const char* name) {
    const auto it = std::find(head.begin(), head.end(), name);
    if (it == head.end()) return -1.0;
    const std::string& w = row[it - head.begin()];
    return w == "---" ? -1.0 : std::stod(w);
  };
  const double fk = value("fk"), eta = value("η"), gm = value("γM"), fd = value("fd"), E = value("EM"),
               fbk = value("fbk"), fvk0 = value("fvk0");
  if (fk > 0.0 && eta > 0.0 && gm > 0.0) Geprueft(I_MASONRY_FD);
  if (fk > 0.0 && eta > 0.0 && gm > 0.0 && std::fabs(fd - eta * fk / gm) > 0.006) {
    std::snprintf(t, sizeof t, "material table fd = %.2f, but η·fk/γM = %.3f", fd, eta * fk / gm);
    faults->push_back(t);
  }
  // The head's values and the partial factor of the checks' paragraph are the table's.
  for (const std::string& l : b.lines) {
    const struct {
      const char* key;
      double table;
      double tol;
    } same[] = {{"Mauerwerksdruckfestigkeit fk = ", fk, 0.005}, {"Elastizitätsmodul EM = ", E, 0.05},
                {"Steindruckfestigkeit fbk = ", fbk, 0.005},     {"Haftscherfestigkeit fvk0 = ", fvk0, 0.005},
                {"Materialsicherheitsbeiwert: γM = ", gm, 0.005}};
    for (const auto& s : same)
      if (Number_After(l, s.key, &v) && (Geprueft(I_MASONRY_HEAD), std::fabs(v - s.table) > s.tol)) {
        std::snprintf(t, sizeof t, "%s%.3f printed, the material table %.3f", s.key, v, s.table);
        faults->push_back(t);
      }
  }
  // The compression and buckling checks: N_Rd = Φ · t · f_d (EN 1996-1-1 6.1.2.1 (6.2);
  // DIN 1053-100 9.9.1), with the table's f_d and the wall's thickness.
  double t_m = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "Wanddicke d = ", &v)) {
      t_m = v / 100.0;
      break;
    }
  double phi = -1.0;
  for (const std::string& l : b.lines) {
    if (Number_After(l, "Abminderungsfaktor φ = ", &v)) phi = v;
    if (phi > 0.0 && Number_After(l, "aufnehmbare Kraft NRd = ", &v)) {
      const double expected = phi * t_m * fd * 1000.0;
      // Φ has three decimals (±0.0005), f_d two (±0.005).
      Geprueft(I_MASONRY_NRD);
      if (std::fabs(v - expected) > 0.0005 * t_m * fd * 1000.0 + phi * t_m * 0.005 * 1000.0 + 0.01) {
        std::snprintf(t, sizeof t, "N_Rd = %.2f printed, Φ·t·f_d = %.3f · %.2f · %.2f = %.2f kN/m with the table's f_d",
                      v, phi, t_m, fd, expected);
        faults->push_back(t);
      }
      phi = -1.0;
    }
  }
  Check_Shear_Strength(b, fvk0 < 0.0 ? 0.0 : fvk0, fbk, faults);
}

}  // namespace wall_matrix
