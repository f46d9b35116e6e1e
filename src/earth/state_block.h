// The process-wide values of the earth pressure in one block. Each value keeps the name it has
// elsewhere in the library (a reference to its member: `Mindesterddruck_Markiert`,
// `Grafik_Massstab` ...); `Reset_Earth_State` frees what the block owns and assigns a fresh
// block, so a value added here is reset with the others. A member's initialiser is its value at
// program start.
#pragma once

#include <cstdint>

#include "earth/citation_slots.h"
#include "earth/component_method.h"
#include "earth/coefficients.h"
#include "earth/minimum_pressure.h"
#include "earth/pressure_components.h"
#include "earth/soil_profile.h"
#include "earth/working_profile.h"

namespace earth_state {

// One citation slot: the equation and its source, CP850.
struct Zitat {
  char gleichung[Zitat_Gleichung_Laenge];
  char quelle[Zitat_Quelle_Laenge];
};

// The working copies of one layered computation: the profile, its parameters and the layer
// values (owned while open).
struct Arbeitsbereich {
  bool offen = false;
  Bodenprofil profil{};
  ErddruckParameter parameter{};
  Schichtkennwerte* kennwerte = nullptr;
  int kapazitaet = 0;  // layers and records allocated
};

}  // namespace earth_state

struct EarthState {
  // The citation slots of the earth-pressure texts.
  earth_state::Zitat Zitate[Zitat_Anzahl] = {};
  // The limit cases the coefficients met (bits).
  int Grenzfall = Grenzfall_Keiner;
  // The method of the component computation and its mode.
  int32_t Verfahren = 0;
  int Modus = Modus_Keiner;
  // The minimum earth pressure: the mark of the diagram and the rows in which it governed (owned).
  int32_t Mindesterddruck_Markiert = 0;
  MindesterddruckZeilen Mindesterddruck_Buchfuehrung{};
  // The components of the last computation (owned; null before the first).
  ErddruckAnteil* Anteile = nullptr;
  // The diagram: break index, rows, scale and total width.
  int32_t Grafik_Umbruch_Index = -1;
  int32_t Grafik_Zeilen = 1;
  double Grafik_Massstab = -1.0;
  double Grafik_Gesamtbreite = 0.0;
  // The surcharge rows: the last load was a triangle.
  bool Dreieck = false;
  // The working copies of the layered computation.
  earth_state::Arbeitsbereich Arbeitsbereich{};
};

extern EarthState Earth_State;
