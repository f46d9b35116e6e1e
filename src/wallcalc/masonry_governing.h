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
#include "wallcalc/limit_load_points.h"

// The names the governing check and the closing give the masonry checks (the limit load's is
// MW_GRENZLASTNACHWEIS, limit_load_points.h): the calculation keeps the governing one's name in
// the summary beside its kind (`MwNachweisArt`), which the report compares to know the check.
inline constexpr const char* MW_DRUCKNACHWEIS = "Nachweis für zentrische und exzentrische Druckbeanspruchung"_cp;
inline constexpr const char* MW_BIEGEZUGNACHWEIS = "Nachweis für Biegezugbeanspruchung (Bruchfuge parallel zur Lagerfuge)"_cp;
inline constexpr const char* MW_SCHUBNACHWEIS = "Nachweis für Schubbeanspruchung"_cp;
inline constexpr const char* MW_KNICKNACHWEIS = "Knicksicherheitsnachweis";
inline constexpr const char* MW_SCHLANKHEIT = "Schlankheit";
inline constexpr const char* MW_EXZENTRIZITAETSNACHWEIS = "Nachweis der planmäßigen Exzentrizitäten"_cp;

// Each check with its name.
struct MwNachweisName {
  MwNachweisArt art;
  const char* name;
};
inline constexpr MwNachweisName MW_NACHWEIS_NAMEN[] = {
    {MwNachweisArt::Exzentrizitaet, MW_EXZENTRIZITAETSNACHWEIS},
    {MwNachweisArt::Druck, MW_DRUCKNACHWEIS},
    {MwNachweisArt::Biegezug, MW_BIEGEZUGNACHWEIS},
    {MwNachweisArt::Schub, MW_SCHUBNACHWEIS},
    {MwNachweisArt::Knicken, MW_KNICKNACHWEIS},
    {MwNachweisArt::Schlankheit, MW_SCHLANKHEIT},
    {MwNachweisArt::Grenzlast, MW_GRENZLASTNACHWEIS},
};
// The name of check `art` ("" for none).
constexpr const char* Kellerwand_Mw_Nachweis_Name(MwNachweisArt art) {
  for (const MwNachweisName& n : MW_NACHWEIS_NAMEN)
    if (n.art == art) return n.name;
  return "";
}

struct MwMassgebend {
  MwZusammenfassung& s;
  // Check `art` of the stability, at depth z of its point `stelle`.
  void operator()(double u, double z, const MwStelle& stelle, MwNachweisArt art) {
    if (!Nimmt(s.U_max, s.z_max, u, z)) return;
    s.stelle_max = stelle;
    s.nachweis_art = art;
    std::snprintf(s.nachweis, sizeof s.nachweis, "%s", Kellerwand_Mw_Nachweis_Name(art));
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
