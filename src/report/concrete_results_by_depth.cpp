// Bending and shear design of a concrete wall by depth: per design situation a diagram of the
// reinforcement (or, unreinforced, of N_Ed, N_Rd, V_Ed and V_Rd,ct / V_Rd,c), the reinforcement table and
// the shear table with their legends, and the error frame of a design that failed at a point.
// ρ (%) = (A_si + A_sa) · 0.01 / h with A in cm²/m and h in m.
#include <cmath>
#include <string>

#include "text/cp850.h"
#include "report/check_lines.h"
#include "report/concrete_sections.h"
#include "report/design_values.h"
#include "report/whole_diagram.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"
#include "markup/free_text.h"
#include "rcbridge/wall_fire_protection.h"

namespace {


double Reinforcement_Ratio(double A_si, double A_sa, double h_m) {
  if (A_si <= -0.1 || A_sa <= -0.1 || 100.0 * h_m <= 0.0) return -1.0;
  return (A_si + A_sa) * 0.01 / h_m;
}

void Write_Diagram(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw, int s,
                   ReinforcementMaxima& m) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  const bool plain = r.stb.flags & KW_STB_UNBEWEHRT;
  ZEV_setYPositionCM(f, 1, -0.6f);
  if (c.wall->Druck.Druck_Nachweise_Tabelle)
    Keep_Diagram_With_Table(f, c.grafik, Design_Table_Lines(c, c.verblender_z, c.ringanker_z) + 4);  // (its legend)
  if (plain) {
    auto plain_component = [](DepthHalf first, DepthHalf second) {
      DepthComponent k;
      k.first = std::move(first);
      k.second = std::move(second);
      k.muster[0] = k.muster[1] = -1;
      k.farbmodus = 2;
      return k;
    };
    std::vector<DepthComponent> k;
    k.push_back(plain_component(
        {"N", "Ed", Stb_Values(r, [s](const StbPunktErgebnis& p) { return p.schub[s].N_Ed; })}, {}));
    k.push_back(plain_component(
        {"N", "Rd", Stb_Values(r, [s](const StbPunktErgebnis& p) { return p.schub[s].N_Rd; })}, {}));
    k.push_back(plain_component(
        {"V", "Ed", Stb_Values(r, [s](const StbPunktErgebnis& p) { return p.schub[s].V_Ed; })},
        {"V", Shear_Resistance_Index(c.wall, true),
         Stb_Values(r, [s](const StbPunktErgebnis& p) { return p.schub[s].V_Rd_ct; })}));
    Write_Depth_Diagram(f, c, k, 12.0);
  } else {
    std::vector<DepthComponent> k;
    k.push_back(Black_Red_Component(
        {"A", "si",
         Stb_Values(r, [s](const StbPunktErgebnis& p) { return p.situation[s].bewehrung[KW_INNEN]; })},
        {"A", "sa",
         Stb_Values(r, [s](const StbPunktErgebnis& p) { return p.situation[s].bewehrung[KW_AUSSEN]; })}));
    if (sw.Ausgabe_Schub)
      k.push_back(Black_Red_Component({}, {"a", "sb", Stb_Values(r, [s](const StbPunktErgebnis& p) {
                                             return p.situation[s].bewehrung[KW_SCHUB];
                                           })}));
    Write_Depth_Diagram(f, c, k, 4.0 * static_cast<double>(k.size()));
    if (sw.Ausgabe_Schub) m.a_sb = r.stb.max_a_sb;
  }
  m.Take_Area_Maxima(r.stb);
}

void Write_Reinforcement_Table(FILE* f, const WallResultsContext& c, const WallPrintSwitches& sw, int s,
                               const std::vector<int>& rows) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const bool plain = r.stb.flags & KW_STB_UNBEWEHRT;
  const double h_m = Kellerwand_Dicke_m(w);
  Report_Printf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", plain ? 3 : 9);
  Report_Printf(f, " 0 0 0 0 0 0 0 %d", 2);
  if (plain) {
    std::fputs("\n6. 26.8 27.2\n", f);
    std::fputs("   z     A╬\\si╬r    A╬\\sa╬r     ρ╬\\s╬r  "_zev, f);
    std::fputs("    N╬\\Ed╬r      M╬\\Ed╬r  "_zev, f);
    std::fputs(" zul N╬\\Rd╬r "_zev, f);
    std::fputs("   d      x      z   ", f);
    std::fputs("\n", f);
    Report_Printf(f, "   m    cm╬/2╬r/m  cm╬/2╬r/m    %%   "_zev);
    Report_Printf(f, "   kN/m     kNm/m ");
    Report_Printf(f, "   kN/m  ");
    Report_Printf(f, "   cm     cm     cm ");
    std::fputs("\n", f);
  } else {
    std::fputs("\n6. 27. 41. 54.8 55.2 68.5 82.5 96.5 103.5\n", f);
    std::fputs("   z     A╬\\si╬r    A╬\\sa╬r     ρ╬\\s╬r  "_zev, f);
    std::fputs("  A╬\\s0i╬r   A╬\\s0a╬r   ΔA╬\\si╬r   ΔA╬\\sa╬r "_zev, f);
    std::fputs("  A╬\\sbi╬r   A╬\\sba╬r minA╬\\si╬r minA╬\\sa╬r "_zev, f);
    if (sw.Ausgabe_Brand) std::fputs(" A╬\\sfii╬r  A╬\\sfia╬r "_zev, f);
    std::fputs("   d      x      z   ", f);
    std::fputs("    N╬\\Ed╬r      M╬\\Ed╬r  "_zev, f);
    std::fputs("\n", f);
    Report_Printf(f, "   m    cm╬/2╬r/m  cm╬/2╬r/m    %%   "_zev);
    Report_Printf(f, " cm╬/2╬r/m  cm╬/2╬r/m  cm╬/2╬r/m  cm╬/2╬r/m "_zev);
    Report_Printf(f, " cm╬/2╬r/m  cm╬/2╬r/m  cm╬/2╬r/m  cm╬/2╬r/m "_zev);
    if (sw.Ausgabe_Brand) Report_Printf(f, " cm╬/2╬r/m  cm╬/2╬r/m "_zev);
    Report_Printf(f, "   cm     cm     cm ");
    Report_Printf(f, "   kN/m     kNm/m ");
    std::fputs("\n", f);
  }
  bool zu_viel = false;
  for (int i : rows) {
    const StbSituationErgebnis& g = r.stb_punkte[i].situation[s];
    const StbSchubErgebnis& x = r.stb_punkte[i].schub[s];
    const double A_si = g.bewehrung[KW_INNEN], A_sa = g.bewehrung[KW_AUSSEN];
    // A point whose design failed carries no area (its marker is no number to print).
    Report_Printf(f, " %6.2lf %s %s %s", Get_Printed_Depth(c, i), Determined_Cell(A_si, 6, 2).c_str(),
                  Determined_Cell(A_sa, 6, 2).c_str(), Determined_Cell(Reinforcement_Ratio(A_si, A_sa, h_m), 6, 2).c_str());
    if (plain) {
      Report_Printf(f, " %8.2lf %8.2lf", x.N_Ed, x.M_Ed);
      Report_Printf(f, " %8.2lf", x.N_Rd);
      Report_Printf(f, " %s %s %s", Determined_Cell(x.d, 6, 2).c_str(), Determined_Cell(x.x, 6, 2).c_str(),
                    Determined_Cell(x.z, 6, 2).c_str());
    } else {
      Report_Printf(f, " %6.2lf %6.2lf %6.2lf %6.2lf", g.mindestbewehrung[KW_INNEN],
                   g.mindestbewehrung[KW_AUSSEN], g.mehrbewehrung[KW_INNEN], g.mehrbewehrung[KW_AUSSEN]);
      Report_Printf(f, " %s %s %6.2lf %6.2lf", Determined_Cell(x.A_sbi, 6, 2).c_str(),
                    Determined_Cell(x.A_sba, 6, 2).c_str(), x.min_A_si, x.min_A_sa);
      if (sw.Ausgabe_Brand)
        Report_Printf(f, " %s %s", Determined_Cell(x.A_sfii, 6, 2).c_str(), Determined_Cell(x.A_sfia, 6, 2).c_str());
      Report_Printf(f, " %s %s %s", Determined_Cell(x.d, 6, 2).c_str(), Determined_Cell(x.x, 6, 2).c_str(),
                    Determined_Cell(x.z, 6, 2).c_str());
      Report_Printf(f, " %8.2lf %8.2lf", x.N_Ed, x.M_Ed);
    }
    if (A_si < -0.1 || A_sa < -0.1) std::fputs("  ╬H> nicht bemessbar"_zev, f);
    if (r.stb_punkte[i].hoechst & (KW_HOECHST_SITUATION << s)) {
      std::fputs("  ╬H> max A╬\\s╬r"_zev, f);
      zu_viel = true;
    }
    std::fputs("\n", f);
  }
  std::fputs("#END_OF_TEXT\n", f);
  if (zu_viel) Write_Max_Reinforcement_Note(f, w);
  if (!w->Druck.Druck_Allgemein) return;
  ZEV_setYPositionCM(f, 1, -0.6f);
  // (the reinforcement of this table is the bending design's: the crack and the stress check, and
  // the wall's total, have their own)
  std::vector<std::string> legend{"  A╬\\si╬r,A╬\\sa╬r: Bewehrung der Biegebemessung,  ρ╬\\s╬r: Bewehrungsgrad"_zev};
  if (!plain) {
    legend[0] += ",  A╬\\s0i╬r,A╬\\s0a╬r: Grundbewehrung,  ΔA╬\\si╬r,ΔA╬\\sa╬r: Zulagebewehrung"_zev;
    legend.push_back(
        "  A╬\\sbi╬r,A╬\\sba╬r: statisch erforderliche Bewehrung,  minA╬\\si╬r,minA╬\\sa╬r: Mindestbewehrung"_zev);
    if (sw.Ausgabe_Brand) legend.back() += ",  A╬\\sfii╬r,A╬\\sfia╬r: Brandschutzbewehrung"_zev;
  } else {
    legend.push_back("  N╬\\Ed╬r,M╬\\Ed╬r: maßgebende Bemessungsgrößen,  zul N╬\\Rd╬r: aufnehmbare Normalkraft"_zev);
  }
  legend.push_back("  d: statische Höhe,  x: Druckzonendicke,  z: innerer Hebelarm"_zev);
  if (!plain) legend.back() += ",  N╬\\Ed╬r,M╬\\Ed╬r: zugehörige Bemessungsgrößen"_zev;
  // A row has one combination: that of the face whose statically required area is the larger,
  // so that this area follows from it (the other face's from its own, at the check points).
  if (!plain)
    legend.push_back(
        "  d, x, z, N╬\\Ed╬r, M╬\\Ed╬r: Werte zur größeren statisch erforderlichen Bewehrung (A╬\\sbi╬r oder A╬\\sba╬r)"_zev);
  Write_Legend(f, legend);
}

void Write_Shear_Table(FILE* f, const WallResultsContext& c, int s, const std::vector<int>& rows) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const bool plain = r.stb.flags & KW_STB_UNBEWEHRT;
  Report_Printf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", plain ? 2 : 4);
  Report_Printf(f, " 0 0 0 0 0 0 0 %d", 2);
  std::fputs("\n6. 15.5", f);
  if (!plain) std::fputs(" 24.5 33.5", f);
  std::fputs("\n", f);
  std::fputs("   z       a╬\\sb╬r   "_zev, f);
  if (!plain) std::fputs("   a╬\\sbb╬r   min a╬\\sb╬r "_zev, f);
  Report_Printf(f, "   V╬\\Ed╬r     V╬\\%s╬r  "_zev, Shear_Resistance_Index(w, true));
  if (!plain) std::fputs("    θ      V╬\\Rdmx╬r V╬\\Ed╬r/V╬\\Rdmx╬r"_zev, f);
  std::fputs("\n", f);
  std::fputs("   m      cm╬/2╬r/m╬/2╬r "_zev, f);
  if (!plain) std::fputs("  cm╬/2╬r/m╬/2╬r   cm╬/2╬r/m╬/2╬r "_zev, f);
  std::fputs("  kN/m     kN/m   ", f);
  if (!plain) std::fputs("    °      kN/m            "_zev, f);
  std::fputs("\n", f);
  for (int i : rows) {
    const StbSituationErgebnis& g = r.stb_punkte[i].situation[s];
    const StbSchubErgebnis& x = r.stb_punkte[i].schub[s];
    Report_Printf(f, " %6.2lf %s", Get_Printed_Depth(c, i), Determined_Cell(g.bewehrung[KW_SCHUB], 8, 2).c_str());
    if (!plain)
      Report_Printf(f, " %s %s", Determined_Cell(x.a_sbb, 8, 2).c_str(), Determined_Cell(x.min_a_sb, 8, 2).c_str());
    Report_Printf(f, " %s %s", Determined_Cell(x.V_Ed, 8, 2).c_str(),
                  Determined_Cell(x.V_Rd_ct, 8, 2).c_str());
    if (!plain)
      Report_Printf(f, " %s %s %s", Determined_Cell(x.theta, 8, 2).c_str(), Determined_Cell(x.V_Rd_max, 8, 2).c_str(),
                    Determined_Cell(x.V_Ed_V_Rd_max, 8, 3).c_str());
    // A point whose shear design failed carries no link area.
    if (g.bewehrung[KW_SCHUB] < -0.1) std::fputs("  ╬H> nicht bemessbar"_zev, f);
    std::fputs("\n", f);
  }
  std::fputs("#END_OF_TEXT\n", f);
  if (!w->Druck.Druck_Allgemein) return;
  ZEV_setYPositionCM(f, 1, -0.6f);
  std::vector<std::string> legend{"  a╬\\sb╬r: Gesamtquerkraftbewehrung"_zev};
  if (!plain)
    legend[0] += ",  a╬\\sbb╬r: statisch erforderliche Querkraftbewehrung,  min a╬\\sb╬r: Mindestquerkraftbewehrung"_zev;
  const std::string shear =
      Format_Check_Line("  V╬\\Ed╬r: Bemessungsquerkraft,  V╬\\%s╬r: aufnehmbare Querkraft ohne Querkraftbewehrung"_zev,
                        Shear_Resistance_Index(w, true));
  if (plain)
    legend[0] += "," + shear;
  else
    legend.push_back(shear + ",  θ: Druckstrebenwinkel,  V╬\\Rdmx╬r: maximal aufnehmbare Querkraft"_zev);
  Write_Legend(f, legend);
}

// Where a face's reinforcement of the fire check comes from (KW_BRAND_AS_...), as the line
// names it: the fire design starts from the bending design's layers (each combination's area
// with the minimum its design applied, a compression member's under DIN 1045-1 13.5.2 or
// EN 1992-1-1 9.5.2 (2)), not from the wall's minimum of the check points.
std::string Fire_Steel_Source(int herkunft, bool ec) {
  switch (herkunft) {
    case KW_BRAND_AS_STATISCH: return "statisch erforderlich";
    case KW_BRAND_AS_DRUCKGLIED:
      return ec ? "Mindestbewehrung für Druckglieder nach EN 1992-1-1, 9.5.2 (2)"_cp
                : "Mindestbewehrung für Druckglieder nach DIN 1045-1, 13.5.2"_cp;
    case KW_BRAND_AS_ZUGZONE: return "Mindestbewehrung der Zugzone nach EN 1992-1-1, 9.2.1.1 (1)"_cp;
    case KW_BRAND_AS_GRUND: return "Grundbewehrung";
    case KW_BRAND_AS_ERHOEHT: return "Brandbewehrung A╬\\sfi╬r"_zev;
    default: return "keine Bewehrung";
  }
}

// The fire check's utilisation with its inputs: α1 = α*·N_fi / N_R (DIN 4102-4 with the options'
// adaptation factor α*) or μfi = N_Ed,fi / N_Rd (EN 1992-1-2, 5.3.2 (3): N_Rd the design
// resistance at normal temperature), the section's resistance N_R = λ·N_fi, M_R = λ·M_fi being
// the forces in fire raised by the factor λ at which the section at normal temperature fails.
// Without a normal force the quotient of the moments gives the same value. The quotient stands
// on the line of the utilisation; the forces (the moment in the tables' sign) and λ on a line of
// their own below it, then the section's reinforcement that λ belongs to and where it comes from.
std::vector<std::string> Fire_Utilisation_Terms(const WallResultsContext& c, const WallPrintSwitches& sw,
                                                const StbSchubErgebnis* x, double value) {
  const bool ec = sw.Brand_Eurocode;
  const std::string name = ec ? "μ╬\\fi╬r"_zev : "α╬\\1╬r"_zev;
  if (x == nullptr || !(x->alpha_1_lambda > 0.001)) return {Format_Check_Line("%s = %.3lf", name.c_str(), value)};
  const std::string fi = ec ? "╬\\Ed,fi╬r"_zev : "╬\\fi╬r"_zev;
  const std::string rd = ec ? "╬\\Rd╬r"_zev : "╬\\R╬r"_zev;
  // The multiplication dot, as the slenderness limit writes it: between symbols alone, between
  // numbers with a blank on either side.
  const std::string mal = "╬/.╬r"_zev;
  const double l = x->alpha_1_lambda;
  const bool normal_force = std::fabs(x->alpha_1_N) >= 0.005;
  const char* what = normal_force ? "N" : "M";
  const double e = normal_force ? x->alpha_1_N : x->alpha_1_M;
  std::string line;
  if (ec) {
    line = Format_Check_Line("%s = %s%s / %s%s = %.2lf / %.2lf", name.c_str(), what, fi.c_str(), what, rd.c_str(), e, l * e);
  } else {
    const StbBemop* o = c.wall->Parameter.Stb;
    const double alpha_stern = o ? Wand_Brandschutz_Alpha_Stern(*o) : value * l;
    line = Format_Check_Line("%s = α*%s%s%s / %s%s = %.2lf %s %.2lf / %.2lf"_zev, name.c_str(), mal.c_str(), what,
                             fi.c_str(), what, rd.c_str(), alpha_stern, mal.c_str(), e, l * e);
  }
  std::vector<std::string> lines;
  lines.push_back(line + Format_Check_Line(" = %.3lf", value));
  lines.push_back(Format_Check_Line("     mit N%s = %.2lf kN/m, M%s = %.2lf kNm/m:  N%s = λ%sN%s,  M%s = λ%sM%s = %.2lf kNm/m"_zev,
                                    fi.c_str(), x->alpha_1_N, fi.c_str(), x->alpha_1_M, rd.c_str(), mal.c_str(),
                                    fi.c_str(), rd.c_str(), mal.c_str(), fi.c_str(), l * x->alpha_1_M));
  // λ with the section it is the factor of: the two faces' areas and where they come from.
  const double Asi = x->alpha_1_A_s[KW_INNEN], Asa = x->alpha_1_A_s[KW_AUSSEN];
  const int hi = x->alpha_1_A_s_herkunft[KW_INNEN], ha = x->alpha_1_A_s_herkunft[KW_AUSSEN];
  if (!(Asi > -0.1 && Asa > -0.1))
    lines.push_back(Format_Check_Line("     λ = %.3lf"_zev, l));
  else if (hi == ha)
    lines.push_back(Format_Check_Line("     λ = %.3lf mit A╬\\si╬r = %.2lf cm╬/2╬r/m, A╬\\sa╬r = %.2lf cm╬/2╬r/m (%s)"_zev, l,
                                      Asi, Asa, Fire_Steel_Source(hi, ec).c_str()));
  else
    lines.push_back(Format_Check_Line(
        "     λ = %.3lf mit A╬\\si╬r = %.2lf cm╬/2╬r/m (%s), A╬\\sa╬r = %.2lf cm╬/2╬r/m (%s)"_zev, l, Asi,
        Fire_Steel_Source(hi, ec).c_str(), Asa, Fire_Steel_Source(ha, ec).c_str()));
  return lines;
}

// The fire check's largest utilisation where it is found (a depth between the check points as a
// rule), in the words of a check point's fire block, so that the closing's value stands printed
// at its depth.
void Write_Fire_Largest(FILE* f, const WallResultsContext& c, const WallPrintSwitches& sw) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  const double largest = r.stb.erster_punkt[0];
  const FireGoverning g = largest > -0.1 ? Fire_Governing(r, largest) : FireGoverning{};
  if (g.point < 0) return;
  Begin_Free_Text(f);
  Report_Printf(f, " vereinfachter Brandschutznachweis (%s):\n", Fire_Table_Citation(sw));
  const std::vector<std::string> terms = Fire_Utilisation_Terms(c, sw, g.result, largest);
  for (std::size_t k = 0; k < terms.size(); ++k)
    Write_Check_Line(f, k == 0 ? Format_Check_Line("   größte Ausnutzung bei z = %.2lf m%s: "_zev,
                                                   Get_Printed_Depth(c, g.point), Depth_Reference(c)) + terms[0]
                               : terms[k]);
  std::fputs("#END_OF_TEXT\n", f);
}

}  // namespace

void Write_Concrete_Results_By_Depth(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw,
                                     ReinforcementMaxima& m) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  m = {};
  if (!(d.Druck_Nachweise && sw.Ausgabe_Biegung && (d.Druck_Nachweise_Grafik || d.Druck_Nachweise_Tabelle)))
    return;
  const bool plain = r.stb.flags & KW_STB_UNBEWEHRT;
  const bool failed = r.stb.flags & KW_STB_FEHLER_BIEGUNG;
  Begin_Free_Text(f);
  if (!d.Druck_Nachweise_Grafik) {
    std::fputs(" ╬HBemessungsergebnisse\n"_zev, f);
  } else if (!plain) {
    std::fputs(" ╬HBewehrung╬r [cm╬/2╬r/m"_zev, f);
    if (sw.Ausgabe_Schub) std::fputs(", cm╬/2╬r/m╬/2╬r"_zev, f);
    std::fputs("]\n", f);
  } else {
    std::fputs(" ╬HBemessungsgrößen╬r [kN/m]\n"_zev, f);
  }
  std::fputs("#END_OF_TEXT\n", f);
  const int mask = r.situation_maske;
  for (int s : Get_Shown_Situations(w)) {
    if (s > 0 || (mask & 0x11)) {
      Begin_Free_Text(f);
      std::fputs(Situation_Heading(s, " ständige und vorübergehende Bemessungssituation\n"_zev), f);
      std::fputs("#END_OF_TEXT\n", f);
    }
    if (d.Druck_Nachweise_Grafik && !failed) Write_Diagram(f, c, sw, s, m);
    if ((d.Druck_Nachweise_Tabelle || failed) && r.n_punkte > 0 && r.stb_punkte && r.punkt_z) {
      const std::vector<int> rows = Get_Design_Table_Rows(r.punkt_z, r.n_punkte, r.einfuegekoten,
                                                          KW_EINFUEGEKOTEN, {c.verblender_z, c.ringanker_z});
      ZEV_setFlags(f, 640);
      Write_Reinforcement_Table(f, c, sw, s, rows);
      m.Take_Area_Maxima(r.stb);
      if (sw.Ausgabe_Schub) {
        Write_Shear_Table(f, c, s, rows);
        m.a_sb = r.stb.max_a_sb;
      }
      ZEV_setFlags(f, 896);
    }
    if (s == 0 && sw.Ausgabe_Brand && !plain) Write_Fire_Largest(f, c, sw);
  }
  if (failed) {
    Begin_Free_Text(f);
    std::fputs(" ╬H>>>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<<\n"_zev, f);
    std::fputs(" ╬H>>>                            <<<\n"_zev, f);
    std::fputs(" ╬H>>>  Fehler bei der Bemessung  <<<\n"_zev, f);
    std::fputs(" ╬H>>>                            <<<\n"_zev, f);
    std::fputs(" ╬H>>>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<<\n"_zev, f);
    // Where the design fails between the check points no check point gives the reason: the
    // first row marked "> nicht bemessbar" gets it here. The box judges the bending and shear
    // design of these tables only (the closing names the first failure of every check): it says
    // so.
    const DesignFailure erste = First_Design_Failure(w, sw.Ausgabe_Brand, true);
    if (erste.punkt >= 0) {
      Write_Check_Line(f, " Grund: Bemessung für Biegung und Querkraft (GZT) zuerst bei "_zev +
                              Design_Failure_Depth(c, erste) + " nicht möglich:"_zev);
      Write_Check_Line(f, "   " + Design_Failure_Reason(erste));
    }
    std::fputs("#END_OF_TEXT\n", f);
  }
}
