// Reader of the design information files.
#include "extremes/xtr_info.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>

#include "extremes/run_file_seal.h"
#include "extremes/state_block.h"

namespace {

struct Leser {
  const std::string& b;
  std::size_t pos;
  std::size_t ende;
  bool Int(int* v) {
    if (ende - pos < 4) return false;
    std::uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + k])) << (8 * k);
    pos += 4;
    *v = static_cast<int>(u);
    return true;
  }
  bool Float(float* v) {
    int i = 0;
    if (!Int(&i)) return false;
    std::memcpy(v, &i, sizeof *v);
    return true;
  }
  bool Bytes(std::vector<unsigned char>& out, int n) {
    if (n < 0 || ende - pos < static_cast<std::size_t>(n)) return false;
    out.assign(b.begin() + static_cast<std::ptrdiff_t>(pos), b.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += static_cast<std::size_t>(n);
    return true;
  }
};

int& Werte_Knoten() { return Extremes_State.Werte_Knoten; }

// Records, pairs and number lookup of one part; false on a short read.
bool Teil_Lesen(Leser& l, XtrTeil& t, int n, int extra, bool absolut) {
  const std::size_t m = static_cast<std::size_t>(t.werte_je_satz);
  const std::size_t un = static_cast<std::size_t>(n);
  // Every record holds its number, its values and, in the extra-data form, the length of its
  // block: a count that the bytes left cannot hold is refused before anything is allocated.
  const std::size_t satz_bytes = 4 * (1 + m) + (extra != 0 ? 4 : 0);
  if (un > (l.ende - l.pos) / satz_bytes) return false;
  t.satz_nummer.assign(un, 0);
  t.index.assign(un, -1);
  t.werte.assign(un * m, 0.0F);
  t.zusatz.assign(un, {});
  t.liste.assign(un, -1);
  t.liste_ordnung.assign(un, -1);
  t.export_nr.assign(un, -1);
  t.export_ordnung.assign(un, -1);
  std::vector<int> gesammelt;
  int letzte = -1;
  for (int i = 0; i < n; ++i) {
    int v = 0;
    if (!l.Int(&v)) return false;
    t.satz_nummer[static_cast<std::size_t>(i)] = v;
    const int a = absolut ? std::abs(v) : v;
    t.index[static_cast<std::size_t>(i)] = a;
    if ((i == 0 || a != letzte) && static_cast<int>(gesammelt.size()) < t.kapazitaet) gesammelt.push_back(a);
    letzte = a;
    for (std::size_t k = 0; k < m; ++k)
      if (!l.Float(&t.werte[static_cast<std::size_t>(i) * m + k])) return false;
    t.anzahl = i + 1;
    if (extra != 0) {
      int laenge = 0;
      if (!l.Int(&laenge)) return false;
      if (laenge > 0 && !l.Bytes(t.zusatz[static_cast<std::size_t>(i)], laenge)) return false;
    }
  }
  int c = 0;
  if (!l.Int(&c) || c < 0) return false;
  for (int k = 0; k < c; ++k) {
    int satz = 0, nummer = 0;
    if (!l.Int(&satz) || !l.Int(&nummer)) return false;
    if (satz < 0 || satz >= n) continue;
    const auto s = static_cast<std::size_t>(satz);
    if (nummer & XTR_EXPORT_BIT) {
      t.export_nr[s] = nummer & ~XTR_EXPORT_BIT;
      t.export_ordnung[s] = k;
      ++t.export_paare;
    } else {
      t.liste[s] = nummer;
      t.liste_ordnung[s] = k;
      ++t.liste_paare;
    }
  }
  // Sorted number list with the collection positions travelling along.
  std::vector<int> ordnung(gesammelt.size());
  std::iota(ordnung.begin(), ordnung.end(), 0);
  std::stable_sort(ordnung.begin(), ordnung.end(), [&](int x, int y) { return gesammelt[x] < gesammelt[y]; });
  t.nummern.clear();
  t.positionen.clear();
  for (int o : ordnung) {
    t.nummern.push_back(gesammelt[static_cast<std::size_t>(o)]);
    t.positionen.push_back(o);
  }
  for (int& idx : t.index) {
    const auto it = std::lower_bound(t.nummern.begin(), t.nummern.end(), idx);
    idx = it != t.nummern.end() && *it == idx ? static_cast<int>(it - t.nummern.begin()) : -1;
  }
  return true;
}

void Leeren(XtrTeil& t) {
  const int m = t.werte_je_satz;
  t = XtrTeil{};
  t.werte_je_satz = m;
}

}  // namespace

XtrInfo& Xtr_Info() { return Extremes_State.Xtr_Info; }

void Set_Xtr_Values_Per_Point(int m) { Xtr_Info().punkte.werte_je_satz = m < 0 ? 0 : m; }
void Set_Xtr_Values_Per_Node(int m) { Werte_Knoten() = m < 0 ? 0 : m; }
int Xtr_Point_Count() { return Xtr_Info().punkte.anzahl; }
int Xtr_Values_Per_Point() { return Xtr_Info().punkte.werte_je_satz; }

void Free_Xtr_Arrays() {
  Leeren(Xtr_Info().punkte);
  Leeren(Xtr_Info().knoten);
}

int Read_Xtr_File(FILE* stream, const char* name) {
  XtrInfo& x = Xtr_Info();
  x.punkt_cursor = 0;
  x.knoten_cursor = 0;
  x.knoten.werte_je_satz = Werte_Knoten();
  if (stream == nullptr) return 0;
  std::string bytes;
  char puffer[4096];
  std::size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, stream)) > 0) bytes.append(puffer, n);
  std::size_t laenge = 0;
  const RunFileSeal seal = std::ferror(stream) ? SEAL_DAMAGED : Check_Binary_Seal(bytes, &laenge);
  if (seal != SEAL_OK) {
    Report_Refused_Run_File(name != nullptr ? name : "*.XTR", seal);
    return 0;
  }
  Leser l{bytes, 0, laenge};
  int f = 0, punkte = 0, b = 0, knoten = 0;
  if (!l.Int(&f)) return 0;
  int extra = 0, a = f;
  if (f & XTR_EXTRA_BIT) {
    extra = f & ~XTR_EXTRA_BIT;
    if (!l.Int(&a)) return 0;
  }
  if (!l.Int(&punkte) || !l.Int(&b) || !l.Int(&knoten) || punkte < 0 || knoten < 0) return 0;
  x.punkte.kapazitaet = a > 0 ? a : 0;
  x.knoten.kapazitaet = b > 0 ? b : 0;
  if (punkte > 0 && !Teil_Lesen(l, x.punkte, punkte, extra, true)) return 0;
  if (knoten > 0 && !Teil_Lesen(l, x.knoten, knoten, extra, false)) return 0;
  if (punkte == 0 && knoten == 0 && l.pos < laenge) {
    // The writer puts its pair count (and pairs) even behind an empty point list.
    int c = 0, a_ = 0, b_ = 0;
    if (!l.Int(&c) || c < 0) return 0;
    for (int k = 0; k < c; ++k)
      if (!l.Int(&a_) || !l.Int(&b_)) return 0;
  }
  // Every byte before the seal belongs to the file's content.
  return l.pos == laenge ? 1 : 0;
}
