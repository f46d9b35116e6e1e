// Load-collective groups of type 0: list, text form, type operations.
#include "extremes/lk_gruppe_daten.h"

#include <cstring>

#include "base/allocation.h"
#include "base/qwt_param.h"
#include "base/text_scanner.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"
#include "extremes/object_list.h"
#include "extremes/quoted_name.h"
#include "qwt/message_log.h"

namespace {

// Flags of a load collective in the text form.
constexpr int LK_TEXT_ACTIONS = 0x1;
// Text flags 0x100 and 0x200 map to and from NW_FLAG_100 and NW_FLAG_200 of the collective's type,
// in both the reader and the writer.
constexpr int LK_TEXT_FLAG_100 = 0x100;
constexpr int LK_TEXT_FLAG_200 = 0x200;
// Option word: a value set follows.
constexpr int LK_OPTION_VALUES = 0x1;
constexpr int NAME_SIZE = 100;

// Returns null without an owner. Create_LkGruppe_Daten makes data only for a non-zero flag, hence
// the 1.
void* Create_Typed(void* owner) { return owner == nullptr ? nullptr : Create_LkGruppe_Daten(1); }

void* Read_Typed(FILE* file, void* owner, LcModel* model) {
  return Read_LkGruppe_Daten(file, static_cast<NwLkGruppe*>(owner), model);
}

// Writes the collectives as counted and fetched through the group, not from the data argument.
int Write_Typed(FILE* file, void* owner, void*, const TypeOps*) {
  return Write_LkGruppe_Lastkollektive(file, static_cast<NwLkGruppe*>(owner));
}

void Prepare_Nothing(NwLkGruppe*, const TypeOps*) {}
int Flags_None(NwLkGruppe*, const TypeOps*) { return 0; }

// Type 0: count and get go straight to the stored list, prepare does nothing and no flags are set.
const TypeOps BASE_TYPE = {0,           Create_Typed,         Free_LkGruppe_Daten_Typed,
                           Read_Typed,  Write_Typed,          Prepare_Nothing,
                           Count_LkGruppe_Typed, Get_LkGruppe_Typed, Flags_None,
                           nullptr};

// Null when the group has no data, ops is null, or the data's type differs from the one ops names.
LkGruppeDaten* Typed_Data(NwLkGruppe* group, const TypeOps* ops) {
  if (group == nullptr || ops == nullptr || group->type_data == nullptr) return nullptr;
  auto* data = static_cast<LkGruppeDaten*>(group->type_data);
  return data->type == ops->type ? data : nullptr;
}

// Reads one entry line and adds it; false with a message when it cannot be read or resolved.
bool Read_Entry(FILE* file, NwLkGruppe* group, NwLastkollektiv* load_collective, int kind,
                const LcModel* model) {
  int number = 0;
  float first = 0.0F, second = 0.0F;
  // The line holds the object number and two values in the order the writer puts them (f2, then
  // f1). They are handed to Add_Lastkollektiv_Eintrag in reverse order, and the rest of the line
  // is skipped.
  if (std::fscanf(file, " %d %f %f", &number, &first, &second) != 3) {
    PrintMessage("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", group->head.id,
                 load_collective->head.id);
    return false;
  }
  Skip_Line(file);
  void* object = nullptr;
  if (kind == NW_OBJECT_LOAD_CASE) {
    // Negative numbers name imperfections, looked up as load cases past IMPERFEKTION_OFFSET.
    // Number -2 looks up case IMPERFEKTION_OFFSET + 2, and the message then reports imperfection
    // 2.
    const int case_number = number >= 0 ? number : IMPERFEKTION_OFFSET - number;
    object = Find_LcLastfall(model, case_number);
    if (object == nullptr) {
      if (number >= 0)
        PrintMessage("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Lastfall %d existiert nicht.",
                     group->head.id, load_collective->head.id, number);
      else
        PrintMessage("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Imperfektion %d existiert nicht.",
                     group->head.id, load_collective->head.id, -number);
      return false;
    }
  } else {
    // Action collectives resolve their entries among the model's actions instead.
    object = Find_LcEinwirkung(model, number);
    if (object == nullptr) {
      PrintMessage("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d existiert nicht.",
                   group->head.id, load_collective->head.id, number);
      return false;
    }
  }
  if (!Add_Lastkollektiv_Eintrag(load_collective, kind, object, second, first)) {
    PrintMessage("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Eintrag %d nicht angelegt.",
                 group->head.id, load_collective->head.id, Count_Lastkollektiv_Eintraege(load_collective) + 1);
    return false;
  }
  return true;
}

// Reads collective i (from 1) into the data; false with a message on failure.
bool Read_Collective(FILE* file, NwLkGruppe* group, const LcModel* model, LkGruppeDaten* data, int i) {
  int number = 0, flags = 0, n_entries = 0;
  char name[NAME_SIZE];
  // A negative entry count or an unreadable quoted name fails the whole collective.
  if (std::fscanf(file, " %d %d %d", &number, &flags, &n_entries) != 3 || n_entries < 0 ||
      Read_Quoted_Name(file, name, NAME_SIZE) < 0) {
    PrintMessage("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", group->head.id, i);
    return false;
  }
  Trim_Text(name, 2);
  int option = 0;
  // The option starts at 0, so no option bit is set unless the reader stores one.
  Read_Line_Ints(file, &option, 1);
  int type = 0;
  if (flags & LK_TEXT_FLAG_100) type |= NW_FLAG_100;
  if (flags & LK_TEXT_FLAG_200) type |= NW_FLAG_200;
  // Any bit other than 0x100 and 0x200 makes an action collective; otherwise it holds load cases.
  // Example: flags 0x101 gives an action collective with NW_FLAG_100, and 0x200 alone gives load
  // cases with NW_FLAG_200.
  const int kind = (flags & ~(LK_TEXT_FLAG_100 | LK_TEXT_FLAG_200)) == 0 ? NW_OBJECT_LOAD_CASE : NW_OBJECT_ACTION;
  // The sub id counts on from the group's sub: with sub 5, the first collective gets 5 and the
  // second 6.
  NwLastkollektiv* load_collective = Create_NwLastkollektiv(type | kind, number, group->head.sub + i - 1, name);
  if (load_collective == nullptr || !Append_Object(data->list, load_collective)) {
    Free_NwLastkollektiv(load_collective);
    PrintMessage("Interner Fehler: Lastkollektivgruppe %d: Lastkollektiv %d.", group->head.id, number);
    return false;
  }
  // Once appended, the collective belongs to the list. Later failures only return false, and the
  // caller's Free_LkGruppe_Daten releases it with the rest.
  if (option & LK_OPTION_VALUES) {
    QWTParamValues values;
    Init_QWTParamValues(&values);
    if (!Read_QWTParamValues(file, NW_VALUE_INTS, NW_VALUE_DOUBLES, 0, &values, 0)) {
      PrintMessage("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", group->head.id, number);
      return false;
    }
    // The value set just read replaces the collective's own, which is freed first.
    Free_QWTParamValues(&load_collective->values);
    load_collective->values = values;
  }
  // The value reader has taken the line end of its last line; a non-zero option word is
  // followed by one line of its own (" / #EOF" after a value set).
  if (option != 0) Skip_Line(file);
  load_collective->check = group->check;
  load_collective->lk_group = group;
  for (int k = 0; k < n_entries; ++k)
    if (!Read_Entry(file, group, load_collective, kind, model)) return false;
  return true;
}

}  // namespace

const TypeOps* Get_LkGruppe0_Base_TypeOps() { return &BASE_TYPE; }

LkGruppeDaten* Create_LkGruppe_Daten(int flag) {
  if (flag == 0) return nullptr;
  auto* data = static_cast<LkGruppeDaten*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(LkGruppeDaten)));
  if (data == nullptr) return nullptr;
  data->type = 0;
  // The list starts empty. If it cannot be made, the block is freed so nothing half-made is
  // returned.
  data->list = PtrArr_New(0);
  if (data->list == nullptr) {
    QWTFree(__FILE__, __LINE__, "null", data);
    return nullptr;
  }
  return data;
}

void Free_LkGruppe_Daten(LkGruppeDaten* data) {
  if (data == nullptr) return;
  // Each collective is removed from the list and freed before the list itself is deleted, so the
  // data owns its collectives.
  for (int i = Count_Objects(data->list) - 1; i >= 0; --i)
    Free_NwLastkollektiv(static_cast<NwLastkollektiv*>(Remove_Object(data->list, i)));
  PtrArr_Delete(data->list);
  QWTFree(__FILE__, __LINE__, "null", data);
}

void Free_LkGruppe_Daten_Typed(void* data, const TypeOps* ops) {
  auto* typed = static_cast<LkGruppeDaten*>(data);
  // Data of another type is left untouched.
  if (typed != nullptr && ops != nullptr && typed->type == ops->type) Free_LkGruppe_Daten(typed);
}

int Count_LkGruppe_Daten(const LkGruppeDaten* data) {
  return data == nullptr ? 0 : Count_Objects(data->list);
}

NwLastkollektiv* Get_LkGruppe_Daten(const LkGruppeDaten* data, int i) {
  return data == nullptr ? nullptr : static_cast<NwLastkollektiv*>(Get_Object(data->list, i));
}

int Count_LkGruppe_Typed(NwLkGruppe* group, const TypeOps* ops) {
  return Count_LkGruppe_Daten(Typed_Data(group, ops));
}

NwLastkollektiv* Get_LkGruppe_Typed(NwLkGruppe* group, int i, const TypeOps* ops) {
  return Get_LkGruppe_Daten(Typed_Data(group, ops), i);
}

LkGruppeDaten* Read_LkGruppe_Daten(FILE* file, NwLkGruppe* group, const LcModel* model) {
  if (file == nullptr || group == nullptr) return nullptr;
  int count = 0;
  // The count line ends with " /" from the writer, which is skipped with the rest of the line.
  // Collectives are numbered from 1 for messages and sub ids, and any failure frees everything
  // read so far.
  if (std::fscanf(file, " %d", &count) != 1) return nullptr;
  Skip_Line(file);
  LkGruppeDaten* data = Create_LkGruppe_Daten(1);
  if (data == nullptr) return nullptr;
  for (int i = 1; i <= count; ++i) {
    if (!Read_Collective(file, group, model, data, i)) {
      Free_LkGruppe_Daten(data);
      return nullptr;
    }
  }
  return data;
}

int Write_LkGruppe_Lastkollektive(FILE* file, NwLkGruppe* group) {
  if (file == nullptr || group == nullptr) return 0;
  // The count and the collectives come from the group's own accessors,
  // Count_LkGruppe_Lastkollektive and Get_LkGruppe_Lastkollektiv, not from a data block.
  const int n = Count_LkGruppe_Lastkollektive(group);
  if (std::fprintf(file, "%d /\n", n) < 0) return 0;
  for (int i = 0; i < n; ++i) {
    const NwLastkollektiv* load_collective = Get_LkGruppe_Lastkollektiv(group, i);
    if (load_collective == nullptr) return 0;
    // Action collectives get flag 0x1, plus the 0x100 and 0x200 bits taken from the type; the
    // reader maps them back the same way.
    int flags = (load_collective->head.type & NW_KIND_MASK) == NW_OBJECT_ACTION ? LK_TEXT_ACTIONS : 0;
    if (load_collective->head.type & NW_FLAG_100) flags |= LK_TEXT_FLAG_100;
    if (load_collective->head.type & NW_FLAG_200) flags |= LK_TEXT_FLAG_200;
    const int n_entries = Count_Lastkollektiv_Eintraege(load_collective);
    if (std::fprintf(file, "%d %d %d ", load_collective->head.id, flags, n_entries) < 0 ||
        !Write_Quoted_Name(file, load_collective->head.name, false) ||
        std::fprintf(file, " /\n") < 0)
      return 0;
    for (int k = 0; k < n_entries; ++k) {
      const LkEintrag* entry = Get_Lastkollektiv_Eintrag(load_collective, k);
      if (entry == nullptr) return 0;
      // An entry without an object is written with number 0; otherwise with its object's parameter
      // id.
      const int number = entry->object != nullptr ? static_cast<const QWTParam*>(entry->object)->id : 0;
      // f2 comes before f1 on the line, matching the order Read_Entry reads them.
      if (std::fprintf(file, "%d %.6f %.6f /\n", number, entry->f2, entry->f1) < 0) return 0;
    }
  }
  // Each failed fprintf returns 0 at once; ferror catches any error left on the stream.
  return std::ferror(file) ? 0 : 1;
}
