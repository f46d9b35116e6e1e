// Small display services of the sheets: a key poll with a yes/no question, resetting a picture
// button, the pixel width of a text, and a report-table file shown in the table sheet.
#pragma once

// Empties the keyboard buffer; when `key` was among the keys read, asks `question` in a message
// box (default no). 1 yes, 0 no, -1 when the key was not pressed.
int Ask_On_Key(const char* question, int key);
// Resets the button's frame and action state, re-colours it when asked, and sets its tool-tip
// when one is given.
void Reset_Button(int button, int recolour, const char* tooltip);
// Pixel width of the text in the current font; 0 for null.
int Get_Text_Width(const char* text);

// Reads a report-table file ("#SHOWTABLE" blocks: the beam run's message list or protocol) and
// shows it under the title in the report-layout library's table sheet until break or OK, then
// frees it; true when it was closed with OK, false with break ("Abbruch"). A missing file or a
// file without a table gives the message "Fehler beim Anzeigen der Tabelle \"<title>\"" (true:
// nothing was refused).
bool Show_ZEV_Table_File(const char* file, const char* title);
// The table sheet's geometry record, filled on the first Show_ZEV_Table_File from the screen
// size (for tests), and its reset.
struct ZEVTableGeometry;
const ZEVTableGeometry* ZEV_Table_View_Geometry();
void Reset_ZEV_Table_View();
