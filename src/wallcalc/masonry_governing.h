// The governing masonry checks of the wall: each check of the stability at each point offers its
// utilisation, and the summary keeps the largest with its depth, its point (`MwStelle`) and its
// name; the serviceability check (the planned eccentricities) keeps its own largest apart. The
// first failure without a ratio to print (a stored utilisation below 0, or of 10 and more) stays
// governing.
#pragma once

#include <cstdio>

#include "text/cp850.h"
#include "wall/kellerwand_results.h"
#include "wallcalc/check_points.h"

// The names the governing check and the closing give the masonry checks (the limit load's is
// MW_GRENZLASTNACHWEIS, limit_load_points.h): the calculation keeps them in the summary, the
// report compares them to know the check.
inline constexpr const char* MW_DRUCKNACHWEIS = "Nachweis für zentrische und exzentrische Druckbeanspruchung"_cp;
inline constexpr const char* MW_BIEGEZUGNACHWEIS = "Nachweis für Biegezugbeanspruchung (Bruchfuge parallel zur Lagerfuge)"_cp;
inline constexpr const char* MW_SCHUBNACHWEIS = "Nachweis für Schubbeanspruchung"_cp;
inline constexpr const char* MW_KNICKNACHWEIS = "Knicksicherheitsnachweis";
inline constexpr const char* MW_SCHLANKHEIT = "Schlankheit";
inline constexpr const char* MW_EXZENTRIZITAETSNACHWEIS = "Nachweis der planmäßigen Exzentrizitäten"_cp;

struct MwMassgebend {
  MwZusammenfassung& s;
  // A check of the stability, at depth z of its point `stelle`.
  void operator()(double u, double z, const MwStelle& stelle, const char* name) {
    if (!Nimmt(s.U_max, s.z_max, u, z)) return;
    s.stelle_max = stelle;
    std::snprintf(s.nachweis, sizeof s.nachweis, "%s", name);
  }
  // The serviceability check at point p (depth z).
  void Gebrauchstauglichkeit(double u, double z, int p) {
    if (!(s.flags & KW_MW_GZG)) s.U_gzg = u, s.z_gzg = z, s.stelle_gzg = MwStelle{p};
    s.flags |= KW_MW_GZG;
    if (Nimmt(s.U_gzg, s.z_gzg, u, z)) s.stelle_gzg = MwStelle{p};
  }
  // Whether utilisation u governs over U: a failure without a ratio over every other, else the
  // larger (of two alike the one there first).
  static bool Gilt_Vor(double u, double U) {
    if (Kellerwand_Ausnutzung_Ungueltig(U)) return false;
    return Kellerwand_Ausnutzung_Ungueltig(u) || u > U;
  }

 private:
  // Keeps u at z where it governs over U at Z; true when it does.
  static bool Nimmt(double& U, double& Z, double u, double z) {
    if (!Gilt_Vor(u, U)) return false;
    U = u;
    Z = z;
    return true;
  }
};
