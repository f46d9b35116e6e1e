// Load-collective groups of type 100: the rule data, its type and the generation of its load
// collectives through the input side.
#include "extremes/lk_gruppe100.h"

#include <cstring>

#include "base/allocation.h"
#include "base/file_owner.h"
#include "base/working_files.h"
#include "extremes/lc_model.h"
#include "extremes/nw_model.h"
#include "extremes/state_block.h"

namespace {

// The input side is registered through Set_LkGruppe100_Eingabeseite and held in the shared state.
// Generation stops early while it is null.
const LkGruppe100Eingabeseite*& Seite() { return Extremes_State.Eingabeseite; }

int Nicht_Negativ(int n) { return n < 0 ? 0 : n; }

// Returns the group's type data only when its type field equals the type of ops, so a group
// holding another type's data yields null.
LkGruppe100Daten* Daten_Von(NwLkGruppe* g, const TypeOps* ops) {
  if (g == nullptr || g->type_data == nullptr) return nullptr;
  auto* d = static_cast<LkGruppe100Daten*>(g->type_data);
  return ops != nullptr && d->type == ops->type ? d : nullptr;
}

// Steps 6 and 7 for one group: the input side writes the collectives of rule gi of check ci,
// which are read back as the group's generated list.
void Lesen_Fuer(NwLkGruppe* g, LkGruppe100Daten* d, int ci, int gi) {
  // Earlier results are dropped first, so a failed write or read leaves the group with no
  // collectives and count 0.
  Free_LkGruppe_Daten(d->generated);
  d->generated = nullptr;
  d->count = 0;
  FILE* f = Open_Prefixed_File(LKGRUPPE100_DATEI, "w");
  if (f == nullptr) return;
  const int n = Seite()->schreiben(ci, gi, f);
  const bool fehler = std::ferror(f) != 0;
  Close_Owned_File(f);
  // After a write error the group is not marked generated, so the next count or get tries again.
  if (fehler) return;
  // With no collectives written, the file is not read back, yet the group is still marked
  // generated with count 0.
  if (n >= 1) {
    f = Open_Prefixed_File(LKGRUPPE100_DATEI, "r");
    if (f == nullptr) return;
    d->generated = Read_LkGruppe_Daten(f, g, LcModel_Current);
    Close_Owned_File(f);
    d->count = Count_LkGruppe_Daten(d->generated);
  }
  d->state |= LKGRUPPE100_GENERATED;
}

void* Create_Op(void* owner) { return Create_LkGruppe100_Default(owner); }

void Free_Op(void* data, const TypeOps* ops) {
  auto* d = static_cast<LkGruppe100Daten*>(data);
  if (d == nullptr) return;
  // Data of another type is released as a bare block only, without its items, rows or generated
  // list.
  if (ops != nullptr && d->type == ops->type) Free_LkGruppe100_Daten(d);
  else QWTFree(__FILE__, __LINE__, "null", d);
}

void* Read_Op(FILE* f, void*, LcModel*) { return Read_LkGruppe100_Daten(f); }

int Write_Op(FILE* f, void*, void* data, const TypeOps*) {
  return Write_LkGruppe100_Daten(f, static_cast<const LkGruppe100Daten*>(data));
}

void Prepare_Op(NwLkGruppe*, const TypeOps*) {}

int Count_Op(NwLkGruppe* g, const TypeOps* ops) {
  LkGruppe100Daten* d = Daten_Von(g, ops);
  if (d == nullptr) return 0;
  // Generation runs lazily on the first count or get. While it cannot complete, the flag stays
  // clear and each such call tries again.
  if ((d->state & LKGRUPPE100_GENERATED) == 0) Generate_LkGruppe100_Lastkollektive(g);
  return d->count;
}

NwLastkollektiv* Get_Op(NwLkGruppe* g, int i, const TypeOps* ops) {
  LkGruppe100Daten* d = Daten_Von(g, ops);
  if (d == nullptr) return nullptr;
  if ((d->state & LKGRUPPE100_GENERATED) == 0) Generate_LkGruppe100_Lastkollektive(g);
  if (i < 0 || i >= d->count) return nullptr;
  return Get_LkGruppe_Daten(d->generated, i);
}

int Flags_Op(NwLkGruppe*, const TypeOps*) { return LKGRUPPE_FLAG_ROW_PER_COLLECTIVE | LKGRUPPE_FLAG_COLLECTIVE_STAGES; }

constexpr TypeOps Ops{LKGRUPPE100_TYPE, Create_Op, Free_Op, Read_Op, Write_Op, Prepare_Op, Count_Op, Get_Op, Flags_Op, nullptr};

// Array of n elements from QWTCalloc. It is null for n <= 0, so callers check the count before
// treating null as out of memory.
template <typename T>
T* Feld(int n) {
  return n > 0 ? static_cast<T*>(QWTCalloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(n), sizeof(T))) : nullptr;
}

}  // namespace

void Set_LkGruppe100_Eingabeseite(const LkGruppe100Eingabeseite* seite) { Seite() = seite; }
const TypeOps* Get_LkGruppe100_TypeOps() { return &Ops; }

LkGruppe100Daten* Create_LkGruppe100_Default(void* group) {
  if (group == nullptr) return nullptr;
  return Create_LkGruppe100_Daten(0, 0, 0, 0);
}

LkGruppe100Daten* Create_LkGruppe100_Daten(int n_items, int a, int b, int c) {
  auto* d = Feld<LkGruppe100Daten>(1);
  if (d == nullptr) return nullptr;
  d->type = LKGRUPPE100_TYPE;
  d->version = LKGRUPPE100_VERSION;
  const int start[LKGRUPPE100_SETTINGS] = {-1, -1, -1, 0, 0, 0, 1, 0};
  std::memcpy(d->settings, start, sizeof start);
  d->factor_mode = d->basis = 1;
  // On failure the half-built data is freed and null returned.
  if (!Resize_LkGruppe100_Daten(d, n_items, a, b, c)) {
    Free_LkGruppe100_Daten(d);
    return nullptr;
  }
  return d;
}

int Resize_LkGruppe100_Daten(LkGruppe100Daten* d, int n_items, int a, int b, int c) {
  if (d == nullptr) return 0;
  n_items = Nicht_Negativ(n_items);
  const int neu[3] = {Nicht_Negativ(a), Nicht_Negativ(b), Nicht_Negativ(c)};
  LkGruppe100Item* items = Feld<LkGruppe100Item>(n_items);
  LkGruppe100Row* rows = Feld<LkGruppe100Row>(neu[0] + neu[1] + neu[2]);
  // Both new arrays are made before the old ones are touched, so on failure the data keeps its
  // previous arrays and counts.
  if ((n_items > 0 && items == nullptr) || (neu[0] + neu[1] + neu[2] > 0 && rows == nullptr)) {
    QWTFree(__FILE__, __LINE__, "null", items);
    QWTFree(__FILE__, __LINE__, "null", rows);
    return 0;
  }
  const int gemeinsam = n_items < d->n_items ? n_items : d->n_items;
  if (gemeinsam > 0) std::memcpy(items, d->items, sizeof(LkGruppe100Item) * static_cast<std::size_t>(gemeinsam));
  int alt_start = 0, neu_start = 0;
  // Rows are copied section by section because each section starts at the sum of the counts before
  // it. Example: old counts {2, 3, 1} and new {1, 4, 0}: section 0 copies 1 row from offset 0 to
  // 0, section 1 copies 3 rows from old offset 2 to new offset 1, and section 2 copies none.
  for (int s = 0; s < 3; ++s) {
    const int k = neu[s] < d->n_rows[s] ? neu[s] : d->n_rows[s];
    if (k > 0 && d->rows != nullptr)
      std::memcpy(rows + neu_start, d->rows + alt_start, sizeof(LkGruppe100Row) * static_cast<std::size_t>(k));
    alt_start += d->n_rows[s];
    neu_start += neu[s];
  }
  QWTFree(__FILE__, __LINE__, "null", d->items);
  QWTFree(__FILE__, __LINE__, "null", d->rows);
  d->items = items;
  d->rows = rows;
  d->n_items = n_items;
  for (int s = 0; s < 3; ++s) d->n_rows[s] = neu[s];
  return 1;
}

void Free_LkGruppe100_Daten(LkGruppe100Daten* d) {
  if (d == nullptr) return;
  QWTFree(__FILE__, __LINE__, "null", d->items);
  QWTFree(__FILE__, __LINE__, "null", d->rows);
  Free_LkGruppe_Daten(d->generated);
  QWTFree(__FILE__, __LINE__, "null", d);
}

void Generate_LkGruppe100_Lastkollektive(NwLkGruppe* g) {
  LkGruppe100Daten* d = Daten_Von(g, &Ops);
  if (d == nullptr) return;
  Free_LkGruppe_Daten(d->generated);
  d->generated = nullptr;
  d->count = 0;
  NwGruppe* grp = NwGruppe_Current;
  // The group's index within its check, and the check's index within NwGruppe_Current, are what
  // the input side's write service takes as rule and check.
  const int gi = Find_Nachweis_LkGruppe_Index(g->check, g);
  const int ci = Find_NwGruppe_Nachweis_Index(grp, g->check);
  if (g->check == nullptr || gi < 0 || ci < 0 || Seite() == nullptr) return;
  // If the handover fails, the scratch file is removed and the group stays ungenerated, so the
  // next count retries.
  if (!Seite()->uebergeben(LKGRUPPE100_DATEI)) {
    Remove_Prefixed_File(LKGRUPPE100_DATEI);
    return;
  }
  Lesen_Fuer(g, d, ci, gi);
  // One handover serves each ungenerated type-100 group of the current check group. Each one is
  // read here with its own check and rule index, so it needs no handover of its own later.
  for (int c = 0; c < Count_NwGruppe_Nachweise(grp); ++c) {
    NwNachweis* n = Get_NwGruppe_Nachweis(grp, c);
    for (int k = 0; k < Count_Nachweis_LkGruppen(n); ++k) {
      NwLkGruppe* andere = Get_Nachweis_LkGruppe(n, k);
      // Only groups using this type's operation table are read; the group itself was already read
      // above.
      LkGruppe100Daten* ad = andere != g && andere != nullptr && andere->type_ops == &Ops ? Daten_Von(andere, &Ops) : nullptr;
      if (ad != nullptr && (ad->state & LKGRUPPE100_GENERATED) == 0) Lesen_Fuer(andere, ad, c, k);
    }
  }
  // The scratch file is removed after the last read; Lesen_Fuer reopens it with "w" for each
  // group.
  Remove_Prefixed_File(LKGRUPPE100_DATEI);
}

int Write_LkGruppe100_Daten(FILE* f, const LkGruppe100Daten* d) {
  if (f == nullptr || d == nullptr) return 0;
  std::fprintf(f, "%d %d %d %d\n", d->count, d->n_items, d->version, d->state);
  for (int s : d->settings) std::fprintf(f, " %d", s);
  std::fprintf(f, "\n");
  for (int i = 0; i < d->n_items; ++i)
    std::fprintf(f, "%d %d %d %d\n", d->items[i].kind, d->items[i].number, d->items[i].value, d->items[i].set);
  // Two row counts, factor mode, basis and then the third row count, in this order. The reader
  // takes them back from the same positions.
  std::fprintf(f, "%d %d %d %d %d\n", d->n_rows[0], d->n_rows[1], d->factor_mode, d->basis, d->n_rows[2]);
  const int n = d->n_rows[0] + d->n_rows[1] + d->n_rows[2];
  for (int i = 0; i < n; ++i) {
    const LkGruppe100Row& r = d->rows[i];
    std::fprintf(f, "%d %d %.4f %.4f %.4f %.4f\n", r.number, r.active, r.psi_lead, r.psi_acc, r.gamma_sup, r.gamma_inf);
  }
  return std::ferror(f) ? 0 : 1;
}

LkGruppe100Daten* Read_LkGruppe100_Daten(FILE* f) {
  if (f == nullptr) return nullptr;
  int kopf[4];
  // A negative item count is rejected before anything is allocated. The header's state field is
  // read but not taken over.
  if (std::fscanf(f, "%d%d%d%d", &kopf[0], &kopf[1], &kopf[2], &kopf[3]) != 4 || kopf[1] < 0) return nullptr;
  int s[LKGRUPPE100_SETTINGS];
  for (int& x : s)
    if (std::fscanf(f, "%d", &x) != 1) return nullptr;
  // Made with room for the items and no rows. The row counts come later in the text, and the rows
  // are sized then, keeping the items already read.
  LkGruppe100Daten* d = Create_LkGruppe100_Daten(kopf[1], 0, 0, 0);
  if (d == nullptr) return nullptr;
  d->count = kopf[0];
  d->version = kopf[2];
  std::memcpy(d->settings, s, sizeof s);
  bool ok = true;
  for (int i = 0; ok && i < d->n_items; ++i) {
    LkGruppe100Item& it = d->items[i];
    ok = std::fscanf(f, "%d%d%d%d", &it.kind, &it.number, &it.value, &it.set) == 4;
  }
  int r[5];
  ok = ok && std::fscanf(f, "%d%d%d%d%d", &r[0], &r[1], &r[2], &r[3], &r[4]) == 5 &&
       Resize_LkGruppe100_Daten(d, d->n_items, r[0], r[1], r[4]);
  if (ok) {
    d->factor_mode = r[2];
    d->basis = r[3];
  }
  // The row total is the sum of the three section counts, read from positions 0, 1 and 4 of the
  // line.
  const int n = ok ? r[0] + r[1] + r[4] : 0;
  for (int i = 0; ok && i < n; ++i) {
    LkGruppe100Row& z = d->rows[i];
    ok = std::fscanf(f, "%d%d%f%f%f%f", &z.number, &z.active, &z.psi_lead, &z.psi_acc, &z.gamma_sup, &z.gamma_inf) == 6;
  }
  if (!ok) {
    Free_LkGruppe100_Daten(d);
    return nullptr;
  }
  return d;
}
