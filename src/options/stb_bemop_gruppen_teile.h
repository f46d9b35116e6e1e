// Rows the groups of the DIN 1045-1 page and of the EN 1992-1-1 page draw alike: the two pages
// lay out these rows the same way and differ only in the page fields they edit (din_* or ec_*),
// the formula mode and a few clause texts, which the callers pass in. Lengths in cm, strengths
// and moduli in MN/m², strains in per mille, angles in degrees.
#pragma once

#include "bemop/grade_lists.h"
#include "options/stb_bemop_gruppen.h"

#include <initializer_list>

// Whether product p is one of `products`.
bool Bemop_Ist(int p, std::initializer_list<int> products);

// ---- Materials ----

// Item callbacks: a typed value kept at or above zero / at or below zero.
int Bemop_Nicht_Negativ(double* wert);
int Bemop_Nicht_Positiv(double* wert);
// The choice entries of a grade list.
void Bemop_Auswahl_Von(const BemopListenEintrag* liste, int n, ChoiceEntry* auswahl);
// One row of a free grade: label with its index, the value, its unit (none if null).
void Bemop_Wertzeile(const StbSeite& s, int y, const char* symbol, const char* index, bool minus, double* wert,
                     const char* format, const char* einheit);

// The values of a free concrete grade and the identity of a pending recompute click.
struct BemopFreierBeton {
  double* fck;
  double* eps_c2;
  double* eps_c2u;
  double* n;
  double* ecm;
  double* fctm;
  double rohdichte;
  int modus;          // formula mode of E_cm and f_ctm
  int* neuberechnen;  // 1 E_cm, 2 f_ctm, 0 none; cleared here
};
// The rows of a free grade from the row a (the row of the field above them), with the recompute
// buttons and the picture; a pending recompute is done first. Returns the next group's row.
int Bemop_Freier_Beton(const StbSeite& s, int a, const BemopFreierBeton& f);

// The creep and shrinkage fields of a page.
struct BemopKriechen {
  double* phi;
  int* phi_berechnen;
  double* m_verhaeltnis;
  double* eps_cs;
  int* eps_cs_berechnen;
  int norm;  // standard code of the sub-forms
};
// φ(∞,t0) with its sub-form, φ_eff of the columns (33, 94) and ε_cs,∞ with its sub-form, below
// the creep check box on row y. Returns the next group's row.
int Bemop_Kriech_Zeilen(const StbSeite& s, int y, int p, double fck, double fcm, const BemopKriechen& f);

// The values of a free steel, with the picture, below the steel row z.
struct BemopFreierStahl {
  double* fyk;
  double* ftk;
  double* eps_su;
  double* es;
};
int Bemop_Freier_Stahl(const StbSeite& s, int z, const BemopFreierStahl& f);

// ---- Bending and shear design ----

constexpr int BEMOP_MINDESTBEW_EINTRAEGE = 4;
// The minimum-reinforcement choice of product 80 or of the other products, in the colour given;
// `auswahl` (BEMOP_MINDESTBEW_EINTRAEGE entries) is the page's own list the item points at.
void Bemop_Mindestbew_Auswahl(const StbSeite& s, int y, bool p80, int farbe, ChoiceEntry* auswahl, int* wert);

// "Schubbewehrung vermeiden" with its warning while set.
void Bemop_Schubbew_Vermeiden(const StbSeite& s, int y, int* wert);

// The lever-arm fields of a page.
struct BemopHebelarm {
  int* hebelarm;
  double* c_vd;
};
// The three radio buttons of the lever arm (32, 56, 58) from row r and "mit c v,D" below them.
void Bemop_Hebelarm_Radios(const StbSeite& s, int r, const BemopHebelarm& f);
// The fixed lever-arm forms (33, 105, 242 per direction; 103, 104, 220) from row r; returns the
// last row, or `letzte` for products without lever-arm rows.
int Bemop_Hebelarm_Fest(const StbSeite& s, int letzte, int p, const BemopHebelarm& f);

// Basic shear reinforcement (33): a value in cm²/m, or bar diameter and spacing; `stab_auswahl`
// (EC2_STABDURCHMESSER_ANZAHL entries) is the page's own bar list the item points at.
struct BemopGrundbewehrung {
  int* vorgabe;   // 0 value, 1 bar and spacing
  int* stab;      // bar-diameter position
  double* wert;   // cm²/m
  double* abstand;  // cm
  ChoiceEntry* stab_auswahl;
};
int Bemop_Grundbewehrung(const StbSeite& s, int r, const BemopGrundbewehrung& f);

// The strut angle rows below `letzte`; returns the last row.
struct BemopStrebenwinkel {
  int* minimiert;
  int* vereinfacht;
  double* winkel;
};
int Bemop_Strebenwinkel(const StbSeite& s, int letzte, int p, const BemopStrebenwinkel& f);
// The reinforcement-angle row below `letzte`; returns the last row.
int Bemop_Bewehrungswinkel(const StbSeite& s, int letzte, double* winkel);

// The construction-joint fields of a page.
struct BemopFuge {
  int* fuge;
  int* oberflaeche;
  int* zug;
  double* breite;
  double* lage;
  ChoiceEntry* oberflaeche_auswahl;  // the page's own list (4 entries) the item points at
};
// The joint check box below `letzte` and, while set, surface (in colour `farbe`), tension, width
// (if `mit_breite`) and the joint's position (32). Returns the last row.
int Bemop_Verbundfuge(const StbSeite& s, int letzte, int p, bool mit_breite, int farbe, const BemopFuge& f);

// The torsion rows (effective wall thickness) below `letzte` with their note; returns the last row.
int Bemop_Torsion(const StbSeite& s, int letzte, double* wanddicke, const char* notiz);
