// Compiles only without a case macro: each case holds a character that has no byte.
#include "text/cp850.h"

#if defined(CP850_CASE_DISPLACED)
const char* text = "Wert ¾"_cp;  // 0xF3 is ≤ in the viewer's font
#elif defined(CP850_CASE_ALPHA)
const char* text = "α"_cp;  // two bytes in the program: named constants only
#elif defined(CP850_CASE_EURO)
const char* text = "5 €"_cp;  // not in code page 850
#else
const char* text = "Wert ≤ 5"_cp;
#endif

int main() { return text[0] == 'W' ? 0 : 1; }
