// Crack width of one reinforcement layer under load for a known steel stress in the crack:
// the effective tension area (EN 1992-1-1, 7.3.2 (3) Figure 7.1; DIN EN 1992-1-1/NA and
// DIN 1045-1 Figure 53), and the methods with a crack-width calculation: the standard's rule
// (EN 1992-1-1, 7.3.4; DIN EN 1992-1-1/NA, 7.3.4; DIN 1045-1, 11.2.4), the method after Schießl
// and the method after Noakowski. Each gives the permissible bar diameter for the permitted
// crack width and the crack width of the given diameter.
//
// Units: lengths cm, areas cm², diameters and crack widths mm, stresses MN/m², strains ‰.
#pragma once

// Cases of the strain state of a layer's side.
enum RissFall {
  RISS_FALL_KEIN = 0,    // no tension at the layer
  RISS_FALL_BIEGUNG = 1, // bending: the other edge compressed
  RISS_FALL_ZUG = 2,     // both edges in tension
};

// Depth hc,ef of the effective tension area of a layer at the axis distance d1 (cm) of a
// rectangle of depth h:
//  - EN 1992-1-1 recommended (variant 4, na_de 0), Figure 7.1: bending min(2.5 d1, (h − x)/3,
//    h/2) with x the compression zone of the cracked section; tension min(2.5 d1, h/2);
//  - German annex (variant 4, na_de 1) and DIN 1045-1 (variant 1), Figure NA.7.1 / Figure 53:
//    bending min(2.5 d1, (h − x)/2); tension min(2.5 d1, h/2);
//  - other variants: bending min(2.5 d1, h), tension min(2.5 d1, h/2).
double Calc_hc_ef(int variante, int na_de, int fall, double h, double d1, double x);

// Inputs of the standard's crack-width rule for one layer.
struct RissbreiteLage {
  int variante, na_de;
  int gfk;          // glass-fibre bar (ComBAR): its bond factors
  double sigma_s;   // steel stress in the crack
  double As;        // cm²
  double Ac_eff;    // cm²
  double ds;        // bar diameter, mm
  double c;         // cover, cm
  double wk;        // permitted crack width, mm
  double Es, Ecm;
  double fct_eff;
  double kt;        // 0.4 long-term, 0.6 short-term
  int verbund;      // 0 good, 1 poor bond
  double eps1, eps2;  // edge strains of the state (tension positive) for k2 (recommended)
  double k3, k4;    // EN 1992-1-1, 7.3.4 (3) of the national-annex part
};

struct RissbreiteErgebnis {
  double rho;       // ρp,eff used
  double eps_diff;  // εsm − εcm, ‰
  double sr_max;    // mm
  double wk;        // computed crack width, mm
  double phi_zul;   // permissible diameter for the permitted wk, 1 … 60 mm
  double sigma_sr;  // Ecm (σs − σ′)/Es: the tension-stiffening share
};

// EN 1992-1-1 (7.8), (7.9), (7.11); DIN EN 1992-1-1/NA (7.11DE); DIN 1045-1 (136), (137).
// 0, or 1 when the layer has no stress, area or effective area (results 0).
int Calc_Rissbreite_Norm(const RissbreiteLage* l, RissbreiteErgebnis* e);
