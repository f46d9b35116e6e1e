// The wall's input file: the written layout of a default wall, write → read → write for three
// walls, hand-written files of every older data version, a newer version, bounded names, and
// damaged files and failed writes.
#include "wall/kellerwand_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <vector>

#include "wall/error_boxes.h"
#include "text/cp850.h"
#include "earth/soil_profile_block.h"
#include "bemop/stb_bemop_fields.h"
#include "standards/masonry_material.h"
#include "standards/nad_satz.h"
#include "sheet_fields.h"
#include "wall_fixture.h"

namespace {

using namespace wall_test;

using WallFile = WallTest;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// A wall with every field away from its default: masonry to EN 1996, three profile layers (two
// in use, reaching below the foot at 2.775 m: the third lies beneath it), water, two surcharges
// with blanks in their names, a slope, a ring beam, a facing, three wall-head loads, changed
// options of both concrete standards, every print flag flipped.
void Change_Every_Field(Kellerwand* w) {
  w->Wandhoehe = 3.125;
  w->Wanddicke = 36.5;
  w->Mauerwerksfaktor = 2.5;
  w->Freihoehe = 0.35;
  w->Knicklaenge = 2.9;
  w->Wasserspiegel = 1.6;
  w->Zwischenschicht = 2.2;
  w->VerblenderHoehe = 1.25;
  w->VerblenderDicke = 11.5;
  w->Wichte = 18.5;
  w->FederKopf = 12.5;
  w->FederFuss = 250.0;
  w->EinspanngradKopf = 35.0;
  w->EinspanngradFuss = 80.0;
  w->OptimierungWert1 = 0.125;
  w->OptimierungWert2 = 0.875;
  w->RingbalkenKote = 2.4;
  w->RingbalkenFeder = 45.0;
  w->Lagerungsart = 1;
  w->Zweiseitig = 1;
  w->Material = KW_MAUERWERK;
  w->EigengewichtArt = 0;
  w->Grundwasser = 1;
  w->Schichtanzahl = 2;
  w->Boeschung = 1;
  w->TeileinspannungOptimieren = 1;

  Bodenprofil& p = w->Bodenprofil;
  Free_Bodenprofil(&p);
  Init_Bodenprofil(&p, 10, 1, 3, nullptr);
  p.din4085_ausgabe = 1;
  const double dicke[3] = {1.2, 1.6, 100.0}, phi[3] = {32.5, 30.0, 27.5}, gamma[3] = {18.0, 19.0, 20.5};
  for (int i = 0; i < 3; ++i) {
    p.schichten[i].dicke = dicke[i];
    p.schichten[i].phi = phi[i];
    p.schichten[i].gamma = gamma[i];
    p.schichten[i].gamma_unter_wasser = gamma[i] - 9.5;
    p.schichten[i].kohaesion = 2.0 * i;
    p.schichten[i].delta = -1.0;
    p.schichten[i].delta_a_faktor = 0.5;
  }
  p.schichten[1].Kagh_vorgabe = 0.3;
  p.schichten[1].K0h_vorgabe = 0.45;
  p.wasserstand = 1.6;
  p.aktivanteil = 0.75;
  p.boeschungen[0].berme = 1.0;
  p.boeschungen[0].breite = 3.0;
  p.boeschungen[0].hoehe = 1.5;
  p.boeschungen[0].winkel = 26.5;
  w->ErddruckParam.zwischenschicht = 2.2;

  KellerwandLasten& l = w->Lasten;
  l.AuflastAnzahl = 2;
  std::strcpy(l.AuflastName[0], "Lager Nord");
  std::strcpy(l.AuflastName[1], "Kran");
  l.AuflastArt[0] = 2;
  l.AuflastArt[1] = 3;
  l.AuflastUnbegrenzt[1] = 0;
  l.AuflastTiefe[1] = 0.5;
  l.AuflastAnfang[0] = 0.5;
  l.AuflastAnfang[1] = 1.5;
  l.AuflastEnde[1] = 4.0;
  l.AuflastWert[0] = 5.0;
  l.AuflastWert[1] = 15.0;
  l.WandlastAnzahl = 3;
  std::strcpy(l.Wandlast[0].name, "Decke EG");
  std::strcpy(l.Wandlast[1].name, "Schnee");
  std::strcpy(l.Wandlast[2].name, "Anprall Lkw");
  l.Wandlast[0].V = 35.0;
  l.Wandlast[0].M = 1.25;
  l.Wandlast[1].V = 4.5;
  l.Wandlast[1].art = 3;
  l.Wandlast[1].kategorie = 4;
  l.Wandlast[2].H = 10.0;
  l.Wandlast[2].art = 4;
  l.OberhalbNN1000 = 1;

  w->Parameter.ErddruckArt = 0;
  w->Parameter.Umlagerung = 1;
  w->Parameter.Norm = KW_NORM_EUROCODE;
  StbBemop* s = w->Parameter.Stb;
  s->achsabstand_1 = 4.5;
  s->achsabstand_3 = 6.0;
  s->din_rissnachweis = 0;
  s->ec_rissnachweis = 0;
  s->din_wk = 0.25;
  s->ec_wk = 0.2;
  MwBemop* m = w->Parameter.Mw;
  m->nw_grenzlast = 1;
  m->nw_exzentrizitaet = 0;
  m->nw_schub = 0;

  // Every print flag flipped, and a check depth.
  int* flags = &w->Druck.Druck_Allgemein;
  const int n_flags = static_cast<int>(
      (reinterpret_cast<char*>(&w->Druck.Druck_Z) - reinterpret_cast<char*>(&w->Druck.Druck_Allgemein)) /
      sizeof(int));
  for (int i = 0; i < n_flags; ++i) flags[i] = 1 - flags[i];
  w->Druck.Druck_Z = 2.35;
  Activate_Nad_By_Name(NAD_NAME_EC);
}

// Group 2 of the first file with the one value the reader resets: Mauerwerksfaktor becomes 1.
std::string With_Mauerwerksfaktor_One(const std::string& file) {
  std::vector<std::string> lines = Lines(file);
  std::istringstream in(lines.at(1));
  std::vector<std::string> tok;
  for (std::string t; in >> t;) tok.push_back(t);
  tok.at(2) = "1.000000";
  std::string l;
  for (const auto& t : tok) l += " " + t;
  lines[1] = l;
  std::string out;
  for (const auto& x : lines) out += x + "\n";
  return out;
}

TEST_F(WallFile, DefaultWallHoldsEveryBlock) {
  Kellerwand* w = Default_Wall();
  const std::string text = Write_Text(w);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GT(lines.size(), 20u);
  EXPECT_EQ(lines[0], " 18");
  EXPECT_EQ(lines[1], " 2.750000 24.000000 3.000000 0.400000 1.000000 25.000000 0 0 1");
  EXPECT_EQ(lines[2], " 0.000000 100.000000 0.000000 -1.000000 0");
  EXPECT_EQ(lines[3], " 2 1");
  EXPECT_EQ(lines[4], " 5");
  EXPECT_EQ(lines[5], " Auflast_1_ 2 1 0.000000");
  EXPECT_EQ(lines[10], " 10");
  EXPECT_EQ(lines[11], " Wandlast_1 0.000000 0.000000 0.000000 2 0");
  EXPECT_EQ(lines[20], " Wandlast_10 0.000000 0.000000 0.000000 2 0");
  // The embedded blocks: soil profile, Norm line, national annex, the two option blocks.
  const std::string boden = Written([&](FILE* f) {
    ASSERT_EQ(Write_Bodenprofil(f, &w->Bodenprofil, &w->ErddruckParam), 0);
  });
  const std::size_t b = text.find(boden);
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(text.compare(b + boden.size(), 5, " 1 0\n"), 0);
  const std::size_t nad = text.find("\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
  ASSERT_NE(nad, std::string::npos);
  EXPECT_GT(nad, b);
  const std::string stb = Written([&](FILE* f) { Write_StbBemop(w->Parameter.Stb, 0, f); });
  const std::string mw = Written([&](FILE* f) { Write_MwBemop(w->Parameter.Mw, 0, f); });
  const std::size_t s = text.find(stb, nad);
  ASSERT_NE(s, std::string::npos);
  EXPECT_EQ(text.find(mw, s + stb.size()), s + stb.size());
  // The tail, groups 12 to 22, with the defaults of the print control.
  const std::string tail =
      " 1 0 1 0 0 1 1 1\n"
      " 1 0 1 0 0 1 1 1\n"
      " 0 0 0 1 0 0 1 1 1 0.000000\n"
      " 1 1 1 1 1 1 1 1\n"
      " 1 0 1 1\n"
      " 5.500000 1 0 2 2\n"
      " 0.000000 -1.000000 0.000000 0.000000 -1.000000 0.000000 0.000000 -1.000000 0.000000"
      " 0.000000 -1.000000 0.000000 0.000000 -1.000000 0.000000\n"
      " 1 0 0 1\n"
      " 0.000000 0.000000 0 1 0 1\n"
      " 0.000000 0.000000 0.000000\n"
      " 0.000000 0.000000 0\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(text.find(tail), s + stb.size() + mw.size());
}

TEST_F(WallFile, NoSurchargesStillWriteTheEmptyLineOfGroup18) {
  Kellerwand* w = Default_Wall();
  w->Lasten.AuflastAnzahl = 0;
  const std::string text = Write_Text(w);
  EXPECT_NE(text.find(" 5.500000 1 0 2 2\n\n 1 0 0 1\n"), std::string::npos);
  Kellerwand* r = Read_Text(text);
  EXPECT_EQ(r->Lasten.AuflastAnzahl, 0);
  EXPECT_EQ(r->Druck.Druck_Allgemein, 1);
}

// write → read → write: the second file equals the first except for the field the reader
// resets (Mauerwerksfaktor → 1.0); a third write equals the second.
TEST_F(WallFile, WriteReadWriteKeepsEveryField) {
  struct Case {
    const char* name;
    void (*make)(Kellerwand*);
  } cases[] = {
      {"default concrete wall", [](Kellerwand*) {}},
      {"default masonry wall", [](Kellerwand* w) { w->Material = KW_MAUERWERK; }},
      {"every field changed", Change_Every_Field},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Nad_Modul();
    Kellerwand* w = Default_Wall();
    c.make(w);
    const std::string nad = Get_Nad_Name();
    const std::string first = Write_Text(w);
    // The layer records beyond the two the soil sheet holds are not kept (the third of the
    // changed wall's, below its foot, computed nowhere).
    if (w->Bodenprofil.n_schichten > 2) w->Bodenprofil.n_schichten = 2;
    const std::string kept = Write_Text(w);
    Activate_Nad_By_Name(NAD_NAME_DEUTSCHLAND);  // the file must bring its own choice back

    Kellerwand* r = Read_Text(first);
    EXPECT_EQ(Get_Nad_Name(), nad);
    EXPECT_DOUBLE_EQ(r->Mauerwerksfaktor, 1.0);
    const std::string second = Write_Text(r);
    EXPECT_EQ(second, With_Mauerwerksfaktor_One(kept));
    const std::string third = Write_Text(Read_Text(second));
    EXPECT_EQ(third, second);
  }
}

TEST_F(WallFile, ChangedWallReadsBackFieldByField) {
  Kellerwand* w = Default_Wall();
  Change_Every_Field(w);
  Kellerwand* r = Read_Text(Write_Text(w));
  EXPECT_STREQ(r->Lasten.AuflastName[0], "Lager Nord");
  EXPECT_STREQ(r->Lasten.Wandlast[2].name, "Anprall Lkw");
  EXPECT_EQ(r->Lasten.Wandlast[1].kategorie, 4);
  EXPECT_DOUBLE_EQ(r->Lasten.AuflastEnde[1], 4.0);
  EXPECT_EQ(r->Lasten.OberhalbNN1000, 1);
  EXPECT_EQ(r->Bodenprofil.n_schichten, 2);  // the third record, beyond the sheet's two, not kept
  EXPECT_DOUBLE_EQ(r->Bodenprofil.schichten[1].Kagh_vorgabe, 0.3);
  EXPECT_DOUBLE_EQ(r->Bodenprofil.boeschungen[0].hoehe, 1.5);
  EXPECT_EQ(r->Bodenprofil.n_lasten, 10);
  EXPECT_EQ(r->Parameter.Boden, &r->Bodenprofil);
  EXPECT_EQ(r->Parameter.Norm, 2);
  EXPECT_EQ(r->Parameter.Umlagerung, 1);
  EXPECT_EQ(r->Parameter.Mw->nw_grenzlast, 1);
  EXPECT_EQ(r->Parameter.Mw->nw_exzentrizitaet, 0);
  EXPECT_DOUBLE_EQ(r->Parameter.Stb->achsabstand_1, 4.5);
  EXPECT_DOUBLE_EQ(r->RingbalkenFeder, 45.0);
  EXPECT_DOUBLE_EQ(r->VerblenderDicke, 11.5);
  EXPECT_DOUBLE_EQ(r->Druck.Druck_Z, 2.35);
  EXPECT_EQ(r->Druck.Druck_NDP_Liste, 1);
  EXPECT_EQ(r->Druck.Druck_Erddruck_Ausfuehrlich, 1);
  EXPECT_EQ(r->Druck.Druck_Allgemein, 0);
  EXPECT_EQ(Get_MwBemop_Norm(), MW_NORM_EC6);
  EXPECT_EQ(Get_Mw_Nad(), Get_Nad_Ec6());  // masonry functions on the EN 1996 annex part
  EXPECT_EQ(Get_Nad_Name(), std::string(NAD_NAME_EC));
  // The writer leaves the record's names as they are.
  EXPECT_STREQ(w->Lasten.AuflastName[0], "Lager Nord");
}

// Each value a sheet stores reads back from the file as `Round_As_Written` keeps it in the form
// its block writes: the wall's own groups six decimals (" %lf"), the soil-profile block seven
// significant digits (" %e"), the option blocks six decimals. The sheets store a typed value in
// that form, so that a session computes what its saved input computes; a value stored in another
// form than its block's would compute otherwise after reopening. Each value carries digits beyond
// both forms and lies above 10, where they keep different numbers (12.3456789 + k: six decimals
// 12.345679, seven significant digits 12.34568).
TEST_F(WallFile, EveryStoredValueReadsBackAsItsWrittenFormKeepsIt) {
  Kellerwand* w = Default_Wall();
  Change_Every_Field(w);
  int k = 0;
  for (const SheetField& f : Sheet_Fields()) {
    double& v = f.of(*w);
    v = 12.3456789 + k++;
    ASSERT_NE(Round_As_Written(v, Schreibform::Lf), Round_As_Written(v, Schreibform::E)) << f.name;
  }
  Kellerwand* r = Read_Text(Write_Text(w));
  ASSERT_NE(r, nullptr);
  for (const SheetField& f : Sheet_Fields()) EXPECT_EQ(f.of(*r), Round_As_Written(f.of(*w), f.form)) << f.name;
}

// The text with every number not 0 that a writer wrote with a decimal point given one digit more,
// a 4 behind its mantissa ("2.500000" → "2.5000004", "3.250000e+01" → "3.2500004e+01"), which its
// writer would drop again (less than half a unit of its last digit); the soil block's version line
// stays as it is.
std::string With_A_Digit_More(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      out += text[i++];
      continue;
    }
    const std::size_t end = text.find_first_of(" \t\r\n", i);
    std::string token = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
    i = end == std::string::npos ? text.size() : end;
    const bool number = token.find('.') != std::string::npos &&
                        token.find_first_not_of("0123456789.-+e") == std::string::npos;
    const bool version = text.compare(i, 23, "  # Datenversionsnummer") == 0;
    if (number && !version && std::strtod(token.c_str(), nullptr) != 0.0) {
      const std::size_t e = token.find('e');
      token.insert(e == std::string::npos ? token.size() : e, "4");
    }
    out += token;
  }
  return out;
}

// A file's number with more digits than its writer writes is held as the writer keeps it, in
// every block: " %lf" (six decimals) in the wall's groups and the option blocks, " %e" (seven
// significant digits) in the soil-profile block. Every number of a written file given a digit
// more reads as the file as written: the values the sheets edit equal, field by field, and the
// saves are one. So the wall opened computes what it computes once saved and opened again (a value
// held as read would compute with 12.3456794 where the saved file has 12.345679).
TEST_F(WallFile, EveryNumberReadWithMoreDigitsIsHeldAsWritten) {
  Kellerwand* w = Default_Wall();
  Change_Every_Field(w);
  int k = 0;
  for (const SheetField& f : Sheet_Fields()) f.of(*w) = 12.3456789 + k++;
  const std::string written = Write_Text(w);
  const std::string more = With_A_Digit_More(written);
  for (const SheetField& f : Sheet_Fields()) {  // each value with its digit more in the file
    char token[40];
    std::snprintf(token, sizeof token, f.form == Schreibform::E ? "%e" : "%f", f.of(*w));
    std::string t = token;
    t.insert(f.form == Schreibform::E ? t.find('e') : t.size(), "4");
    const std::size_t at = more.find(t);
    ASSERT_TRUE(at != std::string::npos && at > 0 && std::isspace(static_cast<unsigned char>(more[at - 1])))
        << f.name << ": " << t;
  }
  Kellerwand* as_written = Read_Text(written);
  Kellerwand* r = Read_Text(more);
  for (const SheetField& f : Sheet_Fields())
    EXPECT_EQ(f.of(*r), f.of(*as_written)) << f.name << std::setprecision(17) << ": " << f.of(*r);
  EXPECT_EQ(Write_Text(r), Write_Text(as_written));
}

// A number that is not 0 but that its form writes as 0 (six decimals: below 0.0000005) is held
// as read: read as 0 a height of 1e-300 m would be refused for another reason ("muss größer als 0
// sein", not "kleiner als die kleinste berechenbare Höhe") and a unit weight of -0.0000004 kN/m³
// admitted where the file's own value is refused; the input check names it as the file gives it.
// A number the form does not write as 0 is held as written, in every block alike.
TEST_F(WallFile, NumberWrittenAsZeroIsHeldAsRead) {
  struct Case {
    const char* field;  // of Sheet_Fields
    const char* token;  // in the file
    double held;
  };
  const Case cases[] = {
      {"Wandhoehe", "1e-300", 1e-300},
      {"Wichte", "-0.0000004", -0.0000004},
      {"Knicklaenge", "0.0000006", 0.000001},  // written 0.000001
      {"Wandlast V", "35.0000004", 35.0},
      {"Mw fk", "0.0000004", 0.0000004},
      {"Stb din_wk", "4.9e-324", 4.9e-324},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const SheetField* field = nullptr;
    for (const SheetField& f : Sheet_Fields())
      if (std::string(f.name) == c.field) field = &f;
    ASSERT_NE(field, nullptr);
    Kellerwand* w = Default_Wall();
    Change_Every_Field(w);
    field->of(*w) = 7654.321987;  // a token of its own in the file
    std::string text = Write_Text(w);
    const std::size_t at = text.find("7654.321987");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 11, c.token);
    Kellerwand* r = Read_Text(text);
    EXPECT_EQ(field->of(*r), c.held) << std::setprecision(17) << field->of(*r);
  }
}

// A saved wall's file holds every value, so read back they count as given: a new wall's α (the
// template's 0.85) and the K_0h the soil sheet proposed come back given; a computed coefficient
// (negative) stays the program's.
TEST_F(WallFile, ValuesOfTheProgramCountAsGivenOnceSaved) {
  Kellerwand* w = Default_Wall();
  EXPECT_EQ(w->Parameter.AlphaGegeben, 0);
  Bodenschicht& s = w->Bodenprofil.schichten[0];
  s.Kagh_vorgabe = 0.3, s.K0h_vorgabe = 0.463, s.Kch_vorgabe = -1.0;
  s.k_gegeben = BODEN_KGH_GEGEBEN;  // K_0h: the sheet's start value
  w->Bodenprofil.schichten[1].k_gegeben = 0;
  Kellerwand* r = Read_Text(Write_Text(w));
  EXPECT_EQ(r->Parameter.AlphaGegeben, 1);
  EXPECT_DOUBLE_EQ(r->Parameter.Stb->din_alpha, 0.85);
  EXPECT_EQ(r->Bodenprofil.schichten[0].k_gegeben, BODEN_KGH_GEGEBEN | BODEN_K0H_GEGEBEN);
  EXPECT_EQ(r->Bodenprofil.schichten[1].k_gegeben & (BODEN_KGH_GEGEBEN | BODEN_KCH_GEGEBEN), 0);
}

TEST_F(WallFile, NamesAreTokensAndBoundedOnReading) {
  Kellerwand* w = Default_Wall();
  std::strcpy(w->Lasten.AuflastName[0], "Lager_Nord");  // typed with '_'
  w->Lasten.AuflastName[1][0] = '\0';                  // empty
  std::strcpy(w->Lasten.AuflastName[2], "a\tb");
  const std::string text = Write_Text(w);
  EXPECT_NE(text.find(" Lager_Nord 2 1 0.000000\n _ 2 1 0.000000\n a_b 2 1"), std::string::npos);
  Kellerwand* r = Read_Text(text);
  EXPECT_STREQ(r->Lasten.AuflastName[0], "Lager Nord");
  EXPECT_STREQ(r->Lasten.AuflastName[1], " ");
  EXPECT_STREQ(r->Lasten.AuflastName[2], "a b");

  // Names longer than their fields are cut (10 and 15 characters) and the file reads on.
  std::string longer = text;
  const std::string n30(30, 'S'), n40(40, 'W');
  longer.replace(longer.find("Lager_Nord"), 10, n30);
  longer.replace(longer.find("Wandlast_3"), 10, n40);
  Kellerwand* c = Read_Text(longer);
  EXPECT_STREQ(c->Lasten.AuflastName[0], std::string(10, 'S').c_str());
  EXPECT_STREQ(c->Lasten.Wandlast[2].name, std::string(15, 'W').c_str());
  EXPECT_STREQ(c->Lasten.Wandlast[3].name, "Wandlast 4");
  EXPECT_DOUBLE_EQ(c->Wandhoehe, 2.75);
  EXPECT_EQ(c->Druck.Druck_Fazit, 1);

  // Control bytes in a name (an ESC sequence, 0x01, 0x7F) never reach the record: each becomes
  // a blank, the rest of the file reads on.
  std::string steuer = text;
  steuer.replace(steuer.find("Lager_Nord"), 10, std::string("\x1b[2J\x01X\x7fY"));
  Kellerwand* k = Read_Text(steuer);
  EXPECT_STREQ(k->Lasten.AuflastName[0], " [2J X Y");
  EXPECT_DOUBLE_EQ(k->Wandhoehe, 2.75);
}

// ------------------------------------------------------------ older data versions

// A file of data version v, written by hand from the format: one surcharge, one wall-head
// load, then the blocks of the soil profile, national annex and options, the print flags and
// the groups that version v stores.
struct Fixture {
  std::string boden, stb, mw;

  std::string Text(int v) const {
    std::string t = " " + std::to_string(v) + "\n";
    t += " 3.000000 30.000000 2.500000 0.500000 1.200000 25.000000 1 0 1\n";
    t += " 50.000000 100.000000 0.000000 -1.000000 2\n";
    t += " 2 1\n";
    t += " 1\n Garage 3 0 0.300000\n";
    t += " 1\n Decke_EG 0.000000 35.000000 0.000000 2 0\n";
    t += boden;
    t += v >= 8 ? " 0 1\n" : " 0\n";
    t += "\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n";
    t += stb + mw;
    t += " 1 0 1 0 0 1 1 1\n";
    t += " 1 0 1 0 0 1 1 1\n";
    t += " 0 0 0 1 0 0 1 1 1 1.500000\n";
    t += " 1 1 1 1 1 1 1 1\n";
    t += " 1 0 1 1\n";
    // 17: Knicklaenge, Lagergrößen (v ≥ 1), "bei z =" (v ≥ 2), EigengewichtArt, ErddruckArt (v ≥ 3)
    if (v >= 1) t += " 2.500000 0";
    if (v >= 2) t += " 0";
    if (v >= 3) t += " 0 0";
    if (v >= 1) t += "\n";
    if (v >= 4) t += " 0.500000 3.000000 12.000000\n";
    // 19: allgemein (5), Grenzlast (6), Umlagerung (7), Exzentrizitäten (9)
    if (v >= 5) t += " 0";
    if (v >= 6) t += " 0";
    if (v >= 7) t += " 1";
    if (v >= 9) t += " 0";
    if (v >= 5) t += "\n";
    // 20: optimisation (10), Fazit (11), NDP list (12), Vorschriften (13)
    if (v >= 10) t += " 0.250000 0.750000 1";
    if (v >= 11) t += " 0";
    if (v >= 12) t += " 1";
    if (v >= 13) t += " 1";
    if (v >= 10) t += "\n";
    // 21: ring beam (13), intermediate layer (14)
    if (v >= 13) t += " 1.200000 50.000000";
    if (v >= 14) t += " 0.800000";
    if (v >= 13) t += "\n";
    // 22: facing (15), "ausführlich" (18)
    if (v >= 15) t += " 0.500000 11.500000";
    if (v >= 18) t += " 0";
    if (v >= 15) t += "\n";
    return t;
  }
};

// The fixture with its blocks written by the blocks' writers.
Fixture Make_Fixture() {
  Fixture fx;
  Bodenprofil p{};
  ErddruckParameter e{};
  Init_Bodenprofil(&p, 10, 1, 2, nullptr);
  Init_ErddruckParameter(&e, nullptr);
  fx.boden = Written([&](FILE* f) { Write_Bodenprofil(f, &p, &e); });
  Free_Bodenprofil(&p);
  StbBemop* s = Create_StbBemop();
  s->din_ecm = 31000.0;
  s->ec_ecm = 0.0;
  fx.stb = Written([&](FILE* f) { Write_StbBemop(s, 0, f); });
  Free_StbBemop(s);
  MwBemop* m = Create_MwBemop();
  m->nw_exzentrizitaet = 0;
  fx.mw = Written([&](FILE* f) { Write_MwBemop(m, 0, f); });
  Free_MwBemop(m);
  return fx;
}

TEST_F(WallFile, OlderVersionsReadWithTheDefaultsOfWhatTheyLack) {
  const Fixture fx = Make_Fixture();
  // The option record as the reader must leave it: read alone, and for files of version 16 or
  // older moved from the old layout and checked.
  auto stb_expected = [&](int v) {
    FILE* f = Stream(fx.stb);
    int n = 0;
    StbBemop* s = Read_StbBemop(&n, f);
    std::fclose(f);
    if (v <= 16) {
      Move_StbBemop_Altes_Layout(s);
      Check_StbBemop(s, -1);
    }
    return s;
  };

  for (int v = 0; v <= 18; ++v) {
    SCOPED_TRACE("version " + std::to_string(v));
    const int g = v;
    Kellerwand* w = New_Wall();
    w->Druck.Druck_Erddruck_Ausfuehrlich = 1;  // older files keep the record's value
    FILE* f = Stream(fx.Text(v));
    ASSERT_EQ(Read_Kellerwand(f, w), 0) << Messages();
    std::fclose(f);

    EXPECT_DOUBLE_EQ(w->Wandhoehe, 3.0);
    EXPECT_DOUBLE_EQ(w->Mauerwerksfaktor, 1.0);
    EXPECT_EQ(w->Lagerungsart, 1);  // 2 of old files becomes 1
    EXPECT_STREQ(w->Lasten.AuflastName[0], "Garage");
    EXPECT_STREQ(w->Lasten.Wandlast[0].name, "Decke EG");
    EXPECT_EQ(w->Bodenprofil.n_lasten, 10);
    EXPECT_EQ(w->Bodenprofil.din4085_ausgabe, 1);
    EXPECT_EQ(Get_Nad_Name(), std::string(NAD_NAME_EC));
    EXPECT_EQ(Get_MwBemop_Norm(), MW_NORM_DIN1053);  // Norm 0
    EXPECT_EQ(Get_Mw_Nad(), nullptr);

    EXPECT_EQ(w->Lasten.OberhalbNN1000, g >= 16 ? 1 : 0);
    EXPECT_DOUBLE_EQ(w->Knicklaenge, g >= 1 ? 2.5 : 0.0);
    EXPECT_EQ(w->Druck.Druck_Lagergroessen, g >= 1 ? 0 : 1);
    EXPECT_EQ(w->Druck.Druck_Bei_Z, g >= 2 ? 0 : 1);  // z = 1.5 > 0.001
    EXPECT_EQ(w->EigengewichtArt, g >= 3 ? 0 : 2);
    EXPECT_EQ(w->Parameter.ErddruckArt, g >= 3 ? 0 : 2);
    EXPECT_DOUBLE_EQ(w->Lasten.AuflastAnfang[0], g >= 4 ? 0.5 : 0.0);
    EXPECT_DOUBLE_EQ(w->Lasten.AuflastEnde[0], g >= 4 ? 3.0 : -1.0);
    EXPECT_DOUBLE_EQ(w->Lasten.AuflastWert[0], g >= 4 ? 12.0 : 0.0);
    EXPECT_EQ(w->Druck.Druck_Allgemein, g >= 5 ? 0 : 1);
    EXPECT_EQ(w->Druck.Druck_Mw_Grenzlast, g >= 6 ? 0 : 1);
    EXPECT_EQ(w->Parameter.Umlagerung, g >= 7 ? 1 : 0);
    EXPECT_EQ(w->Druck.Druck_Mw_Exzentrizitaet, g >= 9 ? 0 : 1);
    EXPECT_EQ(w->Parameter.Mw->nw_exzentrizitaet, g >= 9 ? 0 : 1);
    EXPECT_DOUBLE_EQ(w->OptimierungWert1, g >= 10 ? 0.25 : 0.0);
    EXPECT_DOUBLE_EQ(w->OptimierungWert2, g >= 10 ? 0.75 : 0.0);
    EXPECT_EQ(w->TeileinspannungOptimieren, g >= 10 ? 1 : 0);
    EXPECT_EQ(w->Druck.Druck_Fazit, g >= 11 ? 0 : 1);
    EXPECT_EQ(w->Druck.Druck_NDP_Liste, g >= 13 ? 1 : 0);  // version 12 holds a value, not kept
    EXPECT_EQ(w->Druck.Druck_Vorschriften, g >= 13 ? 1 : w->Druck.Druck_Allgemein);
    EXPECT_DOUBLE_EQ(w->RingbalkenKote, g >= 13 ? 1.2 : 0.0);
    EXPECT_DOUBLE_EQ(w->RingbalkenFeder, g >= 13 ? 50.0 : 0.0);
    EXPECT_DOUBLE_EQ(w->Zwischenschicht, g >= 14 ? 0.8 : 0.0);
    EXPECT_DOUBLE_EQ(w->VerblenderHoehe, g >= 15 ? 0.5 : 0.0);
    EXPECT_DOUBLE_EQ(w->VerblenderDicke, g >= 15 ? 11.5 : 0.0);
    EXPECT_EQ(w->Druck.Druck_Erddruck_Ausfuehrlich, g >= 18 ? 0 : 1);

    StbBemop* want = stb_expected(g);
    for (const StbBemopFeld& feld : Get_StbBemop_Felder())
      EXPECT_EQ(Get_StbBemop_Feld_Wert(*w->Parameter.Stb, feld), Get_StbBemop_Feld_Wert(*want, feld))
          << feld.name;
    Free_StbBemop(want);
  }
}

// A damaged version line: the file of version 18 with "1" (or any older version) in its first
// line would be read up to the end of that version's layout, the groups of the later versions
// left unread (W1's surcharge of 5 kN/m² would become 0, and a save would store the 0). Values
// behind an older version's layout refuse the file at the version line, naming the version read.
// A genuine older file ends where its layout ends (white space and a DOS end-of-file byte
// after it are no values); a file of version 18 with text behind its last group reads as before.
TEST_F(WallFile, ValuesBehindAnOlderVersionsLayoutRefuseTheVersionLine) {
  const Fixture fx = Make_Fixture();
  const std::string current = fx.Text(18);
  const fs::path path = dir / "W1_01.INP";
  auto read = [&](const std::string& text, std::string* feld, int* zeile) {
    Write_File(path, text);
    FILE* f = std::fopen(path.c_str(), "r");
    const int r = Read_Kellerwand_Still(f, New_Wall(), feld, zeile);
    std::fclose(f);
    EXPECT_EQ(Read_File(path), text);  // the file keeps its bytes
    return r;
  };
  for (int v = 0; v < 18; ++v) {
    SCOPED_TRACE("version " + std::to_string(v));
    std::string damaged = current;
    damaged.replace(0, damaged.find('\n'), " " + std::to_string(v));
    std::string feld;
    int zeile = 0;
    EXPECT_EQ(read(damaged, &feld, &zeile), KW_LESEFEHLER);
    EXPECT_EQ(feld, "Datenversion (erste Zeile) = " + std::to_string(v) +
                        ": nach den Werten dieser Version folgen weitere Werte");
    EXPECT_EQ(zeile, 1);
    // The genuine file of that version, also with blank lines and a DOS end-of-file byte.
    EXPECT_EQ(read(fx.Text(v), &feld, &zeile), 0) << feld;
    EXPECT_EQ(read(fx.Text(v) + "\n  \n\x1a", &feld, &zeile), 0) << feld;
    // One value more than its layout holds.
    EXPECT_EQ(read(fx.Text(v) + " 0\n", &feld, &zeile), KW_LESEFEHLER);
    EXPECT_EQ(zeile, 1);
  }
  // The box of Read_Kellerwand names the version line and the version read.
  std::string w1 = Write_Text(Default_Wall());
  ASSERT_EQ(w1.rfind(" 18\n", 0), 0u);
  w1.replace(0, 3, " 1");
  QWT_Clear_Message_Log();
  Write_File(path, w1);
  FILE* f = std::fopen(path.c_str(), "r");
  EXPECT_EQ(Read_Kellerwand(f, New_Wall()), KW_LESEFEHLER);
  std::fclose(f);
  EXPECT_NE(Messages().find("Lesefehler !!!"), std::string::npos);
  EXPECT_NE(Messages().find("Datenversion (erste Zeile) = 1: nach den Werten dieser Version folgen weitere Werte"),
            std::string::npos)
      << Messages();
  // Version 18: what follows its last group is not read, as before.
  std::string feld;
  int zeile = 0;
  EXPECT_EQ(read(current + " 7 8 9\nText\n", &feld, &zeile), 0) << feld;
}

TEST_F(WallFile, OldNationalAnnexBlockIsRecognised) {
  // Without any national-annex block the reader activates "Deutschland" and reads on.
  Kellerwand* w = Default_Wall();
  Activate_Nad_By_Name(NAD_NAME_EC);
  std::string text = Write_Text(w);
  const std::string block = "\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n";
  const std::size_t at = text.find(block);
  ASSERT_NE(at, std::string::npos);
  text.erase(at, block.size());
  Kellerwand* r = Read_Text(text);
  EXPECT_EQ(Get_Nad_Name(), std::string(NAD_NAME_DEUTSCHLAND));
  EXPECT_EQ(r->Druck.Druck_Fazit, 1);
}

// ------------------------------------------------------------ damaged files, failed writes

TEST_F(WallFile, DamagedFilesGiveReadErrorAndStayUntouched) {
  Kellerwand* w = Default_Wall();
  Change_Every_Field(w);
  const std::string good = Write_Text(w);

  std::vector<std::pair<std::string, std::string>> bad;
  for (std::size_t cut = 0; cut + 1 < good.size(); cut += 37)
    bad.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
  bad.push_back({"cut before the last value", good.substr(0, good.size() - 2)});
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  bad.push_back({"letters for a number", replaced(" 3.125000 36.500000", " 3.125000 abc")});
  bad.push_back({"double for an int", replaced(" 1 1 1\n", " 1.5 1 1\n")});
  bad.push_back({"six surcharges", replaced("\n 2\n Lager_Nord", "\n 6\n Lager_Nord")});
  bad.push_back({"negative surcharge count", replaced("\n 2\n Lager_Nord", "\n -1\n Lager_Nord")});
  bad.push_back({"eleven wall loads", replaced("\n 3\n Decke_EG", "\n 11\n Decke_EG")});
  bad.push_back({"three layers in use", replaced("\n 2 1\n", "\n 3 1\n")});
  bad.push_back({"negative version", replaced(" 18\n", " -3\n")});
  // A newer version than this program's: its layout is unknown here, its values would land in
  // the wrong fields.
  bad.push_back({"version 19", replaced(" 18\n", " 19\n")});
  bad.push_back({"version 999", replaced(" 18\n", " 999\n")});
  bad.push_back({"not a number", replaced("2.350000", "nan")});

  const fs::path path = dir / "W1_01.INP";
  for (const auto& [what, text] : bad) {
    SCOPED_TRACE(what);
    Write_File(path, text);
    QWT_Clear_Message_Log();
    Kellerwand* r = New_Wall();
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_Kellerwand(f, r), KW_LESEFEHLER);
    std::fclose(f);
    EXPECT_NE(Messages().find("Lesefehler !!!"), std::string::npos);
    EXPECT_EQ(Read_File(path), text);
  }
}

// ------------------------------------------------------------ the soil block as declared

// The line of `text` that holds `what` (1 for the first), 0 when none does.
int Line_Of(const std::string& text, const std::string& what) {
  const std::size_t at = text.find(what);
  if (at == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// W1's file with its soil block's layer records replaced: the wall 2.75 m high, its head 0.30 m
// above the ground, so its foot 2.45 m below it; the layers start at the ground (top depth 0: a
// file's other top depth is set 0 on reading, the wall's). Refused at the block's first line, in
// the words of the box (the box of the reader and the check a save reads its new file back
// with), and the file keeps its bytes:
//  - fewer layer records than the wall data declare (the missing layer would be computed with
//    a new layer's defaults, which no sheet shows);
//  - declared layers that end above the foot with a further record behind them: that record
//    would lie below them (the file of three records: 0.05 m φ 32.5°; 0.20 m φ 27.5° γ 17; the
//    rest φ 30° γ 19 c 2, once computed with δa 20.00° and K_ph 0.2791 below 0.25 m; the
//    calculation now gives it the last declared layer's soil), where page 1 and the text print
//    the last declared layer down to the foot. The depths print to the centimetre, or with the
//    decimals that part them from the foot's.
// Read as ever: further records behind two layers that reach the foot (or end less than the
// depth tolerance of 0.00001 m above it, where the earth pressure gives the record no band),
// two records that end above the foot with none behind them (the earth pressure takes the last
// one down to the foot), and one declared layer before further records (computed down to the
// foot, as the program writes it: two records for one layer). The calculation's side of the
// rule: tests/wallcalc/wall_calculation_test.cpp.
TEST_F(WallFile, SoilBlockIsReadAsTheWallDeclaresIt) {
  const std::string ende = "Bodenprofil (Bodenkennwerte) = 3 Schichten: die 2 angegebenen enden bei z = ";
  const struct Case {
    const char* name;
    int angegeben;
    std::vector<Lage> lagen;
    std::string feld;  // empty: read
    double z_oben = 0.0;  // the profile's top depth
  } cases[] = {
      {"two declared ending at 0.25 m, a third record", 2, {{0.05, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}},
       ende + "0.25 m über dem Wandfuß (z = 2.45 m)"_cp},
      {"two declared ending 0.1 mm above the foot, a third record", 2,
       {{1.2, 32.5, 18.0, 0.0}, {1.2499, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}},
       ende + "2.4499 m über dem Wandfuß (z = 2.4500 m)"_cp},
      {"two declared, one record", 2, {{1.2, 32.5, 18.0, 0.0}},
       "Bodenprofil (Bodenkennwerte) = 1 Schicht, angegeben sind 2 (Oberste Schicht / Weitere Schicht)"},
      {"one declared, no record", 1, {}, "Bodenprofil (Bodenkennwerte) = 0 Schichten, angegeben ist 1 (Oberste Schicht)"},
      {"two declared reaching the foot, a third record", 2,
       {{1.2, 32.5, 18.0, 0.0}, {1.25, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, ""},
      {"two declared ending 5 µm above the foot, a third record", 2,
       {{1.2, 32.5, 18.0, 0.0}, {1.249995, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, ""},
      {"the first of two declared below the foot, a third record", 2,
       {{3.0, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, ""},
      {"two declared ending at 0.25 m, no further record", 2, {{0.05, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}}, ""},
      {"one declared ending at 0.05 m, two records behind", 1,
       {{0.05, 32.5, 18.0, 0.0}, {0.20, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, ""},
      {"none declared, no record", 0, {}, ""},
      // A top depth other than 0 in the file: the wall sets it 0 before the layers are checked
      // (the soil begins at the ground). The one declared layer, computed as thick as the foot's
      // depth, reaches the foot from the ground: read. (With the file's -0.50 m it ended 0.50 m
      // above the foot, at 1.95 m, and was refused there.)
      {"top depth -0.5 m, one declared, a further record", 1,
       {{100.0, 32.5, 18.0, 0.0}, {100.0, 30.0, 19.0, 2.0}}, "", -0.5},
      // The two declared layers, 1.20 + 1.20 m, end at 2.40 m from the ground, 0.05 m above the
      // foot, with a third record behind them: refused as from the ground (the file's 0.50 m
      // would have taken them to 2.90 m, below the foot).
      {"top depth 0.5 m, two declared ending above the foot, a third record", 2,
       {{1.2, 32.5, 18.0, 0.0}, {1.2, 27.5, 17.0, 0.0}, {100.0, 30.0, 19.0, 2.0}},
       ende + "2.40 m über dem Wandfuß (z = 2.45 m)"_cp, 0.5},
  };
  const fs::path sample = fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W1" / "W1_01.INP";
  const fs::path path = dir / "W1_01.INP";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kellerwand* w = Read_Text(Read_File(sample));
    ASSERT_DOUBLE_EQ(w->Wandhoehe - w->Freihoehe, 2.45);
    Set_Schichten(w, c.angegeben, c.lagen);
    w->Bodenprofil.z_oben = c.z_oben;
    const std::string text = Write_Text(w);
    Write_File(path, text);

    std::string feld = "?";
    int zeile = -1;
    Kellerwand* r = New_Wall();
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    const int ergebnis = Read_Kellerwand_Still(f, r, &feld, &zeile);
    std::fclose(f);
    EXPECT_EQ(Read_File(path), text);  // the file keeps its bytes
    if (c.feld.empty()) {
      EXPECT_EQ(ergebnis, 0) << feld;
      // The record as the file gives it: the count declared, the two records the soil sheet
      // holds with their thicknesses (a block of fewer than two completed to two, as ever; the
      // records beyond them, computed nowhere, not kept).
      EXPECT_EQ(r->Schichtanzahl, c.angegeben);
      EXPECT_EQ(r->Bodenprofil.z_oben, 0.0);  // the soil from the ground, whatever the file's
      ASSERT_EQ(r->Bodenprofil.n_schichten, 2);
      for (std::size_t i = 0; i < std::min<std::size_t>(c.lagen.size(), 2); ++i) {
        EXPECT_DOUBLE_EQ(r->Bodenprofil.schichten[i].dicke, c.lagen[i].dicke);
        EXPECT_DOUBLE_EQ(r->Bodenprofil.schichten[i].phi, c.lagen[i].phi);
      }
      continue;
    }
    EXPECT_EQ(ergebnis, KW_LESEFEHLER);
    EXPECT_EQ(feld, c.feld);
    EXPECT_EQ(zeile, Line_Of(text, "  # Datenversionsnummer"));  // the soil block's first line
    EXPECT_EQ(zeile, 9);
    // The box of the reader, and the check a save reads its new file back with.
    QWT_Clear_Message_Log();
    f = std::fopen(path.c_str(), "r");
    EXPECT_EQ(Read_Kellerwand(f, New_Wall()), KW_LESEFEHLER);
    std::fclose(f);
    EXPECT_NE(Messages().find("Lesefehler !!!\n" + ("unlesbarer oder unzulässiger Wert: "_cp + c.feld)), std::string::npos)
        << Messages();
    std::string lesbar;
    f = std::fopen(path.c_str(), "r");
    EXPECT_EQ(Check_Kellerwand_Lesbar(f, &lesbar), 1);
    std::fclose(f);
    EXPECT_EQ(lesbar, c.feld);
  }
}

// A soil block of one layer record (a file written by hand or by another program) is completed
// to the two records the soil sheet edits: the second a new layer's (φ 30°, γ 20) with the first
// record's wall friction as the file gives it, δa, δa/φ' and δp/φ' (6.666667e-01 as written, not
// the program's 2/3), so that the sheet's "Weitere Schicht" declares a second layer whose wall
// friction is the first one's, as the design-parameter sheet writes it for both layers.
TEST_F(WallFile, LayerAddedBehindOneRecordTakesItsWallFriction) {
  const std::string sample = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W1" / "W1_01.INP");
  const std::string erste = " 2  1.200000e+00  3.250000e+01  1.800000e+01  1.000000e+01  0.000000e+00  ";
  const std::size_t a = sample.find(erste);
  ASSERT_NE(a, std::string::npos);
  const std::size_t ende_1 = sample.find('\n', a), ende_2 = sample.find('\n', ende_1 + 1);
  const struct {
    const char* delta;  // δa, δa/φ', δp/φ' as the file writes them
    double d, a, p;
  } cases[] = {
      {"-1.000000e+00  6.666667e-01  6.666667e-01", -1.0, 0.6666667, 0.6666667},
      {"1.750000e+01  6.666667e-01  5.000000e-01", 17.5, 0.6666667, 0.5},
      {"-1.000000e+00  5.000000e-01  7.500000e-01", -1.0, 0.5, 0.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delta);
    // One declared layer in one record: the count line " 2 0" and the block's count 1, the
    // second record's line dropped.
    std::string text = sample.substr(0, ende_1 + 1) + sample.substr(ende_2 + 1);
    text.replace(text.find(erste), erste.size(), " 1" + erste.substr(2) + c.delta + "  ");
    const std::string rest = "-1.000000e+00  6.666667e-01  6.666667e-01  ";
    const std::size_t r = text.find(rest, a);
    ASSERT_NE(r, std::string::npos);
    text.erase(r, rest.size());
    text.replace(text.find("\n 2 0\n"), 6, "\n 1 0\n");
    Kellerwand* w = Read_Text(text);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Schichtanzahl, 1);
    ASSERT_EQ(w->Bodenprofil.n_schichten, 2);
    const Bodenschicht &s1 = w->Bodenprofil.schichten[0], &s2 = w->Bodenprofil.schichten[1];
    EXPECT_EQ(s1.phi, 32.5);
    EXPECT_EQ(s1.delta, c.d);
    EXPECT_EQ(s1.delta_a_faktor, c.a);
    EXPECT_EQ(s1.delta_p_faktor, c.p);
    EXPECT_EQ(s2.delta, s1.delta);
    EXPECT_EQ(s2.delta_a_faktor, s1.delta_a_faktor);
    EXPECT_EQ(s2.delta_p_faktor, s1.delta_p_faktor);
    EXPECT_EQ(s2.phi, 30.0);  // otherwise a new layer
    EXPECT_EQ(s2.gamma, 20.0);
  }
}

// The sample walls read as ever: W1 and W4 declare two layers in two records, W2 and W3 one layer
// in two records, the first reaching below the foot (100 m); each reads, and writes back byte for
// byte.
TEST_F(WallFile, SampleFilesReadAsEver) {
  const struct {
    const char* name;
    int schichtanzahl;
  } samples[] = {{"W1", 2}, {"W2", 1}, {"W3", 1}, {"W4", 2}};
  for (const auto& s : samples) {
    SCOPED_TRACE(s.name);
    const std::string text = Read_File(fs::path(KELLERWAND_SOURCE_DIR) / "examples" / s.name /
                                       (std::string(s.name) + "_01.INP"));
    ASSERT_FALSE(text.empty());
    Kellerwand* w = Read_Text(text);
    EXPECT_EQ(w->Schichtanzahl, s.schichtanzahl);
    EXPECT_EQ(w->Bodenprofil.n_schichten, 2);
    EXPECT_EQ(Write_Text(w), With_Mauerwerksfaktor_One(text));  // the one value the reader resets
  }
}

// A stream that takes `limit` bytes and then refuses every write.
struct LimitedSink {
  std::size_t limit;
  std::size_t taken = 0;
};

ssize_t Limited_Write(void* cookie, const char* buf, size_t size) {
  auto* s = static_cast<LimitedSink*>(cookie);
  if (s->taken + size > s->limit) return -1;
  s->taken += size;
  return static_cast<ssize_t>(size);
}

FILE* Open_Limited(LimitedSink* sink, bool buffered) {
  cookie_io_functions_t io{};
  io.write = Limited_Write;
  FILE* f = fopencookie(sink, "w", io);
  if (!buffered) std::setvbuf(f, nullptr, _IONBF, 0);
  return f;
}

TEST_F(WallFile, EveryFailedWriteIsAWriteError) {
  Kellerwand* w = Default_Wall();
  Change_Every_Field(w);
  const std::string full = Write_Text(w);
  const std::size_t nad = full.find("ACTIV_NADNAME");
  const std::size_t stb = full.find("\n0 58\n");
  ASSERT_NE(nad, std::string::npos);
  ASSERT_NE(stb, std::string::npos);
  const std::size_t mw = full.find(" 0 27\n", stb + 10);
  ASSERT_NE(mw, std::string::npos);

  // Unbuffered: the write that crosses the limit fails, wherever it is, block writers included.
  std::vector<std::size_t> limits = {0, nad, nad + 5, stb + 3, mw + 2, full.size() - 1};
  for (std::size_t n = 1; n < full.size(); n += 97) limits.push_back(n);
  for (std::size_t limit : limits) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    QWT_Clear_Message_Log();
    LimitedSink sink{limit};
    FILE* f = Open_Limited(&sink, false);
    EXPECT_EQ(Write_Kellerwand(f, w), KW_SCHREIBFEHLER);
    std::fclose(f);
    EXPECT_NE(Messages().find("Schreibfehler !!!"), std::string::npos);
  }
  // Buffered: everything fits the buffer, only the final flush fails.
  LimitedSink sink{full.size() - 1};
  FILE* f = Open_Limited(&sink, true);
  std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
  EXPECT_EQ(Write_Kellerwand(f, w), KW_SCHREIBFEHLER);
  std::fclose(f);
  // With room for the whole file the same stream succeeds.
  LimitedSink room{full.size()};
  FILE* g = Open_Limited(&room, false);
  EXPECT_EQ(Write_Kellerwand(g, w), 0);
  std::fclose(g);
  EXPECT_EQ(room.taken, full.size());
}

TEST_F(WallFile, MissingOptionRecordIsAWriteError) {
  Kellerwand* w = Default_Wall();
  Free_MwBemop(w->Parameter.Mw);
  w->Parameter.Mw = nullptr;
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Kellerwand(f, w), KW_SCHREIBFEHLER);
  std::fclose(f);
}

}  // namespace
