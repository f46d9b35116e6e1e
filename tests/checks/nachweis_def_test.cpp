// Check types of the design-check definition file: the shipped files, the file format with its
// options, object lists, colours and tree, the failure paths and the option mappings.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "checks_test_support.h"
#include "checks/eingabe_nachweis.h"
#include "checks/nachweis_manager.h"
#include "checks/reset_state.h"
#include "base/calc_ui_hooks.h"
#include "qwt/message_log.h"

namespace {

using checks_test::N;
using checks_test::PrivatOrdner;

std::string Getrimmt(const char* text) {
  std::string s = text;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

int Anzahl_Typen() {
  int n = 0;
  for (const NachweisDefEintrag* e = Get_First_NachweisDef(); e; e = e->next) ++n;
  return n;
}

// Reads the file and returns what went to standard output.
std::string Lesen_Ausgabe(int* ergebnis) {
  testing::internal::CaptureStdout();
  *ergebnis = Read_Nachweis_Def();
  return testing::internal::GetCapturedStdout();
}

// A type line of the test files: number, the ten codes, three names, three integers.
std::string Kopf(int typ, const std::string& codes = "1 1 1 1 1 15 1 1 1 1") {
  return std::to_string(typ) + " " + codes + "\n" + N("Typ " + std::to_string(typ)) + " " + N("zwei") + " " +
         N("drei") + "\n0 0 0\n";
}

TEST(NachweisDef, ShippedWallFileHoldsTheWallsCheckTypes) {
  PrivatOrdner p;
  p.Kopieren("NACHW045.DEF");
  p.Kopieren("nachweis.val");
  Get_Nachweis_Faktorzeile(NFZ_DIN1045_PSI_0)[0] = 9;  // set back by "nachweis.val"
  Set_Nachweis_Def_Name("NACHW045.DEF");
  int ergebnis = 0;
  EXPECT_EQ(Lesen_Ausgabe(&ergebnis), "");
  ASSERT_EQ(ergebnis, 1);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_DIN1045_PSI_0)[0], 0.7);  // DIN 1055-100 Table A.2

  // the codes the wall's checks rely on: type, situation, combination in use, rule in use
  struct Erwartet {
    int typ, situation, kombination, regel;
    const char* name;
  };
  const Erwartet typen[] = {
      {31, 1, 1, 1, "Tragfähigkeit DIN 1055-100"_cp},
      {32, 2, 4, 1, "Gebrauchstauglichkeit DIN 1055-100, quasi-ständig"_cp},
      {34, 2, 1, 1, "Gebrauchstauglichkeit DIN 1055-100, selten"_cp},
      {41, 1, 1, 2, "Tragfähigkeit Eurocode"_cp},
      {42, 2, 4, 2, "Gebrauchstauglichkeit Eurocode, quasi-ständig"_cp},
      {44, 2, 1, 2, "Gebrauchstauglichkeit Eurocode, charakteristisch"_cp},
  };
  EXPECT_EQ(Anzahl_Typen(), 6);
  const NachweisDefEintrag* e = Get_First_NachweisDef();
  for (const Erwartet& t : typen) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->typ, t.typ);
    EXPECT_EQ(Find_NachweisDef(t.typ), e);
    EXPECT_EQ(e->situation, t.situation) << t.typ;
    EXPECT_EQ(e->situation_dekl, t.situation) << t.typ;
    EXPECT_EQ(e->kombination, t.kombination) << t.typ;
    EXPECT_EQ(e->regel, t.regel) << t.typ;
    EXPECT_EQ(e->regel_dekl, t.regel) << t.typ;
    EXPECT_EQ(e->material, 63) << t.typ;
    EXPECT_EQ(e->extremierung_modi & 1, 1) << t.typ;  // rules possible in the linear mode
    EXPECT_EQ(e->rechenmodus, 1) << t.typ;
    EXPECT_EQ(e->anzahl_optionen, 0);
    EXPECT_EQ(e->anzahl_listen, 0);
    EXPECT_DOUBLE_EQ(e->char_faktor, 1.0);
    EXPECT_EQ(std::strlen(e->name), 50u);
    EXPECT_EQ(Getrimmt(e->name), t.name) << "names are CP850: " << t.typ;
    e = e->next;
  }
  // the tree: a folder per standard with its three types
  const auto& baum = Get_Nachweis_Def_Baum();
  ASSERT_EQ(baum.size(), 8u);
  EXPECT_TRUE(baum[0].ordner);
  EXPECT_EQ(baum[0].name, "DIN 1055-100");
  EXPECT_EQ(baum[1].typ, 31);
  EXPECT_EQ(baum[1].tiefe, 1);
  EXPECT_EQ(Getrimmt(baum[1].name.c_str()), "Tragfähigkeit DIN 1055-100"_cp);
  EXPECT_EQ(baum[4].name, "Eurocode (EN 1990)");
  EXPECT_EQ(baum[4].tiefe, 0);
  EXPECT_EQ(baum[7].typ, 44);
  EXPECT_EQ(Get_Nachweis_Def_Farbe(baum[0].farben[2], true), (NachweisDefFarbe{200, 220, 255}));
}

TEST(NachweisDef, ShippedGeneralFileAddsTheFatigueCheck) {
  PrivatOrdner p;
  p.Kopieren("nachweis.def");
  int ergebnis = 0;
  EXPECT_EQ(Lesen_Ausgabe(&ergebnis), "");
  ASSERT_EQ(ergebnis, 1);
  EXPECT_EQ(Anzahl_Typen(), 7);
  const NachweisDefEintrag* e = Find_NachweisDef(33);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->regel, 1);
  EXPECT_EQ(e->situation, 1);
  EXPECT_EQ(Get_Nachweis_Def_Baum().size(), 9u);
}

TEST(NachweisDef, MissingFileShowsTheBoxAndIsTriedAgain) {
  PrivatOrdner p;
  Get_Nachweis_Faktorzeile(NFZ_DIN1045_PSI_0)[0] = 9;
  p.Schreiben("nachweis.val", "DIN1045_psi_0: 1 1 1 1 1 1 1 1 1 1 1\n");
  EXPECT_EQ(Read_Nachweis_Def(), 0);
  // one box with two lines: the text (code page 850, as every box of the program) and the path
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_EQ(QWT_Message_Log()[0], std::string("Dateieröffnungsfehler:"_cp) + "\n" + p.Pfad().string() + "\\nachweis.def");
  // The word as stored in code page 850 (0x94 is ö there): "Datei" + "eröffnung" + "s" + "fehler".
  EXPECT_EQ(QWT_Message_Log()[0].rfind("Dateier\x94" "ffnungsfehler:\n", 0), 0u);
  EXPECT_EQ(Find_NachweisDef(31), nullptr);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_DIN1045_PSI_0)[0], 9);  // "nachweis.val" not read
  // the name can still change, and the next call reads the file
  Set_Nachweis_Def_Name("NACHW045.DEF");
  p.Schreiben("NACHW045.DEF", N("") + Kopf(31) + "-1 0 1.0\n");
  EXPECT_EQ(Read_Nachweis_Def(), 1);
  EXPECT_NE(Find_NachweisDef(31), nullptr);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_DIN1045_PSI_0)[0], 1);
}

TEST(NachweisDef, SecondCallDoesNotTouchTheFile) {
  PrivatOrdner p;
  p.Schreiben("nachweis.def", N("") + Kopf(31) + "-1 0 1.0\n");
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  std::filesystem::remove(p.Pfad() / "nachweis.def");
  Set_Nachweis_Def_Name("anders.def");  // too late: ignored
  EXPECT_STREQ(Get_Nachweis_Def_Name(), "nachweis.def");
  EXPECT_EQ(Read_Nachweis_Def(), 1);
  EXPECT_NE(Find_NachweisDef(31), nullptr);
  EXPECT_TRUE(QWT_Message_Log().empty());
  Reset_Nachweis_Def();
  Set_Nachweis_Def_Name("anders.def");
  Set_Nachweis_Def_Name(nullptr);
  EXPECT_STREQ(Get_Nachweis_Def_Name(), "nachweis.def");
}

// A calculation's reset of the block keeps the check types, read once per process (the file is
// not read again, its help file not offered again); what a calculation builds is fresh. The
// library's full reset forgets the types: the next need reads the file again.
TEST(NachweisDef, ACalculationsResetKeepsTheTypesTheFullResetReadsThemAgain) {
  PrivatOrdner p;
  p.Schreiben("nachweis.def", N("hilfe.hlp") + "\n" + Kopf(31) + "-1\n0\n1.0\n");
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  ASSERT_NE(New_EingabeNachweis(), nullptr);
  Nachweis_Einstellungen().rest = 5;
  std::filesystem::remove(p.Pfad() / "nachweis.def");

  Reset_Checks_Block();
  EXPECT_EQ(EingabeNachweise().first, nullptr);
  EXPECT_EQ(Nachweis_Einstellungen().rest, 0);
  EXPECT_EQ(Read_Nachweis_Def(), 1);
  EXPECT_NE(Find_NachweisDef(31), nullptr);
  EXPECT_STREQ(Get_Nachweis_Def_Hilfedatei(), "hilfe.hlp");
  int hilfen = 0;
  for (const std::string& zeile : QWT_Message_Log()) hilfen += zeile.rfind("help file: ", 0) == 0;
  EXPECT_EQ(hilfen, 1);

  Reset_Checks_State();
  EXPECT_EQ(Read_Nachweis_Def(), 0);  // read again: the file is gone
  EXPECT_EQ(Find_NachweisDef(31), nullptr);
}

TEST(NachweisDef, TypeLineCodesNamesAndHelpFile) {
  PrivatOrdner p;
  const std::string langer_name(60, 'x');
  p.Schreiben("nachweis.def", N("hilfe.hlp") + "\n7 0x3f 03 2 3 1 6 2 010 8 2\n" + N(langer_name) + " " +
                                  N(std::string(80, 'y')) + " " + N(std::string(40, 'z')) + "\n4 5 6\n-1\n0\n1.25\n");
  // the help file goes to the application's help through the calculation's hook table
  static std::vector<std::string> hilfen;
  hilfen.clear();
  CalcUiHooks hooks{};
  hooks.help_file = [](const char* pfad) { hilfen.emplace_back(pfad); };
  Set_Calc_Ui_Hooks(hooks);
  const int gelesen = Read_Nachweis_Def();
  Set_Calc_Ui_Hooks(Log_Calc_Ui_Hooks());
  ASSERT_EQ(gelesen, 1);
  const NachweisDefEintrag* e = Find_NachweisDef(7);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->material, 63);           // hexadecimal
  EXPECT_EQ(e->extremierung_modi, 3);   // octal 03
  EXPECT_EQ(e->lastkollektiv_modi, 2);
  EXPECT_EQ(e->situation_dekl, 3);
  EXPECT_EQ(e->situation, 1);
  EXPECT_EQ(e->kombination_dekl, 6);
  EXPECT_EQ(e->kombination, 2);
  EXPECT_EQ(e->regel_dekl, 8);          // octal 010
  EXPECT_EQ(e->regel, 8);
  EXPECT_EQ(e->rechenmodus, 2);
  EXPECT_EQ(std::string(e->name), std::string(50, 'x'));
  EXPECT_EQ(std::strlen(e->text2), 70u);
  EXPECT_EQ(std::strlen(e->text3), 29u);
  EXPECT_EQ(e->zusatz[0], 4);
  EXPECT_EQ(e->zusatz[2], 6);
  EXPECT_DOUBLE_EQ(e->char_faktor, 1.25);
  EXPECT_STREQ(Get_Nachweis_Def_Hilfedatei(), "hilfe.hlp");
  ASSERT_EQ(hilfen.size(), 1u);
  EXPECT_EQ(hilfen[0], p.Pfad().string() + "\\hilfe.hlp");
  // no "#COLORS": every colour black, fills white
  EXPECT_EQ(Get_Nachweis_Def_Farbe(1, false), (NachweisDefFarbe{0, 0, 0}));
  EXPECT_EQ(Get_Nachweis_Def_Farbe(1, true), (NachweisDefFarbe{255, 255, 255}));
  EXPECT_TRUE(Get_Nachweis_Def_Baum().empty());
}

TEST(NachweisDef, CheckOptionsOfEveryKind) {
  PrivatOrdner p;
  p.Schreiben("nachweis.def", N("") + Kopf(5) +
                                  "7 L 1 # 0 " + N("Schalter") + "\n" +
                                  "3 A 2 1 4 ( 7 1 ) 2 " + N("Auswahl") + "\n" +
                                  "9 T 12 5 1 " + N("Textzeile") + "\n" +
                                  "4 Y 8 6 L 0 (x) 0 " + N("nach Abstand") + "\n" +
                                  "2 L 1 ; 0 " + N("ohne Bedingung") + "\n" +
                                  "8 Q 3 " + N("andere Art") + "\n" +
                                  "-1\n0\n1.0\n");
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  const NachweisDefEintrag* e = Find_NachweisDef(5);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->anzahl_optionen, 6);
  const NachweisOptionFeld* o = e->optionen;
  // 7, L, 1, #, 0 and a name: a switch, index 7, default 1, no condition, indent 0
  EXPECT_EQ(o[0].index, 7);
  EXPECT_EQ(o[0].art, NOA_SCHALTER);
  EXPECT_EQ(o[0].vorgabe, 1);
  EXPECT_EQ(o[0].bedingung[0], 0);
  EXPECT_EQ(o[0].einzug, 0);
  EXPECT_STREQ(o[0].text, "Schalter");
  EXPECT_EQ(o[1].art, NOA_AUSWAHL);
  EXPECT_EQ(o[1].vorgabe, 2);
  EXPECT_EQ(o[1].p, 1);
  EXPECT_EQ(o[1].q, 4);
  EXPECT_EQ(o[1].bedingung[0], 7);
  EXPECT_EQ(o[1].bedingung[1], 1);
  EXPECT_EQ(o[1].einzug, 2);
  EXPECT_EQ(o[2].art, NOA_TEXTZEILE);
  EXPECT_EQ(o[2].abstand, 12);
  EXPECT_EQ(o[2].q, 5);
  EXPECT_EQ(o[2].einzug, 1);
  // Y: the space, then the same field anew with index 6; a condition without integers is 0 0
  EXPECT_EQ(o[3].index, 6);
  EXPECT_EQ(o[3].abstand, 8);
  EXPECT_EQ(o[3].art, NOA_SCHALTER);
  EXPECT_EQ(o[3].bedingung[0], 0);
  EXPECT_STREQ(o[3].text, "nach Abstand");
  // a character other than # or ( after the default is consumed without effect
  EXPECT_EQ(o[4].index, 2);
  EXPECT_EQ(o[4].vorgabe, 1);
  EXPECT_STREQ(o[4].text, "ohne Bedingung");
  EXPECT_EQ(o[5].art, NOA_KEINE);
  EXPECT_EQ(o[5].einzug, 3);
  EXPECT_DOUBLE_EQ(e->char_faktor, 1.0);
}

TEST(NachweisDef, MoreThanTwentyOptionsOverwriteTheLast) {
  PrivatOrdner p;
  std::string optionen;
  for (int i = 1; i <= 22; ++i) optionen += std::to_string(i) + " L 0 # 0 " + N("O" + std::to_string(i)) + "\n";
  p.Schreiben("nachweis.def", N("") + Kopf(5) + optionen + "-1\n0\n1.0\n");
  int ergebnis = 0;
  EXPECT_EQ(Lesen_Ausgabe(&ergebnis),
            "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n"
            "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
  const NachweisDefEintrag* e = Find_NachweisDef(5);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->anzahl_optionen, 20);
  EXPECT_EQ(e->optionen[18].index, 19);
  EXPECT_EQ(e->optionen[19].index, 22);
  EXPECT_STREQ(e->optionen[19].text, "O22");
}

TEST(NachweisDef, ObjectLists) {
  PrivatOrdner p;
  p.Schreiben("nachweis.def", N("") + Kopf(1) + "-1\n2 4 0 " + N("Stäbe") + " 5 1 " + N("Knoten") + "\n1.0\n" +
                                  Kopf(2) + "-1\n3 4 0 " + N("Stäbe") + " 0 0 " + N("") + "\n1.0\n" +
                                  Kopf(3) + "-1\n5 1 0 " + N("a") + " 2 0 " + N("b") + " 3 0 " + N("c") + " 4 0 " +
                                  N("d") + " 5 0 " + N("e") + "\n2.0\n" + Kopf(4) + "-1\n0\n1.0\n");
  int ergebnis = 0;
  const std::string ausgabe = Lesen_Ausgabe(&ergebnis);
  EXPECT_NE(ausgabe.find("Nachweistyp 3 hat 5 Objektlisten, nur 3 werden verwendet"), std::string::npos) << ausgabe;
  EXPECT_EQ(Anzahl_Typen(), 4);
  const NachweisDefEintrag* e = Find_NachweisDef(1);
  ASSERT_EQ(e->anzahl_listen, 2);
  EXPECT_EQ(e->listen[1].objektart, 5);
  EXPECT_EQ(e->listen[1].wert, 1);
  EXPECT_STREQ(e->listen[1].name, "Knoten");
  EXPECT_EQ(Find_NachweisDef(2)->anzahl_listen, 1);  // an empty name ends the lists
  // more than three announced: three kept, the rest read past, so the next type follows
  e = Find_NachweisDef(3);
  ASSERT_EQ(e->anzahl_listen, 3);
  EXPECT_STREQ(e->listen[2].name, "c");
  EXPECT_DOUBLE_EQ(e->char_faktor, 2.0);
  EXPECT_NE(Find_NachweisDef(4), nullptr);
}

TEST(NachweisDef, MalformedEntriesEndTheListAndAreNamed) {
  struct Fall {
    std::string text;
    int typen;
    const char* ausgabe;  // beginning of the message; "" for none
  };
  // (the help-file name and the first type line share line 1)
  const Fall faelle[] = {
      // the characteristic factor is missing: the list ends after that entry
      {N("") + Kopf(1) + "-1\n0\n#COLORS\n", 1,
       "Formatfehler in Nachweis.def, Zeile 6: Faktor der charakteristischen Kombination von Nachweistyp 1 fehlt"},
      // a word where the next type should begin
      {N("") + Kopf(1) + "-1\n0\n1.0\nTyp 2\n" + Kopf(3) + "-1\n0\n1.0\n", 1,
       "Formatfehler in Nachweis.def, Zeile 7: Nachweistyp erwartet (nach Nachweistyp 1)"},
      // a type line with ten values only
      {N("") + Kopf(1) + "-1\n0\n1.0\n2 1 1 1 1 1 1 1 1 1\n" + N("x"), 1,
       "Formatfehler in Nachweis.def, Zeile 7: Kopfzeile eines Nachweistyps unvollständig"},
      // the end of the file and a section line end the list quietly
      {N("") + Kopf(1) + "-1\n0\n1.0\n", 1, ""},
      {N("") + Kopf(1) + "-1\n0\n1.0\n  #COLORS\n", 1, ""},
  };
  for (const Fall& f : faelle) {
    PrivatOrdner p;
    p.Schreiben("nachweis.def", f.text);
    int ergebnis = 0;
    const std::string ausgabe = Lesen_Ausgabe(&ergebnis);
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(Anzahl_Typen(), f.typen) << f.text;
    if (f.ausgabe[0] == '\0') {
      EXPECT_EQ(ausgabe, "") << f.text;
    } else {
      EXPECT_EQ(ausgabe.rfind(f.ausgabe, 0), 0u) << ausgabe;
    }
  }
}

TEST(NachweisDef, ColoursAndTree) {
  PrivatOrdner p;
  p.Schreiben("nachweis.def", N("") + Kopf(31) + "-1 0 1.0\n" +
                                  "#COLORS\n0 0 0 0\n2 255 0 0\n40 0 255 0\n#STRUCTURE\n" +
                                  "*" + N("Beton") + " (1 0 2 33 0)\n{\n +31 (0 2 0 0 0)\n +99 (0 0 0 0 0)\n}\n" +
                                  "*" + N("leer") + " 0 0 0 0 0 \n#\n");
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  EXPECT_EQ(Get_Nachweis_Def_Farbe(2, false), (NachweisDefFarbe{255, 0, 0}));
  EXPECT_EQ(Get_Nachweis_Def_Farbe(0, true), (NachweisDefFarbe{0, 0, 0}));       // given: black, fill too
  EXPECT_EQ(Get_Nachweis_Def_Farbe(40, false), (NachweisDefFarbe{0, 0, 0}));     // index above 32 skipped
  EXPECT_EQ(Get_Nachweis_Def_Farbe(33, true), (NachweisDefFarbe{255, 255, 255}));
  const auto& baum = Get_Nachweis_Def_Baum();
  ASSERT_EQ(baum.size(), 4u);
  EXPECT_EQ(baum[0].fett, 1);
  EXPECT_EQ(baum[0].farben[1], 2);
  EXPECT_EQ(baum[1].tiefe, 1);
  EXPECT_EQ(baum[1].farben[0], 2);
  EXPECT_EQ(baum[2].name, "????");  // no check type 99
  EXPECT_EQ(baum[3].name, "leer");  // a node without brackets
  EXPECT_EQ(baum[3].tiefe, 0);
}

TEST(NachweisDef, BadSectionLinesAreNamed) {
  struct Fall {
    std::string abschnitte;
    size_t knoten;
    const char* ausgabe;
  };
  const Fall faelle[] = {
      {"#COLORS\n1 2 3\n#STRUCTURE\n*" + N("a") + " (0 0 0 0 0)\n#\n", 1,
       "Formatfehler in Nachweis.def (Kap. COLORS): 1 2 3\n"},
      {"#COLORS\n-1 0 0 0\n#STRUCTURE\n*" + N("a") + " (0 0 0 0 0)\n#\n", 1, ""},
      {"#COLORS\n#STRUCTURE\n*" + N("a") + " (0 0 0 0 0) x\n", 1,
       "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n"},
      {"#COLORS\n#STRUCTURE\n+0 (0 0 0 0 0)\n", 0, "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n"},
  };
  for (const Fall& f : faelle) {
    PrivatOrdner p;
    p.Schreiben("nachweis.def", N("") + Kopf(31) + "-1 0 1.0\n" + f.abschnitte);
    int ergebnis = 0;
    EXPECT_EQ(Lesen_Ausgabe(&ergebnis), f.ausgabe) << f.abschnitte;
    EXPECT_EQ(Get_Nachweis_Def_Baum().size(), f.knoten) << f.abschnitte;
  }
}

TEST(NachweisDef, OptionValuesByIndexAndByField) {
  PrivatOrdner p;
  // fields: index 2 switch, text line (index 5), index 1 choice, index 2 again (a second field)
  p.Schreiben("nachweis.def", N("") + Kopf(5) + "2 L 0 # 0 " + N("a") + " 5 T 0 0 0 " + N("t") + " 1 A 0 0 3 # 0 " +
                                  N("b") + " 2 L 0 # 0 " + N("c") + " -1 0 1.0\n");
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  const int feldwerte[4] = {11, 99, 13, 14};
  int nach_index[6] = {-1, -1, -1, -1, -1, -1};
  Sort_Nachweisoptionen_By_Index(5, feldwerte, 4, nach_index, 6);
  // index 1 ← field 3, index 2 ← the first field with index 2; the text line carries nothing
  const int erwartet_index[6] = {13, 11, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(nach_index[i], erwartet_index[i]) << i;
  // only the first two fields of the input count
  Sort_Nachweisoptionen_By_Index(5, feldwerte, 2, nach_index, 6);
  EXPECT_EQ(nach_index[0], 0);
  EXPECT_EQ(nach_index[1], 11);

  const int indexwerte[2] = {21, 22};
  int nach_feld[6] = {-1, -1, -1, -1, -1, -1};
  EXPECT_EQ(Sort_Nachweisoptionen_By_Field(5, indexwerte, 2, nach_feld, 6), 4);
  const int erwartet_feld[6] = {22, 0, 21, 22, -1, -1};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(nach_feld[j], erwartet_feld[j]) << j;
  EXPECT_EQ(Sort_Nachweisoptionen_By_Field(5, indexwerte, 2, nach_feld, 3), 3);
  // an unknown type: no effect
  int unberuehrt[2] = {7, 7};
  Sort_Nachweisoptionen_By_Index(77, feldwerte, 4, unberuehrt, 2);
  EXPECT_EQ(unberuehrt[0], 7);
  EXPECT_EQ(Sort_Nachweisoptionen_By_Field(77, indexwerte, 2, unberuehrt, 2), 0);
  EXPECT_EQ(unberuehrt[1], 7);
}

}  // namespace
