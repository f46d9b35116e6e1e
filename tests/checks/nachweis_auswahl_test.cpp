// Selection arrays of the design-check manager: appends with their drops, labels, folder ties of
// the load cases, and the alternative groups of the linking step.
#include "checks/nachweis_auswahl.h"

#include <gtest/gtest.h>
#include "checks/reset_fixture.h"

#include <string>
#include <vector>

namespace {

class Auswahl : public checks_test::ChecksResetTest {
 protected:
  void SetUp() override { ChecksResetTest::SetUp(); }
  void TearDown() override { ChecksResetTest::TearDown(); }
  NachweisAuswahl& s = Nachweis_Auswahl();
};

TEST_F(Auswahl, AppendsFillFieldsAndDropBeyondCapacity) {
  Create_Einwirkungen_Auswahl(2);
  Add_Einwirkung_Auswahl(4, "  Erddruck ", EA_STAENDIG, 0, 1, 2, 1);
  Add_Einwirkung_Auswahl(9, "Verkehr", EA_VERAENDERLICH, 3, 0, 0, 0);
  Add_Einwirkung_Auswahl(11, "zu viel", EA_ZWANG, 0, 0, 0, 0);  // full: dropped
  ASSERT_EQ(s.einwirkungen.Anzahl(), 2);
  const EinwirkungAuswahl& e = s.einwirkungen.eintraege[1];
  EXPECT_EQ(e.index, 1);
  EXPECT_EQ(e.nummer, 9);
  EXPECT_EQ(e.ausgewaehlt, 0);
  EXPECT_STREQ(e.label, "9: Verkehr");
  EXPECT_EQ(e.kategorie, 3);
  const EinwirkungAuswahl& e0 = s.einwirkungen.eintraege[0];
  EXPECT_STREQ(e0.label, "4: Erddruck");
  EXPECT_EQ(e0.schwingung, 1);
  EXPECT_EQ(e0.dauerklasse, 2);
  EXPECT_EQ(e0.dauer_auto, 1);

  // A new array forgets the old entries; capacity 0 (or below) takes nothing.
  Create_Einwirkungen_Auswahl(0);
  Add_Einwirkung_Auswahl(1, "a", EA_STAENDIG, 0, 0, 0, 0);
  EXPECT_EQ(s.einwirkungen.Anzahl(), 0);
  Create_Imperfektionen_Auswahl(-3);
  Add_Imperfektion_Auswahl(1, "a");
  EXPECT_EQ(s.imperfektionen.Anzahl(), 0);
}

TEST_F(Auswahl, LabelsAreNumberColonTrimmedNameCutToThirty) {
  Create_Einwirkungen_Auswahl(1);
  Create_Lastfallordner_Auswahl(1);
  Create_Lastfaelle_Auswahl(2);
  Create_Imperfektionen_Auswahl(2);
  Add_Einwirkung_Auswahl(1, "Eigengewicht", EA_STAENDIG, 0, 0, 0, 0);
  Add_Lastfallordner_Auswahl("  Ordner A  ", 0, -1, ORDNER_ADDITIV, 0);
  Add_Lastfall_Auswahl(12, "Lastfall mit einem sehr langen Namen", 0, 0);
  Add_Lastfall_Auswahl(13, nullptr, 0, 0);
  Add_Imperfektion_Auswahl(7, " Schiefstellung ");
  EXPECT_STREQ(s.ordner.eintraege[0].label, "Ordner A");
  // "12: " is 4 characters, so 26 of the name remain.
  EXPECT_EQ(std::string(s.lastfaelle.eintraege[0].label), "12: Lastfall mit einem sehr la");
  EXPECT_EQ(std::string(s.lastfaelle.eintraege[0].label).size(), 30u);
  EXPECT_STREQ(s.lastfaelle.eintraege[1].label, "13: ");
  EXPECT_STREQ(s.imperfektionen.eintraege[0].label, "-7: Schiefstellung");
  EXPECT_EQ(s.lastfaelle.eintraege[0].vorhanden, 1);
  EXPECT_EQ(s.lastfaelle.eintraege[0].ausgewaehlt, 0);
}

TEST_F(Auswahl, FoldersAndLoadCasesNeedAnExistingAction) {
  Create_Einwirkungen_Auswahl(3);
  Create_Lastfallordner_Auswahl(5);
  Create_Lastfaelle_Auswahl(5);
  Add_Einwirkung_Auswahl(1, "G", EA_STAENDIG, 0, 0, 0, 0);
  Add_Einwirkung_Auswahl(2, "Q", EA_VERAENDERLICH, 1, 0, 0, 0);
  struct Fall {
    int einwirkung;
    bool angenommen;
  };
  const std::vector<Fall> faelle = {{0, true}, {1, true}, {-1, false}, {2, false}, {7, false}};
  for (const Fall& f : faelle) {
    const int o = s.ordner.Anzahl(), l = s.lastfaelle.Anzahl();
    Add_Lastfallordner_Auswahl("O", f.einwirkung, -1, ORDNER_ADDITIV, o);
    Add_Lastfall_Auswahl(100 + l, "L", f.einwirkung, 0);
    EXPECT_EQ(s.ordner.Anzahl(), o + (f.angenommen ? 1 : 0)) << f.einwirkung;
    EXPECT_EQ(s.lastfaelle.Anzahl(), l + (f.angenommen ? 1 : 0)) << f.einwirkung;
  }
  EXPECT_EQ(s.lastfaelle.eintraege[1].einwirkung, &s.einwirkungen.eintraege[1]);
  EXPECT_EQ(s.ordner.eintraege[0].einwirkung, &s.einwirkungen.eintraege[0]);
}

TEST_F(Auswahl, LoadCaseTiesToFolderByNegativeCodeOrKeepsItsCode) {
  Create_Einwirkungen_Auswahl(1);
  Create_Lastfallordner_Auswahl(3);
  Create_Lastfaelle_Auswahl(4);
  Add_Einwirkung_Auswahl(1, "Q", EA_VERAENDERLICH, 1, 0, 0, 0);
  Add_Lastfallordner_Auswahl("A", 0, -1, ORDNER_ALTERNATIV, 5);
  Add_Lastfallordner_Auswahl("B", 0, -1, ORDNER_ADDITIV, 2);
  Add_Lastfallordner_Auswahl("B2", 0, -1, ORDNER_ADDITIV, 2);  // same own index: not the first
  Add_Lastfall_Auswahl(1, "in A", 0, -6);   // own index 5
  Add_Lastfall_Auswahl(2, "in B", 0, -3);   // own index 2: the first such folder
  Add_Lastfall_Auswahl(3, "frei", 0, 4);    // no folder, group 4
  Add_Lastfall_Auswahl(4, "fehlt", 0, -9);  // no folder of own index 8
  const auto& l = s.lastfaelle.eintraege;
  EXPECT_EQ(l[0].ordner, &s.ordner.eintraege[0]);
  EXPECT_EQ(l[0].gruppe, 0);
  EXPECT_EQ(l[1].ordner, &s.ordner.eintraege[1]);
  EXPECT_EQ(l[2].ordner, nullptr);
  EXPECT_EQ(l[2].gruppe, 4);
  EXPECT_EQ(l[3].ordner, nullptr);
  EXPECT_EQ(l[3].gruppe, 0);
}

TEST_F(Auswahl, FindGivesFirstEntryOfNumberOrNull) {
  EXPECT_EQ(Find_Einwirkung_Auswahl(1), nullptr);  // never created
  Create_Einwirkungen_Auswahl(3);
  Create_Lastfaelle_Auswahl(3);
  Create_Imperfektionen_Auswahl(2);
  EXPECT_EQ(Find_Lastfall_Auswahl(1), nullptr);  // empty
  Add_Einwirkung_Auswahl(5, "a", EA_STAENDIG, 0, 0, 0, 0);
  Add_Einwirkung_Auswahl(5, "b", EA_STAENDIG, 0, 0, 0, 0);
  Add_Lastfall_Auswahl(8, "x", 1, 0);
  Add_Imperfektion_Auswahl(3, "i");
  EXPECT_EQ(Find_Einwirkung_Auswahl(5), &s.einwirkungen.eintraege[0]);
  EXPECT_EQ(Find_Lastfall_Auswahl(8), &s.lastfaelle.eintraege[0]);
  EXPECT_EQ(Find_Lastfall_Auswahl(9), nullptr);
  EXPECT_EQ(Find_Imperfektion_Auswahl(3), &s.imperfektionen.eintraege[0]);
  EXPECT_EQ(Find_Imperfektion_Auswahl(-3), nullptr);
}

// The linking step over a table of folder trees.
struct Ordner {
  int art, parent, index;
};
struct LinkFall {
  const char* was;
  std::vector<Ordner> ordner;
  std::vector<int> lastfall_codes;  // alternative codes of the load cases
  std::vector<int> ordner_gruppe;   // expected member group of every folder after linking
  std::vector<int> lastfall_gruppe; // expected member group of every load case
  std::vector<bool> hat_parent;     // expected parent folder found
  int max_gruppe;
};

TEST_F(Auswahl, LinkingHandsOutGroupsByTable) {
  const std::vector<LinkFall> faelle = {
      {"no folders", {}, {3}, {}, {3}, {}, 10},
      // Two alternative folders with an additive one between: 11 and 12, the additive one 0.
      // Top-level folders end with group 0; their load cases carry the folder's own number.
      {"alt add alt",
       {{ORDNER_ALTERNATIV, -1, 0}, {ORDNER_ADDITIV, -1, 1}, {ORDNER_ALTERNATIV, -1, 2}},
       {-1, -2, -3},
       {0, 0, 0},
       {11, 0, 12},
       {false, false, false},
       12},
      // An additive folder inside alternative folder 11 ends with group 11; a load case directly
      // in it carries 0, one in an alternative folder inside 11 carries that folder's 12.
      {"nested",
       {{ORDNER_ALTERNATIV, -1, 0}, {ORDNER_ADDITIV, 0, 1}, {ORDNER_ALTERNATIV, 0, 2}},
       {-2, -3, -1, 5},
       {0, 11, 11},
       {0, 12, 11, 5},
       {false, true, true},
       12},
      // Bridge kinds: 110, 111, 115, 118..121 are alternative; 112 and 101 are not.
      {"bridges",
       {{110, -1, 0}, {112, -1, 1}, {121, 0, 2}, {101, 2, 3}, {115, -1, 4}},
       {-1, -2, -3, -4, -5},
       {0, 0, 11, 12, 0},
       {11, 0, 12, 0, 13},
       {false, false, true, true, false},
       13},
      // A folder naming itself as parent has none; a missing parent index neither.
      {"self and missing parent",
       {{ORDNER_ALTERNATIV, 0, 0}, {ORDNER_ADDITIV, 9, 1}},
       {},
       {0, 0},
       {},
       {false, false},
       11},
  };
  for (const LinkFall& f : faelle) {
    SCOPED_TRACE(f.was);
    Reset_Nachweis_Auswahl();
    Create_Einwirkungen_Auswahl(1);
    Create_Lastfallordner_Auswahl(static_cast<int>(f.ordner.size()));
    Create_Lastfaelle_Auswahl(static_cast<int>(f.lastfall_codes.size()));
    Add_Einwirkung_Auswahl(1, "G", EA_STAENDIG, 0, 0, 0, 0);
    for (const Ordner& o : f.ordner) Add_Lastfallordner_Auswahl("O", 0, o.parent, o.art, o.index);
    int nr = 1;
    for (int c : f.lastfall_codes) Add_Lastfall_Auswahl(nr++, "L", 0, c);
    Link_Lastfallordner_Auswahl();
    for (std::size_t i = 0; i < f.ordner.size(); ++i) {
      EXPECT_EQ(s.ordner.eintraege[i].gruppe, f.ordner_gruppe[i]) << "folder " << i;
      EXPECT_EQ(s.ordner.eintraege[i].parent, f.ordner_gruppe[i]) << "folder " << i;
      EXPECT_EQ(s.ordner.eintraege[i].parent_ordner != nullptr, f.hat_parent[i]) << "folder " << i;
    }
    for (std::size_t i = 0; i < f.lastfall_codes.size(); ++i)
      EXPECT_EQ(s.lastfaelle.eintraege[i].gruppe, f.lastfall_gruppe[i]) << "load case " << i;
    EXPECT_EQ(s.max_gruppe, f.max_gruppe);
  }
}

}  // namespace
