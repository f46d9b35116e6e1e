// Exchange of the wall's models with the input side: the blocks "EINWIRK-2003" and
// "NACHWEISE-2003", the manager's block with its settings, the refresh, and the faults of the
// exchange (missing check types, failed final read).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/allocation.h"
#include "checks/einwirkungen.h"
#include "checks/kombinationsbeiwerte.h"
#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_austausch.h"
#include "checks/nachweis_input.h"
#include "checks/nachweis_manager.h"
#include "checks/xtr_datei.h"
#include "checks/lkom_generierung.h"
#include "extremes/lk_gruppe100.h"
#include "base/text_scanner.h"
#include "extremes/xtr_info.h"
#include "checks_test_support.h"
#include "standards/nad_satz.h"
#include "wand_modell.h"

namespace {

using namespace wand_test;

class Austausch : public Arbeitsordner {
 protected:
  void SetUp() override {
    Arbeitsordner::SetUp();
    privat_ = std::make_unique<checks_test::PrivatOrdner>();
    privat_->Kopieren("NACHW045.DEF");
    const std::string daten = std::filesystem::path(KELLERWAND_PRIVAT_DIR).parent_path() / "DATA";
    ::setenv("DATA", daten.c_str(), 1);
    Reset_Nad_Modul();
    Reset_Nachweis_Austausch();
    Set_NachweisDefinition_Name("NACHW045.DEF");
    Init_Nachweis_Def_Name();
    Reset_Nachweis_Einstellungen();
    Set_Nachweis_Generierung_Ops(nullptr);
    Free_All_EingabeNachweise();
    Free_Einwirkung_Lists();
    Reset_Nachweis_Auswahl();
    Baue_Lastmodell();
    Baue_Nachweise(false);
  }
  void TearDown() override {
    Set_Nachweis_Generierung_Ops(nullptr);
    Free_All_EingabeNachweise();
    Free_Einwirkung_Lists();
    Reset_Nachweis_Auswahl();
    Free_NwGruppe_Daten(NwGruppe_Current);
    Reset_Nad_Modul();
    ::unsetenv("DATA");
    privat_.reset();
    Reset_Nachweis_Austausch();
    Arbeitsordner::TearDown();
  }
  // The text a writer gives.
  template <typename W>
  static std::string Text(W schreiben) {
    FILE* f = std::tmpfile();
    schreiben(f);
    std::rewind(f);
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) t.push_back(static_cast<char>(c));
    std::fclose(f);
    return t;
  }
  template <typename R>
  static void Lies_Text(const std::string& t, R lesen) {
    FILE* f = std::tmpfile();
    std::fwrite(t.data(), 1, t.size(), f);
    std::rewind(f);
    lesen(f);
    std::fclose(f);
  }
  std::unique_ptr<checks_test::PrivatOrdner> privat_;
};

TEST_F(Austausch, EinwirkBlockFillsTheSelectionArrays) {
  const std::string t = Text([](FILE* f) { Write_Einwirk2003(f); });
  EXPECT_NE(t.find("\nEINWIRK-2003 7\n 5 5 8 8 0 0 3 0\n 1 1 1 1 0 0 0 2 \xAE" "Eigengewicht\xAF\n"), std::string::npos) << t;
  // Flag A of the wall-head action, its second flags 3 as the class; folder 3 has parent 2.
  EXPECT_NE(t.find(" 5 5 2 11 1 3 0 2 \xAE" "Wandkopf 'N'\xAF\n"), std::string::npos) << t;
  EXPECT_NE(t.find(" 2 7 0 0 2 3 2 \xAE" "Streifenlast\xAF\n"), std::string::npos) << t;
  EXPECT_NE(t.find(" 7 7 2 1 4 0 \xAE" "Kopflast\xAF\n"), std::string::npos) << t;
  Lies_Text(t, Read_Einwirk_Block);
  const EinwirkungListen& L = Einwirkung_Listen();
  ASSERT_EQ(L.einwirkungen.size(), 5U);
  ASSERT_EQ(L.ordner.size(), 3U);
  ASSERT_EQ(L.lastfaelle.size(), 8U);
  EXPECT_EQ(L.ordner[2].parent, 1);
  EXPECT_EQ(L.lastfaelle[5].ordner, 2);
  Copy_Einwirkungen_Rechenmodell();
  const NachweisAuswahl& a = Nachweis_Auswahl();
  ASSERT_EQ(a.einwirkungen.Anzahl(), 5);
  EXPECT_EQ(a.einwirkungen.eintraege[4].kategorie, 10);  // category 11 "sonstige" is ψ column 10
  EXPECT_EQ(a.einwirkungen.eintraege[4].schwingung, 1);
  ASSERT_EQ(a.lastfaelle.Anzahl(), 8);
  EXPECT_EQ(a.lastfaelle.eintraege[1].ordner, &a.ordner.eintraege[0]);
  EXPECT_EQ(a.lastfaelle.eintraege[6].gruppe, 1);  // class 30: type index 1
  EXPECT_EQ(Count_Lastfaelle_In_Ordnerart(1), 2);    // the alternative earth pressures
  EXPECT_EQ(Count_Lastfaelle_In_Ordnerart(7 + 101), 1);
}

TEST_F(Austausch, EinwirkBlockVersionsAndEdgeCases) {
  // Version 4: class 0 for the first action, 2 for the later ones; a parent position beyond the
  // folders leaves none; an imperfection without values.
  Lies_Text("\nEINWIRK-2003 4\n 2 2 1 1 1 1 1 0\n 1 1 1 1 0 9 \xAE" "G\xAF\n 2 2 2 1 0 9 \xAE" "Q\xAF\n -1\n"
            " 0 0 0 0 3 0 2 \xAE" "O\xAF\n -1\n 1 1 1 1 1 1 \xAE" "L\xAF\n -1\n 1 1 2 0 1 1 0.1 2.5 \xAE" "I\xAF\n -1\n -1\n",
            Read_Einwirk_Block);
  const EinwirkungListen& L = Einwirkung_Listen();
  ASSERT_EQ(L.einwirkungen.size(), 2U);
  EXPECT_EQ(L.einwirkungen[0].dauerklasse, 0);
  EXPECT_EQ(L.einwirkungen[1].dauerklasse, 2);
  EXPECT_EQ(L.ordner[0].parent, -1);
  ASSERT_EQ(L.imperfektionen.size(), 1U);
  EXPECT_EQ(L.imperfektionen[0].typ, 2);
  EXPECT_DOUBLE_EQ(L.imperfektionen[0].y, 2.5);
  // A name with a closing byte inside reads back whole.
  Lies_Text("\nEINWIRK-2003 7\n 1 1 0 0 0 0 0 0\n 1 1 2 7 0 0 1 2 \xAE" "a\xAF\xAF" "b\xAF\n -1\n -1\n -1\n -1\n",
            Read_Einwirk_Block);
  ASSERT_EQ(L.einwirkungen.size(), 1U);
  EXPECT_EQ(std::string(L.einwirkungen[0].name).substr(0, 3), "a\xAF" "b");
  EXPECT_EQ(L.einwirkungen[0].dauerklasse, 3);  // automatic: snow without the snow flag is short
  // A version above 7 warns and reads on.
  Lies_Text("\nEINWIRK-2003 8\n 0 0 0 0 0 0 0 0\n -1\n", Read_Einwirk_Block);
  ASSERT_FALSE(QWT_Message_Log().empty());
  EXPECT_EQ(QWT_Message_Log().back().rfind("Warnung\nDie das System beschreibende Datei wurde mit", 0), 0U)
      << QWT_Message_Log().back();
}

// The writer gives missing running indices the highest so far plus one and stores them back.
TEST_F(Austausch, WriterAssignsMissingIndices) {
  LcEinwirkung* a = Get_LcEinwirkung(LcModel_Current, 1);
  Get_LcEinwirkung(LcModel_Current, 0)->head.sub = 2;
  a->head.sub = 0;
  a->kind = 0;
  Text([](FILE* f) { Write_Einwirk2003(f); });
  EXPECT_EQ(a->head.sub, 3);
  EXPECT_EQ(a->kind, 1);  // a permanent action (type 0)
}

// The blocks of the exchange pass through memory: a file of the same name in the working folder
// (another run's, or the user's) is neither read, changed nor removed.
TEST_F(Austausch, ExchangeLeavesAFileOfTheSameNameAlone) {
  const std::string fremd = "\nNACHWEISE-2003 0\n5\nSnow: 1\n";
  std::ofstream(Datei("TAVN.TMP"), std::ios::binary) << fremd;
  ASSERT_EQ(Exchange_Einwirk_Nachweise(), 1);
  EXPECT_EQ(Count_NwGruppe_Nachweise(NwGruppe_Current), 4);
  std::ifstream in(Datei("TAVN.TMP"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), fremd);
}

// Calculation side → input side → calculation side.
TEST_F(Austausch, RoundTripKeepsChecksFactorsAndMaterialFactors) {
  // A name with the closing byte of the blocks (» in code page 850) in it.
  Set_QWTParam(Get_NwGruppe_Nachweis(NwGruppe_Current, 2)->head.type, 3, 3, "selten \xAE" "A\xAF", &Get_NwGruppe_Nachweis(NwGruppe_Current, 2)->head);
  ASSERT_EQ(Exchange_Einwirk_Nachweise(), 1) << (QWT_Message_Log().empty() ? "" : QWT_Message_Log().back());
  EXPECT_FALSE(fs::exists(Datei("TAVN.TMP")));
  const NwGruppe* g = NwGruppe_Current;
  ASSERT_EQ(Count_NwGruppe_Nachweise(g), 4);
  const int typen[] = {31, 32, 34, 41};
  for (int i = 0; i < 4; ++i) {
    const NwNachweis* n = Get_NwGruppe_Nachweis(g, i);
    EXPECT_EQ(n->head.id, i + 1);
    EXPECT_EQ(n->key, typen[i]);
    const NachweisDaten* d = Get_Nachweis_Daten(n);
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->values[0], 1.5);  // γc
    EXPECT_DOUBLE_EQ(d->values[1], 1.15);  // γs
    EXPECT_DOUBLE_EQ(d->values[2], 1.3);
  }
  EXPECT_STREQ(Get_NwGruppe_Nachweis(g, 0)->head.name, "Tragf\x84higkeit DIN 1055-100");
  EXPECT_STREQ(Get_NwGruppe_Nachweis(g, 2)->head.name, "selten \xAE" "A\xAF");
  EXPECT_FALSE(Is_Nachweis_Active(Get_NwGruppe_Nachweis(g, 3)));
  const NwNachweis* n = Get_NwGruppe_Nachweis(g, 0);
  ASSERT_EQ(Count_Nachweis_Extremierungen(n), 2);
  const NwExtremierung* e = Get_Nachweis_Extremierung(n, 0);
  ASSERT_EQ(Count_Extremierung_Zeilen(e), 8);
  const double f[8][4] = {{1.0, 1.35, 1.0, 1.0}, {1.0, 1.35, 1.0, 1.0}, {1.0, 1.35, 1.0, 1.0}, {0, 1.5, 0.8, 1.0},
                          {0, 1.5, 0.7, 1.0},    {0, 1.5, 0.7, 1.0},    {0, 1.5, 0.8, 1.0},    {0, 1.5, 0.8, 1.0}};
  for (int r = 0; r < 8; ++r) {
    const ExtrZeile* z = Get_Extremierung_Zeile(e, r);
    EXPECT_EQ(z->object, Find_LcLastfall(LcModel_Current, r + 1));
    EXPECT_DOUBLE_EQ(z->f1, f[r][0]);
    EXPECT_DOUBLE_EQ(z->f2, f[r][1]);
    EXPECT_DOUBLE_EQ(z->f3, f[r][2]);
    EXPECT_DOUBLE_EQ(z->f4, f[r][3]);
  }
  const NwExtremierung* a = Get_Nachweis_Extremierung(n, 1);
  EXPECT_EQ(a->head.type & NW_KIND_MASK, NW_KIND_ACTIONS);
  EXPECT_TRUE(a->head.type & NW_FLAG_LEADING_ONLY);
  EXPECT_EQ(Get_Extremierung_Zeile(a, 1)->object, Find_LcEinwirkung(LcModel_Current, 4));
  const NwLastkollektiv* lk = Get_Nachweis_Lastkollektiv(n, 0);
  EXPECT_EQ(lk->head.sub, 1000001);
  ASSERT_EQ(Count_Lastkollektiv_Eintraege(lk), 3);
  EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Eintrag(lk, 1)->f1, 1.5);
  EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Eintrag(lk, 1)->f2, 0.7);
  // The input side kept the checks and the selection arrays.
  EXPECT_EQ(Nachweis_Auswahl().lastfaelle.Anzahl(), 8);
  EXPECT_EQ(Get_EingabeNachweis_Index(EingabeNachweise().last), 3);
}

TEST_F(Austausch, MissingDefinitionFileOrCheckTypeFailsTheExchange) {
  NwGruppe* vorher = NwGruppe_Current;
  Neuer_Nachweis(NwGruppe_Current, 9, 77, "ohne Typ");
  QWT_Clear_Message_Log();
  EXPECT_EQ(Exchange_Einwirk_Nachweise(), 0);
  EXPECT_EQ(NwGruppe_Current, vorher);
  ASSERT_FALSE(QWT_Message_Log().empty());
  EXPECT_EQ(QWT_Message_Log().back(), "Der Nachweistyp 77 des Nachweises 9 fehlt in der Datei NACHW045.DEF.");
  std::filesystem::remove(privat_->Pfad() / "NACHW045.DEF");
  Reset_Nachweis_Def();
  Reset_Nachweis_Austausch();
  Set_NachweisDefinition_Name("NACHW045.DEF");
  QWT_Clear_Message_Log();
  EXPECT_EQ(Exchange_Einwirk_Nachweise(), 0);
  EXPECT_EQ(NwGruppe_Current, vorher);
  EXPECT_NE(QWT_Message_Log().back().find("NACHW045.DEF"), std::string::npos);
}

// A final block that cannot be read (a row naming a load case the model lacks) keeps the
// previous group and is reported.
TEST_F(Austausch, FinalReadFailureIsReported) {
  NwGruppe* vorher = NwGruppe_Current;
  Lies_Text("\nNACHWEISE-2003 1\n5\n 1 31 1 1 0 0 0 0 0 \xAE" "N\xAF\n 0 0 0\n 0\n"
            " 1 1 2 -1 -1 1 0 -1 -1 -1 -1 0 0 \xAE" "E\xAF\n 99 1.0 1.0 1.35 1.0\nTXB0\nSnow: 0\n",
            [](FILE* f) { EXPECT_EQ(Read_Nachweise2003(f), 0); });
  EXPECT_EQ(NwGruppe_Current, vorher);
  EXPECT_EQ(QWT_Message_Log().back(), "Fehler: Nachweis 1: Extremierung 1: Lastfall 99 existiert nicht.");
  // Version 2 and 6 are refused.
  Lies_Text("\nNACHWEISE-2003 0\n2\nSnow: 0\n", [](FILE* f) { EXPECT_EQ(Read_Nachweise2003(f), 0); });
  Lies_Text("\nNACHWEISE-2003 0\n6\nSnow: 0\n", [](FILE* f) { EXPECT_EQ(Read_Nachweise2003(f), 0); });
  EXPECT_EQ(NwGruppe_Current, vorher);
}

// The exchange itself reports a final read that fails (an action-wise extremisation holding a
// row of load case 8, which no action has as its number) and keeps the host's group.
TEST_F(Austausch, ExchangeReportsAFailedFinalRead) {
  NwGruppe* vorher = NwGruppe_Current;
  NwExtremierung* e = Get_Nachweis_Extremierung(Get_NwGruppe_Nachweis(vorher, 0), 1);
  Add_Extremierung_Zeile(e, NW_KIND_LOAD_CASES, Find_LcLastfall(LcModel_Current, 8), 1, 1, 1, 1);
  QWT_Clear_Message_Log();
  EXPECT_EQ(Exchange_Einwirk_Nachweise(), 0);
  EXPECT_EQ(NwGruppe_Current, vorher);
  EXPECT_FALSE(fs::exists(Datei("TAVN.TMP")));
  ASSERT_GE(QWT_Message_Log().size(), 2U);
  EXPECT_EQ(QWT_Message_Log()[QWT_Message_Log().size() - 2], "Fehler: Nachweis 1: Extremierung 2: Einwirkung 8 existiert nicht.");
  EXPECT_EQ(QWT_Message_Log().back(), "Die Nachweise konnten nach dem Austausch nicht gelesen werden.");
}

// The pair of a load-collective entry goes into the check's parameter block and comes back out.
TEST_F(Austausch, EntryPairsTravelThroughTheParameterBlock) {
  const std::string block = "\nNACHWEISE-2003 1\n5\n 1 31 1 0 2 0 0 0 0 \xAE" "N\xAF\n 0 0 0\n 0\n"
                            " 5 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAE" "L\xAF\n 7 3 1.0 1.35\n"
                            " 6 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAE" "M\xAF\n 1 1 0.7 1.5\nTXB0\nSnow: 1\n";
  // Reading hands the checks to the manager again, which replaces its records (`g` with them).
  Lies_Text(block, [](FILE* f) { EXPECT_EQ(Read_Nachweise2003(f), 1); });
  const NwNachweis* n = Get_NwGruppe_Nachweis(NwGruppe_Current, 0);
  const NwLastkollektiv* lk = Get_Nachweis_Lastkollektiv(n, 0);
  EXPECT_EQ(lk->head.sub, 1000001);
  EXPECT_EQ(Get_Nachweis_Lastkollektiv(n, 1)->head.sub, 1000002);
  const LkEintrag* e = Get_Lastkollektiv_Eintrag(lk, 0);
  EXPECT_EQ(e->object, Find_LcLastfall(LcModel_Current, 7));
  EXPECT_DOUBLE_EQ(e->f1, 1.35);
  EXPECT_DOUBLE_EQ(e->f2, 1.0);
  const NwParameterPair* paar = Get_NwParameter_Value(Get_Nachweis_Daten(n)->block, 0);
  ASSERT_NE(paar, nullptr);
  EXPECT_EQ(paar[0].number, 7);
  EXPECT_EQ(paar[0].value, 3);
  EXPECT_EQ(Get_Nachweis_Snow_Flag(), 1);
  const std::string zurueck = Text([](FILE* f) { Write_Nachweise2003(f); });
  EXPECT_NE(zurueck.find(" 7 3 1.000000 1.350000\n"), std::string::npos) << zurueck;
  EXPECT_NE(zurueck.find(" 1 1 0.700000 1.500000\n"), std::string::npos);
  Set_Nachweis_Snow_Flag(0);
}

TEST_F(Austausch, ManagerReadsOlderAndNewerBlocks) {
  // Version 7 warns and is read like version 5.
  Lies_Text("\nNACHWEISE-2003 1\n7\n 1 32 1 0 0 0 0 0 0 \xAE" "N\xAF\n     0\n     0\n     0\n     0\nTXB0\nSnow: 0\n",
            Read_Nachweise2003_Manager);
  ASSERT_NE(EingabeNachweise().first, nullptr);
  EXPECT_NE(QWT_Message_Log().back().find("Nachweise einzulesen"), std::string::npos);
  // "NACHWEISE-2001": eight ints, no generation rules, rows of a rule with -1 codes take the
  // check type's (type 34: rule 1, situation 2, combination 1).
  Lies_Text("\nNACHWEISE-2001 1\n 2 34 1 1 0 0 0 0 \xAE" "Alt\xAF\n     0\n     0\n     0\n     0\n"
            "     1 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAE" "E\xAF\n          1 1.0 0.7 1.35 1.0\n",
            Read_Nachweise2003_Manager);
  const EingabeNachweis* nw = EingabeNachweise().first;
  ASSERT_NE(nw, nullptr);
  EXPECT_EQ(nw->nummer, 2);
  ASSERT_NE(nw->first_extr, nullptr);
  EXPECT_EQ(nw->first_extr->regel, 1);
  EXPECT_EQ(nw->first_extr->situation, 2);
  EXPECT_EQ(nw->first_extr->kombination, 1);
  EXPECT_DOUBLE_EQ(nw->first_extr->zeilen[0].gamma_sup, 1.35);
  // Without load cases in the selection arrays the refresh changes nothing.
  Reset_Nachweis_Auswahl();
  EXPECT_EQ(Update_All_Nachweise_Jump(), 0);
}

// The manager's block written, read and written again is the same text, byte for byte.
TEST_F(Austausch, ManagerBlockRoundTripIsByteIdentical) {
  Lies_Text(Text([](FILE* f) { Write_Einwirk2003(f); }), Read_Einwirk_Block);
  Copy_Einwirkungen_Rechenmodell();
  Lies_Text(Text([](FILE* f) { Write_Nachweise2003(f); }), Read_Nachweise2003_Manager);
  EingabeNachweis* nw = EingabeNachweise().first;
  ASSERT_NE(nw, nullptr);
  // A selection of 31 numbers and a generation rule with stored rows.
  nw->auswahl[0] = static_cast<int*>(QWTCalloc(__FILE__, __LINE__, "null", 32, sizeof(int)));
  nw->auswahl[0][0] = 31;
  for (int i = 1; i <= 31; ++i) nw->auswahl[0][i] = i;
  Generierungsvorschrift* g = New_Generierungsvorschrift(nw);
  g->block[GEN_NUMMER] = 1;
  g->faktoren.modus = 2;
  g->faktoren.n_einwirkungen = 1;
  g->faktoren.einwirkungen = static_cast<Faktorzeile*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(Faktorzeile)));
  g->faktoren.einwirkungen[0] = Faktorzeile{3, 1, "", 1.0, 0.8, 1.5, 0.0};
  Nachweis_Einstellungen().para[1] = 1.157;
  const std::string eins = Text([](FILE* f) { Write_Nachweise2003_Manager(f); });
  EXPECT_NE(eins.find("    31 1 2 3 4 5"), std::string::npos);
  EXPECT_NE(eins.find(" 30\n       31\n"), std::string::npos) << eins;
  EXPECT_NE(eins.find("Para: 4 1 1.50 1.16 "), std::string::npos);
  Nachweis_Einstellungen().para[1] = 0;
  Lies_Text(eins, Read_Nachweise2003_Manager);
  EXPECT_DOUBLE_EQ(Nachweis_Einstellungen().para[1], 1.16);
  const std::string zwei = Text([](FILE* f) { Write_Nachweise2003_Manager(f); });
  EXPECT_EQ(eins, zwei);
}

// The refresh through the generation's table: with rows built from the factor tables, the rows
// of the Eurocode check follow the active national annex.
Extremierungszeile* Eurocode_Zeilen(EingabeNachweis*, int* n, int*, int*, int*, int*) {
  const auto& e = Nachweis_Auswahl().einwirkungen.eintraege;
  auto* z = static_cast<Extremierungszeile*>(QWTCalloc(__FILE__, __LINE__, "null", e.size(), sizeof(Extremierungszeile)));
  *n = 0;
  for (const EinwirkungAuswahl& a : e) {
    Kombinationsbeschreibung b;
    b.norm = 2;
    b.art = a.art;
    b.kategorie = a.kategorie + 1;
    Extremierungszeile& r = z[*n];
    if (Get_Kombinationsbeiwerte(&b, &r.psi_dom, &r.psi_sub, &r.gamma_sup, &r.gamma_inf)) r.objekt = a.nummer, ++*n;
  }
  return z;
}

TEST_F(Austausch, RefreshFollowsTheActiveSet) {
  static const NachweisGenerierungOps ops{Eurocode_Zeilen, nullptr, nullptr, nullptr};
  Lies_Text(Text([](FILE* f) { Write_Einwirk2003(f); }), Read_Einwirk_Block);
  Copy_Einwirkungen_Rechenmodell();
  Lies_Text(Text([](FILE* f) { Write_Nachweise2003(f); }), Read_Nachweise2003_Manager);
  for (EingabeNachweis* nw = EingabeNachweise().first; nw != nullptr; nw = nw->next)
    for (Extremierungsvorschrift* e = nw->first_extr; e != nullptr; e = e->next) e->typ = EXTR_STANDARD;
  Set_Nachweis_Generierung_Ops(&ops);
  Activate_Nad_By_Name(NAD_NAME_EC);
  const std::string standard = Text([](FILE* f) { Write_Nachweise2003_Manager(f); });
  // EN 1990 Tables A1.1/A1.2(B), recommended values: own weight (1, 1, 1.35, 1.0); category A
  // (1, 0.7, 1.5, 0); "sonstige" (1, 0.8, 1.5, 0). The rows of the action-wise rule:
  const char* zeilen = "          1 1.000000 1.000000 1.350000 1.000000\n          2 1.000000 1.000000 1.350000 1.000000\n"
                       "          3 1.000000 0.800000 1.500000 0.000000\n          4 1.000000 0.700000 1.500000 0.000000\n"
                       "          5 1.000000 0.800000 1.500000 0.000000\n";
  EXPECT_NE(standard.find(zeilen), std::string::npos) << standard;
  // DIN EN 1990/NA, Tables NA.A.1.1 and NA.A.1.2(B), agree with the recommended values for
  // buildings: the rows stay.
  Activate_Nad_By_Name(NAD_NAME_DEUTSCHLAND);
  const std::string deutschland = Text([](FILE* f) { Write_Nachweise2003_Manager(f); });
  EXPECT_EQ(standard, deutschland);
  // A set whose ψ0 of "sonstige Einwirkungen" is 0.6: the refresh rewrites the rows of
  // actions 3 and 5.
  Get_Nad_Ec0()->psi_hochbau[11][0] = 0.6;
  const std::string geaendert = Text([](FILE* f) { Write_Nachweise2003_Manager(f); });
  EXPECT_NE(geaendert.find("          3 1.000000 0.600000 1.500000 0.000000\n          4 1.000000 0.700000 1.500000 0.000000\n"
                           "          5 1.000000 0.600000 1.500000 0.000000\n"),
            std::string::npos) << geaendert;
  // Without the generation's table the refresh keeps every row.
  Set_Nachweis_Generierung_Ops(nullptr);
  EXPECT_EQ(Update_All_Nachweise_Jump(), 0);
  EXPECT_EQ(Text([](FILE* f) { Write_Nachweise2003_Manager(f); }), geaendert);
}

// The road of two runs of the wall: exchange, the design-check input file, the design
// information of the internal forces, restore; a file that the second run did not write is
// never read as its own.
TEST_F(Austausch, TheRoadOfTwoRuns) {
  ASSERT_EQ(Exchange_Einwirk_Nachweise(), 1);
  LcModel* host_lc = LcModel_Current;
  NwGruppe* host_nw = NwGruppe_Current;
  NachweisLastfallQuelle quelle{7, Analyse_Lastfall, Analyse_Index, host_lc};
  XtrKeyDescriptor sys2{1, 2, 1, 0, [](int i, int* key, double* w, void*) {
                          *key = -1;
                          w[0] = 3.0 * i;
                          return 1;
                        },
                        nullptr, nullptr};
  auto lies_sys2 = [&]() {
    FILE* f = Open_Memory_Run_File(XTR_SCHNITTGROESSEN, "rb", FILE_OWNER_PROGRAM);
    if (f == nullptr) return -1;
    Set_Xtr_Values_Per_Point(1);
    Free_Xtr_Arrays();
    const int r = Read_Xtr_File(f, XTR_SCHNITTGROESSEN);
    Close_Owned_File(f);
    return r;
  };
  ASSERT_EQ(Write_Nachweis_Input(NACHWEIS_INPUT_DATEI, &quelle, nullptr), 1);
  ASSERT_EQ(Read_Nachweis_Input_Lastmodell(NACHWEIS_INPUT_DATEI), 1);
  ASSERT_EQ(Read_Nachweis_Input(NACHWEIS_INPUT_DATEI, nullptr, nullptr, 0), 1);
  EXPECT_EQ(Count_NwGruppe_Nachweise(NwGruppe_Current), 3);
  EXPECT_EQ(Count_All_Lastfaelle(LcModel_Current), 7);
  ASSERT_EQ(Write_Xtr_File(XTR_SCHNITTGROESSEN, &sys2), 1);
  EXPECT_EQ(lies_sys2(), 1);
  EXPECT_EQ(Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI), 1);
  EXPECT_EQ(LcModel_Current, host_lc);
  EXPECT_EQ(NwGruppe_Current, host_nw);
  // The second run fails before its design information is written: the file of the first run
  // is still there but is refused.
  ASSERT_EQ(Write_Nachweis_Input(NACHWEIS_INPUT_DATEI, &quelle, nullptr), 1);
  QWT_Clear_Message_Log();
  EXPECT_EQ(lies_sys2(), 0);
  EXPECT_EQ(Xtr_Point_Count(), 0);
  EXPECT_EQ(Restore_Nachweis_Models(NACHWEIS_INPUT_DATEI), 1);
  EXPECT_EQ(Remove_Xtr_Files(), 1);
  Free_Xtr_Arrays();
}

// The generated combinations of a rule through the generation's list: a stand-in generation
// gives two combinations, one with the special load of a wall hit by a vehicle.
EingabeNachweis* generiert_von = nullptr;
Lkom* Zwei_Kombinationen(EingabeNachweis*, Generierungsvorschrift* g) {
  generiert_von = New_EingabeNachweis();
  const int faelle[2][2] = {{1, 4}, {1, 9}};
  for (int i = 0; i < 2; ++i) {
    Lkom* l = New_Lkom(generiert_von);
    l->nummer = i + 1;
    std::snprintf(l->name, sizeof l->name, "LK %d", i + 1);
    l->anzahl_eintraege = 2;
    l->eintraege = static_cast<LkomEintrag*>(QWTCalloc(__FILE__, __LINE__, "null", 2, sizeof(LkomEintrag)));
    l->eintraege[0] = {faelle[i][0], 0, 1.0, 1.35, 1.35};
    l->eintraege[1] = {faelle[i][1], 0, 0.7, 1.5, 1.05};
  }
  g->block[GEN_ANZAHL_KOMBINATIONEN] = 2;
  return generiert_von->first_lkom;
}
void Kombinationen_Freigeben() { Free_EingabeNachweis(generiert_von); }

TEST_F(Austausch, GeneratedCombinationsOfARule) {
  static const NachweisGenerierungOps ops{nullptr, nullptr, Zwei_Kombinationen, Kombinationen_Freigeben};
  // Load case 9 of a special-load action (kind 6).
  LcEinwirkung* s = Add_LcEinwirkung(LcModel_Current, 1, 6, 1, 6, 6, "Anprall", 0, nullptr);
  Add_LcLastfall(s, 1, 9, 9, "Anprall", 0, nullptr, nullptr);
  Lies_Text(Text([](FILE* f) { Write_Einwirk2003(f); }), Read_Einwirk_Block);
  Copy_Einwirkungen_Rechenmodell();
  Lies_Text(Text([](FILE* f) { Write_Nachweise2003(f); }), Read_Nachweise2003_Manager);
  New_Generierungsvorschrift(EingabeNachweise().first);
  EXPECT_EQ(Text([](FILE* f) { EXPECT_EQ(Get_Nachweis_Generierungsregel(0, 0, f), 0); }), "");  // no generation yet
  Set_Nachweis_Generierung_Ops(&ops);
  EXPECT_EQ(Get_Nachweis_Generierungsregel(0, 1, nullptr), 0);
  const std::string t = Text([](FILE* f) { EXPECT_EQ(Get_Nachweis_Generierungsregel(0, 0, f), 2); });
  EXPECT_EQ(t, " 2 /\n    1 0 2 'LK 1' /\n        1 1.000000 1.350000 /\n        4 0.700000 1.500000 /\n"
               "    2 256 2 'LK 2' /\n        1 1.000000 1.350000 /\n        9 0.700000 1.500000 /\n");
  EXPECT_EQ(Text([](FILE* f) { EXPECT_EQ(Get_Nachweis_Generierungsregel(0, 1, f), 0); }), "");  // only one rule
}

}  // namespace

namespace {

using namespace wand_test;

// A generation rule of the wall's ULS check travels as a load-collective group of type 100:
// the calculation side reads the rule, its count generates the combinations through
// "LGRP.TMP", and the rule's data passes the block unchanged.
TEST_F(Austausch, GenerationRulesBecomeGroupsOfType100) {
  Register_Lkom_Generierung();
  ASSERT_EQ(Exchange_Einwirk_Nachweise(), 1);
  EingabeNachweis* nw = EingabeNachweise().first;
  ASSERT_NE(nw, nullptr);
  Generierungsvorschrift* g = New_Generierungsvorschrift(nw);
  g->block[GEN_NUMMER] = 7;
  Copy_Text_Field("suv", g->name, GENERIERUNG_NAME_LAENGE + 1, 4);
  Update_All_Nachweise_Jump();
  const int anzahl = g->block[GEN_ANZAHL_KOMBINATIONEN];
  const int eintraege = g->block[GEN_ANZAHL_EINTRAEGE];
  ASSERT_GT(anzahl, 0);
  const std::string block = Text([](FILE* f) { Write_Nachweise2003_Manager(f); });
  // Reading hands the checks to the manager again, which replaces its records (`g` with them).
  Lies_Text(block, [](FILE* f) { EXPECT_EQ(Read_Nachweise2003(f), 1); });
  NwNachweis* n = Get_NwGruppe_Nachweis(NwGruppe_Current, 0);
  NwLkGruppe* lg = nullptr;
  for (int i = 0; i < Count_Nachweis_LkGruppen(n); ++i)
    if (Get_Nachweis_LkGruppe(n, i)->type_number == LKGRUPPE100_TYPE) lg = Get_Nachweis_LkGruppe(n, i);
  ASSERT_NE(lg, nullptr);
  EXPECT_EQ(lg->head.id, 7);
  const auto* daten = static_cast<const LkGruppe100Daten*>(lg->type_data);
  EXPECT_NE(daten->state & LKGRUPPE100_GENERATED, 0);
  EXPECT_EQ(Count_LkGruppe_Lastkollektive(lg), anzahl);
  const NwLastkollektiv* erste = Get_LkGruppe_Lastkollektiv(lg, 0);
  ASSERT_NE(erste, nullptr);
  EXPECT_EQ(std::string(erste->head.name), "LK 1 (auto)");
  EXPECT_EQ(Get_LkGruppe_Lastkollektiv(lg, anzahl), nullptr);
  EXPECT_EQ(Get_LkGruppe_Flags(lg), 0x10000001);
  EXPECT_FALSE(std::filesystem::exists(Datei("LGRP.TMP")));
  // The rule passes the calculation side unchanged: written again it reads back with the same
  // settings, items and count.
  const std::string zurueck = Text([](FILE* f) { Write_Nachweise2003(f); });
  const std::string kopf = "7 " + std::to_string(anzahl) + " " + std::to_string(eintraege) +
                           " 0 0 0 0 0 0 0 0 ";
  EXPECT_NE(zurueck.find("\n" + kopf), std::string::npos) << zurueck;
  EXPECT_NE(zurueck.find("\n0 0 1 1 0\n"), std::string::npos) << zurueck;  // standard factors, no rows
}

// The type's own text form and the resizing of its row sections.
TEST_F(Austausch, GroupDataOfType100) {
  LkGruppe100Daten* d = Create_LkGruppe100_Daten(2, 1, 2, 1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->settings[0], -1);
  EXPECT_EQ(d->settings[6], 1);
  d->items[1] = {2, 5, 3, 1};
  d->rows[0] = {1, 1, 1.0f, 0.7f, 1.35f, 1.0f};
  d->rows[1] = {2, 1, 1.0f, 0.5f, 1.5f, 0.0f};
  d->rows[2] = {3, 0, 1.0f, 0.8f, 1.5f, 0.0f};
  d->rows[3] = {-1, 1, 1, 1, 1, 1};
  // Growing the action section keeps each section's rows in place.
  ASSERT_EQ(Resize_LkGruppe100_Daten(d, 2, 1, 3, 1), 1);
  EXPECT_EQ(d->rows[1].number, 2);
  EXPECT_EQ(d->rows[2].number, 3);
  EXPECT_EQ(d->rows[3].number, 0);
  EXPECT_EQ(d->rows[4].number, -1);
  const std::string t = Text([&](FILE* f) { EXPECT_EQ(Write_LkGruppe100_Daten(f, d), 1); });
  LkGruppe100Daten* e = nullptr;
  Lies_Text(t, [&](FILE* f) { e = Read_LkGruppe100_Daten(f); });
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->n_items, 2);
  EXPECT_EQ(e->items[1].set, 1);
  EXPECT_EQ(e->n_rows[1], 3);
  EXPECT_FLOAT_EQ(e->rows[0].psi_acc, 0.7f);
  EXPECT_EQ(e->rows[4].number, -1);
  EXPECT_EQ(Text([&](FILE* f) { Write_LkGruppe100_Daten(f, e); }), t);
  Free_LkGruppe100_Daten(d);
  Free_LkGruppe100_Daten(e);
  // A group without a check counts nothing and stays ungenerated.
  NwLkGruppe* lg = Create_NwLkGruppe(0, 1, 1, "frei", LKGRUPPE100_TYPE, nullptr);
  ASSERT_NE(lg, nullptr);
  EXPECT_EQ(Count_LkGruppe_Lastkollektive(lg), 0);
  EXPECT_EQ(static_cast<LkGruppe100Daten*>(lg->type_data)->state, 0);
  Free_NwLkGruppe(lg);
}

}  // namespace
