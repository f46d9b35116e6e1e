// Option buffers of the reinforced-concrete design and their look-ups across standards.
//
// The design of one check point takes the member's options in two buffers: an int part of 100
// switches and a float part of 250 values. Option indices are given in the layout of
// DIN 1045-1 (norm codes 1 and 2 read the buffers directly); for DIN 1045 (7.88) (norm code 0)
// and the Eurocodes (norm codes 4 and 21) key tables translate them into those standards'
// own layouts. An index without a counterpart reads 0.
//
// The member's options are copied into the float part with these encodings, which the
// design's readers undo by truncation:
//   int option                      value + 0.1 (value - 0.1 for a negative value)
//   option valid while a switch is on   value + 1.1 when on, 0.1 when off (reader: trunc - 1)
//   option a switch marks "not given"   -1.1 when marked, value + 0.1 otherwise
// The strut angle (option 209) is an option valid while a switch is on, the switch being on
// when the page fixes the angle: a given angle θ is stored as θ + 1.1, the simplified angle as
// 1.1 (value 0), an angle the design chooses (minimised) as 0.1.
#pragma once

#include <span>

inline constexpr int BEMOPT_SCHALTER_ANZAHL = 100;
inline constexpr int BEMOPT_WERTE_ANZAHL = 250;

struct BemessungsoptionenPuffer {
  int schalter[BEMOPT_SCHALTER_ANZAHL];  // int part
  float werte[BEMOPT_WERTE_ANZAHL];      // float part
};

// Option indices in the layout of DIN 1045-1, by the fields of `StbBemop` they carry (the
// DIN 1045-1 and the Eurocode set alike): the keys of the value look-up.
enum BemessungsoptionIndex : int {
  BEMOPT_SCHUBBEMESSUNG = 20,
  BEMOPT_RISSNACHWEIS = 21,
  BEMOPT_ERMUEDUNG = 22,
  BEMOPT_SPANNUNGSNACHWEIS = 23,
  BEMOPT_BETON_POS = 35,   // list positions of concrete, steel and stirrup steel
  BEMOPT_STAHL_POS = 36,
  BEMOPT_BUEGEL_POS = 37,
  BEMOPT_MINDESTBEW = 38,  // minimum reinforcement; -1.1: plain concrete
  BEMOPT_EXPOSITIONSKLASSE = 39,
  BEMOPT_RISS_OPTION = 40,
  BEMOPT_ROHDICHTE = 55,
  BEMOPT_DSIGMA_RSK = 56,
  BEMOPT_ZUL_SIGMA_C = 57,
  BEMOPT_ZUL_SIGMA_S = 58,
  BEMOPT_WK = 59,
  BEMOPT_DS_1 = 60,  // bar diameters 1 to 4 (mm)
  BEMOPT_DS_2 = 61,
  BEMOPT_DS_3 = 62,
  BEMOPT_DS_4 = 63,
  BEMOPT_FCK = 86,  // free concrete
  BEMOPT_ALPHA = 87,
  BEMOPT_EPS_C2 = 88,
  BEMOPT_EPS_C2U = 89,
  BEMOPT_N = 90,
  BEMOPT_FYK = 91,  // free steels
  BEMOPT_FTK = 92,
  BEMOPT_EPS_SU = 93,
  BEMOPT_ES = 94,
  BEMOPT_STAHL2_FYK = 95,
  BEMOPT_STAHL2_FTK = 96,
  BEMOPT_STAHL2_EPS_SU = 97,
  BEMOPT_STAHL2_ES = 98,
  BEMOPT_ERSTRISS_ZWANG = 100,
  BEMOPT_KZT = 103,
  BEMOPT_SCHUB_OPTION = 104,
  BEMOPT_ECM = 106,
  BEMOPT_SCHUBBEW_VERMEIDEN = 107,
  BEMOPT_TORSION_WANDDICKE = 113,
  BEMOPT_WIRKSAMKEIT = 114,
  BEMOPT_BUEGELWINKEL = 115,  // also the key of the additional-value look-up
  BEMOPT_RISSBREITE_LAST = 117,
  BEMOPT_BRAND_OPTION = 118,
  BEMOPT_VERBUND = 138,
  BEMOPT_KRIECHEN = 148,  // creep coefficient and shrinkage strain given directly
  BEMOPT_RISSBREITE_DAUER = 150,
  BEMOPT_KZT0 = 178,
  BEMOPT_FUGENBREITE = 199,
  BEMOPT_C_VD = 203,
  BEMOPT_STREBENWINKEL = 209,
  BEMOPT_DSIGMA_RSKV = 210,
  BEMOPT_PHI = 212,
  BEMOPT_EPS_CS = 213,
  BEMOPT_FCTM = 216,
};

// Switch indices of the position variant in the layout of DIN 1045-1: the keys of the switch
// look-up.
enum BemessungsoptionSchalterIndex : int {
  BEMOPT_SCHALTER_BETON_POS = 27,
  BEMOPT_SCHALTER_STAHL_POS = 28,
  BEMOPT_SCHALTER_BUEGEL_POS = 29,
  BEMOPT_SCHALTER_SCHUBBEMESSUNG = 30,
  BEMOPT_SCHALTER_RISSNACHWEIS = 31,
  BEMOPT_SCHALTER_ERMUEDUNG = 32,
  BEMOPT_SCHALTER_SPANNUNGSNACHWEIS = 33,
  BEMOPT_SCHALTER_BRAND_OPTION = 84,
};

// Slots of the float part in the layout of DIN 1045 (7.88) (norm code 0), by the `d88_` fields
// of `StbBemop`.
enum BemessungsoptionD88Index : int {
  BEMOPT_D88_SCHUBBEMESSUNG = 17,
  BEMOPT_D88_RISSNACHWEIS = 18,
  BEMOPT_D88_SCHWINGBREITE = 19,
  BEMOPT_D88_BETON_POS = 25,
  BEMOPT_D88_STAHL_POS = 26,
  BEMOPT_D88_SCHUBDECKUNG = 27,
  BEMOPT_D88_SCHUBBEREICH = 28,
  BEMOPT_D88_GESTAFFELT = 29,
  BEMOPT_D88_PLATTENSTREIFEN = 30,
  BEMOPT_D88_FERTIGTEIL = 31,
  BEMOPT_D88_MINDESTBEW = 32,
  BEMOPT_D88_UMWELTBEDINGUNG = 33,
  BEMOPT_D88_RISS_OPTION = 34,
  BEMOPT_D88_DS_1 = 49,
  BEMOPT_D88_DS_2 = 50,
  BEMOPT_D88_DS_3 = 51,
  BEMOPT_D88_DS_4 = 52,
  BEMOPT_D88_WK = 53,
  BEMOPT_D88_SCHWINGBREITE_WERT = 54,
  BEMOPT_D88_ERSTRISS_ZWANG = 99,
  BEMOPT_D88_KZT = 102,
  BEMOPT_D88_RISSBREITE_LAST = 116,
};

// Clears both parts (the design bridge does this before the member's options are copied).
void Clear_Bemessungsoptionen(BemessungsoptionenPuffer* buffers);

// One row of a key table: DIN 1045-1 index → DIN 1045 (7.88) index / Eurocode index (-1: none).
struct OptionSchluessel {
  int key;
  int din1045;
  int eurocode;
};

// The key tables of the value, switch and additional-value look-ups.
std::span<const OptionSchluessel> Get_Bemessungsoption_Wert_Schluessel();
std::span<const OptionSchluessel> Get_Bemessungsoption_Schalter_Schluessel();
std::span<const OptionSchluessel> Get_Bemessungsoption_Zusatzwert_Schluessel();

// Value of the float part for a DIN 1045-1 option index under a norm code. Norm codes 4 and 21
// read the constant -1.1 (as float) at index 39; norm code 0 reads 2200.0 at index 55 and 1.0
// at index 87. Null buffer or index outside the buffer: 0.
double Get_Bemessungsoption_Wert(const float* werte, int norm_code, int option_index);
// Switch of the int part; index 35 gives -1 under the norm codes 3, 4 and 21.
int Get_Bemessungsoption_Schalter(const int* schalter, int norm_code, int option_index);
// Additional value of the float part.
double Get_Bemessungsoption_Zusatzwert(const float* werte, int norm_code, int option_index);

// Encodings of the member copy (see above).
float Encode_Option_Int(int value);
float Encode_Option_Wenn(int schalter_an, double value);
float Encode_Option_Ausser(int nicht_gegeben, double value);

// The strut angle of an option set as its page stores it: an angle of 0.1° or more is given
// ("minimiert" off), below 0.1° the design chooses it, simplified (cot θ = 1.2) when
// `vereinfacht` is set. A given angle wins over the switch, which its page shows only while
// "minimiert" is on.
float Encode_Strebenwinkel(int vereinfacht, double winkel);
// The slot read back: the given angle in degrees (0 = chosen by the design; to 0.0001°, the
// single precision of the slot) and the simplified switch (1 only without a given angle).
struct Strebenwinkel_Option {
  double theta = 0.0;
  int vereinfacht = 0;
};
Strebenwinkel_Option Decode_Strebenwinkel(double slot);
