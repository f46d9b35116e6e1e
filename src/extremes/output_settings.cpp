// Output settings of result points and nodes.
#include "extremes/output_settings.h"

#include <vector>

#include "extremes/xtr_info.h"
#include "extremes/state_block.h"

namespace {

using Satz = std::vector<int>;

constexpr int PUNKT_VORGABE[OUTPUT_SETTINGS_INTS] = {-1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int KNOTEN_VORGABE[OUTPUT_SETTINGS_INTS] = {-1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The per-point and per-node tables (first int: the number they are for); empty in this program.
std::vector<Satz>& Punkt_Tabelle() { return Extremes_State.Punkt_Tabelle; }
std::vector<Satz>& Knoten_Tabelle() { return Extremes_State.Knoten_Tabelle; }

const int* Suchen(const std::vector<Satz>& tabelle, int nummer, const int* vorgabe) {
  for (const Satz& s : tabelle)
    if (s.size() == OUTPUT_SETTINGS_INTS && s[0] == nummer) return s.data();
  return vorgabe;
}

}  // namespace

const int* Get_Point_Output_Settings(int n) {
  return Suchen(Punkt_Tabelle(), Xtr_Info().punkt_cursor + n, PUNKT_VORGABE);
}

const int* Get_Node_Output_Settings(int n) {
  return Suchen(Knoten_Tabelle(), Xtr_Info().knoten_cursor + n, KNOTEN_VORGABE);
}
