// The masonry walls beside the pairs, by group: W3 as a cantilever and the unit kinds and mortar
// groups of EN 1996, the limit-load check without a soil weight and on two layers, walls beyond
// the slenderness limit and outside the limit-load method's conditions, stability checks chosen
// alone. (Their place in the list of all walls beside the pairs: extra_walls.cpp.)
#include <vector>

#include "bemop/mw_bemop.h"
#include "wall_matrix.h"

namespace wall_matrix {

void Add_Masonry_Units(std::vector<Zusatzwand>& z) {
  // W3 as a cantilever, foot fixed and head free: the head has no normal force to hold the
  // moment (compression without a ratio, φ ≤ 0), the foot buckles beyond any ratio (U ≥ 10).
  const auto kragwand = [](Kellerwand* w) {
    w->Zweiseitig = 0;
    w->Knicklaenge = 2.0 * w->Wandhoehe;
  };
  for (int norm : {N_DIN1053, N_EC6_EMPFEHLUNG, N_EC6_DEUTSCHLAND})
    z.push_back({"W3 as a cantilever", {norm, 0, 0, 0, 0, 0, -1, -1, -1, 1}, kragwand, true});
  // EN 1996 under both sets: each unit kind once and each mortar group once (mortar group I
  // among them), not their product; strength class 12, a thick wall held at head and foot.
  const int paare[8][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 5}, {1, 6}, {2, 7}};
  for (int norm : {N_EC6_EMPFEHLUNG, N_EC6_DEUTSCHLAND})
    for (const auto& p : paare)
      z.push_back({"unit kind and mortar group", {norm, 1, 1, 0, 0, 0, -1, -1, -1, 1}, Mauerwerk_Aus(p[0], p[1], 5)});
  // The recommended values' cap f_vk ≤ 0.065 f_b governs: calcium silicate units of class 4 in
  // thin-bed mortar (f_vk0 = 0.40, 0.065 · 4 = 0.26).
  z.push_back({"shear strength at its cap", {N_EC6_EMPFEHLUNG, 1, 1, 0, 0, 0, -1, -1, -1, 1}, Mauerwerk_Aus(1, 5, 1)});
}

// The German annex without a soil weight (γ = 0, which the soil sheet accepts): the limit-load
// check's lower limit N_lim,d is 0 and N_Rd decides; the head load gives N_Ed,sup > 0. Both ends
// pinned (`lager` 2); in a second wall, the head pinned and the foot fixed (1).
void Add_Limit_Load_Without_Soil_Weight(std::vector<Zusatzwand>& z, int lager) {
  z.push_back({"limit load without soil weight", {N_EC6_DEUTSCHLAND, lager, 1, 0, 0, 0, -1, -1, -1, 1},
               Ohne_Bodenwichte});
}

void Add_Two_Layer_Limit_Load(std::vector<Zusatzwand>& z) {
  // Two-layer masonry walls that meet the limit-load check's preconditions (40 cm, held at head
  // and foot, no surcharge, no water): the check takes the heaviest layer's weight.
  z.push_back({"two-layer masonry, limit load", {N_DIN1053, 2, 1, 0, 0, 1, -1, -1, -1, 1}, {}});
  z.push_back({"two-layer masonry, limit load", {N_EC6_DEUTSCHLAND, 2, 1, 0, 0, 1, -1, -1, -1, 1}, {}});
}

// Masonry beyond its slenderness limit, and outside the limit-load method's conditions.
void Add_Slenderness_And_Limit_Load_Conditions(std::vector<Zusatzwand>& z) {
  // W3 at 11.5 cm, h = h_k, ground 0.10 m above the foot, head load 50 kN/m: λ = h_k / d.
  const auto schlank = [](double h) {
    return [=](Kellerwand* w) {
      w->Wanddicke = 11.5;
      w->Wandhoehe = h;
      w->Knicklaenge = h;
      w->Freihoehe = h - 0.10;
      w->Lasten.WandlastAnzahl = 1;
      w->Lasten.Wandlast[0].V = 50.0;
      w->Lasten.Wandlast[0].H = w->Lasten.Wandlast[0].M = 0.0;
    };
  };
  // DIN 1053-100: 3.00 / 0.115 = 26.09 > 25; EN 1996-1-1 5.5.1.4 (2): 3.20 / 0.115 = 27.83 > 27.
  z.push_back({"masonry, lambda 26.09", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, schlank(3.00), true});
  z.push_back(
      {"masonry, lambda 27.83", {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0}, schlank(3.20), true});
  z.push_back(
      {"masonry, lambda 27.83", {N_EC6_EMPFEHLUNG, 0, 0, 0, 0, 0, -1, -1, -1, 0}, schlank(3.20), true});
  // 2.86 / 0.115 = 24.87 ≤ 25: designed as before.
  z.push_back({"masonry, lambda 24.87", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, schlank(2.86), true});
  // The limit-load method alone (the stability checks switched off, as the method allows) under
  // a permanent surcharge of 20 kN/m², a design load of 20 kN/m², and ground water 0.5 m below
  // the ground.
  const auto nur_grenzlast = [](Kellerwand* w) {
    if (MwBemop* m = w->Parameter.Mw) m->nw_druck = m->nw_schub = m->nw_knicken = m->nw_exzentrizitaet = 0;
  };
  const auto grenzlast_auflast = [=](int art) {
    return [=](Kellerwand* w) {
      nur_grenzlast(w);
      Eine_Auflast(w, art, 0.0, 0.0, -1.0, 20.0);
    };
  };
  z.push_back({"limit load, permanent surcharge 20",
               {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               grenzlast_auflast(2),
               true});
  z.push_back({"limit load, design surcharge 20",
               {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               grenzlast_auflast(0),
               true});
  z.push_back({"limit load, permanent surcharge 20",
               {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               grenzlast_auflast(2),
               true});
  const auto grenzlast_wasser = [=](Kellerwand* w) {
    nur_grenzlast(w);
    w->Grundwasser = 1;
    w->Wasserspiegel = 0.5;
  };
  z.push_back({"limit load, ground water",
               {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               grenzlast_wasser,
               true});
  z.push_back(
      {"limit load, ground water", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, grenzlast_wasser, true});
  // Only the planned eccentricities (a serviceability check) chosen: no check of stability.
  const auto nur_exzentrizitaet = [](Kellerwand* w) {
    if (MwBemop* m = w->Parameter.Mw) {
      m->nw_druck = m->nw_biegezug = m->nw_schub = m->nw_knicken = m->nw_grenzlast = 0;
      m->nw_exzentrizitaet = 1;
    }
  };
  z.push_back({"only the planned eccentricities", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, nur_exzentrizitaet,
               true});
  z.push_back({"only the planned eccentricities", {N_EC6_EMPFEHLUNG, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               nur_exzentrizitaet, true});
}

// W3 as a cantilever (as in Add_Masonry_Units) printed at the given depth 1.925 m below the
// ground, whose compression and shear leave U ≥ 10 (a shear at the cap of the recommended values
// among them) beside the foot's refusals: the foot, refused for φ ≤ 0, is the point of the largest
// compression utilisation, and the point of U ≥ 10 stands at the given depth.
void Add_Cantilever_Given_Depth(std::vector<Zusatzwand>& z) {
  const auto kragwand = [](Kellerwand* w) {
    w->Zweiseitig = 0;
    w->Knicklaenge = 2.0 * w->Wandhoehe;
    w->Druck.Druck_Z = 1.925;
  };
  for (int norm : {N_DIN1053, N_EC6_EMPFEHLUNG, N_EC6_DEUTSCHLAND})
    z.push_back({"W3 as a cantilever, given depth 1.925 m", {norm, 0, 0, 0, 0, 0, -1, -1, -1, 1}, kragwand, true});
}

void Add_Stability_Checks_Alone(std::vector<Zusatzwand>& z) {
  // Checks of the stability chosen, but none that takes the wall's slenderness (no buckling check,
  // no limit-load method): the compression check alone, the shear check alone; and the
  // limit-load method alone on a cantilever, whose conditions it never meets.
  const auto nur = [](int druck, int schub, int grenzlast, bool kragwand) {
    return [=](Kellerwand* w) {
      if (MwBemop* m = w->Parameter.Mw) {
        m->nw_biegezug = m->nw_knicken = m->nw_exzentrizitaet = 0;
        m->nw_druck = druck;
        m->nw_schub = schub;
        m->nw_grenzlast = grenzlast;
      }
      if (kragwand) w->Zweiseitig = 0;
    };
  };
  z.push_back({"only the compression check", {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0}, nur(1, 0, 0, false),
               true});
  z.push_back({"only the shear check", {N_DIN1053, 0, 0, 0, 0, 0, -1, -1, -1, 0}, nur(0, 1, 0, false), true});
  z.push_back({"cantilever, only the limit load", {N_EC6_DEUTSCHLAND, 0, 0, 0, 0, 0, -1, -1, -1, 0},
               nur(0, 0, 1, true), true});
}

// W3 2.75 m high with an upper wall 1.25 m long of 17.5 cm on 30 cm (its step 1.25 m below the
// head), restrained 50 % at the head and 70 % at the foot, V = 20 kN/m: its refusals without a
// ratio (the plate shear's A_c ≤ 0, the planned eccentricities beyond d/3) fail most where e/d is
// largest with the thickness of the point, in the upper wall, not where e is largest, in the wall
// in full thickness: the reasons' invariant reads e/d of each block with its thickness.
void Add_Stepped_Refusals(std::vector<Zusatzwand>& z) {
  const auto gestuft = [](Kellerwand* w) {
    w->Wandhoehe = 2.75;
    w->Knicklaenge = 2.75;
    w->Lagerungsart = 1;
    w->EinspanngradKopf = 50.0;
    w->EinspanngradFuss = 70.0;
    w->VerblenderHoehe = 1.25;
    w->VerblenderDicke = 17.5;
    w->Lasten.Wandlast[0].V = 20.0;
  };
  for (int norm : {N_EC6_DEUTSCHLAND, N_DIN1053})
    z.push_back({"W3 stepped, refusals by e/d", {norm, 0, 0, 0, 0, 0, -1, -1, -1, 0}, gestuft, true});
}

}  // namespace wall_matrix
