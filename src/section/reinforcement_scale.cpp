// Reinforcement-scale search of a polygon section.
#include "section/reinforcement_scale.h"
#include "section/state_block.h"

#include <algorithm>
#include <cmath>

#include "section/hybrid_solver.h"
#include "section/polygon_capacity.h"
#include "section/polygon_resultants.h"
#include "section/polygon_section_values.h"
#include "section/polygon_strain_plane.h"
#include "section/powell_enorm.h"

namespace {

constexpr int Alle_Gruppen = Qswerte_Beton | Qswerte_Stahl_Vorgabe | Qswerte_Stahl | Qswerte_Andere;

// What the direct solve's callback needs beside the search context.
section_state::Skalenkontext& SK() { return Section_State.Skalenkontext; }

double Skala(double v) { return std::exp(std::clamp(v, SK().L_min, SK().L_max)); }

// γ of a state: the given one, else by the steel strain of the plane.
double Gamma(Querschnitt* q, const Dehnungsebene& e, double gamma) {
  if (gamma > 0) return gamma;
  Dehnungsextreme x{};
  Calc_Dehnungsextreme_Checked(q, &e, &x);
  return Get_Sicherheitsbeiwert_Stahldehnung(x.stahl_max);
}

double Ausnutzung(Querschnitt* q, const Dehnungsebene& e) {
  double u[3];
  return Calc_Dehnungsausnutzung(q, &e, u) ? u[2] : 1.0;
}

// Weighted resultants about the context's reference point at scale s.
bool Resultierende(Querschnitt* q, const Dehnungsebene& e, double s, double out[4]) {
  const Suchkontext& k = Get_Suchkontext();
  double R[4], Rm[4];
  if (!Calc_Schnittgroessen_Resultierende(q, &e, s, R)) return false;
  Move_Schnittgroessen(R, k.y0, k.z0, Rm);
  for (int i = 0; i < 4; ++i) out[i] = k.w[i] * Rm[i];
  return true;
}

// One end of the bracket: scale, f = λ/γ − 1 and the state.
struct Punkt {
  double s = 0, f = 0;
  TraglastErgebnis t{};
};

// The direct solve over the plane and the scale; 1 when the callback met its tolerance.
int Direkt(Querschnitt* q, const double F[4], const Bewehrungsvorgaben& v, const Suchparameter& p, double s_start,
           const Dehnungsebene& start, TraglastErgebnis* out) {
  out->status = 1;
  out->bewehrungsfaktor = s_start;
  out->ebene = start;
  Suchkontext& k = Get_Suchkontext();
  k.q = q;
  k.stahl_faktor = 1.0;
  k.tol2 = p.toleranz * p.toleranz;
  PolygonQuerschnittswerte w{};
  Calc_Polygon_Querschnittswerte(q, Alle_Gruppen, 0, &w);
  k.y0 = w.yc, k.z0 = w.zc;
  Calc_Schnittgroessen_Gewichte(q, F, k.w);
  double Fm[4];
  Move_Schnittgroessen(F, k.y0, k.z0, Fm);
  for (int i = 0; i < 4; ++i) k.F[i] = k.w[i] * Fm[i];
  SK().gamma = v.gamma;
  double x[4], fvec[4], fjac[16], wa[34];
  Dehnungsebene_zu_Unbekannten(&start, x);
  x[3] = std::log(std::clamp(s_start, std::exp(SK().L_min), std::exp(SK().L_max)));
  std::int32_t n = 4, ld = 4, lwa = 34, maxfev = p.max_iterationen, info = 0, iter = 0;
  double tol = p.toleranz * 0.001;
  Solve_Hybrj(Residuum_Bewehrungsfaktor, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
  k.q = nullptr;
  out->status = info + 1;
  out->residuum = Powell_Enorm(4, fvec);
  const double s = Skala(x[3]);
  out->bewehrungsfaktor = s;
  out->ebene = Unbekannte_zu_Dehnungsebene(x);
  out->iterationen = iter;
  Calc_Schnittgroessen_Resultierende(q, &out->ebene, s, out->R);
  const double FF = F[0] * F[0] + F[1] * F[1] + F[2] * F[2];
  out->lastfaktor = FF > 0 ? Calc_Lastfaktor(F, out->R, 3) : 0.0;
  out->flags = 0;
  return info == -1 ? 1 : 0;
}

}  // namespace

double Get_Sicherheitsbeiwert_Stahldehnung(double eps_s) {
  if (eps_s > 3.0000000000000009) return 1.75;
  if (eps_s < 0) return 2.1;
  return 2.1 - 0.11666666666666665 * eps_s;
}

int Residuum_Bewehrungsfaktor(std::int32_t* n, double* x, double* fvec, double* fjac, std::int32_t* ldfjac,
                              std::int32_t* iflag) {
  Suchkontext& k = Get_Suchkontext();
  const Dehnungsebene e = Unbekannte_zu_Dehnungsebene(x);
  const double s = Skala(x[3]);
  if (*iflag == 1) {
    const double g = Gamma(k.q, e, SK().gamma);
    const double u = Ausnutzung(k.q, e);
    double R[4];
    if (!Resultierende(k.q, e, s, R)) {
      for (int i = 0; i < *n; ++i) fvec[i] = 0;
      return 0;
    }
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
      fvec[i] = R[i] - g * k.F[i];
      sum += fvec[i] * fvec[i];
    }
    fvec[3] = 1.0 - u;
    sum += fvec[3] * fvec[3];
    if (sum <= k.tol2) *iflag = -1;
  } else if (*iflag == 2) {
    const int ld = *ldfjac;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) fjac[i + j * ld] = 0;
    Schnittgroessen st{};
    double R0[4], R1[4];
    if (!Calc_Schnittgroessen_Steifigkeit(k.q, &e, s, &st) || !Resultierende(k.q, e, s, R0) ||
        !Resultierende(k.q, e, 1.1 * s, R1))
      return 0;
    for (int j = 0; j < 3; ++j) {
      const double sign = j == 0 ? -1.0 : 1.0;
      double dR[4], dRm[4];
      for (int i = 0; i < 4; ++i) dR[i] = sign * st.K[4 * j + i];
      Move_Schnittgroessen(dR, k.y0, k.z0, dRm);
      for (int i = 0; i < 3; ++i) fjac[i + j * ld] = k.w[i] * dRm[i];
    }
    // ∂R/∂(ln s) by the forward difference at 1.1 s.
    for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = (R1[i] - R0[i]) / std::log(1.1);
    for (int j = 0; j < 3; ++j) {
      double xm[3] = {x[0], x[1], x[2]}, xp[3] = {x[0], x[1], x[2]};
      xm[j] -= 0.001, xp[j] += 0.001;
      const Dehnungsebene em = Unbekannte_zu_Dehnungsebene(xm), ep = Unbekannte_zu_Dehnungsebene(xp);
      fjac[3 + j * ld] = (Ausnutzung(k.q, em) - Ausnutzung(k.q, ep)) * 500;
    }
  }
  return 0;
}

int Find_Bewehrungsfaktor(Querschnitt* q, const double* F_in, const Bewehrungsvorgaben* vorgaben,
                          const Suchparameter* par, TraglastErgebnis* out) {
  if (out == nullptr) return 0;
  out->status = 1;
  if (q == nullptr || F_in == nullptr || vorgaben == nullptr) return 0;
  const Suchparameter p = par != nullptr ? *par : Suchparameter_Standard;
  const double F[4] = {F_in[0], F_in[1], F_in[2], 0.0};
  Bewehrungsvorgaben v = *vorgaben;
  v.s_min = std::max(v.s_min, 0.0);
  v.s_max = std::max(v.s_max, v.s_min);
  SK().L_min = std::log(std::max(v.s_min, 1e-10));
  SK().L_max = std::log(std::max(v.s_max, 1e-10));
  SK().gamma = v.gamma;

  // 1. The capacity at s_max.
  if (!Find_Traglastfaktor(q, F, v.s_max, &p, out, 0, 1.0)) {
    out->flags = Bewehrung_Fehler;
    out->bewehrungsfaktor = v.s_max;
    out->iterationen = 0;
    return 0;
  }
  int iterationen = out->iterationen;
  auto ende = [&](TraglastErgebnis& t, double s, int flags) {
    if (&t != out) *out = t;
    out->bewehrungsfaktor = s;
    out->flags = flags;
    out->iterationen = iterationen;
    return out->status == 0 ? 1 : 0;
  };
  const double rho = out->lastfaktor / Gamma(q, out->ebene, v.gamma);
  if (rho < 0.999) return ende(*out, v.s_max, Bewehrung_Obergrenze);
  if (rho <= 1.001) return ende(*out, v.s_max, 0);

  // 3. False position over the scale between 0 (no capacity) and s_max.
  Punkt recent, other;
  recent.s = v.s_max, recent.f = rho - 1, recent.t = *out;
  other.s = 0, other.f = -1, other.t = *out;
  other.t.ebene.eps0 = other.t.ebene.kappa = 0;
  double f_t = -1, d = 3.0;
  for (int pass = 0; pass < 500; ++pass) {
    Punkt& gross = recent.s >= other.s ? recent : other;
    const double klein = std::min(recent.s, other.s);
    const double h = (klein + 1) * 0.001;
    if (gross.s - klein <= h) return ende(gross.t, gross.s, 0);
    if (gross.s <= v.s_min + h) {
      if (gross.s < v.s_min - h) {
        TraglastErgebnis t = gross.t;
        int ok = Find_Traglastfaktor(q, F, v.s_min, &p, &t, Traglast_Start_Vorgabe, 1.0);
        iterationen += t.iterationen;
        if (!ok) {
          t = gross.t;
          ok = Find_Traglastfaktor(q, F, v.s_min, &p, &t, 0, 1.0);
          iterationen += t.iterationen;
        }
        if (ok) return ende(t, v.s_min, Bewehrung_Untergrenze);
      }
      return ende(gross.t, gross.s, Bewehrung_Untergrenze);
    }
    const double t = recent.f / (recent.f - other.f);
    const double s_neu = t * other.s + (1 - t) * recent.s;
    const Dehnungsebene& eo = other.t.ebene;
    const Dehnungsebene& er = recent.t.ebene;
    const double ky = t * eo.kappa * std::cos(eo.alpha) + (1 - t) * er.kappa * std::cos(er.alpha);
    const double kz = t * eo.kappa * std::sin(eo.alpha) + (1 - t) * er.kappa * std::sin(er.alpha);
    Dehnungsebene start{std::atan2(kz, ky), t * eo.eps0 + (1 - t) * er.eps0, std::hypot(ky, kz), 0};
    if (start.alpha < 0) start.alpha += 2 * 3.14159265358979323846;
    if (std::fabs(recent.f - f_t) < d) {
      TraglastErgebnis dt{};
      const int ok = Direkt(q, F, v, p, s_neu, start, &dt);
      iterationen += dt.iterationen;
      if (ok) return ende(dt, dt.bewehrungsfaktor, 0);
      d /= 2;
    }
    Punkt neu;
    neu.s = s_neu;
    neu.t = recent.t;
    neu.t.ebene = start;
    int ok = Find_Traglastfaktor(q, F, s_neu, &p, &neu.t, Traglast_Start_Vorgabe, 1.0);
    iterationen += neu.t.iterationen;
    if (!ok) {
      ok = Find_Traglastfaktor(q, F, s_neu, &p, &neu.t, 0, 1.0);
      iterationen += neu.t.iterationen;
    }
    // The false-position step can land far inside the bracket, next to the assumed end at
    // scale 0, where the blended plane is nearly plane-free and the capacity of an almost
    // unreinforced section cannot be found. λ(s) is monotone, so any scale between the two ends
    // keeps the bracket: the step is drawn back toward the recent end (geometric mean, from its
    // plane) until the capacity is found.
    for (int rueck = 0; !ok && rueck < 12; ++rueck) {
      const double s_r = neu.s > 0 ? std::sqrt(neu.s * recent.s) : 0.5 * (neu.s + recent.s);
      if (!(std::fabs(s_r - recent.s) > (std::min(s_r, recent.s) + 1) * 0.001)) break;
      neu.s = s_r;
      neu.t = recent.t;
      ok = Find_Traglastfaktor(q, F, neu.s, &p, &neu.t, Traglast_Start_Vorgabe, 1.0);
      iterationen += neu.t.iterationen;
      if (!ok) {
        ok = Find_Traglastfaktor(q, F, neu.s, &p, &neu.t, 0, 1.0);
        iterationen += neu.t.iterationen;
      }
    }
    if (!ok) return ende(neu.t, s_neu, Bewehrung_Fehler);
    neu.f = neu.t.lastfaktor / Gamma(q, neu.t.ebene, v.gamma) - 1;
    if (std::fabs(neu.f) <= 0.001) return ende(neu.t, neu.s, 0);
    if ((neu.f > 0) != (recent.f > 0)) {
      other = recent;
      f_t = recent.f;
    } else {
      const double q_f = neu.f / recent.f;
      other.f *= q_f < 1 ? 1 - q_f : 0.5;
    }
    recent = neu;
  }
  return ende(recent.t, recent.s, Bewehrung_Fehler);  // the bracket did not close
}
