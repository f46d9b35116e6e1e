// The parts of a printed report the checks read: a line's words and numbers, the head's values
// (the wall's thickness, its surcharges, the earth pressure's approach), the point sections of
// the checks and their blocks (the shear block as printed), the material tables' rows, the
// closing summary.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

bool Has(const std::string& l, const char* text) { return l.find(text) != std::string::npos; }

// The number after the first `key` of a line (blanks passed over); false when there is none.
bool Number_After(const std::string& l, const std::string& key, double* v) {
  const std::size_t k = l.find(key);
  if (k == std::string::npos) return false;
  const char* start = l.c_str() + k + key.size();
  char* end = nullptr;
  *v = std::strtod(start, &end);
  return end != start;
}

// The wall's thickness as the head prints it (cm); -1 where it does not.
double Wall_Thickness(const Bericht& b) {
  double v = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "Wanddicke d = ", &v)) return v;
  return -1.0;
}

bool Is_Point_Heading(const std::string& l) {
  return l.rfind("Nachweise am ", 0) == 0 || l.rfind("Nachweise bei z", 0) == 0 ||
         l.rfind("Standsicherheitsnachweise ", 0) == 0 || l.rfind("Knicksicherheitsnachweis ", 0) == 0 ||
         l.rfind("Grenzlastnachweis ", 0) == 0 || l.rfind("Maßgebender Nachweis", 0) == 0;
}

namespace {

bool Is_Closing(const std::string& l) {
  return Has(l, "maximale Bewehrung  A") || Has(l, "gewährleistet") || Has(l, "maximale Ausnutzung U") ||
         Has(l, "schlankes Bauteil:") || l == "Vorschriften";
}

}  // namespace

std::vector<Abschnitt> Point_Sections(const std::vector<std::string>& lines) {
  std::vector<Abschnitt> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (Is_Point_Heading(l)) {
      out.push_back({l, {}});
      in = true;
      continue;
    }
    if (in && Is_Closing(l)) in = false;
    if (in) out.back().lines.push_back(l);
  }
  return out;
}
// The closing summary: from its first line to the list of standards.
std::vector<std::string> Closing(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : lines) {
    if (l == "Vorschriften") break;
    if (!in && (Has(l, "maximale Bewehrung  A") || Has(l, "gewährleistet") || Has(l, "maximale Ausnutzung U") ||
                Has(l, "schlankes Bauteil:") || Has(l, "Standsicherheit   nicht   nachgewiesen"))) {
      // The closing summary stands after the last point section.
      in = true;
    }
    if (in) out.push_back(l);
  }
  return out;
}

// A printed check that failed at a point (the masonry checks' words).
bool Failed_Check(const std::string& l) {
  return Has(l, "nicht erbracht werden") || Has(l, "Nachweis nicht erfüllt") || Has(l, "nicht zugelassen") ||
         Has(l, "kann nicht berechnet werden") || Has(l, ">>> Fehler") || Has(l, "Höchstwert überschritten");
}

// The data row two lines below the head of a material table whose head holds every key.
std::vector<std::string> Material_Row(const std::vector<std::string>& lines, std::initializer_list<const char*> keys) {
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const std::vector<std::string> head = Words(lines[i]);
    if (head.size() < keys.size()) continue;
    bool all = true;
    std::size_t k = 0;
    for (const char* key : keys) all = all && head[k++] == key;
    if (all) return Words(lines[i + 2]);
  }
  return {};
}

// The head of a material table that begins with the words `first` and `second` (at least `n`
// words) and its data row two lines below; false when there is none or the row has not one
// value per column.
bool Head_And_Row(const std::vector<std::string>& lines, const char* first, const char* second, std::size_t n,
                  std::vector<std::string>* head, std::vector<std::string>* row) {
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    if (w.size() >= n && w[0] == first && w[1] == second) {
      *head = w;
      *row = Words(lines[i + 2]);
      return row->size() == head->size();
    }
  }
  return false;
}

// The depth of a point section's heading ("... (z = 2.45 m ab GOK)", "... bei z = 1.00 m ..."),
// as the tables print it; "" where it names none.
std::string Point_Depth(const Abschnitt& p) {
  static const std::regex depth("z = (-?[0-9.]+) m");
  std::smatch m;
  return std::regex_search(p.titel, m, depth) ? m[1].str() : std::string();
}

// The lines of the block of a point section that opens with `titel` (at the line's start), up to
// the next line that opens at the margin.
std::vector<std::string> Block_Lines(const Abschnitt& p, const char* titel) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : p.lines) {
    if (l.rfind(titel, 0) == 0) {
      in = true;
      continue;
    }
    if (in && !l.empty() && l[0] != ' ') break;
    if (in) out.push_back(l);
  }
  return out;
}

Querkraftblock Shear_Block_Of(const Abschnitt& p) {
  Querkraftblock q;
  double v = 0.0;
  // A line the layout wrapped (the "aus Schnittgrößenkombination" line with its V_Rd,max and z)
  // goes on indented deeper: joined to the line it continues.
  std::vector<std::string> zeilen;
  for (const std::string& l : Block_Lines(p, "Querkraftbemessung (GZT)")) {
    const std::size_t einzug = l.find_first_not_of(' ');
    if (!zeilen.empty() && einzug != std::string::npos && einzug > 4 && Has(zeilen.back(), "aus Schnittgrößenkombination") &&
        !Has(zeilen.back(), "VRd,max = "))
      zeilen.back() += " " + l.substr(einzug);
    else
      zeilen.push_back(l);
  }
  for (const std::string& l : zeilen) {
    q.da = true;
    q.text += l + "\n";
    if (Has(l, "maßgebende Schnittgrößenkombination (max")) {
      q.buegel = Has(l, "(max asb)");
      q.n_da = Number_After(l, "NEd = ", &q.n_ed);
    }
    if (Number_After(l, "maßgebende Bemessungsquerkraft VEd = ", &v)) q.v_ed = v;
    if (Has(l, "ohne Querkraftbewehrung VRd")) {
      const std::size_t at = l.find(" = ");
      if (at != std::string::npos) q.v_rdct = std::strtod(l.c_str() + at + 3, nullptr);
      q.vmin = Has(l, "(mit vmin)");
      q.rho = Has(l, "(mit ρl = ");
      q.ungerissen = Has(l, "ungerissen");
    }
    if (Number_After(l, "Druckstrebenwinkel θ = ", &v)) q.theta = v;
    if (Number_After(l, "innerer Hebelarm z = ", &v)) {
      q.z = v;
      q.z_begrenzt = Has(l, "(begrenzt: z ≤ max(d - 2 cv,l; d - cv,l - 30 mm))");
      q.z_cvd = Has(l, "(begrenzt: z ≤ d - 2 cv,D)");
    }
    if (Number_After(l, "maximalen Querkrafttragfähigkeit VRd,max = ", &v)) q.v_rdmax = v;
    if (Number_After(l, "Querkraftausnutzung VEd / VRd,max = ", &v)) q.ratio = v;
    if (Has(l, "aus Schnittgrößenkombination NEd = ")) {
      q.aus = Number_After(l, "NEd = ", &q.aus_n) && Number_After(l, "VEd = ", &q.aus_v) &&
              Number_After(l, "VRd,max = ", &q.aus_rdmax);
      if (!Number_After(l, "(z = ", &q.aus_z) && !Number_After(l, ", z = ", &q.aus_z)) q.aus_z = -1.0;
    }
    if (Number_After(l, "Schubbewehrung asb = ", &v)) q.asb = v;
    if (Has(l, "asb = asb,min = ") && Number_After(l, "asb = asb,min = ", &v)) q.asb = v;
    if (Has(l, "(Mindestschubbewehrung maßgebend)")) q.mindest_note = true;
  }
  return q;
}

// The active share μ of the head's "Erddruckansatz": "E'a = Ea" 1, "E'a = E0" 0, "E'a =
// 0.500.Ea + (1-0.500).E0" 0.5; -1 where the head names none.
double Active_Share(const Bericht& b) {
  double v = 0.0;
  for (const std::string& l : b.lines) {
    if (!Has(l, "Erddruckansatz")) continue;
    if (Has(l, "E'a = Ea ")) return 1.0;
    if (Has(l, "E'a = E0 ")) return 0.0;
    if (Number_After(l, "E'a = ", &v)) return v;
  }
  return -1.0;
}

// A number of the head: the first after `key`; -1 where none.
double Head_Value(const Bericht& b, const char* key) {
  double v = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, key, &v)) return v;
  return -1.0;
}

double Second_Layer_Top(const Bericht& b) {
  const bool zweite = std::find(b.lines.begin(), b.lines.end(), "Schicht 2:") != b.lines.end();
  return zweite ? Head_Value(b, "Dicke der Schicht  d = ") : -1.0;
}

std::vector<Kopf_Auflast> Head_Surcharges(const Bericht& b) {
  static const std::regex kopf("^[0-9]+( [^:]*)?:\\s+qA = (-?[0-9.]+) kN/m2");
  std::vector<Kopf_Auflast> out;
  bool in = false;
  for (const std::string& l : b.lines) {
    std::smatch m;
    if (l == "Bodenlasten")
      in = true;
    else if (in && std::regex_search(l, m, kopf)) {
      out.push_back({std::atof(m[2].str().c_str())});
      out.back().veraenderlich = Has(l, "veränderliche Einw");
      out.back().staendig = Has(l, "ständige Einw");
    } else if (in && !out.empty() && l.rfind("  ", 0) == 0) {
      double v = 0.0;
      if (Has(l, "veränderliche Einw")) out.back().veraenderlich = true;
      if (Has(l, "ständige Einw")) out.back().staendig = true;
      if (Number_After(l, "Lastangriff ab Wand", &v) || Number_After(l, "     ab Wand", &v))
        out.back().anfang = v;
      if (Number_After(l, "Lastangriff unter NN", &v)) out.back().tiefe = v;
      if (Number_After(l, "Lastlänge", &v)) out.back().laenge = v;
    } else if (in && !l.empty() && l.rfind("  ", 0) != 0) {
      in = l == "Bodenlasten";
    }
  }
  return out;
}

}  // namespace wall_matrix
