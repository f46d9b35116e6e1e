// Steps along the ultimate strain path and the moment residual of the equal-layer designs.
#include "rcdesign/strain_path.h"

#include <cmath>

#include "base/rounding.h"
#include "rcdesign/stress_resultants.h"

namespace {

// Two strains are equal when their difference rounds to 0 at eight decimals.
bool Gleich(double x, double y) { return Round_To_Decimals_Scaled(x - y, 8) == 0.0; }

}  // namespace

int Schritt_Dehnungspfad(double* pp, double* qp, double a, double b, double c, double d,
                         double eps_su, double eps_c2, double eps_cu, double delta) {
  double p = *pp, q = *qp;
  const double ac = std::fabs(a - c);
  int ergebnis = DEHNUNGSPFAD_SCHRITT;
  bool voll_gedrueckt = false;  // go on into the fully compressed range

  if (Gleich(Calc_Dehnung_Auf_Gerade(a, p, c, q, b), eps_su)) {
    // Rotation about the steel pivot.
    if (ac == 0.0) return DEHNUNGSPFAD_KEIN_PIVOT;
    const double dq = std::fabs(c - b) * delta / ac;
    p += std::fabs(a - b) * delta / ac;
    q -= dq;
    if (p > eps_su) {
      *pp = *qp = eps_su;
      return DEHNUNGSPFAD_ZUGENDE;
    }
    if (p < eps_cu) {
      // Past the concrete's limit: the rest of the step turns about the concrete edge.
      double o = p - eps_cu;
      if (Gleich(o, dq)) o *= 1.01;
      q += o;
      p = eps_cu;
      voll_gedrueckt = q < 0.0;
    }
  } else if (q < 0.0 || !Gleich(p, eps_cu)) {
    // Rotation about pivot C.
    if (!Gleich(Calc_Dehnung_Auf_Gerade(a, p, c, q, d), eps_c2)) return DEHNUNGSPFAD_KEIN_PIVOT;
    const double ca = std::fabs(c - a);
    if (ca == 0.0) return DEHNUNGSPFAD_KEIN_PIVOT;
    q += std::fabs(c - d) * delta / ca;
    p = Calc_Dehnung_Auf_Gerade(c, q, d, eps_c2, a);
    if (q > 0.0) {
      p = eps_cu;
    } else if (q < eps_c2) {
      p = q = eps_c2;
      ergebnis = DEHNUNGSPFAD_DRUCKENDE;
    }
  } else {
    // Rotation about the concrete edge at εcu.
    q += delta;
    if (Calc_Dehnung_Auf_Gerade(a, p, c, q, b) > eps_su) {
      // The steel reached its limit: q back onto the steel pivot; the excess goes on as a
      // rotation about the steel pivot, so that the state stays on the path.
      const double q_neu = Calc_Dehnung_Auf_Gerade(a, p, b, eps_su, c);
      const double rest = q - q_neu;
      const double ab = std::fabs(a - b);
      p += rest;
      q = q_neu - (ab != 0.0 ? std::fabs(c - b) * rest / ab : 0.0);
    } else {
      voll_gedrueckt = q < 0.0;
    }
  }

  if (voll_gedrueckt) {
    // Entry into the fully compressed range: rotation about C.
    q = ac != 0.0 ? std::fabs(c - d) * q / ac : q;
    p = Calc_Dehnung_Auf_Gerade(c, q, d, eps_c2, a);
  }
  *pp = p;
  *qp = q;
  return ergebnis;
}

double Calc_Sicherheitsbeiwert_Dehnung(double eps_s) {
  if (eps_s >= 0.003) return 1.75;
  if (eps_s >= 0.0) return 1.75 + (0.003 - eps_s) * 116.66666666666666;
  return 2.1;
}

double Momentenresiduum_Schritt(double s, void* daten) {
  const auto* r = static_cast<const Momentenresiduum_Daten*>(daten);
  const StbQuerschnittKontext* ctx = r->kontext;
  const double h = ctx->Hoehe;
  const double ec2 = ctx->Betongesetz.eps_c2, ecu = ctx->Betongesetz.eps_cu;
  const double anteil = ecu != 0.0 ? ec2 / ecu : 0.0;
  double a, b, c, d;
  if (r->seite == 1) {
    a = 0.0, b = ctx->Lage2_z, c = h, d = (1.0 - anteil) * h;
  } else {
    a = h, b = ctx->Lage1_z, c = 0.0, d = anteil * h;
  }
  const double eps_su = ctx->Stahlgesetz[2].eps_u_z;
  double p = r->p, q = r->q;
  Schritt_Dehnungspfad(&p, &q, a, b, c, d, eps_su, ec2, ecu, s);

  const double gamma = std::fabs(r->gamma) >= 1e-5
                           ? r->gamma
                           : Calc_Sicherheitsbeiwert_Dehnung(Calc_Dehnung_Auf_Gerade(a, p, c, q, b));
  const double eps_oben = r->seite == 1 ? p : q;
  const double eps_unten = r->seite == 1 ? q : p;
  double ss, ssl, sb, Nc, Mc, M, A;
  Calc_Resultierende_Gleiche_Lagen(ctx, r->gesetze, r->tiefen, r->anzahl, gamma * r->N, eps_oben,
                                   eps_unten, &ss, &ssl, &sb, &Nc, &Mc, &M, &A);
  return M - gamma * r->M;
}
