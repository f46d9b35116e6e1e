// The partial and combination factors of one action of the wall's load model, as the design
// checks of the last calculation apply them: γsup, γinf and ψ0 from the lines of the first
// (ultimate) check's extremisations, ψ1 and ψ2 of a variable action from the factor tables of
// the frequent combination (DIN 1055-100 Table A.2, EN 1990 Table A1.1 with the national
// annex). The report lists them with the actions.
#pragma once

struct LcEinwirkung;

struct KellerwandEinwirkungBeiwerte {
  double gamma_sup = 0.0;
  double gamma_inf = 0.0;
  double psi_0 = 0.0;    // accompanying in the fundamental combination
  double psi_1 = 0.0;    // frequent (variable actions only)
  double psi_2 = 0.0;    // quasi-permanent (variable actions only)
  bool psi_12 = false;   // ψ1 and ψ2 are given
};

// 1 and the factors when a line of the first check of `NwGruppe_Current` holds a load case of
// the action (a load case that is not a design value first); 0 when none does.
int Get_Kellerwand_Einwirkung_Beiwerte(const LcEinwirkung* action, KellerwandEinwirkungBeiwerte* out);
