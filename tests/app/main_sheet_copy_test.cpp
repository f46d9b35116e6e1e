// The main sheet's edit copy and the wall record: values the sheet cannot show (a material or
// standard code outside its list, a negative unit weight) go back into the record unchanged
// while the user leaves their fields as shown, so that the calculation refuses them by name and
// a save writes them back; a field the user sets takes the sheet's value as before.
#include "app/main_sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app_wall_fixture.h"
#include "text/cp850.h"
#include "wallcalc/wall_validation.h"

namespace {

using MainSheetCopyStore = app_test::WallTest;

struct Fall {
  const char* was;
  std::function<void(Kellerwand*)> lesen;      // the value as read from a file
  std::function<void(MainSheetCopy&)> eingabe;  // what the user does in the sheet (may be none)
  int material, norm;
  double wichte;
};

TEST_F(MainSheetCopyStore, ValuesTheSheetCannotShowStayUntilTheUserSetsThem) {
  const Fall faelle[] = {
      {"material 7 left alone", [](Kellerwand* w) { w->Material = 7; }, nullptr, 7, 1, 25.0},
      {"material 7, masonry chosen", [](Kellerwand* w) { w->Material = 7; },
       [](MainSheetCopy& c) { c.material = 2; }, KW_MAUERWERK, 1, 18.0},
      {"standard 5 left alone", [](Kellerwand* w) { w->Parameter.Norm = 5; }, nullptr, KW_STAHLBETON, 5, 25.0},
      {"standard -1 left alone", [](Kellerwand* w) { w->Parameter.Norm = -1; }, nullptr, KW_STAHLBETON, -1, 25.0},
      {"standard 5, Eurocode chosen", [](Kellerwand* w) { w->Parameter.Norm = 5; },
       [](MainSheetCopy& c) { c.norm = 2; }, KW_STAHLBETON, KW_NORM_EUROCODE, 25.0},
      {"unit weight -25 left alone", [](Kellerwand* w) { w->Wichte = -25.0; }, nullptr, KW_STAHLBETON, 1, -25.0},
      {"unit weight -25, own weight ticked", [](Kellerwand* w) { w->Wichte = -25.0; },
       [](MainSheetCopy& c) { c.eigengewicht = 1; }, KW_STAHLBETON, 1, 25.0},
      // Values within their lists go through the sheet as before: a masonry wall stores the
      // standard 1 for DIN 1053-100 (and keeps its unit weight), a wall without own weight the
      // unit weight 0.
      {"masonry under standard 0", [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Parameter.Norm = 0;
       }, nullptr, KW_MAUERWERK, 1, 25.0},
      {"own weight off", [](Kellerwand* w) { w->Wichte = 25.0; }, [](MainSheetCopy& c) { c.eigengewicht = 0; },
       KW_STAHLBETON, 1, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Reset_Main_Sheet();
    Kellerwand* w = Default_Wall();
    f.lesen(w);
    MainSheetCopy c;
    Load_Main_Sheet_Copy(*w, c);
    if (f.eingabe) f.eingabe(c);
    Store_Main_Sheet_Copy(c, *w);
    EXPECT_EQ(w->Material, f.material);
    EXPECT_EQ(w->Parameter.Norm, f.norm);
    EXPECT_DOUBLE_EQ(w->Wichte, f.wichte);
  }
}

// The slope: a code outside its list (5) stays while the user leaves the slope as shown, so
// that the calculation refuses it by name. The sheet edits the slope's length l and rise h; the
// stored angle follows them as the earth pressure takes the slope: β = arctan(h/l),
// arctan(3.36 / 4.00) = 40.03°, whatever angle the file held (25°).
TEST_F(MainSheetCopyStore, SlopeCodeStaysAndTheAngleFollowsLengthAndRise) {
  Reset_Main_Sheet();
  Kellerwand* w = Default_Wall();
  w->Boeschung = 5;
  MainSheetCopy c;
  Load_Main_Sheet_Copy(*w, c);
  Store_Main_Sheet_Copy(c, *w);
  EXPECT_EQ(w->Boeschung, 5);

  Reset_Main_Sheet();
  w = Default_Wall();
  w->Boeschung = 0;
  w->Bodenprofil.boeschungen[0].winkel = 25.0;
  Load_Main_Sheet_Copy(*w, c);
  c.boeschung = 1;
  c.boeschung_l = 4.0;
  c.boeschung_h = 3.36;
  Store_Main_Sheet_Copy(c, *w);
  EXPECT_EQ(w->Boeschung, 1);
  EXPECT_DOUBLE_EQ(w->Bodenprofil.boeschungen[0].breite, 4.0);
  EXPECT_DOUBLE_EQ(w->Bodenprofil.boeschungen[0].hoehe, 3.36);
  EXPECT_NEAR(w->Bodenprofil.boeschungen[0].winkel, 40.0303, 1e-4);
}

// A ticked slope is stored with the length and height typed unless its height lies within
// ±0.001 m of level ground: a falling slope (h -0.11 m over l 0.30 m, β = arctan(-0.11/0.30) =
// -20.14°) stays on, as typed, so that the data check refuses it by name and no value typed is
// lost; a height of ±0.001 m keeps no slope (box off, l 100 m, h 0), and the sheet shows that.
TEST_F(MainSheetCopyStore, AFallingSlopeIsStoredAsTypedAndRefused) {
  const struct {
    double h;
    int boeschung;
    double l_gespeichert, h_gespeichert;
  } faelle[] = {{-0.11, 1, 0.30, -0.11}, {-0.0011, 1, 0.30, -0.0011}, {-0.001, 0, 100.0, 0.0},
                {0.001, 0, 100.0, 0.0},   {0.0011, 1, 0.30, 0.0011}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.h);
    Reset_Main_Sheet();
    Kellerwand* w = Default_Wall();
    w->Boeschung = 0;
    MainSheetCopy c;
    Load_Main_Sheet_Copy(*w, c);
    c.boeschung = 1;
    c.boeschung_y = 0.0;
    c.boeschung_l = 0.30;
    c.boeschung_h = f.h;
    Store_Main_Sheet_Copy(c, *w);
    Reflect_Stored_Main_Sheet_Values(*w, c, true);
    const Boeschungsabschnitt& b = w->Bodenprofil.boeschungen[0];
    EXPECT_EQ(w->Boeschung, f.boeschung);
    EXPECT_DOUBLE_EQ(b.breite, f.l_gespeichert);
    EXPECT_DOUBLE_EQ(b.hoehe, f.h_gespeichert);
    EXPECT_EQ(c.boeschung, f.boeschung);
    EXPECT_DOUBLE_EQ(c.boeschung_h, f.h_gespeichert);
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Blatt(w, KW_BLATT_HAUPT, &grund), f.h_gespeichert < 0.0 ? 1 : 0) << grund;
    if (f.h == -0.11) {
      EXPECT_NEAR(b.winkel, -20.136, 1e-3);
      EXPECT_NE(grund.find("Böschungshöhe hβ = -0.11 m: fallende Böschung"_cp), std::string::npos) << grund;
    }
  }
}

// Switching the standard on the sheet adapts the masonry options as reading the input file does:
// the options' standard and the masonry rules are the wall's, and the record holds what the same
// input saved and opened again holds. (Left as they were, W3's options switched from EN 1996 to
// DIN 1053-100 kept the short-wall factor k0 = 0, "by the standard", which DIN 1053-100 takes as
// 1.25: γM = 1.25 · 1.5 = 1.875 in place of 1.0 · 1.5 = 1.50.)
TEST_F(MainSheetCopyStore, SwitchingTheStandardAdaptsTheMasonryOptionsAsReadingDoes) {
  const struct {
    const char* was;
    const char* wall;
    std::vector<std::function<void(MainSheetCopy&)>> passes;  // one store each
    int mw_norm;
    double k0;
  } faelle[] = {
      {"W3 to DIN 1053-100", "W3", {[](MainSheetCopy& c) { c.norm = NORM_WAHL_NATIONAL; }}, MW_NORM_DIN1053, 1.0},
      {"W3 to DIN 1053-100 and back", "W3",
       {[](MainSheetCopy& c) { c.norm = NORM_WAHL_NATIONAL; }, [](MainSheetCopy& c) { c.norm = NORM_WAHL_EUROCODE; }},
       MW_NORM_EC6, 0.0},
      {"W2 made masonry to DIN 1053-100", "W2",
       {[](MainSheetCopy& c) {
         c.material = 2;
         c.norm = NORM_WAHL_NATIONAL;
       }},
       MW_NORM_DIN1053, 1.0},
      {"W3 made concrete (still a Eurocode)", "W3", {[](MainSheetCopy& c) { c.material = 1; }}, MW_NORM_EC6, 0.0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Reset_Main_Sheet();
    Kellerwand* w = Read_Text(wall_test::Read_File(std::filesystem::path(KELLERWAND_SOURCE_DIR) / "examples" / f.wall /
                                                   (std::string(f.wall) + "_01.INP")));
    for (const auto& pass : f.passes) {
      MainSheetCopy c;
      Load_Main_Sheet_Copy(*w, c);
      pass(c);
      Store_Main_Sheet_Copy(c, *w);
    }
    ASSERT_NE(w->Parameter.Mw, nullptr);
    EXPECT_EQ(Get_MwBemop_Norm(), f.mw_norm);
    EXPECT_EQ(Get_Mw_Nad() != nullptr, f.mw_norm == MW_NORM_EC6);
    EXPECT_DOUBLE_EQ(w->Parameter.Mw->k0, f.k0);
    const MwBemop gespeichert = *w->Parameter.Mw;  // before the writer adapts the record itself
    const Kellerwand* wieder = Read_Text(Write_Text(w));
    EXPECT_EQ(std::memcmp(&gespeichert, wieder->Parameter.Mw, sizeof(MwBemop)), 0)
        << "the options differ from those of the input saved and opened again";
  }
}

// The sheet converts the restraint degrees of a two-sided wall to springs (and back) with the
// wall's own end stiffness, as the calculation does: W3 (E = 4750 MN/m², d = 30 cm) made 2.75 m
// high with a facing 1.50 m high (an upper wall of 1.25 m, 17.5 cm thick). By hand
// (tests/wall/wall_end_stiffness_test.cpp): the head's K = 2.6603 MNm (EI/K = 4.0174 m), the
// foot's K = 8.4534 MNm (EI/K = 1.2643 m); head 50 %, foot 60 % → 2.6603 and 1.5 · 8.4534 =
// 12.680 MNm. Without the facing the wall's 3EI/h = 3 · 10.6875/2.75 = 11.659 MNm: 11.659 and
// 17.489 MNm.
TEST_F(MainSheetCopyStore, RestraintDegreesAndSpringsWithTheWallsOwnEndStiffness) {
  const struct {
    const char* was;
    double verblender_hoehe, verblender_dicke;
    double feder_kopf, feder_fuss;
  } faelle[] = {
      {"upper wall 1.25 m of 17.5 cm", 1.50, 17.5, 2.6603, 12.680},
      {"no facing", 0.0, 0.0, 11.659, 17.489},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Reset_Main_Sheet();
    Kellerwand* w = Read_Text(
        wall_test::Read_File(std::filesystem::path(KELLERWAND_SOURCE_DIR) / "examples" / "W3" / "W3_01.INP"));
    ASSERT_NE(w->Parameter.Mw, nullptr);
    ASSERT_DOUBLE_EQ(Kellerwand_E_Modul(w), 4750.0);
    MainSheetCopy c;
    Load_Main_Sheet_Copy(*w, c);
    c.hoehe = 2.75;
    c.verblender_hoehe = f.verblender_hoehe;
    c.verblender_dicke = f.verblender_dicke;
    c.lagerung = 2;
    c.lagerungsart = 2;  // degrees
    c.grad_kopf = 50.0;
    c.grad_fuss = 60.0;
    Store_Main_Sheet_Copy(c, *w);
    Convert_Main_Sheet_Supports(*w, c);
    EXPECT_NEAR(c.feder_kopf, f.feder_kopf, 2e-4);
    EXPECT_NEAR(c.feder_fuss, f.feder_fuss, 1e-3);
    // Back: the springs given, their degrees (the springs stored as the input file keeps them, to
    // 1e-6 MNm: the degrees within 1e-5 %).
    c.lagerungsart = 1;
    c.grad_kopf = c.grad_fuss = 0.0;
    Store_Main_Sheet_Copy(c, *w);
    Convert_Main_Sheet_Supports(*w, c);
    EXPECT_NEAR(c.grad_kopf, 50.0, 1e-5);
    EXPECT_NEAR(c.grad_fuss, 60.0, 1e-5);
  }
}

// A facing typed on the sheet whose upper wall is thinner than the beam of the calculation
// carries is refused there at once, by name with both values and the limit: d_v at least 1 cm,
// and d/20 of a wall thicker than 20 cm (30 cm: 1.50 cm; 36.5 cm: 1.825 cm, named as 1.83 cm, which
// is admitted when typed; 200 cm: 10 cm). What the limit admits goes through the sheet.
TEST_F(MainSheetCopyStore, AnUpperWallThinnerThanTheBeamCarriesIsRefusedAtOnce) {
  const struct {
    double dicke, verblender_dicke;
    const char* grund;  // nullptr: admitted
  } faelle[] = {
      {30.0, 0.5,
       " Verblenderdicke = 0.50 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 30.0 cm = 1.50 "
       "cm (ohne Verblender 0 eingeben)"},
      {30.0, 1.4,
       " Verblenderdicke = 1.40 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 30.0 cm = 1.50 "
       "cm (ohne Verblender 0 eingeben)"},
      {30.0, 1.5, nullptr},
      {11.5, 0.9,
       " Verblenderdicke = 0.90 cm bei Verblenderhöhe 1.25 m: kleiner als 1.00 cm (ohne Verblender 0 "
       "eingeben)"},
      {11.5, 1.0, nullptr},
      {36.5, 1.8,
       " Verblenderdicke = 1.80 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 36.5 cm = 1.83 "
       "cm (ohne Verblender 0 eingeben)"},
      {36.5, 1.83, nullptr},
      {200.0, 9.9,
       " Verblenderdicke = 9.90 cm bei Verblenderhöhe 1.25 m: kleiner als 1/20 der Wanddicke 200.0 cm = "
       "10.00 cm (ohne Verblender 0 eingeben)"},
      {200.0, 10.0, nullptr},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.dicke) + " cm, d_v " + std::to_string(f.verblender_dicke) + " cm");
    Reset_Main_Sheet();
    Kellerwand* w = Default_Wall();
    MainSheetCopy c;
    Load_Main_Sheet_Copy(*w, c);
    c.material = 2;  // "Mauerwerk"
    c.dicke = f.dicke;
    c.verblender_hoehe = 1.25;
    c.verblender_dicke = f.verblender_dicke;
    Store_Main_Sheet_Copy(c, *w);
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Blatt(w, KW_BLATT_HAUPT, &grund), f.grund ? 1 : 0) << cp850::To_Utf8(grund);
    EXPECT_EQ(grund, f.grund ? cp850::From_Utf8(f.grund) : std::string());
    EXPECT_EQ(Kellerwand_Oberwand(*w), f.grund == nullptr);
  }
}

}  // namespace
