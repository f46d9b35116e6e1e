// Code page 850 with the one-byte symbols of the viewer's font.
//
// Every text the program stores or writes (input file, report mark-up, data files) is a CP850
// byte string. The report viewer and the sheet font draw some high bytes as symbols instead of
// their CP850 characters (0xF3 as ≤, 0xC0 as γ, ...). One table below says which; the literal
// operator `_cp` and the screen's symbol font both read it, in opposite directions.
//
// Header-only: the platform layer draws and logs texts with the same table.
//
// Invariant: on a symbol's byte the symbol wins both ways. The literal refuses the CP850
// character that the symbol displaces (¾ on 0xF3, ë on 0x89, ...), so no source text can mean
// both. α has two bytes in the program (0xE0 in sheet and report texts, 0xBA in the mark-up's
// symbol list) and therefore none in the literal: use the named constants below.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp850 {

// Unicode of the CP850 bytes 0x80..0xFF (bytes below 0x80 are ASCII).
inline constexpr std::array<char32_t, 128> High_Characters = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',  // 0x80
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',  // 0x88
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',  // 0x90
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00F8', U'\u00A3', U'\u00D8', U'\u00D7', U'\u0192',  // 0x98
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',  // 0xA0
    U'\u00BF', U'\u00AE', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',  // 0xA8
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u00C1', U'\u00C2', U'\u00C0',  // 0xB0
    U'\u00A9', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u00A2', U'\u00A5', U'\u2510',  // 0xB8
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u00E3', U'\u00C3',  // 0xC0
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u00A4',  // 0xC8
    U'\u00F0', U'\u00D0', U'\u00CA', U'\u00CB', U'\u00C8', U'\u0131', U'\u00CD', U'\u00CE',  // 0xD0
    U'\u00CF', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u00A6', U'\u00CC', U'\u2580',  // 0xD8
    U'\u00D3', U'\u00DF', U'\u00D4', U'\u00D2', U'\u00F5', U'\u00D5', U'\u00B5', U'\u00FE',  // 0xE0
    U'\u00DE', U'\u00DA', U'\u00DB', U'\u00D9', U'\u00FD', U'\u00DD', U'\u00AF', U'\u00B4',  // 0xE8
    U'\u00AD', U'\u00B1', U'\u2017', U'\u00BE', U'\u00B6', U'\u00A7', U'\u00F7', U'\u00B8',  // 0xF0
    U'\u00B0', U'\u00A8', U'\u00B7', U'\u00B9', U'\u00B3', U'\u00B2', U'\u25A0', U'\u00A0',  // 0xF8
};

struct SymbolByte {
  unsigned char byte;
  char32_t symbol;
};

// The one-byte symbols of the viewer's and the sheet's symbol font. 0x88 is the arrow before a
// conclusion ("h = 0 ⇒ h nach Norm"), 0xF7 ≈ and 0xFA ³ ("kg/m³") stand in the sheet labels;
// ³ also has CP850's own byte 0xFC, which shows ³ too, but the literal writes 0xFA.
inline constexpr std::array<SymbolByte, 25> Viewer_Symbols = {{
    {0xF3, U'≤'}, {0xF2, U'≥'}, {0xC0, U'γ'}, {0xCC, U'σ'}, {0xBE, U'ε'},
    {0xA3, U'Δ'}, {0xC1, U'η'}, {0xC6, U'μ'}, {0xD0, U'ω'}, {0x89, U'‰'},
    {0x8C, U'Ø'}, {0xEC, U'∞'}, {0xB8, U'ψ'}, {0xC7, U'ν'}, {0xC5, U'λ'},
    {0xB0, U'θ'}, {0xBB, U'β'}, {0xCB, U'ρ'}, {0xBD, U'δ'}, {0xDA, U'φ'},
    {0xB2, U'Σ'}, {0xA9, U'ϑ'}, {0x88, U'⇒'}, {0xF7, U'≈'}, {0xFA, U'³'},
}};

// α: the sheet and report texts' byte, and the byte of the mark-up's symbol list.
inline constexpr char Alpha_Text = '\xE0';
inline constexpr char Alpha_Markup = '\xBA';
// The formatting switch of report text: 0xCE followed by a letter.
inline constexpr char Format_Switch = '\xCE';

// The character a byte shows: the symbol where the viewer's font has one, else CP850.
constexpr char32_t Byte_To_Char(unsigned char b) {
  for (const SymbolByte& s : Viewer_Symbols)
    if (s.byte == b) return s.symbol;
  return b < 0x80 ? char32_t(b) : High_Characters[b - 0x80];
}

// The character the screen's fonts and the report viewer draw for a byte: as `Byte_To_Char`,
// and α on both of its bytes (0xE0 of sheet texts, 0xBA of the symbol list).
constexpr char32_t Screen_Char(unsigned char b) {
  if (b == static_cast<unsigned char>(Alpha_Text) || b == static_cast<unsigned char>(Alpha_Markup)) return U'α';
  return Byte_To_Char(b);
}

// The byte of a character, or -1 when it has none (including the displaced characters).
constexpr int Char_To_Byte(char32_t c) {
  if (c < 0x80) return int(c);
  for (const SymbolByte& s : Viewer_Symbols)
    if (s.symbol == c) return s.byte;
  for (int b = 0x80; b <= 0xFF; ++b)
    if (High_Characters[b - 0x80] == c) return Byte_To_Char(static_cast<unsigned char>(b)) == c ? b : -1;
  return -1;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD on a malformed sequence.
constexpr char32_t Decode_Utf8(const char* s, std::size_t n, std::size_t& i) {
  auto u = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = u(i);
  int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + extra >= n) {
    ++i;
    return U'\uFFFD';
  }
  char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k <= extra; ++k) {
    if ((u(i + k) & 0xC0) != 0x80) {
      ++i;
      return U'\uFFFD';
    }
    cp = (cp << 6) | (u(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// Reached only in constant evaluation of a literal with a character that has no byte: being
// no constexpr function, it makes the literal fail to compile with this name in the message.
void Cp850_No_Byte_For_Character();

namespace detail {

template <std::size_t N>
struct Utf8Source {
  char chars[N]{};
  constexpr Utf8Source(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
  }
};

template <std::size_t N>
constexpr std::size_t Encoded_Length(const Utf8Source<N>& s) {
  std::size_t len = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    Decode_Utf8(s.chars, N - 1, i);
    ++len;
  }
  return len;
}

// Alpha: the byte α takes (the report mark-up's 0xBA), or -1 where α has no byte.
template <Utf8Source S, int Alpha>
struct Encoded {
  static constexpr std::size_t length = Encoded_Length(S);
  static constexpr std::array<char, length + 1> bytes = [] {
    std::array<char, length + 1> out{};
    std::size_t k = 0;
    for (std::size_t i = 0; i + 1 < sizeof(S.chars);) {
      char32_t c = Decode_Utf8(S.chars, sizeof(S.chars) - 1, i);
      int b = (c == U'α') ? Alpha : Char_To_Byte(c);
      if (b < 0) Cp850_No_Byte_For_Character();
      out[k++] = static_cast<char>(b);
    }
    out[k] = '\0';
    return out;
  }();
};

}  // namespace detail

// Run-time conversions for the terminal, the screen and the event script.
// To_Utf8: CP850 text as stored on file, each byte as `Byte_To_Char` reads it.
// To_Screen_Utf8: text as the screen's fonts and the report viewer draw it (`Screen_Char`, α on
// both of its bytes): what a person reads in a box, and in the message log that repeats the box.
// From_Utf8: run-time counterpart of the literal; a character without a byte becomes '?'.


inline void Append_Utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

inline std::string To_Utf8(std::string_view cp850_text) {
  std::string out;
  out.reserve(cp850_text.size() * 2);
  for (char ch : cp850_text) Append_Utf8(out, Byte_To_Char(static_cast<unsigned char>(ch)));
  return out;
}

inline std::string To_Screen_Utf8(std::string_view cp850_text) {
  std::string out;
  out.reserve(cp850_text.size() * 2);
  for (char ch : cp850_text) Append_Utf8(out, Screen_Char(static_cast<unsigned char>(ch)));
  return out;
}

inline std::string From_Utf8(std::string_view utf8_text) {
  std::string out;
  out.reserve(utf8_text.size());
  for (std::size_t i = 0; i < utf8_text.size();) {
    int b = Char_To_Byte(Decode_Utf8(utf8_text.data(), utf8_text.size(), i));
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}


}  // namespace cp850

// "Bemessung durchführen"_cp: the CP850 bytes of a UTF-8 literal, converted at compile time.
template <cp850::detail::Utf8Source S>
constexpr const char* operator""_cp() {
  return cp850::detail::Encoded<S, -1>::bytes.data();
}

// "α╬\\1╬r = f╬\\cm╬r"_zev: report mark-up text, where α is the symbol byte 0xBA of the
// viewer's font; every other character as in `_cp`.
template <cp850::detail::Utf8Source S>
constexpr const char* operator""_zev() {
  return cp850::detail::Encoded<S, static_cast<unsigned char>(cp850::Alpha_Markup)>::bytes.data();
}
