// Beam objects, bond conditions, the problem of a beam and its loads and springs (see
// dula_beam.h).
#include "beam/dula_beam.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/allocation.h"
#include "base/ptr_arr.h"
#include "beam/calc_msg.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_results.h"
#include "beam/grb_element.h"
#include "beam/grb_model.h"

namespace {

const DulaBeamType Default_Type{};

// Offset of a reference-point kind in a section-values record.
double Reference_Offset(const double* v, int kind, bool y) {
  switch (kind) {
    case 1: return y ? v[0] : v[2];
    case 2: return y ? v[1] : v[3];
    case 3: return y ? v[5] : v[6];
    case 4: return y ? v[7] : v[8];
    default: return 0.0;
  }
}

int Append(PtrArr** list, void* item) {
  if (*list == nullptr) {
    *list = PtrArr_New(10);
    if (*list == nullptr) return 0;
  }
  const int count = PtrArr_Count(*list);
  if (PtrArr_Set(*list, count, item) == nullptr && PtrArr_Count(*list) != count + 1) return 0;
  return 1;
}

template <class T>
T* New_Zeroed() {
  T* p = static_cast<T*>(QWTMalloc(__FILE__, __LINE__, "null", sizeof(T)));
  if (p != nullptr) std::memset(p, 0, sizeof(T));
  return p;
}

void Free_List(PtrArr* list, bool lines) {
  if (list == nullptr) return;
  for (int i = 0; i < PtrArr_Count(list); ++i) {
    void* item = PtrArr_Get(list, i);
    if (item == nullptr) continue;
    void* data = lines ? static_cast<BeamBondLine*>(item)->data : static_cast<BeamBondCondition*>(item)->data;
    if (data != nullptr) QWTFree(__FILE__, __LINE__, "null", data);
    QWTFree(__FILE__, __LINE__, "null", item);
  }
  PtrArr_Delete(list);
}

// Blended spring values of one end block.
int Block_Spring(const DulaBeam* beam, int type, const BeamBondValues& v, double* point, double* ecc, double* vector) {
  double y = 0.0, z = 0.0;
  const int ok = Beam_GetReferencePoint(beam, v.position, v.ref_y, v.y, v.ref_z, v.z, &y, &z);
  point[0] = v.axial;
  point[1] = ok ? y : 0.0;
  point[2] = ok ? z : 0.0;
  BeamBond_ComponentStiffness(type, v.stiffness, v.eccentricity, ecc, vector);
  return ok;
}

// A distributed load (2) and a load per unit volume (10) are integrated exactly over the part of
// an element they cover, however short: each keeps its load at any length. An imposed strain (3)
// or an initial deformation (6) acts on whole elements: one no longer than three tolerances is
// left out.
void Define_Line(LcLastfall* lc, int type, double xa, double xe, const double* start, const double* sv, const double* end,
                 const double* ev) {
  const bool partial = type == 2 || type == 10;
  if (partial ? !(std::fabs(xe - xa) > 0.0) : std::fabs(xe - xa) <= 3 * ClcDulaTolerance) return;
  GrbLast* item = Grb_NewLoadItem(type);
  Grb_SetLoadOrdinates(item, start, sv, end, ev);
  ClcDula_DefineLineLoad(lc, xa, xe, item);
  if (item->use_count == 0) QWTFree(__FILE__, __LINE__, "null", item);  // defined nowhere
}

}  // namespace

const DulaBeamType* Beam_DefaultType() { return &Default_Type; }

int Beam_Create(DulaBeam* beam, const DulaBeamType* type, int kind) {
  if (beam == nullptr) return 0;
  const double axis_start[3] = {beam->axis_start[0], beam->axis_start[1], beam->axis_start[2]};
  const double axis_end[3] = {beam->axis_end[0], beam->axis_end[1], beam->axis_end[2]};
  std::memset(beam, 0, sizeof *beam);
  std::memcpy(beam->axis_start, axis_start, sizeof axis_start);
  std::memcpy(beam->axis_end, axis_end, sizeof axis_end);
  beam->factor = 1.0;
  beam->kind = kind;
  const DulaBeamType* t = type != nullptr ? type : Beam_DefaultType();
  beam->type = t;
  if (t == nullptr) return 0;
  return t->create != nullptr ? t->create(beam, type, kind) : 1;
}

void Beam_Free(DulaBeam* beam) {
  if (beam == nullptr) return;
  if (beam->type != nullptr && beam->type->free != nullptr) beam->type->free(beam);
  if (beam->bonds != nullptr) BeamBond_Free(beam->bonds);
}

int Beam_Finish(DulaBeam* beam) {
  if (beam == nullptr) return 0;
  const int checked = beam->type != nullptr && beam->type->check != nullptr ? beam->type->check(beam) : 1;
  std::memcpy(beam->axis_start, beam->start, sizeof beam->start);
  std::memcpy(beam->axis_end, beam->end, sizeof beam->end);
  double v[BEAM_SV_COUNT];
  if ((beam->ref_start_y != 0 || beam->ref_start_z != 0) && Beam_GetSectionValues(beam, 0.0, 0, v) != 0) {
    beam->axis_start[1] = beam->start[1] - Reference_Offset(v, beam->ref_start_y, true);
    beam->axis_start[2] = beam->start[2] - Reference_Offset(v, beam->ref_start_z, false);
  }
  if ((beam->ref_end_y != 0 || beam->ref_end_z != 0) && Beam_GetSectionValues(beam, 1.0, 0, v) != 0) {
    beam->axis_end[1] = beam->end[1] - Reference_Offset(v, beam->ref_end_y, true);
    beam->axis_end[2] = beam->end[2] - Reference_Offset(v, beam->ref_end_z, false);
  }
  return checked != 0 ? 1 : 0;
}

void Beam_SetSection(double* v) {
  const double dy = v[5] - v[19], dz = v[6] - v[20], A = v[9];
  const double Iy = v[23] - dz * dz * A, Iz = v[24] - dy * dy * A, Iyz = v[25] - dy * dz * A;
  const double d = (Iy - Iz) / 2;
  double angle = 0.0, I1 = Iy, I2 = Iz;
  if (!(std::fabs(Iyz) <= 1e-7 * std::fabs(d))) {
    const double m = (Iy + Iz) / 2;
    double r = std::sqrt(d * d + Iyz * Iyz);
    if (!(r <= 1e-9 * std::fabs(m))) {
      const double a = std::atan2(-Iyz, d);
      angle = a / 2;
      if (a > M_PI / 2) {
        angle = a / 2 - M_PI / 2;
        r = -r;
      } else if (a < -M_PI / 2) {
        angle = a / 2 + M_PI / 2;
        r = -r;
      }
    }
    I1 = m + r;
    I2 = m - r;
  }
  v[10] = I1;
  v[11] = I2;
  v[4] = angle + v[18];
}

int Beam_GetSectionValues(const DulaBeam* beam, double x, int flag, double* values) {
  if (beam == nullptr || beam->type == nullptr || beam->type->section_values == nullptr) return 0;
  return beam->type->section_values(const_cast<DulaBeam*>(beam), x, flag, values);
}

int Beam_GetSectionData(const DulaBeam* beam, DulaBeamSectionData* out) {
  if (beam == nullptr || beam->type == nullptr || beam->type->section_data == nullptr) return 0;
  return beam->type->section_data(const_cast<DulaBeam*>(beam), out);
}

int Beam_GetSectionInfo(const DulaBeam* beam) {
  DulaBeamSectionData d{};
  return Beam_GetSectionData(beam, &d) != 0 ? d.kind : 0;
}

int Beam_GetReferenceOffsets(const DulaBeam* beam, double x, int kind_y, int kind_z, double* y, double* z) {
  *y = 0.0;
  *z = 0.0;
  if (beam == nullptr) return 0;
  if ((kind_y == 0 && kind_z == 0) || beam->type == nullptr || beam->type->section_values == nullptr) return 1;
  double v[BEAM_SV_COUNT] = {};
  const int ok = Beam_GetSectionValues(beam, x, 0, v);
  if (ok == 0) return 0;
  *y = Reference_Offset(v, kind_y, true);
  *z = Reference_Offset(v, kind_z, false);
  return ok;
}

int Beam_GetReferencePoint(const DulaBeam* beam, double x, int kind_y, double y0, int kind_z, double z0, double* y,
                           double* z) {
  const int ok = Beam_GetReferenceOffsets(beam, x, kind_y, kind_z, y, z);
  *y += y0;
  *z += z0;
  return ok;
}

BeamBondSet* BeamBond_New(DulaBeam* owner, int kind) {
  BeamBondSet* set = New_Zeroed<BeamBondSet>();
  if (set == nullptr) return nullptr;
  set->kind = kind;
  set->owner = owner;
  return set;
}

// Appends a new condition made by `fill` to one of the beam's lists: 1, or 0 without bond set
// or memory (nothing is left half-added).
template <class T, class Fill>
int Add_To(DulaBeam* beam, PtrArr* BeamBondSet::*list, Fill&& fill) {
  if (beam == nullptr || beam->bonds == nullptr) return 0;
  T* c = New_Zeroed<T>();
  if (c == nullptr) return 0;
  fill(*c);
  if (Append(&(beam->bonds->*list), c) == 0) {
    QWTFree(__FILE__, __LINE__, "null", c);
    return 0;
  }
  return 1;
}

int BeamBond_AddCondition(DulaBeam* beam, int type, const BeamBondValues* values, void* data) {
  return Add_To<BeamBondCondition>(beam, &BeamBondSet::points, [&](BeamBondCondition& c) {
    c.type = type;
    if (values != nullptr) c.v = *values;
    c.data = data;
  });
}

int BeamBond_AddLineCondition(DulaBeam* beam, int type, const BeamBondValues* start, const BeamBondValues* end, void* data) {
  return Add_To<BeamBondLine>(beam, &BeamBondSet::lines, [&](BeamBondLine& c) {
    c.type = type;
    if (start != nullptr) c.start = *start;
    if (end != nullptr) c.end = *end;
    c.data = data;
  });
}

int BeamBond_AddJoint(DulaBeam* beam, int type, int side, const BeamBondValues* values, void* data) {
  return Add_To<BeamBondCondition>(beam, &BeamBondSet::joints, [&](BeamBondCondition& c) {
    c.type = type;
    c.side = static_cast<char>(side);
    if (values != nullptr) c.v = *values;
    c.data = data;
  });
}

void BeamBond_Free(BeamBondSet* set) {
  if (set == nullptr) return;
  Free_List(set->points, false);
  Free_List(set->lines, true);
  Free_List(set->joints, false);
  if (set->owner != nullptr && set->owner->bonds == set) set->owner->bonds = nullptr;
  QWTFree(__FILE__, __LINE__, "null", set);
}

void BeamBond_ComponentStiffness(int type, double stiffness, const double* eccentricity, double* eccentricity_out,
                                 double* vector) {
  for (int i = 0; i < 11; ++i) vector[i] = 0.0;
  if (eccentricity_out != nullptr)
    for (int i = 0; i < 3; ++i) eccentricity_out[i] = eccentricity != nullptr ? eccentricity[i] : 0.0;
  if (type < 1 || type > 7) return;
  vector[type - 1] = stiffness < 0.0 ? ClcDula_RigidStiffness() : stiffness;
  if (eccentricity_out != nullptr) {
    if (type == 1 || type == 4) eccentricity_out[0] = 0.0;
    if (type == 7) eccentricity_out[0] = eccentricity_out[1] = eccentricity_out[2] = 0.0;
  }
}

int BeamBond_PointSpring(const DulaBeam* beam, const BeamBondCondition* c, double* point, double* ecc, double* vector) {
  if (c == nullptr) return 0;
  return Block_Spring(beam, c->type, c->v, point, ecc, vector);
}

int BeamBond_LineSpring(const DulaBeam* beam, const BeamBondLine* c, double t, double* point, double* ecc, double* vector) {
  if (c == nullptr) return 0;
  double p1[3], p2[3], e1[3], e2[3], v1[11], v2[11];
  const int ok1 = Block_Spring(beam, c->type, c->start, p1, e1, v1);
  const int ok2 = Block_Spring(beam, c->type, c->end, p2, e2, v2);
  for (int k = 0; k < 3; ++k) {
    point[k] = (1 - t) * p1[k] + t * p2[k];
    ecc[k] = (1 - t) * e1[k] + t * e2[k];
  }
  for (int k = 0; k < 11; ++k) vector[k] = (1 - t) * v1[k] + t * v2[k];
  if (ok1 == 0 || ok2 == 0) {
    point[1] = point[2] = 0.0;
    return 0;
  }
  return 1;
}

ClcDulaSectionData* Beam_DefineSystem(int flags, double length, const ClcDulaCallbacks* callbacks) {
  // A beam without length or without a field to compute cannot be analysed: the run fails
  // with the reason instead of analysing a beam of the smallest length.
  if (!(std::isfinite(length) && length > 0.0))
    CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "Stabl\x84nge %g ist nicht positiv", length);
  if ((flags & (GRB_AXIAL | GRB_BENDING_XZ | GRB_BENDING_XY | GRB_TORSION | GRB_WARPING)) == 0)
    CalcMsg_Print(0, CALCMSG_SEVERITY_FATAL, "Stab ohne Freiheitsgrade (Kennung %d)", flags);
  const int* components = nullptr;
  const int n = Grb_SetupModel(flags, &components);
  Grb_Model().beam_length = length;
  const int m = (Grb_Model().flags & (GRB_TORSION | GRB_WARPING)) ? 4 : 0;
  const ClcDulaProblem problem{n, m, components, length};
  return ClcDula_DefineProblem(&problem, callbacks != nullptr ? callbacks : Grb_Callbacks());
}

int Beam_GetResultIndex(int kind, int group) {
  const GrbModel& m = Grb_Model();
  if (group >= 0 && group <= 4) {
    if (kind < 0 || kind > 10 || !m.selected[kind]) return -1;
    if (kind == 3 && !(m.flags & (GRB_TORSION | GRB_WARPING))) return -1;
    if (kind == 6 && !(m.flags & GRB_WARPING)) return -1;
    return group * m.n + m.index_of[kind];
  }
  if (group == 5) {
    if (m.flags & GRB_WARPING) return ClcDula_GetExtraValueIndex(kind);
    if ((m.flags & GRB_TORSION) && kind != 1) return ClcDula_GetExtraValueIndex(kind);
  }
  return -1;
}

int Beam_SetIterationSettings(const void* settings) {
  if (settings == nullptr) return 0;
  Grb_SetIterationSettings(*static_cast<const GrbSchrittParameter*>(settings));
  return 1;
}

int Beam_SetRunValues(const double* values) {
  if (values == nullptr) return 0;
  Grb_SetMeshSettings(values);
  return 1;
}

int Beam_TransformSupport(ClcDulaSectionData* section, int flags, double* vector, double* matrix) {
  if ((flags & 3) == 0 || matrix == nullptr || section == nullptr || !(Grb_Mode() & GRB_MODE_SECOND_ORDER))
    return flags;
  // In second-order mode the support acts through a matrix only: the vector's stiffnesses go
  // onto its diagonal (a negative one is rigid, 1e12). A support acts at its node on the
  // reference axis, in the reference directions, in this mode as in a load-case run: the
  // element transformations carry the elements to their nodes, so the matrix needs no turning.
  const int n = Grb_Model().n;
  if (!(flags & 2)) std::fill(matrix, matrix + n * n, 0.0);
  if ((flags & 1) && vector != nullptr) {
    for (int i = 0; i < n; ++i) {
      matrix[i * n + i] += vector[i] < 0.0 ? 1e12 : vector[i];
      vector[i] = 0.0;
    }
  }
  return (flags & ~1) | 2;
}

void Beam_DefineSection(double xa, double xe, void* section) { ClcDula_DefineSection_Ex(xa, xe, section); }

void Beam_DefineStuev(LcLastfall* lc, double x, const double* values, const double* vector) {
  GrbLast* item = Grb_NewLoadItem(4);
  Grb_SetLoadOrdinates(item, values, vector, values, vector);
  ClcDula_DefineStuev(lc, x, item);
  if (item->use_count == 0) QWTFree(__FILE__, __LINE__, "null", item);
}

void Beam_DefinePointLoad(LcLastfall* lc, double x, int side, const double* values, const double* vector) {
  GrbLast* item = Grb_NewLoadItem(1);
  Grb_SetLoadOrdinates(item, values, vector, values, vector);
  ClcDula_DefinePointLoad(lc, x, side, item);
  if (item->use_count == 0) QWTFree(__FILE__, __LINE__, "null", item);
}

void Beam_DefinePointDeformation(LcLastfall* lc, double x, int side, const double* values, const double* vector) {
  GrbLast* item = Grb_NewLoadItem(5);
  Grb_SetLoadOrdinates(item, values, vector, values, vector);
  ClcDula_DefinePointDeformation(lc, x, side, item);
  if (item->use_count == 0) QWTFree(__FILE__, __LINE__, "null", item);
}

void Beam_DefineLineLoad(LcLastfall* lc, double xa, double xe, const double* start, const double* sv, const double* end,
                         const double* ev) {
  Define_Line(lc, 2, xa, xe, start, sv, end, ev);
}

void Beam_DefineVolumeLoad(LcLastfall* lc, double xa, double xe, const double* values) {
  Define_Line(lc, 10, xa, xe, values, nullptr, values, nullptr);
}

void Beam_DefineTemperatureLoad(LcLastfall* lc, double xa, double xe, const double* start, const double* end) {
  Define_Line(lc, 3, xa, xe, start, nullptr, end, nullptr);
}

void Beam_DefineInitialDeformation(LcLastfall* lc, double xa, double xe, const double* start, const double* sv,
                                   const double* end, const double* ev) {
  Define_Line(lc, 6, xa, xe, start, sv, end, ev);
}

void Beam_DefineConditions(double xa, double xe, DulaBeam* beam) {
  if (beam == nullptr || beam->bonds == nullptr) return;
  const double L = xe - xa;
  BeamBondSet* set = beam->bonds;
  for (int i = 0; i < PtrArr_Count(set->lines); ++i) {
    const BeamBondLine* c = static_cast<const BeamBondLine*>(PtrArr_Get(set->lines, i));
    if (c == nullptr) continue;
    const double x1 = xa + L * c->start.position, x2 = xe - L * c->end.position;
    if (std::fabs(x2 - x1) <= 3 * ClcDulaTolerance) continue;
    GrbFederDef* d = Grb_NewSpringRecord(3);
    d->line = c;
    ClcDula_DefineLineSpring(x1, x2, d);
    if (d->use_count == 0) QWTFree(__FILE__, __LINE__, "null", d);
  }
  for (int i = 0; i < PtrArr_Count(set->points); ++i) {
    const BeamBondCondition* c = static_cast<const BeamBondCondition*>(PtrArr_Get(set->points, i));
    if (c == nullptr) continue;
    const double x = xa + L * c->v.position;
    const bool at_end = std::fabs(x - xe) <= ClcDulaTolerance;
    GrbFederDef* d = Grb_NewSpringRecord(at_end ? 2 : 1);
    d->point = c;
    ClcDula_DefinePointSpring(x, at_end ? 2 : 1, d);
    if (d->use_count == 0) QWTFree(__FILE__, __LINE__, "null", d);
  }
  for (int i = 0; i < PtrArr_Count(set->joints); ++i) {
    BeamBondCondition* c = static_cast<BeamBondCondition*>(PtrArr_Get(set->joints, i));
    if (c != nullptr) Beam_DefineJoint(c, xa, xe);
  }
}

void Beam_DefineJoint(BeamBondCondition* c, double xa, double xe) {
  if (c == nullptr) return;
  const double L = xe - xa;
  const double x = xa + L * c->v.position;
  if (std::fabs(x - xe) <= ClcDulaTolerance) {
    GrbFederDef* d = Grb_NewSpringRecord(2);
    d->point = c;
    ClcDula_DefineJointSpring(x, 2, 1, d);
    if (d->use_count == 0) QWTFree(__FILE__, __LINE__, "null", d);
    return;
  }
  GrbFederDef* d = Grb_NewSpringRecord(1);
  d->point = c;
  const int s = (std::fabs(L * c->v.position) <= ClcDulaTolerance || c->side != 0) ? 2 : 1;
  ClcDula_DefineJointSpring(x, 1, s, d);
  if (d->use_count == 0) QWTFree(__FILE__, __LINE__, "null", d);
}
