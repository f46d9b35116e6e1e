// The ultimate state in the direction of the forces: a walk along the path of ultimate strain
// planes (strain_path.h) that brackets the direction of (N, M) and refines it with the zero
// finder, and for pure bending or a pure axial force a search for the state whose other
// resultant component vanishes.
#include <cmath>

#include "base/rounding.h"
#include "rcdesign/solved_states.h"
#include "rcdesign/strain_path.h"
#include "rcdesign/strain_state.h"
#include "rcdesign/stress_resultants.h"
#include "rcdesign/zero_finder.h"

namespace {

constexpr double Marke = 1e100;         // angle of a state without a defined direction
constexpr int Max_Klammern = 5;         // brackets kept per walk
constexpr long Max_Pfadzustaende = 2000000;  // guard of one walk

// The forces and bars of one call.
struct Aufgabe {
  const StbQuerschnittKontext* ctx;
  const double* A;
  const double* z;
  int anzahl;
  int flag;
  double N;
  double M;
};

// One side of the path: compression edge at depth a, the opposite edge at c, the steel pivot
// at b with the limit strain eps_su, pivot C at d.
struct Seite {
  bool oben_gedrueckt;
  double a, b, c, d, eps_su;
};

double Grenzdehnung(const StbQuerschnittKontext* ctx, int flag, int lage) {
  return flag == 0 ? ctx->Stahlgesetz[lage].eps_u_z : ctx->Stahlgesetz[2].eps_u_z;
}

Seite Make_Seite(const Aufgabe& t, bool oben_gedrueckt) {
  const StbQuerschnittKontext* ctx = t.ctx;
  const double h = ctx->Hoehe;
  const double anteil =
      ctx->Betongesetz.eps_cu != 0.0 ? ctx->Betongesetz.eps_c2 / ctx->Betongesetz.eps_cu : 0.0;
  Seite s{};
  s.oben_gedrueckt = oben_gedrueckt;
  if (oben_gedrueckt) {
    s.a = 0.0, s.c = h, s.d = (1.0 - anteil) * h;
    s.b = ctx->Lage2_z;
    if (t.anzahl > 0 && t.z != nullptr) {
      s.b = t.z[0];
      for (int i = 1; i < t.anzahl; ++i) s.b = std::fmax(s.b, t.z[i]);
    }
    s.eps_su = Grenzdehnung(ctx, t.flag, 1);
  } else {
    s.a = h, s.c = 0.0, s.d = anteil * h;
    s.b = ctx->Lage1_z;
    if (t.anzahl > 0 && t.z != nullptr) {
      s.b = t.z[0];
      for (int i = 1; i < t.anzahl; ++i) s.b = std::fmin(s.b, t.z[i]);
    }
    s.eps_su = Grenzdehnung(ctx, t.flag, 0);
  }
  return s;
}

int Schritt(const Aufgabe& t, const Seite& s, double* p, double* q, double delta) {
  const StbBetonGesetz& L = t.ctx->Betongesetz;
  return Schritt_Dehnungspfad(p, q, s.a, s.b, s.c, s.d, s.eps_su, L.eps_c2, L.eps_cu, delta);
}

// One evaluated state: edge strains, resultants, angle to (N, M) and ratio λ.
struct Zustand {
  double oben, unten;
  double NR, MR;
  double winkel;
  double lambda;
};

Zustand Auswerten(const Aufgabe& t, const Seite& s, double p, double q) {
  Zustand r{};
  r.oben = s.oben_gedrueckt ? p : q;
  r.unten = s.oben_gedrueckt ? q : p;
  Calc_Resultierende_Randdehnungen(t.ctx, t.A, t.z, t.anzahl, r.oben, r.unten, t.flag, &r.NR,
                                   &r.MR);
  const double betrag = t.N * t.N + t.M * t.M;
  if (!std::isfinite(r.NR) || !std::isfinite(r.MR) || (r.NR == 0.0 && r.MR == 0.0)) {
    // A state without resultant (or with strains that are markers) has no direction.
    r.winkel = Marke;
    r.lambda = 0.0;
    return r;
  }
  r.winkel = std::atan2(r.MR * t.N - r.NR * t.M, r.NR * t.N + r.MR * t.M);
  r.lambda = (r.NR * t.N + r.MR * t.M) / betrag;
  return r;
}

bool Ist_Marke(double winkel) { return std::fabs(winkel) > 5e99; }
bool Wechsel(double x, double y) { return (x < 0.0) != (y < 0.0); }

// A bracket of the angle: the state at its start and the step that ends it.
struct Klammer {
  double p, q;  // strains at the compression and the opposite edge of the start state
  bool oben_gedrueckt;
  double schritt;
  double winkel;
  double lambda;
  double oben, unten;  // the refined (or start) state
};

// Keeps the five brackets of smallest start angle.
void Klammer_Merken(const Klammer& k, Klammer* klammern, int* anzahl) {
  if (*anzahl < Max_Klammern) {
    klammern[(*anzahl)++] = k;
    return;
  }
  int groesste = 0;
  for (int i = 1; i < Max_Klammern; ++i)
    if (std::fabs(klammern[i].winkel) > std::fabs(klammern[groesste].winkel)) groesste = i;
  if (std::fabs(k.winkel) < std::fabs(klammern[groesste].winkel)) klammern[groesste] = k;
}

// User data of the angle after a step s from a bracket's start state.
struct Winkeldaten {
  const Aufgabe* t;
  Seite seite;
  double p, q;
};

double Winkel_Nach_Schritt(double s, void* daten) {
  const auto* w = static_cast<const Winkeldaten*>(daten);
  double p = w->p, q = w->q;
  Schritt(*w->t, w->seite, &p, &q, s);
  return Auswerten(*w->t, w->seite, p, q).winkel;
}

// Walks one side of the path from uniform tension (or, without bars, from the first state
// with a resultant) to uniform compression with the step delta; keeps the five brackets of
// smallest start angle. Returns the number of brackets seen.
int Pfad_Durchlaufen(const Aufgabe& t, const Seite& s, double delta, bool ohne_staebe,
                     Klammer* klammern, int* anzahl_klammern) {
  const StbBetonGesetz& L = t.ctx->Betongesetz;
  double p = s.eps_su, q = s.eps_su;
  if (ohne_staebe) {
    // The concrete alone has no resultant while the section is stretched: rotate about the
    // steel pivot from a small compression-edge strain until the state has one.
    const double versuch = std::copysign(std::fmax(std::fabs(0.01 * delta), 1e-7), delta);
    bool gefunden = false;
    for (int k = 1; k <= 1002 && !gefunden; ++k) {
      double pk = k * versuch;
      if (pk < L.eps_cu) pk = L.eps_cu;
      const double qk = Calc_Dehnung_Auf_Gerade(s.a, pk, s.b, s.eps_su, s.c);
      if (!Ist_Marke(Auswerten(t, s, pk, qk).winkel)) {
        p = pk, q = qk;
        gefunden = true;
      } else if (pk <= L.eps_cu) {
        break;
      }
    }
    if (!gefunden) return 0;
  }

  int gesehen = 0;
  bool hat_vorigen = false;
  Zustand vorig{};
  double vp = 0.0, vq = 0.0;
  for (long schritt = 0; schritt < Max_Pfadzustaende; ++schritt) {
    const Zustand jetzt = Auswerten(t, s, p, q);
    if (!Ist_Marke(jetzt.winkel)) {
      if (hat_vorigen && Wechsel(vorig.winkel, jetzt.winkel) && vorig.lambda >= 0.0 &&
          jetzt.lambda >= 0.0) {
        ++gesehen;
        Klammer k{vp, vq, s.oben_gedrueckt, delta, vorig.winkel, vorig.lambda, vorig.oben,
                  vorig.unten};
        Klammer_Merken(k, klammern, anzahl_klammern);
      }
      vorig = jetzt;
      vp = p, vq = q;
      hat_vorigen = true;
    }
    const int rc = Schritt(t, s, &p, &q, delta);
    if (rc == DEHNUNGSPFAD_KEIN_PIVOT || rc == DEHNUNGSPFAD_ZUGENDE) break;
    if (rc == DEHNUNGSPFAD_DRUCKENDE) {
      // Evaluate the end state once more (uniform compression), then stop.
      const Zustand ende = Auswerten(t, s, p, q);
      if (!Ist_Marke(ende.winkel) && hat_vorigen && Wechsel(vorig.winkel, ende.winkel) &&
          vorig.lambda >= 0.0 && ende.lambda >= 0.0) {
        ++gesehen;
        Klammer k{vp, vq, s.oben_gedrueckt, delta, vorig.winkel, vorig.lambda, vorig.oben,
                  vorig.unten};
        Klammer_Merken(k, klammern, anzahl_klammern);
      }
      break;
    }
  }
  return gesehen;
}

// Combined N and M: walk the path side after side until a bracket refines to the direction.
int Kombinierte_Suche(const Aufgabe& t, bool ohne_staebe, double tol_phi, double min_schritt,
                      double* lambda, double* eps_oben, double* eps_unten) {
  const StbQuerschnittKontext* ctx = t.ctx;
  const StbBetonGesetz& L = ctx->Betongesetz;
  const double eps_min =
      t.flag == 0 ? std::fmin(ctx->Stahlgesetz[0].eps_u_z, ctx->Stahlgesetz[1].eps_u_z)
                  : ctx->Stahlgesetz[2].eps_u_z;
  double delta = -(eps_min - L.eps_cu) / 2.0;
  bool oben = t.M >= 0.0;

  for (int versuch = 1; std::fabs(delta) >= min_schritt; ++versuch) {
    const Seite seite = Make_Seite(t, oben);
    Klammer klammern[Max_Klammern];
    int anzahl = 0;
    Pfad_Durchlaufen(t, seite, delta, ohne_staebe, klammern, &anzahl);

    int beste = -1;
    for (int i = 0; i < anzahl; ++i) {
      Klammer& k = klammern[i];
      if (std::fabs(k.winkel) >= tol_phi) {
        // Refine from the start state, on the side of its more compressed edge.
        const double e_oben = k.oben_gedrueckt ? k.p : k.q;
        const double e_unten = k.oben_gedrueckt ? k.q : k.p;
        const bool seite_oben = e_oben < e_unten || (e_oben == e_unten && k.oben_gedrueckt);
        Winkeldaten w{&t, Make_Seite(t, seite_oben), seite_oben ? e_oben : e_unten,
                      seite_oben ? e_unten : e_oben};
        int status = 0;
        const double s = Find_Nullstelle(0.0, k.schritt, Winkel_Nach_Schritt, 1000, 1e-15,
                                         tol_phi, &w, &status);
        if (status > 0) {
          double p = w.p, q = w.q;
          Schritt(t, w.seite, &p, &q, s);
          const Zustand z = Auswerten(t, w.seite, p, q);
          k.oben = z.oben, k.unten = z.unten, k.winkel = z.winkel, k.lambda = z.lambda;
        } else {
          k.winkel = Marke;
        }
      }
      if (std::fabs(k.lambda) < 1e-5) k.winkel = Marke;
      if (std::fabs(k.winkel) < tol_phi && k.lambda < 1e100 &&
          (beste < 0 || k.lambda < klammern[beste].lambda))
        beste = i;
    }
    if (beste >= 0) {
      *lambda = klammern[beste].lambda;
      *eps_oben = klammern[beste].oben;
      *eps_unten = klammern[beste].unten;
      return 0;
    }
    // Nothing: the other edge in compression; a finer step after every second attempt
    // (after every attempt for a section without bars).
    oben = !oben;
    if (ohne_staebe || versuch % 2 == 0) delta /= 10.0;
  }
  return 2;
}

// Pure bending or pure axial force: the component that must vanish along one side.
struct Komponentendaten {
  const Aufgabe* t;
  Seite seite;
  double p, q;
  bool biegung;  // pure bending: N_R vanishes; else M_R vanishes
};

double Komponente(const Zustand& z, bool biegung) { return biegung ? z.NR : z.MR; }
double Verhaeltnis(const Aufgabe& t, const Zustand& z, bool biegung) {
  return biegung ? z.MR / t.M : z.NR / t.N;
}

double Komponente_Nach_Schritt(double s, void* daten) {
  const auto* k = static_cast<const Komponentendaten*>(daten);
  double p = k->p, q = k->q;
  Schritt(*k->t, k->seite, &p, &q, s);
  return Komponente(Auswerten(*k->t, k->seite, p, q), k->biegung);
}

constexpr double Komponenten_Toleranz = 1e-5;

// A state that qualifies: the component vanishes and the ratio is a positive factor.
bool Annehmen(const Aufgabe& t, const Zustand& z, bool biegung) {
  if (std::fabs(Komponente(z, biegung)) > Komponenten_Toleranz) return false;
  const double r = Verhaeltnis(t, z, biegung);
  return std::isfinite(r) && r >= -0.0001 && std::fabs(r) >= 1e-5;
}

// Walks one side from uniform tension to uniform compression with the step delta; every
// change of sign of the component is refined with the zero finder. The qualifying state of
// smallest ratio is kept in *beste.
void Reinkraft_Seite(const Aufgabe& t, const Seite& s, double delta, bool biegung,
                     bool* gefunden, Zustand* beste) {
  auto pruefen = [&](const Zustand& z) {
    if (!Annehmen(t, z, biegung)) return;
    const double r = Verhaeltnis(t, z, biegung);
    if (!*gefunden || r < Verhaeltnis(t, *beste, biegung)) *beste = z;
    *gefunden = true;
  };
  double p = s.eps_su, q = s.eps_su;
  Zustand vorig = Auswerten(t, s, p, q);
  pruefen(vorig);
  double vp = p, vq = q;
  for (long schritt = 0; schritt < Max_Pfadzustaende; ++schritt) {
    const int rc = Schritt(t, s, &p, &q, delta);
    if (rc == DEHNUNGSPFAD_KEIN_PIVOT || rc == DEHNUNGSPFAD_ZUGENDE) break;
    const Zustand jetzt = Auswerten(t, s, p, q);
    if (std::isfinite(jetzt.NR) && std::isfinite(jetzt.MR)) {
      pruefen(jetzt);
      const double k0 = Komponente(vorig, biegung), k1 = Komponente(jetzt, biegung);
      if (Wechsel(k0, k1)) {
        Komponentendaten d{&t, s, vp, vq, biegung};
        int status = 0;
        const double x = Find_Nullstelle_Mit_Werten(0.0, k0, delta, k1, Komponente_Nach_Schritt,
                                                    1000, 1e-15, Komponenten_Toleranz, &d,
                                                    &status);
        if (status > 0) {
          double pp = vp, qq = vq;
          Schritt(t, s, &pp, &qq, x);
          pruefen(Auswerten(t, s, pp, qq));
        }
      }
    }
    vorig = jetzt;
    vp = p, vq = q;
    if (rc == DEHNUNGSPFAD_DRUCKENDE) break;
  }
}

int Reinkraft_Suche(const Aufgabe& t, double* lambda, double* eps_oben, double* eps_unten) {
  const bool biegung = std::fabs(t.N) < 1e-5;
  // The natural side first: for pure bending the compression edge the moment asks for, for
  // an axial force the top; then the other side.
  const bool erste = biegung ? t.M >= 0.0 : true;
  bool gefunden = false;
  Zustand beste{};
  double delta = -0.0001;
  for (int durchgang = 0; durchgang < 2 && !gefunden; ++durchgang, delta /= 10.0) {
    for (int k = 0; k < 2; ++k) {
      const bool oben = k == 0 ? erste : !erste;
      Reinkraft_Seite(t, Make_Seite(t, oben), delta, biegung, &gefunden, &beste);
      // For pure bending the other side only when the natural side has nothing.
      if (biegung && gefunden) break;
    }
  }
  if (!gefunden) return 1;
  *lambda = Round_To_Decimals(Verhaeltnis(t, beste, biegung), 5);
  *eps_oben = Round_To_Decimals(beste.oben, 10);
  *eps_unten = Round_To_Decimals(beste.unten, 10);
  return 0;
}

}  // namespace

int Calc_Dehnungszustand_Pfad(const StbQuerschnittKontext* ctx, const double* A,
                              const double* z, int anzahl, double N, double M, int flag,
                              double* lambda, double* eps_oben, double* eps_unten) {
  double l = 0.0, eo = 0.0, eu = 0.0;
  int ergebnis = 0;
  if (std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5) {
    l = 1e100;
  } else if (!Kontext_Gueltig(ctx) || (A != nullptr && z != nullptr && anzahl > STB_MAX_STAEBE)) {
    // A bar list or a context beyond the kernel's arrays: no state.
    ergebnis = 2;
  } else {
    if (A == nullptr || z == nullptr || anzahl < 0) anzahl = 0;
    Geloeste_Werte gemerkt{};
    if (Finde_Geloesten_Zustand(GELOEST_PFAD, ctx, A, z, anzahl, N, M, flag, &gemerkt)) {
      l = gemerkt.lambda;
      eo = gemerkt.eps_oben;
      eu = gemerkt.eps_unten;
      ergebnis = gemerkt.ergebnis;
    } else {
      const Aufgabe t{ctx, A, z, anzahl, flag, N, M};
      double summe = 0.0;
      for (int i = 0; i < anzahl; ++i) summe += A[i];
      const bool ohne_staebe = Round_To_Decimals(std::fabs(summe), 7) == 0.0;
      const double tol_phi = ohne_staebe ? 0.0004 : 0.0001;
      const double min_schritt = ohne_staebe ? 1e-7 : 1e-6;
      if (std::fabs(N) >= 1e-5 && std::fabs(M) >= 1e-5) {
        ergebnis = Kombinierte_Suche(t, ohne_staebe, tol_phi, min_schritt, &l, &eo, &eu);
      } else {
        ergebnis = Reinkraft_Suche(t, &l, &eo, &eu);
      }
      if (ergebnis != 0) l = eo = eu = 0.0;
      Merke_Geloesten_Zustand(GELOEST_PFAD, ctx, A, z, anzahl, N, M, flag,
                              Geloeste_Werte{eo, eu, l, ergebnis});
    }
  }
  if (lambda != nullptr) *lambda = l;
  if (eps_oben != nullptr) *eps_oben = eo;
  if (eps_unten != nullptr) *eps_unten = eu;
  return ergebnis;
}
