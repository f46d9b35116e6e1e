// The sample walls of examples/:
//   W1/W1_01.INP: a typical concrete wall to DIN 1045-1, 2.75 m high, 30 cm thick, two soil
//     layers and ground water;
//   W2/W2_01.INP: a concrete wall to EN 1992-1-1 with the national-annex set "Deutschland",
//     ground water and a surcharge;
//   W3/W3_01.INP: a masonry wall to EN 1996 with the German set, 2.5 m high, backfilled to
//     2.0 m, with a wall-head load.
// The files were written once by the disabled tests below with the program's own writer
// (run with --gtest_also_run_disabled_tests --gtest_filter='*WriteSampleWall*') and are
// committed; the other tests check that they read and hold those walls.
#include <gtest/gtest.h>

#include "bemop/material_refresh_seam.h"
#include "bemop/mw_bemop.h"
#include "app_wall_fixture.h"

namespace {

using namespace wall_test;

using SampleWall = app_test::WallTest;

const fs::path Examples = fs::path(KELLERWAND_SOURCE_DIR) / "examples";
const fs::path Sample = Examples / "W1" / "W1_01.INP";
const fs::path Sample_W2 = Examples / "W2" / "W2_01.INP";
const fs::path Sample_W3 = Examples / "W3" / "W3_01.INP";

void Make_Sample(Kellerwand* w) {
  w->Wandhoehe = 2.75;
  w->Wanddicke = 30.0;
  w->Freihoehe = 0.3;
  w->Knicklaenge = 2.75;
  w->Zweiseitig = 1;  // ceiling over the basement holds the head
  w->Wasserspiegel = 1.6;
  w->Grundwasser = 1;
  w->Schichtanzahl = 2;
  w->Boeschung = 0;
  Bodenschicht* s = w->Bodenprofil.schichten;
  s[0].dicke = 1.2;  // backfill, medium dense sand
  s[0].phi = 32.5;
  s[0].gamma = 18.0;
  s[0].gamma_unter_wasser = 10.0;
  s[1].dicke = 100.0;  // silty sand below
  s[1].phi = 30.0;
  s[1].gamma = 19.0;
  s[1].gamma_unter_wasser = 11.0;
  s[1].kohaesion = 2.0;
  w->Bodenprofil.wasserstand = 1.6;
  w->Lasten.AuflastAnzahl = 1;
  std::snprintf(w->Lasten.AuflastName[0], sizeof w->Lasten.AuflastName[0], "Verkehr");
  w->Lasten.AuflastArt[0] = 3;
  w->Lasten.AuflastWert[0] = 5.0;
  w->Lasten.WandlastAnzahl = 1;
  std::snprintf(w->Lasten.Wandlast[0].name, sizeof w->Lasten.Wandlast[0].name, "Decke EG");
  w->Lasten.Wandlast[0].V = 35.0;
  // The sample shows every graphic the print sheet offers: earth pressure and load summary
  // (horizontal and vertical), design values and checks along the wall.
  KellerwandDruck& d = w->Druck;
  d.Druck_Erddruck_Grafik = d.Druck_Erddruck_Horizontal = d.Druck_Erddruck_Vertikal = 1;
  d.Druck_Lasten_Grafik = d.Druck_Lasten_Horizontal = d.Druck_Lasten_Vertikal = 1;
  d.Druck_Bemessungsgroessen = d.Druck_Bemessungsgroessen_Grafik = 1;
  d.Druck_Nachweise_Grafik = 1;
}

// W2: basement wall of a detached house on a slope side, reinforced concrete to EN 1992-1-1
// (German set), 2.60 m high, 25 cm thick, 0.20 m above the backfill; held by the ceiling at
// the head, clamped into the footing at the foot. One layer of medium dense sand (φ = 32.5°,
// γ = 19, γ' = 11 kN/m³, no cohesion), ground water 1.40 m below ground (a water head of
// 1.00 m at the foot), a site-traffic surcharge of 10 kN/m² from the wall outwards, the ceiling
// over the basement as wall-head load 45 kN/m (permanent).
void Make_Sample_W2(Kellerwand* w) {
  w->Wandhoehe = 2.60;
  w->Wanddicke = 25.0;
  w->Freihoehe = 0.2;
  w->Knicklaenge = 2.60;
  w->Zweiseitig = 1;
  w->Material = KW_STAHLBETON;
  w->Parameter.Norm = KW_NORM_EUROCODE;
  w->Grundwasser = 1;
  w->Wasserspiegel = 1.4;
  w->Schichtanzahl = 1;
  w->Boeschung = 0;
  Bodenschicht* s = w->Bodenprofil.schichten;
  s[0].dicke = 100.0;  // medium dense sand down to below the footing
  s[0].phi = 32.5;
  s[0].gamma = 19.0;
  s[0].gamma_unter_wasser = 11.0;
  s[0].kohaesion = 0.0;
  w->Bodenprofil.wasserstand = 1.4;
  w->Lasten.AuflastAnzahl = 1;
  std::snprintf(w->Lasten.AuflastName[0], sizeof w->Lasten.AuflastName[0], "Baustelle");
  w->Lasten.AuflastArt[0] = 3;  // variable
  w->Lasten.AuflastUnbegrenzt[0] = 1;
  w->Lasten.AuflastWert[0] = 10.0;
  w->Lasten.WandlastAnzahl = 1;
  std::snprintf(w->Lasten.Wandlast[0].name, sizeof w->Lasten.Wandlast[0].name, "Decke EG");
  w->Lasten.Wandlast[0].V = 45.0;
  w->Lasten.Wandlast[0].art = 2;  // permanent
}

// W3: basement wall of masonry to EN 1996 with the German set, 2.50 m high, 30 cm thick
// calcium-silicate units, backfilled to 2.00 m (0.50 m above ground), held by the concrete
// ceiling at the head (hinge) and standing on the footing (hinge). The masonry is given by its
// characteristic values (fk = 5.0 N/mm², E = 950 fk = 4750 N/mm², fbk = 12 N/mm²,
// fvk0 = 0.22 N/mm²: KS 12 in NM IIa; unit weight 18 kN/m³). One layer of sand (φ = 30°,
// γ = 18 kN/m³), no ground water, no surcharge; the ceiling and the ground floor above as
// wall-head load, 60 kN/m permanent. The limit-load check of basement walls is asked for (its
// earth-pressure coefficient stays at the options' 0.39, the mixed coefficient of φ = 30°).
void Make_Sample_W3(Kellerwand* w) {
  w->Wandhoehe = 2.50;
  w->Wanddicke = 30.0;
  w->Freihoehe = 0.5;
  w->Knicklaenge = 2.50;
  w->Wichte = 18.0;  // calcium-silicate masonry, density class 1.8
  w->Zweiseitig = 1;
  w->Material = KW_MAUERWERK;
  w->Parameter.Norm = KW_NORM_EUROCODE;
  w->EinspanngradKopf = 0.0;
  w->EinspanngradFuss = 0.0;
  w->FederKopf = 0.0;
  w->FederFuss = 0.0;
  w->Lagerungsart = 0;
  w->Grundwasser = 0;
  w->Wasserspiegel = 5.0;
  w->Schichtanzahl = 1;
  w->Boeschung = 0;
  Bodenschicht* s = w->Bodenprofil.schichten;
  s[0].dicke = 100.0;
  s[0].phi = 30.0;
  s[0].gamma = 18.0;
  s[0].gamma_unter_wasser = 10.0;
  s[0].kohaesion = 0.0;
  w->Bodenprofil.wasserstand = 100.0;
  w->Lasten.AuflastAnzahl = 0;
  w->Lasten.WandlastAnzahl = 1;
  std::snprintf(w->Lasten.Wandlast[0].name, sizeof w->Lasten.Wandlast[0].name, "Decke EG");
  w->Lasten.Wandlast[0].V = 60.0;
  w->Lasten.Wandlast[0].art = 2;  // permanent
  MwBemop* m = w->Parameter.Mw;
  m->freie_parameter = 1;
  m->fk = 5.0;
  m->e_modul = 4750.0;
  m->fbk = 12.0;
  m->fvk0 = 0.22;
  m->bodenwichte = 18.0;  // the backfill's unit weight for the limit-load check
  m->nw_grenzlast = 1;
  w->Druck.Druck_Mw_Grenzlast = 1;
}

// Writes one sample file through the program's writer, as the program's own save writes it:
// the concrete values refreshed from the grades, the masonry factor of a wall read from a file.
void Write_Sample(const fs::path& path, Kellerwand* w) {
  Reset_StbBemop_Material_Refresh();  // as at program start
  w->Mauerwerksfaktor = 1.0;
  fs::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Kellerwand(f, w), 0);
  std::fclose(f);
}

TEST_F(SampleWall, DISABLED_WriteSampleWall_W2) {
  Kellerwand* w = Default_Wall();
  Make_Sample_W2(w);
  ASSERT_EQ(Check_Kellerwand(w), 0);
  Write_Sample(Sample_W2, w);
}

TEST_F(SampleWall, DISABLED_WriteSampleWall_W3) {
  Set_MwBemop_Norm(MW_NORM_EC6);
  Kellerwand* w = Default_Wall();
  Make_Sample_W3(w);
  ASSERT_EQ(Check_Kellerwand(w), 0);
  Write_Sample(Sample_W3, w);
}

TEST_F(SampleWall, DISABLED_WriteSampleWall) {
  Kellerwand* w = Default_Wall();
  Make_Sample(w);
  ASSERT_EQ(Check_Kellerwand(w), 0);
  FILE* f = std::fopen(Sample.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Kellerwand(f, w), 0);
  std::fclose(f);
}

TEST_F(SampleWall, SampleFileReadsAsTheTypicalWall) {
  FILE* f = std::fopen(Sample.c_str(), "r");
  ASSERT_NE(f, nullptr) << Sample;
  Kellerwand* w = New_Wall();
  ASSERT_EQ(Read_Kellerwand(f, w), 0) << Messages();
  std::fclose(f);
  EXPECT_EQ(Check_Kellerwand(w), 0);
  EXPECT_DOUBLE_EQ(w->Wandhoehe, 2.75);
  EXPECT_DOUBLE_EQ(w->Wanddicke, 30.0);
  EXPECT_EQ(w->Material, KW_STAHLBETON);
  EXPECT_EQ(w->Zweiseitig, 1);
  EXPECT_EQ(w->Grundwasser, 1);
  EXPECT_DOUBLE_EQ(w->Wasserspiegel, 1.6);
  EXPECT_EQ(w->Schichtanzahl, 2);
  EXPECT_DOUBLE_EQ(w->Bodenprofil.schichten[0].phi, 32.5);
  EXPECT_DOUBLE_EQ(w->Bodenprofil.schichten[1].gamma, 19.0);
  EXPECT_STREQ(w->Lasten.Wandlast[0].name, "Decke EG");
  EXPECT_DOUBLE_EQ(w->Lasten.AuflastWert[0], 5.0);
  // Written by this program: it writes back unchanged but for the reset Mauerwerksfaktor.
  Kellerwand* v = Default_Wall();
  Make_Sample(v);
  v->Mauerwerksfaktor = 1.0;
  ASSERT_EQ(Check_Kellerwand(v), 0);
  EXPECT_EQ(Write_Text(w), Write_Text(v));
}

// W2 and W3 read back as the walls they were written from, and write back byte for byte, as
// the program's save writes them.
struct SampleCase {
  const char* name;
  fs::path path;
  void (*make)(Kellerwand*);
  int material;
  int mw_norm;  // masonry standard set before the records are created
};

TEST_F(SampleWall, EurocodeSamplesReadAsWritten) {
  Reset_StbBemop_Material_Refresh();  // as at program start
  const SampleCase cases[] = {
      {"W2", Sample_W2, Make_Sample_W2, KW_STAHLBETON, MW_NORM_EC6},
      {"W3", Sample_W3, Make_Sample_W3, KW_MAUERWERK, MW_NORM_EC6},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Set_MwBemop_Norm(c.mw_norm);
    FILE* f = std::fopen(c.path.c_str(), "r");
    ASSERT_NE(f, nullptr) << c.path;
    Kellerwand* w = New_Wall();
    ASSERT_EQ(Read_Kellerwand(f, w), 0) << Messages();
    std::fclose(f);
    EXPECT_EQ(Check_Kellerwand(w), 0);
    EXPECT_EQ(w->Material, c.material);
    EXPECT_EQ(w->Parameter.Norm, KW_NORM_EUROCODE);
    Kellerwand* v = Default_Wall();
    c.make(v);
    v->Mauerwerksfaktor = 1.0;
    ASSERT_EQ(Check_Kellerwand(v), 0);
    EXPECT_EQ(Write_Text(w), Write_Text(v));
  }
}

TEST_F(SampleWall, EurocodeSamplesHoldTheirWalls) {
  Set_MwBemop_Norm(MW_NORM_EC6);
  FILE* f = std::fopen(Sample_W2.c_str(), "r");
  ASSERT_NE(f, nullptr);
  Kellerwand* w2 = New_Wall();
  ASSERT_EQ(Read_Kellerwand(f, w2), 0) << Messages();
  std::fclose(f);
  EXPECT_DOUBLE_EQ(w2->Wandhoehe, 2.60);
  EXPECT_DOUBLE_EQ(w2->Wanddicke, 25.0);
  EXPECT_EQ(w2->Grundwasser, 1);
  EXPECT_DOUBLE_EQ(w2->Wasserspiegel, 1.4);
  EXPECT_EQ(w2->Lasten.AuflastAnzahl, 1);
  EXPECT_EQ(w2->Lasten.AuflastArt[0], 3);
  EXPECT_DOUBLE_EQ(w2->Lasten.AuflastWert[0], 10.0);
  EXPECT_STREQ(Get_Nad_Name(), "Deutschland");

  f = std::fopen(Sample_W3.c_str(), "r");
  ASSERT_NE(f, nullptr);
  Kellerwand* w3 = New_Wall();
  ASSERT_EQ(Read_Kellerwand(f, w3), 0) << Messages();
  std::fclose(f);
  EXPECT_DOUBLE_EQ(w3->Wandhoehe, 2.50);
  EXPECT_DOUBLE_EQ(w3->Wandhoehe - w3->Freihoehe, 2.00);  // backfill height
  EXPECT_EQ(w3->Zweiseitig, 1);
  EXPECT_EQ(w3->Grundwasser, 0);
  EXPECT_EQ(w3->Lasten.WandlastAnzahl, 1);
  EXPECT_DOUBLE_EQ(w3->Lasten.Wandlast[0].V, 60.0);
  ASSERT_NE(w3->Parameter.Mw, nullptr);
  EXPECT_EQ(w3->Parameter.Mw->freie_parameter, 1);
  EXPECT_DOUBLE_EQ(w3->Parameter.Mw->fk, 5.0);
  EXPECT_EQ(w3->Parameter.Mw->nw_grenzlast, 1);
  EXPECT_STREQ(Get_Nad_Name(), "Deutschland");
}

}  // namespace
