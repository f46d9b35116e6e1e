// The process-wide values of the cross-section library in one block. Each value keeps the name
// it has in its file (a reference to its member); `Reset_Section_State` assigns a fresh block, so
// a value added here is reset with the others. A member's initialiser is its value at program
// start. (The tables that are built once and never change, the built-in laws and the constant and
// linear working laws, are not state and stay with their functions.)
#pragma once

#include <cstdint>

#include "section/polygon_objects.h"
#include "section/polygon_search_context.h"
#include "section/steel_profile_lookup.h"
#include "section/steel_profile_table.h"

namespace section_state {

// The polygon engine's section of the current task and how its moments are given.
struct Engine {
  Querschnitt* q = nullptr;
  int gesetzt = 0;
  int schwerpunkt = 1;  // 1: the given moments are centroidal
};

// What the direct solve of the reinforcement scale needs beside the search context.
struct Skalenkontext {
  double gamma = 0;      // the block's γ (≤ 0: by the rule)
  double L_min = 0, L_max = 0;
};

// The steel profile found last, by its normalised name.
inline constexpr int Name_Feld = 37;  // 36 characters and NUL
struct Gemerkt {
  char name[Name_Feld] = "";
  float werte[PROFIL_WERTE] = {};
  ProfilCode code{};
  int nummer = 0;
};

}  // namespace section_state

struct SectionState {
  // The search context of the polygon engine.
  Suchkontext Kontext = Ruhe_Kontext();
  // The engine options and the prestrain factor of the update stages.
  std::uint32_t Engine_Optionen = 0;
  double Engine_Vordehnungsfaktor = 1.0;
  section_state::Engine Engine{};
  section_state::Skalenkontext Skalenkontext{};
  section_state::Gemerkt Stahlprofil{};
};

extern SectionState Section_State;
