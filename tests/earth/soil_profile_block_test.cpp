// Text block of the soil profile: write -> read -> write identity with every kind of item,
// the defaults of older blocks (one hand-written block per version gate, tokens in the order of
// the block layout), damaged blocks (a missing item line, every truncation, bad counts) that
// must never read as success, failed writes, hooks, and the slope-foot point.
#include "earth/soil_profile_block.h"

#include <gtest/gtest.h>
#include "earth/reset_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/record_test_files.h"
#include "base/versioned_record.h"
#include "qwt/message_log.h"

namespace {

using record_test::TextFile;

// A profile and its parameter block, released with the object.
struct BlockProfil {
  Bodenprofil p;
  ErddruckParameter e;
  BlockProfil(int n_lasten = 0, int n_boeschungen = 0, int n_schichten = 0) {
    Init_Bodenprofil(&p, n_lasten, n_boeschungen, n_schichten, nullptr);
    Init_ErddruckParameter(&e, nullptr);
  }
  ~BlockProfil() { Free_Bodenprofil(&p); }
  BlockProfil(const BlockProfil&) = delete;
  BlockProfil& operator=(const BlockProfil&) = delete;
};

std::string Write(const BlockProfil& x) {
  TextFile t;
  EXPECT_EQ(Write_Bodenprofil(t.f, &x.p, &x.e), 0);
  return t.Bytes();
}

int Read(const std::string& text, BlockProfil& x, const BodenprofilHooks* hooks = nullptr) {
  TextFile t(text);
  return Read_Bodenprofil(t.f, &x.p, &x.e, hooks);
}

// A wall's profile with surcharges of every kind, a slope, two layers and ground water
// between them, and every setting away from its default.
void Fill_Full(BlockProfil& x) {
  Bodenprofil& p = x.p;
  p.din4085_ausgabe = 1;
  Bodenlast* l = p.lasten;
  // Strip load on the surface, bounded, with a horizontal force.
  l[0].anfang = 0.5; l[0].ende = 2.0; l[0].laenge = 4.0; l[0].intensitaet = 10.0;
  l[0].horizontalkraft = 2.5; l[0].verteilung = 1; l[0].verteilung_behalten = 0;
  // Unbounded surface load.
  l[1].anfang = 0.0; l[1].intensitaet = 5.0;
  // Foundation load at depth with sloping base, shape 4 with its factors.
  l[2].art = -1; l[2].tiefe = 0.8; l[2].tiefe_nah = 0.1; l[2].tiefe_fern = 0.3;
  l[2].anfang = 1.0; l[2].ende = 1.6; l[2].intensitaet = 150.0; l[2].verteilung = 4;
  l[2].form_faktor[0] = 0.25; l[2].form_faktor[1] = 1.75; l[2].beiwert_verfahren = 2;
  // Load standing on slope segment 1, inclined surface.
  l[3].art = 1; l[3].neigung = 26.5; l[3].intensitaet = 3.25; l[3].ganzzahl17 = 12;
  l[3].ausbreitungswinkel = 30.0;
  Boeschungsabschnitt& b = p.boeschungen[0];
  b.berme = 1.5; b.breite = 4.0; b.hoehe = 2.0; b.winkel = 26.565; b.gamma = 19.0;
  p.ueberdeckung_passiv = 1; p.ueberdeckung_dicke = 0.4; p.ueberdeckung_gamma = 18.0;
  Bodenschicht* s = p.schichten;
  s[0].dicke = 1.8; s[0].phi = 32.5; s[0].gamma = 19.0; s[0].gamma_unter_wasser = 11.0;
  s[0].delta = 20.0; s[0].alpha = 2.0; s[0].teilschichten = 3;
  s[1].dicke = 100.0; s[1].phi = 27.5; s[1].kohaesion = 5.0; s[1].delta_p_regel = 1;
  s[1].delta_p_grenze = 25.0; s[1].delta_p_abstand = 2.5; s[1].Kagh_vorgabe = 0.35;
  s[1].K0h_vorgabe = 0.55; s[1].Kch_vorgabe = 1.1;
  p.z_oben = 0.0; p.alpha_oben = 1.0; p.wasserstand = 2.5; p.gleitflaechen_modus = 1;
  p.aktivanteil = 0.5; p.ruhedruck_begrenzung = 0; p.kohaesion_passiv = 0.0;
  p.kohaesion_aktiv = 0.5; p.mindesterddruck = 0.0; p.verdichtungserddruck = 25.0;
  p.verdichtung_z2 = 1.2; p.mindest_faktor = 1.1; p.phi_grenze_passiv = 35.0;
  p.passiv_verfahren = 2; p.passiv_kohaesion_verfahren = 3; p.lastwert_formel = 1;
  p.lastwert_divisor = 0;
  ErddruckParameter& e = x.e;
  e.oben = -0.5; e.fuss = 3.0; e.zwischenschicht = 2.0; e.zwischenschicht_ausdehnung = 1000.0;
  e.bezugslaenge = 2.0; e.lastwert = 5.0; e.lastwert2 = 6.0;
}

struct BlockTest : earth_test::EarthResetTest {
  void SetUp() override {
    EarthResetTest::SetUp();
    QWT_Clear_Message_Log();
  }
  void TearDown() override { EarthResetTest::TearDown(); }
};

TEST_F(BlockTest, WriteReadWriteIsIdentical) {
  BlockProfil a(4, 1, 2);
  Fill_Full(a);
  const std::string text = Write(a);
  BlockProfil b(10, 1, 2);  // reading replaces whatever the profile held
  ASSERT_EQ(Read(text, b), 0);
  EXPECT_EQ(Write(b), text);
  ASSERT_EQ(b.p.n_lasten, 4);
  ASSERT_EQ(b.p.n_boeschungen, 1);
  ASSERT_EQ(b.p.n_schichten, 2);
  // A few values by name: the layout puts them where the reader takes them from.
  EXPECT_EQ(b.p.lasten[2].art, -1);
  EXPECT_EQ(b.p.lasten[2].form_faktor[1], 1.75);
  EXPECT_EQ(b.p.lasten[3].ganzzahl17, 12);
  EXPECT_EQ(b.p.lasten[0].horizontalkraft, 2.5);
  EXPECT_EQ(b.p.boeschungen[0].hoehe, 2.0);
  EXPECT_EQ(b.p.schichten[1].K0h_vorgabe, 0.55);
  EXPECT_EQ(b.p.schichten[0].teilschichten, 3);
  EXPECT_EQ(b.p.wasserstand, 2.5);
  EXPECT_EQ(b.p.lastwert_divisor, 0);
  EXPECT_EQ(b.e.oben, -0.5);
  EXPECT_EQ(b.e.lastwert2, 6.0);
  // Doubles are stored with " %e ": 2/3 comes back as 0.6666667, and then stays so.
  EXPECT_EQ(b.p.schichten[0].delta_a_faktor, 0.6666667);
  // The layout: version line, edition, the count on the first item's line, a line end after
  // the last item, the overburden in front of the slope count.
  const char* const head =
      " 1.270000  # Datenversionsnummer\n"
      " 1 \n"
      " 4  5.000000e-01  2.000000e+00  4.000000e+00  4.500000e+01  0  0.000000e+00 ";
  EXPECT_EQ(text.compare(0, std::strlen(head), head), 0) << text;
  EXPECT_NE(text.find(" 1  4.000000e-01  1.800000e+01  1  1.500000e+00 "), std::string::npos);
}

TEST_F(BlockTest, EmptyListsAndReadingIntoItself) {
  BlockProfil a(0, 0, 0);
  const std::string text = Write(a);
  // A count of 0 is followed directly by the line end.
  EXPECT_NE(text.find("\n 0 \n"), std::string::npos) << text;
  BlockProfil b(3, 2, 2);
  ASSERT_EQ(Read(text, b), 0);
  EXPECT_EQ(b.p.n_lasten, 0);
  EXPECT_EQ(b.p.lasten, nullptr);
  EXPECT_EQ(b.p.boeschungen, nullptr);
  EXPECT_EQ(b.p.schichten, nullptr);
  EXPECT_EQ(Write(b), text);

  // The wall's own profile read back from its own block.
  BlockProfil c(4, 1, 2);
  Fill_Full(c);
  const std::string voll = Write(c);
  ASSERT_EQ(Read(voll, c), 0);
  EXPECT_EQ(c.p.n_schichten, 2);
  EXPECT_EQ(Write(c), voll);
}

TEST_F(BlockTest, LineEndsAndBlanksDoNotMatter) {
  BlockProfil a(4, 1, 2);
  Fill_Full(a);
  const std::string text = Write(a);
  // The version line with its comment stays as it is; every later blank and line end grows.
  const std::size_t kopf = text.find('\n') + 1;
  std::string locker = text.substr(0, kopf);
  for (char c : text.substr(kopf)) {
    if (c == ' ') locker += "\t \n  ";
    else if (c == '\n') locker += "\r\n\n";
    else locker += c;
  }
  BlockProfil b;
  ASSERT_EQ(Read(locker, b), 0);
  EXPECT_EQ(Write(b), text);
}

// Blocks of every version gate, written by hand in the order of the block layout. Each holds
// one surcharge, one slope segment and one layer; every value differs from its default.
struct VersionBlock {
  double version;
  const char* text;
};
const VersionBlock Version_Blocks[] = {
    {1.0, "1.0  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 3 0.28 0.9\n"
        "0.3 1\n"
        "2.2 1 0.75 0 15 1.1 31 2\n"
        "4.25\n"},
    {1.1, "1.1  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 3 0.28 0.9\n"
        "0.3 1\n"
        "2.2 1 0.75 0 15 1.1 31 2\n"
        "-0.5 4.25\n"},
    {1.11, "1.11  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 3 0.28 0.9\n"
        "0.3 1\n"
        "2.2 1 0.75 0 15 1.1 1.2 31 2\n"
        "-0.5 4.25\n"},
    {1.12, "1.12  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 3 0.28 0.9\n"
        "0.3 1\n"
        "2.2 1 0.75 0 15 1.1 1.2 31 2\n"
        "-0.5 4.25\n"},
    {1.13, "1.13  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 3 0.28 0.9\n"
        "0.3 1\n"
        "2.2 1 0.75 0 15 1.1 1.2 31 2 1\n"
        "-0.5 4.25 5\n"},
    {1.14, "1.14  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 3 0.28 0.9\n"
        "0.3 1\n"
        "2.2 1 0.75 0 15 1.1 1.2 31 2 3 1\n"
        "-0.5 4.25 5\n"},
    {1.15, "1.15  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 3 0.28 0.9\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1\n"
        "-0.5 4.25 5\n"},
    {1.16, "1.16  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 1 3 0.28 0.9\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1\n"
        "-0.5 4.25 5\n"},
    {1.17, "1.17  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 1 3 0.28 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 5 6\n"},
    {1.18, "1.18  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 1 3 0.28 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 5 6\n"},
    {1.19, "1.19  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 1 3 0.28 0.45 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 5 6\n"},
    {1.21, "1.21  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 1 3 0.28 0.45 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 3 1000 5 6\n"},
    {1.22, "1.22  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 0.25 0.75 7\n"
        "1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 1 3 0.28 0.45 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 3 1000 5 6\n"},
    {1.23, "1.23  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 0.25 0.75 7\n"
        "1 0.5 18  1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 1 3 0.28 0.45 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 3 1000 5 6\n"},
    {1.24, "1.24  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 0.25 0.75 7\n"
        "1 0.5 18  1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 1 3 0.28 0.45 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 3 1000 2 5 6\n"},
    {1.25, "1.25  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 0.25 0.75 7\n"
        "1 0.5 18  1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 35 2.5 1 3 0.28 0.45 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 3 1000 2 5 6\n"},
    {1.26, "1.26  # Datenversionsnummer\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 0.25 0.75 7\n"
        "1 0.5 18  1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 35 2.5 1 3 0.28 0.45 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 3 1000 2 5 6\n"},
    {1.27, "1.27  # Datenversionsnummer\n"
        "1\n"
        "1  1.5 4.5 6.5 30 -1 0.8 0.1 0.2 5 12.5 3.5 3 4 0 0.25 0.75 7\n"
        "1 0.5 18  1  2 3 1.5 26.5 17\n"
        "1  2.4 32.5 19.5 11 5 -1 0.5 0.6 35 2.5 1 3 0.28 0.45 0.9 4\n"
        "0.3 1\n"
        "2.2 1 0.75 0 0 0.5 0 15 1.1 1.2 31 2 3 1 0\n"
        "-0.5 4.25 3 1000 2 5 6\n"},
};

// Every field of the blocks above: the version since which it is stored, its default for older
// blocks, and the value the blocks give it.
struct Feld {
  const char* name;
  double seit;
  double vorgabe;
  double wert;
  std::function<double(const BlockProfil&)> get;
};

std::vector<Feld> Felder() {
  auto L = [](double Bodenlast::*m) {
    return [m](const BlockProfil& x) { return x.p.lasten[0].*m; };
  };
  auto Li = [](int32_t Bodenlast::*m) {
    return [m](const BlockProfil& x) { return double(x.p.lasten[0].*m); };
  };
  auto B = [](double Boeschungsabschnitt::*m) {
    return [m](const BlockProfil& x) { return x.p.boeschungen[0].*m; };
  };
  auto S = [](double Bodenschicht::*m) {
    return [m](const BlockProfil& x) { return x.p.schichten[0].*m; };
  };
  auto Si = [](int32_t Bodenschicht::*m) {
    return [m](const BlockProfil& x) { return double(x.p.schichten[0].*m); };
  };
  auto P = [](double Bodenprofil::*m) { return [m](const BlockProfil& x) { return x.p.*m; }; };
  auto Pi = [](int32_t Bodenprofil::*m) { return [m](const BlockProfil& x) { return double(x.p.*m); }; };
  auto E = [](double ErddruckParameter::*m) { return [m](const BlockProfil& x) { return x.e.*m; }; };
  return {
      {"DIN 4085 edition", 1.27, 0, 1, Pi(&Bodenprofil::din4085_ausgabe)},
      {"load start", 0, 0, 1.5, L(&Bodenlast::anfang)},
      {"load end", 0, 0, 4.5, L(&Bodenlast::ende)},
      {"load length", 0, 0, 6.5, L(&Bodenlast::laenge)},
      {"spreading angle", 0, 0, 30, L(&Bodenlast::ausbreitungswinkel)},
      {"load kind", 0, 0, -1, Li(&Bodenlast::art)},
      {"load depth", 0, 0, 0.8, L(&Bodenlast::tiefe)},
      {"near extra depth", 0, 0, 0.1, L(&Bodenlast::tiefe_nah)},
      {"far extra depth", 0, 0, 0.2, L(&Bodenlast::tiefe_fern)},
      {"load surface inclination", 0, 0, 5, L(&Bodenlast::neigung)},
      {"intensity", 0, 0, 12.5, L(&Bodenlast::intensitaet)},
      {"horizontal force", 0, 0, 3.5, L(&Bodenlast::horizontalkraft)},
      {"coefficient method", 1.18, 0, 3, Li(&Bodenlast::beiwert_verfahren)},
      {"distribution shape", 0, 0, 4, Li(&Bodenlast::verteilung)},
      {"keep distribution", 0, 0, 0, Li(&Bodenlast::verteilung_behalten)},
      {"shape factor top", 1.22, 0, 0.25, [](const BlockProfil& x) { return x.p.lasten[0].form_faktor[0]; }},
      {"shape factor bottom", 1.22, 0, 0.75,
       [](const BlockProfil& x) { return x.p.lasten[0].form_faktor[1]; }},
      {"integer 17", 1.12, -1, 7, Li(&Bodenlast::ganzzahl17)},
      {"overburden switch", 1.23, 0, 1, Pi(&Bodenprofil::ueberdeckung_passiv)},
      {"overburden thickness", 1.23, 0, 0.5, P(&Bodenprofil::ueberdeckung_dicke)},
      {"overburden unit weight", 1.23, 19, 18, P(&Bodenprofil::ueberdeckung_gamma)},
      {"berm", 0, 0, 2, B(&Boeschungsabschnitt::berme)},
      {"slope width", 0, 0, 3, B(&Boeschungsabschnitt::breite)},
      {"slope height", 0, 0, 1.5, B(&Boeschungsabschnitt::hoehe)},
      {"slope angle", 0, 0, 26.5, B(&Boeschungsabschnitt::winkel)},
      {"slope unit weight", 0, 0, 17, B(&Boeschungsabschnitt::gamma)},
      {"thickness", 0, 0, 2.4, S(&Bodenschicht::dicke)},
      {"phi", 0, 0, 32.5, S(&Bodenschicht::phi)},
      {"gamma", 0, 0, 19.5, S(&Bodenschicht::gamma)},
      {"gamma under water", 0, 0, 11, S(&Bodenschicht::gamma_unter_wasser)},
      {"cohesion", 0, 0, 5, S(&Bodenschicht::kohaesion)},
      {"delta", 0, 0, -1, S(&Bodenschicht::delta)},
      {"active ratio", 0, 0, 0.5, S(&Bodenschicht::delta_a_faktor)},
      {"passive ratio", 0, 0, 0.6, S(&Bodenschicht::delta_p_faktor)},
      {"passive friction limit", 1.25, 99, 35, S(&Bodenschicht::delta_p_grenze)},
      {"passive friction margin", 1.25, 0, 2.5, S(&Bodenschicht::delta_p_abstand)},
      {"passive friction rule", 1.16, 0, 1, Si(&Bodenschicht::delta_p_regel)},
      {"wall inclination", 0, 0, 3, S(&Bodenschicht::alpha)},
      {"given K_agh", 0, 0, 0.28, S(&Bodenschicht::Kagh_vorgabe)},
      {"given K_0h", 1.19, -1, 0.45, S(&Bodenschicht::K0h_vorgabe)},
      {"given K_ch", 0, 0, 0.9, S(&Bodenschicht::Kch_vorgabe)},
      {"sub-layer count", 1.17, 1, 4, Si(&Bodenschicht::teilschichten)},
      {"top depth", 0, 0, 0.3, P(&Bodenprofil::z_oben)},
      {"upper wall inclination", 0, 0, 1, P(&Bodenprofil::alpha_oben)},
      {"water level", 0, 0, 2.2, P(&Bodenprofil::wasserstand)},
      {"sliding-angle mode", 0, 0, 1, Pi(&Bodenprofil::gleitflaechen_modus)},
      {"active share", 0, 0, 0.75, P(&Bodenprofil::aktivanteil)},
      {"at-rest limit", 1.26, 1, 0, Pi(&Bodenprofil::ruhedruck_begrenzung)},
      {"passive cohesion switch", 1.15, 1, 0, P(&Bodenprofil::kohaesion_passiv)},
      {"active cohesion switch", 1.15, 1, 0.5, P(&Bodenprofil::kohaesion_aktiv)},
      {"minimum earth pressure", 0, 0, 0, P(&Bodenprofil::mindesterddruck)},
      {"compaction pressure", 0, 0, 15, P(&Bodenprofil::verdichtungserddruck)},
      {"compaction depth z2", 0, 0, 1.1, P(&Bodenprofil::verdichtung_z2)},
      {"minimum factor", 1.11, 1, 1.2, P(&Bodenprofil::mindest_faktor)},
      {"passive phi threshold", 0, 0, 31, P(&Bodenprofil::phi_grenze_passiv)},
      {"passive method", 0, 0, 2, Pi(&Bodenprofil::passiv_verfahren)},
      {"passive cohesion method", 1.14, 0, 3, Pi(&Bodenprofil::passiv_kohaesion_verfahren)},
      {"load-value formula", 1.13, 2, 1, Pi(&Bodenprofil::lastwert_formel)},
      {"load divisor switch", 1.17, 1, 0, Pi(&Bodenprofil::lastwert_divisor)},
      {"wall top", 1.1, 0, -0.5, E(&ErddruckParameter::oben)},
      {"wall foot", 0, 0, 4.25, E(&ErddruckParameter::fuss)},
      {"intermediate layer", 1.21, 0, 3, E(&ErddruckParameter::zwischenschicht)},
      {"intermediate extent", 1.21, -1, 1000, E(&ErddruckParameter::zwischenschicht_ausdehnung)},
      {"reference length", 1.24, -1, 2, E(&ErddruckParameter::bezugslaenge)},
      {"load value", 1.13, -1, 5, E(&ErddruckParameter::lastwert)},
      {"second load value", 1.17, -1, 6, E(&ErddruckParameter::lastwert2)},
  };
}

// Versions compare as numbers (1.1 lies below 1.11); a block of 1.0 starts its parameter
// block with the foot depth.
TEST_F(BlockTest, OlderVersionsGiveTheDefaults) {
  const std::vector<Feld> felder = Felder();
  for (const VersionBlock& v : Version_Blocks) {
    SCOPED_TRACE(v.version);
    BlockProfil x(10, 1, 2);
    ASSERT_EQ(Read(v.text, x), 0);
    ASSERT_EQ(x.p.n_lasten, 1);
    ASSERT_EQ(x.p.n_boeschungen, 1);
    ASSERT_EQ(x.p.n_schichten, 1);
    for (const Feld& f : felder)
      EXPECT_EQ(f.get(x), f.seit <= v.version + 1e-9 ? f.wert : f.vorgabe) << f.name;
    // Not in the block: z_1 and the application words keep their defaults.
    EXPECT_EQ(x.p.verdichtung_z1, 0.0);
    EXPECT_EQ(x.p.schichten[0].anwendung, 0);
    // Written again, the block is of the current version and reads back the same.
    const std::string neu = Write(x);
    BlockProfil y;
    ASSERT_EQ(Read(neu, y), 0);
    EXPECT_EQ(Write(y), neu);
  }
  EXPECT_TRUE(QWT_Message_Log().empty());
}

TEST_F(BlockTest, NewerBlockIsRefusedAndTheProfileKept) {
  std::string text = Version_Blocks[std::size(Version_Blocks) - 1].text;
  text.replace(0, 4, "1.28");
  BlockProfil x(2, 1, 2);
  x.p.wasserstand = 7.0;
  EXPECT_EQ(Read(text, x), 1);
  ASSERT_EQ(QWT_Message_Log().size(), 1u);
  EXPECT_EQ(QWT_Message_Log()[0], "Alte Programmversion -> kann Daten nicht lesen!");
  EXPECT_EQ(x.p.n_schichten, 2);
  EXPECT_EQ(x.p.wasserstand, 7.0);
  EXPECT_EQ(Read("-1  # Datenversionsnummer\n", x), 1);
  EXPECT_EQ(Read("-2.5\n1\n0\n", x), 1);
  EXPECT_EQ(Read("Bodenprofil\n", x), 1);
  EXPECT_EQ(Read("", x), 1);
  EXPECT_EQ(x.p.n_schichten, 2);
  EXPECT_EQ(x.p.schichten[1].phi, 30.0);
}

// The profile of the damage tests: four surcharges, two slope segments, two layers.
std::string Full_Block() {
  BlockProfil a(4, 2, 2);
  Fill_Full(a);
  a.p.boeschungen[1].berme = 0.5;
  a.p.boeschungen[1].breite = 2.0;
  return Write(a);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t k; (k = text.find('\n', start)) != std::string::npos; start = k + 1)
    lines.push_back(text.substr(start, k + 1 - start));
  return lines;
}

// After a failed read the profile is still whole: counts and arrays agree, so that writing and
// releasing it touch only owned memory (the sanitizer build checks the release).
void Expect_Whole(const BlockProfil& x) {
  EXPECT_EQ(x.p.n_lasten > 0, x.p.lasten != nullptr);
  EXPECT_EQ(x.p.n_boeschungen > 0, x.p.boeschungen != nullptr);
  EXPECT_EQ(x.p.n_schichten > 0, x.p.schichten != nullptr);
  for (int k = 0; k < x.p.n_schichten; ++k) EXPECT_EQ(x.p.schichten[k].anwendung, 0);
}

// A block that lacks one item line (the count says more than the lines hold) reads the next
// tokens out of step; it must fail, also when further blocks follow in the file so that the
// reader does not run into the end of the stream.
TEST_F(BlockTest, MissingItemLineIsAFailure) {
  const std::string text = Full_Block();
  const std::vector<std::string> lines = Lines(text);
  // Lines: 0 version, 1 edition, 2-5 surcharges, 6 empty, 7-8 slope segments, 9 empty,
  // 10-11 layers, 12 empty, 13 top depth, 14 settings, 15 parameter block.
  ASSERT_EQ(lines.size(), 16u) << text;
  const struct {
    const char* what;
    std::size_t line;
  } faelle[] = {{"second surcharge", 3}, {"last surcharge", 5}, {"second slope segment", 8},
                {"second layer", 11}};
  for (const auto& fall : faelle) {
    for (const char* danach : {"", " 58  # Datenversionsnummer\n 1  2  3.5e+00 \n"}) {
      SCOPED_TRACE(std::string(fall.what) + (*danach ? " with a block behind" : " at the end"));
      std::string kurz;
      for (std::size_t k = 0; k < lines.size(); ++k)
        if (k != fall.line) kurz += lines[k];
      BlockProfil x(1, 1, 1);
      EXPECT_EQ(Read(kurz + danach + text, x), 1);
      Expect_Whole(x);
    }
  }
  // The first layer line carries the count: without it the block fails as well.
  std::string ohne;
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (k != 10) ohne += lines[k];
  BlockProfil y;
  EXPECT_EQ(Read(ohne + text, y), 1);
}

// A block cut anywhere: either the reader fails, or (cut inside the last token or its line
// end) it has read exactly what was written. Never a success with other values.
TEST_F(BlockTest, TruncatedBlockFailsAndKeepsTheProfileWhole) {
  const std::string text = Full_Block();
  int erfolge = 0;
  for (std::size_t n = 0; n < text.size(); ++n) {
    BlockProfil x(2, 1, 2);
    const int r = Read(text.substr(0, n), x);
    if (r == 0) {
      ++erfolge;
      EXPECT_EQ(Write(x), text) << "cut at " << n;
    } else {
      EXPECT_EQ(r, 1);
      Expect_Whole(x);
    }
  }
  // Only the cuts within "-1.000000e+00\n" of the last field may still read the same value.
  EXPECT_LE(erfolge, 14);
}

TEST_F(BlockTest, BadTokensAndCountsFail) {
  const std::string gut = Version_Blocks[std::size(Version_Blocks) - 1].text;
  BlockProfil ok;
  ASSERT_EQ(Read(gut, ok), 0);
  const struct {
    const char* alt;
    const char* neu;
  } faelle[] = {
      {"\n1  1.5 4.5", "\n-1  1.5 4.5"},        // negative surcharge count
      {"\n1  1.5 4.5", "\n20000  1.5 4.5"},     // count beyond any profile
      {"\n1  1.5 4.5", "\nzwei  1.5 4.5"},      // count not a number
      {"\n1  1.5 4.5", "\n1.0  1.5 4.5"},       // count written as a double
      {" 32.5 ", " nan "},                      // not a finite number
      {" 32.5 ", " 1e300 "},                    // beyond any stored quantity (the wall
      {" 32.5 ", " -2e12 "},                    // file's limit LESEWERT_GRENZE = 1e12)
      {" 32.5 ", " 32.5x "},                    // a number with trailing bytes
      {"0.3 1\n", "0.3 inf\n"},
      {"0.9 4\n", "0.9 4.5\n"},                 // an int field meeting a double
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.neu);
    std::string text = gut;
    const std::size_t at = text.find(f.alt);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen(f.alt), f.neu);
    BlockProfil x(1, 1, 1);
    EXPECT_EQ(Read(text, x), 1);
    Expect_Whole(x);
  }
}

// A write that fails anywhere (the medium full after any number of bytes) is reported.
TEST_F(BlockTest, FailedWriteIsReported) {
  BlockProfil a(4, 1, 2);
  Fill_Full(a);
  const std::string text = Write(a);
  std::vector<char> puffer(text.size() + 16);
  for (std::size_t n = 1; n < text.size(); n += 7) {
    FILE* f = fmemopen(puffer.data(), n, "w");
    ASSERT_NE(f, nullptr);
    std::setvbuf(f, nullptr, _IONBF, 0);
    EXPECT_EQ(Write_Bodenprofil(f, &a.p, &a.e), 1) << "room for " << n << " bytes";
    std::fclose(f);
  }
  EXPECT_EQ(Write_Bodenprofil(nullptr, &a.p, &a.e), 1);
  // A released profile (counts kept, arrays gone) is not written as if it held items.
  BlockProfil b(2, 0, 1);
  Clear_Bodenprofil(&b.p, b.p.n_schichten);
  TextFile t;
  EXPECT_EQ(Write_Bodenprofil(t.f, &b.p, &b.e), 1);
}

// Hooks: the application writes a field of its own behind each layer and behind the profile
// and reads it back after the record's fields.
int Layer_Write(const Bodenschicht* s) { return Write_Typed_Field(&s->anwendung, 'i'); }
int Layer_Read(Bodenschicht* s) { return Read_Versioned_Field(&s->anwendung, 'i', 0.0, 0.0); }
int Profile_Write(const Bodenprofil* p) { return Write_Typed_Field(&p->anwendung, 'i'); }
int Profile_Read(Bodenprofil* p) { return Read_Versioned_Field(&p->anwendung, 'i', 0.0, 0.0); }
int Profile_Read_Fails(Bodenprofil*) { return 1; }

TEST_F(BlockTest, HooksWriteAndReadTheirOwnFields) {
  BodenprofilHooks h{};
  h.schicht_write = Layer_Write;
  h.schicht_read = Layer_Read;
  h.profil_write = Profile_Write;
  h.profil_read = Profile_Read;
  Bodenprofil p;
  ErddruckParameter e;
  Init_Bodenprofil(&p, 1, 0, 2, &h);
  Init_ErddruckParameter(&e, nullptr);
  p.schichten[0].anwendung = 41;
  p.schichten[1].anwendung = 42;
  p.anwendung = 43;
  TextFile t;
  ASSERT_EQ(Write_Bodenprofil(t.f, &p, &e), 0);
  const std::string text = t.Bytes();
  // Each layer's own field stands on a line of its own behind the layer.
  EXPECT_NE(text.find("\n 41 \n"), std::string::npos) << text;
  Bodenprofil q;
  Init_Bodenprofil(&q, 0, 0, 0, nullptr);
  TextFile in(text);
  ASSERT_EQ(Read_Bodenprofil(in.f, &q, &e, &h), 0);
  EXPECT_EQ(q.hooks, &h);
  EXPECT_EQ(q.schichten[1].anwendung, 42);
  EXPECT_EQ(q.anwendung, 43);
  // Without the hooks the same block is out of step: the layer's own field is taken for the
  // next layer's thickness, and an int field meets a double.
  BlockProfil ohne;
  EXPECT_EQ(Read(text, ohne), 1);
  // A read hook that fails fails the block.
  h.profil_read = Profile_Read_Fails;
  TextFile in2(text);
  EXPECT_EQ(Read_Bodenprofil(in2.f, &q, &e, &h), 1);
  Free_Bodenprofil(&p);
  Free_Bodenprofil(&q);
}

// The reader notes where each field it reads stands (`gelesen`): the stream's position of the
// field's first byte and the value read, for every field the block holds, named by the field a
// value of the record is written to (Bodenprofil_Feld), for lists of any length, empty ones
// included, and whatever the layout the reader accepts: as written, with CR LF line ends, with
// comment lines between the lines, all fields in one line. Every value set apart from the others
// (101, 102, ...), so that a position one field off reads another number; the counts as they are.
// Every field read is noted, each once: as many as the block has tokens behind its version line.
TEST_F(BlockTest, ReadingNotesWhereEachFieldStands) {
  const int anzahlen[][3] = {{0, 0, 1}, {1, 0, 2}, {3, 2, 1}, {10, 1, 2}};
  const struct Form {
    const char* was;
    std::function<std::string(const std::string&)> aus;  // the written block's text in this layout
  } formen[] = {
      {"as written", [](const std::string& t) { return t; }},
      {"CR LF",
       [](const std::string& t) {
         std::string r;
         for (char c : t) r += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return r;
       }},
      {"a comment line behind every line",
       [](const std::string& t) {
         std::string r;
         for (char c : t) r += c == '\n' ? std::string("\n# 999 Kommentar 998\n") : std::string(1, c);
         return r;
       }},
      {"one line behind the version line",
       [](const std::string& t) {
         const std::size_t k = t.find('\n');
         std::string r = t.substr(0, k + 1);
         for (char c : t.substr(k + 1)) r += c == '\n' ? ' ' : c;
         return r + "\n";
       }},
  };
  for (const auto& n : anzahlen) {
    BlockProfil x(n[0], n[1], n[2]);
    Bodenprofil& p = x.p;
    struct Feld {
      std::string was;
      const void* ort;
      double wert;
    };
    std::vector<Feld> felder;
    double naechster = 101.0;
    const auto d = [&](const std::string& was, double& f) {
      f = naechster++;
      felder.push_back({was, &f, f});
    };
    const auto i = [&](const std::string& was, int32_t& f) {
      f = static_cast<int32_t>(naechster++);
      felder.push_back({was, &f, double(f)});
    };
    const auto anzahl = [&](const std::string& was, const int32_t& f) {
      felder.push_back({was, &f, double(f)});
    };
    i("edition", p.din4085_ausgabe);
    anzahl("surcharge count", p.n_lasten);
    if (n[0] > 0) {
      d("first item's start", p.lasten[0].anfang);
      i("first item's kind", p.lasten[0].art);
      d("last item's far extra depth", p.lasten[n[0] - 1].tiefe_fern);
      i("last item's integer 17", p.lasten[n[0] - 1].ganzzahl17);
    }
    i("overburden switch", p.ueberdeckung_passiv);
    d("overburden", p.ueberdeckung_dicke);
    anzahl("segment count", p.n_boeschungen);
    if (n[1] > 0) {
      d("first segment's berm", p.boeschungen[0].berme);
      d("last segment's unit weight", p.boeschungen[n[1] - 1].gamma);
    }
    anzahl("layer count", p.n_schichten);
    d("first layer's thickness", p.schichten[0].dicke);
    d("last layer's inclination", p.schichten[n[2] - 1].alpha);
    i("last layer's sub-layers", p.schichten[n[2] - 1].teilschichten);
    d("top depth", p.z_oben);
    d("upper wall inclination", p.alpha_oben);
    d("water level", p.wasserstand);
    d("active cohesion switch", p.kohaesion_aktiv);
    i("load divisor switch", p.lastwert_divisor);
    d("top of the wall", x.e.oben);
    d("load value", x.e.lastwert);
    d("second load value", x.e.lastwert2);
    const std::string geschrieben = Write(x);
    std::size_t tokens = 0;
    {
      std::istringstream in(geschrieben.substr(geschrieben.find('\n') + 1));
      for (std::string t; in >> t;) ++tokens;
    }
    for (const Form& form : formen) {
      SCOPED_TRACE(std::string(form.was) + ", " + std::to_string(n[0]) + " items, " + std::to_string(n[1]) +
                   " segments, " + std::to_string(n[2]) + " layers");
      const std::string text = form.aus(geschrieben);
      TextFile t(text);
      BlockProfil q;
      std::vector<BodenprofilGelesen> gelesen{{{7, 7, 7}, 7, 7.0}};  // emptied by the reader
      ASSERT_EQ(Read_Bodenprofil(t.f, &q.p, &q.e, nullptr, &gelesen), 0);
      EXPECT_EQ(gelesen.size(), tokens);
      // Each noted position holds the value noted, and no field is noted twice.
      for (std::size_t k = 0; k < gelesen.size(); ++k) {
        const BodenprofilGelesen& g = gelesen[k];
        ASSERT_GE(g.stelle, 0);
        ASSERT_LT(static_cast<std::size_t>(g.stelle), text.size());
        EXPECT_EQ(std::strtod(text.c_str() + g.stelle, nullptr), g.wert) << text.substr(g.stelle, 20);
        for (std::size_t m = 0; m < k; ++m) EXPECT_FALSE(gelesen[m].feld == g.feld) << k;
      }
      // The fields of the values set, found by their addresses in the record written.
      for (const Feld& f : felder) {
        SCOPED_TRACE(f.was);
        BodenprofilFeld feld;
        double wert = 0.0;
        ASSERT_TRUE(Bodenprofil_Feld(&p, &x.e, f.ort, &feld, &wert));
        EXPECT_EQ(wert, f.wert);
        const BodenprofilGelesen* g = nullptr;
        for (const BodenprofilGelesen& h : gelesen)
          if (h.feld == feld) g = &h;
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->wert, f.wert);
        EXPECT_EQ(std::strtod(text.c_str() + g->stelle, nullptr), f.wert);
      }
    }
    // A value the block does not hold has no field: the compaction depth z_1, the data word.
    for (const void* ort :
         {static_cast<const void*>(&p.verdichtung_z1), static_cast<const void*>(&p.anwendung)})
      EXPECT_FALSE(Bodenprofil_Feld(&p, &x.e, ort, nullptr, nullptr));
  }
}

// A block older than a field does not hold it: read from a block of version 1.26, which has no
// DIN 4085 edition, the edition takes its default and is not noted; every other field is noted
// where it stands (the overburden, version 1.23, the second value of its line as before).
TEST_F(BlockTest, AFieldNewerThanTheBlockIsNotNoted) {
  BlockProfil x(1, 1, 1);
  x.p.din4085_ausgabe = 1;
  x.p.ueberdeckung_dicke = 1.25;
  std::string text = Write(x);
  const std::size_t version = text.find("1.270000");
  ASSERT_NE(version, std::string::npos);
  text.replace(version, 8, "1.260000");
  const std::size_t ausgabe = text.find('\n') + 1;
  text.erase(ausgabe, text.find('\n', ausgabe) + 1 - ausgabe);  // the edition's line
  TextFile t(text);
  BlockProfil q;
  std::vector<BodenprofilGelesen> gelesen;
  ASSERT_EQ(Read_Bodenprofil(t.f, &q.p, &q.e, nullptr, &gelesen), 0);
  EXPECT_EQ(q.p.din4085_ausgabe, 0);
  BodenprofilFeld ausgabe_feld, ueberdeckung;
  ASSERT_TRUE(Bodenprofil_Feld(&q.p, &q.e, &q.p.din4085_ausgabe, &ausgabe_feld, nullptr));
  ASSERT_TRUE(Bodenprofil_Feld(&q.p, &q.e, &q.p.ueberdeckung_dicke, &ueberdeckung, nullptr));
  bool ueberdeckung_gelesen = false;
  for (const BodenprofilGelesen& g : gelesen) {
    EXPECT_FALSE(g.feld == ausgabe_feld);
    EXPECT_EQ(std::strtod(text.c_str() + g.stelle, nullptr), g.wert);
    if (g.feld == ueberdeckung) {
      ueberdeckung_gelesen = true;
      EXPECT_EQ(g.wert, 1.25);
    }
  }
  EXPECT_TRUE(ueberdeckung_gelesen);
}

// Two segments: berm 2 m, slope 3 m wide and 1.5 m high; then berm 1 m, slope 4 m wide.
TEST(Boeschungspunkt, FootOfEachSlope) {
  Bodenprofil p;
  Init_Bodenprofil(&p, 0, 2, 0, nullptr);
  p.boeschungen[0].berme = 2.0;
  p.boeschungen[0].breite = 3.0;
  p.boeschungen[0].hoehe = 1.5;
  p.boeschungen[1].berme = 1.0;
  p.boeschungen[1].breite = 4.0;
  p.boeschungen[1].hoehe = 2.0;
  double x = -9, z = -9;
  EXPECT_EQ(Calc_Boeschungspunkt(&p, 0, &x, &z), 0);
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(Calc_Boeschungspunkt(&p, 1, &x, &z), 0);
  EXPECT_EQ(x, 2.0 + 3.0 + 1.0);
  EXPECT_EQ(z, -1.5);
  for (int i : {-1, 2}) {
    EXPECT_EQ(Calc_Boeschungspunkt(&p, i, &x, &z), 1);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(z, 0.0);
  }
  EXPECT_EQ(Calc_Boeschungspunkt(nullptr, 0, &x, &z), 1);
  Free_Bodenprofil(&p);
}

}  // namespace
