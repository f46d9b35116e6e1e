// The run driver of a beam calculation with a scripted analysis that "solves" the four load
// cases of the wall host (tests/checks/wall_host.h) by handing out their results: the road
// from the application's hooks to "NWIN.TMP", "sys2.xtr", "sys4.xtr" and the host's
// extreme-value runs, the files of a run, a fatal message in the middle of a run, a failing
// design check, and the streams the run must leave alone.
#include "beam/dula_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/file_owner.h"
#include "base/memory_run_files.h"
#include "beam_fixture.h"
#include "extremes/app_result_block.h"
#include "extremes/nachweis_input_reader.h"
#include "extremes/run_file_seal.h"
#include "extremes/type_ops.h"
#include "checks/wall_host.h"

namespace {

using namespace wall_host;

// ---- scripted analysis ----------------------------------------------------------------------

struct StandIn {
  int defined = 0;
  int flags = 0;
  double length = 0;
  int line_loads = 0;
  LcLastfall* line_load_case = nullptr;
  int freed = 0;
  int solve_ok = 1;
  LcLastfall* cases[4] = {};
};
StandIn stand_in;

int Define_System(int flags, double length, DulaRun_Bound_Support) {
  ++stand_in.defined;
  stand_in.flags = flags;
  stand_in.length = length;
  static const int nummern[4] = {101, 102, 201, 202};
  for (int i = 0; i < 4; ++i) stand_in.cases[i] = Find_LcLastfall(LcModel_Current, nummern[i]);
  return 1;
}
void Define_Line_Load(LcLastfall* lf, const DulaLineLoad*) {
  ++stand_in.line_loads;
  stand_in.line_load_case = lf;
}
void Define_Point_Load(LcLastfall*, const DulaPointLoad*) {}
int Check_System(int) { return 1; }
int Solve(double) { return stand_in.solve_ok; }
void Calc_Extremes() {}
void Free_Extremes() { ++stand_in.freed; }
int Rhs_Count() { return 4; }
LcLastfall* Load_Case(int i) { return i >= 0 && i < 4 ? stand_in.cases[i] : nullptr; }
int Load_Case_Index(const LcLastfall* lf) {
  for (int i = 0; i < 4; ++i)
    if (stand_in.cases[i] == lf) return i;
  return -1;
}
int Two() { return N_PUNKTE; }
int prepared = 0;
std::vector<int> solved_collectives;
int Prepare_Kollektive(double) { return ++prepared; }
int Calc_Kollektiv(NwLastkollektiv* lk) {
  solved_collectives.push_back(lk->head.id);
  return 1;
}

DulaRunAnalysis Stand_In_Analysis() {
  DulaRunAnalysis a = Default_DulaRun_Analysis();
  a.define_system = Define_System;
  a.define_line_load = Define_Line_Load;
  a.define_point_load = Define_Point_Load;
  a.check_system = Check_System;
  a.solve = Solve;
  a.calc_extremes = Calc_Extremes;
  a.free_extremes = Free_Extremes;
  a.rhs_count = Rhs_Count;
  a.load_case = Load_Case;
  a.load_case_index = Load_Case_Index;
  a.schnitt_count = Two;
  a.lager_count = Two;
  a.prepare_kollektive = Prepare_Kollektive;
  a.calc_kollektiv = Calc_Kollektiv;
  return a;
}

// ---- the application's hooks ------------------------------------------------------------------

// A distributed load of type 2 on LF101 (the wall's earth pressure).
void* Create_Load(void*) { return new int(0); }
void Free_Load(void* d, const TypeOps*) { delete static_cast<int*>(d); }
const TypeOps LINE_LOAD{2, Create_Load, Free_Load, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const TypeOps* Load_Type(int n) { return n == 2 ? &LINE_LOAD : nullptr; }
constexpr LcTypeFactory LOAD_TYPES = {{nullptr, nullptr, nullptr, Load_Type}};

int settings_ok = 1;
int Init_Settings() {
  CalcMsg_Set_File_Name("NMSG.ZEV");
  Beam_Run_Settings().run_values[0] = 4.0;
  return settings_ok;
}
int One() { return 1; }
int Line_Load(void*, int k, DulaLineLoad* l) {
  if (k > 0) return 0;
  *l = DulaLineLoad{0, 0.0, 3.0, {0, 0}, {0, 36.0}, {}, {}};
  return 1;
}
int Schnitt_Key(XtrKeyDescriptor* d) {
  *d = SCHNITT;
  return 1;
}
int Lager_Zeile(int i, int* key, double* w, void*) {
  if (i < 0 || i >= N_PUNKTE) return 0;
  *key = i == 0 ? -1 : -2;
  for (int k = 0; k < 9; ++k) w[k] = k == 0 ? 3.0 * i : 0.0;
  return 1;
}
int Lager_Key(XtrKeyDescriptor* d) {
  *d = XtrKeyDescriptor{N_PUNKTE, N_PUNKTE, 9, 0, Lager_Zeile, nullptr, nullptr};
  return 1;
}
// Internal forces per load case: 4 sources, 2 points, (N, V, M).
int Quelle_Nummer(int j, void*) { return j + 1; }
void* Quelle_Objekt(int j, void*) { return stand_in.cases[j]; }
const double* Quelle_Daten(int j, int k, void*) {
  static double werte[4][N_PUNKTE][NA];
  const auto it = Lastfall_Werte().find(stand_in.cases[j] != nullptr ? stand_in.cases[j]->head.id : 0);
  if (it == Lastfall_Werte().end()) return nullptr;
  for (int c = 0; c < NA; ++c) werte[j][k][c] = it->second[c] * Skala(k);
  return werte[j][k];
}
int Schnitt_Lastfall_Table(XtrBlockSource* s, int* out) {
  *s = XtrBlockSource{4, N_PUNKTE, NA, Quelle_Nummer, Quelle_Objekt, Quelle_Daten, nullptr};
  if (out != nullptr) *out = 0;
  return 1;
}
int Accept(FILE*) { return 1; }
int No_Check(int) { return 0; }
// Values of the current load collective: 6 per point, (collective number, point, 0, ...).
const NwLastkollektiv* current_collective = nullptr;
void Set_Maps(NwLastkollektiv* lk) { current_collective = lk; }
const double* Kollektiv_Daten(int, int k, void*) {
  static double v[N_PUNKTE][6];
  v[k][0] = current_collective != nullptr ? current_collective->head.id : -1;
  v[k][1] = k;
  return v[k];
}
int Kollektiv_Table(XtrBlockSource* s, const char** name) {
  *s = XtrBlockSource{Count_All_Lastkollektive(NwGruppe_Current, nullptr), N_PUNKTE, 6, nullptr, nullptr,
                      Kollektiv_Daten, nullptr};
  if (name != nullptr) *name = nullptr;
  return 1;
}

int schnitt_lauf = -9;
int lager_laeufe = 0;
bool sys4_verderben = false;
int Lesen_Schnitt() { return DulaRun_ReadSys2() && DulaRun_ReadNachweisEingabe(Typ, nullptr, 0); }
void Run_Schnitt() { schnitt_lauf = Extremwerte(Lesen_Schnitt); }
void Run_Lager() {
  ++lager_laeufe;
  if (sys4_verderben) {
    FILE* f = Open_Memory_Run_File("sys4.xtr", "wb", FILE_OWNER_PROGRAM);
    if (f != nullptr) std::fputs("kaputt", f);
    Close_Owned_File(f);
  }
  DulaRun_ReadSys4();
  DulaRun_ReadNachweisEingabe(Typ, nullptr, 0);
}

const DulaRunHooks HOOKS = [] {
  DulaRunHooks h{};
  h.init_settings = Init_Settings;
  h.define_sections = One;
  h.define_supports = One;
  h.line_load = Line_Load;
  h.schnitt_key = Schnitt_Key;
  h.lager_key = Lager_Key;
  h.schnitt_lastfall_table = Schnitt_Lastfall_Table;
  h.accept_einwirkungen = Accept;
  h.check_filter = No_Check;
  h.run_schnitt_extremierung = Run_Schnitt;
  h.run_lager_extremierung = Run_Lager;
  return h;
}();

class DulaRun : public beam_test::BeamRunTest {
 protected:
  void SetUp() override {
    BeamRunTest::SetUp();
    Reset_Type_Factories();
    Set_LcType_Defaults(&LOAD_TYPES);
    Reset_Nachweis_Input();
    Reset_Appextr_Run();
    Reset_DulaRun();
    Reset_Run_File_Stamp();
    Set_DulaRun_Hooks(&HOOKS);
    const DulaRunAnalysis a = Stand_In_Analysis();
    Set_DulaRun_Analysis(&a);
    stand_in = StandIn{};
    prepared = 0;
    solved_collectives.clear();
    current_collective = nullptr;
    settings_ok = 1;
    schnitt_lauf = -9;
    lager_laeufe = 0;
    sys4_verderben = false;
    exit_fehler_nachweis = 0;
    lauf = Lauf{};
    Baue_Modelle();
    LcLastfall* lf101 = Find_LcLastfall(LcModel_Current, 101);
    Add_LcLastfall_Last(lf101, Create_LcLast(2, nullptr, lf101));
    host_lc_ = LcModel_Current;
    host_nw_ = NwGruppe_Current;
    // The report driver's error list, open across the calculation.
    fehlerliste_ = Open_Owned_File(Path("_01.ERR").c_str(), "w", FILE_OWNER_REPORT);
  }
  void TearDown() override {
    if (fehlerliste_ != nullptr) Close_Owned_File(fehlerliste_);
    Reset_DulaRun();
    Reset_Nachweis_Input();
    Reset_Appextr_Run();
    Free_Xtr_Arrays();
    Free_NwGruppe_Daten(NwGruppe_Current);
    Reset_NwGruppe_Current();
    Reset_LcModel_Current();
    Reset_Type_Factories();
    BeamRunTest::TearDown();
  }
  // On disk or, for the run files that never leave the process, in memory.
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(Path(name)) || Memory_Run_File_Exists(name.c_str()) == 1;
  }
  bool Xtr_Left() const {
    if (Memory_Run_File_Exists("sys2.xtr") || Memory_Run_File_Exists("sys4.xtr")) return true;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      std::string n = e.path().filename().string();
      for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (n.size() > 4 && n.substr(n.size() - 4) == ".XTR") return true;
    }
    return false;
  }
  // The report's error list is still open and takes a line.
  void Expect_Report_Stream_Intact() {
    ASSERT_NE(fehlerliste_, nullptr);
    EXPECT_EQ(Count_Owned_Files(FILE_OWNER_REPORT), 1);
    EXPECT_GE(std::fputs("#SHOWTABLE\n", fehlerliste_), 0);
    EXPECT_EQ(std::fflush(fehlerliste_), 0);
  }
  LcModel* host_lc_ = nullptr;
  NwGruppe* host_nw_ = nullptr;
  FILE* fehlerliste_ = nullptr;
};

// The extremes of the hand calculation of tests/checks/group_run_test.cpp reach the host
// through the whole run; the run files are gone afterwards and the host's models are back.
TEST_F(DulaRun, RunReachesTheHostsExtremes) {
  ASSERT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 1);
  EXPECT_EQ(stand_in.flags, 9);
  EXPECT_EQ(stand_in.length, 3.0);
  EXPECT_EQ(stand_in.line_loads, 1);
  EXPECT_EQ(stand_in.line_load_case, Find_LcLastfall(host_lc_, 101));
  EXPECT_EQ(schnitt_lauf, 1);
  EXPECT_EQ(lager_laeufe, 1);
  ASSERT_EQ(lauf.nachweise.size(), 2U);
  for (const auto& [nummer, e] : lauf.nachweise) {
    EXPECT_NEAR(e.min_n[KOMP_N], -180.0, 1e-5);
    EXPECT_NEAR(e.max_n[KOMP_N], -100.0, 1e-5);
    EXPECT_NEAR(e.min_m[KOMP_M], -32.7375, 1e-5);
    EXPECT_NEAR(e.min_m[KOMP_N], -100.0, 1e-5);
    EXPECT_NEAR(e.min_m[1], -62.6625, 1e-5);
    EXPECT_NEAR(e.max_m[KOMP_M], -18.0, 1e-5);
    EXPECT_EQ(e.herkunft_min_m, "1.35*Lf101+Lf201+1.5*Lf102");
  }
  EXPECT_EQ(LcModel_Current, host_lc_);
  EXPECT_EQ(NwGruppe_Current, host_nw_);
  EXPECT_FALSE(Exists("NWIN.TMP"));
  EXPECT_FALSE(Xtr_Left());
  EXPECT_FALSE(Exists("NMSG.ZEV"));  // no message
  // The per-load-case view of the third load case solved (LF201), point 0: (-100, 0, 0).
  AppResultView v{};
  ASSERT_EQ(DulaRun_SchnittRowView(3, &v), 1);
  EXPECT_EQ(v.values[0], -100.0);
  ASSERT_EQ(DulaRun_SchnittCellView(3, 1, &v), 1);
  EXPECT_EQ(v.values[0], -50.0);
  EXPECT_EQ(DulaRun_LagerRowView(1, &v), 0);  // no support table
  Expect_Report_Stream_Intact();
}

TEST_F(DulaRun, TwoRunsAlikeAndTheDesignInputsLeftOut) {
  ASSERT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 1);
  const Lauf erster = lauf;
  ASSERT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 1);
  EXPECT_TRUE(lauf == erster);
  // Without design inputs: no input file, no design information, no extreme-value run.
  schnitt_lauf = -9;
  ASSERT_EQ(DulaRun_Protected(3.0, 5, 0.5, DULARUN_NO_DESIGN_INPUTS), 1);
  EXPECT_EQ(schnitt_lauf, -9);
  EXPECT_EQ(lager_laeufe, 2);
  EXPECT_FALSE(Exists("NWIN.TMP"));
  EXPECT_FALSE(Xtr_Left());
}

// A fatal message while "sys4.xtr" is read: the message list holds it, the protocol was closed
// with its end line, the run files are gone, the models are the host's, the report's error
// list is untouched; the next run starts clean and gives the results of a clean run.
TEST_F(DulaRun, FatalMessageDuringTheSupportRunAndTheRunAfterIt) {
  ASSERT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 1);
  const Lauf sauber = lauf;
  sys4_verderben = true;
  EXPECT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 0);
  EXPECT_TRUE(Logged(Table_Shown("Fehlermeldungen und Warnungen", Path("NMSG.ZEV"))));  // the message list is shown
  EXPECT_EQ(stand_in.freed, 1);
  const std::string liste = Read(Path("NMSG.ZEV"));
  EXPECT_NE(liste.find(" Fehler : Fehler beim Lesen der Nachweisinformationen !!!\n"), std::string::npos) << liste;
  EXPECT_NE(liste.find("#END_OF_TEXT\n"), std::string::npos);
  const std::string protokoll = Read(Path("CMSG.ZEV"));
  EXPECT_EQ(protokoll.substr(protokoll.size() - 13), "#END_OF_TEXT\n");
  EXPECT_EQ(LcModel_Current, host_lc_);
  EXPECT_EQ(NwGruppe_Current, host_nw_);
  EXPECT_EQ(Nachweis_Models_Parked(), 0);
  EXPECT_FALSE(Exists("NWIN.TMP"));
  EXPECT_FALSE(Xtr_Left());
  EXPECT_EQ(Count_Owned_Files(FILE_OWNER_RUN), 0);
  Expect_Report_Stream_Intact();

  sys4_verderben = false;
  ASSERT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 1);
  EXPECT_TRUE(lauf == sauber);
  EXPECT_FALSE(Exists("NMSG.ZEV"));
  Expect_Report_Stream_Intact();
}

// A design check that fails makes the run fail, with the failed stage in the message list.
TEST_F(DulaRun, FailingDesignCheckFailsTheRun) {
  exit_fehler_nachweis = 1;
  EXPECT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 0);
  EXPECT_TRUE(Logged(Table_Shown("Fehlermeldungen und Warnungen", Path("NMSG.ZEV"))));
  EXPECT_EQ(schnitt_lauf, 0);
  const std::string liste = Read(Path("NMSG.ZEV"));
  EXPECT_NE(liste.find(" Warnung: Exit_Nachweis: Nachweis 1\n"), std::string::npos) << liste;
  EXPECT_NE(liste.find(" Fehler : Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!\n"),
            std::string::npos)
      << liste;
  EXPECT_EQ(lager_laeufe, 0);  // the support run does not follow a failed run
  EXPECT_EQ(NwGruppe_Current, host_nw_);
  EXPECT_FALSE(Exists("NWIN.TMP"));
  EXPECT_FALSE(Xtr_Left());
  Expect_Report_Stream_Intact();
}

TEST_F(DulaRun, FailuresBeforeAndWithoutTheAnalysis) {
  // The settings hook fails: nothing is deleted, nothing armed.
  std::ofstream(Path("_ERG.ZEV")) << "alt";
  settings_ok = 0;
  EXPECT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 0);
  EXPECT_TRUE(Exists("_ERG.ZEV"));
  EXPECT_EQ(stand_in.defined, 0);
  // A failed solution: no design inputs, no extremes for the host.
  settings_ok = 1;
  stand_in.solve_ok = 0;
  EXPECT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 0);
  EXPECT_FALSE(Exists("_ERG.ZEV"));
  EXPECT_EQ(schnitt_lauf, -9);
  // An installed table that lacks an operation: the run fails with its message.
  DulaRunAnalysis incomplete = Default_DulaRun_Analysis();
  incomplete.define_system = nullptr;
  Set_DulaRun_Analysis(&incomplete);
  EXPECT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 0);
  EXPECT_TRUE(Logged(Table_Shown("Fehlermeldungen und Warnungen", Path("NMSG.ZEV"))));
  EXPECT_NE(Read(Path("NMSG.ZEV")).find("Balkenberechnung nicht verf\x81gbar: define_system !!!"), std::string::npos);
  EXPECT_EQ(NwGruppe_Current, host_nw_);
  Expect_Report_Stream_Intact();
}

// A check filter that selects the checks: their load collectives are solved one by one and kept
// in the per-collective blocks before the load cases are solved.
TEST_F(DulaRun, LoadCollectivesOfTheSelectedChecks) {
  DulaRunHooks h = HOOKS;
  h.check_filter = [](int) { return 1; };
  h.schnitt_kollektiv_table = Kollektiv_Table;
  h.lager_kollektiv_table = Kollektiv_Table;
  h.set_result_value_maps = Set_Maps;
  Set_DulaRun_Hooks(&h);
  ASSERT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 1);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(solved_collectives, (std::vector<int>{1, 1}));  // "LK 1" of both checks
  AppResultBlock* b = DulaRun_Block(1, 3);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->sets, 2);
  EXPECT_EQ(b->components, 6);
  EXPECT_EQ(b->set_ids[0].second_id, 1);
  EXPECT_EQ(b->set_values[0], 1.0);
  EXPECT_EQ(b->set_values[6 + 1], 1.0);  // point 1
  ASSERT_NE(DulaRun_Block(2, 3), nullptr);
  // Without any selected check no collective is solved and no such block is made.
  Set_DulaRun_Hooks(&HOOKS);
  solved_collectives.clear();
  ASSERT_EQ(DulaRun_Calculate(3.0, 5, 0.5), 1);
  EXPECT_TRUE(solved_collectives.empty());
  EXPECT_EQ(DulaRun_Block(1, 3), nullptr);
}

}  // namespace
