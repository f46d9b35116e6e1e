// Advanced fire design of a reinforced-concrete section: the temperature field of the section
// under the standard fire (from the profile store or computed), evaluated by the zone method of
// EN 1992-1-2 Annex B.2 (damaged zone az = w·(1 − kc,m/kc(θM)), exponent 1.3 ≈ 4/3 for beams
// and slabs, B.2 (B.12)) or by the 500 °C isotherm method of Annex B.1; and what the section
// design needs for the reduced section: bar temperatures, the damaged cells, the thermal strain
// and curvature of the heated section.
//
// Lengths in cm (polygon sections in m), temperatures in °C, durations in minutes, thermal
// strains in per mille, curvatures in 1/m.
#pragma once

#include "rcchecks/fire_design_record.h"

struct Querschnitt;

// Every input and result to 0, the grid reset, the zone arrays released.
void Init_Brandbemessung(Brandbemessung* b);

// The cell filter: with 1, damaged cells (kind 2) do not count in the sums of
// Calc_Brand_Restquerschnitt, Calc_Brand_Ersatztemperatur and Calc_Brand_Mitteldehnung.
void Set_Brand_Zellfilter(int modus);
void Reset_Brand_Zellfilter();

// 1 after a successful evaluation; 0 when the section kind, exposure or method allows none,
// memory ran out or no zone holds cells; 0 or −1 (cancelled by the user) from the temperature
// computation. Rectangles, circles and rings are evaluated. T and I sections (the design
// record's dimensions) are modelled whole at angle 0, fire on one side heating both sides;
// with fire on a side the zone line runs across the part at its height: a T's narrow part at a
// fifth of its depth from the wide part, an I's web at mid-height, or its face away from the one
// burning face; without fire on a side it runs up the web's axis from the burning face (faces).
// A T needs fire on its top or bottom face, and one as wide as its web is the rectangle (its
// kind becomes 0).
int Calc_Brandbemessung(Brandbemessung* b);

// Turns a point of the section (origin at the centre, or at the top centre when not centred)
// into the model frame of the rotation angle; c = width, d = depth.
void Rotate_Brand_Koordinaten(double* y, double* z, int winkel, int zentriert, double c, double d);

// Temperature at a point of the model frame, interpolated on the grid; 0 outside it. A point
// beyond the last node is mirrored at it (symmetry planes of the model).
double Get_Brand_Punkttemperatur(double y, double z, int anzahl, const Temperaturzelle* zellen);

// The temperature of every bar of the polygon section's steel groups (point groups one bar per
// point, line groups one per line at its midpoint), at most `staebe` of them. The number filled.
int Calc_Brand_Stabtemperaturen(double breite, double tiefe, const Querschnitt* q, int anzahl,
                                const Temperaturzelle* zellen, int winkel, int zentriert, int staebe,
                                double* temperaturen);

// Moves every node of the section by (dy, dz) cm and updates its working coordinates.
void Move_Querschnitt(Querschnitt* q, double dy, double dz);

// Mean thermal strain (‰) and thermal curvature (1/m, direction in degrees) of the counted
// cells, turned back into the section frame. All three 0 for a section without area.
void Calc_Brand_Restquerschnitt(int anzahl, const Temperaturzelle* zellen, int winkel, int zuschlag,
                                double* dehnung, double* kruemmung, double* richtung);

// Equivalent temperature of the mean thermal strain of the counted cells inside the box (the
// lowest temperature in 20 … 1500 °C whose strain reaches the mean, to 0.01 °C); the strain at
// that temperature into `dehnung`. 0 without counted cells.
double Calc_Brand_Ersatztemperatur(int anzahl, const Temperaturzelle* zellen, int zuschlag, double y0, double z0,
                                   double y1, double z1, double* dehnung);

// Mean thermal strain (‰) of the counted cells in their bounding box (with `halb`: the middle
// strip only, across the exposed faces of the angle).
double Calc_Brand_Mitteldehnung(int anzahl, const Temperaturzelle* zellen, int winkel, int zuschlag, int halb);

// Share of a thermal strain in the steel law: −0.002·x for x > 0, else 0.
double Calc_Brand_Dehnungsanteil(double x);
