// A double as the program's text files keep it: the value its written form reads back as. The
// files write a double in one of two forms, and their readers take the text back with strtod:
//  - " %lf", six decimals: the wall's input file (lengths m, thicknesses cm, loads, restraint
//    degrees and springs, the print control's depth) and the design-option blocks;
//  - " %e", seven significant digits: the versioned records, the soil-profile block among them
//    (the layers' values, the slope, the earth-pressure settings).
// A sheet stores a value typed with more digits than its file keeps as the file keeps it, so
// that what a session computes is what its saved input computes when it is opened again.
#pragma once

// The written form of a double: "%lf" (six decimals) or "%e" (seven significant digits).
enum class Schreibform { Lf, E };

// `value` printed in `form` and read back (a value that is no finite number stays as it is).
// The same double every time: a value read from such a text is kept as it is.
double Round_As_Written(double value, Schreibform form);

// A value a sheet stores in place of `held`, the record's value when the sheet showed it: the
// value left as it was shown stays as the record holds it (as read: a file's value keeps its
// digits, a refusal names it as read); one typed, or derived from one typed, is stored as the
// file keeps it.
inline double Round_Typed_As_Written(double value, double held, Schreibform form) {
  return value == held ? held : Round_As_Written(value, form);
}
