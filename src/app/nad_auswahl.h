// The choice of the active national-annex set on the screen: the modal sheet "Nationale
// Anwendungsdokumente" that lists the available sets with their flags and starts the set
// editor "NAD-Edit", and the warning sheet "Warnung" shown when a wall names a set that no
// longer exists. Both sheets remember their centre for the run (first the screen centre).
//
// The sheets draw their small buttons from the strip "NAD\Buttons.bmp" (program data folder):
// each button's looks (disabled, normal, hover, pressed) side by side, as wide as the button,
// at a fixed row of the strip (NAD_BUTTON_ROW_*).
#pragma once

#include <string>

inline constexpr char NAD_BUTTONS_BMP[] = "NAD\\Buttons.bmp";
inline constexpr int NAD_BUTTON_ROW_LEISTE = 577;   // the inactive strip of the list's header, 42 x 8
inline constexpr int NAD_BUTTON_ROW_EDITOR = 587;   // the editor button, 9 x 7
inline constexpr int NAD_BUTTON_ROW_AUSWAHL = 598;  // the warning's "choose a set" button, 40 x 41
// The editor button as the header shows it, 14 x 13: the 9 x 7 one is too small to hit.
inline constexpr int NAD_BUTTON_ROW_EDITOR_KOPF = 639;
// The editor's program name in the program folder (env "EXEC").
inline constexpr char NAD_EDITOR_PROGRAMM[] = "NAD-Edit";

// The entry of the main sheet: the result of `Edit_Nad_Auswahl`.
int Open_Nad_Auswahl();
// Runs the selection sheet. The active name follows the clicked row while the sheet is open;
// OK activates it, cancel first restores the name active when the sheet opened and activates that.
// 1 when the chosen set's file was read, 0 otherwise.
int Edit_Nad_Auswahl();
// The warning that the requested set is missing and `aktiv` is used instead. When the user asks
// there for another set the result of `Edit_Nad_Auswahl`, otherwise 0.
int Show_Nad_Warnung(const char* verlangt, const char* aktiv);

// The path the editor button starts ("<EXEC>\NAD-Edit"); "" when "EXEC" is not set.
std::string Nad_Editor_Pfad();
// The shown form of a set name in the list: the name, or shortened one character at a time with
// "..." appended until it is at most `breite` pixels wide in the font code.
std::string Nad_Listen_Text(const std::string& name, int font, int breite);
// The list row that stands for the name: the set that activation takes, a user's set before a
// built-in set of the same name (as `Activate_Nad`); -1 when the name is not listed.
int Nad_Listen_Index(const char* name);
// Forgets the sheet centres, colours and click target (part of the application's reset).
void Reset_Nad_Auswahl();
// Makes the warning sheet the national-annex module's warning for a missing set.
void Connect_Nad_Warnung();
