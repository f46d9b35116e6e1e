// Extremisation driver: the standard pass of a design check and the folds into the check's and
// the group's results.
#include "extremes/extremisation_driver.h"

#include <cstring>

#include "extremes/extr_info.h"
#include "extremes/maxmin_kernels.h"
#include "extremes/nachweis_daten.h"
#include "extremes/nachweis_messages.h"
#include "extremes/nachweis_node_pass.h"
#include "extremes/nachweis_ops.h"
#include "extremes/nachweis_stages.h"
#include "extremes/nw_model.h"
#include "extremes/result_objects.h"
#include "extremes/result_sources.h"
#include "extremes/superposition.h"
#include "extremes/type_ops.h"
#include "extremes/state_block.h"

namespace {

// Alias of the shared state's current check. Merge_Nachweis_Into_Gruppe_Result sets it for the
// length of a merge and then restores the previous value, so Get_Current_Nachweis reports the
// check being merged while the merge callback runs.
NwNachweis*& current_check = Extremes_State.Current_Check;

// Provenance of a check row derived from a state: the state's own cell with the component, the
// side and the extremisation as a heading.
constexpr int SOURCE_KIND = EXTRINFO_SOURCE;
// A load collective of a group as the source of a derived row: its entries without headings.
constexpr int GROUP_COLLECTIVE_KIND = EXTRINFO_SOURCE | EXTRINFO_WITH_ENTRIES | EXTRINFO_NO_HEADINGS;

// Pointers resolved once per call from a check. Each pointer is null whenever an earlier link in
// its chain is null, so callers test the pointer they need and not the whole chain.
struct CheckContext {
  NachweisDaten* nwdata = nullptr;
  NachweisParam* param = nullptr;
  const NachweisStages* stages = nullptr;
  const NachweisValueOps* values = nullptr;
  void* user = nullptr;
  int id = 0;
};

// Follows the chain check → nwdata → param → stages/check_values → user and stops at the first
// null. The id stays 0 when the check is null.
CheckContext Context_Of(NwNachweis* check) {
  CheckContext c;
  c.nwdata = Get_Nachweis_Daten(check);
  c.param = c.nwdata != nullptr ? c.nwdata->param : nullptr;
  c.stages = c.param != nullptr ? c.param->stages : nullptr;
  c.values = c.param != nullptr ? c.param->check_values : nullptr;
  c.user = c.stages != nullptr ? c.stages->user : nullptr;
  c.id = check != nullptr ? check->head.id : 0;
  return c;
}

// A one-row view of `count` doubles, for the kernels that fold one point.
AppResultView Row_View(double* row, int count) { return AppResultView{row, 1, count, count}; }

// True when at least one of the two node callbacks is set. A null value table counts as having
// none.
bool Has_Node_Callbacks(const NachweisValueOps* values) {
  return values != nullptr && (values->row_check != nullptr || values->point_check != nullptr);
}

// Passes both callbacks along. Apply_Node_Callbacks skips whichever of them is null.
void Apply_Node_Callbacks_Of(const CheckContext& c, int* flags, const ExtrBlockView* block) {
  if (Has_Node_Callbacks(c.values)) Apply_Node_Callbacks(c.nwdata, flags, block, c.values->row_check, c.values->point_check);
}

// Folds a working check result (the sub-extremisations of one extremisation) into the check's.
void Fold_Nachweis_Result(const NachweisResult* source, NachweisResult* target) {
  // The component counts come from the source alone, so the target must share the same block
  // layout.
  const int na = source->base_block.components;
  const int nb = source->check_block.components;
  // Provenance is carried over only when both results have a table. Otherwise the plain kernels
  // fold values without any provenance.
  const bool base_info = source->base_provenance != nullptr && target->base_provenance != nullptr;
  const bool check_info = source->check_provenance != nullptr && target->check_provenance != nullptr;
  // On the first fold the target holds no values yet, so its blocks are initialised from the
  // source instead of compared against it. Setting done makes every later fold extremise. The
  // check block is masked by the per-point flags of both sides.
  if (!target->done) {
    if (base_info)
      Init_Extremes_From_Extremes_Info(&source->base_block, 0, na, &target->base_block, 0, 0, 1.0, 1.0,
                                       source->base_provenance, target->base_provenance);
    else
      Init_Extremes_From_Extremes(&source->base_block, 0, na, &target->base_block, 0, 0, 1.0, 1.0);
    if (check_info)
      Init_Extremes_From_Extremes_Masked_Info(&source->check_block, 0, nb, &target->check_block, 0, 0, source->flags,
                                              target->flags, source->check_provenance, target->check_provenance);
    else
      Init_Extremes_From_Extremes_Masked(&source->check_block, 0, nb, &target->check_block, 0, 0, source->flags,
                                         target->flags);
    target->done = 1;
    return;
  }
  if (base_info)
    Extremise_Extremes_Info(&source->base_block, 0, na, &target->base_block, 0, 0, 1.0, 1.0, source->base_provenance,
                            target->base_provenance);
  else
    Extremise_Extremes(&source->base_block, 0, na, &target->base_block, 0, 0, 1.0, 1.0);
  if (check_info)
    Extremise_Extremes_Masked_Info(&source->check_block, 0, nb, &target->check_block, 0, 0, source->flags,
                                   target->flags, source->check_provenance, target->check_provenance);
  else
    Extremise_Extremes_Masked(&source->check_block, 0, nb, &target->check_block, 0, 0, source->flags, target->flags);
}

// Check values derived from every state of the extremisation's envelope.
void Derive_From_States(const CheckContext& c, NwExtremierung* extremisation, ExtremierungResult* result) {
  // na is the number of base components and nb the number of check values per derived row.
  const int na = result->base_block.components;
  const int nb = result->check_block.components;
  // Nothing is derived without a derive callback or without check components.
  if (c.values == nullptr || c.values->derive_from_state == nullptr || nb < 1) return;
  const ExtrBlockView& base = result->base_block;
  // Visits every selected point, each base component j and both sides (0 = min, 1 = max). That
  // gives up to 2·na derived rows per point.
  for (int p = 0; p < base.rows; ++p) {
    if (!Is_Nachweis_Point_Selected(c.nwdata, p)) continue;
    for (int j = 0; j < na; ++j) {
      for (int side = 0; side < 2; ++side) {
        // Each extreme of a component stores a full state of na values, so each side is an na×na
        // matrix. Example: na = 3, j = 1, side 1 gives max_offset + 3 within the point's row.
        double* row = base.values + static_cast<long>(p) * base.row_length + (side ? base.max_offset : base.min_offset) +
                      static_cast<long>(j) * na;
        // cross_values holds 2·na rows of nb values per point, side-major. Example: na = 3, nb =
        // 2, side 1, j = 1 gives offset 1·3·2 + 1·2 = 8.
        double* check_row = result->cross_values.values + static_cast<long>(p) * result->cross_values.row_length +
                            static_cast<long>(side) * na * nb + static_cast<long>(j) * nb;
        ExtrInfoCell* cell =
            result->base_provenance != nullptr ? Get_ExtrInfo_PairCell(result->base_provenance, p, j, side) : nullptr;
        const int bits = c.values->derive_from_state(c.nwdata, p, j, side, row, check_row, extremisation, cell);
        // A zero return means the callback produced no check row for this state. It is neither
        // folded nor flagged.
        if (bits == 0) continue;
        // The derived row's provenance names the state's own cell, the component, the side and the
        // extremisation.
        const ExtrInfoSource source{cell, j, side, nullptr, extremisation, nullptr, nullptr};
        const ExtrInfoRef reference{SOURCE_KIND, 1.0F, 1.0F, &source};
        // The point's flags are still zero before its first derived row, so that row initialises
        // the check block. Later rows extremise against it.
        Fold_Check_Row(check_row, nb, &result->check_block, p, result->flags[p], &reference,
                       result->check_provenance);
        // Flags are updated only after the fold, which keeps the zero test in Fold_Check_Row
        // meaning "first row for this point".
        result->flags[p] |= bits;
      }
    }
  }
}

}  // namespace

// Uses point_flag as the "already initialised" marker. When it is 0 the row seeds point p of the
// block; any nonzero value extremises against the values already there. With a table, the Ref
// variants also record the reference as the row's provenance.
void Fold_Check_Row(double* row, int count, const ExtrBlockView* block, int p, int point_flag,
                    const ExtrInfoRef* reference, ExtrInfoTable* table) {
  const AppResultView src = Row_View(row, count);
  if (table != nullptr) {
    if (point_flag == 0)
      Init_Extremes_From_Values_Ref(&src, 0, count, block, p, 0, 1.0, 1.0, reference, reference, table);
    else
      Extremise_Values_Ref(&src, 0, count, block, p, 0, 1.0, 1.0, reference, reference, table);
  } else if (point_flag == 0) {
    Init_Extremes_From_Values(&src, 0, count, block, p, 0, 1.0, 1.0);
  } else {
    Extremise_Values(&src, 0, count, block, p, 0, 1.0, 1.0);
  }
}

// Returns the check set by a running group merge, or whatever the shared state holds outside one.
NwNachweis* Get_Current_Nachweis() { return current_check; }

// Decides whether a point takes part. When there is no param, no point map or the point is out of
// range, the point counts as selected. A mapped object outside object_count is also selected. An
// in-range object with no flag array, or an index beyond n_flag, is not selected. Otherwise bit 0
// of the object's flag decides. Example: point_map[5] = 2 and flags[2] = 3 selects point 5.
int Is_Nachweis_Point_Selected(const NachweisDaten* nwdata, int point) {
  const NachweisParam* param = nwdata != nullptr ? nwdata->param : nullptr;
  if (param == nullptr || param->point_map == nullptr || point < 0 || point >= param->n_pnt) return 1;
  const int object = param->point_map[point];
  if (object < 0 || object >= param->object_count) return 1;
  if (nwdata->flags == nullptr || object >= nwdata->n_flag) return 0;
  return (nwdata->flags[object] & 1) ? 1 : 0;
}

void Apply_Node_Callbacks(NachweisDaten* nwdata, int* point_flags, const ExtrBlockView* block,
                          Nachweis_Row_Check row_check, Nachweis_Point_Check point_check) {
  // Without flags or block values there is nothing to check, and the function returns quietly.
  if (point_flags == nullptr || block == nullptr || block->values == nullptr) return;
  const int nb = block->components;
  for (int p = 0; p < block->rows; ++p) {
    if (!Is_Nachweis_Point_Selected(nwdata, p)) continue;
    // Each side of a point is an nb×nb matrix: nb rows, one per extremised component, each of nb
    // values.
    double* min_block = block->values + static_cast<long>(p) * block->row_length + block->min_offset;
    double* max_block = block->values + static_cast<long>(p) * block->row_length + block->max_offset;
    // row_check runs once per row, for all min rows and then all max rows. It gets the live flag
    // pointer, so it can see bits set by earlier rows. Its return is ORed into the point's flags.
    if (row_check != nullptr) {
      for (int k = 0; k < nb; ++k) point_flags[p] |= row_check(nwdata, p, &point_flags[p], min_block + k * nb);
      for (int k = 0; k < nb; ++k) point_flags[p] |= row_check(nwdata, p, &point_flags[p], max_block + k * nb);
    }
    // point_check sees both whole sides at once and runs after every row check.
    if (point_check != nullptr) point_flags[p] |= point_check(nwdata, p, &point_flags[p], nb, min_block, max_block);
  }
}

// Runs Init stage, result creation, envelope, derivation and node callbacks, then the Exit stage.
// Once Init has succeeded, Exit is called exactly once, even with a null result. After that the
// result is merged into target and either handed to out or freed. It returns 1 only when the
// envelope succeeded and Exit agreed.
int Calc_Extremierung_Result(NwNachweis* check, NwExtremierung* extremisation, NachweisResult* target,
                             ExtremierungResult** out, int index) {
  // Clearing out first means the caller sees null on every early return.
  if (out != nullptr) *out = nullptr;
  const CheckContext c = Context_Of(check);
  // Missing inputs return before any stage callback runs, so no Init/Exit pair is started.
  if (extremisation == nullptr || check == nullptr || c.param == nullptr) return 0;
  const int ex_id = extremisation->head.id;
  if (c.stages != nullptr && c.stages->Init_Extremierung != nullptr &&
      !c.stages->Init_Extremierung(c.nwdata, check, extremisation, c.user, index)) {
    Put_Nachweis_Message("Init_Extremierung: Nachweis %d, Extremierung %d", c.id, ex_id);
    return 0;
  }
  const auto exit_stage = [&](ExtremierungResult* result) {
    if (c.stages != nullptr && c.stages->Exit_Extremierung != nullptr &&
        !c.stages->Exit_Extremierung(c.nwdata, check, extremisation, result, c.user, index)) {
      Put_Nachweis_Message("Exit_Extremierung: Nachweis %d, Extremierung %d", c.id, ex_id);
      return false;
    }
    return true;
  };
  // Without result getters no result is created, and the path below reports failure.
  ExtremierungResult* result = c.param->get_result != nullptr ? Create_Extremierung_Result(check, index) : nullptr;
  if (result == nullptr) {
    // Exit is still called to pair with the successful Init, but the return value is 0 whatever
    // Exit says.
    exit_stage(nullptr);
    return 0;
  }

  int rc = 0;
  ResultSource source;
  if (Init_Result_Source(&source, c.param->get_result, result->base_block.rows, -1)) {
    // The context starts uninitialised and reads from the single-value source into the result's
    // base block and provenance.
    SuperpositionContext context{0, Result_Single_Source(&source), nullptr, &source, result->base_block,
                                 result->base_provenance};
    // A successful envelope sets rc even when it initialised nothing. In that case no derivation
    // runs and the result stays not done.
    if (Calc_Extremierung_Envelope(extremisation, &context)) {
      rc = 1;
      if (context.initialised) {
        Derive_From_States(c, extremisation, result);
        Apply_Node_Callbacks_Of(c, result->flags, &result->check_block);
        result->done = 1;
      }
    }
  }
  // The source is released whether or not its initialisation succeeded.
  Free_Result_Source(&source);
  if (!exit_stage(result)) rc = 0;

  // The merge into target happens even when rc is 0, so a failed Exit stage still contributes its
  // values.
  if (target != nullptr) {
    // Every base provenance cell is wrapped with a heading for its extremisation, component and
    // side. In the target this records which extremisation and extreme the state came from.
    if (result->base_provenance != nullptr) {
      const ExtrBlockView& base = result->base_block;
      for (int p = 0; p < base.rows; ++p)
        for (int j = 0; j < base.components; ++j)
          for (int side = 0; side < 2; ++side) {
            const ExtrInfoSource heading{nullptr, j, side, nullptr, extremisation, nullptr, nullptr};
            const ExtrInfoRef reference{SOURCE_KIND, 1.0F, 1.0F, &heading};
            Wrap_ExtrInfo_Cell(&reference, Get_ExtrInfo_PairCell(result->base_provenance, p, j, side));
          }
    }
    Merge_Extremierung_Into_Nachweis_Result(result, target);
  }
  // With out set, the caller owns the result and must free it.
  if (out != nullptr)
    *out = result;
  else
    Free_Extremierung_Result(result);
  return rc;
}

// An extremisation without sub-extremisations is computed directly into result. Otherwise each sub
// is merged into a working result, bracketed by the Total stages, and the working result is then
// folded into result.
int Calc_Extremierung_Nachweis_Result(NwNachweis* check, NwExtremierung* extremisation, NachweisResult* result,
                                      int index) {
  const CheckContext c = Context_Of(check);
  if (check == nullptr || extremisation == nullptr || c.param == nullptr) return 0;
  const int subs = Count_Sub_Extremierungen(extremisation);
  ExtremierungResult* item = nullptr;
  if (subs == 0) {
    const int rc = Calc_Extremierung_Result(check, extremisation, result, &item, index);
    Free_Extremierung_Result(item);
    return rc;
  }
  const int ex_id = extremisation->head.id;
  NachweisResult* working = Create_Nachweis_Result(check, index);
  // A failed working allocation returns before Init_ExtremierungTotal, so no Total stage pair is
  // started.
  if (working == nullptr) return 0;
  if (c.stages != nullptr && c.stages->Init_ExtremierungTotal != nullptr &&
      !c.stages->Init_ExtremierungTotal(c.nwdata, check, extremisation, c.user, index)) {
    Put_Nachweis_Message("Init_ExtremierungTotal: Nachweis %d, Extremierung %d", c.id, ex_id);
    Free_Nachweis_Result(working);
    return 0;
  }
  int rc = 1;
  // Stops at the first sub that fails. The remaining subs are not computed.
  for (int i = 0; i < subs && rc; ++i) {
    rc = Calc_Extremierung_Result(check, Get_Sub_Extremierung(extremisation, i), working, &item, index);
    Free_Extremierung_Result(item);
    item = nullptr;
  }
  // Exit_ExtremierungTotal runs even after a failed sub, so it always pairs with a successful
  // Init.
  if (c.stages != nullptr && c.stages->Exit_ExtremierungTotal != nullptr &&
      !c.stages->Exit_ExtremierungTotal(c.nwdata, check, extremisation, working, c.user, index)) {
    Put_Nachweis_Message("Exit_ExtremierungTotal: Nachweis %d, Extremierung %d", c.id, ex_id);
    rc = 0;
  }
  // Folding only a done working result keeps an empty working block from initialising or
  // overwriting result.
  if (working->done && result != nullptr) Fold_Nachweis_Result(working, result);
  Free_Nachweis_Result(working);
  return rc;
}

// Follows the same Init/Exit pairing as Calc_Extremierung_Result for a single load collective.
// Here the derived check row is taken from the superposed base row of each selected point.
int Calc_Lastkollektiv_Nachweis_Result(NwNachweis* check, NwLastkollektiv* load_collective, NachweisResult* result,
                                       int index) {
  const CheckContext c = Context_Of(check);
  if (check == nullptr || load_collective == nullptr || c.param == nullptr) return 0;
  const int lk_id = load_collective->head.id;
  if (c.stages != nullptr && c.stages->Init_Lastkollektiv != nullptr &&
      !c.stages->Init_Lastkollektiv(c.nwdata, check, load_collective, c.user, index)) {
    Put_Nachweis_Message("Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.id, lk_id);
    return 0;
  }
  const auto exit_stage = [&](LastkollektivResult* item) {
    if (c.stages != nullptr && c.stages->Exit_Lastkollektiv != nullptr &&
        !c.stages->Exit_Lastkollektiv(c.nwdata, check, load_collective, item, c.user, index)) {
      Put_Nachweis_Message("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.id, lk_id);
      return false;
    }
    return true;
  };
  const ResultGetterOps* getters = c.param->get_result;
  LastkollektivResult* item = getters != nullptr ? Create_Lastkollektiv_Result(check, index) : nullptr;
  if (item == nullptr) {
    // Exit pairs with Init, and the return is 0 whatever Exit says.
    exit_stage(nullptr);
    return 0;
  }
  int rc = 0;
  ResultSource source;
  if (Init_Result_Source(&source, getters, item->base_values.rows, -1)) {
    LkSuperpositionContext context{0, Result_Single_Source(&source), Result_Collective_Source(&source), &source,
                                   item->base_values, item->provenance};
    // When the getters supply a collective source, the single source is cleared so the
    // superposition reads only collective values.
    if (context.collective_source != nullptr) context.single_source = nullptr;
    // Derivation runs only when the superposition both succeeded and initialised the base values.
    // Otherwise rc stays 0.
    if (Calc_Lastkollektiv_Superposition(load_collective, &context) && context.initialised) {
      rc = 1;
      const int nb = item->check_values.count;
      for (int p = 0; p < item->base_values.rows; ++p) {
        if (c.values == nullptr || c.values->derive_from_collective == nullptr ||
            !Is_Nachweis_Point_Selected(c.nwdata, p))
          continue;
        double* base_row = item->base_values.values + static_cast<long>(p) * item->base_values.row_length;
        double* check_row = item->check_values.values + static_cast<long>(p) * item->check_values.row_length;
        ExtrInfoCell* cell = item->provenance != nullptr ? Get_ExtrInfo_Cell(item->provenance, p, 0) : nullptr;
        // The derive bits are ORed into the point's flags. The row check then runs on the freshly
        // derived row and sees those bits.
        item->flags[p] |= c.values->derive_from_collective(c.nwdata, p, base_row, check_row, load_collective, cell);
        if (c.values->row_check != nullptr && nb > 0)
          item->flags[p] |= c.values->row_check(c.nwdata, p, &item->flags[p], check_row);
      }
    }
  }
  Free_Result_Source(&source);
  // done is set even after a failed superposition, so the merge below always takes place.
  item->done = 1;
  if (!exit_stage(item)) rc = 0;
  if (result != nullptr) {
    // Provenance cells are wrapped with the load collective only when the getters have no
    // collective getter.
    if (item->provenance != nullptr && getters->get_collective == nullptr) {
      const ExtrInfoRef reference{EXTRINFO_LASTKOLLEKTIV, 1.0F, 1.0F, load_collective};
      for (int p = 0; p < item->base_values.rows; ++p)
        Wrap_ExtrInfo_Cell(&reference, Get_ExtrInfo_Cell(item->provenance, p, 0));
    }
    Merge_Lastkollektiv_Into_Nachweis_Result(item, result);
  }
  Free_Lastkollektiv_Result(item);
  return rc;
}

// Each missing input gets its own message. A null group is reported before a null check, and both
// cases return 0.
int Calc_LastkollektivGruppe_Nachweis_Result(NwNachweis* check, NwLkGruppe* lk_group, NachweisResult* result,
                                             int index) {
  if (lk_group == nullptr) {
    if (check == nullptr)
      Put_Nachweis_Message("Calc_LastkollektivGruppe_Nachweis_Result: nachw == NULL");
    else
      Put_Nachweis_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: lgrp == NULL", check->head.id);
    return 0;
  }
  if (check == nullptr) {
    Put_Nachweis_Message("Calc_LastkollektivGruppe_Nachweis_Result: nachw == NULL");
    return 0;
  }
  const CheckContext c = Context_Of(check);
  if (c.nwdata == nullptr) {
    Put_Nachweis_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: nwdata == NULL", c.id);
    return 0;
  }
  if (c.param == nullptr) {
    Put_Nachweis_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: nwdata->param == NULL", c.id);
    return 0;
  }
  const int g_id = lk_group->head.id;
  if (c.stages != nullptr && c.stages->Init_LastkollektivGruppe != nullptr &&
      !c.stages->Init_LastkollektivGruppe(c.nwdata, check, lk_group, c.user, index)) {
    Put_Nachweis_Message("Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.id, g_id);
    return 0;
  }
  const auto exit_stage = [&](LkGruppeResult* item) {
    if (c.stages != nullptr && c.stages->Exit_LastkollektivGruppe != nullptr &&
        !c.stages->Exit_LastkollektivGruppe(c.nwdata, check, lk_group, item, c.user, index)) {
      Put_Nachweis_Message("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.id, g_id);
      return false;
    }
    return true;
  };
  const ResultGetterOps* getters = c.param->get_result;
  if (getters == nullptr) {
    Put_Nachweis_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: get_result == NULL", c.id);
    exit_stage(nullptr);
    return 0;
  }
  LkGruppeResult* item = Create_LastkollektivGruppe_Result(lk_group, index);
  if (item == nullptr) {
    Put_Nachweis_Message("Calc_LastkollektivGruppe_Nachweis_Result: Create_LastkollektivGruppe_Result == NULL");
    exit_stage(nullptr);
    return 0;
  }

  // rc starts at 1 and is cleared by any failing step. The group is still marked done and merged.
  int rc = 1;
  const int na = item->base_block.components;
  const int nb = item->check_block.components;
  const int n_pnt = item->base_block.rows;
  ResultSource source;
  bool ok = Init_Result_Source(&source, getters, n_pnt, -1) != 0;
  if (ok) {
    // With LKGRUPPE_KEEP_VALUES the envelope also fills base_rows. That keeps every collective's
    // na base values per point, side by side, in addition to the enveloped base block.
    LkGruppeSuperpositionContext context{0,
                                         LKGRUPPE_KEEP_VALUES,
                                         Result_Single_Source(&source),
                                         nullptr,
                                         Result_Collective_Source(&source),
                                         &source,
                                         item->base_rows,
                                         item->base_block,
                                         item->base_provenance};
    // As for a single collective, the collective source takes precedence over the single source.
    if (context.collective_source != nullptr) context.single_source = nullptr;
    ok = Calc_LkGruppe_Envelope(lk_group, &context) != 0;
  }
  Free_Result_Source(&source);
  if (!ok) {
    // On failure no check values are derived, but the Exit stage and the merge below still run.
    Put_Nachweis_Message("Calc_LastkollektivGruppeResults: Nachweis %d, LastkollektivGruppe %d", c.id, g_id);
    rc = 0;
  } else if (c.values != nullptr && c.values->derive_from_collective != nullptr) {
    const NachweisStages* s = c.stages;
    // Per-collective stages run only when the group's kind flags ask for them and at least one of
    // the two hooks is set.
    const bool per_stage = (item->kind_flags & LKGRUPPE_FLAG_COLLECTIVE_STAGES) && s != nullptr &&
                           (s->Init_LastkollektivGruppenLastkollektiv != nullptr ||
                            s->Exit_LastkollektivGruppenLastkollektiv != nullptr);
    // The per-collective result is created lazily, at most once and only when an Exit hook exists
    // to receive it. It is reused for each collective.
    LastkollektivResult* per_lk = nullptr;
    bool per_lk_tried = false;
    // The single scratch cell describes the current collective and is re-pointed at each k.
    // copy_ref makes Fold_Check_Row record a copy of it in the check provenance.
    ExtrInfoTable* scratch = item->check_provenance != nullptr ? Create_ExtrInfoTable(1, 0, 1) : nullptr;
    ExtrInfoCell* scratch_cell = scratch != nullptr ? Get_ExtrInfo_Cell(scratch, 0, 0) : nullptr;
    for (int k = 0; k < item->n_lk; ++k) {
      NwLastkollektiv* load_collective = Get_LkGruppe_Lastkollektiv(lk_group, k);
      const ExtrInfoSource described{nullptr, k, 0, load_collective, nullptr, lk_group, nullptr};
      const ExtrInfoRef described_ref{GROUP_COLLECTIVE_KIND, 1.0F, 1.0F, &described};
      if (scratch_cell != nullptr) Set_ExtrInfo_Cell_Reference(&described_ref, scratch_cell);
      const ExtrInfoRef copy_ref{EXTRINFO_COPY, 1.0F, 1.0F, scratch_cell};
      if (per_stage) {
        if (s->Exit_LastkollektivGruppenLastkollektiv != nullptr && !per_lk_tried) {
          per_lk_tried = true;
          per_lk = Create_Lastkollektiv_Result(check, index);
          if (per_lk == nullptr) {
            Put_Nachweis_Message("Create_Lastkollektiv_Result: Nachweis %d: lk_result == NULL", c.id);
            rc = 0;
          }
        }
        if (per_lk != nullptr) {
          // Check values and flags are cleared for every point, so points that are skipped below
          // show zeros and no bits to the Exit hook.
          for (int p = 0; p < n_pnt; ++p) {
            std::memset(per_lk->check_values.values + static_cast<long>(p) * per_lk->check_values.row_length, 0,
                        sizeof(double) * static_cast<std::size_t>(nb));
            per_lk->flags[p] = 0;
          }
          // Copies collective k's block of na base values (columns k·na … k·na+na-1) into the
          // per-collective base values.
          Copy_Values_Scaled(&item->base_rows, k * na, na, &per_lk->base_values, 0, 0, 1.0);
          per_lk->done = 1;
        }
        // A failing Init hook skips the collective without a message and also skips its Exit hook.
        // The stage index passed is -1.
        if (s->Init_LastkollektivGruppenLastkollektiv != nullptr &&
            !s->Init_LastkollektivGruppenLastkollektiv(c.nwdata, check, lk_group, load_collective, c.user, -1))
          continue;
      }
      for (int p = 0; p < n_pnt; ++p) {
        if (!Is_Nachweis_Point_Selected(c.nwdata, p)) continue;
        // Collective k's values start at column k·na in base_rows and k·nb in check_rows. Example:
        // na = 3, k = 2 starts at column 6.
        double* base_row = item->base_rows.values + static_cast<long>(p) * item->base_rows.row_length +
                           static_cast<long>(k) * na;
        double* check_row = item->check_rows.values + static_cast<long>(p) * item->check_rows.row_length +
                            static_cast<long>(k) * nb;
        int bits = c.values->derive_from_collective(c.nwdata, p, base_row, check_row, load_collective, scratch_cell);
        // The fold runs before the flags are updated, so a point whose flags are still 0 is
        // initialised by its first contributing collective. Row-check bits join the derive bits.
        if (bits != 0) {
          Fold_Check_Row(check_row, nb, &item->check_block, p, item->flags[p], &copy_ref, item->check_provenance);
          if (c.values->row_check != nullptr) bits |= c.values->row_check(c.nwdata, p, &item->flags[p], check_row);
        }
        item->flags[p] |= bits;
        // The per-collective result receives this collective's row and bits, replacing what it
        // had, not ORing into it.
        if (per_lk != nullptr) {
          std::memcpy(per_lk->check_values.values + static_cast<long>(p) * per_lk->check_values.row_length, check_row,
                      sizeof(double) * static_cast<std::size_t>(nb));
          per_lk->flags[p] = bits;
        }
      }
      // The Exit hook may receive a null per-collective result when its creation failed.
      if (per_stage && s->Exit_LastkollektivGruppenLastkollektiv != nullptr &&
          !s->Exit_LastkollektivGruppenLastkollektiv(c.nwdata, check, lk_group, load_collective, per_lk, c.user, -1)) {
        Put_Nachweis_Message(
            "Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, LastkollektivGruppe %d, Lastkollektiv %d", c.id, g_id,
            load_collective != nullptr ? load_collective->head.id : 0);
        rc = 0;
      }
    }
    Free_Lastkollektiv_Result(per_lk);
    Free_ExtrInfoTable(scratch);
  }
  // The group is marked done and merged even when rc is 0.
  item->done = 1;
  if (!exit_stage(item)) rc = 0;
  if (result != nullptr) Merge_LkGruppe_Into_Nachweis_Result(item, result);
  Free_LastkollektivGruppe_Result(item);
  return rc;
}

// Creates the result lazily on first use, so *out stays null when the check has no usable
// extremisation, collective or group. A failure stops only its own loop. The later loops still
// run, and the return value is 0.
int Calc_Nachweis_Result_0(NwNachweis* check, NachweisResult** out, int index) {
  *out = nullptr;
  const int id = check->head.id;
  int ok = 1;
  const auto result = [&]() {
    if (*out == nullptr) *out = Create_Nachweis_Result(check, index);
    return *out;
  };
  const int n_ex = Count_Nachweis_Extremierungen(check);
  for (int i = 0; i < n_ex; ++i) {
    NwExtremierung* extremisation = Get_Nachweis_Extremierung(check, i);
    if (extremisation == nullptr) continue;
    // result() may hand on null when creation fails. The callee then merges nothing.
    if (!Calc_Extremierung_Nachweis_Result(check, extremisation, result(), index)) {
      Put_Nachweis_Message("Calc_Extremierung_Nachweis_Result: Nachweis %d, Extremierung %d", id,
                           extremisation->head.id);
      ok = 0;
      break;
    }
  }
  const int n_lk = Count_Nachweis_Lastkollektive(check);
  for (int i = 0; i < n_lk; ++i) {
    NwLastkollektiv* load_collective = Get_Nachweis_Lastkollektiv(check, i);
    if (load_collective == nullptr) continue;
    if (!Calc_Lastkollektiv_Nachweis_Result(check, load_collective, result(), index)) {
      Put_Nachweis_Message("Calc_Lastkollektiv_Nachweis_Result: Nachweis %d, Lastkollektiv %d", id,
                           load_collective->head.id);
      ok = 0;
      break;
    }
  }
  const int n_g = Count_Nachweis_LkGruppen(check);
  for (int i = 0; i < n_g; ++i) {
    NwLkGruppe* lk_group = Get_Nachweis_LkGruppe(check, i);
    if (lk_group == nullptr) continue;
    if (!Calc_LastkollektivGruppe_Nachweis_Result(check, lk_group, result(), index)) {
      Put_Nachweis_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d, LastkollektivGruppe %d", id,
                           lk_group->head.id);
      ok = 0;
      break;
    }
  }
  if (!ok) Put_Nachweis_Message("_Calc_Nachweis_Result_0: Nachweis %d", id);
  return ok;
}

// Brackets the check with Init_Nachweis/Exit_Nachweis. Checks with a per-node callback take the
// Calc_Nachweis_Result_1 path, all others the _0 path.
int Calc_Single_Nachweis_Result(NwNachweis* check, NachweisGruppeResult* group_result, int index) {
  if (check == nullptr) return 0;
  const CheckContext c = Context_Of(check);
  if (c.stages != nullptr && c.stages->Init_Nachweis != nullptr &&
      !c.stages->Init_Nachweis(c.nwdata, check, c.user, index)) {
    Put_Nachweis_Message("Init_Nachweis: Nachweis %d", c.id);
    return 0;
  }
  NachweisResult* result = nullptr;
  int ok = 1;
  if (c.values != nullptr && c.values->per_node != nullptr) {
    if (!Calc_Nachweis_Result_1(check, &result, index)) {
      Put_Nachweis_Message("_Calc_Nachweis_Result_1: Nachweis %d", c.id);
      ok = 0;
    }
  } else {
    ok = Calc_Nachweis_Result_0(check, &result, index);
  }
  // Without a result, Exit gets null, and the return is ok unless Exit fails.
  if (result == nullptr) {
    if (c.stages != nullptr && c.stages->Exit_Nachweis != nullptr &&
        !c.stages->Exit_Nachweis(c.nwdata, check, nullptr, c.user, index)) {
      Put_Nachweis_Message("Exit_Nachweis: Nachweis %d", c.id);
      return 0;
    }
    return ok;
  }
  // Node callbacks run on the complete check block before Exit sees the result.
  Apply_Node_Callbacks_Of(c, result->flags, &result->check_block);
  if (c.stages != nullptr && c.stages->Exit_Nachweis != nullptr &&
      !c.stages->Exit_Nachweis(c.nwdata, check, result, c.user, index)) {
    Put_Nachweis_Message("Exit_Nachweis: Nachweis %d", c.id);
    ok = 0;
  }
  // The result is merged into the group through the optional merge callback and then freed, so
  // nothing survives this call.
  if (group_result != nullptr)
    Merge_Nachweis_Into_Gruppe_Result(c.nwdata, check, result, group_result,
                                      c.values != nullptr ? c.values->merge_into_group : nullptr);
  Free_Nachweis_Result(result);
  return ok;
}

// Checks rejected by the filter are skipped. The first check that fails stops the loop, and the
// function returns 0.
int Calc_Nachweis_Result(NwGruppe* group, NachweisGruppeResult* group_result, int index, Nachweis_Filter filter,
                         void* filter_data) {
  if (group == nullptr) return 0;
  const int n = Count_NwGruppe_Nachweise(group);
  for (int i = 0; i < n; ++i) {
    NwNachweis* check = Get_NwGruppe_Nachweis(group, i);
    if (check == nullptr) continue;
    if (filter != nullptr && !filter(check, filter_data)) continue;
    if (!Calc_Single_Nachweis_Result(check, group_result, index)) {
      Put_Nachweis_Message("Calc_Nachweis_Result: Nachweis %d", check->head.id);
      return 0;
    }
  }
  return 1;
}

int Merge_Nachweis_Into_Gruppe_Result(NachweisDaten* nwdata, NwNachweis* check, NachweisResult* result,
                                      NachweisGruppeResult* group_result, Nachweis_Merge_Into_Group merge) {
  // Missing inputs return 0. A result that was never done has nothing to merge and returns 1
  // without touching the group.
  if (group_result == nullptr || nwdata == nullptr || result == nullptr || nwdata->param == nullptr) return 0;
  if (!result->done) return 1;
  // current_check is saved and restored, so a nested merge leaves the outer value intact.
  NwNachweis* previous = current_check;
  current_check = check;
  const ExtrBlockView& block = result->check_block;
  const int nb = block.components;
  const bool info = result->check_provenance != nullptr && group_result->provenance != nullptr;
  // Only rows present in both the group and the check block are merged.
  const int rows = group_result->values.rows < block.rows ? group_result->values.rows : block.rows;
  for (int p = 0; p < rows; ++p) {
    int bits = 0;
    // Unselected points, or a missing merge callback, contribute no merge bits, but they still
    // receive the check's point flags below.
    if (merge != nullptr && Is_Nachweis_Point_Selected(nwdata, p)) {
      double* group_row = group_result->values.values + static_cast<long>(p) * group_result->values.row_length;
      const double* row_base = block.values + static_cast<long>(p) * block.row_length;
      bool first = true;
      for (int side = 0; side < 2; ++side) {
        for (int j = 0; j < nb; ++j) {
          // Walks all nb min rows first, then all nb max rows.
          const double* source_row = row_base + (side ? block.max_offset : block.min_offset) + static_cast<long>(j) * nb;
          ExtrInfoCell* cell = info ? Get_ExtrInfo_PairCell(result->check_provenance, p, j, side) : nullptr;
          // Only the first call per point receives the group's done state. When it is 0, the
          // callback initialises the group row; all later calls get 1 and extremise. Example: nb =
          // 2 makes four calls, the first with done and the other three with 1.
          bits |= merge(first ? group_result->done : 1, nwdata, p, source_row, group_row, cell, group_result->provenance);
          first = false;
        }
      }
    }
    group_result->flags[p] |= bits | result->flags[p];
  }
  // After the first merged check the group counts as done, so later checks extremise against it.
  group_result->done = 1;
  current_check = previous;
  return 1;
}
