// The bending design by depth: the statically required area from its row's N_Ed, M_Ed, d, x and z;
// the largest reinforcement by the standard or the options; the fire line against its row.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// The statically required area of the table by depth from its row's N_Ed, M_Ed, d, x and z
// (DIN 1045-1 10.2, EN 1992-1-1 6.1, tension reinforcement only): the tension face's force
// F_s = (|M_Ed| − N_Ed (d − h/2)) / z + N_Ed (N_Ed negative in compression) at the steel's
// stress of its strain, ε_s = ε_c2u (d − x) / x, at most ε_su (the strain state of the design:
// the concrete at its crushing strain or the steel at its limit), σ_s = E_s ε_s up to f_yd,
// then rising to f_td at ε_su; A_s = F_s / σ_s on the face that M_Ed puts in tension (M_Ed
// negative: the outer face, "a"), nothing on the other. W1's foot as a 3.6 m cantilever at 40 cm
// (d = 35, x = 5.07, z = 32.89 cm, N_Ed = −63.19 kN/m, M_Ed = −143.59 kNm/m): F_s = (143.59 +
// 63.19 · 0.15) / 0.3289 − 63.19 = 402.2 kN/m, ε_s = 3.5 · 29.93 / 5.07 = 20.66 ‰, σ_s = 434.8 +
// 21.7 · (20.66 − 2.17) / (25 − 2.17) = 452.4 MN/m², A_sba = 402.2 / 45.24 = 8.89 cm²/m.
void Check_Static_Column(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "Bewehrung", "fyk", 5, &head, &row)) return;
  const auto spalte = [&](const std::vector<std::string>& k, const std::vector<std::string>& r,
                          const char* name, double* v) {
    const auto it = std::find(k.begin(), k.end(), name);
    return it != k.end() && Cell_Number(r[it - k.begin()], v);
  };
  double eps_su = 0.0, e_s = 0.0, eps_cu = 0.0, f_yd = 0.0, f_td = 0.0;
  if (!spalte(head, row, "εsu", &eps_su) || !spalte(head, row, "Es", &e_s)) return;
  if (!Head_And_Row(b.lines, "Beton", "fck", 8, &head, &row) || !spalte(head, row, "εc2u", &eps_cu)) return;
  for (const std::string& l : b.lines) {
    Number_After(l, "fyd = fyk / γs = ", &f_yd);
    Number_After(l, "ftd = ftk / γs = ", &f_td);
  }
  const double h = Wall_Thickness(b);
  if (eps_su <= 0.0 || e_s <= 0.0 || f_yd <= 0.0 || f_td < f_yd || h <= 0.0) return;
  eps_cu = std::fabs(eps_cu);
  const double eps_yd = f_yd / e_s * 1000.0;
  double fctm = 0.0;
  spalte(head, row, "fctm", &fctm);
  // The area that the pair N_Ed, M_Ed needs on the face it puts in tension with the section d, x,
  // z (cm); false where the rule does not reach: no compression zone within d, no moment, the
  // other face in tension, or a steel that does not yield (with a compression zone reaching near
  // d the force is a small difference of large ones, and the stress of a small strain magnifies
  // its rounding). Each value printed to two decimals: d, x and z to 0.005 cm, N and M to 0.005.
  struct Hand {
    double eps, sigma, f_s, soll, tol;
  };
  const auto von_hand = [&](double n, double m, double d, double x, double hebel, bool innen, Hand* r) {
    if (x <= 0.005 || x >= d || hebel <= 0.0 || std::fabs(m) < 0.005 || innen != (m > 0.0)) return false;
    r->eps = std::min(eps_su, eps_cu * (d - x) / x);
    if (r->eps < eps_yd) return false;
    r->sigma = f_yd + (f_td - f_yd) * (r->eps - eps_yd) / (eps_su - eps_yd);
    const double biegung = (std::fabs(m) - n * (d - h / 2.0) / 100.0) / (hebel / 100.0);
    r->f_s = biegung + n;
    r->soll = std::max(0.0, r->f_s / r->sigma * 10.0);
    r->tol = 0.02 + r->soll * (0.005 / hebel + 0.01 * 0.005 / x + 0.005);
    return true;
  };
  char t[600];
  // The area is bounded from both sides: the pair printed beside it is the one that needs it (a
  // slender wall's moment printed with its second-order share).
  const auto falsch = [&](const char* wo, double a_i, double a_a, double n, double m, double d, double x, double hebel,
                          bool innen, const Hand& r) {
    const double zug = innen ? a_i : a_a;
    if (zug >= r.soll - r.tol && zug <= r.soll + r.tol) return;
    std::snprintf(t, sizeof t,
                  "the statically required area %s: Asbi = %.2f, Asba = %.2f cm²/m; N_Ed = %.2f, M_Ed = %.2f, "
                  "d = %.2f, x = %.2f, z = %.2f cm give F_s = %.2f kN/m at σ_s = %.1f MN/m² (ε_s = %.2f ‰): %.2f "
                  "cm²/m on the face %s",
                  wo, a_i, a_a, n, m, d, x, hebel, r.f_s, r.sigma, r.eps, r.soll, innen ? "i" : "a");
    faults->push_back(t);
  };
  for (const Tabelle& tab : tabellen) {
    if (tab.abschnitt != "Biege- und Schubbemessung (GZT)" || !tab.Hat("Asbi") || !tab.Hat("z (cm)"))
      continue;
    for (const Tabellenzeile& r : tab.zeilen) {
      double z = 0.0, a_i = 0.0, a_a = 0.0, d = 0.0, x = 0.0, hebel = 0.0, n = 0.0, m = 0.0;
      if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at("Asbi"), &a_i) ||
          !Cell_Number(r.zelle.at("Asba"), &a_a) || !Cell_Number(r.zelle.at("d"), &d) ||
          !Cell_Number(r.zelle.at("x"), &x) || !Cell_Number(r.zelle.at("z (cm)"), &hebel) ||
          !Cell_Number(r.zelle.at("NEd"), &n) || !Cell_Number(r.zelle.at("MEd"), &m))
        continue;
      // The row's N_Ed, M_Ed and section are those of the face with the larger statically
      // required area (where both are alike, of the face with the larger total area, the inner
      // one where those are equal too): that face's area is checked where M_Ed puts it in
      // tension.
      double s_i = 0.0, s_a = 0.0;
      if (!Cell_Number(r.zelle.at("Asi"), &s_i) || !Cell_Number(r.zelle.at("Asa"), &s_a)) continue;
      const bool innen = std::fabs(a_i - a_a) > 0.005 ? a_i > a_a : s_i >= s_a;
      Hand hand{};
      if ((a_i > 0.005 && a_a > 0.005) || !von_hand(n, m, d, x, hebel, innen, &hand)) continue;
      const double zug = innen ? a_i : a_a;
      Geprueft(I_STATIC_COLUMN);
      // The minimum of a stretched cross-section under a Eurocode set (EN 1992-1-1, 9.2.1.1 (1):
      // ρ = 0.26 f_ctm / f_yk ≥ 0.0013, b = 1 m, d of the row; with f_yd = f_yk / 1.15 as well,
      // the value the design once took) stands in the minimum's column, never in this one.
      const double f_yk = f_yd * 1.15;
      bool kreuz_gleich = false;
      double kreuz = 0.0;
      for (const double f_y : {f_yk, f_yd}) {
        kreuz = 100.0 * d * std::max(0.26 * fctm / f_y, 0.0013);
        if ((kreuz_gleich = std::fabs(zug - kreuz) <= 0.0051 + 0.0001 * kreuz)) break;
      }
      if (zug - hand.soll > hand.tol && fctm > 0.0 && kreuz_gleich) {
        std::snprintf(
            t, sizeof t,
            "the statically required area at z = %.2f m holds the cross-section minimum "
            "0.26 f_ctm / f_y b d = %.2f cm²/m where the forces need %.2f (N_Ed = %.2f, M_Ed = %.2f): Asbi "
            "= %.2f, "
            "Asba = %.2f cm²/m",
            z, kreuz, hand.soll, n, m, a_i, a_a);
        faults->push_back(t);
      } else {
        char wo[40];
        std::snprintf(wo, sizeof wo, "at z = %.2f m", z);
        falsch(wo, a_i, a_a, n, m, d, x, hebel, innen, hand);
      }
    }
    break;
  }
  // The check points' bending design: each face that needs steel with the combination printed
  // for it, "(max Asbi)" or "(max Asba)" and its section "zu Asbi: d = …, x = …, z = …" where the
  // faces have their own, else the one "(max Asb)" and its section; read in the point's block
  // "Biegebemessung (GZT)" up to its line of the basic reinforcement (or of the shear design).
  struct Paar {
    bool kraefte = false, schnitt = false;
    double n = 0.0, m = 0.0, d = 0.0, x = 0.0, hebel = 0.0;
  };
  const auto seite = [](const std::string& l, const char* i, const char* a) { return Has(l, i) ? 1 : Has(l, a) ? 2 : 0; };
  for (const Abschnitt& punkt : Point_Sections(b.lines)) {
    const std::string& ort = punkt.titel;
    Paar paare[3];  // the point's ("(max Asb)"), the inner face's, the outer face's
    double a_i = -1.0, a_a = -1.0;
    for (const std::string& l : Block_Lines(punkt, "Biegebemessung (GZT)")) {
      double v = 0.0;
      if (Has(l, "Grundbewehrung") || Has(l, "Querkraftbemessung (GZT)")) break;
      if (Has(l, "maßgebende Schnittgrößenkombination (max Asb")) {
        Paar& p = paare[seite(l, "(max Asbi)", "(max Asba)")];
        p.kraefte = Number_After(l, "NEd = ", &p.n) && Number_After(l, "MEd = ", &p.m);
      } else if (Number_After(l, "statisch erforderliche Bewehrung Asbi = ", &v)) {
        a_i = v;
        if (!Number_After(l, "Asba = ", &a_a)) a_a = -1.0;
      } else if (Has(l, "Druckzonendicke x = ")) {
        Paar& p = paare[0];
        p.schnitt = Number_After(l, "statische Höhe d = ", &p.d) && Number_After(l, "Druckzonendicke x = ", &p.x) &&
                    Number_After(l, "innerer Hebelarm z = ", &p.hebel);
      } else if (const int f = seite(l, "zu Asbi: d = ", "zu Asba: d = "); f > 0) {
        Paar& p = paare[f];
        p.schnitt = Number_After(l, ": d = ", &p.d) && Number_After(l, "  x = ", &p.x) && Number_After(l, "  z = ", &p.hebel);
      }
    }
    const double flaeche[2] = {a_i, a_a};
    for (int f = 0; f < 2; ++f) {
      if (flaeche[f] < 0.005) continue;
      const bool eigene = paare[1 + f].kraefte || paare[1 + f].schnitt;
      const Paar& p = eigene ? paare[1 + f] : paare[0];
      // (Where both faces need steel, one of them may be the compression reinforcement of a
      // combination: a face is checked by the single-face rule only where the other needs no
      // steel, or where each face's own combination stretches it.)
      Hand hand{};
      if (flaeche[1 - f] >= 0.005 && !(eigene && paare[1].m > 0.0 && paare[2].m < 0.0)) continue;
      if (!p.kraefte || !p.schnitt) {
        faults->push_back("the statically required area " + std::string(f == 0 ? "Asbi" : "Asba") +
                          " without the forces and section of its combination: " + ort);
        continue;
      }
      if (!von_hand(p.n, p.m, p.d, p.x, p.hebel, f == 0, &hand)) continue;
      Geprueft(I_STATIC_COLUMN);
      falsch(("at the check point \"" + ort + "\"").c_str(), a_i, a_a, p.n, p.m, p.d, p.x, p.hebel, f == 0, hand);
    }
  }
}

// The largest vertical reinforcement wherever the report prints it ("max As = r Ac = A cm2/m
// (clause)": the note under a table, a check point's flag, the closing): DIN 1045-1, 13.1.1 (4):
// 0.08 A_c; DIN EN 1992-1-1, 9.6.2 (1) with the annex (walls): 0.04 A_c; the options' max ρ
// ("maximaler (rechnerischer) Bewehrungsgrad: max ρ = 8.00%") where it is smaller, named so. The
// clause is the wall's standard's, and A = r · h · 100 cm (A_c of one metre of wall, h in cm).
void Check_Max_Reinforcement_Ratio(const Bericht& b, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const bool ec = b.norm == N_EC2_EMPFEHLUNG || b.norm == N_EC2_DEUTSCHLAND;
  double optionen = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "max ρ = ", &optionen)) break;
  const double norm_grad = ec ? 0.04 : 0.08;
  const bool durch_optionen = optionen > 0.1 && optionen / 100.0 < norm_grad;
  const double grad = durch_optionen ? optionen / 100.0 : norm_grad;
  const std::string klausel = durch_optionen ? "max ρ der Bemessungsoptionen"
                              : ec             ? "EN 1992-1-1/NA, 9.6.2(1)"
                                               : "DIN 1045-1, 13.1.1(4)";
  const double h = Wall_Thickness(b);
  static const std::regex max_as("max As = ([0-9.]+) Ac = ([0-9.]+) cm2/m \\(");
  for (const std::string& l : b.lines) {
    std::smatch m;
    if (!std::regex_search(l, m, max_as)) continue;
    // The clause up to its closing parenthesis (it holds parentheses of its own).
    std::size_t k = static_cast<std::size_t>(m.position(0) + m.length(0));
    int tiefe = 1;
    std::string genannt;
    for (; k < l.size() && tiefe > 0; ++k) {
      tiefe += l[k] == '(' ? 1 : l[k] == ')' ? -1 : 0;
      if (tiefe > 0) genannt += l[k];
    }
    Geprueft(I_MAX_REINFORCEMENT_RATIO);
    const double r = std::stod(m[1]), A = std::stod(m[2]);
    if (genannt != klausel || std::fabs(r - grad) > 1e-9)
      faults->push_back("the largest reinforcement not the standard's (" + std::string(klausel) + ", " +
                        std::to_string(grad) + " A_c): " + l);
    if (h > 0.0 && std::fabs(A - r * h * 100.0) > 0.006)
      faults->push_back("the largest reinforcement's area not r A_c of the wall's thickness " + std::to_string(h) +
                        " cm: " + l);
  }
}

// The fire check's largest utilisation ("größte Ausnutzung bei z = ... m ab GOK: ..."), its forces
// ("mit Nfi = ..., Mfi = ..." or "NEd,fi", "MEd,fi" by the Eurocode) and the section of λ ("λ = ...
// mit Asi = ..., Asa = ..."), against the row of the first reinforcement table at that depth (the
// persistent situation's, whose design forces the fire situation scales by η_fi): the moment in
// fire has the sign of the row's M_Ed (the fire acts on the same wall, never reversed), and where
// the fire design raised the steel (the row's A_sfi,i or A_sfi,a above 0) the section of λ is that
// steel, the inner face's on the inner face (the room's side, which the fire heats).
void Check_Fire_Line(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    double z = 0.0;
    if (!Number_After(b.lines[i], "größte Ausnutzung bei z = ", &z)) continue;
    double M_fi = NAN, A_i = NAN, A_a = NAN;
    std::string gelesen = b.lines[i];
    for (std::size_t k = i + 1; k < b.lines.size() && k < i + 5 && b.lines[k].rfind("    ", 0) == 0; ++k) {
      const std::string& l = b.lines[k];
      gelesen += " / " + l;
      double v = 0.0;
      if (Has(l, "mit N") && (Number_After(l, "Mfi = ", &v) || Number_After(l, "MEd,fi = ", &v))) M_fi = v;
      if (Has(l, "λ = ") && Number_After(l, "Asi = ", &v)) A_i = v;
      if (Has(l, "λ = ") && Number_After(l, "Asa = ", &v)) A_a = v;
    }
    const Tabellenzeile* zeile = nullptr;
    for (const Tabelle& t : tabellen) {
      if (!t.Hat("Asfii") || !t.Hat("MEd")) continue;
      for (const Tabellenzeile& r : t.zeilen) {
        double tz = 0.0;
        if (Cell_Number(r.zelle.at("z"), &tz) && std::fabs(tz - z) < 0.001) {
          zeile = &r;
          break;
        }
      }
      if (zeile) break;
    }
    if (zeile == nullptr) continue;
    double M_Ed = 0.0, fi_i = 0.0, fi_a = 0.0;
    if (!std::isnan(M_fi) && Cell_Number(zeile->zelle.at("MEd"), &M_Ed) && std::fabs(M_fi) >= 0.01 &&
        std::fabs(M_Ed) >= 0.01) {
      Geprueft(I_FIRE_MOMENT_SIGN);
      if ((M_fi > 0.0) != (M_Ed > 0.0))
        faults->push_back("the fire line's moment against the sign of its row's M_Ed " + zeile->zelle.at("MEd") + ": " +
                          gelesen);
    }
    if (!std::isnan(A_i) && !std::isnan(A_a) && Cell_Number(zeile->zelle.at("Asfii"), &fi_i) &&
        Cell_Number(zeile->zelle.at("Asfia"), &fi_a) && (fi_i > 0.005 || fi_a > 0.005)) {
      Geprueft(I_FIRE_FACES);
      if (std::fabs(A_i - fi_i) > 0.001 || std::fabs(A_a - fi_a) > 0.001)
        faults->push_back("the fire line's section of λ not the fire steel of its row (Asfi,i " + zeile->zelle.at("Asfii") +
                          ", Asfi,a " + zeile->zelle.at("Asfia") + "): " + gelesen);
    }
  }
}

}  // namespace wall_matrix
