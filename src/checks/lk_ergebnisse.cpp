// Results of the load collectives of a design-check group: the walk, the result files and the
// copy into a result block.
#include "checks/lk_ergebnisse.h"

#include <cstdint>
#include <cstring>

#include "base/working_files.h"
#include "checks/xtr_datei.h"
#include "extremes/app_result_block.h"
#include "extremes/nw_model.h"

namespace {

// Six head words make 24 bytes, the offset used below for index slot 0.
constexpr int HEAD_WORDS = 6;

// Writes the int32 as its in-memory bytes; true only when the whole word went out.
bool Write_Int(FILE* f, std::int32_t v) { return std::fwrite(&v, sizeof v, 1, f) == 1; }

// Visits every load collective of the walk in slot order; false at the first failure.
template <typename Visit>
bool Walk(NwGruppe* group, int (*filter)(int key), Visit&& visit) {
  // Slots are numbered in visiting order: per check, its own collectives first, then each group's
  // collectives, all in list order.
  const int n = Count_NwGruppe_Nachweise(group);
  for (int i = 0; i < n; ++i) {
    NwNachweis* check = Get_NwGruppe_Nachweis(group, i);
    // Inactive checks, null checks and checks rejected by the filter contribute no slots.
    if (check == nullptr || !Is_Nachweis_Active(check) || (filter != nullptr && !filter(check->key))) continue;
    const int n_lk = Count_Nachweis_Lastkollektive(check);
    for (int k = 0; k < n_lk; ++k)
      if (!visit(Get_Nachweis_Lastkollektiv(check, k))) return false;
    const int n_g = Count_Nachweis_LkGruppen(check);
    for (int g = 0; g < n_g; ++g) {
      NwLkGruppe* lk_group = Get_Nachweis_LkGruppe(check, g);
      // A group that cannot be fetched ends the whole walk with false, not just that check.
      if (lk_group == nullptr) return false;
      const int m = Count_LkGruppe_Lastkollektive(lk_group);
      for (int k = 0; k < m; ++k)
        if (!visit(Get_LkGruppe_Lastkollektiv(lk_group, k))) return false;
    }
  }
  return true;
}

}  // namespace

FILE* Create_LkErgebnisdatei(const char* name, const XtrBlockSource* source) {
  if (name == nullptr || source == nullptr) return nullptr;
  FILE* f = Open_Prefixed_File(name, "w+b", FILE_OWNER_RUN);
  if (f == nullptr) return nullptr;
  // Word 5 is the offset of block 0, right after the s index slots. Example: s = 3 gives 24 + 12 =
  // 36.
  const std::int32_t head[HEAD_WORDS] = {0, 0, source->r, source->v, source->r * source->v, 24 + 4 * source->s};
  std::fwrite(head, sizeof head[0], HEAD_WORDS, f);
  // Every slot starts at −1 until its block is appended.
  for (int j = 0; j < source->s; ++j) Write_Int(f, -1);
  // Head and slot write errors are detected together here; the stream is closed and the file stays
  // on disk.
  if (std::ferror(f)) {
    Close_Owned_File(f);
    return nullptr;
  }
  return f;
}

int Append_LkErgebnisdatei_Block(FILE* stream, int j, const XtrBlockSource* source) {
  if (stream == nullptr || source == nullptr) return 0;
  std::int32_t head[HEAD_WORDS];
  // The head is re-read from the file on each append, so the shape checks compare against what is
  // stored on disk.
  if (std::fseek(stream, 0, SEEK_SET) != 0 || std::fread(head, sizeof head[0], HEAD_WORDS, stream) != HEAD_WORDS)
    return 0;
  // The slot must lie in 0..s−1, the source's P, C and P × C must match head words 2 to 4, and the
  // block area must start after slot j (j = 2 needs at least 36).
  if (j < 0 || j >= source->s || source->r != head[2] || source->v != head[3] || source->r * source->v != head[4] ||
      static_cast<std::uint32_t>(head[5]) < static_cast<std::uint32_t>(24 + 4 * j + 4))
    return 0;
  // With no number callback the slot receives 0, so head word 0 then becomes j + 1.
  const std::int32_t v = source->number != nullptr ? source->number(j, source->user) : 0;
  if (std::fseek(stream, 24 + 4L * j, SEEK_SET) != 0 || !Write_Int(stream, v)) return 0;
  // Block j starts at D + j × P × C × 8. Example: D 36, P 4, C 6, j 2 gives 420.
  if (std::fseek(stream, head[5] + static_cast<long>(j) * head[4] * 8L, SEEK_SET) != 0) return 0;
  for (int k = 0; k < source->r; ++k) {
    const double* data = source->data != nullptr ? source->data(j, k, source->user) : nullptr;
    if (data == nullptr) return 0;
    // Writes the P rows of C doubles in order; a null row returns 0 with part of the block
    // written.
    std::fwrite(data, sizeof(double), static_cast<std::size_t>(source->v), stream);
  }
  if (std::ferror(stream)) return 0;
  if (std::fseek(stream, 0, SEEK_SET) != 0) return 0;
  // Head word 0 becomes the slot's number when that number exceeds j, else j + 1. Example: j = 0
  // with number 5 gives 5.
  return Write_Int(stream, v > j ? v : j + 1) ? 1 : 0;
}

int Write_Lastkollektiv_Results(const char* const* names, const LkResultHost* host, NwGruppe* group,
                                int (*filter)(int key)) {
  if (group == nullptr || host == nullptr) return 0;
  // Only the upper bound is clamped; a negative n makes the creation and append loops run zero
  // times.
  const int n = host->n < LK_RESULT_KINDS ? host->n : LK_RESULT_KINDS;
  FILE* files[LK_RESULT_KINDS] = {};
  // Walks all ten entries and resets each to null, so a second call closes nothing twice.
  const auto close_all = [&]() {
    for (FILE*& f : files)
      if (f != nullptr) {
        Close_Owned_File(f);
        f = nullptr;
      }
  };
  for (int i = 0; i < n; ++i) {
    // A kind without a source or a name gets no file, but its collectives are still computed.
    if (host->sources[i] == nullptr || names == nullptr || names[i] == nullptr) continue;
    files[i] = Create_LkErgebnisdatei(names[i], host->sources[i]);
    if (files[i] == nullptr) {
      close_all();
      return 0;
    }
  }
  // slot is the block index shared by every file, so block k of each kind holds the same
  // collective.
  int slot = 0;
  const bool ok = Walk(group, filter, [&](NwLastkollektiv* load_collective) {
    if (load_collective == nullptr || host->callback == nullptr) return false;
    if (!host->callback(load_collective, host->user)) return false;
    for (int i = 0; i < n; ++i)
      if (files[i] != nullptr && !Append_LkErgebnisdatei_Block(files[i], slot, host->sources[i])) return false;
    // slot advances only after the callback and every append succeeded.
    ++slot;
    return true;
  });
  close_all();
  return ok ? 1 : 0;
}

int Copy_AppResult_Row(AppResultBlock* block, int i, int second_id, void* source_object,
                       const XtrBlockSource* source, int b) {
  // On any missing argument or index out of range, nothing is written and the ids stay unchanged.
  if (block == nullptr || source == nullptr || i < 0 || i >= block->sets || b < 0 || b >= source->s) return 0;
  const int c = block->components;
  for (int k = 0; k < block->points; ++k) {
    const double* data = source->data != nullptr ? source->data(b, k, source->user) : nullptr;
    if (data == nullptr) return 0;
    // Set i holds points × C doubles starting at i × points × C. Example: points 3, C 2, i 1, k 2
    // gives offset 10.
    std::memcpy(block->set_values + (static_cast<long>(i) * block->points + k) * c, data,
                sizeof(double) * static_cast<std::size_t>(c));
  }
  // The ids are set only after all points were copied.
  block->set_ids[i].second_id = second_id;
  block->set_ids[i].source = source_object;
  return 1;
}
