// The drawings of the report's mark-up: the masonry utilisation diagrams draw ratios only, the
// sketch only the loads there are with its label "qA" over the first surcharge drawn and its
// texts apart, the earth-pressure diagrams' labels their table values rounded half away from
// zero.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report/sketch_text_faults.h"
#include "text/cp850.h"
#include "wall_matrix.h"

namespace wall_matrix {

// ---- the masonry utilisation diagrams draw ratios only ----------------------------------------
// The value labels of every diagram under a caption "Ausnutzungen aus ..." (report mark-up, the
// graphics' label commands " 10 x y x y angle <text>"): utilisations between 0 and 10, never a
// stored failure (−1) drawn as a negative bar nor a ratio of 10 and more drawn to scale.
void Check_Utilisation_Diagrams(const std::string& markup, std::vector<std::string>* faults) {
  for (std::size_t at = markup.find("Ausnutzungen aus"); at != std::string::npos;
       at = markup.find("Ausnutzungen aus", at + 1)) {
    const std::size_t begin = markup.find("#SHOWGRAFIC", at);
    if (begin == std::string::npos) break;
    const std::size_t end = markup.find("#LAYOUT", begin);
    std::istringstream in(markup.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(" 10 ", 0) != 0) continue;
      std::string label = line.substr(line.rfind(' ') + 1);
      if (label.size() > 2) label = label.substr(1, label.size() - 2);
      char* rest = nullptr;
      const double v = std::strtod(label.c_str(), &rest);
      if (rest == label.c_str()) continue;
      Geprueft(I_DIAGRAM);
      if (v < 0.0 || v >= 10.0) faults->push_back("utilisation diagram labels a failure as a value: " + label);
    }
  }
}

// ---- the sketch draws only the loads there are ------------------------------------------------
// A wall whose surcharges (the load list's "qA = ...") all have no intensity draws none: no
// label "qA" among the sketch's label commands (" 9 x y x y angle «qA»", CP850 guillemets).
// One of intensity draws one label "qA" (none on a slope, where the ground's rise takes its
// place), never one for each surcharge.
void Check_Sketch(const Bericht& b, const std::string& markup, bool boeschung,
                  std::vector<std::string>* faults) {
  bool zero = false, load = false;
  double v = 0.0;
  for (const std::string& l : b.lines)
    if (Number_After(l, "qA = ", &v)) (v > 0.001 ? load : zero) = true;
  int labels = 0;
  for (std::size_t at = markup.find("\xAEqA\xAF"); at != std::string::npos;
       at = markup.find("\xAEqA\xAF", at + 1))
    ++labels;
  if (load) {
    Geprueft(I_SURCHARGE_LABEL);
    if (labels > 1 || (labels == 0 && !boeschung))
      faults->push_back("surcharges of intensity labelled " + std::to_string(labels) +
                        " times in the sketch, not once");
  }
  if (!zero || load) return;
  Geprueft(I_ZERO_LOAD);
  if (labels > 0) faults->push_back("a surcharge of no intensity drawn in the sketch (qA)");
}

// ---- the sketch's texts apart ------------------------------------------------------------------
// Every text of the sketch as its layout places it (sketch_text_faults.h): none over another or
// nearer one on its line than a blank, none over another nearer than a descender's depth, none
// drawn before the wall under its fills.
void Check_Sketch_Texts(const Kellerwand* w, std::vector<std::string>* faults) {
  Geprueft(I_SKETCH_TEXTS);
  for (const std::string& f : sketch_test::Sketch_Text_Faults(w)) faults->push_back("the sketch of page 1: " + f);
}

// The label "qA" stands over the first surcharge drawn, at the middle of its arrows: the sketch's
// arrows (a vertical line " 1  x y1 x y2" and its head " 18 3 x ..."), grouped as drawn one after
// the other (only pen and colour commands between them), the first group of two or more arrows is
// the first surcharge drawn; the label's x is the middle of that group within one arrow spacing
// (an unbounded surcharge runs on to the drawing's edge past its last arrow).
void Check_Surcharge_Label(const std::string& markup, std::vector<std::string>* faults) {
  std::istringstream in(markup);
  std::vector<std::string> zeilen;
  for (std::string l; std::getline(in, l);) zeilen.push_back(l);
  std::vector<std::vector<double>> gruppen;
  std::vector<double> gruppe;
  double label_x = 0.0;
  bool label = false;
  const auto schliessen = [&]() {
    if (gruppe.size() >= 2) gruppen.push_back(gruppe);
    gruppe.clear();
  };
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::istringstream w(zeilen[i]);
    std::vector<std::string> t;
    for (std::string s; w >> s;) t.push_back(s);
    if (t.empty()) continue;
    if (zeilen[i].find("\xAEqA\xAF") != std::string::npos && t[0] == "9" && t.size() > 1) {
      if (!label) label_x = std::atof(t[1].c_str());
      label = true;
      schliessen();
      continue;
    }
    if (t[0] == "1" && t.size() == 5 && std::fabs(std::atof(t[1].c_str()) - std::atof(t[3].c_str())) < 1e-6 &&
        i + 1 < zeilen.size() && zeilen[i + 1].rfind(" 18 3 ", 0) == 0) {
      std::istringstream k(zeilen[i + 1]);
      std::string a, b, x;
      k >> a >> b >> x;
      if (std::fabs(std::atof(x.c_str()) - std::atof(t[1].c_str())) < 1e-6) {
        gruppe.push_back(std::atof(t[1].c_str()));
        ++i;
        continue;
      }
    }
    // Pen, colour and style commands (integers only) keep a group open.
    const bool stil = t.size() <= 4 && std::all_of(t.begin(), t.end(), [](const std::string& s) {
                        return s.find_first_not_of("-0123456789") == std::string::npos;
                      });
    if (!stil) schliessen();
  }
  schliessen();
  if (!label || gruppen.empty()) return;
  Geprueft(I_SURCHARGE_LABEL_FIRST);
  std::vector<double> g = gruppen.front();
  std::sort(g.begin(), g.end());
  // (The arrows' spacing: the median gap, the level mark's room left out.)
  std::vector<double> luecken;
  for (std::size_t k = 1; k < g.size(); ++k) luecken.push_back(g[k] - g[k - 1]);
  std::sort(luecken.begin(), luecken.end());
  const double schritt = luecken[luecken.size() / 2];
  const double mitte = (g.front() + g.back()) / 2.0;
  if (std::fabs(label_x - mitte) > schritt + 1e-6) {
    char t[300];
    std::snprintf(t, sizeof t,
                  "the label qA at x = %.3f, not over the first surcharge drawn (arrows %.3f ... %.3f, middle %.3f)",
                  label_x, g.front(), g.back(), mitte);
    faults->push_back(t);
  }
}

namespace {

// A printed number ("-7.14", "3.300") rounded to `stellen` decimals in decimal, halves away from
// zero, as a label prints it ("7.15" → "7.2", "-6.25" → "-6.3"; a label of nought without sign).
std::string Half_Away(const std::string& gedruckt, int stellen) {
  const bool minus = !gedruckt.empty() && gedruckt[0] == '-';
  std::string ziffern = minus ? gedruckt.substr(1) : gedruckt;
  const std::size_t punkt = ziffern.find('.');
  const int hat = punkt == std::string::npos ? 0 : static_cast<int>(ziffern.size() - punkt - 1);
  if (punkt != std::string::npos) ziffern.erase(punkt, 1);
  long long n = std::stoll(ziffern);  // in units of 10^-hat
  for (int k = hat; k < stellen; ++k) n *= 10;
  if (hat > stellen) {
    long long teiler = 1;
    for (int k = stellen; k < hat; ++k) teiler *= 10;
    n = (n + teiler / 2) / teiler;
  }
  std::string text = std::to_string(n);
  if (stellen > 0) {
    if (static_cast<int>(text.size()) <= stellen) text.insert(0, static_cast<std::size_t>(stellen + 1) - text.size(), '0');
    text.insert(text.size() - static_cast<std::size_t>(stellen), ".");
  }
  return (minus && n != 0 ? "-" : "") + text;
}

}  // namespace

// The value labels of the earth-pressure diagrams (report mark-up, each component's title
// " 9 x y x y angle «e...»" followed by its labels " 10 x y x y angle «7.1»") read as the tables
// print the values: each label is a printed value of a table by depth (of either sign: a share
// drawn against the load), as printed with the table's decimals, rounded in decimal with halves
// away from zero; or the product of a coefficient and a pressure of one row (the soil-weight share
// K_agh Σ(γ h) and the cohesion's K_ach c_cal of a soil with cohesion, drawn apart), which the
// tables print only as factors: there the label lies within half its last digit of the product,
// widened by what the factors' rounding leaves open (0.0005 Σ(γ h) + 0.005 K). A component scaled
// by a share ("e0gh,50%") is left out: its values stand in no table.
void Check_Diagram_Labels(const std::string& markup, const Bericht& b, std::vector<std::string>* faults) {
  std::vector<std::string> ohne;
  const std::vector<Tabelle> tabellen = Read_Tables(b, &ohne);
  std::set<std::string> werte;
  std::vector<std::pair<double, double>> produkte;  // the product and how far the factors' rounding leaves it open
  const auto dazu = [&](const std::string& w) {
    werte.insert(w);
    werte.insert(w[0] == '-' ? w.substr(1) : "-" + w);
  };
  for (const Tabelle& t : tabellen) {
    std::vector<std::string> beiwerte, drucke;
    for (const std::string& k : t.koepfe) {
      if (!k.empty() && k[0] == 'K') beiwerte.push_back(k);
      if (k == "Σ(γ.h)" || k == "Σ(γ.h)cal" || k == "ccal") drucke.push_back(k);
    }
    for (const Tabellenzeile& r : t.zeilen) {
      double v = 0.0;
      for (const auto& [kopf, zelle] : r.zelle)
        if (kopf != "z" && Cell_Number(zelle, &v) && zelle.find('.') != std::string::npos && zelle.back() != '*')
          dazu(zelle);
      for (const std::string& k : beiwerte)
        for (const std::string& d : drucke) {
          double a = 0.0, c = 0.0;
          if (!Cell_Number(r.zelle.at(k), &a) || !Cell_Number(r.zelle.at(d), &c)) continue;
          produkte.push_back({a * c, 0.0005 * std::fabs(c) + 0.005 * std::fabs(a)});
        }
    }
  }
  std::istringstream in(markup);
  bool erddruck = false, zeichnung = false;
  int gezaehlt = 0;
  std::string komponente;
  std::map<int, std::set<std::string>> gerundete;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("#SHOWGRAFIC", 0) == 0) zeichnung = true;
    else if (!l.empty() && l[0] == '#') zeichnung = erddruck = false;
    if (!zeichnung) continue;
    const std::size_t auf = l.rfind('\xAE'), zu = l.rfind('\xAF');
    if (auf == std::string::npos || zu == std::string::npos || zu < auf) continue;
    const std::string text = l.substr(auf + 1, zu - auf - 1);
    if (l.rfind(" 9 ", 0) == 0) {
      erddruck = !text.empty() && text[0] == 'e' && text.find('%') == std::string::npos;
      komponente = text;
      continue;
    }
    if (!erddruck || l.rfind(" 10 ", 0) != 0) continue;
    static const std::regex zahl("-?[0-9]+(\\.[0-9]+)?");
    if (!std::regex_match(text, zahl)) continue;
    const std::size_t punkt = text.find('.');
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(text.size() - punkt - 1);
    ++gezaehlt;
    // The printed values rounded to the label's decimals, made once for each number of decimals.
    std::set<std::string>& gerundet = gerundete[stellen];
    if (gerundet.empty())
      for (const std::string& w : werte) gerundet.insert(Half_Away(w, stellen));
    bool gefunden = gerundet.count(text) > 0;
    const double wert = std::stod(text), halb = 0.5 * std::pow(10.0, -stellen);
    for (const auto& [produkt, offen] : produkte)
      gefunden = gefunden || std::fabs(std::fabs(wert) - std::fabs(produkt)) < halb + offen;
    if (!gefunden)
      faults->push_back("an earth-pressure diagram's label of " + cp850::To_Utf8(komponente) +
                        " that is no printed value rounded half away from zero: " + text);
  }
  if (gezaehlt > 0) Geprueft(I_DIAGRAM_LABEL);
}

// ---- the cohesion's share where the wall holds a cohesive layer ---------------------------------
// The diagram "aktiver Erddruck" (page 2, its graphic after that heading) draws the cohesion's
// share "e_ch" and heads the sum "e_a,g+c,h" exactly where a layer that page 1 prints reaches the
// wall with a cohesion c > 0: layer 1, and layer 2 where it begins above the foot (its depth
// z_2 = layer 1's d less than h_c). A cohesive layer 2 that begins at or below the foot gives the
// wall no row: no column of 0 for it. A layer 2 beginning within the printing's 5 mm of the foot
// is not judged.
void Check_Cohesion_Share(const std::string& markup, const Bericht& b, std::vector<std::string>* faults) {
  const std::size_t heading = markup.find("\xCEHaktiver Erddruck\xCEr");
  if (heading == std::string::npos) return;
  const std::size_t begin = markup.find("#SHOWGRAFIC", heading);
  if (begin == std::string::npos) return;
  // (the components' titles, «e╬\ch╬r» and «e╬\a,g+c,h╬r»)
  const std::string titel_ch = std::string("\xAE") + "e\xCE\\ch\xCEr\xAF";
  const std::string titel_summe = std::string("\xAE") + "e\xCE\\a,g+c,h\xCEr\xAF";
  bool e_ch = false, summe = false;
  std::istringstream in(markup.substr(begin));
  std::string l;
  std::getline(in, l);
  while (std::getline(in, l) && (l.empty() || l[0] != '#')) {
    if (l.rfind(" 9 ", 0) != 0) continue;
    e_ch = e_ch || l.find(titel_ch) != std::string::npos;
    summe = summe || l.find(titel_summe) != std::string::npos;
  }
  // Page 1's layers: layer 1 from the ground, layer 2 from layer 1's thickness d down; each one's
  // cohesion.
  const double hc = Head_Value(b, "Anschütthöhe hc = "), z_2 = Second_Layer_Top(b);
  bool boden = false, kohaesiv = false, offen = false;
  double c[2] = {0.0, 0.0};
  int i = 0;
  for (const std::string& z : b.lines) {
    if (z == "Bodenlasten" || z == "Statisches System") break;
    boden = boden || z == "Bodenkennwerte";
    if (!boden) continue;
    if (z == "Schicht 2:") i = 1;
    Number_After(z, "Kohäsion  c = ", &c[i]);
  }
  for (int k = 0; k < (z_2 >= 0.0 ? 2 : 1); ++k) {
    const double oben = k == 0 ? 0.0 : z_2;
    if (c[k] > 0.0 && std::fabs(oben - hc) < 0.005)
      offen = true;
    else if (c[k] > 0.0 && oben < hc)
      kohaesiv = true;
  }
  if (!boden || hc <= 0.0 || offen) return;
  Geprueft(I_COHESION_SHARE);
  char t[300];
  if (e_ch != kohaesiv || summe != kohaesiv) {
    std::snprintf(
        t, sizeof t,
        "the diagram \"aktiver Erddruck\" %s the cohesion's share e_ch%s, where %s layer on the wall "
        "(hc = %.3f m) is cohesive",
        e_ch ? "draws" : "draws no", summe ? " and the sum e_a,g+c,h" : "", kohaesiv ? "a" : "no", hc);
    faults->push_back(t);
  }
}

}  // namespace wall_matrix
