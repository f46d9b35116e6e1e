// The masonry check engine: common set-up and the order of the checks (see check_engine.h).
#include "masonry/check_engine.h"

#include <algorithm>
#include <cmath>

#include "masonry/buckling_length_factor.h"
#include "masonry/check_steps.h"
#include "masonry/masonry_checks.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"
#include "standards/nad_satz.h"

void Set_Mw_Material_Beschreibung(MauerwerkDaten* mp, const MwBemop& p) {
  MauerwerkDaten& m = *mp;
  Init_MauerwerkDaten(&m);
  // A row of the unit table names the unit: its entry number keys the strength tables and its
  // type is the unit's type (the options page sets the same); without a row the options' type.
  const bool zeile = p.stein_zeile >= 0 && p.stein_zeile < Get_Mauerstein_Zeilen(p.steinsorte);
  m.stein_code = zeile ? Get_Mauerstein_Eintrag(p.steinsorte, p.stein_zeile) : -1;
  m.sfk = p.sfk;
  m.mg = p.moertelgruppe;
  m.steinsorte = p.steinsorte;
  m.steinart = zeile ? Get_Mauerstein_Zeile(p.steinsorte, p.stein_zeile)->steinart : p.steinart;
  m.rohdichte = p.rohdichteklasse;
  m.frei = p.freie_parameter != 0 ? 1 : (Get_Mauerstein_Wert(p.steinsorte, p.stein_zeile) != 0 ? 1 : 0);
  m.verband = p.verbandsmauerwerk;
  m.phi = p.kriechzahl;
  m.grenzschlankheit = p.grenzschlankheit;
  if (m.frei) {
    m.fk = p.fk;
    m.E = p.e_modul;
    m.fbk = p.fbk;
    m.fbt = p.fbz;
    m.fvk0 = p.fvk0;
    m.fxk1 = p.fxk1;
    m.fxk2 = p.fxk2;
  }
}

namespace {

// The material of the wall from the working options (valid = given by free parameters or by a
// typed unit of the unit table, whose strengths the options carry); 1 when it cannot be described.
int Material_Fuellen(MauerwerkNachweis& r, const MwBemop& p) {
  MwNachweisErgebnis& e = r.ergebnis;
  MauerwerkDaten& m = e.material;
  Set_Mw_Material_Beschreibung(&m, p);
  // Short walls (A < 0.1 m²): DIN 1053-100, 8.1 / EN 1996-1-1 with the German annex, 2.4.3.
  m.k0 = 1.0;
  if (e.status & MW_BIT_KURZWAND) m.k0 = p.k0 >= 0.001 ? p.k0 : Get_Mw_Kurzwand_Faktor(e.flaeche * 1.0e-4);
  m.eta = p.eta;
  m.gamma_m0 = p.gamma_m;
  if (Set_MauerwerkDaten_Texte(&m) != 0) return 1;
  // A limit slenderness of 0 in the options means the standard's value.
  if (!m.frei && m.grenzschlankheit < 0.001) {
    double lambda_c = 0.0;
    Get_Mw_Kriechzahl(m.steinsorte, m.mg, &lambda_c);
    m.grenzschlankheit = lambda_c;
  }
  return 0;
}

}  // namespace

int Calc_Mauerwerk_Einzelnachweise(MauerwerkNachweis* rp) {
  if (rp == nullptr) return 1;
  MauerwerkNachweis& r = *rp;
  MwNachweisErgebnis& e = r.ergebnis;

  // 1. Rule set.
  MwKontext k{};
  k.nad = r.norm == MW_RECHNUNG_EN1996 ? Get_Nad_Ec6() : nullptr;
  k.en_basis = k.nad != nullptr && k.nad->basis == 0;
  k.variante = k.nad != nullptr && k.nad->basis != 0;
  k.din_art = !k.en_basis;

  // 3. Reset and geometry test (also replaces γM and η of the design-situation class).
  Init_Mauerwerk_Lastfaelle(&e);
  if (Check_Mauerwerk_Nachweis(&r) != 0) return 1;
  MwBemop& p = *r.parameter;

  // 2. Switches and direction.
  bool druck = p.nw_druck != 0, biegezug = p.nw_biegezug != 0, schub = p.nw_schub != 0;
  bool knicken = p.nw_knicken != 0, grenzlast = p.nw_grenzlast != 0, teilflaeche = p.nw_teilflaeche != 0;
  bool mindestauflast = p.nw_mindestauflast != 0, exzentrizitaet = p.nw_exzentrizitaet != 0;
  bool randdehnung = p.nw_randdehnung != 0, horizontal = p.nw_horizontallast != 0;
  bool kombiniert = p.nw_biegung_knicken != 0;
  k.richtung = p.berechnungsrichtung;

  // 4. Selection.
  uint32_t& w = e.auswahl;
  if (k.nad != nullptr) horizontal = false;
  if (k.din_art && k.richtung != 2) {
    if (exzentrizitaet) w |= MW_AUSWAHL_EXZENTRIZITAET;
    kombiniert = kombiniert && knicken && druck;
    if (druck) w |= MW_AUSWAHL_DRUCK;
    if (knicken) w |= MW_AUSWAHL_KNICKEN;
  } else if (k.din_art) {
    knicken = kombiniert = false;
    if (exzentrizitaet) {
      w |= MW_AUSWAHL_EXZENTRIZITAET;
      if (druck) w |= MW_AUSWAHL_DRUCK;
    } else if (druck) {
      w |= MW_AUSWAHL_DRUCK;
    }
  } else {
    randdehnung = exzentrizitaet = kombiniert = false;
    if (druck) w |= MW_AUSWAHL_DRUCK;
    if (k.richtung == 2) knicken = false;
    if (knicken) w |= MW_AUSWAHL_KNICKEN;
  }
  if (schub) w |= MW_AUSWAHL_SCHUB;
  if (teilflaeche) w |= MW_AUSWAHL_TEILFLAECHE;
  if (biegezug) w |= MW_AUSWAHL_BIEGEZUG;
  if (grenzlast) w |= MW_AUSWAHL_GRENZLAST;
  if (randdehnung) w |= MW_AUSWAHL_RANDDEHNUNG;
  if (kombiniert) w |= MW_AUSWAHL_KOMBINIERT;
  if (horizontal) w |= MW_AUSWAHL_HORIZONTALLAST;
  if (mindestauflast) w |= MW_AUSWAHL_MINDESTAUFLAST;

  // 5. - 6. Geometry: A = l_w·d (m·cm → cm²); 0.04 m² and 0.1 m² limits of short walls.
  e.hoehe = r.hoehe;
  e.gehalten = r.gehalten;
  e.laenge = r.laenge;
  const double ld = r.laenge * r.dicke;
  e.flaeche = ld * 100.0;
  if (ld > 5.0e-6) {
    if (ld < 3.99999)
      e.status |= MW_BIT_FLAECHE;
    else if (ld < 9.99999)
      e.status |= MW_BIT_KURZWAND;
  }
  k.d = r.dicke / 100.0;
  k.l_w = r.laenge;
  k.a = e.flaeche;

  // 7. Buckling length.
  if (p.knick_wert >= 0.001) {
    e.knicklaenge = p.knick_wert * r.hoehe;
  } else {
    if (r.e_kopf == -1.0) {
      for (int i = 0; i < std::min(r.n_design, MW_LASTFAELLE_MAX); ++i) {
        const MwLastfall& lf = r.design[i];
        if (lf.art != MW_LF_OHNE && lf.art != MW_LF_KOPF) continue;
        const double ex = lf.n != 0.0 ? std::fabs(lf.my / lf.n) : 0.0;
        r.e_kopf = std::max(r.e_kopf, ex);
      }
    }
    if (r.kopf_fuss == -1.0) r.kopf_fuss = 1.0;
    if (p.decke_zentriert > 0) p.massivdecke = 0;
    e.knicklaenge = Calc_Knicklaengenbeiwert(e.gehalten, k.d, r.hoehe, r.laenge, r.kopf_fuss, r.e_kopf, &p, r.norm);
    e.status |= MW_BIT_KNICKBEIWERT;
  }
  // 8. Slenderness, with its limit 25 (DIN 1053-100) or 27 (EN 1996-1-1, 5.5.1.4).
  e.hk_zu_laenge = e.knicklaenge / r.laenge;
  e.schlankheit = e.knicklaenge / k.d;
  if (Mw_Schlankheit_Ueber_Grenze(e.schlankheit, r.norm)) e.status |= MW_BIT_SCHLANKHEIT;
  // 9. Initial eccentricity h_k/450 unless given, for every wall (EN 1996-1-1, 5.5.1.1 (4); DIN
  // 1053-100 alike): a freestanding wall held at its foot is built with the same imperfection as
  // one held at head and foot, and its forces (the beam of the wall) hold none of it.
  e.e_init = r.e_init > 0.0005 ? r.e_init : e.knicklaenge / 450.0;
  // 10. Bearing area of the partial-area check (cm²).
  e.a1 = p.platte_l1 * p.platte_d1;
  if (e.a1 < 0.0005) {
    e.status |= MW_BIT_KEINE_PLATTE;
    e.a1 = r.dicke * r.dicke;
  } else if (p.platte_e1 > r.dicke / 4.0 + 0.001) {
    e.status |= MW_BIT_PLATTE_EXZENTRISCH;
  }
  // 11. - 12. Material.
  if (Material_Fuellen(r, p) != 0) return 1;
  k.fd = e.material.fd;
  k.gamma = e.material.gamma_m;
  e.kriechzahl = e.material.phi;
  e.grenzschlankheit = e.material.grenzschlankheit;
  // 13. Nothing selected.
  if (w == 0) {
    e.status |= MW_BIT_NICHTS;
    return 0;
  }

  if (w & MW_AUSWAHL_DRUCK) Calc_Mw_Druck(r, k);
  if (w & MW_AUSWAHL_KNICKEN) Calc_Mw_Knicken(r, k);
  if (w & MW_AUSWAHL_KOMBINIERT) Calc_Mw_Kombiniert(r, k);
  if (w & MW_AUSWAHL_SCHUB) Calc_Mw_Schub(r, k);
  if (w & MW_AUSWAHL_TEILFLAECHE) Calc_Mw_Teilflaeche(r, k);
  if (w & MW_AUSWAHL_BIEGEZUG) Calc_Mw_Biegezug(r, k);
  if (w & MW_AUSWAHL_HORIZONTALLAST) Calc_Mw_Horizontallast(r, k);
  if (w & MW_AUSWAHL_GRENZLAST) Calc_Mw_Kellerwand(r, k);
  if (w & MW_AUSWAHL_MINDESTAUFLAST) Calc_Mw_Mindestauflast(r, k);
  if (w & MW_AUSWAHL_EXZENTRIZITAET) Calc_Mw_Exzentrizitaet(r, k);
  if (w & MW_AUSWAHL_RANDDEHNUNG) return Calc_Mw_Randdehnung(r, k);
  return 0;
}
