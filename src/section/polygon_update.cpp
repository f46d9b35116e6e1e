// The three update stages of a polygon section, its working frame and the engine options.
#include "section/polygon_update.h"
#include "section/polygon_numbers.h"

#include <cmath>
#include <cstring>

#include "section/polygon_law_table.h"
#include "section/state_block.h"

namespace {

std::uint32_t& Engine_Optionen = Section_State.Engine_Optionen;
double& Engine_Vordehnungsfaktor = Section_State.Engine_Vordehnungsfaktor;

// Group prestrain state: bit 0x20000 when any group carries an active prestrain plane.
void Scan_Gruppen_Vordehnung(Querschnitt* q) {
  q->flags &= ~Qs_Gruppen_Vordehnung;
  std::uint32_t saved = Engine_Optionen;
  Engine_Optionen = Engine_Gruppen_Vordehnung;
  for (int i = 0; i < PtrArr_Count(q->gruppen); ++i) {
    auto* g = static_cast<Querschnittsgruppe*>(PtrArr_Get(q->gruppen, i));
    if (g != nullptr && Has_Gruppe_Vordehnung(&g->vordehnung)) {
      q->flags |= Qs_Gruppen_Vordehnung;
      break;
    }
  }
  Engine_Optionen = saved;
  q->flags |= Qs_Gruppen_Vordehnung_Bekannt;
}

}  // namespace

std::uint32_t Get_Engine_Optionen() { return Engine_Optionen; }
void Set_Engine_Optionen(std::uint32_t word) { Engine_Optionen = word; }
double Get_Engine_Vordehnungsfaktor() { return Engine_Vordehnungsfaktor; }
void Set_Engine_Vordehnungsfaktor(double factor) { Engine_Vordehnungsfaktor = factor; }

void Reset_Polygon_Engine() {
  Engine_Optionen = 0;
  Engine_Vordehnungsfaktor = 1.0;
}

int Has_Gruppe_Vordehnung(const Vordehnungsebene* plane) {
  if (plane == nullptr || (Engine_Optionen & Engine_Gruppen_Vordehnung) == 0) return 0;
  auto flags = static_cast<std::uint32_t>(plane->flags);
  if ((flags & Vordehnung_Aktiv) == 0) return 0;
  return plane->eps0 != 0 || plane->ky != 0 || plane->kz != 0 ? 1 : 0;
}

int Has_Querschnitt_Vordehnung(const Querschnitt* q) {
  if (q == nullptr) return 0;
  return (Engine_Optionen & Engine_Gruppen_Vordehnung) != 0 && (q->flags & Qs_Gruppen_Vordehnung) != 0 ? 1 : 0;
}

int Transform_Querschnittsknoten(Querschnitt* q) {
  if (q == nullptr) return 0;
  const double y0 = q->bezug[0], z0 = q->bezug[1];
  const double c = std::cos(q->bezug[2]), s = std::sin(q->bezug[2]);
  for (int i = 0; i < PtrArr_Count(q->knoten); ++i) {
    auto* node = static_cast<Querschnittsknoten*>(PtrArr_Get(q->knoten, i));
    if (node == nullptr) continue;
    const double dy = node->y - y0, dz = node->z - z0;
    node->yw = c * dy + s * dz;
    node->zw = c * dz - s * dy;
  }
  std::memcpy(q->bezug_angewandt, q->bezug, sizeof q->bezug);
  q->flags |= Qs_Knoten_Gueltig;
  return 1;
}

int Calc_Querschnitt_Dehnungsgrenzen(Querschnitt* q) {
  if (q == nullptr) return 0;
  double cu = Flt_Max, c2 = -Flt_Max, smin = Flt_Max, smax = -Flt_Max;
  int laws = 0;
  for (int i = 0; i < PtrArr_Count(q->gesetze); ++i) {
    auto* law = static_cast<Spannungsdehnungslinie*>(PtrArr_Get(q->gesetze, i));
    if (law == nullptr) continue;
    ++laws;
    const int typ = Get_Gesetz_Typ(law);
    const double eu = std::fabs(law->werte.epsu);
    const bool compression = typ == Gesetz_Typ_Beton || (typ != Gesetz_Typ_Stahl && law->werte.epsu < 0);
    if (compression) {
      cu = std::fmin(cu, -eu);
      c2 = std::fmax(c2, law->werte.epsD);
    } else {
      smin = std::fmin(smin, -eu);
      smax = std::fmax(smax, eu);
    }
  }
  const bool no_concrete = cu > c2, no_steel = smin > smax;
  if (laws == 0 || (no_concrete && no_steel)) {
    cu = c2 = smin = smax = 0;
  } else if (no_concrete) {
    cu = smin, c2 = smax;
  } else if (no_steel) {
    smin = cu, smax = c2;
  }
  for (double& v : q->abgeleitet) v = 0;
  q->abgeleitet[Qs_eps_cu] = cu;
  q->abgeleitet[Qs_eps_c2] = c2;
  q->abgeleitet[Qs_eps_s_min] = smin;
  q->abgeleitet[Qs_eps_s_max] = smax;
  q->flags |= Qs_Grenzen_Gueltig;
  return 1;
}

int Update_Querschnitt(Querschnitt* q, std::uint32_t mask) {
  if (q == nullptr) return 0;
  q->flags &= ~(mask & 0x10007u);
  int ok = 1;
  if ((q->flags & Qs_Knoten_Gueltig) == 0 || std::memcmp(q->bezug, q->bezug_angewandt, sizeof q->bezug) != 0)
    ok &= Transform_Querschnittsknoten(q);
  if ((q->flags & Qs_Grenzen_Gueltig) == 0) ok &= Calc_Querschnitt_Dehnungsgrenzen(q);
  if ((q->flags & Qs_Gesetze_Gueltig) == 0) {
    q->flags &= ~Qs_Zustand_800;
    ok &= Prepare_Spannungsdehnungslinien(q);
  }
  if ((q->flags & Qs_Gruppen_Vordehnung_Bekannt) == 0) Scan_Gruppen_Vordehnung(q);
  return ok;
}

int Set_Querschnitt_Bezug(Querschnitt* q, double y0, double z0, double a, int flags) {
  if (q == nullptr) return 0;
  if ((flags & 0x1) != 0) {
    if (y0 != 0 || z0 != 0) {
      const double c = std::cos(a), s = std::sin(a);
      const double yi = -(c * y0 + s * z0), zi = s * y0 - c * z0;
      y0 = yi;
      z0 = zi;
    }
    a = -a;
  }
  q->bezug[0] = y0;
  q->bezug[1] = z0;
  q->bezug[2] = a;
  return 1;
}

int Set_Querschnitt_Bezug_Satz(Querschnitt* q, const Querschnitt_Bezug* bezug, int flags) {
  if (q == nullptr || bezug == nullptr) return 0;
  return Set_Querschnitt_Bezug(q, bezug->y0, bezug->z0, bezug->a, flags);
}

int Turn_Querschnitt(Querschnitt_Drehung* d, Querschnitt* q, double alpha) {
  d->q = q;
  std::memcpy(d->saved, q->bezug, sizeof d->saved);
  d->turned = alpha != 0;
  if (d->turned) q->bezug[2] += alpha;
  return Update_Querschnitt(q, 0);
}

void Restore_Querschnitt(Querschnitt_Drehung* d) {
  if (d->q == nullptr || !d->turned) return;
  std::memcpy(d->q->bezug, d->saved, sizeof d->saved);
  Update_Querschnitt(d->q, 0);
  d->turned = false;
}
