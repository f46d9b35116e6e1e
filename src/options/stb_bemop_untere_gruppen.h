// The lower groups both concrete check pages share (fire design of beam and column, crack check,
// fatigue, stresses, the deflection shares of DAfStb booklet 240), drawn by one set of functions
// for both standards from the standard's lower set: its page fields as member pointers of
// `StbBemopSeite` and the few texts in which the pages differ. Which product shows which group,
// the groups only one page has and each page's end stay with the page (stb_bemop_ec2_gruppen.h,
// stb_bemop_din_gruppen.h). Each group draws from the row y that the previous one left and
// returns the row at which the next group starts.
//
// Units: durations in minutes, temperatures in °C, edge zones in cm, the density in kg/m³, the
// moisture in %, lengths in m, bar diameters and crack widths in mm, stresses in N/mm², ages in
// days.
#pragma once

#include <span>

#include "options/stb_bemop_gruppen.h"

struct StbBemopUntererSatz {
  using I = int StbBemopSeite::*;
  using D = double StbBemopSeite::*;

  // Fire design.
  I brandbemessung, brand_profil, brand_genauigkeit, brand_oben, brand_unten, brand_links, brand_rechts;
  I brand_leitfaehigkeit, brand_zuschlag, brand_stahlart, brand_iso_randzone, brand_abminderung, brand_widerstand;
  D brand_dauer, brand_feuchte, brand_rohdichte, brand_theta_c, brand_theta_s, brand_theta_so, brand_az, brand_azo;
  D brand_zonen, brand_theta_krit, brand_az_iso, brand_knicklaenge;
  std::span<const char* const> widerstaende;  // the required fire resistances
  ChoiceEntry* widerstand_auswahl;             // the list the choice points at (as many entries)
  const char* knicklaenge_label;               // the column's length in fire, before its index
  const char* knicklaenge_index;

  // Crack check.
  I rissnachweis, rissverfahren, rissbreite_dauer, verbund, rissbreite_last, mindestbew_zwang, erstriss_zwang;
  I induzierung, mindestzug, langsam_erhaertend;
  D ds_1, ds_2, ds_3, ds_4, wk, wk_2, kzt0, kzt;
  const char* rissverfahren_texte[2];  // the standard's two methods (the literature ones follow)
  const char* wk_hinweis[2];     // the note on the combination of the crack width
  const char* verbund_hinweis[2];
  const char* mindestbew_label;

  // Fatigue.
  I ermuedung;
  D dsigma_rsk, dsigma_rskv, t0;
  const char* bezogen_hinweis;  // second line of the note of the relative stress range

  // Stresses.
  I spannungsnachweis, beton_pos, stahl_pos, spannung_vorgabe;
  D fck, fyk, faktor_sigma_c, faktor_sigma_s, zul_sigma_c, zul_sigma_s;

  // Deflection.
  I verformung;
  D verkehrslast_anteil, verkehrslast_grenze_1, verkehrslast_grenze_2;
};

extern const StbBemopUntererSatz STB_UNTERER_SATZ_DIN;  // din_*
extern const StbBemopUntererSatz STB_UNTERER_SATZ_EC;   // ec_*

// Fire design of the beam (32) and the column (33, with its tabulated part); other products
// draw nothing.
int Draw_Stb_Brandbemessung(const StbSeite& s, int y, const StbBemopUntererSatz& u);
// Crack check: method (56, 58), bar diameters, crack widths, load duration, bond, limitation
// from loads and the minimum reinforcement for restraint.
int Draw_Stb_Rissnachweis(const StbSeite& s, int y, const StbBemopUntererSatz& u);
// Fatigue: the group with its stress ranges (`bezogen`: relative to λ_s; `querkraft`: the row
// of the shear reinforcement) and the age at first loading.
int Draw_Stb_Ermuedung(const StbSeite& s, int y, const StbBemopUntererSatz& u, bool bezogen, bool querkraft);
// Stresses (not 94, which switches them off): permissible stresses as factors or values.
int Draw_Stb_Spannungen(const StbSeite& s, int y, const StbBemopUntererSatz& u);
// The beam's deflection group head and the live-load shares of DAfStb booklet 240; returns the
// last row drawn, or with the box off the row of the next group.
int Draw_Stb_Verformung_Heft240(const StbSeite& s, int y, const StbBemopUntererSatz& u, bool* offen);

// Crack-width clamp and the non-negative and unit clamps of the groups' fields (change callbacks).
int Stb_Rissbreite_Grenzen(double* wert);
int Stb_Anteil_Grenzen(double* wert);
// The page's note boxes in the index font: one line, two lines; `links` moves box and text left.
void Stb_Index_Notiz(const StbSeite& s, int y, const char* text, int links = 0);
void Stb_Index_Notiz_2(const StbSeite& s, int y, const char* oben, const char* unten, int links = 0);
