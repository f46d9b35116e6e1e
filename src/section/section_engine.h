// The outer interface of the section engine: the current polygon section with the reference of
// the moments, and the five analysis tasks on it with their result record — the state for given
// edge strains, the strain state for given forces, the load factor of given forces, the scale
// of the reinforcement that carries given forces with the required safety, and the inner lever
// arm of a given plane.
//
// Units: m, strains in mm/m, stresses kN/m², forces kN, moments kNm; angles in degrees at this
// interface. N is positive in tension; moments about the concrete centroid in the results.
#pragma once

#include <cstdint>

#include "section/polygon_objects.h"

inline constexpr int QS_PUNKTWERTE = 256;  // evaluation points of the result record

struct QsZustandsErgebnis {
  double N_ein, My_ein, Mz_ein;  // the given forces (centroidal)
  double N, My, Mz;              // task 5: tensile resultant T and its point (y, z)
  double Lastfaktor;             // task 5: compressive resultant C
  double Druck_y;                // task 5: y of C
  double Ebenenwinkel;           // task 5: z of C
  double Nulllinienwinkel;       // task 5: lever arm between T and C
  double Nulllinie_y;            // task 5: from the most compressed point to the neutral axis
  double Nulllinie_z;            // task 5: from the most compressed to the most stretched point
  double Dehnung_Ursprung;
  double Druckpunkt_y;           // task 5: y of the most compressed point
  double Stahldehnung_min;       // task 5: z of the most compressed point
  double Betondehnung_min;       // task 5: y of the most stretched point
  double Betondehnung_max;       // task 5: z of the most stretched point
  double Stahldehnung_max;
  double Bewehrungsfaktor;
  double reserviert;
  double Schwerpunkt_y, Schwerpunkt_z;
  double Spannung[QS_PUNKTWERTE];
  double Dehnung[QS_PUNKTWERTE];
  std::int32_t reserviert_int[2];
};

// Makes the section current (mode 1: the moments of the tasks are centroidal; any other mode:
// about the origin of the working frame, moved to the concrete centroid by the engine). With
// `reset` a section set before is cleared first. 0 for a null section, else 1. The first three
// arguments are not used.
int Set_Rechenquerschnitt(const char* a, const char* b, int c, Querschnitt* q, int modus, int reset);
// The current section (null when none).
Querschnitt* Get_Rechenquerschnitt();
// Clears the engine state: no section, moments centroidal.
void Reset_Rechenquerschnitt();

// Runs task 1 to 5 on the current section with the six inputs; always 1. A task that fails, a
// task number outside 1..5 and a missing section leave the result record cleared (a load
// factor of 0).
int Calc_Querschnittszustand(int aufgabe, const double eingabe[6], QsZustandsErgebnis* out);
