// The chord of a displaced element and the loads turned into it (see grb_element.h).
#include <algorithm>

#include "beam/grb_library.h"
#include "beam/grb_transform.h"

namespace {

// The offsets (0, v, w) of the two nodes from a record's deformed geometry, times the sign, and
// the mean twist.
void Chord_Offsets(const GrbLastfall* r, double sign, GrbTransformation* d, double* twist) {
  // The offsets receive only components 1 and 2, which are v and w taken from the model's selected
  // fields. Components 0 and 3 stay zero, and the twist is 0 when component 3 is not selected.
  const GrbModel& m = Grb_Model();
  for (int k = 0; k < 2; ++k) {
    double* e = k == 0 ? d->e1 : d->e2;
    // Zeroing first means that an unselected field adds no offset.
    std::fill(e, e + 4, 0.0);
    for (int c = 1; c <= 2; ++c)
      if (m.selected[c]) e[c] = sign * r->geometry[k][m.index_of[c]];
  }
  *twist = m.selected[3] ? (r->geometry[0][m.index_of[3]] + r->geometry[1][m.index_of[3]]) / 2 : 0.0;
}

}  // namespace

// The Tc chain is identity, then offsets if options bit 0 is set, then incline along the chord,
// then a rotation about x by the mean twist. Tci undoes these in reverse order. A null record does
// nothing, and a null Tc or Tci skips that matrix.
void Grb_ChordTransforms(const GrbLastfall* r, double* Tc, double* Tci, double L, int options) {
  if (r == nullptr) return;
  ++grb::State().calls.chord_transforms;
  const bool twist_field = Grb_Model().selected[3] != 0;
  double twist = 0.0;
  if (Tc != nullptr) {
    GrbTransformation d = Grb_ProblemTransformation(GRB_T_IDENTITY, L);
    Chord_Offsets(r, 1.0, &d, &twist);
    d.operations = GRB_T_IDENTITY | ((options & 1) ? GRB_T_OFFSET : 0);
    Grb_TransformMatrix(&d, Tc, nullptr);
    d.operations = GRB_T_INCLINE;
    Grb_TransformMatrix(&d, Tc, nullptr);
    if (twist_field) {
      d.operations = GRB_T_ROTATE_X;
      d.angle1 = d.angle2 = twist;
      Grb_TransformMatrix(&d, Tc, nullptr);
    }
  }
  if (Tci != nullptr) {
    GrbTransformation d = Grb_ProblemTransformation(GRB_T_IDENTITY, L);
    // A sign of −1 negates the offsets, so the incline below reverses the incline in Tc.
    Chord_Offsets(r, -1.0, &d, &twist);
    if (twist_field) {
      d.operations = GRB_T_IDENTITY | GRB_T_ROTATE_X;
      d.angle1 = d.angle2 = -twist;
      Grb_TransformMatrix(&d, Tci, nullptr);
      // The angles are cleared before the incline step that follows the rotation.
      d.angle1 = d.angle2 = 0.0;
      d.operations = GRB_T_INCLINE;
    } else {
      d.operations = GRB_T_IDENTITY | GRB_T_INCLINE;
    }
    Grb_TransformMatrix(&d, Tci, nullptr);
    // The offsets come last here, which mirrors their place first in Tc.
    if (options & 1) {
      d.operations = GRB_T_OFFSET;
      Grb_TransformMatrix(&d, Tci, nullptr);
    }
  }
}

void Grb_RotateLoadsToChord(GrbLastfall* r, double L) {
  // The GRB_LF_CHORD_LOADS flag makes repeated calls no-ops, so the loads are turned only once.
  if (r == nullptr || (r->flags & GRB_LF_CHORD_LOADS)) return;
  const int n = Grb_Model().n, E = 2 * n;
  // The turn into the chord: the inverse chord transformation without the offsets.
  double Rc[4 * GRB_MAX_DOF * GRB_MAX_DOF];
  // Passing options 0 leaves out the offsets, so Rc is a pure turn of size 2n × 2n.
  Grb_ChordTransforms(r, nullptr, Rc, L, 0);
  ++grb::State().calls.loads_to_chord;
  // The two node rows are packed as node 0 followed by node 1 into one vector, multiplied by Rc,
  // and then unpacked again.
  auto turn = [&](double(&pair)[2][GRB_MAX_DOF], bool transposed) {
    double v[2 * GRB_MAX_DOF];
    for (int j = 0; j < n; ++j) v[j] = pair[0][j], v[n + j] = pair[1][j];
    grb::Multiply(Rc, v, E, transposed);
    for (int j = 0; j < n; ++j) pair[0][j] = v[j], pair[1][j] = v[n + j];
  };
  turn(r->load1, false);
  if (r->flags & GRB_LF_NODAL) turn(r->nodal, false);
  // The stuev values use the transposed turn.
  if (r->flags & GRB_LF_STUEV) turn(r->stuev, true);
  r->flags |= GRB_LF_CHORD_LOADS;
}

namespace grb {

// The function returns null outside second order, for an index beyond either records or chord, or
// when the record has no geometry. The chord matrices, which include offsets and the true length,
// are built once per record and cached through GRB_LF_CHORD.
const GrbSehne* Chord_Of(GrbElement* e, int i) {
  if (!Second_Order() || i < 0 || i >= static_cast<int>(e->records.size()) ||
      i >= static_cast<int>(e->chord.size()))
    return nullptr;
  GrbLastfall& r = e->records[i];
  if (!(r.flags & GRB_LF_GEOMETRY)) return nullptr;
  GrbSehne& c = e->chord[i];
  if (!(r.flags & GRB_LF_CHORD)) {
    Grb_ChordTransforms(&r, c.C, c.Ci, e->L_true, 1);
    r.flags |= GRB_LF_CHORD;
  }
  return &c;
}

bool Bow_Of(const GrbElement* e, const GrbLastfall& r, double* bow) {
  const GrbModel& m = M();
  const int n = m.n;
  // The bow is zeroed even on the false return, so callers always get 2n defined entries.
  Vec_Fill(bow, 2 * n, 0.0);
  if (!(r.flags & GRB_LF_GEOMETRY)) return false;
  const int* ix = m.index_of;
  // A zero length gives zero inclination instead of a division by zero.
  const double inverse = e->L_true != 0.0 ? 1.0 / e->L_true : 0.0;
  auto value = [&](int node, int c) { return m.selected[c] ? r.geometry[node][ix[c]] : 0.0; };
  // The chord turns by its inclination (φ = −w′, ψ = +v′) and by the mean twist.
  const double phi = -(value(1, 2) - value(0, 2)) * inverse;
  const double psi = (value(1, 1) - value(0, 1)) * inverse;
  const double twist = (value(0, 3) + value(1, 3)) / 2;
  for (int k = 0; k < 2; ++k) {
    double* b = bow + k * n;
    if (m.selected[4]) b[ix[4]] = value(k, 4) - phi;
    if (m.selected[5]) b[ix[5]] = value(k, 5) - psi;
    if (m.selected[3]) b[ix[3]] = value(k, 3) - twist;
    // Component 6 is copied with no chord part subtracted.
    if (m.selected[6]) b[ix[6]] = value(k, 6);
  }
  return true;
}

}  // namespace grb
