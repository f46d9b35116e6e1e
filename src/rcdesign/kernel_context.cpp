// Defaults of the kernel context, its set-up from a section kind and a material set, and the
// zoning of circles and rings.
#include "rcdesign/kernel_context.h"

#include <cmath>
#include <numbers>

#include "rcdesign/asymmetric_design.h"
#include "rcdesign/required_reinforcement.h"
#include "rcdesign/stress_resultants.h"
#include "rcdesign/state_block.h"

// Each name is a reference bound to a field of Rcdesign_State, so every unit that includes
// kernel_context.h reads and writes that one shared record, and the reset below clears those
// fields.
StbQuerschnittKontext& StbKontext_Arbeit = Rcdesign_State.StbKontext_Arbeit;
StbQuerschnittKontext& Gespiegelter_Kontext = Rcdesign_State.Gespiegelter_Kontext;
double& Kreis_Radiuszuschlag = Rcdesign_State.Kreis_Radiuszuschlag;

namespace {

// The initializer follows the field order of StbBetonGesetz: fc 17500, eps_cu −0.0035, eps_c2
// −0.002 and exponent 2, then fct, eps_ctu, eps_ct and eps_0 at 0 with the parabola-rectangle
// curve. Because eps_ctu is 0, Calc_Betonspannung returns 0 for every tensile strain.
constexpr StbBetonGesetz Beton_Standard = {17500.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0};
// The field order is tension fy, k, eps_u, eps_u2 and E, then the same four compression values and
// Verdraengung 0. With k = 1 the hardening line is flat, so the stress stays at fy beyond the
// yield strain 500000 / 2.1e8 ≈ 0.00238.
constexpr StbStahlGesetz Stahl_Standard = {500000.0, 1.0, 0.005, 0.003, 2.1e8,
                                           500000.0, 1.0, 0.005, 2.1e8, 0};

// Enlargement of the radius that gives the 128-sided polygon of the zoning the circle's area:
// sqrt(π / (64 sin(π/64))).
constexpr double Kreis_Flaechenfaktor = 1.0002008339103527;

// A zone of constant width: both edge widths are equal and the gradient is 0. The axis value
// therefore equals the width, since b(z) = Zone_b_Achse + 0 · z.
void Set_Zone(StbQuerschnittKontext* ctx, int i, double oben, double unten, double breite) {
  ctx->Zone_z_oben[i] = oben;
  ctx->Zone_z_unten[i] = unten;
  ctx->Zone_b_oben[i] = breite;
  ctx->Zone_b_unten[i] = breite;
  ctx->Zone_b_Steigung[i] = 0.0;
  ctx->Zone_b_Achse[i] = breite;
}

// Steel law from a steel record (MN/m², ‰).
StbStahlGesetz Stahlgesetz_Aus(const StahlDaten& st, int verdraengung) {
  StbStahlGesetz s{};
  // Tension and compression get the same values. The factor 1000 turns MN/m² into kN/m², so fyd
  // 435 becomes 435000.
  s.fy_z = s.fy_d = 1000.0 * st.fyd;
  // The design tensile strength as a ratio to fyd; a steel without a design yield has no
  // hardening to speak of.
  s.k_z = s.k_d = std::fabs(st.fyd) > 1e-12 ? st.ftd / st.fyd : 1.0;
  // 0.001 turns ‰ into a plain strain, so eps_su 25 becomes 0.025.
  s.eps_u_z = s.eps_u_d = 0.001 * st.eps_su;
  s.eps_u2 = 0.001 * st.eps_grenz;
  s.E_z = s.E_d = 1000.0 * st.Es;
  s.Verdraengung = verdraengung;
  return s;
}

}  // namespace

// Value-initialising zeroes every field, including Anzahl_Zonen. Both working contexts therefore
// fail Kontext_Gueltig until they are set up again.
void Reset_StbKernel_Globale() {
  StbKontext_Arbeit = StbQuerschnittKontext{};
  Gespiegelter_Kontext = StbQuerschnittKontext{};
  Kreis_Radiuszuschlag = 0.0;
  for (StbStahlGesetz& s : Stab_Gesetze) s = StbStahlGesetz{};
  for (double& z : Bemessungslagen_z) z = 0.0;
  Reset_Asymmetrisch_Globale();
  Reset_Erforderliche_Bewehrung_Globale();
}

bool Kontext_Gueltig(const StbQuerschnittKontext* ctx) {
  return ctx != nullptr && ctx->Anzahl_Zonen >= 1 && ctx->Anzahl_Zonen <= STB_MAX_ZONEN &&
         ctx->Anzahl_Zusatzstaebe >= 0 && ctx->Anzahl_Zusatzstaebe <= STB_MAX_ZUSATZSTAEBE;
}

void Init_StbQuerschnittKontext(StbQuerschnittKontext* ctx) {
  if (ctx == nullptr) return;
  ctx->Anzahl_Zonen = 1;
  ctx->Hoehe = 0.2;
  // Only zone 0 is written. Higher zones keep their earlier contents and lie beyond Anzahl_Zonen.
  Set_Zone(ctx, 0, 0.0, 0.2, 1.0);
  ctx->Bezugsachse = 0.1;
  ctx->Lage1_z = 0.03;
  ctx->Lage2_z = 0.16;
  ctx->Ring_aussen_r = 0.0;
  ctx->Ring_innen_r = 0.0;
  ctx->Betongesetz = Beton_Standard;
  for (StbStahlGesetz& s : ctx->Stahlgesetz) s = Stahl_Standard;
  ctx->Mindestbewehrungsgrad = 0.0;
  ctx->Bezugswert = 100.0;
  ctx->Kreis_Kennung = 0.0;
  ctx->Innenring_Anteil = 0.0;
  ctx->Anzahl_Zusatzstaebe = 0;
  for (int i = 0; i < STB_MAX_ZUSATZSTAEBE; ++i) ctx->Zusatzstab_A[i] = ctx->Zusatzstab_z[i] = 0.0;
  ctx->Kontext_Flags = 0;
}

int Set_StbQuerschnittKontext(StbQuerschnittKontext* ctx, int art, double a, double b, double c,
                              double d, double e, double f, double g, double h2, double achse,
                              const StbMaterialSatz* material) {
  // A kind outside 0 to 3 returns 0 before anything is scaled or written.
  if (ctx == nullptr || art < 0 || art > 3) return 0;
  // The dimensions arrive in cm, and 0.01 turns them into m (a = 60 becomes 0.6). The comma
  // operator performs each assignment in turn.
  a *= 0.01, b *= 0.01, c *= 0.01, d *= 0.01, e *= 0.01, f *= 0.01, g *= 0.01, h2 *= 0.01;
  achse *= 0.01;

  switch (art) {
    case 0:  // rectangle
      ctx->Anzahl_Zonen = 1;
      Set_Zone(ctx, 0, 0.0, a, b);
      break;
    case 1:  // T-section, flange (depth c, width d) at the top, web width b
      ctx->Anzahl_Zonen = 2;
      Set_Zone(ctx, 0, 0.0, c, d);
      Set_Zone(ctx, 1, c, a, b);
      break;
    case 2:  // I-section: top flange c × d, web b, bottom flange e × f
      ctx->Anzahl_Zonen = 3;
      Set_Zone(ctx, 0, 0.0, c, d);
      // The web spans c to a − e and the bottom flange spans a − e to a. For example, a 0.8, c
      // 0.15 and e 0.2 give a web from 0.15 to 0.6.
      Set_Zone(ctx, 1, c, a - e, b);
      Set_Zone(ctx, 2, a - e, a, f);
      break;
    default:  // circle (c = 0) or ring of outer radius a and inner radius c
      // Build_Kreiszonen sets Hoehe and Bezugsachse itself, so the branch below leaves them alone
      // for circles, and achse is not used.
      Build_Kreiszonen(ctx, a, c);
      break;
  }
  if (art <= 2) {
    ctx->Hoehe = a;
    ctx->Bezugsachse = achse;
    ctx->Lage1_z = g;
    // The lower layer lies the cover h2 above the bottom edge; a 0.6 and h2 0.05 give z2 = 0.55.
    // The upper layer lies at depth g.
    ctx->Lage2_z = a - h2;
    ctx->Ring_aussen_r = 0.0;
    ctx->Ring_innen_r = 0.0;
  } else {
    ctx->Lage1_z = 0.0;
    ctx->Lage2_z = 0.0;
    // For circles the layer depths are 0, and the bars sit on radii measured from the given,
    // unenlarged dimensions. The outer ring lies h2 inside the outer edge and the inner ring lies
    // g outside the hole.
    ctx->Ring_aussen_r = a - h2;
    ctx->Ring_innen_r = c + g;
  }

  if (material != nullptr && material->beton != nullptr && material->anzahl_beton > 0) {
    const BetonDaten& bd = material->beton[0];
    StbBetonGesetz& bg = ctx->Betongesetz;
    bg.fc = 1000.0 * bd.fcd;
    bg.eps_cu = 0.001 * bd.eps_c2u;
    bg.eps_c2 = 0.001 * bd.eps_c2;
    bg.eps_0 = 0.001 * bd.schwinden;  // applied shrinkage: the concrete's own strain
    bg.Exponent = bd.n;
    bg.Sargin = bd.gesetz == 1 ? 1 : 0;
    // The tension law is taken only above 0.001 MN/m². Otherwise fct, eps_ctu and eps_ct keep
    // their previous values.
    if (bd.werte[BETON_WERT_FCT] > 0.001) {
      bg.fct = 1000.0 * bd.werte[BETON_WERT_FCT];
      bg.eps_ctu = 0.001 * bd.werte[BETON_WERT_EPS_CTU];
      bg.eps_ct = 0.001 * bd.werte[BETON_WERT_EPS_CT];
    }
  }
  if (material != nullptr && material->stahl != nullptr && material->anzahl_stahl > 0) {
    const int verdraengung = material->beton_verdraengung;
    const StahlDaten& erster = material->stahl[0];
    const StahlDaten& zweiter = material->anzahl_stahl > 1 ? material->stahl[1] : erster;
    // Law 1 (layer 1 bars) takes the second steel record when the set has one, and laws 2 to 4
    // take the first.
    ctx->Stahlgesetz[0] = Stahlgesetz_Aus(zweiter, verdraengung);
    for (int i = 1; i < 4; ++i) ctx->Stahlgesetz[i] = Stahlgesetz_Aus(erster, verdraengung);
  }

  // Two fixed bars of area 0 sit at the two layer depths, so they add nothing until an area is
  // assigned. For circles both lie at depth 0.
  ctx->Anzahl_Zusatzstaebe = 2;
  ctx->Zusatzstab_A[0] = ctx->Zusatzstab_A[1] = 0.0;
  ctx->Zusatzstab_z[0] = ctx->Lage2_z;
  ctx->Zusatzstab_z[1] = ctx->Lage1_z;
  ctx->Mindestbewehrungsgrad = 0.0;
  ctx->Bezugswert = 100.0;
  ctx->Kreis_Kennung = art == 3 ? -1.0 : 0.0;
  ctx->Innenring_Anteil = 0.0;
  ctx->Kontext_Flags = 0;
  return 1;
}

int Build_Kreiszonen(StbQuerschnittKontext* ctx, double R, double Ri) {
  if (ctx == nullptr) return 1;
  // Both radii grow by the same factor. A hole radius of 0 stays 0, and the hole branch below is
  // skipped.
  const double Ra = Kreis_Flaechenfaktor * R;
  const double Ra_i = Kreis_Flaechenfaktor * Ri;
  Kreis_Radiuszuschlag = Ra - R;
  ctx->Anzahl_Zonen = STB_MAX_ZONEN;
  ctx->Hoehe = 2.0 * Ra;
  ctx->Bezugsachse = Ra;

  double z[STB_MAX_ZONEN + 1], w[STB_MAX_ZONEN + 1];
  for (int i = 0; i <= STB_MAX_ZONEN; ++i) {
    // The loop places 65 points at angle steps θ = iπ/64, from the top (θ = 0, z = 0, width 0)
    // down to the bottom (z = 2Ra). For example, i = 32 gives z = Ra and a full chord of 2Ra.
    const double theta = i * std::numbers::pi / STB_MAX_ZONEN;
    z[i] = Ra * (1.0 - std::cos(theta));
    w[i] = 2.0 * Ra * std::sin(theta);
    // Points strictly inside the hole's depth range lose the hole's chord 2Ra_i√(1 − t²), where t
    // is the relative distance from the centre.
    if (Ra_i > 0.0 && z[i] > Ra - Ra_i && z[i] < Ra + Ra_i) {
      const double t = (Ra - z[i]) / Ra_i;
      w[i] -= 2.0 * Ra_i * std::sqrt(1.0 - t * t);
    }
  }
  for (int i = 0; i < STB_MAX_ZONEN; ++i) {
    ctx->Zone_z_oben[i] = z[i];
    ctx->Zone_z_unten[i] = z[i + 1];
    ctx->Zone_b_oben[i] = w[i];
    ctx->Zone_b_unten[i] = w[i + 1];
    // (A circle of radius 0 has zones of no depth: they get no gradient.)
    const double dz = z[i + 1] - z[i];
    // The width is linear between the zone's edge widths. Storing the line's value at z = 0 lets
    // Achse + Steigung · z reproduce w[i] at z[i] and w[i+1] at z[i+1].
    const double steigung = dz != 0.0 ? (w[i + 1] - w[i]) / dz : 0.0;
    ctx->Zone_b_Steigung[i] = steigung;
    ctx->Zone_b_Achse[i] = w[i] - steigung * z[i];
  }
  return 1;
}
