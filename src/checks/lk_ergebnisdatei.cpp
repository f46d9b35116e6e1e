// Load-collective result files and the walk that solves the load collectives of a run.
#include "checks/lk_ergebnisdatei.h"

#include <cstdint>
#include <cstring>

#include "base/file_owner.h"
#include "base/working_files.h"
#include "extremes/app_result_block.h"
#include "extremes/nw_model.h"

namespace {

// Six head words make 24 bytes, which is also the file offset of index slot 0.
constexpr int KOPF_WORTE = 6;
constexpr int KOPF_BYTES = KOPF_WORTE * 4;

// Writes the int32 as its in-memory bytes; true only when the whole word went out.
bool Int32_Schreiben(FILE* f, std::int32_t v) { return std::fwrite(&v, sizeof v, 1, f) == 1; }

}  // namespace

FILE* Create_LkErgebnisdatei(const char* name, const XtrBlockSource* src) {
  if (name == nullptr || src == nullptr) return nullptr;
  FILE* f = Open_Prefixed_File(name, "w+b");
  if (f == nullptr) return nullptr;
  // Word 0 starts at 0, and word 5 is the offset of block 0. Example: s = 3 gives 24 + 12 = 36.
  const std::int32_t kopf[KOPF_WORTE] = {0, 0, src->r, src->v, src->r * src->v, KOPF_BYTES + 4 * src->s};
  // The head and slot writes are checked together through ferror afterwards.
  std::fwrite(kopf, sizeof kopf, 1, f);
  for (int j = 0; j < src->s; ++j) Int32_Schreiben(f, -1);
  if (std::ferror(f)) {
    // On a write error the stream is closed but the created file stays on disk.
    Close_Owned_File(f);
    return nullptr;
  }
  return f;
}

int Append_LkErgebnisdatei_Block(FILE* f, int j, const XtrBlockSource* src) {
  if (f == nullptr || src == nullptr) return 0;
  std::int32_t kopf[KOPF_WORTE];
  // The head is re-read from the file on every append, so the shape checks compare against what is
  // stored on disk.
  if (std::fseek(f, 0, SEEK_SET) != 0 || std::fread(kopf, sizeof(std::int32_t), KOPF_WORTE, f) != KOPF_WORTE) return 0;
  // The slot must lie in 0..s−1, and the source's P, C and P × C must equal head words 2 to 4.
  if (j < 0 || j >= src->s || src->r != kopf[2] || src->v != kopf[3] || src->r * src->v != kopf[4]) return 0;
  // The block area must start after slot j. Example: j = 2 needs word 5 to be at least 36.
  if (static_cast<std::uint32_t>(kopf[5]) < static_cast<std::uint32_t>(KOPF_BYTES + 4 * j + 4)) return 0;
  // With no number callback, the slot receives j itself.
  const std::int32_t v = src->number != nullptr ? src->number(j, src->user) : j;
  if (std::fseek(f, KOPF_BYTES + 4L * j, SEEK_SET) != 0 || !Int32_Schreiben(f, v)) return 0;
  // Block j starts at D + j × P × C × 8. Example: D 36, P 4, C 6, j 2 gives 36 + 384 = 420.
  if (std::fseek(f, kopf[5] + static_cast<long>(j) * kopf[4] * 8L, SEEK_SET) != 0) return 0;
  // Writes the P rows one after another, each C doubles long; a null row stops the append with
  // part of the block already written.
  for (int k = 0; k < src->r; ++k) {
    const double* d = src->data != nullptr ? src->data(j, k, src->user) : nullptr;
    if (d == nullptr) return 0;
    std::fwrite(d, sizeof(double), static_cast<std::size_t>(src->v), f);
  }
  if (std::ferror(f) || std::fseek(f, 0, SEEK_SET) != 0) return 0;
  // Head word 0 becomes the slot's number when that number exceeds j, else j + 1. Example: j = 0
  // with number −1 gives 1.
  return Int32_Schreiben(f, v > j ? v : j + 1) ? 1 : 0;
}

int Write_Lastkollektiv_Results(const char* const* names, const LkResultHost* host, NwGruppe* group,
                                int (*filter)(int key)) {
  if (group == nullptr || host == nullptr) return 0;
  // n is clamped to 0..10, so a negative count creates no files.
  const int n = host->n < 0 ? 0 : host->n > LK_RESULT_KINDS ? LK_RESULT_KINDS : host->n;
  FILE* dateien[LK_RESULT_KINDS] = {};
  // Closes every file opened so far; it is used both after a failed creation and at the end of the
  // walk.
  auto schliessen = [&]() {
    for (int i = 0; i < n; ++i)
      if (dateien[i] != nullptr) Close_Owned_File(dateien[i]);
  };
  for (int i = 0; i < n; ++i) {
    // A kind without a source or a name gets no file, but the walk still runs for it.
    if (host->sources[i] == nullptr || names == nullptr || names[i] == nullptr) continue;
    dateien[i] = Create_LkErgebnisdatei(names[i], host->sources[i]);
    if (dateien[i] == nullptr) {
      schliessen();
      return 0;
    }
  }
  // r counts the collectives solved so far and is the shared block index in every file, so block r
  // of each kind belongs to the same collective.
  int r = 0;
  auto rechnen = [&](NwLastkollektiv* lk) {
    // A null collective, a missing callback or a failing callback stops the walk with 0.
    if (lk == nullptr || host->callback == nullptr || !host->callback(lk, host->user)) return false;
    for (int i = 0; i < n; ++i)
      if (dateien[i] != nullptr && !Append_LkErgebnisdatei_Block(dateien[i], r, host->sources[i])) return false;
    ++r;
    return true;
  };
  bool ok = true;
  // ok is tested in every loop head, so the first failure ends all the loops.
  for (int c = 0; ok && c < Count_NwGruppe_Nachweise(group); ++c) {
    NwNachweis* nw = Get_NwGruppe_Nachweis(group, c);
    if (nw == nullptr || !Is_Nachweis_Active(nw) || (filter != nullptr && !filter(nw->key))) continue;
    for (int j = 0; ok && j < Count_Nachweis_Lastkollektive(nw); ++j) ok = rechnen(Get_Nachweis_Lastkollektiv(nw, j));
    for (int g = 0; ok && g < Count_Nachweis_LkGruppen(nw); ++g) {
      NwLkGruppe* lg = Get_Nachweis_LkGruppe(nw, g);
      // A load-collective group that cannot be fetched ends the walk with 0.
      if (lg == nullptr) {
        ok = false;
        break;
      }
      for (int j = 0; ok && j < Count_LkGruppe_Lastkollektive(lg); ++j) ok = rechnen(Get_LkGruppe_Lastkollektiv(lg, j));
    }
  }
  schliessen();
  return ok ? 1 : 0;
}

int Copy_AppResult_Row(AppResultBlock* block, int i, int second_id, void* source_object, const XtrBlockSource* src,
                       int b) {
  if (block == nullptr || src == nullptr || i < 0 || i >= block->sets || b < 0 || b >= src->s) return 0;
  const int P = block->points, C = block->components;
  for (int k = 0; k < P; ++k) {
    const double* d = src->data != nullptr ? src->data(b, k, src->user) : nullptr;
    if (d == nullptr) return 0;
    // Set i holds P × C doubles starting at i × P × C, and point k starts C further per point.
    // Example: P 3, C 2, i 1, k 2 gives offset (3 + 2) × 2 = 10.
    std::memcpy(block->set_values + (static_cast<std::size_t>(i) * P + k) * C, d, sizeof(double) * static_cast<std::size_t>(C));
  }
  // The ids are set only after every point was copied, so a failed copy leaves them unchanged.
  block->set_ids[i].second_id = second_id;
  block->set_ids[i].source = source_object;
  return 1;
}
