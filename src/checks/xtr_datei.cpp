// Design information files of a beam run and the result blocks from the analysis's tables.
#include "checks/xtr_datei.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory_run_files.h"
#include "base/working_files.h"
#include "extremes/app_result_block.h"
#include "extremes/nw_model.h"
#include "extremes/run_file_seal.h"
#include "qwt/message_log.h"

namespace {

void Int32(std::string& b, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((u >> (8 * k)) & 0xFFU));
}

void Float32(std::string& b, double v) {
  const float f = static_cast<float>(v);
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  Int32(b, static_cast<std::int32_t>(u));
}

bool Inhalt(const XtrKeyDescriptor& d, std::string& b) {
  if (d.n < 0 || d.m < 0 || d.p < 0 || (d.n > 0 && d.row == nullptr) || (d.p > 0 && d.pair == nullptr)) return false;
  Int32(b, d.first);
  Int32(b, d.n);
  Int32(b, 0);
  Int32(b, 0);
  std::vector<double> werte(static_cast<std::size_t>(d.m));
  for (int i = 0; i < d.n; ++i) {
    int key = 0;
    std::fill(werte.begin(), werte.end(), 0.0);
    if (!d.row(i, &key, werte.data(), d.user)) return false;
    Int32(b, key);
    for (double w : werte) Float32(b, w);
  }
  Int32(b, d.p);
  for (int i = 0; i < d.p; ++i) {
    int a = 0, c = 0;
    if (!d.pair(i, &a, &c, d.user)) return false;
    Int32(b, a);
    Int32(b, c);
  }
  return true;
}

}  // namespace

int Write_Xtr_File(const char* name, const XtrKeyDescriptor* desc) {
  if (name == nullptr) return 0;
  // A file of an earlier run must never be read as this run's.
  Remove_Memory_Run_File(name);
  std::string bytes;
  bool ok = desc != nullptr && Inhalt(*desc, bytes);
  if (ok) {
    Append_Binary_Seal(bytes);
    FILE* f = Open_Memory_Run_File(name, "wb", FILE_OWNER_PROGRAM);
    ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f != nullptr && Close_Owned_File(f) != 0) ok = false;
  }
  if (!ok) {
    Remove_Memory_Run_File(name);
    PrintMessage("Fehler beim Schreiben der Datei %s.", name);
  }
  return ok ? 1 : 0;
}

int Remove_Xtr_Files() { return Remove_Xtr_Files({}); }

int Remove_Xtr_Files(std::span<const char* const> also) {
  const int in_memory = Remove_Memory_Run_Files("*.XTR");
  std::vector<const char*> patterns{"*.XTR"};
  for (const char* p : also)
    if (p != nullptr && p[0] != '\0') patterns.push_back(p);
  // Only the extreme-value files count, and they alone are named when they stay.
  std::vector<std::string> xtr_left;
  std::vector<std::vector<std::string>*> left(patterns.size(), nullptr);
  left[0] = &xtr_left;
  std::vector<int> removed(patterns.size(), 0);
  const int on_disk = Remove_Prefixed_Files(patterns, left, removed) < 0 ? 0 : removed[0];
  Put_Not_Removed_Messages(xtr_left);
  return std::max(in_memory, 0) + on_disk;
}

AppResultBlock* Create_AppResult_From_Source(int typ, int typ2, const XtrKeyDescriptor* desc, const XtrBlockSource* src) {
  if (desc == nullptr || src == nullptr || src->s < 0 || src->r < 0 || src->v < 0 || desc->m < 0) return nullptr;
  if (src->s > 0 && (src->number == nullptr || src->object == nullptr || src->data == nullptr)) return nullptr;
  AppResultBlock* b = Create_AppResultBlock(typ, typ2, src->r, 0, desc->m, src->v, src->s);
  if (b == nullptr) return nullptr;
  std::vector<double> werte(static_cast<std::size_t>(desc->m));
  for (int k = 0; k < src->r && desc->row != nullptr; ++k) {
    int key = 0;
    if (!desc->row(k, &key, werte.data(), desc->user)) continue;
    std::memcpy(b->head_values + static_cast<std::size_t>(k) * desc->m, werte.data(), werte.size() * sizeof(double));
  }
  for (int j = 0; j < src->s; ++j) {
    b->set_ids[j].second_id = src->number(j, src->user);
    b->set_ids[j].source = src->object(j, src->user);
  }
  for (int j = 0; j < src->s; ++j)
    for (int k = 0; k < src->r; ++k) {
      const double* d = src->data(j, k, src->user);
      if (d == nullptr) {
        Free_AppResultBlock(b);
        return nullptr;
      }
      std::memcpy(b->set_values + (static_cast<std::size_t>(j) * src->r + k) * src->v, d,
                  static_cast<std::size_t>(src->v) * sizeof(double));
    }
  return b;
}

int Count_All_Lastkollektive(NwGruppe* group, int (*filter)(int key)) {
  int n = 0;
  for (int i = 0; i < Count_NwGruppe_Nachweise(group); ++i) {
    NwNachweis* c = Get_NwGruppe_Nachweis(group, i);
    if (c == nullptr || !Is_Nachweis_Active(c) || (filter != nullptr && !filter(c->key))) continue;
    n += Count_Nachweis_Lastkollektive(c) + Count_Nachweis_LkGruppen_Lastkollektive(c);
  }
  return n;
}
