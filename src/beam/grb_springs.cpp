// The element library's springs (see grb_element.h): the spring records of the conditions,
// their preparation from the beam's bond conditions, and the stiffness slots of point and
// distributed springs.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/dula_beam.h"
#include "beam/grb_library.h"

namespace grb {

// ---- spring records ----------------------------------------------------------------------

GrbFeder* Spring_Of(const ClcDulaCondition* c) { return c != nullptr ? static_cast<GrbFeder*>(c->unused) : nullptr; }
GrbFederDef* Definition_Of(const ClcDulaCondition* c) {
  return c != nullptr ? static_cast<GrbFederDef*>(c->values) : nullptr;
}

void Init_Condition(ClcDulaCondition* c) {
  if (c != nullptr) Attach<GrbFeder>(Definition_Of(c), c->unused, &GrbFeder::type);
}

void Free_Condition(ClcDulaCondition* c) {
  if (c != nullptr) Release<GrbFeder, GrbFederDef>(c->values, c->unused);
}

// K = T diag(k) Tᵀ with the rigid offset e of the spring point (n × n).
void Offset_Spring(const double* k, const double* e, double* K) {
  const GrbModel& m = M();
  const int n = m.n;
  double T[GRB_MAX_DOF * GRB_MAX_DOF] = {};
  for (int i = 0; i < n; ++i) T[i * n + i] = 1.0;
  auto col = [&](int target, int source, double a) {
    if (a == 0.0 || !m.selected[target] || !m.selected[source]) return;
    const int j = m.index_of[target], i = m.index_of[source];
    for (int r = 0; r < n; ++r) T[r * n + j] += a * T[r * n + i];
  };
  col(2, 4, -e[0]);
  col(0, 4, e[2]);
  col(0, 5, -e[1]);
  col(1, 5, e[0]);
  col(1, 3, -e[2]);
  col(2, 3, e[1]);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double v = 0.0;
      for (int r = 0; r < n; ++r) v += T[i * n + r] * k[r] * T[j * n + r];
      K[i * n + j] = v;
    }
}

bool Spring_Values(const ClcDulaCondition* c, const GrbFederDef* d, const GrbElement* e, double t, const double* ref_sv,
                   double* k, double* K) {
  double point[3] = {}, angles[3] = {}, vector[11] = {};
  const DulaBeam* beam = Beam_Of(c->section);
  int ok;
  if (d->type == 3)
    ok = BeamBond_LineSpring(beam, d->line, t, point, angles, vector);
  else
    ok = BeamBond_PointSpring(beam, d->point, point, angles, vector);
  (void)ok;
  if (angles[0] != 0.0 || angles[1] != 0.0 || angles[2] != 0.0) {
    Refuse(c->section, const_cast<GrbElement*>(e), "gedrehte Federachsen werden in dieser Version nicht berechnet");
  }
  std::fill(k, k + GRB_MAX_DOF, 0.0);
  Gather(vector, k);
  for (int i = 0; i < N(); ++i)
    if (!std::isfinite(k[i])) Refuse(c->section, const_cast<GrbElement*>(e), "Federsteifigkeit ist nicht endlich");
  const double offset[3] = {0.01 * point[0], 0.01 * point[1] - ref_sv[10], 0.01 * point[2] - ref_sv[11]};
  Offset_Spring(k, offset, K);
  return true;
}

GrbFeder* Prepare_Spring(ClcDulaCondition* c) {
  GrbFeder* f = Spring_Of(c);
  if (f == nullptr) return nullptr;
  if (f->state == 1) return f;
  GrbElement* e = Grb_PrepareElement(c->section);
  const GrbFederDef* d = Definition_Of(c);
  if (e == nullptr || e->state != 1 || d == nullptr) return f;
  if (d->type == 3) {
    Spring_Values(c, d, e, c->ra, e->sv[0], f->ka, f->Ka);
    Spring_Values(c, d, e, c->re, e->sv[1], f->ke, f->Ke);
  } else {
    Spring_Values(c, d, e, 0.0, d->type == 2 ? e->sv[1] : e->sv[0], f->ka, f->Ka);
  }
  f->state = 1;
  return f;
}

void Prepare_Conditions(ClcDulaCondition* c, int* first) {
  if (c == nullptr) return;
  GrbElement* e = Grb_PrepareElement(c->section);
  if (e == nullptr) return;
  if (*first == 0 && e->springs == nullptr) return;
  if (*first != 0) {
    if (e->springs == nullptr) {
      e->springs = new (std::nothrow) GrbFederMatrizen{};
      if (e->springs == nullptr) CalcMsg_OutOfMemory();
    } else {
      *e->springs = GrbFederMatrizen{};
    }
    *first = 0;
  }
  GrbFeder* f = Prepare_Spring(c);
  if (f == nullptr) return;
  if (f->type >= 1 && f->type <= 3) e->springs->flags |= f->type == 3 ? 4 : f->type;
}

// ---- stiffness slots ---------------------------------------------------------------------

int Line_Spring_Stiffness(ClcDulaCondition* c, double* K) {
  const int E = 2 * N();
  std::fill(K, K + E * E, 0.0);
  if (c == nullptr || c->section == nullptr) return 0;
  GrbElement* e = Grb_PrepareElement(c->section);
  GrbFeder* f = Prepare_Spring(c);
  if (e == nullptr || f == nullptr || f->state != 1) return 0;
  double KaKe[2 * GRB_MAX_DOF * GRB_MAX_DOF];
  const int n = N();
  std::copy(f->Ka, f->Ka + n * n, KaKe);
  std::copy(f->Ke, f->Ke + n * n, KaKe + n * n);
  Element_Matrix(c->section, e, nullptr, KaKe, Spring_Integrand, f->K);
  if (e->springs != nullptr) {
    for (int i = 0; i < E * E; ++i) e->springs->K[i] += f->K[i];
    for (int i = 0; i < n * n; ++i) {
      e->springs->Ka[i] += f->Ka[i];
      e->springs->Ke[i] += f->Ke[i];
    }
  }
  std::copy(f->K, f->K + E * E, K);
  if (Uses_Transformation(e)) Congruence(e->T, E, K, E);
  return 1;
}

int Point_Spring_Stiffness(ClcDulaCondition* c, double* K) {
  const int n = N();
  std::fill(K, K + n * n, 0.0);
  if (c == nullptr || c->section == nullptr) return 0;
  GrbElement* e = Grb_PrepareElement(c->section);
  GrbFeder* f = Prepare_Spring(c);
  if (e == nullptr || f == nullptr || f->state != 1) return 0;
  std::copy(f->Ka, f->Ka + n * n, K);
  // The node block of T at the spring's node (the end node for a spring at a section end).
  if (Uses_Transformation(e)) {
    const int E = 2 * n, o = f->type == 2 ? n : 0;
    Congruence(e->T + o * E + o, E, K, n);
  }
  return 1;
}

}  // namespace grb

GrbFederDef* Grb_NewSpringRecord(int type) {
  GrbFederDef* d = static_cast<GrbFederDef*>(QWTMalloc(__FILE__, __LINE__, "null", sizeof(GrbFederDef)));
  if (d == nullptr) CalcMsg_OutOfMemory();
  std::memset(d, 0, sizeof *d);
  d->type = type;
  return d;
}

