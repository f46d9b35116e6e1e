// Post-view work of the default stages: the gate, the files of the items with their point rows,
// the warnings of flagged points, the index file of a design check and "BEMS.PVW".
#include "extremes/postview_stages.h"

#include <cstdio>
#include <cstring>

#include "base/file_owner.h"
#include "base/qwt_param.h"
#include "base/working_files.h"
#include "extremes/appextr_run.h"
#include "extremes/nachweis_daten.h"
#include "extremes/nw_model.h"
#include "extremes/postview_files.h"
#include "extremes/result_objects.h"
#include "extremes/xtr_info.h"
#include "qwt/message_log.h"
#include "extremes/state_block.h"

namespace {

constexpr char GROUP_SUMMARY_FILE[] = "BEMS.PVW";
constexpr int NAME_SIZE = 32;

struct IndexState {
  FILE*& file;
};
IndexState Index() { return IndexState{Extremes_State.Postview_Index}; }

int Number_Of(const void* object) {
  return object != nullptr ? static_cast<const QWTParam*>(object)->id : 0;
}

int Check_Key(const NachweisDaten* nwdata, const NwNachweis* check) {
  if (nwdata != nullptr) return nwdata->key;
  return check != nullptr ? check->key : 0;
}

bool Appending() {
  const XtrInfo& x = Xtr_Info();
  return Get_Xtr_Append_Flag() != 0 || x.punkt_cursor > 0 || x.knoten_cursor > 0;
}

// Slot 46: bit 0 of the answer means the host took care of the file.
bool Let_Through(NwNachweis* check, int kind) {
  const auto hook = Get_Appextr_Hook<Appextr_Postview_Hook>(APPEXTR_POSTVIEW);
  return hook == nullptr || (hook(check, kind, 0) & 1) == 0;
}

PostviewLabel Label() {
  const auto hook = Get_Appextr_Hook<PostviewLabel>(APPEXTR_POSTVIEW_LABEL);
  return hook != nullptr ? hook : Postview_Label_Default;
}

// The gate, the name from the letter's counter and the file; null when the hook took over or the
// file does not open. The head is written only for a new file.
FILE* Open_Postview(NwNachweis* check, int kind, char letter, const void* object, char (&name)[NAME_SIZE]) {
  if (!Let_Through(check, kind)) return nullptr;
  if (kind == PVW_GROUP_SUMMARY)
    std::snprintf(name, sizeof name, "%s", GROUP_SUMMARY_FILE);
  else
    {
    const char prefix[2] = {letter, '\0'};
    Make_Postview_Name(name, sizeof name, prefix, Next_Postview_Number(letter));
  }
  const bool append = Appending();
  FILE* f = Open_Prefixed_File(name, append ? "a" : "w");
  if (f != nullptr && !append) Write_Postview_Head(f, object, kind, Label());
  return f;
}

struct Columns {
  int count = 0;
  const PostviewColumn* columns = nullptr;
};

Columns Point_Columns(int code, int key) {
  Columns c;
  const auto hook = Get_Appextr_Hook<Appextr_Columns_Hook>(APPEXTR_POINT_COLUMNS);
  if (hook != nullptr && (hook(code, key, &c.count, &c.columns) == 0 || c.columns == nullptr)) c = Columns{};
  return c;
}

const char* Kind_Name(int kind) {
  switch (kind) {
    case PVW_EXTREMIERUNG: return "Extremierung";
    case PVW_LASTKOLLEKTIV: return "Lastkollektiv";
    default: return "Lastkollektivgruppe";
  }
}

// The warning of a point whose row flag asks for it: the host's hook first, else the message.
void Warn_Postview_Flag(NwNachweis* check, int point, int flags, int kind, int item_number) {
  if ((flags & POSTVIEW_FLAG_WARNING) == 0) return;
  const XtrTeil& p = Xtr_Info().punkte;
  const std::size_t record = static_cast<std::size_t>(point + Xtr_Info().punkt_cursor);
  const auto hook = Get_Appextr_Hook<Appextr_Flag_Warning_Hook>(APPEXTR_FLAG_WARNING);
  if (hook != nullptr && record < p.index.size() && p.index[record] >= 0) {
    const float* values = p.werte.data() + record * static_cast<std::size_t>(p.werte_je_satz);
    if (hook(p.satz_nummer[record], values, flags, Number_Of(check), Kind_Name(kind), item_number) != 0) return;
  }
  PrintMessage("Warnung 6999: %d %s %d %d %d", Number_Of(check), Kind_Name(kind), item_number, point,
               flags & ~POSTVIEW_FLAG_WARNING);
}

// The point rows of a file: each point once, and a second time when its stored number is not
// negative; row numbers go on from the points before the cursor. `write(row_number, point)`.
template <typename Row>
void Point_Rows(int rows, Row write, const int* flags, NwNachweis* check, int kind, int item_number) {
  const XtrTeil& p = Xtr_Info().punkte;
  if (p.anzahl < 1) return;
  const int cursor = Xtr_Info().punkt_cursor;
  auto stored = [&](int record) {
    return record >= 0 && static_cast<std::size_t>(record) < p.satz_nummer.size() ? p.satz_nummer[record] : 0;
  };
  int row = 1;
  for (int r = 0; r < cursor; ++r) row += stored(r) < 0 ? 1 : 2;
  for (int i = 0; i < rows; ++i) {
    write(row++, i);
    if (kind == PVW_EXTREMIERUNG || kind == PVW_LASTKOLLEKTIV || kind == PVW_LKGRUPPE)
      Warn_Postview_Flag(check, i, flags[i], kind, item_number);
    if (stored(cursor + i) >= 0) write(row++, i);
  }
}

// Rows of the extreme blocks of a result (extremisation, design check, group).
void Extreme_Rows(FILE* f, const ExtrBlockView& base, const ExtrBlockView& checks, const int* flags, const Columns& c,
                  NwNachweis* check, int kind, int item_number) {
  auto row_of = [](const ExtrBlockView& v, int i, int offset) {
    return v.values != nullptr ? v.values + static_cast<std::size_t>(i) * v.row_length + offset : nullptr;
  };
  Point_Rows(
      base.rows,
      [&](int row, int i) {
        Write_Postview_Extreme_Row(f, row, flags[i], c.columns, c.count, base.components + 1,
                                   row_of(base, i, base.min_offset), base.components + 1,
                                   row_of(base, i, base.max_offset), checks.components + 1,
                                   row_of(checks, i, checks.min_offset), checks.components + 1,
                                   row_of(checks, i, checks.max_offset));
      },
      flags, check, kind, item_number);
}

// Closes a post-view file; its name goes into the index file when it was written without error.
void Close_And_Enter(FILE* f, int kind, NachweisDaten* nwdata, const char* name) {
  const bool ok = std::ferror(f) == 0;
  Close_Owned_File(f);
  FILE* index = Index().file;
  if (!ok || index == nullptr || kind == PVW_NACHWEIS || kind == PVW_GROUP_SUMMARY) return;
  const auto hook = Get_Appextr_Hook<Appextr_Section_Number_Hook>(APPEXTR_SECTION_NUMBER);
  Postview_Index_Entry(index, kind, hook != nullptr ? hook(kind, nwdata) : 0, name);
}

void Close_Index() {
  IndexState s = Index();
  if (s.file == nullptr) return;
  Postview_Index_End(s.file);
  Close_Owned_File(s.file);
  s.file = nullptr;
}

}  // namespace

void Postview_Init_Nachweis(NachweisDaten*, NwNachweis* check) {
  Close_Index();
  if (!Let_Through(check, PVW_INDEX) || Appending()) return;
  char name[NAME_SIZE];
  Make_Postview_Name(name, sizeof name, "A", Next_Postview_Number('A'));
  FILE* f = Open_Prefixed_File(name, "w");
  if (f == nullptr) return;
  int number = Number_Of(check);
  const char* label = nullptr;
  const char* second = nullptr;
  if (!Label()(check, PVW_INDEX, &number, &label, &second)) {
    number = Number_Of(check);
    label = "";
    second = check != nullptr ? check->head.name : "";
  }
  Postview_Index_Open(f, number, label, second);
  Index().file = f;
}

namespace {

// The file of an extremisation: its own result or, at the end of the design check's total
// pass, the working result of the check; both carry the extreme blocks.
void Extremierung_File(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                       const ExtrBlockView* base, const ExtrBlockView* checks, const int* flags) {
  char name[NAME_SIZE];
  FILE* f = Open_Postview(check, PVW_EXTREMIERUNG, 'X', extremisation, name);
  if (f == nullptr) return;
  if (base != nullptr)
    Extreme_Rows(f, *base, *checks, flags, Point_Columns(POSTVIEW_CODE_EXTREMIERUNG, Check_Key(nwdata, check)), check,
                 PVW_EXTREMIERUNG, Number_Of(extremisation));
  Close_And_Enter(f, PVW_EXTREMIERUNG, nwdata, name);
}

}  // namespace

void Postview_Exit_Extremierung(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                                const ExtremierungResult* result) {
  if (extremisation == nullptr || extremisation->parent != nullptr) return;
  Extremierung_File(nwdata, check, extremisation, result ? &result->base_block : nullptr,
                    result ? &result->check_block : nullptr, result ? result->flags : nullptr);
}

void Postview_Exit_ExtremierungTotal(NachweisDaten* nwdata, NwNachweis* check, NwExtremierung* extremisation,
                                     const NachweisResult* result) {
  Extremierung_File(nwdata, check, extremisation, result ? &result->base_block : nullptr,
                    result ? &result->check_block : nullptr, result ? result->flags : nullptr);
}

void Postview_Exit_Lastkollektiv(NachweisDaten* nwdata, NwNachweis* check, NwLastkollektiv* load_collective,
                                 const LastkollektivResult* result) {
  char name[NAME_SIZE];
  FILE* f = Open_Postview(check, PVW_LASTKOLLEKTIV, 'N', load_collective, name);
  if (f == nullptr) return;
  if (result != nullptr) {
    const Columns c = Point_Columns(POSTVIEW_CODE_LASTKOLLEKTIV, Check_Key(nwdata, check));
    const AppResultView& b = result->base_values;
    const AppResultView& k = result->check_values;
    Point_Rows(
        b.rows,
        [&](int row, int i) {
          Write_Postview_Plain_Row(f, row, result->flags[i], c.columns, c.count,
                                   b.values + static_cast<std::size_t>(i) * b.row_length,
                                   k.values != nullptr ? k.values + static_cast<std::size_t>(i) * k.row_length : nullptr);
        },
        result->flags, check, PVW_LASTKOLLEKTIV, Number_Of(load_collective));
  }
  Close_And_Enter(f, PVW_LASTKOLLEKTIV, nwdata, name);
}

void Postview_Exit_LastkollektivGruppe(NachweisDaten* nwdata, NwNachweis* check, NwLkGruppe* lk_group,
                                       const LkGruppeResult* result) {
  char name[NAME_SIZE];
  FILE* f = Open_Postview(check, PVW_LKGRUPPE, 'G', lk_group, name);
  if (f == nullptr) return;
  if (result != nullptr)
    Extreme_Rows(f, result->base_block, result->check_block, result->flags,
                 Point_Columns(POSTVIEW_CODE_LKGRUPPE, Check_Key(nwdata, check)), check, PVW_LKGRUPPE,
                 Number_Of(lk_group));
  Close_And_Enter(f, PVW_LKGRUPPE, nwdata, name);
}

void Postview_Exit_Nachweis(NachweisDaten* nwdata, NwNachweis* check, const NachweisResult* result) {
  Postview_Index_Close_Sections(Index().file);
  char name[NAME_SIZE];
  FILE* f = Open_Postview(check, PVW_NACHWEIS, 'T', check, name);
  if (f != nullptr) {
    if (result != nullptr)
      Extreme_Rows(f, result->base_block, result->check_block, result->flags,
                   Point_Columns(POSTVIEW_CODE_NACHWEIS, Check_Key(nwdata, check)), check, PVW_NACHWEIS,
                   Number_Of(check));
    const bool ok = std::ferror(f) == 0;
    Close_Owned_File(f);
    if (ok && Index().file != nullptr) {
      const auto hook = Get_Appextr_Hook<Appextr_Section_Number_Hook>(APPEXTR_SECTION_NUMBER);
      Postview_Index_Summary(Index().file, hook != nullptr ? hook(PVW_NACHWEIS, nwdata) : 0, name);
    }
  }
  Close_Index();
}

void Postview_Group_Summary(const NachweisGruppeResult* group_result) {
  char name[NAME_SIZE];
  FILE* f = Open_Postview(nullptr, PVW_GROUP_SUMMARY, '\0', nullptr, name);
  if (f == nullptr) return;
  if (group_result != nullptr) {
    const Columns c = Point_Columns(POSTVIEW_CODE_GROUP, 0);
    const AppResultView& v = group_result->values;
    Point_Rows(
        v.rows,
        [&](int row, int i) {
          Write_Postview_Group_Row(f, row, group_result->flags[i], c.columns, c.count,
                                   v.values + static_cast<std::size_t>(i) * v.row_length);
        },
        group_result->flags, nullptr, PVW_GROUP_SUMMARY, 0);
  }
  Close_Owned_File(f);
}

void Reset_Postview_Stages() {
  IndexState s = Index();
  if (s.file != nullptr) Close_Owned_File(s.file);
  s.file = nullptr;
}
