// Equal-area designs along the ultimate strain path.
#include "rcdesign/equal_area_design.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "rcdesign/solved_designs.h"
#include "rcdesign/strain_path.h"
#include "rcdesign/strain_state.h"
#include "rcdesign/zero_finder.h"
#include "rcdesign/state_block.h"

StbStahlGesetz (&Gleiche_Lagen_Gesetze)[STB_MAX_STAEBE] = Rcdesign_State.Gleiche_Lagen_Gesetze;

namespace {

// Steps allowed per side attempt, counted over all refinements.
constexpr int MAX_SCHRITTE = 5002;
// Area of one trial of the concrete-alone branch, spread over all layers (m²).
constexpr double VERSUCH_FLAECHE = 5e-7;
// The concrete-alone branch asks that the concrete's resultant lies within 15° of (γN, γM).
constexpr double WINKEL_GRENZE = 15.0 * 3.14159265358979323846 / 180.0;

// One side of the walk: compression edge at depth a, tension layer (steel pivot) at b,
// opposite edge at c, pivot C at d.
struct Seite {
  int seite;  // 1: top edge compressed (M >= 0), 0: bottom edge
  double a, b, c, d;
};

Seite Seite_Von(const StbQuerschnittKontext* ctx, int seite) {
  const double h = ctx->Hoehe;
  const double ec2 = ctx->Betongesetz.eps_c2, ecu = ctx->Betongesetz.eps_cu;
  const double anteil = ecu != 0.0 ? ec2 / ecu : 0.0;
  if (seite == 1) return {1, 0.0, ctx->Lage2_z, h, (1.0 - anteil) * h};
  return {0, h, ctx->Lage1_z, 0.0, anteil * h};
}

// One plane, evaluated: its strains, safety factor, area per layer and residuals.
struct Zustand {
  double p, q;  // compression edge, opposite edge
  double oben, unten;
  double gamma;
  double A;
  double rN, rM;
  double Nc, Mc;  // concrete, Mc about zs
};

struct Aufgabe {
  int n;
  double N, M, gamma;
  double tolN, tolM;
};

double Faktor(const Aufgabe& t, const Seite& s, double p, double q) {
  if (std::fabs(t.gamma) >= 1e-5) return t.gamma;
  return Calc_Sicherheitsbeiwert_Dehnung(Calc_Dehnung_Auf_Gerade(s.a, p, s.c, q, s.b));
}

// Design forces γN and γM; with `gegen_M` the moment residual is formed against M itself (the
// start state).
Zustand Auswerten(const Aufgabe& t, const Seite& s, double p, double q, bool gegen_M = false) {
  Zustand z{};
  z.p = p;
  z.q = q;
  z.oben = s.seite == 1 ? p : q;
  z.unten = s.seite == 1 ? q : p;
  z.gamma = Faktor(t, s, p, q);
  double ss, ssl, sb, M;
  z.rN = Calc_Resultierende_Gleiche_Lagen_Arbeit(Gleiche_Lagen_Gesetze, t.n, &ss, z.gamma * t.N,
                                                 z.oben, z.unten, &ssl, &sb, &z.Nc, &z.Mc, &M,
                                                 &z.A);
  z.rM = M - (gegen_M ? t.M : z.gamma * t.M);
  return z;
}

bool Innerhalb(const Aufgabe& t, const Zustand& z) {
  return std::fabs(z.rN) < t.tolN && std::fabs(z.rM) < t.tolM;
}

bool Vorzeichenwechsel(double x, double y) { return (x < 0.0) != (y < 0.0); }

void Schreiben(BewehrungsErgebnis* e, int n, double oben, double unten, double A, double gamma) {
  const StbQuerschnittKontext& ctx = StbKontext_Arbeit;
  const double h = ctx.Hoehe;
  e->Dehnung_oben = oben;
  e->Dehnung_unten = unten;
  e->Dehnung_z1 = Calc_Dehnung_Auf_Gerade(0.0, oben, h, unten, ctx.Lage1_z);
  e->Dehnung_z2 = Calc_Dehnung_Auf_Gerade(0.0, oben, h, unten, ctx.Lage2_z);
  e->Zug_z = -1.0;
  e->As1 = A;
  e->As2 = A;
  e->As_gesamt = n * A;
  e->Sicherheit = gamma;
}

// Concrete alone: the ultimate state of the section with no layers, then with k·5e-7 m² spread
// over the layers, k = 1 .. 100. True when a try reaches the required factor; the record then
// holds it.
bool Beton_Allein(const Aufgabe& t, const Seite& s, BewehrungsErgebnis* e) {
  const StbQuerschnittKontext* ctx = &StbKontext_Arbeit;
  double A[STB_MAX_STAEBE];
  for (int k = 0; k <= 100; ++k) {
    const double a_lage = k * VERSUCH_FLAECHE / t.n;
    std::fill(A, A + t.n, a_lage);
    double lambda = 0.0, oben = 0.0, unten = 0.0;
    const int code = Calc_Dehnungszustand_Pfad(ctx, A, Bemessungslagen_z, k == 0 ? 0 : t.n, t.N,
                                               t.M, 1, &lambda, &oben, &unten);
    if (code != 0) continue;
    const double h = ctx->Hoehe;
    const double eps_s = Calc_Dehnung_Auf_Gerade(0.0, oben, h, unten, s.b);
    const double erforderlich =
        std::fabs(t.gamma) >= 1e-5 ? t.gamma : Calc_Sicherheitsbeiwert_Dehnung(eps_s);
    if (Round_To_Decimals(lambda - erforderlich, 2) >= 0.0) {
      Schreiben(e, t.n, oben, unten, a_lage, lambda);
      return true;
    }
  }
  return false;
}

// The conditions of the concrete-alone branch for the state z.
bool Beton_Allein_Moeglich(const Aufgabe& t, const Zustand& z) {
  if (t.N == 0.0) return false;
  const double h = StbKontext_Arbeit.Hoehe, zs = StbKontext_Arbeit.Bezugsachse;
  const double e = zs + t.M / t.N;
  if (!(0.0 < e && e < h)) return false;
  const double gN = z.gamma * t.N, gM = z.gamma * t.M;
  if (!(gN < 1e-5 && z.Nc < 1e-5)) return false;
  if (std::fabs(z.Nc) < 0.95 * std::fabs(gN) || std::fabs(z.Mc) < 0.95 * std::fabs(gM))
    return false;
  const double winkel = std::atan2(gM * z.Nc - gN * z.Mc, gM * z.Mc + z.Nc * gN);
  return std::fabs(winkel) < WINKEL_GRENZE;
}

// One side attempt with k steps over the whole path. True when a plane was accepted; the
// record holds the last plane examined in any case.
bool Seitenversuch(const Aufgabe& t, const Seite& s, int k, BewehrungsErgebnis* e) {
  const StbQuerschnittKontext& ctx = StbKontext_Arbeit;
  const double ec2 = ctx.Betongesetz.eps_c2, ecu = ctx.Betongesetz.eps_cu;
  const double esu = ctx.Stahlgesetz[2].eps_u_z;
  const double eps_ab = Calc_Dehnung_Auf_Gerade(s.a, ecu, s.b, esu, s.c);
  const double L = 1.1 * (ec2 + ecu - 2.0 * eps_ab);

  Zustand start = Auswerten(t, s, esu, esu, true);
  Schreiben(e, t.n, start.oben, start.unten, start.A, start.gamma);
  if (Innerhalb(t, start)) return true;
  start = Auswerten(t, s, esu, esu);

  // Restart segment: its first state and its length; walked in `teile` steps.
  Zustand seg_start = start;
  double seg_laenge = L;
  int teile = k;
  bool beton_allein_gescheitert = false;
  int schritte = 0;

  while (schritte < MAX_SCHRITTE) {
    const double schritt = seg_laenge / teile;
    Zustand vorher = seg_start;
    Zustand neu_seg = seg_start;
    double neu_laenge = seg_laenge;
    bool neues_segment = false;
    for (int i = 0; i < teile && schritte < MAX_SCHRITTE; ++i) {
      double p = vorher.p, q = vorher.q;
      const int code = Schritt_Dehnungspfad(&p, &q, s.a, s.b, s.c, s.d, esu, ec2, ecu, schritt);
      ++schritte;
      if (code == DEHNUNGSPFAD_KEIN_PIVOT || code == DEHNUNGSPFAD_ZUGENDE) break;
      const Zustand z = Auswerten(t, s, p, q);
      Schreiben(e, t.n, z.oben, z.unten, z.A, z.gamma);

      const bool n_deutlich = std::fabs(z.rN) >= 1e-5 && std::fabs(vorher.rN) >= 1e-5;
      const bool klammer = (Vorzeichenwechsel(z.rM, vorher.rM) && !n_deutlich) ||
                           (Vorzeichenwechsel(z.rN, vorher.rN) && n_deutlich);
      if (klammer) {
        if (Innerhalb(t, z)) return true;
        Momentenresiduum_Daten daten{vorher.p, vorher.q, &ctx,    Gleiche_Lagen_Gesetze,
                                     t.n,      Bemessungslagen_z, t.gamma, t.N, t.M, s.seite};
        int status = 0;
        const double x = Find_Nullstelle(0.0, schritt, Momentenresiduum_Schritt, 1000, 1e-20,
                                         0.1 * t.tolM, &daten, &status);
        if (status > 0) {
          double pr = vorher.p, qr = vorher.q;
          Schritt_Dehnungspfad(&pr, &qr, s.a, s.b, s.c, s.d, esu, ec2, ecu, x);
          const Zustand r = Auswerten(t, s, pr, qr);
          Schreiben(e, t.n, r.oben, r.unten, r.A, r.gamma);
          if (Innerhalb(t, r)) return true;
        }
        // The refinement failed: walk this step again, finer, after the current pass.
        neu_seg = vorher;
        neu_laenge = schritt;
        neues_segment = true;
      }
      if (!beton_allein_gescheitert && Beton_Allein_Moeglich(t, z)) {
        if (Beton_Allein(t, s, e)) return true;
        beton_allein_gescheitert = true;
        Schreiben(e, t.n, z.oben, z.unten, z.A, z.gamma);
      }
      vorher = z;
      if (code == DEHNUNGSPFAD_DRUCKENDE) break;
    }
    // End of the path: again from the restart segment with ten times as many steps.
    if (neues_segment) {
      seg_start = neu_seg;
      seg_laenge = neu_laenge;
      teile = 10;
    } else {
      teile *= 10;
    }
  }
  return false;
}

int Bemessen(int n, BewehrungsErgebnis* ergebnis, double N, double M, double gamma) {
  const double h = StbKontext_Arbeit.Hoehe;
  Aufgabe t{n, N, M, gamma, 0.0, 0.0};
  t.tolN = std::max(0.003, std::min(0.005 * h, 0.001 * N));
  t.tolM = std::max(0.003, std::min(0.025 * h * h, 0.001 * M));

  const int erste = M >= 0.0 ? 1 : 0;
  if (Seitenversuch(t, Seite_Von(&StbKontext_Arbeit, erste), 5, ergebnis)) return 0;
  if (StbKontext_Arbeit.Anzahl_Zonen > 1) {
    if (Seitenversuch(t, Seite_Von(&StbKontext_Arbeit, 1 - erste), 5, ergebnis)) return 0;
    if (Seitenversuch(t, Seite_Von(&StbKontext_Arbeit, erste), 100, ergebnis)) return 0;
  }
  return 1;
}

// The design, or the stored answer for the same inputs (solved_designs.h). Every design writes
// its record's items at least once (the first plane of the first side), so the stored items
// are all it leaves in the record.
int Bemessung(int n, BewehrungsErgebnis* ergebnis, double N, double M, double gamma) {
  if (ergebnis == nullptr || n < 1 || n > STB_MAX_STAEBE) return 1;
  for (int i = 0; i < n; ++i) Gleiche_Lagen_Gesetze[i] = StbKontext_Arbeit.Stahlgesetz[2];
  Geloeste_Bemessung a{};
  if (Finde_Geloeste_Bemessung(&StbKontext_Arbeit, Bemessungslagen_z, n, N, M, gamma, &a)) {
    ergebnis->Dehnung_oben = a.Dehnung_oben;
    ergebnis->Dehnung_unten = a.Dehnung_unten;
    ergebnis->Dehnung_z1 = a.Dehnung_z1;
    ergebnis->Dehnung_z2 = a.Dehnung_z2;
    ergebnis->Zug_z = a.Zug_z;
    ergebnis->As1 = a.As1;
    ergebnis->As2 = a.As2;
    ergebnis->As_gesamt = a.As_gesamt;
    ergebnis->Sicherheit = a.Sicherheit;
    return a.code;
  }
  // The inputs as they were asked for (the design does not change them).
  const StbQuerschnittKontext& ctx = StbKontext_Arbeit;
  a.code = Bemessen(n, ergebnis, N, M, gamma);
  a.Dehnung_oben = ergebnis->Dehnung_oben;
  a.Dehnung_unten = ergebnis->Dehnung_unten;
  a.Dehnung_z1 = ergebnis->Dehnung_z1;
  a.Dehnung_z2 = ergebnis->Dehnung_z2;
  a.Zug_z = ergebnis->Zug_z;
  a.As1 = ergebnis->As1;
  a.As2 = ergebnis->As2;
  a.As_gesamt = ergebnis->As_gesamt;
  a.Sicherheit = ergebnis->Sicherheit;
  Merke_Geloeste_Bemessung(&ctx, Bemessungslagen_z, n, N, M, gamma, a);
  return a.code;
}

}  // namespace

int Bemessung_Symmetrisch(BewehrungsErgebnis* ergebnis, double N, double M, double gamma) {
  return Bemessung(2, ergebnis, N, M, gamma);
}

int Bemessung_Gleiche_Lagen(int n, BewehrungsErgebnis* ergebnis, double N, double M,
                            double gamma) {
  return Bemessung(n, ergebnis, N, M, gamma);
}
