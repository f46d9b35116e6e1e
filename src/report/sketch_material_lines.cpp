// The material lines under the wall sketch (see sketch_material_lines.h).
#include "report/sketch_material_lines.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/report_format.h"
#include "bemop/mw_bemop.h"
#include "bemop/mw_bemop_report.h"
#include "standards/material_set.h"
#include "standards/norm_codes.h"

namespace {

constexpr int BETON_FREI = 30;
constexpr int STAHL_FREI = 13;

// A given reduction factor as entered: two decimals, three where the third is not 0.
std::string Alpha_Text(double alpha) {
  char buffer[32];
  const double tausendstel = std::round(alpha * 1000.0);
  Report_Snprintf(buffer, sizeof buffer, std::fmod(tausendstel, 10.0) != 0.0 ? "%.3lf" : "%.2lf", alpha);
  return buffer;
}

// The concrete lines under the sketch: the grade name, " (Materialdaten s.u.)" for a free grade;
// a lightweight grade of the newer standards by its LC name with its density; under the newer
// standards except ÖNORM followed by the reduction factor α_c, and, where the refresh reduced a
// larger α of lightweight concrete, that one with where it came from. The lines stay within the sketch's
// column: a lightweight grade's α_c (with its note) goes on a line of its own.
std::vector<std::string> Get_Concrete_Lines(const StbMaterialSatz& m) {
  static constexpr const char* Leichtbeton[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33",
                                                "LC35/38", "LC40/44", "LC45/50", "LC50/55", "LC55/60",
                                                "LC60/66", "LC70/77", "LC80/88"};
  if (!m.beton || m.anzahl_beton < 1) return {""};
  const BetonDaten& b = m.beton[0];
  std::string text = b.name;
  bool own_line = false;
  if (b.guete == BETON_FREI) {
    text += " (Materialdaten s.u.)";
  } else if (m.neu && b.leicht && b.guete >= 5 && b.guete <= 17) {
    char buffer[96];
    Report_Snprintf(buffer, sizeof buffer, "%s (\xCB\xCE\\c\xCEr = %.0lf kg/m\xCE/3\xCEr)", Leichtbeton[b.guete - 5], b.rohdichte);
    text = buffer;
    own_line = true;
  }
  std::vector<std::string> lines;
  if (m.neu && !(m.oenorm && !m.en1992_1)) {
    char buffer[48];
    if (own_line) {
      lines.push_back(text);
      text.clear();
    }
    Report_Snprintf(buffer, sizeof buffer,
                    own_line ? "\xBA\xCE\\c\xCEr = %.2lf" : ", \xBA\xCE\\c\xCEr = %.2lf", b.alpha);
    text += buffer;
    // A larger α for lightweight concrete, reduced by the refresh (DIN 1045-1, 9.1.6 (2)):
    // "eingegeben" beside one the user or the file gave, "Vorgabe" beside the program's own.
    if (b.alpha_eingabe > 0.0) {
      Report_Snprintf(buffer, sizeof buffer, " (Leichtbeton; %s %s)",
                      b.alpha_vorgabe ? "Vorgabe" : "eingegeben", Alpha_Text(b.alpha_eingabe).c_str());
      text += buffer;
    }
  }
  lines.push_back(text);
  return lines;
}

}  // namespace

void Write_Sketch_Material_Lines(FILE* f, const Kellerwand* w) {
  if (w->Material != KW_MAUERWERK) {
    const StbMaterialSatz& m = w->Ergebnisse.material;
    const std::vector<std::string> beton = Get_Concrete_Lines(m);
    std::string stahl = m.stahl && m.anzahl_stahl > 0 ? m.stahl[0].name : "";
    if (m.stahl && m.anzahl_stahl > 0 && m.stahl[0].guete == STAHL_FREI) stahl += " (Materialdaten s.u.)";
    // A calculation that did not run (refused data) has no materials: no empty lines for them
    // (an empty block, which the frame of the sketch closes).
    if (beton.size() == 1 && beton[0].empty() && stahl.empty()) {
      std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
      return;
    }
    Report_Printf(f, "#SHOWTABLE\n0 %d 0\n", static_cast<int>(beton.size()) + 1);
    for (std::size_t k = 0; k < beton.size(); ++k)
      Report_Printf(f, k == 0 ? "  Beton %s\n" : "        %s\n", beton[k].c_str());
    Report_Printf(f, "  Bewehrung %s\n", stahl.c_str());
    std::fputs("0 0 -1 -1\n", f);
  } else {
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    Print_MwBemop_Material(f, w->Parameter.Mw,
                           w->Parameter.Norm == KW_NORM_EUROCODE ? NORM_EN1996_1_1 : NORM_DIN1053_100);
  }
}
