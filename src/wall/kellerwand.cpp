// The wall record: defaults, the plausibility check with its corrections, and the conversion
// between restraint degree and rotational spring (see kellerwand.h).
#include "wall/kellerwand.h"

#include <algorithm>
#include <cmath>

#include <cstdio>

#include "base/drawing_scale.h"
#include "bemop/grade_lists.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "earth/coefficients.h"
#include "earth/wall_intersection.h"
#include "earth/working_profile.h"
#include "qwt/shell.h"
#include "standards/masonry_material.h"
#include "wall/input_places.h"
#include "wall/state_block.h"

Kellerwand& Kellerwand_Data = Wall_State.Kellerwand_Data;
KellerwandCheckCodes& Kellerwand_Check_Codes = Wall_State.Kellerwand_Check_Codes;

namespace {

void Init_Lasten(KellerwandLasten* l) {
  l->AuflastAnzahl = KW_AUFLAST_MAX;
  for (int i = 0; i < KW_AUFLAST_MAX; ++i) {
    std::snprintf(l->AuflastName[i], sizeof l->AuflastName[i], "Auflast %1d ", i + 1);
    l->AuflastArt[i] = 2;
    l->AuflastUnbegrenzt[i] = 1;
    l->AuflastTiefe[i] = 0.0;
    l->AuflastAnfang[i] = 0.0;
    l->AuflastEnde[i] = -1.0;
    l->AuflastWert[i] = 0.0;
  }
  l->WandlastAnzahl = KW_WANDLAST_MAX;
  for (int i = 0; i < KW_WANDLAST_MAX; ++i) {
    Wandlast& w = l->Wandlast[i];
    std::snprintf(w.name, sizeof w.name, "Wandlast %1d", i + 1);
    w.H = w.V = w.M = 0.0;
    w.art = 2;
    w.kategorie = 0;
  }
  l->OberhalbNN1000 = 0;
}

void Init_Druck(KellerwandDruck* d) {
  *d = KellerwandDruck{};
  d->Druck_Allgemein = 1;
  d->Druck_Vorschriften = 1;
  d->Druck_Erddruck = 1;
  d->Druck_Erddruck_Tabelle = 1;
  d->Druck_Erddruck_Boden = 1;
  d->Druck_Erddruck_Auflast = 1;
  d->Druck_Erddruck_Wasser = 1;
  d->Druck_Lasten = 1;
  d->Druck_Lasten_Tabelle = 1;
  d->Druck_Lagergroessen = 1;
  d->Druck_Situation_Staendig = 1;
  d->Druck_Situation_Aussergewoehnlich = 1;
  d->Druck_Situation_Erdbeben = 1;
  d->Druck_Nachweise = 1;
  d->Druck_Biegebemessung = 1;
  d->Druck_Schubbemessung = 1;
  d->Druck_Rissnachweis = 1;
  d->Druck_Spannungsnachweis = 1;
  d->Druck_Riss_Zwang = 1;
  d->Druck_Riss_Last = 1;
  d->Druck_Spannung_Bewehrung = 1;
  d->Druck_Spannung_Beton = 1;
  d->Druck_Mw_Druck = 1;
  d->Druck_Mw_Schub = 1;
  d->Druck_Mw_Knicken = 1;
  d->Druck_Mw_Exzentrizitaet = 1;
  d->Druck_Wandkopf = 1;
  d->Druck_Wandfuss = 1;
  d->Druck_Wandmitte = 1;
  d->Druck_Fazit = 1;
}

// The soil profile of a new wall: 10 surcharge slots, one slope record, two layers.
void Init_Wand_Bodenprofil(Kellerwand* wall) {
  Bodenprofil* p = &wall->Bodenprofil;
  Init_Bodenprofil(p, 10, 1, 2, nullptr);
  Init_ErddruckParameter(&wall->ErddruckParam, nullptr);
  p->din4085_ausgabe = 1;  // the profile is in use (DIN 4085:2017 rules)
  p->schichten[0].dicke = 1.8;
  p->schichten[1].dicke = 100.0;
  for (int i = 0; i < 2; ++i) {
    p->schichten[i].delta = -1.0;  // δa from the ratio δa/φ
    p->schichten[i].delta_a_faktor = 2.0 / 3.0;
  }
  p->aktivanteil = 0.5;
  // Flat ground: no rise, a slope length of 100 m.
  p->boeschungen[0].berme = 0.0;
  p->boeschungen[0].breite = 100.0;
  p->boeschungen[0].hoehe = 0.0;
}

bool Profile_Allocated(const Bodenprofil* p) {
  return p->lasten != nullptr || p->boeschungen != nullptr || p->schichten != nullptr;
}

// The masonry facing ("Verblender") and the ring beam; masonry walls only. A facing height that
// reads as none (`KW_VERBLENDER_HOEHE_NULL`) or stands above the wall is none, as a thickness below
// `KW_VERBLENDER_DICKE_NULL` or above the wall's; a height that reads as one stays, so that the
// input check names it by its value.
void Check_Verblender_Ringbalken(Kellerwand* w) {
  const double H = w->Wandhoehe;
  const bool hoehe_gueltig = w->VerblenderHoehe > KW_VERBLENDER_HOEHE_NULL && w->VerblenderHoehe <= H;
  if (w->VerblenderDicke < KW_VERBLENDER_DICKE_NULL || w->VerblenderDicke > w->Wanddicke) w->VerblenderDicke = 0.0;
  if (!hoehe_gueltig) w->VerblenderHoehe = 0.0;
  // (a ring beam is judged beside a thinner upper wall alone: one as thick as the wall leaves a wall
  // of one thickness, whose ring beam stands as on the wall without a facing)
  const bool verblender = Oberwand_Gegeben(H, w->Wanddicke, w->VerblenderHoehe, w->VerblenderDicke);

  if (w->RingbalkenKote < 0.001) w->RingbalkenKote = 0.0;
  if (w->RingbalkenKote > H) w->RingbalkenKote = H;
  if (w->RingbalkenFeder > 0.0 && verblender && w->RingbalkenKote > w->VerblenderHoehe) {
    w->RingbalkenKote = w->VerblenderHoehe;
    w->RingbalkenWert = 0.0;
    w->RingbalkenFeder = 0.0;
    return;
  }
  const double oben = verblender ? w->VerblenderHoehe : H;
  w->RingbalkenWert = 200.0 * (oben - w->RingbalkenKote);
  if (w->RingbalkenWert < 19.999) {
    w->RingbalkenWert = 0.0;
    w->RingbalkenFeder = 0.0;
  } else if (w->RingbalkenWert > w->Wanddicke) {
    w->RingbalkenWert = w->Wanddicke;
  }
}

// Tests one soil layer (1 = bad data) and normalises its earth-pressure coefficients.
int Check_Schicht(const Kellerwand* w, Bodenschicht* s) {
  if (s->phi < 1.0 || s->phi > 89.0) return 1;
  if (Kellerwand_Boeschungswinkel(w) > s->phi + 0.001) return 1;
  if (w->Grundwasser && s->gamma_unter_wasser > s->gamma + 0.001) return 1;
  Normalise_Schicht_Beiwerte(w, s);
  return 0;
}

// The permissible stresses of the stress check as the options give them: the factor (derived:
// zul σ = factor · strength) or the stress (derived: the factor), as the options' page shows
// them, so that the report prints a formula that gives its value and the check uses it. Both
// standards' sets.
void Apply_Spannungsvorgabe(Kellerwand* w) {
  StbBemop* o = w->Parameter.Stb;
  if (o == nullptr) return;
  const int art = Get_Bemop_Listenart(CurOb_Application_Number());
  struct Satz {
    int vorgabe, beton_pos, stahl_pos;
    double fck, fyk;
    double *faktor_c, *zul_c, *faktor_s, *zul_s;
  } const saetze[] = {
      {o->din_spannung_vorgabe, o->din_beton_pos, o->din_stahl_pos, o->din_fck, o->din_fyk,
       &o->din_faktor_sigma_c, &o->din_zul_sigma_c, &o->din_faktor_sigma_s, &o->din_zul_sigma_s},
      {o->ec_spannung_vorgabe, o->ec_beton_pos, o->ec_stahl_pos, o->ec_fck, o->ec_fyk, &o->ec_faktor_sigma_c,
       &o->ec_zul_sigma_c, &o->ec_faktor_sigma_s, &o->ec_zul_sigma_s},
  };
  for (const Satz& s : saetze) {
    const double fc = Get_Beton_Fck_Druck(s.beton_pos, s.fck, art);  // negative
    const double fy = Get_Stahl_Fyk_Pos(s.stahl_pos, s.fyk, art);
    if (s.vorgabe == 1) {
      *s.zul_c = fc * *s.faktor_c;
      *s.zul_s = fy * *s.faktor_s;
    } else {
      // A strength of 0 (a free grade without values) leaves the factor as it was.
      if (std::fabs(fc) > 1e-9) *s.faktor_c = *s.zul_c / fc;
      if (std::fabs(fy) > 1e-9) *s.faktor_s = *s.zul_s / fy;
    }
  }
}

// With the horizontal reinforcement given separately, horizontal axis distances, base
// reinforcements and bar diameters not yet given take the vertical ones of the same face.
void Complete_Querbewehrung(StbBemop* s) {
  if (s == nullptr || s->querbewehrung == 0) return;
  if (s->achsabstand_2 >= 0.001 && s->achsabstand_4 >= 0.001) return;
  s->achsabstand_2 = s->achsabstand_1;
  s->achsabstand_4 = s->achsabstand_3;
  s->grundbew_2 = s->grundbew_1;
  s->grundbew_4 = s->grundbew_3;
  s->din_ds_2 = s->din_ds_1;
  s->din_ds_4 = s->din_ds_3;
  s->ec_ds_2 = s->ec_ds_1;
  s->ec_ds_4 = s->ec_ds_3;
}

}  // namespace

void Normalise_Schicht_Beiwerte(const Kellerwand* w, Bodenschicht* s) {
  // Any negative K_gh means "computed" (the report says so and the earth pressure computes it).
  if (s->Kagh_vorgabe < 0.0) {
    s->Kagh_vorgabe = -1.0;  // computed
    s->K0h_vorgabe = -1.0;
    s->Kch_vorgabe = -1.0;
    s->k_gegeben = 0;
  } else if (s->Kagh_vorgabe > 1.0) {
    s->Kagh_vorgabe = 1.0;
    s->K0h_vorgabe = 1.0;
  } else {
    if (s->K0h_vorgabe < 0.0) {
      // K_0h computed beside a given K_gh: the coefficient at rest of DIN 4085 for the layer's
      // soil weight on level ground, as the soil sheet proposes it.
      const Bodenprofil& p = w->Bodenprofil;
      const double delta = std::fabs(Get_Wandreibungswinkel(1, s));
      double K = 0.0, K0 = 0.0, delta0 = 0.0;
      Calc_Kgh(p.din4085_ausgabe, 1, 'g', 1.0, s->alpha, 0.0, delta, s->phi, p.phi_grenze_passiv,
               p.passiv_verfahren, &K, &K0, &delta0);
      s->K0h_vorgabe = std::max(K0, K);
      s->k_gegeben &= ~BODEN_K0H_GEGEBEN;  // the program's value, not given
    }
    if (s->K0h_vorgabe > 1.0) s->K0h_vorgabe = 1.0;
    if (s->K0h_vorgabe < s->Kagh_vorgabe) s->K0h_vorgabe = s->Kagh_vorgabe;  // K0 ≥ Ka
  }
  if (s->Kch_vorgabe > 1.0) s->Kch_vorgabe = 1.0;
  if (s->delta_a_faktor > 1.0) s->delta_a_faktor = 1.0;
}

double Kellerwand_Boeschungswinkel(const Kellerwand* w) {
  const Bodenprofil& p = w->Bodenprofil;
  if (!w->Boeschung || p.n_boeschungen < 1 || p.boeschungen == nullptr) return 0.0;
  return Get_Boeschungsabschnitt_Winkel(p.boeschungen[0]);
}

int Init_Kellerwand(Kellerwand* wall) {
  StbBemop* stb = wall->Parameter.Stb;
  MwBemop* mw = wall->Parameter.Mw;
  if (Profile_Allocated(&wall->Bodenprofil)) Free_Bodenprofil(&wall->Bodenprofil);
  Release_Kellerwand_Results(&wall->Ergebnisse);
  Free_Eingabeorte(wall);
  *wall = Kellerwand{};
  Free_Kellerwand_Results(&wall->Ergebnisse);  // material records at their cleared state

  wall->Wandhoehe = 2.75;
  wall->Wanddicke = 24.0;
  wall->Mauerwerksfaktor = 3.0;
  wall->Freihoehe = 0.4;
  wall->Wasserspiegel = 1.0;
  wall->Wichte = 25.0;
  wall->FederKopf = 0.0;
  wall->FederFuss = -1.0;
  wall->EinspanngradKopf = 0.0;
  wall->EinspanngradFuss = 100.0;
  wall->EigengewichtArt = 2;
  // A new wall is a cantilever on a rigid foot: l0 = β·h = 2.0·2.75 = 5.50 m (DIN 1045-1, 8.6.2;
  // EN 1992-1-1, 5.8.3.2, Figure 5.7), as every later edit of height or supports sets it.
  wall->Knicklaenge = Kellerwand_Knicklaenge_Der_Lagerung(wall->Material, wall->Wandhoehe, wall->Zweiseitig,
                                                         wall->EinspanngradKopf, wall->EinspanngradFuss);

  Init_Wand_Bodenprofil(wall);
  wall->Grundwasser = 1;
  wall->Schichtanzahl = 2;
  wall->Boeschung = 1;

  Init_Lasten(&wall->Lasten);

  KellerwandParameter& par = wall->Parameter;
  par.ErddruckArt = 2;
  par.Boden = &wall->Bodenprofil;
  par.Norm = 1;
  par.Stb = stb ? stb : Create_StbBemop();
  par.Mw = mw ? mw : Create_MwBemop();
  // The concrete options completed for the running product, as the file's reader and writer
  // and the option page complete them (the wall's minimum reinforcement "für Wände", the slab
  // strip of the shear design, ...): a new wall is designed with them from its first
  // calculation on, saved or not.
  Check_StbBemop(par.Stb, -1);

  Init_Druck(&wall->Druck);
  return Check_Kellerwand(wall);
}

int Check_Kellerwand(Kellerwand* w) {
  if (w->Wandhoehe + w->Freihoehe > 20.0) return 1;

  if (w->Material == KW_MAUERWERK) Check_Verblender_Ringbalken(w);
  else w->RingbalkenWert = 0.0;

  if (w->Schichtanzahl > 0) {
    Bodenprofil* p = &w->Bodenprofil;
    int n = w->Schichtanzahl;
    if (!Boden_In_Rechnung(*w)) {  // no backfill worth the name
      n = 1;
      w->Schichtanzahl = 0;
    }
    if (n > p->n_schichten) n = p->n_schichten;
    for (int i = 0; i < n; ++i)
      if (Check_Schicht(w, &p->schichten[i]) != 0) return 1;
  }

  if (w->Material == KW_MAUERWERK) {
    if (w->Knicklaenge < 0.001 && w->Parameter.Mw) w->Parameter.Mw->nw_knicken = 0;
  } else {
    Complete_Querbewehrung(w->Parameter.Stb);
    Apply_Spannungsvorgabe(w);
  }

  const bool ec = w->Parameter.Norm == KW_NORM_EUROCODE;
  if (w->Material == KW_MAUERWERK) {
    Kellerwand_Check_Codes.code[0] = Make_Wand_Pruefcode(ec, NACHWEIS_BEMESSUNG);
    Kellerwand_Check_Codes.code[1] = 0;
    Kellerwand_Check_Codes.code[2] = 0;
  } else {
    Kellerwand_Check_Codes.code[0] = Make_Wand_Pruefcode(ec, NACHWEIS_BEMESSUNG);
    Kellerwand_Check_Codes.code[1] = Make_Wand_Pruefcode(ec, NACHWEIS_RISS);
    Kellerwand_Check_Codes.code[2] = Make_Wand_Pruefcode(ec, NACHWEIS_SPANNUNG);
  }
  for (int& a : Kellerwand_Check_Codes.aktiv) a = 0;
  return 0;
}

namespace {

// Relative flexibility k = EI/(C·h) of a wall end of restraint degree ε; the spring C of
// Degree_To_Spring (wall_end_stiffness.h) gives k = (100 − ε)/(ε · c). Pinned: infinite, clamped: 0.
double Relative_Nachgiebigkeit(double grad, double anderer_grad) {
  if (grad > 99.9) return 0.0;
  if (grad < 0.1) return HUGE_VAL;
  const double c = anderer_grad > 99.9 ? 4.0 : 3.0;
  return (100.0 - grad) / (grad * c);
}

// 1 + k/(0.45 + k), 2 for a pinned end.
double Endfaktor(double k) { return std::isinf(k) ? 2.0 : 1.0 + k / (0.45 + k); }

}  // namespace

double Knicklaengenbeiwert_Stahlbeton(int zweiseitig, double grad_kopf, double grad_fuss) {
  if (!zweiseitig) return 2.0;  // cantilever on a rigid foot (Euler case 1)
  const bool kopf_starr = grad_kopf > 99.9, fuss_starr = grad_fuss > 99.9;
  const bool kopf_gelenk = grad_kopf < 0.1, fuss_gelenk = grad_fuss < 0.1;
  // Pinned at one end and clamped at the other: Euler case 3, β = 0.7 (the rounded 0.699).
  if ((kopf_starr && fuss_gelenk) || (kopf_gelenk && fuss_starr)) return 0.7;
  const double k1 = Relative_Nachgiebigkeit(grad_kopf, grad_fuss);
  const double k2 = Relative_Nachgiebigkeit(grad_fuss, grad_kopf);
  return 0.5 * std::sqrt(Endfaktor(k1) * Endfaktor(k2));
}

double Knicklaengenbeiwert_Mauerwerk(int zweiseitig) { return zweiseitig ? 1.0 : 2.0; }

double Kellerwand_Knicklaenge_Der_Lagerung(int material, double hoehe, int zweiseitig, double grad_kopf,
                                            double grad_fuss) {
  const double beta = material == KW_MAUERWERK ? Knicklaengenbeiwert_Mauerwerk(zweiseitig)
                                               : Knicklaengenbeiwert_Stahlbeton(zweiseitig, grad_kopf, grad_fuss);
  return std::round(beta * hoehe * 1000.0) / 1000.0;
}

double Kellerwand_Dicke_m(const Kellerwand* w) { return w->Wanddicke / 100.0; }

double Kellerwand_Dicke_mm(const Kellerwand* w) { return 10.0 * w->Wanddicke; }

// I = d³ / 12 per metre of wall, d in m.
double Kellerwand_Traegheitsmoment(const Kellerwand* w) {
  const double d = Kellerwand_Dicke_m(w);
  return d * d * d / 12.0;
}

double Kellerwand_E_Modul(const Kellerwand* w) {
  if (w->Material == KW_MAUERWERK) return w->Parameter.Mw ? w->Parameter.Mw->e_modul : 0.0;
  const StbBemop* s = w->Parameter.Stb;
  if (s == nullptr) return 0.0;
  return w->Parameter.Norm == KW_NORM_EUROCODE ? s->ec_ecm : s->din_ecm;
}

int Kellerwand_Mw_Norm(const Kellerwand& w) {
  return w.Parameter.Norm == KW_NORM_EUROCODE ? MW_NORM_EC6 : MW_NORM_DIN1053;
}

void Follow_Kellerwand_Norm(Kellerwand* w) {
  if (w == nullptr) return;
  const int norm = Kellerwand_Mw_Norm(*w);
  Set_MwBemop_Norm(norm);
  Set_Mw_Nad(norm);
  Check_MwBemop(w->Parameter.Mw);
}

double Get_Sketch_Scale(double width, double height, double available_width,
                        double available_height, int exact) {
  return Calc_Drawing_Scale(width, height, available_width, available_height, exact);
}

void Reset_Kellerwand(Kellerwand* wall) {
  if (Profile_Allocated(&wall->Bodenprofil)) Free_Bodenprofil(&wall->Bodenprofil);
  Release_Kellerwand_Results(&wall->Ergebnisse);
  Free_StbBemop(wall->Parameter.Stb);
  Free_MwBemop(wall->Parameter.Mw);
  Free_Eingabeorte(wall);
  *wall = Kellerwand{};
  Kellerwand_Check_Codes = KellerwandCheckCodes{};
}
