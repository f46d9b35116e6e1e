// Section values of a polygon section by the resultant integrators with auxiliary laws.
#include "section/polygon_section_values.h"
#include "section/polygon_numbers.h"

#include <cmath>
#include <utility>

#include "section/polygon_resultants.h"
#include "section/polygon_update.h"

namespace {

// σ = 1 everywhere: plane eps0 1, kappa 0; one constant segment.
Gesetz_Arbeitsbereich Constant_Law() {
  Gesetz_Arbeitsbereich w{};
  w.ebene = Dehnungsebene{0, 1, 0, 0};
  w.anzahl = 1;
  for (Linienabschnitt& s : w.abschnitte) s = Leerer_Linienabschnitt;
  w.abschnitte[0].kind = 0;
  w.abschnitte[0].sigma0 = 1;
  w.abschnitte[0].eps_end = Flt_Max;
  return w;
}

// σ = ε = y': plane eps0 0, kappa 1; one linear segment.
Gesetz_Arbeitsbereich Linear_Law() {
  Gesetz_Arbeitsbereich w{};
  w.ebene = Dehnungsebene{0, 0, 1, 0};
  w.anzahl = 1;
  for (Linienabschnitt& s : w.abschnitte) s = Leerer_Linienabschnitt;
  w.abschnitte[0].kind = 1;
  w.abschnitte[0].amplitude = 1;
  w.abschnitte[0].scale = 1;
  w.abschnitte[0].param = 1;
  w.abschnitte[0].eps_end = Flt_Max;
  return w;
}

bool Selected(const Querschnittsgruppe* g, int auswahl) {
  if (g == nullptr || g->gesetz == nullptr) return false;
  const int typ = Get_Gesetz_Typ(g->gesetz);
  if (typ == Gesetz_Typ_Beton) return (auswahl & Qswerte_Beton) != 0;
  if (typ == Gesetz_Typ_Stahl)
    return (auswahl & (g->vorgabe.modus != 0 ? Qswerte_Stahl_Vorgabe : Qswerte_Stahl)) != 0;
  return (auswahl & Qswerte_Andere) != 0;
}

}  // namespace

int Calc_Gruppe_Querschnittswerte(Querschnitt* q, const Querschnittsgruppe* group, PolygonQuerschnittswerte* out,
                                  int mode) {
  if (q == nullptr || group == nullptr || out == nullptr) return 0;
  const double weight = group->vorgabe.faktor;
  if (weight == 0) return 1;
  static const Gesetz_Arbeitsbereich constant = Constant_Law();
  static const Gesetz_Arbeitsbereich linear = Linear_Law();
  Schnittgroessen s{};
  if (!Integrate_Gruppe(&constant, group, weight, &s, Integration_Resultierende)) return 0;
  out->A += s.R[0];
  out->yc += -s.R[2];
  out->zc += s.R[1];
  if (mode == 1) return 1;
  s = Schnittgroessen{};
  Integrate_Gruppe(&linear, group, weight, &s, Integration_Resultierende);
  out->Int_yy += -s.R[2];
  out->Int_yz += s.R[1];
  // Turned by +π/2 the turned y' is the former z'.
  const double saved = q->bezug[2];
  q->bezug[2] = saved + 1.5707963267948966;
  Update_Querschnitt(q, 0);
  s = Schnittgroessen{};
  Integrate_Gruppe(&linear, group, weight, &s, Integration_Resultierende);
  out->Int_zz += -s.R[2];
  q->bezug[2] = saved;
  Update_Querschnitt(q, 0);
  return 1;
}

int Calc_Polygon_Querschnittswerte(Querschnitt* q, int auswahl, int mode, PolygonQuerschnittswerte* out) {
  if (out != nullptr) *out = PolygonQuerschnittswerte{};
  if (q == nullptr || out == nullptr) return 0;
  int ok = Update_Querschnitt(q, 0);
  for (int i = 0; i < PtrArr_Count(q->gruppen); ++i) {
    auto* g = static_cast<Querschnittsgruppe*>(PtrArr_Get(q->gruppen, i));
    if (Selected(g, auswahl) && !Calc_Gruppe_Querschnittswerte(q, g, out, mode)) ok = 0;
  }
  const double A = out->A;
  if (A != 0) {
    out->yc /= A;
    out->zc /= A;
  }
  if (mode == 1) return ok;
  const double Ia = out->Int_zz - A * out->zc * out->zc;
  const double Ib = out->Int_yy - A * out->yc * out->yc;
  const double Iab = out->Int_yz - out->yc * out->zc * A;
  if (std::fabs(Iab) <= (std::fabs(Ia) + std::fabs(Ib)) * 1e-10) {
    out->I1 = Ia;
    out->I2 = Ib;
    out->phi = 0;
    return ok;
  }
  const double phi2 = std::atan2(-2 * Iab, Ia - Ib);
  double phi = phi2 / 2;
  const double root = std::sqrt((Ia - Ib) * (Ia - Ib) + 4 * Iab * Iab);
  const double big = (Ia + Ib + root) / 2, small = (Ia + Ib - root) / 2;
  double first = big, second = small;
  if (phi2 >= Pi) {
    phi -= Pi;
    first = small, second = big;
  } else if (phi2 <= -Pi) {
    phi += Pi;
    first = small, second = big;
  }
  if (phi > Pi / 4 || phi < -Pi / 4) {
    std::swap(first, second);
    phi += phi > Pi / 4 ? -Pi / 2 : Pi / 2;
  }
  out->I1 = first;
  out->I2 = second;
  out->phi = phi;
  return ok;
}
