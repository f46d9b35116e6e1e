// The progress box of the temperature-field computation: three lines of text, a sand clock and
// a line with the time reached, in the middle of the screen.
#pragma once

void Open_Temperatur_Fortschritt();
void Show_Temperatur_Fortschritt(const char* text);
void Close_Temperatur_Fortschritt();
