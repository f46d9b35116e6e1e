// Text form of the load model (`Write_LcModel`), the structure, numbers and type data of every
// action, load-case group, load case and load.
#include "extremes/lc_model.h"

#include "extremes/object_list.h"
#include "extremes/state_block.h"

namespace {

const LcDumpTypeTable*& installed_dump_types = Extremes_State.Lc_Dump_Types;

// Installs a dump table for the lifetime of the guard and puts the previous one back on every
// path.
class Dump_Types_Guard {
 public:
  explicit Dump_Types_Guard(const LcDumpTypeTable* table) : previous_(installed_dump_types) {
    installed_dump_types = table;
  }
  ~Dump_Types_Guard() { installed_dump_types = previous_; }
  Dump_Types_Guard(const Dump_Types_Guard&) = delete;
  Dump_Types_Guard& operator=(const Dump_Types_Guard&) = delete;

 private:
  const LcDumpTypeTable* previous_;
};

// The writer descriptor of an object of the kind `entry` whose own descriptor is `own`.
const TypeOps* Writer_Of(const LcDumpTypeTable* table, int entry, const TypeOps* own) {
  if (table == nullptr) return own;
  TypeLookup lookup = table->lookup[entry];
  return lookup == nullptr ? nullptr : lookup(own == nullptr ? 0 : own->type);
}

bool Write_Data(FILE* file, const TypeOps* writer, void* owner, void* data) {
  return writer == nullptr || writer->write == nullptr || writer->write(file, owner, data, writer) != 0;
}

bool Write_Group(FILE* file, const LcDumpTypeTable* table, LcLastfallgruppe* group) {
  if (group == nullptr || !Write_QWTParam(file, &group->head)) return false;
  if (std::fprintf(file, "%d\n", group->parent != nullptr ? group->parent->head.sub : -1) < 0)
    return false;
  const TypeOps* writer = Writer_Of(table, LC_TYPE_GROUP, group->type_ops);
  if (writer != nullptr)
    return std::fprintf(file, "%d %d\n", writer->type, group->value) >= 0 &&
           Write_Data(file, writer, group, group->type_data);
  return std::fprintf(file, "0 %d\n", group->value) >= 0;
}

bool Write_Load_Case(FILE* file, const LcDumpTypeTable* table, LcLastfall* load_case) {
  if (load_case == nullptr || !Write_QWTParam(file, &load_case->head)) return false;
  if (std::fprintf(file, "%d\n", load_case->group != nullptr ? load_case->group->head.sub : -1) < 0)
    return false;
  const TypeOps* writer = Writer_Of(table, LC_TYPE_LOAD_CASE, load_case->type_ops);
  if (std::fprintf(file, "%d\n", writer != nullptr ? writer->type : 0) < 0 ||
      !Write_Data(file, writer, load_case, load_case->type_data))
    return false;
  const int n = Count_LcLasten(load_case);
  if (std::fprintf(file, "%d\n", n) < 0) return false;
  for (int k = 0; k < n; ++k) {
    LcLast* load = Get_LcLast(load_case, k);
    if (load == nullptr) return false;
    const TypeOps* load_writer = Writer_Of(table, LC_TYPE_LOAD, load->type_ops);
    if (load_writer == nullptr) {
      if (std::fprintf(file, "0\n") < 0) return false;
    } else if (std::fprintf(file, "%d\n", load_writer->type) < 0 ||
               !Write_Data(file, load_writer, load, load->type_data)) {
      return false;
    }
  }
  return true;
}

bool Write_Action(FILE* file, const LcDumpTypeTable* table, LcEinwirkung* action) {
  if (action == nullptr || !Write_QWTParam(file, &action->head)) return false;
  const TypeOps* writer = Writer_Of(table, LC_TYPE_ACTION, action->type_ops);
  if (writer != nullptr) {
    if (std::fprintf(file, "%d %d %d %d %d\n", writer->type, action->kind, action->category,
                     action->flags, action->options) < 0 ||
        !Write_Data(file, writer, action, action->type_data))
      return false;
  } else if (std::fprintf(file, "0 %d %d %d %d\n", action->kind, action->category, action->flags,
                          action->options) < 0) {
    return false;
  }
  const int n_groups = Count_LcLastfallgruppen(action);
  if (std::fprintf(file, "%d\n", n_groups) < 0) return false;
  for (int k = 0; k < n_groups; ++k)
    if (!Write_Group(file, table, Get_LcLastfallgruppe(action, k))) return false;
  const int n_cases = Count_LcLastfaelle(action);
  if (std::fprintf(file, "%d\n", n_cases) < 0) return false;
  for (int k = 0; k < n_cases; ++k)
    if (!Write_Load_Case(file, table, Get_LcLastfall(action, k))) return false;
  return true;
}

}  // namespace

const LcDumpTypeTable* Get_LcDumpTypes() { return installed_dump_types; }

int Write_LcModel(FILE* file, const LcModel* model, const LcDumpTypeTable* dump_types) {
  if (file == nullptr || model == nullptr) return 0;
  Dump_Types_Guard guard(dump_types);
  const int n = Count_LcEinwirkungen(model);
  if (std::fprintf(file, "%d\n", n) < 0) return 0;
  for (int i = 0; i < n; ++i)
    if (!Write_Action(file, dump_types, Get_LcEinwirkung(model, i))) return 0;
  return std::ferror(file) ? 0 : 1;
}
