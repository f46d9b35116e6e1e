// Sources of load-case and load-collective results for the superposition, taken from a check
// type's base-value getters (`ResultGetterOps`): the getters of all result points (n_pnt rows of
// nA values) or, for the point-by-point pass, the node getters of one point (one row). A getter
// is called with the object's number (`head.id`), its running index (`head.sub`), the point for
// the node getters, the descriptor's user word and a buffer of the source.
#pragma once

#include "extremes/nachweis_ops.h"
#include "extremes/superposition.h"

struct ResultSource {
  const ResultGetterOps* ops;
  int point;  // -1: all points through the plain getters; else the point of the node getters
  int rows;   // rows of a delivered view (n_pnt, or 1 for a point)
  double* buffer;  // rows × nA doubles
};

// 1 and a buffer for n_pnt rows (point -1) or one row; 0 when it cannot be allocated or the
// descriptor is missing.
int Init_Result_Source(ResultSource* source, const ResultGetterOps* ops, int n_pnt, int point);
void Free_Result_Source(ResultSource* source);

// The superposition's sources over a `ResultSource` given as user; null when the descriptor
// has no getter of that kind, so that the superposition takes its other way.
Lastfall_Source Result_Single_Source(const ResultSource* source);
Lastkollektiv_Source Result_Collective_Source(const ResultSource* source);
