// Type factories of the load model and the design-check model, with their default lookups.
#include "extremes/lk_gruppe100.h"
#include "extremes/type_ops.h"

#include "extremes/check_data_type.h"
#include "extremes/lk_gruppe_daten.h"
#include "extremes/nw_gruppe_daten.h"
#include "extremes/state_block.h"

const LcTypeFactory*& LcTypeFactory_Current = Extremes_State.LcTypeFactory_Current;
const NwTypeFactory*& NwTypeFactory_Current = Extremes_State.NwTypeFactory_Current;

namespace {

constexpr LcTypeFactory LC_BUILT_IN = {
    {Get_Data_Type_Slot0, Get_Data_Type_Slot1, Get_Data_Type_Slot2, Get_No_Load_Data_Type}};
constexpr NwTypeFactory NW_BUILT_IN = {
    {Get_Gpfc_Param_Type, Get_Nwfc_Param_Type, Get_Nachweis_Param_Type}};

const LcTypeFactory*& lc_defaults = Extremes_State.Lc_Defaults;
const NwTypeFactory*& nw_defaults = Extremes_State.Nw_Defaults;

int Answer_Collective_Flags(NwLkGruppe*, const TypeOps*) {
  return LKGRUPPE_FLAG_ROW_PER_COLLECTIVE | LKGRUPPE_FLAG_COLLECTIVE_STAGES;
}

}  // namespace

void Set_LcType_Defaults(const LcTypeFactory* defaults) { lc_defaults = defaults; }
void Set_NwType_Defaults(const NwTypeFactory* defaults) { nw_defaults = defaults; }

void Reset_Type_Factories() {
  LcTypeFactory_Current = nullptr;
  NwTypeFactory_Current = nullptr;
  lc_defaults = nullptr;
  nw_defaults = nullptr;
}

const TypeOps* Lookup_Lc_TypeOps(int entry, int type_number) {
  if (entry < 0 || entry > 3) return nullptr;
  TypeLookup lookup = nullptr;
  if (LcTypeFactory_Current != nullptr) lookup = LcTypeFactory_Current->lookup[entry];
  if (lookup == nullptr && lc_defaults != nullptr) lookup = lc_defaults->lookup[entry];
  if (lookup == nullptr) lookup = LC_BUILT_IN.lookup[entry];
  return lookup(type_number);
}

const TypeOps* Lookup_Nw_TypeOps(int entry, int type_number) {
  if (entry < 0 || entry > 2) return nullptr;
  TypeLookup lookup = nullptr;
  if (NwTypeFactory_Current != nullptr) lookup = NwTypeFactory_Current->lookup[entry];
  if (lookup == nullptr && nw_defaults != nullptr) lookup = nw_defaults->lookup[entry];
  if (lookup == nullptr) lookup = NW_BUILT_IN.lookup[entry];
  return lookup(type_number);
}

const TypeOps* Get_Data_Type_Slot0(int) { return nullptr; }
const TypeOps* Get_Data_Type_Slot1(int) { return nullptr; }
const TypeOps* Get_Data_Type_Slot2(int) { return nullptr; }
const TypeOps* Get_No_Load_Data_Type(int) { return nullptr; }

const TypeOps* Get_Gpfc_Param_Type(int) { return Get_NwGruppe_TypeOps(); }
const TypeOps* Get_Nwfc_Param_Type(int) { return Get_NwNachweis_TypeOps(); }
const TypeOps* Get_Nachweis_Param_Type(int type_number) { return Get_LkGruppe_TypeOps(type_number); }

const TypeOps* Get_LkGruppe_TypeOps(int type_number) {
  if (type_number == LKGRUPPE100_TYPE) return Get_LkGruppe100_TypeOps();
  if (type_number != 0) return nullptr;
  // The plain list type with flags that ask for a result row and stages per load collective;
  // built on the first request and kept.
  static const TypeOps copy = [] {
    TypeOps t = *Get_LkGruppe0_Base_TypeOps();
    t.flags = Answer_Collective_Flags;
    return t;
  }();
  return &copy;
}
