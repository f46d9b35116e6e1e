// Rows of one section of a surcharge distribution, one `ErddruckBand` per soil layer that the
// section overlaps: the layer's wall friction, the coefficients of the vertical and of the
// horizontal load by the item's coefficient method, the horizontal and vertical ordinates, the
// load-value terms and the citations of the coefficients (DIN 4085:2011 and 2017, the railway
// guideline 836 for the horizontal load of shape 5).
//
// Works only inside a surcharge computation (surcharge_pressure.h), on its working area
// (working_profile.h): the working profile, the working parameter block and the working
// values `Schichtkennwerte`. Depths in m (downwards), ordinates kN/m², angles degrees.
#pragma once

#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"

// Inclinations (tan) of the shares of a surcharge row's e_h on the loading side of layer s under
// a load surface of slope beta (degrees): the active share's tan(α − |δ_a|), the at-rest share's
// tan(α − |δ0|) with the at-rest pressure's own inclination δ0 (DIN 4085 at-rest coefficient of
// the ground slope, limited to φ). Null outputs are skipped.
void Auflast_Neigungen(int ausgabe, double beta, const Bodenschicht& s, double* t_aktiv, double* t_ruhe);
// Whether the rows of a section take a wedge factor of a vertical load (DIN 4085 strip loads,
// the textbook's form) for the item's coefficient method and shape, the band mode and the
// running computation's triangle flag.
bool Auflast_Keilbeiwert(int seite, int verfahren, int verteilung, int band_modus);
// Share of the active pressure in an applied coefficient K = a·K_act + (1 − a)·K_0 on the loading
// side (a the active share): a·K_act/K within [0, 1]; 1 without a coefficient.
double Auflast_Aktiver_Anteil(double K, double K_act, double aktivanteil);

// Triangle flag of the running surcharge computation: the distribution is the triangle of a
// narrow strip or of a strip of limited length (its coefficient is then the wedge factor).
void Set_Auflast_Dreieck(bool dreieck);
bool Get_Auflast_Dreieck();

// Appends, from index n_bisher on, one row per working layer overlapping the section
// [z_anfang, z_ende] and returns the new row count. q_* are the load ordinates before the
// coefficients, h_* the ordinates of the horizontal load, both at the section's ends; beta is
// the ground slope of the load surface; band_modus 2 marks a strip whose band comes from both
// edges. The array must have room for the rows (one per layer of the section).
int Calc_Erddruck_Auflast_Abschnitt(int seite, int verfahren, int verteilung, double z_anfang,
                                    double z_ende, double q_anfang, double q_ende,
                                    double h_anfang, double h_ende, double beta, int band_modus,
                                    int n_schichten, const Bodenschicht* schichten, int n_bisher,
                                    ErddruckBand* baender);
