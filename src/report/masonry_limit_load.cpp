// The simplified limit-load check of masonry basement walls at up to three points (the arch
// model needs N_Ed,inf ≥ N_lim,d; the resistance N_Rd carries N_Ed,sup) and the framed summary
// of the masonry results.
#include <cmath>

#include "text/cp850.h"
#include "markup/free_text.h"
#include "markup/relation_signs.h"
#include "masonry/masonry_checks.h"
#include "report/annex_used.h"
#include "report/check_lines.h"
#include "report/check_text.h"
#include "report/design_values.h"
#include "report/masonry_sections.h"
#include "wallcalc/check_points.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {


// The preconditions of the simplified check that the wall does not meet, each with its value and
// limit (DIN 1053-100; EN 1996-3, Annex C; DIN EN 1996-3/NA, NCI zu Anhang C).
void Write_Preconditions_Not_Met(FILE* f, const MwGrenzlastErgebnis& g, const Kellerwand* w) {
  const int v = g.voraussetzungen;
  const double h = w->Wandhoehe, d = w->Wanddicke, h_c = w->Wandhoehe - w->Freihoehe;
  if (v & MW_GRENZLAST_HOEHE) Report_Printf(f, "   lichte Höhe der Kellerwand h = %.2lf m > 2.60 m\n"_zev, h);
  if (v & MW_GRENZLAST_DICKE_24) Report_Printf(f, "   Wanddicke d = %.1lf cm < 24 cm\n"_zev, d);
  if (v & MW_GRENZLAST_DICKE_20) Report_Printf(f, "   Wanddicke d = %.1lf cm < 20 cm\n"_zev, d);
  if (v & MW_GRENZLAST_OBERWAND)
    std::fputs("   Wanddicke nicht über die ganze Höhe gleich (oberer Wandteil mit geringerer Dicke)\n"_zev, f);
  if (v & MW_GRENZLAST_ANSCHUETT_H)
    Report_Printf(f, "   Anschütthöhe h╬\\c╬r = %.2lf m > h = %.2lf m\n"_zev, h_c, h);
  if (v & MW_GRENZLAST_ANSCHUETT_115)
    Report_Printf(f, "   Anschütthöhe h╬\\c╬r = %.2lf m > 1.15╬/.╬rh = %.2lf m\n"_zev, h_c, 1.15 * h);
  if (v & MW_GRENZLAST_KRAGWAND)
    std::fputs("   Kragwand: keine Kellerdecke, die als Scheibe die Erddruckkräfte aufnimmt\n"_zev, f);
  if (v & MW_GRENZLAST_VERKEHRSLAST)
    Write_Check_Line(f, Format_Check_Line("   charakteristische Verkehrslast auf Geländeoberfläche q╬\\A╬r = %.2lf "
                                          "kN/m╬/2╬r > 5 kN/m╬/2╬r (alle Auflasten)"_zev,
                                          g.q_A));
  if (v & MW_GRENZLAST_BOESCHUNG) std::fputs("   Böschung: die Geländeoberfläche steigt an\n"_zev, f);
  if (v & MW_GRENZLAST_KEIN_BODEN) std::fputs("   keine Anschüttung (kein Boden angegeben)\n"_zev, f);
  if (v & MW_GRENZLAST_WASSER) std::fputs("   hydrostatischer Druck: Grundwasser oberhalb des Wandfußes\n"_zev, f);
}

void Write_Limit_Load_Text(FILE* f, const MwGrenzlastErgebnis& g, const Kellerwand* w) {
  ZEV_setYPositionCM(f, 1, -0.3f);
  Begin_Free_Text(f);
  if (!(g.flags & MW_PUNKT_GEFUEHRT)) {
    std::fputs(" N╬\\Ed╬r ≥ 0 : Nachweis entfällt!\n"_zev, f);
  } else if (g.flags & MW_PUNKT_NICHT_ANWENDBAR) {
    std::fputs(" Die Voraussetzungen zur Durchführung dieses Nachweises sind NICHT erfüllt !\n"_zev, f);
    Write_Preconditions_Not_Met(f, g, w);
  } else {
    // The arch model holds when N_Ed,inf reaches N_lim,d (compared on the full values).
    Report_Printf(
        f, " minimale Normalkraft N╬\\Ed,inf╬r = %.2lf kN/m  %s  N╬\\lim,d╬r = %.2lf kN/m\n"_zev, g.N_Ed_inf,
        Get_Relation_Sign_LE(static_cast<float>(g.N_Ed_inf), static_cast<float>(g.N_lim_d)), g.N_lim_d);
    if (g.N_lim_d > g.N_Ed_inf) {
      std::fputs("  ⇒  Die Gültigkeit des Bogenmodells ist nicht gewährleistet"_zev, f);
      std::fputs("  !! Nachweis ╬Hnicht╬r erfüllt !!\n"_zev, f);
    } else {
      Report_Printf(f, " maximale Normalkraft N╬\\Ed,sup╬r = %.2lf kN/m  %s  N╬\\Rd╬r = %.2lf kN/m\n"_zev,
                   g.N_Ed_sup,
                   Get_Relation_Sign_GE(static_cast<float>(g.N_Ed_sup), static_cast<float>(g.N_Rd)), g.N_Rd);
      // U is the larger of the two quotients (the arch's lower bound and the resistance): the line
      // names the one it is.
      const char* quotient = Mw_Grenzlast_Widerstand_Massgebend(g.N_Ed_inf, g.N_Ed_sup, g.N_lim_d, g.N_Rd)
                                 ? " (N╬\\Ed,sup╬r / N╬\\Rd╬r)"_zev
                                 : " (N╬\\lim,d╬r / N╬\\Ed,inf╬r)"_zev;
      Report_Printf(f, " Ausnutzung %s\n",
                    Utilisation_Verdict(g.U, "kein Tragwiderstand N╬\\Rd╬r"_zev, quotient).c_str());
    }
  }
  std::fputs("#END_OF_TEXT\n", f);
}

void Write_Point_Heading(FILE* f, const char* heading, double z) {
  ZEV_reserveSpaceCM(f, 3.0f);
  Begin_Free_Text(f);
  Report_Printf(f, heading, z);
  std::fputs("#END_OF_TEXT\n", f);
}

// Whether the options choose a check of the wall's stability: compression, bending tension,
// shear, buckling or the limit load (the planned eccentricities are a serviceability check).
bool Masonry_Stability_Checked(const Kellerwand* w) {
  const MwBemop* o = w->Parameter.Mw;
  return o == nullptr || o->nw_druck || o->nw_biegezug || o->nw_schub || o->nw_knicken || o->nw_grenzlast;
}

// The closing's reason "Grund: <check> bei z = <z> m nicht erfüllt" in its frame; where the line
// is longer than the box, the depth goes on in the next line.
void Write_Failure_Reason(FILE* f, const std::string& check, double z) {
  const std::string zeile = Format_Check_Line(" Grund: %s bei z = %.2lf m nicht erfüllt"_zev, check.c_str(), z);
  if (Fit_Check_Line(" " + zeile, Closing_Cells).size() == 1) {
    Write_Closing_Line(f, zeile);
    return;
  }
  Write_Closing_Line(f, " Grund: " + check);
  Write_Closing_Line(f, Format_Check_Line("   bei z = %.2lf m nicht erfüllt"_zev, z));
}

void Write_Summary(FILE* f, const WallResultsContext& c, const std::vector<MasonryPrintedPoint>& printed) {
  const Kellerwand* w = c.wall;
  MwZusammenfassung first;
  const bool named_first = Masonry_First_Printed_Failure(w, printed, &first);
  const MwZusammenfassung& m = named_first ? first : w->Ergebnisse.mw;
  Begin_Free_Text(f);
  Report_Printf(f, " ╬{╬R%d}\n"_zev, 3328);
  if (!Masonry_Summary_Names_Governing(m)) {
    Report_Printf(f, " ╬{╬R%d} ╬HStandsicherheit   ╬_nicht╬r╬H   gewährleistet \n"_zev, 1280);
    // The check that failed, where it failed (printed there, or under "Maßgebender Nachweis"):
    // the first failure without a ratio the check points printed, else the calculation's; a
    // wall beyond the slenderness limit names that limit at its point first, then that failure.
    if (m.flags & KW_MW_SCHLANKHEIT) {
      Write_Failure_Reason(
          f, Masonry_Slenderness_Reason(w),
          (w->Ergebnisse.punkt_z ? w->Ergebnisse.punkt_z[Kellerwand_Schlankheit_Punkt(w->Ergebnisse)] : 0.0) + c.d0);
      if (named_first) Write_Failure_Reason(f, m.nachweis, m.z_max + c.d0);
    } else if (Masonry_Summary_Names_Failure(m))
      Write_Failure_Reason(f, m.nachweis, m.z_max + c.d0);
    else if (m.flags & KW_MW_FEHLER_ROUTINE)
      Report_Printf(f, " ╬{╬R%d} Grund: Fehler bei der Berechnung der Nachweise (s. Fehlerliste) \n"_zev, 1280);
    else if (m.flags & KW_MW_FEHLER)
      Report_Printf(f, " ╬{╬R%d} Grund: mindestens ein Nachweis ist nicht erfüllt (s. Nachweise oben) \n"_zev, 1280);
    else
      Report_Printf(f, " ╬{╬R%d} Grund: keine Ausnutzung ermittelt (kein Nachweis geführt) \n"_zev, 1280);
  } else if (!Masonry_Stability_Checked(w)) {
    // Only the planned eccentricities were checked (serviceability, rare situation): their
    // utilisation proves nothing of the wall's stability, which no chosen check looked at.
    const UtilisationText t = Get_Utilisation_Text(m.U_max);
    Report_Printf(f, " ╬{╬R%d} ╬HStandsicherheit   ╬_nicht╬r╬H   nachgewiesen \n"_zev, 1280);
    Report_Printf(f, " ╬{╬R%d} Grund: kein Nachweis der Standsicherheit gewählt (Bemessungsparameter) \n"_zev, 1280);
    Report_Printf(f, " ╬{╬R%d} Gebrauchstauglichkeit: maximale Ausnutzung U = %s  %s  1 \n"_zev, 1280, t.value.c_str(),
                  t.sign);
    Report_Printf(f, " ╬{╬R%d} s. %s bei z = %.2lf m \n"_zev, 1280, m.nachweis, m.z_max + c.d0);
  } else {
    const UtilisationText t = Get_Utilisation_Text(m.U_max);
    Report_Printf(f, " ╬{╬R%d} ╬Hmaximale Ausnutzung U = %s  %s  1  %s  Standsicherheit gewährleistet \n"_zev,
                 1280, t.value.c_str(), t.sign, REPORT_ARROW);
    Report_Printf(f, " ╬{╬R%d} s. %s bei z = %.2lf m \n"_zev, 1280, m.nachweis, m.z_max + c.d0);
    bool top = false, bottom = false;
    const int mode = w->Lagerungsart;
    const double top_value = mode == 0 ? w->FederKopf : mode == 1 ? w->EinspanngradKopf : w->OptimierungWert1;
    const double bottom_value = mode == 0   ? w->FederFuss
                                : mode == 1 ? w->EinspanngradFuss
                                            : w->OptimierungWert2;
    // Each end that is partly restrained is named (a wall held at both ends may be restrained at
    // one of them only).
    if (w->Zweiseitig) {
      top = top_value > 0.0;
      bottom = bottom_value > 0.0;
    } else if (mode != 2) {
      bottom = bottom_value > 0.0;
    }
    if (top || bottom) {
      Report_Printf(f, " ╬{╬R%d} \n"_zev, 1280);
      Report_Printf(f, " ╬{╬R%d} Hinweis: Eine Teileinspannung durch angrenzende Bauteile (%s%s%s) \n"_zev,
                   1280, top ? "Deckenplatten" : "", top && bottom ? ", " : "", bottom ? "Fundamente" : "");
      Report_Printf(f, " ╬{╬R%d}          liegt der Bemessung zugrunde. \n"_zev, 1280);
    }
  }
  Write_Annex_Fallback_Lines(f, w, 1280);
  Report_Printf(f, " ╬{╬R%d}\n"_zev, 1792);
  std::fputs("#END_OF_TEXT\n", f);
}

}  // namespace

void Write_Masonry_Limit_Load_And_Summary(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw,
                                          const std::vector<MasonryPrintedPoint>& printed) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  if (d.Druck_Nachweise && sw.Ausgabe_Mw_Grenzlast) {
    ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
    ZEV_setYPositionCM(f, 4, 0.0f);
    const bool results = d.Druck_Nachweise_Grafik || d.Druck_Nachweise_Tabelle;
    const bool values = d.Druck_Bemessungsgroessen &&
                        (d.Druck_Bemessungsgroessen_Grafik || d.Druck_Bemessungsgroessen_Tabelle);
    if (values || results) {
      ZEV_reserveSpaceCM(f, 3.0f);
      std::fputs("#SHOWTABLE\n1 0 0\n", f);
      std::fputs(" Grenzlastnachweis für Kellerwände (vereinfacht)\n"_zev, f);
      std::fputs("0 0 -1 -1\n", f);
      std::fputs("#END_OF_TEXT\n", f);
      ZEV_setYPositionCM(f, 1, -0.3f);
      ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
    }
    if (values) {
      ZEV_reserveSpaceCM(f, 3.0f);
      Write_Limit_Load_Values(f, c);
    }
    const int n = r.n_punkte;
    auto depth = [&](int k) { return r.punkt_z && k >= 0 && k < n ? r.punkt_z[k] - c.t : 0.0; };
    if (d.Druck_Wandkopf && w->Parameter.Norm != KW_NORM_EUROCODE) {
      Write_Point_Heading(f, " ╬H╬HGrenzlastnachweis unterhalb der Kellerdecke\n"_zev, 0.0);
      Write_Limit_Load_Text(f, r.mw_grenzlast[0], w);
    }
    if (d.Druck_Wandmitte && r.knickpunkt.index >= 0 && r.knickpunkt.index < n) {
      Write_Point_Heading(f, " ╬HGrenzlastnachweis in Mitte der Anschütthöhe (z = %.2lf m)\n"_zev,
                          depth(r.knickpunkt.index));
      Write_Limit_Load_Text(f, r.mw_grenzlast[1], w);
    }
    if (d.Druck_Bei_Z && r.bei_z.index >= 0 && r.bei_z.index < n) {
      Write_Point_Heading(f, " ╬HGrenzlastnachweis bei z = %.2lf m\n"_zev, depth(r.bei_z.index));
      Write_Limit_Load_Text(f, r.mw_grenzlast[2], w);
    }
  }
  ZEV_setYPositionCM(f, 4, 0.0f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  if (d.Druck_Fazit) Write_Summary(f, c, printed);
}
