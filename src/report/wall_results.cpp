// The results text of the wall report: entry values, shared layout and order of sections.
#include "report/wall_results.h"

#include <algorithm>
#include <cmath>

#include "text/cp850.h"
#include "extremes/lc_model.h"
#include "report/action_list.h"
#include "report/check_selection.h"
#include "report/concrete_sections.h"
#include "report/design_values.h"
#include "report/masonry_sections.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"
#include "base/same_depth.h"

WallResultsContext Make_Wall_Results_Context(const Kellerwand* w) {
  WallResultsContext c{};
  c.wall = w;
  c.boden = Kellerwand_Mit_Boden(*w);
  c.profil = c.boden ? &w->Bodenprofil : nullptr;
  c.z_kopf = w->ErddruckParam.oben;
  c.z_fuss = w->ErddruckParam.fuss;
  c.verblender_z = Kellerwand_Stufentiefe(*w);
  // (a ring beam given but left out of the beam model is none)
  if (Kellerwand_Ring_Im_Modell(*w)) {
    c.ringanker = 1;
    c.ringanker_z = w->Wandhoehe - w->RingbalkenKote;
  }
  ErddruckGrafikOptionen& o = c.grafik;
  Init_ErddruckGrafikOptionen(&o);
  o.hoehe = 5.0;
  o.breite = 16.0;
  o.massstab_z = w->Wandhoehe > 0.0 ? 4.0 / w->Wandhoehe : -1.0;  // 4 cm for the wall height
  o.massstab_e = -1.0;
  o.rand_oben = 0.8;
  o.rand_links = 0.2;
  o.rand_rechts = 0.2;
  o.rand_unten = 0.2;
  o.abstand = 0.5;
  o.keine_verkleinerung = 0;
  // The printed depths count from the ground level with soil in use: the calculation leaves the
  // profile's reference value at 0 and the depth range at z_kopf .. z_fuss.
  o.bezugsniveau = 0.0;
  o.z_oben = c.z_kopf;
  o.z_unten = c.z_fuss;
  return c;
}

const char* Depth_Reference(const WallResultsContext& c) { return c.boden ? " ab GOK" : ""; }

double Get_Printed_Depth(const WallResultsContext& c, int p) {
  return Gedruckte_Tiefe(c.wall->Ergebnisse.punkt_tiefe[p] + c.z_kopf);
}

double Get_Printed_Kept_Depth(const WallResultsContext& c, double z) {
  const KellerwandErgebnisse& r = c.wall->Ergebnisse;
  for (int p = 0; p < r.n_punkte && r.punkt_z && r.punkt_tiefe; ++p)
    if (std::fabs(r.punkt_z[p] - z) < 0.0005) return Get_Printed_Depth(c, p);
  return Gedruckte_Tiefe(z + c.z_kopf);
}

double Get_Ordinate_Scale(const ErddruckGrafikOptionen& o, int n, double S) {
  if (S <= 0.001 || n < 1) return o.massstab_e;
  double w = o.breite - (o.rand_links + o.rand_rechts + (n - 1) * o.abstand + (n + 1) * o.beschriftungsbreite);
  w = std::min(w, 3.0 * n);
  const double s = w / S;
  return s > 0.01 ? s : o.massstab_e;
}

void Write_Section_Title(FILE* f, float reserve_cm, const char* title, const char* second_line) {
  ZEV_setYPositionCM(f, 4, 0.0f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  ZEV_reserveSpaceCM(f, reserve_cm);
  if (second_line) Report_Printf(f, "#SHOWTABLE\n1 0 1\n %s\n %s\n0 0 -1 -1\n", title, second_line);
  else Report_Printf(f, "#SHOWTABLE\n1 0 0\n %s\n0 0 -1 -1\n", title);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.5f);
  ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
}

void Write_Sub_Heading(FILE* f, float reserve_cm, const char* text, const char* unit) {
  ZEV_reserveSpaceCM(f, reserve_cm);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  Report_Printf(f, " \xCEH%s\xCEr %s\n", text, unit);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
}

void Write_Wall_Results(FILE* f, const Kellerwand* w) {
  if (!w) return;
  WallResultsContext c = Make_Wall_Results_Context(w);
  if (!f) return;
  Write_Earth_Pressure_Section(f, c);
  Write_Load_Summary(f, c);
  Write_Support_Reactions(f, c);
  Write_Action_List(f, w, LcModel_Current);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  ZEV_setYPositionCM(f, 4, 0.0f);

  const WallPrintSwitches s = Get_Wall_Print_Switches(w);
  const bool masonry = w->Material == KW_MAUERWERK;
  if (masonry) {
    Write_Masonry_Method_Block(f, w, s);
  } else if (Has_Concrete_Results(s)) {
    Write_Concrete_Method_Block(f, w, s);
    Write_Slenderness_Block(f, w);
  }
  Write_Results_Title(f, w, s);
  if (w->Druck.Druck_Bemessungsgroessen && (masonry ? s.Ausgabe_Mw_GZT : s.Ausgabe_Biegung))
    Write_Design_Values(f, c);
  if (masonry) {
    Write_Masonry_Results_By_Depth(f, c, s);
    const MasonryVerdict v = Decide_Masonry_Verdict(c, s);
    Write_Masonry_Check_Points(f, c, v);
    Write_Masonry_Governing_Check(f, c, v);
    Write_Masonry_Limit_Load_And_Summary(f, c, s, v);
    return;
  }
  ReinforcementMaxima maxima;
  Write_Concrete_Results_By_Depth(f, c, s, maxima);
  if (!Write_Crack_Stress_Summary_By_Depth(f, c, s, maxima)) return;
  Write_Concrete_Check_Points(f, c, s, maxima);
  Write_Concrete_Closing_Summary(f, c, s, maxima);
}
