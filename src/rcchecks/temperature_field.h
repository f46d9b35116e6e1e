// Temperature field of a concrete section exposed to the standard fire (ISO 834 / EN 1991-1-2
// 3.2.1) on some of its faces: two-dimensional transient heat conduction on a regular grid of
// nodes with the temperature-dependent density, specific heat and conductivity of EN 1992-1-2
// 3.3 (ENV 1992-1-2 for older inputs), convection and radiation to the fire gas, and a time
// step that keeps the explicit scheme stable. A progress box shows the time; Escape asks
// whether to cancel.
//
// Units: lengths in cm, temperatures in °C, time in minutes, density kg/m³, specific heat
// J/kgK, conductivity W/mK, heat transfer coefficient W/m²K.
#pragma once

#include "rcchecks/fire_design_record.h"

// Largest node count of a grid; a finer grid is refused before anything is allocated.
inline constexpr long long TEMPERATUR_MAX_KNOTEN = 2000000;

struct Temperaturrechnung {
  int querschnitt = 0;           // 0 rectangle, 1 circle or ring, 2 T, 3 I (flanges top and bottom)
  double abmessung[6] = {};      // rectangle width, height; circle outer, inner diameter; T and I
                                 // as the design record gives them: total depth, (top) flange
                                 // depth, bottom flange depth (I), web width, (top) flange width,
                                 // bottom flange width (I). The parts are centred on the widest;
                                 // the lateral ends of a T's flange wider than its web exchange
                                 // no heat (a strip of a wider slab).
  int teilung_quer = 0, teilung_laengs = 0;  // divisions across and along
  int brandseiten = 0;           // BrandSeite bits
  int lambda_oben = 0;           // upper-limit flag of the conductivity
  int zuschlag = 0;              // 0 siliceous, 1 calcareous, 2 lightweight
  int gesetz = 0;                // 0 EN 1992-1-2, 1 and 2 ENV 1992-1-2
  double feuchte = 1.5;          // per cent by weight
  double dauer = 30.0;           // min
  double theta0 = 20.0;          // initial and ambient temperature
  double rohdichte = 2300.0;     // ρ at 20 °C
  double alpha_c = 25.0;         // EN 1991-1-2 3.2.1: αc of the standard fire
  double emissivitaet = 0.7;     // EN 1992-1-2 2.2: εm of concrete
  int schalter = 1;              // not read by the computation
  int lambda_modus = 0;          // 1: upper or lower limit by lambda_oben; else interpolated
  double lambda_faktor = 0;      // 0 lower limit, 1 upper limit
  // Results.
  int zustand = 0;               // 2 after a computation
  int anzahl = 0;
  Temperaturzelle* zellen = nullptr;  // owned
  double dy = 0, dz = 0;         // node spacing across and along (cm)
  double letzter_zeitschritt = 0;     // min
};

// Defaults as above; the node array is released.
void Init_Temperaturrechnung(Temperaturrechnung* r);

// 1 when the field was computed to the duration (nodes and spacings in the record), 0 on
// invalid input, a grid beyond TEMPERATUR_MAX_KNOTEN, lack of memory or a time step below
// 0.0001 min, −1 when the user cancelled. A duration of 0 or less leaves every node at θ0.
int Calc_Temperaturprofil(Temperaturrechnung* r);

// The progress box of the computation ("Bitte etwas Geduld ....") with its text line, through
// the calculation's progress hooks (the screen's box in the window, the log headless).
void Open_Temperatur_Fortschritt();
void Show_Temperatur_Fortschritt(const char* text);
void Close_Temperatur_Fortschritt();

// Gas temperature of the standard fire curve θg = θ0 + 345·log10(8t + 1) (EN 1991-1-2 (3.4)).
double Get_Normbrand_Temperatur(double theta0, double t_min);

// Density of concrete at θ (EN 1992-1-2 3.3.2 (3) for generation 0; constant otherwise).
double Get_Beton_Rohdichte(int gesetz, double rohdichte20, double temperatur);
// Specific heat (EN 1992-1-2 3.3.2 with the moisture peak; ENV 1992-1-2 for generations 1, 2).
double Get_Beton_Waermekapazitaet(int zuschlag, int gesetz, double temperatur, double feuchte);
// Conductivity (EN 1992-1-2 3.3.3 lower and upper limit; ENV for generations 1, 2); with two
// different temperatures the mean of the values at both.
double Get_Beton_Waermeleitfaehigkeit(int zuschlag, int lambda_oben, int gesetz, double temperatur1,
                                      double temperatur2, int lambda_modus, double lambda_faktor);
