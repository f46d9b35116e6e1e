// The wall calculation driver (see wall_calculation.h).
#include "wallcalc/wall_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/allocation.h"
#include "base/rounding.h"
#include "bemop/grade_lists.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_kriechen.h"
#include "earth/compaction_depth.h"
#include "earth/compaction_pressure.h"
#include "earth/component_method.h"
#include "earth/pressure_merge.h"
#include "earth/pressure_rows.h"
#include "earth/surcharge_pressure.h"
#include "earth/trial_wedge.h"
#include "earth/wedge_surcharge.h"
#include "earth/wall_intersection.h"
#include "earth/water_pressure.h"
#include "masonry/masonry_checks.h"
#include "rcbridge/record_filler.h"
#include "standards/concrete_grades.h"
#include "standards/masonry_material.h"
#include "standards/material_set.h"
#include "standards/nad_ec2.h"
#include "standards/nad_satz.h"
#include "standards/norm_codes.h"
#include "standards/standard_codes.h"
#include "text/cp850.h"
#include "beam/dula_run.h"
#include "wall/error_boxes.h"
#include "wall/layer_averaging.h"
#include "wallcalc/beam_parameters.h"
#include "wallcalc/check_model.h"
#include "wallcalc/check_points.h"
#include "wallcalc/load_images.h"
#include "wallcalc/load_model.h"
#include "wallcalc/reset_state.h"
#include "wallcalc/surcharge_items.h"
#include "wallcalc/wall_beam.h"
#include "wallcalc/wall_material.h"
#include "wallcalc/wall_run.h"
#include "wallcalc/wall_validation.h"

namespace {

void Zeile(FILE* f, const char* text) {
  if (f != nullptr) std::fprintf(f, "%s\n", text);
}

// The refusal of bad wall data: its reason in the error list and the box.
int Datenfehler(FILE* f, const std::string& grund) {
  if (f != nullptr) {
    std::fputs(" Datenfehler !!!\n", f);
    if (!grund.empty()) Zeile(f, grund.c_str());
  }
  return grund.empty() ? Show_Datenfehler() : Show_Datenfehler(grund);
}

// Step 5: the soil profile and the earth-pressure parameter block of the run. The depth range
// counts from the ground (head −a, foot h − a) only with soil in use: a wall whose backfill the
// record's check drops counts every depth from its head, as the report's ground depth does. The
// range spans the wall's height as the beam takes it (its foot h − a the depth of the wall foot,
// not the backfill height the soil rule compares, `Kellerwand_Anschuetthoehe`, which keeps the
// file's decimals). The file's reader refuses declared layers that end above the foot with a
// further record behind them (`Check_Schichten_Wie_Angegeben`, src/wall/kellerwand_file.cpp) and
// keeps no record beyond the soil sheet's two.
//
// The soil is the one the soil sheet declares, below the foot too, where a surcharge's band
// reaches (the lines from a strip's edges at the friction angle and at the sliding angle run
// through the soil below the foot before they meet the wall's plane): one declared layer is
// that layer everywhere, so a record behind it (every wall holds two, the second shown by no
// sheet and no page) takes its soil for the run; two declared layers are layer 1 down to its
// depth z_2 and layer 2 below it, also where z_2 lies below the foot (the wall then holds one
// layer; the report prints both as declared, layer 2 with its coefficients normalised here as the
// record's check normalises a layer on the wall, `Normalise_Schicht_Beiwerte`: the run takes none
// of them, only its φ and δ, which that leaves as they are). The report driver gives the records
// back as read.
void Bodenprofil_Uebergabe(Kellerwand& w, bool boden) {
  const double h = w.Wandhoehe, a = w.Freihoehe;
  ErddruckParameter& p = w.ErddruckParam;
  Bodenprofil& b = w.Bodenprofil;
  if (boden) {
    p.oben = -a;
    p.fuss = h - a;
    p.zwischenschicht = w.Zwischenschicht;
    p.zwischenschicht_ausdehnung =
        (w.Zwischenschicht > 0.001 && w.Zwischenschicht < p.fuss - 0.001) ? 1000.0 : 0.0;
  } else {
    p.oben = 0.0;
    p.fuss = h;
    p.zwischenschicht = w.Zwischenschicht;
    p.zwischenschicht_ausdehnung = 0.0;
  }
  b.wasserstand = w.Grundwasser ? w.Wasserspiegel : p.fuss + 1.0;
  // The compaction pressure acts from z_1 down to the wall foot (DIN 4085: the compaction earth
  // pressure e_vh as a minimum below the depth where the passive pressure of the soil weight
  // reaches it): the run adds its own rows to the foot (`Calc_Verdichtungserddruck`). The
  // profile's depth z_2, down to which the merges would hold e_vh as a minimum besides, is the
  // wall's, 0: none (no sheet shows it; a file's other value would raise the pressure from the
  // ground, above z_1, or split its rows at z_2).
  b.verdichtung_z2 = 0.0;
  if (!boden || b.schichten == nullptr || b.n_schichten < 1) return;
  if (b.n_boeschungen > 0 && b.boeschungen != nullptr) b.boeschungen[0].gamma = b.schichten[0].gamma;
  const int angegeben = std::clamp(w.Schichtanzahl, 1, b.n_schichten);
  for (int i = angegeben; i < b.n_schichten; ++i) {
    const double dicke = b.schichten[i].dicke;
    b.schichten[i] = b.schichten[angegeben - 1];
    b.schichten[i].dicke = dicke;
  }
  if (w.Schichtanzahl == 1) {
    b.schichten[0].dicke = p.fuss;
  } else if (b.schichten[0].dicke > p.fuss) {
    // Layer 1 reaches below the foot: the wall holds one layer; layer 2 still lies below z_2.
    for (int i = 1; i < angegeben; ++i) Normalise_Schicht_Beiwerte(&w, &b.schichten[i]);
    w.Schichtanzahl = 1;
  }
}

// The surcharges on a broken ground surface (slope on and rising) by the trial wedge: each one's
// rows are the increase of the wedge's force that it brings over the soil and the surcharges
// counted before it, the permanent ones first, then the variable ones (so that the permanent
// rows are exact without the variable ones, and all together give the wedge of all).
void Gleitkeil_Auflasten(Kellerwand& w, const std::vector<KellerwandAuflast>& auflasten, const Bodenprofil& profil,
                         const ErddruckParameter& par) {
  KellerwandErgebnisse& r = w.Ergebnisse;
  const int n_last = static_cast<int>(auflasten.size());
  for (int k = 0; k < n_last; ++k) r.herleitung.auflast_gleitkeil[k] = auflasten[k].gleitkeil ? 1 : 0;
  std::vector<KeilLast> vorher;
  for (int durchgang = 0; durchgang < 2; ++durchgang)
    for (int k = 0; k < n_last; ++k) {
      const KellerwandAuflast& a = auflasten[k];
      if (!a.gleitkeil || (w.Lasten.AuflastArt[k] == 3) != (durchgang == 1)) continue;
      ErddruckBand* rows = nullptr;
      const int n = Calc_Erddruck_Auflast_Gleitkeil(&profil, &par, vorher, a.keil, a.vorlage, &rows);
      r.n_auflast[k] = n > 0 ? Merge_ErddruckBaender(0, &profil, &par, n, &rows) : 0;
      r.auflast[k] = r.n_auflast[k] > 0 ? rows : nullptr;
      if (r.n_auflast[k] <= 0) Free_ErddruckBaender(n, &rows);
      vorher.push_back(a.keil);
    }
}

// Rows owned by the block: a copy of the n rows.
int Kopie(int n, const ErddruckBand* q, ErddruckBand** ziel) {
  *ziel = nullptr;
  return n > 0 && q != nullptr ? Append_ErddruckBaender(0, ziel, n, q) : 0;
}

// Step 7: earth and water pressure of the run into the computed block.
void Erddruck(Kellerwand& w, KellerwandLauf& lauf) {
  KellerwandErgebnisse& r = w.Ergebnisse;
  // Level ground whenever the slope is off: a slope segment the profile still holds (a file
  // written with the box unticked) stays in the record for the sheet but is not computed, as
  // the head, the sketch and the surcharges take no slope either.
  Bodenprofil profil = w.Bodenprofil;
  if (w.Boeschung != 1) {
    profil.n_boeschungen = 0;
    profil.boeschungen = nullptr;
  }
  const Bodenprofil* p = &profil;
  const ErddruckParameter* par = &w.ErddruckParam;
  Set_Erddruck_Verfahren2021();
  // Soil weight and cohesion.
  ErddruckBand* rows = nullptr;
  const int n = Calc_Erddruck_Anteile(1, p->mindesterddruck < 0.0 ? 1 : 0, p, par, nullptr, nullptr, &rows);
  r.n_boden = Kopie(n, rows, &r.boden);
  // The limit-load check of masonry basement walls takes the earth-pressure coefficient k_gh
  // (N_1,lim,d = k_gh·γ_A·h·l_w·h_A²/(7.8·d) under EN 1996 with the German annex): the largest
  // coefficient of the soil weight that the rows use, not a pressure ordinate. The masonry
  // checks raise it to the options' k_gh where that is larger.
  double k_gh = 0.0;
  for (int i = 0; i < r.n_boden; ++i) k_gh = std::max(k_gh, r.boden[i].Kgh_cal);
  lauf.MwEingabe.erddruckbeiwert = k_gh;
  // Water (γw = 10 kN/m³ below the water level).
  ErddruckBand* wasser = nullptr;
  int nw = Calc_Wasserdruck(p, par, p->wasserstand, 100.0, 10.0, 0.0, &wasser);
  if (p->wasserstand < 0.0 && nw > 0) {
    // Water above the ground: one row from the water level down to the ground, growing from 0.
    ErddruckBand* zweite = nullptr;
    const int n2 = Calc_Wasserdruck(p, par, p->wasserstand, 100.0, 10.0, 0.0, &zweite);
    if (n2 > 0) {
      ErddruckBand* neu = nullptr;
      int m = Append_ErddruckBaender(0, &neu, 1, zweite);
      neu[0].z_oben = p->wasserstand;
      neu[0].z_unten = 0.0;
      neu[0].e_w[0] = 0.0;
      neu[0].e_w[1] = wasser[0].e_w[0];
      m = Append_ErddruckBaender(m, &neu, nw, wasser);
      Free_ErddruckBaender(nw, &wasser);
      wasser = neu;
      nw = m;
    }
    Free_ErddruckBaender(n2, &zweite);
  }
  r.n_wasser = nw;
  r.wasser = wasser;
  // Each surcharge: the rows of its items (surcharge_items.h); on a broken ground surface by the
  // trial wedge (Gleitkeil_Auflasten). The surcharges'
  // profile has no limit of their at-rest coefficients to the active ones: a surcharge takes the
  // soil's shares of active and at-rest pressure, e_h = μ·K_a·p + (1 − μ)·K_0·p, with the raised
  // at-rest coefficient of DIN 4085 for bounded loads.
  const int n_last = std::min(w.Lasten.AuflastAnzahl, KW_AUFLAST_MAX);
  std::vector<KellerwandAuflast> auflasten;
  for (int k = 0; k < n_last; ++k) auflasten.push_back(Kellerwand_Auflast(w, k));
  Bodenprofil auflastprofil = profil;
  auflastprofil.ruhedruck_begrenzung = 0;
  Gleitkeil_Auflasten(w, auflasten, auflastprofil, *par);
  for (int k = 0; k < n_last; ++k) {
    if (auflasten[k].gleitkeil) continue;
    ErddruckBand* a = nullptr;
    int na = 0;
    for (const Bodenlast& posten : auflasten[k].posten) {
      ErddruckBand* b = nullptr;
      const int nb = Calc_Erddruck_Auflast(1, posten, &auflastprofil, par, &b);
      if (nb > 0) na = Append_ErddruckBaender(na, &a, nb, b);
      Free_ErddruckBaender(nb, &b);
    }
    r.n_auflast[k] = Merge_ErddruckBaender(0, p, par, na, &a);
    r.auflast[k] = a;
  }
  // All together: the two extra results; the compaction rows.
  ErddruckBand* alle = nullptr;
  int n_alle = Append_ErddruckBaender(0, &alle, r.n_boden, r.boden);
  n_alle = Append_ErddruckBaender(n_alle, &alle, r.n_wasser, r.wasser);
  for (int k = 0; k < n_last; ++k) n_alle = Append_ErddruckBaender(n_alle, &alle, r.n_auflast[k], r.auflast[k]);
  n_alle = Merge_ErddruckBaender(1, p, par, n_alle, &alle, &r.n_extra[0], &r.extra[0]);
  const bool verdichtung = p->verdichtungserddruck > 0.01;
  // Compaction: the active share μ against the active pressure, 1 − μ against the at-rest
  // pressure, each with the compaction minimum from z_1 down to the foot (-1).
  if (verdichtung) {
    r.n_verdichtung = Calc_Verdichtungserddruck(p, par, p->aktivanteil, p->verdichtungserddruck, -1.0,
                                                p->verdichtungserddruck, 1, n_alle, alle, &r.verdichtung);
    // The depth z_1 from which the minimum holds (the passive pressure of the soil weight reaches
    // e_vh, by the rule the rows take), as the report states it.
    r.herleitung.verdichtung_gesetzt = 1;
    r.herleitung.verdichtung_z1 = Calc_Verdichtung_Grenztiefe(p, 1, p->verdichtungserddruck);
  }
  Free_ErddruckBaender(n_alle, &alle);
  // Permanent total: soil and the permanent surcharges (+ compaction), layer averaging, water.
  const double start = -w.Freihoehe < 0.0 ? 0.0 : -w.Freihoehe;
  ErddruckBand* st = nullptr;
  int n_st = Append_ErddruckBaender(0, &st, r.n_boden, r.boden);
  for (int k = 0; k < n_last; ++k)
    if (w.Lasten.AuflastArt[k] == 0 || w.Lasten.AuflastArt[k] == 2)
      n_st = Append_ErddruckBaender(n_st, &st, r.n_auflast[k], r.auflast[k]);
  n_st = Merge_ErddruckBaender(1, p, par, n_st, &st);
  if (verdichtung && r.n_verdichtung > 0) {
    n_st = Append_ErddruckBaender(n_st, &st, r.n_verdichtung, r.verdichtung);
    n_st = Merge_ErddruckBaender(0, p, par, n_st, &st);
  }
  if (w.Parameter.Umlagerung) Average_Erddruck_By_Layers(p, n_st, st, start);
  n_st = Append_ErddruckBaender(n_st, &st, r.n_wasser, r.wasser);
  r.n_staendig = Merge_ErddruckBaender(0, p, par, n_st, &st);
  r.staendig = st;
  // Variable total: the variable surcharges.
  ErddruckBand* v = nullptr;
  int n_v = 0;
  for (int k = 0; k < n_last; ++k)
    if (w.Lasten.AuflastArt[k] == 3) n_v = Append_ErddruckBaender(n_v, &v, r.n_auflast[k], r.auflast[k]);
  n_v = Merge_ErddruckBaender(0, p, par, n_v, &v);
  if (w.Parameter.Umlagerung && n_v > 0) Average_Erddruck_By_Layers(p, n_v, v, start);
  r.n_veraenderlich = n_v;
  r.veraenderlich = v;
}

// Step 8, masonry: the wall's masonry record from the options (`Fill_Kellerwand_Mauerwerk`);
// 0 ok, 1 invalid material.
int Mauerwerk_Material(Kellerwand& w) {
  MauerwerkDaten& m = w.Ergebnisse.mauerwerk;
  if (Fill_Kellerwand_Mauerwerk(w, &m) != 0) return 1;
  // Under EN 1996-1-1, units of a class whose f_k the standard's rules do not give take it from
  // DIN 1053-100, Tables 4 and 5: the report's list of standards names that standard then.
  int din = 0;
  if (!m.frei && Get_Mw_Nad() != nullptr)
    Calc_Mw_Druckfestigkeit(m.sfk, m.mg, m.steinsorte, m.steinart, m.stein_code, 0, m.verband, nullptr, &din);
  w.Ergebnisse.herleitung.mw_fk_din1053 = din;
  return 0;
}

// Why the masonry record cannot be described: the line after the refusal of the run.
void Mauerwerk_Fehlergrund(FILE* f, const MauerwerkDaten& m) {
  if (f == nullptr) return;
  if (m.frei) {
    std::fputs(" Grund: Materialwerte direkt angegeben, aber fk, E oder fbk fehlt (jeweils > 0 anzugeben)\n", f);
  } else if (m.fk > 0.0 || m.sfk_text[0] == '\0') {
    std::fputs(" Grund: Steinfestigkeitsklasse, Mörtelgruppe, Steinsorte, Steinart oder Rohdichteklasse unbekannt\n"_cp,
               f);
  } else {
    std::fprintf(f, " Grund: für SFK %s und Mörtelgruppe %s (%s, %s) ist keine Druckfestigkeit fk festgelegt\n"_cp,
                 m.sfk_text, m.mg_text, m.sorte_text, m.art_text);
  }
}

// Creep and shrinkage of the wall's concrete as the design takes them (the options' switch with
// φ and εcs given, the bridge's options 148, 212 and 213), and whether the option page computed
// them, with the inputs it used (DIN 1045-1, 9.1.4; EN 1992-1-1, Annex B): what the report
// states. The material's own values (Ecm, strains) are not touched; the design applies φ itself.
void Beton_Kriechen(BetonDaten& b, const StbBemop& o, bool ec) {
  b.phi = b.eps_cs = 0.0;
  b.kriech = {};
  if ((ec ? o.ec_kriechen : o.din_kriechen) == 0) return;
  b.phi = ec ? o.ec_phi : o.din_phi;
  b.eps_cs = ec ? o.ec_eps_cs : o.din_eps_cs;
  // fcm as the page takes it for its sub-forms.
  const double fcm = Calc_Beton_Fcm(ec ? STB_NORM_EN1992_1_1 : STB_NORM_DIN1045_1, b.fck, b.rohdichte);
  const KriechBerechnung k =
      Get_Kriech_Berechnung(ec ? BEMOP_SEITE_EC : BEMOP_SEITE_DIN, b.phi, b.eps_cs, fcm, b.fck);
  if (!k.phi && !k.eps_cs) return;
  BetonDaten::KriechAngaben& a = b.kriech;
  a.phi_berechnet = k.phi;
  a.eps_cs_berechnet = k.eps_cs;
  a.zementklasse = k.eingaben.zement_klasse;
  a.RH = k.eingaben.luftfeuchte;
  a.h0 = k.eingaben.h0;
  a.t0k = k.eingaben.t0;
  // The wall's design takes φ(∞, t0) as it stands: the whole moment counts as permanent.
  a.feff = 1.0;
}

// Step 8, concrete: one concrete and two steels from the options (`Fill_Kellerwand_Beton`),
// with the creep and shrinkage the design takes.
void Beton_Material(Kellerwand& w) {
  StbMaterialSatz& m = w.Ergebnisse.material;
  Fill_Kellerwand_Beton(w, &m);
  const StbBemop* o = w.Parameter.Stb;
  if (o == nullptr || m.beton == nullptr) return;
  Beton_Kriechen(m.beton[0], *o, w.Parameter.Norm == KW_NORM_EUROCODE);
}

// Steps 1 - 4: the switches of the run and the computed block reset, with the check-point depths
// (m below the wall head; "none" is h + 1).
void Lauf_Beginnen(Kellerwand& w, KellerwandLauf& lauf, bool interaktiv) {
  const double h = w.Wandhoehe, a = w.Freihoehe;
  lauf.mauerwerk = w.Material == KW_MAUERWERK;
  lauf.ec = w.Parameter.Norm == KW_NORM_EUROCODE;
  lauf.interaktiv = interaktiv;
  // 1, 2: the masonry annex part and the switches of ring beam and reduced upper wall.
  KellerwandPunkte& pk = lauf.punkte;
  pk.nad_ec6 = lauf.ec ? Get_Nad_Ec6() : nullptr;
  pk.ring = Kellerwand_Ringbalken(w);
  lauf.reduziert = Kellerwand_Oberwand(w);

  // 3: reset.
  Clear_Load_Images_Snow_Flag();
  KellerwandErgebnisse& r = w.Ergebnisse;
  Free_Kellerwand_Results(&r);
  for (KellerwandPunkt* p : {&r.knickpunkt, &r.max_querkraft, &r.max_moment, &r.max_bewehrung,
                             &r.max_druckausnutzung, &r.bei_z})
    *p = KellerwandPunkt{-1, h + 1.0};
  for (double& z : r.einfuegekoten) z = -1.0;

  // 4: check-point depths, of the wall as the record's check leaves it (it runs after this
  // step): a backfill lower than the minimum is computed without soil, its depths from the head.
  lauf.boden = Boden_In_Rechnung(w);
  const bool boden = lauf.boden;
  pk.z_knick = h + 1.0;
  if (w.Zweiseitig) {
    if (boden) {
      const double z = (h + a) / 2.0;
      if (!(h + a < 0.002 || z > h)) pk.z_knick = z;
    } else {
      pk.z_knick = h / 2.0;
    }
  } else {
    const double z = boden ? h + a : h;
    if (!(z > h || z < 0.001)) pk.z_knick = z;
  }
  pk.z_bei = h + 1.0;
  if (w.Druck.Druck_Bei_Z) {
    const double z = boden ? w.Druck.Druck_Z + a : w.Druck.Druck_Z;
    if (z >= 0.0 && z <= h) pk.z_bei = z;
  }
}

// The masonry input of the run (after the record's own data check).
void Mauerwerk_Eingabe(const Kellerwand& w, KellerwandLauf& lauf, double h) {
  MauerwerkEingabe& in = lauf.MwEingabe;
  in = MauerwerkEingabe{};
  in.optionen = w.Parameter.Mw;
  in.kragwand = w.Zweiseitig ? 0 : 1;
  in.dicke = w.Wanddicke;
  in.laenge = w.Mauerwerksfaktor;
  in.knicklaenge = w.Knicklaenge;
  in.hoehe = h;
  in.e_init = w.Knicklaenge / 450.0;
  // The unit weight γ_e of the backfill in the lower limit of the arch model (DIN 1053-100,
  // (39); DIN EN 1996-3/NA, NCI zu Anhang C; EN 1996-3, (C.2)): the heaviest layer in use, so
  // that a light upper layer never hides the earth load of the one below it.
  in.bodenwichte = 0.0;
  const Bodenprofil& b = w.Bodenprofil;
  const int schichten = lauf.boden ? std::min(w.Schichtanzahl, b.n_schichten) : 0;
  for (int i = 0; i < schichten && b.schichten != nullptr; ++i)
    in.bodenwichte = std::max(in.bodenwichte, b.schichten[i].gamma);
  in.anschuetthoehe = Kellerwand_Anschuetthoehe(w);
}

// Step 8: material, and the modulus the beam needs: CALC_OK, or the code that ends the run.
int Material(Kellerwand& w, KellerwandLauf& lauf, FILE* f) {
  KellerwandErgebnisse& r = w.Ergebnisse;
  if (lauf.mauerwerk) {
    if (Mauerwerk_Material(w) != 0) {
      if (f != nullptr) std::fputs(" !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n", f);
      Mauerwerk_Fehlergrund(f, r.mauerwerk);
      return CALC_MATERIAL_ERROR;
    }
  } else {
    Beton_Material(w);
  }
  lauf.E = Kellerwand_Rechen_E_Modul(&w);
  std::string grund;
  if (Check_Kellerwand_E_Modul(&w, lauf.E, &grund) != 0) return Datenfehler(f, grund);
  return CALC_OK;
}

// Step 9: the beam block of the run (springs and degrees derived without changing the record).
void Balken(Kellerwand& w, KellerwandLauf& lauf) {
  KellerwandErgebnisse& r = w.Ergebnisse;
  r.schlankheit = KellerwandSchlankheit{};
  const StbBemop* o = w.Parameter.Stb;
  const bool ec = lauf.ec;
  WandBalkenEingabe in{};
  in.E = lauf.E;
  in.oberwand = lauf.reduziert ? 1 : 0;
  in.ringbalken = lauf.punkte.ring ? 1 : 0;
  in.boden = lauf.boden ? 1 : 0;
  in.knick_tiefe = lauf.punkte.z_knick;
  in.z_tiefe = lauf.punkte.z_bei;
  // The crack check with restraint over the full section ("unter zentr. Zwang", setting 1)
  // asks for a check point at 0.75 h.
  in.riss_tiefe = !lauf.mauerwerk && o != nullptr && (ec ? o->ec_rissnachweis : o->din_rissnachweis) != 0 &&
                          (ec ? o->ec_erstriss_zwang : o->din_erstriss_zwang) == 1
                      ? 1
                      : 0;
  WandBalkenAbleitung aus{};
  Fill_Wall_Beam_Parameters(&w, &in, &lauf.Wand_Balken, &aus);
  // The rotational springs the beam takes (from restraint degrees, or as given), as the report
  // prints them.
  r.herleitung.federn_gesetzt = 1;
  r.herleitung.feder_kopf = aus.feder_kopf;
  r.herleitung.feder_fuss = aus.feder_fuss;
  for (int i = 0; i < KW_EINFUEGEKOTEN && i < WAND_SONDERTIEFEN; ++i) r.einfuegekoten[i] = aus.tiefen[i];
}

// Step 10: the load images; false with the reason in the error list.
bool Lastbilder_Bauen(Kellerwand& w, const KellerwandLauf& lauf, FILE* f) {
  char fehler[200] = "";
  if (Build_Load_Images(&w, lauf.reduziert ? 1 : 0, fehler, sizeof fehler)) return true;
  if (f != nullptr) std::fprintf(f, " !!! %s\n", fehler[0] ? fehler : "Lastbilder: kein Speicher !!!");
  Free_Load_Images();
  return false;
}

// Step 11: the check set-up (set, check kinds, codes, the beam material and the concrete input).
void Nachweis_Einrichtung(const Kellerwand& w, KellerwandLauf& lauf, double h, double d) {
  const bool ec = lauf.ec;
  const int snow = Load_Images_Snow_Flag();
  const StbBemop* stb = w.Parameter.Stb;
  const MwBemop* mw = w.Parameter.Mw;
  int* arten = lauf.Nachweisarten;
  if (!lauf.mauerwerk) {
    lauf.Nachweis_Set = Make_Nachweis_Set(false, ec);
    arten[0] = 1;
    arten[1] = stb != nullptr ? (ec ? stb->ec_rissnachweis : stb->din_rissnachweis) : 0;
    arten[2] = stb != nullptr ? (ec ? stb->ec_spannungsnachweis : stb->din_spannungsnachweis) : 0;
    arten[3] = arten[4] = 0;
    Set_Wall_Beam_Material(1000.0 * lauf.E, 1e-05, 1.0);
  } else {
    lauf.Nachweis_Set = Make_Nachweis_Set(true, ec);
    arten[0] = mw != nullptr && (mw->nw_druck || mw->nw_biegezug || mw->nw_schub || mw->nw_knicken) ? 1 : 0;
    arten[1] = mw != nullptr ? mw->nw_grenzlast : 0;
    arten[2] = mw != nullptr ? mw->nw_exzentrizitaet : 0;
    arten[3] = mw != nullptr ? mw->staendig_belastend : 0;
    arten[4] = mw != nullptr ? mw->veraenderlich_belastend : 0;
    Set_Wall_Beam_Material(1000.0 * lauf.E, 8e-06, 1.0);
  }
  arten[5] = snow;
  for (int i = 0; i < 3; ++i) {
    lauf.Check_Codes.code[i] = Make_Wand_Pruefcode(ec, i == 0   ? NACHWEIS_BEMESSUNG
                                                    : i == 1 ? NACHWEIS_RISS
                                                             : NACHWEIS_SPANNUNG);
    lauf.Check_Codes.aktiv[i] = arten[i];
  }
  // The report lists the check kinds of the run.
  Kellerwand_Check_Codes = lauf.Check_Codes;
  KellerwandStbPosition& pos = lauf.StbEingabe;
  pos = KellerwandStbPosition{};
  pos.Position = -1;
  pos.u = 1;
  pos.Dicke = d;
  pos.Breite = 100.0;
  pos.l0 = w.Knicklaenge;
  pos.Hoehe = h;
  pos.ea = w.Knicklaenge / 400.0;
  pos.Optionen = w.Parameter.Stb;
}

// Steps 12 - 16: the analysis of the run's beam block, its results at the check points, the
// checks there and the restraint recommendation; the end of the run.
int Analyse_Und_Nachweise(Kellerwand& w, KellerwandLauf& lauf, FILE* f) {
  MwBemop* mw = w.Parameter.Mw;
  WandBalken& balken = lauf.Wand_Balken;
  // 12: the analysis.
  const int exzentrizitaet_vorher = mw != nullptr ? mw->nw_exzentrizitaet : 0;
  Init_Beam_Block(&balken);
  bool ok = Alloc_Beam_Arrays(WANDBALKEN_PUNKTE, &balken) != 0;
  if (!ok && f != nullptr) std::fputs(" !!! Balkenberechnung: kein Speicher !!!\n", f);
  // A beam run that stopped in its own words (a singular system, "Abbruch" on its protocol, a
  // fatal message) is the one line of the report: the run has no results at all.
  bool grund_gesagt = false;
  if (ok) {
    const int rc = Calc_Nachweise_Kellerwand(lauf, f);
    ok = rc == 0;
    const char* grund = DulaRun_Failure();
    if (!ok && f != nullptr && rc == 2) {
      std::fputs(" !!! Balkenberechnung: mehr als 100 Ergebnispunkte, keine Nachweise !!!\n", f);
    } else if (!ok && f != nullptr && rc == 1 && grund[0] != '\0') {
      std::fprintf(f, " !!! Balkenberechnung abgebrochen: %s; keine Schnittgrößen, keine Nachweise !!!\n"_cp, grund);
      grund_gesagt = true;
    } else if (!ok && f != nullptr && rc == 1) {
      std::fputs(" !!! Balkenberechnung fehlgeschlagen: keine Schnittgrößen, keine Nachweise !!!\n"_cp, f);
    }
  }
  // 13 - 15: results, checks at the check points, restraint recommendation.
  if (ok) {
    ok = Copy_Kellerwand_Ergebnisse(&w, lauf) != 0;
    if (!ok && f != nullptr) std::fputs(" !!! Ergebnisse: kein Speicher !!!\n", f);
    if (ok)
      ok = (lauf.mauerwerk ? Calc_Kellerwand_Mw_Nachweise(&w, lauf, f) : Calc_Kellerwand_Stb_Nachweise(&w, lauf, f)) != 0;
  }
  // 16: end of the run.
  // The load and check models stay for the report (its list of actions) until the next run;
  // their load cases no longer point to the images freed here.
  Free_Load_Images();
  Forget_Kellerwand_Lastbilder();
  Free_Beam_Arrays(&balken);
  if (mw != nullptr) mw->nw_exzentrizitaet = exzentrizitaet_vorher;
  if (ok) return CALC_OK;
  if (f != nullptr && !grund_gesagt) std::fputs(" Die Berechnung wurde abgebrochen: die Ergebnisse sind unvollständig !!!\n"_cp, f);
  return CALC_RUN_FAILED;
}

// A ring beam given (`Ringbalken_Gegeben`, as entered) that the run's beam model does not
// hold, and why, for the report (its own data stay as entered): a concrete wall is computed
// without one; a masonry wall's ring beam the data check dropped (beside the thinner upper wall,
// or less than 0.10 m below it or below the head: its spring set to 0, Check_Kellerwand) or the
// beam left out (within one element of an end of the lower wall, Wall_Beam_Holds_Ring).
void Ringbalken_Ausgelassen(Kellerwand& w, const KellerwandLauf& lauf, const KellerwandEingabeStand& e) {
  KellerwandHerleitung& h = w.Ergebnisse.herleitung;
  h.ring_ausgelassen = KW_RING_IM_MODELL;
  const WandBalken& b = lauf.Wand_Balken;
  if (!Ringbalken_Gegeben(e.ring_kote, e.ring_feder) || (lauf.mauerwerk && Wall_Beam_Holds_Ring(b))) return;
  h.ring_kote = e.ring_kote;
  h.ring_feder = e.ring_feder;
  h.ring_abstand = 0.0;
  if (!lauf.mauerwerk) {
    h.ring_ausgelassen = KW_RING_STAHLBETON;
    return;
  }
  const bool oberwand = Wall_Beam_Has_Upper(b);
  if (oberwand && e.ring_kote > w.VerblenderHoehe) {
    h.ring_ausgelassen = KW_RING_NEBEN_OBERWAND;
    return;
  }
  // The nearer end of the lower wall; the beam's element length where the beam left it out (the
  // data check, which set its spring to 0, keeps KW_RING_ABSTAND below the top).
  const double oben = oberwand ? w.VerblenderHoehe : w.Wandhoehe;
  if (w.RingbalkenFeder > 0.0) h.ring_abstand = b.element_laenge;
  h.ring_ausgelassen = e.ring_kote < oben - e.ring_kote ? KW_RING_AM_FUSS : oberwand ? KW_RING_UNTER_OBERWAND : KW_RING_AM_KOPF;
}

}  // namespace

int Calc_Kellerwand(Kellerwand* wall, FILE* f, bool interaktiv) {
  if (wall == nullptr) return CALC_BAD_WALL_DATA;
  Keep_Freed_Memory();
  // Every run starts from the calculation state of a fresh program. The load and check models of
  // the previous run live until now (the report of that run lists their actions); no run, not
  // even a refused one, leaves them behind.
  Reset_Calculation_State();
  Kellerwand& w = *wall;
  // What a run derives for the report is none until this run derives it: a wall refused by its
  // input check shows nothing of an earlier run.
  w.Ergebnisse.herleitung = {};
  // The masonry options of the standard this run uses, as the same input saved and opened again
  // holds them (the record may come from a switch of the standard that left them as they were).
  Follow_Kellerwand_Norm(&w);
  // The input as entered: refused before anything is derived or corrected.
  std::string grund;
  if (Check_Kellerwand_Eingabe(&w, &grund) != 0) return Datenfehler(f, grund);
  // The record of this run, fresh after the reset: every step gets it handed down.
  KellerwandLauf& lauf = Kellerwand_Lauf();
  // The dimensions as entered (before the record's own data check).
  const double h = w.Wandhoehe, d = w.Wanddicke;
  Lauf_Beginnen(w, lauf, interaktiv);  // 1 - 4

  // 5, 6: soil profile hand-over and the record's own data check.
  const KellerwandEingabeStand eingabe = Save_Kellerwand_Eingabe(&w);
  Bodenprofil_Uebergabe(w, lauf.boden);
  if (Check_Kellerwand(&w) != 0) {
    // A refusal leaves the record as entered.
    Restore_Kellerwand_Eingabe(&w, eingabe);
    return Datenfehler(f, "");
  }
  // What the record's check left out of the run, for the report to say why.
  KellerwandHerleitung& herleitung = w.Ergebnisse.herleitung;
  herleitung.knicken_ohne_knicklaenge =
      eingabe.knicken && w.Parameter.Mw != nullptr && !w.Parameter.Mw->nw_knicken ? 1 : 0;
  herleitung.boden = lauf.boden ? 1 : 0;
  herleitung.boden_unter_mindesthoehe = eingabe.schichtanzahl > 0 && !lauf.boden ? 1 : 0;
  lauf.punkte.z_voll = lauf.reduziert ? Kellerwand_Stufentiefe(w) : -1.0;
  Mauerwerk_Eingabe(w, lauf, h);
  if (lauf.boden) Erddruck(w, lauf);  // 7
  if (const int rc = Material(w, lauf, f); rc != CALC_OK) return rc;  // 8
  Balken(w, lauf);  // 9
  if (!Lastbilder_Bauen(w, lauf, f)) return CALC_RUN_FAILED;  // 10
  Nachweis_Einrichtung(w, lauf, h, d);  // 11
  const int ergebnis = Analyse_Und_Nachweise(w, lauf, f);  // 12 - 16
  Ringbalken_Ausgelassen(w, lauf, eingabe);
  return ergebnis;
}

KellerwandEingabeStand Save_Kellerwand_Eingabe(const Kellerwand* w) {
  KellerwandEingabeStand s;
  if (w == nullptr) return s;
  const Bodenprofil& p = w->Bodenprofil;
  s.schichtanzahl = w->Schichtanzahl;
  if (p.schichten != nullptr) s.schichten.assign(p.schichten, p.schichten + p.n_schichten);
  s.knicken = w->Parameter.Mw != nullptr ? w->Parameter.Mw->nw_knicken : 0;
  if (p.boeschungen != nullptr) s.boeschungen.assign(p.boeschungen, p.boeschungen + p.n_boeschungen);
  s.wasserstand = p.wasserstand;
  s.verdichtung_z2 = p.verdichtung_z2;
  s.parameter = w->ErddruckParam;
  s.ring_kote = w->RingbalkenKote;
  s.ring_feder = w->RingbalkenFeder;
  return s;
}

void Restore_Kellerwand_Eingabe(Kellerwand* w, const KellerwandEingabeStand& s) {
  if (w == nullptr) return;
  Bodenprofil& p = w->Bodenprofil;
  w->Schichtanzahl = s.schichtanzahl;
  if (p.schichten != nullptr && static_cast<int>(s.schichten.size()) == p.n_schichten)
    std::copy(s.schichten.begin(), s.schichten.end(), p.schichten);
  if (w->Parameter.Mw != nullptr) w->Parameter.Mw->nw_knicken = s.knicken;
  if (p.boeschungen != nullptr && static_cast<int>(s.boeschungen.size()) == p.n_boeschungen)
    std::copy(s.boeschungen.begin(), s.boeschungen.end(), p.boeschungen);
  p.wasserstand = s.wasserstand;
  p.verdichtung_z2 = s.verdichtung_z2;
  w->ErddruckParam = s.parameter;
  w->RingbalkenKote = s.ring_kote;
  w->RingbalkenFeder = s.ring_feder;
}
