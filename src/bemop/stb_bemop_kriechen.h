// Creep and shrinkage of the concrete options computed from a few inputs: the final creep
// coefficient φ(∞, t0) and the final shrinkage strain ε_cs,∞ (EN 1992-1-1 Annex B and 3.1.4,
// or DIN 1045-1 9.1.4, as chosen by the standard code through Set_Kriech_Norm), and whether the
// values a record holds are the ones they give. The option pages edit the inputs in their
// creep and shrinkage sub-forms and tick a compute box per value; the wall's calculation asks
// here whether a value was computed, and with which inputs, for its report.
//
// The inputs are process-wide and shared by both standard sets: cement class (index into
// "32.5 N" ... "52.5 R"), relative humidity in % (kept within 40 ... 100), effective member
// thickness h0 in cm (the computation takes mm) and the age at loading t0 in days. The final
// values are those at t = 25550 days.
#pragma once

// Inputs of the creep and shrinkage computation.
struct KriechTeilform {
  int zement_klasse = 2;       // "42.5 N"
  double luftfeuchte = 50.0;   // %
  double h0 = 15.0;            // cm
  double t0 = 28.0;            // days
};
KriechTeilform& Get_Kriech_Teilform();

// The compute boxes of a set (standard code 1 DIN 1045-1, 4 EN 1992-1-1) as the option page's
// last Store left them; a conversion of the page hands them to the other set. Any other code
// gives the DIN 1045-1 set's.
struct KriechBerechnenGesichert {
  int phi = 0;
  int eps_cs = 0;
};
KriechBerechnenGesichert& Get_Kriech_Berechnen_Gesichert(int standard_code);

// The inputs and the stored compute boxes back to their initial values.
void Reset_Kriech_Teilform();

// Whether the option page of a set (standard code 1 DIN 1045-1, 4 EN 1992-1-1) computed the
// member's φ and εcs: its stored compute boxes, each counted only when the present inputs still
// give the value the member holds (φ to 0.0005, εcs to 0.0005 ‰, the places the report prints),
// for fcm and fck in MN/m². `eingaben` are those inputs. A record read from a file has no boxes.
struct KriechBerechnung {
  int phi = 0;
  int eps_cs = 0;
  KriechTeilform eingaben;
};
KriechBerechnung Get_Kriech_Berechnung(int standard_code, double phi, double eps_cs, double fcm, double fck);
