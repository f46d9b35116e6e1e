// Integration of the concrete zones and sums over the bars of the section kernel.
#include "rcdesign/stress_resultants.h"

#include <algorithm>
#include <cmath>

#include "rcdesign/kernel_laws.h"
#include "rcdesign/state_block.h"

// Reference to the array in `Rcdesign_State`. Each call of `Calc_Resultierende_Randdehnungen`
// overwrites entry i with the law of bar i (for i below STB_MAX_STAEBE), so after a call the array
// holds that call's laws.
StbStahlGesetz (&Stab_Gesetze)[STB_MAX_STAEBE] = Rcdesign_State.Stab_Gesetze;
// Reference into `Rcdesign_State`. `Calc_Resultierende_Gleiche_Lagen_Arbeit` reads these as the
// layer depths, so they must be set before it is called.
double (&Bemessungslagen_z)[STB_MAX_STAEBE] = Rcdesign_State.Bemessungslagen_z;

namespace {

// Gauss–Legendre rules on [0, 1].
constexpr double Gauss5_xi[5] = {0.04691007703066802, 0.2307653449471585, 0.5,
                                 0.7692346550528415, 0.9530899229693319};
// Each rule's weights sum to 1 on [0, 1], so Σ w f(z) times (zb − za) approximates the integral
// over [za, zb].
constexpr double Gauss5_w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                0.239314335249683, 0.1184634425280945};
constexpr double Gauss3_xi[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double Gauss3_w[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};

// Constant stress s over [u, v] of a zone of width bA + bS z.
void Add_Konstant(double s, double bA, double bS, double u, double v, double* N, double* M) {
  // An empty, reversed or NaN interval adds nothing. Callers pass clipped bounds such as min(v,
  // zc2) that fall at or above u when a zone misses the region; this guard drops those. Example: s
  // = −10, bA = 1, bS = 0 over [0, 0.2] gives N = −2 and M = −0.2.
  if (!(u < v)) return;
  *N += s * (bA * (v - u) + bS * (v * v - u * u) / 2.0);
  *M += s * (bA * (v * v - u * u) / 2.0 + bS * (v * v * v - u * u * u) / 3.0);
}

// Curved part by Gauss; `funf` selects the 5-point rule. The curve is a template argument so
// that it is evaluated inline at each point.
template <StbKurvenfunktion kurve>
void Add_Gauss(bool funf, double* N, double* M, double bA, double bS, double za, double zb, double e0, double g,
               double f, double e_ref, double n) {
  // Same guard as Add_Konstant; callers rely on it for clipped bounds that do not overlap the
  // zone.
  if (!(za < zb)) return;
  const int k = funf ? 5 : 3;
  const double* xi = funf ? Gauss5_xi : Gauss3_xi;
  const double* w = funf ? Gauss5_w : Gauss3_w;
  for (int i = 0; i < k; ++i) {
    // Maps the rule's point xi from [0, 1] into [za, zb].
    const double z = za + (zb - za) * xi[i];
    // The strain in ‰ at z divided by e_ref, taken as a magnitude. The sign of the stress
    // therefore comes only from f: −fc for the compression part, +fct for the tension part.
    const double sigma = kurve(f, n, std::fabs((e0 + g * z) / e_ref));
    // Force of the strip: stress × width at z × weight × interval length. Its moment about z = 0
    // is dN × z.
    const double dN = sigma * (zb - za) * w[i] * (bA + bS * z);
    *N += dN;
    *M += dN * z;
  }
}

// The plane with eps_oben at the top edge (z = 0) and eps_unten at the bottom edge (z = h).
double Dehnung_Aus_Rand(double eps_oben, double eps_unten, double h, double z) {
  return Calc_Dehnung_Auf_Gerade(0.0, eps_oben, h, eps_unten, z);
}

// Force and moment about z = 0 of the fixed bars (steel law 4 with displaced concrete) for
// the plane through (d1, e1) and (d2, e2).
void Zusatzstaebe(const StbQuerschnittKontext* ctx, double d1, double e1, double d2, double e2,
                  double* N, double* M) {
  *N = *M = 0.0;
  // A negative count gives no bars; a count above the array size is capped at it.
  const int anzahl = std::clamp(ctx->Anzahl_Zusatzstaebe, 0, STB_MAX_ZUSATZSTAEBE);
  for (int i = 0; i < anzahl; ++i) {
    const double z = ctx->Zusatzstab_z[i];
    const double eps = Calc_Dehnung_Auf_Gerade(d1, e1, d2, e2, z);
    // Every fixed bar uses steel law index 3, with the concrete law passed along.
    const double F = Calc_Stahlspannung(&ctx->Stahlgesetz[3], &ctx->Betongesetz, eps) *
                     ctx->Zusatzstab_A[i];
    *N += F;
    *M += F * z;
  }
}

// Concrete only, for the plane through (d1, e1) and (d2, e2). N and M are about z = 0, and the
// zone count is clamped to the arrays.
void Zonen_Resultierende(const StbQuerschnittKontext* ctx, double e1, double e2, double d1,
                         double d2, double* N, double* M) {
  const int n = std::clamp(ctx->Anzahl_Zonen, 0, STB_MAX_ZONEN);
  Calc_Spannungsresultierende(&ctx->Betongesetz, n, ctx->Zone_z_oben, ctx->Zone_z_unten,
                              ctx->Zone_b_Steigung, ctx->Zone_b_Achse, e1, e2, d1, d2, N, M);
}

void Zwei_Lagen(const StbQuerschnittKontext* ctx, double* Nc, double* Mc, double* As1, double M,
                double N, double eps1, double eps2, double* As2) {
  const double z1 = ctx->Lage1_z, z2 = ctx->Lage2_z, zs = ctx->Bezugsachse;
  double Nf, Mf;
  Zusatzstaebe(ctx, z1, eps1, z2, eps2, &Nf, &Mf);
  // Moves the moment from z = 0 to zs: Σ F (z − zs) = Σ F z − zs Σ F.
  Mf -= zs * Nf;
  double s1 = Calc_Stahlspannung(&ctx->Stahlgesetz[0], &ctx->Betongesetz, eps1);
  double s2 = Calc_Stahlspannung(&ctx->Stahlgesetz[1], &ctx->Betongesetz, eps2);
  // A zero steel stress is replaced by 1e-10 so the divisions below stay finite; the area then
  // comes out very large instead.
  if (s1 == 0.0) s1 = 1e-10;
  if (s2 == 0.0) s2 = 1e-10;
  double nc, mc;
  // The concrete is taken for the plane through the two layers, not through the section edges.
  Zonen_Resultierende(ctx, eps1, eps2, z1, z2, &nc, &mc);
  // Depth of the concrete resultant; 0 when the concrete carries no force.
  const double zc = nc != 0.0 ? mc / nc : 0.0;
  // Moment equilibrium about layer 2 gives As1, about layer 1 gives As2.
  *As1 = ((Nf - N) * (z2 - zs) + (M - Mf) + nc * (z2 - zc)) / ((z1 - z2) * s1);
  *As2 = ((zc - z1) * nc + (Nf - N) * (zs - z1) + (Mf - M)) / ((z1 - z2) * s2);
  *Nc = nc;
  *Mc = mc - zs * nc;
}

}  // namespace

// Example: z1 = 0, e1 = −0.0035, z2 = 0.5, e2 = 0.0025, z = 0.25 gives −0.0035 + 0.006 × 0.5 =
// −0.0005.
double Calc_Dehnung_Auf_Gerade(double z1, double e1, double z2, double e2, double z) {
  if (z1 == z2) {
    if (e1 == e2) return e1;
    // Two different strains at one depth give no line; a huge value signed by z is returned
    // instead.
    return z >= 0.0 ? 1e100 : -1e100;
  }
  return e1 + (e2 - e1) * (z - z1) / (z2 - z1);
}

void Integriere_Parabelbereich(int sargin, double* N, double* M, double b_Achse,
                               double b_Steigung, double z_a, double z_b, double e0, double g,
                               double fc, double eps_c2, double n) {
  // The 3-point rule is used only for the parabola-rectangle curve with n ≤ 2.5 and a nearly
  // constant width. Example: bA = 0.3, bS = 0.05 gives 0.05 > 0.03, so 5 points.
  const bool funf = sargin == 1 || n > 2.5 || std::fabs(b_Steigung) > 0.1 * b_Achse;
  // The compression curve is passed as −fc. The tension calls pass −fct, so their f becomes +fct.
  if (sargin == 1)
    Add_Gauss<Calc_Sargin_Spannung>(funf, N, M, b_Achse, b_Steigung, z_a, z_b, e0, g, -fc, eps_c2, n);
  else
    Add_Gauss<Calc_ParabelRechteck_Spannung>(funf, N, M, b_Achse, b_Steigung, z_a, z_b, e0, g, -fc, eps_c2, n);
}

void Calc_Spannungsresultierende(const StbBetonGesetz* L, int n, const double* z_oben,
                                 const double* z_unten, const double* b_Steigung,
                                 const double* b_Achse, double eps1, double eps2, double d1,
                                 double d2, double* N, double* M) {
  double n_sum = 0.0, m_sum = 0.0;
  // With no law or d2 ≤ 0 the results stay 0.
  if (L != nullptr && d2 > 0.0) {
    // Per mille with the prestrain: e(z) = e0 + g z.
    const double e1 = 1000.0 * (eps1 + L->eps_0);
    const double e2 = 1000.0 * (eps2 + L->eps_0);
    // Gradient in ‰ per metre; d1 = d2 gives g = 0, so the strain is uniform. Example: eps1 =
    // −0.0035 at 0, eps2 = 0.002 at 0.5, eps_0 = 0 give e1 = −3.5, e2 = 2, g = 11, e0 = −3.5.
    const double g = d2 != d1 ? (e2 - e1) / (d2 - d1) : 0.0;
    const double e0 = e1 - g * d1;
    const double ec2 = 1000.0 * L->eps_c2, ect = 1000.0 * L->eps_ct, ectu = 1000.0 * L->eps_ctu;
    // The law has a tensile branch only when eps_ctu exceeds 1e-8; otherwise tension adds nothing.
    const bool zug = L->eps_ctu > 1e-8;
    double zN = 0, zc2 = 0, zct = 0, zctu = 0;
    // Depths where the line reaches 0, ec2, ect and ectu. Continuing the example: zN = 3.5/11 ≈
    // 0.318, and with eps_c2 = −0.002, zc2 = 1.5/11 ≈ 0.136.
    if (g != 0.0) {
      zN = -e0 / g;
      zc2 = (ec2 - e0) / g;
      // The depths of the tensile law only where the law has tension.
      if (zug) {
        zct = (ect - e0) / g;
        zctu = (ectu - e0) / g;
      }
    }
    const int sargin = L->Sargin == 1 ? 1 : 0;
    for (int i = 0; i < n; ++i) {
      const double u = z_oben[i], v = z_unten[i], bA = b_Achse[i], bS = b_Steigung[i];
      // A uniform plane takes one stress from the law at eps1 over the whole zone.
      if (g == 0.0) {
        Add_Konstant(Calc_Betonspannung(L, eps1), bA, bS, u, v, &n_sum, &m_sum);
      } else if (g > 0.0) {
        // Compression above zN: plateau above zc2, parabola between zc2 and zN.
        Add_Konstant(-L->fc, bA, bS, u, std::min(v, zc2), &n_sum, &m_sum);
        // Pieces outside the zone come out empty, and the helpers skip them.
        Integriere_Parabelbereich(sargin, &n_sum, &m_sum, bA, bS, std::max(u, zc2),
                                  std::min(v, zN), e0, g, L->fc, ec2, L->Exponent);
        if (zug) {
          // Tension below zN: linear down to zct, fct down to zctu, nothing below.
          const double lo = std::max(u, zN), hi = std::min(v, zctu);
          Integriere_Parabelbereich(sargin, &n_sum, &m_sum, bA, bS, lo, std::min(hi, zct), e0,
                                    g, -L->fct, ect, 1.0);
          Add_Konstant(L->fct, bA, bS, std::max(lo, zct), hi, &n_sum, &m_sum);
        }
      } else {
        // The mirror image: compression below zN, tension above it.
        Add_Konstant(-L->fc, bA, bS, std::max(u, zc2), v, &n_sum, &m_sum);
        // With g < 0 the strain falls with depth, so each region's bounds swap against the g > 0
        // branch.
        Integriere_Parabelbereich(sargin, &n_sum, &m_sum, bA, bS, std::max(u, zN),
                                  std::min(v, zc2), e0, g, L->fc, ec2, L->Exponent);
        if (zug) {
          const double lo = std::max(u, zctu), hi = std::min(v, zN);
          Integriere_Parabelbereich(sargin, &n_sum, &m_sum, bA, bS, std::max(lo, zct), hi, e0,
                                    g, -L->fct, ect, 1.0);
          Add_Konstant(L->fct, bA, bS, lo, std::min(hi, zct), &n_sum, &m_sum);
        }
      }
    }
  }
  // Either output may be null.
  if (N != nullptr) *N = n_sum;
  if (M != nullptr) *M = m_sum;
}

int Calc_Resultierende_Randdehnungen(const StbQuerschnittKontext* ctx, const double* A,
                                     const double* z, int anzahl, double eps_oben,
                                     double eps_unten, int flag, double* N, double* M) {
  double n_ges = 0.0, m_ges = 0.0;
  if (ctx != nullptr) {
    const double h = ctx->Hoehe;
    double Nf, Mf, Nc, Mc, Nb = 0.0, Mb = 0.0;
    // The fixed bars and the concrete use the same plane through the top and bottom edges.
    Zusatzstaebe(ctx, 0.0, eps_oben, h, eps_unten, &Nf, &Mf);
    Zonen_Resultierende(ctx, eps_oben, eps_unten, 0.0, h, &Nc, &Mc);
    if (A != nullptr && z != nullptr && anzahl > 0) {
      // Reading z[1 − i] is only valid here because exactly two bars exist.
      const bool zwei = flag == 0 && anzahl == 2;
      for (int i = 0; i < anzahl; ++i) {
        const StbStahlGesetz* gesetz = &ctx->Stahlgesetz[2];
        if (zwei) {
          // The higher bar takes law 1, the other law 2; at equal depths the second bar
          // takes law 1 as well.
          const double z_anderer = z[1 - i];
          // Example: z = {0.45, 0.05} gives bar 1 law index 0 and bar 0 index 1. With equal
          // depths, bar 1 takes index 0 and bar 0 index 1.
          const bool oben = z[i] < z_anderer || (z[i] == z_anderer && i == 1);
          gesetz = &ctx->Stahlgesetz[oben ? 0 : 1];
        }
        // Bars past the array size use the context's law directly and are not recorded.
        if (i < STB_MAX_STAEBE) {
          Stab_Gesetze[i] = *gesetz;
          gesetz = &Stab_Gesetze[i];
        }
        const double eps = Dehnung_Aus_Rand(eps_oben, eps_unten, h, z[i]);
        const double F = Calc_Stahlspannung(gesetz, &ctx->Betongesetz, eps) * A[i];
        Nb += F;
        Mb += F * z[i];
      }
    }
    n_ges = Nf + Nc + Nb;
    // Moment about zs from the total about z = 0.
    m_ges = Mf + Mc + Mb - n_ges * ctx->Bezugsachse;
  }
  if (N != nullptr) *N = n_ges;
  if (M != nullptr) *M = m_ges;
  // Always 1, even when ctx is null.
  return 1;
}

void Calc_Resultierende_Gleiche_Lagen(const StbQuerschnittKontext* ctx,
                                      const StbStahlGesetz* gesetze, const double* tiefen, int n,
                                      double N, double eps_oben, double eps_unten,
                                      double* summe_sigma, double* summe_sigma_hebel,
                                      double* summe_betrag, double* Nc, double* Mc, double* M,
                                      double* A) {
  double ss = 0.0, ssl = 0.0, sb = 0.0, nc = 0.0, mc = 0.0, m = 0.0, a = 0.0;
  if (ctx != nullptr) {
    const double h = ctx->Hoehe, zs = ctx->Bezugsachse;
    double Nf, Mf;
    Zusatzstaebe(ctx, 0.0, eps_oben, h, eps_unten, &Nf, &Mf);
    Mf -= zs * Nf;
    if (gesetze != nullptr && tiefen != nullptr) {
      for (int i = 0; i < n; ++i) {
        const double eps = Dehnung_Aus_Rand(eps_oben, eps_unten, h, tiefen[i]);
        const double sigma = Calc_Stahlspannung(&gesetze[i], &ctx->Betongesetz, eps);
        const double hebel = tiefen[i] - zs;
        ss += sigma;
        ssl += sigma * hebel;
        // Σ|σ|·|lever| is only summed and returned; nothing in this function uses it.
        sb += std::fabs(sigma) * std::fabs(hebel);
      }
    }
    Zonen_Resultierende(ctx, eps_oben, eps_unten, 0.0, h, &nc, &mc);
    mc -= zs * nc;
    // From N = Nc + Nf + A Σσ. Example: N = −500, Nc = −800, Nf = 0, Σσ = 435000 give A ≈ 6.9e-4
    // m². A negative A is raised to 0, and Σσ = 0 leaves A at 0.
    if (ss != 0.0) a = std::max(0.0, (N - nc - Nf) / ss);
    // Moment about zs of the section with that area.
    m = a * ssl + mc + Mf;
  }
  if (summe_sigma) *summe_sigma = ss;
  if (summe_sigma_hebel) *summe_sigma_hebel = ssl;
  if (summe_betrag) *summe_betrag = sb;
  if (Nc) *Nc = nc;
  if (Mc) *Mc = mc;
  if (M) *M = m;
  if (A) *A = a;
}

double Calc_Resultierende_Gleiche_Lagen_Arbeit(const StbStahlGesetz* gesetze, int n,
                                               double* summe_sigma, double N, double eps_oben,
                                               double eps_unten, double* summe_sigma_hebel,
                                               double* summe_betrag, double* Nc, double* Mc,
                                               double* M, double* A) {
  // Clamped so the depth array `Bemessungslagen_z` is never read past its end.
  n = std::clamp(n, 0, STB_MAX_STAEBE);
  double ss, nc, a;
  Calc_Resultierende_Gleiche_Lagen(&StbKontext_Arbeit, gesetze, Bemessungslagen_z, n, N,
                                   eps_oben, eps_unten, &ss, summe_sigma_hebel, summe_betrag,
                                   &nc, Mc, M, &a);
  // The fixed bars' force again, for the residual.
  double Nf, Mf;
  // The inner call does not return the fixed bars' force, so it is evaluated once more with the
  // same plane.
  Zusatzstaebe(&StbKontext_Arbeit, 0.0, eps_oben, StbKontext_Arbeit.Hoehe, eps_unten, &Nf, &Mf);
  if (summe_sigma) *summe_sigma = ss;
  if (Nc) *Nc = nc;
  if (A) *A = a;
  // Nonzero only when A was raised to 0 or Σσ was 0.
  return N - nc - (a * ss + Nf);
}

// Works on `StbKontext_Arbeit`.
void Calc_Bewehrung_Zwei_Lagen(double* Nc, double* Mc, double* As1, double M, double N,
                               double eps1, double eps2, double* As2) {
  Zwei_Lagen(&StbKontext_Arbeit, Nc, Mc, As1, M, N, eps1, eps2, As2);
}

void Calc_Bewehrung_Zwei_Lagen_Gespiegelt(double* Nc, double* Mc, double* As1, double M,
                                          double N, double eps1, double eps2, double* As2) {
  // The same computation on the mirrored context.
  Zwei_Lagen(&Gespiegelter_Kontext, Nc, Mc, As1, M, N, eps1, eps2, As2);
}
