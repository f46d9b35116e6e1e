// The checks of the section design wired to the checks library: `Connect_Stb_Nachweise` fills
// the section design's hook table (stb_check_hooks.h) with adapters that turn the design record
// into the checks' own input records and their results back.
//
// Layer order: the design record keeps each pair of axis distances, bar diameters and crack
// widths with the upper face (layer 2) first; the checks' records take the bottom layer
// (layer 1) first. The per-layer reinforcement arrays of the hooks run lower, upper.
#pragma once

#include "rcchecks/crack_check.h"
#include "rcchecks/schubbemessung.h"
#include "rcchecks/stress_check.h"
#include "rcchecks/watertightness_check.h"
#include "rcdesign/shear_record.h"

// Installs the shear design, the minimum shear reinforcement, the crack-width, fatigue
// (fatigue_adapter.h), stress and watertightness checks, the hot fire design of the section
// (rcchecks/hot_section_design.h) and the tables of the tabulated fire design
// (rcchecks/fire_tables.h: EN 1992-1-2 Tables 5.2a, 5.4, 5.8, 5.9, formula (5.7) and DIN 4102-4
// Tables 31, 35, 36).
void Connect_Stb_Nachweise();

// The conversions of the adapters (tests).
void Fill_Schubbemessung(const StbSchubDaten* d, Schubbemessung* s);
void Fill_RissEingabe(const StbBemessungsSatz* satz, const StbNachweisLasten* lasten,
                      double breite, double hoehe, RissEingabe* e);
void Fill_SpannungEingabe(const StbBemessungsSatz* satz, double hoehe, SpannungEingabe* e);
void Fill_DichtEingabe(const StbBemessungsSatz* satz, double hoehe, DichtEingabe* e);
