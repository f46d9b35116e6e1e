// Reinforced-concrete design options record: template, creation, copy by groups and the
// adaptation to the host product (see stb_bemop.h). Every field-wise operation runs over the
// descriptor table of stb_bemop_fields.h.
#include "bemop/stb_bemop.h"

#include "base/allocation.h"
#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "bemop/material_refresh_seam.h"
#include "bemop/stb_bemop_fields.h"
#include "bemop/state_block.h"
#include "qwt/shell.h"
#include "standards/concrete_grades.h"
#include "standards/material_set.h"
#include "standards/steel_grades.h"

#include <algorithm>

namespace {

constinit StbBemop& Vorlage = Bemop_State.Stb_Vorlage;
constinit bool& Vorlage_Gebaut = Bemop_State.Stb_Vorlage_Gebaut;

StbBemop* Vorlage_Bauen() {
  if (!Vorlage_Gebaut) {
    Init_StbBemop_Vorlage(&Vorlage);
    Vorlage.bestaetigt = 0;
    Vorlage_Gebaut = true;
  }
  return &Vorlage;
}

bool Ist(int p, std::initializer_list<int> products) {
  return std::find(products.begin(), products.end(), p) != products.end();
}

// One pass of the material refresh: the DIN 1045-1 set (eurocode 0) or the EN 1992-1-1 set.
struct MaterialSatzFelder {
  int32_t StbBemop::*beton_pos;
  int32_t StbBemop::*stahl_pos;
  int32_t StbBemop::*kriechen;
  double StbBemop::*rohdichte;
  double StbBemop::*phi;
  double StbBemop::*eps_cs;
  double StbBemop::*fck, StbBemop::*eps_c2, StbBemop::*eps_c2u, StbBemop::*n, StbBemop::*ecm,
      StbBemop::*fctm;
  double StbBemop::*fyk, StbBemop::*ftk, StbBemop::*eps_su, StbBemop::*es;
  double StbBemop::*fyk2, StbBemop::*ftk2, StbBemop::*eps_su2, StbBemop::*es2;
};

constexpr MaterialSatzFelder DIN_SATZ = {
    &StbBemop::din_beton_pos, &StbBemop::din_stahl_pos, &StbBemop::din_kriechen,
    &StbBemop::din_rohdichte, &StbBemop::din_phi, &StbBemop::din_eps_cs,
    &StbBemop::din_fck, &StbBemop::din_eps_c2, &StbBemop::din_eps_c2u, &StbBemop::din_n,
    &StbBemop::din_ecm, &StbBemop::din_fctm,
    &StbBemop::din_fyk, &StbBemop::din_ftk, &StbBemop::din_eps_su, &StbBemop::din_es,
    &StbBemop::din_stahl2_fyk, &StbBemop::din_stahl2_ftk, &StbBemop::din_stahl2_eps_su,
    &StbBemop::din_stahl2_es};
constexpr MaterialSatzFelder EC_SATZ = {
    &StbBemop::ec_beton_pos, &StbBemop::ec_stahl_pos, &StbBemop::ec_kriechen,
    &StbBemop::ec_rohdichte, &StbBemop::ec_phi, &StbBemop::ec_eps_cs,
    &StbBemop::ec_fck, &StbBemop::ec_eps_c2, &StbBemop::ec_eps_c2u, &StbBemop::ec_n,
    &StbBemop::ec_ecm, &StbBemop::ec_fctm,
    &StbBemop::ec_fyk, &StbBemop::ec_ftk, &StbBemop::ec_eps_su, &StbBemop::ec_es,
    &StbBemop::ec_stahl2_fyk, &StbBemop::ec_stahl2_ftk, &StbBemop::ec_stahl2_eps_su,
    &StbBemop::ec_stahl2_es};

void Material_Auffrischen(StbBemop* r, int product, int eurocode) {
  const MaterialSatzFelder& s = eurocode ? EC_SATZ : DIN_SATZ;
  const int art = Get_Bemop_Listenart(product);
  StbBemopMaterialAnfrage a{};
  a.din_fachbericht = Ist(product, {114, 115}) ? 1 : 0;
  a.eurocode = eurocode;
  a.beton_index = Get_Beton_Guete_Index(r->*s.beton_pos, art, &a.leicht);
  a.rohdichte = r->*s.rohdichte;
  a.alpha = eurocode ? 0.0 : r->din_alpha;
  const bool kriechen = r->*s.kriechen != 0;
  a.phi = kriechen ? r->*s.phi : 0.0;
  a.eps_cs = kriechen ? r->*s.eps_cs : 0.0;
  // Both sets follow a newer standard: BSt 500 is taken as B500A (see the map).
  a.stahl_index = Get_Stahl_Guete_Index_Neu(r->*s.stahl_pos, art);
  StbBemopMaterialWerte w{};
  if (Refresh_StbBemop_Material(a, &w) != 0) return;  // no material set: values stay
  // A catalogue grade gives its values (B15 ... B55 those of the newer standard's conversion:
  // f_ck of the conversion column, E_cm = E_b); with a free grade the user's own values stay.
  if (a.beton_index >= 0 && a.beton_index < BETON_GUETE_FREI) {
    r->*s.fck = w.fck;
    r->*s.eps_c2 = w.eps_c2;
    r->*s.eps_c2u = w.eps_c2u;
    r->*s.n = w.n;
    r->*s.ecm = w.ecm;
    r->*s.fctm = w.fctm;
  }
  if (a.stahl_index >= 0 && a.stahl_index < STAHL_GUETE_FREI) {
    r->*s.fyk = r->*s.fyk2 = w.fyk;
    r->*s.ftk = r->*s.ftk2 = w.ftk;
    r->*s.eps_su = r->*s.eps_su2 = w.eps_su;
    r->*s.es = r->*s.es2 = w.es;
  }
}

}  // namespace

int Get_Bemop_Listenart(int product) {
  if (product == 32 || product == 56) return 2;
  if (product == 114 || product == 115) return 4;
  if (product == 94) return 7;
  return 1;
}

const StbBemop* Get_StbBemop_Vorlage() { return Vorlage_Bauen(); }

void Reset_StbBemop_Vorlage() {
  Vorlage = StbBemop{};
  Vorlage_Gebaut = false;
}

StbBemop* Create_StbBemop() {
  auto* r = static_cast<StbBemop*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(StbBemop)));
  if (!r) return nullptr;
  Copy_StbBemop(Vorlage_Bauen(), r, 0);
  return r;
}

void Free_StbBemop(StbBemop* record) {
  if (record) QWTFree(__FILE__, __LINE__, "null", record);
}

void Init_StbBemop_Vorlage(StbBemop* record) {
  if (!record) return;
  const int product = CurOb_Application_Number();
  for (const auto& f : Get_StbBemop_Felder())
    Set_StbBemop_Feld_Wert(*record, f, Get_StbBemop_Feld_Vorgabe(f, product));
}

void Copy_StbBemop(StbBemop* source, StbBemop* destination, int mode) {
  if (!source || !destination) return;
  if (mode == 0 || source->bestaetigt == 0) {
    if (mode == 0) source->bestaetigt = 0;
    Init_StbBemop_Vorlage(destination);
  }
  const uint32_t maske = static_cast<uint32_t>(source->bestaetigt);
  destination->bestaetigt = 0;
  destination->kennung = source->kennung;
  for (const auto& f : Get_StbBemop_Felder()) {
    if (f.gruppen == 0 || f.gruppen == BEMOP_GRUPPE_ALLE) continue;
    if (maske == 0 || (f.gruppen & maske) != 0) Copy_StbBemop_Feld(*source, *destination, f);
  }
}

int Check_StbBemop(StbBemop* r, int page_kind) {
  if (!r) return 0;
  const int p = CurOb_Application_Number();

  // 1. Rules for every product.
  if (r->din_alpha < 0.001) {
    // DIN 1045-1, 9.1.6 (2): 0.75 for a lightweight grade, else 0.85.
    int leicht = 0;
    Get_Beton_Guete_Index(r->din_beton_pos, Get_Bemop_Listenart(p), &leicht);
    r->din_alpha = leicht ? DIN_ALPHA_LEICHT : DIN_ALPHA_NORMAL;
  }
  if (r->din_n < 1.0) r->din_n = 1.0;
  if (r->ec_n < 1.0) r->ec_n = 1.0;
  if (r->din_c_vd < 0.001) r->din_c_vd = 3.0;
  if (r->ec_c_vd < 0.001) r->ec_c_vd = 3.0;
  if (!Ist(p, {80, 220})) r->din_buegelwinkel = r->ec_buegelwinkel = 90.0;
  // The wall (product 56) keeps a link steel position beyond its list as read: its data check
  // refuses it by name, and a refused wall is saved as it came.
  if (!Ist(p, {32, 56, 220})) {
    const int n = Get_Buegelstahl_Anzahl(Get_Bemop_Listenart(p), 0);
    if (r->din_buegel_pos > n) r->din_buegel_pos = 2;
    if (r->ec_buegel_pos > n) r->ec_buegel_pos = 2;
  }
  r->din_unbewehrt = r->ec_unbewehrt = 0;
  r->din_brand_option_2 = r->ec_brand_option_2 = 0;
  if (p != 94) r->din_knicknachweis = r->ec_knicknachweis = 0;
  if (!Ist(p, {33, 35})) r->din_brand_option = r->ec_brand_option = 0;
  if (!Ist(p, {32, 33, 35})) {
    r->din_mindestzug = r->ec_mindestzug = 0;
    r->din_brandbemessung = r->ec_brandbemessung = 0;
  }
  if (!Ist(p, {33, 35})) r->din_brand_rohdichte = r->ec_brand_rohdichte = 2300.0;
  const bool schub_option_bleibt =
      Ist(p, {32, 220}) || (Ist(p, {104, 114}) && Ist(page_kind, {-1, 1, 2}));
  if (!schub_option_bleibt) r->din_schub_option = r->ec_schub_option = 0;
  if (p != 56) {
    r->din_wk_2 = r->din_wk;
    r->ec_wk_2 = r->ec_wk;
  }
  if (Get_Bemop_Kriechen() == 0) r->din_kriechen = r->ec_kriechen = 0;

  // 2. Product rules ("when positive": only a value above 0 is replaced).
  auto mindestbew_wenn_positiv = [r](int wert) {
    if (r->din_mindestbew > 0) r->din_mindestbew = wert;
    if (r->ec_mindestbew > 0) r->ec_mindestbew = wert;
  };
  switch (p) {
    case 32:
      r->max_bewgrad = 100.0;
      r->din_brand_genauigkeit = r->ec_brand_genauigkeit = 1;
      break;
    case 33: case 35:
      mindestbew_wenn_positiv(3);
      r->max_bewgrad = 100.0;
      break;
    case 56:
      mindestbew_wenn_positiv(3);
      r->din_plattenstreifen = r->ec_plattenstreifen = 1;
      r->din_rissbreite_dauer = r->ec_rissbreite_dauer = 0;
      break;
    case 58:
      mindestbew_wenn_positiv(2);
      r->max_bewgrad = 100.0;
      r->bew_anordnung = 1;
      break;
    case 84:
      r->din_mindestbew = r->ec_mindestbew = 0;
      for (int32_t* z : {&r->d88_erstriss_zwang, &r->din_erstriss_zwang, &r->ec_erstriss_zwang})
        if (*z <= 2) *z = 1;
      break;
    case 94:
      r->din_schubbemessung = r->ec_schubbemessung = 0;
      mindestbew_wenn_positiv(3);
      r->din_plattenstreifen = r->ec_plattenstreifen = 1;
      r->din_langsam_erhaertend = r->ec_langsam_erhaertend = 0;
      r->din_rissbreite_dauer = r->ec_rissbreite_dauer = 0;
      break;
    case 104:
      mindestbew_wenn_positiv(2);
      break;
    default:
      break;
  }
  if (p == 114) mindestbew_wenn_positiv(2);
  if (Ist(p, {114, 115})) r->d88_rissbreite_last = r->din_rissbreite_last = r->ec_rissbreite_last = 1;

  // 3. Age coefficient at load application: not below the one at crack formation.
  if (r->din_rissbreite_last != 0 && r->din_erstriss_zwang <= 2) r->din_kzt0 = std::max(r->din_kzt0, r->din_kzt);
  if (r->ec_rissbreite_last != 0 && r->ec_erstriss_zwang <= 2) r->ec_kzt0 = std::max(r->ec_kzt0, r->ec_kzt);

  // 4. Material values of both sets from their grades.
  r->ec_alpha = 0.0;
  Material_Auffrischen(r, p, 0);
  Material_Auffrischen(r, p, 1);
  return 0;
}

double* Clamp_Nonnegative(double* value) {
  if (value && *value < 0.0) *value = 0.0;
  return value;
}

double* Clamp_Unit_Interval(double* value) {
  if (value) *value = std::clamp(*value, 0.0, 1.0);
  return value;
}

double* Clamp_Tenth_To_One(double* value) {
  if (value) *value = std::clamp(*value, 0.1, 1.0);
  return value;
}

double* Negate_Positive(double* value) {
  if (value && *value > 0.0) *value = -*value;
  return value;
}
