// Report text of the masonry design options (see mw_bemop_report.h). Printed values are
// rounded half up with Round_To_Decimals to the decimals shown.
#include "bemop/mw_bemop_report.h"

#include "text/cp850.h"
#include "base/rounding.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"
#include "qwt/shell.h"
#include "standards/masonry_material.h"
#include "standards/nad_ec6.h"
#include "standards/nad_satz.h"
#include "standards/norm_codes.h"
#include "base/report_format.h"

namespace {

constexpr const char* BLOCK_ANFANG = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
constexpr const char* BLOCK_ENDE = "#END_OF_TEXT\n";
// The raised multiplication dot of the report font.
constexpr const char* PUNKT = "\xCE/.\xCEr";

constexpr const char* Rohdichte_Texte[14] = {"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0",
                                             "1.2", "1.4", "1.6", "1.8", "2.0", "2.2", "2.4"};

double R(double x, int dezimalen) { return Round_To_Decimals(x, dezimalen); }

bool Deutscher_Anhang() { return Get_Nad_Ec6()->basis != 0; }

const char* Un(const MwBemop& r) { return r.stossfuge_unvermoertelt ? "un" : ""; }

void Print_Rohdichteklasse(FILE* f, const MwBemop& r) {
  Report_Printf(f, " Steinrohdichteklasse %s\n", Get_Mw_Rohdichte_Text(r.rohdichteklasse));
}

// Codes 31 and 41.
void Print_Standsicherheit(FILE* f, const MwBemop& r, int code, int produkt) {
  if (r.nw_druck) {
    std::fputs(" Nachweis für zentrische und exzentrische Druckbeanspruchung\n"_cp, f);
    if (r.nw_horizontallast) std::fputs(" Nachweis einer ungewollten horizontalen Einwirkung\n", f);
  }
  if (r.nw_knicken) std::fputs(" Nachweis der Knicksicherheit\n", f);
  if (r.nw_teilflaeche) std::fputs(" Nachweis der Teilflächenpressung\n"_cp, f);
  if (r.nw_schub) std::fputs(" Nachweis für Schubbeanspruchung\n"_cp, f);
  if (r.nw_biegezug) std::fputs(" Nachweis für Biegezugbeanspruchung\n"_cp, f);
  if (r.k0 > 1.001)
    Report_Printf(f, " kurze Wand mit k╬\\0╬r = %.2lf  (γ╬\\M╬r = k╬\\0╬r%sγ╬\\M0╬r)\n"_cp, R(r.k0, 2), PUNKT);
  if (r.nw_schub) {
    if (code == Make_Wand_Pruefcode(true, NACHWEIS_BEMESSUNG) && r.elementmauerwerk && Deutscher_Anhang()) {
      std::fputs(" Elementmauerwerk,", f);
      std::fputs(" Steinabmessungen:", f);
      Report_Printf(f, " Länge l╬\\St╬r = %.0lf mm"_cp, R(r.stein_laenge, 0));
      Report_Printf(f, ", Höhe h╬\\St╬r = %.0lf mm"_cp, R(r.stein_hoehe, 0));
      if (!r.nw_biegezug || produkt == 56)
        Report_Printf(f, ", Überbindemaß ü╬\\St╬r = %.0lf mm"_cp, R(r.ueberbindemass, 0));
      std::fputs("\n", f);
    }
    if (r.schubbeiwert > 0.001)
      Report_Printf(f, " bezogener Schubtragfähigkeitsbeiwert α╬\\s╬r/d = %.2lf\n"_zev, R(r.schubbeiwert, 2));
    if (r.schub_c > 0.001)
      Report_Printf(f, " Faktor zur Verteilung der Schubspannungen c = %.2lf\n", R(r.schub_c, 2));
    if (r.ohne_haftscherfestigkeit)
      std::fputs(" Haftscherfestigkeit f╬\\vk0╬r im Schubnachweis nicht ansetzen\n"_cp, f);
  }
  if (r.nw_biegezug && produkt != 56 && r.stein_hoehe > 0.001)
    Report_Printf(f, " Verhältnis Überbindemaß zu Steinhöhe ü╬\\St╬r/h╬\\St╬r = %.2lf\n"_cp,
                 R(r.ueberbindemass / r.stein_hoehe, 2));
  if (r.veraenderlich_belastend) std::fputs(" Veränderliche Last stets belastend wirkend ansetzen\n"_cp, f);
  if (r.ohne_teilsicherheit) std::fputs(" Einwirkungskombinationen ohne Teilsicherheitsbeiwerte bilden\n", f);
}

// Codes 32 and 42.
void Print_Grenzlast(FILE* f, const MwBemop& r, int code) {
  const bool ec = code == Make_Wand_Pruefcode(true, NACHWEIS_RISS);
  const bool deutsch = ec && Deutscher_Anhang();
  if (r.nw_grenzlast) {
    std::fputs(" Nachweis der Grenzlast für Kellerwände\n"_cp, f);
    char anschuett[32];
    if (deutsch)
      Report_Snprintf(anschuett, sizeof anschuett, "1.15%sh", PUNKT);
    else
      Report_Snprintf(anschuett, sizeof anschuett, "h");
    Report_Printf(f,
                 " Voraussetzungen: lichte Höhe der Kellerwand h ≤ 2.60 m, Wanddicke d ≥ %s cm, "
                 "Anschütthöhe h╬\\c╬r ≤ %s\n"_cp,
                 ec && !deutsch ? "20" : "24", anschuett);
    std::fputs("                  Kellerdecke wirkt als Scheibe und kann die Erddruckkräfte aufnehmen\n"_cp, f);
    // The method assumes a centric load from the ceiling, and neither standard bounds an
    // eccentric one: a wall with a moment on its head is judged by its buckling check.
    std::fputs("                  zentrische Auflast: kein Moment am Wandkopf; über eine Wand mit Moment am\n"_cp, f);
    std::fputs("                  Wandkopf entscheidet der Knicksicherheitsnachweis\n", f);
    std::fputs("                  charakteristische Verkehrslast auf Geländeoberfläche q╬\\A╬r ≤ 5 kN/m╬/2╬r, "
               "keine Böschung\n"_cp,
               f);
    if (ec && !deutsch)
      std::fputs("                  keine Einzellast ≥ 15 kN im Abstand ≤ 1.5 m zur Wand, kein hydrostatischer "
                 "Druck\n"_cp,
                 f);
    else if (deutsch)
      std::fputs("                  kein hydrostatischer Druck\n", f);
    else
      std::fputs("                  kein hydrostatischer Druck (auf der sicheren Seite)\n", f);
    // The choices on the safe side: the lower bound N_lim,d covers the weight of the soil alone.
    std::fputs("                  auf der sicheren Seite: q╬\\A╬r umfasst jede Auflast (ständig, veränderlich, "
               "Designlast),\n"_cp,
               f);
    std::fputs("                  überlagerte addiert, da N╬\\lim,d╬r nur das Gewicht des Bodens abdeckt\n"_cp, f);
  }
  if (r.nw_mindestauflast) {
    std::fputs(" Nachweis der Mindestauflast für windbeanspruchte Außenwände\n"_cp, f);
    Report_Printf(f, " Voraussetzungen: Die Bedingungen nach %s müssen eingehalten sein.\n"_cp,
                 ec ? "DIN EN 1996-3, 4.2" : "DIN 1053-100, 8.1");
  }
}

// The strengths (free parameters and rows under a building approval).
void Print_Festigkeiten(FILE* f, const MwBemop& r, bool ec, bool deutsch) {
  Report_Printf(f, " Mauerwerksdruckfestigkeit f╬\\k╬r = %.2lf MN/m²\n"_cp, R(r.fk, 2));
  if (r.e_modul > 1) Report_Printf(f, " Elastizitätsmodul E╬\\M╬r = %.2lf MN/m²\n"_cp, R(r.e_modul, 2));
  if (r.fbk > 0.01) Report_Printf(f, " Steindruckfestigkeit f╬\\bk╬r = %.2lf MN/m²\n"_cp, R(r.fbk, 2));
  if (r.fbz > 0.01) Report_Printf(f, " Steinzugfestigkeit f╬\\bz╬r = %.2lf MN/m²\n"_cp, R(r.fbz, 2));
  if (r.fvk0 > 0.01) Report_Printf(f, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf MN/m²\n"_cp, R(r.fvk0, 2));
  if (r.nw_biegezug) {
    if (!ec || deutsch) {
      std::fputs(" Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r wird berechnet\n"_cp, f);
      std::fputs(" Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r wird berechnet\n"_cp, f);
    } else {
      if (r.fxk1 > 0.01)
        Report_Printf(f, " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r = %.2lf MN/m²\n"_cp, R(r.fxk1, 2));
      if (r.fxk2 > 0.01)
        Report_Printf(f, " Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r = %.2lf MN/m²\n"_cp, R(r.fxk2, 2));
    }
  }
  Report_Printf(f, " Stoßfugen %svermörtelt\n"_cp, Un(r));
}

}  // namespace

const char* Get_Mw_Rohdichte_Text(int klasse) {
  return klasse >= 0 && klasse <= MW_ROHDICHTE_MAX ? Rohdichte_Texte[klasse] : "";
}

void Print_MwBemop_Nachweise(FILE* f, int /*position*/, const MwBemop* r, int code) {
  if (r == nullptr || r->aktiv == 0) return;
  std::fputs(BLOCK_ANFANG, f);
  if (Is_Wand_Pruefcode(code, NACHWEIS_BEMESSUNG))
    Print_Standsicherheit(f, *r, code, CurOb_Application_Number());
  else if (Is_Wand_Pruefcode(code, NACHWEIS_RISS))
    Print_Grenzlast(f, *r, code);
  else if (Is_Wand_Pruefcode(code, NACHWEIS_SPANNUNG) && r->nw_exzentrizitaet &&
           Mw_Planned_Eccentricity_Applies(code == Make_Wand_Pruefcode(true, NACHWEIS_SPANNUNG)))
    std::fputs(" Begrenzung der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n"_cp, f);
  std::fputs(BLOCK_ENDE, f);
}

bool Mw_Planned_Eccentricity_Applies(bool eurocode) {
  if (!eurocode) return true;
  const NadEc6* ec6 = Get_Nad_Ec6();
  return ec6 == nullptr || ec6->basis != 0;
}

void Print_MwBemop_Material(FILE* f, const MwBemop* r, int norm_code) {
  if (r == nullptr) return;
  const int produkt = CurOb_Application_Number();
  const bool ec = norm_code == MW_NORM_EC6;
  const bool deutsch = ec && Deutscher_Anhang();
  if (!r->freie_parameter) {
    if (r->stein_zeile < 0) {
      Report_Printf(f, " Mauerwerk aus %s (%s)", Get_Mw_Steinsorte_Text(r->steinsorte), Get_Mw_Steinart_Text(r->steinart));
      if (r->verbandsmauerwerk) std::fputs(", Verbandsmwk.", f);
      std::fputs("\n", f);
      Report_Printf(f, " Steinfestigkeitsklasse %s", Get_Mw_Sfk_Text(r->sfk));
      if (ec) Report_Printf(f, ", Mauersteingruppe %d", r->steingruppe);
      std::fputs("\n", f);
      Report_Printf(f, " Mörtelgruppe %s"_cp, Get_Mw_Mg_Text(r->moertelgruppe));
    } else {
      const MauersteinZeile zeile = *Get_Mauerstein_Zeile(r->steinsorte, r->stein_zeile);
      Report_Printf(f, " %s (%s)", zeile.kurzname, Get_Mw_Steinart_Text(r->steinart));
      Report_Printf(f, "  SFK %s", Get_Mw_Sfk_Text(r->sfk));
      if (ec) Report_Printf(f, "  Gruppe %d", r->steingruppe);
      if (r->verbandsmauerwerk) std::fputs("  Verbandsmwk.", f);
      std::fputs("\n", f);
      Report_Printf(f, " ╬S%s\n"_cp, zeile.name);
      if (zeile.zulassung) {
        std::fputs(" Mauerwerk nach allg. bauaufsichtlicher Zulassung:", f);
        std::fputs("\n", f);
        if (produkt == 94) Print_Rohdichteklasse(f, *r);
        Print_Festigkeiten(f, *r, ec, deutsch);
        return;
      }
      const int mg = r->moertelgruppe;
      if (mg >= MW_MG_I && mg <= MW_MG_IIIA)
        Report_Printf(f, " Normalmauermörtel %s"_cp, Get_Mw_Mg_Text(mg));
      else if (mg == MW_MG_DM)
        std::fputs(" Dünnbettmörtel"_cp, f);
      else if (mg == MW_MG_LM21 || mg == MW_MG_LM36)
        Report_Printf(f, " Leichtmauermörtel %s"_cp, Get_Mw_Mg_Text(mg));
    }
    Report_Printf(f, " (Stoßfugen %svermörtelt)"_cp, Un(*r));
    std::fputs("\n", f);
    if (produkt == 94) Print_Rohdichteklasse(f, *r);
    return;
  }
  if (produkt == 94) Print_Rohdichteklasse(f, *r);
  Print_Festigkeiten(f, *r, ec, deutsch);
}
