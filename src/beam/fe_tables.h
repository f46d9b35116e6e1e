// The numeric tables of the beam element: the 7-point Gauss–Legendre rule on [0, 1], the
// shape functions of the two-node element (linear N, Hermite cubic H, quadratic P of the shear
// forces) as polynomial coefficients, and their values and derivatives at the Gauss points.
//
// ξ ∈ [0, 1] runs from node 1 to node 2: N1 = 1 − ξ, N2 = ξ; H1 = 1 − 3ξ² + 2ξ³,
// H2 = ξ − 2ξ² + ξ³, H3 = 3ξ² − 2ξ³, H4 = −ξ² + ξ³; P1 = 1 − ξ, P2 = (ξ − ξ²)/2, P3 = ξ,
// P4 = −(ξ − ξ²)/2. The Gauss points are (1 + t_i)/2 of the Legendre roots t_i and the weights
// are halved (they sum to 1), in full double precision.
#pragma once

#include "beam/fe_table.h"

extern const FeTabelle FE_INT_POINT_LINE7;
extern const FeTabelle FE_INT_FACTOR_LINE7;
extern const FeTabelle FE_POLYNOM_LINE2;
extern const FeTabelle FE_POLYNOM_HLINE2;
extern const FeTabelle FE_POLYNOM_dHLINE2;
extern const FeTabelle FE_POLYNOM_LINE2P;
extern const FeTabelle FE_POLYNOM_dLINE2P;
extern const FeTabelle FE_INT_FUNCT_LINE7_LINE2;
extern const FeTabelle FE_INT_FUNCT_LINE7_dLINE2;
extern const FeTabelle FE_INT_FUNCT_LINE7_HLINE2;
extern const FeTabelle FE_INT_FUNCT_LINE7_dHLINE2;
extern const FeTabelle FE_INT_FUNCT_LINE7_d2HLINE2;
extern const FeTabelle FE_INT_FUNCT_LINE7_LINE2P;
extern const FeTabelle FE_INT_FUNCT_LINE7_dLINE2P;

// Entry (r, c) of a full table.
inline double Fe_At(const FeTabelle& t, int r, int c) { return t.data[r * t.row_stride + c * t.column_stride]; }
