// Binary form of a provenance table, the point records of the point-by-point pass. Object
// references are written as 32-bit handles of a process-wide register (0 for null), because
// a pointer does not fit into the record's 4-byte word; the file is only read back within the
// run that wrote it.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/allocation.h"
#include "extremes/nachweis_messages.h"
#include "extremes/extr_info.h"

namespace {

std::vector<const void*>& Handle_Objects() {
  static std::vector<const void*> objects;
  return objects;
}
std::unordered_map<const void*, std::uint32_t>& Handle_Index() {
  static std::unordered_map<const void*, std::uint32_t> index;
  return index;
}

std::uint32_t Handle_Of(const void* object) {
  if (object == nullptr) return 0;
  auto& index = Handle_Index();
  auto found = index.find(object);
  if (found != index.end()) return found->second;
  Handle_Objects().push_back(object);
  const auto handle = static_cast<std::uint32_t>(Handle_Objects().size());
  index.emplace(object, handle);
  return handle;
}

bool Object_Of(std::uint32_t handle, const void** object) {
  if (handle == 0) {
    *object = nullptr;
    return true;
  }
  if (handle > Handle_Objects().size()) return false;
  *object = Handle_Objects()[handle - 1];
  return true;
}

bool Put(FILE* file, std::int32_t value) { return std::fwrite(&value, sizeof value, 1, file) == 1; }
bool Put(FILE* file, float value) { return std::fwrite(&value, sizeof value, 1, file) == 1; }
bool Get(FILE* file, std::int32_t* value) { return std::fread(value, sizeof *value, 1, file) == 1; }
bool Get(FILE* file, float* value) { return std::fread(value, sizeof *value, 1, file) == 1; }

// Bytes of one record in the file: kind, a, b, object word, next.
constexpr std::uint64_t RECORD_BYTES = 5 * 4;

// Bytes from the current position to the end of the file; -1 when the stream cannot tell.
long Rest_Bytes(FILE* file) {
  const long pos = std::ftell(file);
  if (pos < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  if (std::fseek(file, pos, SEEK_SET) != 0 || end < pos) return -1;
  return end - pos;
}

int Cell_Count(const ExtrInfoTable* table) { return table->points * table->cells_per_point + 1; }

// True when every list (the free list included) walks `count` records within 0 .. m - 1 and
// ends at `last`, and no record is in two lists.
bool Consistent(const ExtrInfoTable* table, int m) {
  std::vector<char> used(static_cast<std::size_t>(m), 0);
  for (int c = 0; c < Cell_Count(table); ++c) {
    const ExtrInfoCell& cell = table->cells[c];
    if (cell.count < 0) return false;
    if (cell.count == 0) {
      if (cell.first != -1 || cell.last != -1) return false;
      continue;
    }
    int index = cell.first;
    for (int k = 0; k < cell.count; ++k) {
      if (index < 0 || index >= m || used[index]) return false;
      used[index] = 1;
      if (k == cell.count - 1) {
        if (index != cell.last || table->records[index].next != -1) return false;
      } else {
        index = table->records[index].next;
      }
    }
  }
  return true;
}

bool Read_Body(FILE* file, ExtrInfoTable* table) {
  std::int32_t n = 0;
  if (!Get(file, &n) || n != Cell_Count(table)) return false;
  for (int c = 0; c < n; ++c) {
    std::int32_t count = 0, first = 0, last = 0, table_word = 0;
    if (!Get(file, &count) || !Get(file, &first) || !Get(file, &last) || !Get(file, &table_word))
      return false;
    table->cells[c] = ExtrInfoCell{count, first, last, table};
  }
  std::int32_t m = 0;
  if (!Get(file, &m) || m < 0) return false;
  // The declared count cannot exceed what the rest of the file holds: a damaged count is
  // refused before any store is allocated for it.
  const long rest = Rest_Bytes(file);
  if (rest >= 0 && static_cast<std::uint64_t>(m) * RECORD_BYTES > static_cast<std::uint64_t>(rest)) {
    Put_Nachweis_Message("Read_ExtrInfoTable: Anzahl %d passt nicht in die %ld Bytes der Datei", m, rest);
    return false;
  }
  if (m > table->capacity) {
    if (static_cast<std::uint64_t>(m) * sizeof(ExtrInfoRecord) > SIZE_MAX / 2) return false;
    auto* grown = static_cast<ExtrInfoRecord*>(QWTRealloc(
        __FILE__, __LINE__, "null", table->records, static_cast<std::size_t>(m) * sizeof(ExtrInfoRecord)));
    if (grown == nullptr) return false;
    table->records = grown;
    table->capacity = m;
  }
  for (int k = 0; k < m; ++k) {
    std::int32_t kind = 0, next = 0;
    float a = 0.0F, b = 0.0F;
    std::uint32_t handle = 0;
    const void* object = nullptr;
    if (!Get(file, &kind) || !Get(file, &a) || !Get(file, &b) ||
        std::fread(&handle, sizeof handle, 1, file) != 1 || !Get(file, &next) || !Object_Of(handle, &object))
      return false;
    table->records[k] = ExtrInfoRecord{kind, a, b, object, next};
  }
  if (!Consistent(table, m)) return false;
  // Records beyond the file's store join the free list.
  ExtrInfoCell* free_list = &table->cells[n - 1];
  for (int k = m; k < table->capacity; ++k) {
    table->records[k].next = -1;
    if (free_list->count == 0)
      free_list->first = k;
    else
      table->records[free_list->last].next = k;
    free_list->last = k;
    ++free_list->count;
  }
  table->longest = 0;
  for (int c = 0; c < n - 1; ++c) table->longest = std::max(table->longest, table->cells[c].count);
  return true;
}

}  // namespace

void Reset_ExtrInfo_Object_Handles() {
  Handle_Objects().clear();
  Handle_Index().clear();
}

int Write_ExtrInfoTable(FILE* file, const ExtrInfoTable* table) {
  if (file == nullptr || table == nullptr || table->cells == nullptr) return 0;
  const int n = Cell_Count(table);
  bool ok = Put(file, static_cast<std::int32_t>(n));
  for (int c = 0; ok && c < n; ++c) {
    const ExtrInfoCell& cell = table->cells[c];
    ok = Put(file, cell.count) && Put(file, cell.first) && Put(file, cell.last) && Put(file, std::int32_t{0});
  }
  ok = ok && Put(file, static_cast<std::int32_t>(table->capacity));
  for (int k = 0; ok && k < table->capacity; ++k) {
    const ExtrInfoRecord& r = table->records[k];
    const std::uint32_t handle = Handle_Of(r.object);
    ok = Put(file, r.kind) && Put(file, r.a) && Put(file, r.b) &&
         std::fwrite(&handle, sizeof handle, 1, file) == 1 && Put(file, r.next);
  }
  return ok && !std::ferror(file) ? 1 : 0;
}

int Read_ExtrInfoTable(FILE* file, ExtrInfoTable* table) {
  if (file == nullptr || !Reset_ExtrInfoTable(table)) return 0;
  if (Read_Body(file, table)) return 1;
  Reset_ExtrInfoTable(table);
  return 0;
}
