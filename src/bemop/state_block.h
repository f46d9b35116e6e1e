// The process-wide values of the design-option records in one block. Each value keeps its name or
// accessor of its file (`StbNachweisTitel`, `MwNachweisTitel` are references to their members;
// `Get_Kriech_Teilform()`, `Get_Bemop_Stufe()` ... read the members); a member's initialiser is
// its value at program start.
//
// Two parts. `Geladen` is what the application gives once and the library then reads: the
// palette indices of the grade lists' colours, which the parameter sheet takes from the screen's
// palette when it opens. The rest are the settings, the hooks, the templates and remembered
// answers, the creep inputs, the check titles and the buffers of the lists and the unit table.
//
// `Reset_Bemop_State` assigns a fresh block but carries `Geladen` over: the reset has never
// forgotten the colours (a list built after it shows them as before, without the screen being
// asked again), while everything else is back at its value at program start.
#pragma once

#include <array>

#include "bemop/grade_lists.h"
#include "bemop/material_refresh_seam.h"
#include "bemop/mauerstein_table.h"
#include "bemop/mw_bemop.h"
#include "bemop/mw_nachweistitel.h"
#include "bemop/stb_bemop.h"
#include "bemop/stb_bemop_kriechen.h"
#include "bemop/stb_bemop_material.h"
#include "bemop/stb_nachweistitel.h"

namespace bemop_state {

// Given once by the application (see above).
struct Geladen {
  // Palette index per list colour: green, black, brown, red, blue, orange (0 until set).
  int Listenfarben[BEMOP_LISTENFARBEN] = {};
};

// The settings of the reinforced-concrete options (bemop_settings.h).
struct Einstellungen {
  int stufe = 0;
  int kriechen = 1;
  int exposition = 0;
  int normen = 23;
};

// A list the pages receive, with the kind (and lattice-girder flag) of its last build and the
// buffer of its entry text.
struct GezeigteListe {
  std::array<BemopListenEintrag, BETON_LISTE_PLAETZE> eintraege{};
  int plaetze = 0;
  int art = -1000;
  int gitter = -1;
  int anzahl = 0;
  char text[LISTENTEXT_GROESSE + 2] = "";
};

// The free positions per list kind 0..10 (-2: not yet known).
struct FreiCache {
  std::array<int, 11> pos = {-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2};
};

// The flange-width question of old blocks: asked at most once, then its answer.
struct BeffFrage {
  bool gefragt = false;
  bool ja = false;
};

}  // namespace bemop_state

struct BemopState {
  bemop_state::Geladen Geladen{};
  // The settings and the material refresh of the concrete records (the material set's).
  bemop_state::Einstellungen Einstellungen{};
  StbBemop_Material_Refresh Material_Refresh = Refresh_StbBemop_Materialsatz;
  // The templates of new records, built on first use, and the masonry standard of the records.
  StbBemop Stb_Vorlage{};
  bool Stb_Vorlage_Gebaut = false;
  MwBemop Mw_Vorlage{};
  bool Mw_Vorlage_Gebaut = false;
  int MwBemop_Norm = 0;
  // The answer to the flange-width question of old blocks.
  bemop_state::BeffFrage Beff_Frage{};
  // The creep and shrinkage inputs of the forms and the compute boxes per set.
  KriechTeilform Kriech_Teilform{};
  KriechBerechnenGesichert Kriech_Gesichert_Din{};
  KriechBerechnenGesichert Kriech_Gesichert_Ec{};
  // The check titles (empty until the first fill).
  StbNachweisTitelTabelle Stb_Nachweistitel = {};
  MwNachweisTitelTabelle Mw_Nachweistitel = {};
  // The grade lists shown and the cached positions of their free entries.
  bemop_state::GezeigteListe Beton_Anzeige{{}, BETON_LISTE_PLAETZE};
  bemop_state::GezeigteListe Stahl_Anzeige{{}, STAHL_LISTE_PLAETZE};
  bemop_state::GezeigteListe Buegel_Anzeige{{}, STAHL_LISTE_PLAETZE};
  bemop_state::FreiCache Beton_Frei{};
  bemop_state::FreiCache Stahl_Frei{};
  bemop_state::FreiCache Buegel_Frei{};
  // The row of the unit table handed out.
  MauersteinZeile Mauerstein_Zeile{};
};

extern BemopState Bemop_State;
