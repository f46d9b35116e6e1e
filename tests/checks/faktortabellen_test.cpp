// The factor tables of the design checks against the standards' tables, the shipped
// "nachweis.val", the reader's handling of bad lines, and the pairs of rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/message_output.h"
#include "checks/nachweis_faktorzeilen.h"
#include "checks_test_support.h"
#include "qwt/message_log.h"
#include "standards/nad_faktoren.h"
#include "standards/nad_satz.h"
#include "text/cp850.h"

namespace {

using checks_test::PrivatOrdner;

struct Referenz {
  NachweisFaktorZeile zeile;
  double werte[NACHWEIS_PSI_SPALTEN];
  const char* quelle;
};

// ψ columns: A/B domestic and office, C/D assembly and shopping, E storage, F vehicles ≤ 30 kN,
// G vehicles 30-160 kN, H roofs, snow, wind, temperature, settlement, other actions.
// γ columns: permanent, variable, liquid pressure of bounded height, restraint, prestress,
// accidental/earthquake action.
constexpr Referenz Tabelle[] = {
    // DIN 1055-100:2001-03, Table A.2, ψ0 / ψ1 / ψ2; snow at sites up to NN + 1000 m:
    // 0.5 / 0.2 / 0, above: 0.7 / 0.5 / 0.2; wind 0.6 / 0.5 / 0; temperature 0.6 / 0.5 / 0;
    // settlement 1.0 / 1.0 / 1.0; other actions 0.8 / 0.7 / 0.5.
    {NFZ_DIN1045_PSI_0, {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8}, "DIN 1055-100 A.2 psi0"},
    {NFZ_DIN1045_PSI_1, {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.5, 0.5, 1.0, 0.7}, "DIN 1055-100 A.2 psi1"},
    {NFZ_DIN1045_PSI_2, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}, "DIN 1055-100 A.2 psi2"},
    {NFZ_DIN1045_PSI_0SNOW, {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.7, 0.6, 0.6, 1.0, 0.8}, "A.2 psi0, snow > 1000 m"},
    {NFZ_DIN1045_PSI_1SNOW, {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.5, 0.5, 0.5, 1.0, 0.7}, "A.2 psi1, snow > 1000 m"},
    {NFZ_DIN1045_PSI_2SNOW, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.2, 0.0, 0.0, 1.0, 0.5}, "A.2 psi2, snow > 1000 m"},
    {NFZ_DIN1045_PSI_X, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "leading action at its full value"},
    // EN 1990:2002+A1:2005, Table A1.1 (snow up to 1000 m: 0.5 / 0.2 / 0; wind 0.6 / 0.2 / 0;
    // temperature 0.6 / 0.5 / 0); settlement and other actions as DIN EN 1990/NA, Table NA.A.1.1.
    {NFZ_EUROCODE_PSI_0, {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8}, "EN 1990 A1.1 psi0"},
    {NFZ_EUROCODE_PSI_1, {0.5, 0.7, 0.9, 0.7, 0.5, 0.0, 0.2, 0.2, 0.5, 1.0, 0.7}, "EN 1990 A1.1 psi1"},
    {NFZ_EUROCODE_PSI_2, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}, "EN 1990 A1.1 psi2"},
    {NFZ_EUROCODE_PSI_X, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "leading action at its full value"},
    // ψ2 of the earthquake situation: as ψ2, snow with 0.5 (German practice since DIN 4149).
    {NFZ_EUROCODE_PSI_2E, {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.5, 0.0, 0.0, 1.0, 0.5}, "psi2 earthquake"},
    // DIN 18800-1:2008, element 710: basic combination 2 takes every unfavourable variable
    // action with ψ = 0.9; the leading one at its full value.
    {NFZ_DIN18800_PSI_H, {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}, "DIN 18800-1 El. 710"},
    {NFZ_DIN18800_PSI_N, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "DIN 18800-1 El. 710, leading"},
    // The program's own fatigue row: the frequent part of the variable actions, no snow, wind or
    // accidental action (no table of a standard).
    {NFZ_DIN1045_PSI_MUED, {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0}, "fatigue (own rows)"},

    // DIN 1055-100, Table A.3 (STR): γG 1.35 / 1.00, γQ 1.50 / 0; prestress γP 1.0 and
    // restraint 1.0 with linear-elastic internal forces, 1.5 with nonlinear ones (DIN 1045-1,
    // Table 2); liquid pressure of bounded height as a permanent action, 1.35.
    {NFZ_DIN1045_GAMMA_SUP1_LINEAR_NORM, {1.35, 1.5, 1.35, 1.0, 1.0, 0}, "A.3 STR sup"},
    {NFZ_DIN1045_GAMMA_SUP1_NONLIN_NORM, {1.35, 1.5, 1.35, 1.5, 1.0, 0}, "A.3 STR sup, nonlinear"},
    {NFZ_DIN1045_GAMMA_INF1_LINEAR_NORM, {1.0, 0, 0, 0, 1.0, 0}, "A.3 STR inf"},
    // DIN 1055-100, Table A.3 (EQU), EN 1990 Table A1.2(A): γG,sup 1.10, γG,inf 0.90; with small
    // variation of the permanent actions 1.05 / 0.95.
    {NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR1, {1.10, 1.5, 1.35, 1.0, 1.0, 0}, "A.3 EQU sup"},
    {NFZ_DIN1045_GAMMA_SUP1_NONLIN_NOR1, {1.10, 1.5, 1.35, 1.5, 1.0, 0}, "A.3 EQU sup, nonlinear"},
    {NFZ_DIN1045_GAMMA_INF1_LINEAR_NOR1, {0.90, 0, 0, 0, 1.0, 0}, "A.3 EQU inf"},
    {NFZ_DIN1045_GAMMA_SUP1_LINEAR_NOR2, {1.05, 1.5, 1.35, 1.0, 1.0, 0}, "A.3 EQU sup, small variation"},
    {NFZ_DIN1045_GAMMA_SUP1_NONLIN_NOR2, {1.05, 1.5, 1.35, 1.5, 1.0, 0}, "A.3 EQU, small var., nonlinear"},
    {NFZ_DIN1045_GAMMA_INF1_LINEAR_NOR2, {0.95, 0, 0, 0, 1.0, 0}, "A.3 EQU inf, small variation"},
    // DIN 1055-100, Table A.3, accidental situation: γ = 1.0 for permanent and accidental actions.
    {NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC, {1, 1, 1, 1, 1, 1}, "A.3 accidental sup"},
    {NFZ_DIN1045_GAMMA_INF1_LINEAR_SPEC, {1, 0, 1, 0, 1, 1}, "A.3 accidental inf"},
    {NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPE1, {1, 1, 1, 1, 1, 1}, "A.3 accidental sup, variant 1"},
    {NFZ_DIN1045_GAMMA_INF1_LINEAR_SPE1, {1, 0, 1, 0, 1, 1}, "A.3 accidental inf, variant 1"},
    {NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPE2, {1, 1, 1, 1, 1, 1}, "A.3 accidental sup, variant 2"},
    {NFZ_DIN1045_GAMMA_INF1_LINEAR_SPE2, {1, 0, 0, 0, 1, 1}, "A.3 accidental inf, variant 2"},
    // Fatigue: the program's own rows (no table of a standard).
    {NFZ_DIN1045_GAMMA_SUP1_LINEAR_MUED, {1, 1, 0, 1, 1, 0}, "fatigue sup (own rows)"},
    {NFZ_DIN1045_GAMMA_INF1_LINEAR_MUED, {1, 0, 0, 1, 1, 0}, "fatigue inf (own rows)"},
    // Serviceability, DIN 1055-100 and EN 1990 Table A1.4: γ = 1.0, favourable variable 0.
    {NFZ_GAMMA_SUP_GEBRAUCH_ALLWAYS, {1, 1, 1, 1, 1, 0}, "DIN serviceability sup"},
    {NFZ_GAMMA_INF_GEBRAUCH_ALLWAYS, {1, 0, 0, 0, 1, 0}, "DIN serviceability inf"},
    {NFZ_EUROCODE_GAMMA_SUP_GEBRAUCH, {1, 1, 1, 1, 1, 0}, "EN 1990 A1.4 sup"},
    {NFZ_EUROCODE_GAMMA_INF_GEBRAUCH, {1, 0, 1, 0, 1, 0}, "EN 1990 A1.4 inf"},
    // EN 1990, Table A1.2(B) (STR/GEO, set B): γG,sup 1.35, γG,inf 1.00, γQ 1.50 / 0; γP 1.0
    // (EN 1992-1-1, 2.4.2.2).
    {NFZ_EUROCODE_GAMMA_SUP1_NORM, {1.35, 1.5, 1.35, 1.0, 1.0, 0}, "EN 1990 A1.2(B) sup"},
    {NFZ_EUROCODE_GAMMA_INF1_NORM, {1.0, 0, 0, 0, 1.0, 0}, "EN 1990 A1.2(B) inf"},
    // EN 1990, Table A1.3: accidental and seismic situations, γ = 1.0, the action itself 1.0.
    {NFZ_EUROCODE_GAMMA_SUP1_SPEC, {1, 1, 1, 1, 1, 1}, "EN 1990 A1.3 accidental sup"},
    {NFZ_EUROCODE_GAMMA_INF1_SPEC, {1, 0, 1, 0, 1, 1}, "EN 1990 A1.3 accidental inf"},
    {NFZ_EUROCODE_GAMMA_SUP_ERDBEBEN, {1, 1, 1, 1, 1, 1}, "EN 1990 A1.3 seismic sup"},
    {NFZ_EUROCODE_GAMMA_INF_ERDBEBEN, {1, 0, 1, 0, 1, 1}, "EN 1990 A1.3 seismic inf"},
    // DIN 18800-1:2008, element 710 (γF,G 1.35, γF,Q 1.5) and 711 (accidental: γF = 1.0);
    // prestress 1.2 and restraint 1.5 as the factor file keeps them.
    {NFZ_DIN18800_GAMMA_SUP1_NORM, {1.35, 1.5, 1.5, 1.5, 1.2, 0}, "DIN 18800-1 El. 710 sup"},
    {NFZ_DIN18800_GAMMA_INF1_NORM, {1.0, 0, 0, 0, 1.0, 0}, "DIN 18800-1 El. 710 inf"},
    {NFZ_DIN18800_GAMMA_SUP1_SPEC, {1, 1, 1, 1, 1, 1}, "DIN 18800-1 El. 711 sup"},
    {NFZ_DIN18800_GAMMA_INF1_SPEC, {1, 0, 0, 0, 1, 0}, "DIN 18800-1 El. 711 inf"},
    // The characteristic combination: all actions at 1.0; restraint of check type 1 with
    // 1/1.75 written as 0.5714 (the old DIN 1045's safety factor 1.75); check type 2 with 0.8.
    {NFZ_GAMMA_ALTENORM_NCHW001_SUP, {1, 1, 1, 0.5714, 1, 1}, "characteristic, type 1"},
    {NFZ_GAMMA_ALTENORM_NCHW002_SUP, {1, 0.8, 0.8, 1, 1, 0.8}, "characteristic, type 2 (own rows)"},
    {NFZ_GAMMA_ALTENORM_ALLWAYS_SUP, {1, 1, 1, 1, 1, 1}, "characteristic sup"},
    {NFZ_GAMMA_ALTENORM_ALLWAYS_INF, {1, 0, 0, 0, 0, 0}, "characteristic inf"},
};

void Vergleiche_Mit_Tabelle(bool nur_mit_schluessel) {
  for (const Referenz& r : Tabelle) {
    if (nur_mit_schluessel && Get_Nachweis_Faktorzeile_Schluessel(r.zeile)[0] == '\0') continue;
    const double* w = Get_Nachweis_Faktorzeile(r.zeile);
    ASSERT_NE(w, nullptr) << r.quelle;
    for (int k = 0; k < Get_Nachweis_Faktorzeile_Laenge(r.zeile); ++k)
      EXPECT_DOUBLE_EQ(w[k], r.werte[k]) << r.quelle << ", column " << k;
  }
}

// Every cell of every row set to 9.
void Alles_Neun() {
  for (int z = 0; z < NFZ_ANZAHL; ++z) {
    double* w = Get_Nachweis_Faktorzeile(static_cast<NachweisFaktorZeile>(z));
    for (int k = 0; k < Get_Nachweis_Faktorzeile_Laenge(static_cast<NachweisFaktorZeile>(z)); ++k) w[k] = 9;
  }
}

std::string Lies_Val_Ausgabe() {
  testing::internal::CaptureStdout();
  Read_Nachweis_Val();
  return testing::internal::GetCapturedStdout();
}

TEST(Faktortabellen, ReferenceCoversEveryRowOnce) {
  bool gesehen[NFZ_ANZAHL] = {};
  for (const Referenz& r : Tabelle) {
    EXPECT_FALSE(gesehen[r.zeile]) << r.quelle;
    gesehen[r.zeile] = true;
  }
  for (int z = 0; z < NFZ_ANZAHL; ++z) EXPECT_TRUE(gesehen[z]) << "row " << z;
}

TEST(Faktortabellen, BuiltInRowsAreTheStandardsValues) {
  PrivatOrdner p;  // fresh tables
  Vergleiche_Mit_Tabelle(false);
}

TEST(Faktortabellen, ShippedNachweisValSetsEveryKeyedRowToTheStandardsValues) {
  PrivatOrdner p;
  p.Kopieren("nachweis.val");
  Alles_Neun();
  QWT_Clear_Message_Log();
  // No line of the shipped file is reported or refused: its 0 in column 6 of the persistent
  // rows and column 3 of the fatigue row, 0.8 and 0.5714 of the characteristic rows pass.
  EXPECT_EQ(Lies_Val_Ausgabe(), "");
  EXPECT_TRUE(QWT_Message_Log().empty());
  Vergleiche_Mit_Tabelle(true);
  // the rows without a key keep what they had
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_2E)[0], 9);
}

TEST(Faktortabellen, BadLinesOfNachweisValAreReportedAndLeaveTheirRows) {
  struct Fall {
    const char* zeile;
    NachweisFaktorZeile row;
    double zelle0;  // cell 0 after reading
    const char* ausgabe;
  };
  const Fall faelle[] = {
      // ten numbers for an eleven-cell row
      {"Eurocode_psi_0: 1 2 3 4 5 6 7 8 9 10\n", NFZ_EUROCODE_PSI_0, 0.7,
       "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_0:\n"},
      // twelve numbers: the first eleven
      {"DIN1045_psi_0: 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1 0.5 12\n", NFZ_DIN1045_PSI_0, 0.1, ""},
      // a key after a blank is no key, and a remark
      {" DIN1045_psi_1: 1 1 1 1 1 1 1 1 1 1 1\n", NFZ_DIN1045_PSI_1, 0.5, ""},
      // a word where a number belongs
      {"Eurocode_gamma_sup1_norm: 1.35 abc 1 1 1 0\n", NFZ_EUROCODE_GAMMA_SUP1_NORM, 1.35,
       "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_gamma_sup1_norm:\n"},
      // a typing error in a key: named, nothing changes
      {"Eurocode_psi0: 0 0 0 0 0 0 0 0 0 0 0\n", NFZ_EUROCODE_PSI_0, 0.7,
       "Unbekanntes Steuerwort in NACHWEIS.VAL: Eurocode_psi0:\n"},
      // the key without its colon is a remark
      {"Eurocode_psi_0 0 0 0 0 0 0 0 0 0 0 0\n", NFZ_EUROCODE_PSI_0, 0.7, ""},
  };
  for (const Fall& f : faelle) {
    PrivatOrdner p;
    p.Schreiben("nachweis.val", std::string("# remark: a line\n") + f.zeile);
    EXPECT_EQ(Lies_Val_Ausgabe(), f.ausgabe) << f.zeile;
    EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(f.row)[0], f.zelle0) << f.zeile;
  }
}

// A value outside the range of its kind (ψ 0 to 1, γ 0 to 3, the γsup of permanent and of the
// fundamental combination's variable actions from 1), not finite or negative is
// refused: the row takes its built-in values (whatever it held before), and standard output
// and one message name the file, the line, the key, the value and the built-in values used.
TEST(Faktortabellen, OutOfRangeValuesAreRefusedByFileLineAndKey) {
  struct Fall {
    const char* zeile;
    NachweisFaktorZeile row;
    const char* wert;        // "Wert k = v"
    const char* grenze;      // the range broken
    const char* eingebaut;   // the built-in row as printed
  };
  const Fall faelle[] = {
      // γQ = 1e300: the report printed γ with 301 digits
      {"Eurocode_gamma_sup1_norm: 1.35 1e300 1.35 1 1 0\n", NFZ_EUROCODE_GAMMA_SUP1_NORM, "Wert 2 = 1e+300",
       "außerhalb 1 bis 3", " 1.35 1.50 1.35 1.00 1.00 0.00"},
      {"Eurocode_gamma_sup1_norm: 1.35 nan 1 1 1 0\n", NFZ_EUROCODE_GAMMA_SUP1_NORM, "Wert 2 = nan",
       "außerhalb 1 bis 3", " 1.35 1.50 1.35 1.00 1.00 0.00"},
      {"Eurocode_gamma_inf1_norm: 1 0 0 0 -1 0\n", NFZ_EUROCODE_GAMMA_INF1_NORM, "Wert 5 = -1",
       "außerhalb 0 bis 3", " 1.00 0.00 0.00 0.00 1.00 0.00"},
      {"DIN1045_gamma_sup1_linear_norm: 2 inf 1 1 1 0\n", NFZ_DIN1045_GAMMA_SUP1_LINEAR_NORM, "Wert 2 = inf",
       "außerhalb 1 bis 3", " 1.35 1.50 1.35 1.00 1.00 0.00"},
      // ψ above 1 (EN 1990, 1.5.2.16: ψ ≤ 1)
      {"DIN1045_psi_0: 0.7 0.7 1.5 0.7 0.7 0 0.5 0.6 0.6 1.0 0.8\n", NFZ_DIN1045_PSI_0, "Wert 3 = 1.5",
       "außerhalb 0 bis 1", " 0.70 0.70 1.00 0.70 0.70 0.00 0.50 0.60 0.60 1.00 0.80"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    PrivatOrdner p;
    p.Schreiben("nachweis.val", std::string("# remark: a line\n") + f.zeile);
    Alles_Neun();
    QWT_Clear_Message_Log();
    const std::string aus = Lies_Val_Ausgabe();
    const std::string ort = ", Zeile 2, Steuerwort " +
                            std::string(Get_Nachweis_Faktorzeile_Schluessel(f.row)) + " " + f.wert + " " +
                            f.grenze + "; es gilt der eingebaute Wert:" + f.eingebaut + "\n";
    EXPECT_NE(aus.find("nachweis.val" + ort), std::string::npos) << aus;
    EXPECT_EQ(aus.find("Formatfehler"), std::string::npos) << aus;
    // The built-in values, not the 9 the row held.
    const double* w = Get_Nachweis_Faktorzeile(f.row);
    for (int k = 0; k < Get_Nachweis_Faktorzeile_Laenge(f.row); ++k) EXPECT_NE(w[k], 9.0) << k;
    ASSERT_EQ(QWT_Message_Log().size(), 1u);
    EXPECT_NE(QWT_Message_Log()[0].find("Unzulässige Beiwerte in NACHWEIS.VAL"_cp), std::string::npos);
    EXPECT_NE(QWT_Message_Log()[0].find(cp850::From_Utf8(f.wert)), std::string::npos);
  }
  // The row of the first case: EN 1990 Table A1.2(B), γG,sup 1.35, γQ 1.50 (the hand values).
  PrivatOrdner p;
  p.Schreiben("nachweis.val", "Eurocode_gamma_sup1_norm: 1.35 1e300 1.35 1 1 0\n");
  Lies_Val_Ausgabe();
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_SUP1_NORM)[0], 1.35);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_SUP1_NORM)[1], 1.50);
}

TEST(Faktortabellen, OverlongLineIsReadInPieces) {
  PrivatOrdner p;
  // The numbers of the key line begin beyond character 298: the first piece holds the key
  // alone (format message), the rest is a line of its own and no key.
  p.Schreiben("nachweis.val", "DIN1045_psi_2:" + std::string(300, ' ') + "0 0 0 0 0 0 0 0 0 0 0\n");
  EXPECT_EQ(Lies_Val_Ausgabe(), "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_2:\n");
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_DIN1045_PSI_2)[0], 0.3);
}

TEST(Faktortabellen, MissingFileChangesNothing) {
  PrivatOrdner p;
  Alles_Neun();
  QWT_Clear_Message_Log();
  EXPECT_EQ(Lies_Val_Ausgabe(), "");
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_0)[3], 9);
  EXPECT_TRUE(QWT_Message_Log().empty());
  // an empty file likewise
  p.Schreiben("nachweis.val", "");
  EXPECT_EQ(Lies_Val_Ausgabe(), "");
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_0)[3], 9);
  EXPECT_TRUE(QWT_Message_Log().empty());
}

// The unfavourable factors of the permanent actions (every γsup row, column 1) and of the
// variable actions of the fundamental combination (γsup rows "_norm", "_nor1", "_nor2",
// column 2) are at least 1 (DIN 1055-100 Table A.3: γG,sup 1.35, 1.10, 1.05, γQ 1.50; EN 1990
// Tables A1.2 to A1.4: 1.35 and 1.50, 1.0 in the other situations); a γQ of 0 dropped the
// surcharge of W1 without a word. Every other γ column keeps 0 to 3. A γinf row above its γsup
// twin (the key with inf for sup) is refused after the whole file: the row the file set, the
// γinf row first, takes its built-in values.
TEST(Faktortabellen, PartialFactorsBelowTheirStandardsRulesAreRefused) {
  struct Fall {
    const char* datei;
    NachweisFaktorZeile row;
    double erwartet[NACHWEIS_GAMMA_SPALTEN];  // the row after reading
    const char* grund;                        // "" when nothing is refused
  };
  const Fall faelle[] = {
      {"DIN1045_gamma_sup1_linear_norm: 1.35 0 1.35 1.0 1.0 0\n",
       NFZ_DIN1045_GAMMA_SUP1_LINEAR_NORM,
       {1.35, 1.5, 1.35, 1, 1, 0},
       "Zeile 2, Steuerwort DIN1045_gamma_sup1_linear_norm: Wert 2 = 0 außerhalb 1 bis 3"},
      {"DIN1045_gamma_sup1_nonlin_nor1: 1.1 0.9 1.35 1.5 1.0 0\n",
       NFZ_DIN1045_GAMMA_SUP1_NONLIN_NOR1,
       {1.1, 1.5, 1.35, 1.5, 1, 0},
       "Steuerwort DIN1045_gamma_sup1_nonlin_nor1: Wert 2 = 0.9 außerhalb 1 bis 3"},
      {"DIN18800_gamma_sup1_norm: 0.99 1.5 1.5 1.5 1.2 0\n",
       NFZ_DIN18800_GAMMA_SUP1_NORM,
       {1.35, 1.5, 1.5, 1.5, 1.2, 0},
       "Steuerwort DIN18800_gamma_sup1_norm: Wert 1 = 0.99 außerhalb 1 bis 3"},
      // column 1 of any γsup row, also of the characteristic rule
      {"gamma_altenorm_NCHW002_sup: 0 0.8 0.8 1 1 0.8\n",
       NFZ_GAMMA_ALTENORM_NCHW002_SUP,
       {1, 0.8, 0.8, 1, 1, 0.8},
       "Steuerwort gamma_altenorm_NCHW002_sup: Wert 1 = 0 außerhalb 1 bis 3"},
      // column 2 outside the fundamental combination: 0 to 3
      {"DIN1045_gamma_sup1_linear_spec: 1 0.5 1 1 1 1\n",
       NFZ_DIN1045_GAMMA_SUP1_LINEAR_SPEC,
       {1, 0.5, 1, 1, 1, 1},
       ""},
      {"gamma_altenorm_NCHW002_sup: 1 0.7 0.8 1 1 0.8\n",
       NFZ_GAMMA_ALTENORM_NCHW002_SUP,
       {1, 0.7, 0.8, 1, 1, 0.8},
       ""},
      // the other columns of a fundamental row: 0 to 3
      {"Eurocode_gamma_sup1_norm: 1.35 1.5 0 0 1 0\n",
       NFZ_EUROCODE_GAMMA_SUP1_NORM,
       {1.35, 1.5, 0, 0, 1, 0},
       ""},
      // γG,inf 3.0 above γG,sup 1.35 (built-in): the γinf row refused
      {"DIN1045_gamma_inf1_linear_norm: 3.0 0 0 0 1.0 0\n",
       NFZ_DIN1045_GAMMA_INF1_LINEAR_NORM,
       {1, 0, 0, 0, 1, 0},
       "Zeile 2, Steuerwort DIN1045_gamma_inf1_linear_norm: Wert 1 = 3 über Wert 1 = 1.35 von "
       "DIN1045_gamma_sup1_linear_norm: (γinf höchstens γsup)"},
      // a γsup row of the file below its built-in γinf twin (restraint of the fatigue rows, 1.0)
      {"DIN1045_gamma_sup1_linear_mued: 1 1 0 0.5 1 0\n",
       NFZ_DIN1045_GAMMA_SUP1_LINEAR_MUED,
       {1, 1, 0, 1, 1, 0},
       "Zeile 2, Steuerwort DIN1045_gamma_sup1_linear_mued: Wert 4 = 0.5 unter Wert 4 = 1 von "
       "DIN1045_gamma_inf1_linear_mued: (γinf höchstens γsup)"},
      // both rows of the file: γinf 0.9 above γsup 0.8 (prestress); the γinf row's built-in 1.0
      // still lies above 0.8, so the γsup row goes too
      {"Eurocode_gamma_inf1_spec: 1 0 1 0 0.9 1\nEurocode_gamma_sup1_spec: 1 1 1 1 0.8 1\n",
       NFZ_EUROCODE_GAMMA_SUP1_SPEC,
       {1, 1, 1, 1, 1, 1},
       "Zeile 3, Steuerwort Eurocode_gamma_sup1_spec: Wert 5 = 0.8 unter Wert 5 = 1 von"},
      // a pair in order, both from the file
      {"Eurocode_gamma_inf1_spec: 1 0 1 0 0.9 1\nEurocode_gamma_sup1_spec: 1 1 1 1 0.95 1\n",
       NFZ_EUROCODE_GAMMA_SUP1_SPEC,
       {1, 1, 1, 1, 0.95, 1},
       ""},
      // the characteristic γsup of check type 2 has no γinf twin: not compared
      {"gamma_altenorm_allways_inf: 1 0.8 0 0 0 0\ngamma_altenorm_NCHW002_sup: 1 0.7 0.8 1 1 0.8\n",
       NFZ_GAMMA_ALTENORM_NCHW002_SUP,
       {1, 0.7, 0.8, 1, 1, 0.8},
       ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    PrivatOrdner p;
    p.Schreiben("nachweis.val", std::string("# remark\n") + f.datei);
    QWT_Clear_Message_Log();
    const std::string aus = Lies_Val_Ausgabe();
    const double* w = Get_Nachweis_Faktorzeile(f.row);
    for (int k = 0; k < NACHWEIS_GAMMA_SPALTEN; ++k) EXPECT_DOUBLE_EQ(w[k], f.erwartet[k]) << k;
    if (f.grund[0] == '\0') {
      EXPECT_EQ(aus, "");
      EXPECT_TRUE(QWT_Message_Log().empty());
      continue;
    }
    EXPECT_NE(aus.find(f.grund), std::string::npos) << aus;
    ASSERT_EQ(QWT_Message_Log().size(), 1u);
    EXPECT_NE(QWT_Message_Log()[0].find(cp850::From_Utf8(f.grund)), std::string::npos)
        << cp850::To_Utf8(QWT_Message_Log()[0]);
  }
  // Both rows of the prestress case: each named with its line, each at its built-in values.
  PrivatOrdner p;
  p.Schreiben("nachweis.val",
              "Eurocode_gamma_inf1_spec: 1 0 1 0 0.9 1\nEurocode_gamma_sup1_spec: 1 1 1 1 0.8 1\n");
  QWT_Clear_Message_Log();
  Lies_Val_Ausgabe();
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  const std::string m = cp850::To_Utf8(QWT_Message_Log()[0]);
  EXPECT_NE(m.find("Zeile 1, Steuerwort Eurocode_gamma_inf1_spec: Wert 5 = 0.9 über Wert 5 = 0.8 von "
                   "Eurocode_gamma_sup1_spec: (γinf höchstens γsup);\nes gilt der eingebaute Wert: 1.00 0.00 "
                   "1.00 0.00 1.00 1.00"),
            std::string::npos)
      << m;
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_INF1_SPEC)[4], 1.0);
}

// A key line with too few numbers keeps its row and its line on standard output, and is listed
// with the refused values in the one message, with the values used instead.
TEST(Faktortabellen, ShortKeyLinesAreListedWithTheRefusedValues) {
  PrivatOrdner p;
  p.Schreiben("nachweis.val",
              "Eurocode_psi_0: 1 1 1\n"
              "DIN1045_gamma_sup1_linear_norm: 1.35 0 1.35 1.0 1.0 0\n");
  QWT_Clear_Message_Log();
  const std::string aus = Lies_Val_Ausgabe();
  EXPECT_EQ(aus.rfind("Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_psi_0:\n", 0), 0u) << aus;
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_0)[0], 0.7);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  const std::string m = cp850::To_Utf8(QWT_Message_Log()[0]);
  EXPECT_EQ(m, "Unzulässige Beiwerte in NACHWEIS.VAL (" + (p.Pfad() / "nachweis.val").string() +
                   "):\n"
                   "Zeile 1, Steuerwort Eurocode_psi_0: nur 3 von 11 Zahlen lesbar;\n"
                   "es gilt der eingebaute Wert: 0.70 0.70 1.00 0.70 0.70 0.00 0.50 0.60 0.60 1.00 0.80\n"
                   "Zeile 2, Steuerwort DIN1045_gamma_sup1_linear_norm: Wert 2 = 0 außerhalb 1 bis 3;\n"
                   "es gilt der eingebaute Wert: 1.35 1.50 1.35 1.00 1.00 0.00\n");
  // The standard output names the refused value with the file as before.
  EXPECT_NE(aus.find((p.Pfad() / "nachweis.val").string() +
                     ", Zeile 2, Steuerwort DIN1045_gamma_sup1_linear_norm: Wert 2 = 0 "
                     "außerhalb 1 bis 3; es gilt der eingebaute Wert: 1.35 1.50 1.35 1.00 1.00 0.00\n"),
            std::string::npos)
      << aus;

  // A short line after a whole one of the same key: the earlier line's row stays, and is named.
  p.Schreiben("nachweis.val",
              "DIN1045_psi_2: 0.3 0.6 0.8 0.6 0.3 0 0.1 0 0 1 0.5\n"
              "DIN1045_psi_2: 0.3 0.6\n");
  QWT_Clear_Message_Log();
  EXPECT_EQ(Lies_Val_Ausgabe(), "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_2:\n");
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_DIN1045_PSI_2)[6], 0.1);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_NE(cp850::To_Utf8(QWT_Message_Log()[0])
                .find("\nZeile 2, Steuerwort DIN1045_psi_2: nur 2 von 11 Zahlen lesbar;\n"
                      "es gilt der Wert der früheren Zeile: 0.30 0.60 0.80 0.60 0.30 0.00 0.10 0.00 0.00 "
                      "1.00 0.50\n"),
            std::string::npos)
      << cp850::To_Utf8(QWT_Message_Log()[0]);

  // More lines than one message holds (500 characters): several messages in a row, each with
  // the head and whole lines, none cut, every line listed once.
  std::string datei;
  for (int i = 0; i < 9; ++i) datei += "DIN1045_psi_0: 1 1 1\n";
  p.Schreiben("nachweis.val", datei);
  QWT_Clear_Message_Log();
  Lies_Val_Ausgabe();
  ASSERT_GT(QWT_Message_Log().size(), 1u);
  std::string alle;
  for (const std::string& teil : QWT_Message_Log()) {
    EXPECT_LT(teil.size(), static_cast<std::size_t>(MESSAGE_TEXT_LIMIT));
    EXPECT_EQ(teil.rfind("Unzul\x84ssige Beiwerte in NACHWEIS.VAL (", 0), 0u) << teil;
    EXPECT_EQ(teil.back(), '\n') << teil;
    alle += teil;
  }
  for (int i = 1; i <= 9; ++i) {
    const std::string zeile =
        "\nZeile " + std::to_string(i) + ", Steuerwort DIN1045_psi_0: nur 3 von 11 Zahlen lesbar;\n";
    EXPECT_NE(alle.find(zeile), std::string::npos) << i;
    EXPECT_EQ(alle.find(zeile), alle.rfind(zeile)) << i;
  }
}

TEST(Faktortabellen, NationalAnnexOverwritesTheEurocodeRowsOfTheFile) {
  PrivatOrdner p;
  const std::string daten = std::filesystem::path(KELLERWAND_PRIVAT_DIR).parent_path() / "DATA";
  ::setenv("DATA", daten.c_str(), 1);
  Reset_Nad_Modul();
  p.Schreiben("nachweis.val",
              "Eurocode_psi_0: 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1\n"
              "Eurocode_gamma_sup1_norm: 2 2 2 2 2 2\n"
              "DIN1045_psi_0: 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1\n");
  Read_Nachweis_Val();
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_0)[0], 0.1);
  Set_Nad_Faktoren_Nachweise();  // "Deutschland": DIN EN 1990/NA
  // DIN EN 1990/NA, Table NA.A.1.1: ψ0 of category A 0.7, wind 0.6; Table NA.A.1.2(B): 1.35, 1.5
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_0)[0], 0.7);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_PSI_0)[7], 0.6);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_SUP1_NORM)[0], 1.35);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_SUP1_NORM)[1], 1.5);
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_EUROCODE_GAMMA_SUP1_NORM)[5], 0.0);
  // the DIN 1055-100 rows keep the file's values
  EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(NFZ_DIN1045_PSI_0)[0], 0.1);
  Reset_Nad_Modul();
  ::unsetenv("DATA");
}

// The γinf row of a γsup row: the key with inf in place of sup, where the inf row exists;
// otherwise the linear twin (nonlin) or the one characteristic inf row.
TEST(Faktorzeilen, GammaSupRowsPairWithTheirInfRows) {
  int paare = 0;
  for (int z = 0; z < NFZ_ANZAHL; ++z) {
    const auto sup = static_cast<NachweisFaktorZeile>(z);
    const std::string key = Get_Nachweis_Faktorzeile_Schluessel(sup);
    const NachweisFaktorZeile inf = Get_Gamma_Inf_Zeile(sup);
    if (key.find("sup") == std::string::npos) {
      if (!key.empty()) {
        EXPECT_EQ(inf, NFZ_ANZAHL) << key;
      }
      continue;
    }
    ++paare;
    ASSERT_NE(inf, NFZ_ANZAHL) << key;
    EXPECT_EQ(Get_Nachweis_Faktorzeile_Laenge(inf), 6);
    std::string erwartet = key;
    erwartet.replace(erwartet.find("sup"), 3, "inf");
    if (erwartet.find("nonlin") != std::string::npos) erwartet.replace(erwartet.find("nonlin"), 6, "linear");
    if (erwartet.rfind("gamma_altenorm_", 0) == 0) erwartet = "gamma_altenorm_allways_inf:";
    EXPECT_EQ(Get_Nachweis_Faktorzeile_Schluessel(inf), erwartet);
  }
  EXPECT_EQ(paare, 18);
  // the rows without a key: Eurocode serviceability and earthquake
  EXPECT_EQ(Get_Gamma_Inf_Zeile(NFZ_EUROCODE_GAMMA_SUP_GEBRAUCH), NFZ_EUROCODE_GAMMA_INF_GEBRAUCH);
  EXPECT_EQ(Get_Gamma_Inf_Zeile(NFZ_EUROCODE_GAMMA_SUP_ERDBEBEN), NFZ_EUROCODE_GAMMA_INF_ERDBEBEN);
  EXPECT_EQ(Get_Gamma_Inf_Zeile(NFZ_EUROCODE_PSI_0), NFZ_ANZAHL);
}

// DIN 1055-100, Table A.2: the snow twins differ from their plain rows in column 6 only.
TEST(Faktorzeilen, SnowTwinsDifferInTheSnowColumnOnly) {
  PrivatOrdner p;
  const NachweisFaktorZeile plain[] = {NFZ_DIN1045_PSI_0, NFZ_DIN1045_PSI_1, NFZ_DIN1045_PSI_2};
  for (NachweisFaktorZeile z : plain) {
    EXPECT_EQ(Get_DIN1045_Psi_Zeile(z, 0), z);
    const NachweisFaktorZeile s = Get_DIN1045_Psi_Zeile(z, 1);
    ASSERT_NE(s, z);
    EXPECT_EQ(std::string(Get_Nachweis_Faktorzeile_Schluessel(s)),
              std::string(Get_Nachweis_Faktorzeile_Schluessel(z)).insert(std::strlen(Get_Nachweis_Faktorzeile_Schluessel(z)) - 1, "snow"));
    for (int k = 0; k < NACHWEIS_PSI_SPALTEN; ++k)
      if (k != 6) {
        EXPECT_DOUBLE_EQ(Get_Nachweis_Faktorzeile(s)[k], Get_Nachweis_Faktorzeile(z)[k]) << k;
      }
    EXPECT_GT(Get_Nachweis_Faktorzeile(s)[6], Get_Nachweis_Faktorzeile(z)[6]);
  }
  EXPECT_EQ(Get_DIN1045_Psi_Zeile(NFZ_EUROCODE_PSI_0, 1), NFZ_EUROCODE_PSI_0);
  EXPECT_EQ(Get_DIN1045_Psi_Zeile(NFZ_DIN1045_PSI_X, 1), NFZ_DIN1045_PSI_X);
}

}  // namespace
