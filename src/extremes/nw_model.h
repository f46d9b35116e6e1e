// Design-check model: which extreme values are formed from the load-case results of the load
// model, and with which factors. The root `NwGruppe` holds the design checks `NwNachweis`;
// each check holds extremisations `NwExtremierung` (envelopes over lines `ExtrZeile` naming an
// action or load case with four factors, possibly with sub-extremisations), load collectives
// `NwLastkollektiv` (fixed sums of entries `LkEintrag` with two factors) and load-collective
// groups `NwLkGruppe` (typed sets of load collectives extremised together, each with its own
// extremisation).
//
// Every object but the lines and entries begins with a `QWTParam` head whose type is a flag
// word. The holder of a list owns its items. Lines and entries name objects of the load model,
// which must outlive this model.
#pragma once

#include <cstdio>

#include "base/ptr_arr.h"
#include "base/qwt_param.h"
#include "extremes/type_ops.h"

struct NwNachweis;
struct NwExtremierung;
struct NwLastkollektiv;
struct NwLkGruppe;

struct NwGruppe {
  QWTParam head;  // all zero, no name
  PtrArr* checks;  // NwNachweis
  int data_type;   // 0
  const TypeOps* type_ops;  // group data (type 100)
  void* type_data;
};

// Head bits of a check: lists in use, deactivated, and the mark every check carries.
inline constexpr int NACHWEIS_USES_EXTREMIERUNGEN = 0x1;
inline constexpr int NACHWEIS_USES_LASTKOLLEKTIVE = 0x2;
inline constexpr int NACHWEIS_USES_LKGRUPPEN = 0x4;
inline constexpr int NACHWEIS_INACTIVE = 0x1000;
inline constexpr int NACHWEIS_HEAD_MARK = 0x10000000;

struct NwNachweis {
  QWTParam head;  // type = flags | 0x10000000; id the check number
  PtrArr* extremisations;    // NwExtremierung
  PtrArr* load_collectives;  // NwLastkollektiv
  PtrArr* lk_groups;         // NwLkGruppe
  int key;                   // check-type key
  const TypeOps* type_ops;   // check data, by key
  void* type_data;           // the check data (`NachweisDaten`)
};

// Head bits of extremisations and load collectives: low 16 bits the kind (1 lines name
// actions, 2 load cases, 0 the own extremisation of a load-collective group), then flags.
inline constexpr int NW_KIND_MASK = 0xFFFF;
inline constexpr int NW_KIND_ACTIONS = 1;
inline constexpr int NW_KIND_LOAD_CASES = 2;
inline constexpr int NW_FLAG_LEADING_ONLY = 0x10000;
inline constexpr int NW_FLAG_GROUP_OWN = 0x40000;
inline constexpr int NW_FLAG_VALUES_WRITTEN = 0x80000;  // only in the text form
inline constexpr int NW_FLAG_100 = 0x100000;
inline constexpr int NW_FLAG_200 = 0x200000;

// Counts of the parameter value sets of extremisations and load collectives.
inline constexpr int NW_VALUE_INTS = 10;
inline constexpr int NW_VALUE_DOUBLES = 10;

struct NwExtremierung {
  QWTParam head;
  QWTParamValues values;  // 10 ints, 10 doubles
  PtrArr* lines;          // ExtrZeile
  NwNachweis* check;      // owner; null for a sub-extremisation until a reader sets it
  PtrArr* subs;           // NwExtremierung
  NwExtremierung* parent;
};

// Object kinds of lines and entries.
inline constexpr int NW_OBJECT_ACTION = 1;
inline constexpr int NW_OBJECT_LOAD_CASE = 2;

struct ExtrZeile {
  int kind;      // 1 action (LcEinwirkung), 2 load case (LcLastfall)
  void* object;  // owned by the load model
  double f1, f2, f3, f4;  // applied as (m * f2, m * f1), m = f4 leading, f3 otherwise
  NwExtremierung* extremisation;
};

struct NwLastkollektiv {
  QWTParam head;
  QWTParamValues values;  // 10 ints, 10 doubles
  PtrArr* entries;        // LkEintrag
  NwNachweis* check;
  NwLkGruppe* lk_group;   // owning group, or null
};

struct LkEintrag {
  int kind;  // 1 action, 2 load case
  void* object;
  double f1, f2;  // the entry's results times f1 * f2
  NwLastkollektiv* load_collective;
};

struct NwLkGruppe {
  QWTParam head;
  NwNachweis* check;
  int type_number;  // 100 project groups, 0 plain list
  const TypeOps* type_ops;
  void* type_data;
  NwExtremierung* extremisation;  // own extremisation, type 0x40000
};

// The current model; whoever replaces it frees the previous one with `Free_NwGruppe`.
extern NwGruppe*& NwGruppe_Current;
void Reset_NwGruppe_Current();

// Creation (null on failure, nothing left allocated; the type data given is taken over).
NwGruppe* Create_NwGruppe();
NwNachweis* Create_NwNachweis(int flags, int id, int sub, const char* name, int key, void* type_data);
NwNachweis* Add_NwGruppe_New_Nachweis(NwGruppe* group, int flags, int id, int sub, const char* name,
                                      int key, void* type_data);
int Add_NwGruppe_Nachweis(NwGruppe* group, NwNachweis* check);
NwExtremierung* Create_NwExtremierung(int type, int id, int sub, const char* name);
NwExtremierung* Add_Nachweis_New_Extremierung(NwNachweis* check, int type, int id, int sub,
                                              const char* name);
// Appends without setting the extremisation's check.
int Add_Nachweis_Extremierung(NwNachweis* check, NwExtremierung* extremisation);
// Appends `sub` and sets its parent; a failed append frees `sub` and gives 0.
int Add_Sub_Extremierung(NwExtremierung* extremisation, NwExtremierung* sub);
int Add_Extremierung_Zeile(NwExtremierung* extremisation, int kind, void* object, double f1,
                           double f2, double f3, double f4);
NwLastkollektiv* Create_NwLastkollektiv(int type, int id, int sub, const char* name);
int Add_Nachweis_Lastkollektiv(NwNachweis* check, NwLastkollektiv* load_collective);
int Add_Lastkollektiv_Eintrag(NwLastkollektiv* load_collective, int kind, void* object, double f1,
                              double f2);
NwLkGruppe* Create_NwLkGruppe(int type, int id, int sub, const char* name, int type_number,
                              void* type_data);
int Add_Nachweis_LkGruppe(NwNachweis* check, NwLkGruppe* lk_group);

// Release (null-safe; does not unlink from the owner's list).
void Free_NwGruppe(NwGruppe* group);
void Free_NwNachweis(NwNachweis* check);
void Free_NwExtremierung(NwExtremierung* extremisation);
void Free_NwLastkollektiv(NwLastkollektiv* load_collective);
void Free_NwLkGruppe(NwLkGruppe* lk_group);

// Counting and access (null-safe; an index outside the range gives null).
int Count_NwGruppe_Nachweise(const NwGruppe* group);
NwNachweis* Get_NwGruppe_Nachweis(const NwGruppe* group, int i);
int Find_NwGruppe_Nachweis_Index(const NwGruppe* group, const NwNachweis* check);
int Count_Nachweis_Extremierungen(const NwNachweis* check);
NwExtremierung* Get_Nachweis_Extremierung(const NwNachweis* check, int i);
NwExtremierung* Remove_Nachweis_Extremierung(NwNachweis* check, int i);
NwExtremierung* Find_Nachweis_Extremierung(const NwNachweis* check, int id);
int Count_Nachweis_Lastkollektive(const NwNachweis* check);
NwLastkollektiv* Get_Nachweis_Lastkollektiv(const NwNachweis* check, int i);
NwLastkollektiv* Find_Nachweis_Lastkollektiv(const NwNachweis* check, int id);
int Count_Nachweis_LkGruppen(const NwNachweis* check);
NwLkGruppe* Get_Nachweis_LkGruppe(const NwNachweis* check, int i);
int Find_Nachweis_LkGruppe_Index(const NwNachweis* check, const NwLkGruppe* lk_group);
NwLkGruppe* Find_Nachweis_LkGruppe(const NwNachweis* check, int id);
int Count_Extremierung_Zeilen(const NwExtremierung* extremisation);
ExtrZeile* Get_Extremierung_Zeile(const NwExtremierung* extremisation, int i);
int Count_Sub_Extremierungen(const NwExtremierung* extremisation);
NwExtremierung* Get_Sub_Extremierung(const NwExtremierung* extremisation, int i);
int Count_Lastkollektiv_Eintraege(const NwLastkollektiv* load_collective);
LkEintrag* Get_Lastkollektiv_Eintrag(const NwLastkollektiv* load_collective, int i);

// Through the group's `TypeOps`.
int Count_LkGruppe_Lastkollektive(NwLkGruppe* lk_group);
NwLastkollektiv* Get_LkGruppe_Lastkollektiv(NwLkGruppe* lk_group, int i);
NwLastkollektiv* Find_LkGruppe_Lastkollektiv(NwLkGruppe* lk_group, int id);
int Get_LkGruppe_Flags(NwLkGruppe* lk_group);
int Count_Nachweis_LkGruppen_Lastkollektive(const NwNachweis* check);

// Tests of head bits (null gives 0).
int Is_Nachweis_Active(const NwNachweis* check);
int Has_Extremierung_Flag100(const NwExtremierung* extremisation);
int Has_Extremierung_Flag200(const NwExtremierung* extremisation);
int Has_Lastkollektiv_Flag100(const NwLastkollektiv* load_collective);
int Has_Lastkollektiv_Flag200(const NwLastkollektiv* load_collective);

// The numbers of the extremisation's ancestors and its own, outermost first, joined by "/"
// ("3/1/2"), cut to fit into `size` characters; empty for a null extremisation.
void Get_Extremierung_Path(char* buffer, int size, const NwExtremierung* extremisation);

// Walk over the checks with the protocol of the load-model walks (0 stops, -1 removes and
// frees the check, the walk going on at the same index).
using NwNachweis_Visit = int (*)(NwNachweis* check, int* index, void* user);
int ForEach_NwNachweis(NwGruppe* group, NwNachweis_Visit callback, void* user);

// The three lookups of a writer-descriptor table (0 group data, 1 check data, 2 group data of
// load-collective groups).
using NwDumpTypeTable = NwTypeFactory;
const NwDumpTypeTable* Get_NwDumpTypes();

// Text form; 1 ok, 0 on a null argument, a null list item, a line or entry whose kind is not
// 1 or 2 or whose object is null, a failed data writer or a write error.
//   "%d %d\n" (checks, data_type); the group's head line; the group data.
//   Per check: head line; "%d\n" key; the check data; "%d\n" extremisations, each as below;
//   "%d\n" load collectives, per collective its head line (with 0x80000 and "1\n" and the
//   values when any value is non-zero), "%d\n" entries, per entry "%d %d\n%f %f\n" (kind,
//   object number, f1, f2); "%d\n" load-collective groups, per group head line, "%d\n"
//   type_number and the group through its descriptor.
//   An extremisation: code = (1 values non-zero) + (2 sub-extremisations); code 0: head line;
//   else head line with 0x80000, "%d\n" code and with code 1 the values; "%d\n" lines, per
//   line "%d %d\n%f %f %f %f\n"; with code 2 "%d\n" and each sub-extremisation alike.
int Write_NwGruppe(FILE* file, const NwGruppe* group, const NwDumpTypeTable* dump_types);
