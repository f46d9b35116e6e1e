// The CP850 literal and the run-time conversions, checked against the code page as Python's
// and ICU's cp850 codecs define it and against the viewer's symbol list.
#include "text/cp850.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Bytes(std::initializer_list<unsigned char> b) { return std::string(b.begin(), b.end()); }

TEST(Cp850Literal, GermanTextAndSymbolsGiveDocumentedBytes) {
  // ü is 0x81 in CP850.
  EXPECT_EQ(std::string("Bemessung durchführen"_cp),
            "Bemessung durchf" + Bytes({0x81}) + "hren");
  // ≤ 0xF3, γ 0xC0, ∞ 0xEC.
  EXPECT_EQ(std::string("≤ γ ∞"_cp), Bytes({0xF3, ' ', 0xC0, ' ', 0xEC}));
  // Umlauts and sharp s of the German texts: ä 0x84, ö 0x94, Ä 0x8E, Ö 0x99, Ü 0x9A, ß 0xE1, ° 0xF8.
  EXPECT_EQ(std::string("äöÄÖÜß°"_cp), Bytes({0x84, 0x94, 0x8E, 0x99, 0x9A, 0xE1, 0xF8}));
  // The formatting switch ╬ (0xCE) with a backslash: index on, then normal.
  EXPECT_EQ(std::string(" A╬\\sb╬r"_cp), Bytes({' ', 'A', 0xCE, '\\', 's', 'b', 0xCE, 'r'}));
}

TEST(Cp850Literal, AllSymbolsHaveTheirBytes) {
  EXPECT_EQ(std::string("≤≥γσεΔημω‰Ø∞ψνλθβρδφ"_cp),
            Bytes({0xF3, 0xF2, 0xC0, 0xCC, 0xBE, 0xA3, 0xC1, 0xC6, 0xD0, 0x89, 0x8C, 0xEC, 0xB8,
                   0xC7, 0xC5, 0xB0, 0xBB, 0xCB, 0xBD, 0xDA}));
  // The sheet labels' arrow, "approximately" and cubed: "h = 0 ⇒ h nach Norm", "≈0.65", "kg/m³".
  EXPECT_EQ(std::string("⇒≈³"_cp), Bytes({0x88, 0xF7, 0xFA}));
  EXPECT_EQ(std::string("kg/m³"_cp), "kg/m" + Bytes({0xFA}));
}

TEST(Cp850Literal, MarkupLiteralWritesAlphaAsSymbolByte) {
  // Report mark-up: α is 0xBA of the viewer's symbol list; the rest as in _cp (φ 0xDA).
  EXPECT_EQ(std::string("α╬\\1╬r φ"_zev), Bytes({0xBA, 0xCE, '\\', '1', 0xCE, 'r', ' ', 0xDA}));
}

TEST(Cp850Table, EveryByteRoundTripsThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    std::string utf8 = cp850::To_Utf8(one);
    // Ø is both CP850's 0x9D and the viewer's diameter symbol 0x8C, ³ both CP850's 0xFC and
    // the symbol 0xFA: the symbol wins, so a text read from the screen gives its byte for either.
    std::string expected = b == 0x9D ? std::string(1, '\x8C') : b == 0xFC ? std::string(1, '\xFA') : one;
    EXPECT_EQ(cp850::From_Utf8(utf8), expected) << "byte " << b;
  }
}

TEST(Cp850Table, HighBytesShowCodePageOrSymbol) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  // Code page characters (from the published CP850 table) and symbol bytes.
  const Case cases[] = {
      {0x80, "Ç"}, {0x81, "ü"}, {0x84, "ä"}, {0x8E, "Ä"}, {0x94, "ö"}, {0x99, "Ö"},
      {0x9A, "Ü"}, {0xE1, "ß"}, {0xAE, "«"}, {0xAF, "»"}, {0xCE, "╬"}, {0xF8, "°"},
      {0xFD, "²"}, {0xE6, "µ"}, {0xE0, "Ó"}, {0xBA, "║"}, {0xFF, "\u00A0"},
      {0xF3, "≤"}, {0xF2, "≥"}, {0xC0, "γ"}, {0xCC, "σ"}, {0x89, "‰"}, {0x8C, "Ø"},
      {0xA3, "Δ"}, {0xEC, "∞"}, {0xDA, "φ"}, {0x88, "⇒"}, {0xF7, "≈"}, {0xFA, "³"}, {0xFC, "³"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cp850::To_Utf8(std::string(1, static_cast<char>(c.byte))), c.utf8)
        << "byte " << int(c.byte);
}

TEST(Cp850Table, DisplacedAndForeignCharactersHaveNoByte) {
  for (char32_t c : {U'¾', U'‗', U'└', U'ë', U'î', U'ú', U'ý', U'┌', U'α', U'€', U'ł', U'ê', U'¸', U'·'})
    EXPECT_EQ(cp850::Char_To_Byte(c), -1) << "U+" << std::hex << unsigned(c);
  EXPECT_EQ(cp850::From_Utf8("x ¾ €"), "x ? ?");
}

TEST(Cp850Table, ScreenShowsAlphaOnBothItsBytes) {
  // α is 0xE0 in sheet texts and 0xBA in the symbol list; every other byte as Byte_To_Char.
  for (int b = 0; b < 256; ++b) {
    const auto u = static_cast<unsigned char>(b);
    const char32_t expected = (b == 0xE0 || b == 0xBA) ? U'α' : cp850::Byte_To_Char(u);
    EXPECT_EQ(cp850::Screen_Char(u), expected) << "byte " << b;
  }
}

TEST(Cp850Table, MalformedUtf8BecomesQuestionMark) {
  EXPECT_EQ(cp850::From_Utf8(std::string("a\xC3", 2)), "a?");
  EXPECT_EQ(cp850::From_Utf8(std::string("\xFF" "b", 2)), "?b");
}

}  // namespace
