// The element library's springs (see grb_element.h): the spring records of the conditions,
// their preparation from the beam's bond conditions, and the stiffness slots of point and
// distributed springs.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "beam/dula_beam.h"
#include "beam/grb_library.h"
#include "beam/grb_transform.h"

namespace grb {

// ---- spring records ----------------------------------------------------------------------

GrbFeder* Spring_Of(const ClcDulaCondition* c) { return c != nullptr ? static_cast<GrbFeder*>(c->unused) : nullptr; }
GrbFederDef* Definition_Of(const ClcDulaCondition* c) {
  return c != nullptr ? static_cast<GrbFederDef*>(c->values) : nullptr;
}

void Grb_InitCondition(ClcDulaCondition* c) {
  if (c != nullptr) Attach<GrbFeder>(Definition_Of(c), c->unused, &GrbFeder::type);
}

void Grb_FreeCondition(ClcDulaCondition* c) {
  if (c != nullptr) Release<GrbFeder, GrbFederDef>(c->values, c->unused);
}

int Grb_RefreshCondition(ClcDulaCondition* c) {
  GrbFeder* f = Spring_Of(c);
  if (f != nullptr && f->state == 1) f->state = 2;
  return 1;
}

// K = T diag(k) Tᵀ (n × n) for a spring at one node: T turns the directions out of an inclined
// element axis (so that the spring acts in the directions of the reference axes), carries the
// element's DOFs rigidly to the spring point (offset e: x, y, z from the section's reference
// point in m, ω the warping offset) and turns them into the spring's axes (angles about z, y
// and x in radians); with warping the spring's own warping offset ω_w follows.
void Spring_Transform(const GrbElement* e, const double* offset, const double* angles, double omega_w,
                      const double* k, double* K) {
  const GrbModel& m = M();
  const int n = m.n;
  double T[GRB_MAX_DOF * GRB_MAX_DOF];
  GrbTransformation d = Grb_ProblemTransformation(GRB_T_IDENTITY, e->L);
  Grb_TransformNodeMatrix(&d, T);
  if (e->flags & GRB_EL_INCLINED) {
    // The direction components alone (u, v, w), by the negated offsets of the element.
    int directions[11];
    for (int c = 0; c < 11; ++c) directions[c] = c < 3 ? m.index_of[c] : GRB_ABSENT;
    GrbTransformation r = d;
    r.operations = GRB_T_INCLINE;
    r.index_of = directions;
    for (int c = 0; c < 4; ++c) r.e1[c] = -e->e1[c], r.e2[c] = -e->e2[c];
    Grb_TransformNodeMatrix(&r, T);
  }
  GrbTransformation o = d;
  o.operations = GRB_T_OFFSET;
  std::copy(offset, offset + 4, o.e1);
  Grb_TransformNodeMatrix(&o, T);
  const int turns[3][2] = {{GRB_T_ROTATE_Z, 2}, {GRB_T_ROTATE_Y, 1}, {GRB_T_ROTATE_X, 0}};
  for (const auto& t : turns) {
    if (angles[t[1]] == 0.0) continue;
    GrbTransformation r = d;
    r.operations = t[0];
    r.angle1 = r.angle2 = angles[t[1]];
    Grb_TransformNodeMatrix(&r, T);
  }
  if ((m.flags & GRB_WARPING) && omega_w != 0.0) {
    GrbTransformation w = d;
    w.operations = GRB_T_WARP_OFFSET;
    w.e1[3] = omega_w;
    Grb_TransformNodeMatrix(&w, T);
  }
  double work[GRB_MAX_DOF];
  Mat_CongruenceDiag(T, n, k, K, n, work);
}

bool Spring_Values(const ClcDulaCondition* c, const GrbFederDef* d, const GrbElement* e, double t, const double* ref_sv,
                   double* k, double* K) {
  double point[3] = {}, angles[3] = {}, vector[11] = {};
  const DulaBeam* beam = Beam_Of(c->section);
  if (d->type == 3)
    BeamBond_LineSpring(beam, d->line, t, point, angles, vector);
  else
    BeamBond_PointSpring(beam, d->point, point, angles, vector);
  std::fill(k, k + GRB_MAX_DOF, 0.0);
  Gather(vector, k);
  for (int i = 0; i < N(); ++i)
    if (!std::isfinite(k[i])) Refuse(c->section, const_cast<GrbElement*>(e), "Federsteifigkeit ist nicht endlich");
  for (double a : angles)
    if (!std::isfinite(a)) Refuse(c->section, const_cast<GrbElement*>(e), "Federachsen sind nicht endlich");
  const double y = 0.01 * point[1], z = 0.01 * point[2];
  const double yR = ref_sv[10], zR = ref_sv[11];
  double offset[4] = {0.01 * point[0], y - yR, z - zR, 0.0};
  double omega_w = 0.0;
  if (M().flags & GRB_WARPING) {
    offset[3] = (ref_sv[3] - z) * (y - yR) + (y - ref_sv[2]) * (z - zR);
    omega_w = (y - ref_sv[2]) * (z - ref_sv[5]) + (y - ref_sv[4]) * (ref_sv[3] - z);
  }
  Spring_Transform(e, offset, angles, omega_w, k, K);
  return true;
}

GrbFeder* Grb_PrepareSpring(ClcDulaCondition* c) {
  GrbFeder* f = Spring_Of(c);
  if (f == nullptr) return nullptr;
  if (f->state == 1) return f;
  GrbElement* e = Grb_PrepareElement(c->section);
  const GrbFederDef* d = Definition_Of(c);
  if (e == nullptr || e->state != 1 || d == nullptr) return f;
  if (d->type == 3) {
    Spring_Values(c, d, e, c->ra, e->sv[0], f->ka, f->Ka);
    Spring_Values(c, d, e, c->re, e->sv[1], f->ke, f->Ke);
    // Per metre of the reference axis: on an inclined element per metre of its true length.
    if ((e->flags & GRB_EL_INCLINED) && e->L_true != 0.0) {
      const int n = N();
      for (int i = 0; i < n * n; ++i) f->Ka[i] *= e->L / e->L_true, f->Ke[i] *= e->L / e->L_true;
    }
  } else {
    Spring_Values(c, d, e, 0.0, d->type == 2 ? e->sv[1] : e->sv[0], f->ka, f->Ka);
  }
  f->state = 1;
  return f;
}

void Grb_PrepareConditions(ClcDulaCondition* c, int* first) {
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
  GrbFeder* f = Grb_PrepareSpring(c);
  if (f == nullptr) return;
  if (f->type >= 1 && f->type <= 3) e->springs->flags |= f->type == 3 ? 4 : f->type;
}

// ---- stiffness slots ---------------------------------------------------------------------

int Grb_LineSpringStiffness(ClcDulaCondition* c, double* K) {
  const int E = 2 * N();
  std::fill(K, K + E * E, 0.0);
  if (c == nullptr || c->section == nullptr) return 0;
  GrbElement* e = Grb_PrepareElement(c->section);
  GrbFeder* f = Grb_PrepareSpring(c);
  if (e == nullptr || f == nullptr || f->state != 1) return 0;
  double KaKe[2 * GRB_MAX_DOF * GRB_MAX_DOF];
  const int n = N();
  std::copy(f->Ka, f->Ka + n * n, KaKe);
  std::copy(f->Ke, f->Ke + n * n, KaKe + n * n);
  Grb_ElementMatrix(c->section, e, nullptr, KaKe, Grb_SpringIntegrand, f->K);
  if (e->springs != nullptr) {
    for (int i = 0; i < E * E; ++i) e->springs->K[i] += f->K[i];
    for (int i = 0; i < n * n; ++i) {
      e->springs->Ka[i] += f->Ka[i];
      e->springs->Ke[i] += f->Ke[i];
    }
  }
  std::copy(f->K, f->K + E * E, K);
  if (const GrbSehne* chord = Chord_Of(e, 0)) Congruence(chord->C, E, K, E);
  if (Uses_Transformation(e)) Congruence(e->T, E, K, E);
  return 1;
}

int Grb_PointSpringStiffness(ClcDulaCondition* c, double* K) {
  const int n = N();
  std::fill(K, K + n * n, 0.0);
  if (c == nullptr || c->section == nullptr) return 0;
  GrbElement* e = Grb_PrepareElement(c->section);
  GrbFeder* f = Grb_PrepareSpring(c);
  if (e == nullptr || f == nullptr || f->state != 1) return 0;
  std::copy(f->Ka, f->Ka + n * n, K);
  // The node blocks of the chord and of T at the spring's node (the end node for a spring at a
  // section end).
  const int E = 2 * n, o = f->type == 2 ? n : 0;
  if (const GrbSehne* chord = Chord_Of(e, 0)) Congruence(chord->C + o * E + o, E, K, n);
  if (Uses_Transformation(e)) Congruence(e->T + o * E + o, E, K, n);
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

