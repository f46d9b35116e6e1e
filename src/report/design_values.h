// Extreme internal forces along the wall as diagrams over the depth and as tables by depth, and
// the extreme support reactions. One mechanism serves the design values of the ultimate limit
// state (per design situation), the characteristic values of the rare combination and the
// normal forces of the limit-load check.
#pragma once

#include <cstdio>
#include <vector>

#include "report/wall_results.h"

// One curve over the result points: its name and its value at each point.
struct DesignCurve {
  const char* name;
  std::vector<double> values;
};

// The rows a table by depth shows: point 0, then every point that is not left out. A point is
// left out when it lies less than 0.001 m below its predecessor, more than 0.001 m away from
// every exception level, and at one of the run's inserted levels (a split of the beam, the
// ground, the water level): the node's second side, whose forces are those of the first. A
// point is at a level within 0.001 m of it (the points' depths are kept to the millimetre), and
// levels that close to each other are one level: a depth that is both a split and the ground
// level prints once. Inserted levels below 0 are not in use. The exception levels are the nodes
// whose two sides differ in what the table shows (a thinner upper wall's step, a ring beam's
// reaction).
std::vector<int> Get_Design_Table_Rows(const double* z, int n, const double* inserted, int n_inserted,
                                       const std::vector<double>& exceptions);

// The lines of a table by depth (head and unit line, the rows shown), 0 without points.
int Design_Table_Lines(const WallResultsContext& c, double exception1, double exception2);

// The table by depth: the common head ("#SHOWTABLE", the column line, the seven rule positions),
// the head and unit lines and one row per shown point: depth + d0, then each curve's value.
void Write_Design_Table(FILE* stream, const WallResultsContext& c, const char* head, const char* units,
                        const std::vector<DesignCurve>& curves, double exception1, double exception2);

// A diagram of the curves (style 3) at the total width `width` (cm).
void Write_Design_Diagram(FILE* stream, WallResultsContext& c, const std::vector<DesignCurve>& curves, double width);

// The display of the ultimate limit state: heading, per design situation the diagrams, the
// table and the extreme support reactions.
void Write_Design_Values(FILE* stream, WallResultsContext& c);

// The extreme support reactions (min and max rows) of the wall.
void Write_Extreme_Support_Reactions(FILE* stream, const WallResultsContext& c);

// The characteristic values N and M of the rare combination (masonry eccentricity section):
// heading, diagrams of "min N", "min M" and "max N", "max M", table.
void Write_Rare_Combination_Values(FILE* stream, WallResultsContext& c);
// The normal forces of the limit-load check: heading, diagram of "min N" and "max N", table.
void Write_Limit_Load_Values(FILE* stream, WallResultsContext& c);
// The design values of the crack (quasi-permanent) or the stress (rare) combination of a
// concrete wall: heading, diagrams of "min N", "min M" and "max N", "max M", table (the checks
// use no shear force).
void Write_Check_Combination_Values(FILE* stream, WallResultsContext& c, bool stress);
