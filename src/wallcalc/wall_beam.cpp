// The wall strip as a beam: the beam block, the two beam types, the build and the run of the
// analysis, the result points and the support sums.
#include "wallcalc/wall_beam.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/allocation.h"
#include "beam/clc_dula_loads.h"
#include "beam/clc_dula_results.h"
#include "beam/dula_run.h"
#include "extremes/lc_model.h"
#include "section/member_section_record.h"
#include "wallcalc/beam_hooks.h"
#include "wallcalc/extreme_packing.h"
#include "wallcalc/load_case_hooks.h"
#include "wallcalc/result_maps.h"
#include "wallcalc/state_block.h"

namespace {

// The beam material (`Set_Wall_Beam_Material`).
WandMaterial& Wand_Material = Wallcalc_State.Wand_Material;

// Load-case types of the load model: 98 the permanent action's cases, 1 all others.
constexpr int LASTFALL_STAENDIG = 98;
constexpr int LASTFALL_NORMAL = 1;

double (&Section_Values)[2][BEAM_SV_COUNT] = Wallcalc_State.Section_Values;  // 0 wall, 1 upper wall

DulaBeam*& Beam_Wall = Wallcalc_State.Beam_Wall;
DulaBeam*& Beam_Upper = Wallcalc_State.Beam_Upper;

// The section values of one metre of wall of thickness t (cm-based; positions 1 to 31 of the
// record are indices 0 to 30): extents ±b/2, ±t/2; area b t; torsion 1; the stored value
// 100000; the bending second moment b t³/12 and the other one t b³/12 about the centre.
void Fill_Section_Values(double* v, double b, double t) {
  for (int i = 0; i < BEAM_SV_COUNT; ++i) v[i] = 0.0;
  v[0] = -b / 2;
  v[1] = b / 2;
  v[2] = -t / 2;
  v[3] = t / 2;
  v[BEAM_SV_AREA] = b * t;
  v[BEAM_SV_TORSION] = 1.0;
  v[BEAM_SV_WARPING] = 100000.0;
  v[BEAM_SV_IY] = b * t * t * t / 12.0;
  v[BEAM_SV_IZ] = t * b * b * b / 12.0;
  v[BEAM_SV_IYZ] = 0.0;
  Beam_SetSection(v);
  for (int i = 26; i < BEAM_SV_COUNT; ++i) v[i] = 0.0;
}

// ---- beam-type hooks --------------------------------------------------------------------

QsRecord* Record_Of(const DulaBeam* beam) { return beam != nullptr ? static_cast<QsRecord*>(beam->type_data) : nullptr; }

int Create_Record(DulaBeam* beam, const DulaBeamType* type) {
  if (beam == nullptr) return 0;
  auto* record = static_cast<QsRecord*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(QsRecord)));
  if (record == nullptr) return 0;
  beam->type = type;
  beam->type_data = record;
  return Init_QsRecord(record);
}
int Create_Wall(DulaBeam* beam, const DulaBeamType*, int) { return Create_Record(beam, &Kellerwand_Beam_Type); }
int Create_Upper(DulaBeam* beam, const DulaBeamType*, int) { return Create_Record(beam, &Oberwand_Beam_Type); }

int Copy_Beam(DulaBeam* to, const DulaBeam* from) {
  if (to == nullptr || from == nullptr) return 0;
  Copy_QsRecord(Record_Of(to), Record_Of(from));
  return 1;
}

void Free_Beam(DulaBeam* beam) {
  QsRecord* record = Record_Of(beam);
  if (record == nullptr) return;
  Release_QsRecord_Profile(record);
  QWTFree(__FILE__, __LINE__, "null", record);
  beam->type_data = nullptr;
}

int Read_Record(DulaBeam* beam, void* source, const DulaBeamType* type) {
  if (beam == nullptr) return 0;
  auto* record = static_cast<QsRecord*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(QsRecord)));
  if (record == nullptr) return 0;
  beam->type = type;
  Init_QsRecord(record);
  if (Read_QsRecord(static_cast<FILE*>(source), record) == 0) {
    QWTFree(__FILE__, __LINE__, "null", record);
    return 0;
  }
  beam->type_data = record;
  return 1;
}
int Read_Wall(DulaBeam* beam, void* source) { return Read_Record(beam, source, &Kellerwand_Beam_Type); }
int Read_Upper(DulaBeam* beam, void* source) { return Read_Record(beam, source, &Oberwand_Beam_Type); }

int Write_Beam(const DulaBeam* beam, void* destination) {
  if (beam == nullptr || destination == nullptr) return 0;
  return Write_QsRecord(static_cast<FILE*>(destination), Record_Of(beam));
}

int Finish_Beam(DulaBeam* beam) {
  Fill_QsRecord_Profile(Record_Of(beam));
  return 1;
}

int Interpolate_Beam(DulaBeam* beam, const DulaBeam*, const DulaBeam*, double t) {
  Interpolate_QsRecord(Record_Of(beam), 0.0, t);
  return 1;
}

int Copy_Beam_At(DulaBeam* to, const DulaBeam* from, double x) {
  Copy_QsRecord_At(Record_Of(to), Record_Of(from), x);
  return 1;
}

int Material(DulaBeam*, DulaBeamSectionData* out) {
  if (out == nullptr) return 0;
  *out = DulaBeamSectionData{0, Wand_Material.E, Wand_Material.G, Wand_Material.alpha_T, Wand_Material.faktor};
  return 1;
}

int Values_Wall(DulaBeam* beam, double, int, double* values) {
  if (beam == nullptr || values == nullptr) return 0;
  std::memcpy(values, Section_Values[0], sizeof Section_Values[0]);
  return 1;
}
int Values_Upper(DulaBeam* beam, double, int, double* values) {
  if (beam == nullptr || values == nullptr) return 0;
  std::memcpy(values, Section_Values[1], sizeof Section_Values[1]);
  return 1;
}

// A condition of the wall: kind 1 along the axis, 3 across, 5 rotational spring; value −1 rigid.
int Condition(DulaBeam* beam, int kind, double value, double position) {
  BeamBondValues v{};
  v.stiffness = value;
  v.position = position;
  return BeamBond_AddCondition(beam, kind, &v, nullptr);
}

int Add_Conditions(const WandBalken& b, DulaBeam* wall, DulaBeam* upper) {
  if (upper != nullptr && b.zweiseitig) {
    if (!Condition(upper, 3, -1.0, 0.0) || !Condition(upper, 5, b.feder_kopf, 0.0)) return 0;
  }
  if (!Condition(wall, 1, -1.0, 1.0) || !Condition(wall, 3, -1.0, 1.0) || !Condition(wall, 5, b.feder_fuss, 1.0)) return 0;
  if (b.zweiseitig && upper == nullptr) {
    if (!Condition(wall, 3, -1.0, 0.0) || !Condition(wall, 5, b.feder_kopf, 0.0)) return 0;
  }
  // Ring beam: a transverse spring, only where it lies at least one element away from both ends
  // of the wall beam.
  if (Wall_Beam_Holds_Ring(b)) {
    const double L = b.hoehe - (upper != nullptr ? b.laenge_oben : 0.0);
    if (!Condition(wall, 3, b.ring_feder, (L - b.ring_kote) / L)) return 0;
  }
  return 1;
}

// The point of a depth in a result table (x array of P points), −1 when none lies within tol.
int Point_At(const double* x, int P, double depth, double tol) {
  for (int p = 0; p < P; ++p)
    if (std::fabs(x[p] - depth) <= tol) return p;
  return -1;
}

}  // namespace

const DulaBeamType Kellerwand_Beam_Type = {0,          Create_Wall,      Copy_Beam,    Free_Beam,
                                           Read_Wall,  Write_Beam,       Finish_Beam,  Interpolate_Beam,
                                           Copy_Beam_At, Material,       Values_Wall,  nullptr};
const DulaBeamType Oberwand_Beam_Type = {0,          Create_Upper,     Copy_Beam,    Free_Beam,
                                         Read_Upper, Write_Beam,       Finish_Beam,  Interpolate_Beam,
                                         Copy_Beam_At, Material,       Values_Upper, nullptr};

const double* Kellerwand_Section_Values() { return Section_Values[0]; }
const double* Oberwand_Section_Values() { return Section_Values[1]; }
DulaBeam* Wall_Beam() { return Beam_Wall; }
DulaBeam* Upper_Wall_Beam() { return Beam_Upper; }

void Set_Wall_Beam_Material(double E, double alpha_T, double faktor) {
  Wand_Material = WandMaterial{0.0, E, E / 2.0, alpha_T, faktor};
}

namespace {
void Zero_Sums(WandBalken* b) {
  std::memset(b->lager, 0, sizeof b->lager);
  std::memset(b->lager_st, 0, sizeof b->lager_st);
  std::memset(b->bemessung, 0, sizeof b->bemessung);
  b->situation = 0;
}
// The extreme arrays of a block with `punkte` allocated points, zeroed: a check kind that takes
// no shear extremes (crack, fatigue, stress) leaves its V triples unwritten, and a repeated run
// with fewer elements writes fewer triples than the one before; neither may read what an earlier
// run left.
void Zero_Extremes(WandBalken* b) {
  const std::size_t n = static_cast<std::size_t>(Extrem_Kapazitaet(b->punkte));
  for (double* e : b->extrem)
    if (e != nullptr) std::fill(e, e + n, 0.0);
  for (double* e : b->extrem_begleit)
    if (e != nullptr) std::fill(e, e + n, 0.0);
}
void Release_Arrays(WandBalken* b) {
  QWTFree(__FILE__, __LINE__, "null", b->tiefe);
  b->tiefe = nullptr;
  for (double*& m : b->moment_erd) {
    QWTFree(__FILE__, __LINE__, "null", m);
    m = nullptr;
  }
  for (double*& e : b->extrem) {
    QWTFree(__FILE__, __LINE__, "null", e);
    e = nullptr;
  }
  for (double*& e : b->extrem_begleit) {
    QWTFree(__FILE__, __LINE__, "null", e);
    e = nullptr;
  }
}
}  // namespace

int Init_Beam_Block(WandBalken* block) {
  if (block == nullptr || block->punkte >= 1) return 1;
  block->punkte = 0;
  block->tiefe = nullptr;
  for (double*& m : block->moment_erd) m = nullptr;
  for (double*& e : block->extrem) e = nullptr;
  for (double*& e : block->extrem_begleit) e = nullptr;
  Zero_Sums(block);
  return 1;
}

int Alloc_Beam_Arrays(int n, WandBalken* block) {
  if (block == nullptr) return 0;
  if (n <= 0 || block->punkte >= n) return 1;
  Release_Arrays(block);
  block->punkte = 0;
  const auto alloc = [](std::size_t count) {
    return static_cast<double*>(QWTCalloc(__FILE__, __LINE__, "null", count, sizeof(double)));
  };
  bool ok = (block->tiefe = alloc(n)) != nullptr;
  for (double*& m : block->moment_erd) ok = ok && (m = alloc(n)) != nullptr;
  for (double*& e : block->extrem) ok = ok && (e = alloc(static_cast<std::size_t>(3 * WANDBALKEN_TRIPEL) * n)) != nullptr;
  for (double*& e : block->extrem_begleit)
    ok = ok && (e = alloc(static_cast<std::size_t>(3 * WANDBALKEN_TRIPEL) * n)) != nullptr;
  Zero_Sums(block);
  if (!ok) {
    Release_Arrays(block);
    return 0;
  }
  block->punkte = n;
  return 1;
}

int Free_Beam_Arrays(WandBalken* block) {
  if (block == nullptr) return 1;
  Release_Arrays(block);
  block->punkte = 0;
  Zero_Sums(block);
  return 1;
}

bool Wall_Beam_Has_Upper(const WandBalken& b) { return b.laenge_oben > 0.0 && b.dicke_oben > 0.0; }

bool Wall_Beam_Holds_Ring(const WandBalken& b) {
  const double L = b.hoehe - (Wall_Beam_Has_Upper(b) ? b.laenge_oben : 0.0);
  return b.ring_kote > b.element_laenge && b.ring_kote < L - b.element_laenge && b.ring_feder > 0.0 && L > 0.0;
}

double Wall_Element_Length(double c, double h) {
  double length = std::min(c, h);
  if (length > 0.0 && static_cast<int>(h / length) <= 9) length = h * 0.1;
  if (!(length >= 0.02)) length = 0.02;
  const int m = static_cast<int>(h / length);
  if (m % 2 != 0) length = h / (m + 1);
  return length;
}

int Build_Wall_Beam(WandBalken& b) {
  // A wall this short is refused: no analysis runs, and the caller sees a failed run.
  if (!(b.hoehe >= 0.02)) return 1;
  b.element_laenge = Wall_Element_Length(b.element_laenge, b.hoehe);

  Fill_Section_Values(Section_Values[0], b.breite, b.dicke);
  Fill_Section_Values(Section_Values[1], b.breite, b.dicke_oben);

  DulaBeam wall{}, upper{};
  const bool has_upper = Wall_Beam_Has_Upper(b);
  int result = 1;
  if (Beam_Create(&wall, &Kellerwand_Beam_Type, 0) != 0 && (!has_upper || Beam_Create(&upper, &Oberwand_Beam_Type, 0) != 0)) {
    wall.bonds = BeamBond_New(&wall, 2);
    if (has_upper) {
      upper.bonds = BeamBond_New(&upper, 2);
      upper.start[2] = upper.end[2] = (b.dicke - b.dicke_oben) * 0.5;
    }
    if (wall.bonds != nullptr && (!has_upper || upper.bonds != nullptr) && Add_Conditions(b, &wall, has_upper ? &upper : nullptr) &&
        Beam_Finish(&wall) != 0 && (!has_upper || Beam_Finish(&upper) != 0)) {
      Beam_Wall = &wall;
      Beam_Upper = has_upper ? &upper : nullptr;
      Set_DulaRun_Hooks(Wall_Beam_Run_Hooks());
      result = DulaRun_Calculate(b.hoehe, 5, b.element_laenge) != 0 ? 0 : 1;
      Beam_Wall = nullptr;
      Beam_Upper = nullptr;
    }
  }
  Beam_Free(&wall);
  wall.bonds = nullptr;
  if (has_upper) Beam_Free(&upper);
  return result;
}

int Wall_Element_Count_Fit(int elemente, int punkte_gezaehlt, int punkte) {
  // Each element adds one point to the nodes; the other points (the head, both sides of a split
  // depth or a load's edge) stay as counted.
  const int sonst = std::max(0, punkte_gezaehlt - elemente);
  int n = std::min(punkte - sonst, elemente - 1);
  if (n % 2 != 0) --n;
  // Fewer than ten elements are not built (Wall_Element_Length): no count left to try.
  return n >= 10 ? n : 0;
}

bool Wall_Same_Node(double a, double b) { return std::fabs(a - b) <= 0.25 * ClcDulaTolerance; }

int Wall_Ring_Support(const WandBalken& b) {
  const double* xs = nullptr;
  int P = 0;
  ClcDula_GetSchnittResults(&xs, nullptr, &P, nullptr, nullptr);
  const double* lx = nullptr;
  int LP = 0;
  ClcDula_GetLagerResults(&lx, nullptr, &LP, nullptr, nullptr);
  if (xs == nullptr || P <= 0 || lx == nullptr) return -1;
  // The ring beam's result point: the first at the ring level (the foot when there is none),
  // within 1 mm where none lies at it (a depth within the merge distance keeps a point of its
  // own beside the ring's node); never the head.
  int ring = -1;
  for (const double within : {1e-6, 0.001}) {
    for (int p = 0; p < P && ring < 0; ++p)
      if (std::fabs(xs[p] - (xs[P - 1] - b.ring_kote)) <= within) ring = p;
    if (ring >= 0) break;
  }
  return ring > 0 ? Point_At(lx, LP, xs[ring], 1e-6) : -1;
}

int Run_Wall_Beam(WandBalken& b) {
  const double wunsch = b.element_laenge;
  b.element_anzahl = 0;
  b.element_verlaengert = 0;
  const double* xs = nullptr;
  const double* values = nullptr;
  int P = 0, R = 0, W = 0;
  // Where the wanted elements give more result points than the block holds, the run is repeated
  // with fewer, longer elements (an even division of the height), so that every height the
  // input accepts is computed.
  // (Each try has fewer elements than the one before; one or two tries suffice, the bound only
  // guards the loop.)
  for (int versuch = 0;; ++versuch) {
    Reset_Schnitt_Extremwerte();
    Zero_Sums(&b);
    Zero_Extremes(&b);
    const int built = Build_Wall_Beam(b);
    if (built != 0) return built;
    ClcDula_GetSchnittResults(&xs, &values, &P, &R, &W);
    if (P <= 0 || xs == nullptr) return 1;
    if (b.tiefe == nullptr) return 2;
    if (P <= b.punkte) break;
    const int n =
        Wall_Element_Count_Fit(static_cast<int>(std::ceil(b.hoehe / b.element_laenge - 1e-6)), P, b.punkte);
    if (n < 10 || versuch >= 16) return 2;
    b.element_laenge = b.hoehe / n;
  }
  b.element_anzahl = static_cast<int>(std::lround(b.hoehe / b.element_laenge));
  b.element_verlaengert = b.element_laenge > Wall_Element_Length(wunsch, b.hoehe) * (1.0 + 1e-9) ? 1 : 0;
  for (int p = 0; p < P; ++p) b.tiefe[p] = xs[p];
  b.punkte = P;

  const double* lx = nullptr;
  const double* lv = nullptr;
  int LP = 0, LR = 0, LW = 0;
  ClcDula_GetLagerResults(&lx, &lv, &LP, &LR, &LW);
  const int head = lx != nullptr ? Point_At(lx, LP, 0.0, 1e-6) : -1;
  const int foot = lx != nullptr ? Point_At(lx, LP, xs[P - 1], 1e-6) : -1;
  const int ring_support = Wall_Ring_Support(b);

  const int n_cases = Count_All_Lastfaelle(LcModel_Current);
  for (int c = 0; c < n_cases; ++c) {
    LcLastfall* lf = ClcDula_GetLoadCase(c);
    if (lf == nullptr || lf->action == nullptr || c >= LR) continue;
    if (lf->head.type != LASTFALL_NORMAL && lf->head.type != LASTFALL_STAENDIG) continue;
    double add[WANDBALKEN_LAGER] = {};
    const auto value = [&](int point, int k) {
      return Wall_Lager_Value(lv + (static_cast<std::size_t>(c) * LP + point) * LW, k);
    };
    if (head >= 0)
      for (int k = 0; k < 3; ++k) add[k] = value(head, 3 + k);
    if (foot >= 0)
      for (int k = 0; k < 3; ++k) add[3 + k] = value(foot, 3 + k);
    if (ring_support >= 0) add[6] = value(ring_support, 3);
    for (int k = 0; k < WANDBALKEN_LAGER; ++k) {
      b.lager[k] += add[k];
      if (lf->action->head.type == EINWIRKUNG_PERMANENT) b.lager_st[k] += add[k];
    }
  }

  // Moments of the static earth-pressure cases at every result point.
  for (int c = 0; c < n_cases && c < R; ++c) {
    LcLastfall* lf = ClcDula_GetLoadCase(c);
    if (lf == nullptr || lf->head.type != LASTFALL_STAENDIG || lf->head.name == nullptr ||
        std::strncmp(lf->head.name, "st.Erd", 6) != 0)
      continue;
    // Every point needs its N (value 3) and M (value 5).
    if (Beam_GetResultIndex(0, 3) < 0 || Beam_GetResultIndex(4, 3) < 0) return 1;
    for (int p = 0; p < P; ++p) {
      const double M = Wall_Schnitt_Value(values + (static_cast<std::size_t>(c) * P + p) * W, 5);
      b.moment_erd[0][p] += M;
      b.moment_erd[1][p] += M;
    }
  }
  return 0;
}
