// Crack check (quasi-permanent combination), stress check (rare combination) and the summary of
// the reinforcement to be placed, by depth: titles, the extreme design values of the
// combinations, diagrams, tables with their legends and the error frames of failed checks.
#include <algorithm>
#include <string>

#include "text/cp850.h"
#include "bemop/stb_bemop.h"
#include "report/check_lines.h"
#include "report/concrete_sections.h"
#include "report/design_values.h"
#include "report/whole_diagram.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"
#include "markup/free_text.h"

namespace {


// The row indices shared by every table in this file, chosen by Get_Design_Table_Rows from the
// point depths and the inserted levels (`einfuegekoten`), with `verblender_z` and `ringanker_z`
// passed along. Diagrams and tables therefore list the same depths.
std::vector<int> Rows(const WallResultsContext& c) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  return Get_Design_Table_Rows(r.punkt_z, r.n_punkte, r.einfuegekoten, KW_EINFUEGEKOTEN,
                               {c.verblender_z, c.ringanker_z});
}

// Writes five lines as one free-text block: outer, inner, middle, inner, outer. The frame only
// closes neatly when the caller passes three lines of equal printed width, as both callers in
// Write_Check_Section do.
void Write_Error_Frame(FILE* f, const char* outer, const char* inner, const char* middle) {
  Begin_Free_Text(f);
  std::fputs(outer, f);
  std::fputs(inner, f);
  std::fputs(middle, f);
  std::fputs(inner, f);
  std::fputs(outer, f);
  std::fputs("#END_OF_TEXT\n", f);
}

// The head shared by the crack and the stress table. Its seven columns match
// Write_Reinforcement_Row's depth and six values; the callers append their optional columns after
// it.
const char* Reinforcement_Head =
    "   z       A╬\\si╬r      A╬\\sa╬r      A╬\\s0i╬r     A╬\\s0a╬r     ΔA╬\\si╬r     ΔA╬\\sa╬r "_zev;
const char* Reinforcement_Units =
    "   m      cm╬/2╬r/m    cm╬/2╬r/m    cm╬/2╬r/m    cm╬/2╬r/m    cm╬/2╬r/m    cm╬/2╬r/m "_zev;
// The legend's line of the reinforcement columns, each named for the check whose values it holds
// (`check` in the genitive, `in` with its preposition): the crack and the stress check raise the
// same initial reinforcement to their own totals.
std::string Reinforcement_Legend(const char* check, const char* in) {
  return "  A╬\\si╬r,A╬\\sa╬r: Bewehrung des "_zev + std::string(check) +
         ",  A╬\\s0i╬r,A╬\\s0a╬r: Anfangsbewehrung,  ΔA╬\\si╬r,ΔA╬\\sa╬r: Erhöhung "_zev + in;
}

// The heading of a section's results (written with the diagrams only).
void Write_Results_Heading(FILE* f, const KellerwandDruck& d, const char* heading) {
  // Room is reserved and an empty free-text block is written even when the graphics switch is off.
  // The 0.6 cm step back afterwards then always follows the same output, whether or not the
  // heading was printed.
  ZEV_reserveSpaceCM(f, 3.0f);
  Begin_Free_Text(f);
  if (d.Druck_Nachweise_Grafik) std::fputs(heading, f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
}

// Depth first, then four areas through Determined_Cell (8 wide, 2 decimals). The two increases are
// printed raw with "%8.2lf" and carry no markers.
void Write_Reinforcement_Row(FILE* f, const WallResultsContext& c, int i, const StbNachweisErgebnis& x) {
  // (a point whose bending design failed has no area to start from: its markers print as "--")
  Report_Printf(f, " %6.2lf %s %s %s %s %8.2lf %8.2lf", Get_Printed_Depth(c, i),
                Determined_Cell(x.bewehrung[KW_INNEN], 8, 2).c_str(), Determined_Cell(x.bewehrung[KW_AUSSEN], 8, 2).c_str(),
                Determined_Cell(x.mindestbewehrung[KW_INNEN], 8, 2).c_str(),
                Determined_Cell(x.mindestbewehrung[KW_AUSSEN], 8, 2).c_str(), x.mehrbewehrung[KW_INNEN],
                x.mehrbewehrung[KW_AUSSEN]);
}

// A row whose bending design failed at its point.
bool Not_Designable(const StbNachweisErgebnis& x) { return x.bewehrung[KW_INNEN] < -0.1 || x.bewehrung[KW_AUSSEN] < -0.1; }

// The end of a row whose bending design failed at its point.
void Write_Not_Designable_Flag(FILE* f, const StbNachweisErgebnis& x) {
  // The marker follows the last value of the row, so callers write it after all optional columns
  // and before the newline.
  if (Not_Designable(x)) std::fputs("  ╬H> nicht bemessbar"_zev, f);
}

// The diagram is written only when the crack check did not fail. The table is written when tables
// are asked for or when the check failed, so a failed check still shows its rows, with "--" where
// values are missing.
void Write_Crack_Results(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw,
                         ReinforcementMaxima& m) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const bool failed = r.stb.flags & KW_STB_FEHLER_RISS;
  Write_Results_Heading(f, d, " ╬HBewehrung╬r [cm╬/2╬r/m]\n"_zev);
  if (d.Druck_Nachweise_Grafik && !failed) {
    std::vector<DepthComponent> k;
    k.push_back(Black_Red_Component(
        {"A", "si", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.riss_gesamt.bewehrung[KW_INNEN]; })},
        {"A", "sa", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.riss_gesamt.bewehrung[KW_AUSSEN]; })}));
    // Each optional switch adds one black/red pair, and the diagram is 4 cm wide per pair. With
    // both switches on there are three components, which gives 12 cm.
    if (sw.Ausgabe_Riss_Zwang)
      k.push_back(Black_Red_Component(
          {"min A", "si", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.zwang[0]; })},
          {"min A", "sa", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.zwang[1]; })}));
    if (sw.Ausgabe_Riss_Last)
      k.push_back(Black_Red_Component(
          {"ste A", "si", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.riss_werte.ste_A_si; })},
          {"ste A", "sa", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.riss_werte.ste_A_sa; })}));
    // The table's line count plus three is passed on so the diagram and the table below it are
    // kept together. This only happens when a table will actually follow.
    if (d.Druck_Nachweise_Tabelle) Keep_Diagram_With_Table(f, c.grafik, Design_Table_Lines(c, c.verblender_z, c.ringanker_z) + 3);
    Write_Depth_Diagram(f, c, k, 4.0 * static_cast<double>(k.size()));
    // Maxima are taken in the diagram branch and again after the table, so they are updated
    // whichever of the two is printed.
    m.Take_Area_Maxima(r.stb);
  }
  // A table needs points, the per-point results and their depths; if any of these is missing, the
  // table is skipped even for a failed check.
  if ((d.Druck_Nachweise_Tabelle || failed) && r.n_punkte > 0 && r.stb_punkte && r.punkt_z) {
    ZEV_setFlags(f, 640);
    Write_Table_Columns(f, "6. 24. 42. 59.8 60.2 74. 88.");
    std::fputs(Reinforcement_Head, f);
    // The optional head and unit columns are added in the same order as the row cells written
    // below (restraint, then load). Changing one order without the others shifts the columns.
    if (sw.Ausgabe_Riss_Zwang) std::fputs(" minA╬\\si╬r minA╬\\sa╬r"_zev, f);
    if (sw.Ausgabe_Riss_Last)
      std::fputs(
          " steA╬\\si╬r steA╬\\sa╬r  w╬\\ki╬r    w╬\\ka╬r    σ╬\\si╬r    σ╬\\sa╬r    d╬\\si╬r    d╬\\sa╬r "_zev,
          f);
    std::fputs("\n", f);
    std::fputs(Reinforcement_Units, f);
    if (sw.Ausgabe_Riss_Zwang) std::fputs(" cm╬/2╬r/m  cm╬/2╬r/m "_zev, f);
    if (sw.Ausgabe_Riss_Last)
      std::fputs(" cm╬/2╬r/m  cm╬/2╬r/m   mm     mm    MN/m╬/2╬r  MN/m╬/2╬r   mm     mm  "_zev, f);
    std::fputs("\n", f);
    for (int i : Rows(c)) {
      const StbPunktErgebnis& p = r.stb_punkte[i];
      Write_Reinforcement_Row(f, c, i, p.riss_gesamt);
      // A failed restraint pass or check under load has codes, not values: "--".
      if (sw.Ausgabe_Riss_Zwang)
        Report_Printf(f, " %s %s", Determined_Cell(p.zwang[0], 6, 2).c_str(), Determined_Cell(p.zwang[1], 6, 2).c_str());
      if (sw.Ausgabe_Riss_Last) {
        const StbRissWerte& x = p.riss_werte;
        // The load values of a row are trusted only when both of the load check's own areas
        // (`p.riss`) are above −0.1. Otherwise every load cell is printed from −1, the marker
        // value, whatever the stored numbers hold.
        const bool ok = p.riss.bewehrung[KW_INNEN] > -0.1 && p.riss.bewehrung[KW_AUSSEN] > -0.1;
        auto cell = [ok](double v, int decimals) { return ok ? Determined_Cell(v, 6, decimals) : Determined_Cell(-1.0, 6, decimals); };
        // (a compressive steel stress is a value: negative stresses print as they are)
        auto stress = [ok](double v) {
          char s[32];
          Report_Snprintf(s, sizeof s, "%6.2lf", v);
          return ok ? std::string(s) : Determined_Cell(-1.0, 6, 2);
        };
        // Crack widths only where the method computes them.
        const bool widths = Crack_Width_Computed(w);
        // When crack widths are not computed, −1 is passed into `cell`, so the width columns show
        // the marker even for a valid row.
        Report_Printf(f, " %s %s %s %s %s %s", cell(x.ste_A_si, 2).c_str(), cell(x.ste_A_sa, 2).c_str(),
                      cell(widths ? x.w_ki : -1.0, 3).c_str(), cell(widths ? x.w_ka : -1.0, 3).c_str(),
                      stress(x.sigma_i).c_str(), stress(x.sigma_a).c_str());
        // A diameter of 0.001 or less has no value. "   --  " is seven characters, the same width
        // as " %6.2lf", so the columns stay aligned.
        for (double ds : {x.d_si, x.d_sa}) {
          if (ds > 0.001)
            Report_Printf(f, " %6.2lf", ds);
          else
            std::fputs("   --  ", f);
        }
      }
      // The flag is taken from the load check's result `p.riss`, while the row's areas come from
      // `riss_gesamt`.
      Write_Not_Designable_Flag(f, p.riss);
      std::fputs("\n", f);
    }
    std::fputs("#END_OF_TEXT\n", f);
    m.Take_Area_Maxima(r.stb);
    if (d.Druck_Allgemein) {
      ZEV_setYPositionCM(f, 1, -0.6f);
      // The restraint terms are appended to the first legend line; the load terms go on a second
      // line of their own.
      std::vector<std::string> legend{Reinforcement_Legend("Rissnachweises", "im Rissnachweis")};
      if (sw.Ausgabe_Riss_Zwang) legend[0] += ",  minA╬\\si╬r,minA╬\\sa╬r: Mindestbewehrung aus Zwang"_zev;
      if (sw.Ausgabe_Riss_Last)
        legend.push_back(
            "  steA╬\\si╬r,steA╬\\sa╬r: Rissbewehrung aus Lastbeanspruchung,  w╬\\ki╬r,w╬\\ka╬r: Rissbreite,  σ╬\\si╬r,σ╬\\sa╬r: Rissspannung,  d╬\\si╬r,d╬\\sa╬r: zulässiger Grenzdurchmesser"_zev);
      Write_Legend(f, legend);
    }
    ZEV_setFlags(f, 896);
  }
}

// Same order as the crack section: heading, diagram when the check did not fail, then the table
// when asked for or failed. Here the diagram holds the areas and then the three stresses.
void Write_Stress_Results(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw,
                          ReinforcementMaxima& m) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const bool failed = r.stb.flags & KW_STB_FEHLER_SPANNUNG;
  Write_Results_Heading(f, d, " ╬HBewehrung╬r [cm╬/2╬r/m]╬H und Spannungen╬r [MN/m╬/2╬r]\n"_zev);
  if (d.Druck_Nachweise_Grafik && !failed) {
    const std::vector<DepthComponent> areas = {Black_Red_Component(
        {"A", "si", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.spannung.bewehrung[KW_INNEN]; })},
        {"A", "sa", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.spannung.bewehrung[KW_AUSSEN]; })})};
    // (the stresses stand beside the reinforcement or below it, kept with the table either way)
    if (d.Druck_Nachweise_Tabelle)
      Keep_Diagram_With_Table(f, c.grafik, Design_Table_Lines(c, c.verblender_z, c.ringanker_z) + 3,
                              Write_Depth_Diagram(nullptr, c, areas, 4.0) <= 4.0 ? 1 : 2);
    // Slot 5 keeps the top of the area diagram, so that when the stresses stand beside it they can
    // start at the same height.
    ZEV_storeYPosition(f, 5);
    const double first = Write_Depth_Diagram(f, c, areas, 4.0);
    // The stresses stand beside the reinforcement, 5 cm from the margin; when the reinforcement
    // needed more than 4 cm the stresses follow below it, so that neither overlaps the other.
    const bool beside = first <= 4.0;
    if (beside) {
      ZEV_restoreYPosition(f, 5);
      ZEV_setMarginsCM(f, 1, 5.0f, 0.0f);
    }
    // Each stress is a single series on the second side of its component, with its first side left
    // empty.
    auto sigma = [&](const char* index, double (*value)(const StbPunktErgebnis&)) {
      DepthComponent k;
      k.second = {"\xCC", index, Stb_Values(r, value)};
      k.muster[0] = k.muster[1] = -1;
      k.farbmodus = 2;
      k.printed_decimals = 3;  // the table's "%8.3lf"
      return k;
    };
    // When the stresses stand beside the areas, the 5 cm margin shortens the width from 16 to 11.
    // Both layouts therefore end at the same right edge.
    Write_Depth_Diagram(f, c,
                        {sigma("si", [](const StbPunktErgebnis& p) { return p.spannungs_werte.sigma_si; }),
                         sigma("sa", [](const StbPunktErgebnis& p) { return p.spannungs_werte.sigma_sa; }),
                         sigma("c", [](const StbPunktErgebnis& p) { return p.spannungs_werte.sigma_c; })},
                        12.0, beside ? 16.0 - 5.0 : 16.0);
    // The margin goes back to 0.4 cm, the body margin that Write_Check_Section sets after the
    // title.
    ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
    m.Take_Area_Maxima(r.stb);
  }
  if ((d.Druck_Nachweise_Tabelle || failed) && r.n_punkte > 0 && r.stb_punkte && r.punkt_z) {
    ZEV_setFlags(f, 640);
    // Rules between the pairs of reinforcement columns and before σ_c; a row whose bending design
    // failed ends in its flag, which a rule sets apart from the stresses (without one the table
    // ends with its stresses and stands at the body size).
    bool flagged = false;
    for (int i : Rows(c)) flagged = flagged || Not_Designable(r.stb_punkte[i].spannung);
    // The flag column starts after the chosen stress columns: 60, plus 18 for steel, plus 9 for
    // concrete. With both it is 87 and is added. With steel only it is 78, which is already a
    // stop. With none it is 60, also already a stop. With concrete only it is 69 and is added.
    const int flag = 60 + (sw.Ausgabe_Spannung_Stahl ? 18 : 0) + (sw.Ausgabe_Spannung_Beton ? 9 : 0);
    std::string columns = sw.Ausgabe_Spannung_Stahl ? "6. 24. 42. 60. 78." : "6. 24. 42. 60.";
    if (flagged && flag > 60 && flag != 78) columns += " " + std::to_string(flag) + ".";
    Write_Table_Columns(f, columns.c_str());
    std::fputs(Reinforcement_Head, f);
    if (sw.Ausgabe_Spannung_Stahl) std::fputs("    σ╬\\si╬r      σ╬\\sa╬r  "_zev, f);
    if (sw.Ausgabe_Spannung_Beton) std::fputs("    σ╬\\c╬r   "_zev, f);
    std::fputs("\n", f);
    std::fputs(Reinforcement_Units, f);
    if (sw.Ausgabe_Spannung_Stahl) std::fputs("   MN/m╬/2╬r    MN/m╬/2╬r "_zev, f);
    if (sw.Ausgabe_Spannung_Beton) std::fputs("   MN/m╬/2╬r "_zev, f);
    std::fputs("\n", f);
    for (int i : Rows(c)) {
      const StbPunktErgebnis& p = r.stb_punkte[i];
      Write_Reinforcement_Row(f, c, i, p.spannung);
      // A failed check has codes, not stresses: "--" (compressive stresses are values).
      const bool ok = p.spannung.bewehrung[KW_INNEN] > -0.1 && p.spannung.bewehrung[KW_AUSSEN] > -0.1;
      auto stress = [ok](double v) {
        char s[32];
        Report_Snprintf(s, sizeof s, "%8.3lf", v);
        return ok ? std::string(s) : Determined_Cell(-1.0, 8, 3);
      };
      if (sw.Ausgabe_Spannung_Stahl)
        Report_Printf(f, " %s %s", stress(p.spannungs_werte.sigma_si).c_str(), stress(p.spannungs_werte.sigma_sa).c_str());
      if (sw.Ausgabe_Spannung_Beton) Report_Printf(f, " %s", stress(p.spannungs_werte.sigma_c).c_str());
      Write_Not_Designable_Flag(f, p.spannung);
      std::fputs("\n", f);
    }
    std::fputs("#END_OF_TEXT\n", f);
    m.Take_Area_Maxima(r.stb);
    if (d.Druck_Allgemein) {
      ZEV_setYPositionCM(f, 1, -0.6f);
      std::vector<std::string> legend{Reinforcement_Legend("Spannungsnachweises", "im Spannungsnachweis")};
      // The two stress terms share one legend line, joined by a comma only when both are printed.
      // If neither is printed, no line is added.
      std::string stresses;
      if (sw.Ausgabe_Spannung_Stahl) stresses = "  σ╬\\si╬r,σ╬\\sa╬r: Stahlspannung"_zev;
      if (sw.Ausgabe_Spannung_Stahl && sw.Ausgabe_Spannung_Beton) stresses += ",";
      if (sw.Ausgabe_Spannung_Beton) stresses += "  σ╬\\c╬r: Betonspannung"_zev;
      if (!stresses.empty()) legend.push_back(stresses);
      Write_Legend(f, legend);
    }
    ZEV_setFlags(f, 896);
  }
}

// The title is written when either the design values or the results will be printed. The design
// values follow, then the results and, for a failed check, its error frame after them.
void Write_Check_Section(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw, ReinforcementMaxima& m,
                         bool stress) {
  const KellerwandDruck& d = c.wall->Druck;
  const int flags = c.wall->Ergebnisse.stb.flags;
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  ZEV_setYPositionCM(f, 4, 0.0f);
  const bool dv =
      d.Druck_Bemessungsgroessen && (d.Druck_Bemessungsgroessen_Grafik || d.Druck_Bemessungsgroessen_Tabelle);
  const bool res = d.Druck_Nachweise && (d.Druck_Nachweise_Grafik || d.Druck_Nachweise_Tabelle);
  if (dv || res) {
    ZEV_reserveSpaceCM(f, 3.0f);
    std::fputs("#SHOWTABLE\n1 0 0\n", f);
    std::fputs(stress ? " Spannungsnachweis (GZG)\n" : " Rissnachweis (GZG)\n", f);
    std::fputs("0 0 -1 -1\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
  }
  if (dv) Write_Check_Combination_Values(f, c, stress);
  // Without results, nothing further is written, and the error frame of a failed check is skipped
  // along with them.
  if (!res) return;
  if (stress) {
    Write_Stress_Results(f, c, sw, m);
    if (flags & KW_STB_FEHLER_SPANNUNG)
      Write_Error_Frame(f, " ╬H>>>>>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<<<<<\n"_zev,
                        " ╬H>>>                                 <<<\n"_zev,
                        " ╬H>>>  Fehler beim Spannungsnachweis  <<<\n"_zev);
  } else {
    Write_Crack_Results(f, c, sw, m);
    if (flags & KW_STB_FEHLER_RISS)
      Write_Error_Frame(f, " ╬H>>>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<<\n"_zev,
                        " ╬H>>>                            <<<\n"_zev,
                        " ╬H>>>  Fehler beim Rissnachweis  <<<\n"_zev);
  }
}

// The reinforcement to be placed by depth: the largest area per face and, when shown, the shear
// links. The caller writes this section only for a design without any KW_STB_FEHLER bit.
void Write_Summary_Section(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw,
                           ReinforcementMaxima& m) {
  const Kellerwand* w = c.wall;
  const KellerwandDruck& d = w->Druck;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  // `horizontal` holds only when the concrete parameters exist and have `querbewehrung` set. The
  // diagram and the table then name the faces as vertical and add the shares (`anteil`) as
  // horizontal columns.
  const bool horizontal = w->Parameter.Stb && w->Parameter.Stb->querbewehrung;
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  ZEV_setYPositionCM(f, 4, 0.0f);
  // The title, the diagram and its table kept together (room kept before the title: the title
  // is not left at a page's foot by room kept below it).
  if (d.Druck_Nachweise_Grafik && d.Druck_Nachweise_Tabelle)
    Keep_Diagram_With_Table(f, c.grafik, Design_Table_Lines(c, c.verblender_z, c.ringanker_z) + 5);
  if (d.Druck_Nachweise_Grafik || d.Druck_Nachweise_Tabelle) {
    ZEV_reserveSpaceCM(f, 3.0f);
    std::fputs("#SHOWTABLE\n1 0 0\n", f);
    std::fputs(" Zusammenfassung\n", f);
    std::fputs("0 0 -1 -1\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
  }
  if (d.Druck_Nachweise_Grafik) {
    ZEV_reserveSpaceCM(f, 3.0f);
    Begin_Free_Text(f);
    // The second unit (cm²/m²) is added for the shear links only when they are shown.
    std::fputs(" ╬HBewehrung╬r [cm╬/2╬r/m"_zev, f);
    if (sw.Ausgabe_Schub) std::fputs(", cm╬/2╬r/m╬/2╬r"_zev, f);
    std::fputs("]\n", f);
    std::fputs("#END_OF_TEXT\n", f);
  }
  // This step back is taken even without the heading, unlike in Write_Results_Heading.
  ZEV_setYPositionCM(f, 1, -0.6f);
  if (d.Druck_Nachweise_Grafik) {
    std::vector<DepthComponent> k;
    auto face = [&](int j) {
      return Stb_Values(r, [j](const StbPunktErgebnis& p) { return p.max_bewehrung[j]; });
    };
    auto share = [&](int j) { return Stb_Values(r, [j](const StbPunktErgebnis& p) { return p.anteil[j]; }); };
    if (horizontal) {
      k.push_back(Black_Red_Component({"A", "svi", face(0)}, {"A", "sva", face(1)}));
      k.push_back(Black_Red_Component({"A", "shi", share(0)}, {"A", "sha", share(1)}));
    } else {
      k.push_back(Black_Red_Component({"A", "si", face(0)}, {"A", "sa", face(1)}));
    }
    // Shear is a single red series with an empty black side, and it adds another 4 cm to the
    // diagram width.
    if (sw.Ausgabe_Schub)
      k.push_back(Black_Red_Component(
          {}, {"a", "sb", Stb_Values(r, [](const StbPunktErgebnis& p) { return p.max_schub; })}));
    Write_Depth_Diagram(f, c, k, 4.0 * static_cast<double>(k.size()));
    m.Take_Area_Maxima(r.stb);
  }
  if (d.Druck_Nachweise_Tabelle && r.n_punkte > 0 && r.stb_punkte && r.punkt_z) {
    ZEV_setFlags(f, 640);
    Write_Table_Columns(f, "6.");
    if (horizontal) {
      std::fputs("   z       A╬\\svi╬r     A╬\\sva╬r     A╬\\shi╬r     A╬\\sha╬r      a╬\\sb╬r\n"_zev, f);
      std::fputs("   m      cm╬/2╬r/m    cm╬/2╬r/m    cm╬/2╬r/m    cm╬/2╬r/m     cm╬/2╬r/m╬/2╬r\n"_zev, f);
    } else {
      std::fputs("   z       A╬\\si╬r      A╬\\sa╬r       a╬\\sb╬r\n"_zev, f);
      std::fputs("   m      cm╬/2╬r/m    cm╬/2╬r/m     cm╬/2╬r/m╬/2╬r\n"_zev, f);
    }
    // `zu_viel` records whether any row exceeded the largest area, so the note is written once,
    // after the table.
    bool zu_viel = false;
    for (int i : Rows(c)) {
      const StbPunktErgebnis& p = r.stb_punkte[i];
      Report_Printf(f, " %6.2lf %s %s", Get_Printed_Depth(c, i), Determined_Cell(p.max_bewehrung[0], 8, 2).c_str(),
                    Determined_Cell(p.max_bewehrung[1], 8, 2).c_str());
      // The shares are printed raw, with no "--" markers.
      if (horizontal) Report_Printf(f, " %8.2lf %8.2lf", p.anteil[0], p.anteil[1]);
      Report_Printf(f, "  %s", Determined_Cell(p.max_schub, 8, 2).c_str());
      // Unlike the check tables, the not-designable flag here is judged from `max_bewehrung`
      // itself.
      if (p.max_bewehrung[0] < -0.1 || p.max_bewehrung[1] < -0.1) std::fputs("  ╬H> nicht bemessbar"_zev, f);
      if (p.hoechst & KW_HOECHST_GESAMT) {
        std::fputs("  ╬H> max A╬\\s╬r"_zev, f);
        zu_viel = true;
      }
      std::fputs("\n", f);
    }
    std::fputs("#END_OF_TEXT\n", f);
    if (zu_viel) Write_Max_Reinforcement_Note(f, c.wall);
    ZEV_setFlags(f, 896);
    m.Take_Area_Maxima(r.stb);
  }
}

}  // namespace

// Crack, then stress, then summary, each written only when its switch or print option asks for it.
bool Write_Crack_Stress_Summary_By_Depth(FILE* f, WallResultsContext& c, const WallPrintSwitches& sw,
                                         ReinforcementMaxima& m) {
  const KellerwandDruck& d = c.wall->Druck;
  if (sw.Ausgabe_Riss) Write_Check_Section(f, c, sw, m, false);
  if (sw.Ausgabe_Spannung) Write_Check_Section(f, c, sw, m, true);
  // Returns false when neither the stress output nor `Druck_Nachweise` is on, even though the
  // crack section may already have been written.
  if (!sw.Ausgabe_Spannung && !d.Druck_Nachweise) return false;
  // Any KW_STB_FEHLER bit drops the summary, yet the function still returns true so the results
  // text goes on.
  if (!(c.wall->Ergebnisse.stb.flags & KW_STB_FEHLER)) Write_Summary_Section(f, c, sw, m);
  return true;
}
