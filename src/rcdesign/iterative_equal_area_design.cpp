// Iterative equal-area design.
#include "rcdesign/iterative_equal_area_design.h"

#include <algorithm>
#include <cmath>

#include "rcdesign/equal_area_design.h"
#include "rcdesign/required_reinforcement.h"
#include "rcdesign/strain_path.h"
#include "rcdesign/strain_state.h"

namespace {

constexpr int MAX_SCHRITTE = 1000;
constexpr double GRAD = 180.0 / 3.14159265358979323846;

// One side: the compression edge at the top (M ≥ 0) or at the bottom.
struct Seite {
  bool oben;   // compression edge at the top
  double h;
  double dt;   // distance of the tension layer from the compression edge
  double dC;   // distance of pivot C from the compression edge
};

struct Grenzen {
  double ecu, ec2, esu, ey;
};

struct Zustand {
  double ec, ee;  // compression edge, tension edge
  int regime;
};

struct Auswertung {
  double oben, unten, et;
  double gamma;
  double rN, Ms, A, Nc, Mc;
  double ss, ssl, sb;
};

struct Aufgabe {
  int n;
  double N, M, gamma;  // γ given (|γ| < 1e-5: variable)
  Grenzen g;
};

double Et(const Seite& s, const Zustand& z) { return z.ec + (z.ee - z.ec) * s.dt / s.h; }

// The state on the path after the moving strain was set: the other strain follows and the
// regime is classified anew; a crossed limit holds the state at the boundary.
void Einordnen(const Seite& s, const Grenzen& g, Zustand* z, bool bewegt_c) {
  if (bewegt_c) {
    // Regimes 0 to 2: the tension layer at εsu, the compression edge moving.
    if (z->ec >= g.esu) {
      z->ec = z->ee = g.esu;
      z->regime = 0;
      return;
    }
    if (z->ec < g.ecu) {
      z->ec = g.ecu;
      z->ee = g.ecu + (g.esu - g.ecu) * s.h / s.dt;
      z->regime = 3;
      return;
    }
    z->ee = z->ec + (g.esu - z->ec) * s.h / s.dt;
    z->regime = z->ec >= 0.0 ? 1 : 2;
    return;
  }
  // Regimes 3 to 5: the tension edge moving.
  if (z->ee >= 0.0) {
    z->ec = g.ecu;
    const double et = Et(s, *z);
    if (et > g.esu) {
      z->ee = g.ecu + (g.esu - g.ecu) * s.h / s.dt;
      z->regime = 2;
      return;
    }
    z->regime = et >= g.ey ? 3 : 4;
    return;
  }
  z->ee = std::max(z->ee, g.ec2);
  z->ec = z->ee + (g.ec2 - z->ee) * (0.0 - s.h) / (s.dC - s.h);
  z->regime = 5;
}

Auswertung Auswerten(const Aufgabe& t, const Seite& s, const Zustand& z) {
  Auswertung a{};
  a.oben = s.oben ? z.ec : z.ee;
  a.unten = s.oben ? z.ee : z.ec;
  a.et = Et(s, z);
  a.gamma = std::fabs(t.gamma) >= 1e-5 ? t.gamma : Calc_Sicherheitsbeiwert_Dehnung(a.et);
  a.rN = Calc_Resultierende_Gleiche_Lagen_Arbeit(Gleiche_Lagen_Gesetze, t.n, &a.ss, a.gamma * t.N,
                                                 a.oben, a.unten, &a.ssl, &a.sb, &a.Nc, &a.Mc,
                                                 &a.Ms, &a.A);
  return a;
}

void Schreiben(BewehrungsErgebnis* e, int n, double oben, double unten, double A, double gamma) {
  const StbQuerschnittKontext& k = StbKontext_Arbeit;
  e->Dehnung_oben = oben;
  e->Dehnung_unten = unten;
  e->Dehnung_z1 = Calc_Dehnung_Auf_Gerade(0.0, oben, k.Hoehe, unten, k.Lage1_z);
  e->Dehnung_z2 = Calc_Dehnung_Auf_Gerade(0.0, oben, k.Hoehe, unten, k.Lage2_z);
  e->Zug_z = 0.0;
  e->As1 = e->As2 = A;
  e->As_gesamt = n * A;
  e->Sicherheit = gamma;
}

Zustand Start(const Seite& s, const Grenzen& g, int fall) {
  Zustand z{};
  switch (fall) {
    case 0:
      z.ec = z.ee = g.esu;
      z.regime = 0;
      return z;
    case 1:
      z.ec = 0.0;
      Einordnen(s, g, &z, true);
      return z;
    case 2:
      z.ec = 0.5 * g.ecu;
      Einordnen(s, g, &z, true);
      return z;
    case 3:
      z.ee = 0.0;
      Einordnen(s, g, &z, false);
      return z;
    case 4:
      // εc = εcu and εt = εy.
      z.ec = g.ecu;
      z.ee = g.ecu + (g.ey - g.ecu) * s.h / s.dt;
      Einordnen(s, g, &z, false);
      return z;
    default:
      z.ec = z.ee = g.ec2;
      z.regime = 5;
      return z;
  }
}

enum class Ende { Konvergiert, Nicht, BetonAllein, Ausweg };

struct Bestes {
  bool da = false;
  double rN = 1e300;
  double oben = 0.0, unten = 0.0, A = 0.0, gamma = 0.0;
};

// One attempt from the start state of a case.
Ende Versuch(const Aufgabe& t, const Seite& s, int fall, bool beton_gescheitert, double e_pos,
             Bestes* bestes, Auswertung* fertig) {
  const Grenzen& g = t.g;
  const double h = s.h;
  const bool innen = 0.0 < e_pos && e_pos < h;
  Zustand z = Start(s, g, fall);
  double s1 = 1e-4, s2 = 1e-4, richtung = 1.0, d = 0.1;
  double rM_vor = 0.0, rN_vor = 0.0;
  bool erster = true;
  for (int k = 0; k < MAX_SCHRITTE; ++k) {
    Auswertung a = Auswerten(t, s, z);
    const double rM = a.gamma * t.M - a.Ms;
    const bool konvergiert =
        t.M != 0.0 ? std::fabs(rM / (a.gamma * t.M)) <= 0.0025 && std::fabs(a.rN) <= 0.0025
                   : std::fabs(a.Ms) < 1e-5 && std::fabs(a.rN) <= 0.0025;
    if (konvergiert) {
      *fertig = a;
      return Ende::Konvergiert;
    }
    // The layer stresses nearly cancel while the state carries a moment: the layers add a
    // couple and hardly any axial force, so their area follows from the moment that the
    // concrete leaves to them, γM − Ms (Ms is the state's moment without layer area). (Taking
    // the state's own moment |Ms| here would size the layers for the concrete's moment instead
    // of the missing one.)
    const double fy = StbKontext_Arbeit.Stahlgesetz[2].fy_z;
    if (std::fabs(a.Ms) >= 1e-5 && std::fabs(a.A) < 1e-5 && std::fabs(a.ss) < 0.001 * fy &&
        a.sb >= 1e-5 && a.ssl != 0.0 && rM / a.ssl > 0.0) {
      a.A = rM / a.ssl;
      const double rN_paar = a.rN - a.A * a.ss;
      if (std::fabs(rN_paar) < 0.5) {
        a.rN = rN_paar;
        *fertig = a;
        return Ende::Konvergiert;
      }
      if (std::fabs(rN_paar) < bestes->rN) {
        *bestes = {true, std::fabs(rN_paar), a.oben, a.unten, a.A, a.gamma};
      }
    }
    // The concrete alone, for a force inside the section.
    const double gN = a.gamma * t.N;
    if (innen && !beton_gescheitert && gN < 1e-5 && ((a.Nc >= 0.0) == (gN >= 0.0)) &&
        std::fabs(gN) <= std::fabs(a.Nc) && a.Mc * (t.M < 0.0 ? -1.0 : 1.0) >= 0.0 &&
        std::fabs(std::atan2(-a.Mc * gN, a.Nc * gN) * GRAD) < 15.0)
      return Ende::BetonAllein;
    // The walk stalls near uniform tension: hand over to the design with separate areas.
    if (z.regime == 1 && t.n == 2 && k > 500 && !erster && std::fabs(rM - rM_vor) < 1e-5)
      return Ende::Ausweg;

    if (k == 500) s1 = s2 = 5e-5;
    const double grenze = k > 500 ? (MAX_SCHRITTE - k) * 1e-7 : 1e300;
    const bool bewegt_c = z.regime <= 2;
    double delta = 0.0;
    if (std::fabs(a.rN) < 1e-9 && a.A > 0.0) {
      // Moment-driven.
      if (!erster && ((rM < 0.0) != (rM_vor < 0.0) || std::fabs(rN_vor) >= 1e-9)) {
        s1 *= 0.5;
        d *= 0.5;
      }
      if (std::fabs(a.Ms) < 1e-5) {
        delta = rM < 0.0 ? -s1 : s1;
      } else {
        const double f = a.gamma * t.M / a.Ms - 1.0;
        delta = std::clamp(std::fabs(f * (z.ee - z.ec) * d), 0.1 * s1, s1);
        if (f < 0.0) delta = -delta;
      }
      if (!erster && std::fabs(rM) > std::fabs(rM_vor)) {
        richtung = -richtung;
        s1 *= 0.75;
      }
      delta = std::copysign(std::min(std::fabs(delta), grenze), delta * richtung);
      // Positive: more compression at the edge (regimes 1, 2) or more strain at the tension
      // edge (regimes 3 to 5).
      if (bewegt_c)
        z.ec -= delta;
      else
        z.ee += delta;
    } else {
      // Axial-driven.
      if (!erster && ((a.rN < 0.0) != (rN_vor < 0.0) || std::fabs(rN_vor) < 1e-5)) s2 *= 0.5;
      const double schritt = std::min(s2, grenze);
      const double aenderung = a.rN < 0.0 ? -schritt : schritt;
      if (bewegt_c)
        z.ec += aenderung;
      else
        z.ee += aenderung;
    }
    Einordnen(s, g, &z, bewegt_c);
    rM_vor = rM;
    rN_vor = a.rN;
    erster = false;
  }
  return Ende::Nicht;
}

}  // namespace

int Bemessung_Gleiche_Lagen_Iterativ(int n, BewehrungsErgebnis* e, double N, double M,
                                     double gamma) {
  if (e == nullptr || n < 1 || n > STB_MAX_STAEBE) return 1;
  const StbQuerschnittKontext& k = StbKontext_Arbeit;
  for (int i = 0; i < n; ++i) Gleiche_Lagen_Gesetze[i] = k.Stahlgesetz[2];
  const double h = k.Hoehe, zs = k.Bezugsachse;
  if (h <= 0.0) return 1;
  const StbStahlGesetz& st = k.Stahlgesetz[2];
  Aufgabe t{n, N, M, gamma,
            {k.Betongesetz.eps_cu, k.Betongesetz.eps_c2, st.eps_u_z,
             st.E_z != 0.0 ? st.fy_z / st.E_z : st.eps_u_z}};
  const bool gegeben = std::fabs(gamma) >= 1e-5;
  const double e_pos = N != 0.0 ? M / N + zs : 1e100;
  auto seite_von = [&](bool oben) {
    const double dt = oben ? k.Lage2_z : h - k.Lage1_z;
    return Seite{oben, h, dt > 0.0 ? dt : h, (1.0 - t.g.ec2 / t.g.ecu) * h};
  };

  if (std::fabs(M) < 1e-5) {
    // Pure axial force.
    if (N == 0.0) {
      Schreiben(e, n, 0.0, 0.0, 0.0, 1e100);
      return 0;
    }
    double ss, ssl, sb, Nc, Mc, Ms, A;
    const double eps = N > 0.0 ? t.g.esu : t.g.ec2;
    const double g = gegeben ? gamma : (N > 0.0 ? 1.75 : 2.1);
    const double rN = Calc_Resultierende_Gleiche_Lagen_Arbeit(Gleiche_Lagen_Gesetze, n, &ss,
                                                              g * N, eps, eps, &ssl, &sb, &Nc,
                                                              &Mc, &Ms, &A);
    int code = 1;
    double sicherheit = g;
    if (std::fabs(rN) < 1e-5) {
      code = 0;
    } else if (N < 0.0 && std::fabs(Nc) >= std::fabs(g * N)) {
      code = 0;
      A = 0.0;
      sicherheit = Nc / N;
    }
    if (std::fabs(Ms) < 1e-5) {
      Schreiben(e, n, eps, eps, code == 0 ? A : 0.0, sicherheit);
      return code;
    }
    M = 0.0;
    t.M = 0.0;
  }

  // The order of the start cases.
  int faelle[3] = {0, 1, 2};
  const double z_oben = k.Zone_z_oben[0];
  const double z_unten = k.Zone_z_unten[std::clamp(k.Anzahl_Zonen, 1, STB_MAX_ZONEN) - 1];
  if (e_pos < z_oben || e_pos > z_unten) {
    faelle[0] = 3, faelle[1] = 2, faelle[2] = 4;
  } else if (N <= 0.0 && std::fabs(M) < 1e-5) {
    faelle[0] = 5, faelle[1] = 4, faelle[2] = 3;
  } else if (N <= 0.0 && std::fabs(M / N) < 0.05) {
    faelle[0] = 3, faelle[1] = 5, faelle[2] = 4;
  } else if (N <= 0.0) {
    double ss, ssl, sb, Nc, Mc, Ms, A;
    const double g = gegeben ? gamma : 2.1;
    const double rN = Calc_Resultierende_Gleiche_Lagen_Arbeit(
        Gleiche_Lagen_Gesetze, n, &ss, g * N, t.g.ec2, t.g.ec2, &ssl, &sb, &Nc, &Mc, &Ms, &A);
    if (rN == 0.0 && Ms >= 1e-5)
      faelle[0] = 3, faelle[1] = 5, faelle[2] = 4;
    else
      faelle[0] = 4, faelle[1] = 3, faelle[2] = 5;
  } else if (std::fabs(M / (N * h)) > 0.01) {
    const double d = std::min(std::fabs(e_pos), std::fabs(h - e_pos));
    if (d / h <= 0.3)
      faelle[0] = 2, faelle[1] = 1, faelle[2] = 3;
    else
      faelle[0] = 1, faelle[1] = 0, faelle[2] = 2;
  }
  const int versuche = k.Anzahl_Zonen >= 2 ? 6 : 3;
  const bool oben_zuerst = M >= 0.0;

  Bestes bestes;
  bool beton_gescheitert = false;
  for (int v = 0; v < versuche; ++v) {
    const Seite s = seite_von(v < 3 ? oben_zuerst : !oben_zuerst);
    Auswertung a{};
    const Ende ende = Versuch(t, s, faelle[v % 3], beton_gescheitert, e_pos, &bestes, &a);
    if (ende == Ende::Konvergiert) {
      Schreiben(e, n, a.oben, a.unten, a.A, a.gamma);
      return 0;
    }
    if (ende == Ende::Ausweg) {
      // The design with separate areas on a copy of the working context; the design layers of
      // this call are saved and put back around it.
      StbQuerschnittKontext lokal = StbKontext_Arbeit;
      Bemessungslagen_Sicherung sicherung;
      Save_Bemessungslagen(&sicherung);
      const int rc = Calc_Erforderliche_Bewehrung(&lokal, N, M, gamma, 0, e);
      Restore_Bemessungslagen(&sicherung);
      if (rc > 0) return rc;
      const double A = std::max(e->As1, e->As2);
      e->As1 = e->As2 = A;
      e->As_gesamt = 2.0 * A;
      return -1;
    }
    if (ende == Ende::BetonAllein) {
      double lambda = 0.0, oben = 0.0, unten = 0.0;
      const int code = Calc_Dehnungszustand_Pfad(&StbKontext_Arbeit, nullptr, nullptr, 0, N, M, 1,
                                                 &lambda, &oben, &unten);
      if (code != 0) {
        Schreiben(e, n, oben, unten, 0.0, lambda);
        return code;
      }
      const double et = Calc_Dehnung_Auf_Gerade(0.0, oben, h, unten, s.oben ? k.Lage2_z : k.Lage1_z);
      const double erforderlich = gegeben ? gamma : Calc_Sicherheitsbeiwert_Dehnung(et);
      if (lambda >= erforderlich) {
        Schreiben(e, n, oben, unten, 0.0, lambda);
        return 0;
      }
      beton_gescheitert = true;
      v = -1;  // the attempts start again from the first case
    }
  }
  if (bestes.da) {
    Schreiben(e, n, bestes.oben, bestes.unten, bestes.A, bestes.gamma);
    return -2;
  }
  return 1;
}
