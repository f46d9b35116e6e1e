// Earth-pressure diagram of the report: one "#SHOWGRAFIC" block with a vertical axis (the wall
// face) per shown component, its passive half drawn to the left and its loading half to the
// right, depth running downwards, the component's symbol above each half, level marks of the
// soil layers at the left edge and the caption of the minimum-pressure mark; and the list of
// the components printed under a diagram.
//
// Layout: world units x in ordinate units (kN/m²), y in depth (m); the scales turn them into
// cm. Option lengths in cm (see diagram_options.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "earth/diagram_options.h"
#include "earth/pressure_components.h"
#include "earth/soil_profile.h"

// What the last layout found (the state block's `Grafik_Umbruch_Index`, `Grafik_Zeilen` and
// `Grafik_Massstab`, read by the tests): the index of the first component that did not fit at a
// fixed horizontal scale (-1: none; reset by every call), the rows and the horizontal scale (cm
// per ordinate unit) it needed.
// Test support: the module state of a fresh process.
void Reset_Erddruck_Grafik();
// The horizontal scale (cm per ordinate unit) the last layout needed (`Grafik_Massstab`): with
// a null stream, the scale a diagram would be drawn at.
double Erddruck_Grafik_Massstab();

// Writes one diagram of the n components. optionen is a copy (the caller's record never
// changes); profil may be null (no level marks, no extra left column). Returns 0 when drawn at
// the first try or nothing to do, -1 when drawn after shrinking text and gaps, 1 when the
// figures do not fit: then nothing is written. A null stream computes the layout only.
int Print_Erddruck_Grafik(FILE* stream, ErddruckGrafikOptionen optionen, const Bodenprofil* profil, int n,
                          const ErddruckAnteil* anteile);

// The height (cm) of the frame a diagram drawn with these options takes on the page: its depth
// window at its vertical scale (the fixed one, else the one of the options' height) with the
// allowances above and below it.
double Erddruck_Grafik_Hoehe(const ErddruckGrafikOptionen& optionen);

// The options a diagram of the n components is drawn at where its figures' values need more
// height than the options give them (Print_Erddruck_Grafik lets the diagram grow: its vertical
// scale, and where that is not enough its frame under the foot): the scale taken and the frame's
// growth in the allowance below it, so that Erddruck_Grafik_Hoehe of them gives the height it
// takes. Otherwise the options as they are. Nothing is written.
ErddruckGrafikOptionen Erddruck_Grafik_Ausgelegt(ErddruckGrafikOptionen optionen, int n,
                                                 const ErddruckAnteil* anteile, const Bodenprofil* profil = nullptr);

// The legend of the components' halves (seite 1 loading, 0 passive): symbol with its index as
// subscript and the half's title, for every shown component.
void Print_ErddruckAnteil_Liste(FILE* stream, int seite, int n, const ErddruckAnteil* anteile);

// Bounded formatted print: at most groesse - 1 characters, always terminated (groesse > 0).
int Format_Text_N(char* ziel, std::size_t groesse, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
