// The walls beside the pairs for the soil and its loads, by group: surcharges of no intensity and
// two surcharges, earth pressure at rest and compaction, a 12 m cantilever, surcharges on a
// slope, given coefficients, strips, cohesive soil, two surcharges on a rising slope and a strip
// on two layers (the trial wedge's results), a wedge's increase that falls and rises again.
// (Their place in the list of all walls beside the pairs: extra_walls.cpp.)
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

void Add_Zero_Surcharges(std::vector<Zusatzwand>& z) {
  // A surcharge entered with the intensity 0.
  const auto null_auflast = [](Kellerwand* w) { w->Lasten.AuflastWert[0] = 0.0; };
  z.push_back({"zero surcharge", {N_DIN1045_2008, 2, 1, 2, 0, 0, 0, 0, 0, 1}, null_auflast});
  z.push_back({"zero surcharge", {N_EC6_DEUTSCHLAND, 2, 1, 2, 0, 0, -1, -1, -1, 1}, null_auflast});
}

void Add_Two_Surcharges(std::vector<Zusatzwand>& z) {
  // Two surcharges: the first of no intensity and a strip of 20 kN/m² from 0.5 to 2.0 m behind
  // it (the label "qA" on the one drawn); and two of intensity, 10 kN/m² unbounded and a strip of
  // 30 kN/m² from 0.5 to 1.5 m (one label).
  const auto zweite_auflast = [](double erste, double zweite) {
    return [=](Kellerwand* w) {
      KellerwandLasten& l = w->Lasten;
      l.AuflastAnzahl = 2;
      l.AuflastWert[0] = erste;
      l.AuflastArt[1] = 3;
      l.AuflastTiefe[1] = 0.0;
      l.AuflastUnbegrenzt[1] = 0;
      l.AuflastAnfang[1] = 0.5;
      l.AuflastEnde[1] = erste > 0.0 ? 1.5 : 2.0;
      l.AuflastWert[1] = zweite;
    };
  };
  z.push_back({"two surcharges, the first of no intensity",
               {N_DIN1045_2008, 2, 1, 1, 0, 0, 0, 0, 0, 1},
               zweite_auflast(0.0, 20.0)});
  z.push_back(
      {"two surcharges", {N_EC6_DEUTSCHLAND, 2, 1, 1, 0, 0, -1, -1, -1, 1}, zweite_auflast(10.0, 30.0)});
  z.push_back({"two surcharges", {N_EC2_DEUTSCHLAND, 1, 1, 1, 0, 0, 0, 0, 0, 1}, zweite_auflast(10.0, 30.0)});
}

void Add_At_Rest_And_Compaction(std::vector<Zusatzwand>& z) {
  // The earth pressure at rest (active share 0) under an unbounded surcharge of 50 kN/m², W1 at
  // 20 cm, and the same as a 3.6 m cantilever with the default mix.
  z.push_back({"at rest under 50 kN/m2",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               [=](Kellerwand* w) {
                 w->Wanddicke = 20.0;
                 w->Bodenprofil.aktivanteil = 0.0;
                 Unbegrenzte_Auflast(w, 50.0);
               },
               true});
  z.push_back({"3.6 m cantilever under 50 kN/m2",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               [=](Kellerwand* w) {
                 Kragwand_36(w);
                 Unbegrenzte_Auflast(w, 50.0);
               },
               true});
  // Compaction (e_vh = 25 kN/m²) of a 3.6 m cantilever, active and with the default mix.
  for (double mu : {1.0, 0.5})
    z.push_back({"3.6 m cantilever with compaction",
                 {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 [=](Kellerwand* w) {
                   Kragwand_36(w);
                   w->Bodenprofil.aktivanteil = mu;
                   w->Bodenprofil.verdichtungserddruck = 25.0;
                 },
                 true});
}

void Add_Tall_Cantilever(std::vector<Zusatzwand>& z) {
  // A 12 m cantilever, backfilled to its head, one layer with K_gh = 0.30 given, l0 = β h.
  const auto hoch_12 = [](Kellerwand* w) {
    w->Wandhoehe = 12.0;
    w->Freihoehe = 0.0;
    w->Zweiseitig = 0;
    w->Knicklaenge = 2.0 * 12.0;
    w->Bodenprofil.schichten[0].Kagh_vorgabe = 0.30;
    w->Bodenprofil.schichten[0].K0h_vorgabe = 0.50;
  };
  z.push_back({"12 m cantilever", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 1}, hoch_12});
  z.push_back({"12 m cantilever", {N_EC2_EMPFEHLUNG, 0, 0, 0, 0, 0, 0, 0, 0, 1}, hoch_12});
}

void Add_Surcharges_On_A_Slope(std::vector<Zusatzwand>& z) {
  // A surcharge on the slope: a 3.6 m cantilever under the slope of the matrix, 20 kN/m²
  // unbounded.
  const auto boeschung_auflast = [=](Kellerwand* w) {
    Kragwand_36(w);
    Unbegrenzte_Auflast(w, 20.0);
  };
  z.push_back({"surcharge on a slope", {N_DIN1045_2008, 0, 0, 1, 0, 2, 0, 0, 0, 1}, boeschung_auflast});
  z.push_back({"surcharge on a slope", {N_EC2_DEUTSCHLAND, 0, 0, 1, 0, 2, 0, 0, 0, 1}, boeschung_auflast});
  // The same under 30 kN/m²: the foot's V_Ed just above V_Rd,ct, so that the minimum links
  // govern (a second and third wall for the minimum note beside the lightweight one).
  const auto boeschung_auflast_30 = [=](Kellerwand* w) {
    Kragwand_36(w);
    Unbegrenzte_Auflast(w, 30.0);
  };
  z.push_back({"minimum links under a slope", {N_DIN1045_2008, 0, 0, 1, 0, 2, 0, 0, 0, 1}, boeschung_auflast_30});
  z.push_back({"minimum links under a slope", {N_EC2_DEUTSCHLAND, 0, 0, 1, 0, 2, 0, 0, 0, 1}, boeschung_auflast_30});
}

void Add_Given_K(std::vector<Zusatzwand>& z) {
  // Given earth-pressure coefficients K_agh = 0.30, K_0h = 0.50.
  const auto k_vorgabe = [](Kellerwand* w) {
    w->Bodenprofil.schichten[0].Kagh_vorgabe = 0.30;
    w->Bodenprofil.schichten[0].K0h_vorgabe = 0.50;
  };
  z.push_back({"given K_gh", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, k_vorgabe});
  z.push_back({"given K_gh", {N_EC6_DEUTSCHLAND, 2, 1, 1, 0, 0, -1, -1, -1, 1}, k_vorgabe});
}

// The earth pressure of strips, of cohesive soil and at rest.
void Add_Strips_Cohesion_And_Rest(std::vector<Zusatzwand>& z) {
  z.push_back({"strip 0.5 to 1.3 m, 100 kN/m2",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               Streifen(0.5, 1.3, 100.0, 0.0),
               true});
  z.push_back({"strip 0.5 to 1.25 m, 100 kN/m2",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               Streifen(0.5, 1.25, 100.0, 0.0),
               true});
  z.push_back({"strip 0.5 to 1.5 m at 1.0 m depth",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               Streifen(0.5, 1.5, 100.0, 1.0),
               true});
  // Cohesive soil whose minimum earth pressure governs part of the height: φ 20°, c 10 and φ 25°,
  // c 5 (DIN 4085 6.2.5).
  z.push_back(
      {"cohesive soil, phi 20, c 10", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, W1_35(20.0, 10.0), true});
  z.push_back(
      {"cohesive soil, phi 25, c 5", {N_EC2_EMPFEHLUNG, 0, 0, 0, 0, 0, 0, 0, 0, 0}, W1_35(25.0, 5.0), true});
  // At rest (active share 0) with compaction e_vh = 25 kN/m²: W1 and the EN 1992-1-1 sample.
  const auto ruhe_verdichtung = [](Kellerwand* w) {
    w->Bodenprofil.aktivanteil = 0.0;
    w->Bodenprofil.verdichtungserddruck = 25.0;
  };
  z.push_back(
      {"at rest with compaction", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ruhe_verdichtung, true});
  z.push_back(
      {"at rest with compaction", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ruhe_verdichtung, true});
  // A given K_0h that differs from the computed one (1 − sin φ): W2 with layer 1 K_gh = 0.300
  // and K_0h = 0.600 (its surcharge row takes K0ph = 0.600), and a pairs' wall with one layer.
  const auto k0_060 = [](Kellerwand* w) {
    w->Bodenprofil.schichten[0].Kagh_vorgabe = 0.30;
    w->Bodenprofil.schichten[0].K0h_vorgabe = 0.60;
  };
  z.push_back({"given K_0h 0.600", {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0}, k0_060, true});
  z.push_back({"given K_0h 0.600", {N_DIN1045_2008, 1, 1, 1, 0, 0, 0, 0, 0, 1}, k0_060});
}

// The trial wedge's results.
void Add_Wedge_Surcharges(std::vector<Zusatzwand>& z) {
  // Two surcharges on the rising slope of the matrix, active pressure (the table's force is the
  // wedge's increase itself): a variable one of 20 kN/m² unbounded from 1.5 m behind the wall
  // (on the slope) and a permanent strip of 10 kN/m² from 0.5 to 2.0 m, which the wedge takes
  // first although it is listed second. The concrete wall dry, the masonry one with water above
  // its foot.
  const auto zwei_auf_boeschung = [](Kellerwand* w) {
    w->Bodenprofil.aktivanteil = 1.0;
    Eine_Auflast(w, 3, 0.0, 1.5, -1.0, 20.0);
    Set_Surcharge(w, 1, 2, 0.0, 0.5, 2.0, 10.0);
  };
  z.push_back(
      {"two surcharges on a rising slope", {N_DIN1045_2008, 1, 1, 1, 0, 2, 0, 0, 0, 1}, zwei_auf_boeschung});
  z.push_back({"two surcharges on a rising slope",
               {N_EC6_DEUTSCHLAND, 1, 1, 1, 1, 2, -1, -1, -1, 1},
               zwei_auf_boeschung});
  // The strip of 100 kN/m² from 0.5 to 1.3 m on two layers, sand (φ 30°, γ 19) of 1.5 m over a
  // softer sand (φ 25°, γ 18, γ' 10), active: the wedge through the foot in the softer layer's
  // values raises the strip's rows. Dry: θ = 69.62° (the plane through the strip's far edge),
  // ½ 18 · 3.5² cot θ = 40.95, (40.95 + 80) tan 44.62° / (1 + tan 44.62° tan 16.68°) = 92.13 less
  // the soil's 38.11 (θ = 53.0°): 54.03 kN/m; with water 2.0 m below the ground the stand-in
  // takes γ' = 10 throughout: 78.27 − 21.17 = 57.10 kN/m.
  const auto streifen_geschichtet = [](double wasser) {
    return [=](Kellerwand* w) {
      Streifen(0.5, 1.3, 100.0, 0.0)(w);
      w->Schichtanzahl = 2;
      w->Bodenprofil.schichten[0].dicke = 1.5;
      Bodenschicht& s = w->Bodenprofil.schichten[1];
      s.dicke = 100.0, s.phi = 25.0, s.gamma = 18.0, s.gamma_unter_wasser = 10.0, s.kohaesion = 0.0;
      s.Kagh_vorgabe = s.K0h_vorgabe = -1.0;
      w->Grundwasser = wasser > 0.0 ? 1 : 0;
      w->Wasserspiegel = wasser;
    };
  };
  z.push_back(
      {"strip on two layers", {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0}, streifen_geschichtet(0.0), true});
  z.push_back({"strip on two layers",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               streifen_geschichtet(2.0),
               true});
}

// The increase of the trial wedge that falls and rises again.
void Add_Falling_Increase(std::vector<Zusatzwand>& z) {
  // A strip of 20 kN/m² from the wall to 0.5 m on a slope rising from the wall 1.0 m over 2.0 m,
  // active pressure: its increase rises to 4.65 kN/m at 0.8 m, falls to 3.20 kN/m at 1.5 m (the
  // soil's own plane reaches past the crest and its wedge grows faster than the loaded one) and
  // rises again to 3.6 kN/m at the foot (hc 2.45 m): the table's force stays at 4.65 below 0.8 m.
  const auto senke = [](Kellerwand* w) {
    w->Bodenprofil.aktivanteil = 1.0;
    w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 2.0, 1.0, 26.57, 18.0, 0};
    Eine_Auflast(w, 3, 0.0, 0.0, 0.5, 20.0);
  };
  z.push_back({"an increase that falls and rises again", {N_DIN1045_2008, 1, 1, 2, 0, 2, 0, 0, 0, 1}, senke});
  z.push_back({"an increase that falls and rises again", {N_EC6_DEUTSCHLAND, 1, 1, 2, 0, 2, -1, -1, -1, 1}, senke});
}

// A declared layer 2 that begins below the foot: page 1 prints it, and the diagram "aktiver
// Erddruck" draws no cohesion's share for it, which gives the wall no row. W1's soils (layer 2
// from 1.20 m with c 2 kN/m²) under a backfill of 0.10 m; the EN 1992-1-1 sample, layer 1 down
// to 100 m over a cohesive layer 2 (c 2 kN/m²), and the same with layer 1 the cohesive one,
// whose share is drawn; the EN 1992-1-1 sample with layer 1's K_gh = 0.30 and K_0h = 0.50 given
// down to 3.00 m (below its foot at 2.40 m), over a layer 2 of φ 25°: its rows are layer 1's.
void Add_Cohesive_Layer_Below_The_Foot(std::vector<Zusatzwand>& z) {
  const auto anschuettung_010 = [](Kellerwand* w) { w->Freihoehe = w->Wandhoehe - 0.10; };
  const auto unter_100 = [](double c1, double c2) {
    return [=](Kellerwand* w) {
      w->Schichtanzahl = 2;
      w->Bodenprofil.schichten[0].dicke = 100.0;
      w->Bodenprofil.schichten[0].kohaesion = c1;
      w->Bodenprofil.schichten[1].kohaesion = c2;
    };
  };
  z.push_back({"cohesive layer 2 below a backfill of 0.10 m",
               {N_DIN1045_2008, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               anschuettung_010,
               true});
  z.push_back({"cohesive layer 2 below 100 m",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               unter_100(0.0, 2.0),
               true});
  z.push_back({"cohesive layer 1 down to 100 m",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               unter_100(2.0, 0.0),
               true});
  const auto k_ueber_schicht_2 = [](Kellerwand* w) {
    w->Schichtanzahl = 2;
    Bodenschicht* s = w->Bodenprofil.schichten;
    s[0].dicke = 3.0, s[0].Kagh_vorgabe = 0.30, s[0].K0h_vorgabe = 0.50;
    s[1].phi = 25.0, s[1].Kagh_vorgabe = s[1].K0h_vorgabe = -1.0;
  };
  z.push_back({"given K_gh over a layer 2 below the foot",
               {N_EC2_DEUTSCHLAND, 0, 0, 0, 0, 0, 0, 0, 0, 0},
               k_ueber_schicht_2,
               true});
}

}  // namespace wall_matrix
