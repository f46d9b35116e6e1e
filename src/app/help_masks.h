// The program's one-bit pictures for the help viewer's masks: entries 1 to 4 and 8 to 37 of
// the GUI library's table HELP_MASK_PICTURE, read when the help first needs them (the start
// hands Load_Help_Masks to the library as its loader) from the program folder
// ("helpmask\hm_NN.bmp", 1-bit BMP files; a pixel whose palette colour is dark is set).
#pragma once

#include <string>
#include <vector>

// One picture as the table holds it: rows top to bottom, most significant bit leftmost.
struct HelpMaskBits {
  int width = 0;
  int height = 0;
  int bytes_per_row = 0;
  std::vector<unsigned char> bits;
};

// Decodes an uncompressed 1-bit BMP. Returns "" on success, else the reason.
std::string Decode_Help_Mask_Bmp(const unsigned char* data, std::size_t size, HelpMaskBits& mask);
// The table entries the program fills, in order.
std::vector<int> Help_Mask_Entries();
// Reads the pictures and fills the table; returns the number of entries filled. A picture
// that is missing or unreadable leaves its entry empty and is logged.
int Load_Help_Masks();
