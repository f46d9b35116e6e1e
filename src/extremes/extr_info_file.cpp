// Binary form of a provenance table, the point records of the point-by-point pass. Object
// references are written as 32-bit handles of a process-wide register (0 for null), because
// a pointer does not fit into the record's 4-byte word; the file is only read back within the
// run that wrote it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "base/allocation.h"
#include "extremes/nachweis_messages.h"
#include "extremes/extr_info.h"
#include "extremes/state_block.h"

namespace {

std::vector<const void*>& Handle_Objects() { return Extremes_State.Handle_Objects; }
std::unordered_map<const void*, std::uint32_t>& Handle_Index() { return Extremes_State.Handle_Index; }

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

// Bytes of one cell in the file: count, first, last, a table word.
constexpr std::uint64_t CELL_BYTES = 4 * 4;
// Bytes of one record in the file: kind, a, b, object word, next.
constexpr std::uint64_t RECORD_BYTES = 5 * 4;

// The words of the binary form are copied byte for byte (native byte order), so that a whole
// table goes to the stream in one write and comes back in a few reads.
template <typename T>
unsigned char* Put_Word(unsigned char* out, T value) {
  static_assert(sizeof(T) == 4);
  std::memcpy(out, &value, 4);
  return out + 4;
}
template <typename T>
const unsigned char* Get_Word(const unsigned char* in, T* value) {
  static_assert(sizeof(T) == 4);
  std::memcpy(value, in, 4);
  return in + 4;
}

bool Read_Bytes(ExtrInfoByteSource* source, std::vector<unsigned char>* buffer, std::size_t n) {
  buffer->resize(n);
  return n == 0 || source->Read(buffer->data(), n) == n;
}

void Refuse_Count(int m, long rest) {
  Put_Nachweis_Message("Read_ExtrInfoTable: Anzahl %d passt nicht in die %ld Bytes der Datei", m, rest);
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

bool Read_Body(ExtrInfoByteSource* source, ExtrInfoTable* table) {
  std::vector<unsigned char> bytes;
  std::int32_t n = 0;
  if (!Read_Bytes(source, &bytes, 4)) return false;
  Get_Word(bytes.data(), &n);
  if (n != Cell_Count(table)) return false;
  if (!Read_Bytes(source, &bytes, static_cast<std::size_t>(n) * CELL_BYTES + 4)) return false;
  const unsigned char* in = bytes.data();
  for (int c = 0; c < n; ++c) {
    std::int32_t count = 0, first = 0, last = 0, table_word = 0;
    in = Get_Word(Get_Word(Get_Word(Get_Word(in, &count), &first), &last), &table_word);
    table->cells[c] = ExtrInfoCell{count, first, last, table};
  }
  std::int32_t m = 0;
  Get_Word(in, &m);
  if (m < 0) return false;
  const std::uint64_t record_bytes = static_cast<std::uint64_t>(m) * RECORD_BYTES;
  if (m > table->capacity) {
    // The declared count cannot exceed what the rest of the file holds: a damaged count is
    // refused before any store is allocated for it.
    const long rest = source->Rest();
    if (rest >= 0 && record_bytes > static_cast<std::uint64_t>(rest)) {
      Refuse_Count(m, rest);
      return false;
    }
    if (static_cast<std::uint64_t>(m) * sizeof(ExtrInfoRecord) > SIZE_MAX / 2) return false;
    auto* grown = static_cast<ExtrInfoRecord*>(QWTRealloc(
        __FILE__, __LINE__, "null", table->records, static_cast<std::size_t>(m) * sizeof(ExtrInfoRecord)));
    if (grown == nullptr) return false;
    table->records = grown;
    table->capacity = m;
  }
  // The store already holds m records, so the bytes read for them are bounded by memory the
  // table has; a file that ends before them is refused with the same message as above.
  bytes.resize(static_cast<std::size_t>(record_bytes));
  const std::size_t got = record_bytes > 0 ? source->Read(bytes.data(), bytes.size()) : 0;
  if (got != bytes.size()) {
    const long after = source->Rest();
    if (after >= 0) Refuse_Count(m, static_cast<long>(got) + after);
    return false;
  }
  in = bytes.data();
  for (int k = 0; k < m; ++k) {
    std::int32_t kind = 0, next = 0;
    float a = 0.0F, b = 0.0F;
    std::uint32_t handle = 0;
    const void* object = nullptr;
    in = Get_Word(Get_Word(Get_Word(Get_Word(Get_Word(in, &kind), &a), &b), &handle), &next);
    if (!Object_Of(handle, &object)) return false;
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

int Append_ExtrInfoTable_Bytes(const ExtrInfoTable* table, std::vector<unsigned char>* bytes) {
  if (table == nullptr || table->cells == nullptr || bytes == nullptr) return 0;
  const int n = Cell_Count(table);
  const std::size_t start = bytes->size();
  bytes->resize(start + 4 + static_cast<std::size_t>(n) * CELL_BYTES + 4 +
                static_cast<std::size_t>(table->capacity) * RECORD_BYTES);
  unsigned char* out = Put_Word(bytes->data() + start, static_cast<std::int32_t>(n));
  for (int c = 0; c < n; ++c) {
    const ExtrInfoCell& cell = table->cells[c];
    out = Put_Word(Put_Word(Put_Word(Put_Word(out, cell.count), cell.first), cell.last), std::int32_t{0});
  }
  out = Put_Word(out, static_cast<std::int32_t>(table->capacity));
  for (int k = 0; k < table->capacity; ++k) {
    const ExtrInfoRecord& r = table->records[k];
    out = Put_Word(Put_Word(Put_Word(Put_Word(Put_Word(out, r.kind), r.a), r.b), Handle_Of(r.object)), r.next);
  }
  return 1;
}

int Write_ExtrInfoTable(FILE* file, const ExtrInfoTable* table) {
  if (file == nullptr) return 0;
  std::vector<unsigned char> bytes;
  if (!Append_ExtrInfoTable_Bytes(table, &bytes)) return 0;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return ok && !std::ferror(file) ? 1 : 0;
}

int Read_ExtrInfoTable_From(ExtrInfoByteSource* source, ExtrInfoTable* table) {
  if (source == nullptr || !Reset_ExtrInfoTable(table)) return 0;
  if (Read_Body(source, table)) return 1;
  Reset_ExtrInfoTable(table);
  return 0;
}

std::size_t ExtrInfoStreamSource::Read(void* to, std::size_t n) { return std::fread(to, 1, n, file_); }

long ExtrInfoStreamSource::Rest() {
  if (std::ferror(file_)) return -1;
  const long pos = std::ftell(file_);
  if (pos < 0 || std::fseek(file_, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file_);
  if (std::fseek(file_, pos, SEEK_SET) != 0 || end < pos) return -1;
  return end - pos;
}

int Read_ExtrInfoTable(FILE* file, ExtrInfoTable* table) {
  if (file == nullptr) return 0;
  ExtrInfoStreamSource source(file);
  return Read_ExtrInfoTable_From(&source, table);
}
