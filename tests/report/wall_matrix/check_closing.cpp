// The closing summary against the points and the tables by depth: the governing value of the
// printed points, the first failure down the wall, the line of what governs the largest
// reinforcement, the depth beyond the largest reinforcement where its zone begins.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

// ---- the closing summary is the governing value of the printed points ------------------------
void Check_Closing_Summary(const Bericht& b, std::vector<std::string>* faults) {
  const std::vector<std::string> closing = Closing(b.lines);
  const std::vector<Abschnitt> points = Point_Sections(b.lines);
  if (!b.mauerwerk) {
    // "maximale Bewehrung Asi = .. Asa = .. asb = .." is the largest row of the summary table by
    // depth ("Zusammenfassung", every result point) and the largest of the check points'
    // summaries.
    std::array<double, 3> table_max{-1.0, -1.0, -1.0}, point_max{-1.0, -1.0, -1.0}, summary{};
    bool has_summary = false, has_table = false;
    static const std::regex point_line("^\\s*Bewehrung Asi = (\\S+) cm2/m\\s+Asa = (\\S+) cm2/m\\s+asb = (\\S+)");
    static const std::regex closing_line("maximale Bewehrung\\s+Asi = (\\S+) cm2/m\\s+Asa = (\\S+) cm2/m\\s+asb = (\\S+)");
    for (const Abschnitt& p : points)
      for (const std::string& l : p.lines) {
        std::smatch m;
        if (!std::regex_search(l, m, point_line)) continue;
        for (int k = 0; k < 3; ++k) point_max[k] = std::max(point_max[k], std::stod(m[k + 1]));
      }
    // (the rows of the summary table by depth: z, A_si, A_sa, a_sb)
    std::vector<std::vector<double>> table_rows;
    for (std::size_t i = 0; i + 1 < b.lines.size(); ++i) {
      if (b.lines[i] != "Zusammenfassung" || b.lines[i + 1].rfind("Bewehrung [cm2/m, cm2/m2]", 0) != 0) continue;
      for (std::size_t j = i + 4; j < b.lines.size(); ++j) {
        const std::vector<double> n = Numbers(b.lines[j]);
        if (n.size() != 4) break;
        has_table = true;
        table_rows.push_back(n);
        for (int k = 0; k < 3; ++k) table_max[k] = std::max(table_max[k], n[k + 1]);
      }
    }
    // A largest link area between the check points is named with its depth ("asb = 7.35 cm2/m2
    // bei z = 1.93 m"): there the table by depth holds it.
    double asb_tiefe = 0.0;
    bool asb_mit_tiefe = false;
    for (const std::string& l : closing) {
      std::smatch m;
      if (!std::regex_search(l, m, closing_line)) continue;
      has_summary = true;
      for (int k = 0; k < 3; ++k) summary[k] = std::stod(m[k + 1]);
      asb_mit_tiefe =
          Number_After(l, "cm2/m2  bei z = ", &asb_tiefe) || Number_After(l, "cm2/m2 bei z = ", &asb_tiefe);
    }
    char t[200];
    if (has_summary && has_table) Geprueft(I_CLOSING_TABLE);
    if (has_summary) Geprueft(I_CLOSING_POINTS);
    for (int k = 0; k < 3 && has_summary; ++k) {
      if (has_table && std::fabs(summary[k] - table_max[k]) > 0.005) {
        std::snprintf(t, sizeof t, "closing reinforcement %.2f, the largest of the summary table by depth %.2f (column %d)",
                      summary[k], table_max[k], k + 1);
        faults->push_back(t);
      }
      // And it is the largest of the check points: the point where it stands is shown (the
      // largest-reinforcement point of a face, when no other check point holds it); a link area
      // named with its depth stands in the table by depth at that depth instead.
      if (k == 2 && asb_mit_tiefe) {
        Geprueft(I_CLOSING_ASB_DEPTH);
        const bool da = std::any_of(table_rows.begin(), table_rows.end(), [&](const std::vector<double>& r) {
          return std::fabs(r[0] - asb_tiefe) < 0.0051 && std::fabs(r[3] - summary[2]) < 0.005;
        });
        if (!da) {
          std::snprintf(t, sizeof t, "closing link area %.2f bei z = %.2f m, not so in the table by depth",
                        summary[2], asb_tiefe);
          faults->push_back(t);
        }
        continue;
      }
      if (std::fabs(point_max[k] - summary[k]) > 0.005) {
        std::snprintf(t, sizeof t, "closing reinforcement %.2f, the check points' largest %.2f (column %d)", summary[k],
                      point_max[k], k + 1);
        faults->push_back(t);
      }
    }
    // The fire-protection summary governs over every result depth, not only the check points:
    // never below a point's utilisation, and above them only with the depth where it governs
    // named, a depth the tables by depth print.
    std::set<std::string> depths;
    for (const std::string& l : b.lines) {
      const std::vector<std::string> w = Words(l);
      if (w.size() >= 3 && !Numbers(w[0]).empty() && w[0].find('.') != std::string::npos) depths.insert(w[0]);
    }
    for (const char* key : {"Ausnutzungsfaktor α1 = ", "Ausnutzungsgrad μfi = "}) {
      double point_max = -1.0, v = 0.0;
      for (const Abschnitt& p : points)
        for (const std::string& l : p.lines)
          if (Has(l, "erreichter") && Number_After(l, key, &v)) point_max = std::max(point_max, v);
      for (const std::string& l : closing) {
        if (!Has(l, "maximaler") || !Number_After(l, key, &v)) continue;
        if (point_max >= 0.0) Geprueft(I_CLOSING_FIRE);
        if (v < point_max - 0.0005)
          faults->push_back("closing fire utilisation " + std::to_string(v) + ", the points' largest " +
                            std::to_string(point_max) + ": " + l);
        static const std::regex where("\\(bei z = (-?[0-9.]+) m ab GOK\\)");
        std::smatch m;
        const bool named = std::regex_search(l, m, where);
        if (v > point_max + 0.0005 && !named)
          faults->push_back("closing fire utilisation above every check point's without its depth: " + l);
        if (named && !depths.count(m[1].str()))
          faults->push_back("closing fire utilisation at a depth no table prints: " + l);
        // Where a check point stands at the depth it names, the closing is that point's value.
        static const std::regex point_depth("z = (-?[0-9.]+) m ab GOK");
        for (const Abschnitt& p : points) {
          std::smatch d;
          if (!named || !std::regex_search(p.titel, d, point_depth) || d[1].str() != m[1].str()) continue;
          for (const std::string& pl : p.lines) {
            double at = 0.0;
            if (!Has(pl, "erreichter") || !Number_After(pl, key, &at)) continue;
            Geprueft(I_CLOSING_FIRE_DEPTH);
            if (std::fabs(at - v) > 0.0005)
              faults->push_back("closing fire utilisation " + std::to_string(v) + " at z = " + m[1].str() +
                                " m, the check point there prints " + std::to_string(at) + ": " + l);
          }
        }
      }
    }
    return;
  }
  // Masonry: the stability's "maximale Ausnutzung U = .." is the largest utilisation of the
  // stability checks printed at the points, the serviceability's ("Gebrauchstauglichkeit:") the
  // largest of the planned eccentricities.
  double stability_max = -1.0, serviceability_max = -1.0, v = 0.0;
  for (const Abschnitt& p : points)
    for (const std::string& l : p.lines) {
      if (Number_After(l, "Ausnutzung U = ", &v)) stability_max = std::max(stability_max, v);
      if (Number_After(l, "Ausnutzung Uk = ek / (d/3) = ", &v)) serviceability_max = std::max(serviceability_max, v);
    }
  for (const std::string& l : closing) {
    if (!Number_After(l, "maximale Ausnutzung U = ", &v)) continue;
    Geprueft(I_CLOSING_MASONRY);
    const double point_max = Has(l, "Gebrauchstauglichkeit") ? serviceability_max : stability_max;
    if (std::fabs(v - point_max) > 0.0005)
      faults->push_back("closing utilisation " + std::to_string(v) + ", the points' largest " +
                        std::to_string(point_max) + ": " + l);
  }
}

// The failed concrete closing names the first failure down the wall: "zuerst bei z = .." is the
// least depth of a row "nicht bemessbar" in the tables by depth (the design, the crack and the
// stress check mark their rows so), and the check it names is the one whose table fails there
// (the bending or the shear design, "Rissnachweis", "Spannungsnachweis"), never one whose table
// holds its values at that depth.
void Check_Closing_First_Failure(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                 std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const std::vector<std::string> closing = Closing(b.lines);
  double z_closing = 0.0;
  std::string grund;
  for (std::size_t i = 0; i < closing.size(); ++i)
    if (Has(closing[i], "Die Bemessung ist an mindestens einer Stelle nicht möglich, zuerst bei z = ") &&
        Number_After(closing[i], "zuerst bei z = ", &z_closing))
      grund = i + 1 < closing.size() ? closing[i + 1] : "";
  if (grund.empty()) return;
  double erste = 1e9;
  std::set<std::string> dort;  // the sections whose tables fail at the first depth
  const auto abschnitt_von = [](const Tabelle& t) {
    if (t.abschnitt == "Biege- und Schubbemessung (GZT)")
      return std::string(t.Hat("asb") ? "Querkraftbemessung (GZT)" : "Biegebemessung (GZT)");
    return t.abschnitt == "Rissnachweis (GZG)" ? std::string("Rissnachweis (GZG)")
                                               : std::string("Spannungsnachweis (GZG)");
  };
  for (const Tabelle& t : tabellen) {
    if (t.abschnitt.empty()) continue;
    for (const Tabellenzeile& r : t.zeilen) {
      double z = 0.0;
      if (!Has(r.marke, "nicht bemessbar") || !Cell_Number(r.zelle.at("z"), &z)) continue;
      if (z < erste - 0.001) erste = z, dort.clear();
      if (std::fabs(z - erste) <= 0.001) dort.insert(abschnitt_von(t));
    }
  }
  Geprueft(I_CLOSING_FIRST_FAILURE);
  char t[600];
  if (erste > 1e8 || std::fabs(erste - z_closing) > 0.0051) {
    if (erste > 1e8)
      std::snprintf(t, sizeof t,
                    "the closing's first failure at z = %.2f m; no table marks a row \"nicht bemessbar\"",
                    z_closing);
    else
      std::snprintf(t, sizeof t,
                    "the closing's first failure at z = %.2f m; the tables' first row \"nicht bemessbar\" at "
                    "z = %.2f m",
                    z_closing, erste);
    faults->push_back(t);
    return;
  }
  bool genannt = false;
  for (const std::string& a : dort) genannt = genannt || grund.find(a) != std::string::npos;
  // (Where the shear design fails, the bending table marks the row as well.)
  if (!genannt) {
    std::string liste;
    for (const std::string& a : dort) liste += (liste.empty() ? "" : ", ") + a;
    faults->push_back("the closing's first failure names another check than the tables that fail there (" +
                      liste + "): " + grund);
  }
}

// The closing's line of what governs the largest reinforcement ("maßgebend für Asi: ..; für Asa:
// .."): a depth it names is the first row of the summary table by depth holding the face's
// largest area, and the source it names holds that area there: the bending design beyond its
// minimum (ΔA > 0 in its table), the crack or the stress check beyond the base (their tables), the
// fire check (its column), the design's minimum (its column, nothing added), the restraint
// minimum (the check points' "min Asi/Asa" of the restraint).
void Check_Governing_Line(const Bericht& b, const std::vector<Tabelle>& tabellen,
                          std::vector<std::string>* faults) {
  if (b.mauerwerk) return;
  const std::vector<std::string> closing = Closing(b.lines);
  static const std::regex groesste("maximale Bewehrung\\s+Asi = (\\S+) cm2/m\\s+Asa = (\\S+) cm2/m");
  double max_a[2] = {-1.0, -1.0};
  std::string zeile;
  for (std::size_t i = 0; i < closing.size(); ++i) {
    std::smatch m;
    if (std::regex_search(closing[i], m, groesste)) max_a[0] = std::stod(m[1]), max_a[1] = std::stod(m[2]);
    if (Has(closing[i], "maßgebend") && Has(closing[i], "für Asi")) {
      zeile = closing[i];
      if (i + 1 < closing.size() && Has(closing[i + 1], "für Asa:") && !Has(zeile, "für Asa:"))
        zeile += " " + closing[i + 1];
    }
  }
  if (zeile.empty() || max_a[0] < 0.0) return;
  // Each face's source and depth: "maßgebend [bei z = Y m ab GOK] für Asi[ und Asa]: Q [bei z = Y m ab GOK]; für Asa: Q ...".
  std::string quelle[2];
  double tiefe[2] = {-1e9, -1e9};
  static const std::regex bei("bei z = (-?[0-9.]+) m ab GOK");
  std::smatch m;
  double gemeinsam = -1e9;
  const std::size_t fuer = zeile.find("für Asi");
  if (fuer == std::string::npos) return;
  {
    const std::string vor = zeile.substr(0, fuer);
    if (std::regex_search(vor, m, bei)) gemeinsam = std::stod(m[1]);
  }
  const bool beide = Has(zeile, "für Asi und Asa:");
  std::string rest = zeile.substr(zeile.find(':', fuer) + 1);
  const std::size_t asa = rest.find("für Asa:");
  quelle[0] = asa == std::string::npos ? rest : rest.substr(0, asa);
  quelle[1] = beide ? quelle[0] : asa == std::string::npos ? "" : rest.substr(asa + 9);
  for (int f = 0; f < 2; ++f) {
    if (std::regex_search(quelle[f], m, bei))
      tiefe[f] = std::stod(m[1]);
    else
      tiefe[f] = gemeinsam;
  }
  // The summary table by depth (z, Asi, Asa, asb) and the tables of the checks.
  std::vector<std::vector<double>> summe;
  for (std::size_t i = 0; i + 1 < b.lines.size(); ++i) {
    if (b.lines[i] != "Zusammenfassung" || b.lines[i + 1].rfind("Bewehrung [cm2/m, cm2/m2]", 0) != 0)
      continue;
    for (std::size_t j = i + 4; j < b.lines.size(); ++j) {
      const std::vector<double> n = Numbers(b.lines[j]);
      if (n.size() != 4) break;
      summe.push_back(n);
    }
  }
  if (summe.empty()) return;
  const char* seite[2] = {"i", "a"};
  char t[600];
  for (int f = 0; f < 2; ++f) {
    if (quelle[f].empty() || max_a[f] <= 0.001) continue;
    const std::string q = quelle[f];
    Geprueft(I_CLOSING_GOVERNING);
    const std::string As = std::string("As") + seite[f];
    if (Has(q, "Mindestbewehrung (Zwang)")) {
      double zw = -1.0;
      for (const std::string& l : b.lines)
        if (Has(l, "Mindestbewehrung min Asi = ") && Has(l, "   k = "))
          Number_After(l, f == 0 ? "min Asi = " : "min Asa = ", &zw);
      if (std::fabs(zw - max_a[f]) > 0.005)
        faults->push_back("the closing names the restraint minimum for " + As + ", whose value " +
                          std::to_string(zw) + " is not the largest " + std::to_string(max_a[f]) + ": " +
                          zeile);
      continue;
    }
    if (tiefe[f] < -1e8) {
      faults->push_back("the closing names for " + As + " a source without its depth: " + zeile);
      continue;
    }
    // The first row holding the largest. (Two printed values alike may differ by up to 0.01 and
    // the closing takes the first within 0.005 of the largest: near a peak of the area the named
    // row may stand a few centimetres below the first one printing it. A minimum that holds
    // over the height holds it alike at every row: there the first row is named.)
    double erste = -1e9;
    bool dort = false;
    for (const std::vector<double>& r : summe) {
      if (erste < -1e8 && std::fabs(r[1 + f] - max_a[f]) < 0.0051) erste = r[0];
      if (std::fabs(r[0] - tiefe[f]) < 0.0051 && r[1 + f] > max_a[f] - 0.0151) dort = true;
    }
    if (!dort || tiefe[f] < erste - 0.0051 || tiefe[f] > erste + 0.5) {
      std::snprintf(t, sizeof t,
                    "the closing names z = %.2f m for %s = %.2f cm²/m, the summary table holds it first at z "
                    "= %.2f m: %s",
                    tiefe[f], As.c_str(), max_a[f], erste, zeile.c_str());
      faults->push_back(t);
      continue;
    }
    // The source's own table at that depth.
    const auto zelle = [&](const Tabelle& tab, const Tabellenzeile& r, const std::string& kopf, double* v) {
      return tab.Hat(kopf.c_str()) && Cell_Number(r.zelle.at(kopf), v);
    };
    bool belegt = false, gesehen = false;
    for (const Tabelle& tab : tabellen) {
      const bool biegung = tab.abschnitt == "Biege- und Schubbemessung (GZT)" && tab.Hat("Asbi");
      const bool riss = tab.abschnitt == "Rissnachweis (GZG)" && tab.Hat(As.c_str());
      const bool spannung =
          tab.abschnitt == "Spannungsnachweis (GZG)" && tab.Hat(As.c_str()) && tab.Hat("σc");
      for (const Tabellenzeile& r : tab.zeilen) {
        double z = 0.0, a = 0.0, da = 0.0, v = 0.0;
        if (!Cell_Number(r.zelle.at("z"), &z) || std::fabs(z - tiefe[f]) > 0.0051) continue;
        const bool voll = zelle(tab, r, As, &a) && std::fabs(a - max_a[f]) < 0.0051;
        const bool mehr = zelle(tab, r, "Δ" + As, &da) && da > 0.0;
        if (Has(q, "Biegebemessung (GZT)") && biegung)
          gesehen = true, belegt = belegt || (voll && mehr);
        else if (Has(q, "Rissbreitenbegrenzung (GZG)") && riss)
          gesehen = true, belegt = belegt || (voll && mehr);
        else if (Has(q, "Spannungsnachweis (GZG)") && spannung)
          gesehen = true, belegt = belegt || (voll && mehr);
        else if (Has(q, "Brandschutznachweis") && biegung &&
                 tab.Hat(("Asfi" + std::string(seite[f])).c_str()))
          gesehen = true, belegt = belegt || (zelle(tab, r, "Asfi" + std::string(seite[f]), &v) &&
                                              std::fabs(v - max_a[f]) < 0.0051);
        else if (Has(q, "Mindestbewehrung (") && biegung)
          gesehen = true, belegt = belegt || (zelle(tab, r, "minAs" + std::string(seite[f]), &v) &&
                                              std::fabs(v - max_a[f]) < 0.0051 && !mehr);
        else if (Has(q, "Grundbewehrung") && biegung)
          gesehen = true, belegt = belegt || (zelle(tab, r, "As0" + std::string(seite[f]), &v) &&
                                              std::fabs(v - max_a[f]) < 0.0051);
      }
    }
    if (gesehen && !belegt) {
      std::snprintf(t, sizeof t,
                    "the closing names for %s = %.2f cm²/m at z = %.2f m a source whose table does not hold "
                    "it there: %s",
                    As.c_str(), max_a[f], tiefe[f], zeile.c_str());
      faults->push_back(t);
    }
  }
}

// The closing's depth beyond the largest reinforcement ("z. B. bei z = ... m ab GOK") is where the
// zone beyond it begins: the first depth at which a table by depth holds A_si + A_sa above max A_s
// (the bending tables, the crack and stress checks' and the summary's alike; each printed area
// rounded, so a sum within 0.015 cm²/m of the limit may lie either side).
void Check_Max_Reinforcement_First(const Bericht& b, const std::vector<Tabelle>& tabellen,
                                   std::vector<std::string>* faults) {
  static const std::regex where("Höchstwert max As = [0-9.]+ Ac = ([0-9.]+) cm2/m .*bei z = (-?[0-9.]+) m ab GOK");
  for (const std::string& l : Closing(b.lines)) {
    std::smatch m;
    if (!std::regex_search(l, m, where)) continue;
    const double max_as = std::stod(m[1]), z = std::stod(m[2]);
    double sicher = HUGE_VAL, moeglich = HUGE_VAL;
    for (const Tabelle& t : tabellen)
      for (const Tabellenzeile& r : t.zeilen) {
        double tz = 0.0, asi = 0.0, asa = 0.0;
        if (!r.zelle.count("Asi") || !r.zelle.count("Asa") || !Cell_Number(r.zelle.at("z"), &tz) ||
            !Cell_Number(r.zelle.at("Asi"), &asi) || !Cell_Number(r.zelle.at("Asa"), &asa))
          continue;
        if (asi + asa > max_as + 0.015) sicher = std::min(sicher, tz);
        if (asi + asa > max_as - 0.015) moeglich = std::min(moeglich, tz);
      }
    if (sicher == HUGE_VAL) continue;  // (the check above says that no row holds more)
    Geprueft(I_MAX_REINFORCEMENT_FIRST);
    if (z > sicher + 0.001 || z < moeglich - 0.001) {
      char erste[32];
      std::snprintf(erste, sizeof erste, "%.2f", sicher);
      faults->push_back("the closing's depth beyond the largest reinforcement is not the first row beyond it (z = " +
                        std::string(erste) + " m): " + l);
    }
  }
}

}  // namespace wall_matrix
