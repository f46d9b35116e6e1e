// Pieces shared by the check sections of the results text (see check_text.h).
#include "report/check_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "text/cp850.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "markup/graphics_writer.h"
#include "markup/relation_signs.h"
#include "qwt/palette.h"
#include "report/whole_diagram.h"
#include "wallcalc/check_points.h"
#include "base/report_format.h"

namespace {
// The width Write_Depth_Diagram restores after every diagram, whatever width it tried.
constexpr double Diagram_Width_Default = 16.0;  // total width W of the results text, cm
}

UtilisationText Get_Utilisation_Text(double U) {
  UtilisationText t;
  t.failed = Kellerwand_Ausnutzung_Versagt(U);
  double shown = U;
  char buffer[64];
  Report_Snprintf(buffer, sizeof buffer, "%.3lf", shown);
  // Catches a failing U that prints as "1.000". For example, 1.0004 prints "1.000", and
  // ceil(1000.4)/1000 gives "1.001".
  if (U > 1.0 && std::strtod(buffer, nullptr) <= 1.0) {
    shown = std::ceil(U * 1000.0) / 1000.0;
    Report_Snprintf(buffer, sizeof buffer, "%.3lf", shown);
    // When even the rounded value prints as 1.000, because U·1000 lands exactly on 1000, "1.001"
    // is forced.
    if (std::strtod(buffer, nullptr) <= 1.0) Report_Snprintf(buffer, sizeof buffer, "%.3lf", 1.001);
  }
  t.value = buffer;
  // The sign comes from the printed string, so it always agrees with the digits shown.
  t.sign = Get_Relation_Sign_LE(static_cast<float>(std::strtod(buffer, nullptr)), 1.0f);
  return t;
}

namespace {
const char* const Failed_Verdict = "  !! Nachweis ╬Hnicht╬r erfüllt !!"_zev;
}

std::string Utilisation_Beyond_Ten(double U, const char* quotient) {
  // At exactly 10, Get_Relation_Sign_GE returns the ≥ form, and ">" above 10.
  return std::string(" ") + Get_Relation_Sign_GE(static_cast<float>(U), 10.0f) + " 10" + quotient + Failed_Verdict;
}

std::string Utilisation_Verdict(double U, const char* reason, const char* quotient) {
  char buffer[200];
  // A negative U has no ratio to print, only the reason and the failure verdict.
  if (U < 0.0) {
    Report_Snprintf(buffer, sizeof buffer, "U nicht ermittelbar (%s)", reason);
    return buffer + std::string(Failed_Verdict);
  }
  if (U >= 10.0) return "U" + Utilisation_Beyond_Ten(U, quotient);
  const UtilisationText t = Get_Utilisation_Text(U);
  if (t.failed) {
    Report_Snprintf(buffer, sizeof buffer, "U = %s %s 1%s", t.value.c_str(), t.sign, quotient);
    return buffer + std::string(Failed_Verdict);
  }
  Report_Snprintf(buffer, sizeof buffer, "U = %s %s 1%s  %s  Nachweis erbracht", t.value.c_str(), t.sign, quotient,
                  REPORT_ARROW);
  return buffer;
}

std::string Determined_Cell(double v, int width, int decimals) {
  char text[64];
  if (v < -0.1) {
    // "--" where the number's last digits would stand
    const int tail = decimals > 0 ? decimals - 1 : 0;
    Report_Snprintf(text, sizeof text, "%*s%*s", width - tail, "--", tail, "");
  } else {
    Report_Snprintf(text, sizeof text, "%*.*f", width, decimals, v);
  }
  return text;
}

// Undetermined values are caught before Determined_Cell, which is therefore called only with a
// real value and width 0.
std::string Determined_Text(double v, int decimals) { return v < -0.1 ? "--" : Determined_Cell(v, 0, decimals); }

const char* Shear_Resistance_Index(const Kellerwand* w, bool compact) {
  const StbMaterialSatz& m = w->Ergebnisse.material;
  if (m.neu && m.en1992_1) return "Rd,c";
  // `compact` affects only the DIN form.
  return compact ? "Rdct" : "Rd,ct";
}

std::vector<int> Get_Shown_Situations(const Kellerwand* w) {
  std::vector<int> s;
  const int mask = w->Ergebnisse.situation_maske;
  // The indices 0, 1 and 2 are the situation numbers Situation_Heading takes.
  if (w->Druck.Druck_Situation_Staendig) s.push_back(0);
  if ((mask & 0x01) && w->Druck.Druck_Situation_Aussergewoehnlich) s.push_back(1);
  if ((mask & 0x10) && w->Druck.Druck_Situation_Erdbeben) s.push_back(2);
  return s;
}

const char* Situation_Heading(int s, const char* persistent_words) {
  // Every number other than 1 and 2 gets the section's persistent words.
  if (s == 1) return " außergewöhnliche Bemessungssituation\n"_zev;
  if (s == 2) return " Erdbeben-Bemessungssituation\n";
  return persistent_words;
}

DepthComponent Black_Red_Component(DepthHalf first, DepthHalf second) {
  DepthComponent k;
  k.first = std::move(first);
  k.second = std::move(second);
  k.farben[0] = BLACK_CI;
  k.farben[1] = RED_CI;
  return k;
}

double Write_Depth_Diagram(FILE* f, WallResultsContext& c, const std::vector<DepthComponent>& components,
                           double width, double max_width) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  // Bands lie between neighbouring points. Without a depth array or with fewer than two points
  // there are no bands, and the halves are initialised empty.
  const int bands = r.punkt_z && r.n_punkte > 1 ? r.n_punkte - 1 : 0;
  std::vector<ErddruckAnteil> a(components.size());
  auto fill = [&](const DepthHalf& h, char* symbol, std::size_t ns, char* index, std::size_t ni,
                  ErddruckBand* b, double leer_marke) {
    Report_Snprintf(symbol, ns, "%s", h.symbol);
    Report_Snprintf(index, ni, "%s", h.index);
    for (int i = 0; i < bands; ++i) {
      b[i].z_oben = r.punkt_z[i] + c.z_kopf;
      b[i].z_unten = r.punkt_z[i + 1] + c.z_kopf;
      // A values vector shorter than i + 2 gives this band zero ordinates and no reason text.
      const bool known = static_cast<std::size_t>(i + 1) < h.values.size();
      b[i].e_h[0] = known ? h.values[i] : 0.0;
      b[i].e_h[1] = known ? h.values[i + 1] : 0.0;
      // A band without a value at an end: the reason of that end (the lower one first).
      for (std::size_t end : {std::size_t(i) + 1, std::size_t(i)})
        if (known && h.values[end] == leer_marke && end < h.reasons.size() && !h.reasons[end].empty()) {
          Report_Snprintf(b[i].leer_text, sizeof b[i].leer_text, "%s", h.reasons[end].c_str());
          break;
        }
    }
  };
  for (std::size_t k = 0; k < components.size(); ++k) {
    const DepthComponent& d = components[k];
    ErddruckAnteil& x = a[k];
    // A half with a null symbol is initialised with no bands and is not filled.
    Init_ErddruckAnteil(&x, d.first.symbol ? bands : 0, d.second.symbol ? bands : 0);
    x.stil = 3;
    x.leer_marke = d.leer_marke;
    x.tabellen_dezimalen = d.printed_decimals;
    x.muster[0] = d.muster[0];
    x.muster[1] = d.muster[1];
    if (d.farbmodus >= 0) x.farbmodus = d.farbmodus;
    if (d.farben[0] >= 0) x.farben[0] = d.farben[0];
    if (d.farben[1] >= 0) x.farben[1] = d.farben[1];
    if (d.first.symbol)
      fill(d.first, x.passiv_symbol, sizeof x.passiv_symbol, x.passiv_index, sizeof x.passiv_index, x.passiv,
           d.leer_marke);
    if (d.second.symbol)
      fill(d.second, x.aktiv_symbol, sizeof x.aktiv_symbol, x.aktiv_index, sizeof x.aktiv_index, x.aktiv,
           d.leer_marke);
  }
  Set_Fill_Pattern_Mode(1);
  // The diagram writer draws nothing when the figures do not fit the width (result 1, more
  // rows needed): the diagram then takes the next wider width, up to `max_width`, where it is
  // drawn whole.
  double used = 0.0;
  c.grafik.werte_tabelle = c.wall->Druck.Druck_Nachweise_Tabelle;
  // Each try adds 4 cm and is capped at `max_width`. The capped try uses Print_Whole_Diagram and
  // ends the loop whatever it returns, so `used` stays 0 when even that fails.
  for (double w = width;; w += 4.0) {
    c.grafik.breite = std::min(w, max_width);
    const bool widest = c.grafik.breite >= max_width;
    const int n = static_cast<int>(a.size());
    if ((widest ? Print_Whole_Diagram(f, c.grafik, c.profil, n, a.data())
                : Print_Erddruck_Grafik(f, c.grafik, c.profil, n, a.data())) != 1) {
      used = c.grafik.breite;
      break;
    }
    if (widest) break;
  }
  // Restores the shared options, because the context is used by the following diagrams.
  c.grafik.breite = Diagram_Width_Default;
  c.grafik.werte_tabelle = 0;
  // Every component is freed after drawing, whether the drawing succeeded or not.
  for (ErddruckAnteil& x : a) Free_ErddruckAnteil(&x);
  return used;
}

void ReinforcementMaxima::Take_Area_Maxima(const StbZusammenfassung& s) {
  // Only the four area maxima are taken; a_sb keeps its running value.
  A_sa = s.max_A_sa;
  A_si = s.max_A_si;
  A_sha = s.max_A_sha;
  A_shi = s.max_A_shi;
}

void Write_Table_Columns(FILE* f, const char* positions) {
  int count = 0;
  // Counts the blank-separated positions: "6. 24. 42." gives 3, and leading, trailing or repeated
  // blanks add none.
  for (const char* p = positions; *p;) {
    while (*p == ' ') ++p;
    if (!*p) break;
    ++count;
    while (*p && *p != ' ') ++p;
  }
  Report_Printf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", count);
  Report_Printf(f, " 0 0 0 0 0 0 0 %d", 2);
  Report_Printf(f, "\n%s\n", positions);
}
