// Optional outputs of a run over a design-check group: the listing "NWLB.ZEV" and the export
// ".EX2" of the points and nodes that the design information numbers. The run calls these at
// its start, per design check, per group result and at its end; without listing or export
// numbers (this program's design information files carry none) each finds nothing to do.
#include "extremes/run_outputs.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/file_owner.h"
#include "base/working_files.h"
#include "extremes/appextr_run.h"
#include "extremes/block_files.h"
#include "extremes/lc_model.h"
#include "extremes/listing_output.h"
#include "extremes/nw_model.h"
#include "extremes/postview_files.h"
#include "extremes/result_objects.h"
#include "extremes/xtr_info.h"

namespace {

// Coordinates a node heading shows (x and z of the wall's plane).
constexpr int NODE_DIMENSIONS = 2;
constexpr char END_OF_TEXT[] = "#END_OF_TEXT\n";

// Number of a record of the part by the pair list, -1 without.
int Number_Of(const std::vector<int>& numbers, std::size_t i) { return i < numbers.size() ? numbers[i] : -1; }

int Looked_Up(const XtrTeil& t, std::size_t i) {
  return i < t.satz_nummer.size() ? std::abs(t.satz_nummer[i]) : 0;
}

double Value(const XtrTeil& t, std::size_t i, int k) {
  const std::size_t at = i * static_cast<std::size_t>(t.werte_je_satz) + static_cast<std::size_t>(k);
  return k < t.werte_je_satz && at < t.werte.size() ? static_cast<double>(t.werte[at]) : 0.0;
}

void Node_Coordinates(const XtrTeil& t, std::size_t i, double (&xyz)[3]) {
  for (int k = 0; k < 3; ++k) xyz[k] = Value(t, i, k);
}

bool Any_Output() { return Get_Listing_State().ready || Get_Export_State().ready; }

// The scratch files of one design check: its blocks are gathered there and copied into the
// block file when the check ends.
struct Scratch {
  FILE* listing = nullptr;
  FILE* export_ = nullptr;
};
Scratch& Current_Scratch() {
  static Scratch s;
  return s;
}

void Close_Scratch(FILE*& f, const char* name) {
  if (f == nullptr) return;
  Close_Owned_File(f);
  Remove_Prefixed_File(name);
  f = nullptr;
}

FILE* Fresh_Scratch(FILE*& f, const char* name) {
  Close_Scratch(f, name);
  f = Open_Prefixed_File(name, "w+");
  return f;
}

void Write_Outputs_At_Exit() {
  Write_Listing_File(nullptr, Get_Xtr_Append_Flag());
  Write_Export_File(nullptr, Get_Xtr_Append_Flag(), LcModel_Current, NwGruppe_Current);
}

void Register_Exit_Writer() {
  static bool registered = false;
  if (!registered) registered = std::atexit(Write_Outputs_At_Exit) == 0;
}

}  // namespace

void Run_Outputs_Begin() {
  const XtrInfo& x = Xtr_Info();
  const XtrTeil& p = x.punkte;
  const XtrTeil& k = x.knoten;
  bool started = false;
  if (p.liste_paare > 0 || k.liste_paare > 0)
    started |= Init_Listing_Output(p.liste.data(), static_cast<int>(p.liste.size()), k.liste.data(),
                                   static_cast<int>(k.liste.size())) != 0;
  if (p.export_paare > 0 || k.export_paare > 0)
    started |= Init_Export_Output(p.export_nr.data(), static_cast<int>(p.export_nr.size()), k.export_nr.data(),
                                  static_cast<int>(k.export_nr.size())) != 0;
  if (started) Register_Exit_Writer();
}

void Run_Outputs_Points(NachweisGruppeResult*) {
  if (!Any_Output()) return;
  const XtrInfo& x = Xtr_Info();
  const XtrTeil& p = x.punkte;
  const XtrTeil& k = x.knoten;
  char heading[160];
  for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
    const double s = Value(p, i, 0);
    if (const int n = Number_Of(p.liste, i); n >= 0 && Get_Listing_State().ready) {
      Format_Listing_Point_Heading(heading, sizeof heading, n, Looked_Up(p, i), s);
      Begin_Listing_Entry(n, LISTING_KIND_POINT, heading);
    }
    if (const int n = Number_Of(p.export_nr, i); n >= 0 && Get_Export_State().ready)
      Write_Export_Point(n, Looked_Up(p, i), static_cast<int>(i) + x.punkt_cursor, s, nullptr);
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(k.anzahl); ++i) {
    double xyz[3];
    Node_Coordinates(k, i, xyz);
    if (const int n = Number_Of(k.liste, i); n >= 0 && Get_Listing_State().ready) {
      Format_Listing_Node_Heading(heading, sizeof heading, n, xyz, NODE_DIMENSIONS);
      Begin_Listing_Entry(n, LISTING_KIND_NODE, heading);
    }
    if (const int n = Number_Of(k.export_nr, i); n >= 0 && Get_Export_State().ready)
      Write_Export_Node(n, Looked_Up(k, i), xyz, NODE_DIMENSIONS, nullptr);
  }
  End_NWDP_Block();
  if (Get_Export_State().ready) End_Block(Open_NWEP(nullptr));
}

void Run_Outputs_Check_Begin(NwNachweis*) {
  if (!Any_Output()) return;
  const XtrTeil& p = Xtr_Info().punkte;
  const XtrTeil& k = Xtr_Info().knoten;
  Scratch& s = Current_Scratch();
  if (Get_Listing_State().ready && Fresh_Scratch(s.listing, LISTING_SCRATCH) != nullptr) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i)
      if (const int n = Number_Of(p.liste, i); n >= 0) Begin_NWDP_Block(n, 0, LISTING_KIND_POINT);
    for (std::size_t i = 0; i < static_cast<std::size_t>(k.anzahl); ++i)
      if (const int n = Number_Of(k.liste, i); n >= 0) Begin_NWDP_Block(n, 0, LISTING_KIND_NODE);
    End_NWDP_Block();
  }
  if (Get_Export_State().ready && Fresh_Scratch(s.export_, EXPORT_SCRATCH) != nullptr) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i)
      if (const int n = Number_Of(p.export_nr, i); n >= 0) Begin_NWEP_Block(n, 0, LISTING_KIND_POINT);
    for (std::size_t i = 0; i < static_cast<std::size_t>(k.anzahl); ++i)
      if (const int n = Number_Of(k.export_nr, i); n >= 0) Begin_NWEP_Block(n, 0, LISTING_KIND_NODE);
    End_Block(Open_NWEP(nullptr));  // open: the export is ready
  }
}

void Run_Outputs_Check_End(NwNachweis*, NachweisResult*) {
  Scratch& s = Current_Scratch();
  const XtrTeil& p = Xtr_Info().punkte;
  if (s.listing != nullptr && Get_Listing_State().ready) {
    // Per point: the check's text block in the scratch file and its closing text in the block
    // file; then the scratch blocks join the block file.
    for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
      const int n = Number_Of(p.liste, i);
      if (n < 0) continue;
      if (Begin_Block_DP(s.listing, n, 0, LISTING_KIND_POINT)) std::fputs(END_OF_TEXT, s.listing);
      End_Block_DP(s.listing);
      if (Begin_NWDP_Block(n, 0, LISTING_KIND_POINT)) std::fputs(END_OF_TEXT, Open_NWDP(nullptr));
      End_NWDP_Block();
    }
    Append_To_NWDP(s.listing, nullptr);
  }
  if (s.export_ != nullptr && Get_Export_State().ready) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
      const int n = Number_Of(p.export_nr, i);
      if (n < 0) continue;
      Begin_Block(s.export_, n, 0, LISTING_KIND_POINT);
      End_Block(s.export_);
    }
    Append_To_NWEP(s.export_, nullptr);
  }
  Close_Scratch(s.listing, LISTING_SCRATCH);
  Close_Scratch(s.export_, EXPORT_SCRATCH);
}

void Run_Outputs_Summary(NachweisGruppeResult* group_result) {
  if (group_result == nullptr || !Get_Listing_State().ready) return;
  const XtrTeil& p = Xtr_Info().punkte;
  for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
    const int n = Number_Of(p.liste, i);
    if (n >= 0 && static_cast<int>(i) < group_result->values.rows && group_result->flags[i] != 0)
      Begin_NWDP_Block(n, 0, LISTING_KIND_POINT);
  }
  End_NWDP_Block();
}

void Run_Outputs_End() {
  // A check that did not reach its end leaves its scratch files: they are dropped.
  Scratch& s = Current_Scratch();
  Close_Scratch(s.listing, LISTING_SCRATCH);
  Close_Scratch(s.export_, EXPORT_SCRATCH);
  Write_Outputs_At_Exit();
}

void Restart_Postview_Numbering() { Reset_Postview_Counters(); }
