// Load-collective groups of type 0: the group's data is a plain list of load collectives with
// the text form in which groups travel in the design-check input file.
//
// Text form (written by `Write_LkGruppe_Lastkollektive`, read by `Read_LkGruppe_Daten`):
//   "%d /\n" number of load collectives; per collective "%d %d %d " (number; flags: 1 when
//   the entries are actions, + 0x100 / 0x200 for the head bits 0x100000 / 0x200000; entry
//   count), the name between single quotes (quoted_name.h), " /\n"; per entry "%d %.6f %.6f /\n" (the
//   object's number, f2, f1). The reader also takes an option word after the name: bit 1
//   announces a value set (10 ints, 10 doubles) on the following lines and one line after it;
//   a load-case number below 0 names imperfection -number (load case 50000 - number).
#pragma once

#include <cstdio>

#include "base/ptr_arr.h"
#include "extremes/type_ops.h"

struct LcModel;
struct NwLkGruppe;
struct NwLastkollektiv;

struct LkGruppeDaten {
  int type;      // 0
  PtrArr* list;  // NwLastkollektiv, owned
};

// The base type {0, create, free, read, write, prepare, count, get, flags answering 0}; the
// design-check model reaches it through `Get_LkGruppe_TypeOps`(0), whose copy answers the flags
// 0x10000001.
const TypeOps* Get_LkGruppe0_Base_TypeOps();

// Empty data; null for flag 0 or out of memory.
LkGruppeDaten* Create_LkGruppe_Daten(int flag);
// Frees the load collectives (last to first), the list and the record, when the data's type
// number equals that of the type ops (the typed slot) or always (`Free_LkGruppe_Daten`).
void Free_LkGruppe_Daten_Typed(void* data, const TypeOps* ops);
void Free_LkGruppe_Daten(LkGruppeDaten* data);
// Reads the text form for the group, resolving entries in the load model; null on any
// failure (what was read is freed; the reason goes out through `PrintMessage`).
LkGruppeDaten* Read_LkGruppe_Daten(FILE* file, NwLkGruppe* group, const LcModel* model);
// Writes the group's load collectives (through its type's count and get); 1, or 0 for a
// missing collective or entry or a write error.
int Write_LkGruppe_Lastkollektive(FILE* file, NwLkGruppe* group);
int Count_LkGruppe_Daten(const LkGruppeDaten* data);
NwLastkollektiv* Get_LkGruppe_Daten(const LkGruppeDaten* data, int i);
// The typed count and get slots: 0 / null unless the group's data has the type number of
// the given type ops.
int Count_LkGruppe_Typed(NwLkGruppe* group, const TypeOps* ops);
NwLastkollektiv* Get_LkGruppe_Typed(NwLkGruppe* group, int i, const TypeOps* ops);
