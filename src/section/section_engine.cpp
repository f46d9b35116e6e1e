// Engine entry: the current section and the analysis tasks.
#include "section/section_engine.h"
#include "section/polygon_numbers.h"
#include "section/state_block.h"

#include <cmath>
#include <cstring>

#include "section/polygon_capacity.h"
#include "section/polygon_equilibrium.h"
#include "section/polygon_law_table.h"
#include "section/polygon_model.h"
#include "section/polygon_resultants.h"
#include "section/polygon_section_values.h"
#include "section/polygon_strain_plane.h"
#include "section/reinforcement_scale.h"

namespace {

constexpr double Grad = 57.29577951308232;
constexpr Suchparameter Fein{1e-6, 100};

using section_state::Engine;

Engine& Current_Engine() { return Section_State.Engine; }

// Concrete centroid of the section.
void Schwerpunkt(Querschnitt* q, double& ys, double& zs) {
  PolygonQuerschnittswerte v{};
  Calc_Polygon_Querschnittswerte(q, Qswerte_Beton, 0, &v);
  ys = v.yc, zs = v.zc;
}

// The strain and stress at every evaluation point; false for an unknown group kind or an empty
// item list. Points beyond the record's 256 are left out.
bool Fill_Punktwerte(Querschnitt* q, const Dehnungsebene& e, QsZustandsErgebnis* out) {
  int n = 0;
  auto punkt = [&](const Spannungsdehnungslinie* law, double y, double z) {
    if (n >= QS_PUNKTWERTE) return;
    double eps = 0, sigma = 0;
    Calc_Dehnung_an_Punkt(q, &e, y, z, &eps);
    Calc_Spannung_aus_Dehnung(law, eps, &sigma);
    out->Dehnung[n] = eps, out->Spannung[n] = sigma;
    ++n;
  };
  for (int i = 0; i < Get_Querschnitt_GruppenCount(q); ++i) {
    const Querschnittsgruppe* g = Get_Querschnitt_Gruppe(q, i);
    if (g == nullptr) continue;
    switch (g->art) {
      case Gruppe_Kreis: {
        if (g->mitte == nullptr) return false;
        const double a = 2 * Pi / 32, r = std::fabs(g->radius) * std::sqrt(a / std::sin(a));
        const double dir = g->radius < 0 ? -1.0 : 1.0;  // a hole runs the other way
        for (int k = 0; k < 32; ++k)
          punkt(g->gesetz, g->mitte->y + r * std::cos(dir * k * a), g->mitte->z + r * std::sin(dir * k * a));
        break;
      }
      case Gruppe_Punkte: {
        const int m = Get_Punktgruppe_Count(g);
        if (m <= 0) return false;
        for (int k = 0; k < m; ++k) {
          const Gruppenpunkt* p = Get_Punktgruppe_Item(g, k);
          if (p != nullptr && p->knoten != nullptr) punkt(g->gesetz, p->knoten->y, p->knoten->z);
        }
        break;
      }
      case Gruppe_Flaeche: {
        const int m = Get_Flaechengruppe_Count(g);
        if (m <= 0) return false;
        for (int k = 0; k < m; ++k) {
          const Querschnittskante* c = Get_Flaechengruppe_Kante(g, k);
          if (c != nullptr && c->anf != nullptr) punkt(g->gesetz, c->anf->y, c->anf->z);
        }
        break;
      }
      case Gruppe_Linien: {
        const int m = Get_Liniengruppe_Count(g);
        if (m <= 0) return false;
        for (int k = 0; k < m; ++k) {
          const Gruppenlinie* l = Get_Liniengruppe_Item(g, k);
          if (l == nullptr || l->kante == nullptr) continue;
          if (l->kante->anf) punkt(g->gesetz, l->kante->anf->y, l->kante->anf->z);
          if (l->kante->end) punkt(g->gesetz, l->kante->end->y, l->kante->end->z);
        }
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

// The common finishing steps of tasks 1 to 4 (the neutral axis only when asked).
bool Abschluss(Querschnitt* q, const Dehnungsebene& e, bool nulllinie, QsZustandsErgebnis* out) {
  out->Dehnung_Ursprung = e.eps0;
  out->Ebenenwinkel = e.alpha * Grad;
  Dehnungsextreme x{};
  if (!Calc_Dehnungsextreme_Checked(q, &e, &x)) return false;
  out->Betondehnung_min = x.beton_min, out->Betondehnung_max = x.beton_max;
  out->Stahldehnung_min = x.stahl_min, out->Stahldehnung_max = x.stahl_max;
  if (nulllinie) {
    double nl[3];
    Calc_Nulllinie(q, &e, nl);
    out->Nulllinienwinkel = nl[0] * Grad;
    out->Nulllinie_y = nl[1], out->Nulllinie_z = nl[2];
  }
  Schwerpunkt(q, out->Schwerpunkt_y, out->Schwerpunkt_z);
  return Fill_Punktwerte(q, e, out);
}

// Resultants R about the origin, times f, moved to the centroid.
void Setze_Resultierende(const double R[4], double f, double ys, double zs, QsZustandsErgebnis* out) {
  out->N = f * R[0];
  out->My = f * (R[1] - R[0] * zs);
  out->Mz = f * (R[2] + R[0] * ys);
}

bool Ebene_Randdehnungen(Querschnitt* q, const double* in, Dehnungsebene* e) {
  const Randdehnungen r{in[0] * 0.017453292519943295, in[1], in[2]};
  return Calc_Dehnungsebene_Randdehnungen(q, &r, in[3] == 1.0 ? Rand_Zweite_Beton_Max : 0x20, e) != 0;
}

bool Calc_Zustand_Randdehnungen(Querschnitt* q, const double* in, QsZustandsErgebnis* out) {
  Dehnungsebene e{};
  if (!Ebene_Randdehnungen(q, in, &e)) return false;
  double R[4], ys, zs;
  Calc_Schnittgroessen_Resultierende(q, &e, 1.0, R);
  Schwerpunkt(q, ys, zs);
  Setze_Resultierende(R, 1.0, ys, zs, out);
  return Abschluss(q, e, true, out);
}

bool Calc_Zustand_Schnittgroessen(Querschnitt* q, double N, double My, double Mz, QsZustandsErgebnis* out) {
  double ys, zs;
  Schwerpunkt(q, ys, zs);
  const double F[4] = {N, My + N * zs, Mz - N * ys, 0};
  GleichgewichtsErgebnis g{};
  if (!Find_Dehnungszustand(q, F, 1.0, &Fein, &g, 0)) return false;
  Dehnungsebene e = g.ebene;
  double u[3];
  if (Calc_Dehnungsausnutzung(q, &e, u) && u[2] > 1) {
    // A state a little beyond the limit is reported as the ultimate state.
    if (u[2] >= 1.2) return false;
    TraglastErgebnis t{};
    if (!Find_Traglastfaktor_Eins(q, F, 1.0, &Fein, &t, 0) || !(t.lastfaktor > 0.995)) return false;
    e = t.ebene;
  }
  double R[4];
  Calc_Schnittgroessen_Resultierende(q, &e, 1.0, R);
  Setze_Resultierende(R, 1.0, ys, zs, out);
  return Abschluss(q, e, true, out);
}

bool Calc_Traglastfaktor(Querschnitt* q, double N, double My, double Mz, QsZustandsErgebnis* out) {
  double ys, zs;
  Schwerpunkt(q, ys, zs);
  const double F[4] = {N, My + N * zs, Mz - N * ys, 0};
  TraglastErgebnis t{};
  if (!Find_Traglastfaktor_Eins(q, F, 1.0, &Fein, &t, 0)) return false;
  Setze_Resultierende(t.R, t.lastfaktor != 0 ? 1 / t.lastfaktor : 0.0, ys, zs, out);
  out->Lastfaktor = t.lastfaktor;
  return Abschluss(q, t.ebene, true, out);
}

// The state of task 4 at scale s: load factor, plane, scale, resultants / λ.
bool Ergebnis_4(Querschnitt* q, const TraglastErgebnis& t, double s, double ys, double zs, QsZustandsErgebnis* out) {
  out->Lastfaktor = t.lastfaktor;
  out->Bewehrungsfaktor = s;
  double R[4];
  Calc_Schnittgroessen_Resultierende(q, &t.ebene, s, R);
  Setze_Resultierende(R, t.lastfaktor != 0 ? 1 / t.lastfaktor : 1.0, ys, zs, out);
  return Abschluss(q, t.ebene, false, out);
}

bool Calc_Bewehrungsfaktor(Querschnitt* q, const double* in, double N, double My, double Mz,
                           QsZustandsErgebnis* out) {
  PolygonQuerschnittswerte st{}, be{};
  Calc_Polygon_Querschnittswerte(q, Qswerte_Stahl_Vorgabe, 0, &st);
  Calc_Polygon_Querschnittswerte(q, Qswerte_Beton, 0, &be);
  const double As = st.A, Ac = be.A;
  Bewehrungsvorgaben v{As > 0 ? Ac / As * 0.01 * in[4] : 0.0, in[5] * 100 * Ac, As, in[3]};
  double ys = be.yc, zs = be.zc;
  const double F[4] = {N, My + N * zs, Mz - N * ys, 0};
  // Direct estimate from the lowest ratio: the scale reduced in proportion to the excess.
  if (v.s_min >= 0.0001 && As > 0 && Ac >= 0.0001) {
    TraglastErgebnis t{};
    if (Find_Traglastfaktor_Eins(q, F, v.s_min, &Fein, &t, 0)) {
      double g = v.gamma;
      if (g < 0.0001) {
        Dehnungsextreme x{};
        Calc_Dehnungsextreme_Checked(q, &t.ebene, &x);
        g = Get_Sicherheitsbeiwert_Stahldehnung(x.stahl_max);
      }
      if (t.lastfaktor / g > 1) {
        const double s = v.s_min * g / t.lastfaktor;
        TraglastErgebnis t2{};
        if (Find_Traglastfaktor_Eins(q, F, s, &Fein, &t2, 0) && Ergebnis_4(q, t2, s, ys, zs, out)) return true;
        std::memset(out, 0, sizeof *out);
      }
    }
  }
  TraglastErgebnis t{};
  Find_Bewehrungsfaktor(q, F, &v, &Fein, &t);
  if (t.status != 0 && t.flags != Bewehrung_Obergrenze) return false;
  if (t.flags & Bewehrung_Fehler) return false;
  return Ergebnis_4(q, t, t.bewehrungsfaktor, ys, zs, out);
}

// The most compressed concrete-like and the most stretched reinforcement-like point.
bool Find_Randpunkte(Querschnitt* q, const Dehnungsebene& e, QsZustandsErgebnis* out) {
  double dmin = 0, zmax = 0;
  bool hat_d = false, hat_z = false;
  double yd = 0, zd = 0, yz = 0, zz = 0;
  auto beton = [&](double y, double z) {
    double eps;
    Calc_Dehnung_an_Punkt(q, &e, y, z, &eps);
    if (!hat_d || eps < dmin) dmin = eps, yd = y, zd = z, hat_d = true;
  };
  auto stahl = [&](double y, double z) {
    double eps;
    Calc_Dehnung_an_Punkt(q, &e, y, z, &eps);
    if (!hat_z || eps > zmax) zmax = eps, yz = y, zz = z, hat_z = true;
  };
  const int n = Get_Querschnitt_GruppenCount(q);
  for (int i = 0; i < n; ++i) {
    const Querschnittsgruppe* g = Get_Querschnitt_Gruppe(q, i);
    if (g == nullptr) continue;
    if (g->art == Gruppe_Kreis) {
      if (g->mitte == nullptr) return false;
      const double a = 2 * Pi / 32, r = std::fabs(g->radius) * std::sqrt(a / std::sin(a));
      for (int k = 0; k < 32; ++k) beton(g->mitte->y + r * std::cos(k * a), g->mitte->z + r * std::sin(k * a));
    } else if (g->art == Gruppe_Flaeche) {
      const int m = Get_Flaechengruppe_Count(g);
      if (m <= 0) return false;
      for (int k = 0; k < m; ++k) {
        const Querschnittskante* c = Get_Flaechengruppe_Kante(g, k);
        if (c && c->anf) beton(c->anf->y, c->anf->z);
      }
    } else if (g->art == Gruppe_Punkte) {
      const int m = Get_Punktgruppe_Count(g);
      if (m <= 0) return false;
      for (int k = 0; k < m; ++k) {
        const Gruppenpunkt* p = Get_Punktgruppe_Item(g, k);
        if (p && p->knoten) stahl(p->knoten->y, p->knoten->z);
      }
    } else if (g->art == Gruppe_Linien) {
      const int m = Get_Liniengruppe_Count(g);
      if (m <= 0) return false;
      for (int k = 0; k < m; ++k) {
        const Gruppenlinie* l = Get_Liniengruppe_Item(g, k);
        if (l && l->kante && l->kante->anf) stahl(l->kante->anf->y, l->kante->anf->z);
        if (l && l->kante && l->kante->end) stahl(l->kante->end->y, l->kante->end->z);
      }
    } else {
      return false;
    }
  }
  out->Druckpunkt_y = out->Stahldehnung_min = 1e10;
  out->Betondehnung_min = out->Betondehnung_max = 1e10;
  if (n == 0) {
    out->Betondehnung_min = out->Betondehnung_max = 0;
    return true;
  }
  const bool druck = hat_d && dmin < 0, zug = hat_z && zmax > 0;
  if (druck) out->Druckpunkt_y = yd, out->Stahldehnung_min = zd;
  else out->Druckpunkt_y = out->Stahldehnung_min = 0;
  if (zug) out->Betondehnung_min = yz, out->Betondehnung_max = zz;
  else out->Betondehnung_min = out->Betondehnung_max = 0;
  return true;
}

bool Calc_Hebelarm_Randdehnungen(Querschnitt* q, const double* in, QsZustandsErgebnis* out) {
  Dehnungsebene e{};
  if (!Ebene_Randdehnungen(q, in, &e)) return false;
  double r[6];
  if (!Calc_Zug_Druck_Resultierende(q, &e, 1.0, r)) return false;
  // {T, y_T, z_T, C, y_C, z_C}
  out->N = r[0], out->My = r[1], out->Mz = r[2];
  out->Lastfaktor = r[3], out->Druck_y = r[4], out->Ebenenwinkel = r[5];
  if (r[3] == 0 || r[0] == 0)
    out->Nulllinienwinkel = 0;
  else
    out->Nulllinienwinkel = std::hypot(r[2] - r[5], r[1] - r[4]);
  double nl[3];
  Calc_Nulllinie(q, &e, nl);
  const double beta = e.alpha + Pi / 2;
  if (!Find_Randpunkte(q, e, out)) {
    out->Druckpunkt_y = out->Stahldehnung_min = out->Betondehnung_min = out->Betondehnung_max = 0;
    return false;
  }
  const double yD = out->Druckpunkt_y, zD = out->Stahldehnung_min, yZ = out->Betondehnung_min,
               zZ = out->Betondehnung_max;
  if (yD == 1e10 || zD == 1e10 || yZ == 1e10 || zZ == 1e10) {
    out->Druckpunkt_y = out->Stahldehnung_min = out->Betondehnung_min = out->Betondehnung_max = 0;
    return false;
  }
  out->Nulllinie_y = (nl[1] - yD) * std::sin(beta) - (nl[2] - zD) * std::cos(beta);
  out->Nulllinie_z = (yZ - yD) * std::sin(beta) - (zZ - zD) * std::cos(beta);
  return true;
}

}  // namespace

int Set_Rechenquerschnitt(const char*, const char*, int, Querschnitt* q, int modus, int reset) {
  Engine& e = Current_Engine();
  if (e.gesetzt && reset) e.q = nullptr, e.gesetzt = 0;
  if (q == nullptr) return 0;
  e.q = q;
  e.gesetzt = 1;
  e.schwerpunkt = modus == 1 ? 1 : 0;
  return 1;
}

Querschnitt* Get_Rechenquerschnitt() { return Current_Engine().q; }

void Reset_Rechenquerschnitt() { Current_Engine() = Engine{}; }

int Calc_Querschnittszustand(int aufgabe, const double eingabe[6], QsZustandsErgebnis* out) {
  if (out == nullptr) return 1;
  std::memset(out, 0, sizeof *out);
  Querschnitt* q = Current_Engine().q;
  if (q == nullptr || eingabe == nullptr) return 1;
  q->flags &= ~(Qs_Knoten_Gueltig | Qs_Grenzen_Gueltig | Qs_Gesetze_Gueltig | Qs_Gruppen_Vordehnung_Bekannt);
  double N = eingabe[0], My = eingabe[1], Mz = eingabe[2];
  if (aufgabe >= 2 && aufgabe <= 4 && Current_Engine().schwerpunkt == 0) {
    double ys, zs;
    Schwerpunkt(q, ys, zs);
    My = eingabe[1] - eingabe[0] * zs;
    Mz = eingabe[2] + eingabe[0] * ys;
  }
  bool ok = false;
  switch (aufgabe) {
    case 1: ok = Calc_Zustand_Randdehnungen(q, eingabe, out); break;
    case 2: ok = Calc_Zustand_Schnittgroessen(q, N, My, Mz, out); break;
    case 3: ok = Calc_Traglastfaktor(q, N, My, Mz, out); break;
    case 4: ok = Calc_Bewehrungsfaktor(q, eingabe, N, My, Mz, out); break;
    case 5: ok = Calc_Hebelarm_Randdehnungen(q, eingabe, out); break;
    default: break;
  }
  if (ok && aufgabe >= 2 && aufgabe <= 4) out->N_ein = N, out->My_ein = My, out->Mz_ein = Mz;
  if (!ok) std::memset(out, 0, sizeof *out);
  return 1;
}
