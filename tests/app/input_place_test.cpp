// A refusal of a value that only the input file holds names its place in the file as it is on disk
// when the message is shown: the file as opened, whatever its layout the reader accepts, before the
// session's closing save, and the file as saved after it: "(nur in der Eingabedatei NAME zu
// ändern: Zeile N, M. Wert)", N the file's line as an editor counts it (from 1 at its first line),
// M the value's place in that line. Each place is read back here from that very file on disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/module_driver.h"
#include "qwt/file_replacement.h"
#include "text/cp850.h"
#include "wall/module_state.h"
#include "wallcalc/wall_validation.h"
#include "app_wall_fixture.h"

namespace {

using namespace wall_test;

const fs::path Sample_W1 = fs::path(KELLERWAND_SOURCE_DIR) / "examples" / "W1" / "W1_01.INP";

// W1's soil block begins with its version line in the file's line 9; behind it: the edition (10),
// the ten surcharge items (11 to 20), an empty line (21), the overburden with the slope segment
// (22), an empty line (23), the two layers (24, 25), an empty line (26), the top depth with the
// wall inclination above the top layer (27), the profile's settings (28) and the parameter block
// (29).
std::string Sample() { return Read_File(Sample_W1); }

// Where line `zeile` (from 1) of the text begins.
std::size_t Zeilenanfang(const std::string& text, int zeile) {
  std::size_t a = 0;
  for (int n = 1; n < zeile; ++n) a = text.find('\n', a) + 1;
  return a;
}

// The text with line `zeile` (from 1) removed.
std::string Ohne_Zeile(const std::string& text, int zeile) {
  const std::size_t a = Zeilenanfang(text, zeile);
  return text.substr(0, a) + text.substr(text.find('\n', a) + 1);
}

// The text with `neu` inserted as line `zeile` (from 1).
std::string Mit_Zeile(const std::string& text, int zeile, const std::string& neu) {
  const std::size_t a = Zeilenanfang(text, zeile);
  return text.substr(0, a) + neu + "\n" + text.substr(a);
}

// Line `zeile` (from 1) of the text, without its line feed.
std::string Zeile(const std::string& text, int zeile) {
  const std::size_t a = Zeilenanfang(text, zeile);
  return text.substr(a, text.find('\n', a) - a);
}

std::string Ersetzt(std::string text, const std::string& von, const std::string& zu) {
  const std::size_t k = text.find(von);
  EXPECT_NE(k, std::string::npos) << von;
  if (k != std::string::npos) text.replace(k, von.size(), zu);
  return text;
}

// W1's surcharge lines 14 to 20 (items 4 to 10) left out, the count 3.
std::string Drei_Auflasten(std::string t) {
  for (int n = 0; n < 7; ++n) t = Ohne_Zeile(t, 14);
  return Ersetzt(t, "\n 10  -1.000000e+00", "\n 3  -1.000000e+00");
}

const std::string Ueberdeckung = "\n 0  0.000000e+00  1.900000e+01  1 ";
const std::string Ueberdeckung_Minus_1 = "\n 0  -1.000000e+00  1.900000e+01  1 ";
const std::string Parameter = "\n 0.000000e+00  1.000000e+01  0.000000e+00  -1.000000e+00  -1.000000e+00  -1.000000e+00 ";
const std::string Parameter_Lastwert = "\n 0.000000e+00  1.000000e+01  0.000000e+00  -1.000000e+00  -1.000000e+00  7.500000e+00 ";

class InputPlace : public app_test::WallTest {
 protected:
  void SetUp() override {
    app_test::WallTest::SetUp();
    Reset_StbBemop_Material_Refresh();  // as at program start
    Form_Working_File_Names(1);
    input = dir / "W1_01.INP";
  }
  void TearDown() override {
    Reset_Module_State();
    app_test::WallTest::TearDown();
  }
  // The wall's refusal, with the place it names.
  Dateistelle Refused(std::string* grund) {
    grund->clear();
    EXPECT_EQ(Check_Kellerwand_Eingabe(&Kellerwand_Data, grund), 1);
    return Genannte_Stelle(*grund);
  }
  fs::path input;
};

// The six layouts the reader accepts, each refused after the file is opened and after the
// closing save. The lines by hand from W1's layout above:
//  - three surcharge items: the overburden stands 7 lines earlier, in line 15 (22 once saved);
//  - the soil block's three empty lines left out: the parameter block in line 26 (29), the load
//    value its 6th value (beside the foot 10.00 m, its 2nd);
//  - one layer record (W1 declaring one layer; the reader adds the second): the parameter block
//    in line 28 (29 once saved, with the second record);
//  - three layer records (the third dropped by the reader): the top depth's line in 28 (27), the
//    inclination above the top layer its 2nd value;
//  - no slope segment (the count 0 ends the overburden's line, no empty line behind it; the reader
//    adds the main sheet's segment): the profile's settings in line 27 (28), the sliding-angle mode
//    its 2nd value;
//  - the soil block at data version 1.26 (without the DIN 4085 edition's line): the overburden in
//    line 21 (22).
TEST_F(InputPlace, ARefusalNamesTheLineOfTheFileOnDiskBeforeAndAfterTheSave) {
  const std::string w1 = Sample();
  const struct Fall {
    const char* was;
    std::string text;
    double wert;  // the refused value
    int geoeffnet, gespeichert, stelle;  // the lines in the file opened and saved, the place in the line
  } faelle[] = {
      {"three surcharge items, overburden -1.00 m", Ersetzt(Drei_Auflasten(w1), Ueberdeckung, Ueberdeckung_Minus_1),
       -1.0, 15, 22, 2},
      {"no empty lines in the block, load value 7.5",
       Ersetzt(Ohne_Zeile(Ohne_Zeile(Ohne_Zeile(w1, 26), 23), 21), Parameter, Parameter_Lastwert), 7.5, 26, 29, 6},
      {"one layer record, load value 7.5",
       Ersetzt(Ersetzt(Ersetzt(Ohne_Zeile(w1, 25), "\n 2 0\n", "\n 1 0\n"), "\n 2  1.200000e+00", "\n 1  1.200000e+00"),
               Parameter, Parameter_Lastwert),
       7.5, 28, 29, 6},
      {"three layer records, inclination above the top layer 10°",
       Ersetzt(Mit_Zeile(Ersetzt(w1, "\n 2  1.200000e+00", "\n 3  1.200000e+00"), 26, Zeile(w1, 25)),
               "\n 0.000000e+00  0.000000e+00 \n", "\n 0.000000e+00  1.000000e+01 \n"),
       10.0, 28, 27, 2},
      {"no slope segment, sliding-angle mode 1",
       Ersetzt(Ersetzt(Ohne_Zeile(w1, 23),
                       "\n 0  0.000000e+00  1.900000e+01  1  0.000000e+00  1.000000e+02  0.000000e+00  2.500000e+01  "
                       "0.000000e+00 \n",
                       "\n 0  0.000000e+00  1.900000e+01  0 \n"),
               "\n 1.600000e+00  0  5.000000e-01", "\n 1.600000e+00  1  5.000000e-01"),
       1.0, 27, 28, 2},
      {"block version 1.26, overburden -1.00 m",
       Ersetzt(Ersetzt(Ohne_Zeile(w1, 10), " 1.270000  # Datenversionsnummer", " 1.260000  # Datenversionsnummer"),
               Ueberdeckung, Ueberdeckung_Minus_1),
       -1.0, 21, 22, 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Write_File(input, f.text);
    QWT_Clear_Message_Log();
    ASSERT_EQ(Load_Wall_Input(), 1) << Messages();
    // Opened: the place in the file as it stands on disk.
    std::string grund;
    Dateistelle s = Refused(&grund);
    EXPECT_EQ(s.datei, input.string()) << cp850::To_Utf8(grund);
    EXPECT_EQ(s.zeile, f.geoeffnet) << cp850::To_Utf8(grund);
    EXPECT_EQ(s.wert, f.stelle) << cp850::To_Utf8(grund);
    const std::string geoeffnet = Read_File(input);
    EXPECT_EQ(std::strtod(Wert_In_Zeile(geoeffnet, s.zeile, s.wert).c_str(), nullptr), f.wert);
    // Saved: the file in the program's layout, the place in it.
    ASSERT_EQ(Save_Wall_Input(), 1) << Messages();
    s = Refused(&grund);
    EXPECT_EQ(s.datei, input.string()) << cp850::To_Utf8(grund);
    EXPECT_EQ(s.zeile, f.gespeichert) << cp850::To_Utf8(grund);
    EXPECT_EQ(s.wert, f.stelle) << cp850::To_Utf8(grund);
    const std::string gespeichert = Read_File(input);
    EXPECT_NE(gespeichert, geoeffnet);
    EXPECT_EQ(std::strtod(Wert_In_Zeile(gespeichert, s.zeile, s.wert).c_str(), nullptr), f.wert);
    Reset_Kellerwand(&Kellerwand_Data);
  }
}

// CR LF line ends and a comment line in the soil block (behind its version line): the lines as an
// editor counts them, the comment's line among them. W1 with an overburden of -1.00 m: line 23
// (22 and the comment line), its 2nd value.
TEST_F(InputPlace, CrLfAndACommentLineAreCountedAsAnEditorCountsThem) {
  std::string text = Mit_Zeile(Ersetzt(Sample(), Ueberdeckung, Ueberdeckung_Minus_1), 10, "# von Hand: 1 2 3");
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Write_File(input, crlf);
  ASSERT_EQ(Load_Wall_Input(), 1) << Messages();
  std::string grund;
  const Dateistelle s = Refused(&grund);
  EXPECT_EQ(s.zeile, 23) << cp850::To_Utf8(grund);
  EXPECT_EQ(s.wert, 2) << cp850::To_Utf8(grund);
  EXPECT_EQ(std::strtod(Wert_In_Zeile(Read_File(input), s.zeile, s.wert).c_str(), nullptr), -1.0);
}

// A save that fails leaves the file as opened on disk, and the places stay those of that file; the
// save that follows names the saved file's. W1 with three surcharge items and an overburden of
// -1.00 m: line 15 as opened, still 15 after the failed save (another run holds the temporary
// file), 22 once saved.
TEST_F(InputPlace, AFailedSaveKeepsThePlacesOfTheFileAsOpened) {
  const std::string text = Ersetzt(Drei_Auflasten(Sample()), Ueberdeckung, Ueberdeckung_Minus_1);
  Write_File(input, text);
  ASSERT_EQ(Load_Wall_Input(), 1) << Messages();
  std::string grund;
  EXPECT_EQ(Refused(&grund).zeile, 15) << cp850::To_Utf8(grund);
  QwtReplacement other;
  ASSERT_EQ(QWT_Begin_Replacement(&other, input.c_str(), SAVE_TEMP_SUFFIX), QWT_REPLACE_OK);
  EXPECT_EQ(Save_Wall_Input(), 0);
  EXPECT_EQ(Read_File(input), text);
  const Dateistelle s = Refused(&grund);
  EXPECT_EQ(s.zeile, 15) << cp850::To_Utf8(grund);
  EXPECT_EQ(s.wert, 2) << cp850::To_Utf8(grund);
  QWT_Abandon_Replacement(&other);
  ASSERT_EQ(Save_Wall_Input(), 1) << Messages();
  EXPECT_EQ(Refused(&grund).zeile, 22) << cp850::To_Utf8(grund);
}

}  // namespace
