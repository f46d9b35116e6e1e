// Option buffers of the RC design: look-ups across the standards' layouts and the encodings
// of the member copy.
#include "standards/option_buffers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// A buffer whose every slot holds its own index + 0.5, so a look-up shows which slot it read.
struct Filled {
  BemessungsoptionenPuffer p;
  Filled() {
    for (int i = 0; i < BEMOPT_WERTE_ANZAHL; ++i) p.werte[i] = float(i) + 0.5f;
    for (int i = 0; i < BEMOPT_SCHALTER_ANZAHL; ++i) p.schalter[i] = 1000 + i;
  }
};

TEST(OptionKeyTables, CountsMatchTheirRowsAndNoRowIsEmpty) {
  // The tables hold exactly the rows they list: a row that is not listed must not exist as a
  // zero row, or option 0 would read slot 0 of the other layouts.
  EXPECT_EQ(Get_Bemessungsoption_Wert_Schluessel().size(), 57u);
  EXPECT_EQ(Get_Bemessungsoption_Schalter_Schluessel().size(), 25u);
  EXPECT_EQ(Get_Bemessungsoption_Zusatzwert_Schluessel().size(), 35u);
  struct { std::span<const OptionSchluessel> t; int size; } tables[] = {
      {Get_Bemessungsoption_Wert_Schluessel(), BEMOPT_WERTE_ANZAHL},
      {Get_Bemessungsoption_Schalter_Schluessel(), BEMOPT_SCHALTER_ANZAHL},
      {Get_Bemessungsoption_Zusatzwert_Schluessel(), BEMOPT_WERTE_ANZAHL}};
  for (auto& tab : tables) {
    std::set<int> keys, din, ec;
    bool din_ended = false;
    for (const OptionSchluessel& r : tab.t) {
      EXPECT_GT(r.key, 0);
      EXPECT_TRUE(keys.insert(r.key).second) << "duplicate key " << r.key;
      EXPECT_LT(r.key, tab.size);
      if (r.din1045 >= 0) {
        EXPECT_TRUE(din.insert(r.din1045).second) << r.key;
        EXPECT_LT(r.din1045, tab.size);
        EXPECT_FALSE(din_ended) << "DIN 1045 (7.88) counterparts stand in the leading rows only: " << r.key;
      } else if (r.key != 23 && r.key != 33) {
        din_ended = true;  // rows 23 (value) and 33 (switch) have none inside the leading block
      }
      if (r.eurocode >= 0) {
        EXPECT_TRUE(ec.insert(r.eurocode).second) << r.key;
        EXPECT_LT(r.eurocode, tab.size);
      }
    }
  }
  Filled f;
  for (int norm : {0, 3, 4, 21}) {
    EXPECT_EQ(Get_Bemessungsoption_Wert(f.p.werte, norm, 0), 0.0) << norm;
    EXPECT_EQ(Get_Bemessungsoption_Schalter(f.p.schalter, norm, 0), 0) << norm;
    EXPECT_EQ(Get_Bemessungsoption_Zusatzwert(f.p.werte, norm, 0), 0.0) << norm;
  }
}

TEST(OptionLookups, ValuesByNormCode) {
  Filled f;
  const float* w = f.p.werte;
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 1, 20), 20.5);  // DIN 1045-1: direct
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 2, 216), 216.5);
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 0, 20), 17.5);  // DIN 1045 (7.88) layout
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 4, 20), 122.5);  // Eurocode layout
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 21, 136), 137.5);
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 0, 23), 0.0);   // no counterpart
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 0, 118), 0.0);
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 4, 118), 0.0);
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 3, 20), 0.0);   // ÖNORM: no layout
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 4, 24), 0.0);   // key not in the table
  // Constants.
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 4, 39), double(-1.1f));
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 21, 39), double(-1.1f));
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 0, 55), 2200.0);
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 0, 87), 1.0);
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 0, 39), 33.5);
  // Outside the buffer or without one: 0.
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 1, 250), 0.0);
  EXPECT_EQ(Get_Bemessungsoption_Wert(w, 1, -1), 0.0);
  EXPECT_EQ(Get_Bemessungsoption_Wert(nullptr, 4, 20), 0.0);
}

TEST(OptionLookups, SwitchesAndAdditionalValues) {
  Filled f;
  const int* s = f.p.schalter;
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 1, 35), 1035);
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 0, 35), 1024);
  for (int norm : {3, 4, 21}) EXPECT_EQ(Get_Bemessungsoption_Schalter(s, norm, 35), -1) << norm;
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 3, 27), 0);
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 4, 27), 1046);
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 0, 79), 1078);
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 4, 85), 1086);
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 4, 77), 0);
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 0, 42), 0);
  EXPECT_EQ(Get_Bemessungsoption_Schalter(s, 1, 100), 0);
  EXPECT_EQ(Get_Bemessungsoption_Schalter(nullptr, 0, 27), 0);
  const float* w = f.p.werte;
  EXPECT_EQ(Get_Bemessungsoption_Zusatzwert(w, 2, 54), 54.5);
  EXPECT_EQ(Get_Bemessungsoption_Zusatzwert(w, 0, 54), 53.5);
  EXPECT_EQ(Get_Bemessungsoption_Zusatzwert(w, 4, 54), 82.5);
  EXPECT_EQ(Get_Bemessungsoption_Zusatzwert(w, 21, 88), 89.5);
  EXPECT_EQ(Get_Bemessungsoption_Zusatzwert(w, 0, 27), 0.0);
  EXPECT_EQ(Get_Bemessungsoption_Zusatzwert(w, 3, 54), 0.0);
}

TEST(OptionBuffers, ClearAndEncodings) {
  Filled f;
  Clear_Bemessungsoptionen(&f.p);
  for (float v : f.p.werte) EXPECT_EQ(v, 0.0f);
  for (int v : f.p.schalter) EXPECT_EQ(v, 0);
  Clear_Bemessungsoptionen(nullptr);
  // The readers truncate: an int option comes back, negative ones included.
  for (int v = -300; v <= 300; ++v) EXPECT_EQ(int(Encode_Option_Int(v)), v) << v;
  // A switched option: value + 1.1 when on (reader: trunc - 1), 0.1 when off (reader: -1).
  EXPECT_EQ(int(Encode_Option_Wenn(1, 3.0)) - 1, 3);
  EXPECT_EQ(int(Encode_Option_Wenn(1, 0.0)) - 1, 0);
  EXPECT_EQ(int(Encode_Option_Wenn(0, 3.0)) - 1, -1);
  // An option marked "not given": -1.1 (reader: -1); otherwise value + 0.1.
  EXPECT_EQ(int(Encode_Option_Ausser(1, 5.0)), -1);
  EXPECT_EQ(int(Encode_Option_Ausser(0, 5.0)), 5);
  EXPECT_FLOAT_EQ(Encode_Option_Ausser(0, 2.5), 2.6f);
}

// The strut angle's slot carries the angle as the option page stores it: 0.1° or more is a given
// angle (also when the simplified box was left ticked: the page shows it only while "minimiert"
// is on), below that the design chooses it, simplified when the box is ticked. An empty slot
// (0) reads as chosen by the design.
TEST(OptionBuffers, StrutAngleSlotKeepsTheGivenAngle) {
  struct Fall {
    int vereinfacht;
    double winkel, theta;
    int vereinfacht_gelesen;
  };
  const Fall faelle[] = {
      {0, 40.0, 40.0, 0}, {1, 40.0, 40.0, 0},   {0, 38.25, 38.25, 0}, {0, 0.1, 0.1, 0},
      {1, 0.0, 0.0, 1},   {1, 0.05, 0.0, 1},    {0, 0.0, 0.0, 0},     {0, 0.09, 0.0, 0},
      {0, 89.99, 89.99, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.vereinfacht) + " " + std::to_string(f.winkel));
    const Strebenwinkel_Option o = Decode_Strebenwinkel(Encode_Strebenwinkel(f.vereinfacht, f.winkel));
    EXPECT_DOUBLE_EQ(o.theta, f.theta);
    EXPECT_EQ(o.vereinfacht, f.vereinfacht_gelesen);
  }
  const Strebenwinkel_Option leer = Decode_Strebenwinkel(0.0);
  EXPECT_EQ(leer.theta, 0.0);
  EXPECT_EQ(leer.vereinfacht, 0);
}

// The named slots of DIN 1045 (7.88) are the counterparts that the value look-up gives for the
// option of the same meaning (key table: 20→17, 21→18, 22→19, 35→25, 36→26, 38→32, 39→33,
// 40→34, 60-63→49-52, 59→53, 56→54, 100→99, 103→102, 117→116), and every named option of the
// newer standards is a key of that table: a name with a wrong number breaks a pair.
TEST(OptionKeyTables, NamedIndicesAgreeWithTheKeys) {
  const struct { int key, d88; } pairs[] = {
      {BEMOPT_SCHUBBEMESSUNG, BEMOPT_D88_SCHUBBEMESSUNG}, {BEMOPT_RISSNACHWEIS, BEMOPT_D88_RISSNACHWEIS},
      {BEMOPT_ERMUEDUNG, BEMOPT_D88_SCHWINGBREITE},        {BEMOPT_BETON_POS, BEMOPT_D88_BETON_POS},
      {BEMOPT_STAHL_POS, BEMOPT_D88_STAHL_POS},            {BEMOPT_MINDESTBEW, BEMOPT_D88_MINDESTBEW},
      {BEMOPT_EXPOSITIONSKLASSE, BEMOPT_D88_UMWELTBEDINGUNG}, {BEMOPT_RISS_OPTION, BEMOPT_D88_RISS_OPTION},
      {BEMOPT_DS_1, BEMOPT_D88_DS_1}, {BEMOPT_DS_2, BEMOPT_D88_DS_2}, {BEMOPT_DS_3, BEMOPT_D88_DS_3},
      {BEMOPT_DS_4, BEMOPT_D88_DS_4}, {BEMOPT_WK, BEMOPT_D88_WK}, {BEMOPT_DSIGMA_RSK, BEMOPT_D88_SCHWINGBREITE_WERT},
      {BEMOPT_ERSTRISS_ZWANG, BEMOPT_D88_ERSTRISS_ZWANG}, {BEMOPT_KZT, BEMOPT_D88_KZT},
      {BEMOPT_RISSBREITE_LAST, BEMOPT_D88_RISSBREITE_LAST},
  };
  Filled f;
  for (const auto& r : pairs)
    EXPECT_FLOAT_EQ(Get_Bemessungsoption_Wert(f.p.werte, 0, r.key), float(r.d88) + 0.5f) << r.key;
  std::set<int> keys;
  for (const OptionSchluessel& k : Get_Bemessungsoption_Wert_Schluessel()) keys.insert(k.key);
  const int named[] = {BEMOPT_SCHUBBEMESSUNG, BEMOPT_SPANNUNGSNACHWEIS, BEMOPT_BUEGEL_POS, BEMOPT_ROHDICHTE,
                       BEMOPT_ZUL_SIGMA_C, BEMOPT_ZUL_SIGMA_S, BEMOPT_FCK, BEMOPT_ALPHA, BEMOPT_EPS_C2,
                       BEMOPT_EPS_C2U, BEMOPT_N, BEMOPT_FYK, BEMOPT_FTK, BEMOPT_EPS_SU, BEMOPT_ES,
                       BEMOPT_STAHL2_FYK, BEMOPT_STAHL2_FTK, BEMOPT_STAHL2_EPS_SU, BEMOPT_STAHL2_ES,
                       BEMOPT_SCHUB_OPTION, BEMOPT_ECM, BEMOPT_SCHUBBEW_VERMEIDEN, BEMOPT_TORSION_WANDDICKE,
                       BEMOPT_WIRKSAMKEIT, BEMOPT_BUEGELWINKEL, BEMOPT_BRAND_OPTION, BEMOPT_VERBUND,
                       BEMOPT_KRIECHEN, BEMOPT_RISSBREITE_DAUER, BEMOPT_KZT0, BEMOPT_FUGENBREITE, BEMOPT_C_VD,
                       BEMOPT_STREBENWINKEL, BEMOPT_DSIGMA_RSKV, BEMOPT_PHI, BEMOPT_EPS_CS, BEMOPT_FCTM};
  for (int k : named) EXPECT_TRUE(keys.count(k)) << k;
  std::set<int> schalter;
  for (const OptionSchluessel& k : Get_Bemessungsoption_Schalter_Schluessel()) schalter.insert(k.key);
  for (int k : {BEMOPT_SCHALTER_BETON_POS, BEMOPT_SCHALTER_STAHL_POS, BEMOPT_SCHALTER_BUEGEL_POS,
                BEMOPT_SCHALTER_SCHUBBEMESSUNG, BEMOPT_SCHALTER_RISSNACHWEIS, BEMOPT_SCHALTER_ERMUEDUNG,
                BEMOPT_SCHALTER_SPANNUNGSNACHWEIS, BEMOPT_SCHALTER_BRAND_OPTION})
    EXPECT_TRUE(schalter.count(k)) << k;
}

}  // namespace
