// Post-view files: numbering, names, labels, heads, rows, the index file and the export keys.
#include "extremes/postview_files.h"

#include <cmath>
#include <cstring>

#include "base/allocation.h"
#include "base/qwt_param.h"
#include "extremes/nw_model.h"
#include "extremes/state_block.h"

namespace {

constexpr const char* LETTERS = "AGNXT";
constexpr int N_LETTERS = 5;
constexpr int POSTVIEW_VERSION = 200;
constexpr int VALUES_PER_LINE = 10;
constexpr double KLEIN = 1e-30;
constexpr double GROSS = 1e30;

using Zustand = extremes_state::Postview;
static_assert(extremes_state::POSTVIEW_LETTERS == N_LETTERS);

Zustand& Z() { return Extremes_State.Postview; }

int Letter_Index(char c) {
  const char* p = std::strchr(LETTERS, c);
  return c != '\0' && p != nullptr ? static_cast<int>(p - LETTERS) : -1;
}

const char* Blank(const char* t) { return t == nullptr || t[0] == '\0' ? " " : t; }

double Cut(double v) {
  if (std::fabs(v) < KLEIN) return 0.0;
  if (v > GROSS) return GROSS;
  if (v < -GROSS) return -GROSS;
  return v;
}

void Head_Fields(FILE* f, int columns, int row, int flags) {
  const int m = Z().mask;
  if (m & 1) std::fprintf(f, " %d", columns);
  if (m & 2) std::fprintf(f, " %d", row);
  if (m & 4) std::fprintf(f, " %d", flags);
  if (m != 0 && (m & POSTVIEW_FIELDS_NO_BREAK) == 0) std::fprintf(f, "\n");
}

// Writes the column fields; `value` gives the value of a column with a non-negative index.
template <typename V>
void Columns(FILE* f, const PostviewColumn* c, int n, bool breaks, V value) {
  int numbers = 0;
  bool open = false;
  for (int i = 0; i < n; ++i) {
    if (c[i].index < 0) {
      std::fprintf(f, " 0");
      open = true;
      continue;
    }
    std::fprintf(f, " %.5le", Cut(value(c[i])));
    open = true;
    if (breaks && ++numbers % VALUES_PER_LINE == 0) {
      std::fprintf(f, "\n");
      open = false;
    }
  }
  if (open) std::fprintf(f, "\n");
}

// Element (r, c) of an n × n block given with n + 1; 0 outside.
double Element(int n_plus_1, const double* block, int r, int c) {
  const int n = n_plus_1 - 1;
  if (block == nullptr || r < 0 || c < 0 || r >= n || c >= n) return 0.0;
  return block[r * n + c];
}

const char* Section_Name(int s) {
  static const char* namen[3] = {"Extremierung", "Lastkollektiv", "Lastkollektivgruppe"};
  return namen[s];
}

int Section_Of(int kind) { return kind == PVW_EXTREMIERUNG ? 0 : kind == PVW_LASTKOLLEKTIV ? 1 : kind == PVW_LKGRUPPE ? 2 : -1; }

}  // namespace

void Set_Postview_Field_Mask(int mask) { Z().mask = mask; }
int Get_Postview_Field_Mask() { return Z().mask; }

int Next_Postview_Number(char letter) {
  const int i = Letter_Index(letter);
  return i < 0 ? 0 : Z().counters[i]++;
}
void Reset_Postview_Counters() { std::memset(Z().counters, 0, sizeof Z().counters); }
void Save_Postview_Counters() { std::memcpy(Z().saved, Z().counters, sizeof Z().saved); }
void Restore_Postview_Counters() { std::memcpy(Z().counters, Z().saved, sizeof Z().counters); }

int Make_Postview_Name(char* buffer, int size, const char* prefix, int number) {
  if (buffer == nullptr || size < 1) return 0;
  if (prefix == nullptr) prefix = "";
  if (number < 0) number = 0;
  if (number >= 36 * 36 * 36) return std::snprintf(buffer, static_cast<std::size_t>(size), "%s_%d.PVW", prefix, number);
  static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return std::snprintf(buffer, static_cast<std::size_t>(size), "%s%c%c%c.PVW", prefix, digits[number / 1296],
                       digits[number / 36 % 36], digits[number % 36]);
}

int Postview_Label_Default(const void* object, int kind, int* number, const char** name, const char** second) {
  if (kind < 0 || kind > 5 || (object == nullptr && kind != PVW_GROUP_SUMMARY)) return 0;
  char (&puffer)[40] = Extremes_State.Label_Puffer;
  int n = 0;
  const char* a = "";
  const char* b = "";
  if (kind == PVW_GROUP_SUMMARY || kind == PVW_NACHWEIS) {
    a = "Zusammenfassung";
  } else {
    const auto* head = static_cast<const QWTParam*>(object);  // every object of the model starts with its head
    n = head->id;
    if (kind == PVW_INDEX) {
      std::snprintf(puffer, sizeof puffer, "Nachweis %d", n);
      a = puffer;
      b = head->name != nullptr ? head->name : "";
    } else {
      a = head->name != nullptr ? head->name : "";
    }
  }
  if (number != nullptr) *number = n;
  if (name != nullptr) *name = a;
  if (second != nullptr) *second = b;
  return 1;
}

int Write_Postview_Head(FILE* f, const void* object, int kind, PostviewLabel label) {
  if (f == nullptr) return 0;
  int n = 0;
  const char* a = nullptr;
  const char* b = nullptr;
  if (!(label != nullptr ? label : Postview_Label_Default)(object, kind, &n, &a, &b)) return 0;
  std::fprintf(f, "%s %d\n\xAE%d\xAF\n\xAE%s\xAF\n", "POSTVIEW", POSTVIEW_VERSION, n, Blank(a));
  if (b != nullptr) std::fprintf(f, "\xAE%s\xAF\n", Blank(b));
  return std::ferror(f);
}

void Write_Postview_Plain_Row(FILE* f, int row, int flags, const PostviewColumn* c, int n, const double* base,
                              const double* check) {
  if (f == nullptr) return;
  Head_Fields(f, n, row, flags);
  if (n <= 0 || c == nullptr) return;
  Columns(f, c, n, (Z().mask & POSTVIEW_FIELDS_NO_BREAK) == 0, [&](const PostviewColumn& k) {
    if (k.kind == 0) return base != nullptr ? base[k.index] : 0.0;
    if (k.kind == 1) return check != nullptr ? check[k.index] : 0.0;
    return 0.0;
  });
}

void Write_Postview_Extreme_Row(FILE* f, int row, int flags, const PostviewColumn* c, int n, int nb_min,
                                const double* base_min, int nb_max, const double* base_max, int nc_min,
                                const double* check_min, int nc_max, const double* check_max) {
  if (f == nullptr) return;
  Head_Fields(f, n, row, flags);
  if (n <= 0 || c == nullptr) return;
  const int groesse[4] = {nb_min, nb_max, nc_min, nc_max};
  const double* bloecke[4] = {base_min, base_max, check_min, check_max};
  Columns(f, c, n, (Z().mask & POSTVIEW_FIELDS_NO_BREAK) == 0, [&](const PostviewColumn& k) {
    if (k.kind >= 2 && k.kind <= 5) return Element(groesse[k.kind - 2], bloecke[k.kind - 2], k.index, k.index);
    if (k.kind >= 9 && k.kind <= 12)
      return Element(groesse[k.kind - 9], bloecke[k.kind - 9], k.index & 0xFFFF, k.index >> 16);
    return 0.0;
  });
}

void Write_Postview_Group_Row(FILE* f, int row, int flags, const PostviewColumn* c, int n, const double* group) {
  if (f == nullptr) return;
  Head_Fields(f, n, row, flags);
  for (int i = 0; c != nullptr && i < n; ++i) {
    if (c[i].index < 0) std::fprintf(f, " 0");
    else std::fprintf(f, " %.5le", Cut(group != nullptr ? group[c[i].index] : 0.0));
  }
  std::fprintf(f, "\n");
}

void Write_Postview_Node_Row(FILE* f, const PostviewColumn* c, int n, int n_min, const double* min, int n_max,
                             const double* max) {
  if (f == nullptr || c == nullptr || n <= 0) return;
  Columns(f, c, n, true, [&](const PostviewColumn& k) {
    if (k.kind == 2) return Element(n_min, min, k.index, k.index);
    if (k.kind == 3) return Element(n_max, max, k.index, k.index);
    return 0.0;
  });
}

int Postview_Index_Open(FILE* f, int number, const char* name, const char* second) {
  if (f == nullptr) return 0;
  for (bool& s : Z().sections) s = false;
  std::fprintf(f, "%s %d\n0\n%d \xAE%s\xAF \xAE%s\xAF\n", "POSTVIEW", POSTVIEW_VERSION, number, Blank(name), Blank(second));
  return std::ferror(f) ? 0 : 1;
}

void Postview_Index_Entry(FILE* f, int kind, int section_number, const char* file_name) {
  const int s = Section_Of(kind);
  if (f == nullptr || s < 0) return;
  bool* offen = Z().sections;
  if (!offen[s]) {
    for (int k = 0; k < 3; ++k)
      if (k != s && offen[k]) {
        std::fprintf(f, "-1\n");
        offen[k] = false;
      }
    std::fprintf(f, "1\n%d \xAE%s\xAF\n", section_number, Section_Name(s));
    offen[s] = true;
  }
  std::fprintf(f, "0 \xAE%s\xAF\n", Blank(file_name));
}

void Postview_Index_Close_Sections(FILE* f) {
  for (bool& s : Z().sections) {
    if (s && f != nullptr) std::fprintf(f, "-1\n");
    s = false;
  }
}

void Postview_Index_Summary(FILE* f, int section_number, const char* file_name) {
  if (f == nullptr) return;
  std::fprintf(f, "1\n%d \xAEZusammenfassung Nachweis\xAF\n0 \xAE%s\xAF\n-1\n", section_number, Blank(file_name));
}

void Postview_Index_End(FILE* f) {
  if (f == nullptr) return;
  Postview_Index_Close_Sections(f);
  std::fprintf(f, "-1\n");
}

int Record_Export_Key(int a, int b, int c, int check_duplicates) {
  Zustand& z = Z();
  if (check_duplicates)
    for (int i = 0; i < z.n_keys; ++i)
      if (z.keys[3 * i] == a && z.keys[3 * i + 1] == b && z.keys[3 * i + 2] == c) return 1;
  if (z.n_keys == z.cap_keys) {
    void* p = QWTRealloc(__FILE__, __LINE__, "null", z.keys, sizeof(int) * 3 * static_cast<std::size_t>(z.cap_keys + 10));
    if (p == nullptr) return 0;
    z.keys = static_cast<int*>(p);
    z.cap_keys += 10;
  }
  z.keys[3 * z.n_keys] = a;
  z.keys[3 * z.n_keys + 1] = b;
  z.keys[3 * z.n_keys + 2] = c;
  ++z.n_keys;
  return 1;
}

int Count_Export_Keys() { return Z().n_keys; }
const int* Get_Export_Key(int i) { return i >= 0 && i < Z().n_keys ? Z().keys + 3 * i : nullptr; }

void Reset_Export_Keys() {
  Zustand& z = Z();
  QWTFree(__FILE__, __LINE__, "null", z.keys);
  z.keys = nullptr;
  z.n_keys = z.cap_keys = 0;
}
