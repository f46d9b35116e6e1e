// Build-up of a section for the design of its load combinations (see section_buildup.h).
#include "rcdesign/section_buildup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rcdesign/design_workspace.h"
#include "rcdesign/gross_section.h"

namespace {

constexpr double CM = 0.01;       // cm → m
constexpr double CM4 = 1.0e-4;    // cm⁴ → the record's unit of the second moment of area

bool Ist_Plattenart(int art) { return art >= 5 && art <= 7; }

// The record's values written in one place.
void Schreibe_Bruttowerte(StbBemessungsSatz* satz, StbQuerschnittKontext* ctx, double I_cm4,
                          double zs_cm) {
  satz->Traegheitsmoment = I_cm4 * CM4;
  satz->Schwerpunktabstand = zs_cm;
  ctx->Bezugsachse = zs_cm * CM;
}

// Parts as rectangles of width b and thickness d with their centroid depth z from the bottom
// face: I = Σ (b d³/12 + A (z̄ − z)²) about the common centroid z̄; 0 when any part has no
// positive area.
bool Teile_Schwerpunkt(const double (*teile)[3], int n, double h, double* I, double* zs) {
  double a = 0.0, s = 0.0;
  for (int i = 0; i < n; ++i) {
    const double Ai = teile[i][0] * teile[i][1];
    if (Ai <= 0.0) return false;
    a += Ai;
    s += Ai * teile[i][2];
  }
  const double z = s / a;
  double j = 0.0;
  for (int i = 0; i < n; ++i) {
    const double Ai = teile[i][0] * teile[i][1];
    const double e = z - teile[i][2];
    j += Ai * teile[i][1] * teile[i][1] / 12.0 + Ai * e * e;
  }
  *I = j;
  *zs = h - z;
  return true;
}

}  // namespace

double Get_Querschnittshoehe_Bemessung(const StbBemessungsSatz* satz) {
  return satz->Querschnittstyp == QS_KREIS ? 2.0 * satz->Abmessungen[0] : satz->Abmessungen[0];
}

int Set_Bruttowerte_Bemessung(StbBemessungsSatz* satz, StbQuerschnittKontext* ctx) {
  const double* d = satz->Abmessungen;
  const double h = d[0];
  switch (satz->Querschnittstyp) {
    case QS_RECHTECK:
    case 5:
    case 6:
    case 7:
      // b h³ / 12 with b the fourth dimension.
      Schreibe_Bruttowerte(satz, ctx, d[3] * h * h * h / 12.0, h / 2.0);
      return 1;
    case QS_PLATTENBALKEN: {
      // Web bw × (h − hf) below the flange bf × hf.
      const double hf = d[1], bw = d[3], bf = d[4];
      const double teile[2][3] = {{bw, h - hf, (h - hf) / 2.0}, {bf, hf, hf / 2.0 + (h - hf)}};
      double I = 0.0, zs = 0.0;
      if (!Teile_Schwerpunkt(teile, 2, h, &I, &zs)) I = zs = 0.0;
      Schreibe_Bruttowerte(satz, ctx, I, zs);
      return 1;
    }
    case QS_I_PROFIL: {
      // Bottom flange bu × tu, web bw × hw, top flange bo × to.
      const double to = d[1], tu = d[2], bw = d[3], bo = d[4], bu = d[5];
      const double hw = h - to - tu;
      const double teile[3][3] = {{bu, tu, tu / 2.0}, {bw, hw, tu + hw / 2.0}, {bo, to, h - to / 2.0}};
      double I = 0.0, zs = 0.0;
      if (!Teile_Schwerpunkt(teile, 3, h, &I, &zs)) I = zs = 0.0;
      Schreibe_Bruttowerte(satz, ctx, I, zs);
      return 1;
    }
    case QS_KREIS: {
      // π r⁴ / 4, or π (D⁴ − Di⁴) / 64 for a ring; an inner radius below 0.001 cm is no hole.
      const double r = d[0], ri = d[1];
      const double I = ri < 0.001 ? std::numbers::pi * r * r * r * r / 4.0
                                  : std::numbers::pi * (std::pow(2.0 * r, 4) - std::pow(2.0 * ri, 4)) / 64.0;
      Schreibe_Bruttowerte(satz, ctx, I, r);
      return 1;
    }
    default:
      return 0;
  }
}

void Set_Bewehrungspunkte(const StbBemessungsSatz* satz, StbQuerschnittKontext* ctx) {
  const double* LA = satz->Lagenflaechen;
  StbBewehrungspunkte& p = Bewehrungspunkte;
  if (satz->Querschnittstyp != QS_KREIS) {
    p.Anzahl = 2;
    p.z[0] = ctx->Lage2_z;
    p.A[0] = LA[0];
    p.z[1] = ctx->Lage1_z;
    p.A[1] = LA[1];
    return;
  }

  const double zc = ctx->Bezugsachse;
  const double R1 = std::max(ctx->Ring_aussen_r, ctx->Ring_innen_r);
  const double R2 = std::min(ctx->Ring_aussen_r, ctx->Ring_innen_r);
  p.Anzahl = Set_Ringstaebe(zc, R1, R2, LA[0], LA[1], p.z, p.A);
  ctx->Lage1_z = zc - R1;
  ctx->Lage2_z = zc + R1;
}

int Set_Ringstaebe(double zc, double R1, double R2, double A_aussen, double A_innen, double* z, double* A) {
  // The inner ring takes a share of the 32 bar places by the ratio of the two areas.
  int n2 = 0;
  if (A_innen > 1.0e-5 && A_aussen > A_innen - 0.001) {
    const double anteil = A_aussen > 0.0 ? STB_KREIS_STAEBE * A_innen / A_aussen : STB_KREIS_STAEBE;
    n2 = static_cast<int>(std::min(anteil, static_cast<double>(STB_KREIS_STAEBE)));
  }
  for (int k = 0; k < n2; ++k) {
    z[k] = zc + R2 * std::sin(k * 2.0 * std::numbers::pi / n2);
    A[k] = A_innen / n2;
  }
  for (int k = 0; k < STB_KREIS_STAEBE; ++k) {
    z[n2 + k] = zc + R1 * std::sin(k * 2.0 * std::numbers::pi / STB_KREIS_STAEBE);
    A[n2 + k] = A_aussen / STB_KREIS_STAEBE;
  }
  return n2 + STB_KREIS_STAEBE;
}

int Set_Bewehrungspunkte_Richtung(const StbBemessungsSatz* satz, StbQuerschnittKontext* ctx,
                                  int i, int n_kr, int n_lagen) {
  if (!Ist_Plattenart(satz->Querschnittstyp)) return -1;
  const int richtungen = std::max(n_lagen / 2, 1);
  const int je_richtung = n_kr / richtungen;
  const int richtung = n_kr > 0 && i % n_kr >= je_richtung ? 1 : 0;

  const double h = satz->Abmessungen[0];
  const double oben = richtung == 0 ? satz->Achsabstand_1 : satz->Achsabstand_Richtung2[0];
  const double unten = richtung == 0 ? satz->Achsabstand_2 : satz->Achsabstand_Richtung2[1];
  ctx->Lage1_z = oben * CM;
  ctx->Lage2_z = (h - unten) * CM;

  StbBewehrungspunkte& p = Bewehrungspunkte;
  p.Anzahl = 2;
  p.z[0] = ctx->Lage2_z;
  p.A[0] = satz->Lagenflaechen[2 * richtung];
  p.z[1] = ctx->Lage1_z;
  p.A[1] = satz->Lagenflaechen[2 * richtung + 1];
  return richtung;
}

void Set_Betongesetz_Block(const StbBemessungsSatz* satz) {
  for (int k = 0; k < 3; ++k) Betongesetz_Block[k] = satz->Gesetzwerte[k];
  Betongesetz_Block[3] = 2.0;
  Zielkraefte.Weiterer_Wert = 0.0;
}

bool Calc_Rissmomente(const StbBemessungsSatz* satz, double* M_unten, double* M_oben) {
  *M_unten = *M_oben = 0.0;
  const StbMaterialSatz& m = satz->Materialsatz;
  if (m.anzahl_beton < 1 || m.beton == nullptr) return false;
  const double fctm = m.beton[0].fctm;  // MN/m²
  const double h = Get_Querschnittshoehe_Bemessung(satz);
  const double zs = satz->Schwerpunktabstand;
  const double I = satz->Traegheitsmoment;
  // Mcr = fctm · W of the bottom fibre (positive) and of the top fibre (negative); a section
  // without a lever on one side has no cracking moment there.
  if (h - zs > 0.0) *M_unten = fctm * 10.0 * I / (h - zs);
  if (zs > 0.0) *M_oben = -fctm * 10.0 * I / zs;
  return true;
}

int Set_Rissmoment_Kombinationen(StbBemessungsSatz* satz, int n_lagen, int mindest_modus) {
  if (mindest_modus != 1 && mindest_modus != 2) return 0;
  const StbMaterialSatz& m = satz->Materialsatz;
  const bool eurocode = m.en1992_1 != 0 || m.en1992_2 != 0;
  // The national annex of the Eurocode family brings its own minimum reinforcement.
  if ((eurocode && m.nad != nullptr && m.nad->basis == 0) || m.oenorm != 0) return 0;

  const int n0 = satz->Anzahl_Lastkombinationen - n_lagen;
  if (n_lagen < 2 || n0 < 0 || satz->Lastkombinationen == nullptr) return 1;
  if (m.anzahl_beton < 1 || m.beton == nullptr) return 1;

  double M_unten = 0.0, M_oben = 0.0;
  Calc_Rissmomente(satz, &M_unten, &M_oben);

  const int paare = (satz->Querschnittstyp == 5 || satz->Querschnittstyp == 7) && n_lagen >= 4 ? 2 : 1;
  for (int k = 0; k < paare; ++k) {
    StbLastkombination& plus = satz->Lastkombinationen[n0 + 2 * k];
    StbLastkombination& minus = satz->Lastkombinationen[n0 + 2 * k + 1];
    plus.N = 0.0;
    plus.M = M_unten;
    minus.N = 0.0;
    minus.M = M_oben;
  }
  return 0;
}

int Build_Querschnitt_Bemessung(StbBemessungsSatz* satz, StbQuerschnittKontext* ctx, int n_lagen,
                                int mindest_modus) {
  Set_Bruttowerte_Bemessung(satz, ctx);
  Set_Bewehrungspunkte(satz, ctx);
  Set_Betongesetz_Block(satz);
  return Set_Rissmoment_Kombinationen(satz, n_lagen, mindest_modus);
}
