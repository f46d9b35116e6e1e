// The palette of the GUI library and the program's colour variables.
#include "qwt/palette.h"

#include <algorithm>
#include <array>

int BLACK_CI = 0, WHITE_CI = 1, DGREY_CI = 2, MGREY_CI = 2, GREEN_CI = 4, BLUE_CI = 7,
    LGREY_CI = 9, EDIT_BG_CI = 9, RED_CI = 10, YELLOW_CI = 12;
int BUTTON_CI = 14, MENUE_CI = 13, MENUE_SHAD_CI = 11, MENUE_SUN_CI = 15, MENUE_LIN_CI = 6;

namespace {

struct PaletteEntry {
  std::uint32_t rgb = 0;
  bool defined = false;
};

// The program's standard colours (index: red, green, blue), the palette the screen starts with.
constexpr std::array<std::uint32_t, 16> Standard_Palette = {
    0x000000, 0xFFFFFF, 0x818181, 0x810000, 0x008B00, 0x818100, 0x2E2418, 0x000081,
    0xF0AF00, 0xC2C2C2, 0xFF0000, 0x614C34, 0xFFFF00, 0x94744F, 0xB18B5F, 0xE5AF71,
};

using Palette = std::array<PaletteEntry, 256>;

Palette Standard() {
  Palette p{};
  for (std::size_t i = 0; i < Standard_Palette.size(); ++i) p[i] = {Standard_Palette[i], true};
  return p;
}

Palette& P() {
  static Palette p = Standard();
  return p;
}

}  // namespace

void pxSCR(int index, int red, int green, int blue) {
  if (index < 0 || index > 255) return;
  auto c = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
  P()[index] = {(c(red) << 16) | (c(green) << 8) | c(blue), true};
}

std::uint32_t QWT_Palette_Rgb(int colour) {
  if (colour < 0 || colour > 255) return 0;
  return P()[colour].rgb;
}

void pxQCR(int colour, int* red, int* green, int* blue) {
  std::uint32_t rgb = QWT_Palette_Rgb(colour);
  if (red) *red = static_cast<int>((rgb >> 16) & 0xFF);
  if (green) *green = static_cast<int>((rgb >> 8) & 0xFF);
  if (blue) *blue = static_cast<int>(rgb & 0xFF);
}

int Nearest_Color_Index(int red, int green, int blue) {
  int best = 0;
  long best_d = -1;
  for (int i = 0; i < 256; ++i) {
    if (!P()[i].defined) continue;
    std::uint32_t c = P()[i].rgb;
    long dr = static_cast<long>((c >> 16) & 0xFF) - red, dg = static_cast<long>((c >> 8) & 0xFF) - green,
         db = static_cast<long>(c & 0xFF) - blue;
    long d = dr * dr + dg * dg + db * db;
    if (best_d < 0 || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

int Nearest_RGB_Color(int red, int green, int blue) { return Nearest_Color_Index(red, green, blue); }

int GetQWTColor(int code) {
  switch (code) {
    case -1: return 13;   // menu and dialog colour
    case -2: return 15;   // light ("sunny") edge
    case -3: return 6;    // dark line
    case -4: return 14;   // button
    case -5: return 0;    // button text
    case -15: return 11;  // shadow
    default: return 0;
  }
}

void QWT_Reset_Palette() {
  P() = Standard();
  BLACK_CI = 0, WHITE_CI = 1, DGREY_CI = 2, MGREY_CI = 2, GREEN_CI = 4, BLUE_CI = 7, LGREY_CI = 9,
  EDIT_BG_CI = 9, RED_CI = 10, YELLOW_CI = 12;
  BUTTON_CI = 14, MENUE_CI = 13, MENUE_SHAD_CI = 11, MENUE_SUN_CI = 15, MENUE_LIN_CI = 6;
}
