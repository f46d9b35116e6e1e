// Masonry: the shear strength and the plate shear's resistance, N_Rd by depth and in the
// limit-load check, the slenderness limit in the verdict, the limit-load method's conditions, the
// failed closing naming the check that governs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "wall_matrix.h"
#include "wallcalc/masonry_records.h"

namespace wall_matrix {

// The plate shear's characteristic strength at the check points, from the block's printed N_Ed
// and A_c (σ_d = |N_Ed| / A_c; 1 kN per cm² is 10 MN/m²) and the material table's f_vk0 ("---":
// none) and f_b, for head joints filled with mortar:
//   DIN 1053-100, 9.9.5 and DIN EN 1996-1-1/NA, NCI zu 6.2: f_vk = f_vk0 + 0.6 σ_Dd, no cap
//   (the German annex's out-of-plane shear has none);
//   EN 1996-1-1, 3.6.2 (3), (3.5) with the recommended values: f_vk = f_vk0 + 0.4 σ_d
//   ≤ 0.065 f_b (the program's text: "fvk ≤ 0.065 fb"), and where the cap governs f_vk is it.
// DIN 1053-100, thin wall, foot: N_Ed = 15.30 kN/m, A_c = 1400 cm²/m, σ = 0.1093 MN/m²,
// f_vk = 0.22 + 0.6 · 0.1093 = 0.286 MN/m².
void Check_Shear_Strength(const Bericht& b, double fvk0, double fb, std::vector<std::string>* faults) {
  bool filled = false;
  for (const std::string& l : b.lines) filled = filled || (Has(l, "Stoßfugen vermörtelt") && !Has(l, "unvermörtelt"));
  if (!filled) return;
  const bool empfehlung = b.norm == N_EC6_EMPFEHLUNG;
  const double mu = empfehlung ? 0.4 : 0.6;
  double n_ed = 0.0, a_c = -1.0, v = 0.0;
  char t[300];
  for (const std::string& l : b.lines) {
    if (Has(l, "maßgebende Schnittgrößenkombination VEd = ")) {
      a_c = -1.0;
      if (!Number_After(l, "(NEd = ", &n_ed)) n_ed = 0.0;
    }
    if (Has(l, "überdrückte Wandfläche Ac = ") && !Has(l, "Ac ≤ 0") && Number_After(l, "Ac = ", &v)) a_c = v;
    if (a_c <= 0.0 || !Number_After(l, "charakteristische Schubfestigkeit fvk = ", &v)) continue;
    const double sigma = std::fabs(n_ed) / a_c * 10.0;
    const double linear = fvk0 + mu * sigma;
    const double cap = 0.065 * fb;
    const bool capped = empfehlung && cap < linear;
    const double soll = capped ? cap : linear;
    Geprueft(empfehlung ? (capped ? I_FVK_CAP : I_FVK_04) : I_FVK_06);
    // f_vk has three decimals, N_Ed two, A_c three; f_b two (the cap: ±0.065 · 0.005).
    if (std::fabs(v - soll) > 0.0006 + mu * 0.005 / a_c * 10.0 + (capped ? 0.0004 : 0.0)) {
      std::snprintf(t, sizeof t, "fvk = %.3f printed, %s = %.4f (fvk0 = %.2f, NEd = %.2f kN/m, Ac = %.3f cm2/m)", v,
                    capped ? "0.065 fb" : (empfehlung ? "fvk0 + 0.4 σ" : "fvk0 + 0.6 σ"), soll, fvk0, n_ed, a_c);
      faults->push_back(t);
    }
    a_c = -1.0;
  }
}

// The masonry's plate shear resistance from the block's printed f_vk and compressed area A_c and
// the partial factor γM: DIN 1053-100 9.9.5 (Eq. (69)), DIN EN 1996-1-1/NA NCI zu 6.2:
// V_Rd = f_vk A_c / (γM c), c = 1.5 for a rectangle; EN 1996-1-1 6.2 (6.13) with the recommended
// values: V_Rd = f_vd t l_c = f_vk A_c / γM. DIN 1053-100, thin wall, head: 0.220 · 0.14 / (1.5 ·
// 1.5) · 1000 = 13.69 kN/m.
void Check_Plate_Shear(const Bericht& b, std::vector<std::string>* faults) {
  if (!b.mauerwerk) return;
  const double c = b.norm == N_EC6_EMPFEHLUNG ? 1.0 : 1.5;
  double gm = -1.0, a_c = -1.0, fvk = -1.0, v = 0.0;
  char t[400];
  for (const std::string& l : b.lines) {
    if (Number_After(l, "Materialsicherheitsbeiwert: γM = ", &v) && gm < 0.0) gm = v;
    if (Has(l, "Nachweis für Schubbeanspruchung (Plattenschub)")) a_c = fvk = -1.0;
    if (Has(l, "überdrückte Wandfläche Ac = ") && !Has(l, "Ac ≤ 0") && Number_After(l, "Ac = ", &v)) a_c = v;
    if (Number_After(l, "charakteristische Schubfestigkeit fvk = ", &v)) fvk = v;
    if (!Number_After(l, "aufnehmbare Kraft VRd = ", &v) || a_c <= 0.0 || fvk < 0.0 || gm <= 0.0) continue;
    Geprueft(I_PLATE_SHEAR);
    // f_vk three decimals, A_c three, V_Rd two.
    const double soll = fvk * a_c / 10.0 / (gm * c);
    if (std::fabs(v - soll) > 0.0005 * a_c / 10.0 / (gm * c) + 0.006) {
      std::snprintf(t, sizeof t, "plate shear VRd = %.2f, but fvk Ac / (γM c) = %.3f · %.3f / (%.2f · %.1f) = %.2f kN/m: %s",
                    v, fvk, a_c / 1e4, gm, c, soll, l.c_str());
      faults->push_back(t);
    }
    a_c = fvk = -1.0;
  }
}

// The masonry's resistances by depth and in the limit-load check, from the material table's
// f_d and the wall's thickness t:
//   EN 1996-1-1 6.1.2.1 (6.2), DIN 1053-100 9.9.1: N_Rd = Φ t f_d (the table prints it with the
//   sign of N_Ed); a Φ ≤ 0 gives no resistance: N_Rd 0, no utilisation ("--") and the row says
//   "φ ≤ 0";
//   EN 1996-3 Annex C (C.1) with the recommended values: N_Ed,max ≤ N_Rd = t f_d / 3;
//   DIN EN 1996-3/NA, NCI zu Anhang C, and DIN 1053-100: N_Ed,sup ≤ N_Rd = 0.33 f_d t.
// The thick wall of W3 under the recommended values (t = 0.40 m, SFK 12, LM36: f_d = 3.40 / 1.5
// = 2.267): t f_d / 3 = 0.40 · 2266.7 / 3 = 302.22 kN/m; under the German annex, clay units
// in mortar group I (f_d = 1.417 in its material table): 0.33 · 1416.7 · 0.40 = 187.00 kN/m.
void Check_Masonry_Table(const Bericht& b, const std::vector<Tabelle>& tabellen,
                         std::vector<std::string>* faults) {
  std::vector<std::string> head, row;
  if (!Head_And_Row(b.lines, "SFK", "MG", 10, &head, &row)) return;
  const auto it = std::find(head.begin(), head.end(), "fd");
  double fd = 0.0;
  if (it == head.end() || !Cell_Number(row[it - head.begin()], &fd)) return;
  const double d_wand = Wall_Thickness(b) / 100.0;
  if (d_wand <= 0.0) return;
  char s[400];
  for (const Tabelle& tab : tabellen) {
    if (!tab.Hat("φ") || !tab.Hat("NRd")) continue;
    // The thickness of each row: with a thinner upper wall its d_v above the step and in the
    // step's first row (its upper side), d below.
    bool an_stufe = false;
    for (const Tabellenzeile& z : tab.zeilen) {
      double tiefe = 0.0, t = d_wand;
      if (b.d_oben > 0.0 && tab.Hat("z") && Cell_Number(z.zelle.at("z"), &tiefe)) {
        const bool stufe = std::fabs(tiefe - b.z_stufe) < 0.004;
        if (tiefe < b.z_stufe - 0.004 || (stufe && !an_stufe)) t = b.d_oben / 100.0;
        an_stufe = stufe;
      }
      double phi = 0.0, n_rd = 0.0;
      if (!Cell_Number(z.zelle.at("φ"), &phi) || !Cell_Number(z.zelle.at("NRd"), &n_rd)) continue;
      // A point where the check did not run says so ("nicht geführt !") and has no values.
      if (Has(z.marke, "nicht geführt")) continue;
      Geprueft(I_TABLE_NRD);
      if (phi <= 0.0) {
        if (std::fabs(n_rd) > 0.005 || !Has(z.marke, "φ ≤ 0") ||
            (tab.Hat("U") && !Undetermined(z.zelle.at("U"))))
          faults->push_back("a row with φ ≤ 0 not marked so, or with a resistance or a utilisation: " +
                            z.text);
        continue;
      }
      const double soll = phi * t * fd * 1000.0;
      if (std::fabs(std::fabs(n_rd) - soll) > 0.0005 * t * fd * 1000.0 + phi * t * 5.0 + 0.01) {
        std::snprintf(s, sizeof s, "the table's NRd = %.2f, but φ t fd = %.3f · %.2f · %.2f = %.2f kN/m: %s",
                      n_rd, phi, t, fd, soll, z.text.c_str());
        faults->push_back(s);
      }
    }
  }
  const double t = d_wand;  // (the limit-load method takes no wall with a thinner upper wall)
  double v = 0.0;
  for (const std::string& l : b.lines) {
    if (!Has(l, "maximale Normalkraft NEd,sup = ") || !Number_After(l, "NRd = ", &v)) continue;
    Geprueft(I_LIMIT_LOAD_NRD);
    const double faktor = b.norm == N_EC6_EMPFEHLUNG ? 1.0 / 3.0 : 0.33;
    const double soll = faktor * t * fd * 1000.0;
    if (std::fabs(v - soll) > faktor * t * 5.0 + 0.01) {
      std::snprintf(s, sizeof s, "limit load NRd = %.2f, but %.4f t fd = %.4f · %.2f · %.2f = %.2f kN/m: %s",
                    v, faktor, faktor, t, fd, soll, l.c_str());
      faults->push_back(s);
    }
  }
}

// Masonry beyond its slenderness limit is not designable: λ = h_k / d ≤ 25 (DIN 1053-100), h_ef /
// t_ef ≤ 27 (EN 1996-1-1 5.5.1.4 (2), the German annex alike); such a wall never ends
// "gewährleistet". W3 at 11.5 cm and h_k 3.00 m: λ = 26.09 > 25. (A thinner upper wall's h_k/d_v
// is a slenderness of the wall as well.)
void Check_Masonry_Slenderness(const Bericht& b, std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_MASONRY_SLENDERNESS) || !b.mauerwerk) return;
  const double grenze = b.norm == N_DIN1053 ? 25.0 : 27.0;
  double lambda = 0.0, v = 0.0;
  for (const std::string& l : b.lines)
    if ((Number_After(l, "Schlankheit λ = ", &v) || Number_After(l, "hk/d = ", &v) || Number_After(l, "hk/dv = ", &v)) &&
        !Has(l, "l0/i"))
      lambda = std::max(lambda, v);
  if (lambda <= 0.0) return;
  Geprueft(I_MASONRY_SLENDERNESS);
  if (lambda <= grenze + 0.005) return;
  for (const std::string& l : Closing(b.lines))
    if (Has(l, "gewährleistet") && !Has(l, "nicht"))
      faults->push_back("λ = " + std::to_string(lambda) + " beyond the limit " + std::to_string(grenze) +
                        ", yet the closing reads: " + l);
}

// The simplified limit-load method holds for soil pressure alone (DIN 1053-100 8.9.5 (2), EN 1996-3
// Annex C with the German annex): a load on the ground within reach of at most 5 kN/m² of any kind
// (their sum where they overlap) and no hydrostatic pressure. Outside these conditions no limit-load
// point shows a proof.
void Check_Limit_Load_Conditions(const Bericht& b, std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_LIMIT_LOAD_CONDITIONS) || !b.mauerwerk) return;
  double summe = 0.0, groesste = 0.0;
  for (const Kopf_Auflast& a : Head_Surcharges(b))
    summe += std::max(0.0, a.q), groesste = std::max(groesste, a.q);
  const double hc = Head_Value(b, "Anschütthöhe hc = "),
               zw = Head_Value(b, "anstehendes Grundwasser bei zw = ");
  const bool wasser = zw >= 0.0 && hc > 0.0 && zw < hc - 0.005;
  const bool auflast = groesste > 5.005 || summe > 5.005;
  for (const Abschnitt& p : Point_Sections(b.lines)) {
    if (p.titel.rfind("Grenzlastnachweis ", 0) != 0 || Has(p.titel, "(vereinfacht)")) continue;
    Geprueft(I_LIMIT_LOAD_CONDITIONS);
    if (!wasser && !auflast) continue;
    bool nicht = false, erbracht = false;
    for (const std::string& l : p.lines) {
      nicht = nicht || Has(l, "Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt");
      erbracht = erbracht || Has(l, "Nachweis erbracht");
    }
    if (!nicht || erbracht)
      faults->push_back(p.titel + ": a limit-load proof" +
                        (auflast ? " with a surcharge above 5 kN/m²" : "") +
                        (wasser ? " with ground water in the backfill" : "") +
                        (erbracht ? " printed as met" : ", its conditions not refused"));
  }
}

// The failed masonry closing names each failed check where the report shows it failing most:
// every reason "Grund: <check> bei z = <z> m nicht erfüllt" stands at a printed block of that check
// (a stepped wall's buckling check by its part) that shows it failed, and no printed block of that
// check fails more, by one order: a failure without a ratio (a check that cannot be made, or U ≥
// 10) before every ratio; of two without a ratio, the smaller φ where both print one, else the
// larger eccentricity; else the larger U. A wall refused in compression at the head (e_d = 0.167 m,
// φ = −0.111) and at z = 0.19 m (e_d = 0.168 m, φ = −0.120) names the compression at 0.19 m. The
// serviceability's reason alike, among the planned eccentricities. (The slenderness beyond its
// limit is named by itself.)
void Check_Masonry_First_Failure(const Bericht& b, std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_MASONRY_FIRST_FAILURE) || !b.mauerwerk) return;
  static const std::regex grund_bei("^\\s*Grund: (.+) bei z = (-?[0-9.]+) m nicht erfüllt");
  static const std::regex tiefe("z = (-?[0-9.]+) m");
  std::smatch m;
  const std::vector<std::string> closing = Closing(b.lines);
  for (const bool serviceability : {false, true}) {
    // The reasons after the verdict of its kind (beside a wall's slenderness limit every failed
    // check).
    std::vector<std::pair<std::string, std::string>> reasons;
    bool in = false;
    for (const std::string& l : closing) {
      if (Has(l, "Gebrauchstauglichkeit   nicht") || Has(l, "Standsicherheit   nicht"))
        in = Has(l, serviceability ? "Gebrauchstauglichkeit" : "Standsicherheit");
      else if (in && std::regex_search(l, m, grund_bei) && m[1].str() != "Begrenzung der Schlankheit" &&
               !Has(l, "(Schlankheit"))
        reasons.emplace_back(m[1].str(), m[2].str());
    }
    if (reasons.empty()) continue;
    // A failed check as printed: its name (with a stepped wall's part), depth, φ and eccentricity
    // where printed (NaN where not), U (HUGE_VAL: no ratio), the thickness its block takes (cm: a
    // part line's at a facing's step, else the upper wall's above the step, the wall's below).
    struct Versagen {
      std::string check, z;
      double phi, e, u, d;
      std::string teil = "";  // a check at a facing's step: the part its block names (" der Oberwand" ...)
    };
    const double d_wand = Wall_Thickness(b);
    const auto dicke = [&](const std::string& z, double teil) {
      if (teil > 0.0) return teil;
      return b.d_oben > 0.0 && std::stod(z) < b.z_stufe - 0.004 ? b.d_oben : d_wand;
    };
    std::vector<Versagen> liste;
    // The head's depth, where the limit load below the ceiling stands (its heading names none).
    std::string kopf;
    for (const Abschnitt& p : Point_Sections(b.lines))
      if (Has(p.titel, "am Wandkopf (z = ") && std::regex_search(p.titel, m, tiefe)) kopf = m[1].str();
    for (const Abschnitt& p : Point_Sections(b.lines)) {
      const bool stand = p.titel.rfind("Standsicherheitsnachweise ", 0) == 0;
      const bool knick = p.titel.rfind("Knicksicherheitsnachweis ", 0) == 0;
      const bool eigen = p.titel.rfind("Maßgebender Nachweis ", 0) == 0;
      if ((!stand && !knick && !eigen) || !std::regex_search(p.titel, m, tiefe)) continue;
      const std::string pz = m[1].str();
      std::string check = knick ? "Knicksicherheitsnachweis" : "";
      double phi = NAN, e = NAN, teil = 0.0;
      std::string teil_name;
      bool fest = knick;  // a buckling check's lines name no other check
      for (const std::string& l : p.lines) {
        if (l.empty()) continue;
        // A check's name is its heading: indented under the point, the eccentricity's heading at
        // the margin (its own lines, indented, belong to it); a block of its own holds the checks
        // of its depth, each under its heading (a buckling check's lines stand at its heading's
        // indent).
        std::string neu;
        if (l.rfind("Nachweis der planmäßigen Exzentrizitäten", 0) == 0) neu = l;
        else if (eigen && (l.rfind("  Nachweis ", 0) == 0 || l == "  Knicksicherheitsnachweis" ||
                           l.rfind("  Begrenzung der Schlankheit", 0) == 0))
          neu = l.substr(2);
        else if (!eigen && !fest && l.rfind("  ", 0) == 0 && l.size() > 2 && l[2] != ' ' &&
                 check.rfind("Nachweis der planmäßigen", 0) != 0)
          neu = l.substr(2);
        if (!eigen && !fest && l.rfind("  Nachweis ", 0) == 0) neu = l.substr(2);
        if (!neu.empty()) {
          check = neu;
          phi = e = NAN;
          teil = 0.0;
          teil_name.clear();
          fest = fest || check.rfind("Knicksicherheitsnachweis", 0) == 0;
        }
        // A stepped wall's buckling check names its part.
        if (check.rfind("Knicksicherheitsnachweis", 0) == 0) {
          if (Has(l, "Oberwand d")) check = "Knicksicherheitsnachweis der Oberwand";
          if (Has(l, "Wand in voller Dicke d")) check = "Knicksicherheitsnachweis der Wand in voller Dicke";
        }
        double v = 0.0;
        // (a part line at a facing's step, or a stepped wall's buckling part)
        if (Number_After(l, "Oberwand dv = ", &v) || Number_After(l, "Wand in voller Dicke d = ", &v)) {
          teil = v;
          teil_name = Has(l, "Oberwand dv = ") ? " der Oberwand" : " der Wand in voller Dicke";
        }
        if (Number_After(l, "Abminderungsfaktor φ = ", &v)) phi = v;
        if (Has(l, "ausmitte e") && Number_After(l, " = ", &v)) e = v;
        if (!Failed_Check(l) || Has(l, "nicht zugelassen") || check.empty() ||
            (check.rfind("Nachweis der planmäßigen Exzentrizitäten", 0) == 0) != serviceability)
          continue;
        double u = HUGE_VAL;
        if (Number_After(l, "Ausnutzung U = ", &u) && Has(l, "> 10")) u = HUGE_VAL;
        // (a buckling check's part is in its name)
        liste.push_back({check, pz, phi, e, u, dicke(pz, teil),
                         check.rfind("Knicksicherheitsnachweis", 0) == 0 ? "" : teil_name});
      }
    }
    // The limit load at its points (below the ceiling at the head's depth), and in a block of its
    // own: its failure a line or two below its heading (the arch model's "nicht gewährleistet"
    // ends a point's section for Point_Sections, so the lines are read as they stand).
    for (std::size_t i = 0; i < b.lines.size() && !serviceability; ++i) {
      const std::string& h = b.lines[i];
      const bool eigen = h.rfind("Maßgebender Nachweis ", 0) == 0 && i + 1 < b.lines.size() &&
                         b.lines[i + 1].find("Grenzlastnachweis") != std::string::npos;
      if (!eigen && (h.rfind("Grenzlastnachweis ", 0) != 0 || Has(h, "(vereinfacht)"))) continue;
      std::string pz;
      if (Has(h, "unterhalb der Kellerdecke")) pz = kopf;
      else if (std::regex_search(h, m, tiefe)) pz = m[1].str();
      if (pz.empty()) continue;
      for (std::size_t k = i + 1; k < b.lines.size() && k <= i + 4 && (k == i + 1 || !Is_Point_Heading(b.lines[k])); ++k) {
        const std::string& l = b.lines[k];
        if (!Failed_Check(l)) continue;
        double u = HUGE_VAL;
        if (!Number_After(l, "Ausnutzung U = ", &u)) u = HUGE_VAL;
        liste.push_back({"Grenzlastnachweis", pz, NAN, NAN, u, d_wand});
        break;
      }
    }
    if (liste.empty()) continue;
    Geprueft(I_MASONRY_FIRST_FAILURE);
    // Whether a fails more than c, by the program's one order of the masonry checks
    // (Kellerwand_Mw_Seite_Gilt_Vor) on the printed values: a failure without a ratio before every
    // ratio, of those the smaller φ, else the larger e/d (the thickness at the block), then the
    // larger e; else the larger utilisation (two ratios printed alike are alike: the forces that
    // part them are not printed as the order reads them).
    const auto seite = [](const Versagen& a) {
      MwSeite s{a.u == HUGE_VAL ? -1.0 : a.u, {0.0, 0.0, 0.0}, a.phi};
      if (a.u == HUGE_VAL && !std::isnan(a.e)) s.mass[0] = a.d > 0.0 ? a.e / (a.d / 100.0) : a.e, s.mass[1] = a.e;
      return s;
    };
    const auto mehr = [&](const Versagen& a, const Versagen& c) {
      return Kellerwand_Mw_Seite_Gilt_Vor(seite(a), seite(c));
    };
    // A block's check is the reason's (its heading may go on in parentheses: "(Plattenschub)").
    // A check at a facing's step is named by the part its block names.
    const auto ist = [](const Versagen& v, std::string name) {
      if (!v.teil.empty()) {
        if (name.size() < v.teil.size() || name.compare(name.size() - v.teil.size(), v.teil.size(), v.teil) != 0)
          return false;
        name.resize(name.size() - v.teil.size());
      }
      return v.check.rfind(name, 0) == 0 &&
             (v.check.size() == name.size() || v.check.compare(name.size(), 2, " (") == 0);
    };
    for (const auto& [name, z] : reasons) {
      // The failed blocks of the named check: the worst at the reason's depth, and any worse.
      const Versagen* dort = nullptr;
      for (const Versagen& v : liste)
        if (ist(v, name) && v.z == z &&
            (dort == nullptr || mehr(v, *dort)))
          dort = &v;
      if (dort == nullptr) {
        faults->push_back("the masonry closing names " + name + " at " + z + " m, where no printed block shows it failed");
        continue;
      }
      for (const Versagen& v : liste)
        if (ist(v, name) && mehr(v, *dort)) {
          faults->push_back("the masonry closing names " + name + " at " + z + " m; it fails more at " + v.z + " m");
          break;
        }
    }
  }
}

}  // namespace wall_matrix
