// Load model: the calculation side's picture of the loading of one structure. A list of
// actions (`LcEinwirkung`), each with its load cases (`LcLastfall`) and its load-case groups
// (`LcLastfallgruppe`, folders of load cases), and under each load case its typed loads
// (`LcLast`). The design-check model and the superposition refer to actions and load cases by
// pointer; the beam run visits the loads to build its load cases.
//
// Every object but `LcModel` and `LcLast` begins with a `QWTParam` head {type, id (the number),
// sub (running index within its kind, from 1), name, text}. A list owns its slot table; the
// object holding the list owns its items. An object's type data is made and freed through its
// `TypeOps`, found by type number through `LcTypeFactory` (type_ops.h); an object takes over
// the type data it is created with.
//
// Imperfection actions (flag 2) number their load cases above 50000: number - 50000 is the
// imperfection number. Load-case types 30 to 55 are exclusive classes (the load cases of one
// class never act together); a group of type 30 makes its contents exclusive.
#pragma once

#include <cstdio>

#include "base/ptr_arr.h"
#include "base/qwt_param.h"
#include "extremes/type_ops.h"

struct LcEinwirkung;
struct LcLastfallgruppe;
struct LcLastfall;

struct LcModel {
  PtrArr* actions;           // LcEinwirkung, in the order of creation
  LcEinwirkung* sum_action;  // gathers permanent loads; nothing in this system fills it
};

// Head type of a permanent action; any other value is non-permanent.
inline constexpr int EINWIRKUNG_PERMANENT = 0;
// Action flags: created as 1; 2 marks an imperfection action.
inline constexpr int EINWIRKUNG_FLAG_DEFAULT = 1;
inline constexpr int EINWIRKUNG_FLAG_IMPERFEKTION = 2;

struct LcEinwirkung {
  QWTParam head;  // type 0 permanent, else non-permanent; id the action number
  int flags;      // 1 at creation; bit 2 imperfection action; other bits carried unchanged
  int kind;       // 1 permanent, 2 variable, 6 accidental, 7 earthquake
  int category;   // sub-kind of a variable action
  int options;    // 0 at creation
  PtrArr* load_cases;  // LcLastfall
  const TypeOps* type_ops;
  void* type_data;
  PtrArr* groups;  // LcLastfallgruppe
};

// Load-case group types: 30 exclusive contents, 1000 and 1 additive.
inline constexpr int LASTFALLGRUPPE_EXCLUSIVE = 30;

struct LcLastfallgruppe {
  QWTParam head;  // type 30, 1000 or 1; sub the running index by which cases find it
  int value;      // carried through unchanged
  LcEinwirkung* action;
  LcLastfallgruppe* parent;  // within the same action, or null
  const TypeOps* type_ops;
  void* type_data;
};

struct LcLastfall {
  QWTParam head;  // type: 30..55 exclusive classes, 1 ordinary; id the load-case number
  LcEinwirkung* action;
  LcLastfallgruppe* group;      // or null
  LcEinwirkung* nested_action;  // stands in for the case's own loads; nothing fills it here
  PtrArr* loads;                // LcLast
  const TypeOps* type_ops;
  void* type_data;
};

struct LcLast {
  LcLastfall* load_case;
  const TypeOps* type_ops;  // by the load's type number (the wall: 1 point, 2 line load)
  void* type_data;          // the load record itself
};

// The current model (null until the application builds one); whoever replaces it frees the
// previous one with `Free_LcModel`.
extern LcModel*& LcModel_Current;
// Frees `LcModel_Current` and sets it null.
void Reset_LcModel_Current();

// Creation: each returns the new object or null; a failure leaves nothing allocated (the type
// data given included). The Add functions also append the object to its owner and free it
// again when that fails.
LcModel* Create_LcModel();
LcEinwirkung* Create_LcEinwirkung(int type, int kind, int category, int id, int sub,
                                  const char* name, int type_number, void* type_data);
LcEinwirkung* Add_LcEinwirkung(LcModel* model, int type, int kind, int category, int id, int sub,
                               const char* name, int type_number, void* type_data);
LcLastfallgruppe* Create_LcLastfallgruppe(int type, int value, int id, int sub, const char* name,
                                          int type_number, void* type_data, LcEinwirkung* action,
                                          LcLastfallgruppe* parent);
LcLastfallgruppe* Add_LcLastfallgruppe(LcEinwirkung* action, int type, int value, int id, int sub,
                                       const char* name, int type_number, void* type_data,
                                       LcLastfallgruppe* parent);
LcLastfall* Create_LcLastfall(int type, int id, int sub, const char* name, int type_number,
                              void* type_data, LcEinwirkung* action, LcLastfallgruppe* group);
LcLastfall* Add_LcLastfall(LcEinwirkung* action, int type, int id, int sub, const char* name,
                           int type_number, void* type_data, LcLastfallgruppe* group);
// A load not yet in any list; its load case is set before its type data is created, so that
// the type's create operation finds it.
LcLast* Create_LcLast(int type_number, void* type_data, LcLastfall* load_case);
// 1 appended; 0 failure (the caller then frees the load with `Free_LcLast`).
int Add_LcLastfall_Last(LcLastfall* load_case, LcLast* load);
// Append objects made with the Create functions; 1 ok, 0 when an argument or the list is
// missing or the append fails (the object is not freed).
int Append_LcEinwirkung(LcModel* model, LcEinwirkung* action);
int Append_LcLastfall(LcEinwirkung* action, LcLastfall* load_case);
int Append_LcLastfallgruppe(LcEinwirkung* action, LcLastfallgruppe* group);

// Release; each accepts null and does not unlink the object from its owner's list.
void Free_LcModel(LcModel* model);
void Free_LcEinwirkung(LcEinwirkung* action);
void Free_LcLastfallgruppe(LcLastfallgruppe* group);
void Free_LcLastfall(LcLastfall* load_case);
void Free_LcLast(LcLast* load);

// Counting and access (null-safe; an index outside 0 .. count - 1 gives null).
int Count_LcEinwirkungen(const LcModel* model);
LcEinwirkung* Get_LcEinwirkung(const LcModel* model, int i);
LcEinwirkung* Find_LcEinwirkung(const LcModel* model, int id);
int Count_LcLastfaelle(const LcEinwirkung* action);
LcLastfall* Get_LcLastfall(const LcEinwirkung* action, int i);
int Count_All_Lastfaelle(const LcModel* model);
LcLastfall* Find_LcLastfall(const LcModel* model, int id);
int Count_LcLastfallgruppen(const LcEinwirkung* action);
LcLastfallgruppe* Get_LcLastfallgruppe(const LcEinwirkung* action, int i);
int Find_LcLastfallgruppe_Index(const LcEinwirkung* action, const LcLastfallgruppe* group);
LcLastfallgruppe* Find_LcLastfallgruppe(const LcEinwirkung* action, int sub);
int Count_LcLasten(const LcLastfall* load_case);
LcLast* Get_LcLast(const LcLastfall* load_case, int i);

// Walks. The callback gets (object, pointer to the index of the action being visited, user).
// 0 stops the walk at once (result 0); -1 removes the object from its list and frees it, the
// walk going on with the object that moved into its place; any other value goes on. A walk
// returns the last callback result, 0 when it visited nothing, and 0 at once for a null model
// or callback.
using LcEinwirkung_Visit = int (*)(LcEinwirkung* action, int* action_index, void* user);
using LcLastfall_Visit = int (*)(LcLastfall* load_case, int* action_index, void* user);
using LcLastfallgruppe_Visit = int (*)(LcLastfallgruppe* group, int* action_index, void* user);
using LcLast_Visit = int (*)(LcLast* load, int* action_index, void* user);

int ForEach_LcEinwirkung(LcModel* model, LcEinwirkung_Visit callback, void* user);
int ForEach_LcLastfall(LcModel* model, LcLastfall_Visit callback, void* user);
// A removed group's load cases and child groups move up to the removed group's parent, so
// that no case or group is left pointing at a freed folder.
int ForEach_LcLastfallgruppe(LcModel* model, LcLastfallgruppe_Visit callback, void* user);

// Flags of `ForEach_LcLast`.
inline constexpr int LCLAST_OWN_LOADS = 1;     // with 2: the case's own loads after the nested ones
inline constexpr int LCLAST_NESTED = 2;        // visit the nested action's loads
inline constexpr int LCLAST_SUM_ONLY = 4;      // the sum action does not replace permanent actions
inline constexpr int LCLAST_SUM_ACTION = 8;    // visit the sum action (index -1)
// Loads of the model: the sum action first (flag 8; index -1), then every action (permanent
// ones skipped when the sum action was visited without flag 4), per load case the nested
// action's loads (flag 2; the case's own loads too with flag 1) or the case's own loads. The
// beam run calls it with flags 10.
int ForEach_LcLast(LcModel* model, LcLast_Visit callback, void* user, int flags);

// The four lookups of a writer-descriptor table of `Write_LcModel` (entries as `LcTypeFactory`).
using LcDumpTypeTable = LcTypeFactory;
// The table installed by the running `Write_LcModel` (null outside a call or without one).
const LcDumpTypeTable* Get_LcDumpTypes();

// Text form of the model; 1 when everything was written, 0 on a null argument, a null item in
// a list or a write error. With `dump_types` each object's writer descriptor is the table's
// entry applied to the type number of the object's own `TypeOps` (0 without one; a missing
// entry: no descriptor); without it the object's own `TypeOps` serves.
//   "%d\n" actions; per action: head line; with a descriptor "%d %d %d %d %d\n" (descriptor
//   type, kind, category, flags, options) and its data, without "0 %d %d %d %d\n";
//   "%d\n" groups; per group: head line, "%d\n" parent's sub or -1, with a descriptor
//   "%d %d\n" (descriptor type, value) and its data, without "0 %d\n";
//   "%d\n" load cases; per case: head line, "%d\n" group's sub or -1, "%d\n" descriptor type
//   or 0, its data, "%d\n" loads, per load "%d\n" descriptor type and its data, or "0\n".
int Write_LcModel(FILE* file, const LcModel* model, const LcDumpTypeTable* dump_types);

// Imperfection numbering of load cases (numbers above 50000).
inline constexpr int IMPERFEKTION_OFFSET = 50000;
int Is_Imperfektion_Lastfall(const LcLastfall* load_case);
// id - 50000, or -1 for null or no imperfection case.
int Get_Imperfektion_Number(const LcLastfall* load_case);
// sub - 50000 under the same test on id, else -1.
int Get_Imperfektion_Index(const LcLastfall* load_case);
int Imperfektion_Lastfall_Number(int n);
int Imperfektion_Lastfall_Index(int n);
