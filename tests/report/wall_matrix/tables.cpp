// The tables by depth of a report, read back: each column by its head and unit against the list
// of known columns with their meanings (every cell checked by its column's meaning as it is read,
// each head and unit over its own column), and the values the checks take from them: a row's
// cell, the rows at a depth, a column by depth, a table's force.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// The cells of a table row: its words, a relation sign and the limit after it (" > 10", the
// utilisation of 10 or more) taken as one cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> w = Words(line), out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if ((w[i] == ">" || w[i] == "≥") && i + 1 < w.size() && !Numbers(w[i + 1]).empty()) {
      out.push_back(w[i] + w[i + 1]);
      ++i;
    } else {
      out.push_back(w[i]);
    }
  }
  return out;
}

// A table by depth is a head row, a unit row that opens with the depth's unit ("m") and rows
// that open with a depth. Heads of two words ("min asb", "max N", "zul NRd") are one column; a
// ratio of two like quantities ("VEd/VRdmx") prints no unit. Every column must be one of the
// known columns below with its unit, every row must have a cell for every column; what follows
// the last column is a marker ("> nicht bemessbar", "φ ≤ 0", "nicht geführt !"), never a number.
enum Spaltenart : int {
  S_TIEFE,          // the depth of the row
  S_WERT,           // a value of either sign (forces, moments, pressures, stresses, angles of a slope)
  S_NICHT_NEGATIV,  // a size, a resistance, a strength, a coefficient: never below 0 ("--" where none)
  S_WINKEL,         // the strut angle: 0° < θ < 90°
  S_AUSNUTZUNG,     // a utilisation: 0 ≤ U < 10, "> 10" for 10 and more, "--" where none
  S_VERHAELTNIS,    // a ratio without the rule of 10: never below 0
};
struct Spalte {
  const char* kopf;
  const char* einheit;  // "" for a ratio printed without a unit
  Spaltenart art;
};
const Spalte Spalten[] = {
    {"z", "m", S_TIEFE},
    // Earth pressure: Σ(γ h), the coefficients, the pressures and their angles.
    {"Σ(γ.h)", "kN/m²", S_NICHT_NEGATIV},
    {"Σ(γ.h)cal", "kN/m²", S_NICHT_NEGATIV},
    {"ccal", "kN/m²", S_NICHT_NEGATIV},
    {"Kagh", "-", S_NICHT_NEGATIV},
    {"Kagh,min", "-", S_NICHT_NEGATIV},
    {"K0gh", "-", S_NICHT_NEGATIV},
    {"Kach", "-", S_NICHT_NEGATIV},
    {"Kph", "-", S_NICHT_NEGATIV},
    {"K0ph", "-", S_NICHT_NEGATIV},
    {"Kph,cal", "-", S_NICHT_NEGATIV},
    {"ew", "kN/m²", S_NICHT_NEGATIV},
    {"eah", "kN/m²", S_WERT},
    {"eav", "kN/m²", S_WERT},
    {"eares", "kN/m²", S_WERT},
    {"e0h", "kN/m²", S_WERT},
    {"e0v", "kN/m²", S_WERT},
    {"e0res", "kN/m²", S_WERT},
    {"eh", "kN/m²", S_WERT},
    {"ev", "kN/m²", S_WERT},
    {"eres", "kN/m²", S_WERT},
    {"g", "kN/m2", S_WERT},
    {"δa", "°", S_WERT},
    {"δ0", "°", S_WERT},
    // Design forces.
    {"min N", "kN/m", S_WERT},
    {"max N", "kN/m", S_WERT},
    {"min V", "kN/m", S_WERT},
    {"max V", "kN/m", S_WERT},
    {"min M", "kNm/m", S_WERT},
    {"max M", "kNm/m", S_WERT},
    {"NEd", "kN/m", S_WERT},
    {"MEd", "kNm/m", S_WERT},
    {"NEk", "kN/m", S_WERT},
    {"MEk", "kNm/m", S_WERT},
    {"VEd", "kN/m", S_WERT},
    // Concrete: areas, the ratio, the section, crack widths and diameters, stresses.
    {"Asi", "cm2/m", S_NICHT_NEGATIV},
    {"Asa", "cm2/m", S_NICHT_NEGATIV},
    {"ρs", "%", S_NICHT_NEGATIV},
    {"As0i", "cm2/m", S_NICHT_NEGATIV},
    {"As0a", "cm2/m", S_NICHT_NEGATIV},
    {"ΔAsi", "cm2/m", S_NICHT_NEGATIV},
    {"ΔAsa", "cm2/m", S_NICHT_NEGATIV},
    {"Asbi", "cm2/m", S_NICHT_NEGATIV},
    {"Asba", "cm2/m", S_NICHT_NEGATIV},
    {"minAsi", "cm2/m", S_NICHT_NEGATIV},
    {"minAsa", "cm2/m", S_NICHT_NEGATIV},
    {"Asfii", "cm2/m", S_NICHT_NEGATIV},
    {"Asfia", "cm2/m", S_NICHT_NEGATIV},
    {"steAsi", "cm2/m", S_NICHT_NEGATIV},
    {"steAsa", "cm2/m", S_NICHT_NEGATIV},
    {"asb", "cm2/m2", S_NICHT_NEGATIV},
    {"asbb", "cm2/m2", S_NICHT_NEGATIV},
    {"min asb", "cm2/m2", S_NICHT_NEGATIV},
    {"d", "cm", S_NICHT_NEGATIV},
    {"x", "cm", S_NICHT_NEGATIV},
    {"z", "cm", S_NICHT_NEGATIV},
    {"wki", "mm", S_NICHT_NEGATIV},
    {"wka", "mm", S_NICHT_NEGATIV},
    {"dsi", "mm", S_NICHT_NEGATIV},
    {"dsa", "mm", S_NICHT_NEGATIV},
    {"σsi", "MN/m2", S_WERT},
    {"σsa", "MN/m2", S_WERT},
    {"σc", "MN/m2", S_WERT},
    {"zul NRd", "kN/m", S_WERT},
    // Concrete shear: resistances, the strut angle and the ratio to V_Rd,max.
    {"VRdct", "kN/m", S_NICHT_NEGATIV},
    {"VRd,c", "kN/m", S_NICHT_NEGATIV},
    {"VRdmx", "kN/m", S_NICHT_NEGATIV},
    {"θ", "°", S_WINKEL},
    {"VEd/VRdmx", "", S_VERHAELTNIS},
    // Masonry: utilisations, eccentricities, the reduction factor, resistances (N_Rd with the
    // sign of N_Ed), the shear strength.
    {"U", "-", S_AUSNUTZUNG},
    {"Us", "-", S_AUSNUTZUNG},
    {"Uk", "-", S_AUSNUTZUNG},
    {"ed", "cm", S_NICHT_NEGATIV},
    {"ek", "cm", S_NICHT_NEGATIV},
    {"φ", "-", S_WERT},
    {"NRd", "kN/m", S_WERT},
    {"VRd", "kN/m", S_NICHT_NEGATIV},
    {"fvk", "MN/m2", S_NICHT_NEGATIV},
    {"Uz", "-", S_AUSNUTZUNG},
    {"MzEd", "kNm/m", S_WERT},
    {"MzRd", "kNm/m", S_NICHT_NEGATIV},
    {"fx1", "MN/m²", S_NICHT_NEGATIV},
};

}  // namespace

// A cell's number ("3.82*": a footnote mark after it); false for "--", "> 10" and words.
bool Cell_Number(const std::string& c, double* v) {
  std::string t = c;
  if (!t.empty() && t.back() == '*') t.pop_back();
  if (t.empty()) return false;
  char* end = nullptr;
  *v = std::strtod(t.c_str(), &end);
  return end != t.c_str() && *end == '\0';
}
bool Undetermined(const std::string& c) { return c == "--" || c == "---"; }
bool Ten_Or_More(const std::string& c) { return c == ">10" || c == "≥10"; }

namespace {

// The heads of a head row: words, two-word heads joined.
std::vector<std::string> Heads(const std::string& line) {
  const std::vector<std::string> w = Words(line);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if ((w[i] == "min" || w[i] == "max" || w[i] == "zul") && i + 1 < w.size()) {
      out.push_back(w[i] + " " + w[i + 1]);
      ++i;
    } else {
      out.push_back(w[i]);
    }
  }
  return out;
}

// The words of a line where they stand: the first character and the one after the last,
// counted in characters (a symbol of two bytes is one), two-word heads ("min N") and a cell
// "> 10" joined as Heads and Cells join them.
struct Wortstelle {
  std::string wort;
  int von, bis;
};
std::vector<Wortstelle> Wortstellen(const std::string& line, bool koepfe) {
  std::vector<Wortstelle> w;
  int spalte = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i;
      ++spalte;
      continue;
    }
    Wortstelle x{"", spalte, spalte};
    while (i < line.size() && line[i] != ' ') {
      x.wort += line[i];
      if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++x.bis;
      ++i;
    }
    spalte = x.bis;
    w.push_back(x);
  }
  std::vector<Wortstelle> out;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const bool paar = koepfe ? (w[i].wort == "min" || w[i].wort == "max" || w[i].wort == "zul")
                             : (w[i].wort == ">" || w[i].wort == "≥") && !Numbers(w[i + 1 < w.size() ? i + 1 : i].wort).empty();
    if (paar && i + 1 < w.size()) {
      out.push_back({w[i].wort + (koepfe ? " " : "") + w[i + 1].wort, w[i].von, w[i + 1].bis});
      ++i;
    } else {
      out.push_back(w[i]);
    }
  }
  return out;
}

// A head stands over its column: it shares no character with another column's cells (from the
// first character of any row's cell to the last), and where it shares none with its own either,
// no other column's cells stand nearer to it. `koepfe`, `einheiten`: the head row and the unit
// row; `mit_einheit`: the columns that have a unit; `zeilen`: the rows.
void Check_Heads_Over_Columns(const std::string& koepfe, const std::string& einheiten,
                              const std::vector<bool>& mit_einheit, const std::vector<std::string>& zeilen,
                              std::vector<std::string>* faults) {
  const std::size_t n = mit_einheit.size();
  std::vector<int> von(n, INT_MAX), bis(n, INT_MIN);
  for (const std::string& z : zeilen) {
    const std::vector<Wortstelle> c = Wortstellen(z, false);
    for (std::size_t k = 0; k < n && k < c.size(); ++k) {
      von[k] = std::min(von[k], c[k].von);
      bis[k] = std::max(bis[k], c[k].bis);
    }
  }
  if (zeilen.empty() || von.back() == INT_MAX) return;
  const auto gemeinsam = [&](const Wortstelle& w, std::size_t k) {
    return std::max(0, std::min(w.bis, bis[k]) - std::max(w.von, von[k]));
  };
  const auto abstand = [&](const Wortstelle& w, std::size_t k) {
    return std::max({0, von[k] - w.bis, w.von - bis[k]});
  };
  const auto pruefen = [&](const Wortstelle& w, std::size_t k, const std::string& zeile) {
    Geprueft(I_TABLE_HEAD_OVER_COLUMN);
    for (std::size_t j = 0; j < n; ++j) {
      if (j == k) continue;
      if (gemeinsam(w, j) > 0 || (gemeinsam(w, k) == 0 && abstand(w, j) < abstand(w, k))) {
        faults->push_back("a table's \"" + w.wort + "\" (characters " + std::to_string(w.von) + " to " +
                          std::to_string(w.bis) + ") not over its column (characters " + std::to_string(von[k]) +
                          " to " + std::to_string(bis[k]) + ") but nearer another's (" + std::to_string(von[j]) +
                          " to " + std::to_string(bis[j]) + "): " + zeile + " / " + zeilen.front());
        return;
      }
    }
  };
  const std::vector<Wortstelle> h = Wortstellen(koepfe, true), u = Wortstellen(einheiten, false);
  std::size_t e = 0;
  for (std::size_t k = 0; k < n && k < h.size(); ++k) {
    pruefen(h[k], k, koepfe);
    if (mit_einheit[k] && e < u.size()) pruefen(u[e++], k, einheiten);
  }
}

}  // namespace

// Every table by depth of the report, each cell checked by its column's meaning.
std::vector<Tabelle> Read_Tables(const Bericht& b, std::vector<std::string>* faults) {
  std::vector<Tabelle> out;
  bool in = false;
  std::vector<const Spalte*> spalten;
  std::string abschnitt;
  // The table in hand: its head and unit rows and its rows, its heads read against them at its end.
  std::string kopf_zeile, einheit_zeile;
  std::vector<std::string> zeilen;
  const auto abschliessen = [&] {
    std::vector<bool> mit;
    for (const Spalte* c : spalten) mit.push_back(c->einheit[0] != '\0');
    if (!zeilen.empty()) Check_Heads_Over_Columns(kopf_zeile, einheit_zeile, mit, zeilen, faults);
    zeilen.clear();
  };
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    const std::string& l = b.lines[i];
    if (l == "Biege- und Schubbemessung (GZT)" || l == "Rissnachweis (GZG)" || l == "Spannungsnachweis (GZG)")
      abschnitt = l;
    const std::vector<std::string> w = Cells(l);
    if (!w.empty() && w[0] == "m" && i > 0) {
      // The head row above: each head with its unit, a head without a unit where its column has none.
      const std::vector<std::string> heads = Heads(b.lines[i - 1]);
      abschliessen();
      spalten.clear();
      in = false;
      std::size_t u = 0;
      bool ok = !heads.empty();
      for (std::size_t k = 0; k < heads.size() && ok; ++k) {
        const Spalte* s = nullptr;
        bool known = false;
        for (const Spalte& c : Spalten) {
          if (heads[k] != c.kopf) continue;
          known = true;
          const bool ohne = c.einheit[0] == '\0';
          if ((ohne && s == nullptr) || (!ohne && u < w.size() && w[u] == c.einheit)) s = &c;
        }
        if (!known) {
          faults->push_back("a table column of no known meaning \"" + heads[k] + "\": " + b.lines[i - 1]);
          ok = false;
        } else if (s == nullptr) {
          faults->push_back("a table's head \"" + heads[k] + "\" with the unit \"" +
                            (u < w.size() ? w[u] : "") + "\", not its own: " + b.lines[i - 1] + " / " + l);
          ok = false;
        } else {
          if (s->einheit[0] != '\0') ++u;
          spalten.push_back(s);
        }
      }
      if (ok && (u != w.size() || spalten[0]->art != S_TIEFE)) {
        faults->push_back("a table's head row and unit row do not match: " + b.lines[i - 1] + " / " + l);
        ok = false;
      }
      if (!ok) continue;
      Geprueft(I_TABLE_COLUMNS);
      Tabelle t;
      t.abschnitt = abschnitt;
      if (i >= 2) t.titel = b.lines[i - 2];
      for (const Spalte* s : spalten) {
        std::string name = s->kopf;
        if (name == "z" && s->art != S_TIEFE) name = "z (cm)";
        t.koepfe.push_back(name);
      }
      out.push_back(t);
      in = true;
      kopf_zeile = b.lines[i - 1];
      einheit_zeile = l;
      continue;
    }
    double v = 0.0;
    if (!in || w.empty() || !Cell_Number(w[0], &v)) {
      if (in) abschliessen();
      in = false;
      continue;
    }
    Tabelle& t = out.back();
    if (w.size() < spalten.size()) {
      faults->push_back("a table row with fewer cells than columns: " + l);
      continue;
    }
    if (w.size() > spalten.size() && Cell_Number(w[spalten.size()], &v)) {
      faults->push_back("a table row with more cells than columns: " + l);
      continue;
    }
    zeilen.push_back(l);
    Tabellenzeile z{l, {}, {}};
    for (std::size_t k = spalten.size(); k < w.size(); ++k) z.marke += (k > spalten.size() ? " " : "") + w[k];
    for (std::size_t k = 0; k < spalten.size(); ++k) {
      const std::string& c = w[k];
      const Spalte& s = *spalten[k];
      z.zelle[t.koepfe[k]] = c;
      const bool number = Cell_Number(c, &v);
      if (!number && !Undetermined(c) && !(s.art == S_AUSNUTZUNG && Ten_Or_More(c))) {
        faults->push_back("a table cell \"" + c + "\" that is no number under " + s.kopf + ": " + l);
        continue;
      }
      if (!number) {
        if (s.art == S_AUSNUTZUNG && Ten_Or_More(c)) Geprueft(I_UTILISATION_TABLE_10);
        continue;
      }
      switch (s.art) {
        case S_NICHT_NEGATIV:
          Geprueft(I_TABLE_SIZE);
          if (v < 0.0)
            faults->push_back("negative " + std::string(s.kopf) + " [" + s.einheit + "] in a table: " + l);
          break;
        case S_WINKEL:
          Geprueft(I_TABLE_SIZE);
          if (v <= 0.0 || v >= 90.0)
            faults->push_back(std::string(s.kopf) + " outside 0° ... 90° in a table: " + l);
          break;
        case S_AUSNUTZUNG:
          Geprueft(I_UTILISATION_TABLE);
          if (v < 0.0) faults->push_back("negative " + std::string(s.kopf) + " in a table: " + l);
          if (v >= 10.0)
            faults->push_back("a utilisation of 10 or more printed as a number under " + std::string(s.kopf) +
                              ": " + l);
          break;
        case S_VERHAELTNIS:
          Geprueft(I_UTILISATION_TABLE);
          if (v < 0.0) faults->push_back("negative " + std::string(s.kopf) + " in a table: " + l);
          break;
        default: break;
      }
    }
    t.zeilen.push_back(z);
  }
  if (in) abschliessen();
  return out;
}

// The rows of the tables of section `abschnitt` with column `kopf` at the depth `z`.
std::vector<const Tabellenzeile*> Rows_At(const std::vector<Tabelle>& tabellen, const char* abschnitt,
                                          const char* kopf, const std::string& z) {
  std::vector<const Tabellenzeile*> out;
  for (const Tabelle& t : tabellen) {
    if ((abschnitt != nullptr && t.abschnitt != abschnitt) || !t.Hat(kopf)) continue;
    for (const Tabellenzeile& r : t.zeilen)
      if (r.zelle.count("z") && r.zelle.at("z") == z) out.push_back(&r);
  }
  return out;
}

double Cell_Or(const Tabellenzeile& r, const char* kopf, double sonst) {
  double v = 0.0;
  const auto it = r.zelle.find(kopf);
  return it != r.zelle.end() && Cell_Number(it->second, &v) ? v : sonst;
}

// A column of the first table that holds both `kopf` and `wert`, as (depth, value) pairs in the
// order printed.
std::vector<std::pair<double, double>> Column_By_Depth(const std::vector<Tabelle>& tabellen, const char* kopf,
                                                       const char* wert) {
  std::vector<std::pair<double, double>> out;
  for (const Tabelle& t : tabellen) {
    if (!t.Hat(kopf) || !t.Hat(wert)) continue;
    for (const Tabellenzeile& r : t.zeilen) {
      double z = 0.0, v = 0.0;
      if (Cell_Number(r.zelle.at("z"), &z) && Cell_Number(r.zelle.at(wert), &v)) out.push_back({z, v});
    }
    break;
  }
  return out;
}

// The values a column takes at depth z: the rows at z (both sides of a layer boundary), else the
// straight line between the rows above and below; none outside the column's depths.
std::vector<double> Values_At(const std::vector<std::pair<double, double>>& spalte, double z) {
  std::vector<double> out;
  for (const auto& r : spalte)
    if (std::fabs(r.first - z) < 0.0051) out.push_back(r.second);
  if (!out.empty()) return out;
  for (std::size_t i = 0; i + 1 < spalte.size(); ++i) {
    const auto& a = spalte[i];
    const auto& c = spalte[i + 1];
    if (a.first < z && z < c.first) out.push_back(a.second + (c.second - a.second) * (z - a.first) / (c.first - a.first));
  }
  return out;
}

const Tabelle* Table_Titled(const std::vector<Tabelle>& tabellen, const std::string& titel) {
  for (const Tabelle& t : tabellen)
    if (t.titel == titel) return &t;
  return nullptr;
}

// The horizontal force of a table's e_h column (kN/m): the ordinates straight between the rows.
double Force_Of(const Tabelle& t, const char* spalte) {
  double e = 0.0, z0 = 0.0, e0 = 0.0;
  bool erste = true;
  for (const Tabellenzeile& r : t.zeilen) {
    double z = 0.0, v = 0.0;
    if (!Cell_Number(r.zelle.at("z"), &z) || !Cell_Number(r.zelle.at(spalte), &v)) continue;
    if (!erste) e += (z - z0) * (e0 + v) / 2.0;
    erste = false;
    z0 = z, e0 = v;
  }
  return e;
}

// The load q a surcharge table states its coefficients against at each depth (its legend "q
// Auflast 20.00 kN/m², Bezug der Beiwerte bei z"); -1 where it states them against p(z).
double Table_Reference_Load(const Bericht& b, const Tabelle& t) {
  bool in = false;
  double q = -1.0;
  for (const std::string& l : b.lines) {
    if (l == t.titel) {
      in = true;
      continue;
    }
    if (!in) continue;
    if (l.rfind("Erddruck aus ", 0) == 0 || l.rfind("Wasserdruck", 0) == 0 || l.rfind("Zusammenstellung", 0) == 0)
      break;
    if (Has(l, "Bezug der Beiwerte bei z") && Number_After(l, "Auflast ", &q)) break;
  }
  return q;
}

}  // namespace wall_matrix
