// The report-layout library's tree symbols: small multi-colour icons held in the
// program as one bit plane per colour, and `Draw_TreeViewImage`, which draws one centred on a
// screen point. The row tables of the sheets draw their buttons (delete, duplicate, append,
// column mark) with them.
//
// Format: width x height pixels; `plane_count` planes, each with its colour (RGB, matched to the
// screen palette when drawn) and height rows of (width + 7) / 8 bytes, the most significant bit
// leftmost, rows top to bottom. The planes stand one after the other in `bits`; a set bit draws
// the pixel in the plane's colour, a pixel set in no plane stays transparent. Planes are drawn in
// order, so a later plane covers an earlier one where both are set.
//
// Icons are written as character pictures and turned into planes at compile time
// (`Make_Tree_Symbol`): one character per pixel, '.' transparent, otherwise the key of a plane.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct TreeSymbolColour {
  int red, green, blue;  // 0..255
};

struct TreeSymbol {
  int width = 0, height = 0;                 // pixels
  int plane_count = 0;                       // one plane per colour
  const TreeSymbolColour* colours = nullptr; // plane_count colours
  const unsigned char* bits = nullptr;       // plane_count * height * Tree_Symbol_Row_Bytes(width)
};

constexpr int Tree_Symbol_Row_Bytes(int width) { return (width + 7) / 8; }

// Draws the symbol centred at the screen point (x, y): its top-left pixel is at
// (x - width / 2, y - height / 2). colour >= 0 draws every plane in that colour index; a
// negative colour (the program passes -1) draws each plane in the palette colour nearest to the
// plane's own RGB. Clipped to the current viewport; the pen is left as it was. Null: nothing.
void Draw_TreeViewImage(const TreeSymbol* icon, int x, int y, int colour);

// The planes and colours of one icon, made at compile time from a character picture.
template <int W, int H, int P>
struct TreeSymbolData {
  static constexpr int Row_Bytes = Tree_Symbol_Row_Bytes(W);
  std::array<TreeSymbolColour, P> colours{};
  std::array<unsigned char, static_cast<std::size_t>(P * H * Row_Bytes)> bits{};
  constexpr TreeSymbol Symbol() const { return {W, H, P, colours.data(), bits.data()}; }
};

// `picture` holds W * H characters, row after row; '.' is transparent and keys[k] marks a pixel
// of plane k (colour colours[k]). A picture of another size or with a character that is neither
// '.' nor a key is refused at compile time.
template <int W, int H, int P>
constexpr TreeSymbolData<W, H, P> Make_Tree_Symbol(std::string_view picture, std::string_view keys,
                                                   const std::array<TreeSymbolColour, P>& colours) {
  static_assert(W > 0 && H > 0 && P > 0);
  if (picture.size() != static_cast<std::size_t>(W * H) || keys.size() != static_cast<std::size_t>(P))
    throw "tree symbol: picture or key count does not match the size";
  TreeSymbolData<W, H, P> d;
  d.colours = colours;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const char c = picture[static_cast<std::size_t>(y * W + x)];
      if (c == '.') continue;
      const std::size_t k = keys.find(c);
      if (k == std::string_view::npos) throw "tree symbol: character is no plane key";
      const std::size_t at = (k * H + static_cast<std::size_t>(y)) * TreeSymbolData<W, H, P>::Row_Bytes +
                             static_cast<std::size_t>(x / 8);
      d.bits[at] = static_cast<unsigned char>(d.bits[at] | (0x80 >> (x % 8)));
    }
  return d;
}
