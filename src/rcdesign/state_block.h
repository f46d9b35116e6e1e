// The process-wide values of the reinforced-concrete section design in one block. Each value
// keeps the name it has elsewhere in the library (a reference to its member:
// `AktiverBemessungsSatz`, `StbKontext_Arbeit`, `Stab_Gesetze` ...); `Reset_Rcdesign_State`
// frees what the block owns and assigns a fresh block, so a value added here is reset with the
// others. A member's initialiser is its value at program start.
#pragma once

#include <cstdint>

#include "rcdesign/asymmetric_design.h"
#include "rcdesign/design_record.h"
#include "rcdesign/design_run_values.h"
#include "rcdesign/design_workspace.h"
#include "rcdesign/equal_area_design.h"
#include "rcdesign/kernel_context.h"
#include "rcdesign/minimum_reinforcement.h"
#include "rcdesign/polygon_design_section.h"
#include "rcdesign/required_reinforcement.h"
#include "rcdesign/solved_designs.h"
#include "rcdesign/solved_states.h"
#include "rcdesign/stb_check_hooks.h"
#include "rcdesign/strain_state.h"
#include "rcdesign/stress_resultants.h"

namespace rcdesign_state {

// One strain state solved, with the inputs it was solved for.
struct Geloester_Zustand {
  bool belegt;
  std::int32_t anzahl, flag;
  double N, M;
  StbQuerschnittKontext kontext;
  double A[STB_MAX_STAEBE], z[STB_MAX_STAEBE];
  Geloeste_Werte werte;
};
// Two kinds (the state under the forces, the ultimate state in their direction), 16 places each.
inline constexpr int Arten = 2;
inline constexpr int Plaetze = 16;

// One equal-area design, with the inputs it was made for.
struct Geloeste_Bemessung_Platz {
  bool belegt;
  int n;
  double N, M, gamma;
  StbQuerschnittKontext kontext;
  double z[STB_MAX_STAEBE];
  Geloeste_Bemessung antwort;
};
inline constexpr int Bemessung_Plaetze = 16;

}  // namespace rcdesign_state

struct RcdesignState {
  // The active design record (owns its load combinations, results, material set and buffers)
  // and the values of the current design run.
  StbBemessungsSatz AktiverBemessungsSatz{};
  StbLaufwerte Stb_Laufwerte{};
  StbNachweisHooks Stb_Nachweis_Hooks{};
  // The section context of the kernels, its mirror for the asymmetric design and the radius
  // allowance of circular sections.
  StbQuerschnittKontext StbKontext_Arbeit{};
  StbQuerschnittKontext Gespiegelter_Kontext{};
  double Kreis_Radiuszuschlag = 0.0;
  // The working fields of the design: reinforcement points, concrete law block, target forces.
  StbBewehrungspunkte Bewehrungspunkte{};
  double Betongesetz_Block[4]{};
  StbZielkraefte Zielkraefte{};
  // The bars' steel laws and levels, and the design layers with their areas.
  StbStahlGesetz Stab_Gesetze[STB_MAX_STAEBE]{};
  double Bemessungslagen_z[STB_MAX_STAEBE]{};
  int Bemessungslagen_Anzahl = 0;
  StbStahlGesetz Bemessungslagen_Gesetz[STB_MAX_STAEBE]{};
  double Bemessungslagen_A[STB_MAX_STAEBE]{};
  double Innenring_Anteil_Ist = 0.0;
  BewehrungsErgebnis Ergebnis_ohne_Zusatzstaebe{};
  // The asymmetric design's copy of the section, its two layer sets and strain limits.
  QuerschnittsKopie Asymmetrisch_Kopie{};
  BewehrungsLagenSatz Asymmetrisch_Lagen_z1{};
  BewehrungsLagenSatz Asymmetrisch_Lagen_z2{};
  GrenzdehnungsSatz Asymmetrisch_Grenzen{};
  // The equal-area design's steel laws, the minimum reinforcement's weights and trial areas, the
  // polygon section's shares of the steel groups.
  StbStahlGesetz Gleiche_Lagen_Gesetze[STB_MAX_STAEBE]{};
  double Mindestbewehrung_Gewichte[STB_MAX_STAEBE]{};
  double Mindestbewehrung_Versuch[STB_MAX_STAEBE]{};
  double Stahlgruppen_Anteile[64]{};
  // The search data of the strain state and the last strain states solved (by kind, a ring of
  // places with the next one to fill).
  Dehnungszustand_Suchdaten Dehnungszustand_Globale{};
  rcdesign_state::Geloester_Zustand Geloeste_Zustaende[rcdesign_state::Arten][rcdesign_state::Plaetze]{};
  int Naechster_Platz[rcdesign_state::Arten]{};
  // The last equal-area designs (a ring of places with the next one to fill).
  rcdesign_state::Geloeste_Bemessung_Platz Geloeste_Bemessungen[rcdesign_state::Bemessung_Plaetze]{};
  int Naechste_Bemessung = 0;
};

extern RcdesignState Rcdesign_State;
