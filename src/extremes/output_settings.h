// Output settings of result points and nodes for the listing and export passes of an
// extreme-value run: a record of 26 ints per point or node, looked up by the run's cursor
// (points and nodes of earlier design information files of the same run, xtr_info.h) plus the
// number. No part of this program fills the tables, so the built-in defaults answer.
#pragma once

inline constexpr int OUTPUT_SETTINGS_INTS = 26;

// The settings record of result point n (never null).
const int* Get_Point_Output_Settings(int n);
// The settings record of node n (never null).
const int* Get_Node_Output_Settings(int n);
