// The run of a design-check group end to end with a small host: the host's models through
// "NWIN.TMP", the design information "sys2.xtr", the extremisation of both passes (standard and
// point by point through "temp.xtr") with provenance, the group result; two runs alike, a run
// after a failed run, a failing check, and the pieces of the run (hooks, segment index,
// progress session, node records).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/resource.h>

#include "base/working_files.h"
#include "checks/wand_modell.h"
#include "extremes/nachweis_input_reader.h"
#include "extremes/nachweis_messages.h"
#include "extremes/postview_files.h"
#include "extremes/postview_stages.h"
#include "extremes/result_objects.h"
#include "wall_host.h"

namespace {

using namespace wall_host;

int Lesen() {
  FILE* f = Open_Memory_Run_File(XTR_SCHNITTGROESSEN, "rb", FILE_OWNER_PROGRAM);
  if (f == nullptr) return 0;
  Set_Xtr_Values_Per_Point(1);
  Free_Xtr_Arrays();
  const int r = Read_Xtr_File(f, XTR_SCHNITTGROESSEN);
  Close_Owned_File(f);
  return r && Read_Nachweis_Input_Lastmodell(NACHWEIS_INPUT_DATEI) &&
         Read_Nachweis_Input(NACHWEIS_INPUT_DATEI, Typ, nullptr, 0);
}

class GroupRun : public wand_test::Arbeitsordner {
 protected:
  void SetUp() override {
    Arbeitsordner::SetUp();
    Reset_Nachweis_Input();
    Reset_Appextr_Run();
    exit_fehler_nachweis = 0;
    lauf = Lauf{};
    Baue_Modelle();
    host_lc_ = LcModel_Current;
    host_nw_ = NwGruppe_Current;
  }
  void TearDown() override {
    Reset_Nachweis_Input();
    Reset_Appextr_Run();
    Free_Xtr_Arrays();
    Free_NwGruppe_Daten(NwGruppe_Current);
    Arbeitsordner::TearDown();
  }
  // One run as the beam run drives it: design-check input, design information, the host's
  // extreme-value run, restore and removal of the run files.
  int Fahre(bool postview_files = false) {
    lauf = Lauf{};
    const NachweisLastfallQuelle quelle = Quelle();
    if (!Write_Nachweis_Input(NACHWEIS_INPUT_DATEI, &quelle, nullptr)) return -2;
    Appextr_Before_Run();
    if (!Write_Xtr_File(XTR_SCHNITTGROESSEN, &SCHNITT)) return -3;
    const int rc = Extremwerte(Lesen, postview_files);
    Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI);
    Remove_Xtr_Files();
    Free_Xtr_Arrays();
    return rc;
  }
  void Expect_Zeile(const std::array<double, NA>& ist, const std::array<double, NA>& soll, const char* was) {
    for (int k = 0; k < NA; ++k) EXPECT_NEAR(ist[k], soll[k], 1e-5) << was << " [" << k << "]";
  }
  bool Keine_Laufdateien() const {
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      (void)e;
      return false;
    }
    return true;
  }
  LcModel* host_lc_ = nullptr;
  NwGruppe* host_nw_ = nullptr;
};

// Hand calculation at point 0 (DIN 1055-100: 1.35·G + 1.5·Q_leading + 1.5·ψ0·Q_other):
//   min N = 1.35·(-100) + 1.5·(-30) = -180 (Wohnung leading; st.Erdlast and v.Erdlast have no N)
//   max N = 1.0·(-100) = -100 (γinf = 1, variable actions 0)
//   min M = 1.35·(-18) + 1.5·(-5.625) = -32.7375 (v.Erdlast leading; Wohnung leading gives
//           -24.3 + 0.8·1.5·(-5.625) = -31.05), concurrent N = 1.0·(-100) (Wandlast G has no M:
//           its favourable factor), V = 1.35·(-36) + 1.5·(-9.375) = -62.6625
//   max M = 1.0·(-18) = -18
// The factors come back from "NWIN.TMP" in single precision (1.35 as 1.35000002), hence 1e-5.
TEST_F(GroupRun, ExtremesOfTheWallEndToEnd) {
  ASSERT_EQ(Fahre(), 1);
  EXPECT_EQ(LcModel_Current, host_lc_);
  EXPECT_EQ(NwGruppe_Current, host_nw_);
  EXPECT_EQ(Nachweis_Models_Parked(), 0);
  ASSERT_EQ(lauf.nachweise.size(), 2U);
  for (const auto& [nummer, e] : lauf.nachweise) {
    SCOPED_TRACE(nummer == 1 ? "point-by-point pass" : "standard pass");
    EXPECT_NEAR(e.min_n[KOMP_N], -180.0, 1e-5);
    EXPECT_NEAR(e.max_n[KOMP_N], -100.0, 1e-5);
    Expect_Zeile(e.min_m, {-100.0, -62.6625, -32.7375}, "min M");
    EXPECT_NEAR(e.max_m[KOMP_M], -18.0, 1e-5);
    EXPECT_EQ(e.herkunft_min_m, "1.35*Lf101+Lf201+1.5*Lf102");
    // The check value |M| at its largest: the state of min M.
    EXPECT_NEAR(e.max_betrag_m, 32.7375, 1e-5);
  }
  // The group result: 2 rows of 8 values; column 0 check 1, column 1 check 2; point 1 carries
  // half of every load case.
  ASSERT_EQ(lauf.gruppe.size(), 16U);
  EXPECT_NEAR(lauf.gruppe[0], 32.7375, 1e-5);
  EXPECT_NEAR(lauf.gruppe[1], 32.7375, 1e-5);
  EXPECT_NEAR(lauf.gruppe[8], 32.7375 / 2, 1e-5);
  EXPECT_NEAR(lauf.gruppe[9], 32.7375 / 2, 1e-5);
  EXPECT_EQ(lauf.gruppe_null, 0);
  EXPECT_EQ(Appextr_Run_Failed(), 0);
  EXPECT_EQ(Count_Nachweis_Failures(), 0);
  EXPECT_TRUE(Keine_Laufdateien());
}

TEST_F(GroupRun, TwoRunsAlikeAndARunAfterAFailedRunStartsClean) {
  ASSERT_EQ(Fahre(), 1);
  const Lauf erster = lauf;
  ASSERT_EQ(Fahre(), 1);
  EXPECT_TRUE(lauf == erster);
  // A failing check: the group run fails, the check's failure stays recorded with its stage.
  exit_fehler_nachweis = 2;
  QWT_Clear_Message_Log();
  EXPECT_EQ(Fahre(), 0);
  EXPECT_EQ(Appextr_Run_Failed(), 1);
  std::vector<std::string> meldungen;
  for (int i = 0; i < Count_Nachweis_Failures(); ++i) meldungen.emplace_back(Get_Nachweis_Failure(i));
  EXPECT_EQ(meldungen, (std::vector<std::string>{"Exit_Nachweis: Nachweis 2", "Calc_Nachweis_Result: Nachweis 2"}));
  ASSERT_FALSE(QWT_Message_Log().empty());
  EXPECT_NE(QWT_Message_Log().back().find("Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!"),
            std::string::npos);
  EXPECT_EQ(Nachweis_Models_Parked(), 0);
  EXPECT_TRUE(Keine_Laufdateien());
  // The next run: no failure left over, the same results as before.
  exit_fehler_nachweis = 0;
  ASSERT_EQ(Fahre(), 1);
  EXPECT_EQ(Appextr_Run_Failed(), 0);
  EXPECT_EQ(Count_Nachweis_Failures(), 0);
  EXPECT_TRUE(lauf == erster);
}

// The host's check filter (slot 44) leaves out check 2: only check 1 is computed and merged.
TEST_F(GroupRun, CheckFilterOfTheHost) {
  const NachweisLastfallQuelle quelle = Quelle();
  ASSERT_EQ(Write_Nachweis_Input(NACHWEIS_INPUT_DATEI, &quelle, nullptr), 1);
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &SCHNITT), 1);
  ASSERT_TRUE(Lesen());
  for (NachweisParam& p : param) p.n_pnt = Xtr_Point_Count();
  Set_Appextr_Hook(APPEXTR_GROUP_DONE, Summe);
  Set_Appextr_Hook(APPEXTR_CHECK_FILTER, +[](NwNachweis* nw, int) { return nw->head.id == 1 ? 1 : 0; });
  EXPECT_EQ(Calc_NachweisGruppe_Result(), 1);
  for (NachweisParam& p : param) p.n_pnt = 0;
  EXPECT_EQ(lauf.nachweise.size(), 1U);
  EXPECT_EQ(lauf.nachweise.count(1), 1U);
  ASSERT_EQ(lauf.gruppe.size(), 16U);
  EXPECT_NEAR(lauf.gruppe[0], 32.7375, 1e-5);
  EXPECT_EQ(lauf.gruppe[1], 0.0);
  Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI);
  Remove_Xtr_Files();
}

// Without provenance (the support run) the extremes are the same and no provenance is kept.
TEST_F(GroupRun, WithoutProvenanceTheSameExtremes) {
  ASSERT_EQ(Fahre(), 1);
  const Lauf mit = lauf;
  // The host's run switches provenance on; here it is measured off by a host that does not.
  lauf = Lauf{};
  const NachweisLastfallQuelle quelle = Quelle();
  ASSERT_EQ(Write_Nachweis_Input(NACHWEIS_INPUT_DATEI, &quelle, nullptr), 1);
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &SCHNITT), 1);
  ASSERT_TRUE(Lesen());
  for (NachweisParam& p : param) p.n_pnt = Xtr_Point_Count();
  Set_Appextr_Hook(APPEXTR_GROUP_DONE, Summe);
  EXPECT_EQ(Calc_NachweisGruppe_Result(), 1);
  for (NachweisParam& p : param) p.n_pnt = 0;
  Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI);
  Remove_Xtr_Files();
  for (const auto& [nummer, e] : lauf.nachweise) {
    const Ergebnis& m = mit.nachweise.at(nummer);
    EXPECT_EQ(e.min_m, m.min_m);
    EXPECT_EQ(e.max_n, m.max_n);
    EXPECT_EQ(e.herkunft_min_m, "");
  }
  EXPECT_EQ(lauf.gruppe, mit.gruppe);
}

// A group result that cannot be made: the checks still run, but the run fails and the summary
// hook never sees a null group result.
TEST_F(GroupRun, NoGroupResultFailsTheRunWithoutANullHookCall) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit of this test";
#endif
  const NachweisLastfallQuelle quelle = Quelle();
  ASSERT_EQ(Write_Nachweis_Input(NACHWEIS_INPUT_DATEI, &quelle, nullptr), 1);
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &SCHNITT), 1);
  ASSERT_TRUE(Lesen());
  Set_Appextr_Hook(APPEXTR_GROUP_DONE, Summe);
  Set_Appextr_Hook(APPEXTR_GROUP_CREATED, Summe);
  // 2 × (2^31 − 1) doubles (34 GB) under an address-space limit of 16 GB: the allocation fails.
  Set_NachweisGruppe_Row_Values(INT_MAX);
  rlimit alt{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &alt), 0);
  rlimit eng = alt;
  const rlim_t grenze = rlim_t{16} << 30;
  if (eng.rlim_cur == RLIM_INFINITY || eng.rlim_cur > grenze) eng.rlim_cur = grenze;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &eng), 0);
  QWT_Clear_Message_Log();
  const int rc = Calc_NachweisGruppe_Result();
  setrlimit(RLIMIT_AS, &alt);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(lauf.gruppe_null, 0);
  EXPECT_EQ(Appextr_Run_Failed(), 1);
  EXPECT_EQ(Exit_NachweisGruppe_Result(), 0);
  Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI);
  Remove_Xtr_Files();
}

// Records with the stored numbers 4, -1, 5, 6, -1, 7, -2, 8 give the segments -1, 0, 0, 0, 0,
// 0, 1, 1; a second initialisation keeps the first index.
TEST_F(GroupRun, PointSegmentIndex) {
  const XtrKeyDescriptor d{1, 8, 1, 0,
                           [](int i, int* key, double* w, void*) {
                             static const int k[8] = {4, -1, 5, 6, -1, 7, -2, 8};
                             *key = k[i];
                             w[0] = i;
                             return 1;
                           },
                           nullptr, nullptr};
  const NachweisLastfallQuelle quelle = Quelle();
  ASSERT_EQ(Write_Nachweis_Input(NACHWEIS_INPUT_DATEI, &quelle, nullptr), 1);
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &d), 1);
  FILE* f = Open_Memory_Run_File(XTR_SCHNITTGROESSEN, "rb", FILE_OWNER_PROGRAM);
  Set_Xtr_Values_Per_Point(1);
  ASSERT_EQ(Read_Xtr_File(f, XTR_SCHNITTGROESSEN), 1);
  Close_Owned_File(f);
  EXPECT_EQ(Init_Lk_Group_Index(10, 6), 1);
  const int soll[10] = {-1, 0, 0, 0, 0, 0, 1, 1, -1, -1};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Get_Lk_Group_Index(i), soll[i]) << i;
  EXPECT_EQ(Init_Lk_Group_Index(3, 6), 1);
  EXPECT_EQ(Get_Lk_Group_Index(7), 1);
  Free_Lk_Group_Index();
  EXPECT_EQ(Get_Lk_Group_Index(0), -1);
  Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI);
  Remove_Xtr_Files();
}

int geoeffnet = 0;
TEST_F(GroupRun, HooksAndProgressSession) {
  EXPECT_EQ(Call_Result_Buffer_Hook(1, nullptr, nullptr, nullptr), 0);
  Set_Appextr_Hook(APPEXTR_RESULT_BUFFER, +[](int a, void**, void**, void**) { return a + 1; });
  EXPECT_EQ(Call_Result_Buffer_Hook(41, nullptr, nullptr, nullptr), 42);
  Clear_Appextr_Callbacks();
  EXPECT_EQ(Call_Result_Buffer_Hook(41, nullptr, nullptr, nullptr), 0);

  static const AppextrProgressOps ops{[](int owner) { geoeffnet = owner; }, nullptr};
  Set_Appextr_Progress_Ops(&ops);
  EXPECT_EQ(End_Appextr_Progress(), 0);
  Begin_Appextr_Progress(3);
  Begin_Appextr_Progress(5);
  EXPECT_EQ(geoeffnet, 3);
  // A session of the beam run stays open across the group run.
  Init_NachweisGruppe_Result(1);
  Exit_NachweisGruppe_Result();
  EXPECT_EQ(Appextr_Progress_Open(), 1);
  EXPECT_EQ(End_Appextr_Progress(), 1);
  // Without it, the group run opens and closes its own.
  Init_NachweisGruppe_Result(1);
  EXPECT_EQ(Appextr_Progress_Open(), 1);
  Exit_NachweisGruppe_Result();
  EXPECT_EQ(Appextr_Progress_Open(), 0);
  Set_Appextr_Progress_Ops(nullptr);

  EXPECT_EQ(Set_Xtr_Dump_Fields(0), 6);
  EXPECT_EQ(Get_Xtr_Dump_Fields(), 0);
  EXPECT_EQ(Commit_Xtr_Output_Levels(1), 0);
  EXPECT_EQ(Commit_Xtr_Output_Levels(0), 1);
  EXPECT_EQ(Get_Xtr_Append_Flag(), 1);
}

std::string Inhalt(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A host without a post-view hook lets every post-view file through: per design check its index
// file "A..." lists the files of its items in sections and its summary "T..."; every file listed
// exists and starts with the post-view head. The wall's hook (the end-to-end test above) leaves
// no file.
TEST_F(GroupRun, PostviewFilesWithoutTheHostsHook) {
  ASSERT_EQ(Fahre(true), 1);
  std::set<std::string> pvw;
  for (const auto& e : std::filesystem::directory_iterator(dir_))
    if (e.path().extension() == ".PVW") pvw.insert(e.path().filename().string());
  ASSERT_FALSE(pvw.empty());
  int indexe = 0;
  for (const std::string& name : pvw) {
    const std::string t = Inhalt(dir_ / name);
    EXPECT_EQ(t.rfind("POSTVIEW 200\n", 0), 0U) << name;
    const std::string prefix = std::filesystem::path(Get_File_Prefix()).filename().string();
    const std::string ohne_prefix = name.substr(prefix.size());
    if (ohne_prefix[0] != 'A') continue;
    ++indexe;
    int eintraege = 0;
    // Head, then sections "1\n<n> «kind»\n", entries "0 «file»\n", "-1\n"; the summary section
    // last, then the final "-1\n".
    EXPECT_NE(t.find("\xAEZusammenfassung Nachweis\xAF\n0 \xAET"), std::string::npos) << t;
    EXPECT_EQ(t.substr(t.size() - 6), "-1\n-1\n") << t;
    for (std::size_t at = t.find("0 \xAE"); at != std::string::npos; at = t.find("0 \xAE", at + 1)) {
      const std::size_t ende = t.find('\xAF', at);
      const std::string eintrag = t.substr(at + 3, ende - at - 3);
      if (eintrag.size() < 4 || eintrag.substr(eintrag.size() - 4) != ".PVW") continue;  // a section head
      ++eintraege;
      EXPECT_TRUE(pvw.count(prefix + eintrag)) << eintrag;
    }
    EXPECT_GE(eintraege, 2) << t;  // at least one item file and the summary
  }
  EXPECT_EQ(indexe, 2);  // two design checks
  // "BEMS.PVW" (the host's group hook writes the default summary): its head and one row per
  // point (both points have negative stored numbers, so each is written once), each row with
  // its number and flag word and, without columns, an empty value line.
  const std::string bems = Inhalt(std::string(Get_File_Prefix()) + "BEMS.PVW");
  const std::string kopf = "POSTVIEW 200\n\xAE" "0\xAF\n\xAEZusammenfassung\xAF\n\xAE \xAF\n";
  ASSERT_EQ(bems.rfind(kopf, 0), 0U) << bems;
  EXPECT_EQ(bems.substr(kopf.size(), 3), " 1 ");
  EXPECT_NE(bems.find("\n\n 2 "), std::string::npos) << bems;
}

// The rows of a load collective's file: three points with the stored numbers -1, 4, -2 give the
// rows 1 (first point), 2 and 3 (second point, twice) and 4; field mask 6 writes the row number
// and the flag word of each row. A flagged point asks the host's warning hook with its number.
int gewarnt_punkt = 0;
TEST_F(GroupRun, PostviewRowsAndFlagWarning) {
  Free_Xtr_Arrays();
  XtrTeil& p = Xtr_Info().punkte;
  p.anzahl = 3;
  p.werte_je_satz = 1;
  p.satz_nummer = {-1, 4, -2};
  p.index = {0, 1, 0};
  p.werte = {0.0f, 1.0f, 2.0f};
  Clear_Appextr_Callbacks();
  Set_Appextr_Hook(APPEXTR_FLAG_WARNING, +[](int punkt, const float*, int, int, const char* art, int) {
    gewarnt_punkt = punkt;
    return std::strcmp(art, "Lastkollektiv") == 0 ? 1 : 0;
  });
  Commit_Xtr_Output_Levels(1);
  Set_Xtr_Dump_Fields(6);
  double werte[3] = {};
  int flags[3] = {0, POSTVIEW_FLAG_WARNING | 5, 0};
  LastkollektivResult r{};
  r.done = 1;
  r.base_values = {werte, 3, 1, 1};
  r.check_values = {nullptr, 3, 0, 1};
  r.flags = flags;
  NwLastkollektiv* lk = Create_NwLastkollektiv(2, 7, 0, "LK 7");
  Postview_Exit_Lastkollektiv(nullptr, nullptr, lk, &r);
  const std::string t = Inhalt(std::string(Get_File_Prefix()) + "N000.PVW");
  std::string soll = "POSTVIEW 200\n\xAE" "7\xAF\n\xAELK 7\xAF\n\xAE \xAF\n";
  soll += " 1 0\n 2 268435461\n 3 268435461\n 4 0\n";
  EXPECT_EQ(t, soll);
  EXPECT_EQ(gewarnt_punkt, 4);
  Free_NwLastkollektiv(lk);
  Clear_Appextr_Callbacks();
}

}  // namespace
