// Concrete checks at the check points: bending and shear design per design situation, the
// simplified fire check, the crack and the stress check and the reinforcement to be placed, at
// the wall head, the wall foot, the inner point (largest reinforcement or largest moment) and the
// given depth. The running maxima of the reinforcement follow the points.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/report_format.h"
#include "base/rounding.h"
#include "bemop/stb_bemop.h"
#include "markup/free_text.h"
#include "markup/relation_signs.h"
#include "rcbridge/plain_wall_rule.h"
#include "rcbridge/wall_fire_protection.h"
#include "rcchecks/limit_diameters.h"
#include "report/check_lines.h"
#include "report/concrete_sections.h"
#include "text/cp850.h"
#include "zev/layout_calls.h"

namespace {

constexpr const char* Not_Determined = "   ╬H>>> Fehler:  Bewehrung nicht ermittelbar <<<\n"_zev;

// "Grundbewehrung ..." and, with an additional reinforcement, its lines and the totals; else
// "   ok." on the same line.
void Write_Base_Additional_Total(FILE* f, const Kellerwand* w, const char* base_words, const char* indent,
                                 const double* base, const double* added, const double* total, bool above) {
  Report_Printf(f, "%s%s A╬\\s0i╬r = %.2lf cm╬/2╬r/m   A╬\\s0a╬r = %.2lf cm╬/2╬r/m"_zev, indent, base_words,
               base[0], base[1]);
  if (added[0] > 0.001 || added[1] > 0.001) {
    std::fputs("\n", f);
    Report_Printf(f, "%sZulagebewehrung ΔA╬\\si╬r = %.2lf cm╬/2╬r/m   ΔA╬\\sa╬r = %.2lf cm╬/2╬r/m\n"_zev,
                 indent, added[0], added[1]);
    Report_Printf(f, "%sGesamtbewehrung A╬\\si╬r = %.2lf cm╬/2╬r/m   A╬\\sa╬r = %.2lf cm╬/2╬r/m\n"_zev, indent,
                 total[0], total[1]);
    Write_Max_Reinforcement_Flag(f, indent, w, total[0], total[1], above);
  } else {
    std::fputs("   ok.\n", f);
    Write_Max_Reinforcement_Flag(f, indent, w, base[0], base[1], above);
  }
}

// The rule of a face's minimum reinforcement: the wall's vertical minimum (DIN 1045-1, 13.7.1;
// EN 1992-1-1, 9.6.2), the robustness reinforcement (DIN 1045-1, 13.1.1; EN 1992-1-1, 9.2.1.1
// with the German annex), the minimum of a tension zone (EN 1992-1-1, 9.2.1.1 (1) with the
// recommended values), the minimum of a compression member (DIN 1045-1, 13.5.2; EN 1992-1-1,
// 9.5.2 (2)) where it exceeds the wall's, or nothing for the options' base reinforcement.
const char* Minimum_Rule(int rule) {
  switch (rule) {
    case KW_MINDEST_WAND: return " (Wand)";
    case KW_MINDEST_ROBUSTHEIT: return " (Robustheit)";
    case KW_MINDEST_ZUGZONE: return " (Zugzone)";
    case KW_MINDEST_DRUCKGLIED: return " (Druckglied)";
    default: return "";
  }
}

// Why the bending design of the point failed, in any of its situations.
int Point_Failure(const StbPunktErgebnis& p) {
  int v = 0;
  for (const StbSituationErgebnis& g : p.situation) v |= g.versagen;
  return v;
}

// Whether the bending (and shear) design of the point failed: the checks after it have no
// reinforcement to start from.
bool Bending_Failed(const StbPunktErgebnis& p) {
  return p.erforderlich[KW_INNEN] < -0.1 || p.erforderlich[KW_AUSSEN] < -0.1 || p.erforderlich[KW_SCHUB] < -0.1;
}

// Why the design failed at the point: the bending design, then the reasons of every situation.
// Where the shear design's reasons are the only ones, the bending design found its strains and
// only the shear design failed: the reason names the shear design alone.
void Write_Bending_Reasons(FILE* f, const char* indent, const Kellerwand* w, const StbPunktErgebnis& p) {
  const int versagen = Point_Failure(p);
  constexpr int schub =
      KW_STB_VERSAGEN_SCHUB | KW_STB_VERSAGEN_SCHUB_HEBELARM | KW_STB_VERSAGEN_SCHUB_WANDDICKE;
  const bool nur_schub = (versagen & schub) != 0 && (versagen & ~schub) == 0;
  if (!nur_schub) Report_Printf(f, "%sGrund: die Biegebemessung (GZT) ist hier nicht möglich\n"_cp, indent);
  Write_Design_Failure_Reasons(f, indent, w, p.schub[0].h, versagen);
}

void Write_Check_Reason(FILE* f, const char* indent, const char* check, int code, bool crack) {
  Write_Check_Line(f, Format_Check_Line("%sGrund: %s ist hier nicht möglich: %s"_cp, indent, check,
                                        Check_Code_Reason(code, crack)));
}

// A crack or stress check without a result: the bending design it starts from failed, or the
// check itself failed, each with its own reason.
void Write_Check_Not_Determined(FILE* f, const char* indent, const Kellerwand* w, const StbPunktErgebnis& p,
                                const StbNachweisErgebnis& x, bool crack) {
  std::fputs(Not_Determined, f);
  if (Bending_Failed(p))
    Write_Bending_Reasons(f, indent, w, p);
  else
    Write_Check_Reason(f, indent, crack ? "der Rissnachweis (GZG)" : "der Spannungsnachweis (GZG)", x.code, crack);
}

// The reinforcement of a point that is not determined: the reason of every check that failed.
void Write_Point_Not_Determined(FILE* f, const char* indent, const Kellerwand* w, const StbPunktErgebnis& p) {
  std::fputs(Not_Determined, f);
  if (Bending_Failed(p)) {
    Write_Bending_Reasons(f, indent, w, p);
    return;
  }
  if (p.riss.bewehrung[KW_INNEN] < -0.1 || p.riss.bewehrung[KW_AUSSEN] < -0.1)
    Write_Check_Reason(f, indent, "der Rissnachweis (GZG)", p.riss.code, true);
  if (p.zwang[0] < -0.1 || p.zwang[1] < -0.1)
    Write_Check_Reason(f, indent, "die Mindestbewehrung (Zwang)", p.zwang_code, true);
  if (p.spannung.bewehrung[KW_INNEN] < -0.1 || p.spannung.bewehrung[KW_AUSSEN] < -0.1)
    Write_Check_Reason(f, indent, "der Spannungsnachweis (GZG)", p.spannung.code, false);
}

// The table of the steel stresses and limit diameters under the recommended values (EN 1992-1-1,
// Table 7.2N, which the program holds extended to 30 N/mm² and to wk = 0.1 mm), on a line of its
// own below the values it gives; where it was continued beyond its largest diameter
// (limit_diameters.h), the point it was continued from when the crack widths of both faces give
// one, so that a stress can be reproduced from the modified diameter φs* alone.
void Write_Table_72N_Rule(FILE* f, const Kellerwand* w, bool continued) {
  const char* table = "     (Grenzdurchmesser nach Tab. 7.2N, erweitert bis σ╬\\s╬r = 30 MN/m╬/2╬r und w╬\\k╬r = 0.1 mm"_zev;
  if (!continued) {
    Report_Printf(f, "%s)\n", table);
    return;
  }
  Report_Printf(f, "%s,\n", table);
  double sigma[2] = {}, phi[2] = {};
  const StbBemop* o = w->Parameter.Stb;
  const bool one_point = o != nullptr && Get_Grenzdurchmesser_EC2_Fortsetzung(100.0 * o->ec_wk, &sigma[0], &phi[0]) &&
                         Get_Grenzdurchmesser_EC2_Fortsetzung(100.0 * o->ec_wk_2, &sigma[1], &phi[1]) &&
                         sigma[0] == sigma[1] && phi[0] == phi[1];
  if (one_point)
    Report_Printf(f, "      fortgesetzt ab φ╬\\s╬r* = %.0lf mm bei σ╬\\s╬r = %.0lf MN/m╬/2╬r mit φ╬\\s╬r* ~ 1/σ╬\\s╬r╬/2╬r)\n"_zev,
                  phi[0], sigma[0]);
  else
    std::fputs("      über ihren größten Durchmesser hinaus fortgesetzt mit φ╬\\s╬r* ~ 1/σ╬\\s╬r╬/2╬r)\n"_zev, f);
}

// A factor as printed: two decimals, three where the third is not 0 (k of a wall between 30 and
// 80 cm thick, k_c of a bending restraint), so that the product of the printed factors gives the
// printed result.
std::string Factor_Text(double x) {
  return Round_To_Decimals(x, 2) == Round_To_Decimals(x, 3) ? Format_Check_Line("%.2lf", x)
                                                           : Format_Check_Line("%.3lf", x);
}

// "name = value unit" of a value of both faces (i, a): once when the faces print the same, else
// per face with the face after the name's index ("k╬\\c,i╬r"). `index`: the name's index,
// `mark`: what follows the index ("*" of a limit diameter).
std::string Face_Values(const char* name, const char* index, const char* mark, const double* v, const char* unit,
                        std::string (*text)(double)) {
  const std::string a = text(v[0]), b = text(v[1]);
  if (a == b) return Format_Check_Line("%s╬\\%s╬r%s = %s%s"_zev, name, index, mark, a.c_str(), unit);
  return Format_Check_Line("%s╬\\%s,i╬r%s = %s%s   %s╬\\%s,a╬r%s = %s%s"_zev, name, index, mark, a.c_str(), unit, name,
                           index, mark, b.c_str(), unit);
}

// An area in whole cm² where it is one (a tensile area of half a wall 30 cm thick: 1500).
std::string Area_Text(double x) {
  return Round_To_Decimals(x, 0) == Round_To_Decimals(x, 1) ? Format_Check_Line("%.0lf", x)
                                                           : Format_Check_Line("%.1lf", x);
}
std::string Diameter_Text(double x) { return Format_Check_Line("%.2lf", x); }

// What makes the minimum reinforcement for restraint where limit diameters give it, so that the
// printed values give it again: DIN 1045-1, 11.2.2 (5) (127) and EN 1992-1-1, 7.3.2 (2) (7.1),
// min A_s = k_c k f_ct,eff A_ct / σ_s, with σ_s from the limit diameter d_s* = d_s f_ct0 /
// f_ct,eff (DIN 1045-1, 11.2.2 (6) with Table 20, f_ct0 = 3.0 MN/m²; DIN EN 1992-1-1/NA (7.6DE)
// with Table 7.2DE, 2.9 MN/m²; under the recommended values Table 7.2N read at φ_s* of
// (7.6N) or (7.7N)); a thick member under centric restraint (DIN 1045-1 (8.08) (127a),
// DIN EN 1992-1-1/NA (NA.7.5.1)) takes f_ct,eff A_c,eff / σ_s, at least k f_ct,eff A_ct / f_yk;
// slowly hardening concrete 0.85 of it.
void Write_Restraint_Minimum_Terms(FILE* f, const Kellerwand* w, const StbPunktErgebnis& p) {
  const StbZwangWerte& z = p.zwang_werte;
  const int regel = z.regel[0] | z.regel[1];
  const char* cm2 = " cm╬/2╬r/m"_zev;
  if (regel & KW_ZWANG_REGEL_KC)
    Write_Check_Line(f, "     aus min A╬\\s╬r = k╬\\c╬r k f╬\\ct,eff╬r A╬\\ct╬r / σ╬\\s╬r:  "_zev +
                            Face_Values("k", "c", "", z.k_c, "", Factor_Text) + "   " +
                            Face_Values("A", "ct", "", z.A_ct, cm2, Area_Text));
  if (regel & KW_ZWANG_REGEL_AC_EFF)
    Write_Check_Line(f, "     maßgebend (dickes Bauteil): min A╬\\s╬r = f╬\\ct,eff╬r A╬\\c,eff╬r / σ╬\\s╬r:  "_zev +
                            Face_Values("A", "c,eff", "", z.A_c_eff, cm2, Area_Text));
  if (regel & KW_ZWANG_REGEL_FYK)
    Write_Check_Line(f, "     maßgebend (Untergrenze): min A╬\\s╬r = k f╬\\ct,eff╬r A╬\\ct╬r / f╬\\yk╬r:  "_zev +
                            Face_Values("A", "ct", "", z.A_ct, cm2, Area_Text));
  if (regel & KW_ZWANG_REGEL_LANGSAM) std::fputs("     × 0.85 (langsam erhärtender Beton)\n"_cp, f);
  Report_Printf(f, "     wirksame Betonzugfestigkeit f╬\\ct,eff╬r = %.3lf MN/m╬/2╬r\n"_zev, z.f_ct_eff);
  if (!(regel & (KW_ZWANG_REGEL_KC | KW_ZWANG_REGEL_AC_EFF))) return;
  Report_Printf(f, "     zulässige Stahlspannung σ╬\\si╬r = %.2lf MN/m╬/2╬r   σ╬\\sa╬r = %.2lf MN/m╬/2╬r\n"_zev,
                p.zwang_sigma_s[0], p.zwang_sigma_s[1]);
  // The limit diameter σ_s is read at: the bar's brought to the table's tensile strength.
  if (p.riss_regel & KW_RISS_TABELLE_7_2N) {
    // (7.7N) of a centric restraint, (7.6N) of a bending one, solved for the table's φ_s*
    const bool zentrisch = w->Parameter.Stb != nullptr && w->Parameter.Stb->ec_erstriss_zwang == 1;
    // (the table's rule right under the stress it gives)
    Write_Table_72N_Rule(f, w, p.riss_regel & KW_RISS_FORTGESETZT_MINDEST);
    Write_Check_Line(f, "     aus Grenzdurchmesser "_zev + Face_Values("φ"_zev, "s", "*", z.d_s_stern, " mm", Diameter_Text) +
                            (zentrisch ? " nach (7.7N)" : " nach (7.6N)"));
  } else if (Is_Ec2_Set(w->Ergebnisse.material)) {
    Write_Check_Line(f, "     aus Grenzdurchmesser "_zev + Face_Values("φ"_zev, "s", "*", z.d_s_stern, " mm", Diameter_Text) +
                            " = φ╬\\s╬r 2.9 / f╬\\ct,eff╬r (Tab. 7.2DE)"_zev);
  } else {
    Write_Check_Line(f, "     aus Grenzdurchmesser "_zev + Face_Values("d", "s", "*", z.d_s_stern, " mm", Diameter_Text) +
                            " = d╬\\s╬r 3.0 / f╬\\ct,eff╬r (Tab. 20)"_zev);
  }
}

// The simplified fire check of a point: the forces in fire and the reinforcement when the
// check raised a face, and the utilisation reached (DIN 4102-4 α1, EN 1992-1-2 μfi); a wall
// that misses the table's lowest class says so.
void Write_Fire_Check(FILE* f, const Kellerwand* w, const WallPrintSwitches& sw, const StbSchubErgebnis& x) {
  if (w->Ergebnisse.stb.flags & KW_STB_UNBEWEHRT) {
    std::fputs("   vereinfachter Brandschutznachweis:\n", f);
    std::fputs("     für Wände aus unbewehrtem Beton nicht geführt\n"_cp, f);
    return;
  }
  // The table it rests on is named here, so that the list of standards that names it holds for
  // a wall whose closing (a failed design) gives no fire-resistance class.
  Report_Printf(f, "   vereinfachter Brandschutznachweis (%s):\n", Fire_Table_Citation(sw));
  if (x.alpha_1 < -0.1 && x.brand_hoechst) {
    std::fputs("     ╬H>>> Fehler:  Brandschutzbewehrung nicht ermittelbar <<<\n"_zev, f);
    Write_Check_Line(f, Format_Check_Line(
                            "     Grund: die Bewehrung für die Lastausnutzung der Tabelle (%s) überschreitet "
                            "den Höchstwert der Bemessung"_cp,
                            Fire_Table_Citation(sw)));
    return;
  }
  if (x.alpha_1 < -0.1) {
    Report_Printf(f,
                  "     ╬H>>> Fehler:  Mindestwanddicke oder Mindestachsabstand nach %s nicht eingehalten <<<\n"_zev,
                  Fire_Table_Citation(sw));
    return;
  }
  if (x.A_sfia > 0.001 || x.A_sfii > 0.001) {
    // Forces of the fire situation: the design forces times the reduction factor η_fi.
    const double eta = w->Parameter.Stb ? Wand_Brandschutz_Eta_Fi(*w->Parameter.Stb) : 0.0;
    Report_Printf(
        f, "     Schnittgrößenkombination N╬\\fi,d,t╬r = %.2lf kN/m  M╬\\fi,d,t╬r = %.2lf kNm/m\n"_zev,
        eta * x.N_Ed, eta * x.M_Ed);
    Report_Printf(
        f,
        "     erforderliche Brandbewehrung A╬\\sfii╬r = %.2lf cm╬/2╬r/m   A╬\\sfia╬r = %.2lf cm╬/2╬r/m\n"_zev,
        x.A_sfii, x.A_sfia);
  }
  if (sw.Brand_Eurocode)
    Report_Printf(f, "     erreichter Ausnutzungsgrad μ╬\\fi╬r = %.3lf\n"_zev, x.alpha_1);
  else
    Report_Printf(f, "     erreichter Ausnutzungsfaktor α╬\\1╬r = %.3lf\n"_zev, x.alpha_1);
}

// The combinations printed beside the statically required areas: each face that needs steel
// (printed as 0.01 cm²/m or more) with the combination that needs its area, and the section that
// combination was designed with; one line for both faces where they need the same combination,
// the point's governing one where no face needs steel (and for a plain wall, which has none).
// The face's name where each has its own.
struct BendingCombination {
  const char* face;  // "" or "i", "a"
  StbBiegeKombination k;
};

std::vector<BendingCombination> Bending_Combinations(const StbSchubErgebnis& x, bool plain) {
  const StbBiegeKombination governing{x.N_Ed, x.M_Ed, x.d, x.x, x.z};
  const bool needs[2] = {x.A_sbi >= 0.005, x.A_sba >= 0.005};
  if (plain || !needs[KW_INNEN] || !needs[KW_AUSSEN]) return {{"", governing}};
  const StbBiegeKombination& i = x.kombination[KW_INNEN];
  const StbBiegeKombination& a = x.kombination[KW_AUSSEN];
  const auto same = [](double u, double v) { return std::fabs(u - v) < 0.005; };
  if (same(i.N_Ed, a.N_Ed) && same(i.M_Ed, a.M_Ed) && same(i.d, a.d) && same(i.x, a.x) && same(i.z, a.z))
    return {{"", governing}};
  return {{"i", i}, {"a", a}};
}

// d, x and z of the combinations, when the design determined them (a plain wall has none): a
// value the calculation did not determine is not printed as if it were one. A section compressed
// throughout has d, but no compression zone within it and no lever arm of inner forces. Where
// each face has its own combination, a line per face under the names.
void Write_Section_Values(FILE* f, const std::vector<BendingCombination>& combinations) {
  if (combinations.size() == 1) {
    const StbBiegeKombination& k = combinations[0].k;
    if (k.d >= -0.1 && k.x >= -0.1 && k.z >= -0.1)
      Report_Printf(
          f,
          "   statische Höhe d = %.2lf cm,  Druckzonendicke x = %.2lf cm,  innerer Hebelarm z = %.2lf cm\n"_zev,
          k.d, k.x, k.z);
    else if (k.d >= -0.1)
      Report_Printf(f, "   statische Höhe d = %.2lf cm,  Querschnitt vollständig überdrückt\n"_zev, k.d);
    return;
  }
  if (std::none_of(combinations.begin(), combinations.end(),
                   [](const BendingCombination& c) { return c.k.d >= -0.1; }))
    return;
  std::fputs("   statische Höhe d,  Druckzonendicke x,  innerer Hebelarm z:\n"_zev, f);
  for (const BendingCombination& c : combinations) {
    const StbBiegeKombination& k = c.k;
    if (k.d >= -0.1 && k.x >= -0.1 && k.z >= -0.1)
      Report_Printf(f, "     zu A╬\\sb%s╬r: d = %.2lf cm,  x = %.2lf cm,  z = %.2lf cm\n"_zev, c.face, k.d, k.x, k.z);
    else if (k.d >= -0.1)
      Report_Printf(f, "     zu A╬\\sb%s╬r: d = %.2lf cm,  Querschnitt vollständig überdrückt\n"_zev, c.face, k.d);
  }
}

// The bending design of situation s; false when the situation's text ends there.
bool Write_Bending(FILE* f, const Kellerwand* w, const WallPrintSwitches& sw, const StbPunktErgebnis& p,
                   int s) {
  const bool plain = w->Ergebnisse.stb.flags & KW_STB_UNBEWEHRT;
  const StbSituationErgebnis& g = p.situation[s];
  const StbSchubErgebnis& x = p.schub[s];
  const std::vector<BendingCombination> combinations = Bending_Combinations(x, plain);
  std::fputs(" Biegebemessung (GZT)\n", f);
  for (const BendingCombination& c : combinations)
    if (std::fabs(c.k.N_Ed) > 0.001 || std::fabs(c.k.M_Ed) > 0.001)
      Report_Printf(
          f, "   maßgebende Schnittgrößenkombination %s N╬\\Ed╬r = %.2lf kN/m  M╬\\Ed╬r = %.2lf kNm/m\n"_zev,
          plain ? "" : Format_Check_Line("(max A╬\\sb%s╬r)"_zev, c.face).c_str(), c.k.N_Ed, c.k.M_Ed);
  if (!plain) {
    if (g.bewehrung[KW_INNEN] < -0.1 || g.bewehrung[KW_AUSSEN] < -0.1) {
      std::fputs(Not_Determined, f);
      Write_Design_Failure_Reasons(f, "   ", w, x.h, g.versagen);
      return false;
    }
    Report_Printf(
        f,
        "   statisch erforderliche Bewehrung A╬\\sbi╬r = %.2lf cm╬/2╬r/m   A╬\\sba╬r = %.2lf cm╬/2╬r/m\n"_zev,
        x.A_sbi, x.A_sba);
    // Each value names the rule that gives it when it is the wall's own minimum.
    Write_Check_Line(
        f,
        Format_Check_Line(
            "   Mindestbewehrung min A╬\\sbi╬r = %.2lf cm╬/2╬r/m%s   min A╬\\sba╬r = %.2lf cm╬/2╬r/m%s"_zev,
            x.min_A_si, Minimum_Rule(x.min_regel[0]), x.min_A_sa, Minimum_Rule(x.min_regel[1])));
  } else {
    Report_Printf(f, "   Gesamtausmitte e╬\\tot╬r = e╬\\0╬r + e╬\\a╬r + e╬\\φ╬r = %.2lf mm\n"_zev, x.e_tot);
    Report_Printf(f, "   aufnehmbare Normalkraft für Wände aus unbewehrtem Beton N╬\\Rd╬r = %.2lf kN/m\n"_zev,
                 x.N_Rd);
    // Carried or not by the design's own rule on the governing combination it kept; the sign
    // states the relation of the two values printed ("≥" where they are equal and carried).
    const bool carried = Unbewehrt_Getragen(x.N_Ed, x.M_Ed, x.N_Rd);
    const float n_ed = static_cast<float>(x.N_Ed), n_rd = static_cast<float>(x.N_Rd);
    Report_Printf(f, "   minimale Normalkraft min N╬\\Ed╬r %s N╬\\Rd╬r"_zev,
                 carried ? Get_Relation_Sign_GE(n_ed, n_rd) : Get_Relation_Sign_LE(n_ed, n_rd));
    if (!carried) {
      std::fputs("  ╬H>>> Fehler:  Bewehrung erforderlich <<<\n"_zev, f);
      return false;
    }
    Report_Printf(f, "  %s  Bewehrung nicht erforderlich !\n", REPORT_ARROW);
    // The section carries its normal force, yet the design failed here (the compressive stress of
    // the plain section, its shear check): not designable, as its table by depth and the closing say.
    if (g.bewehrung[KW_INNEN] < -0.1 || g.bewehrung[KW_AUSSEN] < -0.1) {
      std::fputs(Not_Determined, f);
      Write_Design_Failure_Reasons(f, "   ", w, x.h, g.versagen);
      return false;
    }
  }
  Write_Section_Values(f, combinations);
  // The simplified fire check belongs to the persistent situation (its forces are those of the
  // persistent design, reduced).
  if (sw.Ausgabe_Brand && s == 0) Write_Fire_Check(f, w, sw, x);
  if (!plain)
    Write_Base_Additional_Total(f, w, "Grundbewehrung", "   ", g.mindestbewehrung, g.mehrbewehrung, g.bewehrung,
                                (p.hoechst & (KW_HOECHST_SITUATION << s)) != 0);
  return true;
}

// The term of V_Rd,ct that governs, so that it can be reproduced from the block with N_Ed
// (σ_cd = N_Ed / A_c) and d: the lower bound v_min (DIN 1045-1, 10.3.3 (1), Eq. (70) with
// (70a); EN 1992-1-1, 6.2.2 (1), Eq. (6.2b)), else the ratio ρ_l of the longitudinal tension
// reinforcement of Eq. (70) / (6.2a); the uncracked section (DIN 1045-1 Eq. (71); EN 1992-1-1,
// 12.6.3) takes neither. A V_Rd,ct that reached the struts' V_Rd,max and was cut to it is that
// value, not the one of its equation.
std::string Shear_Resistance_Term(const StbSchubErgebnis& x) {
  if (x.schub_regel & KW_SCHUB_VRDCT_BEGRENZT) return " (begrenzt auf V╬\\Rd,max╬r)"_zev;
  if (x.schub_regel & KW_SCHUB_ZUSTAND_I) return " (ungerissen)";
  if (x.schub_regel & KW_SCHUB_VMIN) return " (mit v╬\\min╬r)"_zev;
  if (x.rho_l >= 0.0) return Format_Check_Line(" (mit ρ╬\\l╬r = %.3lf %%)"_zev, x.rho_l);
  return "";
}

// The combination named at the shear block's head, as a V_Rd,max line names it where the
// utilisation below comes from another one: by the criterion that chose it.
std::string Shear_Head_Combination(const StbSchubErgebnis& x, const char* rd) {
  if (x.schub_regel & KW_SCHUB_BUEGEL) return " (Kombination max a╬\\sb╬r)"_zev;
  return Format_Check_Line(" (Kombination max V╬\\Ed╬r/V╬\\%s╬r)"_zev, rd);
}

void Write_Shear(FILE* f, const Kellerwand* w, const StbPunktErgebnis& p, int s, ReinforcementMaxima& m) {
  const bool plain = w->Ergebnisse.stb.flags & KW_STB_UNBEWEHRT;
  const StbSchubErgebnis& x = p.schub[s];
  const double a_sb = p.situation[s].bewehrung[KW_SCHUB];
  const bool links = a_sb > 0.001;
  // Links are needed, but the wall is too thin for them: the point is not designable.
  const bool zu_duenn = p.situation[s].versagen & KW_STB_VERSAGEN_SCHUB_WANDDICKE;
  std::fputs(" Querkraftbemessung (GZT)\n", f);
  const char* rd = Shear_Resistance_Index(w);
  // The combination that governs the point's verdict: where any combination needs links, the
  // one with the largest links; where none does, the one with the largest V_Ed / V_Rd,ct.
  if (x.V_Ed > -0.1) {
    if (x.schub_regel & KW_SCHUB_BUEGEL)
      Report_Printf(f, "   maßgebende Schnittgrößenkombination (max a╬\\sb╬r) N╬\\Ed╬r = %.2lf kN/m\n"_zev,
                    x.N_Ed_schub);
    else
      Report_Printf(
          f, "   maßgebende Schnittgrößenkombination (max V╬\\Ed╬r/V╬\\%s╬r) N╬\\Ed╬r = %.2lf kN/m\n"_zev, rd,
          x.N_Ed_schub);
  }
  Report_Printf(f, "   maßgebende Bemessungsquerkraft V╬\\Ed╬r = %.2lf kN/m\n"_zev, x.V_Ed);
  Write_Check_Line(
      f, Format_Check_Line("   Querkrafttragfähigkeit ohne Querkraftbewehrung V╬\\%s╬r = %.2lf kN/m"_zev, rd,
                           x.V_Rd_ct) +
             (plain ? std::string() : Shear_Resistance_Term(x)));
  // The relation that holds for the combination shown and what follows from it: "≤" and no
  // shear reinforcement needed, or ">" and links needed (which a wall too thin for them cannot
  // take). Links that a minimum gives whatever V_Ed (not the wall's: its minimum applies only
  // where V_Ed > V_Rd,ct) leave no relation to state.
  if (!links && !zu_duenn && x.V_Ed <= x.V_Rd_ct) {
    Report_Printf(f, "   V╬\\Ed╬r ≤ V╬\\%s╬r  %s  Bewehrung nicht erforderlich !\n"_zev, rd, REPORT_ARROW);
  } else if (x.V_Ed > x.V_Rd_ct) {
    std::string line = Format_Check_Line("   V╬\\Ed╬r > V╬\\%s╬r"_zev, rd);
    if (links || zu_duenn) line += Format_Check_Line("  %s  Querkraftbewehrung erforderlich", REPORT_ARROW);
    if (zu_duenn) line += Format_Check_Line(" - nicht bemessbar (%s)", Thin_Wall_Words(x.h).c_str());
    Write_Check_Line(f, line);
  }
  if (plain) return;
  // θ and V_Rd,max are not determined (−1) where the shear design used no strut: a section whose
  // lever arm the cover of its bars leaves too small for the truss carries V_Ed without links.
  // θ, z and V_Rd,max are those of the combination whose V_Ed and V_Rd,ct stand above; the
  // bending design's z above belongs to its own combination.
  if (x.theta > 0.0) {
    std::string line = Format_Check_Line("   Druckstrebenwinkel θ = %.2lf°"_zev, x.theta);
    // A given angle that the standard's limits changed: the limit is the cot θ the design used;
    // a steeper angle than the German annex allows with vertical links (DIN EN 1992-1-1/NA, NDP
    // 6.2.3 (2): cot θ ≥ 1.0, 0.58 only with inclined links) names that reason.
    if (x.theta_vorgabe > 0.001 && Round_To_Decimals(x.theta, 2) != Round_To_Decimals(x.theta_vorgabe, 2))
      line += Format_Check_Line(
          " (vorgegeben %.2lf°, begrenzt auf cot θ = %.2lf%s)"_zev, x.theta_vorgabe, x.cot_theta,
          (x.schub_regel & KW_SCHUB_LOTRECHT) && x.theta_vorgabe > x.theta ? ": lotrechte Bügel"_zev : "");
    else if (x.theta_vorgabe <= 0.001 && (x.schub_regel & KW_SCHUB_VEREINFACHT) &&
             (x.schub_regel & KW_SCHUB_ZUGGLIED))
      line += Format_Check_Line(" (vereinfacht, Längszug: cot θ = %.2lf)"_zev, x.cot_theta);
    Write_Check_Line(f, line);
  }
  if (x.z_schub > 0.0) {
    std::string line = Format_Check_Line("   innerer Hebelarm z = %.2lf cm", x.z_schub);
    // The cover of the compressed face's bars cut it (DIN 1045-1, 10.3.4 (2); DIN EN
    // 1992-1-1/NA, NCI to 6.2.3 (1)), or the options' cover c_v,D did.
    if (x.schub_regel & KW_SCHUB_HEBELARM_CVD)
      line += " (begrenzt: z ≤ d - 2 c╬\\v,D╬r)"_zev;
    else if (x.schub_regel & KW_SCHUB_HEBELARM_BEGRENZT)
      line += " (begrenzt: z ≤ max(d - 2 c╬\\v,l╬r; d - c╬\\v,l╬r - 30 mm))"_zev;
    Write_Check_Line(f, line);
  }
  // The utilisation is the largest of the combinations; where another combination has it, the
  // line below names that combination with its values, and this V_Rd,max (of the combination
  // named at the block's head, with the θ and z above) says whose it is: two values of one symbol
  // in a block each name their combination.
  const bool andere = x.ausnutzung_V_Ed > -0.1 && x.ausnutzung_V_Rd_max > 0.0;
  if (x.V_Rd_max > 0.0)
    Write_Check_Line(f, Format_Check_Line("   Bemessungswert der maximalen Querkrafttragfähigkeit V╬\\Rd,max╬r = %.2lf kN/m"_zev,
                                          x.V_Rd_max) +
                            (andere ? Shear_Head_Combination(x, rd) : std::string()));
  if (andere || x.V_Rd_max > 0.0)
    Report_Printf(f, "   Querkraftausnutzung V╬\\Ed╬r / V╬\\Rd,max╬r = %.3lf\n"_zev, x.V_Ed_V_Rd_max);
  if (andere) {
    // That combination's N and M (the lever arm below is the one of its own bending design),
    // its V_Rd,max with the lever arm and, where it is not the one above, the strut angle it
    // rests on (V_Rd,max = b_w z α_c f_cd / (cot θ + tan θ)).
    std::string line = Format_Check_Line(
        "     aus Schnittgrößenkombination N╬\\Ed╬r = %.2lf kN/m  M╬\\Ed╬r = %.2lf kNm/m:  V╬\\Ed╬r = %.2lf kN/m,  "
        "V╬\\Rd,max╬r = %.2lf kN/m"_zev,
        x.ausnutzung_N_Ed, x.ausnutzung_M_Ed, x.ausnutzung_V_Ed, x.ausnutzung_V_Rd_max);
    const bool theta_anders =
        x.ausnutzung_theta > 0.0 &&
        (x.theta <= 0.0 || Round_To_Decimals(x.ausnutzung_theta, 2) != Round_To_Decimals(x.theta, 2));
    if (x.ausnutzung_z > 0.0 && theta_anders)
      line += Format_Check_Line(" (θ = %.2lf°, z = %.2lf cm)"_zev, x.ausnutzung_theta, x.ausnutzung_z);
    else if (x.ausnutzung_z > 0.0)
      line += Format_Check_Line(" (z = %.2lf cm)", x.ausnutzung_z);
    else if (theta_anders)
      line += Format_Check_Line(" (θ = %.2lf°)"_zev, x.ausnutzung_theta);
    Write_Check_Line(f, line);
  }
  if (zu_duenn) {
    // The links the design computed, which the wall cannot take: as information, beside the
    // failure and its reason.
    Report_Printf(
        f, "   rechnerische Schubbewehrung a╬\\sb╬r = %.2lf cm╬/2╬r/m╬/2╬r (nur zur Information)\n"_zev,
        x.a_sbb);
    std::fputs("   ╬H>>> Fehler:  Querkraftbewehrung nicht ausführbar <<<\n"_zev, f);
    Write_Design_Failure_Reasons(f, "   ", w, x.h, p.situation[s].versagen & ~KW_STB_VERSAGEN_SCHUB);
    return;
  }
  if (links && (x.schub_regel & KW_SCHUB_MINDEST))
    Write_Check_Line(
        f,
        Format_Check_Line(
            "   Schubbewehrung a╬\\sb╬r = a╬\\sb,min╬r = %.2lf cm╬/2╬r/m╬/2╬r (Mindestschubbewehrung maßgebend)"_zev,
            a_sb));
  else
    Report_Printf(f, "   Schubbewehrung a╬\\sb╬r = %.2lf cm╬/2╬r/m╬/2╬r\n"_zev, a_sb);
  if (a_sb > m.a_sb) m.a_sb = a_sb;
}

void Write_Crack(FILE* f, const Kellerwand* w, const WallPrintSwitches& sw, const StbPunktErgebnis& p) {
  const StbNachweisErgebnis& x = p.riss;
  const StbRissWerte& v = p.riss_werte;
  Begin_Free_Text(f);
  std::fputs(" Rissnachweis (GZG, quasiständige Einwirkungskombination)\n"_zev, f);
  if (x.bewehrung[KW_AUSSEN] < -0.1 || x.bewehrung[KW_INNEN] < -0.1) {
    Write_Check_Not_Determined(f, "   ", w, p, x, true);
    return;
  }
  if (sw.Ausgabe_Riss_Zwang) {
    std::fputs("   Risse aus unbeabsichtigter Zwangsbeanspruchung", f);
    if (w->Parameter.Stb && w->Parameter.Stb->querbewehrung) std::fputs(" (Horizontalbewehrung)", f);
    std::fputs(":\n", f);
    if (p.zwang[0] < -0.1 || p.zwang[1] < -0.1) {
      // A code of the restraint pass is no area.
      std::fputs("     ╬H>>> Fehler:  Mindestbewehrung nicht ermittelbar <<<\n"_zev, f);
      Write_Check_Reason(f, "     ", "die Mindestbewehrung (Zwang)", p.zwang_code, true);
    } else {
      std::string line = Format_Check_Line(
          "     Mindestbewehrung min A╬\\si╬r = %.2lf cm╬/2╬r/m   min A╬\\sa╬r = %.2lf cm╬/2╬r/m"_zev,
          p.zwang[0], p.zwang[1]);
      // The factor k of the non-uniform self-equilibrating stresses that the minimum takes
      // (DIN 1045-1, 11.2.2 (5); EN 1992-1-1, 7.3.2 (2)).
      if (p.zwang_k > 0.001) line += Format_Check_Line("   k = %s", Factor_Text(p.zwang_k).c_str());
      Write_Check_Line(f, line);
      if (p.zwang_werte.regel[0] != 0 || p.zwang_werte.regel[1] != 0) Write_Restraint_Minimum_Terms(f, w, p);
    }
  }
  if (!sw.Ausgabe_Riss_Last) return;
  std::fputs("   Risse aus Lastbeanspruchung", f);
  std::fputs(":\n", f);
  if (std::fabs(v.N_Ed) > 0.001 || std::fabs(v.M_Ed) > 0.001)
    Report_Printf(
        f,
        "     maßgebende Schnittgrößenkombination (max ste A╬\\s╬r) N╬\\Ed╬r = %.2lf kN/m  M╬\\Ed╬r = %.2lf kNm/m\n"_zev,
        v.N_Ed, v.M_Ed);
  if (v.d_sa > 0.001 || v.d_si > 0.001) {
    Report_Printf(f,
                 "     Rissbewehrung ste A╬\\si╬r = %.2lf cm╬/2╬r/m   ste A╬\\sa╬r = %.2lf cm╬/2╬r/m\n"_zev,
                 v.ste_A_si, v.ste_A_sa);
    Report_Printf(f, "     Rissspannungen σ╬\\i╬r = %.2lf MN/m╬/2╬r   σ╬\\a╬r = %.2lf MN/m╬/2╬r\n"_zev,
                 v.sigma_i, v.sigma_a);
    // A face without a limit diameter (0: compressed, no crack to limit) gets none printed; the
    // crack widths only where the method computes them.
    auto diameter = [](double d) { return d > 0.001 ? Determined_Text(d, 2) + " mm" : std::string("--"); };
    Report_Printf(f, "     zulässige Grenzdurchmesser d╬\\si╬r = %s   d╬\\sa╬r = %s\n"_zev, diameter(v.d_si).c_str(),
                  diameter(v.d_sa).c_str());
    if (p.riss_regel & KW_RISS_FORTGESETZT_LAST) Write_Table_72N_Rule(f, w, true);
    if (Crack_Width_Computed(w))
      Report_Printf(f, "     vorhandene Rissbreiten w╬\\ki╬r = %.3lf mm   w╬\\ka╬r = %.3lf mm\n"_zev, v.w_ki,
                    v.w_ka);
    Write_Base_Additional_Total(f, w, "Grundbewehrung (aus GZT)", "     ", x.mindestbewehrung, x.mehrbewehrung,
                                x.bewehrung, (p.hoechst & KW_HOECHST_RISS) != 0);
  } else if (v.d_sa < -0.1 && v.d_si < -0.1) {
    // Limit diameters the calculation did not determine: the check under load was not made,
    // which is not the same as not being needed.
    std::fputs(Not_Determined, f);
  } else {
    std::fputs("     Nachweis nicht erforderlich\n", f);
  }
}

void Write_Stress(FILE* f, const Kellerwand* w, const WallPrintSwitches& sw, const StbPunktErgebnis& p) {
  const StbNachweisErgebnis& x = p.spannung;
  const StbSpannungsWerte& v = p.spannungs_werte;
  Begin_Free_Text(f);
  std::fputs(" Spannungsnachweis (GZG, seltene Einwirkungskombination)\n", f);
  if (x.bewehrung[KW_AUSSEN] < -0.1 || x.bewehrung[KW_INNEN] < -0.1) {
    Write_Check_Not_Determined(f, "   ", w, p, x, false);
    return;
  }
  // The stresses printed under a named combination are that combination's own; an extreme of the
  // check that another combination gives is printed apart, as such.
  const bool kombination =
      sw.Ausgabe_Spannung_Stahl && (std::fabs(v.N_Ed) > 0.001 || std::fabs(v.M_Ed) > 0.001);
  if (kombination)
    Report_Printf(
        f,
        "   maßgebende Schnittgrößenkombination (max σ╬\\s╬r) N╬\\Ed╬r = %.2lf kN/m  M╬\\Ed╬r = %.2lf kNm/m\n"_zev,
        v.N_Ed, v.M_Ed);
  const double si = kombination ? v.k_sigma_si : v.sigma_si, sa = kombination ? v.k_sigma_sa : v.sigma_sa,
               c = kombination ? v.k_sigma_c : v.sigma_c;
  if (sw.Ausgabe_Spannung_Stahl)
    Report_Printf(
        f, "   Spannung in der Bewehrung σ╬\\si╬r = %.2lf MN/m╬/2╬r   σ╬\\sa╬r = %.2lf MN/m╬/2╬r\n"_zev, si,
        sa);
  if (sw.Ausgabe_Spannung_Beton) Report_Printf(f, "   Spannung im Beton σ╬\\c╬r = %.2lf MN/m╬/2╬r\n"_zev, c);
  if (kombination) {
    // Compared as printed: a difference below the last printed digit is none.
    auto gedruckt = [](double wert) { return Format_Check_Line("%.2lf", wert); };
    std::string andere;
    if (gedruckt(v.sigma_si) != gedruckt(si))
      andere += Format_Check_Line("   max σ╬\\si╬r = %.2lf MN/m╬/2╬r"_zev, v.sigma_si);
    if (gedruckt(v.sigma_sa) != gedruckt(sa))
      andere += Format_Check_Line("   max σ╬\\sa╬r = %.2lf MN/m╬/2╬r"_zev, v.sigma_sa);
    if (sw.Ausgabe_Spannung_Beton && gedruckt(v.sigma_c) != gedruckt(c))
      andere += Format_Check_Line("   min σ╬\\c╬r = %.2lf MN/m╬/2╬r"_zev, v.sigma_c);
    if (!andere.empty()) Write_Check_Line(f, "   Extremwerte aus anderen Kombinationen: " + andere.substr(3));
  }
  Write_Base_Additional_Total(f, w, "Grundbewehrung (aus GZT)", "   ", x.mindestbewehrung, x.mehrbewehrung,
                              x.bewehrung, (p.hoechst & KW_HOECHST_SPANNUNG) != 0);
  // (broken before its second clause: whole, the line is longer than a line at body size)
  if (p.spannung_beton)
    std::fputs(
        "   Hinweis: die Betondruckspannung erfordert mehr Bewehrung,\n"
        "     eine größere Wanddicke ist zu empfehlen\n"_cp,
        f);
}

void Write_Point_Summary(FILE* f, const Kellerwand* w, const WallPrintSwitches& sw, const StbPunktErgebnis& p,
                         ReinforcementMaxima& m) {
  const bool horizontal = w->Parameter.Stb && w->Parameter.Stb->querbewehrung;
  Begin_Free_Text(f);
  std::fputs(" Zusammenfassung\n", f);
  const double A_si = p.max_bewehrung[0], A_sa = p.max_bewehrung[1], A_shi = p.anteil[0], A_sha = p.anteil[1];
  if (A_si < -0.1 || A_sa < -0.1 || A_shi < -0.1 || A_sha < -0.1 || p.max_schub < -0.1) {
    Write_Point_Not_Determined(f, "   ", w, p);
    std::fputs("#END_OF_TEXT\n", f);
    m.A_sa = m.A_si = m.A_sha = m.A_shi = -1.0;
    return;
  }
  std::string line;
  if (!horizontal) {
    line = Format_Check_Line("   Bewehrung A╬\\si╬r = %.2lf cm╬/2╬r/m   A╬\\sa╬r = %.2lf cm╬/2╬r/m "_zev,
                             A_si, A_sa);
  } else {
    line = Format_Check_Line("   Bewehrung A╬\\svi╬r = %.2lf cm╬/2╬r/m   A╬\\sva╬r = %.2lf cm╬/2╬r/m "_zev,
                             A_si, A_sa);
    line +=
        Format_Check_Line(" A╬\\shi╬r = %.2lf cm╬/2╬r/m   A╬\\sha╬r = %.2lf cm╬/2╬r/m "_zev, A_shi, A_sha);
  }
  if (sw.Ausgabe_Schub) line += Format_Check_Line(" a╬\\sb╬r = %.2lf cm╬/2╬r/m╬/2╬r"_zev, p.max_schub);
  Write_Check_Line(f, line);
  Write_Max_Reinforcement_Flag(f, "   ", w, A_si, A_sa, (p.hoechst & KW_HOECHST_GESAMT) != 0);
  std::fputs("#END_OF_TEXT\n", f);
  m.A_sa = std::max(m.A_sa, A_sa);
  m.A_si = std::max(m.A_si, A_si);
  m.A_sha = std::max(m.A_sha, A_sha);
  m.A_shi = std::max(m.A_shi, A_shi);
}

}  // namespace

void Write_Concrete_Check_Points(FILE* f, const WallResultsContext& c, const WallPrintSwitches& sw,
                                 ReinforcementMaxima& m) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  const int n = r.n_punkte;
  if (n < 1 || !r.stb_punkte || !r.punkt_z) return;
  struct CheckPoint {
    int index;
    const char* heading;
    double z;
  };
  std::vector<CheckPoint> points;
  int lo = -1, hi = n;
  if (d.Druck_Wandkopf) {
    points.push_back({0, " ╬HNachweise am Wandkopf (z = %.2lf m%s)\n"_zev, Get_Printed_Depth(c, 0)});
    lo = 0;
  }
  if (d.Druck_Wandfuss) {
    points.push_back({n - 1, " ╬HNachweise am Wandfuß (z = %.2lf m%s)\n"_zev, Get_Printed_Depth(c, n - 1)});
    hi = n - 1;
  }
  auto between = [&](int k) { return lo < k && k < hi; };
  if (d.Druck_Wandmitte) {
    const int kb = r.max_bewehrung.index, km = r.max_moment.index;
    if (between(kb))
      points.push_back({kb, " ╬HNachweise bei z = %.2lf m%s (maximale Bewehrung A╬\\sb╬r╬H)\n"_zev,
                        Get_Printed_Depth(c, kb)});
    else if (between(km))
      points.push_back(
          {km, " ╬HNachweise bei z = %.2lf m%s (maximales Biegemoment)\n"_zev, Get_Printed_Depth(c, km)});
  }
  if (d.Druck_Bei_Z && between(r.bei_z.index))
    points.push_back(
        {r.bei_z.index, " ╬HNachweise bei z = %.2lf m%s\n"_zev, Get_Printed_Depth(c, r.bei_z.index)});
  // The wall's largest reinforcement to be placed of a face (the closing summary's value) can
  // stand at a point none of these is, e.g. where the fire check raised a face: that point is
  // shown too, so that the closing's value is one the checks print, with all that gives it.
  if (d.Druck_Wandmitte) {
    const double largest[2] = {r.stb.max_A_si, r.stb.max_A_sa};
    int at[2] = {-1, -1};
    for (int face = 0; face < 2; ++face) {
      if (largest[face] <= 0.001) continue;
      const auto holds = [&](int k) { return r.stb_punkte[k].max_bewehrung[face] > largest[face] - 0.005; };
      if (std::any_of(points.begin(), points.end(), [&](const CheckPoint& cp) { return holds(cp.index); })) continue;
      for (int k = 0; k < n && at[face] < 0; ++k)
        if (holds(k)) at[face] = k;
    }
    if (at[0] >= 0 && at[0] == at[1])
      points.push_back({at[0], " ╬HNachweise bei z = %.2lf m%s (maximale Bewehrung A╬\\si╬r╬H, A╬\\sa╬r╬H)\n"_zev,
                        Get_Printed_Depth(c, at[0])});
    else
      for (int face = 0; face < 2; ++face)
        if (at[face] >= 0)
          points.push_back({at[face],
                            face == 0 ? " ╬HNachweise bei z = %.2lf m%s (maximale Bewehrung A╬\\si╬r╬H)\n"_zev
                                      : " ╬HNachweise bei z = %.2lf m%s (maximale Bewehrung A╬\\sa╬r╬H)\n"_zev,
                            Get_Printed_Depth(c, at[face])});
  }

  const int mask = r.situation_maske;
  for (const CheckPoint& cp : points) {
    const StbPunktErgebnis& p = r.stb_punkte[cp.index];
    ZEV_reserveSpaceCM(f, 3.0f);
    Begin_Free_Text(f);
    Report_Printf(f, cp.heading, cp.z, Depth_Reference(c));
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setYPositionCM(f, 1, -0.3f);
    if (sw.Ausgabe_Biegung) {
      for (int s : Get_Shown_Situations(w)) {
        if (mask & 0x11) {
          Begin_Free_Text(f);
          std::fputs(Situation_Heading(s, " ständige und vorübergehende Bemessungssituation\n"_zev), f);
          std::fputs("#END_OF_TEXT\n", f);
          ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
          ZEV_setYPositionCM(f, 1, -0.6f);
        }
        Begin_Free_Text(f);
        if (Write_Bending(f, w, sw, p, s) && sw.Ausgabe_Schub) Write_Shear(f, w, p, s, m);
        std::fputs("#END_OF_TEXT\n", f);
        ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
        ZEV_setYPositionCM(f, 1, (mask & 0x11) ? -0.4f : -0.6f);
      }
    }
    if (sw.Ausgabe_Riss) {
      Write_Crack(f, w, sw, p);
      std::fputs("#END_OF_TEXT\n", f);
      ZEV_setYPositionCM(f, 1, -0.6f);
    }
    if (sw.Ausgabe_Spannung) {
      Write_Stress(f, w, sw, p);
      std::fputs("#END_OF_TEXT\n", f);
      ZEV_setYPositionCM(f, 1, -0.6f);
    }
    Write_Point_Summary(f, w, sw, p, m);
    ZEV_setYPositionCM(f, 4, 0.0f);
  }
  ZEV_setYPositionCM(f, 4, 0.0f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
}
