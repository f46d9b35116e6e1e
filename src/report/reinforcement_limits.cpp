// The limits of the concrete wall's reinforcement in the report: the largest vertical
// reinforcement as the run checked it, and the reasons of a design that failed (see
// concrete_sections.h).
#include "base/differing_decimals.h"
#include "base/report_format.h"
#include "report/check_lines.h"
#include "report/concrete_sections.h"
#include "text/cp850.h"
#include "zev/layout_calls.h"

MaxReinforcement Get_Max_Reinforcement(const Kellerwand* w) {
  const StbHoechstbewehrung& h = w->Ergebnisse.stb.hoechst;
  const char* clause = h.quelle == KW_HOECHST_EC2       ? "EN 1992-1-1/NA, 9.6.2(1)"
                       : h.quelle == KW_HOECHST_OPTIONEN ? "max ρ der Bemessungsoptionen"_cp
                                                         : "DIN 1045-1, 13.1.1(4)";
  return {h.grad, h.flaeche, clause};
}

void Write_Max_Reinforcement_Flag(FILE* f, const char* indent, const Kellerwand* w, double A_si, double A_sa,
                                  bool above) {
  if (!above) return;
  const MaxReinforcement m = Get_Max_Reinforcement(w);
  Write_Check_Line(
      f, Format_Check_Line("%s╬H>>> Höchstwert überschritten:╬r A╬\\si╬r + A╬\\sa╬r = %.2lf cm╬/2╬r/m > max "
                           "A╬\\s╬r = %g A╬\\c╬r = %.2lf cm╬/2╬r/m (%s)"_zev,
                           indent, A_si + A_sa, m.ratio, m.area, m.clause));
}

void Write_Max_Reinforcement_Note(FILE* f, const Kellerwand* w) {
  const MaxReinforcement m = Get_Max_Reinforcement(w);
  ZEV_setYPositionCM(f, 1, -0.6f);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  Report_Printf(f, "  ╬H> max A╬\\s╬r: A╬\\si╬r + A╬\\sa╬r über dem Höchstwert max A╬\\s╬r = %g A╬\\c╬r = "
                  "%.2lf cm╬/2╬r/m (%s)\n"_zev,
               m.ratio, m.area, m.clause);
  std::fputs("#END_OF_TEXT\n", f);
}

std::string Thin_Wall_Words(double h) {
  // (refused below the limit less 0.001 cm: in the decimals in which h reads below it, "19.96 cm
  // < 20 cm", where one decimal read "20.0 cm < 20 cm")
  char s[96];
  Report_Snprintf(s, sizeof s, "Wanddicke h = %.*lf cm < %.0lf cm",
                  Strict_Sign_Limit_Decimals(h, 1, KW_MINDESTDICKE_BUEGEL, 0).a, h, KW_MINDESTDICKE_BUEGEL);
  return s;
}

void Write_Design_Failure_Reasons(FILE* f, const char* indent, const Kellerwand* w, double h, int versagen) {
  if (versagen & KW_STB_VERSAGEN_DRUCKZONE)
    Report_Printf(f, "%sGrund: kein Dehnungszustand innerhalb der Grenzdehnungen, die Betondruckzone reicht nicht aus\n",
                 indent);
  if (versagen & KW_STB_VERSAGEN_HOECHSTBEWEHRUNG)
    Report_Printf(f, "%sGrund: der erforderliche Bewehrungsgrad überschreitet den Höchstwert der Bemessung\n"_cp, indent);
  if (versagen & KW_STB_VERSAGEN_SICHERHEIT)
    Report_Printf(f, "%sGrund: die erforderliche Sicherheit wird nicht erreicht\n", indent);
  if (versagen & KW_STB_VERSAGEN_SCHUB)
    Report_Printf(f, "%sGrund: die Querkraftbemessung (GZT) ist hier nicht möglich\n"_cp, indent);
  // Links are needed, and the limit of their truss's lever arm by the cover of the compression
  // face's bars (DIN 1045-1, 10.3.4 (2); DIN EN 1992-1-1/NA, NCI to 6.2.3 (1)) leaves none.
  if (versagen & KW_STB_VERSAGEN_SCHUB_HEBELARM)
    Write_Check_Line(
        f, Format_Check_Line("%sGrund: Querkraftbewehrung erforderlich, doch kein innerer Hebelarm z > 0 für "
                             "sie: max(d - 2 c╬\\v,l╬r; d - c╬\\v,l╬r - 30 mm) ≤ 0"_zev,
                             indent));
  // Links are needed, and the wall is thinner than a slab with links may be.
  if (versagen & KW_STB_VERSAGEN_SCHUB_WANDDICKE)
    Write_Check_Line(f, Format_Check_Line("%sGrund: Querkraftbewehrung erforderlich, %s (Mindestdicke für Platten mit "
                                          "Querkraftbewehrung, %s)"_cp,
                                          indent, Thin_Wall_Words(h).c_str(),
                                          w->Parameter.Norm == KW_NORM_EUROCODE ? "EN 1992-1-1 9.3.2 (1)"
                                                                                : "DIN 1045-1 13.3.1"));
}
