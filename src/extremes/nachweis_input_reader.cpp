// Readers of the design-check input file on the calculation side.
#include "extremes/nachweis_input_reader.h"

#include <vector>

#include "base/qwt_param.h"
#include "base/text_scanner.h"
#include "extremes/lc_model.h"
#include "extremes/nachweis_ops.h"
#include "extremes/nw_model.h"
#include "extremes/quoted_name.h"
#include "qwt/message_log.h"

namespace {

constexpr int NAME_SIZE = 100;  // 99 characters kept

// Flags of extremisations and load collectives in the file.
constexpr int TEXT_LEADING_ONLY = 0x10;
constexpr int TEXT_FLAG_100 = 0x100;
constexpr int TEXT_FLAG_200 = 0x200;
// Option word of an extremisation or load collective.
constexpr int OPTION_VALUES = 0x1;
constexpr int OPTION_SUBS = 0x2;

// The bytes from the current position to the end of the file; -1 when the stream cannot tell.
long Bytes_Left(FILE* file) {
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
  return end - here;
}

// Number line of a section: " %d", the rest of the line skipped. Every record of a section takes
// at least two bytes (a number and a line end): a count the rest of the file cannot hold is
// refused, so that nothing is made or reserved for records that are not there.
bool Read_Count(FILE* file, int* count) {
  if (std::fscanf(file, " %d", count) != 1 || *count < 0) return false;
  Skip_Line(file);
  const long left = Bytes_Left(file);
  return left < 0 || *count <= left / 2;
}

bool Read_Name_Field(FILE* file, char* name) {
  if (Read_Quoted_Name(file, name, NAME_SIZE) < 0) return false;
  Trim_Text(name, 2);
  return true;
}

// ---- load model ----

bool Read_Load_Case_Lines(FILE* file, LcModel* model, int count, bool with_groups, int* running, int first_line) {
  for (int line = 1; line <= count; ++line) {
    int number = 0, code = 0, action_number = 0, ignored = 0, group_index = 0;
    char name[NAME_SIZE];
    if (std::fscanf(file, " %d %d %d %d", &number, &code, &action_number, &ignored) != 4 ||
        !Read_Name_Field(file, name)) {
      PrintMessage("Lesefehler: %d. Lastfall.", first_line + line);
      return false;
    }
    if (with_groups && std::fscanf(file, " %d", &group_index) != 1) {
      PrintMessage("Lesefehler: %d. Lastfall: Lastfallgruppe.", first_line + line);
      return false;
    }
    Skip_Line(file);
    if (action_number == 0) {
      ++*running;
      continue;
    }
    if (action_number < 0) continue;
    LcEinwirkung* action = Find_LcEinwirkung(model, action_number);
    if (action == nullptr) {
      PrintMessage("Fehler: %d. Lastfall: Einwirkung %d existiert nicht.", first_line + line, action_number);
      return false;
    }
    LcLastfallgruppe* group = nullptr;
    if (group_index > 0 && (group = Find_LcLastfallgruppe(action, group_index)) == nullptr) {
      PrintMessage("Fehler: %d. Lastfall: %d. Lastfallgruppe in Einwirkung %d existiert nicht.", first_line + line,
                   group_index, action_number);
      return false;
    }
    ++*running;
    if (Add_LcLastfall(action, code != 0 ? code + 29 : 1, number, *running, name, 0, nullptr, group) == nullptr) {
      PrintMessage("Interner Fehler: %d. Lastfall.", first_line + line);
      return false;
    }
  }
  return true;
}

bool Read_Actions(FILE* file, LcModel* model) {
  if (!Find_Keyword(file, "EINWIRK", 1)) return true;
  int count = 0;
  if (!Read_Count(file, &count)) {
    PrintMessage("Lesefehler: Anzahl Einwirkungen.");
    return false;
  }
  for (int i = 1; i <= count; ++i) {
    int number = 0, type = 0, ignored[2] = {0, 0};
    char name[NAME_SIZE];
    if (std::fscanf(file, " %d %d %d %d", &number, &type, &ignored[0], &ignored[1]) != 4 ||
        !Read_Name_Field(file, name)) {
      PrintMessage("Lesefehler: %d. Einwirkung.", i);
      return false;
    }
    const int head_type = type != 0 ? 1 : 0;
    LcEinwirkung* action = Add_LcEinwirkung(model, head_type, head_type + 1, 1, number, i, name, 0, nullptr);
    if (action == nullptr) {
      PrintMessage("Interner Fehler: %d. Einwirkung.", i);
      return false;
    }
    int rest[5] = {0, 0, 0, 0, 0};
    Read_Line_Ints(file, rest, 5);
    if (rest[0] == 1) {
      action->kind = rest[1];
      action->category = rest[2];
      action->options = rest[3];
      action->flags = rest[4];
    }
  }
  return true;
}

bool Read_Groups(FILE* file, LcModel* model, int* n_groups) {
  *n_groups = 0;
  if (!Find_Keyword(file, "LOADBOXES", 1)) return true;
  int count = 0;
  if (!Read_Count(file, &count)) {
    PrintMessage("Lesefehler: Anzahl Lastfallgruppen.");
    return false;
  }
  struct Made {
    LcLastfallgruppe* group;
    int parent;
  };
  std::vector<Made> made;
  made.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    int code = 0, value = 0, action_number = 0, parent = 0;
    char name[NAME_SIZE];
    if (std::fscanf(file, " %d %d %d %d", &code, &value, &action_number, &parent) != 4 ||
        !Read_Name_Field(file, name)) {
      PrintMessage("Lesefehler: %d. Lastfallgruppe.", i);
      return false;
    }
    Skip_Line(file);
    const int type = code == 1 ? LASTFALLGRUPPE_EXCLUSIVE : code == 2 ? 1000 : 1;
    LcEinwirkung* action = Find_LcEinwirkung(model, action_number);
    if (action == nullptr) {
      PrintMessage("Fehler: %d. Lastfallgruppe: Einwirkung %d existiert nicht.", i, action_number);
      return false;
    }
    LcLastfallgruppe* group = Add_LcLastfallgruppe(action, type, value, i, i, name, 0, nullptr, nullptr);
    if (group == nullptr) {
      PrintMessage("Interner Fehler: %d. Lastfallgruppe.", i);
      return false;
    }
    made.push_back({group, parent});
  }
  // A parent is a group of the same action; an index naming another action's group is dropped.
  for (const Made& m : made)
    if (m.parent > 0) m.group->parent = Find_LcLastfallgruppe(m.group->action, m.parent);
  *n_groups = count;
  return true;
}

bool Read_Load_Cases(FILE* file, LcModel* model, bool with_groups) {
  if (!Find_Keyword(file, "LOADCASES", 1)) return true;
  int count = 0;
  if (!Read_Count(file, &count)) {
    PrintMessage("Lesefehler: Anzahl Lastf\x84lle.");
    return false;
  }
  int running = 0;
  if (!Read_Load_Case_Lines(file, model, count, with_groups, &running, 0)) return false;
  if (!Find_Keyword(file, "ADDLOADS", 1)) return true;
  int more = 0;
  if (!Read_Count(file, &more)) {
    PrintMessage("Lesefehler: %d. Lastfall: %s.", count + 1, "ADDLOADS");
    return false;
  }
  return Read_Load_Case_Lines(file, model, more, with_groups, &running, count);
}

// ---- design checks ----

struct Counters {
  int check = 0;
  int extremisation = 0;
  int sub_extremisation = 1000000;
  int collective_host = 1000001;  // checks whose base values come per load case only
  int collective = 1;
};

int Head_Type(int flags, bool with_leading) {
  int type = 0;
  if (with_leading && (flags & TEXT_LEADING_ONLY)) type |= NW_FLAG_LEADING_ONLY;
  if (flags & TEXT_FLAG_100) type |= NW_FLAG_100;
  if (flags & TEXT_FLAG_200) type |= NW_FLAG_200;
  const int rest = flags & ~(TEXT_LEADING_ONLY | TEXT_FLAG_100 | TEXT_FLAG_200);
  return type | (rest == 0 ? NW_KIND_LOAD_CASES : NW_KIND_ACTIONS);
}

bool Read_Values(FILE* file, QWTParamValues* target) {
  QWTParamValues values;
  Init_QWTParamValues(&values);
  if (!Read_QWTParamValues(file, NW_VALUE_INTS, NW_VALUE_DOUBLES, 0, &values, 0)) return false;
  Free_QWTParamValues(target);
  *target = values;
  // The value set's reader stands at the next line already: the value line ends with the set.
  return true;
}

// Lines of an extremisation; `sub` is 0 for the extremisation itself.
bool Read_Lines(FILE* file, LcModel* model, NwExtremierung* e, int count, int check_number, int extr_number,
                int sub) {
  const int kind = e->head.type & NW_KIND_MASK;
  for (int k = 1; k <= count; ++k) {
    int number = 0;
    float f[4] = {0, 0, 0, 0};
    if (std::fscanf(file, " %d %f %f %f %f", &number, &f[0], &f[1], &f[2], &f[3]) != 5) {
      if (sub == 0)
        PrintMessage("Lesefehler: Nachweis %d: %d. Extremierung.", check_number, extr_number);
      else
        PrintMessage("Lesefehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", check_number, extr_number, sub);
      return false;
    }
    Skip_Line(file);
    void* object = nullptr;
    if (kind == NW_KIND_ACTIONS) {
      object = Find_LcEinwirkung(model, number);
      if (object == nullptr) {
        if (sub == 0)
          PrintMessage("Fehler: Nachweis %d: Extremierung %d: Einwirkung %d existiert nicht.", check_number,
                       extr_number, number);
        else
          PrintMessage("Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: Einwirkung %d existiert nicht.",
                       check_number, extr_number, sub, number);
        return false;
      }
    } else if (kind == NW_KIND_LOAD_CASES) {
      object = Find_LcLastfall(model, number);
      if (object == nullptr) {
        if (sub == 0)
          PrintMessage("Fehler: Nachweis %d: Extremierung %d: Lastfall %d existiert nicht.", check_number,
                       extr_number, number);
        else
          PrintMessage("Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: Lastfall %d existiert nicht.",
                       check_number, extr_number, sub, number);
        return false;
      }
    }
    if (object == nullptr || !Add_Extremierung_Zeile(e, kind, object, f[3], f[2], f[1], f[0])) {
      if (sub == 0)
        PrintMessage("Interner Fehler: Nachweis %d: Extremierung %d: %d. Zeile", check_number, extr_number, k);
      else
        PrintMessage("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: %d. Zeile", check_number,
                     extr_number, sub, k);
      return false;
    }
  }
  return true;
}

bool Read_Head(FILE* file, int* number, int* flags, int* count, char* name, int* option) {
  if (std::fscanf(file, " %d %d %d", number, flags, count) != 3 || *count < 0 || !Read_Name_Field(file, name))
    return false;
  *option = 0;
  Read_Line_Ints(file, option, 1);
  return true;
}

bool Read_Extremisation(FILE* file, LcModel* model, NwNachweis* check, Counters& c, int j) {
  const int cn = check->head.id;
  int number = 0, flags = 0, count = 0, option = 0;
  char name[NAME_SIZE];
  if (!Read_Head(file, &number, &flags, &count, name, &option)) {
    PrintMessage("Lesefehler: Nachweis %d: %d. Extremierung.", cn, j);
    return false;
  }
  NwExtremierung* e = Create_NwExtremierung(Head_Type(flags, true), number, ++c.extremisation, name);
  if (e == nullptr || !Add_Nachweis_Extremierung(check, e)) {
    Free_NwExtremierung(e);
    PrintMessage("Interner Fehler: Nachweis %d: %d. Extremierung.", cn, j);
    return false;
  }
  if ((option & OPTION_VALUES) && !Read_Values(file, &e->values)) {
    PrintMessage("Lesefehler: Nachweis %d: %d. Extremierung.", cn, j);
    return false;
  }
  if (option & OPTION_SUBS) {
    int n_subs = 0;
    if (!Read_Count(file, &n_subs)) {
      PrintMessage("Lesefehler: Nachweis %d: Extremierung %d.", cn, number);
      return false;
    }
    for (int k = 1; k <= n_subs; ++k) {
      int s_number = 0, s_flags = 0, s_count = 0, s_option = 0;
      char s_name[NAME_SIZE];
      if (!Read_Head(file, &s_number, &s_flags, &s_count, s_name, &s_option)) {
        PrintMessage("Lesefehler: Nachweis %d: Extremierung %d, %d. Unterextremierung.", cn, number, k);
        return false;
      }
      NwExtremierung* sub = Create_NwExtremierung(Head_Type(s_flags, true), s_number, ++c.sub_extremisation, s_name);
      if (sub == nullptr || !Add_Sub_Extremierung(e, sub)) {
        PrintMessage("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", cn, number, s_number);
        return false;
      }
      if ((s_option & OPTION_VALUES) && !Read_Values(file, &sub->values)) {
        PrintMessage("Lesefehler: Nachweis %d: Extremierung %d, %d. Unterextremierung.", cn, number, k);
        return false;
      }
      sub->check = check;
      if (!Read_Lines(file, model, sub, s_count, cn, number, s_number)) return false;
    }
  }
  if (option != 0) Skip_Line(file);
  e->check = check;
  return Read_Lines(file, model, e, count, cn, number, 0);
}

bool Read_Collective(FILE* file, LcModel* model, NwNachweis* check, int* counter, int j) {
  const int cn = check->head.id;
  int number = 0, flags = 0, count = 0, option = 0;
  char name[NAME_SIZE];
  if (!Read_Head(file, &number, &flags, &count, name, &option)) {
    PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektiv.", cn, j);
    return false;
  }
  const int type = Head_Type(flags & ~TEXT_LEADING_ONLY, false);
  NwLastkollektiv* l = Create_NwLastkollektiv(type, number, (*counter)++, name);
  if (l == nullptr || !Add_Nachweis_Lastkollektiv(check, l)) {
    Free_NwLastkollektiv(l);
    PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d.", cn, number);
    return false;
  }
  if ((option & OPTION_VALUES) && !Read_Values(file, &l->values)) {
    PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektiv.", cn, j);
    return false;
  }
  if (option != 0) Skip_Line(file);
  l->check = check;
  const int kind = type & NW_KIND_MASK;
  for (int k = 1; k <= count; ++k) {
    int object_number = 0;
    float f[2] = {0, 0};
    if (std::fscanf(file, " %d %f %f", &object_number, &f[0], &f[1]) != 3) {
      PrintMessage("Lesefehler: Nachweis %d: Lastkollektiv %d.", cn, number);
      return false;
    }
    Skip_Line(file);
    void* object = nullptr;
    if (kind == NW_KIND_ACTIONS) {
      if ((object = Find_LcEinwirkung(model, object_number)) == nullptr) {
        PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: Einwirkung %d existiert nicht.", cn, number,
                     object_number);
        return false;
      }
    } else {
      if (object_number < 0) continue;
      if ((object = Find_LcLastfall(model, object_number)) == nullptr) {
        PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.", cn, number,
                     object_number);
        return false;
      }
    }
    if (!Add_Lastkollektiv_Eintrag(l, kind, object, f[1], f[0])) {
      PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", cn, number, k);
      return false;
    }
  }
  return true;
}

bool Read_Lk_Group(FILE* file, LcModel* model, NwNachweis* check, int* counter, int g) {
  const int cn = check->head.id;
  int number = 0, ignored = 0, type_number = 0;
  char name[NAME_SIZE];
  if (std::fscanf(file, " %d %d %d", &number, &ignored, &type_number) != 3 || !Read_Name_Field(file, name)) {
    PrintMessage("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", cn, g);
    return false;
  }
  NwLkGruppe* group = Create_NwLkGruppe(0, number, *counter, name, type_number, nullptr);
  if (group == nullptr || group->type_ops == nullptr || !Add_Nachweis_LkGruppe(check, group)) {
    Free_NwLkGruppe(group);
    PrintMessage("Interner Fehler: Nachweis %d: Lastkollektivgruppe %d.", cn, number);
    return false;
  }
  group->check = check;
  Skip_Line(file);
  if (group->type_ops->read != nullptr) {
    void* data = group->type_ops->read(file, group, model);
    if (group->type_data != nullptr && group->type_ops->free != nullptr)
      group->type_ops->free(group->type_data, group->type_ops);
    group->type_data = data;
  }
  *counter += Count_LkGruppe_Lastkollektive(group);
  return true;
}

bool Read_Objects(FILE* file, NwNachweis* check, NachweisDaten* data, int count, const int* kinds, int n_kinds,
                  int options) {
  for (int o = 1; o <= count; ++o) {
    int number = 0;
    if (std::fscanf(file, " %d", &number) != 1) {
      PrintMessage("Lesefehler: Nachweis %d: %d. Nachweisobjekt.", check->head.id, o);
      return false;
    }
    int kind = 0;
    Read_Line_Ints(file, &kind, 1);
    if (data == nullptr || data->param == nullptr || data->flags == nullptr) continue;
    bool accepted = n_kinds <= 0 || kinds == nullptr;
    for (int k = 0; !accepted && k < n_kinds; ++k) accepted = kinds[k] == kind;
    if (!accepted) continue;
    const int at = Find_Object_Number_Index(number, data->param->object_numbers, data->n_flag);
    if (at < 0) {
      PrintMessage("Lesefehler: Nachweis %d: Nachweisobjekt %d existiert nicht.", check->head.id, number);
      return false;
    }
    data->flags[at] |= 1;
  }
  if ((options & NACHWEIS_INPUT_SELECT_ALL) && data != nullptr && data->flags != nullptr)
    for (int i = 0; i < data->n_flag; ++i) data->flags[i] |= 1;
  return true;
}

// One check after its number; false after the message of the failure (the check is freed).
bool Read_Check(FILE* file, LcModel* model, NwGruppe* group, NachweisParam_Lookup lookup, const int* kinds,
                int n_kinds, int options, int number, Counters& c) {
  int key = 0, n_e = 0, n_l = 0, n_o = 0;
  char name[NAME_SIZE];
  if (std::fscanf(file, " %d %d %d %d", &key, &n_e, &n_l, &n_o) != 4 || n_e < 0 || n_l < 0 || n_o < 0 ||
      !Read_Name_Field(file, name)) {
    PrintMessage("Lesefehler: Nachweis %d.", number);
    return false;
  }
  int n_g = 0;
  Read_Line_Ints(file, &n_g, 1);
  NachweisDaten* data = Create_NachweisDaten(key, NW_VALUE_DOUBLES, NW_VALUE_INTS, lookup);
  if (data == nullptr) {
    PrintMessage("Interner Fehler: Nachweis %d.", number);
    return false;
  }
  const int flags = (n_e > 0 ? NACHWEIS_USES_EXTREMIERUNGEN : 0) | (n_l > 0 ? NACHWEIS_USES_LASTKOLLEKTIVE : 0) |
                    (n_g > 0 ? NACHWEIS_USES_LKGRUPPEN : 0);
  NwNachweis* check = Create_NwNachweis(flags, number, ++c.check, name, key, data);
  if (check == nullptr) {
    PrintMessage("Interner Fehler: Nachweis %d.", number);
    return false;
  }
  bool ok = true;
  if (!Read_Line_Doubles(file, data->values, data->n_double) || !Read_Line_Ints(file, data->ints, data->n_int)) {
    PrintMessage("Lesefehler: Nachweis %d: Nachweisparameter.", number);
    ok = false;
  }
  const bool per_case = data->param != nullptr && data->param->get_result != nullptr &&
                        data->param->get_result->get_collective == nullptr;
  int* counter = per_case ? &c.collective_host : &c.collective;
  for (int j = 1; ok && j <= n_e; ++j) ok = Read_Extremisation(file, model, check, c, j);
  for (int j = 1; ok && j <= n_l; ++j) ok = Read_Collective(file, model, check, counter, j);
  for (int g = 1; ok && g <= n_g; ++g) ok = Read_Lk_Group(file, model, check, counter, g);
  if (ok) ok = Read_Objects(file, check, data, n_o, kinds, n_kinds, options);
  if (ok && !Add_NwGruppe_Nachweis(group, check)) {
    PrintMessage("Interner Fehler: Nachweis %d.", number);
    ok = false;
  }
  if (!ok) Free_NwNachweis(check);
  return ok;
}

void Free_Group(NwGruppe* group) {
  Free_NwGruppe_Daten(group);
  Free_NwGruppe(group);
}

}  // namespace

int Read_LcModel_Input(FILE* file, LcModel** address) {
  if (address == nullptr) return 0;
  Free_LcModel(*address);
  *address = nullptr;
  if (file == nullptr) return 0;
  LcModel* model = Create_LcModel();
  if (model == nullptr) {
    PrintMessage("Fehler beim Erzeugen der Einwirkungsgruppe");
    return 0;
  }
  int n_groups = 0;
  if (!Read_Actions(file, model) || !Read_Groups(file, model, &n_groups) || !Read_Load_Cases(file, model, n_groups > 0)) {
    Free_LcModel(model);
    return 0;
  }
  *address = model;
  return 1;
}

int Read_Nachweise_Input(FILE* file, LcModel* model, NwGruppe** address, NachweisParam_Lookup lookup,
                         const char* keyword, const int* kinds, int n_kinds, int options) {
  if (address == nullptr) {
    if (model == nullptr) PrintMessage("Unzul\x84ssige Einwirkungsgruppe");
    return 0;
  }
  Free_Group(*address);
  *address = nullptr;
  if (model == nullptr) {
    PrintMessage("Unzul\x84ssige Einwirkungsgruppe");
    return 0;
  }
  if (file == nullptr) return 0;
  NwGruppe* group = Create_NwGruppe();
  if (group == nullptr) {
    PrintMessage("Fehler beim Erzeugen der Nachweisgruppe");
    return 0;
  }
  if (!Find_Keyword(file, keyword != nullptr ? keyword : "#NACHWEISE", 1)) {
    *address = group;
    return 1;
  }
  Counters c;
  for (;;) {
    int number = 0;
    if (std::fscanf(file, " %d", &number) != 1) break;
    if (number == 0) {
      Skip_Line(file);
      *address = group;
      return 1;
    }
    if (!Read_Check(file, model, group, lookup, kinds, n_kinds, options, number, c)) break;
  }
  Free_Group(group);
  return 0;
}
