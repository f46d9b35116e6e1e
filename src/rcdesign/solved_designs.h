// The last equal-area designs, with their inputs. The bending design of a section meets the
// same forces several times (the combinations of one check point that give equal forces, the
// runs of the crack and stress checks that design the bending again); an input equal bit for
// bit to a stored one (the working context, the layers' depths, their count, N, M and γ) gives
// the stored answer, which is what the design would give again: the design reads nothing else
// (the strain states it solves come from the same inputs) and leaves nothing behind but its
// record's items and the layers' steel laws, which the caller writes before asking.
#pragma once

#include "rcdesign/kernel_context.h"
#include "rcdesign/reinforcement_result.h"

// The answer of one design: its code and the items it writes (equal_area_design.h).
struct Geloeste_Bemessung {
  int code;
  double Dehnung_oben, Dehnung_unten, Dehnung_z1, Dehnung_z2, Zug_z, As1, As2, As_gesamt, Sicherheit;
};

// True with the stored answer when the same inputs were designed among the last ones (n
// layers, 1 .. STB_MAX_STAEBE, at the depths z).
bool Finde_Geloeste_Bemessung(const StbQuerschnittKontext* ctx, const double* z, int n, double N, double M,
                              double gamma, Geloeste_Bemessung* antwort);
// Stores an answer, replacing the oldest.
void Merke_Geloeste_Bemessung(const StbQuerschnittKontext* ctx, const double* z, int n, double N, double M,
                              double gamma, const Geloeste_Bemessung& antwort);
// Forgets every stored answer.
void Vergiss_Geloeste_Bemessungen();
