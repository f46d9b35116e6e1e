// The load block of the report head (see wall_loads.h).
#include "report/wall_loads.h"

#include <cmath>

#include "text/cp850.h"
#include "bemop/mw_bemop.h"
#include "bemop/mw_bemop_report.h"
#include "bemop/mw_nachweistitel.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_report.h"
#include "bemop/stb_nachweistitel.h"
#include "rcbridge/wall_fire_protection.h"
#include "report/check_selection.h"
#include "report/load_words.h"
#include "report/wall_dimensions.h"
#include "standards/masonry_material.h"
#include "standards/norm_codes.h"
#include "standards/material_set.h"
#include "zev/layout_calls.h"
#include "base/report_format.h"

namespace {

constexpr const char* Heading_Table = "#SHOWTABLE\n 0 0 0\n0 0 -1 -1\n";
constexpr int BETON_FREI = 30;  // grade index "frei" of the concrete list
constexpr int STAHL_FREI = 13;  // grade index "frei" of the steel list

// Returns 1 when a special or earthquake load occurs.
int Write_Head_Loads(FILE* f, const Kellerwand* w) {
  const KellerwandLasten& l = w->Lasten;
  const int n = l.WandlastAnzahl < KW_WANDLAST_MAX ? l.WandlastAnzahl : KW_WANDLAST_MAX;
  if (n < 1) return 0;
  int special = 0;
  std::fputs(" ╬HLasten aus darüberliegenden Geschossen:\n"_cp, f);
  for (int i = 0; i < n; ++i) {
    const Wandlast& q = l.Wandlast[i];
    Write_Load_Number(f, i + 1, q.name, KW_WANDLAST_NAME_MAX);
    Report_Printf(f, ":╬r  V = %.2lf kN/m,  H = %.2lf kN/m,  M = %.2lf kNm/m"_cp, q.V, q.H, q.M);
    if (q.art > 3) {
      Report_Printf(f, "   %s", Get_Einwirkung_Wort(q.art));
      special = 1;
    } else if (q.art == 2 || q.art == 3) {
      Report_Printf(f, "   %se Einwirkung", Get_Einwirkung_Wort(q.art));
    } else {
      std::fputs("   Designlast", f);
    }
    if (q.art == 3) {
      Report_Printf(f, " (Kategorie %s", Get_Kategorie_Wort(q.kategorie));
      if (q.kategorie == 4) std::fputs(l.OberhalbNN1000 ? "+" : "-", f);
      std::fputs(")", f);
    }
    std::fputs("\n", f);
  }
  return special;
}

void Write_Earth_Pressure_Settings(FILE* f, const Kellerwand* w) {
  const Bodenprofil& p = w->Bodenprofil;
  std::fputs(" ╬HErddruckermittlung:\n"_cp, f);
  const double a = p.aktivanteil;
  if (a <= 0.0) {
    std::fputs(" Wandreibungswinkel  δ╬\\0╬r  wird berechnet (Erdruhedruck)\n"_cp, f);
  } else {
    std::fputs(" Wandreibungswinkel  δ╬\\a╬r"_cp, f);
    const Bodenschicht& s = p.schichten[0];
    if (s.delta < -0.01) {
      Report_Printf(f, " = %.3lf%sφ\n"_cp, s.delta_a_faktor, REPORT_DOT);
    } else {
      Report_Printf(f, " = %.2lf°"_cp, s.delta);
      if (s.delta < 0.01) Report_Printf(f, "  %s  nur horizontaler Erddruck", REPORT_ARROW);
      std::fputs("\n", f);
    }
  }
  // Every negative value is the minimum computed, as the earth pressure takes it (-1 from the
  // sheet, any other negative value of a file alike).
  if (p.mindesterddruck < 0.0 || p.mindesterddruck > 0.001) {
    std::fputs(" Mindesterddruckbeiwert  K╬\\gh,min╬r"_cp, f);
    if (p.mindesterddruck < 0.0) std::fputs(" wird berechnet", f);
    else Report_Printf(f, " = %.3lf", p.mindesterddruck);
    std::fputs("\n", f);
  } else {
    std::fputs(" ohne Mindesterddruck (K╬\\gh,min╬r = 0)\n"_cp, f);
  }
  std::fputs(" Erddruckansatz (nur belastend)  ", f);
  if (a >= 1.0) std::fputs("E'╬\\a╬r = E╬\\a╬r (aktiver Erddruck)\n"_cp, f);
  else if (a <= 0.0) std::fputs("E'╬\\a╬r = E╬\\0╬r (Erdruhedruck)\n"_cp, f);
  else
    Report_Printf(f, "E'╬\\a╬r = %.3lf%sE╬\\a╬r + (1-%.3lf)%sE╬\\0╬r (erhöhter aktiver Erddruck)\n"_cp, a,
                 REPORT_DOT, a, REPORT_DOT);
  // The compaction minimum grows from the ground to e_vh at z_1 and holds from there to the foot
  // (z_1 as the run took it; a wall refused before its earth pressure names e_vh alone).
  const KellerwandHerleitung& h = w->Ergebnisse.herleitung;
  if (p.verdichtungserddruck > 0.0 && h.verdichtung_gesetzt)
    Report_Printf(
        f,
        " Verdichtungserddruck e╬\\vh╬r = %.2f kN/m² (Mindestwert ab z╬\\1╬r = %.2f m bis zum Wandfuß)\n"_cp,
        p.verdichtungserddruck, h.verdichtung_z1);
  else if (p.verdichtungserddruck > 0.0)
    Report_Printf(f, " Verdichtungserddruck e╬\\vh╬r = %.2f kN/m²\n"_cp, p.verdichtungserddruck);
  if (w->Parameter.Umlagerung) std::fputs(" schichtweise Umlagerung nach DIN 4085, Anhang B\n", f);
  if (w->Parameter.ErddruckArt == 0) std::fputs(" Erddruck wirkt als Designlast\n", f);
  std::fputs("\n", f);
}

void Write_Material_Heading(FILE* f) {
  ZEV_reserveSpaceCM(f, 3.5f);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  std::fputs(" ╬HMaterialdaten╬r\n"_cp, f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.5f);
}

void Write_Masonry_Checks(FILE* f, const Kellerwand* w, int special) {
  Set_Mw_Nachweistitel(0);
  ZEV_setYPositionCM(f, 1, -0.6f);
  std::fputs(Heading_Table, f);
  std::fputs(" ╬HMauerwerksnachweise:\n"_cp, f);
  std::fputs("#END_OF_TEXT\n", f);
  for (int k = 1; k <= 3; ++k) {
    if (!Kellerwand_Check_Codes.aktiv[k - 1]) continue;
    const int code = Kellerwand_Check_Codes.code[k - 1];
    // The options name only the checks that run: no planned-eccentricity group where the
    // standard has no such check.
    if (Is_Wand_Pruefcode(code, NACHWEIS_SPANNUNG) && !Planned_Eccentricity_Applies(w)) continue;
    ZEV_setYPositionCM(f, 1, -0.6f);
    std::fputs(Heading_Table, f);
    Report_Printf(f, " ╬H%d %s\n"_cp, k, Get_Check_Title(MwNachweisTitel, MW_NACHWEISTITEL_ANZAHL, code));
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setYPositionCM(f, 1, -0.6f);
    ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
    Print_MwBemop_Nachweise(f, k - 1, w->Parameter.Mw, code);
    if (k == 2 && special) {
      ZEV_setYPositionCM(f, 1, -0.6f);
      std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
      std::fputs(" Sonder- und Erdbebenlasten werden nicht berücksichtigt.\n"_cp, f);
      std::fputs("#END_OF_TEXT\n", f);
    }
    ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  }
  ZEV_setYPositionCM(f, 4, 0.0f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  if (w->Druck.Druck_Allgemein) {
    Write_Material_Heading(f);
    ZEV_setMarginsCM(f, 1, 0.4f, 0.0f);
    Print_Mw_Material(f, &w->Ergebnisse.mauerwerk);
    ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  }
}

// The wall's fire protection by tables, among the options of the bending design (whose group of
// the options page holds its box and factors): the table and the exposure it reads (fire from
// the room, the inner face's axis distance), the factors of the options and the class the check
// asks at least (the table's lowest); the class the wall reaches follows in the closing.
void Write_Fire_Options(FILE* f, const Kellerwand* w) {
  const StbBemop* o = w->Parameter.Stb;
  const bool din = !Is_Ec2_Set(w->Ergebnisse.material);
  if (o == nullptr || !o->bemessen || !Wand_Brandschutz_Ein(*o, din)) return;
  ZEV_setYPositionCM(f, 1, -0.6f);
  std::fputs(Heading_Table, f);
  Report_Printf(f, " Brandschutz nach %s: einseitige Brandbeanspruchung (raumseitig)\n",
                Fire_Table_Citation(Get_Wall_Print_Switches(w)));
  Report_Printf(f, " Achsabstand der raumseitigen Bewehrung u = r╬\\i╬r = %.2lf cm\n"_zev, Wand_Brandschutz_Achsabstand(*o));
  if (din)
    Report_Printf(f, " zulässige Ausnutzung α╬\\1╬r = %.2lf,  Anpassungsfaktor α* = %.2lf zur Anwendung von Tabelle 35\n"_zev,
                  Wand_Brandschutz_Alpha1(*o), Wand_Brandschutz_Alpha_Stern(*o));
  else
    Report_Printf(f, " zulässiger Ausnutzungsgrad μ╬\\fi╬r = %.2lf\n"_zev, STB_WAND_BRAND_MU_FI);
  Report_Printf(f, " Abminderungsfaktor der Bemessungsgrößen η╬\\fi╬r = %.3lf\n"_zev, Wand_Brandschutz_Eta_Fi(*o));
  Report_Printf(f, " gefordert: mindestens %s (die erreichte Klasse nennt die Zusammenfassung)\n",
                din ? "F 30-A" : "REI 30");
  std::fputs("#END_OF_TEXT\n", f);
}

void Write_Concrete_Checks(FILE* f, const Kellerwand* w) {
  Set_Stb_Nachweistitel(0);
  ZEV_setYPositionCM(f, 1, -0.6f);
  ZEV_storeYPosition(f, 3);
  std::fputs(Heading_Table, f);
  std::fputs(" ╬HStahlbetonnachweise:\n"_cp, f);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_setYPositionCM(f, 1, -0.6f);
  ZEV_pushMargins(f);
  ZEV_resetMaxMargin(f);
  Print_StbBemop_Bewehrung(f, 3, w->Parameter.Stb);
  ZEV_storeYPosition(f, 4);
  ZEV_restoreYPosition(f, 3);
  ZEV_setYPositionCM(f, 1, 2.0f);
  ZEV_setMarginsCM(f, 3, 3.5f, 0.0f);
  std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n", f);
  std::fputs("-1\n0 3.5 0 4.5\n", f);
  if (w->Parameter.Stb && w->Parameter.Stb->querbewehrung)
    std::fputs("27 0 4.5 %FONT%\\ocm45\\beam_2bem45.ocm\n", f);
  else
    std::fputs("27 0 4.5 %FONT%\\ocm45\\beam_bem45.ocm\n", f);
  std::fputs("-1\n", f);
  ZEV_restoreYPosition(f, 4);
  for (int k = 1; k <= 3; ++k) {
    if (!Kellerwand_Check_Codes.aktiv[k - 1]) continue;
    const int code = Kellerwand_Check_Codes.code[k - 1];
    ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
    ZEV_setYPositionCM(f, 1, -0.6f);
    std::fputs(Heading_Table, f);
    Report_Printf(f, " ╬H%d %s\n"_cp, k, Get_Check_Title(StbNachweisTitel, STB_NACHWEISTITEL_ANZAHL, code));
    std::fputs("#END_OF_TEXT\n", f);
    ZEV_setYPositionCM(f, 1, -0.6f);
    ZEV_setMarginsChar(f, 1, 1.0f, 0, 0, 0);
    Print_StbBemop_Material(f, k - 1, w->Parameter.Stb, code);
    if (k == 1) Write_Fire_Options(f, w);
  }
  ZEV_popMargins(f, 0);
  ZEV_setYPositionCM(f, 4, 0.0f);
  ZEV_setMarginsCM(f, 1, 0.0f, 0.0f);
  const StbMaterialSatz& m = w->Ergebnisse.material;
  const bool free_concrete = m.beton && m.anzahl_beton > 0 && m.beton[0].guete == BETON_FREI;
  const bool free_steel = m.stahl && m.anzahl_stahl > 0 && m.stahl[0].guete == STAHL_FREI;
  if (free_concrete || free_steel || w->Druck.Druck_Allgemein) {
    Write_Material_Heading(f);
    Print_StbMaterial(f, &m, -1, 0, nullptr, 1, 0.0f, 0);
  }
}

}  // namespace

const char* Get_Check_Title(const char (*table)[100], int count, int code) {
  if (code < 0 || code >= count) return "";
  return table[code];
}

void Write_Wall_Loads(FILE* f, const Kellerwand* w) {
  if (!f || !w) return;
  // The own weight as the calculation applies it (from 0.01 kN/m³ on); a wall without one
  // says so in its place.
  if (w->Wichte > 0.01) {
    Report_Printf(f, " ╬HEigengewicht:╬r  Wichte  γ = %.2lf kN/m╬/3╬r"_cp, w->Wichte);
    std::fputs(w->EigengewichtArt ? "  ständige Einwirkung"_cp : "  Designlast", f);
    std::fputs("\n\n", f);
  } else {
    std::fputs(" ╬HEigengewicht:╬r  wird nicht angesetzt (Wichte  γ = 0)\n\n"_cp, f);
  }
  const int special = Write_Head_Loads(f, w);
  if (w->Material == KW_MAUERWERK && w->Zweiseitig && w->Lagerungsart == 2) {
    std::fputs("\n", f);
    std::fputs(" ╬HLasten aufgrund der Teileinspannung:\n"_cp, f);
    std::fputs(" Die Teileinspannung wird durch den Ansatz gegendrehender Momente am gelenkig gelagerten Kopf und\n", f);
    std::fputs(" Fuß der Wand modelliert. Die Größe dieser Momente ergibt sich aus den ständigen Vertikallasten\n"_cp, f);
    std::fputs(" multipliziert mit der max. Ausmitte e╬\\max╬r (s.o.).\n"_cp, f);
  }
  std::fputs("#END_OF_TEXT\n", f);
  std::fputs("#SHOWTABLE\n 1 0 0\n Bemessungsparameter", f);
  std::fputs("\n0 0 -1 -1\n", f);
  if (Kellerwand_Mit_Boden(*w)) Write_Earth_Pressure_Settings(f, w);
  std::fputs("#END_OF_TEXT\n", f);
  ZEV_reserveSpaceCM(f, 3.5f);
  if (w->Material == KW_MAUERWERK) Write_Masonry_Checks(f, w, special);
  else Write_Concrete_Checks(f, w);
  // The head writer closes the block with "#END_OF_TEXT"; every table above is closed already,
  // so an empty free-text table takes that line and the mark-up stays well-formed.
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
}
