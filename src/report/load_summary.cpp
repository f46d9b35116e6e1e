// Section 2 of the results text: "Zusammenstellung der Flächenlasten", the permanent part
// (resultant earth pressure and own weight of the wall) and the variable resultant earth
// pressure, each as a diagram and a table.
#include <algorithm>
#include <vector>

#include "text/cp850.h"
#include "earth/pressure_components.h"
#include "earth/pressure_diagram.h"
#include "earth/pressure_table.h"
#include "markup/column_table.h"
#include "markup/graphics_writer.h"
#include "report/wall_results.h"
#include "report/whole_diagram.h"
#include "report/work_components.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {

// Own weight of the wall strip, kN/m²: g = d·γ/100 (d in cm, γ in kN/m³); g_v of the thinner
// upper part of a masonry wall.
struct OwnWeight {
  bool present;  // d·γ > 1.0
  double g, g_v;
  bool upper;    // a thinner upper part exists
  double step;   // its lower end in the printed depths (z_kopf + the step's depth)
};

OwnWeight Get_Own_Weight(const WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  OwnWeight o{};
  o.g = Kellerwand_Dicke_m(w) * w->Wichte;
  o.present = o.g > 0.01;
  o.upper = Kellerwand_Oberwand(*w);
  o.g_v = o.upper ? w->Wichte * w->VerblenderDicke / 100.0 : 0.0;
  o.step = c.z_kopf + Kellerwand_Stufentiefe(*w);
  return o;
}

void Add_Resultant(WorkComponents& d, const Kellerwand* w, int n, const ErddruckBand* rows) {
  if (n < 1 || !rows) return;
  if (w->Druck.Druck_Lasten_Horizontal) d.Add_From_Rows("h", n, rows, WORK_ORDINATE_H);
  if (w->Druck.Druck_Lasten_Vertikal) d.Add_From_Rows("v", n, rows, WORK_ORDINATE_V);
}

// The diagram of the components, kept with the table of its `rows` that follows it (`table`): its
// head, rows, legend and forces.
void Draw(FILE* f, WallResultsContext& c, WorkComponents& d, bool table, int rows) {
  if (d.Count() < 1) return;
  // (the room asked for at the scale the diagram is drawn at)
  c.grafik.massstab_e = Get_Ordinate_Scale(c.grafik, d.Count(), d.Sum_Of_Largest());
  c.grafik.werte_tabelle = table ? 1 : 0;
  if (table)
    Keep_Diagram_With_Table(f, Erddruck_Grafik_Ausgelegt(c.grafik, d.Count(), d.a.data(), c.profil),
                            rows + 1 + 2 + 3 + 5);
  Set_Fill_Pattern_Mode(1);
  Print_Whole_Diagram(f, c.grafik, c.profil, d.Count(), d.a.data());
  c.grafik.massstab_e = -1.0;
  c.grafik.werte_tabelle = 0;
}

uint32_t Flags1(const Kellerwand* w) { return w->Druck.Druck_Allgemein ? 0x40000000u : 0u; }
uint32_t Flags2(const Kellerwand* w) { return w->Druck.Druck_Allgemein ? 1u : 0u; }

void Write_Permanent_Table(FILE* f, const WallResultsContext& c, const OwnWeight& g, int n, const ErddruckBand* rows) {
  const Kellerwand* w = c.wall;
  if ((n < 1 || !c.profil) && g.present) {
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    Report_Printf(f, "   g = %.2lf kN/m\xCE/2\xCEr", g.g);
    if (g.upper) Report_Printf(f, ",  g\xCE\\v\xCEr = %.2lf kN/m\xCE/2\xCEr", g.g_v);
    std::fputs("\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setYPositionCM(f, 4, 0.0f);
    return;
  }
  if (n < 1 || !c.profil) return;
  if (g.present) {
    // Own weight at the upper and lower end of every row.
    std::vector<double> values(2 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      values[2 * i] = g.upper && rows[i].z_oben < g.step ? g.g_v : g.g;
      values[2 * i + 1] = g.upper && rows[i].z_unten < g.step ? g.g_v : g.g;
    }
    ZevColumn* column = nullptr;
    Alloc_ZevTabelle_Columns(1, &column);
    Report_Snprintf(column->title, sizeof column->title, "g");
    Report_Snprintf(column->type, sizeof column->type, "kN/m\xCE/2\xCEr");
    column->width = 8;
    column->decimals = 2;
    column->data = values.data();
    Print_Erddruck_Tabelle(f, ' ', c.profil, nullptr, n, rows, c.grafik.bezugsniveau, 1, column,
                           ERDDRUCK_TABELLE_ORDINATEN, Flags1(w), Flags2(w));
    Alloc_ZevTabelle_Columns(0, &column);
  } else {
    Print_Erddruck_Tabelle(f, ' ', c.profil, nullptr, n, rows, c.grafik.bezugsniveau, 0, nullptr,
                           ERDDRUCK_TABELLE_ORDINATEN, Flags1(w), Flags2(w));
  }
  ZEV_setYPositionCM(f, 4, 0.0f);
}

}  // namespace

void Write_Load_Summary(FILE* f, WallResultsContext& c) {
  const Kellerwand* w = c.wall;
  if (!w->Druck.Druck_Lasten) return;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const OwnWeight g = Get_Own_Weight(c);
  Write_Section_Title(f, 3.5f, "Zusammenstellung der Flächenlasten"_cp,
                      w->Parameter.Umlagerung ? "nach schichtweiser Umlagerung" : nullptr);

  const bool resultant = r.n_staendig > 0 && r.staendig && c.profil;
  if (resultant || g.present) {
    ZEV_reserveSpaceCM(f, 3.0f);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    std::fputs(" \xCEH", f);
    if (resultant) std::fputs("ständig wirkender resultierender Erddruck"_cp, f);
    if (resultant && g.present) std::fputs(" und ", f);
    if (g.present) std::fputs("Wandeigengewicht", f);
    std::fputs("\xCEr [kN/m\xCE/2\xCEr]\n", f);
    if (c.profil && c.profil->verdichtungserddruck > 0.01) std::fputs(" einschl. Verdichtungserddruck\n", f);
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setYPositionCM(f, 1, -0.6f);
  }
  if (w->Druck.Druck_Lasten_Grafik) {
    WorkComponents d;
    if (r.n_staendig > 0) Add_Resultant(d, w, r.n_staendig, r.staendig);
    if (g.present) {
      ErddruckAnteil& x = d.Add("g", "", 2, g.upper ? 2 : 1);
      x.farben[0] = 0;  // drawn in black
      const double top = c.z_kopf, foot = c.z_kopf + w->Wandhoehe;
      if (g.upper) {
        x.aktiv[0] = {};
        x.aktiv[0].z_oben = top;
        x.aktiv[0].z_unten = g.step;
        x.aktiv[0].e_v[0] = x.aktiv[0].e_v[1] = g.g_v;
        x.aktiv[1].z_oben = g.step;
        x.aktiv[1].z_unten = foot;
        x.aktiv[1].e_v[0] = x.aktiv[1].e_v[1] = g.g;
      } else {
        x.aktiv[0].z_oben = top;
        x.aktiv[0].z_unten = foot;
        x.aktiv[0].e_v[0] = x.aktiv[0].e_v[1] = g.g;
      }
    }
    Draw(f, c, d, w->Druck.Druck_Lasten_Tabelle, r.n_staendig);
  }
  if (w->Druck.Druck_Lasten_Tabelle) Write_Permanent_Table(f, c, g, r.n_staendig, r.staendig);

  if (r.n_veraenderlich > 0 && r.veraenderlich) {
    if (c.profil) {
      ZEV_reserveSpaceCM(f, 3.0f);
      std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
      std::fputs(" ╬Hveränderlich wirkender resultierender Erddruck╬r [kN/m╬/2╬r]\n"_cp, f);
      std::fputs("#END_OF_TEXT\n", f);
      ZEV_setYPositionCM(f, 1, -0.6f);
    }
    if (w->Druck.Druck_Lasten_Grafik) {
      WorkComponents d;
      Add_Resultant(d, w, r.n_veraenderlich, r.veraenderlich);
      Draw(f, c, d, w->Druck.Druck_Lasten_Tabelle && c.profil, r.n_veraenderlich);
    }
    if (w->Druck.Druck_Lasten_Tabelle && c.profil) {
      Print_Erddruck_Tabelle(f, ' ', c.profil, nullptr, r.n_veraenderlich, r.veraenderlich, c.grafik.bezugsniveau, 0,
                             nullptr, ERDDRUCK_TABELLE_ORDINATEN, Flags1(w), Flags2(w));
      ZEV_setYPositionCM(f, 4, 0.0f);
    }
  }
}
