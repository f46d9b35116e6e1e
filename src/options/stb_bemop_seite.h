// Page state of the reinforced-concrete option pages (`StbBemopSeite`): one process-wide set
// of variables, `seite`, that holds every option of a `StbBemop` in the form the fields of the
// general page, the EN 1992-1-1 page and the DIN 1045-1 page edit, plus the pages' own switches.
//
// A variable that mirrors a record field has the field's name (`seite.din_fck` for `din_fck`);
// the state derives from `StbBemop` for that. Page forms differ from the record where the page
// shows a value otherwise: compressive strains positive, some ints as doubles, 1-based fire
// choices, the flange share in percent, the crack method as a choice index, boxes for values.
// Load fills the state from a record (after Check_StbBemop), Store writes it back group by group
// (the copy groups of stb_bemop_fields.h) and completes the record with Check_StbBemop. The two
// standard sets of the state can be converted into each other (DIN 1045-1 code 1, EN 1992-1-1
// code 4); the material part moves with Copy_StbBemop_Page_Werte.
//
// Units as in stb_bemop.h; `seite.din_flanschanteil` in percent; strains in per mille.
#pragma once

#include "bemop/stb_bemop.h"
#include "standards/norm_codes.h"

// Standard codes of the page sets: BEMOP_SEITE_DIN, BEMOP_SEITE_EC (standards/norm_codes.h).

struct StbBemopSeite : StbBemop {
  // Integers the pages edit as numbers (they hide the record's int fields of the same name).
  double din_t0 = 28, ec_t0 = 28;
  double din_brand_dauer = 90, ec_brand_dauer = 90;
  double din_brand_zonen = 10, ec_brand_zonen = 10;

  // Page-only switches, per set.
  int d88_schubdeckung_an = 0;
  int din_phi_berechnen = 0, ec_phi_berechnen = 0;
  int din_eps_cs_berechnen = 0, ec_eps_cs_berechnen = 0;
  int d88_mindestbew_zwang = 0, din_mindestbew_zwang = 0, ec_mindestbew_zwang = 0;
  int din_grundbuegel_vorgabe = 0, ec_grundbuegel_vorgabe = 0;
  int din_ohne_min_vrdct = 0, ec_ohne_min_vrdct = 0;
  int din_strebenwinkel_minimiert = 0, ec_strebenwinkel_minimiert = 0;
  int din_brand_profil = 1, ec_brand_profil = 1;
  int din_brand_links = 1, din_brand_rechts = 1, din_brand_oben = 1, din_brand_unten = 1;
  int ec_brand_links = 1, ec_brand_rechts = 1, ec_brand_oben = 1, ec_brand_unten = 1;
  int din_brand_iso_randzone = 0, ec_brand_iso_randzone = 0;
  int din_exposition = 0, ec_exposition = 0;

  // General page.
  double beff_ende = 0.0;
  int gevoutet = 0;
  // Material data of the member that prescribe a concrete grade (none in this system).
  int materialdaten = 0;
  int materialdaten_beton_pos = -1;
  double materialdaten_rohdichte = 0.0;  // kg/m³
  // (The compute boxes as Store left them: Get_Kriech_Berechnen_Gesichert,
  // bemop/stb_bemop_kriechen.h.)
};

// The one page state of the process.
extern StbBemopSeite seite;

// Runs Check_StbBemop (record, page kind) and fills the page state from the record; the
// compute boxes start at 0. A null record changes nothing.
void Load_StbBemop_Page(StbBemop* record, int page_kind);
// Writes the page state into the record (the groups of its mask `bestaetigt`, or with mask 0
// the general fields and the sets of the offered standards), stores the compute boxes of both
// sets (Get_Kriech_Berechnen_Gesichert), takes each double as its saved block reads back
// (Round_StbBemop_As_Written) and completes the record with Check_StbBemop; its result (0). A null record gives 0 and changes nothing.
int Store_StbBemop_Page(StbBemop* record, int page_kind);
// Fills the page set `to` from the page set `from` through a scratch record (material part
// excluded). 1 done (equal codes: nothing to do); 0 for a code other than 1 and 4 or when the
// scratch record cannot be allocated, the state unchanged.
int Convert_StbBemop_Page_Norm(int from, int to, int page_kind);
// Copies the material part (density, grades, concrete and steel values) of one page set into
// the other. 1 done (also for equal codes); 0 for other codes or without scratch memory.
int Copy_StbBemop_Page_Werte(int from, int to);

// Page width: `width` when above 450 (else it stays); the half widths from `width` always.
void Set_StbBemop_Seitenbreite(int width);
int Get_StbBemop_Seitenbreite();      // initially 450
int Get_StbBemop_Seitenbreite_Halb();  // initially 225
int Get_StbBemop_Seitenbreite_Innen(); // half - 5, initially 220

// The page state, the page width, the creep sub-form's inputs and the stored compute boxes back
// to their initial values.
void Reset_StbBemop_Seite();
