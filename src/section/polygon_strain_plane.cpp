// Strain-plane operations of the polygon engine.
#include "section/polygon_strain_plane.h"
#include "section/polygon_numbers.h"

#include <cmath>
#include <initializer_list>

#include "section/polygon_update.h"

namespace {

int Law_Typ(const Querschnittsgruppe* g) { return g->gesetz == nullptr ? 0 : Get_Gesetz_Typ(g->gesetz); }

void Extend(double y, double* lo, double* hi) {
  if (y < *lo) *lo = y;
  if (y > *hi) *hi = y;
}

// Empty concrete range takes the steel range and the other way round; neither: zeros.
void Fill_Empty_Ranges(Dehnungsextreme* e) {
  const bool no_concrete = e->beton_min > e->beton_max, no_steel = e->stahl_min > e->stahl_max;
  if (no_concrete && no_steel) {
    e->beton_min = e->beton_max = e->stahl_min = e->stahl_max = 0;
  } else if (no_concrete) {
    e->beton_min = e->stahl_min, e->beton_max = e->stahl_max;
    e->y_beton_min = e->y_stahl_min, e->y_beton_max = e->y_stahl_max;
  } else if (no_steel) {
    e->stahl_min = e->beton_min, e->stahl_max = e->beton_max;
    e->y_stahl_min = e->y_beton_min, e->y_stahl_max = e->y_beton_max;
  }
}

}  // namespace

int Transform_Dehnungsebene(const Vordehnungsebene* plane, double y0, double z0, double a, Vordehnungsebene* out) {
  if (out == nullptr) return 0;
  if (plane == nullptr) {
    *out = Vordehnungsebene{0, 0, 0, 0};
    return 0;
  }
  const double c = std::cos(a), s = std::sin(a);
  Vordehnungsebene r;
  r.eps0 = plane->eps0 + y0 * plane->ky + z0 * plane->kz;
  r.ky = c * plane->ky + s * plane->kz;
  r.kz = c * plane->kz - s * plane->ky;
  r.flags = plane->flags;
  *out = r;
  return 1;
}

int Combine_Dehnungsebenen(const Dehnungsebene* a, const Dehnungsebene* b, Dehnungsebene* out) {
  double ky = 0, kz = 0, eps0 = 0, w4 = 0;
  for (const Dehnungsebene* p : {a, b}) {
    if (p == nullptr) continue;
    ky += p->kappa * std::cos(p->alpha);
    kz += p->kappa * std::sin(p->alpha);
    eps0 += p->eps0;
    w4 += p->wert4;
  }
  Dehnungsebene r{0, eps0, 0, w4};
  const double ss = ky * ky + kz * kz;
  if (ss > 0) {
    r.kappa = std::sqrt(ss);
    r.alpha = std::atan2(kz, ky);
  }
  if (out != nullptr) *out = r;
  return 1;
}

int Combine_Dehnungsebenen_Checked(const Dehnungsebene* a, const Dehnungsebene* b, Dehnungsebene* out) {
  if (out == nullptr) return 0;
  return Combine_Dehnungsebenen(a, b, out);
}

int Get_Gruppe_Ausdehnung(const Querschnittsgruppe* group, double* ymin, double* ymax) {
  double lo = Flt_Max, hi = -Flt_Max;
  if (group != nullptr) {
    switch (group->art) {
      case Gruppe_Punkte:
        for (int i = 0; i < PtrArr_Count(group->items); ++i) {
          auto* p = static_cast<Gruppenpunkt*>(PtrArr_Get(group->items, i));
          if (p != nullptr) Extend(p->knoten->yw, &lo, &hi);
        }
        break;
      case Gruppe_Flaeche:
        for (int i = 0; i < PtrArr_Count(group->items); ++i) {
          auto* e = static_cast<Querschnittskante*>(PtrArr_Get(group->items, i));
          if (e == nullptr) continue;
          Extend(e->anf->yw, &lo, &hi);
          Extend(e->end->yw, &lo, &hi);
        }
        break;
      case Gruppe_Kreis:
        lo = group->mitte->yw - group->radius;
        hi = group->mitte->yw + group->radius;
        break;
      case Gruppe_Linien:
        for (int i = 0; i < PtrArr_Count(group->items); ++i) {
          auto* l = static_cast<Gruppenlinie*>(PtrArr_Get(group->items, i));
          if (l == nullptr) continue;
          Extend(l->kante->anf->yw, &lo, &hi);
          Extend(l->kante->end->yw, &lo, &hi);
        }
        break;
      default:
        break;
    }
  }
  if (lo > hi) {
    if (ymin != nullptr) *ymin = 0;
    if (ymax != nullptr) *ymax = 0;
    return 0;
  }
  if (ymin != nullptr) *ymin = lo;
  if (ymax != nullptr) *ymax = hi;
  return 1;
}

int Calc_Gruppe_Dehnungsextreme(Querschnitt* /*q*/, const Dehnungsebene* plane, const Querschnittsgruppe* group,
                                Dehnungsextreme* ext) {
  const int typ = Law_Typ(group);
  if (typ != Gesetz_Typ_Beton && typ != Gesetz_Typ_Stahl) return 1;
  double y1, y2;
  if (!Get_Gruppe_Ausdehnung(group, &y1, &y2)) return 1;
  double e1 = plane->eps0 + plane->kappa * y1, e2 = plane->eps0 + plane->kappa * y2;
  double emin = e1, ymin = y1, emax = e2, ymax = y2;
  if (e2 < e1) emin = e2, ymin = y2, emax = e1, ymax = y1;
  if (typ == Gesetz_Typ_Beton) {
    if (emin < ext->beton_min) ext->beton_min = emin, ext->y_beton_min = ymin;
    if (emax > ext->beton_max) ext->beton_max = emax, ext->y_beton_max = ymax;
  } else {
    if (emin < ext->stahl_min) ext->stahl_min = emin, ext->y_stahl_min = ymin;
    if (emax > ext->stahl_max) ext->stahl_max = emax, ext->y_stahl_max = ymax;
  }
  return 1;
}

int Calc_Dehnungsextreme(Querschnitt* q, const Dehnungsebene* plane, Dehnungsextreme* out) {
  Dehnungsextreme e{plane->alpha, Flt_Max, -Flt_Max, Flt_Max, -Flt_Max, 0, 0, 0, 0};
  Querschnitt_Drehung d;
  Turn_Querschnitt(&d, q, plane->alpha);
  int ok = 1;
  for (int i = 0; i < PtrArr_Count(q->gruppen); ++i) {
    auto* g = static_cast<Querschnittsgruppe*>(PtrArr_Get(q->gruppen, i));
    if (g == nullptr || !Calc_Gruppe_Dehnungsextreme(q, plane, g, &e)) ok = 0;
  }
  Fill_Empty_Ranges(&e);
  Restore_Querschnitt(&d);
  *out = e;
  return ok;
}

int Calc_Dehnungsextreme_Checked(Querschnitt* q, const Dehnungsebene* plane, Dehnungsextreme* out) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  return Calc_Dehnungsextreme(q, plane, out);
}

int Calc_Grenzdehnungsebene(Querschnitt* q, const Grenzzustand* grenz, Dehnungsebene* out) {
  if (q == nullptr || grenz == nullptr || out == nullptr) return 0;
  Dehnungsextreme e;
  const Dehnungsebene unit{grenz->alpha, 0, 1, 0};
  if (!Calc_Dehnungsextreme(q, &unit, &e)) return 0;
  const double cu = q->abgeleitet[Qs_eps_cu], c2 = q->abgeleitet[Qs_eps_c2], smax = q->abgeleitet[Qs_eps_s_max];
  const double yA = e.beton_min, yB = e.beton_max, yS = e.stahl_max;
  double s = grenz->s;
  if (s < 0) s = 0;
  if (s > 33) s = 33;
  const double y1 = yA;
  double e1, e2, y2;
  if (s <= 5) {
    e1 = c2 + (cu - c2) * 0.2 * s;
    e2 = (5 - s) * 0.2 * c2;
    y2 = yB;
  } else if (s <= 6) {
    e1 = cu;
    e2 = 0;
    y2 = (6 - s) * yB + (s - 5) * yS;
  } else if (s <= 16) {
    e1 = cu;
    e2 = smax * (s - 6) * 0.1;
    y2 = yS;
  } else {
    e1 = cu + (s - 16) / 17 * (smax - cu);
    e2 = smax;
    y2 = yS;
  }
  *out = Dehnungsebene{grenz->alpha, 0, 0, 0};
  if (y2 > y1) {
    out->eps0 = (e2 * y1 - y2 * e1) / (y1 - y2);
    out->kappa = (e1 - e2) / (y1 - y2);
  }
  return 1;
}

int Calc_Dehnungsebene_Randdehnungen(Querschnitt* q, const Randdehnungen* rand, int flags, Dehnungsebene* out) {
  if (q == nullptr || rand == nullptr || out == nullptr) return 0;
  *out = Dehnungsebene{rand->alpha, 0, 0, 0};
  Dehnungsextreme ea, eb;
  const Dehnungsebene pa{rand->alpha, 1, 0, 0}, pb{rand->alpha, 0, 1, 0};
  if (!Calc_Dehnungsextreme(q, &pa, &ea) || !Calc_Dehnungsextreme(q, &pb, &eb)) return 0;
  auto first = [flags](const Dehnungsextreme& e) { return (flags & Rand_Erste_Stahl_Min) ? e.stahl_min : e.beton_min; };
  auto second = [flags](const Dehnungsextreme& e) { return (flags & Rand_Zweite_Beton_Max) ? e.beton_max : e.stahl_max; };
  const double a1 = first(ea), a2 = second(ea), b1 = first(eb), b2 = second(eb);
  const double det = a1 * b2 - b1 * a2;
  if (det == 0) return 0;
  out->eps0 = (rand->eps1 * b2 - b1 * rand->eps2) / det;
  out->kappa = (a1 * rand->eps2 - a2 * rand->eps1) / det;
  return 1;
}

int Calc_Dehnungsausnutzung(Querschnitt* q, const Dehnungsebene* plane, double out[3]) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  out[0] = out[1] = out[2] = 0;
  Dehnungsextreme section;
  if (!Calc_Dehnungsextreme(q, plane, &section)) return 0;
  const double cu = q->abgeleitet[Qs_eps_cu], c2 = q->abgeleitet[Qs_eps_c2];
  const double smin = q->abgeleitet[Qs_eps_s_min], smax = q->abgeleitet[Qs_eps_s_max];
  auto add = [out](double ratio) {
    if (ratio > out[1]) out[1] = ratio;
    if (ratio < out[0]) out[0] = ratio;
  };
  Querschnitt_Drehung d;
  Turn_Querschnitt(&d, q, plane->alpha);
  for (int i = 0; i < PtrArr_Count(q->gruppen); ++i) {
    auto* g = static_cast<Querschnittsgruppe*>(PtrArr_Get(q->gruppen, i));
    if (g == nullptr) continue;
    const int typ = Law_Typ(g);
    double y1, y2;
    if ((typ != Gesetz_Typ_Beton && typ != Gesetz_Typ_Stahl) || !Get_Gruppe_Ausdehnung(g, &y1, &y2)) continue;
    const double m = std::fmin(plane->eps0 + plane->kappa * y1, plane->eps0 + plane->kappa * y2);
    const double M = std::fmax(plane->eps0 + plane->kappa * y1, plane->eps0 + plane->kappa * y2);
    if (typ == Gesetz_Typ_Beton) {
      if (c2 < 0 && section.beton_max <= 0 && M <= 0) {
        // Fully compressed: the limit strains rotate about the pivot from eps_c2 (uniform) to
        // eps_cu (zero at the far edge): ε_min = eps_cu − (eps_cu − eps_c2)·ε_max/eps_c2. The
        // plane scaled by 1/u meets it for u = (m + t)/eps_cu, t = (eps_cu − eps_c2)·ε_max/eps_c2.
        const double t = (cu - c2) * section.beton_max / c2;
        add((m + t) / cu);
      } else {
        if (cu != 0) add(m / cu), add(M / cu);
        if (c2 > 0) add(m / c2), add(M / c2);
      }
    } else {
      if (smax > 0) add(m / smax), add(M / smax);
      if (smin < 0) add(m / smin), add(M / smin);
    }
  }
  Restore_Querschnitt(&d);
  out[2] = out[1];
  return 1;
}

int Calc_Nulllinie(Querschnitt* q, const Dehnungsebene* plane, double out[3]) {
  if (q == nullptr || plane == nullptr || out == nullptr) return 0;
  const double a = plane->alpha;
  out[0] = a < -Pi / 2 ? a + 5 * Pi / 2 : a + Pi / 2;
  double dist;
  // (A plane without curvature has no neutral axis in reach: it is put 1e10 m away.)
  if (plane->kappa != 0 && std::fabs(plane->eps0) <= 1e10 * std::fabs(plane->kappa))
    dist = -plane->eps0 / plane->kappa;
  else
    dist = plane->eps0 * plane->kappa > 0 ? -1e10 : 1e10;
  out[1] = dist * std::cos(a);
  out[2] = dist * std::sin(a);
  return 1;
}

int Calc_Dehnung_an_Punkt(Querschnitt* /*q*/, const Dehnungsebene* plane, double y, double z, double* out) {
  *out = plane->eps0 + plane->kappa * (std::cos(plane->alpha) * y + std::sin(plane->alpha) * z);
  return 1;
}
