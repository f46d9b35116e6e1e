// The wall's hooks of the extreme-value runs.
#include "wallcalc/load_case_hooks.h"

#include "extremes/appextr_run.h"
#include "extremes/nachweis_daten.h"
#include "extremes/nachweis_node_pass.h"
#include "extremes/nachweis_ops.h"
#include "extremes/nachweis_stages.h"
#include "extremes/result_objects.h"
#include "extremes/result_views.h"
#include "standards/standard_codes.h"
#include "wallcalc/extreme_packing.h"
#include "wallcalc/result_maps.h"
#include "wallcalc/state_block.h"
#include "wallcalc/wall_beam.h"
#include "wallcalc/wall_run.h"

namespace {

// Components of the wall's six values: N, V, M.
constexpr int N_COMPONENT = 3, V_COMPONENT = 4, M_COMPONENT = 5;

bool& First_Call = Wallcalc_State.First_Call;
ExtremTripelCursor& Extremwerte = Wallcalc_State.Extremwerte;
bool& Begleit_Durchgang = Wallcalc_State.Begleit_Durchgang;
ExtremTripelCursor& Begleitwerte = Wallcalc_State.Begleitwerte;
bool& Bemessung_Durchgang = Wallcalc_State.Bemessung_Durchgang;
ExtremTripelCursor& Bemessungswerte = Wallcalc_State.Bemessungswerte;

int Step_State(NachweisDaten*, int, int, int, const double*, double*, NwExtremierung*, ExtrInfoCell*) {
  return Step_Extremierung();
}
int Step_Collective(NachweisDaten*, int, const double*, double*, NwLastkollektiv*, ExtrInfoCell*) {
  return Step_Lastkollektiv();
}
int Merge_None(int, NachweisDaten*, int, const double*, double*, ExtrInfoCell*, ExtrInfoTable*) { return 0; }
int Row_None(NachweisDaten*, int, int*, double*) { return 0; }
int Point_None(NachweisDaten*, int, int*, int, double*, double*) { return 0; }

constexpr NachweisValueOps Type_Of(int kind) {
  return NachweisValueOps{kind, Store_Schnitt_Extremwerte, nullptr, nullptr, Merge_None, Row_None, Point_None};
}
constexpr NachweisValueOps DEFAULT_TYPE{0, nullptr, Step_State, Step_Collective, Merge_None, Row_None, Point_None};
constexpr NachweisValueOps TYPES[5] = {Type_Of(9), Type_Of(11), Type_Of(21), Type_Of(12), Type_Of(18)};

// The extreme array of a state: component 3, 4, 5 and side 1 (largest) or 0 (smallest).
int Extreme_Of(int component, int side) {
  if (side != 0 && side != 1) return -1;
  switch (component) {
    case N_COMPONENT:
      return side == 1 ? WB_MAX_N : WB_MIN_N;
    case V_COMPONENT:
      return side == 1 ? WB_MAX_V : WB_MIN_V;
    case M_COMPONENT:
      return side == 1 ? WB_MAX_M : WB_MIN_M;
    default:
      return -1;
  }
}

// The (N, V, M) of an extreme state.
void Take_Triple(double* out, const NodeItem& item) {
  out[0] = item.base_row[N_COMPONENT];
  out[1] = item.base_row[V_COMPONENT];
  out[2] = item.base_row[M_COMPONENT];
}

// The diagonal value of component k of point r of an extreme block (side 1 MAX, 0 MIN).
double Block_Value(const ExtrBlockView& v, int r, int k, int side, int count) {
  const double* row = v.values + static_cast<std::size_t>(r) * v.row_length + (side == 1 ? v.max_offset : v.min_offset);
  return row[k * count + k];
}

}  // namespace

const NachweisValueOps* Get_Wall_Result_Type_Of_Kind(int kind) {
  for (const NachweisValueOps& t : TYPES)
    if (t.count == kind) return &t;
  return &DEFAULT_TYPE;
}

const NachweisValueOps* Get_Wall_Result_Type(int pruefcode) {
  switch (Get_Wand_Nachweisart(pruefcode)) {
    case NACHWEIS_BEMESSUNG:
      return Get_Wall_Result_Type_Of_Kind(18);
    case NACHWEIS_RISS:
      return Get_Wall_Result_Type_Of_Kind(12);
    case NACHWEIS_SPANNUNG:
      return Get_Wall_Result_Type_Of_Kind(11);
    case NACHWEIS_ART_5:
      return Get_Wall_Result_Type_Of_Kind(9);
    default:
      return &DEFAULT_TYPE;
  }
}

void Start_Schnitt_Begleitwerte() {
  Begleit_Durchgang = Bemessung_Durchgang = false;
  Begleitwerte = Bemessungswerte = ExtremTripelCursor{};
}

void Reset_Schnitt_Extremwerte() {
  First_Call = true;
  Start_Schnitt_Begleitwerte();
}

int Store_Schnitt_Begleitwerte(NachweisDaten* nwdata, int point, NachweisNodeData* node) {
  Begleit_Durchgang = true;
  const int rc = Store_Schnitt_Extremwerte(nwdata, point, node);
  Begleit_Durchgang = false;
  return rc;
}

int Store_Schnitt_Bemessungswerte(NachweisDaten* nwdata, int point, NachweisNodeData* node) {
  Begleit_Durchgang = Bemessung_Durchgang = true;
  const int rc = Store_Schnitt_Extremwerte(nwdata, point, node);
  Begleit_Durchgang = Bemessung_Durchgang = false;
  return rc;
}

int Count_Schnitt_Begleitwerte(int j) {
  if (j < 0 || j > 3) return 0;
  return Extrem_Anzahl(j < 2 ? Begleitwerte : Bemessungswerte, j % 2 == 0 ? WB_MAX_M : WB_MIN_M);
}

int Count_Schnitt_Extremwerte(int extrem) {
  return extrem >= 0 && extrem < WB_EXTREME ? Extrem_Anzahl(Extremwerte, extrem) : 0;
}

int Store_Schnitt_Extremwerte(NachweisDaten* nwdata, int, NachweisNodeData* node) {
  if (First_Call) {
    Extremwerte = ExtremTripelCursor{};
    First_Call = false;
  }
  if (node == nullptr) return 1;
  // The run's beam block: the hooks of the beam run get no context (see wall_run.h).
  WandBalken& b = Kellerwand_Lauf().Wand_Balken;
  // Room of one array: five triples per allocated point.
  const int capacity = Extrem_Kapazitaet(b.punkte);
  // Crack, fatigue and stress checks take no shear extremes.
  const int nachweisart = nwdata != nullptr ? Get_Normcode_Basis(nwdata->key) : 0;
  const bool skip_v = nachweisart == NACHWEIS_RISS || nachweisart == NACHWEIS_ERMUEDUNG ||
                      nachweisart == NACHWEIS_SPANNUNG;
  for (int i = 0; i < node->item_count; ++i) {
    const NodeItem& item = node->items[i];
    if (item.flags == nullptr || item.flags[0] == 0 || item.base_row == nullptr) continue;
    const int e = Extreme_Of(item.component, item.side);
    if (e < 0) continue;
    if (skip_v && (e == WB_MAX_V || e == WB_MIN_V)) continue;
    // (the second superposition meets the same situations; the mask is the first one's)
    if (!Begleit_Durchgang && Has_ResultItem_Flag100(&item)) b.situation |= (b.situation & 0x10) ? 0x3 : 0x1;
    if (!Begleit_Durchgang && Has_ResultItem_Flag200(&item)) b.situation |= (b.situation & 0x1) ? 0x30 : 0x10;
    double nvm[3];
    Take_Triple(nvm, item);
    if (Begleit_Durchgang) {
      if (e != WB_MAX_M && e != WB_MIN_M) continue;
      const int j = (Bemessung_Durchgang ? 2 : 0) + (e == WB_MAX_M ? 0 : 1);
      Extrem_Anhaengen(Bemessung_Durchgang ? Bemessungswerte : Begleitwerte, e, b.extrem_begleit[j], capacity, nvm);
      continue;
    }
    Extrem_Anhaengen(Extremwerte, e, b.extrem[e], capacity, nvm);
  }
  return 1;
}

int Step_Lastkollektiv() { return 0; }
int Step_Extremierung() { return 0; }

int Write_Bems_Pvw_Hook(NachweisGruppeResult* group_result) {
  Write_Bems_Pvw(group_result);
  return 1;
}

int Accept_Nachweis_Definition() { return 1; }

int Forward_Exit_Extremierung(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                              ExtremierungResult* result, void* user, int index) {
  const NachweisStages* s = Get_Default_NachweisStages();
  return s != nullptr && s->Exit_Extremierung != nullptr
             ? s->Exit_Extremierung(nwdata, check, extremisation, result, user, index)
             : 1;
}
int Forward_Exit_Lastkollektiv(NachweisDaten* nwdata, NwNachweis* check, NwLastkollektiv* load_collective,
                               LastkollektivResult* result, void* user, int index) {
  const NachweisStages* s = Get_Default_NachweisStages();
  return s != nullptr && s->Exit_Lastkollektiv != nullptr
             ? s->Exit_Lastkollektiv(nwdata, check, load_collective, result, user, index)
             : 1;
}
int Forward_Exit_LastkollektivGruppe(NachweisDaten* nwdata, NwNachweis* check, NwLkGruppe* lk_group,
                                     LkGruppeResult* result, void* user, int index) {
  const NachweisStages* s = Get_Default_NachweisStages();
  return s != nullptr && s->Exit_LastkollektivGruppe != nullptr
             ? s->Exit_LastkollektivGruppe(nwdata, check, lk_group, result, user, index)
             : 1;
}
int Forward_Exit_Nachweis(NachweisDaten* nwdata, NwNachweis* check, NachweisResult* result, void* user, int index) {
  const NachweisStages* s = Get_Default_NachweisStages();
  return s != nullptr && s->Exit_Nachweis != nullptr ? s->Exit_Nachweis(nwdata, check, result, user, index) : 1;
}

int Capture_Lager_Bemessungswerte(NachweisDaten* nwdata, NwNachweis* check, NachweisResult* result, void* user,
                                  int index) {
  const int code = nwdata != nullptr ? nwdata->key : 0;
  if (Is_Wand_Pruefcode(code, NACHWEIS_BEMESSUNG) && result != nullptr && result->base_block.values != nullptr &&
      result->base_block.rows > 0) {
    const ExtrBlockView& v = result->base_block;
    const int count = v.components > 0 ? v.components : WALL_RESULT_VALUES;
    const int last = v.rows - 1;
    WandBalken& b = Kellerwand_Lauf().Wand_Balken;
    // A ring beam's value 3 from its own support point, found by its depth as the characteristic
    // sums find it (a cantilever's support points are the ring beam and the foot, a two-sided
    // wall's the head, the ring beam and the foot); none where no support lies there.
    const int ring = b.ring_feder > 0.0 ? Wall_Ring_Support(b) : -1;
    // Maximum side first, then the minimum side; head (the first support point; a cantilever's
    // only point, its foot), foot (the last point); without a ring beam the second point's value
    // 3 in the ring beam's slot.
    for (int g = 0; g < 2; ++g) {
      const int side = g == 0 ? 1 : 0;
      for (int k = 0; k < 3; ++k) {
        b.bemessung[g][k] = Block_Value(v, 0, 3 + k, side, count);
        b.bemessung[g][3 + k] = Block_Value(v, last, 3 + k, side, count);
      }
      if (b.ring_feder > 0.0)
        b.bemessung[g][6] = ring >= 0 && ring < v.rows ? Block_Value(v, ring, 3, side, count) : 0.0;
      else if (v.rows > 1)
        b.bemessung[g][6] = Block_Value(v, 1, 3, side, count);
    }
  }
  return Forward_Exit_Nachweis(nwdata, check, result, user, index);
}
