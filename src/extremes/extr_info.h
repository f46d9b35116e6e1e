// Provenance of extreme values: per result point and component a MIN and a MAX list of
// references (load cases, actions, load collectives, groups, extremisations, design checks
// with their factors) that produced the value, and per point a few lists for plain values.
//
// The lists of one table live in one growing record store with a free list, so appending does
// not allocate per reference: the store grows in steps of 2 × points + 100 records, and a
// reset returns every record at once. A cell is one list {count, first, last, table}; the
// cells stand point by point, `cells_per_point` = 2 × pairs + singles each (the MIN cells of
// the pairs, then their MAX cells, then the singles), followed by one spare cell that holds
// the free list.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

struct NwNachweis;
struct NwExtremierung;
struct NwLastkollektiv;
struct NwLkGruppe;
struct ExtrInfoTable;

// Kinds of a reference (bits).
inline constexpr int EXTRINFO_UNFAVOURABLE = 0x1;    // with a load case: the first factor of a kernel call
inline constexpr int EXTRINFO_LEADING = 0x2;         // with a load case: of the leading action
inline constexpr int EXTRINFO_LASTKOLLEKTIV_TERM = 0x1000;
inline constexpr int EXTRINFO_LASTFALL = 0x2000;
inline constexpr int EXTRINFO_EINWIRKUNG = 0x4000;
inline constexpr int EXTRINFO_NACHWEIS = 0x8000;
inline constexpr int EXTRINFO_EXTREMIERUNG = 0x10000;     // a = component, b = side
inline constexpr int EXTRINFO_LASTKOLLEKTIV = 0x20000;    // heading
inline constexpr int EXTRINFO_LKGRUPPE = 0x40000;         // a = component or position, b = side
inline constexpr int EXTRINFO_NO_HEADINGS = 0x8000000;    // with a source: no collective/group headings
inline constexpr int EXTRINFO_COPY = 0x10000000;          // object: a cell to copy
inline constexpr int EXTRINFO_SOURCE = 0x20000000;        // object: an ExtrInfoSource
inline constexpr int EXTRINFO_WITH_ENTRIES = 0x40000000;  // with a source: list the collective's entries

// Options of the text form: leave out headings, or add component and side.
inline constexpr int EXTRINFO_HIDE_CHECK = 0x1;
inline constexpr int EXTRINFO_HIDE_EXTREMIERUNG = 0x2;
inline constexpr int EXTRINFO_HIDE_LASTKOLLEKTIV = 0x4;
inline constexpr int EXTRINFO_SHOW_COMPONENT = 0x8;
inline constexpr int EXTRINFO_HIDE_LKGRUPPE = 0x10;

struct ExtrInfoCell {
  int count;  // records in the list (0 empty)
  int first;  // -1 when empty
  int last;
  ExtrInfoTable* table;
};

// A reference as handed to the append operations.
struct ExtrInfoRef {
  int kind;
  float a, b;  // factors of a term (contribution a·b), or component and side of a heading
  const void* object;
};

// A stored reference.
struct ExtrInfoRecord {
  int kind;
  float a, b;
  const void* object;
  int next;  // -1 at the end of the list
};

// The described source of an EXTRINFO_SOURCE reference; every member may be null.
struct ExtrInfoSource {
  const ExtrInfoCell* cell;  // appended (times the reference's a) after the headings
  int component;
  int side;
  const NwLastkollektiv* load_collective;
  const NwExtremierung* extremisation;
  const NwLkGruppe* lk_group;
  const NwNachweis* check;
};

struct ExtrInfoTable {
  int points;
  int pairs;    // components with a MIN and a MAX cell
  int singles;  // plain cells per point
  int cells_per_point;
  int longest;   // longest list since the last reset
  int capacity;  // records allocated
  ExtrInfoCell* cells;  // points × cells_per_point + 1 (the free list)
  ExtrInfoRecord* records;
};

// A new table (negative counts count as 0; every cell empty); null when out of memory.
ExtrInfoTable* Create_ExtrInfoTable(int points, int pairs, int singles);
// The same in a record the caller owns (its old contents are not freed); 1, 0 out of memory
// or a null table (the record is then empty).
int Init_ExtrInfoTable(int points, int pairs, int singles, ExtrInfoTable* table);
// Frees cells and records and leaves an empty record.
void Release_ExtrInfoTable(ExtrInfoTable* table);
// Also frees the record.
void Free_ExtrInfoTable(ExtrInfoTable* table);
// Every cell empty, `longest` 0, every record free (chained 0 → 1 → … → capacity - 1); 1, 0
// without a table.
int Reset_ExtrInfoTable(ExtrInfoTable* table);

// The cell of point, component and side (0 MIN, 1 MAX), or null outside the ranges.
ExtrInfoCell* Get_ExtrInfo_PairCell(ExtrInfoTable* table, int point, int component, int side);
// Single cell j of the point, or null.
ExtrInfoCell* Get_ExtrInfo_Cell(ExtrInfoTable* table, int point, int j);

// Appends the reference at the end of the cell's list: a plain one as it is, a copy reference
// as the named cell's records with their a times the copy's a, a source description as its
// headings and terms. 1, or 0 for a null argument, a cell without a table, a broken list or
// out of memory (the cell then keeps what it had).
int Append_ExtrInfo_Reference(const ExtrInfoRef* reference, ExtrInfoCell* cell);
// Empties the cell, then appends.
int Set_ExtrInfo_Cell_Reference(const ExtrInfoRef* reference, ExtrInfoCell* cell);
// Appends a copy of every record of the source list, in order, with a times x.
int Copy_ExtrInfo_Cell(const ExtrInfoCell* source, ExtrInfoCell* cell, float x);
// Empties the cell first (a cell set from itself is scaled in place).
int Set_ExtrInfo_Cell_Copy(const ExtrInfoCell* source, ExtrInfoCell* cell, float x);
// The reference first, then the cell's old list behind it.
int Wrap_ExtrInfo_Cell(const ExtrInfoRef* reference, ExtrInfoCell* cell);
// Appends a source description of these objects (kind with EXTRINFO_SOURCE set and
// EXTRINFO_COPY cleared).
int Set_ExtrInfo_Reference(const NwNachweis* check, const NwExtremierung* extremisation,
                           const NwLastkollektiv* load_collective, const NwLkGruppe* lk_group,
                           int component, int side, int kind, float a, float b, ExtrInfoCell* cell);

// Binary form (native byte order): int32 n = points × cells_per_point + 1; n cells of 16 bytes
// (count, first, last, a table word); int32 m = capacity; m records of 20 bytes (kind, a, b as
// float32, an object word, next). Object words are handles valid within this process only.
// 1 ok, 0 on a null argument or a write error.
int Write_ExtrInfoTable(FILE* file, const ExtrInfoTable* table);
// Resets the table, requires the file's cell count to equal its own, reads cells and records
// (growing the store to m when smaller; records beyond m go to the free list). 1 ok; 0 on a
// short or inconsistent file or out of memory (the table is then reset). A count m that the
// rest of the file cannot hold is refused before anything is allocated, with a message
// through Put_Nachweis_Message.
int Read_ExtrInfoTable(FILE* file, ExtrInfoTable* table);
// The bytes of the binary form as a reader takes them: from a stream (Read_ExtrInfoTable), or
// from a block the caller reads in large pieces (the point-by-point pass).
class ExtrInfoByteSource {
 public:
  virtual ~ExtrInfoByteSource() = default;
  // Copies up to n bytes to `to` and returns how many (fewer only at the end or on an error).
  virtual std::size_t Read(void* to, std::size_t n) = 0;
  // Bytes from the current position to the end; -1 when the source cannot tell.
  virtual long Rest() = 0;
};
// A stream as such a source; its rest is measured by seeking to the end and back, so it is
// asked only where a count must be checked against the file.
class ExtrInfoStreamSource final : public ExtrInfoByteSource {
 public:
  explicit ExtrInfoStreamSource(FILE* file) : file_(file) {}
  std::size_t Read(void* to, std::size_t n) override;
  // -1 also after a read error.
  long Rest() override;

 private:
  FILE* file_;
};
// Read_ExtrInfoTable from any source of bytes, with the same checks and results.
int Read_ExtrInfoTable_From(ExtrInfoByteSource* source, ExtrInfoTable* table);
// Appends the bytes Write_ExtrInfoTable writes for the table; 0 for a null argument.
int Append_ExtrInfoTable_Bytes(const ExtrInfoTable* table, std::vector<unsigned char>* bytes);
// Forgets the object handles of the binary form (at the start of a run).
void Reset_ExtrInfo_Object_Handles();

// Text form of the cell's list into the buffer, e.g. "Nw1:Ex2:1.35*Lf3+0.7*1.5*Lf4"; options
// leave out headings or add component names (`component_names[k]` names component k). A text
// that does not fit ends in up to three '.'. Returns the characters written, -1 for a null
// buffer or cell, a size below 1 or a broken list.
int Format_ExtrInfo(char* buffer, int size, const ExtrInfoCell* cell, int options,
                    const char* const* component_names);
// Prints the text form: the prefix, then the text cut into lines of `width` (the first) and
// `continuation_width` characters before the last '+' that fits (at the width when none),
// each cut line padded to its width with `pad` (0: no padding) and the next one opened by
// "\n" and the continuation prefix. Without a continuation width the rest is dropped; a first
// width below 1 starts the text on a continuation line. An empty text prints nothing.
// 1 ok, 0 on a null file, a broken list or a write error.
int Print_ExtrInfo(FILE* file, const ExtrInfoCell* cell, int options, const char* prefix, int width,
                   const char* continuation_prefix, int continuation_width, int pad,
                   const char* const* component_names);
