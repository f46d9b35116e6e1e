// The load images of the wall: own weight, permanent and variable earth-pressure bands (shifted
// by the height above the ground, cut at the wall head), wall-head loads with their action
// types, the snow flag, the refusal of loads the images cannot carry, and the resultants of the
// images against the earth pressure of the same soil profile and against the beam's reactions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "text/cp850.h"
#include "earth/component_method.h"
#include "earth/pressure_components.h"
#include "earth/pressure_merge.h"
#include "earth/soil_profile.h"
#include "earth/surcharge_pressure.h"
#include "earth/water_pressure.h"
#include "earth/working_profile.h"
#include "wall_run_fixture.h"
#include "wallcalc/wall_run.h"

namespace {

using wall_test::Row;
using wall_test::WallRun;

class LoadImages : public WallRun {
 protected:
  char fehler[200] = {};
  int Build(int reduziert = 0) {
    Attach_Rows();
    const int ok = Build_Load_Images(&wall, reduziert, fehler, sizeof fehler);
    Detach_Rows();
    return ok;
  }
  const Lastbild& Image(const char* name) {
    for (int i = 0; i < Wand_Lastbilder.anzahl; ++i)
      if (std::strcmp(Wand_Lastbilder.bilder[i].name, name) == 0) return Wand_Lastbilder.bilder[i];
    ADD_FAILURE() << "no image " << name;
    static const Lastbild none{};
    return none;
  }
  // Area of the transverse ordinates of every earth image, kN/m.
  static double Images_Resultant() {
    double sum = 0.0;
    for (int i = 0; i < Wand_Lastbilder.anzahl; ++i) {
      const Lastbild& b = Wand_Lastbilder.bilder[i];
      if (b.erddruck) sum += 0.5 * (b.anfang[1] + b.ende[1]) * (b.xe - b.xa);
    }
    return sum;
  }
};

TEST_F(LoadImages, OrderCountAndActionsOfEveryKind) {
  // Own weight, two permanent bands, one variable band, two wall-head loads: six images in
  // this order.
  wall.Wichte = 25.0;
  wall.EigengewichtArt = 0;  // design load
  wall.Freihoehe = 0.5;
  staendig = {Row(0.0, 1.0, 0.0, 5.0, 0.0, 1.0), Row(1.0, 2.5, 5.0, 12.0, 1.0, 2.0)};
  veraenderlich = {Row(0.0, 2.5, 2.0, 2.0)};
  wall.Lasten.WandlastAnzahl = 2;
  wall.Lasten.Wandlast[0] = ::Wandlast{"Decke", 4.0, 50.0, 2.0, 2, 0};
  wall.Lasten.Wandlast[1] = ::Wandlast{"Nutzlast", 0.0, 20.0, 0.0, 3, 1};
  ASSERT_EQ(Build(), 1) << fehler;
  ASSERT_EQ(Wand_Lastbilder.anzahl, 6);
  const char* names[6] = {"Wandgewicht", "st.Erdlast 1", "st.Erdlast 2", "v.Erdlast 1", "Wandlast 1", "Wandlast 2"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(Wand_Lastbilder.bilder[i].name, names[i]);

  const Lastbild& g = Image("Wandgewicht");
  EXPECT_EQ(g.art, LASTBILD_LINIE);
  EXPECT_EQ(g.axial, 1);
  EXPECT_DOUBLE_EQ(g.xe, 3.0);
  EXPECT_DOUBLE_EQ(g.anfang[0], 25.0);
  EXPECT_DOUBLE_EQ(g.ende[0], 25.0);
  EXPECT_EQ(g.typ, LASTBILD_STAENDIG);
  EXPECT_EQ(g.design, 1);

  // Band depths below ground + a = 0.5 m: 0.5..1.5 and 1.5..3.0; e_v is the axial, e_h the
  // transverse ordinate.
  const Lastbild& e1 = Image("st.Erdlast 1");
  EXPECT_EQ(e1.erddruck, 1);
  EXPECT_EQ(e1.axial, 0);
  EXPECT_DOUBLE_EQ(e1.xa, 0.5);
  EXPECT_DOUBLE_EQ(e1.xe, 1.5);
  EXPECT_DOUBLE_EQ(e1.anfang[1], 0.0);
  EXPECT_DOUBLE_EQ(e1.ende[1], 5.0);
  EXPECT_DOUBLE_EQ(e1.ende[0], 1.0);
  EXPECT_EQ(e1.typ, LASTBILD_STAENDIG);
  EXPECT_EQ(e1.subtyp, 0);
  EXPECT_EQ(e1.design, 0);  // earth pressure as a permanent load (ErddruckArt 2)
  const Lastbild& v1 = Image("v.Erdlast 1");
  EXPECT_EQ(v1.typ, LASTBILD_VERAENDERLICH);
  EXPECT_EQ(v1.subtyp, 11);
  EXPECT_EQ(v1.design, 0);

  // Wall-head loads at the head: N = V, H → −H, M → −M.
  const Lastbild& w1 = Image("Wandlast 1");
  EXPECT_EQ(w1.art, LASTBILD_PUNKT);
  EXPECT_DOUBLE_EQ(w1.xa, 0.0);
  EXPECT_DOUBLE_EQ(w1.anfang[0], 50.0);
  EXPECT_DOUBLE_EQ(w1.anfang[1], -4.0);
  EXPECT_DOUBLE_EQ(w1.moment, -2.0);
  EXPECT_EQ(w1.typ, LASTBILD_STAENDIG);
  EXPECT_EQ(w1.design, 0);
  const Lastbild& w2 = Image("Wandlast 2");
  EXPECT_EQ(w2.typ, LASTBILD_VERAENDERLICH);
  EXPECT_EQ(w2.subtyp, 2);  // "C/D" → "Versammlungs-,Verkaufsräume"
}

TEST_F(LoadImages, EarthPressureAsDesignLoadMakesEveryEarthImagePermanentDesign) {
  wall.Parameter.ErddruckArt = 0;
  staendig = {Row(0.0, 3.0, 0.0, 10.0)};
  veraenderlich = {Row(0.0, 3.0, 2.0, 2.0)};
  ASSERT_EQ(Build(), 1);
  for (const char* name : {"st.Erdlast 1", "v.Erdlast 1"}) {
    EXPECT_EQ(Image(name).typ, LASTBILD_STAENDIG) << name;
    EXPECT_EQ(Image(name).subtyp, 0) << name;
    EXPECT_EQ(Image(name).design, 1) << name;
  }
}

TEST_F(LoadImages, BandsAboveTheWallHeadAreCutOrEmptied) {
  // The wall head 0.2 m below the ground (a = −0.2): a band from the ground to 1.0 m starts above
  // the head and is cut there with its ordinates at ground depth 0.2 m: e_h = 10 · 0.2 = 2.0,
  // e_v = 1 + (3 − 1) · 0.2 = 1.4. A band ending above the head carries nothing.
  wall.Freihoehe = -0.2;
  staendig = {Row(0.0, 0.1, 0.0, 1.0), Row(0.0, 1.0, 0.0, 10.0, 1.0, 3.0)};
  ASSERT_EQ(Build(), 1);
  const Lastbild& above = Image("st.Erdlast 1");
  EXPECT_DOUBLE_EQ(above.xa, 0.0);
  EXPECT_DOUBLE_EQ(above.xe, 0.0);
  EXPECT_DOUBLE_EQ(above.anfang[1], 0.0);
  EXPECT_DOUBLE_EQ(above.ende[1], 0.0);
  const Lastbild& cut = Image("st.Erdlast 2");
  EXPECT_DOUBLE_EQ(cut.xa, 0.0);
  EXPECT_NEAR(cut.xe, 0.8, 1e-12);
  EXPECT_NEAR(cut.anfang[1], 2.0, 1e-12);
  EXPECT_NEAR(cut.anfang[0], 1.4, 1e-12);
  EXPECT_DOUBLE_EQ(cut.ende[1], 10.0);
}

TEST_F(LoadImages, WallWithoutSoilAndWeightHasOnlyItsWallHeadLoads) {
  wall.Lasten.WandlastAnzahl = 1;
  wall.Lasten.Wandlast[0] = ::Wandlast{"Decke", 0.0, 30.0, 0.0, 0, 0};
  ASSERT_EQ(Build(), 1);
  ASSERT_EQ(Wand_Lastbilder.anzahl, 1);
  EXPECT_EQ(Wand_Lastbilder.bilder[0].design, 1);  // kind 0 "design"
  wall.Lasten.WandlastAnzahl = 0;
  ASSERT_EQ(Build(), 1);
  EXPECT_EQ(Wand_Lastbilder.anzahl, 0);
  EXPECT_EQ(Wand_Lastbilder.bilder, nullptr);
}

// Above a facing's step the loads act on the thinner upper wall's own axis (a wall-head load
// without an offset moment), and each image that puts axial force on the upper wall carries the
// couple of that force where the axis steps, N_o · (d − d_v)/2, as a point load of its own load
// case. d = 36.5 cm, d_v = 11.5 cm, the step 1.2 m below the head (h = 3 m, h_v = 1.8 m): the axes
// lie (36.5 − 11.5)/2 = 12.5 cm apart.
//   head load V = 50 kN/m, M = 2 kNm/m: moment −2 (the sign of the head's moment); 50 · 0.125 =
//   6.25 kNm/m;
//   own weight γ = 20 kN/m³: 20 · 0.115 · 1.2 = 2.76 kN/m on the upper wall, 0.345 kNm/m;
//   permanent band 0 – 1.5 m, e_v = 0 → 1.5 kN/m²: ∫ over 0 – 1.2 m = 1.2²/2 = 0.72 kN/m, 0.09;
//   permanent band 1.5 – 3 m: below the step, none;
//   variable band 0.6 – 1.8 m, e_v = 2 kN/m²: its part above the step 2 · 0.6 = 1.2 kN/m, 0.15.
TEST_F(LoadImages, UpperWallAboveAFacingCarriesItsAxialForceToTheStep) {
  wall.Material = KW_MAUERWERK;
  wall.Wanddicke = 36.5;
  wall.VerblenderDicke = 11.5;
  wall.VerblenderHoehe = 1.8;
  wall.Wichte = 20.0;
  wall.Lasten.WandlastAnzahl = 1;
  wall.Lasten.Wandlast[0] = ::Wandlast{"Decke", 0.0, 50.0, 2.0, 2, 0};
  staendig = {Row(0.0, 1.5, 0.0, 6.0, 0.0, 1.5), Row(1.5, 3.0, 6.0, 12.0, 1.5, 3.0)};
  veraenderlich = {Row(0.6, 1.8, 5.0, 5.0, 2.0, 2.0)};
  struct Expect {
    const char* name;
    double versatz;
  };
  const Expect expect[] = {{"Wandlast 1", 6.25},
                           {"Wandgewicht", 0.345},
                           {"st.Erdlast 1", 0.09},
                           {"st.Erdlast 2", 0.0},
                           {"v.Erdlast 1", 0.15}};
  for (const int reduziert : {0, 1}) {
    SCOPED_TRACE(reduziert ? "with the facing" : "without");
    ASSERT_EQ(Build(reduziert), 1) << fehler;
    EXPECT_DOUBLE_EQ(Image("Wandlast 1").moment, -2.0);
    for (const Expect& e : expect) {
      EXPECT_NEAR(Image(e.name).versatz_moment, reduziert ? e.versatz : 0.0, 1e-12) << e.name;
      if (reduziert) {
        EXPECT_DOUBLE_EQ(Image(e.name).versatz_tiefe, 1.2) << e.name;
      }
    }
  }

  // Each image's load case holds its load and, where it has one, the couple at the step: a point
  // load at 1.2 m with the moment alone.
  Build_Model(1);
  ASSERT_NE(LcModel_Current, nullptr);
  const auto load_case = [](const char* name) -> const LcLastfall* {
    for (int a = 0; a < Count_LcEinwirkungen(LcModel_Current); ++a) {
      const LcEinwirkung* action = Get_LcEinwirkung(LcModel_Current, a);
      for (int k = 0; k < Count_LcLastfaelle(action); ++k)
        if (std::strcmp(Get_LcLastfall(action, k)->head.name, name) == 0) return Get_LcLastfall(action, k);
    }
    return nullptr;
  };
  EXPECT_EQ(Count_All_Lastfaelle(LcModel_Current), 5);
  for (const Expect& e : expect) {
    SCOPED_TRACE(e.name);
    const LcLastfall* lf = load_case(e.name);
    ASSERT_NE(lf, nullptr);
    ASSERT_EQ(Count_LcLasten(lf), e.versatz != 0.0 ? 2 : 1);
    if (e.versatz == 0.0) continue;
    const auto* paar = static_cast<const WallLoadObject*>(Get_LcLast(lf, 1)->type_data);
    EXPECT_EQ(paar->lastart.art, LASTBILD_PUNKT);
    EXPECT_EQ(paar->lastfall, lf);
    EXPECT_DOUBLE_EQ(paar->bild.xa, 1.2);
    EXPECT_DOUBLE_EQ(paar->bild.anfang[0], 0.0);
    EXPECT_DOUBLE_EQ(paar->bild.anfang[1], 0.0);
    EXPECT_NEAR(paar->bild.moment, e.versatz, 1e-12);
  }
}

TEST_F(LoadImages, SnowFlagOnlyForCategoryFourAboveOneThousandMetres) {
  struct Case {
    int kategorie, nn1000, flag;
  };
  for (const Case& c : {Case{4, 1, 1}, Case{5, 1, 0}, Case{4, 0, 0}, Case{0, 1, 0}}) {
    Clear_Load_Images_Snow_Flag();
    wall.Lasten.OberhalbNN1000 = c.nn1000;
    wall.Lasten.WandlastAnzahl = 1;
    wall.Lasten.Wandlast[0] = ::Wandlast{"Schnee", 0.0, 5.0, 0.0, 3, c.kategorie};
    ASSERT_EQ(Build(), 1) << fehler;
    EXPECT_EQ(Load_Images_Snow_Flag(), c.flag) << c.kategorie << " " << c.nn1000;
    EXPECT_EQ(Image("Wandlast 1").subtyp, c.kategorie == 0 ? 1 : 7);
  }
}

// Every wall-head load a file can hold either becomes an image whose action the load model has
// (permanent, accidental, earthquake of any category; variable of the categories with an
// action of their own) or is refused with a message naming the load: unknown kinds and
// categories, and variable roof, wind, temperature and settlement loads, which the wall's load
// model has no action for. Surcharges of a kind neither earth-pressure total takes are refused.
TEST_F(LoadImages, LoadsWithoutAnActionAreRefusedWithAMessage) {
  struct Case {
    int art, kategorie;
    bool ok;
    const char* text;  // part of the message
  };
  const Case cases[] = {
      {2, 11, true, ""},   // permanent: the category does not count
      {4, 13, true, ""},   // accidental
      {5, 0, true, ""},    // earthquake
      {1, 0, true, ""},    // the separator entry maps to permanent
      {3, 0, true, ""},    {3, 1, true, ""},  {3, 2, true, ""},  {3, 3, true, ""}, {3, 4, true, ""},
      {3, 5, true, ""},    {3, 6, true, ""},  {3, 7, true, ""},  {3, 8, true, ""},
      {3, 9, false, "Dachlasten"},  {3, 10, false, "Dachlasten"}, {3, 11, false, "Windlasten"},
      {3, 12, false, "Temperatur"}, {3, 13, false, "Baugrundsetzungen"}, {3, 14, false, "Baugrundsetzungen"},
      {3, 15, false, "Kategorie 15"}, {3, -1, false, "Kategorie -1"},
      {6, 0, false, "Lastart 6"},    {-1, 0, false, "Lastart -1"},
  };
  for (const Case& c : cases) {
    wall.Lasten.WandlastAnzahl = 2;
    wall.Lasten.Wandlast[0] = ::Wandlast{"Decke", 0.0, 30.0, 0.0, 2, 0};
    wall.Lasten.Wandlast[1] = ::Wandlast{"X", 1.0, 10.0, 0.0, c.art, c.kategorie};
    const int ok = Build();
    EXPECT_EQ(ok == 1, c.ok) << c.art << " " << c.kategorie;
    if (c.ok) {
      EXPECT_EQ(Wand_Lastbilder.anzahl, 2);
      EXPECT_STREQ(fehler, "");
    } else {
      EXPECT_EQ(Wand_Lastbilder.anzahl, 0) << "nothing half-built";
      EXPECT_NE(std::string(fehler).find("Wandlast 2"), std::string::npos) << fehler;
      EXPECT_NE(std::string(fehler).find(c.text), std::string::npos)
          << c.art << " " << c.kategorie << ": " << fehler;
    }
  }
  wall.Lasten.WandlastAnzahl = 0;
  struct Surcharge {
    int art;
    bool ok;
  };
  for (const Surcharge& s : {Surcharge{0, true}, Surcharge{2, true}, Surcharge{3, true}, Surcharge{1, false},
                             Surcharge{4, false}, Surcharge{-1, false}}) {
    wall.Lasten.AuflastAnzahl = 1;
    wall.Lasten.AuflastArt[0] = s.art;
    wall.Lasten.AuflastWert[0] = 10.0;
    EXPECT_EQ(Build() == 1, s.ok) << s.art;
    if (!s.ok) {
      EXPECT_NE(std::string(fehler).find("Auflast 1"), std::string::npos) << fehler;
      // The message goes to the CP850 error list: "ü" is its byte 0x81, no UTF-8 bytes.
      EXPECT_NE(std::string(fehler).find("wird nicht unterstützt"_cp), std::string::npos) << fehler;
      EXPECT_EQ(std::string(fehler).find("\xC3"), std::string::npos) << fehler;
    }
  }
  // Counts beyond the record's arrays are refused before anything is read.
  wall.Lasten.AuflastAnzahl = 6;
  EXPECT_EQ(Build(), 0);
  wall.Lasten.AuflastAnzahl = 0;
  wall.Lasten.WandlastAnzahl = 11;
  EXPECT_EQ(Build(), 0);
}

TEST_F(LoadImages, WallLoadsNeedTheWallsLoadTypes) {
  // Without the wall's load types registered the analysis would never see the load: refused.
  LcModel* m = Create_LcModel();
  LcModel_Current = m;
  LcEinwirkung* a = Add_LcEinwirkung(m, 0, 1, 0, 1, 1, "st\x84ndig", 0, nullptr);
  LcLastfall* lf = Add_LcLastfall(a, 98, 101, 1, "st.Erdlast 1", 0, nullptr, nullptr);
  Lastbild b{};
  b.art = LASTBILD_LINIE;
  Reset_Type_Factories();
  EXPECT_EQ(Add_Wall_Line_Load(lf, &b), nullptr);
  EXPECT_EQ(Count_LcLasten(lf), 0);
  Set_LcType_Defaults(&wall_test::WALL_TYPES);
  WallLoadObject* o = Add_Wall_Line_Load(lf, &b);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Count_LcLasten(lf), 1);
  EXPECT_EQ(o->last->type_data, o);
  EXPECT_EQ(o->lastfall, lf);
  EXPECT_EQ(o->lastart.art, 2);
}

// A wall 3 m high, head at the ground, one layer φ′ = 30°, δ = 20°, γ = 18, γ′ = 10, ground water
// at 2 m, a permanent surcharge of 10 kN/m² from the wall to infinity; fully active:
//   K_agh = 0.279384 (Coulomb, see the beam test), K_aph = K_agh (vertical wall, level ground)
//   soil:  e_h(2) = 36 · K = 10.0578, e_h(3) = 46 · K = 12.8516 → E = 10.0578 + 11.4547 = 21.5125
//   surcharge: e = 10 · K = 2.7938 over 3 m → 8.3815;  water: 10 at 3 m → 5.0
//   total E_h = 34.8940 kN/m
// The images of the merged permanent total carry exactly this resultant, and the beam's head and
// foot reactions together carry it too.
TEST_F(LoadImages, ResultantOfTheImagesEqualsTheEarthPressureOfTheProfile) {
  Reset_Erddruck_Verfahren();
  Set_Erddruck_Verfahren2021();
  Bodenprofil p{};
  ErddruckParameter par{};
  Init_Bodenprofil(&p, 2, 1, 1, nullptr);
  Init_ErddruckParameter(&par, nullptr);
  p.aktivanteil = 1.0;
  p.mindesterddruck = 0.0;
  p.wasserstand = 2.0;
  p.schichten[0].dicke = 3.0;
  p.schichten[0].phi = 30.0;
  p.schichten[0].gamma = 18.0;
  p.schichten[0].gamma_unter_wasser = 10.0;
  p.schichten[0].delta = 20.0;
  p.lasten[0].anfang = 0.0;
  p.lasten[0].ende = -1.0;
  p.lasten[0].intensitaet = 10.0;
  par.oben = 0.0;
  par.fuss = 3.0;
  ErddruckBand* boden = nullptr;
  const int nb = Calc_Erddruck_Anteile(1, 0, &p, &par, nullptr, nullptr, &boden);
  ASSERT_GE(nb, 1);
  ErddruckBand* rows = nullptr;
  int n = Append_ErddruckBaender(0, &rows, nb, boden);
  for (int i = 0; i < 2; ++i) {
    ErddruckBand* last = nullptr;
    const int k = Calc_Erddruck_Auflast(1, i, &p, &par, &last);
    n = Append_ErddruckBaender(n, &rows, k, last);
    Free_ErddruckBaender(k, &last);
  }
  ErddruckBand* wasser = nullptr;
  const int nw = Calc_Wasserdruck(&p, &par, p.wasserstand, 100.0, 10.0, 0.0, &wasser);
  n = Append_ErddruckBaender(n, &rows, nw, wasser);
  Free_ErddruckBaender(nw, &wasser);
  n = Merge_ErddruckBaender(0, &p, &par, n, &rows);
  ASSERT_GE(n, 1);
  double E_h = 0.0;
  Calc_Erddruckkraefte(&E_h, nullptr, nullptr, nullptr, n, rows);
  EXPECT_NEAR(E_h, 34.8940, 0.002);

  staendig.assign(rows, rows + n);
  Build_Model();
  EXPECT_EQ(Wand_Lastbilder.anzahl, n);
  EXPECT_NEAR(Images_Resultant(), E_h, 1e-9);
  Beam(0.0, 0.0);
  ASSERT_EQ(Run_Wall_Beam(Kellerwand_Lauf().Wand_Balken), 0);
  EXPECT_NEAR(Kellerwand_Lauf().Wand_Balken.lager[0] + Kellerwand_Lauf().Wand_Balken.lager[3], E_h, 1e-6);

  staendig.clear();
  Free_ErddruckBaender(n, &rows);
  Free_Bodenprofil(&p);
  Reset_ErddruckAnteile();
  Reset_Erddruck_Verfahren();
  Release_Erddruck_Arbeitsbereich();
}

}  // namespace
