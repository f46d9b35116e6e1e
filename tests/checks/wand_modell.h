// A wall-like load model and design-check model for the tests of the run files and the exchange:
// own weight, earth pressure (at-rest and active as alternatives), water, surcharge and the
// wall-head loads; the checks 31, 32 and 34 of the wall with the material factors of DIN 1045-1
// (γc 1.5, γs 1.15) in their check data, and a deactivated check 41. A working folder with the
// file prefix "W01" for the run files.
#pragma once

#include <gtest/gtest.h>
#include "checks/reset_fixture.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/memory_run_files.h"
#include "base/working_files.h"
#include "extremes/check_data_type.h"
#include "extremes/lc_model.h"
#include "extremes/lk_gruppe_daten.h"
#include "extremes/nachweis_daten.h"
#include "extremes/nw_model.h"
#include "extremes/object_list.h"
#include "extremes/run_file_seal.h"
#include "extremes/type_ops.h"
#include "qwt/message_log.h"
#include "case_folder.h"

namespace wand_test {

namespace fs = std::filesystem;

// Load cases: 1 own weight, 2 at-rest and 3 active earth pressure (exclusive group), 4 water,
// 5 and 6 surcharge (group with a sub-group), 7 wall-head load; 8 belongs to the model but not
// to the analysis.
inline void Baue_Lastmodell() {
  LcModel* m = Create_LcModel();
  LcEinwirkung* g = Add_LcEinwirkung(m, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
  Add_LcLastfall(g, 1, 1, 1, "Eigengewicht Wand", 0, nullptr, nullptr);
  LcEinwirkung* e = Add_LcEinwirkung(m, 0, 1, 1, 2, 2, "Erddruck", 0, nullptr);
  LcLastfallgruppe* alt = Add_LcLastfallgruppe(e, LASTFALLGRUPPE_EXCLUSIVE, 0, 1, 1, "Erddruck alternativ", 0, nullptr, nullptr);
  Add_LcLastfall(e, 1, 2, 2, "Erdruhedruck", 0, nullptr, alt);
  Add_LcLastfall(e, 1, 3, 3, "aktiver Erddruck", 0, nullptr, alt);
  LcEinwirkung* w = Add_LcEinwirkung(m, 1, 2, 11, 3, 3, "Wasser", 0, nullptr);
  Add_LcLastfall(w, 1, 4, 4, "Grundwasser", 0, nullptr, nullptr);
  LcEinwirkung* q = Add_LcEinwirkung(m, 1, 2, 1, 4, 4, "Auflast", 0, nullptr);
  LcLastfallgruppe* ober = Add_LcLastfallgruppe(q, 1, 0, 2, 2, "Auflasten", 0, nullptr, nullptr);
  LcLastfallgruppe* unter = Add_LcLastfallgruppe(q, 1000, 7, 3, 3, "Streifenlast", 0, nullptr, ober);
  Add_LcLastfall(q, 1, 5, 5, "Flaechenlast", 0, nullptr, ober);
  Add_LcLastfall(q, 1, 6, 6, "Streifenlast", 0, nullptr, unter);
  LcEinwirkung* k = Add_LcEinwirkung(m, 1, 2, 11, 5, 5, "Wandkopf 'N'", 0, nullptr);
  k->flags |= 0x10000;
  k->options = 3;
  Add_LcLastfall(k, 30, 7, 7, "Kopflast", 0, nullptr, nullptr);
  Add_LcLastfall(k, 1, 8, 8, "nicht gerechnet", 0, nullptr, nullptr);
  LcModel_Current = m;
}

inline NwNachweis* Neuer_Nachweis(NwGruppe* grp, int nummer, int typ, const char* name, int flags = 0) {
  NwNachweis* n = Add_NwGruppe_New_Nachweis(grp, flags, nummer, nummer, name, typ, nullptr);
  NachweisDaten* d = Get_Nachweis_Daten(n);
  d->values[0] = 1.5;   // γc, DIN 1045-1 Table 2
  d->values[1] = 1.15;  // γs
  d->values[2] = 1.3;   // γc accidental
  d->ints[0] = typ;
  d->ints[1] = 2;
  return n;
}

// Every check takes an extremisation over the load cases with the factors of DIN 1055-100
// (ψ leading, ψ accompanying, γsup, γinf stored as f4, f3, f2, f1).
inline void Baue_Nachweise(bool mit_gruppe = true) {
  const LcModel* m = LcModel_Current;
  NwGruppe* grp = Create_NwGruppe();
  const int typen[] = {31, 32, 34};
  const char* namen[] = {"Tragf\x84higkeit DIN 1055-100", "quasi-st\x84ndig", "selten"};
  for (int i = 0; i < 3; ++i) {
    NwNachweis* n = Neuer_Nachweis(grp, i + 1, typen[i], namen[i]);
    NwExtremierung* e = Add_Nachweis_New_Extremierung(n, NW_KIND_LOAD_CASES, 1, i + 1, "Extremierung");
    const double f[8][4] = {{1.0, 1.35, 1.0, 1.0}, {1.0, 1.35, 1.0, 1.0}, {1.0, 1.35, 1.0, 1.0}, {0, 1.5, 0.8, 1.0},
                            {0, 1.5, 0.7, 1.0},    {0, 1.5, 0.7, 1.0},    {0, 1.5, 0.8, 1.0},    {0, 1.5, 0.8, 1.0}};
    for (int lf = 1; lf <= 8; ++lf)
      Add_Extremierung_Zeile(e, NW_KIND_LOAD_CASES, Find_LcLastfall(m, lf), f[lf - 1][0], f[lf - 1][1], f[lf - 1][2],
                             f[lf - 1][3]);
    if (i == 0) {
      NwExtremierung* a = Add_Nachweis_New_Extremierung(n, NW_KIND_ACTIONS | NW_FLAG_LEADING_ONLY, 2, 4, "nach Einwirkungen");
      Add_Extremierung_Zeile(a, NW_KIND_ACTIONS, Find_LcEinwirkung(m, 1), 1.0, 1.35, 1.0, 1.0);
      Add_Extremierung_Zeile(a, NW_KIND_ACTIONS, Find_LcEinwirkung(m, 4), 0, 1.5, 0.7, 1.0);
      NwLastkollektiv* lk = Create_NwLastkollektiv(NW_KIND_LOAD_CASES, 1, 1, "LK 1 (auto)");
      Add_Nachweis_Lastkollektiv(n, lk);
      lk->check = n;
      Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, Find_LcLastfall(m, 1), 1.35, 1.0);
      Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, Find_LcLastfall(m, 5), 1.5, 0.7);
      Add_Lastkollektiv_Eintrag(lk, NW_KIND_LOAD_CASES, Find_LcLastfall(m, 8), 1.5, 1.0);
      if (!mit_gruppe) continue;
      NwLkGruppe* g = Create_NwLkGruppe(0, 1, 1, "Gruppe", 0, nullptr);
      Add_Nachweis_LkGruppe(n, g);
      g->check = n;
      auto* daten = static_cast<LkGruppeDaten*>(g->type_data);
      NwLastkollektiv* glk = Create_NwLastkollektiv(NW_KIND_LOAD_CASES, 11, 1, "LK 'a'");
      Append_Object(daten->list, glk);
      glk->check = n;
      glk->lk_group = g;
      Add_Lastkollektiv_Eintrag(glk, NW_KIND_LOAD_CASES, Find_LcLastfall(m, 2), 1.35, 1.0);
      Add_Lastkollektiv_Eintrag(glk, NW_KIND_LOAD_CASES, Find_LcLastfall(m, 7), 1.5, 1.0);
    }
  }
  Neuer_Nachweis(grp, 4, 41, "abgeschaltet", NACHWEIS_INACTIVE);
  NwGruppe_Current = grp;
}

// The analysis of the wall: load cases 1 to 7 of the model given as user (load case 8 is not
// solved).
inline LcLastfall* Analyse_Lastfall(int i, void* model) { return Find_LcLastfall(static_cast<LcModel*>(model), i + 1); }
inline int Analyse_Index(const LcLastfall* lf, void*) { return lf != nullptr && lf->head.id <= 7 ? lf->head.id - 1 : -1; }

inline std::string Lies(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void Schreibe(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A run file held in memory (prefix + suffix), read whole ("" when it is not there) or written
// whole, as another writer might have left it.
inline std::string Lies_Laufdatei(const char* suffix) {
  FILE* f = Open_Memory_Run_File(suffix, "rb", FILE_OWNER_PROGRAM);
  std::string bytes;
  if (f == nullptr) return bytes;
  for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<char>(c));
  Close_Owned_File(f);
  return bytes;
}
inline void Schreibe_Laufdatei(const char* suffix, const std::string& bytes) {
  FILE* f = Open_Memory_Run_File(suffix, "wb", FILE_OWNER_PROGRAM);
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  Close_Owned_File(f);
}
inline bool Laufdatei_Da(const char* suffix) { return Memory_Run_File_Exists(suffix) == 1; }

// A fresh working folder with the prefix "W01", no models, clean message logs.
class Arbeitsordner : public checks_test::ChecksResetTest {
 protected:
  void SetUp() override {
    ChecksResetTest::SetUp();
    alt_ = fs::current_path();
    dir_ = kw_test::Case_Folder("wand");
    fs::create_directories(dir_);
    fs::current_path(dir_);
    Set_File_Prefix("W01");
    QWT_Clear_Message_Log();
  }
  void TearDown() override {
    Set_File_Prefix(nullptr);
    fs::current_path(alt_);
    fs::remove_all(dir_);
    ChecksResetTest::TearDown();
  }
  fs::path Datei(const std::string& suffix) const { return dir_ / ("W01" + suffix); }
  fs::path alt_, dir_;
};

}  // namespace wand_test
