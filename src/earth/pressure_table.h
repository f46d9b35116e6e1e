// Earth-pressure table of the report: one column table for a distribution of `ErddruckBand`
// rows (a line at the top and one at the bottom of every band), with the columns that the table
// kind and two flag words select, a legend of the symbols with numbered literature references,
// the footnote of bands where the minimum earth pressure governs, and below the table the
// resultant forces with their points of application. A surcharge table whose rows a trial
// wedge or a wedge factor made (`ErddruckBand::q_bezug`) states its surcharge coefficients at
// each line against that load q, K = e/q, under a legend that names q and every method cited.
//
// Depths in m, ordinates in kN/m² (kN/m with a reference length), forces in kN/m (kN).
#pragma once

#include <cstdint>
#include <cstdio>

#include "earth/pressure_rows.h"
#include "earth/soil_profile.h"
#include "markup/column_table.h"

// Table kinds (which columns are on by default).
enum ErddruckTabellenArt {
  ERDDRUCK_TABELLE_BODEN = 0,        // soil weight with cohesion
  ERDDRUCK_TABELLE_RUHE = 1,         // at rest: no cohesion, at-rest inclination
  ERDDRUCK_TABELLE_AUFLAST = 2,      // surcharge: p(z), surcharge coefficients, h(z)
  ERDDRUCK_TABELLE_WASSER = 3,       // water ordinate and water force
  ERDDRUCK_TABELLE_ORDINATEN = 4,    // e_h, e_v, e_res
  ERDDRUCK_TABELLE_LASTWERT = 5,     // as 0 with l_g and l_c
  ERDDRUCK_TABELLE_AUFLAST_LG = 6,   // as 2 with l_g
  ERDDRUCK_TABELLE_DIFFERENZ = 7,    // as 4, every e preceded by Δ
  ERDDRUCK_TABELLE_ORDINATEN_8 = 8,  // as 4
};

// Bits of the first flag word: the first bit of a pair forces a column on, the second (only
// when the first is clear) forces it off.
inline constexpr uint32_t ETAB_NR = 1u << 0;
inline constexpr uint32_t ETAB_Z_AN = 1u << 2, ETAB_Z_AUS = 1u << 3;
inline constexpr uint32_t ETAB_SIGMA_AN = 1u << 4, ETAB_SIGMA_AUS = 1u << 5;
inline constexpr uint32_t ETAB_KOHAESION_AN = 1u << 6, ETAB_KOHAESION_AUS = 1u << 7;
inline constexpr uint32_t ETAB_KGH_AN = 1u << 8, ETAB_KGH_AUS = 1u << 9;
inline constexpr uint32_t ETAB_KCH_AN = 1u << 10, ETAB_KCH_AUS = 1u << 11;
inline constexpr uint32_t ETAB_KPH_AN = 1u << 12, ETAB_KPH_AUS = 1u << 13;
inline constexpr uint32_t ETAB_LG_AN = 1u << 14, ETAB_LG_AUS = 1u << 15;
inline constexpr uint32_t ETAB_LC_AN = 1u << 16, ETAB_LC_AUS = 1u << 17;
inline constexpr uint32_t ETAB_LP = 1u << 18;
inline constexpr uint32_t ETAB_EH_AN = 1u << 20, ETAB_EH_AUS = 1u << 21;
inline constexpr uint32_t ETAB_EV_AN = 1u << 22, ETAB_EV_AUS = 1u << 23;
inline constexpr uint32_t ETAB_ERES_AN = 1u << 24, ETAB_ERES_AUS = 1u << 25;
inline constexpr uint32_t ETAB_WASSER_AN = 1u << 26, ETAB_WASSER_AUS = 1u << 27;
inline constexpr uint32_t ETAB_KRAEFTE_AN = 1u << 28, ETAB_KRAEFTE_AUS = 1u << 29;
inline constexpr uint32_t ETAB_LEGENDE_L = 1u << 30;   // descriptive legend entries, legend printed
inline constexpr uint32_t ETAB_LEGENDE = 1u << 31;     // legend printed
// Bits of the second flag word.
inline constexpr uint32_t ETAB2_LEGENDE_DANACH = 1u << 0;
inline constexpr uint32_t ETAB2_NEIGUNG = 1u << 1;
inline constexpr uint32_t ETAB2_RUHENEIGUNG_AN = 1u << 3, ETAB2_RUHENEIGUNG_AUS = 1u << 4;
inline constexpr uint32_t ETAB2_GLEITFLAECHE = 1u << 5;

// Writes the table of n rows. anteil: '0' at rest, 'a'/'A' active, 'p'/'P' passive (the
// inclination then shows as −|δ|), any other none; it is the index of every symbol. profil
// (may be null) gives the share of active pressure; parameter (may be null) switches the units
// to kN/m and kN when its second load value or its reference length rounds above 0. The depth
// offset is subtracted in the z column only. Extra columns carry two values per row (top,
// bottom) in row order; textual ones are dropped. Nothing is written for n < 1.
void Print_Erddruck_Tabelle(FILE* stream, char anteil, const Bodenprofil* profil,
                            const ErddruckParameter* parameter, int n, const ErddruckBand* baender,
                            double z_versatz, int n_extra, const ZevColumn* extra, int art,
                            uint32_t flags1, uint32_t flags2);
