// Text form of the design-check model (`Write_NwGruppe`).
#include "extremes/nw_model.h"
#include "extremes/state_block.h"

namespace {

const NwDumpTypeTable*& installed_dump_types = Extremes_State.Nw_Dump_Types;

class Dump_Types_Guard {
 public:
  explicit Dump_Types_Guard(const NwDumpTypeTable* table) : previous_(installed_dump_types) {
    installed_dump_types = table;
  }
  ~Dump_Types_Guard() { installed_dump_types = previous_; }
  Dump_Types_Guard(const Dump_Types_Guard&) = delete;
  Dump_Types_Guard& operator=(const Dump_Types_Guard&) = delete;

 private:
  const NwDumpTypeTable* previous_;
};

// The descriptor that writes the data of an object of kind `entry` with this type number.
const TypeOps* Writer_Of(const NwDumpTypeTable* table, int entry, int type_number, const TypeOps* own) {
  if (table == nullptr) return own;
  TypeLookup lookup = table->lookup[entry];
  return lookup == nullptr ? nullptr : lookup(type_number);
}

bool Write_Data(FILE* file, const TypeOps* writer, void* owner, void* data) {
  return writer == nullptr || writer->write == nullptr || writer->write(file, owner, data, writer) != 0;
}

// The head line with the bit that announces a value set (the stored type stays unchanged).
bool Write_Head(FILE* file, const QWTParam& head, bool with_values) {
  QWTParam written = head;
  if (with_values) written.type |= NW_FLAG_VALUES_WRITTEN;
  return Write_QWTParam(file, &written) != 0;
}

// The number of the load-model object a line or entry names; false for a bad kind or no object.
bool Object_Number(int kind, const void* object, int* number) {
  if ((kind != NW_OBJECT_ACTION && kind != NW_OBJECT_LOAD_CASE) || object == nullptr) return false;
  *number = static_cast<const QWTParam*>(object)->id;  // actions and load cases begin with a head
  return true;
}

bool Write_Extremierung(FILE* file, const NwExtremierung* extremisation) {
  if (extremisation == nullptr) return false;
  const int n_subs = Count_Sub_Extremierungen(extremisation);
  const int code = (Check_QWTParamValues_Set(&extremisation->values) ? 1 : 0) + (n_subs > 0 ? 2 : 0);
  if (!Write_Head(file, extremisation->head, code != 0)) return false;
  if (code != 0 && std::fprintf(file, "%d\n", code) < 0) return false;
  if ((code & 1) && !Write_QWTParamValues(file, &extremisation->values)) return false;
  const int n_lines = Count_Extremierung_Zeilen(extremisation);
  if (std::fprintf(file, "%d\n", n_lines) < 0) return false;
  for (int k = 0; k < n_lines; ++k) {
    const ExtrZeile* line = Get_Extremierung_Zeile(extremisation, k);
    int number = 0;
    if (line == nullptr || !Object_Number(line->kind, line->object, &number)) return false;
    if (std::fprintf(file, "%d %d\n%f %f %f %f\n", line->kind, number, line->f1, line->f2, line->f3,
                     line->f4) < 0)
      return false;
  }
  if (code & 2) {
    if (std::fprintf(file, "%d\n", n_subs) < 0) return false;
    for (int k = 0; k < n_subs; ++k)
      if (!Write_Extremierung(file, Get_Sub_Extremierung(extremisation, k))) return false;
  }
  return true;
}

bool Write_Lastkollektiv(FILE* file, const NwLastkollektiv* load_collective) {
  if (load_collective == nullptr) return false;
  const bool with_values = Check_QWTParamValues_Set(&load_collective->values) != 0;
  if (!Write_Head(file, load_collective->head, with_values)) return false;
  if (with_values && (std::fprintf(file, "%d\n", 1) < 0 ||
                      !Write_QWTParamValues(file, &load_collective->values)))
    return false;
  const int n = Count_Lastkollektiv_Eintraege(load_collective);
  if (std::fprintf(file, "%d\n", n) < 0) return false;
  for (int k = 0; k < n; ++k) {
    const LkEintrag* entry = Get_Lastkollektiv_Eintrag(load_collective, k);
    int number = 0;
    if (entry == nullptr || !Object_Number(entry->kind, entry->object, &number)) return false;
    if (std::fprintf(file, "%d %d\n%f %f\n", entry->kind, number, entry->f1, entry->f2) < 0)
      return false;
  }
  return true;
}

bool Write_Nachweis(FILE* file, const NwDumpTypeTable* table, NwNachweis* check) {
  if (check == nullptr || !Write_QWTParam(file, &check->head)) return false;
  if (std::fprintf(file, "%d\n", check->key) < 0) return false;
  if (!Write_Data(file, Writer_Of(table, NW_TYPE_CHECK, check->key, check->type_ops), check,
                  check->type_data))
    return false;
  int n = Count_Nachweis_Extremierungen(check);
  if (std::fprintf(file, "%d\n", n) < 0) return false;
  for (int k = 0; k < n; ++k)
    if (!Write_Extremierung(file, Get_Nachweis_Extremierung(check, k))) return false;
  n = Count_Nachweis_Lastkollektive(check);
  if (std::fprintf(file, "%d\n", n) < 0) return false;
  for (int k = 0; k < n; ++k)
    if (!Write_Lastkollektiv(file, Get_Nachweis_Lastkollektiv(check, k))) return false;
  n = Count_Nachweis_LkGruppen(check);
  if (std::fprintf(file, "%d\n", n) < 0) return false;
  for (int k = 0; k < n; ++k) {
    NwLkGruppe* lk_group = Get_Nachweis_LkGruppe(check, k);
    if (lk_group == nullptr || !Write_QWTParam(file, &lk_group->head) ||
        std::fprintf(file, "%d\n", lk_group->type_number) < 0)
      return false;
    const TypeOps* writer = Writer_Of(table, NW_TYPE_LK_GROUP, lk_group->type_number, lk_group->type_ops);
    if (!Write_Data(file, writer, lk_group, lk_group->type_data)) return false;
  }
  return true;
}

}  // namespace

const NwDumpTypeTable* Get_NwDumpTypes() { return installed_dump_types; }

int Write_NwGruppe(FILE* file, const NwGruppe* group, const NwDumpTypeTable* dump_types) {
  if (file == nullptr || group == nullptr) return 0;
  Dump_Types_Guard guard(dump_types);
  const int n = Count_NwGruppe_Nachweise(group);
  if (std::fprintf(file, "%d %d\n", n, group->data_type) < 0 || !Write_QWTParam(file, &group->head))
    return 0;
  if (!Write_Data(file, Writer_Of(dump_types, NW_TYPE_GROUP, group->data_type, group->type_ops),
                  const_cast<NwGruppe*>(group), group->type_data))
    return 0;
  for (int i = 0; i < n; ++i)
    if (!Write_Nachweis(file, dump_types, Get_NwGruppe_Nachweis(group, i))) return 0;
  return std::ferror(file) ? 0 : 1;
}
