// Listing ("NWLB.ZEV") and export (".EX2") of chosen result points and nodes of an
// extreme-value run. The design information marks a point or node for the listing by a listing
// number and for the export by an export number; during the run the texts are gathered as keyed
// blocks (number, 0, 100) for points and (number, 0, 101) for nodes in the block files
// "NWDP.TMP" (listing) and "NWEP.TMP" (export, extremes/block_files.h), and at the end of the
// run assembled into the output files in ascending number order.
//
// These are the writers the extreme-value run calls: start (open the block file, collect and
// sort the numbers), the headings of the points and nodes, the export objects, and the assembly.
#pragma once

#include <cstdio>
#include <vector>

struct LcModel;
struct NwGruppe;

inline constexpr int LISTING_KIND_POINT = 100;
inline constexpr int LISTING_KIND_NODE = 101;
// Block of the export objects in "NWEP.TMP".
inline constexpr int EXPORT_OBJECT_BLOCK = -3;
inline constexpr char LISTING_FILE[] = "NWLB.ZEV";
inline constexpr char LISTING_SCRATCH[] = "NWND.TMP";
inline constexpr char EXPORT_SCRATCH[] = "EXND.TMP";

// The state of one output: ready when its block file is open, and the sorted non-negative
// numbers of the points and nodes.
struct ListingState {
  bool ready = false;
  std::vector<int> points;
  std::vector<int> nodes;
};
const ListingState& Get_Listing_State();
const ListingState& Get_Export_State();

// Start of a run: with at least one number (negative ones are left out), opens the block file
// ("w+") and keeps the sorted lists; 1 when the output is ready, 0 when there is nothing to do or
// the block file does not open (the output stays off).
int Init_Listing_Output(const int* point_numbers, int n_points, const int* node_numbers, int n_nodes);
int Init_Export_Output(const int* point_numbers, int n_points, const int* node_numbers, int n_nodes);

// Default headings: "Detailnachweispunkt %d:  Stab %d bei s = %.2f m\n" (listing number,
// looked-up number, first value) and "Detailnachweisknoten %d" with " bei x = %.2f m",
// ", y = %.2f m", ", z = %.2f m" for as many coordinates as `dims` (at most 3). Return the length.
int Format_Listing_Point_Heading(char* buffer, int size, int number, int looked_up, double s);
int Format_Listing_Node_Heading(char* buffer, int size, int number, const double* xyz, int dims);
// A non-empty heading begins the block (number, 0, kind) of the listing and writes
// "\n#CONTENTS\n " + heading + "\n"; then the block (number, 0, kind) is begun again for the
// hooks' text. 1 ok; 0 when the listing is not ready or a write failed.
int Begin_Listing_Entry(int number, int kind, const char* heading);

// Export objects: a point as type 3 {ints: looked-up number, 0, 0; 16 doubles, the first the
// position s}, named `name` or "Punkt %d: Stab %d bei s = %.2f m", head id = export number, sub
// = position + 1, into the block (-3, 0, 100); a node as type 4 {ints: looked-up number,
// dimensions capped at 3, 0; 12 doubles, x, y, z as far as the dimensions go}, named `name` or
// "Knoten %d" with the coordinate texts, into (-3, 0, 101). 1 ok, 0 when the export is not
// ready or the object cannot be made or written.
int Write_Export_Point(int number, int looked_up, int position, double s, const char* name);
int Write_Export_Node(int number, int looked_up, const double* xyz, int dims, const char* name);

// End of a run: copies the blocks of the point list and then of the node list into the output
// file (prefixed; mode "a" when `append`, else "w"; null name: the default), closes and removes
// the block file and marks the output not ready. 1 when the file was written; 0 when there was
// nothing to write or the file did not open (the block file is closed and removed all the same).
int Write_Listing_File(const char* name, int append);
// The ".EX2" file: section 1 with a header object and its end, section 2 with the actions and
// checks of the models and its end, section 3 with the export objects (points, nodes) and its
// end, section 4 with the blocks of the point and node lists.
int Write_Export_File(const char* name, int append, const LcModel* model, const NwGruppe* group);

// Both outputs off, their block files closed without removing (tests).
void Reset_Listing_Output();
