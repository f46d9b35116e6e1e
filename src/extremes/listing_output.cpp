// Listing and export of chosen result points and nodes of an extreme-value run.
#include "extremes/listing_output.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/file_owner.h"
#include "base/qwt_export.h"
#include "base/working_files.h"
#include "extremes/block_files.h"
#include "extremes/model_export.h"
#include "extremes/state_block.h"

namespace {

// Both outputs keep their state in the shared Extremes_State block, so the Init, Begin, Write and
// Reset functions below all see the same lists and ready flag across a run.
ListingState& Listing() { return Extremes_State.Listing; }
ListingState& Export() { return Extremes_State.Export; }

// Export objects of points (type 3) and nodes (type 4), made on first use and kept.
constexpr int EXPORT_POINT_TYPE = 3;
constexpr int EXPORT_NODE_TYPE = 4;
constexpr int EXPORT_POINT_DOUBLES = 16;
constexpr int EXPORT_NODE_DOUBLES = 12;

// Drops negative numbers, accepts a null array, and sorts in ascending order so the blocks are
// later copied in number order. Duplicates are kept. Example: {7, -1, 3} gives {3, 7}.
std::vector<int> Sortiert(const int* nummern, int n) {
  std::vector<int> v;
  for (int i = 0; nummern != nullptr && i < n; ++i)
    if (nummern[i] >= 0) v.push_back(nummern[i]);
  std::sort(v.begin(), v.end());
  return v;
}

// The state is cleared first, so an output with no numbers, or whose block file does not open,
// stays off with empty lists. The opened file is not kept here; later writes reach it by calling
// the opener with a null mode.
int Init_Output(ListingState& s, FILE* (*oeffnen)(const char*), const int* p, int np, const int* k, int nk) {
  s = ListingState{};
  std::vector<int> punkte = Sortiert(p, np), knoten = Sortiert(k, nk);
  if (punkte.empty() && knoten.empty()) return 0;
  if (oeffnen("w+") == nullptr) return 0;
  s.points = std::move(punkte);
  s.nodes = std::move(knoten);
  s.ready = true;
  return 1;
}

// Adds one text per axis: at most three, however large dims is, and none for a null array.
// Example: dims 2 with {1.5, 2.0} gives " bei x = 1.50 m, y = 2.00 m".
std::string Koordinaten(const double* xyz, int dims) {
  static const char* achsen[3] = {" bei x = %.2f m", ", y = %.2f m", ", z = %.2f m"};
  std::string t;
  char b[64];
  for (int d = 0; xyz != nullptr && d < dims && d < 3; ++d) {
    std::snprintf(b, sizeof b, achsen[d], xyz[d]);
    t += b;
  }
  return t;
}

// Builds one parameter object with three ints and n_double doubles and writes it into the block
// (-3, 0, art) of the export block file. The object is freed on every path. Returns 0 when the
// export is off, the object cannot be made or resized, or the block cannot be begun or written.
int Export_Objekt(int typ, int id, int sub, const char* name, const int (&ints)[3], const double* d, int n_double,
                  int art) {
  if (!Export().ready) return 0;
  QWTExportParam* o = Create_QWTExportParam(typ, id, sub, name, 0, nullptr);
  if (o == nullptr) return 0;
  bool ok = Resize_QWTParamValues(&o->values, 3, n_double, 0) != 0;
  if (ok) {
    std::memcpy(o->values.ints, ints, sizeof ints);
    std::memcpy(o->values.doubles, d, sizeof(double) * static_cast<std::size_t>(n_double));
    ok = Begin_NWEP_Block(EXPORT_OBJECT_BLOCK, 0, art) && Write_QWTExportParam(Open_NWEP(nullptr), o);
  }
  Free_QWTExportParam(o);
  return ok ? 1 : 0;
}

// Copies the block of each listed point, then of each listed node, in the sorted list order. The
// copy results are not checked here; the callers judge the file by ferror afterwards.
void Bloecke_Kopieren(FILE* ziel, const ListingState& s, int (*kopieren)(FILE*, int, int, int)) {
  for (int n : s.points) kopieren(ziel, n, 0, LISTING_KIND_POINT);
  for (int n : s.nodes) kopieren(ziel, n, 0, LISTING_KIND_NODE);
}

}  // namespace

const ListingState& Get_Listing_State() { return Listing(); }
const ListingState& Get_Export_State() { return Export(); }

int Init_Listing_Output(const int* p, int np, const int* k, int nk) { return Init_Output(Listing(), Open_NWDP, p, np, k, nk); }
int Init_Export_Output(const int* p, int np, const int* k, int nk) { return Init_Output(Export(), Open_NWEP, p, np, k, nk); }

// The return value is snprintf's: the length the full text would have, which can exceed size when
// the text was cut short.
int Format_Listing_Point_Heading(char* buffer, int size, int number, int looked_up, double s) {
  if (buffer == nullptr || size < 1) return 0;
  return std::snprintf(buffer, static_cast<std::size_t>(size), "Detailnachweispunkt %d:  Stab %d bei s = %.2f m\n",
                       number, looked_up, s);
}

int Format_Listing_Node_Heading(char* buffer, int size, int number, const double* xyz, int dims) {
  if (buffer == nullptr || size < 1) return 0;
  return std::snprintf(buffer, static_cast<std::size_t>(size), "Detailnachweisknoten %d%s", number,
                       Koordinaten(xyz, dims).c_str());
}

// A null or empty heading skips the heading text, so only the block for the hooks' text is begun.
int Begin_Listing_Entry(int number, int kind, const char* heading) {
  if (!Listing().ready) return 0;
  if (heading != nullptr && heading[0] != '\0') {
    if (!Begin_NWDP_Block(number, 0, kind)) return 0;
    std::fprintf(Open_NWDP(nullptr), "\n#CONTENTS\n %s\n", heading);
  }
  return Begin_NWDP_Block(number, 0, kind);
}

int Write_Export_Point(int number, int looked_up, int position, double s, const char* name) {
  char text[128];
  if (name == nullptr) std::snprintf(text, sizeof text, "Punkt %d: Stab %d bei s = %.2f m", number, looked_up, s);
  double d[EXPORT_POINT_DOUBLES] = {s};
  // The sub id is the position counted from 1, so position 0 gives sub 1. The generated text is
  // used only when no name is given.
  return Export_Objekt(EXPORT_POINT_TYPE, number, position + 1, name != nullptr ? name : text, {looked_up, 0, 0}, d,
                       EXPORT_POINT_DOUBLES, LISTING_KIND_POINT);
}

int Write_Export_Node(int number, int looked_up, const double* xyz, int dims, const char* name) {
  // Dimensions are capped to 0..3, so 5 gives 3 and -1 gives 0. The same capped count feeds the
  // name text, the coordinate doubles and the second int.
  const int n = std::clamp(dims, 0, 3);
  const std::string text = "Knoten " + std::to_string(number) + Koordinaten(xyz, n);
  double d[EXPORT_NODE_DOUBLES] = {};
  for (int i = 0; xyz != nullptr && i < n; ++i) d[i] = xyz[i];
  return Export_Objekt(EXPORT_NODE_TYPE, number, 0, name != nullptr ? name : text.c_str(), {looked_up, n, 0}, d,
                       EXPORT_NODE_DOUBLES, LISTING_KIND_NODE);
}

int Write_Listing_File(const char* name, int append) {
  ListingState& s = Listing();
  if (!s.ready) return 0;
  // Ends the block still open from the last entry, so its text is complete before it is copied.
  End_NWDP_Block();
  int ok = 0;
  if (!s.points.empty() || !s.nodes.empty()) {
    FILE* f = Open_Prefixed_File(name != nullptr ? name : LISTING_FILE, append ? "a" : "w");
    if (f != nullptr) {
      Bloecke_Kopieren(f, s, Copy_NWDP_Block);
      ok = std::ferror(f) ? 0 : 1;
      Close_Owned_File(f);
    }
  }
  // The block file is closed and the state cleared whether or not the output file was written, so
  // a later run needs Init again.
  Close_NWDP();
  s = ListingState{};
  return ok;
}

int Write_Export_File(const char* name, int append, const LcModel* model, const NwGruppe* group) {
  ListingState& s = Export();
  if (!s.ready) return 0;
  End_Block(Open_NWEP(nullptr));
  int ok = 0;
  if (!s.points.empty() || !s.nodes.empty()) {
    FILE* f = Open_Prefixed_File(name != nullptr ? name : EXPORT_FILE_SUFFIX, append ? "a" : "w");
    if (f != nullptr) {
      Write_QWTExportSection(f, EXPORT_HEADER);
      Write_QWTExportHeader(f, nullptr);
      Write_QWTExportEnd(f, EXPORT_HEADER);
      Write_QWTExportSection(f, EXPORT_EINWNCHW);
      Write_QWTExport_EinwNchw(f, model, group);
      Write_QWTExportEnd(f, EXPORT_EINWNCHW);
      Write_QWTExportSection(f, EXPORT_OBJECTS);
      // Each kind's object block is copied only when its list has numbers, points before nodes.
      if (!s.points.empty()) Copy_NWEP_Block(f, EXPORT_OBJECT_BLOCK, 0, LISTING_KIND_POINT);
      if (!s.nodes.empty()) Copy_NWEP_Block(f, EXPORT_OBJECT_BLOCK, 0, LISTING_KIND_NODE);
      Write_QWTExportEnd(f, EXPORT_OBJECTS);
      Write_QWTExportSection(f, EXPORT_PARAM);
      Bloecke_Kopieren(f, s, Copy_NWEP_Block);
      ok = std::ferror(f) ? 0 : 1;
      Close_Owned_File(f);
    }
  }
  Close_NWEP();
  s = ListingState{};
  return ok;
}

void Reset_Listing_Output() {
  Listing() = ListingState{};
  Export() = ListingState{};
  Reset_Block_Files();
}
