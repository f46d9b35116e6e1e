// Page state of the reinforced-concrete option pages (see stb_bemop_seite.h). The set fields
// move between record and state through the descriptor table (stb_bemop_fields.h), selected by
// their copy groups; the page forms are then applied per set through one table of member
// pointers for the DIN 1045-1 set and one for the EN 1992-1-1 set.
#include "options/stb_bemop_seite.h"

#include "base/allocation.h"
#include "bemop/bemop_settings.h"
#include "bemop/grade_lists.h"
#include "bemop/stb_bemop_fields.h"
#include "bemop/stb_bemop_kriechen.h"
#include "bemop/stb_bemop_text.h"
#include "options/stb_bemop_teilformen.h"
#include "qwt/shell.h"
#include "standards/steel_grades.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

StbBemopSeite seite;

namespace {

constexpr uint32_t B(int bit) { return 1u << bit; }
// Copy groups of the three sets and of the general part.
constexpr uint32_t GRUPPEN_D88 = B(6) | B(7) | B(8) | B(9);
constexpr uint32_t GRUPPEN_DIN = B(11) | B(12) | B(13) | B(14) | B(15) | B(22) | B(24);
constexpr uint32_t GRUPPEN_EC = B(17) | B(18) | B(19) | B(20) | B(21) | B(23) | B(25);
constexpr uint32_t GRUPPEN_SAETZE = GRUPPEN_D88 | GRUPPEN_DIN | GRUPPEN_EC;
constexpr uint32_t GRUPPE_ALLGEMEIN = B(2), GRUPPE_ACHSEN = B(3), GRUPPE_GRUNDBEW = B(4);

constexpr int SEITENBREITE_MIN = 450;
int Seitenbreite = SEITENBREITE_MIN;
int Seitenbreite_Halb = SEITENBREITE_MIN / 2;
int Seitenbreite_Innen = SEITENBREITE_MIN / 2 - 5;

bool Ist(int p, std::initializer_list<int> products) {
  return std::find(products.begin(), products.end(), p) != products.end();
}

// Products 114 and 115 count as 104 and 105 where the general part is concerned, 35 as 33.
int Allgemein_Produkt(int p) {
  if (p == 115) return 105;
  if (p == 114) return 104;
  if (p == 35) return 33;
  return p;
}

using RI = int32_t StbBemop::*;
using RD = double StbBemop::*;
using SI = int StbBemopSeite::*;
using SD = double StbBemopSeite::*;

// The fields of one standard set that take part in a page form or a page rule.
struct Satz {
  uint32_t gruppen;
  const char* praefix;  // "din_" or "ec_"
  // negated strains
  RD eps_c2, eps_c2u;
  // integers shown as doubles: record field, page variable
  RI t0_r, brand_dauer_r, brand_zonen_r;
  SD t0_s, brand_dauer_s, brand_zonen_s;
  // 1-based fire choices
  RI zuschlag, stahlart, leitfaehigkeit, abminderung;
  RD flanschanteil;
  RI erstriss_zwang;
  SI mindestbew_zwang;
  RI rissverfahren;
  SI phi_berechnen, eps_cs_berechnen;
  RI grundbuegel_gewaehlt;
  RD grundbuegel_2;
  SI grundbuegel_vorgabe;
  RI min_vrdct;
  SI ohne_min_vrdct;
  RD strebenwinkel;
  SI strebenwinkel_minimiert;
  RI brand_ohne_profil;
  SI brand_profil;
  RI brand_seiten;
  SI links, rechts, oben, unten;
  RD brand_az_iso;
  SI iso_randzone;
  RI expo_bewehrung, expo_betonangriff, expo_betonkorrosion;
  SI exposition;
  RD buegelwinkel, wirksamkeit;
  RI mindestbew, schub_option, plattenstreifen, schubbew_vermeiden, ermuedung, buegel_pos;
  RI spannung_vorgabe;
  RD zul_sigma_c, zul_sigma_s, faktor_sigma_c, faktor_sigma_s;
  RD wk, wk_2;
  // material part
  RD rohdichte;
  RI beton_materialdaten, beton_pos, stahl_pos;
  RD fck, n, ecm, fctm, fyk, ftk, eps_su, es;
  RD stahl2_fyk, stahl2_ftk, stahl2_eps_su, stahl2_es;
  // the simplified strut angle ("vereinfacht")
  RI strebenwinkel_art;
};

#define SATZ(P, G)                                                                                           \
  Satz {                                                                                                     \
    G, #P "_", &StbBemop::P##_eps_c2, &StbBemop::P##_eps_c2u, &StbBemop::P##_t0, &StbBemop::P##_brand_dauer, \
        &StbBemop::P##_brand_zonen, &StbBemopSeite::P##_t0, &StbBemopSeite::P##_brand_dauer,                 \
        &StbBemopSeite::P##_brand_zonen, &StbBemop::P##_brand_zuschlag, &StbBemop::P##_brand_stahlart,       \
        &StbBemop::P##_brand_leitfaehigkeit, &StbBemop::P##_brand_abminderung, &StbBemop::P##_flanschanteil, \
        &StbBemop::P##_erstriss_zwang, &StbBemopSeite::P##_mindestbew_zwang, &StbBemop::P##_rissverfahren,   \
        &StbBemopSeite::P##_phi_berechnen, &StbBemopSeite::P##_eps_cs_berechnen, &StbBemop::P##_grundbuegel, \
        &StbBemop::P##_grundbuegel_2, &StbBemopSeite::P##_grundbuegel_vorgabe, &StbBemop::P##_min_vrdct,     \
        &StbBemopSeite::P##_ohne_min_vrdct, &StbBemop::P##_strebenwinkel,                                    \
        &StbBemopSeite::P##_strebenwinkel_minimiert, &StbBemop::P##_brand_ohne_profil,                       \
        &StbBemopSeite::P##_brand_profil, &StbBemop::P##_brand_seiten, &StbBemopSeite::P##_brand_links,      \
        &StbBemopSeite::P##_brand_rechts, &StbBemopSeite::P##_brand_oben, &StbBemopSeite::P##_brand_unten,   \
        &StbBemop::P##_brand_az_iso, &StbBemopSeite::P##_brand_iso_randzone, &StbBemop::P##_expo_bewehrung,  \
        &StbBemop::P##_expo_betonangriff, &StbBemop::P##_expo_betonkorrosion,                                \
        &StbBemopSeite::P##_exposition, &StbBemop::P##_buegelwinkel, &StbBemop::P##_wirksamkeit,             \
        &StbBemop::P##_mindestbew, &StbBemop::P##_schub_option, &StbBemop::P##_plattenstreifen,              \
        &StbBemop::P##_schubbew_vermeiden, &StbBemop::P##_ermuedung, &StbBemop::P##_buegel_pos,              \
        &StbBemop::P##_spannung_vorgabe, &StbBemop::P##_zul_sigma_c, &StbBemop::P##_zul_sigma_s,             \
        &StbBemop::P##_faktor_sigma_c, &StbBemop::P##_faktor_sigma_s, &StbBemop::P##_wk,                     \
        &StbBemop::P##_wk_2, &StbBemop::P##_rohdichte, &StbBemop::P##_beton_materialdaten,                   \
        &StbBemop::P##_beton_pos, &StbBemop::P##_stahl_pos, &StbBemop::P##_fck, &StbBemop::P##_n,            \
        &StbBemop::P##_ecm, &StbBemop::P##_fctm, &StbBemop::P##_fyk, &StbBemop::P##_ftk,                     \
        &StbBemop::P##_eps_su, &StbBemop::P##_es, &StbBemop::P##_stahl2_fyk, &StbBemop::P##_stahl2_ftk,      \
        &StbBemop::P##_stahl2_eps_su, &StbBemop::P##_stahl2_es, &StbBemop::P##_strebenwinkel_art             \
  }

const Satz DIN_SATZ = SATZ(din, GRUPPEN_DIN);
const Satz EC_SATZ = SATZ(ec, GRUPPEN_EC);
#undef SATZ

const Satz& Satz_Von(int code) { return code == BEMOP_SEITE_EC ? EC_SATZ : DIN_SATZ; }

StbBemop& Basis(StbBemopSeite& s) { return s; }

// Copies every field of the groups from one record to another (the page state's own record
// part included); `kennung`, `bestaetigt`, `ec_alpha` and the reserve fields are no set fields.
void Felder_Kopieren(const StbBemop& von, StbBemop& nach, uint32_t gruppen) {
  for (const auto& f : Get_StbBemop_Felder()) {
    if (f.gruppen == 0 || f.gruppen == BEMOP_GRUPPE_ALLE || (f.gruppen & gruppen) == 0) continue;
    if (std::strcmp(f.name, "ec_alpha") == 0) continue;
    Copy_StbBemop_Feld(von, nach, f);
  }
}

bool Erstriss_Angeboten(int p) { return !(p == 242 && Get_Bemop_Stufe() < 2); }

bool Mindestbew_Als_Box(int p) { return Ist(p, {32, 33, 56, 58, 84, 94, 104, 114}); }

bool Schubfuge_Angeboten(int p, int page_kind) {
  return Ist(p, {32, 220}) || (Ist(p, {104, 114}) && Ist(page_kind, {-1, 1, 2}));
}

// The permissible stresses and their factors as the pages show both (strengths of the grade at
// the page's position, or the page's own fck / fyk for a free grade).
void Spannungen_Laden(const Satz& s, int art) {
  const double fc = Get_Beton_Fck_Druck(seite.*s.beton_pos, seite.*s.fck, art);  // negative
  const double fy = Get_Stahl_Fyk_Pos(seite.*s.stahl_pos, seite.*s.fyk, art);
  if (seite.*s.spannung_vorgabe == 1) {
    seite.*s.zul_sigma_c = fc * (seite.*s.faktor_sigma_c);
    seite.*s.zul_sigma_s = fy * (seite.*s.faktor_sigma_s);
  } else {
    // A strength of 0 (a free grade without values) leaves the factor as it was.
    if (std::fabs(fc) > 1e-9) seite.*s.faktor_sigma_c = seite.*s.zul_sigma_c / fc;
    if (std::fabs(fy) > 1e-9) seite.*s.faktor_sigma_s = seite.*s.zul_sigma_s / fy;
  }
}

// Fills one standard set of the page state from a record in the page forms.
void Satz_Laden(const StbBemop& r, const Satz& s, int page_kind, int p) {
  Felder_Kopieren(r, Basis(seite), s.gruppen);
  const int art = Get_Bemop_Listenart(p);
  seite.*s.eps_c2 = -(r.*s.eps_c2);
  seite.*s.eps_c2u = -(r.*s.eps_c2u);
  seite.*s.t0_s = r.*s.t0_r;
  seite.*s.brand_dauer_s = r.*s.brand_dauer_r;
  seite.*s.brand_zonen_s = r.*s.brand_zonen_r;
  for (RI f : {s.zuschlag, s.stahlart, s.leitfaehigkeit, s.abminderung}) seite.*f = r.*f + 1;
  seite.*s.flanschanteil = r.*s.flanschanteil * 100.0;
  seite.*s.erstriss_zwang = std::clamp(r.*s.erstriss_zwang, 1, 2);
  seite.*s.mindestbew_zwang = (r.*s.erstriss_zwang < 3 && Erstriss_Angeboten(p)) ? 1 : 0;
  const int verfahren = r.*s.rissverfahren;
  seite.*s.rissverfahren = verfahren == 1 ? 0 : verfahren == 4 ? 1 : verfahren;
  seite.*s.phi_berechnen = 0;
  seite.*s.eps_cs_berechnen = 0;
  seite.*s.grundbuegel_vorgabe = r.*s.grundbuegel_2 > 0.001 ? 1 : 0;
  seite.*s.ohne_min_vrdct = r.*s.min_vrdct ? 0 : 1;
  // "minimiert" and "vereinfacht" exclude each other (the page of product 32 has no
  // "vereinfacht"): a given angle (0.1° or more) wins over the simplified one, the simplified one
  // over "minimiert", as the design takes them.
  const bool winkel_gegeben = r.*s.strebenwinkel >= 0.1;
  if (winkel_gegeben && p != 32) seite.*s.strebenwinkel_art = 0;
  seite.*s.strebenwinkel_minimiert = !winkel_gegeben && !(p != 32 && seite.*s.strebenwinkel_art) ? 1 : 0;
  seite.*s.brand_profil = r.*s.brand_ohne_profil ? 0 : 1;
  const int seiten = r.*s.brand_seiten;
  seite.*s.links = (seiten & 1) ? 1 : 0;
  seite.*s.rechts = (seiten & 2) ? 1 : 0;
  seite.*s.oben = (seiten & 4) ? 1 : 0;
  seite.*s.unten = (seiten & 8) ? 1 : 0;
  seite.*s.iso_randzone = r.*s.brand_az_iso > 0.01 ? 1 : 0;
  seite.*s.exposition = r.*s.expo_bewehrung > 0 ? 1 : 0;
  seite.*s.expo_bewehrung = std::max(r.*s.expo_bewehrung - 1, 0);
  seite.*s.expo_betonangriff = r.*s.expo_betonangriff == 0 ? 10 : r.*s.expo_betonangriff - 1;
  seite.*s.expo_betonkorrosion = r.*s.expo_betonkorrosion == 0 ? 4 : r.*s.expo_betonkorrosion - 1;

  // Product rules of the shown values.
  if (!Ist(p, {80, 32, 220})) seite.*s.buegelwinkel = 90.0;
  if (!Ist(page_kind, {4, 5})) seite.*s.wirksamkeit = 1.0;
  if (Mindestbew_Als_Box(p)) seite.*s.mindestbew = r.*s.mindestbew > 0 ? 1 : 0;
  if (!Schubfuge_Angeboten(p, page_kind)) seite.*s.schub_option = 0;
  if (p == 80) seite.*s.plattenstreifen = r.*s.plattenstreifen ? 0 : 1;
  if (!Ist(p, {80, 32, 220})) seite.*s.schubbew_vermeiden = 0;
  if (p == 84) seite.*s.ermuedung = 0;
  const bool buegel_frei_lassen = Ist(p, {32, 220}) && Get_Bemop_Stufe() >= 2;
  if (!buegel_frei_lassen && seite.*s.buegel_pos > Get_Buegelstahl_Frei_Pos(art, 0)) seite.*s.buegel_pos = 2;
  Spannungen_Laden(s, art);
}

void D88_Laden(const StbBemop& r, int p) {
  Felder_Kopieren(r, Basis(seite), GRUPPEN_D88);
  seite.d88_erstriss_zwang = std::clamp(r.d88_erstriss_zwang, 1, 2);
  seite.d88_mindestbew_zwang = (r.d88_erstriss_zwang < 3 && Erstriss_Angeboten(p)) ? 1 : 0;
  seite.d88_riss_option = r.d88_riss_option - 1;
  seite.d88_schubdeckung_an = (r.d88_schubdeckung == 1 || r.d88_schubdeckung == 2) ? 1 : 0;
  seite.d88_schubdeckung = r.d88_schubdeckung == 2 ? 1 : 2;
}

void Allgemein_Laden(const StbBemop& r, int page_kind, int p) {
  seite.bemessen = r.bemessen;
  const int a = Allgemein_Produkt(p);
  if (Ist(page_kind, {4, 5})) {
    seite.achsabstand_1 = r.achsabstand_1;
    seite.grundbew_1 = r.grundbew_1;
    seite.asq0 = r.asq0;
    seite.max_bewgrad = r.max_bewgrad;
    seite.querbewehrung = r.querbewehrung;
    seite.wendel_dw = r.wendel_dw;
    seite.wendel_dsw = r.wendel_dsw;
    seite.wendel_sw = r.wendel_sw;
    seite.wendel_sk = r.wendel_sk;
    seite.bew_anordnung = 1;
    seite.achsabstand_3 = 0.0;
    seite.grundbew_3 = 0.0;
  } else if (Ist(a, {56, 105, 242})) {
    seite.achsabstand_1 = r.achsabstand_1;
    seite.achsabstand_2 = r.achsabstand_2;
    seite.achsabstand_3 = r.achsabstand_3;
    seite.achsabstand_4 = r.achsabstand_4;
    seite.grundbew_1 = r.grundbew_1;
    seite.grundbew_2 = r.grundbew_2;
    seite.grundbew_3 = r.grundbew_3;
    seite.grundbew_4 = r.grundbew_4;
    seite.asq0 = r.asq0;
    seite.max_bewgrad = r.max_bewgrad;
    seite.querbewehrung = r.querbewehrung;
    seite.querbew_faktor = r.querbew_faktor;
    seite.beff = r.beff;
    seite.beff_ende = r.beff + r.beff_zuwachs;
    seite.gevoutet = r.beff_zuwachs != 0.0 ? 1 : 0;
    seite.bew_anordnung = r.bew_anordnung;
  } else if (Ist(a, {32, 33, 84})) {
    // nothing beyond the design switch
  } else {
    seite.achsabstand_1 = r.achsabstand_1;
    seite.achsabstand_3 = r.achsabstand_3;
    seite.grundbew_1 = r.grundbew_1;
    seite.grundbew_3 = r.grundbew_3;
    seite.asq0 = r.asq0;
    seite.max_bewgrad = r.max_bewgrad;
    seite.bew_anordnung = r.bew_anordnung;
    seite.querbewehrung = 0;
  }
  seite.materialdaten = 0;
  seite.materialdaten_beton_pos = -1;
}

// The page set in record form, written into w (which holds the record's present values):
// page forms turned back and the store rules applied.
void Satz_Zurueck(const StbBemop& r, StbBemop& w, const Satz& s, int p) {
  const int art = Get_Bemop_Listenart(p);
  Felder_Kopieren(Basis(seite), w, s.gruppen);
  w.*s.t0_r = static_cast<int32_t>(std::lround(seite.*s.t0_s));
  w.*s.brand_dauer_r = static_cast<int32_t>(std::lround(seite.*s.brand_dauer_s));
  w.*s.brand_zonen_r = static_cast<int32_t>(std::lround(seite.*s.brand_zonen_s));
  for (RI f : {s.zuschlag, s.stahlart, s.leitfaehigkeit, s.abminderung}) w.*f = seite.*f - 1;
  w.*s.flanschanteil = seite.*s.flanschanteil / 100.0;
  if (!(seite.*s.mindestbew_zwang)) w.*s.erstriss_zwang = 3;
  const int verfahren = seite.*s.rissverfahren;
  w.*s.rissverfahren = verfahren == 0 ? 1 : verfahren == 1 ? 4 : verfahren;
  w.*s.min_vrdct = seite.*s.ohne_min_vrdct ? 0 : 1;
  w.*s.brand_ohne_profil = seite.*s.brand_profil ? 0 : 1;
  w.*s.brand_seiten = (seite.*s.links ? 1 : 0) | (seite.*s.rechts ? 2 : 0) | (seite.*s.oben ? 4 : 0) |
                      (seite.*s.unten ? 8 : 0);
  // Switches that live in a value: the stored value must show the same switch at the next load.
  if (seite.*s.strebenwinkel_minimiert || (p != 32 && seite.*s.strebenwinkel_art)) w.*s.strebenwinkel = 0.0;
  if (!(seite.*s.iso_randzone)) w.*s.brand_az_iso = 0.0;
  if (!(seite.*s.grundbuegel_vorgabe)) w.*s.grundbuegel_2 = 0.0;
  if (seite.*s.exposition) {
    w.*s.expo_bewehrung = seite.*s.expo_bewehrung + 1;
    w.*s.expo_betonangriff = seite.*s.expo_betonangriff == 10 ? 0 : seite.*s.expo_betonangriff + 1;
    w.*s.expo_betonkorrosion = seite.*s.expo_betonkorrosion == 4 ? 0 : seite.*s.expo_betonkorrosion + 1;
  } else {
    w.*s.expo_bewehrung = 0;
    w.*s.expo_betonangriff = r.*s.expo_betonangriff;
    w.*s.expo_betonkorrosion = r.*s.expo_betonkorrosion;
  }
  if (p == 80) w.*s.plattenstreifen = seite.*s.plattenstreifen ? 0 : 1;

  // Material values only for the free grade; otherwise Check_StbBemop fills them.
  if (seite.*s.beton_pos == Get_Beton_Frei_Pos(art)) {
    w.*s.eps_c2 = -(seite.*s.eps_c2);
    w.*s.eps_c2u = -(seite.*s.eps_c2u);
  } else {
    for (RD f : {s.fck, s.eps_c2, s.eps_c2u, s.n, s.ecm, s.fctm}) w.*f = r.*f;
  }
  if (seite.*s.stahl_pos != Get_Stahl_Frei_Pos(art, 0))
    for (RD f : {s.fyk, s.ftk, s.eps_su, s.es}) w.*f = r.*f;
  // Stirrups: a grade beyond the free one is taken as "wie Längsbew.", which takes the values
  // of the longitudinal steel.
  int buegel = Get_Stahl_Guete_Index(w.*s.buegel_pos, art);
  if (buegel > STAHL_GUETE_FREI) {
    w.*s.buegel_pos = Get_Buegelstahl_Frei_Pos(art, 0);
    buegel = STAHL_GUETE_FREI;
  }
  if (buegel == STAHL_GUETE_FREI) {
    w.*s.stahl2_fyk = w.*s.fyk;
    w.*s.stahl2_ftk = w.*s.ftk;
    w.*s.stahl2_eps_su = w.*s.eps_su;
    w.*s.stahl2_es = w.*s.es;
  }
  if (!Ist(p, {80, 32, 220})) w.*s.buegelwinkel = 90.0;
  // The wall (56) edits both crack widths (outer face w_k,2, inner face w_k): its second value
  // is the user's own; every other product keeps it equal to w_k.
  if (p != 56) w.*s.wk_2 = seite.*s.wk;
}

void D88_Zurueck(StbBemop& w) {
  Felder_Kopieren(Basis(seite), w, GRUPPEN_D88);
  if (!seite.d88_mindestbew_zwang) w.d88_erstriss_zwang = 3;
  w.d88_riss_option = seite.d88_riss_option + 1;
  w.d88_schubdeckung = !seite.d88_schubdeckung_an ? 0 : seite.d88_schubdeckung == 2 ? 1 : 2;
}

void Allgemein_Zurueck(StbBemop& r, uint32_t gruppen, int page_kind, int p) {
  const bool allgemein = gruppen & GRUPPE_ALLGEMEIN, achsen = gruppen & GRUPPE_ACHSEN,
             grundbew = gruppen & GRUPPE_GRUNDBEW;
  const int a = Allgemein_Produkt(p);
  if (allgemein) {
    r.bemessen = seite.bemessen;
    r.max_bewgrad = seite.max_bewgrad;
  }
  if (Ist(page_kind, {4, 5})) {
    if (allgemein) {
      r.querbewehrung = seite.querbewehrung;
      r.wendel_dw = seite.wendel_dw;
      r.wendel_dsw = seite.wendel_dsw;
      r.wendel_sw = seite.wendel_sw;
      r.wendel_sk = seite.wendel_sk;
      r.bew_anordnung = 1;
    }
    if (achsen) {
      r.achsabstand_1 = seite.achsabstand_1;
      r.achsabstand_2 = r.achsabstand_3 = r.achsabstand_4 = 0.0;
    }
    if (grundbew) {
      r.grundbew_1 = seite.grundbew_1;
      r.asq0 = seite.asq0;
      r.grundbew_2 = r.grundbew_3 = r.grundbew_4 = 0.0;
    }
  } else if (Ist(a, {56, 105, 242})) {
    if (allgemein) {
      r.bew_anordnung = seite.bew_anordnung;
      r.beff = seite.beff;
      r.beff_zuwachs = seite.gevoutet ? seite.beff_ende - seite.beff : 0.0;
      if (p == 56) {
        r.querbewehrung = seite.querbewehrung;
        r.querbew_faktor = seite.querbew_faktor;
      }
    }
    if (achsen) {
      r.achsabstand_1 = seite.achsabstand_1;
      r.achsabstand_2 = seite.achsabstand_2;
      r.achsabstand_3 = seite.achsabstand_3;
      r.achsabstand_4 = seite.achsabstand_4;
    }
    if (grundbew) {
      r.grundbew_1 = seite.grundbew_1;
      r.grundbew_2 = seite.grundbew_2;
      r.grundbew_3 = seite.grundbew_3;
      r.grundbew_4 = seite.grundbew_4;
      r.asq0 = seite.asq0;
    }
  } else if (Ist(a, {33, 84})) {
    // nothing beyond the design switch and the maximum ratio
  } else {
    if (allgemein) r.bew_anordnung = seite.bew_anordnung;
    if (achsen) {
      r.achsabstand_1 = seite.achsabstand_1;
      r.achsabstand_3 = seite.achsabstand_3;
      r.achsabstand_2 = r.achsabstand_4 = 0.0;
    }
    if (grundbew) {
      r.grundbew_1 = seite.grundbew_1;
      r.grundbew_3 = seite.grundbew_3;
      r.asq0 = seite.asq0;
      r.grundbew_2 = r.grundbew_4 = 0.0;
    }
  }
}

// Name of the EN 1992-1-1 twin of a DIN 1045-1 field; empty when it has none or when the
// conversion treats it by a rule of its own (l_col,fi and l_0,fi).
std::string Ec_Zwilling(const char* din_name) {
  std::string n = din_name;
  if (n.rfind("din_", 0) != 0 || n == "din_lcolfi") return {};
  if (n == "din_schlankheit_alpha") return "ec_schlankheit_k";
  std::string ec = "ec_" + n.substr(4);
  return Find_StbBemop_Feld(ec.c_str()) >= 0 ? ec : std::string{};
}

// Calls f(din field, ec field) for every twin pair of the two sets.
template <class F>
void Fuer_Zwillinge(F f) {
  const auto felder = Get_StbBemop_Felder();
  for (const auto& d : felder) {
    const std::string ec = Ec_Zwilling(d.name);
    if (ec.empty()) continue;
    f(d, felder[static_cast<std::size_t>(Find_StbBemop_Feld(ec.c_str()))]);
  }
}

// True for the twin fields a conversion leaves alone in the target set: the material part and
// the strut-angle kind; the joint tension only towards EN 1992-1-1.
bool Nicht_Konvertiert(const char* din_name, int to) {
  static constexpr const char* MATERIAL[] = {
      "din_rohdichte", "din_beton_materialdaten", "din_beton_pos", "din_stahl_pos", "din_buegel_pos",
      "din_fck", "din_alpha", "din_eps_c2", "din_eps_c2u", "din_n", "din_ecm", "din_fctm", "din_fyk",
      "din_ftk", "din_eps_su", "din_es", "din_stahl2_fyk", "din_stahl2_ftk", "din_stahl2_eps_su",
      "din_stahl2_es", "din_strebenwinkel_art"};
  for (const char* m : MATERIAL)
    if (std::strcmp(m, din_name) == 0) return true;
  return to == BEMOP_SEITE_EC && std::strcmp(din_name, "din_fuge_zug") == 0;
}

}  // namespace

void Load_StbBemop_Page(StbBemop* record, int page_kind) {
  if (!record) return;
  Check_StbBemop(record, page_kind);
  const int p = CurOb_Application_Number();
  Allgemein_Laden(*record, page_kind, p);
  D88_Laden(*record, p);
  Satz_Laden(*record, DIN_SATZ, page_kind, p);
  Satz_Laden(*record, EC_SATZ, page_kind, p);
}

int Store_StbBemop_Page(StbBemop* record, int page_kind) {
  if (!record) return 0;
  const int p = CurOb_Application_Number();
  uint32_t gruppen = static_cast<uint32_t>(record->bestaetigt);
  if (gruppen == 0) {
    gruppen = GRUPPE_ALLGEMEIN | GRUPPE_ACHSEN | GRUPPE_GRUNDBEW;
    const int normen = Get_Bemop_Normen();
    if (normen & BEMOP_NORM_DIN1045_88) gruppen |= GRUPPEN_D88;
    if (normen & BEMOP_NORM_DIN1045_1) gruppen |= GRUPPEN_DIN;
    if (normen & BEMOP_NORM_EC2) gruppen |= GRUPPEN_EC;
  }
  StbBemop w = *record;
  D88_Zurueck(w);
  Satz_Zurueck(*record, w, DIN_SATZ, p);
  Satz_Zurueck(*record, w, EC_SATZ, p);
  Felder_Kopieren(w, *record, gruppen & GRUPPEN_SAETZE);
  Allgemein_Zurueck(*record, gruppen, page_kind, p);
  for (const int code : {BEMOP_SEITE_DIN, BEMOP_SEITE_EC}) {
    const Satz& s = Satz_Von(code);
    Get_Kriech_Berechnen_Gesichert(code) = {seite.*s.phi_berechnen, seite.*s.eps_cs_berechnen};
  }
  // As the saved block reads back: the reader takes each double as written, then checks.
  Round_StbBemop_As_Written(record);
  return Check_StbBemop(record, page_kind);
}

int Convert_StbBemop_Page_Norm(int from, int to, int page_kind) {
  const auto gueltig = [](int c) { return c == BEMOP_SEITE_DIN || c == BEMOP_SEITE_EC; };
  if (!gueltig(from) || !gueltig(to)) return 0;
  if (from == to) return 1;
  auto* scratch = static_cast<StbBemop*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(StbBemop)));
  if (!scratch) return 0;
  const int p = CurOb_Application_Number();
  Store_StbBemop_Page(scratch, page_kind);

  StbBemop& t = *scratch;
  if (from == BEMOP_SEITE_EC) {
    // The EN 1992-1-1 values into their DIN 1045-1 twins: l_col,fi = 2 l_0,fi.
    Fuer_Zwillinge([&](const StbBemopFeld& d, const StbBemopFeld& e) {
      Set_StbBemop_Feld_Wert(t, d, Get_StbBemop_Feld_Wert(t, e));
    });
    t.din_lcolfi = 2.0 * t.ec_l0fi;
  } else {
    Fuer_Zwillinge([&](const StbBemopFeld& d, const StbBemopFeld& e) {
      Set_StbBemop_Feld_Wert(t, e, Get_StbBemop_Feld_Wert(t, d));
    });
    t.ec_l0fi = t.din_lcolfi / 2.0;
  }
  // The fields the conversion leaves alone keep the target set's page values (in record form).
  const Satz& ziel = Satz_Von(to);
  const Satz& quelle = Satz_Von(from);
  Fuer_Zwillinge([&](const StbBemopFeld& d, const StbBemopFeld& e) {
    if (!Nicht_Konvertiert(d.name, to)) return;
    const StbBemopFeld& z = to == BEMOP_SEITE_EC ? e : d;
    Copy_StbBemop_Feld(Basis(seite), t, z);
  });
  t.*ziel.eps_c2 = -(seite.*ziel.eps_c2);
  t.*ziel.eps_c2u = -(seite.*ziel.eps_c2u);
  if (to == BEMOP_SEITE_DIN) t.din_alpha = seite.din_alpha;
  if (p != 56) t.*ziel.wk_2 = t.*quelle.wk;  // the wall's outer-face value moves as its twin
  const KriechBerechnenGesichert gesichert = Get_Kriech_Berechnen_Gesichert(from);
  Satz_Laden(t, ziel, page_kind, p);
  seite.*ziel.phi_berechnen = gesichert.phi;
  seite.*ziel.eps_cs_berechnen = gesichert.eps_cs;
  Free_StbBemop(scratch);
  return 1;
}

int Copy_StbBemop_Page_Werte(int from, int to) {
  const auto gueltig = [](int c) { return c == BEMOP_SEITE_DIN || c == BEMOP_SEITE_EC; };
  if (!gueltig(from) || !gueltig(to)) return 0;
  auto* scratch = static_cast<StbBemop*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(StbBemop)));
  if (!scratch) return 0;
  const Satz& q = Satz_Von(from);
  const Satz& z = Satz_Von(to);
  // Through the scratch record, so that equal codes copy a set onto itself unchanged.
  StbBemop& t = *scratch;
  for (RD f : {q.rohdichte, q.fck, q.eps_c2, q.eps_c2u, q.n, q.ecm, q.fctm, q.fyk, q.ftk, q.eps_su, q.es})
    t.*f = seite.*f;
  for (RI f : {q.beton_materialdaten, q.beton_pos, q.stahl_pos, q.buegel_pos}) t.*f = seite.*f;
  const RD dq[] = {q.rohdichte, q.fck, q.eps_c2, q.eps_c2u, q.n, q.ecm, q.fctm, q.fyk, q.ftk, q.eps_su, q.es};
  const RD dz[] = {z.rohdichte, z.fck, z.eps_c2, z.eps_c2u, z.n, z.ecm, z.fctm, z.fyk, z.ftk, z.eps_su, z.es};
  for (std::size_t i = 0; i < std::size(dq); ++i) seite.*dz[i] = t.*dq[i];
  const RI iq[] = {q.beton_materialdaten, q.beton_pos, q.stahl_pos, q.buegel_pos};
  const RI iz[] = {z.beton_materialdaten, z.beton_pos, z.stahl_pos, z.buegel_pos};
  for (std::size_t i = 0; i < std::size(iq); ++i) seite.*iz[i] = t.*iq[i];
  // α exists in the DIN 1045-1 set only; from EN 1992-1-1 it becomes 0 (the check makes 0.85, or
  // 0.75 beside a lightweight grade).
  if (to == BEMOP_SEITE_DIN && from == BEMOP_SEITE_EC) seite.din_alpha = 0.0;
  Free_StbBemop(scratch);
  return 1;
}

void Set_StbBemop_Seitenbreite(int width) {
  if (width > SEITENBREITE_MIN) Seitenbreite = width;
  Seitenbreite_Halb = width / 2;
  Seitenbreite_Innen = width / 2 - 5;
}

int Get_StbBemop_Seitenbreite() { return Seitenbreite; }
int Get_StbBemop_Seitenbreite_Halb() { return Seitenbreite_Halb; }
int Get_StbBemop_Seitenbreite_Innen() { return Seitenbreite_Innen; }

void Reset_StbBemop_Seite() {
  seite = StbBemopSeite{};
  Seitenbreite = SEITENBREITE_MIN;
  Seitenbreite_Halb = SEITENBREITE_MIN / 2;
  Seitenbreite_Innen = SEITENBREITE_MIN / 2 - 5;
  Reset_Kriech_Teilform();
}
