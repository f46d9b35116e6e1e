// The codes of the standards, one name per code: the norm codes of the standards' names and
// literature (0 to 33), the design standards of the reinforced-concrete design (a part of them),
// the standard of the masonry checks, the standard field of the wall and the main sheet's choice,
// the edition switch of the German concrete standards, the two-digit check codes with their
// constructors, the wall's check sets and the combination rules of the check types. Stored files
// carry the numbers; the names stand for them in the code.
#pragma once

// Norm codes of the standards' names and literature (`Get_Norm_Name`, `Get_Norm_Literatur`).
enum NormCode : int {
  NORM_DIN1045_1988 = 0,   // DIN 1045 (7.88)
  NORM_DIN1045_1 = 1,      // DIN 1045-1 (edition by the edition switch)
  NORM_DIN_FB102 = 2,      // DIN-Fachbericht 102
  NORM_OENORM_B4700 = 3,   // ÖNORM B 4700
  NORM_EN1992_1_1 = 4,     // EN 1992-1-1 (EC 2, building)
  NORM_DIN_FB101 = 5,
  NORM_DIN_FB103 = 6,
  NORM_DIN_FB104 = 7,
  NORM_DIN1055_100 = 8,
  NORM_DIN1053_100 = 9,
  NORM_EN1992_1_2 = 10,
  NORM_EN1990 = 11,
  NORM_EN1993_1_1 = 12,
  NORM_EN1993_1_8 = 13,
  NORM_DIN4085 = 14,       // earth pressure (literature only)
  NORM_DIN1054 = 15,       // literature only
  NORM_DIN18800 = 16,
  NORM_DIN1052_1988 = 17,  // literature only
  NORM_DIN1052_2008 = 18,  // literature only
  NORM_EN1995_1_1 = 19,    // literature only
  NORM_EN1995_1_2 = 20,    // literature only
  NORM_EN1992_2 = 21,
  NORM_EN1996_1_1 = 22,    // EN 1996-1-1 (EC 6)
  NORM_EN1991 = 23,
  NORM_EN1993_1_5 = 24,
  NORM_DIN18800_1 = 25,
  NORM_EN1993_1_9 = 26,
  NORM_EN1993_6 = 27,
  NORM_EN1991_3 = 28,      // literature only
  NORM_EN1999_1_1 = 29,
  NORM_WU_RICHTLINIE = 30, // DAfStb guideline on watertight concrete (literature only)
  NORM_EN1993_1_2 = 31,
  NORM_EN1991_1_2 = 32,
  NORM_DIN4102_4 = 33,     // fire protection by tables, with DIN 4102-22 (literature only)
};

// The norm code of the reinforced-concrete design: the norm codes of the concrete standards.
enum StbNormcode {
  STB_NORM_DIN1045_1988 = NORM_DIN1045_1988,
  STB_NORM_DIN1045_1 = NORM_DIN1045_1,
  STB_NORM_DIN_FB102 = NORM_DIN_FB102,
  STB_NORM_OENORM_B4700 = NORM_OENORM_B4700,
  STB_NORM_EN1992_1_1 = NORM_EN1992_1_1,
  STB_NORM_EN1992_2 = NORM_EN1992_2,
};

// The Eurocode norm codes of the reinforced-concrete design (EN 1992-1-1 and EN 1992-2).
constexpr bool Is_Eurocode_Stb_Norm(int norm_code) {
  return norm_code == STB_NORM_EN1992_1_1 || norm_code == STB_NORM_EN1992_2;
}
// The norm codes that read the option buffers in the layout of DIN 1045-1 directly.
constexpr bool Is_Din1045_1_Stb_Norm(int norm_code) {
  return norm_code == STB_NORM_DIN1045_1 || norm_code == STB_NORM_DIN_FB102;
}

// The two standard sets of the reinforced-concrete option pages.
inline constexpr int BEMOP_SEITE_DIN = STB_NORM_DIN1045_1;  // DIN 1045-1 / DIN-Fachbericht 102
inline constexpr int BEMOP_SEITE_EC = STB_NORM_EN1992_1_1;  // EN 1992-1-1

// The standard of the masonry design options.
inline constexpr int MW_NORM_EC6 = NORM_EN1996_1_1;      // EN 1996 with national annex
inline constexpr int MW_NORM_DIN1053 = NORM_DIN1053_100;  // DIN 1053-100

// The standard of a masonry check run (`MauerwerkNachweis::norm`).
enum MwRechenNorm : int {
  MW_RECHNUNG_DIN1053_100 = 0,
  MW_RECHNUNG_EN1996 = 1,  // EN 1996 with national annex
};

// The wall's standard field `Norm`: concrete DIN 1045-1 edition 08.2008 or 07.2001, or
// EN 1992-1-1; masonry DIN 1053-100 (either DIN code) or EN 1996.
enum KellerwandNorm : int {
  KW_NORM_DIN_2008 = 0,
  KW_NORM_DIN_2001 = 1,
  KW_NORM_EUROCODE = 2,
};

// The edition switch `NormAusgabe` (`Set_Norm_Ausgabe`): 1 DIN 1045-1 (7.01) with correction 2
// (6.05) and the DIN-Fachberichte (3.03); 0 DIN 1045-1 (8.08) and the DIN-Fachberichte (3.09).
// A table row that holds for either edition carries NORM_AUSGABE_BEIDE.
enum NormAusgabeWert : int {
  NORM_AUSGABE_BEIDE = -1,
  NORM_AUSGABE_2008 = 0,
  NORM_AUSGABE_2001 = 1,
};

// The edition in a switch of the check selection (`StbNachweisauswahl::schalter`): 1 DIN 1045-1
// (7.01), 2 (8.08); 0, not set, stands for 7.01 and any other value passes as the edition
// switch's own value.
enum AusgabeSchalter : int {
  AUSGABE_SCHALTER_NICHT_GESETZT = 0,
  AUSGABE_SCHALTER_2001 = 1,
  AUSGABE_SCHALTER_2008 = 2,
};
constexpr int Ausgabe_Schalter_Of_Norm_Ausgabe(int ausgabe) {
  return ausgabe == NORM_AUSGABE_2008 ? AUSGABE_SCHALTER_2008 : ausgabe;
}
constexpr int Norm_Ausgabe_Of_Ausgabe_Schalter(int schalter) {
  return schalter == AUSGABE_SCHALTER_NICHT_GESETZT ? NORM_AUSGABE_2001
         : schalter == AUSGABE_SCHALTER_2008        ? NORM_AUSGABE_2008
                                                    : schalter;
}

// The main sheet's choice of the design standard (the values of its radio buttons): the national
// standard (DIN 1045-1, DIN 1053-100) or the Eurocode (EN 1992-1-1, EN 1996).
enum NormWahl : int {
  NORM_WAHL_NATIONAL = 1,
  NORM_WAHL_EUROCODE = 2,
};

// The edition switch that the wall's standard field sets.
constexpr int Norm_Ausgabe_Of_Wand(int kw_norm) {
  return kw_norm == KW_NORM_DIN_2001 ? NORM_AUSGABE_2001 : NORM_AUSGABE_2008;
}

// Check codes: tens digit the standard family, units digit the check kind (see
// standard_codes.h for the decoding).
enum NachweisFamilie : int {
  NACHWEIS_FAMILIE_DIN1045_1 = 30,
  NACHWEIS_FAMILIE_EUROCODE = 40,  // EN 1992-1-1 (also EN 1996 for masonry walls)
  NACHWEIS_FAMILIE_DIN_FB102 = 60,
  NACHWEIS_FAMILIE_DIN1045_1_SONDER = 70,
  NACHWEIS_FAMILIE_EUROCODE_SONDER = 80,
  NACHWEIS_FAMILIE_EN1992_2 = 90,
};
// Check kinds of the wall: design (masonry: stability), crack check (masonry: limit load),
// fatigue, stress check (masonry: serviceability, the planned eccentricity).
enum NachweisArt : int {
  NACHWEIS_BEMESSUNG = 1,
  NACHWEIS_RISS = 2,
  NACHWEIS_ERMUEDUNG = 3,
  NACHWEIS_SPANNUNG = 4,
  NACHWEIS_ART_5 = 5,  // only in the DIN 1045-1 family of the wall's check table (code 35)
};

constexpr int Make_Pruefcode(NachweisFamilie familie, NachweisArt art) {
  return static_cast<int>(familie) + static_cast<int>(art);
}
// The wall's check code of a check kind under the national standards (31, 32, 34) or the
// Eurocodes (41, 42, 44).
constexpr int Make_Wand_Pruefcode(bool eurocode, NachweisArt art) {
  return Make_Pruefcode(eurocode ? NACHWEIS_FAMILIE_EUROCODE : NACHWEIS_FAMILIE_DIN1045_1, art);
}
// A check code's family (its tens digit times ten).
constexpr int Get_Pruefcode_Familie(int code) { return code / 10 * 10; }
// Whether a check code is the wall's code of that check kind, national or Eurocode.
constexpr bool Is_Wand_Pruefcode(int code, NachweisArt art) {
  return code == Make_Wand_Pruefcode(false, art) || code == Make_Wand_Pruefcode(true, art);
}
// The check kind of one of the wall's check codes (31 to 34 and 41 to 44 by their units digit,
// 35 the fifth kind of the national family); 0 for any other code.
constexpr int Get_Wand_Nachweisart(int pruefcode) {
  for (int art = NACHWEIS_BEMESSUNG; art <= NACHWEIS_SPANNUNG; ++art)
    if (Is_Wand_Pruefcode(pruefcode, static_cast<NachweisArt>(art))) return art;
  return pruefcode == Make_Pruefcode(NACHWEIS_FAMILIE_DIN1045_1, NACHWEIS_ART_5) ? NACHWEIS_ART_5 : 0;
}

// The check set of the wall calculation (`KellerwandLauf::Nachweis_Set`): the check table of the
// material under the national standard or the Eurocode; 0 before the first calculation.
enum KellerwandNachweisSet : int {
  NACHWEIS_SET_KEINES = 0,
  NACHWEIS_SET_STB_DIN = 1,
  NACHWEIS_SET_STB_EC = 2,
  NACHWEIS_SET_MW_DIN = 5,
  NACHWEIS_SET_MW_EC = 6,
};
constexpr int Make_Nachweis_Set(bool mauerwerk, bool eurocode) {
  return mauerwerk ? (eurocode ? NACHWEIS_SET_MW_EC : NACHWEIS_SET_MW_DIN)
                   : (eurocode ? NACHWEIS_SET_STB_EC : NACHWEIS_SET_STB_DIN);
}
constexpr bool Is_Eurocode_Nachweis_Set(int set) {
  return set == NACHWEIS_SET_STB_EC || set == NACHWEIS_SET_MW_EC;
}

// Combination rules of the check types (`regel`, one bit each): the combination and partial
// safety factors after DIN 1055-100, EN 1990, DIN 18800, characteristic values (older
// standards), DIN 1072 and the bridge standards.
enum KombinationsRegel : int {
  KOMBI_REGEL_DIN1055_100 = 1,
  KOMBI_REGEL_EUROCODE = 2,
  KOMBI_REGEL_DIN18800 = 4,
  KOMBI_REGEL_CHARAKTERISTISCH = 8,
  KOMBI_REGEL_DIN1072 = 16,
  KOMBI_REGEL_BRUECKEN = 32,
};
constexpr bool Is_Bruecken_Kombinationsregel(int regel) {
  return regel == KOMBI_REGEL_DIN1072 || regel == KOMBI_REGEL_BRUECKEN;
}
// The standard setting of a load-combination generation rule (block integer `GEN_NORM`).
enum GenerierungsNorm : int {
  GEN_NORM_DIN1055_100 = 0,
  GEN_NORM_EUROCODE = 1,
  GEN_NORM_DIN18800 = 2,
  GEN_NORM_CHARAKTERISTISCH = 3,
};
