// Descriptors of a check type's values, as the host hands them over in its `NachweisParam`:
// the base values a load case, load collective or extremisation delivers per result point
// (`ResultGetterOps`), and the check values the host derives from a state of them
// (`NachweisValueOps`). Every slot is optional; a missing slot is skipped by its caller.
#pragma once

struct ExtrInfoCell;
struct ExtrInfoTable;
struct NachweisDaten;
struct NachweisNodeData;
struct NwExtremierung;
struct NwLastkollektiv;

// Getter of base values: (number of the requested object, its running index, user word,
// destination) → non-zero when values were delivered. The node getters take the result point
// between the running index and the user word.
using ResultGetter = int (*)(int number, int index, void* user, double* destination);
using ResultNodeGetter = int (*)(int number, int index, int point, void* user, double* destination);

struct ResultGetterOps {
  int count;  // base-value components per result point (nA)
  ResultGetter get_single;          // one load case or action
  ResultGetter get_collective;      // a whole load collective
  ResultGetter get_extremisation;   // a whole extremisation
  ResultNodeGetter node_single;
  ResultNodeGetter node_collective;
  ResultNodeGetter node_extremisation;
  void* user;  // handed to every getter
};

// Check-value callbacks; each flag result is OR-ed into the point's flag word.
struct NachweisValueOps {
  int count;  // check-value components per result point (nB)
  int (*per_node)(NachweisDaten* nwdata, int point, NachweisNodeData* node);
  int (*derive_from_state)(NachweisDaten* nwdata, int point, int component, int side, const double* base_row,
                           double* check_row, NwExtremierung* extremisation, ExtrInfoCell* cell);
  int (*derive_from_collective)(NachweisDaten* nwdata, int point, const double* base_row, double* check_row,
                                NwLastkollektiv* load_collective, ExtrInfoCell* cell);
  int (*merge_into_group)(int merge, NachweisDaten* nwdata, int point, const double* source_row,
                          double* group_row, ExtrInfoCell* cell, ExtrInfoTable* group_table);
  int (*row_check)(NachweisDaten* nwdata, int point, int* point_flags, double* row);
  int (*point_check)(NachweisDaten* nwdata, int point, int* point_flags, int count, double* min_block,
                     double* max_block);
};
