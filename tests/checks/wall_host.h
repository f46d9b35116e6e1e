// A small host of the extreme-value run, written as the wall writes its own: four load cases of
// a basement wall with their results at two result points, one extremisation per check with the
// factors of DIN 1055-100, two check types (one through the point-by-point pass, one through the
// standard pass), stages that capture the extremes of each check, and the group hook that
// captures the group result. No beam: the host supplies the load-case results itself.
//
// Results (N, V, M in kN/m and kNm/m) at point 0, from the wall's load images: st.Erdlast
// (0, -36, -18), Wandlast G (-100, 0, 0), Wandlast Q "Wohnung" (-30, 0, 0), v.Erdlast of
// category 11 (0, -9.375, -5.625); point 1 carries half of each.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "checks/nachweis_input.h"
#include "checks/xtr_datei.h"
#include "extremes/appextr_run.h"
#include "extremes/extr_info.h"
#include "extremes/extremisation_driver.h"
#include "extremes/lc_model.h"
#include "extremes/nachweis_daten.h"
#include "extremes/nachweis_node_pass.h"
#include "extremes/nachweis_ops.h"
#include "extremes/nachweis_stages.h"
#include "extremes/nw_model.h"
#include "extremes/result_objects.h"
#include "extremes/xtr_info.h"

namespace wall_host {

constexpr int N_PUNKTE = 2;
constexpr int NA = 3;  // N, V, M
constexpr int KOMP_N = 0, KOMP_M = 2;

inline const std::map<int, std::array<double, NA>>& Lastfall_Werte() {
  static const std::map<int, std::array<double, NA>> werte = {
      {101, {0.0, -36.0, -18.0}}, {201, {-100.0, 0.0, 0.0}}, {202, {-30.0, 0.0, 0.0}}, {102, {0.0, -9.375, -5.625}}};
  return werte;
}
inline double Skala(int punkt) { return punkt == 0 ? 1.0 : 0.5; }

inline int Knoten_Einzel(int nummer, int, int punkt, void*, double* ziel) {
  const auto it = Lastfall_Werte().find(nummer);
  if (it == Lastfall_Werte().end() || punkt < 0 || punkt >= N_PUNKTE) return 0;
  for (int k = 0; k < NA; ++k) ziel[k] = it->second[k] * Skala(punkt);
  return 1;
}
inline int Alle_Einzel(int nummer, int index, void* user, double* ziel) {
  for (int p = 0; p < N_PUNKTE; ++p)
    if (!Knoten_Einzel(nummer, index, p, user, ziel + p * NA)) return 0;
  return 1;
}
inline const ResultGetterOps GETTER{NA, Alle_Einzel, nullptr, nullptr, Knoten_Einzel, nullptr, nullptr, nullptr};

// Check value: |M| of a state (kNm/m).
inline int Pro_Knoten(NachweisDaten*, int, NachweisNodeData* knoten) {
  for (int i = 0; i < knoten->item_count; ++i) {
    NodeItem& item = knoten->items[i];
    if (!item.flags[0] || Has_ResultItem_Flag100(&item) || Has_ResultItem_Flag200(&item)) continue;
    item.check_row[0] = std::fabs(item.base_row[KOMP_M]);
    item.flags[1] = 1;
  }
  return 1;
}
inline int Aus_Zustand(NachweisDaten*, int, int, int, const double* basis, double* nachweis, NwExtremierung*,
                       ExtrInfoCell*) {
  nachweis[0] = std::fabs(basis[KOMP_M]);
  return 1;
}
inline int Aus_Kollektiv(NachweisDaten*, int, const double* basis, double* nachweis, NwLastkollektiv*, ExtrInfoCell*) {
  nachweis[0] = std::fabs(basis[KOMP_M]);
  return 1;
}
// Group row: column (check number − 1) holds the largest |M| of the check.
inline int In_Gruppe(int merge, NachweisDaten*, int, const double* quelle, double* gruppe, ExtrInfoCell*,
                     ExtrInfoTable*) {
  const NwNachweis* nw = Get_Current_Nachweis();
  const int spalte = nw != nullptr ? nw->head.id - 1 : 7;
  if (!merge || quelle[0] > gruppe[spalte]) gruppe[spalte] = quelle[0];
  return 1;
}
inline const NachweisValueOps PRO_KNOTEN{1, Pro_Knoten, nullptr, nullptr, In_Gruppe, nullptr, nullptr};
inline const NachweisValueOps STANDARD{1, nullptr, Aus_Zustand, Aus_Kollektiv, In_Gruppe, nullptr, nullptr};

// What the host reads from one check (point 0) and from the group result.
struct Ergebnis {
  std::array<double, NA> min_n{}, max_n{}, min_m{}, max_m{};
  std::string herkunft_min_m;
  double max_betrag_m = 0;  // check value, MAX block
  bool operator==(const Ergebnis&) const = default;
};
struct Lauf {
  std::map<int, Ergebnis> nachweise;
  std::vector<double> gruppe;  // the group result's values
  int gruppe_null = 0;         // calls of the summary hook with null
  bool operator==(const Lauf& o) const { return nachweise == o.nachweise && gruppe == o.gruppe; }
};
inline Lauf lauf;
inline int exit_fehler_nachweis = 0;  // a check whose Exit_Nachweis fails (the check fails)

inline std::array<double, NA> Zeile(const ExtrBlockView& b, int seite, int k) {
  const double* z = b.values + (seite ? b.max_offset : b.min_offset) + k * b.components;
  return {z[0], z[1], z[2]};
}

inline int Exit_Nachweis(NachweisDaten* d, NwNachweis* nw, NachweisResult* r, void* user, int index) {
  if (nw->head.id == exit_fehler_nachweis) return 0;
  if (r != nullptr && r->done) {
    Ergebnis& e = lauf.nachweise[nw->head.id];
    e.min_n = Zeile(r->base_block, 0, KOMP_N);
    e.max_n = Zeile(r->base_block, 1, KOMP_N);
    e.min_m = Zeile(r->base_block, 0, KOMP_M);
    e.max_m = Zeile(r->base_block, 1, KOMP_M);
    e.max_betrag_m = r->check_block.values[r->check_block.max_offset];
    if (r->base_provenance != nullptr) {
      char text[200] = "";
      Format_ExtrInfo(text, sizeof text, Get_ExtrInfo_PairCell(r->base_provenance, 0, KOMP_M, 0),
                      EXTRINFO_HIDE_CHECK | EXTRINFO_HIDE_EXTREMIERUNG | EXTRINFO_HIDE_LASTKOLLEKTIV |
                          EXTRINFO_HIDE_LKGRUPPE,
                      nullptr);
      e.herkunft_min_m = text;
    }
  }
  return Get_Default_NachweisStages()->Exit_Nachweis(d, nw, r, user, index);
}

inline NachweisStages Stufen() {
  NachweisStages s = *Get_Default_NachweisStages();
  s.Exit_Nachweis = Exit_Nachweis;
  return s;
}
inline NachweisStages stufen = Stufen();
// Check types: 31 through the point-by-point pass, 32 through the standard pass.
inline NachweisParam param[2] = {{0, nullptr, 0, nullptr, nullptr, &GETTER, &PRO_KNOTEN, &stufen},
                                 {0, nullptr, 0, nullptr, nullptr, &GETTER, &STANDARD, &stufen}};
inline NachweisParam* Typ(int key) { return key == 32 ? &param[1] : &param[0]; }

inline int Summe(NachweisGruppeResult* g) {
  if (g == nullptr) {
    ++lauf.gruppe_null;
    return 1;
  }
  lauf.gruppe.assign(g->values.values, g->values.values + g->values.rows * g->values.row_length);
  return Write_Bems_Pvw(g);
}

// The load model of the wall (actions as the wall's action table: "ständig", "veränd. -
// Wohnung", "veränd. - sonstige") and two checks with one extremisation each; the lines carry
// (γinf, γsup, ψ0, ψ leading) of DIN 1055-100, Tables A.2 and A.3: permanent (1.0, 1.35, 1, 1),
// category A "Wohnung" (0, 1.5, 0.7, 1), "sonstige" (0, 1.5, 0.8, 1). Check 1 also has the load
// collective 1.35·LF101 + LF201 + 1.5·LF202 + 0.8·1.5·LF102.
inline void Baue_Modelle() {
  LcModel* m = Create_LcModel();
  LcEinwirkung* g = Add_LcEinwirkung(m, 0, 1, 0, 1, 1, "st\x84ndig", 0, nullptr);
  LcEinwirkung* q = Add_LcEinwirkung(m, 1, 2, 1, 2, 2, "ver\x84nd. - Wohnung", 0, nullptr);
  LcEinwirkung* s = Add_LcEinwirkung(m, 1, 2, 11, 8, 3, "ver\x84nd. - sonstige", 0, nullptr);
  LcLastfall* lf101 = Add_LcLastfall(g, 1, 101, 1, "st.Erdlast 1", 0, nullptr, nullptr);
  LcLastfall* lf201 = Add_LcLastfall(g, 1, 201, 3, "Wandlast 1", 0, nullptr, nullptr);
  LcLastfall* lf202 = Add_LcLastfall(q, 1, 202, 4, "Wandlast 2", 0, nullptr, nullptr);
  LcLastfall* lf102 = Add_LcLastfall(s, 1, 102, 2, "v.Erdlast 1", 0, nullptr, nullptr);
  LcModel_Current = m;
  NwGruppe* grp = Create_NwGruppe();
  const int typen[2] = {31, 32};
  for (int i = 0; i < 2; ++i) {
    NwNachweis* nw = Add_NwGruppe_New_Nachweis(grp, 0x7, i + 1, i + 1, i == 0 ? "DIN 1045-1 Bemessung" : "Rissnachweis",
                                               typen[i], nullptr);
    NwExtremierung* e = Add_Nachweis_New_Extremierung(nw, NW_KIND_LOAD_CASES, 1, 1, "Extremierung");
    Add_Extremierung_Zeile(e, NW_KIND_LOAD_CASES, lf101, 1.0, 1.35, 1.0, 1.0);
    Add_Extremierung_Zeile(e, NW_KIND_LOAD_CASES, lf201, 1.0, 1.35, 1.0, 1.0);
    Add_Extremierung_Zeile(e, NW_KIND_LOAD_CASES, lf202, 0.0, 1.5, 0.7, 1.0);
    Add_Extremierung_Zeile(e, NW_KIND_LOAD_CASES, lf102, 0.0, 1.5, 0.8, 1.0);
    NwLastkollektiv* lk = Create_NwLastkollektiv(NW_KIND_LOAD_CASES, 1, 1, "LK 1");
    Add_Nachweis_Lastkollektiv(nw, lk);
    lk->check = nw;
    Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, lf101, 1.35, 1.0);
    Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, lf201, 1.0, 1.0);
    Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, lf202, 1.5, 1.0);
    Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, lf102, 1.5, 0.8);
  }
  NwGruppe_Current = grp;
}

// The analysis's load cases in the order it solved them.
// The user is the host's load model.
inline LcLastfall* Analyse_Lastfall(int i, void* modell) {
  static const int nummern[4] = {101, 102, 201, 202};
  return i >= 0 && i < 4 ? Find_LcLastfall(static_cast<LcModel*>(modell), nummern[i]) : nullptr;
}
inline int Analyse_Index(const LcLastfall* lf, void* modell) {
  for (int i = 0; i < 4; ++i)
    if (Analyse_Lastfall(i, modell) == lf) return i;
  return -1;
}
inline NachweisLastfallQuelle Quelle() {
  return NachweisLastfallQuelle{4, Analyse_Lastfall, Analyse_Index, LcModel_Current};
}

// "sys2.xtr": two points of one analysis section (keys -1 and -1), one value (x) each.
inline int Schnitt_Zeile(int i, int* key, double* werte, void*) {
  if (i < 0 || i >= N_PUNKTE) return 0;
  *key = -1;
  werte[0] = 1.5 * i;
  return 1;
}
inline const XtrKeyDescriptor SCHNITT{1, N_PUNKTE, 1, 0, Schnitt_Zeile, nullptr, nullptr};

// The host's extreme-value run at the points of "sys2.xtr": reads the design information and
// the design-check input through `lesen`, then the five stages of the group run. Returns the
// result of `Exit_NachweisGruppe_Result`, -1 when the reading failed.
// With `postview_files` the host lets the post-view files through (no post-view hook).
inline int Extremwerte(int (*lesen)(), bool postview_files = false) {
  const int alt = Provenance_Enabled;
  Provenance_Enabled = 1;
  Clear_Appextr_Callbacks();
  Set_Appextr_Hook(APPEXTR_GROUP_DONE, Summe);
  if (!postview_files) Set_Appextr_Hook(APPEXTR_POSTVIEW, Postview_Suppress);
  Set_NachweisGruppe_Row_Values(8);
  int rc = -1;
  if (lesen()) {
    for (NachweisParam& p : param) p.n_pnt = Xtr_Point_Count();
    Init_Lk_Group_Index(Xtr_Point_Count(), 6);
    Init_NachweisGruppe_Result(1);
    Calc_NachweisGruppe_Result();
    rc = Exit_NachweisGruppe_Result();
    Free_Lk_Group_Index();
  }
  for (NachweisParam& p : param) p.n_pnt = 0;
  Clear_Appextr_Callbacks();
  Provenance_Enabled = alt;
  return rc;
}

}  // namespace wall_host
