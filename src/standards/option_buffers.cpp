// Option buffers of the reinforced-concrete design: look-ups of DIN 1045-1 option indices in
// the layouts of DIN 1045 (7.88) and of the Eurocodes (EN 1992-1-1, EN 1992-2).
#include "standards/option_buffers.h"

#include <algorithm>
#include <cmath>

#include "standards/standard_codes.h"

namespace {

constexpr int N = -1;  // no counterpart in that standard's layout

// Value look-up: DIN 1045-1 index → DIN 1045 (7.88) / Eurocode index. The DIN 1045 (7.88)
// layout has counterparts only in the rows before 55.
constexpr OptionSchluessel Wert_Schluessel[] = {
    {20, 17, 122},  {21, 18, 125},  {22, 19, 126},  {23, N, 127},   {35, 25, 119},  {36, 26, 120},
    {37, 27, 121},  {38, 32, 123},  {39, 33, N},    {40, 34, 128},  {60, 49, 157},  {61, 50, 158},
    {62, 51, 159},  {63, 52, 160},  {59, 53, 156},  {56, 54, 153},  {100, 99, 129}, {103, 102, 174},
    {117, 116, 146}, {55, N, 152},  {57, N, 154},   {58, N, 155},   {86, N, 161},   {87, N, 162},
    {88, N, 163},   {89, N, 164},   {90, N, 165},   {91, N, 166},   {92, N, 167},   {93, N, 168},
    {94, N, 169},   {95, N, 170},   {96, N, 171},   {97, N, 172},   {98, N, 173},   {101, N, 130},
    {104, N, 175},  {106, N, 176},  {107, N, 131},  {113, N, 132},  {114, N, 133},  {115, N, 177},
    {118, N, N},    {199, N, 200},  {203, N, 204},  {206, N, 207},  {209, N, 202},  {148, N, 149},
    {212, N, 214},  {213, N, 215},  {150, N, 151},  {210, N, 211},  {216, N, 217},  {178, N, 179},
    {134, N, 135},  {136, N, 137},  {138, N, 139},
};

// Switch look-up (int part).
constexpr OptionSchluessel Schalter_Schluessel[] = {
    {27, 13, 46}, {28, 14, 47}, {29, 15, 48}, {30, 16, 49}, {40, 20, 57}, {38, 37, 56},
    {31, 22, 50}, {32, 23, 51}, {33, N, 52},  {35, 24, N},  {36, 25, 54}, {34, 26, 53},
    {79, 78, 55}, {42, N, 59},  {43, N, 60},  {44, N, 61},  {45, N, 62},  {77, N, N},
    {80, N, 81},  {41, N, 58},  {84, N, 83},  {85, N, 86},  {63, N, 64},  {65, N, 66},
    {67, N, 68},
};

// Additional-value look-up (float part).
constexpr OptionSchluessel Zusatzwert_Schluessel[] = {
    {54, 53, 82},  {32, 21, 63},  {33, 22, 64},  {34, 23, 65},  {35, 24, 66},  {31, 25, 62},
    {51, 50, 80},  {28, 26, 59},  {27, N, 58},   {36, N, 67},   {37, N, 68},   {38, N, 69},
    {39, N, 70},   {40, N, 71},   {41, N, 72},   {42, N, 73},   {43, N, 74},   {44, N, 75},
    {45, N, 76},   {46, N, 77},   {47, N, 78},   {48, N, 79},   {52, N, 81},   {56, N, 83},
    {57, N, 84},   {108, N, 107}, {111, N, 113}, {112, N, 114}, {109, N, 110}, {29, N, 60},
    {30, N, 61},   {115, N, 119}, {116, N, 117}, {85, N, 86},   {88, N, 89},
};

// Index in the layout of the norm code, or -1 (not found, no counterpart, other norm code).
int Translate(std::span<const OptionSchluessel> table, int norm_code, int option_index) {
  for (const OptionSchluessel& row : table) {
    if (row.key != option_index) continue;
    if (Is_Eurocode_Stb_Norm(norm_code)) return row.eurocode;
    if (norm_code == STB_NORM_DIN1045_1988) return row.din1045;
    return -1;
  }
  return -1;
}

template <typename T>
T Entry(const T* buffer, int size, int index) {
  return buffer && index >= 0 && index < size ? buffer[index] : T{};
}

}  // namespace

void Clear_Bemessungsoptionen(BemessungsoptionenPuffer* buffers) {
  if (!buffers) return;
  std::fill(std::begin(buffers->schalter), std::end(buffers->schalter), 0);
  std::fill(std::begin(buffers->werte), std::end(buffers->werte), 0.0f);
}

std::span<const OptionSchluessel> Get_Bemessungsoption_Wert_Schluessel() { return Wert_Schluessel; }
std::span<const OptionSchluessel> Get_Bemessungsoption_Schalter_Schluessel() { return Schalter_Schluessel; }
std::span<const OptionSchluessel> Get_Bemessungsoption_Zusatzwert_Schluessel() { return Zusatzwert_Schluessel; }

double Get_Bemessungsoption_Wert(const float* werte, int norm_code, int option_index) {
  if (Is_Din1045_1_Stb_Norm(norm_code)) return Entry(werte, BEMOPT_WERTE_ANZAHL, option_index);
  if (Is_Eurocode_Stb_Norm(norm_code) && option_index == BEMOPT_EXPOSITIONSKLASSE) return -1.1f;
  if (norm_code == STB_NORM_DIN1045_1988 && option_index == BEMOPT_ROHDICHTE) return 2200.0;
  if (norm_code == STB_NORM_DIN1045_1988 && option_index == BEMOPT_ALPHA) return 1.0;
  int i = Translate(Wert_Schluessel, norm_code, option_index);
  return i < 0 ? 0.0 : Entry(werte, BEMOPT_WERTE_ANZAHL, i);
}

int Get_Bemessungsoption_Schalter(const int* schalter, int norm_code, int option_index) {
  if (Is_Din1045_1_Stb_Norm(norm_code)) return Entry(schalter, BEMOPT_SCHALTER_ANZAHL, option_index);
  if (option_index == 35 && (norm_code == STB_NORM_OENORM_B4700 || Is_Eurocode_Stb_Norm(norm_code)))
    return -1;
  int i = Translate(Schalter_Schluessel, norm_code, option_index);
  return i < 0 ? 0 : Entry(schalter, BEMOPT_SCHALTER_ANZAHL, i);
}

double Get_Bemessungsoption_Zusatzwert(const float* werte, int norm_code, int option_index) {
  if (Is_Din1045_1_Stb_Norm(norm_code)) return Entry(werte, BEMOPT_WERTE_ANZAHL, option_index);
  int i = Translate(Zusatzwert_Schluessel, norm_code, option_index);
  return i < 0 ? 0.0 : Entry(werte, BEMOPT_WERTE_ANZAHL, i);
}

float Encode_Option_Int(int value) {
  // Truncation toward zero must give the value back, also for a negative one.
  return value < 0 ? float(value) - 0.1f : float(value) + 0.1f;
}

float Encode_Option_Wenn(int schalter_an, double value) {
  return schalter_an ? float(value + 1.1) : 0.1f;
}

float Encode_Option_Ausser(int nicht_gegeben, double value) {
  return nicht_gegeben ? -1.1f : float(value + 0.1);
}

namespace {
constexpr double WINKEL_GEGEBEN = 0.1;  // the page's "minimiert": an angle below 0.1°
}  // namespace

float Encode_Strebenwinkel(int vereinfacht, double winkel) {
  const bool gegeben = winkel >= WINKEL_GEGEBEN;
  return Encode_Option_Wenn(gegeben || vereinfacht != 0, gegeben ? winkel : 0.0);
}

Strebenwinkel_Option Decode_Strebenwinkel(double slot) {
  Strebenwinkel_Option o;
  if (std::trunc(slot) < 1.0) return o;  // switch off: the design chooses the angle
  const double winkel = std::round((slot - 1.1) * 1e4) / 1e4;
  if (winkel >= 0.5 * WINKEL_GEGEBEN)
    o.theta = winkel;
  else
    o.vereinfacht = 1;
  return o;
}
