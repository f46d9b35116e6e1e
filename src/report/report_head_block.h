// The head of a report page (`ReportHeadBlock`): version line of the product, title and
// subtitle, an optional symbol picture, the material lines, and three texts the caller writes
// through callbacks: a sketch, a dimension block and a first block with its own title.
#pragma once

#include <cstdio>

using ReportHeadCallback = void (*)(FILE* stream, void* owner);

// The texts belong to the caller and must live until the writer returns.
struct ReportHeadBlock {
  const char* subtitle;
  const char* title;
  const char* block_title;
  int picture_number;        // negative: no picture
  double picture_width;      // cm; also the left margin of the page body without a picture
  double picture_height;     // cm
  const char* bewehrung2;    // second " Bewehrung %s" line
  const char* beton;         // " Beton %s"
  const char* sicherheit;    // " Materialsicherheit %s"
  const char* bewehrung1;    // first " Bewehrung %s" line
  const char* exposition;    // " Expositionsklasse %s"
  double title_offset;       // cm, vertical move after the title table
  void* owner;               // handed to the callbacks
  ReportHeadCallback sketch;
  ReportHeadCallback dimensions;
  ReportHeadCallback block;
  int show_block;            // 0: no first block
  const char* picture_name;  // name of a second symbol picture
  // Written right below the title, before the picture, the material table, the sketch and the
  // dimensions (e.g. why a calculation was refused); null: nothing.
  ReportHeadCallback after_title;
};

// The printed characters a line of the dimension block beside the sketch holds: the column runs
// from the sketch's right (its frame of 8.5 cm and a character's gap, 8.86 cm into the text area)
// to the text area's right edge (17.5 cm wide), 8.64 cm of the body face's 0.1805 cm characters.
// A longer line is broken by the page between any two words.
inline constexpr int Head_Column_Characters = 47;

// Every field to its default (no texts, no picture, no callbacks, show_block 1).
ReportHeadBlock* Init_Report_Head_Block(ReportHeadBlock* head);

// The folder of the host product's version file: 101 "ZK-RVT01", 100 "ZK-RAVAZ",
// 58 "ZK-DPL58", 56 "ZK-DPL56", any other "ZK-RODID".
const char* Get_Report_Product_Folder(int application_number);

// Writes the head into the open report; 0 when show_block is 0, else 1.
int Write_Report_Head_Block(FILE* stream, const ReportHeadBlock* head);
