// Symmetric banded Gauss elimination without pivoting, the solver of the beam analysis.
//
// The matrix is the upper band of a symmetric N × N matrix of band width w, stored in rows:
// entry (i, j), i ≤ j < i + w, at K[i × w + (j − i)]. The right-hand sides are N × r values,
// equation-major: entry (i, c) at b[i × r + c]; they receive the solution.
//
// Two diagonal copies steer the elimination: `reference` holds |K(i,i)| of the element
// matrices alone, `final` |K(i,i)| of the finished matrix. An equation whose final diagonal is
// exactly 0.0 is removed (its unknown is 0 for every right-hand side): this is how a rigid
// support given as a negative stiffness fixes its unknown. A pivot v with |v| ≤ t,
// t = min(1e-9 × reference(i), cap), is singular: the first one is recorded, its row is cleared
// and its unknown is 0. A pivot below −t is unstable: the one of smallest magnitude is recorded
// and the elimination goes on with it. The elimination always completes.
#pragma once

struct BandSolveReport {
  int singular = -1;            // first singular equation, −1 for none
  double singular_limit = 0.0;  // the threshold its pivot failed
  int unstable = -1;            // the unstable equation of smallest pivot magnitude, −1 for none
  double unstable_value = 0.0;  // its pivot
};

// Eliminates and back-substitutes in place.
void Band_Eliminate(int N, int w, double* K, const double* reference, const double* final, double cap, double* b,
                    int r, BandSolveReport* report);
