// Page state of the masonry option page (see mw_bemop_seite.h).
#include "options/mw_bemop_seite.h"

#include "bemop/mauerstein_table.h"
#include "standards/masonry_material.h"
#include "standards/nad_ec6.h"
#include "standards/nad_satz.h"

#include <cmath>

MwBemopSeite mw_seite;

namespace {

// Entry numbers of the approved clay units whose approval sets strength class 6 as the first
// proposal (class index 2); the other approved units start at class 8 (index 3).
constexpr int ZULASSUNG_SFK6_VON = 17, ZULASSUNG_SFK6_BIS = 22;

// Mortar group of the mortar choices of specified masonry.
int Moertelgruppe_Aus_Wahl(int art, int index) {
  switch (art) {
    case MW_LEICHTMOERTEL: return MW_MG_LM21 + (index > 1 ? 0 : index);
    case MW_DUENNBETTMOERTEL: return MW_MG_DM;
    default: return index > 4 ? MW_MG_II : index;
  }
}

// The mortar choices of a mortar group (0..4 normal, 5 thin-bed, 6 and 7 lightweight).
void Wahl_Aus_Moertelgruppe(int mg, int* art, int* index) {
  if (mg == MW_MG_DM) {
    *art = MW_DUENNBETTMOERTEL, *index = 0;
  } else if (mg == MW_MG_LM21 || mg == MW_MG_LM36) {
    *art = MW_LEICHTMOERTEL, *index = mg - MW_MG_LM21;
  } else {
    *art = MW_NORMALMOERTEL, *index = mg;
  }
}

void Biegezug(MwBemopSeite& s) {
  s.fxk1 = Get_Mw_Biegezug_Parallel(s.steinsorte, s.moertelgruppe);
  s.fxk2 = Get_Mw_Biegezug_Senkrecht(s.steinsorte, s.moertelgruppe);
}

void Steinwerte(MwBemopSeite& s) {
  s.fbk = Get_Mw_Steinfestigkeit(s.sfk);
  s.fbz = Calc_Mw_Steinzugfestigkeit(s.steinart, s.fbk, s.steinsorte);
  Biegezug(s);
}

}  // namespace

int Mw_Deutscher_Anhang() { return Get_Nad_Ec6()->basis != 0 ? 1 : 0; }

void Set_MwBemop_Textfarbe(int colour) { mw_seite.textfarbe = colour; }

void Set_MwBemop_Seitenbreite(int width) {
  if (width > MW_SEITENBREITE_MIN) mw_seite.seitenbreite = width;
}

void Load_MwBemop_Page(MwBemop* r) {
  if (r == nullptr) return;
  if (Get_MwBemop_Norm() != MW_NORM_DIN1053 && Get_MwBemop_Norm() != MW_NORM_EC6) Set_MwBemop_Norm(MW_NORM_DIN1053);
  Check_MwBemop(r);
  MwBemopSeite& s = mw_seite;
  static_cast<MwBemop&>(s) = *r;
  s.steingruppe = r->steingruppe - 1;

  s.materialangabe = r->freie_parameter ? MW_FREI : r->stein_zeile >= 0 ? MW_SPEZIFIZIERT : MW_TYPISIERT;
  s.zeile = s.materialangabe == MW_SPEZIFIZIERT ? r->stein_zeile : 0;
  s.moertelart = MW_NORMALMOERTEL, s.moertelindex = 0;
  if (s.materialangabe == MW_SPEZIFIZIERT) Wahl_Aus_Moertelgruppe(r->moertelgruppe, &s.moertelart, &s.moertelindex);

  // Creep: -1 by the standard, 0 none, positive the value; λc only with a value of one's own.
  s.kriechen_an = std::fabs(r->kriechzahl) > 0.001;
  s.kriechzahl = r->kriechzahl >= 0.001 ? r->kriechzahl : 0.0;
  double lc_norm = 0.0;
  Get_Mw_Kriechzahl(r->steinsorte, r->moertelgruppe, &lc_norm);
  s.grenzschlankheit = r->kriechzahl >= 0.001 && r->grenzschlankheit >= 0.001 ? r->grenzschlankheit : lc_norm;

  s.wandscheibe_an = r->schubbeiwert < -0.001;
  s.pressung_an = r->pressungsfaktor > 0.999;
  s.pressungsfaktor = s.pressung_an ? r->pressungsfaktor : 1.0;
  s.fuss_exz_an = std::fabs(r->fuss_exzentrizitaet) > 0.01;
  s.kopflast_an = std::fabs(r->kopflast_anteil) > 0.01;
  s.kopflast_anteil = r->kopflast_anteil * 100.0;
  s.einspannung_an = r->einspannung_oben > 0 || r->einspannung_unten > 0;
  s.einspannung_oben = r->einspannung_oben;
  s.einspannung_unten = r->einspannung_unten;
  s.v23_an = r->wert_v23 > 0.01;
  s.daemm_an = r->daemmstreifen > 0.01;
  s.senkrecht = r->berechnungsrichtung == 0 || r->berechnungsrichtung == 1;
  s.parallel = r->berechnungsrichtung == 0 || r->berechnungsrichtung == 2;
  s.platte_a1 = r->platte_a1 * 0.01;
  s.platte_l1 = r->platte_l1 * 10.0;
  s.platte_d1 = r->platte_d1 * 10.0;

  // A new load computes afresh: what an earlier opening of the sheet left behind must not
  // replace the strength class of an approved unit or the factors the record holds.
  s.letzte_zeile = s.letzte_situation = s.letzte_norm = -1;
  Update_MwBemop_Page();
}

void Update_MwBemop_Page() {
  MwBemopSeite& s = mw_seite;
  const int norm = Get_MwBemop_Norm();
  if (norm != s.letzte_norm) {
    s.letzte_zeile = s.letzte_situation = -1;
    s.letzte_norm = norm;
  }

  if (norm == MW_NORM_EC6 && !Mw_Deutscher_Anhang()) {
    // Other annexes: the material is entered (free parameters), the flexural strengths follow
    // the recommended values of EN 1996-1-1, 3.6.3.
    s.materialangabe = MW_FREI;
    Biegezug(s);
  } else if (s.materialangabe == MW_FREI) {
    Biegezug(s);
  } else {
    bool zugelassen = false;
    int eintrag = -1;
    if (s.materialangabe == MW_SPEZIFIZIERT) {
      if (s.zeile < 0 || s.zeile >= Get_Mauerstein_Zeilen(s.steinsorte)) s.zeile = 0;
      const MauersteinZeile* z = Get_Mauerstein_Zeile(s.steinsorte, s.zeile);
      s.steinart = z->steinart;
      zugelassen = z->zulassung != 0;
      s.moertelgruppe = Moertelgruppe_Aus_Wahl(s.moertelart, s.moertelindex);
      // The strength tables are keyed by the unit's entry number, not by its row.
      eintrag = Get_Mauerstein_Eintrag(s.steinsorte, s.zeile);
    }
    if (zugelassen) {
      s.steinsorte = MW_MAUERZIEGEL;
      s.steinart = MW_HOCHLOCHSTEIN;
      s.moertelgruppe = MW_MG_DM;
      if (s.letzte_zeile != -1 && s.letzte_zeile != s.zeile) {
        s.sfk = eintrag >= ZULASSUNG_SFK6_VON && eintrag <= ZULASSUNG_SFK6_BIS ? 2 : 3;
        s.fvk0 = Get_Mw_Haftscherfestigkeit(s.moertelgruppe, s.steinsorte);
      }
      s.fk = Get_Mw_Fk_Tabelle(eintrag, s.sfk);
      s.e_modul = Get_Mw_E_Modul(s.fk, s.steinsorte);
    } else {
      s.fk = Calc_Mw_Druckfestigkeit(s.sfk, s.moertelgruppe, s.steinsorte, s.steinart, eintrag, 0,
                                     s.verbandsmauerwerk, nullptr, nullptr);
      s.e_modul = Get_Mw_E_Modul(s.fk, s.steinsorte);
      s.fvk0 = Get_Mw_Haftscherfestigkeit(s.moertelgruppe, s.steinsorte);
    }
    Steinwerte(s);  // fbk, fbz, fxk1, fxk2 of the class (also of a new approved row)
    s.letzte_zeile = s.zeile;
    Wahl_Aus_Moertelgruppe(s.moertelgruppe, &s.moertelart, &s.moertelindex);
  }

  if (s.situation <= 2 && s.situation != s.letzte_situation) {
    s.gamma_m = Get_Mw_Gamma_M(s.situation, s.gamma_m);
    s.eta = Get_Mw_Eta(s.situation, s.eta);
    s.letzte_situation = s.situation;
  }
}

void Store_MwBemop_Page(MwBemop* r) {
  if (r == nullptr) return;
  const MwBemopSeite& s = mw_seite;
  const bool ec6 = Get_MwBemop_Norm() == MW_NORM_EC6;
  *r = static_cast<const MwBemop&>(s);

  r->stein_zeile = s.materialangabe == MW_SPEZIFIZIERT ? s.zeile : -1;
  r->freie_parameter = s.materialangabe == MW_FREI ? 1 : 0;
  r->gamma_m = Get_Mw_Gamma_M(s.situation, s.gamma_m);
  r->eta = Get_Mw_Eta(s.situation, s.eta);
  r->kriechzahl = s.kriechen_an ? (s.kriechzahl >= 0.001 ? s.kriechzahl : -1.0) : 0.0;
  r->schubbeiwert = s.wandscheibe_an ? -1.0 : 0.0;
  r->schub_c = -1.0;
  if (ec6) r->dehnung_haeufig = 0;
  r->nw_horizontallast = s.nw_druck && s.nw_horizontallast ? 1 : 0;
  // Whole per cent; 0.1 takes a value typed as 33.95 to 34.
  r->einspannung_oben = s.einspannung_an ? static_cast<int32_t>(s.einspannung_oben + 0.1) : 0;
  r->einspannung_unten = s.einspannung_an ? static_cast<int32_t>(s.einspannung_unten + 0.1) : 0;
  r->fuss_exzentrizitaet = s.fuss_exz_an ? s.fuss_exzentrizitaet : 0.0;
  r->pressungsfaktor = s.pressung_an ? s.pressungsfaktor : 0.0;
  r->kopflast_anteil = s.kopflast_an ? s.kopflast_anteil * 0.01 : 0.0;
  r->wert_v23 = s.v23_an && s.wert_v23 > 0.01 ? s.wert_v23 : 0.0;
  r->daemmstreifen = s.daemm_an && s.daemmstreifen > 0.01 ? s.daemmstreifen : 0.0;
  r->berechnungsrichtung = s.senkrecht && !s.parallel ? 1 : !s.senkrecht && s.parallel ? 2 : 0;
  r->steingruppe = s.steingruppe + 1;
  r->platte_a1 = s.platte_a1 * 100.0;
  r->platte_l1 = s.platte_l1 * 0.1;
  r->platte_d1 = s.platte_d1 * 0.1;
  // As the saved block reads back: the reader takes each double as written, then checks.
  Round_MwBemop_As_Written(r);
  Check_MwBemop(r);
}

void Reset_MwBemop_Seite() { mw_seite = MwBemopSeite{}; }
