// National-annex part of EN 1996: recommended γM (EN 1996-1-1:2005, 2.4.3 Note: class 1 units
// with designed mortar 1.5; accidental and seismic situations taken as the persistent value;
// 2.4.4: 1.0 in the serviceability limit state), text form and report print.
#include "standards/nad_ec6.h"

#include "text/cp850.h"
#include "base/string_tools.h"
#include "qwt/shell.h"
#include "standards/nad_app_def.h"
#include "standards/nad_report_line.h"
#include "standards/nad_satz.h"
#include "standards/nad_text_io.h"
#include "standards/norm_codes.h"
#include "standards/norm_names.h"
#include "markup/report_layout.h"
#include "base/report_format.h"

namespace {
constexpr double Gamma_M[4] = {1.5, 1.5, 1.5, 1.0};
}

NadEc6* Init_Nad_Ec6(NadEc6* p) {
  if (p == nullptr) return nullptr;
  p->basis = 0;
  for (int k = 0; k < 4; ++k) p->gamma_m[k] = Gamma_M[k];
  return p;
}

void Write_Nad_Ec6(FILE* f, const NadEc6* p) {
  if (f == nullptr || p == nullptr) return;
  std::fprintf(f, " %d\n %d\n", NAD_EC6_VERSION, p->basis);
  std::fprintf(f, " %lf %lf %lf %lf\n", p->gamma_m[0], p->gamma_m[1], p->gamma_m[2], p->gamma_m[3]);
}

int Read_Nad_Ec6(FILE* f, NadEc6* p) {
  if (f == nullptr || p == nullptr) return NAD_LESEN_FEHLER;
  Init_Nad_Ec6(p);
  int v = 0, basis = 0;
  if (!Nad_Lies_Int(f, &v)) return NAD_LESEN_FEHLER;
  if (v > NAD_EC6_VERSION) return NAD_LESEN_NEUER;
  if (!Nad_Lies_Int(f, &basis)) return NAD_LESEN_FEHLER;
  p->basis = basis;
  if (v <= 0) return NAD_LESEN_OK;  // no factors stored: the defaults stay
  double g[4];
  if (!Nad_Lies_Doubles(f, g)) return NAD_LESEN_FEHLER;
  for (int k = 0; k < 4; ++k) p->gamma_m[k] = g[k];
  return NAD_LESEN_OK;
}

void Print_Nad_Ec6_Parameter(FILE* r) {
  if (r == nullptr) return;
  const NadEc6* p = Get_Nad_Ec6();
  bool block, extra;
  if (Has_Nad_Regeln() && Nad_App_Gefunden()) {
    block = Is_Nad_Regel_Sichtbar(6, 0) != 0;
    extra = Is_Nad_Regel_Sichtbar(6, 1) != 0;
  } else {
    int app = CurOb_Application_Number();
    block = true;
    extra = app == 100 || app == 94;
  }
  ZEV_setFlags(r, 896);
  ZEV_reserveSpaceCM(r, 6.0f);
  Print_If_Open(r, "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
  Print_If_Open(r, " %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Nad_Satz_Name());
  ZEV_setYPositionCM(r, 1, -0.5f);
  Print_If_Open(r, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Norm_Name(NORM_EN1996_1_1, 0, 0));
  ZEV_setYPositionCM(r, 1, -0.5f);
  ZEV_setMarginsCM(r, 1, 0, 0);
  Print_Nad_Tabellen_Kopf(r);
  if (block) {
    char wert[40];
    auto faktor = [&](double g) {
      Report_Snprintf(wert, sizeof wert, "%s = %-5.2lf", "γ╬\\M╬r"_cp, g);
      return wert;
    };
    Print_Nad_Zeile(r, "2.4.3", "", "Teilsicherheitsbeiwerte für Mauerwerk"_cp);
    Print_Nad_Zeile(r, "", "", "im Grenzzustand der Tragfähigkeit für die"_cp);
    Print_Nad_Zeile(r, "", faktor(p->gamma_m[0]), "- ständige und vorübergehende Bemessungssituation"_cp);
    if (extra) {
      Print_Nad_Zeile(r, "", faktor(p->gamma_m[1]), "- außergewöhnliche Bemessungssituation"_cp);
      Print_Nad_Zeile(r, "", faktor(p->gamma_m[2]), "- Erdbeben-Bemessungssituation");
    }
    Print_Nad_Zeile(r, "2.4.4", faktor(p->gamma_m[3]), "im Grenzzustand der Gebrauchstauglichkeit");
  }
  Print_If_Open(r, "#END_OF_TEXT\n");
}
