// Load-collective groups of type 100: the load combinations that the input side generates for
// one generation rule of a design check. The group holds the rule (settings, items, stored factor
// rows); its load collectives are generated on first demand by handing the current load model
// and design-check model to the input side through the scratch file "LGRP.TMP", which
// regenerates its combinations and writes those of this rule back as a plain list (type-0 group
// data, extremes/lk_gruppe_daten.h).
#pragma once

#include <cstdio>

#include "extremes/lk_gruppe_daten.h"
#include "extremes/type_ops.h"

inline constexpr int LKGRUPPE100_TYPE = 100;
inline constexpr int LKGRUPPE100_VERSION = 4;
inline constexpr int LKGRUPPE100_SETTINGS = 8;
inline constexpr int LKGRUPPE100_GENERATED = 0x1;  // bit of `state`
inline constexpr char LKGRUPPE100_DATEI[] = "LGRP.TMP";

struct LkGruppe100Item {
  int kind, number, value, set;
};
struct LkGruppe100Row {
  int number, active;
  float psi_lead, psi_acc, gamma_sup, gamma_inf;
};

struct LkGruppe100Daten {
  int type;     // 100
  int version;  // 4
  int state;    // LKGRUPPE100_GENERATED once generated
  int count;    // load collectives (the block's count of the last generation until generated)
  int n_items;
  // standard code, limit-state code, combination code, without imperfection, simultaneous
  // imperfections, leading unfavourable, main combinations, both signs
  int settings[LKGRUPPE100_SETTINGS];
  LkGruppe100Item* items;
  int n_rows[3];  // load-case rows, action rows, imperfection rows
  int factor_mode;
  int basis;
  LkGruppe100Row* rows;  // the three sections in the order of n_rows
  LkGruppeDaten* generated;
};

// The input side's services to the generation (registered by the design-check side).
struct LkGruppe100Eingabeseite {
  // Hands the current load model and design-check model over through the working file of the
  // suffix and refreshes the input side's checks; 1 done, 0 when a write failed.
  int (*uebergeben)(const char* suffix);
  // Writes the load collectives generated for rule `regel` of check `nachweis` (both from 0)
  // into the file; their number.
  int (*schreiben)(int nachweis, int regel, FILE* file);
};
void Set_LkGruppe100_Eingabeseite(const LkGruppe100Eingabeseite* seite);

// Type 100: create, free, read, write, prepare (nothing), count, get, flags 0x10000001.
const TypeOps* Get_LkGruppe100_TypeOps();

// Initial values; null for a null group.
LkGruppe100Daten* Create_LkGruppe100_Default(void* group);
// With room for n_items items and a + b + c rows (negative counts as 0); null when out of memory.
LkGruppe100Daten* Create_LkGruppe100_Daten(int n_items, int a, int b, int c);
// Resizes items and the three row sections, keeping the common first entries of each; 1 / 0.
int Resize_LkGruppe100_Daten(LkGruppe100Daten* data, int n_items, int a, int b, int c);
void Free_LkGruppe100_Daten(LkGruppe100Daten* data);

// Generates the load collectives of the group (and of every other ungenerated type-100 group
// of `NwGruppe_Current`); nothing when the group has no check in the current model.
void Generate_LkGruppe100_Lastkollektive(NwLkGruppe* group);

// Text form of the rule (the type's read and write): "%d %d %d %d" (count, items, version,
// state), the eight settings, the items "%d %d %d %d", "%d %d %d %d %d" (three row counts,
// factor mode, basis) and the rows "%d %d %.4f %.4f %.4f %.4f".
int Write_LkGruppe100_Daten(FILE* file, const LkGruppe100Daten* data);
LkGruppe100Daten* Read_LkGruppe100_Daten(FILE* file);
