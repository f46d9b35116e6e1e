// The GUI library's message boxes. A box is built line by line; headless it never
// blocks: Draw_Message logs the box, Answer_is_Yes logs it with the answer, which comes from the
// event script's `answer` line, else the default the program passes (1 yes, 0 no) while lines
// remain, and yes once the script is used up. In window mode both show the box in the window
// and wait for the person (qwt/window.h): Draw_Message for OK, Answer_is_Yes for "Ja"/"Nein".
#pragma once

#include <string>
#include <vector>

void Init_Message();
// Gives the box being built a title (null: none); logged as the box's first line.
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
// Shows the box (logged as one message, its lines joined by line ends) and returns; in window
// mode once the person has closed it.
void Draw_Message();
// The look of a box shown with Show_Message: its top-left corner on the screen (without a
// position: centred), the font of its lines and the symbol code (icon, buttons; kept, not drawn).
void Set_Message_Position(int x, int y);
void Set_Message_Font(int font_code);
void Set_Message_Symbol(int symbol, int buttons, int a, int b);
// Shows the box without waiting (logged as one message; drawn on the screen over a saved
// rectangle); it stays up while the program works on, until Quit_Message.
void Show_Message();
// Removes the box of Show_Message and puts the screen under it back; nothing without one.
void Quit_Message();
// Whether a box of Show_Message is up (tests).
bool QWT_Message_Shown();
// Adds the yes/no question to the box, shows it and returns 1 for yes, 0 for no.
int Answer_is_Yes(int default_yes);

// The lines of the box being built (tests).
const std::vector<std::string>& QWT_Message_Lines();
// The title of the box being built ("" for none).
const std::string& QWT_Message_Title();
void QWT_Reset_Message_Box();
