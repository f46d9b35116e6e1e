// Options of the earth-pressure diagrams of the report and the module state that the drawing
// of a figure reports back: whether a band got the mark of the governing minimum earth pressure.
//
// Lengths in cm unless noted; depths in m (growing downwards).
#pragma once

#include <cstdint>

struct ErddruckGrafikOptionen {
  int32_t anordnung_proportional;  // 1: widths by the figures; 0: axes at a fixed pitch
  double x_erste_achse;            // fixed pitch: x of the first axis
  double achsabstand;              // fixed pitch: distance between axes
  int32_t gleiche_breiten;         // non-zero: every component drawn to the same width
  double hoehe;                    // drawing height for the automatic vertical scale
  double breite;                   // drawing width for the automatic horizontal scale
  double mindestbreite;            // width each active figure needs at least
  double massstab_z;               // cm per m; below 0 automatic
  double massstab_e;               // cm per ordinate unit; below 0 automatic
  double rand_oben, rand_links, rand_rechts, rand_unten;
  double abstand;                  // gap between neighbouring figures
  double beschriftungsbreite;      // label column beside each figure
  double texthoehe;
  int32_t keine_verkleinerung;     // non-zero: never shrink text and gaps
  double bezugsniveau;             // level subtracted from printed depths, m
  double z_oben, z_unten;          // depth window, m
  char einheit[20];                // unit text of level marks
  int32_t nachkommastellen;        // decimals of level marks
  int32_t z_nach_unten;            // 2: depth axis points down
  int32_t werte_tabelle;           // non-zero: a table of the figures' values follows the diagram
};

// Fills the record with the defaults and returns it.
ErddruckGrafikOptionen* Init_ErddruckGrafikOptionen(ErddruckGrafikOptionen* optionen);

// Set to 1 by the figure drawing when a band is marked "minimum earth pressure governs".
extern int32_t& Mindesterddruck_Markiert;
// The mark written into such a band.
extern const char* const Mindesterddruck_Zeichen;
