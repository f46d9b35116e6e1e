// Generation of load combinations and the factor rows it uses: counts and order of the
// combinations of a small wall (a permanent action and two variable ones), alternative groups,
// the limit of 3000, duplicates within 0.001, the refresh through the manager, the write-back
// of a rule and the choice of the table rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/allocation.h"
#include "checks/eingabe_nachweis.h"
#include "checks/faktorzeilen_auswahl.h"
#include "checks/lkom_generierung.h"
#include "checks/lkom_rbtree.h"
#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_manager.h"
#include "manager_fixture.h"
#include "standards/nad_ec1_tabellen.h"
#include "standards/nad_satz.h"

namespace {

struct Eintrag {
  int lastfall;
  double psi_gamma;
};

class Generierung : public checks_test::ManagerTest {
 protected:
  // A1 permanent, A2 variable (category 0: DIN 1055-100 ψ0 0.7, ψ2 0.3), A3 variable (category
  // 10 "sonstige": ψ0 0.8, ψ2 0.5); load cases 1, 2, 3, one per action. With `alternativ`, A2
  // has a second load case 4 and both lie in one alternative folder.
  static void Wand(bool alternativ = false, int weitere_lastfaelle = 0) {
    Create_Einwirkungen_Auswahl(3);
    Add_Einwirkung_Auswahl(1, "Eigengewicht", EA_STAENDIG, 0, 0, 0, 0);
    Add_Einwirkung_Auswahl(2, "Nutzlast", EA_VERAENDERLICH, 0, 0, 0, 0);
    Add_Einwirkung_Auswahl(3, "sonstige", EA_VERAENDERLICH, 10, 0, 0, 0);
    Create_Lastfallordner_Auswahl(1);
    if (alternativ) Add_Lastfallordner_Auswahl("Stellungen", 1, -1, ORDNER_ALTERNATIV, 0);
    Create_Lastfaelle_Auswahl(4 + weitere_lastfaelle);
    Add_Lastfall_Auswahl(1, "G", 0, 0);
    Add_Lastfall_Auswahl(2, "Q1", 1, alternativ ? -1 : 0);
    if (alternativ) Add_Lastfall_Auswahl(4, "Q1b", 1, -1);
    Add_Lastfall_Auswahl(3, "Q2", 2, 0);
    for (int i = 0; i < weitere_lastfaelle; ++i) Add_Lastfall_Auswahl(10 + i, "Q1x", 1, 0);
    Create_Imperfektionen_Auswahl(1);
    Link_Lastfallordner_Auswahl();
  }

  // A check of the type with one generation rule of the given codes.
  static Generierungsvorschrift* Regel(int typ, int norm, int grenzzustand, int kombination) {
    EingabeNachweis* nw = New_EingabeNachweis();
    nw->typ = Find_NachweisDef(typ);
    Generierungsvorschrift* g = New_Generierungsvorschrift(nw);
    g->block[GEN_NORM] = norm;
    g->block[GEN_GRENZZUSTAND] = grenzzustand;
    g->block[GEN_KOMBINATION] = kombination;
    return g;
  }

  static std::vector<std::vector<Eintrag>> Liste(Generierungsvorschrift* g) {
    std::vector<std::vector<Eintrag>> r;
    for (const Lkom* l = Get_Lkom_Generierung_Ops()->erzeuge_liste(g->nachweis, g); l != nullptr; l = l->next) {
      std::vector<Eintrag> e;
      for (int k = 0; k < l->anzahl_eintraege; ++k) e.push_back({l->eintraege[k].lastfall, l->eintraege[k].psi_gamma});
      r.push_back(e);
    }
    return r;
  }

};

// The counts of the four standard codes, through the refresh (`Update_All_Nachweise_Jump`),
// which stores them in the rules.
TEST_F(Generierung, CountsOfTheSmallWall) {
  Wand();
  struct Fall {
    int typ, norm, grenzzustand, kombination, anzahl;
  } faelle[] = {
      {31, 0, 0, 0, 14},  // DIN 1055-100 ULS persistent: 8 with A2 leading + 6 new with A3 leading
      {41, 1, 0, 0, 14},  // EN 1990 with the built-in rows: the same structure
      {32, 0, 1, 2, 4},   // DIN quasi-permanent: ψ2 leads and accompanies, G the same either way
      {34, 3, 0, 0, 4},   // characteristic: ψ = 1, γinf of the variable actions 0
  };
  std::vector<Generierungsvorschrift*> regeln;
  for (const Fall& f : faelle) regeln.push_back(Regel(f.typ, f.norm, f.grenzzustand, f.kombination));
  EXPECT_EQ(Update_All_Nachweise_Jump(), 1);
  for (std::size_t i = 0; i < regeln.size(); ++i)
    EXPECT_EQ(regeln[i]->block[GEN_ANZAHL_KOMBINATIONEN], faelle[i].anzahl) << "type " << faelle[i].typ;
  // The write-back: one item per action, load case and imperfection; the actions keep the
  // selection the rule started with (the variable ones).
  const Generierungsvorschrift* g = regeln[0];
  ASSERT_EQ(g->block[GEN_ANZAHL_EINTRAEGE], 6);
  EXPECT_EQ(g->eintraege[0].art, 1);
  EXPECT_EQ(g->eintraege[0].wert, 0);
  EXPECT_EQ(g->eintraege[1].wert, 1);
  EXPECT_EQ(g->eintraege[3].art, 2);
  EXPECT_EQ(g->eintraege[3].wert, 3);
  EXPECT_EQ(g->faktoren.modus, 1);
  EXPECT_EQ(g->faktoren.n_einwirkungen, 0);
}

// DIN 1055-100, persistent: γG 1.35/1.0, γQ 1.5/0, ψ0 0.7 (A2) and 0.8 (A3). A2 leads first:
// G ∈ {1.0, 1.35} × Q1 ∈ {-, 1.5} × Q2 ∈ {-, 0.8·1.5 = 1.2}; then A3 leads: the two G-only cases
// repeat, new are Q1 0.7·1.5 = 1.05 and Q2 1.5.
TEST_F(Generierung, DinPersistentOrderNamesAndFactors) {
  Wand();
  Generierungsvorschrift* g = Regel(31, 0, 0, 0);
  const auto l = Liste(g);
  ASSERT_EQ(l.size(), 14U);
  const std::vector<std::vector<Eintrag>> erwartet = {
      {{1, 1.0}},           {{1, 1.35}},          {{1, 1.0}, {2, 1.5}},  {{1, 1.35}, {2, 1.5}},
      {{1, 1.0}, {3, 1.2}}, {{1, 1.35}, {3, 1.2}}, {{1, 1.0}, {2, 1.5}, {3, 1.2}}, {{1, 1.35}, {2, 1.5}, {3, 1.2}},
      {{1, 1.0}, {2, 1.05}}, {{1, 1.35}, {2, 1.05}}, {{1, 1.0}, {3, 1.5}}, {{1, 1.35}, {3, 1.5}},
      {{1, 1.0}, {2, 1.05}, {3, 1.5}}, {{1, 1.35}, {2, 1.05}, {3, 1.5}},
  };
  for (std::size_t i = 0; i < l.size(); ++i) {
    ASSERT_EQ(l[i].size(), erwartet[i].size()) << "LK " << i + 1;
    for (std::size_t k = 0; k < l[i].size(); ++k) {
      EXPECT_EQ(l[i][k].lastfall, erwartet[i][k].lastfall) << "LK " << i + 1;
      EXPECT_NEAR(l[i][k].psi_gamma, erwartet[i][k].psi_gamma, 1e-12) << "LK " << i + 1;
    }
  }
  const Lkom* erste = Generated_Lkoms_Owner()->first_lkom;
  EXPECT_EQ(std::string(erste->name), "LK 1 (auto)                   ");
  EXPECT_EQ(erste->regel_dekl, 1);
  EXPECT_EQ(erste->situation_dekl, 1);
  EXPECT_EQ(erste->kombination_dekl, 1);
  EXPECT_EQ(Generated_Lkoms_Owner()->last_lkom->nummer, 14);
  EXPECT_EQ(Generated_Lkoms_Owner()->anzahl_lkom, 14);
  Reset_Generated_Lkoms();
  EXPECT_EQ(Generated_Lkoms_Owner()->first_lkom, nullptr);
  EXPECT_EQ(Generated_Lkoms_Owner()->anzahl_lkom, 0);
}

// A2 with two load cases in one alternative folder: per leading action G (2) × A2 {-, a, b} ×
// Q2 (2) = 12; A3 leading repeats the two G-only ones: 12 + 10 = 22. No combination holds both
// alternatives.
TEST_F(Generierung, AlternativeFolderActsOneAtATime) {
  Wand(true);
  Generierungsvorschrift* g = Regel(31, 0, 0, 0);
  const auto l = Liste(g);
  EXPECT_EQ(l.size(), 22U);
  for (const auto& k : l) {
    int q1 = 0;
    for (const Eintrag& e : k) q1 += e.lastfall == 2 || e.lastfall == 4;
    EXPECT_LE(q1, 1);
  }
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 22);
}

// Twelve more load cases of A2: far more than 3000 distinct combinations. The 3001st is kept and
// ends the run; the rule stores -3001.
TEST_F(Generierung, LimitOf3000) {
  Wand(false, 12);
  Generierungsvorschrift* g = Regel(31, 0, 0, 0);
  ASSERT_EQ(Get_Lkom_Generierung_Ops()->generiere(g->nachweis, g), 1);
  EXPECT_EQ(g->block[GEN_ANZAHL_KOMBINATIONEN], -3001);
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 3001);
  // The list form keeps the 3001 combinations, numbered without gaps.
  Liste(g);
  int n = 0;
  for (const Lkom* l = Generated_Lkoms_Owner()->first_lkom; l != nullptr; l = l->next) EXPECT_EQ(l->nummer, ++n);
  EXPECT_EQ(n, 3001);
  // A negative count writes nothing to the calculation side.
  FILE* f = std::tmpfile();
  EXPECT_EQ(Get_Nachweis_Generierungsregel(0, 0, f), 0);
  std::fclose(f);
}

// Modes and same-effect sets of the stored items: Q1 only unfavourable, Q2 only favourable
// (which leaves no entry for it); G and Q1 in one same-effect set (G unfavourable exactly when
// Q1 is).
TEST_F(Generierung, ItemsRestrictTheCases) {
  Wand();
  Generierungsvorschrift* g = Regel(31, 0, 0, 0);
  g->eintraege = static_cast<GenerierungsEintrag*>(QWTCalloc(__FILE__, __LINE__, "null", 3, sizeof(GenerierungsEintrag)));
  g->eintraege[0] = {2, 2, 2, 1};
  g->eintraege[1] = {2, 3, 1, 0};
  g->eintraege[2] = {2, 1, 3, 1};
  g->block[GEN_ANZAHL_EINTRAEGE] = 3;
  const auto l = Liste(g);
  // A2 leading: {G 1.35, Q1 1.5}; A3 leading: {G 1.35, Q1 1.05}.
  ASSERT_EQ(l.size(), 2U);
  EXPECT_NEAR(l[0][0].psi_gamma, 1.35, 1e-12);
  EXPECT_NEAR(l[0][1].psi_gamma, 1.5, 1e-12);
  EXPECT_NEAR(l[1][1].psi_gamma, 1.05, 1e-12);
}

// Stored rows (factor mode 2) per load case survive the write-back and the project-file text.
TEST_F(Generierung, StoredFactorRowsRoundTrip) {
  Wand();
  Generierungsvorschrift* g = Regel(31, 0, 0, 0);
  Free_Faktorzeilen(g);
  g->faktoren.modus = 2;
  g->faktoren.basis = 0;  // per load case
  g->faktoren.n_lastfaelle = 3;
  g->faktoren.lastfaelle = static_cast<Faktorzeile*>(QWTCalloc(__FILE__, __LINE__, "null", 3, sizeof(Faktorzeile)));
  g->faktoren.lastfaelle[0] = {1, 1, "", 1.0, 1.0, 1.2, 0.9};
  g->faktoren.lastfaelle[1] = {2, 1, "", 1.0, 0.5, 1.4, 0.0};
  g->faktoren.lastfaelle[2] = {3, 0, "", 1.0, 0.5, 1.4, 0.0};  // not active: no entry
  ASSERT_EQ(Get_Lkom_Generierung_Ops()->generiere(g->nachweis, g), 1);
  // Q1 leading 1.4, accompanying (A3 leading) 0.7; G 1.2 / 0.9: 2 + 2 + 2 distinct.
  EXPECT_EQ(g->block[GEN_ANZAHL_KOMBINATIONEN], 6);
  ASSERT_EQ(g->faktoren.n_lastfaelle, 3);
  ASSERT_EQ(g->faktoren.n_einwirkungen, 3);
  EXPECT_EQ(g->faktoren.lastfaelle[2].aktiv, 0);
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Faktorzeilen(f, g), 1);
  std::rewind(f);
  Generierungsvorschrift* h = Regel(31, 0, 0, 0);
  ASSERT_EQ(Read_Faktorzeilen(f, h), 1);
  std::fclose(f);
  EXPECT_EQ(h->faktoren.modus, 2);
  EXPECT_EQ(h->faktoren.basis, 0);
  ASSERT_EQ(h->faktoren.n_lastfaelle, 3);
  EXPECT_DOUBLE_EQ(h->faktoren.lastfaelle[1].gamma_sup, 1.4);
  EXPECT_DOUBLE_EQ(h->faktoren.lastfaelle[0].gamma_inf, 0.9);
  EXPECT_EQ(h->faktoren.lastfaelle[2].aktiv, 0);
}

// Products equal within 0.001 are one combination; 0.002 apart they are two.
TEST_F(Generierung, DuplicatesWithinTolerance) {
  auto lkom = [](double p) {
    static LkomEintrag e[2][2];
    static int i = 0;
    i ^= 1;
    e[i][0] = {1, 0, 1, 1.35, 1.35};
    e[i][1] = {2, 0, 1, p, p};
    Lkom l{};
    l.anzahl_eintraege = 2;
    l.eintraege = e[i];
    return l;
  };
  struct Fall {
    double a, b;
    int vergleich;
  } faelle[] = {{1.5, 1.5005, 0}, {1.5, 1.502, -1}, {1.502, 1.5, 1}, {1.5, 1.501, 0}};
  for (const Fall& f : faelle) {
    Lkom a = lkom(f.a), b = lkom(f.b);
    EXPECT_EQ(Compare_Lkoms(&a, &b), f.vergleich) << f.a << " " << f.b;
  }
  // Entry count first, then load-case numbers.
  Lkom a = lkom(1.5), b = lkom(1.5);
  b.anzahl_eintraege = 1;
  EXPECT_GT(Compare_Lkoms(&a, &b), 0);
  b.anzahl_eintraege = 2;
  b.eintraege[1].lastfall = 3;
  EXPECT_LT(Compare_Lkoms(&a, &b), 0);
}

// The tree keeps every distinct key once, whatever the order of insertion.
TEST_F(Generierung, TreeRefusesEqualKeys) {
  LkomRBTree* t = RBTreeCreate(Compare_Lkoms, 0);
  ASSERT_NE(t, nullptr);
  std::vector<LkomEintrag> e(200);
  std::vector<Lkom> l(200);
  for (int i = 0; i < 200; ++i) {
    const int v = (i * 37) % 100;  // each value twice
    e[i] = {1, 0, 1, v * 0.01, v * 0.01};
    l[i] = Lkom{};
    l[i].anzahl_eintraege = 1;
    l[i].eintraege = &e[i];
  }
  int eingefuegt = 0;
  for (int i = 0; i < 200; ++i) eingefuegt += RBTreeInsertKey(t, &l[i]) == 1;
  EXPECT_EQ(eingefuegt, 100);
  EXPECT_EQ(t->n_nodes, 100);
  EXPECT_EQ(t->root->left->red, 0);
  RBTreeDestroy(t);
  // Without a tree the generation tests against the list and gives the same result.
  Wand();
  Generierungsvorschrift* g = Regel(31, 0, 0, 0);
  Set_LkomRBTree_Alloc_Fehler(0);
  EXPECT_EQ(Liste(g).size(), 14U);
  Set_LkomRBTree_Alloc_Fehler(-1);
}

// A combination that cannot be created ends the run, counted one above the kept ones.
TEST_F(Generierung, FailedCreationEndsTheRun) {
  Wand();
  Generierungsvorschrift* g = Regel(31, 0, 0, 0);
  Set_EingabeNachweis_Alloc_Fehler(3);
  Liste(g);
  Set_EingabeNachweis_Alloc_Fehler(-1);
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 4);
  EXPECT_EQ(Generated_Lkoms_Owner()->anzahl_lkom, 3);
}

// ---- Factor rows of the refresh and of the generation --------------------------------------

class FaktorAuswahl : public Generierung {
 protected:
  static EingabeNachweis* Nachweis(int typ) {
    EingabeNachweis* nw = New_EingabeNachweis();
    nw->typ = Find_NachweisDef(typ);
    return nw;
  }
};

// Type 31 uses the rare combination (combination in use 1) but is no fatigue check: its
// persistent rows are ψX, ψ0 and the `_norm` γ rows, never the fatigue rows (`_mued`, which
// would give the action of category 10 ψ = 0 and drop it).
TEST_F(FaktorAuswahl, UltimateRowsOfTheWallCheck) {
  Wand();
  EingabeNachweis* nw = Nachweis(31);
  for (EinwirkungAuswahl& e : Nachweis_Auswahl().einwirkungen.eintraege) e.ausgewaehlt = 1;
  int n = 0;
  Extremierungszeile* z = Auto_Faktorzeilen(nw, &n, 1, 0, 1, 1, 0);
  ASSERT_EQ(n, 3);
  // DIN 1055-100 Table A.3: γG 1.35/1.0, γQ 1.5/0; Table A.2: ψ0 0.7 (category A), 0.8 (others).
  const double erwartet[3][4] = {{1, 1, 1.35, 1.0}, {1, 0.7, 1.5, 0}, {1, 0.8, 1.5, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(z[i].psi_dom, erwartet[i][0]);
    EXPECT_DOUBLE_EQ(z[i].psi_sub, erwartet[i][1]);
    EXPECT_DOUBLE_EQ(z[i].gamma_sup, erwartet[i][2]);
    EXPECT_DOUBLE_EQ(z[i].gamma_inf, erwartet[i][3]);
  }
  QWTFree(__FILE__, __LINE__, "null", z);
  // The refresh selection of the same check: the same rows, rule 1, basis actions.
  int regel = 0, basis = -1, situation = 0, kombination = 0;
  z = Refresh_Faktorzeilen(nw, &n, &regel, &basis, &situation, &kombination);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(regel, 1);
  EXPECT_EQ(basis, 0);
  EXPECT_DOUBLE_EQ(z[2].psi_sub, 0.8);
  QWTFree(__FILE__, __LINE__, "null", z);
}

// Snow (category 6): ψ0 0.5 on plain sites, 0.7 with the snow flag (DIN 1055-100 Table A.2,
// sites above 1000 m).
TEST_F(FaktorAuswahl, SnowFlagSelectsTheSnowRows) {
  Create_Einwirkungen_Auswahl(1);
  Add_Einwirkung_Auswahl(5, "Schnee", EA_VERAENDERLICH, 6, 0, 0, 0);
  Create_Lastfaelle_Auswahl(1);
  Add_Lastfall_Auswahl(5, "S", 0, 0);
  EingabeNachweis* nw = Nachweis(31);
  for (int schnee : {0, 1}) {
    Set_Nachweis_Snow_Flag(schnee);
    int n = 0;
    Extremierungszeile* z = Refresh_Faktorzeilen(nw, &n, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(n, 1);
    EXPECT_DOUBLE_EQ(z[0].psi_sub, schnee ? 0.7 : 0.5);
    QWTFree(__FILE__, __LINE__, "null", z);
  }
}

// Special loads: γ from column 6 and both ψ = 1; the refresh of rule 1 leaves them out. Without
// keep-all a permanent action whose γsup is 0 is dropped.
TEST_F(FaktorAuswahl, SpecialLoadsAndDroppedRows) {
  Create_Einwirkungen_Auswahl(2);
  Add_Einwirkung_Auswahl(1, "G", EA_STAENDIG, 0, 0, 0, 0);
  Add_Einwirkung_Auswahl(9, "Anprall", EA_SONDERLAST, 0, 0, 0, 0);
  Create_Lastfaelle_Auswahl(2);
  Add_Lastfall_Auswahl(1, "G", 0, 0);
  Add_Lastfall_Auswahl(9, "A", 1, 0);
  EingabeNachweis* nw = Nachweis(31);
  int n = 0;
  Extremierungszeile* z = Refresh_Faktorzeilen(nw, &n, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(z[0].objekt, 1);
  QWTFree(__FILE__, __LINE__, "null", z);
  for (EinwirkungAuswahl& e : Nachweis_Auswahl().einwirkungen.eintraege) e.ausgewaehlt = 1;
  z = Build_Faktorzeilen(0, NFZ_DIN1045_GAMMA_INF1_LINEAR_SPEC, NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC, NFZ_DIN1045_PSI_1,
                         NFZ_DIN1045_PSI_2, 1, &n);
  ASSERT_EQ(n, 2);
  EXPECT_DOUBLE_EQ(z[1].psi_dom, 1.0);
  EXPECT_DOUBLE_EQ(z[1].gamma_sup, 1.0);  // column 6 of the accidental row
  QWTFree(__FILE__, __LINE__, "null", z);
  // Without keep-all: `Eurocode_gamma_sup1_norm:` has 0 in column 6, so the special load is
  // dropped on basis actions; on basis load cases it stays while its γinf (here the column 6
  // of `gamma_altenorm_allways_sup:`, 1) is positive.
  for (LastfallAuswahl& l : Nachweis_Auswahl().lastfaelle.eintraege) l.ausgewaehlt = 1;
  z = Build_Faktorzeilen(0, NFZ_EUROCODE_GAMMA_INF1_NORM, NFZ_EUROCODE_GAMMA_SUP1_NORM, NFZ_EUROCODE_PSI_X,
                         NFZ_EUROCODE_PSI_0, 0, &n);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(z[0].objekt, 1);
  QWTFree(__FILE__, __LINE__, "null", z);
  z = Build_Faktorzeilen(1, NFZ_GAMMA_ALTENORM_ALLWAYS_SUP, NFZ_EUROCODE_GAMMA_SUP1_NORM, NFZ_EUROCODE_PSI_X,
                         NFZ_EUROCODE_PSI_0, 0, &n);
  ASSERT_EQ(n, 2);  // γsup 0 but γinf 1: a load case stays
  EXPECT_EQ(z[1].objekt, 9);
  QWTFree(__FILE__, __LINE__, "null", z);
}

// A check type whose extremisation modes have bit 0 clear gets no rows from the refresh.
TEST_F(FaktorAuswahl, NoRowsWithoutExtremisationMode) {
  Wand();
  EingabeNachweis* nw = Nachweis(31);
  NachweisDefEintrag typ = *nw->typ;
  typ.extremierung_modi = 2;
  nw->typ = &typ;
  int n = 5;
  EXPECT_EQ(Refresh_Faktorzeilen(nw, &n, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(n, 0);
  nw->typ = nullptr;
}

// The refresh through the manager: a standard rule of the wall check gets its rows.
TEST_F(FaktorAuswahl, RefreshFillsStandardRules) {
  Wand();
  EingabeNachweis* nw = Nachweis(31);
  Extremierungsvorschrift* e = New_Extremierungsvorschrift(nw);
  e->typ = EXTR_STANDARD;
  EXPECT_EQ(Update_All_Nachweise_Jump(), 1);
  ASSERT_EQ(e->anzahl_zeilen, 3);
  EXPECT_DOUBLE_EQ(e->zeilen[1].psi_sub, 0.7);
  EXPECT_EQ(e->regel, 1);
  // A second refresh changes nothing.
  EXPECT_EQ(Update_All_Nachweise_Jump(), 0);
}

}  // namespace

namespace {

// A nonlinear check (calculation mode 2) with two imperfections, both signs, one at a time and
// never without: per load-case state four variants (I1 +, I1 -, I2 +, I2 -). With G {1.0, 1.35}
// and Q {-, 1.5}: 4 × 4 = 16 combinations, each with exactly one imperfection entry ±1.
TEST_F(Generierung, ImperfectionsOfANonlinearCheck) {
  Create_Einwirkungen_Auswahl(2);
  Add_Einwirkung_Auswahl(1, "G", EA_STAENDIG, 0, 0, 0, 0);
  Add_Einwirkung_Auswahl(2, "Q", EA_VERAENDERLICH, 0, 0, 0, 0);
  Create_Lastfaelle_Auswahl(2);
  Add_Lastfall_Auswahl(1, "G", 0, 0);
  Add_Lastfall_Auswahl(2, "Q", 1, 0);
  Create_Imperfektionen_Auswahl(2);
  Add_Imperfektion_Auswahl(1, "I1");
  Add_Imperfektion_Auswahl(2, "I2");
  Link_Lastfallordner_Auswahl();
  Generierungsvorschrift* g = Regel(31, 0, 0, 0);
  NachweisDefEintrag typ = *g->nachweis->typ;
  typ.rechenmodus = 2;
  g->nachweis->typ = &typ;
  g->block[GEN_BEIDE_VORZEICHEN] = 1;
  const auto l = Liste(g);
  EXPECT_EQ(l.size(), 16U);
  for (const auto& k : l) {
    int imp = 0;
    for (const Eintrag& e : k)
      if (e.lastfall < 0) {
        ++imp;
        EXPECT_DOUBLE_EQ(std::abs(e.psi_gamma), 1.0);
      }
    EXPECT_EQ(imp, 1);
  }
  Reset_Generated_Lkoms();
  g->nachweis->typ = nullptr;
}

// Two additive folders in one alternative folder, each with a permanent load case: the load
// case of the folder that is off stays in with γinf 1.0. Without a variable action the run goes
// once per action; the cases give (1.35, 1.0), (1.0, 1.0) and (1.0, 1.35).
TEST_F(Generierung, FolderOffKeepsItsLoadCasesFavourable) {
  Create_Einwirkungen_Auswahl(1);
  Add_Einwirkung_Auswahl(1, "G", EA_STAENDIG, 0, 0, 0, 0);
  Create_Lastfallordner_Auswahl(3);
  Add_Lastfallordner_Auswahl("F", 0, -1, ORDNER_ALTERNATIV, 0);
  Add_Lastfallordner_Auswahl("F1", 0, 0, ORDNER_ADDITIV, 1);
  Add_Lastfallordner_Auswahl("F2", 0, 0, ORDNER_ADDITIV, 2);
  Create_Lastfaelle_Auswahl(2);
  Add_Lastfall_Auswahl(1, "G1", 0, -2);
  Add_Lastfall_Auswahl(2, "G2", 0, -3);
  Create_Imperfektionen_Auswahl(1);
  Link_Lastfallordner_Auswahl();
  const auto l = Liste(Regel(31, 0, 0, 0));
  ASSERT_EQ(l.size(), 3U);
  for (const auto& k : l) EXPECT_EQ(k.size(), 2U);
  EXPECT_NEAR(l[0][0].psi_gamma, 1.0, 1e-12);
  EXPECT_NEAR(l[1][0].psi_gamma, 1.35, 1e-12);
  EXPECT_NEAR(l[2][1].psi_gamma, 1.35, 1e-12);
}

// DIN 18800 with main combinations: pass 1 reaches 3001, pass 2 still runs for the first
// selected action and ends at its first kept combination: 3002.
TEST_F(Generierung, Din18800SecondPassAfterTheLimit) {
  Wand(false, 12);
  Generierungsvorschrift* g = Regel(31, 2, 0, 0);
  g->block[GEN_HAUPTKOMBINATIONEN] = 1;
  Liste(g);
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 3002);
  // Without main combinations the secondary pass alone stops at the limit.
  g->block[GEN_HAUPTKOMBINATIONEN] = 0;
  Liste(g);
  EXPECT_EQ(N_Generated_Lkoms_Exist(), 3001);
}

}  // namespace

namespace {

class FaktorWahl : public Generierung {};

// The γ variant of the settings: value 2 takes the rows of variant 1 (DIN 1055-100, γG 1.10 /
// 0.90 for the single-source case of Table A.3), value 3 variant 2, others the plain rows.
TEST_F(FaktorWahl, GammaVariantOfTheSettings) {
  Wand();
  EingabeNachweis* nw = New_EingabeNachweis();
  nw->typ = Find_NachweisDef(31);
  const struct {
    int variante;
    double sup, inf;
  } faelle[] = {{1, 1.35, 1.0}, {2, 1.1, 0.9}};
  for (const auto& f : faelle) {
    Nachweis_Einstellungen().gamma_variante = f.variante;
    int n = 0;
    Extremierungszeile* z = Refresh_Faktorzeilen(nw, &n, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(z[0].gamma_sup, f.sup);
    EXPECT_DOUBLE_EQ(z[0].gamma_inf, f.inf);
    QWTFree(__FILE__, __LINE__, "null", z);
  }
}

// Check type 214 under an annex whose selectors are 2: the leading action takes ψ2 (EN 1990
// A1.3.2 with the national choice for accidental situations): A2 (category A) ψ1 0.5 → 0.3.
TEST_F(FaktorWahl, AnnexLeadingValueForType214) {
  Wand();
  EingabeNachweis* nw = New_EingabeNachweis();
  NachweisDefEintrag typ = *Find_NachweisDef(41);
  typ.typ = 214;
  nw->typ = &typ;
  NadEc1Tabellen* ec1 = Get_Nad_Ec1_Tabellen();
  const int vorher = ec1->schalter_a;
  for (int schalter : {2, 1}) {
    ec1->schalter_a = schalter;
    int n = 0;
    Extremierungszeile* z = Refresh_Faktorzeilen(nw, &n, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(n, 3);
    EXPECT_DOUBLE_EQ(z[1].psi_sub, 0.3);
    EXPECT_DOUBLE_EQ(z[1].psi_dom, schalter == 2 ? 0.3 : 0.5);
    QWTFree(__FILE__, __LINE__, "null", z);
  }
  ec1->schalter_a = vorher;
  nw->typ = nullptr;
}

}  // namespace
