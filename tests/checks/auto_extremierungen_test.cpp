// Automatic extremisation rules of the refresh: the gate, the rules the rest setting chooses,
// their order and numbers, the snow rule of the North German lowland, and the quiet switch.
#include "checks/auto_extremierungen.h"

#include <gtest/gtest.h>

#include <string>

#include "base/allocation.h"
#include "base/text_scanner.h"
#include "qwt/message_log.h"
#include "checks/faktorzeilen_auswahl.h"
#include "checks/lkom_generierung.h"
#include "checks/nachweis_auswahl.h"
#include "checks/nachweis_manager.h"
#include "manager_fixture.h"

namespace {

class AutoExtremierung : public checks_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Set_Nachweis_Manager_Optionen(0x1f | MANAGER_OPTION_AUTO_EXTREMIERUNG);
  }
  void TearDown() override {
    Set_Nachweis_Manager_Optionen(0x1f);
    ManagerTest::TearDown();
  }
  // Actions: 1 permanent, 2 snow (category 6), 3 special load, 4 earthquake, 5 a second snow
  // action; one load case each.
  static void Aktionen(bool sonder = true, bool erdbeben = true, bool zweiter_schnee = false) {
    Create_Einwirkungen_Auswahl(5);
    Add_Einwirkung_Auswahl(1, "G", EA_STAENDIG, 0, 0, 0, 0);
    Add_Einwirkung_Auswahl(2, "Schnee", EA_VERAENDERLICH, 6, 0, 0, 0);
    if (sonder) Add_Einwirkung_Auswahl(3, "Anprall", EA_SONDERLAST, 0, 0, 0, 0);
    if (erdbeben) Add_Einwirkung_Auswahl(4, "Erdbeben", EA_ERDBEBEN, 0, 0, 0, 0);
    if (zweiter_schnee) Add_Einwirkung_Auswahl(5, "Schnee 2", EA_VERAENDERLICH, 6, 0, 0, 0);
    const int n = Nachweis_Auswahl().einwirkungen.Anzahl();
    Create_Lastfaelle_Auswahl(n);
    for (int i = 0; i < n; ++i) Add_Lastfall_Auswahl(Nachweis_Auswahl().einwirkungen.eintraege[i].nummer, "L", i, 0);
    Link_Lastfallordner_Auswahl();
  }
  // A Eurocode ULS check (type 41) with a standard rule and a user-defined rule numbered 1.
  static EingabeNachweis* Nachweis(int typ = 41) {
    EingabeNachweis* nw = New_EingabeNachweis();
    nw->typ = Find_NachweisDef(typ);
    Extremierungsvorschrift* b = New_Extremierungsvorschrift(nw);
    b->typ = EXTR_BENUTZER;
    b->nummer = 1;
    Extremierungsvorschrift* s = New_Extremierungsvorschrift(nw);
    s->typ = EXTR_STANDARD;
    s->nummer = 2;
    return nw;
  }
  static std::string Name(const Extremierungsvorschrift* e) { return Trim_Blanks(e->name); }
};

TEST_F(AutoExtremierung, FourRulesInTheirOrder) {
  Aktionen();
  Nachweis_Einstellungen().rest = 15;
  EingabeNachweis* nw = Nachweis();
  EXPECT_EQ(Update_All_Nachweise_Jump(), 0);  // the automatic rules are no change
  ASSERT_EQ(nw->anzahl_extremierungen, 5);
  const char* namen[] = {"automatisch (suv Bs)", "automatisch (ag Bs)", "automatisch (NdT)", "automatisch (Erdbeben)"};
  const Extremierungsvorschrift* e = nw->first_extr;
  for (int i = 0; i < 4; ++i, e = e->next) {
    EXPECT_EQ(Name(e), namen[i]);
    EXPECT_EQ(e->nummer, i + 1);
    EXPECT_EQ(e->typ, EXTR_STANDARD);
    EXPECT_EQ(e->regel, 2);
    EXPECT_EQ(e->situation, 1);
  }
  EXPECT_EQ(e->typ, EXTR_BENUTZER);
  EXPECT_EQ(e->nummer, 5);
  EXPECT_EQ(std::string(nw->first_extr->name).size(), 30U);
  // Persistent rule: EN 1990 A1.2(B) γG 1.35 / 1.0; snow ψ0 0.5 (EN 1990 Table A1.1).
  const Extremierungsvorschrift* suv = nw->first_extr;
  ASSERT_EQ(suv->anzahl_zeilen, 2);
  EXPECT_DOUBLE_EQ(suv->zeilen[0].gamma_sup, 1.35);
  EXPECT_DOUBLE_EQ(suv->zeilen[1].psi_sub, 0.5);
  // Snow rule: the accidental rows (ψ1 0.2, ψ2 0, γ 1 / 0 for variable actions), the snow
  // action itself leading with γ 2.3 and both ψ 1.
  const Extremierungsvorschrift* ndt = suv->next->next;
  ASSERT_EQ(ndt->anzahl_zeilen, 2);
  EXPECT_DOUBLE_EQ(ndt->zeilen[0].gamma_sup, 1.0);
  EXPECT_EQ(ndt->zeilen[1].objekt, 2);
  EXPECT_DOUBLE_EQ(ndt->zeilen[1].gamma_sup, 2.3);
  EXPECT_DOUBLE_EQ(ndt->zeilen[1].gamma_inf, 0.0);
  EXPECT_DOUBLE_EQ(ndt->zeilen[1].psi_dom, 1.0);
  // Accidental rule: three rows with the special load, γ 1.
  EXPECT_EQ(suv->next->anzahl_zeilen, 3);
  // The quiet switch is clear again, so later selections show their warnings.
  EXPECT_EQ(Get_Faktorzeilen_Still(), 0);
}

TEST_F(AutoExtremierung, RestSettingChoosesTheRules) {
  struct Fall {
    int rest;
    bool erdbeben;
    int regeln;  // rules after the refresh, the user-defined one included
  } faelle[] = {
      {16, true, 1},   // removes the standard rule, makes none
      {8, false, 1},   // earthquake rule without an earthquake action: none
      {8, true, 2},
      {1, true, 2},
  };
  for (const Fall& f : faelle) {
    Free_All_EingabeNachweise();
    Reset_Nachweis_Auswahl();
    Aktionen(true, f.erdbeben);
    Nachweis_Einstellungen().rest = f.rest;
    EingabeNachweis* nw = Nachweis();
    Update_All_Nachweise_Jump();
    EXPECT_EQ(nw->anzahl_extremierungen, f.regeln) << "rest " << f.rest;
    EXPECT_EQ(nw->last_extr->typ, EXTR_BENUTZER);
    EXPECT_EQ(nw->last_extr->nummer, f.regeln);
  }
}

// Two snow actions: only the later one becomes the accidental snow load.
TEST_F(AutoExtremierung, OnlyTheLastSnowActionIsAccidental) {
  Aktionen(false, false, true);
  Nachweis_Einstellungen().rest = 4;
  EingabeNachweis* nw = Nachweis();
  Update_All_Nachweise_Jump();
  const Extremierungsvorschrift* ndt = nw->first_extr;
  ASSERT_EQ(Name(ndt), "automatisch (NdT)");
  ASSERT_EQ(ndt->anzahl_zeilen, 3);
  EXPECT_DOUBLE_EQ(ndt->zeilen[1].gamma_sup, 1.0);  // first snow action: accidental factors
  EXPECT_DOUBLE_EQ(ndt->zeilen[1].psi_dom, 0.2);
  EXPECT_DOUBLE_EQ(ndt->zeilen[2].gamma_sup, 2.3);
}

// The gate: rest 0, another type or the switch off keep the ordinary refresh.
TEST_F(AutoExtremierung, GateKeepsTheOrdinaryRefresh) {
  Aktionen();
  Nachweis_Einstellungen().rest = 0;
  EingabeNachweis* nw = Nachweis();
  EXPECT_EQ(Auto_Extremierungen_Gate(nw), 0);
  Nachweis_Einstellungen().rest = 15;
  EXPECT_EQ(Auto_Extremierungen_Gate(nw), 1);
  EingabeNachweis* din = Nachweis(31);
  EingabeNachweis* gzg = Nachweis(42);
  EXPECT_EQ(Auto_Extremierungen_Gate(din), 0);
  EXPECT_EQ(Auto_Extremierungen_Gate(gzg), 0);
  Set_Nachweis_Manager_Optionen(0x1f);
  EXPECT_EQ(Auto_Extremierungen_Gate(nw), 0);
  EXPECT_EQ(Update_All_Nachweise_Jump(), 1);  // the standard rules are recomputed in place
  EXPECT_EQ(nw->anzahl_extremierungen, 2);
  EXPECT_GT(nw->last_extr->anzahl_zeilen, 0);
}

}  // namespace

namespace {

bool Gemeldet(const std::string& text) {
  for (const std::string& z : QWT_Message_Log())
    if (z.find(text) != std::string::npos) return true;
  return false;
}

// After the automatic rules the quiet switch is clear: a later bridge selection of earthquake
// loads shows its warning.
TEST_F(AutoExtremierung, LaterSelectionsWarnAgain) {
  Aktionen();
  Nachweis_Einstellungen().rest = 1;
  EingabeNachweis* nw = Nachweis();
  Update_All_Nachweise_Jump();
  Create_Lastfallordner_Auswahl(1);
  Add_Lastfallordner_Auswahl("Erdbeben", 0, -1, 119, 0);
  Create_Lastfaelle_Auswahl(1);
  Add_Lastfall_Auswahl(7, "E", 0, -1);
  Nachweis_Auswahl().lastfaelle.eintraege[0].ausgewaehlt = 1;
  QWT_Clear_Message_Log();
  int n = 0;
  QWTFree(__FILE__, __LINE__, "null", Build_Bruecken_Faktorzeilen(nw, &n, 1));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(Gemeldet("Bemessungssituation vom Typ \"Erdbeben\".")) << QWT_Message_Log().size();
  // While quiet nothing is shown.
  Set_Faktorzeilen_Still(1);
  QWT_Clear_Message_Log();
  QWTFree(__FILE__, __LINE__, "null", Build_Bruecken_Faktorzeilen(nw, &n, 1));
  EXPECT_FALSE(Gemeldet("Erdbeben"));
  Set_Faktorzeilen_Still(0);
}

}  // namespace
