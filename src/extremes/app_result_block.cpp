// Application result blocks: creation with one buffer, the process-wide list and its walk,
// views of sets and points, and the binding of sets to the objects of a design-check group.
#include "extremes/app_result_block.h"

#include <algorithm>
#include <cstddef>

#include "base/allocation.h"
#include "extremes/nw_model.h"
#include "extremes/state_block.h"

namespace {

AppResultBlock*& first_block = Extremes_State.First_Block;
AppResultBlock*& last_block = Extremes_State.Last_Block;
int& serial_counter = Extremes_State.Serial_Counter;  // not reset by freeing the blocks

bool Mul(std::size_t a, std::size_t b, std::size_t* out) { return !__builtin_mul_overflow(a, b, out); }
bool Add(std::size_t a, std::size_t b, std::size_t* out) { return !__builtin_add_overflow(a, b, out); }

// Byte offsets of the parts of a block's buffer.
struct Layout {
  std::size_t heads, values, point_flags, set_flags, ids, total;
};

bool Make_Layout(std::size_t P, std::size_t F, std::size_t H, std::size_t C, std::size_t N, Layout* l) {
  std::size_t head_doubles, set_doubles, point_ints, set_ints, id_bytes, n;
  if (!Mul(H, P, &head_doubles) || !Mul(N, P, &n) || !Mul(n, C, &set_doubles) || !Mul(n, F, &point_ints) ||
      !Mul(N, F, &set_ints) || !Mul(N, sizeof(AppResultSetId), &id_bytes))
    return false;
  std::size_t doubles, ints, bytes;
  if (!Add(head_doubles, set_doubles, &doubles) || !Mul(doubles, sizeof(double), &bytes)) return false;
  l->heads = 0;
  l->values = head_doubles * sizeof(double);
  l->point_flags = bytes;
  if (!Add(point_ints, set_ints, &ints) || !Mul(ints, sizeof(int), &n) || !Add(bytes, n, &bytes)) return false;
  l->set_flags = l->point_flags + point_ints * sizeof(int);
  constexpr std::size_t align = alignof(AppResultSetId);
  if (!Add(bytes, align - 1, &bytes)) return false;
  bytes -= bytes % align;
  l->ids = bytes;
  return Add(bytes, id_bytes, &l->total);
}

void Unlink(AppResultBlock* block) {
  (block->prev != nullptr ? block->prev->next : first_block) = block->next;
  (block->next != nullptr ? block->next->prev : last_block) = block->prev;
  block->prev = block->next = nullptr;
}

void Clear_View(AppResultView* out) {
  if (out != nullptr) *out = AppResultView{nullptr, 0, 0, 0};
}

// Search of a check by number in the group, in order.
struct CheckSearch {
  int number;
  NwNachweis* found;
};

int Match_Check(NwNachweis* check, int*, void* user) {
  auto* search = static_cast<CheckSearch*>(user);
  if (check != nullptr && check->head.id == search->number) {
    search->found = check;
    return 0;
  }
  return 1;
}

NwNachweis* Find_Check(NwGruppe* group, int number) {
  CheckSearch search{number, nullptr};
  ForEach_NwNachweis(group, Match_Check, &search);
  return search.found;
}

// Bits of a negative second id of a load-collective set.
constexpr int LK_NUMBER_MASK = 0x3FFFF;  // bits 0-17
constexpr int LK_GROUP_SHIFT = 18;
constexpr int LK_GROUP_MASK = 0x1FFF;  // bits 18-30

// The object of the set's kind in the check, with its number; null when the check lacks it.
void* Find_Source(NwNachweis* check, int kind, int second_id, int* number) {
  switch (kind) {
    case 7:
      if (NwExtremierung* e = Find_Nachweis_Extremierung(check, second_id)) {
        *number = e->head.id;
        return e;
      }
      return nullptr;
    case 11: {
      NwLastkollektiv* lk = nullptr;
      if (second_id >= 0) {
        lk = Find_Nachweis_Lastkollektiv(check, second_id);
      } else {
        const int group_number = (second_id >> LK_GROUP_SHIFT) & LK_GROUP_MASK;
        if (NwLkGruppe* group = Find_Nachweis_LkGruppe(check, group_number))
          lk = Find_LkGruppe_Lastkollektiv(group, second_id & LK_NUMBER_MASK);
      }
      if (lk == nullptr) return nullptr;
      *number = lk->head.id;
      return lk;
    }
    case 15:
      *number = check->head.id;
      return check;
    case 21:
      if (NwLkGruppe* g = Find_Nachweis_LkGruppe(check, second_id)) {
        *number = g->head.id;
        return g;
      }
      return nullptr;
    default:
      return nullptr;
  }
}

int Resolve_Block(AppResultBlock* block, void* user) {
  auto* group = static_cast<NwGruppe*>(user);
  if (block->sets < 1 || block->set_ids == nullptr) return 1;
  const int kind = block->key % 100;
  for (int s = 0; s < block->sets; ++s) {
    AppResultSetId& id = block->set_ids[s];
    if (id.source != nullptr) continue;
    if (kind == 5) {
      id.source = group;
    } else if (kind == 7 || kind == 11 || kind == 15 || kind == 21) {
      NwNachweis* check = Find_Check(group, id.first_id);
      if (check == nullptr) continue;
      int number = 0;
      if (void* object = Find_Source(check, kind, id.second_id, &number)) {
        id.source = object;
        id.second_id = number;
      }
    }
  }
  return 1;
}

}  // namespace

AppResultBlock* Create_AppResultBlock(int owner, int key, int points, int flags, int heads, int components,
                                      int sets) {
  ++serial_counter;
  const int P = std::max(points, 0), F = std::max(flags, 0), H = std::max(heads, 0);
  const int C = std::max(components, 0), N = std::max(sets, 0);
  Layout layout{};
  if (!Make_Layout(P, F, H, C, N, &layout)) return nullptr;
  auto* block = static_cast<AppResultBlock*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(AppResultBlock)));
  if (block == nullptr) return nullptr;
  // A block that holds anything has a buffer (head values included, even without sets).
  if (layout.total > 0) {
    auto* bytes = static_cast<unsigned char*>(QWTCalloc(__FILE__, __LINE__, "null", 1, layout.total));
    if (bytes == nullptr) {
      QWTFree(__FILE__, __LINE__, "null", block);
      return nullptr;
    }
    block->buffer = bytes;
    block->head_values = reinterpret_cast<double*>(bytes + layout.heads);
    block->set_values = reinterpret_cast<double*>(bytes + layout.values);
    block->point_flags = reinterpret_cast<int*>(bytes + layout.point_flags);
    block->set_flags = reinterpret_cast<int*>(bytes + layout.set_flags);
    block->set_ids = reinterpret_cast<AppResultSetId*>(bytes + layout.ids);
    for (int s = 0; s < N; ++s) block->set_ids[s] = AppResultSetId{s + 1, 0, nullptr};
  }
  block->serial = serial_counter;
  block->owner = owner;
  block->key = key;
  block->points = P;
  block->flags = F;
  block->heads = H;
  block->components = C;
  block->sets = N;
  block->prev = last_block;
  (last_block != nullptr ? last_block->next : first_block) = block;
  last_block = block;
  return block;
}

int Free_AppResultBlock(AppResultBlock* block) {
  if (block == nullptr) return 0;
  Unlink(block);
  QWTFree(__FILE__, __LINE__, "null", block->buffer);
  QWTFree(__FILE__, __LINE__, "null", block);
  return 1;
}

void Free_All_AppResultBlocks() {
  while (first_block != nullptr) Free_AppResultBlock(first_block);
}

AppResultBlock* First_AppResultBlock() { return first_block; }

int ForEach_AppResultBlock(AppResultBlock_Visit callback, void* user) {
  if (callback == nullptr || first_block == nullptr) return 1;
  int result = 1;
  for (AppResultBlock* block = first_block; block != nullptr;) {
    AppResultBlock* next = block->next;
    result = callback(block, user);
    if (result == 0) return 0;
    if (result < 0) {
      Free_AppResultBlock(block);
      if (next == nullptr) return -result;
    }
    block = next;
  }
  return result;
}

int Get_AppResult_Row_View(const AppResultBlock* block, int set, AppResultView* out) {
  if (out == nullptr) return 0;
  if (block == nullptr || set < 0 || set >= block->sets || block->set_values == nullptr) {
    Clear_View(out);
    return 0;
  }
  const std::size_t per_set = static_cast<std::size_t>(block->points) * block->components;
  *out = AppResultView{block->set_values + set * per_set, block->points, block->components, block->components};
  return 1;
}

int Get_AppResult_Cell_View(const AppResultBlock* block, int set, int point, AppResultView* out) {
  if (out == nullptr) return 0;
  if (block == nullptr || set < 0 || set >= block->sets || point < 0 || point >= block->points ||
      block->set_values == nullptr) {
    Clear_View(out);
    return 0;
  }
  const std::size_t at = (static_cast<std::size_t>(set) * block->points + point) * block->components;
  *out = AppResultView{block->set_values + at, 1, block->components, block->components};
  return 1;
}

int Resolve_AppResult_Sources(NwGruppe* group) { return ForEach_AppResultBlock(Resolve_Block, group); }
