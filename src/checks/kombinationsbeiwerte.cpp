// Combination and partial safety factors of one action: row choice by standard, limit state,
// situation and combination (DIN 1055-100:2001 Tables A.2/A.3, EN 1990 Tables A1.1/A1.2,
// DIN 18800-1, the characteristic rows of the older standards).
#include "checks/kombinationsbeiwerte.h"

#include <initializer_list>

#include "checks/bruecken_beiwerte.h"
#include "checks/nachweis_faktorzeilen.h"
#include "standards/nad_satz.h"
#include "standards/norm_codes.h"

namespace {

// Every field of Zeilenwahl defaults to this row, so Zeilenwahl{} selects it for all four factors
// at once.
constexpr NachweisFaktorZeile KEINE = NFZ_ANZAHL;  // a row of zeros

// The four table rows chosen for one action. Get_Kombinationsbeiwerte reads the ψ rows at column
// kategorie − 1 and the γ rows at column art − 1.
struct Zeilenwahl {
  NachweisFaktorZeile psi_leit = KEINE;
  NachweisFaktorZeile psi_begleit = KEINE;
  NachweisFaktorZeile gamma_sup = KEINE;
  NachweisFaktorZeile gamma_inf = KEINE;
};

// The γinf row always follows from the γsup row through Get_Gamma_Inf_Zeile, so each branch names
// only three rows.
Zeilenwahl Wahl(NachweisFaktorZeile leit, NachweisFaktorZeile begleit, NachweisFaktorZeile sup) {
  return {leit, begleit, sup, Get_Gamma_Inf_Zeile(sup)};
}

// Linear membership test over the listed type numbers; an empty list gives false.
bool Ist_Typ(int typ, std::initializer_list<int> typen) {
  for (int t : typen)
    if (t == typ) return true;
  return false;
}

// Serviceability rows of one standard by the combination: rare, frequent, quasi-permanent.
bool Gebrauch(int variante, NachweisFaktorZeile x, NachweisFaktorZeile p0, NachweisFaktorZeile p1,
              NachweisFaktorZeile p2, NachweisFaktorZeile sup, Zeilenwahl& w) {
  // Rare: row x leads and ψ0 accompanies. Frequent: ψ1 leads and ψ2 accompanies. Quasi-permanent:
  // ψ2 in both roles. Any other variante still reports success, so the zero test in
  // Get_Kombinationsbeiwerte is what turns it into a 0 result.
  switch (variante) {
    case 1: w = Wahl(x, p0, sup); return true;
    case 2: w = Wahl(p1, p2, sup); return true;
    case 4: w = Wahl(p2, p2, sup); return true;
    default: w = Zeilenwahl{}; return true;  // rows of zeros
  }
}

// Rows of DIN 1055-100; false for a combination outside the table.
bool Din1055(const Kombinationsbeschreibung& b, Zeilenwahl& w) {
  // The snow flag is passed as 0 or 1 and selects the snow variant of each of the three ψ rows.
  const int schnee = (b.flags & KOMBI_FLAG_SCHNEE) ? 1 : 0;
  const NachweisFaktorZeile p0 = Get_DIN1045_Psi_Zeile(NFZ_DIN1045_PSI_0, schnee);
  const NachweisFaktorZeile p1 = Get_DIN1045_Psi_Zeile(NFZ_DIN1045_PSI_1, schnee);
  const NachweisFaktorZeile p2 = Get_DIN1045_Psi_Zeile(NFZ_DIN1045_PSI_2, schnee);
  // Variante 2 picks v1, 4 picks v2, and any other value picks the plain row. For example,
  // variante 1 in the ultimate state gets the plain row.
  auto nach_variante = [&](NachweisFaktorZeile plain, NachweisFaktorZeile v1, NachweisFaktorZeile v2) {
    return b.variante == 2 ? v1 : b.variante == 4 ? v2 : plain;
  };
  if (b.grenzzustand == 1) {
    const NachweisFaktorZeile spec = nach_variante(NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC, NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPE1,
                                                   NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPE2);
    switch (b.situation) {
      // Situations 1 and 16 share the persistent rows. Type 33 has its own ψ and γ row. Types 71,
      // 72 and 124 take ψ1/ψ2 with the SPEC γ row, whatever the variante. All other types take ψ_X
      // leading, ψ0 accompanying and the normal γ row by variante.
      case 1:
      case 16:
        if (b.typ == 33)
          w = Wahl(NFZ_DIN1045_PSI_MUED, NFZ_DIN1045_PSI_MUED, NFZ_DIN1045_GAMMA_SUP1_LINEAR_MUED);
        else if (Ist_Typ(b.typ, {71, 72, 124}))
          w = Wahl(p1, p2, NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC);
        else
          w = Wahl(NFZ_DIN1045_PSI_X, p0,
                   nach_variante(NFZ_DIN1045_GAMMA_SUP1_LINEAR_NORM, NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR1,
                                 NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR2));
        return true;
      // Accidental: ψ1 leads and ψ2 accompanies, with the special γ row chosen by variante.
      case 2: w = Wahl(p1, p2, spec); return true;
      case 4: w = Wahl(p2, p2, spec); return true;
      // Situation 8 reports success with the default rows; the final zero test decides the result.
      case 8: w = Zeilenwahl{}; return true;
      // Any situation outside 1, 2, 4, 8 and 16, for example 32, lies outside the table.
      default: return false;
    }
  }
  // Serviceability is tabled only for situation 1. Any other limit-state value, or serviceability
  // in another situation, gives false.
  if (b.grenzzustand == 2 && b.situation == 1)
    return Gebrauch(b.variante, NFZ_DIN1045_PSI_X, p0, p1, p2, NFZ_GAMMA_SUP_GEBRAUCH_ALLWAYS, w);
  return false;
}

// The Eurocode rows never depend on variante in the ultimate state; variante only matters for
// serviceability.
bool Eurocode(const Kombinationsbeschreibung& b, Zeilenwahl& w) {
  if (b.grenzzustand == 1) {
    // Type 43 in situation 1 uses the serviceability γ row even in the ultimate state. The flag
    // switches ψ from ψ_X in both roles to ψ1 leading and ψ2 accompanying.
    if (b.situation == 1 && b.typ == 43) {
      const bool psi12 = (b.flags & KOMBI_FLAG_EC43_PSI12) != 0;
      w = Wahl(psi12 ? NFZ_EUROCODE_PSI_1 : NFZ_EUROCODE_PSI_X, psi12 ? NFZ_EUROCODE_PSI_2 : NFZ_EUROCODE_PSI_X,
               NFZ_EUROCODE_GAMMA_SUP_GEBRAUCH);
    } else if ((b.situation == 1 && Ist_Typ(b.typ, {81, 82, 224})) || b.situation == 2 || b.situation == 16) {
      // Types 81, 82 and 224 in situation 1, and every accidental (2) or second-persistent (16)
      // situation, take ψ1/ψ2 with the special γ row. Type 43 is tested first, so it never reaches
      // this branch.
      w = Wahl(NFZ_EUROCODE_PSI_1, NFZ_EUROCODE_PSI_2, NFZ_EUROCODE_GAMMA_SUP1_SPEC);
    } else if (b.situation == 1) {
      w = Wahl(NFZ_EUROCODE_PSI_X, NFZ_EUROCODE_PSI_0, NFZ_EUROCODE_GAMMA_SUP1_NORM);
    } else if (b.situation == 4) {
      // Earthquake uses the ψ2E row in both roles with its own γ row.
      w = Wahl(NFZ_EUROCODE_PSI_2E, NFZ_EUROCODE_PSI_2E, NFZ_EUROCODE_GAMMA_SUP_ERDBEBEN);
    } else if (b.situation == 8) {
      w = Zeilenwahl{};
    } else {
      return false;
    }
    return true;
  }
  if (b.grenzzustand == 2 && b.situation == 1)
    return Gebrauch(b.variante, NFZ_EUROCODE_PSI_X, NFZ_EUROCODE_PSI_0, NFZ_EUROCODE_PSI_1, NFZ_EUROCODE_PSI_2,
                    NFZ_EUROCODE_GAMMA_SUP_GEBRAUCH, w);
  return false;
}

// The limit state is tested only in situation 2. Situation 1 gives the same rows, PSI_N leading
// and PSI_H accompanying, for both limit states.
bool Din18800(const Kombinationsbeschreibung& b, Zeilenwahl& w) {
  switch (b.situation) {
    case 1: w = Wahl(NFZ_DIN18800_PSI_N, NFZ_DIN18800_PSI_H, NFZ_DIN18800_GAMMA_SUP1_NORM); return true;
    case 2:
      if (b.grenzzustand != 1) return false;
      w = Wahl(NFZ_DIN18800_PSI_H, NFZ_DIN18800_PSI_H, NFZ_DIN18800_GAMMA_SUP1_SPEC);
      return true;
    case 4:
    // Earthquake and none report success with the default rows.
    case 8: w = Zeilenwahl{}; return true;
    default: return false;
  }
}

// The older standards ignore limit state, situation and variante and always succeed. ψ is PSI_X in
// both roles, γsup is chosen by type 1, type 2 or any other type, and γinf is one fixed row
// instead of being derived through Wahl.
bool Alte_Normen(const Kombinationsbeschreibung& b, Zeilenwahl& w) {
  const NachweisFaktorZeile sup = b.typ == 1   ? NFZ_GAMMA_ALTENORM_NCHW001_SUP
                                  : b.typ == 2 ? NFZ_GAMMA_ALTENORM_NCHW002_SUP
                                               : NFZ_GAMMA_ALTENORM_ALLWAYS_SUP;
  w = {NFZ_DIN1045_PSI_X, NFZ_DIN1045_PSI_X, sup, NFZ_GAMMA_ALTENORM_ALLWAYS_INF};
  return true;
}

// A cell of a row; 0 for the row of zeros or a column outside the row.
double Zelle(NachweisFaktorZeile z, int spalte) {
  const double* werte = Get_Nachweis_Faktorzeile(z);
  // A null row or a column past the row's length reads as 0.0, so a category or art beyond a short
  // row counts as a zero factor.
  if (werte == nullptr || spalte < 0 || spalte >= Get_Nachweis_Faktorzeile_Laenge(z)) return 0.0;
  return werte[spalte];
}

int Ausgeben(int ergebnis, double pl, double pb, double gs, double gi, double* psi_leit, double* psi_begleit,
             double* gamma_sup, double* gamma_inf) {
  // On failure all four outputs are forced to 0, whatever values were passed in. Each null pointer
  // is skipped, so a caller can ask for only some of the factors.
  if (!ergebnis) pl = pb = gs = gi = 0.0;
  if (psi_leit != nullptr) *psi_leit = pl;
  if (psi_begleit != nullptr) *psi_begleit = pb;
  if (gamma_sup != nullptr) *gamma_sup = gs;
  if (gamma_inf != nullptr) *gamma_inf = gi;
  return ergebnis;
}

}  // namespace

int Get_Kombinationsbeiwerte(const Kombinationsbeschreibung* beschreibung, double* psi_leit, double* psi_begleit,
                             double* gamma_sup, double* gamma_inf) {
  // A null description falls back to the member defaults: DIN 1055-100, ultimate, variante 2,
  // situation 1, variable action, category 1.
  const Kombinationsbeschreibung standard{};
  const Kombinationsbeschreibung& b = beschreibung != nullptr ? *beschreibung : standard;
  // Returns 0 with every non-null output set to 0.
  auto null = [&]() { return Ausgeben(0, 0, 0, 0, 0, psi_leit, psi_begleit, gamma_sup, gamma_inf); };
  // Bridge standards: the factors of the bridge folder kind; without one there are none.
  if (Is_Bruecken_Kombinationsregel(b.norm)) {
    // An ordnerart of 100 or below, including the default −1, means there is no bridge folder
    // kind.
    if (b.ordnerart <= 100) return null();
    double pl = 0, pb = 0, gs = 0, gi = 0;
    Get_Teilsicherheitsbeiwerte(b.typ, b.ordnerart, static_cast<const int*>(b.bruecke), &pl, &pb, &gs, &gi);
    // The bridge set needs a nonzero ψ and a nonzero γ, the same test applied to the other
    // standards at the end.
    if ((pl == 0.0 && pb == 0.0) || (gs == 0.0 && gi == 0.0)) return null();
    return Ausgeben(1, pl, pb, gs, gi, psi_leit, psi_begleit, gamma_sup, gamma_inf);
  }
  // An earthquake action has no accidental combination, a special load none in the earthquake situation.
  if ((b.art == 7 && b.situation == 2) || (b.art == 6 && b.situation == 4)) return null();
  // Earthquake (7) and every art above 98 use the special-load column. Example: art 7 in situation
  // 4 reads γ column 5 and takes ψ = 1.
  const int art = (b.art > 98 || b.art == 7) ? 6 : b.art;
  Zeilenwahl w;
  bool gefunden = false;
  // A norm that matches none of the four rule values leaves gefunden false, so the result is 0.
  switch (b.norm) {
    case KOMBI_REGEL_DIN1055_100: gefunden = Din1055(b, w); break;
    case KOMBI_REGEL_EUROCODE: gefunden = Eurocode(b, w); break;
    case KOMBI_REGEL_DIN18800: gefunden = Din18800(b, w); break;
    case KOMBI_REGEL_CHARAKTERISTISCH: gefunden = Alte_Normen(b, w); break;
    default: break;
  }
  if (!gefunden) return null();
  double pl = 0, pb = 0;
  // Permanent, liquid-pressure, prestress and special or earthquake actions take ψ = 1 in both
  // roles. Only variable (2) and restraint (4) actions read ψ from the table.
  if (art == 1 || art == 3 || art == 5 || art == 6) {
    pl = pb = 1.0;
  } else if (art == 2 || art == 4) {
    // The category must lie in 1..11. Example: kategorie 3 reads column 2 of both ψ rows.
    if (b.kategorie < 1 || b.kategorie > 11) return null();
    const int spalte = b.kategorie - 1;
    pl = Zelle(w.psi_leit, spalte);
    pb = Zelle(w.psi_begleit, spalte);
    // The national annex of EN 1991 may let the leading action of these checks take ψ of an
    // accompanying one (switch B for wind, category 8; switch A for the others).
    if (Ist_Typ(b.typ, {81, 82, 224})) {
      const NadEc1Tabellen* ec1 = Get_Nad_Ec1_Tabellen();
      // A switch value of 2 makes the leading ψ equal to the accompanying one. Category 8 reads
      // switch B, every other category reads switch A, and with no tables available pl stays as
      // read.
      if (ec1 != nullptr && (b.kategorie == 8 ? ec1->schalter_b : ec1->schalter_a) == 2) pl = pb;
    }
  } else {
    // Art 0 and art 8 to 98 have no factors.
    return null();
  }
  // The γ column is the mapped art minus one; for example, prestress (5) reads column 4.
  const double gs = Zelle(w.gamma_sup, art - 1);
  const double gi = Zelle(w.gamma_inf, art - 1);
  // Either a zero ψ pair or a zero γ pair means there is no usable set. This catches the default
  // rows of situation 8 and serviceability variantes other than 1, 2 and 4.
  if (pl == 0.0 && pb == 0.0) return null();
  if (gs == 0.0 && gi == 0.0) return null();
  return Ausgeben(1, pl, pb, gs, gi, psi_leit, psi_begleit, gamma_sup, gamma_inf);
}
