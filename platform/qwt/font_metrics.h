// The fonts of the GUI library and their metrics. Font codes and the faces behind them
// (pixel sizes: see platform/qwt/README.md, "Fonts of the screen"):
//   4096 (0x1000)  DejaVu Sans, the sheet font; with the bold flag 0x10000: DejaVu Sans Bold
//   4098 (0x1002)  DejaVu Sans, small: the symbol and index font (symbols, indices, notes)
//   4099 (0x1003)  DejaVu Sans, the index font of the wall's own sheets
//   0              DejaVu Sans Mono, the metrics font (RFONT_WIDTH, RFONT_SPACE)
// Texts are CP850 bytes; every font draws them through the table of text/cp850.h, where a
// symbol byte (0xF3 ≤, 0xC0 γ, ...) shows its symbol. Unknown codes draw as 4096.
#pragma once

// Line height of the current font; character width and spacing of font code 0.
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

inline constexpr int QWT_FONT_NORMAL = 0x1000;
inline constexpr int QWT_FONT_SYMBOL = 0x1002;
inline constexpr int QWT_FONT_INDEX = 0x1003;
inline constexpr int QWT_FONT_BOLD_FLAG = 0x10000;

// Loads the fonts (DejaVu files below env "QWT_FONT_DIR", default
// /usr/share/fonts/truetype/dejavu) and selects 4096. Missing files fall back to the system's
// "DejaVu Sans" by name (logged once).
void Init_RFont();
// Selects a font and remembers the one before (the inverted names are the library's).
void Pop_RFont(int font_code);
// Restores the font current before the matching Pop_RFont (nothing when none is remembered).
void Push_RFont();
// Selects a font without remembering the old one.
void Set_RFont(int font_code);
// Selects the font of the px text calls (the same current font).
void pxSFnt(int font_code);
int QWT_Current_Font();

// Pixel width of the text (CP850) in the current font.
int pxQTxX(const char* text);
// Ascent of the current font in pixels (the text's top is y - ascent).
int QWT_Font_Ascent();
void QWT_Reset_Fonts();
