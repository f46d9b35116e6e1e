// The framed closing summary of a concrete wall: capacity and serviceability ensured or not, the
// largest reinforcement, the note on anchorage and, with the simplified fire check, the largest
// utilisation with the fire-resistance class of the wall table (fire on one side): DIN 4102-4
// Table 35 (α_1), or EN 1992-1-2 Table 5.4 (μ_fi) for a Eurocode 2 set.
#include <cmath>
#include <string>

#include "text/cp850.h"
#include "bemop/stb_bemop.h"
#include "rcbridge/wall_fire_protection.h"
#include "report/annex_used.h"
#include "report/check_lines.h"
#include "report/concrete_sections.h"
#include "base/report_format.h"

namespace {
constexpr int Frame_First = 3328;                       // 0x0D00
constexpr int Frame_Inner = Closing_Frame_Inner;        // 0x0500
constexpr int Frame_Last = 1792;                        // 0x0700
// What gives the largest reinforcement of a face (KW_INNEN, KW_AUSSEN): the check whose area it
// is at the first point where the face's largest area stands, in the words of the check
// sections, with the depth where it depends on the point. Empty when no point holds it.
std::string Governing_Source(const WallResultsContext& c, int face, double largest) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  auto same = [&](double v) { return std::fabs(v - largest) < 0.005; };
  for (int p = 0; p < r.n_punkte && r.stb_punkte && r.punkt_z; ++p) {
    const StbPunktErgebnis& x = r.stb_punkte[p];
    if (!same(x.max_bewehrung[face])) continue;
    char where[48];
    Report_Snprintf(where, sizeof where, " bei z = %.2lf m%s", Get_Printed_Depth(c, p), Depth_Reference(c));
    // The fire check's reinforcement, where it raised the face (persistent situation).
    const double fire = face == KW_INNEN ? x.schub[0].A_sfii : x.schub[0].A_sfia;
    if (fire > 0.001 && same(fire)) return std::string("vereinfachter Brandschutznachweis") + where;
    // The design's own result beyond its minimum, in any situation.
    for (const StbSituationErgebnis& g : x.situation)
      if (g.mehrbewehrung[face] > 0.0 && same(g.bewehrung[face])) return std::string("Biegebemessung (GZT)") + where;
    if (same(x.zwang[face])) return "Mindestbewehrung (Zwang)";
    if (same(x.riss.bewehrung[face]) && x.riss.mehrbewehrung[face] > 0.0)
      return std::string("Rissbreitenbegrenzung (GZG)") + where;
    if (same(x.spannung.bewehrung[face]) && x.spannung.mehrbewehrung[face] > 0.0)
      return std::string("Spannungsnachweis (GZG)") + where;
    const int rule = x.schub[0].min_regel[face];
    return std::string(rule == KW_MINDEST_ROBUSTHEIT ? "Mindestbewehrung (Robustheit)"
                       : rule == KW_MINDEST_ZUGZONE  ? "Mindestbewehrung (Zugzone)"
                       : rule == KW_MINDEST_WAND     ? "Mindestbewehrung (Wand)"
                       : rule == KW_MINDEST_DRUCKGLIED ? "Mindestbewehrung (Druckglied)"
                                                     : "Grundbewehrung") +
           where;
  }
  return {};
}

// The first result point whose link area (any design situation shown) is the closing's largest
// a_sb as printed, −1 when none holds it (or the largest is 0). The largest can come from the
// table by depth between the check points.
int Shear_Governing_Point(const Kellerwand* w, double largest) {
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (largest <= 0.001) return -1;
  for (int p = 0; p < r.n_punkte && r.stb_punkte && r.punkt_z; ++p)
    for (int s : Get_Shown_Situations(w))
      if (std::fabs(r.stb_punkte[p].situation[s].bewehrung[KW_SCHUB] - largest) < 0.005) return p;
  return -1;
}

// The first result point where the design found no reinforcement (bending, shear, or a check of
// the point), −1 when every point has one.
int Undesignable_Point(const KellerwandErgebnisse& r) {
  for (int p = 0; p < r.n_punkte && r.stb_punkte && r.punkt_z; ++p) {
    const StbPunktErgebnis& x = r.stb_punkte[p];
    if (x.erforderlich[KW_INNEN] < -0.1 || x.erforderlich[KW_AUSSEN] < -0.1 ||
        x.erforderlich[KW_SCHUB] < -0.1 || x.max_bewehrung[0] < -0.1 || x.max_bewehrung[1] < -0.1 ||
        x.max_schub < -0.1)
      return p;
  }
  return -1;
}

// The depth of the largest a_sb after its value (" bei z = 1.76 m "), where it has one.
void Write_Shear_Depth(FILE* f, const WallResultsContext& c, double a_sb) {
  const int p = Shear_Governing_Point(c.wall, a_sb);
  if (p >= 0) Report_Printf(f, "╬H bei z = %.2lf m╬r "_zev, Get_Printed_Depth(c, p));
}

// The line naming what governs the two faces' largest reinforcement; a depth both faces share
// is said once.
void Write_Governing_Sources(FILE* f, const WallResultsContext& c, const ReinforcementMaxima& m) {
  if (m.A_si <= 0.001 && m.A_sa <= 0.001) return;
  std::string i = Governing_Source(c, KW_INNEN, m.A_si), a = Governing_Source(c, KW_AUSSEN, m.A_sa);
  if (i.empty() || a.empty()) return;
  if (i == a) {
    Write_Closing_Line(f, Format_Check_Line(" maßgebend für A╬\\si╬r und A╬\\sa╬r: %s"_zev, i.c_str()));
    return;
  }
  std::string wo;
  const std::size_t ki = i.find(" bei z = "), ka = a.find(" bei z = ");
  if (ki != std::string::npos && ka != std::string::npos && i.substr(ki) == a.substr(ka)) {
    wo = i.substr(ki);
    i.erase(ki);
    a.erase(ka);
  }
  const std::string zeile = Format_Check_Line(" maßgebend%s für A╬\\si╬r: %s;  für A╬\\sa╬r: %s"_zev, wo.c_str(),
                                              i.c_str(), a.c_str());
  if (Fit_Check_Line(" " + zeile, Closing_Cells).size() == 1) {
    Write_Closing_Line(f, zeile);
    return;
  }
  // Too long for one line: each face on a line of its own.
  Write_Closing_Line(f, Format_Check_Line(" maßgebend%s für A╬\\si╬r: %s;"_zev, wo.c_str(), i.c_str()));
  Write_Closing_Line(f, Format_Check_Line("   für A╬\\sa╬r: %s"_zev, a.c_str()));
}

}  // namespace

FireGoverning Fire_Governing(const KellerwandErgebnisse& r, double largest) {
  for (int p = 0; p < r.n_punkte && r.stb_punkte && r.punkt_z; ++p)
    for (const StbSchubErgebnis& x : r.stb_punkte[p].schub)
      if (std::fabs(x.alpha_1 - largest) < 0.0005) return {p, &x};
  return {};
}

void Write_Concrete_Closing_Summary(FILE* f, const WallResultsContext& c, const WallPrintSwitches& sw,
                                    const ReinforcementMaxima& m) {
  const Kellerwand* w = c.wall;
  if (!w->Druck.Druck_Fazit) return;
  const StbZusammenfassung& z = w->Ergebnisse.stb;
  const StbBemop* o = w->Parameter.Stb;
  const bool horizontal = o && o->querbewehrung;
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  Report_Printf(f, " ╬{╬R%d}\n"_zev, Frame_First);
  auto close = [&] {
    Write_Annex_Fallback_Lines(f, w, Frame_Inner);
    Report_Printf(f, " ╬{╬R%d}\n"_zev, Frame_Last);
    std::fputs("#END_OF_TEXT\n", f);
  };
  // The first point whose reinforcement the run found above the largest (the standard's or the
  // options'): its largest, or a total of its design or of a check that it prints (where another
  // check failed there, its largest is not determined, yet that total is placed and flagged).
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const int zu_viel = r.stb_punkte && r.punkt_z && z.hoechst.punkt < r.n_punkte ? z.hoechst.punkt : -1;
  // A wall beyond the admissible slenderness (the slenderness block says so) is not designed,
  // whatever its sections carry (DIN 1045-1, 10.2; EN 1992-1-1, 12.6.5.1).
  const bool zu_schlank = Admissible_Slenderness_Exceeded(w);
  if ((z.flags & KW_STB_FEHLER) || zu_viel >= 0 || zu_schlank) {
    Report_Printf(f, " ╬{╬R%d} ╬HTragfähigkeit und Gebrauchstauglichkeit   ╬_nicht╬r╬H   gewährleistet \n"_zev,
                 Frame_Inner);
    if (zu_schlank) {
      const DifferingDecimals n = Slenderness_Decimals(">", r.schlankheit.lambda, r.schlankheit.grenze);
      Write_Closing_Line(f, Format_Check_Line(" Zulässige Schlankheit überschritten: λ = l╬\\col╬r/h = %.*lf > %.*lf "
                                              "(s. Ergebnisse), die Wand ist so nicht bemessbar."_zev,
                                              n.a, r.schlankheit.lambda, n.b, r.schlankheit.grenze));
    }
    if (z.flags & KW_STB_FEHLER) {
      // The first place where the design fails, with the check that fails there and why.
      const DesignFailure d = First_Design_Failure(w, sw.Ausgabe_Brand);
      const int p = d.punkt >= 0 ? d.punkt : Undesignable_Point(r);
      if (d.punkt >= 0) {
        Write_Closing_Line(f, " Die Bemessung ist an mindestens einer Stelle nicht möglich, zuerst bei "_zev +
                                  Design_Failure_Depth(c, d) + ":");
        Write_Closing_Line(f, "   " + Design_Failure_Reason(d) + " (s. Ergebnisse).");
      }
      else if (p >= 0)
        Write_Closing_Line(f, Format_Check_Line(" Die Bemessung ist an mindestens einer Stelle nicht möglich, "
                                                "zuerst bei z = %.2lf m%s (s. Ergebnisse)."_zev,
                                                Get_Printed_Depth(c, p), Depth_Reference(c)));
      else
        Write_Closing_Line(f, " Die Bemessung ist an mindestens einer Stelle nicht möglich (s. Ergebnisse)."_zev);
    }
    if (zu_viel >= 0) {
      const MaxReinforcement x = Get_Max_Reinforcement(w);
      Write_Closing_Line(f, Format_Check_Line(" Bewehrung über dem Höchstwert max A╬\\s╬r = %g A╬\\c╬r = %.2lf "
                                              "cm╬/2╬r/m (%s), z. B. bei z = %.2lf m%s"_zev,
                                              x.ratio, x.area, x.clause, Get_Printed_Depth(c, zu_viel),
                                              Depth_Reference(c)));
    }
    return close();
  }
  // A slender wall designed by first-order theory only (the slenderness block says so): the
  // closing says that the design is incomplete before it gives any value of it.
  const bool first_order_only = Second_Order_Not_Designed(w);
  if (first_order_only) {
    Write_Closing_Line(f, " ╬Hschlankes Bauteil:  Bemessung nach Theorie II. Ordnung erforderlich, hier nicht durchgeführt"_zev);
    Write_Closing_Line(f, " Die Bemessung ist unvollständig: die folgenden Werte gelten nur nach Theorie I. Ordnung "
                          "(ohne die Momente nach Theorie II. Ordnung)."_zev);
  }
  if (z.flags & KW_STB_UNBEWEHRT) {
    Report_Printf(f, " ╬{╬R%d} ╬HTragfähigkeit (Nachweis für unbewehrten Beton)%s gewährleistet \n"_zev,
                 Frame_Inner, first_order_only ? " nach Theorie I. Ordnung" : "");
    if (z.max_A_sa <= 0.001 && z.max_A_si <= 0.001 && z.max_a_sb <= 0.001) return close();
    Report_Printf(f, " ╬{╬R%d} ╬HGebrauchstauglichkeit: \n"_zev, Frame_Inner);
  }
  if (!(m.A_sa > -0.1 && m.A_si > -0.1 && m.a_sb > -0.1)) return close();
  if (!horizontal) {
    Report_Printf(
        f,
        " ╬{╬R%d} ╬Hmaximale Bewehrung  A╬\\si╬r╬H = %.2lf cm╬/2╬r╬H/m   A╬\\sa╬r╬H = %.2lf cm╬/2╬r╬H/m "_zev,
        Frame_Inner, m.A_si, m.A_sa);
    if (sw.Ausgabe_Schub) {
      Report_Printf(f, "  a╬\\sb╬r╬H = %.2lf cm╬/2╬r╬H/m╬/2╬r "_zev, m.a_sb);
      Write_Shear_Depth(f, c, m.a_sb);
    }
    std::fputs("\n", f);
  } else {
    Report_Printf(
        f,
        " ╬{╬R%d} ╬Hmaximale Bewehrung  A╬\\svi╬r╬H = %.2lf cm╬/2╬r╬H/m   A╬\\sva╬r╬H = %.2lf cm╬/2╬r╬H/m \n"_zev,
        Frame_Inner, m.A_si, m.A_sa);
    Report_Printf(
        f,
        " ╬{╬R%d} ╬H                    A╬\\shi╬r╬H = %.2lf cm╬/2╬r╬H/m   A╬\\sha╬r╬H = %.2lf cm╬/2╬r╬H/m \n"_zev,
        Frame_Inner, m.A_shi, m.A_sha);
    if (sw.Ausgabe_Schub) {
      Report_Printf(f, " ╬{╬R%d} ╬H                    a╬\\sb╬r╬H  = %.2lf cm╬/2╬r╬H/m╬/2╬r "_zev,
                    Frame_Inner, m.a_sb);
      Write_Shear_Depth(f, c, m.a_sb);
      std::fputs("\n", f);
    }
  }
  Write_Governing_Sources(f, c, m);
  Report_Printf(f, " ╬{╬R%d} \n"_zev, Frame_Inner);
  Report_Printf(f, " ╬{╬R%d} Eine ggf. erforderliche Zugkraftverankerung wird nicht ermittelt. \n"_zev,
               Frame_Inner);
  // The fire check's largest utilisation and the class the run found it reaches with the wall's
  // thickness and axis distance (a wall whose check did not run, e.g. plain concrete, has none).
  if (sw.Ausgabe_Brand && z.erster_punkt[0] > -0.1) {
    const double alpha = z.erster_punkt[0];
    Report_Printf(f, " ╬{╬R%d} \n"_zev, Frame_Inner);
    std::string zeile = sw.Brand_Eurocode ? Format_Check_Line(" ╬Hmaximaler Ausnutzungsgrad μ╬\\fi╬r╬H = %.3lf"_zev, alpha)
                                          : Format_Check_Line(" ╬Hmaximaler Ausnutzungsfaktor α╬\\1╬r╬H = %.3lf"_zev, alpha);
    // The largest utilisation is the wall's over every result depth, which need not be a check
    // point: the depth where it governs is named (the table by depth prints it there).
    const int p = Fire_Governing(r, alpha).point;
    if (p >= 0) zeile += Format_Check_Line(" (bei z = %.2lf m%s)", Get_Printed_Depth(c, p), Depth_Reference(c));
    const double axis_mm = 10.0 * (o ? Wand_Brandschutz_Achsabstand(*o) : 0.0);
    const double dicke_mm = Kellerwand_Dicke_mm(w);
    const double b_erf = z.brand_b_erf, a_erf = z.brand_a_erf;
    if (z.brand_klasse < 0) {
      Write_Closing_Line(f, zeile);
    } else {
      Write_Closing_Line(f, zeile + Format_Check_Line("  %s Feuerwiderstandsklasse %s", REPORT_ARROW, z.brand_klasse_text));
      Write_Closing_Line(f, Format_Check_Line(" ╬S%s (einseitige Brandbeanspruchung):"_zev, Fire_Table_Citation(sw)));
      // The wall's thickness and axis distance beside the table's least ones for that class.
      Write_Closing_Line(f, Format_Check_Line(" ╬SWanddicke d = %.0lf mm ≥ %.0lf mm,  Achsabstand u = %.0lf mm ≥ %.0lf mm "
                                              "(Mindestwerte interpoliert)"_zev,
                                              dicke_mm, b_erf, axis_mm, a_erf));
    }
  }
  close();
}
