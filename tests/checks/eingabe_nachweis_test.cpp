// Design checks of the manager: list operations, counts, release, allocation failure, and the
// round trips of the rules' and combinations' text forms.
#include "checks/eingabe_nachweis.h"

#include <gtest/gtest.h>
#include "checks/reset_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/allocation.h"
#include "checks_test_support.h"
#include "qwt/message_log.h"

namespace {

class Eingabe : public checks_test::ChecksResetTest {
 protected:
  void SetUp() override {
    ChecksResetTest::SetUp();
    Free_All_EingabeNachweise();
    Set_EingabeNachweis_Alloc_Fehler(-1);
    QWT_Clear_Message_Log();
  }
  void TearDown() override {
    Free_All_EingabeNachweise();
    Set_EingabeNachweis_Alloc_Fehler(-1);
    ChecksResetTest::TearDown();
  }
};

// The text written by a writer, and a stream to read it back from.
class Strom {
 public:
  Strom() : f_(std::tmpfile()) {}
  ~Strom() { std::fclose(f_); }
  FILE* f() const { return f_; }
  std::string Text() const {
    std::rewind(f_);
    std::string s;
    for (int c; (c = std::fgetc(f_)) != EOF;) s += static_cast<char>(c);
    std::rewind(f_);
    return s;
  }
  void Setzen(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), f_);
    std::rewind(f_);
  }

 private:
  FILE* f_;
};

using checks_test::N;

std::string Gepolstert(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

TEST_F(Eingabe, ChecksAppendInOrderWithEmptyListsAndIndex) {
  EingabeNachweis* a = New_EingabeNachweis();
  EingabeNachweis* b = New_EingabeNachweis();
  EingabeNachweis* c = New_EingabeNachweis();
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(EingabeNachweise().first, a);
  EXPECT_EQ(EingabeNachweise().last, c);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(c->prev, b);
  EXPECT_EQ(std::string(a->name), std::string(50, ' '));
  EXPECT_EQ(a->nummer, 0);
  EXPECT_EQ(a->anzahl_extremierungen + a->anzahl_lkom + a->anzahl_generierungen, 0);
  EXPECT_EQ(a->first_extr, nullptr);
  EXPECT_EQ(a->auswahl[0], nullptr);
  EXPECT_EQ(a->text, nullptr);
  EXPECT_EQ(Get_EingabeNachweis_Index(a), 0);
  EXPECT_EQ(Get_EingabeNachweis_Index(c), 2);
  EingabeNachweis fremd{};
  EXPECT_EQ(Get_EingabeNachweis_Index(&fremd), 0);  // not in the list
  EXPECT_EQ(Get_EingabeNachweis_Index(nullptr), 0);

  Free_EingabeNachweis(b);
  EXPECT_EQ(a->next, c);
  EXPECT_EQ(c->prev, a);
  EXPECT_EQ(Get_EingabeNachweis_Index(c), 1);
}

TEST_F(Eingabe, NewRecordsCountExceptLoadCombinations) {
  EingabeNachweis* n = New_EingabeNachweis();
  Extremierungsvorschrift* e = New_Extremierungsvorschrift(n);
  Lkom* l = New_Lkom(n);
  Generierungsvorschrift* g = New_Generierungsvorschrift(n);
  ASSERT_TRUE(e && l && g);
  EXPECT_EQ(n->anzahl_extremierungen, 1);
  EXPECT_EQ(n->anzahl_lkom, 0);  // the caller counts it
  EXPECT_EQ(n->anzahl_generierungen, 1);
  EXPECT_EQ(e->nachweis, n);
  EXPECT_EQ(l->nachweis, n);
  EXPECT_EQ(l->nummer, 0);
  EXPECT_EQ(g->nachweis, n);
  const int arbeit[5] = {0, 0, 0, 1, 1};
  EXPECT_EQ(std::memcmp(g->arbeit, arbeit, sizeof arbeit), 0);
  EXPECT_EQ(g->bezug[0], nullptr);
  EXPECT_EQ(std::string(g->name), std::string(30, ' '));
  EXPECT_EQ(New_Lkom(nullptr), nullptr);
  EXPECT_EQ(New_Generierungsvorschrift(nullptr), nullptr);
  EXPECT_EQ(New_Extremierungsvorschrift(nullptr), nullptr);
}

TEST_F(Eingabe, FreeingOnlyLoadCombinationEmptiesListAndCount) {
  EingabeNachweis* n = New_EingabeNachweis();
  Lkom* l = New_Lkom(n);
  n->anzahl_lkom = 1;
  l->eintraege = static_cast<LkomEintrag*>(QWTCalloc(__FILE__, __LINE__, "null", 2, sizeof(LkomEintrag)));
  l->anzahl_eintraege = 2;
  EingabeNachweise().aktuelles_lkom = l;
  Free_Lkom(l);
  EXPECT_EQ(n->first_lkom, nullptr);
  EXPECT_EQ(n->last_lkom, nullptr);
  EXPECT_EQ(n->anzahl_lkom, 0);
  EXPECT_EQ(EingabeNachweise().aktuelles_lkom, nullptr);

  // The middle one of three: its neighbours are joined.
  Lkom* a = New_Lkom(n);
  Lkom* b = New_Lkom(n);
  Lkom* c = New_Lkom(n);
  n->anzahl_lkom = 3;
  Free_Lkom(b);
  EXPECT_EQ(a->next, c);
  EXPECT_EQ(c->prev, a);
  EXPECT_EQ(n->anzahl_lkom, 2);
  Free_Lkom(nullptr);
}

TEST_F(Eingabe, RuleWithoutCheckIsFreedWithNotice) {
  EingabeNachweis* n = New_EingabeNachweis();
  Extremierungsvorschrift* e = New_Extremierungsvorschrift(n);
  // Take it out of the check by hand: then it has no check any more.
  n->first_extr = n->last_extr = nullptr;
  n->anzahl_extremierungen = 0;
  e->nachweis = nullptr;
  testing::internal::CaptureStdout();
  Free_Extremierungsvorschrift(e);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Free_Extr: keine Nachweiszuordnung\n");
  EXPECT_EQ(n->anzahl_extremierungen, 0);
}

TEST_F(Eingabe, MaxGenerationRuleNumber) {
  EXPECT_EQ(Get_Max_Generierungsvorschrift_Nr(nullptr), 0);
  EingabeNachweis* n = New_EingabeNachweis();
  EXPECT_EQ(Get_Max_Generierungsvorschrift_Nr(n), 0);
  for (int nr : {3, 8, 5}) New_Generierungsvorschrift(n)->block[GEN_NUMMER] = nr;
  EXPECT_EQ(Get_Max_Generierungsvorschrift_Nr(n), 8);
}

TEST_F(Eingabe, FreeAllReleasesEverythingAndForgetsCurrentElements) {
  // Run under the sanitizer twin: a leak of any owned part fails it.
  for (int i = 0; i < 2; ++i) {
    EingabeNachweis* n = New_EingabeNachweis();
    n->auswahl[1] = static_cast<int*>(QWTCalloc(__FILE__, __LINE__, "null", 3, sizeof(int)));
    n->text = Dup_String("Bemerkung");
    Extremierungsvorschrift* e = New_Extremierungsvorschrift(n);
    e->zeilen = static_cast<Extremierungszeile*>(
        QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(Extremierungszeile)));
    e->anzahl_zeilen = 1;
    New_Lkom(n);
    n->anzahl_lkom = 1;
    Generierungsvorschrift* g = New_Generierungsvorschrift(n);
    g->eintraege = static_cast<GenerierungsEintrag*>(
        QWTCalloc(__FILE__, __LINE__, "null", 2, sizeof(GenerierungsEintrag)));
    g->block[GEN_ANZAHL_EINTRAEGE] = 2;
    EingabeNachweise().aktueller_nachweis = n;
    EingabeNachweise().aktuelle_extremierung = e;
    EingabeNachweise().aktuelle_generierung = g;
  }
  Free_All_EingabeNachweise();
  const EingabeNachweisListe& l = EingabeNachweise();
  EXPECT_EQ(l.first, nullptr);
  EXPECT_EQ(l.last, nullptr);
  EXPECT_EQ(l.aktueller_nachweis, nullptr);
  EXPECT_EQ(l.aktuelle_extremierung, nullptr);
  EXPECT_EQ(l.aktuelle_generierung, nullptr);
}

TEST_F(Eingabe, AllocationFailureShowsTitledBoxAndCreatesNothing) {
  struct Fall {
    const char* text;
    bool (*erzeugen)(EingabeNachweis*);
  };
  const std::vector<Fall> faelle = {
      {"Nachweis kann nicht erzeugt werden!", [](EingabeNachweis*) { return New_EingabeNachweis() != nullptr; }},
      {"Extremierung kann nicht erzeugt werden!",
       [](EingabeNachweis* n) { return New_Extremierungsvorschrift(n) != nullptr; }},
      {"Lastkollektiv kann nicht erzeugt werden!", [](EingabeNachweis* n) { return New_Lkom(n) != nullptr; }},
      {"Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!",
       [](EingabeNachweis* n) { return New_Generierungsvorschrift(n) != nullptr; }},
  };
  EingabeNachweis* n = New_EingabeNachweis();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    QWT_Clear_Message_Log();
    Set_EingabeNachweis_Alloc_Fehler(0);
    EXPECT_FALSE(f.erzeugen(n));
    ASSERT_EQ(QWT_Message_Log().size(), 1u);
    EXPECT_EQ(QWT_Message_Log()[0], std::string("Speicherallokierungsfehler\n") + f.text);
  }
  EXPECT_EQ(EingabeNachweise().last, n);
  EXPECT_EQ(n->next, nullptr);
  EXPECT_EQ(n->anzahl_extremierungen, 0);
  EXPECT_EQ(n->first_lkom, nullptr);
  EXPECT_EQ(n->anzahl_generierungen, 0);

  // Reading a rule whose rows cannot be allocated: the record is dropped too.
  Strom s;
  s.Setzen(" 1 2 1 2 2 0 0 1 1 1 1 0 0 " + N("E") + "\n 1 1 1 1.35 1\n 2 1 0.7 1.5 0\n");
  Set_EingabeNachweis_Alloc_Fehler(1);  // the record itself succeeds, its rows fail
  QWT_Clear_Message_Log();
  EXPECT_EQ(Read_Extremierungsvorschrift(s.f(), n), nullptr);
  EXPECT_EQ(n->anzahl_extremierungen, 0);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_EQ(QWT_Message_Log()[0], "Speicherallokierungsfehler\nExtremierung kann nicht erzeugt werden!");
}

TEST_F(Eingabe, ExtremisationRuleTextFormAndRoundTrip) {
  EingabeNachweis* n = New_EingabeNachweis();
  Extremierungsvorschrift* e = New_Extremierungsvorschrift(n);
  std::snprintf(e->name, sizeof e->name, "%-30s", "Grundkombination");
  e->nummer = 3;
  e->typ = EXTR_BENUTZER;
  e->regel_dekl = 2;
  e->regel = 2;
  e->basis = EXTR_BASIS_LASTFAELLE;
  e->basis2 = 7;
  e->situation_dekl = 1;
  e->situation = 1;
  e->kombination_dekl = 1;
  e->kombination = 1;
  e->weitere[0] = 4;
  e->weitere[1] = 5;
  e->intern = 99;  // not in the text form
  Extremierungszeile zeilen[2] = {{1, 1.0, 1.0, 1.35, 1.0}, {-2, 1.0, 0.7, 1.5, 0.0}};
  e->zeilen = static_cast<Extremierungszeile*>(QWTCalloc(__FILE__, __LINE__, "null", 2, sizeof zeilen[0]));
  std::memcpy(e->zeilen, zeilen, sizeof zeilen);
  e->anzahl_zeilen = 2;

  Strom s;
  ASSERT_EQ(Write_Extremierungsvorschrift(s.f(), e), 1);
  EXPECT_EQ(s.Text(), "     3 2 2 2 2 1 7 1 1 1 1 4 5 " + N(Gepolstert("Grundkombination", 30)) +
                          "\n"
                          "          1 1.000000 1.000000 1.350000 1.000000\n"
                          "          -2 1.000000 0.700000 1.500000 0.000000\n");

  EingabeNachweis* m = New_EingabeNachweis();
  Extremierungsvorschrift* r = Read_Extremierungsvorschrift(s.f(), m);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(m->anzahl_extremierungen, 1);
  EXPECT_EQ(m->first_extr, r);
  EXPECT_EQ(r->nachweis, m);
  EXPECT_STREQ(r->name, e->name);
  EXPECT_EQ(r->intern, 0);
  const int alt[] = {e->nummer, e->anzahl_zeilen, e->typ, e->regel_dekl, e->regel, e->basis, e->basis2,
                     e->situation_dekl, e->situation, e->kombination_dekl, e->kombination, e->weitere[0],
                     e->weitere[1]};
  const int neu[] = {r->nummer, r->anzahl_zeilen, r->typ, r->regel_dekl, r->regel, r->basis, r->basis2,
                     r->situation_dekl, r->situation, r->kombination_dekl, r->kombination, r->weitere[0],
                     r->weitere[1]};
  EXPECT_EQ(std::memcmp(alt, neu, sizeof alt), 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(r->zeilen[i].objekt, zeilen[i].objekt);
    EXPECT_DOUBLE_EQ(r->zeilen[i].psi_dom, zeilen[i].psi_dom);
    EXPECT_DOUBLE_EQ(r->zeilen[i].psi_sub, zeilen[i].psi_sub);
    EXPECT_DOUBLE_EQ(r->zeilen[i].gamma_sup, zeilen[i].gamma_sup);
    EXPECT_DOUBLE_EQ(r->zeilen[i].gamma_inf, zeilen[i].gamma_inf);
  }
}

TEST_F(Eingabe, NegativeCodesTakeTheCheckTypesValues) {
  NachweisDefEintrag typ;
  typ.regel_dekl = 3;
  typ.regel = 2;
  typ.situation_dekl = 3;
  typ.situation = 1;
  typ.kombination_dekl = 15;
  typ.kombination = 4;
  EingabeNachweis* n = New_EingabeNachweis();
  n->typ = &typ;
  Strom s;
  // Rule: declared/in-use rule -1 -1, situation -1 -1, combination 8 -1.
  s.Setzen(" 1 0 1 -1 -1 0 0 -1 -1 8 -1 0 0 " + N("E") +
           "\n 2 1 -1 -1 0 0 -1 -1 -1 2 0 0 " + N("L") + "\n  7 3 1.0 1.35\n");
  Extremierungsvorschrift* e = Read_Extremierungsvorschrift(s.f(), n);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->regel_dekl, 3);
  EXPECT_EQ(e->regel, 2);
  EXPECT_EQ(e->situation_dekl, 3);
  EXPECT_EQ(e->situation, 1);
  EXPECT_EQ(e->kombination_dekl, 8);  // not negative: kept
  EXPECT_EQ(e->kombination, 4);
  EXPECT_EQ(e->zeilen, nullptr);
  Lkom* l = Read_Lkom(s.f(), n);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->regel_dekl, 3);
  EXPECT_EQ(l->regel, 2);
  EXPECT_EQ(l->situation_dekl, 3);
  EXPECT_EQ(l->situation, 1);
  EXPECT_EQ(l->kombination_dekl, 15);
  EXPECT_EQ(l->kombination, 2);
  EXPECT_EQ(n->anzahl_lkom, 1);
  ASSERT_EQ(l->anzahl_eintraege, 1);
  EXPECT_EQ(l->eintraege[0].lastfall, 7);
  EXPECT_EQ(l->eintraege[0].wert2, 3);
  EXPECT_DOUBLE_EQ(l->eintraege[0].psi_gamma, 1.35);
}

TEST_F(Eingabe, LoadCombinationRoundTripComputesProduct) {
  EingabeNachweis* n = New_EingabeNachweis();
  Lkom* l = New_Lkom(n);
  n->anzahl_lkom = 1;
  std::snprintf(l->name, sizeof l->name, "%-30s", "LK 4 (auto)");
  const int w[12] = {4, 2, 2, 2, 1, 0, 1, 1, 1, 1, 3, 0};
  l->nummer = w[0];
  l->anzahl_eintraege = w[1];
  l->regel_dekl = w[2];
  l->regel = w[3];
  l->leiteinwirkung = w[4];
  l->situation_dekl = w[6];
  l->situation = w[7];
  l->kombination_dekl = w[8];
  l->kombination = w[9];
  l->kombinationscode = w[10];
  l->eintraege = static_cast<LkomEintrag*>(QWTCalloc(__FILE__, __LINE__, "null", 2, sizeof(LkomEintrag)));
  l->eintraege[0] = {5, 0, 1.0, 1.35, 0.0};
  l->eintraege[1] = {-1, 2, 0.7, 1.5, 0.0};  // imperfection 1

  Strom s;
  ASSERT_EQ(Write_Lkom(s.f(), l), 1);
  EXPECT_EQ(s.Text(), "     4 2 2 2 1 0 1 1 1 1 3 0 " + N(Gepolstert("LK 4 (auto)", 30)) +
                          "\n"
                          "          5 0 1.000000 1.350000\n"
                          "          -1 2 0.700000 1.500000\n");
  Lkom* r = Read_Lkom(s.f(), n);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(n->anzahl_lkom, 2);
  EXPECT_STREQ(r->name, l->name);
  const int neu[12] = {r->nummer, r->anzahl_eintraege, r->regel_dekl, r->regel, r->leiteinwirkung, r->leit2,
                       r->situation_dekl, r->situation, r->kombination_dekl, r->kombination,
                       r->kombinationscode, r->kombi2};
  EXPECT_EQ(std::memcmp(w, neu, sizeof w), 0);
  EXPECT_EQ(r->eintraege[1].lastfall, -1);
  EXPECT_EQ(r->eintraege[1].wert2, 2);
  EXPECT_DOUBLE_EQ(r->eintraege[0].psi_gamma, 1.35);       // 1.0 × 1.35
  EXPECT_DOUBLE_EQ(r->eintraege[1].psi_gamma, 0.7 * 1.5);  // 1.05
}

TEST_F(Eingabe, GenerationRuleRoundTripByBlockVersion) {
  EingabeNachweis* n = New_EingabeNachweis();
  Generierungsvorschrift* g = New_Generierungsvorschrift(n);
  std::snprintf(g->name, sizeof g->name, "%-30s", "Gen 1");
  const int block[11] = {2, -3000, 2, 1, 0, 1, 0, 1, 1, 0, 1};
  std::memcpy(g->block, block, sizeof block);
  g->eintraege = static_cast<GenerierungsEintrag*>(
      QWTCalloc(__FILE__, __LINE__, "null", 2, sizeof(GenerierungsEintrag)));
  g->eintraege[0] = {1, 4, 0, 0};
  g->eintraege[1] = {2, 7, 1, 3};
  Strom s;
  ASSERT_EQ(Write_Generierungsvorschrift(s.f(), g), 1);
  const std::string text = "     2 -3000 2 1 0 1 0 1 1 0 1 " + N(Gepolstert("Gen 1", 30)) +
                           "\n"
                           "          1 4 0 0\n"
                           "          2 7 1 3\n";
  EXPECT_EQ(s.Text(), text);

  Generierungsvorschrift* r = Read_Generierungsvorschrift(s.f(), n, 4);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(n->anzahl_generierungen, 2);
  EXPECT_EQ(std::memcmp(r->block, block, sizeof block), 0);
  EXPECT_STREQ(r->name, g->name);
  EXPECT_EQ(r->eintraege[1].nummer, 7);
  EXPECT_EQ(r->eintraege[1].wirkungsgleich, 3);
  EXPECT_EQ(r->arbeit[3], 1);

  // Before version 4 the head line has ten ints; the eleventh is 0.
  Strom alt;
  alt.Setzen(" 5 0 0 1 0 1 0 1 1 0 " + N("alt") + "\n");
  Generierungsvorschrift* v3 = Read_Generierungsvorschrift(alt.f(), n, 3);
  ASSERT_NE(v3, nullptr);
  EXPECT_EQ(v3->block[GEN_NUMMER], 5);
  EXPECT_EQ(v3->block[9], 0);
  EXPECT_EQ(v3->block[10], 0);
  EXPECT_EQ(std::string(v3->name), Gepolstert("alt", 30));
  EXPECT_EQ(Get_Max_Generierungsvorschrift_Nr(n), 5);
}

TEST_F(Eingabe, UnreadableTextAppendsNothing) {
  EingabeNachweis* n = New_EingabeNachweis();
  struct Fall {
    const char* was;
    std::string text;
    int art;  // 0 rule, 1 combination, 2 generation rule
  };
  const std::vector<Fall> faelle = {
      {"rule: twelve ints", " 1 0 1 2 2 0 0 1 1 1 1 0 " + N("E") + "\n", 0},
      {"rule: no name", " 1 0 1 2 2 0 0 1 1 1 1 0 0 E\n", 0},
      {"rule: a row short", " 1 2 1 2 2 0 0 1 1 1 1 0 0 " + N("E") + "\n 1 1 1 1.35 1\n", 0},
      {"rule: negative row count", " 1 -2 1 2 2 0 0 1 1 1 1 0 0 " + N("E") + "\n", 0},
      {"combination: entry cut", " 1 1 2 2 0 0 1 1 1 1 0 0 " + N("L") + "\n 7 3 1.0\n", 1},
      {"combination: empty", "", 1},
      {"generation: entry cut", " 1 0 1 1 0 1 0 1 1 0 1 " + N("G") + "\n 1 2 3\n", 2},
      {"generation: version 4 needs eleven ints", " 1 0 0 1 0 1 0 1 1 0 " + N("G") + "\n", 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Strom s;
    s.Setzen(f.text);
    const void* r = f.art == 0   ? static_cast<const void*>(Read_Extremierungsvorschrift(s.f(), n))
                    : f.art == 1 ? static_cast<const void*>(Read_Lkom(s.f(), n))
                                 : static_cast<const void*>(Read_Generierungsvorschrift(s.f(), n, 4));
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(n->anzahl_extremierungen + n->anzahl_lkom + n->anzahl_generierungen, 0);
    EXPECT_EQ(n->first_extr, nullptr);
    EXPECT_EQ(n->first_lkom, nullptr);
    EXPECT_EQ(n->first_gen, nullptr);
  }
  EXPECT_EQ(Read_Lkom(nullptr, n), nullptr);
  EXPECT_EQ(Write_Lkom(nullptr, nullptr), 0);
}

}  // namespace
