// Symmetric banded Gauss elimination of the beam analysis (see band_solver.h).
#include "beam/band_solver.h"

#include <algorithm>
#include <cmath>

void Band_Eliminate(int N, int w, double* K, const double* reference, const double* final, double cap, double* b,
                    int r, BandSolveReport* report) {
  BandSolveReport rep;
  double smallest_inverse = 0.0;  // 1/v of the recorded unstable pivot
  for (int i = 0; i < N; ++i) {
    double* row = K + static_cast<long>(i) * w;
    const int band_end = std::min(N, i + w);  // exclusive
    if (final[i] == 0.0) {
      std::fill(row, row + (band_end - i), 0.0);
      continue;
    }
    const double v = row[0];
    const double t = std::min(1e-9 * reference[i], cap);
    if (v >= -t && v <= t) {
      if (rep.singular < 0) {
        rep.singular = i;
        rep.singular_limit = t;
      }
      std::fill(row, row + (band_end - i), 0.0);
      continue;
    }
    if (v < -t) {
      const double inv = 1.0 / v;
      if (inv < smallest_inverse) {
        smallest_inverse = inv;
        rep.unstable = i;
        rep.unstable_value = v;
      }
    }
    const double* bi = b + static_cast<long>(i) * r;
    for (int j = i + 1; j < band_end; ++j) {
      const double kij = row[j - i];
      if (kij == 0.0 || final[j] == 0.0) continue;
      const double f = kij / v;
      double* rowj = K + static_cast<long>(j) * w;
      for (int k = j; k < band_end; ++k) {
        if (final[k] == 0.0) continue;
        rowj[k - j] -= f * row[k - i];
      }
      double* bj = b + static_cast<long>(j) * r;
      for (int c = 0; c < r; ++c) bj[c] -= f * bi[c];
    }
  }
  for (int i = N - 1; i >= 0; --i) {
    const double* row = K + static_cast<long>(i) * w;
    double* bi = b + static_cast<long>(i) * r;
    if (row[0] == 0.0) {
      std::fill(bi, bi + r, 0.0);
      continue;
    }
    const int band_end = std::min(N, i + w);
    for (int j = i + 1; j < band_end; ++j) {
      const double kij = row[j - i];
      if (kij == 0.0) continue;
      const double* bj = b + static_cast<long>(j) * r;
      for (int c = 0; c < r; ++c) bi[c] -= kij * bj[c];
    }
    const double d = row[0];
    for (int c = 0; c < r; ++c) bi[c] /= d;
  }
  if (report != nullptr) *report = rep;
}
