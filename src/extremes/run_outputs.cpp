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
#include "extremes/state_block.h"

namespace {

// Coordinates a node heading shows (x and z of the wall's plane).
constexpr int NODE_DIMENSIONS = 2;
constexpr char END_OF_TEXT[] = "#END_OF_TEXT\n";
// Room the host gets for a heading.
constexpr int HEADING_SIZE = 100;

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

// The stored values of record i.
const float* Values_Of(const XtrTeil& t, std::size_t i) {
  const std::size_t at = i * static_cast<std::size_t>(t.werte_je_satz);
  return at < t.werte.size() ? t.werte.data() + at : nullptr;
}

// The host's heading of record i (slot 0 for nodes, 1 for points); false without the hook.
bool Host_Heading(int slot, char (&text)[160], int index, int number, const XtrTeil& t) {
  const auto hook = Get_Appextr_Hook<Appextr_Heading_Hook>(slot);
  if (hook == nullptr) return false;
  text[0] = '\0';
  hook(text, HEADING_SIZE, index, number, Looked_Up(t, static_cast<std::size_t>(index)),
       Values_Of(t, static_cast<std::size_t>(index)));
  text[HEADING_SIZE - 1] = '\0';
  return true;
}

void Call_Index_Hook(int slot, int index) {
  if (const auto hook = Get_Appextr_Hook<Appextr_Index_Hook>(slot); hook != nullptr) hook(index);
}

// After the export object: the "after" hook, then the record's block with the "inside" hook.
void Export_Entry_Hooks(int after, int inside, int number, int kind, int index) {
  Call_Index_Hook(after, index);
  if (Begin_NWEP_Block(number, 0, kind)) Call_Index_Hook(inside, index);
}

// Row i of a MIN or MAX block of an extreme block.
const double* Block_Row(const ExtrBlockView& b, std::size_t i, int offset) {
  if (b.values == nullptr) return nullptr;
  return b.values + i * static_cast<std::size_t>(b.row_length) + static_cast<std::size_t>(offset);
}

// The scratch files of one design check: its blocks are gathered there and copied into the
// block file when the check ends.
using Scratch = extremes_state::Scratch;
Scratch& Current_Scratch() { return Extremes_State.Scratch; }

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
  // Once in the process: the exit handler outlives any reset of the library.
  static const bool registered = std::atexit(Write_Outputs_At_Exit) == 0;
  static_cast<void>(registered);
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
    const int index = static_cast<int>(i);
    const double s = Value(p, i, 0);
    if (const int n = Number_Of(p.liste, i); n >= 0 && Get_Listing_State().ready) {
      if (!Host_Heading(APPEXTR_POINT_HEADING, heading, index, n, p))
        Format_Listing_Point_Heading(heading, sizeof heading, n, Looked_Up(p, i), s);
      Begin_Listing_Entry(n, LISTING_KIND_POINT, heading);
      Call_Index_Hook(APPEXTR_EXPORT_POINT_INSIDE + LISTING_SLOT_OFFSET, index);
      End_NWDP_Block();
      Call_Index_Hook(APPEXTR_EXPORT_POINT_AFTER + LISTING_SLOT_OFFSET, index);
    }
    if (const int n = Number_Of(p.export_nr, i); n >= 0 && Get_Export_State().ready) {
      const auto object = Get_Appextr_Hook<Appextr_Export_Object_Hook>(APPEXTR_EXPORT_OBJECT);
      if (object != nullptr) {
        if (Begin_NWEP_Block(EXPORT_OBJECT_BLOCK, 0, LISTING_KIND_POINT))
          object(index, n, Looked_Up(p, i), Values_Of(p, i));
      } else {
        const bool named = Host_Heading(APPEXTR_POINT_HEADING, heading, index, n, p);
        Write_Export_Point(n, Looked_Up(p, i), index + x.punkt_cursor, s, named ? heading : nullptr);
      }
      Export_Entry_Hooks(APPEXTR_EXPORT_POINT_AFTER, APPEXTR_EXPORT_POINT_INSIDE, n, LISTING_KIND_POINT,
                         index);
    }
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(k.anzahl); ++i) {
    const int index = static_cast<int>(i);
    double xyz[3];
    Node_Coordinates(k, i, xyz);
    if (const int n = Number_Of(k.liste, i); n >= 0 && Get_Listing_State().ready) {
      if (!Host_Heading(APPEXTR_NODE_HEADING, heading, index, n, k))
        Format_Listing_Node_Heading(heading, sizeof heading, n, xyz, NODE_DIMENSIONS);
      Begin_Listing_Entry(n, LISTING_KIND_NODE, heading);
      Call_Index_Hook(APPEXTR_EXPORT_NODE_INSIDE + LISTING_SLOT_OFFSET, index);
      End_NWDP_Block();
      Call_Index_Hook(APPEXTR_EXPORT_NODE_AFTER + LISTING_SLOT_OFFSET, index);
    }
    if (const int n = Number_Of(k.export_nr, i); n >= 0 && Get_Export_State().ready) {
      const bool named = Host_Heading(APPEXTR_NODE_HEADING, heading, index, n, k);
      Write_Export_Node(n, Looked_Up(k, i), xyz, NODE_DIMENSIONS, named ? heading : nullptr);
      Export_Entry_Hooks(APPEXTR_EXPORT_NODE_AFTER, APPEXTR_EXPORT_NODE_INSIDE, n, LISTING_KIND_NODE, index);
    }
  }
  End_NWDP_Block();
  if (Get_Export_State().ready) End_Block(Open_NWEP(nullptr));
}

void Run_Outputs_Check_Begin(NachweisDaten* nwdata, NwNachweis* check, void* user, int variant) {
  if (!Any_Output()) return;
  const XtrTeil& p = Xtr_Info().punkte;
  const XtrTeil& k = Xtr_Info().knoten;
  Scratch& s = Current_Scratch();
  int n_pnt = 0, n_base = 0, n_check = 0;
  const bool second_kind =
      Get_Nachweis_Result_Sizes(check, variant, &n_pnt, &n_base, &n_check) && n_check > 0;
  const auto call = [&](int slot, std::size_t i) {
    const auto hook = Get_Appextr_Hook<Appextr_Check_Point_Hook>(slot);
    if (hook != nullptr) hook(static_cast<int>(i), nwdata, check, user, variant);
  };
  const int L = LISTING_SLOT_OFFSET;
  if (Get_Listing_State().ready && Fresh_Scratch(s.listing, LISTING_SCRATCH) != nullptr) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
      const int n = Number_Of(p.liste, i);
      if (n < 0) continue;
      if (Begin_NWDP_Block(n, 0, LISTING_KIND_POINT)) {
        call(APPEXTR_EXPORT_CHECK_FIRST + L, i);
        call(APPEXTR_EXPORT_CHECK_AFTER + L, i);
      }
      if (second_kind && Begin_Block_DP(s.listing, n, 0, LISTING_KIND_POINT))
        call(APPEXTR_EXPORT_SECOND_KIND + L, i);
    }
    End_Block_DP(s.listing);
    for (std::size_t i = 0; i < static_cast<std::size_t>(k.anzahl); ++i)
      if (const int n = Number_Of(k.liste, i); n >= 0 && Begin_NWDP_Block(n, 0, LISTING_KIND_NODE))
        call(APPEXTR_EXPORT_NODE_INIT + L, i);
    End_NWDP_Block();
  }
  if (Get_Export_State().ready && Fresh_Scratch(s.export_, EXPORT_SCRATCH) != nullptr) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
      const int n = Number_Of(p.export_nr, i);
      if (n < 0) continue;
      if (Begin_NWEP_Block(n, 0, LISTING_KIND_POINT)) {
        call(APPEXTR_EXPORT_CHECK_FIRST, i);
        call(APPEXTR_EXPORT_CHECK_AFTER, i);
      }
      if (second_kind && Begin_Block(s.export_, n, 0, LISTING_KIND_POINT))
        call(APPEXTR_EXPORT_SECOND_KIND, i);
    }
    End_Block(s.export_);
    for (std::size_t i = 0; i < static_cast<std::size_t>(k.anzahl); ++i)
      if (const int n = Number_Of(k.export_nr, i); n >= 0 && Begin_NWEP_Block(n, 0, LISTING_KIND_NODE))
        call(APPEXTR_EXPORT_NODE_INIT, i);
    End_Block(Open_NWEP(nullptr));  // open: the export is ready
  }
}

void Run_Outputs_Check_End(NachweisDaten* nwdata, NwNachweis* check, NachweisResult* result, void* user,
                           int variant) {
  Scratch& s = Current_Scratch();
  const XtrTeil& p = Xtr_Info().punkte;
  const XtrTeil& k = Xtr_Info().knoten;
  const bool done = result != nullptr && result->done;
  const auto extremes = [&](int slot, std::size_t i) {
    const auto hook = Get_Appextr_Hook<Appextr_Extremes_Hook>(slot);
    const int flag = done && result->flags != nullptr ? result->flags[i] : 0;
    if (hook == nullptr || flag == 0) return;
    const ExtrBlockView& a = result->base_block;
    const ExtrBlockView& b = result->check_block;
    hook(flag, a.components + 1, Block_Row(a, i, a.min_offset), Block_Row(a, i, a.max_offset),
         b.components + 1, Block_Row(b, i, b.min_offset), Block_Row(b, i, b.max_offset));
  };
  const auto check_result = [&](int slot, std::size_t i) {
    const auto hook = Get_Appextr_Hook<Appextr_Check_Result_Hook>(slot);
    if (hook != nullptr && done)
      hook(static_cast<int>(i), &result->base_block, check, result->base_provenance);
  };
  const auto node = [&](int slot, std::size_t i) {
    const auto hook = Get_Appextr_Hook<Appextr_Check_Point_Hook>(slot);
    if (hook != nullptr) hook(static_cast<int>(i), nwdata, check, user, variant);
  };
  const int L = LISTING_SLOT_OFFSET;
  if (s.listing != nullptr && Get_Listing_State().ready) {
    // Per point: the check's text block in the scratch file and its closing text in the block
    // file; then the scratch blocks join the block file.
    for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
      const int n = Number_Of(p.liste, i);
      if (n < 0) continue;
      if (Begin_Block_DP(s.listing, n, 0, LISTING_KIND_POINT)) {
        extremes(APPEXTR_EXPORT_EXTREMES + L, i);
        std::fputs(END_OF_TEXT, s.listing);
      }
      End_Block_DP(s.listing);
      if (Begin_NWDP_Block(n, 0, LISTING_KIND_POINT)) {
        check_result(APPEXTR_EXPORT_CHECK_RESULT + L, i);
        std::fputs(END_OF_TEXT, Open_NWDP(nullptr));
      }
      End_NWDP_Block();
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(k.anzahl); ++i)
      if (const int n = Number_Of(k.liste, i); n >= 0 && Begin_NWDP_Block(n, 0, LISTING_KIND_NODE))
        node(APPEXTR_EXPORT_NODE_EXIT + L, i);
    End_NWDP_Block();
    Append_To_NWDP(s.listing, nullptr);
  }
  if (s.export_ != nullptr && Get_Export_State().ready) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
      const int n = Number_Of(p.export_nr, i);
      if (n < 0) continue;
      if (Begin_Block(s.export_, n, 0, LISTING_KIND_POINT)) extremes(APPEXTR_EXPORT_EXTREMES, i);
      End_Block(s.export_);
      if (Begin_NWEP_Block(n, 0, LISTING_KIND_POINT)) check_result(APPEXTR_EXPORT_CHECK_RESULT, i);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(k.anzahl); ++i)
      if (const int n = Number_Of(k.export_nr, i); n >= 0 && Begin_NWEP_Block(n, 0, LISTING_KIND_NODE))
        node(APPEXTR_EXPORT_NODE_EXIT, i);
    End_Block(Open_NWEP(nullptr));
    Append_To_NWEP(s.export_, nullptr);
  }
  Close_Scratch(s.listing, LISTING_SCRATCH);
  Close_Scratch(s.export_, EXPORT_SCRATCH);
}

void Run_Outputs_Summary(NachweisGruppeResult* group_result) {
  if (group_result == nullptr || !Any_Output()) return;
  const XtrTeil& p = Xtr_Info().punkte;
  const AppResultView& v = group_result->values;
  for (std::size_t i = 0; i < static_cast<std::size_t>(p.anzahl); ++i) {
    if (static_cast<int>(i) >= v.rows || group_result->flags[i] == 0) continue;
    const double* row = v.values + i * static_cast<std::size_t>(v.row_length);
    const auto summary = [&](int slot) {
      const auto hook = Get_Appextr_Hook<Appextr_Summary_Hook>(slot);
      if (hook != nullptr) hook(static_cast<int>(i), group_result->flags[i], row, group_result->provenance);
    };
    if (const int n = Number_Of(p.liste, i);
        n >= 0 && Get_Listing_State().ready && Begin_NWDP_Block(n, 0, LISTING_KIND_POINT))
      summary(APPEXTR_EXPORT_SUMMARY + LISTING_SLOT_OFFSET);
    if (const int n = Number_Of(p.export_nr, i);
        n >= 0 && Get_Export_State().ready && Begin_NWEP_Block(n, 0, LISTING_KIND_POINT))
      summary(APPEXTR_EXPORT_SUMMARY);
  }
  End_NWDP_Block();
  if (Get_Export_State().ready) End_Block(Open_NWEP(nullptr));
}

void Run_Outputs_End() {
  // A check that did not reach its end leaves its scratch files: they are dropped.
  Scratch& s = Current_Scratch();
  Close_Scratch(s.listing, LISTING_SCRATCH);
  Close_Scratch(s.export_, EXPORT_SCRATCH);
  Write_Outputs_At_Exit();
}

void Restart_Postview_Numbering() { Reset_Postview_Counters(); }
