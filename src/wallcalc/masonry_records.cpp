// A masonry check's result into the wall's records (see masonry_records.h).
#include "wallcalc/masonry_records.h"

#include <cmath>

#include "masonry/masonry_checks.h"
#include "wallcalc/check_points.h"
#include "wallcalc/masonry_governing.h"

namespace {

MwDruckErgebnis Druck(const MauerwerkErgebnis& e) {
  MwDruckErgebnis d{};
  // Either a compression or a buckling result marks the record as carried out.
  if (e.status & (MW_ERG_DRUCK | MW_ERG_KNICKEN)) d.flags |= MW_PUNKT_GEFUEHRT;
  if (e.status & MW_ERG_RANDDEHNUNG) d.flags |= MW_PUNKT_ED_UEBER_D3;
  if (e.status & MW_ERG_PHI) d.flags |= MW_PUNKT_PHI_NULL;
  if (e.status & MW_ERG_ZUG) d.flags |= MW_PUNKT_ZUG;
  if (e.status & MW_ERG_ABBRUCH) d.flags |= MW_PUNKT_ABBRUCH;
  d.U = Kellerwand_Ausnutzung(e.u);
  // A refusal fails the record whatever its utilisation.
  if (Mw_Punkt_Verweigert(d.flags) || Kellerwand_Ausnutzung_Versagt(d.U)) d.flags |= MW_PUNKT_FEHLER;
  d.e_d = e.e;
  d.N_Ed = e.n;
  d.M_Ed = e.m;
  d.Phi = e.phi;
  // The checks count a Φ below 0.001 as Φ ≤ 0 (no resistance, DIN 1053-100 9.9.1 and EN 1996-1-1
  // 6.1.2.1 ask Φ > 0): the point shows the 0 the check took, not a 0.001 beside its "φ ≤ 0".
  if ((d.flags & MW_PUNKT_PHI_NULL) && d.Phi > 0.0 && d.Phi < 0.001) d.Phi = 0.0;
  d.N_Rd = e.n_rd;
  return d;
}

MwSchubErgebnis Schub(const MauerwerkErgebnis& e) {
  // The shear is carried out only when MW_ERG_SCHUB is set. The record takes its own eccentricity
  // and forces, not those of the compression result.
  MwSchubErgebnis sb{(e.status & MW_ERG_SCHUB) ? MW_PUNKT_GEFUEHRT : 0, Kellerwand_Ausnutzung(e.u_schub),
                     e.e_schub, e.n_schub, e.m_schub, e.v_schub, e.vrd, e.fvd_gamma, e.ac * 1.0e4};
  if (e.status & MW_ERG_SCHUB_PHI) sb.flags |= MW_PUNKT_PHI_NULL;
  if (e.status & MW_ERG_SCHUB_ZUG) sb.flags |= MW_PUNKT_ZUG;
  if (e.status & MW_ERG_ABBRUCH) sb.flags |= MW_PUNKT_ABBRUCH;
  // Unlike compression, a failed utilisation counts only when the shear was carried out.
  if (Mw_Punkt_Verweigert(sb.flags) || ((sb.flags & MW_PUNKT_GEFUEHRT) && Kellerwand_Ausnutzung_Versagt(sb.U_s)))
    sb.flags |= MW_PUNKT_FEHLER;
  return sb;
}

}  // namespace

bool Kellerwand_Mw_Ohne_Verhaeltnis(double U, int flags, MwVerweigerung art) {
  // An eccentricity record has no ratio when e_k exceeds d/3 or its utilisation is invalid; other
  // records have none when refused, or when they were carried out with an invalid utilisation.
  if (art == MwVerweigerung::Exzentrizitaet) return (flags & MW_PUNKT_EK_UEBER_D3) || Kellerwand_Ausnutzung_Ungueltig(U);
  if (Mw_Punkt_Verweigert(flags, art == MwVerweigerung::Biegezug)) return true;
  return (flags & MW_PUNKT_GEFUEHRT) && Kellerwand_Ausnutzung_Ungueltig(U);
}

namespace {

// What a record offers the choice of a side: a failure without a ratio −1, a check not carried
// out 0, else its utilisation.
double Seiten_Angebot(double U, int flags, MwVerweigerung art) {
  if (Kellerwand_Mw_Ohne_Verhaeltnis(U, flags, art)) return -1.0;
  // A record that was not carried out offers 0, below any real utilisation; an eccentricity record
  // always offers its U_k.
  if (art != MwVerweigerung::Exzentrizitaet && !(flags & MW_PUNKT_GEFUEHRT)) return 0.0;
  return U;
}

}  // namespace

MwSeite Kellerwand_Mw_Seite(const MwDruckErgebnis& x, double d) {
  const double e = std::fabs(x.e_d);
  // The tie-break keys are e/d (e itself when d ≤ 0), then e, then |N_Ed|.
  MwSeite s{Seiten_Angebot(x.U, x.flags, MwVerweigerung::Sonst), {d > 0.0 ? e / d : e, e, std::fabs(x.N_Ed)}};
  // Φ is kept only for a check carried out without e > d/3, tension, abort or slenderness refusal.
  if ((x.flags & MW_PUNKT_GEFUEHRT) &&
      !(x.flags & (MW_PUNKT_ED_UEBER_D3 | MW_PUNKT_ZUG | MW_PUNKT_ABBRUCH | MW_PUNKT_SCHLANKHEIT)))
    s.phi = x.Phi;
  return s;
}

namespace {

// A record without Φ: failed without a ratio, the larger e/d, then e, then its force `kraft`; else
// its force, then e.
MwSeite Seite_Ohne_Phi(double angebot, double e_d, double d, double kraft) {
  const double e = std::fabs(e_d);
  // A failure without a ratio ranks by e/d, e and force; any other record ranks by force and then
  // e.
  if (angebot == -1.0) return {angebot, {d > 0.0 ? e / d : e, e, std::fabs(kraft)}};
  return {angebot, {std::fabs(kraft), e, 0.0}};
}

}  // namespace

MwSeite Kellerwand_Mw_Seite(const MwBiegezugErgebnis& x, double d) {
  return Seite_Ohne_Phi(Seiten_Angebot(x.U_z, x.flags, MwVerweigerung::Biegezug), x.e_d, d, x.M_zEd);
}

MwSeite Kellerwand_Mw_Seite(const MwSchubErgebnis& x, double d) {
  return Seite_Ohne_Phi(Seiten_Angebot(x.U_s, x.flags, MwVerweigerung::Sonst), x.e_d, d, x.V_Ed);
}

MwSeite Kellerwand_Mw_Seite_Exzentrizitaet(const MwPunktErgebnis& p, double d) {
  const double e = std::fabs(p.e_k);
  return {Seiten_Angebot(p.U_k, p.flags, MwVerweigerung::Exzentrizitaet), {d > 0.0 ? e / d : e, e, 0.0}};
}

// A higher offer wins first. Two equal offers then compare Φ, where both are known, and the
// smaller wins: at utilisation 0.8 each, Φ 0.4 beats 0.5. Then the larger key wins in order. All
// equal gives false, so the record kept first stays.
bool Kellerwand_Mw_Seite_Gilt_Vor(const MwSeite& u, const MwSeite& U) {
  if (MwMassgebend::Gilt_Vor(u.angebot, U.angebot)) return true;
  if (MwMassgebend::Gilt_Vor(U.angebot, u.angebot)) return false;
  if (!std::isnan(u.phi) && !std::isnan(U.phi) && u.phi != U.phi) return u.phi < U.phi;
  for (int k = 0; k < 3; ++k)
    if (u.mass[k] != U.mass[k]) return u.mass[k] > U.mass[k];
  return false;
}

double Kellerwand_Mw_Angebot(double U, int flags) {
  // A refused record with a non-failing utilisation offers -1, which makes it a failure without a
  // ratio.
  return Mw_Punkt_Verweigert(flags) && !Kellerwand_Ausnutzung_Versagt(U) ? -1.0 : U;
}

void Kellerwand_Mw_Standsicherheit_Nehmen(MwPunktErgebnis& rec, int p, int s, const MauerwerkErgebnis& e, double z,
                                          MwMassgebend& massgebend) {
  const MwStelle stelle{p, s};
  MwZusammenfassung& sum = massgebend.s;
  const MwDruckErgebnis& d = rec.druck[s] = Druck(e);
  const MwBiegezugErgebnis& bz = rec.biegezug[s] =
      MwBiegezugErgebnis{(e.status & MW_ERG_BIEGEZUG) ? MW_PUNKT_GEFUEHRT : 0, e.e, e.n, e.m,
                         Kellerwand_Ausnutzung(e.u_biegezug), e.h, e.mxrd, e.fx1d};
  const MwSchubErgebnis& sb = rec.schub[s] = Schub(e);
  if (e.status & MW_ERG_DRUCK)
    massgebend(Kellerwand_Mw_Angebot(d.U, d.flags), z, stelle, MwNachweisArt::Druck);
  if (e.status & MW_ERG_BIEGEZUG)
    massgebend(bz.U_z, z, stelle, MwNachweisArt::Biegezug);
  if (e.status & MW_ERG_SCHUB)
    massgebend(Kellerwand_Mw_Angebot(sb.U_s, sb.flags), z, stelle, MwNachweisArt::Schub);
  // Bending tension sets the summary failure only through its utilisation, since its record's own
  // refusal flags are not read here.
  if ((d.flags & MW_PUNKT_FEHLER) || (sb.flags & MW_PUNKT_FEHLER) || Kellerwand_Ausnutzung_Versagt(bz.U_z) ||
      Kellerwand_Ausnutzung_Versagt(sb.U_s))
    sum.flags |= KW_MW_FEHLER;
}

MwDruckErgebnis Kellerwand_Mw_Knicken(const MauerwerkErgebnis& k, bool schlank) {
  MwDruckErgebnis x = Druck(k);
  // A wall beyond the slenderness limit has no buckling resistance to compare with.
  if (schlank) {
    x.flags |= MW_PUNKT_GEFUEHRT | MW_PUNKT_SCHLANKHEIT | MW_PUNKT_FEHLER;
    // The -1 makes the point a failure without a ratio, which governs over every utilisation.
    x.U = -1.0;
  }
  return x;
}

void Kellerwand_Mw_Knicken_Anbieten(const MwDruckErgebnis& x, double z, const MwStelle& stelle, MwMassgebend& massgebend) {
  massgebend(Kellerwand_Mw_Angebot(x.U, x.flags), z, stelle, MwNachweisArt::Knicken);
  // The failure flag reaches the summary even when this check does not govern.
  if (x.flags & MW_PUNKT_FEHLER) massgebend.s.flags |= KW_MW_FEHLER;
}

