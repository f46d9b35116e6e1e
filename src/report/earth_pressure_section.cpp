// Section 1 of the results text: the earth pressure on the wall. The components of the
// component method (active, at rest, increased active pressure), then per source the diagrams
// of the horizontal and vertical pressures and the tables of soil, surcharges and water, all
// through the earth-pressure writers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "text/cp850.h"
#include "base/rounding.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "earth/pressure_table.h"
#include "markup/graphics_writer.h"
#include "markup/report_lines.h"
#include "report/wall_results.h"
#include "report/whole_diagram.h"
#include "report/work_components.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {

constexpr const char* Unit_kN_m2 = "[kN/m\xCE/2\xCEr]";
constexpr double Component_Scale = 0.28;  // cm per kN/m² of the component diagrams

uint32_t Flags1(const Kellerwand* w, uint32_t base) {
  return base | (w->Druck.Druck_Allgemein ? 0x40000000u : 0u);
}

// The heading, list, diagram and table of n copied components. The diagram's room is asked for
// before its heading: with its table (head, rows, legend) where the table follows, with the list of
// the components' symbols (a line each and its gaps) where that stands between them.
void Write_Component_Output(FILE* f, WallResultsContext& c, WorkComponents& cs, const char* heading, char side,
                            int kind, int table_component) {
  const Kellerwand* w = c.wall;
  const bool list = w->Druck.Druck_Erddruck_Grafik && !w->Druck.Druck_Erddruck_Tabelle && w->Druck.Druck_Allgemein;
  if (w->Druck.Druck_Erddruck_Grafik) {
    const auto shown = std::count_if(cs.a.begin(), cs.a.end(), [](const ErddruckAnteil& a) { return a.gezeigt != 0; });
    // (values a figure leaves out are read from its table, where it follows)
    c.grafik.werte_tabelle = w->Druck.Druck_Erddruck_Tabelle;
    Keep_Heading_With_Diagram(f, Erddruck_Grafik_Ausgelegt(c.grafik, cs.Count(), cs.a.data(), c.profil),
                              w->Druck.Druck_Erddruck_Tabelle ? 2 + cs.a[table_component].n_aktiv + 1 + 6 : 0,
                              list ? double(shown) + 0.5 / Report_Line_Cm + 0.3 : 0.0);
  }
  Write_Sub_Heading(f, 6.0f, heading, Unit_kN_m2);
  if (w->Druck.Druck_Erddruck_Grafik) {
    if (list) {
      Print_ErddruckAnteil_Liste(f, 1, cs.Count(), cs.a.data());
      Advance_Report_Lines(f, 0.3);
    }
    Print_Whole_Diagram(f, c.grafik, c.profil, cs.Count(), cs.a.data());
    c.grafik.werte_tabelle = 0;
  }
  if (w->Druck.Druck_Erddruck_Tabelle) {
    const ErddruckAnteil& t = cs.a[table_component];
    Print_Erddruck_Tabelle(f, side, c.profil, nullptr, t.n_aktiv, t.aktiv, c.grafik.bezugsniveau, 0, nullptr,
                           kind, Flags1(w, 0x20000000u), w->Druck.Druck_Allgemein ? 1u : 0u);
    Advance_Report_Lines(f, 0.3);
  }
}

void Write_Components(FILE* f, WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  Set_Fill_Pattern_Mode(1);
  c.grafik.massstab_e = Component_Scale;
  const double a = Round_To_Decimals(c.profil->aktivanteil, 2);
  if (a == 1.0 || a == 0.0) return;
  if (w->Druck.Druck_Erddruck_Ausfuehrlich) {
    WorkComponents active;
    active.Add_Copy(0);
    ErddruckBand* rows = nullptr;
    if (Get_ErddruckAnteil(1) && Get_ErddruckAnteil_Baender(1, 1, &rows) > 0) {
      active.Add_Copy(1);
      active.Add_Copy(2);
    }
    Write_Component_Output(f, c, active, "aktiver Erddruck", 'a', 0, 0);
    WorkComponents rest;
    rest.Add_Copy(3);
    Write_Component_Output(f, c, rest, "Erdruhedruck", '0', 1, 0);
  }
  WorkComponents increased;
  increased.Add_Copy(4);
  increased.Add_Copy(5);
  increased.Add_Copy(6);
  Write_Component_Output(f, c, increased, "erhöhter aktiver Erddruck"_cp, 'a', 4, 2);
}

// A diagram of the sources under its heading, its room asked for before the heading; `table_follows`:
// the tables of the sources follow it (the last diagram), kept with the first one (its heading,
// head, rows of the first component, legend and forces).
void Write_Diagram(FILE* f, WallResultsContext& c, const WorkComponents& cs, const std::string& heading, bool keep_scale,
                   bool table_follows) {
  if (cs.Count() < 1) return;
  // (the room asked for at the scale the diagram is drawn at)
  if (!keep_scale || c.grafik.massstab_e < 0.0) c.grafik.massstab_e = Get_Ordinate_Scale(c.grafik, cs.Count(), cs.Sum_Of_Largest());
  // (the tables of the sources follow the diagrams of the section)
  c.grafik.werte_tabelle = c.wall->Druck.Druck_Erddruck_Tabelle;
  Keep_Heading_With_Diagram(f, Erddruck_Grafik_Ausgelegt(c.grafik, cs.Count(), cs.a.data(), c.profil),
                            table_follows ? 1 + 2 + cs.a[0].n_aktiv + 1 + 6 + 5 : 0);
  Write_Sub_Heading(f, 6.0f, heading.c_str(), Unit_kN_m2);
  Set_Fill_Pattern_Mode(1);
  Print_Whole_Diagram(f, c.grafik, c.profil, cs.Count(), cs.a.data());
  c.grafik.werte_tabelle = 0;
}

void Write_Source_Diagrams(FILE* f, WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const int surcharges = std::clamp(w->Lasten.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  const bool soil = w->Druck.Druck_Erddruck_Boden && r.n_boden > 0 && r.boden;
  const bool water = w->Druck.Druck_Erddruck_Wasser && r.n_wasser > 0 && r.wasser;
  auto surcharge_shown = [&](int i) {
    return w->Druck.Druck_Erddruck_Auflast && r.n_auflast[i] > 0 && r.auflast[i];
  };
  char index[16];
  bool any_surcharge_v = false;  // a surcharge of the vertical diagram
  for (int i = 0; i < surcharges; ++i) any_surcharge_v = any_surcharge_v || surcharge_shown(i);
  if (w->Druck.Druck_Erddruck_Horizontal) {
    WorkComponents cs;
    std::string names;
    auto name = [&](const char* s) { names += (names.empty() ? "" : ",") + std::string(s); };
    if (soil) {
      cs.Add_From_Rows("gh", r.n_boden, r.boden, WORK_ORDINATE_H);
      name(" Boden (g)");
    }
    bool any_surcharge = false;
    for (int i = 0; i < surcharges; ++i) {
      if (!surcharge_shown(i)) continue;
      Report_Snprintf(index, sizeof index, "ph,%d", i + 1);
      cs.Add_From_Rows(index, r.n_auflast[i], r.auflast[i], WORK_ORDINATE_H);
      any_surcharge = true;
    }
    if (any_surcharge) name(" Auflast (p)");
    if (water) {
      cs.Add_From_Rows("h,w", r.n_wasser, r.wasser, WORK_ORDINATE_WATER);
      name(" Wasserdruck (w)");
    }
    Write_Diagram(f, c, cs, "horizontaler Erddruck aus" + names, false,
                  w->Druck.Druck_Erddruck_Tabelle && !(w->Druck.Druck_Erddruck_Vertikal && (soil || any_surcharge_v)));
  }
  if (w->Druck.Druck_Erddruck_Vertikal) {
    WorkComponents cs;
    std::string names;
    if (soil) {
      cs.Add_From_Rows("gv", r.n_boden, r.boden, WORK_ORDINATE_V);
      names = " Boden (g)";
    }
    bool any_surcharge = false;
    for (int i = 0; i < surcharges; ++i) {
      if (!surcharge_shown(i)) continue;
      Report_Snprintf(index, sizeof index, "pv,%d", i + 1);
      cs.Add_From_Rows(index, r.n_auflast[i], r.auflast[i], WORK_ORDINATE_V);
      any_surcharge = true;
    }
    if (any_surcharge) names += (names.empty() ? "" : ",") + std::string(" Auflast (p)");
    Write_Diagram(f, c, cs, "vertikaler Erddruck aus" + names, true, w->Druck.Druck_Erddruck_Tabelle);
  }
  c.grafik.massstab_e = -1.0;
}

void Write_Table_Heading(FILE* f, const char* text) {
  ZEV_reserveSpaceCM(f, 3.0f);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  Report_Printf(f, " \xCEH%s\n", text);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
}

void Write_Source_Tables(FILE* f, const WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const bool general = w->Druck.Druck_Allgemein != 0;
  ZEV_setFlags(f, 640);
  if (c.profil && w->Druck.Druck_Erddruck_Boden && r.n_boden > 0 && r.boden) {
    Write_Table_Heading(f, "Erddruck aus Boden (g)");
    ErddruckBand* rows = nullptr;
    const int n = Get_ErddruckAnteil_Baender(1, 6, &rows);
    const double a = Round_To_Decimals(c.profil->aktivanteil, 2);
    char side = 'a';
    int kind = ERDDRUCK_TABELLE_ORDINATEN;
    uint32_t flags2 = general ? 3u : 2u;
    if (a == 1.0) {
      kind = ERDDRUCK_TABELLE_BODEN;
    } else if (a == 0.0) {
      side = '0';
      kind = ERDDRUCK_TABELLE_RUHE;
      flags2 = general ? 1u : 0u;
    }
    Print_Erddruck_Tabelle(f, side, c.profil, nullptr, n, rows, c.grafik.bezugsniveau, 0, nullptr, kind,
                           Flags1(w, 0x20000000u), flags2);
  }
  const int surcharges = std::clamp(w->Lasten.AuflastAnzahl, 0, KW_AUFLAST_MAX);
  for (int i = 0; c.profil && i < surcharges; ++i) {
    if (r.n_auflast[i] < 1 || !r.auflast[i]) continue;
    char heading[48];
    Report_Snprintf(heading, sizeof heading, "Erddruck aus Auflast %d (p)", i + 1);
    Write_Table_Heading(f, heading);
    Print_Erddruck_Tabelle(f, ' ', c.profil, nullptr, r.n_auflast[i], r.auflast[i], c.grafik.bezugsniveau, 0, nullptr,
                           ERDDRUCK_TABELLE_AUFLAST, Flags1(w, 0x20000020u), general ? 1u : 0u);
  }
  if (c.profil && w->Druck.Druck_Erddruck_Wasser && r.n_wasser > 0 && r.wasser) {
    Write_Table_Heading(f, "Wasserdruck (w)");
    Print_Erddruck_Tabelle(f, ' ', c.profil, nullptr, r.n_wasser, r.wasser, c.grafik.bezugsniveau, 0, nullptr,
                           ERDDRUCK_TABELLE_WASSER, Flags1(w, 0x20000020u), general ? 1u : 0u);
  }
  ZEV_setFlags(f, 896);
}

}  // namespace

void Write_Earth_Pressure_Section(FILE* f, WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  if (!w->Druck.Druck_Erddruck) return;
  if (c.boden)
    Write_Section_Title(f, 3.0f, "Belastung infolge Erddruck", w->Parameter.Umlagerung ? "ohne Umlagerung" : nullptr);
  if (c.profil) Write_Components(f, c);
  if (w->Druck.Druck_Erddruck_Grafik) Write_Source_Diagrams(f, c);
  if (w->Druck.Druck_Erddruck_Tabelle) Write_Source_Tables(f, c);
}
