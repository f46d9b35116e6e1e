// The walls beside the pairs (extraN in the dumps: the Nth of the list `Zusatzwaende`), each
// reaching what the pairs need not reach, in the order of the list; the groups that add them stand
// in extra_walls_masonry.cpp, extra_walls_concrete.cpp and extra_walls_soil.cpp. Here too the
// changes of a wall those groups and the tests share: a concrete grade, masonry units, the soil's
// weight, a surcharge, W1 at 3.5 m, a strip, a 3.6 m cantilever.
#include <functional>
#include <vector>

#include "bemop/grade_lists.h"
#include "bemop/mw_bemop.h"
#include "bemop/stb_bemop.h"
#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// The list position of a concrete grade (index as DIN 1045-1 Table 9 / EN 1992-1-1 Table 3.1 in
// the program's grade list; `leicht` the lightweight grade of that position), -1 when none.
int Beton_Position(int guete, bool leicht) {
  for (int pos = 0; pos < 80; ++pos) {
    int lc = 0;
    if (Get_Beton_Guete_Index(pos, 2, &lc) == guete && (lc != 0) == leicht) return pos;
  }
  return -1;
}

}  // namespace

// The wall's concrete: a catalogue grade, lightweight of the oven-dry density ρ when ρ < 2200.
std::function<void(Kellerwand*)> Beton(int guete, double rohdichte) {
  return [=](Kellerwand* w) {
    StbBemop* o = w->Parameter.Stb;
    if (o == nullptr) return;
    const int pos = Beton_Position(guete, rohdichte < 2200.0);
    o->din_beton_pos = o->ec_beton_pos = pos;
    o->din_rohdichte = o->ec_rohdichte = rohdichte;
  };
}

// Masonry by unit kind (0 Mauerziegel, 1 Kalksandstein, 2 Leichtbetonstein, 3 Betonstein,
// 4 Porenbetonstein), mortar group (0 I, 1 II, 2 IIa, 3 III, 4 IIIa, 5 DM, 6 LM21, 7 LM36) and
// strength class (index: 2, 4, 6, 8, 10, 12, 16, 20, ...), solid units.
std::function<void(Kellerwand*)> Mauerwerk_Aus(int steinsorte, int moertelgruppe, int sfk) {
  return [=](Kellerwand* w) {
    MwBemop* m = w->Parameter.Mw;
    if (m == nullptr) return;
    m->freie_parameter = 0;
    m->steinsorte = steinsorte;
    m->moertelgruppe = moertelgruppe;
    m->sfk = sfk;
    m->steinart = 2;
  };
}

// The first soil layer without weight (the masonry's limit-load check takes its γ).
void Ohne_Bodenwichte(Kellerwand* w) {
  if (w->Bodenprofil.n_schichten < 1 || w->Bodenprofil.schichten == nullptr) return;
  w->Bodenprofil.schichten[0].gamma = w->Bodenprofil.schichten[0].gamma_unter_wasser = 0.0;
}

// The wall's one surcharge: its kind (3 "veränderlich", 2 "ständig", 0 a design load), the depth
// of its level, its extent from the wall (`ende` −1: unbounded) and q.
void Eine_Auflast(Kellerwand* w, int art, double tiefe, double anfang, double ende, double q) {
  w->Lasten.AuflastAnzahl = 0;
  Set_Surcharge(w, 0, art, tiefe, anfang, ende, q);
}

// W1 at 3.5 m and 25 cm, fully backfilled, one layer φ, γ 19, c (δa = ⅔φ), no water, propped at
// the head and clamped at the foot, active earth pressure.
std::function<void(Kellerwand*)> W1_35(double phi, double c) {
  return [=](Kellerwand* w) {
    w->Wandhoehe = 3.5;
    w->Wanddicke = 25.0;
    w->Freihoehe = 0.0;
    w->Knicklaenge = 3.5;
    w->Zweiseitig = 1;
    w->FederKopf = 0.0, w->FederFuss = -1.0;
    w->Lagerungsart = 0;
    w->Schichtanzahl = 1;
    Bodenschicht& s = w->Bodenprofil.schichten[0];
    s.dicke = 100.0, s.phi = phi, s.gamma = 19.0, s.gamma_unter_wasser = 11.0, s.kohaesion = c;
    w->Bodenprofil.aktivanteil = 1.0;
    w->Grundwasser = 0;
    w->Lasten.AuflastAnzahl = 0;
  };
}
// That wall (φ 30°, c 0) under a variable strip of q kN/m² from `anfang` to `ende` at the depth
// `tiefe` below the ground.
std::function<void(Kellerwand*)> Streifen(double anfang, double ende, double q, double tiefe) {
  return [=](Kellerwand* w) {
    W1_35(30.0, 0.0)(w);
    Eine_Auflast(w, 3, tiefe, anfang, ende, q);
  };
}

// A 3.6 m cantilever: foot fixed, head free, l0 = 2 h.
void Kragwand_36(Kellerwand* w) {
  w->Wandhoehe = 3.6;
  w->Zweiseitig = 0;
  w->Knicklaenge = 2.0 * 3.6;
}

// A variable surcharge of q kN/m² on the ground, unbounded, the wall's one surcharge.
void Unbegrenzte_Auflast(Kellerwand* w, double q) { Eine_Auflast(w, 3, 0.0, 0.0, -1.0, q); }

// Walls beside the pairs: configurations that the pairs need not reach, each for an invariant
// below that would otherwise run on no wall (the tally of `EveryReportHoldsItsInvariants` shows
// that each runs). A wall starts from a case of the matrix, or from the sample as it is.
// Each group adds its walls (extra_walls_masonry.cpp, extra_walls_concrete.cpp,
// extra_walls_soil.cpp); the order is the list's, which names the walls in the dumps (extraN):
// a new wall goes at its end.
std::vector<Zusatzwand> Zusatzwaende() {
  std::vector<Zusatzwand> z;
  Add_Masonry_Units(z);
  Add_Zero_Surcharges(z);
  Add_Concrete_Grades(z);
  Add_Not_Designable(z);
  Add_Limit_Load_Without_Soil_Weight(z, 2);
  Add_Two_Surcharges(z);
  Add_Shear_Failures(z);
  Add_Limit_Load_Without_Soil_Weight(z, 1);
  Add_Lightweight_Links_And_Given_Angles(z);
  Add_Fire_Check_Of_A_Cantilever(z);
  Add_High_Strength_Grade(z);
  Add_Thin_Walls_With_Links(z);
  Add_At_Rest_And_Compaction(z);
  Add_Imposed_Head_Load(z);
  Add_Tall_Cantilever(z);
  Add_Surcharges_On_A_Slope(z);
  Add_Stress_Check_Cantilevers(z);
  Add_Two_Layer_Limit_Load(z);
  Add_Given_K(z);
  Add_Lever_Arm_09d(z);
  Add_New_Walls(z);
  Add_Own_Annex_Set(z);
  Add_New_Lightweight_Walls(z);
  Add_Strips_Cohesion_And_Rest(z);
  Add_Slenderness_And_Limit_Load_Conditions(z);
  Add_Limit_Diameter_And_Tall_Walls(z);
  Add_Wedge_Surcharges(z);
  Add_Restraint_K(z);
  Add_Falling_Increase(z);
  Add_Restraint_Bars(z);
  Add_Old_Grades(z);
  Add_Stability_Checks_Alone(z);
  Add_Max_Rho_Option(z);
  Add_Cantilever_Given_Depth(z);
  Add_Stepped_Refusals(z);
  Add_Cohesive_Layer_Below_The_Foot(z);
  return z;
}

}  // namespace wall_matrix
