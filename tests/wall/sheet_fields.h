// The numbers the wall's sheets store, each with the form its block of the input file writes it
// in: the wall's own groups " %lf" (six decimals), the soil-profile block " %e" (seven significant
// digits), the option blocks "%lf". Shared by the file's test (each reads back as its form keeps
// it) and the sheets' (a session's record holds what its saved input reads back as).
#pragma once

#include <vector>

#include "base/written_value.h"
#include "wall/kellerwand.h"

namespace wall_test {

struct SheetField {
  const char* name;
  Schreibform form;
  double& (*of)(Kellerwand&);
};

// The main sheet (with the slope of the profile), the load sheet (the second surcharge and the
// first two wall-head loads), the soil sheet (the first two layers), the design-parameter sheet
// (its earth-pressure values and a value of each option page) and the print control.
inline const std::vector<SheetField>& Sheet_Fields() {
  using W = Kellerwand;
  static const std::vector<SheetField> fields = {
      {"Wandhoehe", Schreibform::Lf, [](W& w) -> double& { return w.Wandhoehe; }},
      {"Wanddicke", Schreibform::Lf, [](W& w) -> double& { return w.Wanddicke; }},
      {"Freihoehe", Schreibform::Lf, [](W& w) -> double& { return w.Freihoehe; }},
      {"Knicklaenge", Schreibform::Lf, [](W& w) -> double& { return w.Knicklaenge; }},
      {"Wichte", Schreibform::Lf, [](W& w) -> double& { return w.Wichte; }},
      {"EinspanngradKopf", Schreibform::Lf, [](W& w) -> double& { return w.EinspanngradKopf; }},
      {"EinspanngradFuss", Schreibform::Lf, [](W& w) -> double& { return w.EinspanngradFuss; }},
      {"FederKopf", Schreibform::Lf, [](W& w) -> double& { return w.FederKopf; }},
      {"FederFuss", Schreibform::Lf, [](W& w) -> double& { return w.FederFuss; }},
      {"OptimierungWert1", Schreibform::Lf, [](W& w) -> double& { return w.OptimierungWert1; }},
      {"RingbalkenKote", Schreibform::Lf, [](W& w) -> double& { return w.RingbalkenKote; }},
      {"RingbalkenFeder", Schreibform::Lf, [](W& w) -> double& { return w.RingbalkenFeder; }},
      {"VerblenderHoehe", Schreibform::Lf, [](W& w) -> double& { return w.VerblenderHoehe; }},
      {"VerblenderDicke", Schreibform::Lf, [](W& w) -> double& { return w.VerblenderDicke; }},
      {"Wasserspiegel", Schreibform::Lf, [](W& w) -> double& { return w.Wasserspiegel; }},
      {"Zwischenschicht", Schreibform::Lf, [](W& w) -> double& { return w.Zwischenschicht; }},
      {"AuflastTiefe", Schreibform::Lf, [](W& w) -> double& { return w.Lasten.AuflastTiefe[1]; }},
      {"AuflastAnfang", Schreibform::Lf, [](W& w) -> double& { return w.Lasten.AuflastAnfang[1]; }},
      {"AuflastEnde", Schreibform::Lf, [](W& w) -> double& { return w.Lasten.AuflastEnde[1]; }},
      {"AuflastWert", Schreibform::Lf, [](W& w) -> double& { return w.Lasten.AuflastWert[1]; }},
      {"Wandlast H", Schreibform::Lf, [](W& w) -> double& { return w.Lasten.Wandlast[1].H; }},
      {"Wandlast V", Schreibform::Lf, [](W& w) -> double& { return w.Lasten.Wandlast[0].V; }},
      {"Wandlast M", Schreibform::Lf, [](W& w) -> double& { return w.Lasten.Wandlast[0].M; }},
      {"Druck_Z", Schreibform::Lf, [](W& w) -> double& { return w.Druck.Druck_Z; }},
      {"Schicht 1 dicke", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[0].dicke; }},
      {"Schicht 1 phi", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[0].phi; }},
      {"Schicht 2 gamma", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[1].gamma; }},
      {"Schicht 2 gamma'", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[1].gamma_unter_wasser; }},
      {"Schicht 2 kohaesion", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[1].kohaesion; }},
      {"Schicht 2 Kagh", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[1].Kagh_vorgabe; }},
      {"Schicht 2 K0h", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[1].K0h_vorgabe; }},
      {"Schicht 2 Kch", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[1].Kch_vorgabe; }},
      {"Schicht 1 delta_a_faktor", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[0].delta_a_faktor; }},
      {"Schicht 2 delta", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.schichten[1].delta; }},
      {"aktivanteil", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.aktivanteil; }},
      {"verdichtungserddruck", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.verdichtungserddruck; }},
      {"Boeschung berme", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.boeschungen[0].berme; }},
      {"Boeschung breite", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.boeschungen[0].breite; }},
      {"Boeschung hoehe", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.boeschungen[0].hoehe; }},
      {"Boeschung winkel", Schreibform::E, [](W& w) -> double& { return w.Bodenprofil.boeschungen[0].winkel; }},
      {"Stb achsabstand_1", Schreibform::Lf, [](W& w) -> double& { return w.Parameter.Stb->achsabstand_1; }},
      {"Stb din_wk", Schreibform::Lf, [](W& w) -> double& { return w.Parameter.Stb->din_wk; }},
      {"Mw fk", Schreibform::Lf, [](W& w) -> double& { return w.Parameter.Mw->fk; }},
      {"Mw gamma_m", Schreibform::Lf, [](W& w) -> double& { return w.Parameter.Mw->gamma_m; }},
  };
  return fields;
}

}  // namespace wall_test
