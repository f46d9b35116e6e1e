// The polygon section of a design record: the record's rectangle, T, I section or circle/ring
// as a polygon section of the section engine, optionally reduced at its faces (the damaged
// zones of the fire design), with design laws from the material set; and the design of one
// combination through the engine's reinforcement-scale task.
//
// Units: the record in cm, MN/m² and per mille; the polygon section in m, kN/m², mm/m. y runs
// across the section, z downwards from the top face.
#pragma once

#include "rcdesign/design_record.h"
#include "rcdesign/section_buildup.h"
#include "section/polygon_objects.h"
#include "section/section_engine.h"
#include "standards/material_set.h"

// Two rings of bars fit the 64 shares of `Stahlgruppen_Anteile`.
static_assert(2 * STB_KREIS_STAEBE <= 64);

// Share of the layer's area per steel group of the last built section, in group order (1.0
// for the two layers of kinds 0 to 2, 1/32 for each bar of a circle).
extern double (&Stahlgruppen_Anteile)[64];

// Prestrain of the laws (`epsV`, mm/m): the concrete's from `BetonDaten::schwinden` (as the section
// kernel's), each steel's from `StahlDaten::vordehnung`; the ninth and tenth material values
// (prestrain curvature and angle) are 0.
// Builds the section (id 1) from the record and its material set with the given law function
// numbers and face reductions r_o (top), r_u (bottom), r_s (each side) in cm; the number of
// steel groups into `stahlgruppen`. Null when the set does not hold exactly one concrete, the
// kind is above 3, or any law or object cannot be made; a partly built section is freed.
Querschnitt* Create_Polygonquerschnitt_Bemessung(const StbBemessungsSatz* satz, const StbMaterialSatz* ms,
                                                 int beton_fkt, double r_o, double r_u, double r_s, int stahl_fkt,
                                                 int* stahlgruppen);

// Design laws by grade: copies of the built-in laws with the design values written in.
Spannungsdehnungslinie* Create_Betongesetz_Bemessung(int neu, int guete, double fcd, double eps_c2, double eps_cu2,
                                                     double vordehnung, double n, double wert9, double wert10, int fkt);
Spannungsdehnungslinie* Create_Stahlgesetz_Bemessung(int neu, int guete, double fyd, double f2, double eps_u,
                                                     double vordehnung, double Es, int fkt);

// Writes the design values of the material set into the laws of every group (steel groups in
// order take the steel records in order; mode 5: the temperature-dependent steel form).
void Set_Querschnitt_Gesetze(const StbMaterialSatz* ms, Querschnitt* q, int beton_fkt, int modus);

// Codes of Calc_Polygonquerschnitt_Bemessung.
enum PolygonBemessungCode {
  POLYGON_BEMESSUNG_OK = 0,
  POLYGON_LASTFAKTOR_NULL = 3,   // load factor below 1e-8
  POLYGON_KEINE_KRAEFTE = 5,
  POLYGON_ENGINE_FEHLER = 6,
  POLYGON_LASTFAKTOR_KLEIN = 7,  // load factor below 0.995
};

// One combination on the current section of the engine: the steel groups get the area values
// (cm² per group, spread over its bars of 1 cm² each), task 4 runs, and the areas are
// multiplied by the scale found.
int Calc_Polygonquerschnitt_Bemessung(double* flaechen, Querschnitt* q, const double eingabe[6],
                                      QsZustandsErgebnis* ergebnis);
