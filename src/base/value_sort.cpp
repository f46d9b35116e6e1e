// Sorting with a tolerance of 0.00001 and the index of an extreme value.
//
// A comparison with a tolerance is not transitive, which a library sort may not be given; a
// merge sort stays within its bounds and is deterministic whatever the comparison says.
#include "base/value_sort.h"
#include "base/same_depth.h"

#include <vector>

namespace {

// -1, 0 or 1; values closer than 0.00001 are equal (for depths: one depth, `Gleiche_Tiefe`).
int Compare_Values(double a, double b, bool ascending) {
  if (Gleiche_Tiefe(a, b)) return 0;
  return (a - b < 0.0) == ascending ? -1 : 1;
}

// Stable bottom-up merge sort of `items` by `key(item)`.
template <typename T, typename Key>
void Merge_Sort(T* items, int n, bool ascending, Key key) {
  if (items == nullptr || n < 2) return;
  std::vector<T> buffer(static_cast<std::size_t>(n));
  T* from = items;
  T* to = buffer.data();
  for (int width = 1; width < n; width *= 2) {
    for (int lo = 0; lo < n; lo += 2 * width) {
      const int mid = lo + width < n ? lo + width : n;
      const int hi = lo + 2 * width < n ? lo + 2 * width : n;
      int i = lo, j = mid, k = lo;
      while (i < mid && j < hi) to[k++] = Compare_Values(key(from[j]), key(from[i]), ascending) < 0 ? from[j++] : from[i++];
      while (i < mid) to[k++] = from[i++];
      while (j < hi) to[k++] = from[j++];
    }
    T* t = from;
    from = to;
    to = t;
  }
  if (from != items)
    for (int k = 0; k < n; ++k) items[k] = from[k];
}

}  // namespace

void Sort_Index_Ascending(const double* values, int* index, int n) { Sort_Index(n, values, index, 1); }

void Sort_Index(int n, const double* values, int* index, int ascending) {
  if (index == nullptr || n < 1) return;
  for (int k = 0; k < n; ++k) index[k] = k;
  if (values == nullptr) return;
  Merge_Sort(index, n, ascending != 0, [values](int i) { return values[i]; });
}

void Sort_Values(int n, double* values, int ascending) {
  Merge_Sort(values, n, ascending != 0, [](double v) { return v; });
}

int Find_MinMax_Index(int n, const double* values, int largest) {
  if (n < 2 || values == nullptr) return 0;
  int best = 0;
  for (int i = 1; i < n; ++i)
    if (largest ? values[i] > values[best] : values[best] > values[i]) best = i;
  return best;
}
