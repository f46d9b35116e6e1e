// The design-check input file "NWIN.TMP" of a beam run with a wall-like model: the text written,
// the round trip through the calculation side's readers, parking and restoring of the host's
// models, and the refusal of cut, damaged and left-over files.
#include <gtest/gtest.h>

#include <cmath>

#include "base/qwt_param.h"
#include "checks/nachweis_input.h"
#include "extremes/nachweis_input_reader.h"
#include "wand_modell.h"

namespace {

using namespace wand_test;

class NachweisInput : public Arbeitsordner {
 protected:
  void SetUp() override {
    Arbeitsordner::SetUp();
    Reset_Nachweis_Input();
    Baue_Lastmodell();
    Baue_Nachweise();
    host_lc_ = LcModel_Current;
    host_nw_ = NwGruppe_Current;
    quelle_.user = host_lc_;
  }
  void TearDown() override {
    Reset_Nachweis_Input();
    Free_NwGruppe_Daten(NwGruppe_Current);
    Arbeitsordner::TearDown();
  }
  int Schreiben() { return Write_Nachweis_Input(NACHWEIS_INPUT_DATEI, &quelle_, nullptr); }
  bool Lesen() { return Read_Nachweis_Input_Lastmodell(NACHWEIS_INPUT_DATEI) && Read_Nachweis_Input(NACHWEIS_INPUT_DATEI, nullptr, nullptr, 0); }
  NachweisLastfallQuelle quelle_{7, Analyse_Lastfall, Analyse_Index, nullptr};
  LcModel* host_lc_ = nullptr;
  NwGruppe* host_nw_ = nullptr;
};

// "%f" → "%.4f" → float: the value rounded to four decimals and then to single precision.
double Ueber_Datei(double x) { return static_cast<double>(static_cast<float>(std::round(x * 1e4) / 1e4)); }

TEST_F(NachweisInput, WritesTheSectionsOfTheSolvedLoadCases) {
  ASSERT_EQ(Schreiben(), 1);
  EXPECT_EQ(Nachweis_Models_Parked(), 1);
  EXPECT_EQ(LcModel_Current, nullptr);
  const std::string text = Lies_Laufdatei("NWIN.TMP");
  // Actions with their position and fields; a quote of a name doubled.
  EXPECT_NE(text.find("\nEINWIRK\n5 /\n1 0 0 1 'Eigengewicht' 1 1 1 0 1 /\n"), std::string::npos) << text;
  EXPECT_NE(text.find("5 1 0 5 'Wandkopf ''N''' 1 2 11 3 65537 /\n"), std::string::npos) << text;
  // Groups: exclusive 1, additive 0, bridge kind 2 with its parent at running position 2.
  EXPECT_NE(text.find("\nLOADBOXES\n3 /\n1 0 2 0 'Erddruck alternativ' /\n0 0 4 0 'Auflasten' /\n2 7 4 2 'Streifenlast' /\n"),
            std::string::npos) << text;
  // The analysis's seven load cases; class 30 gives code 1; group positions.
  EXPECT_NE(text.find("\nLOADCASES\n7 /\n1 0 1 0 'Eigengewicht Wand' 0 /\n2 0 2 0 'Erdruhedruck' 1 /\n"), std::string::npos);
  EXPECT_NE(text.find("7 1 5 1 'Kopflast' 0 /\n"), std::string::npos);
  EXPECT_EQ(text.find("nicht gerechnet"), std::string::npos);
  // Check 1: doubles with four decimals, rows of solved load cases only (7 of 8), f4 f3 f2 f1.
  EXPECT_NE(text.find("\n#NACHWEISE\n1 31 2 1 0 'Tragf\x84higkeit DIN 1055-100' 1 /\n"
                      "1.5000 1.1500 1.3000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000  /\n"
                      "31 2 0 0 0 0 0 0 0 0  /\n1 0 7 'Extremierung' /\n1 1.0000 1.0000 1.3500 1.0000 /\n"),
            std::string::npos) << text;
  EXPECT_NE(text.find("2 17 2 'nach Einwirkungen' /\n1 1.0000 1.0000 1.3500 1.0000 /\n4 1.0000 0.7000 1.5000 0.0000 /\n"),
            std::string::npos) << text;
  EXPECT_NE(text.find("1 0 2 'LK 1 (auto)' /\n1 1.0000 1.3500 /\n5 0.7000 1.5000 /\n"), std::string::npos);
  EXPECT_NE(text.find("1 1 0 'Gruppe' /\n1 /\n11 0 2 'LK ''a''' /\n"), std::string::npos);
  // The deactivated check 41 leaves no trace; the section ends with "0 /", then the seal.
  EXPECT_EQ(text.find("'abgeschaltet'"), std::string::npos);
  EXPECT_NE(text.find("0 /\n#SIEGEL "), std::string::npos);
}

TEST_F(NachweisInput, ReadsBackTheModelsOfTheRun) {
  ASSERT_EQ(Schreiben(), 1);
  ASSERT_TRUE(Lesen()) << (QWT_Message_Log().empty() ? "" : QWT_Message_Log().back());
  const LcModel* m = LcModel_Current;
  ASSERT_EQ(Count_LcEinwirkungen(m), 5);
  const LcEinwirkung* k = Find_LcEinwirkung(m, 5);
  EXPECT_STREQ(k->head.name, "Wandkopf 'N'");
  EXPECT_EQ(k->kind, 2);
  EXPECT_EQ(k->category, 11);
  EXPECT_EQ(k->options, 3);
  EXPECT_EQ(k->flags, 0x10001);
  EXPECT_EQ(k->head.type, 1);
  EXPECT_EQ(Count_All_Lastfaelle(m), 7);
  EXPECT_EQ(Find_LcLastfall(m, 8), nullptr);
  EXPECT_EQ(Find_LcLastfall(m, 7)->head.type, 30);
  const LcLastfall* s = Find_LcLastfall(m, 6);
  ASSERT_NE(s->group, nullptr);
  EXPECT_EQ(s->group->head.type, 1000);
  EXPECT_EQ(s->group->value, 7);
  ASSERT_NE(s->group->parent, nullptr);
  EXPECT_STREQ(s->group->parent->head.name, "Auflasten");
  EXPECT_EQ(Find_LcLastfall(m, 2)->group->head.type, LASTFALLGRUPPE_EXCLUSIVE);

  const NwGruppe* g = NwGruppe_Current;
  ASSERT_EQ(Count_NwGruppe_Nachweise(g), 3);  // the deactivated check stays out
  const NwNachweis* n = Get_NwGruppe_Nachweis(g, 0);
  EXPECT_EQ(n->key, 31);
  const NachweisDaten* d = Get_Nachweis_Daten(n);
  EXPECT_DOUBLE_EQ(d->values[0], 1.5);
  EXPECT_DOUBLE_EQ(d->values[1], 1.15);
  EXPECT_EQ(d->ints[0], 31);
  const NwExtremierung* e = Get_Nachweis_Extremierung(n, 0);
  ASSERT_EQ(Count_Extremierung_Zeilen(e), 7);
  const ExtrZeile* z = Get_Extremierung_Zeile(e, 0);
  EXPECT_DOUBLE_EQ(z->f2, 1.350000023841858);  // 1.35 as single precision, widened
  EXPECT_DOUBLE_EQ(z->f2, Ueber_Datei(1.35));
  EXPECT_DOUBLE_EQ(Get_Extremierung_Zeile(e, 4)->f3, Ueber_Datei(0.7));
  const NwExtremierung* a = Get_Nachweis_Extremierung(n, 1);
  EXPECT_EQ(a->head.type, NW_KIND_ACTIONS | NW_FLAG_LEADING_ONLY);
  EXPECT_EQ(Get_Extremierung_Zeile(a, 1)->object, Find_LcEinwirkung(m, 4));
  const NwLastkollektiv* lk = Get_Nachweis_Lastkollektiv(n, 0);
  ASSERT_EQ(Count_Lastkollektiv_Eintraege(lk), 2);
  EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Eintrag(lk, 1)->f1, Ueber_Datei(1.5));
  EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Eintrag(lk, 1)->f2, Ueber_Datei(0.7));
  EXPECT_EQ(lk->head.sub, 1);  // first load collective of the run
  NwLkGruppe* lg = Get_Nachweis_LkGruppe(n, 0);
  ASSERT_EQ(Count_LkGruppe_Lastkollektive(lg), 1);
  EXPECT_STREQ(Get_LkGruppe_Lastkollektiv(lg, 0)->head.name, "LK 'a'");
  EXPECT_EQ(Get_LkGruppe_Lastkollektiv(lg, 0)->head.sub, 2);

  EXPECT_EQ(Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI), 1);
  EXPECT_EQ(LcModel_Current, host_lc_);
  EXPECT_EQ(NwGruppe_Current, host_nw_);
  EXPECT_FALSE(Laufdatei_Da("NWIN.TMP"));  // the reader closed it, so it can go
}

TEST_F(NachweisInput, SecondWriteWithoutRestoreRestoresFirst) {
  ASSERT_EQ(Schreiben(), 1);
  ASSERT_TRUE(Lesen());
  ASSERT_EQ(Schreiben(), 1);
  EXPECT_EQ(Nachweis_Models_Parked(), 1);
  EXPECT_EQ(Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI), 1);
  EXPECT_EQ(LcModel_Current, host_lc_);
  EXPECT_EQ(Restore_Nachweis_Models(nullptr), 0);
}

// The file never leaves the process: a file of the same name in the working folder is neither
// overwritten, nor read in its place, nor removed.
TEST_F(NachweisInput, AFileOfTheSameNameOnDiskStaysAlone) {
  Schreibe(Datei("NWIN.TMP"), "fremd\n");
  ASSERT_EQ(Schreiben(), 1);
  EXPECT_EQ(Lies(Datei("NWIN.TMP")), "fremd\n");
  ASSERT_TRUE(Lesen());
  EXPECT_EQ(Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI), 1);
  EXPECT_FALSE(Laufdatei_Da("NWIN.TMP"));
  EXPECT_EQ(Lies(Datei("NWIN.TMP")), "fremd\n");
}

// A load case of the analysis that the model has no action for fails the write: the failure is
// reported, the host's models are current again and no file is left, not even one of an
// earlier run.
TEST_F(NachweisInput, FailedWriteIsReportedAndLeavesNoFile) {
  Schreibe_Laufdatei("NWIN.TMP", "\nEINWIRK\n0 /\n");
  LcLastfall* fremd = Create_LcLastfall(1, 99, 99, "fremd", 0, nullptr, nullptr, nullptr);
  quelle_.get = [](int, void* user) { return static_cast<LcLastfall*>(user); };
  quelle_.user = fremd;
  quelle_.count = 1;
  EXPECT_EQ(Schreiben(), 0);
  Free_LcLastfall(fremd);
  EXPECT_EQ(Nachweis_Models_Parked(), 0);
  EXPECT_EQ(LcModel_Current, host_lc_);
  EXPECT_EQ(NwGruppe_Current, host_nw_);
  EXPECT_FALSE(Laufdatei_Da("NWIN.TMP"));
  ASSERT_FALSE(QWT_Message_Log().empty());
  EXPECT_EQ(QWT_Message_Log().back(), "Fehler beim Schreiben der Nachweis-Eingabedatei !!!");
}

// A name with a line end cannot stand in the file: the write is refused with a message naming
// it, the host's models are current again and no file is left.
TEST_F(NachweisInput, NameWithLineEndIsRefusedByName) {
  LcEinwirkung* a = Get_LcEinwirkung(host_lc_, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(Set_QWTParam(a->head.type, a->head.id, a->head.sub, "Eigen\ngewicht", &a->head), 1);
  QWT_Clear_Message_Log();
  EXPECT_EQ(Schreiben(), 0);
  EXPECT_EQ(LcModel_Current, host_lc_);
  EXPECT_EQ(NwGruppe_Current, host_nw_);
  EXPECT_FALSE(Laufdatei_Da("NWIN.TMP"));
  ASSERT_EQ(QWT_Message_Log().size(), 2U);
  EXPECT_EQ(QWT_Message_Log()[0],
            "Der Name \"Eigen|gewicht\" enth\x84lt ein Zeilenende und kann nicht in die Nachweis-Eingabedatei "
            "geschrieben werden.");
  EXPECT_EQ(QWT_Message_Log()[1], "Fehler beim Schreiben der Nachweis-Eingabedatei !!!");
}

TEST_F(NachweisInput, CutDamagedAndStaleFilesAreRefused) {
  ASSERT_EQ(Schreiben(), 1);
  const std::string gut = Lies_Laufdatei("NWIN.TMP");
  const std::size_t laengen[] = {0, 1, 20, gut.size() / 2, gut.size() - 30, gut.size() - 1};
  for (std::size_t n : laengen) {
    Schreibe_Laufdatei("NWIN.TMP", gut.substr(0, n));
    QWT_Clear_Message_Log();
    EXPECT_EQ(Read_Nachweis_Input_Lastmodell(NACHWEIS_INPUT_DATEI), 0) << n;
    EXPECT_EQ(Read_Nachweis_Input(NACHWEIS_INPUT_DATEI, nullptr, nullptr, 0), 0) << n;
    EXPECT_EQ(NwGruppe_Current, nullptr);
    ASSERT_GE(QWT_Message_Log().size(), 2U);
    EXPECT_EQ(QWT_Message_Log().back(), "Fehler beim Lesen der Nachweisinformationen !!!");
  }
  for (std::size_t at : {std::size_t{3}, gut.size() / 3, gut.size() - 40, gut.size() - 5}) {
    std::string kaputt = gut;
    kaputt[at] = static_cast<char>(kaputt[at] ^ 0x04);
    Schreibe_Laufdatei("NWIN.TMP", kaputt);
    EXPECT_EQ(Read_Nachweis_Input_Lastmodell(NACHWEIS_INPUT_DATEI), 0) << at;
  }
  // The whole file of an earlier run: its seal names another run.
  Schreibe_Laufdatei("NWIN.TMP", gut);
  ASSERT_EQ(Read_Nachweis_Input_Lastmodell(NACHWEIS_INPUT_DATEI), 1);
  New_Run_File_Stamp();
  QWT_Clear_Message_Log();
  EXPECT_EQ(Read_Nachweis_Input_Lastmodell(NACHWEIS_INPUT_DATEI), 0);
  EXPECT_EQ(LcModel_Current, nullptr);
  ASSERT_EQ(QWT_Message_Log().size(), 2U);
  EXPECT_NE(QWT_Message_Log()[0].find("Die Datei NWIN.TMP stammt aus einer fr\x81heren Berechnung"), std::string::npos);
}

// The readers of the calculation side on files as other writers may give them.
TEST_F(NachweisInput, ReaderEdgeCases) {
  auto lies = [](const std::string& text, LcModel** m) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int ok = Read_LcModel_Input(f, m);
    std::fclose(f);
    return ok;
  };
  LcModel* m = nullptr;
  EXPECT_EQ(lies("", &m), 1);  // no section at all: an empty model
  EXPECT_EQ(Count_LcEinwirkungen(m), 0);
  // No groups: the load-case lines carry no group index; action 0 shifts the running index, a
  // negative action does not.
  ASSERT_EQ(lies("EINWIRK\n1 /\n3 1 0 1 'Q' 1 2 4 0 1 /\nLOADCASES\n4 /\n1 0 3 1 'a' /\n2 0 0 1 'x' /\n"
                 "3 0 -1 1 'y' /\n4 2 3 1 'b' /\n",
                 &m),
            1);
  EXPECT_EQ(Find_LcLastfall(m, 1)->head.sub, 1);
  EXPECT_EQ(Find_LcLastfall(m, 4)->head.sub, 3);
  EXPECT_EQ(Find_LcLastfall(m, 4)->head.type, 31);
  EXPECT_EQ(Find_LcEinwirkung(m, 3)->category, 4);
  // A parent naming another action's group leaves the group without parent.
  ASSERT_EQ(lies("EINWIRK\n2 /\n1 0 0 1 'G' /\n2 1 0 2 'Q' /\nLOADBOXES\n2 /\n0 0 1 0 'a' /\n0 0 2 1 'b' /\n", &m), 1);
  EXPECT_EQ(Get_LcLastfallgruppe(Find_LcEinwirkung(m, 2), 0)->parent, nullptr);
  QWT_Clear_Message_Log();
  EXPECT_EQ(lies("EINWIRK\n1 /\n1 0 0 1 'G' /\nLOADCASES\n1 /\n1 0 2 0 'a' /\n", &m), 0);
  EXPECT_EQ(m, nullptr);
  EXPECT_EQ(QWT_Message_Log().back(), "Fehler: 1. Lastfall: Einwirkung 2 existiert nicht.");
  EXPECT_EQ(lies("EINWIRK\n2 /\n1 0 0 1 'G\n", &m), 0);
  EXPECT_EQ(QWT_Message_Log().back(), "Lesefehler: 1. Einwirkung.");
  // A name does not continue on the next line (no section key can hide in it).
  EXPECT_EQ(lies("EINWIRK\n1 /\n1 0 0 1 'A\nLOADBOXES' 1 0 0 0 0 /\n", &m), 0);
  EXPECT_EQ(QWT_Message_Log().back(), "Lesefehler: 1. Einwirkung.");
  // A count the rest of the file cannot hold (two bytes a record at least) is refused before
  // anything is made for it.
  EXPECT_EQ(lies("EINWIRK\n1 /\n1 0 0 1 'G' /\nLOADBOXES\n2000000000 /\n0 0 1 0 'a' /\n", &m), 0);
  EXPECT_EQ(QWT_Message_Log().back(), "Lesefehler: Anzahl Lastfallgruppen.");
  EXPECT_EQ(lies("EINWIRK\n100 /\n1 0 0 1 'G' /\n", &m), 0);
  EXPECT_EQ(QWT_Message_Log().back(), "Lesefehler: Anzahl Einwirkungen.");

  ASSERT_EQ(lies("EINWIRK\n1 /\n1 0 0 1 'G' /\nLOADCASES\n1 /\n7 0 1 0 'a' /\n", &m), 1);
  auto checks = [&](const std::string& text, NwGruppe** g) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int ok = Read_Nachweise_Input(f, m, g, nullptr, nullptr, nullptr, 0, 0);
    std::fclose(f);
    return ok;
  };
  NwGruppe* g = nullptr;
  EXPECT_EQ(checks("#NACHWEISE\n0 /\n", &g), 1);
  EXPECT_EQ(Count_NwGruppe_Nachweise(g), 0);
  EXPECT_EQ(checks("#NACHWEISE\n", &g), 0);  // the section ends without "0"
  EXPECT_EQ(g, nullptr);
  // Kind 1 (actions) naming load case 7 fails with the message of its level.
  EXPECT_EQ(checks("#NACHWEISE\n3 31 1 0 0 'N' 0 /\n /\n /\n1 1 1 'E' /\n7 1 1 1 1 /\n0 /\n", &g), 0);
  EXPECT_EQ(QWT_Message_Log().back(), "Fehler: Nachweis 3: Extremierung 1: Einwirkung 7 existiert nicht.");
  // A negative load-case number in the check's own load collective is skipped.
  ASSERT_EQ(checks("#NACHWEISE\n3 31 0 1 0 'N' 0 /\n /\n /\n5 0 2 'L' /\n-1 1 1 /\n7 1 1.35 /\n0 /\n", &g), 1);
  const NwLastkollektiv* lk = Get_Nachweis_Lastkollektiv(Get_NwGruppe_Nachweis(g, 0), 0);
  ASSERT_EQ(Count_Lastkollektiv_Eintraege(lk), 1);
  EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Eintrag(lk, 0)->f1, 1.350000023841858);
  // An extremisation with a value set (option 1) and a sub-extremisation (option 2); sub-
  // extremisations are numbered from 1000001. The sub-extremisations' count follows the value
  // set's last line directly, as the writer of the timber options writes it.
  ASSERT_EQ(checks("#NACHWEISE\n3 31 1 0 0 'N' 0 /\n /\n /\n1 0 1 'E' 3 /\n"
                   "1 1 0\n 7\n 2.5\n1 /\n4 0 1 'U' /\n7 1 0.8 1.5 0 /\n /\n7 1 1 1.35 1 /\n0 /\n",
                   &g),
            1)
      << QWT_Message_Log().back();
  const NwExtremierung* e = Get_Nachweis_Extremierung(Get_NwGruppe_Nachweis(g, 0), 0);
  EXPECT_EQ(e->values.ints[0], 7);
  EXPECT_DOUBLE_EQ(e->values.doubles[0], 2.5);
  ASSERT_EQ(Count_Sub_Extremierungen(e), 1);
  const NwExtremierung* u = Get_Sub_Extremierung(e, 0);
  EXPECT_EQ(u->head.sub, 1000001);
  EXPECT_EQ(u->head.id, 4);
  EXPECT_DOUBLE_EQ(Get_Extremierung_Zeile(u, 0)->f3, static_cast<double>(0.8F));
  EXPECT_DOUBLE_EQ(Get_Extremierung_Zeile(e, 0)->f2, static_cast<double>(1.35F));
  Free_NwGruppe_Daten(g);
  Free_NwGruppe(g);
  Free_LcModel(m);
}

}  // namespace
