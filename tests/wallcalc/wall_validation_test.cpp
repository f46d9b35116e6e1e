// Admissibility of the wall's input: the values the sheets accept but no calculation can use
// are refused with a line that names the field and the value, and the wall stays as entered.
#include "wallcalc/wall_validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/allocation.h"
#include "wall/input_places.h"
#include "wall/kellerwand.h"
#include "text/cp850.h"
#include "bemop/mw_bemop.h"
#include "bemop/grade_lists.h"
#include "bemop/stb_bemop.h"
#include "calc_fixture.h"

namespace {

using calc_test::WallTest;

struct Fall {
  const char* was;
  std::function<void(Kellerwand*)> setze;
  const char* feld;   // CP850, part of the message
  const char* wert;   // the value as printed
};

// A wall of the default set-up with restraint degrees in use and the check depth asked for.
void Grundwand(Kellerwand* w) {
  w->Lagerungsart = 1;
  w->Zweiseitig = 1;
  w->Druck.Druck_Bei_Z = 1;
  w->Druck.Druck_Z = 1.0;
}

// Masonry given by its free parameters (f_k 5, E 3000, f_bk 12 MN/m²) with the initial shear
// strength f_vk0.
void Freies_Mauerwerk(Kellerwand* w, double fvk0) {
  w->Material = KW_MAUERWERK;
  w->Parameter.Mw->freie_parameter = 1;
  w->Parameter.Mw->fk = 5.0;
  w->Parameter.Mw->e_modul = 3000.0;
  w->Parameter.Mw->fbk = 12.0;
  w->Parameter.Mw->fvk0 = fvk0;
}

class WallInputCheck : public WallTest {
 protected:
  // The check of the default wall with the case's value set.
  int Pruefe(const Fall& f, std::string* grund) {
    Kellerwand* w = Default_Wall();
    Grundwand(w);
    f.setze(w);
    return Check_Kellerwand_Eingabe(w, grund);
  }
};

TEST_F(WallInputCheck, DefaultWallIsAccepted) {
  for (int material : {KW_STAHLBETON, KW_MAUERWERK}) {
    Kellerwand* w = Default_Wall();
    Grundwand(w);
    w->Material = material;
    std::string grund = "unverändert";
    EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 0) << material << grund;
    EXPECT_EQ(grund, "unverändert");
  }
}

// The values a new user could enter and save, each refused with its field and value.
TEST_F(WallInputCheck, InadmissibleValuesAreRefusedByName) {
  const Fall faelle[] = {
      {"height -3 m", [](Kellerwand* w) { w->Wandhoehe = -3.0; }, "Wandhöhe h"_cp, "-3.00 m"},
      {"height 0", [](Kellerwand* w) { w->Wandhoehe = 0.0; }, "Wandhöhe h"_cp, "0.00 m"},
      {"thickness 0", [](Kellerwand* w) { w->Wanddicke = 0.0; }, "Wanddicke d", "0.00 cm"},
      {"concrete 8 cm below 10 cm", [](Kellerwand* w) { w->Wanddicke = 8.0; }, "Wanddicke d", "8.00 cm"},
      {"masonry 11 cm below 11.5 cm",
       [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Wanddicke = 11.0;
       },
       "Wanddicke d", "11.00 cm"},
      {"wall unit weight -25", [](Kellerwand* w) { w->Wichte = -25.0; }, "Wichte Kellerwand γ"_cp,
       "-25.00 kN/m³"_cp},
      {"restraint 150 %", [](Kellerwand* w) { w->EinspanngradKopf = 150.0; }, "Einspanngrad oben",
       "150.00 %"},
      {"restraint -20 %", [](Kellerwand* w) { w->EinspanngradFuss = -20.0; }, "Einspanngrad unten",
       "-20.00 %"},
      // Backfill height 3.25 m on a 2.75 m wall (ground 0.5 m above the head).
      {"backfill above the wall", [](Kellerwand* w) { w->Freihoehe = -0.5; }, "Anschütthöhe"_cp, "3.25 m"},
      // Backfill height 2.75 − 3.75 = −1.00 m.
      {"backfill negative", [](Kellerwand* w) { w->Freihoehe = 3.75; }, "Anschütthöhe"_cp, "-1.00 m"},
      {"5 m facing on a 2.75 m wall",
       [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->VerblenderHoehe = 5.0;
         w->VerblenderDicke = 11.5;
       },
       "Verblenderhöhe"_cp, "5.00 m"},
      {"friction angle 95°", [](Kellerwand* w) { w->Bodenprofil.schichten[0].phi = 95.0; },
       "Bodenreibungswinkel φ' (Schicht 1)"_cp, "95.00 °"_cp},
      {"soil unit weight -18", [](Kellerwand* w) { w->Bodenprofil.schichten[1].gamma = -18.0; },
       "Bodenwichte γ (Schicht 2)"_cp, "-18.00 kN/m³"_cp},
      {"γ' above γ", [](Kellerwand* w) { w->Bodenprofil.schichten[0].gamma_unter_wasser = 30.0; },
       "Wichte unter Wasser γ' (Schicht 1)"_cp, "30.00 kN/m³"_cp},
      // The slope the earth pressure takes: β = arctan(3.36 / 4.00) = 40.03° > φ' = 30°, whatever
      // the stored angle field says (25°).
      {"slope steeper than φ'",
       [](Kellerwand* w) {
         w->Boeschung = 1;
         w->Bodenprofil.boeschungen[0].breite = 4.0;
         w->Bodenprofil.boeschungen[0].hoehe = 3.36;
         w->Bodenprofil.boeschungen[0].winkel = 25.0;
       },
       "Böschungswinkel β = arctan(h/l)"_cp, "40.03 °"_cp},
      {"height with free height above 20 m",
       [](Kellerwand* w) {
         w->Wandhoehe = 19.9;
         w->Freihoehe = 0.5;
       },
       "Wandhöhe h"_cp, "19.90 m"},
      {"groundwater depth -5 m", [](Kellerwand* w) { w->Wasserspiegel = -5.0; }, "Wasserspiegelkote z_w",
       "-5.00 m"},
      {"print depth -7.5 m", [](Kellerwand* w) { w->Druck.Druck_Z = -7.5; }, "Nachweisstelle bei z",
       "-7.50 m"},
      // Readable but impossible values of a saved file.
      {"thickness 1e11 cm", [](Kellerwand* w) { w->Wanddicke = 1e11; }, "Wanddicke d", "1e+11 cm"},
      {"thickness 250 cm", [](Kellerwand* w) { w->Wanddicke = 250.0; }, "Wanddicke d", "250.00 cm"},
      {"material code 7", [](Kellerwand* w) { w->Material = 7; }, "Material", "7"},
      {"standard code 5", [](Kellerwand* w) { w->Parameter.Norm = 5; }, "Norm", "5"},
      {"standard code -1", [](Kellerwand* w) { w->Parameter.Norm = -1; }, "Norm", "-1"},
      {"support code 3", [](Kellerwand* w) { w->Zweiseitig = 3; }, "Lagerung", "3"},
      {"support kind 2", [](Kellerwand* w) { w->Lagerungsart = 2; }, "Lagerungsart", "2"},
      {"foot spring -5 MNm",
       [](Kellerwand* w) {
         w->Lagerungsart = 0;
         w->FederFuss = -5.0;
       },
       "Federsteifigkeit unten", "-5.00 MNm"},
      {"head spring -0.5 MNm",
       [](Kellerwand* w) {
         w->Lagerungsart = 0;
         w->FederKopf = -0.5;
       },
       "Federsteifigkeit oben", "-0.50 MNm"},
      {"surcharge -10 kN/m²", [](Kellerwand* w) { w->Lasten.AuflastWert[1] = -10.0; },
       "Auflast q_A (2. Auflast)", "-10.00 kN/m²"_cp},
      // Default layers: φ' = 30°.
      {"wall friction 60° above φ'", [](Kellerwand* w) { w->Bodenprofil.schichten[0].delta = 60.0; },
       "Wandreibungswinkel δa (Schicht 1)"_cp, "60.00 °"_cp},
      {"wall friction -45° below -φ'", [](Kellerwand* w) { w->Bodenprofil.schichten[1].delta = -45.0; },
       "Wandreibungswinkel δa (Schicht 2)"_cp, "-45.00 °"_cp},
      {"δa/φ' 1.5", [](Kellerwand* w) { w->Bodenprofil.schichten[1].delta_a_faktor = 1.5; },
       "Wandreibung δa/φ' (Schicht 2)"_cp, "1.50"},
      {"δa/φ' -2", [](Kellerwand* w) { w->Bodenprofil.schichten[0].delta_a_faktor = -2.0; },
       "Wandreibung δa/φ' (Schicht 1)"_cp, "-2.00"},
      {"active share 1.5", [](Kellerwand* w) { w->Bodenprofil.aktivanteil = 1.5; },
       "Anteil des aktiven Erddrucks μ"_cp, "1.50"},
      {"active share -0.2", [](Kellerwand* w) { w->Bodenprofil.aktivanteil = -0.2; },
       "Anteil des aktiven Erddrucks μ"_cp, "-0.20"},
      // "nan" and "inf" read as numbers, which no range would judge.
      {"thickness nan", [](Kellerwand* w) { w->Wanddicke = std::nan(""); }, "Wanddicke d", "nan cm"},
      {"unit weight inf", [](Kellerwand* w) { w->Wichte = HUGE_VAL; }, "Wichte Kellerwand γ"_cp,
       "inf kN/m³"_cp},
      {"surcharge nan", [](Kellerwand* w) { w->Lasten.AuflastWert[0] = std::nan(""); },
       "Auflast q_A (1. Auflast)", "nan kN/m²"_cp},
      {"friction angle nan", [](Kellerwand* w) { w->Bodenprofil.schichten[1].phi = std::nan(""); },
       "Bodenkennwert (Schicht 2)", "nan"},
      // Codes outside their lists and values without sense, which the calculation took as if
      // they were valid (a cohesion of −2 kN/m² printed as "nicht bindiger Boden").
      {"groundwater code 3", [](Kellerwand* w) { w->Grundwasser = 3; }, "anstehendes Grundwasser", "3"},
      {"slope code 5", [](Kellerwand* w) { w->Boeschung = 5; }, "Böschung"_cp, "5"},
      {"cohesion -2", [](Kellerwand* w) { w->Bodenprofil.schichten[0].kohaesion = -2.0; },
       "Kohäsion c (Schicht 1)"_cp, "-2.00 kN/m²"_cp},
      {"wall-load kind 99",
       [](Kellerwand* w) {
         w->Lasten.WandlastAnzahl = 1;
         w->Lasten.Wandlast[0].art = 99;
       },
       "Lastart der Wandkopflast 1", "99"},
      {"wall-load category 99",
       [](Kellerwand* w) {
         w->Lasten.WandlastAnzahl = 2;
         w->Lasten.Wandlast[1].art = 3;
         w->Lasten.Wandlast[1].kategorie = 99;
       },
       "Kategorie der Wandkopflast 2", "99"},
      {"surcharge kind -3",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastArt[0] = -3;
       },
       "Lastart der Bodenlast 1", "-3"},
      {"masonry strength class -12",
       [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Parameter.Mw->freie_parameter = 0;
         w->Parameter.Mw->sfk = -12;
       },
       "Steinfestigkeitsklasse", "-12"},
      {"masonry strength fk -12 with free parameters",
       [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Parameter.Mw->freie_parameter = 1;
         w->Parameter.Mw->fk = -12.0;
         w->Parameter.Mw->e_modul = 3000.0;
         w->Parameter.Mw->fbk = 12.0;
       },
       "Mauerwerksdruckfestigkeit fk", "-12.00 MN/m²"_cp},
      // Fields no sheet can enter in these values: the kinds of action of the own weight and of
      // the earth pressure are 0 (design load) or 2 (permanent), 1 is the list's separator.
      {"own-weight kind 9", [](Kellerwand* w) { w->EigengewichtArt = 9; }, "Wichte Kellerwand wirkt als",
       "9"},
      {"own-weight kind 1", [](Kellerwand* w) { w->EigengewichtArt = 1; }, "Wichte Kellerwand wirkt als",
       "1"},
      {"earth-pressure kind 9", [](Kellerwand* w) { w->Parameter.ErddruckArt = 9; }, "Erddruck wirkt als",
       "9"},
      {"earth-pressure kind -1", [](Kellerwand* w) { w->Parameter.ErddruckArt = -1; }, "Erddruck wirkt als",
       "-1"},
      // The back face is vertical (no sheet enters α; sketch and report show none); α in the
      // message is the sheet texts' byte 0xE0.
      {"wall inclination 80° in layer 2", [](Kellerwand* w) { w->Bodenprofil.schichten[1].alpha = 80.0; },
       "Wandneigung \xE0 (Schicht 2)", "80.00 °"_cp},
      {"wall inclination -0.01° in layer 1", [](Kellerwand* w) { w->Bodenprofil.schichten[0].alpha = -0.01; },
       "Wandneigung \xE0 (Schicht 1)", "-0.01 °"_cp},
      {"upper wall inclination 10°", [](Kellerwand* w) { w->Bodenprofil.alpha_oben = 10.0; },
       "Wandneigung \xE0 (\x81"
       "ber der obersten Schicht)",
       "10.00 °"_cp},
      // A bounded surcharge from a = 3 m to 1 m: the sheet's length l = 1 - 3 = -2 m.
      {"bounded surcharge ending before its start",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 2;
         w->Lasten.AuflastUnbegrenzt[1] = 0;
         w->Lasten.AuflastAnfang[1] = 3.0;
         w->Lasten.AuflastEnde[1] = 1.0;
       },
       "Lastlänge l (2. Auflast)"_cp, "-2.00 m"},
      {"slope of length 0",
       [](Kellerwand* w) {
         w->Boeschung = 1;
         w->Bodenprofil.boeschungen[0].breite = 0.0;
         w->Bodenprofil.boeschungen[0].hoehe = 0.5;
       },
       "Böschungslänge lβ"_cp, "0.00 m"},
      {"slope of length -4 m",
       [](Kellerwand* w) {
         w->Boeschung = 1;
         w->Bodenprofil.boeschungen[0].breite = -4.0;
         w->Bodenprofil.boeschungen[0].hoehe = 2.0;
       },
       "Böschungslänge lβ"_cp, "-4.00 m"},
      // A slope falling from the wall (W1's slope box ticked, y 0, l 0.30 m, h -0.11 m): only
      // level ground and rising slopes are computed, and the refusal says so; the last value
      // below the main sheet's "no slope" of |h| ≤ 0.001 m likewise.
      {"falling slope h -0.11 m",
       [](Kellerwand* w) {
         w->Boeschung = 1;
         w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 0.30, -0.11, -20.14, 19.0, 0};
       },
       "Böschungshöhe hβ"_cp,
       "-0.11 m: fallende Böschung: berechnet werden nur steigende Böschungen (ebenes Gelände, h = 0, liegt auf "
       "der sicheren Seite)"_cp},
      {"falling slope h -0.0011 m",
       [](Kellerwand* w) {
         w->Boeschung = 1;
         w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{2.0, 100.0, -0.0011, 0.0, 19.0, 0};
       },
       "Böschungshöhe hβ"_cp, "-0.0011 m: fallende Böschung"_cp},
      {"masonry f_vk0 -0.1 with free parameters", [](Kellerwand* w) { Freies_Mauerwerk(w, -0.1); },
       "Haftscherfestigkeit fvk0", "-0.10 MN/m²"_cp},
      // Values beyond any real wall, which the calculation took as they stood: a cohesion of
      // 1e10 kN/m² removed the layer's earth pressure, strengths of 1e10 MN/m² gave resistances
      // of 1e12 kN/m; each above its bound of wall_validation.h (the first one beyond it too).
      {"cohesion 1e9", [](Kellerwand* w) { w->Bodenprofil.schichten[0].kohaesion = 1e9; },
       "Kohäsion c (Schicht 1)"_cp, "1e+09 kN/m²: größer als 1000 kN/m²"_cp},
      {"cohesion 1e12 in layer 2", [](Kellerwand* w) { w->Bodenprofil.schichten[1].kohaesion = 1e12; },
       "Kohäsion c (Schicht 2)"_cp, "1e+12 kN/m²"_cp},
      {"cohesion 1000.01", [](Kellerwand* w) { w->Bodenprofil.schichten[0].kohaesion = 1000.01; },
       "Kohäsion c (Schicht 1)"_cp, "1000.01 kN/m²"_cp},
      {"masonry f_vk0 1e10", [](Kellerwand* w) { Freies_Mauerwerk(w, 1e10); }, "Haftscherfestigkeit fvk0",
       "1e+10 MN/m²: größer als 2 MN/m²"_cp},
      {"masonry f_bk 1e10",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.22);
         w->Parameter.Mw->fbk = 1e10;
       },
       "Steindruckfestigkeit fbk", "1e+10 MN/m²: größer als 150 MN/m²"_cp},
      {"masonry f_bz 1e10",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.22);
         w->Parameter.Mw->fbz = 1e10;
       },
       "Steinzugfestigkeit fbz", "1e+10 MN/m²: größer als 15 MN/m²"_cp},
      {"masonry f_bz -0.3",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.22);
         w->Parameter.Mw->fbz = -0.3;
       },
       "Steinzugfestigkeit fbz", "-0.30 MN/m²: darf nicht negativ sein"_cp},
      {"masonry f_k 150",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.22);
         w->Parameter.Mw->fk = 150.0;
       },
       "Mauerwerksdruckfestigkeit fk", "150.00 MN/m²: größer als 100 MN/m²"_cp},
      {"masonry modulus 2e5",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.22);
         w->Parameter.Mw->e_modul = 2e5;
       },
       "Elastizitätsmodul EM"_cp, "200000.00 MN/m²"_cp},
      // A unit of approved strengths (row 19 of the clay units, "Poroton-Planhochlochziegel-T"),
      // whose strengths the options carry and the material takes as free parameters.
      {"approved unit with f_bk 1e10",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.22);
         MwBemop& m = *w->Parameter.Mw;
         m.freie_parameter = 0;
         m.steinsorte = 0;
         m.stein_zeile = 19;
         m.fbk = 1e10;
       },
       "Steindruckfestigkeit fbk", "1e+10 MN/m²"_cp},
      // A bar of 102 mm (a typing error for 10 or 12) in the crack check of either standard.
      {"bar diameter 102 mm (DIN 1045-1)", [](Kellerwand* w) { w->Parameter.Stb->din_ds_1 = 102.0; },
       "Nachweise nach DIN 1045-1: Rissnachweis", "102.00 mm: größer als 60 mm"_cp},
      {"bar diameter 102 mm (EN 1992-1-1)",
       [](Kellerwand* w) {
         w->Parameter.Norm = KW_NORM_EUROCODE;
         w->Parameter.Stb->ec_ds_3 = 102.0;
       },
       "Nachweise nach EC 2: Rissnachweis", "102.00 mm"},
      // A strut angle of 90° or more has no strut (cot θ ≤ 0): the shear design took 95° as the
      // steepest angle its standard allows; a negative one was taken as "minimiert".
      {"strut angle 95 degrees (DIN 1045-1)",
       [](Kellerwand* w) { w->Parameter.Stb->din_strebenwinkel = 95.0; }, "Druckstrebenwinkel",
       "95.00 °: nicht kleiner als 90°"_cp},
      {"strut angle 90 degrees (EN 1992-1-1)",
       [](Kellerwand* w) {
         w->Parameter.Norm = KW_NORM_EUROCODE;
         w->Parameter.Stb->ec_strebenwinkel = 90.0;
       },
       "Nachweise nach EC 2: Schubbemessung: Druckstrebenwinkel", "90.00 °"_cp},
      {"strut angle -5 degrees (EN 1992-1-1)",
       [](Kellerwand* w) {
         w->Parameter.Norm = KW_NORM_EUROCODE;
         w->Parameter.Stb->ec_strebenwinkel = -5.0;
       },
       "Druckstrebenwinkel", "-5.00 °: darf nicht negativ sein"_cp},
      {"strut angle nan", [](Kellerwand* w) { w->Parameter.Stb->din_strebenwinkel = std::nan(""); },
       "Druckstrebenwinkel", "nan °: ist keine endliche Zahl"_cp},
      // A bounded surcharge from 2 m in front of the wall to 1 m behind it: the report printed
      // "Lastlänge 3.00 m", and the calculation took it as reaching from 1 m to the wall.
      {"bounded surcharge beginning in front of the wall",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 2;
         w->Lasten.AuflastUnbegrenzt[1] = 0;
         w->Lasten.AuflastAnfang[1] = -2.0;
         w->Lasten.AuflastEnde[1] = 1.0;
       },
       "Abstand a (2. Auflast)", "-2.00 m: darf nicht negativ sein"},
      // The choices the calculation branches on, each outside its list: the box "unbegrenzt" of
      // a surcharge (0, 1); the crack check on or off (0, 1), its method (1 limit diameters,
      // 4 crack width, 2 and 3 literature; 0 would run no check at all) and its first-crack
      // restraint (1 centric, 2 bending, 3 none); the stress check on or off and its limits as
      // factors (1) or stresses (2; another value was taken as stresses).
      {"surcharge unbounded 2",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastUnbegrenzt[0] = 2;
       },
       "Lastlänge unbegrenzt (1. Auflast)"_cp, "2: nicht in der Liste (0 begrenzt, 1 unbegrenzt)"},
      // A negative box from a hand-edited file: refused, never taken as unbounded (as any value
      // other than 0 would be by the calculation).
      {"surcharge unbounded -1",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 2;
         w->Lasten.AuflastUnbegrenzt[1] = -1;
       },
       "Lastlänge unbegrenzt (2. Auflast)"_cp, "-1: nicht in der Liste (0 begrenzt, 1 unbegrenzt)"},
      {"crack check 2", [](Kellerwand* w) { w->Parameter.Stb->din_rissnachweis = 2; }, "Rissnachweis",
       "2: nicht in der Liste (0 aus, 1 ein)"},
      {"crack method 0",
       [](Kellerwand* w) {
         w->Parameter.Stb->din_rissnachweis = 1;
         w->Parameter.Stb->din_rissverfahren = 0;
       },
       "Nachweisverfahren", "0: nicht in der Liste (1 Norm (ohne direkte Berechnung)"},
      {"crack method 5 under EN 1992-1-1",
       [](Kellerwand* w) {
         w->Parameter.Norm = KW_NORM_EUROCODE;
         w->Parameter.Stb->ec_rissnachweis = 1;
         w->Parameter.Stb->ec_rissverfahren = 5;
       },
       "Nachweise nach EC 2: Rissnachweis: Nachweisverfahren", "5: nicht in der Liste"},
      {"first-crack restraint 0",
       [](Kellerwand* w) {
         w->Parameter.Stb->din_rissnachweis = 1;
         w->Parameter.Stb->din_erstriss_zwang = 0;
       },
       "unter zentr. Zwang / unter Biegezwang", "0: nicht in der Liste (1 zentrischer Zwang, 2 Biegezwang, 3 ohne"},
      {"stress check -1", [](Kellerwand* w) { w->Parameter.Stb->din_spannungsnachweis = -1; }, "Spannungsnachweis",
       "-1: nicht in der Liste (0 aus, 1 ein)"},
      {"stress limits 7",
       [](Kellerwand* w) {
         w->Parameter.Stb->din_spannungsnachweis = 1;
         w->Parameter.Stb->din_spannung_vorgabe = 7;
       },
       "Spannungsnachweis", "7: nicht in der Liste (1 Faktor, 2 zul σ)"_cp},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::string grund;
    EXPECT_EQ(Pruefe(f, &grund), 1);
    EXPECT_NE(grund.find(f.feld), std::string::npos) << cp850::To_Utf8(grund);
    EXPECT_NE(grund.find(std::string(" = ") + f.wert), std::string::npos) << cp850::To_Utf8(grund);
    EXPECT_EQ(grund.find('\n'), std::string::npos);
  }
}

// The default wall's slope record followed by a second slope segment (a berm of 0.5 m, then 1.0
// m rising 0.5 m), which no sheet shows: the main sheet edits the one slope.
void Zweiter_Boeschungsabschnitt(Kellerwand* w) {
  Bodenprofil& p = w->Bodenprofil;
  p.boeschungen =
      static_cast<Boeschungsabschnitt*>(Realloc_Or_Exit(p.boeschungen, 2 * sizeof(Boeschungsabschnitt), 0));
  p.boeschungen[1] = Boeschungsabschnitt{0.5, 1.0, 0.5, 26.57, 19.0, 0};
  p.n_boeschungen = 2;
}

// Settings of the soil block that no sheet shows and the wall does not set, each with another
// value than the program writes there (a new wall's, which its files keep) and which the earth
// pressure would take as it stands: refused by the field's name, the value and the value it must
// have. The default wall has two layers in use, the slope box ticked and five surcharges; each
// surcharge k has the profile's items 2k - 1 and 2k, counted from 1 as their lines in the block.
TEST_F(WallInputCheck, SoilBlockSettingsNoSheetShowsAreRefusedByName) {
  const Fall faelle[] = {
      {"overburden 1 m", [](Kellerwand* w) { w->Bodenprofil.ueberdeckung_dicke = 1.0; },
       "Überdeckung über der obersten Schicht"_cp,
       "1.00 m: muss 0 sein (der Boden beginnt an der Geländeoberfläche)"_cp},
      {"overburden -0.0001 m", [](Kellerwand* w) { w->Bodenprofil.ueberdeckung_dicke = -0.0001; },
       "Überdeckung über der obersten Schicht"_cp, "-0.0001 m: muss 0 sein"},
      {"cohesion factor 0", [](Kellerwand* w) { w->Bodenprofil.kohaesion_aktiv = 0.0; },
       "Kohäsionsfaktor der Erddruckseite"_cp,
       "0.00: muss 1 sein (Kohäsion c der Schichten wie eingegeben)"_cp},
      {"cohesion factor 2", [](Kellerwand* w) { w->Bodenprofil.kohaesion_aktiv = 2.0; },
       "Kohäsionsfaktor der Erddruckseite"_cp, "2.00: muss 1 sein"},
      {"sliding surfaces of a vertical wall", [](Kellerwand* w) { w->Bodenprofil.gleitflaechen_modus = 1; },
       "Ansatz der Gleitflächenwinkel"_cp,
       "1: muss 0 sein (aus Wandneigung, Geländeneigung und Wandreibung)"_cp},
      {"two slope segments", Zweiter_Boeschungsabschnitt, "Anzahl der Böschungsabschnitte"_cp,
       "2: muss 1 sein (die Böschung des Hauptblatts)"_cp},
      // The minimum earth pressure: any negative value "automatisch", 0 "ohne"; a positive one
      // would be taken as K_gh,min itself where the sheet shows "ohne".
      {"minimum earth pressure 0.30", [](Kellerwand* w) { w->Bodenprofil.mindesterddruck = 0.3; },
       "Mindesterddruck", "0.30: nicht in der Liste (negativ: automatisch, 0: ohne)"},
      {"minimum earth pressure 0.0004", [](Kellerwand* w) { w->Bodenprofil.mindesterddruck = 0.0004; },
       "Mindesterddruck", "0.0004: nicht in der Liste"},
      {"minimum factor 2", [](Kellerwand* w) { w->Bodenprofil.mindest_faktor = 2.0; },
       "Faktor des Mindesterddrucks",
       "2.00: muss 1 sein (Mindesterddruck und Verdichtungserddruck wie berechnet)"},
      {"minimum factor 0.9999", [](Kellerwand* w) { w->Bodenprofil.mindest_faktor = 0.9999; },
       "Faktor des Mindesterddrucks", "0.9999: muss 1 sein"},
      {"reference length 2 m", [](Kellerwand* w) { w->ErddruckParam.bezugslaenge = 2.0; },
       "Bezugslänge der Erddruckverteilung"_cp, "2.00 m: muss -1 sein (Erddruck je m Wand)"},
      {"load value 10", [](Kellerwand* w) { w->ErddruckParam.lastwert = 10.0; },
       "Lastwert p der Erddruckverteilung", "10.00: muss -1 sein (ohne Lastwert)"},
      {"second load value 5", [](Kellerwand* w) { w->ErddruckParam.lastwert2 = 5.0; },
       "zweiter Lastwert der Erddruckverteilung", "5.00: muss -1 sein (ohne Lastwert)"},
      // The sheet "NACHWEISPARAMETER" shows the first layer's wall friction and stores it in both.
      {"wall friction of layer 2 given 0°", [](Kellerwand* w) { w->Bodenprofil.schichten[1].delta = 0.0; },
       "Wandreibungswinkel δa (Schicht 2)"_cp,
       "0.00 °: muss wie in Schicht 1 aus δa/φ' berechnet werden (-1, δa/φ' = 0.667)"_cp},
      {"δa/φ' of layer 2 0.5", [](Kellerwand* w) { w->Bodenprofil.schichten[1].delta_a_faktor = 0.5; },
       "Wandreibung δa/φ' (Schicht 2)"_cp, "0.500: muss wie in Schicht 1 sein (δa/φ' = 0.667)"_cp},
      {"wall friction 15° in layer 1 only", [](Kellerwand* w) { w->Bodenprofil.schichten[0].delta = 15.0; },
       "Wandreibungswinkel δa (Schicht 2)"_cp, "-1.00 °: muss wie in Schicht 1 sein (15.00°)"_cp},
      {"wall friction 15° and 10°",
       [](Kellerwand* w) {
         w->Bodenprofil.schichten[0].delta = 15.0;
         w->Bodenprofil.schichten[1].delta = 10.0;
       },
       "Wandreibungswinkel δa (Schicht 2)"_cp, "10.00 °: muss wie in Schicht 1 sein (15.00°)"_cp},
      // The surcharge items.
      {"item length 2 m", [](Kellerwand* w) { w->Bodenprofil.lasten[2].laenge = 2.0; },
       "Lastlänge parallel zur Wand (2. Auflast, Posten 3 im Bodenprofil)"_cp,
       "2.00 m: muss -1 sein (unbegrenzt)"},
      {"near extra depth 0.5 m", [](Kellerwand* w) { w->Bodenprofil.lasten[3].tiefe_nah = 0.5; },
       "Zusatztiefe am nahen Rand (2. Auflast, Posten 4 im Bodenprofil)",
       "0.50 m: muss 0 sein (Lastsohle in der Tiefe der Auflast)"},
      {"far extra depth 0.5 m", [](Kellerwand* w) { w->Bodenprofil.lasten[0].tiefe_fern = 0.5; },
       "Zusatztiefe am fernen Rand (1. Auflast, Posten 1 im Bodenprofil)", "0.50 m: muss 0 sein"},
      {"surface inclination 10°", [](Kellerwand* w) { w->Bodenprofil.lasten[0].neigung = 10.0; },
       "Neigung der Lastfläche (1. Auflast, Posten 1 im Bodenprofil)"_cp,
       "10.00 °: muss 0 sein (waagerecht)"_cp},
      {"horizontal force of the second item",
       [](Kellerwand* w) { w->Bodenprofil.lasten[1].horizontalkraft = 5.0; },
       "Horizontalkraft (1. Auflast, Posten 2 im Bodenprofil)",
       "5.00 kN/m: muss 0 sein (keine Horizontallast)"},
      {"coefficient method 4", [](Kellerwand* w) { w->Bodenprofil.lasten[9].beiwert_verfahren = 4; },
       "Beiwertverfahren (5. Auflast, Posten 10 im Bodenprofil)",
       "4: muss 0 sein (Erddruckbeiwerte nach DIN 4085)"},
      {"distribution shape 2", [](Kellerwand* w) { w->Bodenprofil.lasten[4].verteilung = 2; },
       "Verteilungsform (3. Auflast, Posten 5 im Bodenprofil)", "2: muss 0 sein (Verteilung nach DIN 4085)"},
      {"equivalent trapezoid", [](Kellerwand* w) { w->Bodenprofil.lasten[5].verteilung_behalten = 0; },
       "Verteilung beibehalten (3. Auflast, Posten 6 im Bodenprofil)",
       "0: muss 1 sein (berechnete Verteilung)"},
      {"shape factor top 0.25", [](Kellerwand* w) { w->Bodenprofil.lasten[6].form_faktor[0] = 0.25; },
       "Formfaktor oben (4. Auflast, Posten 7 im Bodenprofil)",
       "0.25: muss 0 sein (keine vorgegebene Verteilung)"},
      {"shape factor bottom 1.75", [](Kellerwand* w) { w->Bodenprofil.lasten[7].form_faktor[1] = 1.75; },
       "Formfaktor unten (4. Auflast, Posten 8 im Bodenprofil)", "1.75: muss 0 sein"},
      {"load value nan", [](Kellerwand* w) { w->ErddruckParam.lastwert = std::nan(""); },
       "Lastwert p der Erddruckverteilung", "nan: ist keine endliche Zahl"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::string grund;
    EXPECT_EQ(Pruefe(f, &grund), 1);
    EXPECT_NE(grund.find(std::string(" ") + f.feld + " = " + f.wert), std::string::npos)
        << cp850::To_Utf8(grund);
    EXPECT_EQ(grund.find('\n'), std::string::npos);
  }
}

// A refused value says where it is mended. A value no sheet shows stands only in the input file,
// where it is changed: the sheets' OK refuses it again and cannot change it; the refusal names its
// place in the file the wall was read from (AValueOnlyTheFileHoldsIsNamedWhereTheFileHoldsIt),
// and only "in the input file" for a wall that was read from none, as these. The minimum
// earth pressure and the second layer's wall friction are written by the OK of the sheet
// "NACHWEISPARAMETER" (the minimum as -1 or 0, the first layer's wall friction into both layers).
TEST_F(WallInputCheck, ARefusedValueSaysWhereItIsMended) {
  const std::string datei = " (nur in der Eingabedatei zu ändern)"_cp;
  const std::string blatt = " (wird mit OK im Blatt NACHWEISPARAMETER gesetzt)";
  const std::string beide = " (wird mit OK im Blatt NACHWEISPARAMETER für beide Schichten gesetzt)"_cp;
  const struct {
    const char* was;
    std::function<void(Kellerwand*)> setze;
    std::string grund;  // the whole line, CP850
  } faelle[] = {
      {"overburden", [](Kellerwand* w) { w->Bodenprofil.ueberdeckung_dicke = 1.0; },
       " Überdeckung über der obersten Schicht = 1.00 m: muss 0 sein (der Boden beginnt an der "
       "Geländeoberfläche)"_cp +
           datei},
      {"cohesion factor", [](Kellerwand* w) { w->Bodenprofil.kohaesion_aktiv = 2.0; },
       " Kohäsionsfaktor der Erddruckseite = 2.00: muss 1 sein (Kohäsion c der Schichten wie eingegeben)"_cp +
           datei},
      {"sliding surfaces", [](Kellerwand* w) { w->Bodenprofil.gleitflaechen_modus = 1; },
       " Ansatz der Gleitflächenwinkel = 1: muss 0 sein (aus Wandneigung, Geländeneigung und Wandreibung)"_cp +
           datei},
      {"slope segments", Zweiter_Boeschungsabschnitt,
       " Anzahl der Böschungsabschnitte = 2: muss 1 sein (die Böschung des Hauptblatts)"_cp +
           datei},
      {"upper wall inclination", [](Kellerwand* w) { w->Bodenprofil.alpha_oben = 10.0; },
       std::string(" Wandneigung \xE0 (\x81"
                   "ber der obersten Schicht)") +
           " = 10.00 °: muss 0 sein (senkrechte Wandrückseite)"_cp + datei},
      {"wall inclination in layer 2", [](Kellerwand* w) { w->Bodenprofil.schichten[1].alpha = 80.0; },
       std::string(" Wandneigung \xE0 (Schicht 2)") +
           " = 80.00 °: muss 0 sein (senkrechte Wandrückseite)"_cp + datei},
      {"minimum factor", [](Kellerwand* w) { w->Bodenprofil.mindest_faktor = 2.0; },
       " Faktor des Mindesterddrucks = 2.00: muss 1 sein (Mindesterddruck und Verdichtungserddruck wie "
       "berechnet)" +
           datei},
      {"reference length", [](Kellerwand* w) { w->ErddruckParam.bezugslaenge = 2.0; },
       " Bezugslänge der Erddruckverteilung = 2.00 m: muss -1 sein (Erddruck je m Wand)"_cp +
           datei},
      {"second load value", [](Kellerwand* w) { w->ErddruckParam.lastwert2 = 5.0; },
       " zweiter Lastwert der Erddruckverteilung = 5.00: muss -1 sein (ohne Lastwert)" +
           datei},
      {"surcharge item of method 4", [](Kellerwand* w) { w->Bodenprofil.lasten[9].beiwert_verfahren = 4; },
       " Beiwertverfahren (5. Auflast, Posten 10 im Bodenprofil) = 4: muss 0 sein (Erddruckbeiwerte nach DIN "
       "4085)" +
           datei},
      {"surcharge item length", [](Kellerwand* w) { w->Bodenprofil.lasten[2].laenge = 2.0; },
       " Lastlänge parallel zur Wand (2. Auflast, Posten 3 im Bodenprofil) = 2.00 m: muss -1 sein "
       "(unbegrenzt)"_cp +
           datei},
      {"minimum earth pressure 0.30", [](Kellerwand* w) { w->Bodenprofil.mindesterddruck = 0.3; },
       " Mindesterddruck = 0.30: nicht in der Liste (negativ: automatisch, 0: ohne)" + blatt},
      {"δa/φ' of layer 2", [](Kellerwand* w) { w->Bodenprofil.schichten[1].delta_a_faktor = 0.5; },
       " Wandreibung δa/φ' (Schicht 2) = 0.500: muss wie in Schicht 1 sein (δa/φ' = 0.667)"_cp + beide},
      {"wall friction angle of layer 2",
       [](Kellerwand* w) {
         w->Bodenprofil.schichten[0].delta = 15.0;
         w->Bodenprofil.schichten[1].delta = 10.0;
       },
       " Wandreibungswinkel δa (Schicht 2) = 10.00 °: muss wie in Schicht 1 sein (15.00°)"_cp + beide},
      {"wall friction angle given in layer 2 only",
       [](Kellerwand* w) { w->Bodenprofil.schichten[1].delta = 0.0; },
       " Wandreibungswinkel δa (Schicht 2) = 0.00 °: muss wie in Schicht 1 aus δa/φ' berechnet werden (-1, "
       "δa/φ' = 0.667)"_cp +
           beide},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Default_Wall();
    Grundwand(w);
    f.setze(w);
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 1);
    EXPECT_EQ(grund, f.grund) << cp850::To_Utf8(grund);
  }
}

// A value that only the input file holds is refused with its place in the file the wall was read
// from: " (nur in der Eingabedatei W1_01.INP zu ändern: Zeile N, M. Wert)", N the file's line as an
// editor counts it (from 1 at the file's first line), M the value's place in that line (from 1).
// The wall saved as this program saves it and read from that file: its line N holds the refused
// value as its M-th value, read back from the file's text.
// The places by hand, from the soil block's layout for the default wall, its lines counted from the
// block's version line " 1.270000  # Datenversionsnummer" (the file's line v: the block's line k is
// the file's line v + k), empty lines too (ten surcharge items, one slope segment, two layers;
// every list ends with an empty line): line 1 the DIN 4085 edition; lines 2 to 11 the surcharge
// items 1 to 10 (17 values each, the count in front of item 1: its k-th value is the line's
// (k+1)-th); line 12 empty; line 13 the overburden switch, its thickness and unit weight, the
// segment count and the segment's 5 values; line 14 empty; lines 15 and 16 the layers (16 values,
// the count in front of layer 1); line 17 empty; line 18 the top depth and the upper wall
// inclination; line 19 the profile's settings (water level, sliding-angle mode, active share,
// at-rest limit, the passive and the active cohesion switch, minimum earth pressure, compaction
// pressure, z_2, minimum factor, ...); line 20 the parameter block (top, foot, intermediate layer,
// its extent, reference length, load value, second load value). Each value is set apart from its
// neighbours in the line, so that a place one off reads another number; the load value stands
// beside an equal number in its line (a foot at 7.50 m).
TEST_F(WallInputCheck, AValueOnlyTheFileHoldsIsNamedWhereTheFileHoldsIt) {
  const struct {
    const char* was;
    std::function<void(Kellerwand*)> setze;
    double wert;         // the refused value
    const char* stelle;  // "N. Zeile, M. Wert", N counted from the block's version line, by hand
  } faelle[] = {
      {"overburden -1.00 m", [](Kellerwand* w) { w->Bodenprofil.ueberdeckung_dicke = -1.0; }, -1.0,
       "13. Zeile, 2. Wert"},
      {"cohesion factor 0.25", [](Kellerwand* w) { w->Bodenprofil.kohaesion_aktiv = 0.25; }, 0.25,
       "19. Zeile, 6. Wert"},
      {"sliding-angle mode 3", [](Kellerwand* w) { w->Bodenprofil.gleitflaechen_modus = 3; }, 3.0,
       "19. Zeile, 2. Wert"},
      {"two slope segments", Zweiter_Boeschungsabschnitt, 2.0, "13. Zeile, 4. Wert"},
      {"minimum factor 2", [](Kellerwand* w) { w->Bodenprofil.mindest_faktor = 2.0; }, 2.0,
       "19. Zeile, 10. Wert"},
      {"reference length 2 m", [](Kellerwand* w) { w->ErddruckParam.bezugslaenge = 2.0; }, 2.0,
       "20. Zeile, 5. Wert"},
      {"load value 7.5 beside a foot at 7.50 m",
       [](Kellerwand* w) {
         w->ErddruckParam.fuss = 7.5;
         w->ErddruckParam.lastwert = 7.5;
       },
       7.5, "20. Zeile, 6. Wert"},
      {"second load value 5", [](Kellerwand* w) { w->ErddruckParam.lastwert2 = 5.0; }, 5.0,
       "20. Zeile, 7. Wert"},
      {"upper wall inclination 10°", [](Kellerwand* w) { w->Bodenprofil.alpha_oben = 10.0; }, 10.0,
       "18. Zeile, 2. Wert"},
      {"wall inclination 5° in layer 1", [](Kellerwand* w) { w->Bodenprofil.schichten[0].alpha = 5.0; }, 5.0,
       "15. Zeile, 13. Wert"},
      {"wall inclination 10° in layer 2", [](Kellerwand* w) { w->Bodenprofil.schichten[1].alpha = 10.0; },
       10.0, "16. Zeile, 12. Wert"},
      {"item 1 length 2 m", [](Kellerwand* w) { w->Bodenprofil.lasten[0].laenge = 2.0; }, 2.0,
       "2. Zeile, 4. Wert"},
      {"item 2 near extra depth 0.5 m", [](Kellerwand* w) { w->Bodenprofil.lasten[1].tiefe_nah = 0.5; }, 0.5,
       "3. Zeile, 7. Wert"},
      {"item 3 far extra depth 0.75 m", [](Kellerwand* w) { w->Bodenprofil.lasten[2].tiefe_fern = 0.75; },
       0.75, "4. Zeile, 8. Wert"},
      {"item 4 surface inclination 10°", [](Kellerwand* w) { w->Bodenprofil.lasten[3].neigung = 10.0; }, 10.0,
       "5. Zeile, 9. Wert"},
      {"item 5 horizontal force 5 kN/m",
       [](Kellerwand* w) { w->Bodenprofil.lasten[4].horizontalkraft = 5.0; }, 5.0, "6. Zeile, 11. Wert"},
      {"item 6 coefficient method 4", [](Kellerwand* w) { w->Bodenprofil.lasten[5].beiwert_verfahren = 4; },
       4.0, "7. Zeile, 12. Wert"},
      {"item 7 distribution shape 2", [](Kellerwand* w) { w->Bodenprofil.lasten[6].verteilung = 2; }, 2.0,
       "8. Zeile, 13. Wert"},
      {"item 8 keep distribution 3", [](Kellerwand* w) { w->Bodenprofil.lasten[7].verteilung_behalten = 3; },
       3.0, "9. Zeile, 14. Wert"},
      {"item 9 shape factor top 0.25", [](Kellerwand* w) { w->Bodenprofil.lasten[8].form_faktor[0] = 0.25; },
       0.25, "10. Zeile, 15. Wert"},
      {"item 10 shape factor bottom 1.75",
       [](Kellerwand* w) { w->Bodenprofil.lasten[9].form_faktor[1] = 1.75; }, 1.75, "11. Zeile, 16. Wert"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Default_Wall();
    Grundwand(w);
    f.setze(w);
    const std::string text = Write_Text(w);
    Kellerwand* gelesen = Read_Text(text);
    Set_Eingabedatei(gelesen, "W1_01.INP");
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Eingabe(gelesen, &grund), 1);
    const wall_test::Dateistelle s = wall_test::Genannte_Stelle(grund);
    EXPECT_EQ(s.datei, "W1_01.INP") << cp850::To_Utf8(grund);
    const int v = wall_test::Zeile_Der_Blockversion(text);
    EXPECT_EQ(std::to_string(s.zeile - v) + ". Zeile, " + std::to_string(s.wert) + ". Wert", f.stelle)
        << cp850::To_Utf8(grund);
    // The file holds the refused value there.
    const std::string in_der_datei = wall_test::Wert_In_Zeile(text, s.zeile, s.wert);
    EXPECT_NE(in_der_datei, "(none)");
    EXPECT_EQ(std::strtod(in_der_datei.c_str(), nullptr), f.wert) << in_der_datei;
  }
}

// A value the file does not hold is never named with a place of the file, only "in the input file":
// a value in a slot the reader added (the ten surcharge items at their defaults that replace a list
// of three: the file's second item with a length of 2 m is not read, the record's second item is
// the program's, and 2 m there is not the file's, even where the file holds 2 m at the place of
// that item's length), and a value the record holds other than the file's at that place (the third
// item's length, -1 in the file, 2 m in the record, as a change since the file was read would leave
// it).
TEST_F(WallInputCheck, AValueTheFileDoesNotHoldHasNoPlace) {
  const std::string ohne = " (nur in der Eingabedatei zu ändern)"_cp;
  Kellerwand* w = Default_Wall();
  Grundwand(w);
  const std::string text = Write_Text(w);
  const auto grund_von = [&](const std::string& datei, const std::function<void(Kellerwand*)>& setze) {
    Kellerwand* r = Read_Text(datei);
    Set_Eingabedatei(r, "W1_01.INP");
    setze(r);
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Eingabe(r, &grund), 1);
    return grund;
  };
  const auto endet = [&ohne](const std::string& grund) {
    return grund.size() >= ohne.size() && grund.compare(grund.size() - ohne.size(), ohne.size(), ohne) == 0;
  };
  // Three surcharge items in the file (the block's line 2 holds the count and item 1).
  std::vector<std::string> l;
  {
    std::istringstream in(text);
    for (std::string x; std::getline(in, x);) l.push_back(x);
  }
  const std::size_t erste = static_cast<std::size_t>(wall_test::Zeile_Der_Blockversion(text)) + 1;  // 0-based
  ASSERT_EQ(l[erste].rfind(" 10 ", 0), 0u) << l[erste];
  l[erste].replace(0, 4, " 3 ");
  l.erase(l.begin() + static_cast<std::ptrdiff_t>(erste) + 3, l.begin() + static_cast<std::ptrdiff_t>(erste) + 10);
  std::string drei;
  for (const std::string& x : l) drei += x + "\n";
  drei = record_test::Replace_Token(drei, static_cast<int>(erste) + 2, 3, "2.000000e+00");  // item 2's length
  EXPECT_EQ(Read_Text(drei)->Bodenprofil.lasten[1].laenge, -1.0);  // not read
  const std::string ersetzt = grund_von(drei, [](Kellerwand* r) { r->Bodenprofil.lasten[1].laenge = 2.0; });
  EXPECT_TRUE(endet(ersetzt)) << cp850::To_Utf8(ersetzt);
  const std::string geaendert = grund_von(text, [](Kellerwand* r) { r->Bodenprofil.lasten[2].laenge = 2.0; });
  EXPECT_TRUE(endet(geaendert)) << cp850::To_Utf8(geaendert);
  // The control: the same length in the file is named at its place (item 3's length: the block's
  // line 4, its 3rd value).
  const int v = wall_test::Zeile_Der_Blockversion(text);
  const std::string lang = record_test::Replace_Token(text, v + 4, 3, "2.000000e+00");
  const wall_test::Dateistelle s = wall_test::Genannte_Stelle(grund_von(lang, [](Kellerwand*) {}));
  EXPECT_EQ(s.zeile, v + 4);
  EXPECT_EQ(s.wert, 3);
}

// The second layer's wall friction differing from the first one's prints both values with the
// digits in which they differ, with the same decimals: at least three for the ratio δa/φ' and two
// for the angle δa (as before), and as many more as it takes, never as equal numbers ("0.67"
// against "0.667" for 6.666667e-01 read from a file against 2/3 of a layer at its defaults).
TEST_F(WallInputCheck, TheSecondLayersWallFrictionPrintsTheDigitsInWhichTheLayersDiffer) {
  const struct {
    const char* was;
    double delta_1, faktor_1, delta_2, faktor_2;
    const char* text;  // from " = " on, up to the words on where it is mended; CP850
  } faelle[] = {
      {"ratio as read against 2/3", -1.0, 6.666667e-01, -1.0, 2.0 / 3.0,
       "Wandreibung δa/φ' (Schicht 2) = 0.66666667: muss wie in Schicht 1 sein (δa/φ' = 0.66666670)"_cp},
      {"2/3 against the ratio as read", -1.0, 2.0 / 3.0, -1.0, 6.666667e-01,
       "Wandreibung δa/φ' (Schicht 2) = 0.66666670: muss wie in Schicht 1 sein (δa/φ' = 0.66666667)"_cp},
      // 0.67 against 0.667 at two and three decimals; at three they differ.
      {"0.67 against 2/3", -1.0, 2.0 / 3.0, -1.0, 0.67,
       "Wandreibung δa/φ' (Schicht 2) = 0.670: muss wie in Schicht 1 sein (δa/φ' = 0.667)"_cp},
      {"0.5 against 1", -1.0, 1.0, -1.0, 0.5,
       "Wandreibung δa/φ' (Schicht 2) = 0.500: muss wie in Schicht 1 sein (δa/φ' = 1.000)"_cp},
      // Adjacent doubles: 2/3 (0.666666666666666630) and the next one up (0.666666666666666741)
      // read as two numbers from the sixteenth decimal.
      {"2/3 against its next double", -1.0, 2.0 / 3.0, -1.0, std::nextafter(2.0 / 3.0, 1.0),
       "Wandreibung δa/φ' (Schicht 2) = 0.6666666666666667: muss wie in Schicht 1 sein (δa/φ' = "
       "0.6666666666666666)"_cp},
      {"15.004° against 15°", 15.0, 0.0, 15.004, 0.0,
       "Wandreibungswinkel δa (Schicht 2) = 15.004 °: muss wie in Schicht 1 sein (15.000°)"_cp},
      {"10° against 15°", 15.0, 0.0, 10.0, 0.0,
       "Wandreibungswinkel δa (Schicht 2) = 10.00 °: muss wie in Schicht 1 sein (15.00°)"_cp},
      {"computed against 20°", 20.0, 0.0, -1.0, 2.0 / 3.0,
       "Wandreibungswinkel δa (Schicht 2) = -1.00 °: muss wie in Schicht 1 sein (20.00°)"_cp},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Default_Wall();
    Grundwand(w);
    Bodenschicht* s = w->Bodenprofil.schichten;
    s[0].delta = f.delta_1;
    s[0].delta_a_faktor = f.faktor_1;
    s[1].delta = f.delta_2;
    s[1].delta_a_faktor = f.faktor_2;
    std::string grund;
    EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 1);
    EXPECT_EQ(grund, " "_cp + std::string(f.text) +
                         " (wird mit OK im Blatt NACHWEISPARAMETER für beide Schichten gesetzt)"_cp)
        << cp850::To_Utf8(grund);
  }
}

// A value just beyond its limit reads as refused: with the message's two decimals (three for
// the earth-pressure coefficients) where they show it beyond, else with as many more as that
// takes. Rounded to two decimals each of these read as the limit or as admissible (the falling
// slope of -0.0011 m among the values above).
TEST_F(WallInputCheck, ValuesJustBeyondTheirLimitsReadAsRefused) {
  const auto boeschung = [](double l, double h) {
    return [l, h](Kellerwand* w) {
      w->Boeschung = 1;
      w->Bodenprofil.boeschungen[0].breite = l;
      w->Bodenprofil.boeschungen[0].hoehe = h;
    };
  };
  const Fall faelle[] = {
      // A cohesive layer of φ' = 20° under a slope 4.0 m long and 1.456 m high:
      // β = arctan(1.456 / 4.0) = arctan(0.364) = 20.0015° > φ' + 0.001° (DIN 4085: β ≤ φ').
      {"slope steeper than φ' by 0.0015°",
       [&boeschung](Kellerwand* w) {
         w->Schichtanzahl = 1;
         w->Bodenprofil.schichten[0].phi = 20.0;
         w->Bodenprofil.schichten[0].kohaesion = 5.0;
         boeschung(4.0, 1.456)(w);
       },
       "Böschungswinkel β = arctan(h/l)"_cp, "20.002 °: größer als der Reibungswinkel φ' = 20.00°"_cp},
      {"height 20.001 m", [](Kellerwand* w) { w->Wandhoehe = 20.001; }, "Wandhöhe h"_cp, "20.001 m: größer als 20.00 m"_cp},
      {"concrete 9.999 cm", [](Kellerwand* w) { w->Wanddicke = 9.999; }, "Wanddicke d",
       "9.999 cm: kleiner als die Mindestdicke 10.0 cm"},
      {"unit weight -0.001", [](Kellerwand* w) { w->Wichte = -0.001; }, "Wichte Kellerwand γ"_cp, "-0.001 kN/m³"_cp},
      // -0.00105 rounds to "-0.001", refused as well but 4.8 % off the value typed.
      {"unit weight -0.00105", [](Kellerwand* w) { w->Wichte = -0.00105; }, "Wichte Kellerwand γ"_cp,
       "-0.00105 kN/m³: darf nicht negativ sein"_cp},
      {"active share 1.0001", [](Kellerwand* w) { w->Bodenprofil.aktivanteil = 1.0001; },
       "Anteil des aktiven Erddrucks μ"_cp, "1.0001: größer als 1"_cp},
      // The head 0.4 m above the ground: water above -0.4005 m lies above the head.
      {"water level 0.0006 m above the head", [](Kellerwand* w) { w->Wasserspiegel = -0.4006; },
       "Wasserspiegelkote z_w", "-0.401 m: Wasserspiegel über dem Wandkopf"_cp},
      {"surcharge -0.004 kN/m²",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastWert[0] = -0.004;
       },
       "Auflast q_A (1. Auflast)", "-0.004 kN/m²: darf nicht negativ sein"_cp},
      {"wall friction 0.0016° beyond φ'",
       [](Kellerwand* w) {
         w->Bodenprofil.schichten[0].phi = 30.0;
         w->Bodenprofil.schichten[0].delta = 30.0016;
       },
       "Wandreibungswinkel δa (Schicht 1)"_cp, "30.002 °: größer als der Reibungswinkel φ' = 30.00°"_cp},
      {"γ' 0.004 above γ",
       [](Kellerwand* w) {
         w->Bodenprofil.schichten[0].gamma = 19.0;
         w->Bodenprofil.schichten[0].gamma_unter_wasser = 19.004;
       },
       "Wichte unter Wasser γ' (Schicht 1)"_cp, "19.004 kN/m³: größer als die Bodenwichte γ = 19.00 kN/m³"_cp},
      {"cohesion -0.002", [](Kellerwand* w) { w->Bodenprofil.schichten[1].kohaesion = -0.002; },
       "Kohäsion c (Schicht 2)"_cp, "-0.002 kN/m²"_cp},
      {"masonry f_k 100.004 MN/m²",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.2);
         w->Parameter.Mw->fk = 100.004;
       },
       "fk", "100.004 MN/m²: größer als 100 MN/m²"_cp},
      // The strengths are taken from 0.001 MN/m² on (the material's own rule): 0.0009 is refused
      // and printed as typed, not as "0.00", with the rule as it is checked, not "above 0".
      {"masonry f_k 0.0009 MN/m²",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.2);
         w->Parameter.Mw->fk = 0.0009;
       },
       "fk", "0.0009 MN/m²: kleiner als 0.001 MN/m²"_cp},
      // A slope length l > 0: -0.0001 m printed as typed, not as "-0.00".
      {"slope length -0.0001 m", boeschung(-0.0001, 0.5), "Böschungslänge lβ"_cp,
       "-0.0001 m: muss größer als 0 sein"_cp},
      // The backfill height h - a from -0.0005 m on (a free height typed equal to the height):
      // a = h + 0.0006 gives h - a = -0.0006 m (-0.00059999... with the difference's rounding
      // noise), printed as such, not as "-0.001", with the limit as it is checked.
      {"backfill -0.0006 m", [](Kellerwand* w) { w->Freihoehe = w->Wandhoehe + 0.0006; }, "Anschütthöhe"_cp,
       "-0.0006 m: kleiner als -0.0005 m (Freihöhe größer als die Wandhöhe)"_cp},
      {"strut angle -0.001°", [](Kellerwand* w) { w->Parameter.Stb->din_strebenwinkel = -0.001; },
       "Druckstrebenwinkel", "-0.001 °: darf nicht negativ sein"_cp},
      {"bar 3.9996 mm", [](Kellerwand* w) { w->Parameter.Stb->din_ds_1 = 3.9996; }, "außen vertikal"_cp,
       "3.9996 mm: kleiner als 4 mm"},
      {"stress factor 1.0001",
       [](Kellerwand* w) {
         w->Parameter.Stb->din_spannungsnachweis = 1;
         w->Parameter.Stb->din_spannung_vorgabe = 1;
         w->Parameter.Stb->din_faktor_sigma_s = 1.0001;
       },
       "zul σs = Faktor * fyk"_cp, "1.0001: außerhalb von 0 (ausschließlich) bis 1.00"_cp},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::string grund;
    EXPECT_EQ(Pruefe(f, &grund), 1);
    EXPECT_NE(grund.find(std::string(f.feld) + " = " + f.wert), std::string::npos) << cp850::To_Utf8(grund);
  }
}

// A value so small that the message's decimals show only zeros and its first digit lies beyond
// the fourth decimal reads in powers of ten, not as a 0 with hundreds of decimals; from the
// fourth decimal up it stays a plain number. Refused by field and rule as any other value.
TEST_F(WallInputCheck, ValuesTooSmallForTheirDecimalsReadInPowersOfTen) {
  const auto streifen = [](double anfang, double ende) {
    return [anfang, ende](Kellerwand* w) {
      w->Lasten.AuflastAnzahl = 1;
      w->Lasten.AuflastUnbegrenzt[0] = 0;
      w->Lasten.AuflastAnfang[0] = anfang;
      w->Lasten.AuflastEnde[0] = ende;
    };
  };
  const Fall faelle[] = {
      {"height 1e-300 m", [](Kellerwand* w) { w->Wandhoehe = 1e-300; }, "Wandhöhe h"_cp,
       "1e-300 m: kleiner als die kleinste berechenbare Höhe 0.02 m"_cp},
      // 4.9e-324 reads as the smallest double above 0, 4.94e-324, whose shortest text is 5e-324.
      {"height 4.9e-324 m", [](Kellerwand* w) { w->Wandhoehe = 4.9e-324; }, "Wandhöhe h"_cp,
       "5e-324 m: kleiner als die kleinste berechenbare Höhe 0.02 m"_cp},
      // A strip from 1e-300 m to 4.9e-324 m: l = 4.9e-324 - 1e-300 = -1e-300 m.
      {"strip from 1e-300 m to 4.9e-324 m", streifen(1e-300, 4.9e-324), "Lastlänge l (1. Auflast)"_cp,
       "-1e-300 m: darf nicht negativ sein"_cp},
      {"height 1e-7 m", [](Kellerwand* w) { w->Wandhoehe = 1e-7; }, "Wandhöhe h"_cp,
       "1e-07 m: kleiner als die kleinste berechenbare Höhe 0.02 m"_cp},
      {"unit weight -1.5e-7", [](Kellerwand* w) { w->Wichte = -1.5e-7; }, "Wichte Kellerwand γ"_cp,
       "-1.5e-07 kN/m³: darf nicht negativ sein"_cp},
      {"height 0.004 m", [](Kellerwand* w) { w->Wandhoehe = 0.004; }, "Wandhöhe h"_cp,
       "0.004 m: kleiner als die kleinste berechenbare Höhe 0.02 m"_cp},
      {"height 0.01 m", [](Kellerwand* w) { w->Wandhoehe = 0.01; }, "Wandhöhe h"_cp,
       "0.01 m: kleiner als die kleinste berechenbare Höhe 0.02 m"_cp},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::string grund;
    EXPECT_EQ(Pruefe(f, &grund), 1);
    EXPECT_NE(grund.find(std::string(f.feld) + " = " + f.wert), std::string::npos) << cp850::To_Utf8(grund);
  }
}

// A variable wall-head load is combined by the action of its category in the load model: the
// categories of the sheet (0 "A/B", 1 "C/D", 2 "E", 4 "S") and those of older files that have one
// (3, 5 to 8) are admitted; 9 to 14 (roof, wind, temperature, settlement) have none and are
// refused by field and value; a permanent load's category is never used and never judged.
TEST_F(WallInputCheck, VariableHeadLoadsOfACategoryWithoutActionAreRefused) {
  for (int kategorie = 0; kategorie <= 14; ++kategorie) {
    for (int art : {2, 3}) {
      SCOPED_TRACE("kind " + std::to_string(art) + ", category " + std::to_string(kategorie));
      Kellerwand* w = Default_Wall();
      Grundwand(w);
      w->Lasten.WandlastAnzahl = 1;
      w->Lasten.Wandlast[0].art = art;
      w->Lasten.Wandlast[0].kategorie = kategorie;
      std::string grund;
      const bool refused = art == 3 && kategorie >= 9;
      EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), refused ? 1 : 0) << cp850::To_Utf8(grund);
      if (refused) {
        EXPECT_EQ(grund, " Kategorie der veränderlichen Wandkopflast 1 = "_cp + std::to_string(kategorie) +
                             ": nicht in der Liste (0 A/B, 1 C/D, 2 E, 4 S; aus älteren Dateien 3 und 5 bis 8)"_cp);
      }
    }
  }
}

// Units of the tables with their mortar: f_k as the calculation takes it under the wall's
// standard, refused by the unit's class, mortar group, kind and type where none is laid down
// (DIN 1053-100, Table 4 has none for SFK 2 in mortar group IIIa), admitted where it is (SFK 12
// in mortar group II: f_k = 4.0 MN/m² for calcium-silicate solid units, Table 4a).
TEST_F(WallInputCheck, UnitAndMortarWithoutStrengthAreRefused) {
  Kellerwand* w = Default_Wall();
  Grundwand(w);
  w->Material = KW_MAUERWERK;
  w->Parameter.Norm = 0;
  MwBemop& o = *w->Parameter.Mw;
  o.freie_parameter = 0;
  o.steinsorte = 1;
  o.steinart = 2;
  o.stein_zeile = -1;
  o.sfk = 0;
  o.moertelgruppe = 4;
  std::string grund;
  EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 1);
  EXPECT_EQ(grund, " Mauerwerk: Steinfestigkeitsklasse = 2, Mörtelgruppe = IIIa (Kalksandstein, Vollstein): keine "
                   "Druckfestigkeit fk festgelegt (DIN 1053-100)"_cp);
  EXPECT_EQ(Check_Kellerwand_Blatt(w, KW_BLATT_PARAMETER, nullptr), 1);
  o.sfk = 5;
  o.moertelgruppe = 2;
  grund.clear();
  EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 0) << cp850::To_Utf8(grund);
}

TEST_F(WallInputCheck, ModulusZeroIsRefused) {
  Kellerwand* w = Default_Wall();
  w->Material = KW_MAUERWERK;
  std::string grund;
  EXPECT_EQ(Check_Kellerwand_E_Modul(w, 0.0, &grund), 1);
  EXPECT_NE(grund.find("E-Modul des Mauerwerks = 0.00 MN/m²"_cp), std::string::npos) << cp850::To_Utf8(grund);
  EXPECT_EQ(Check_Kellerwand_E_Modul(w, 3300.0, nullptr), 0);
}

// Rules that only apply where the value is used: the degrees only while the supports are given
// by restraint degrees, the water level only with ground water and soil layers.
TEST_F(WallInputCheck, UnusedFieldsAreNotJudged) {
  Kellerwand* w = Default_Wall();
  Grundwand(w);
  w->Lagerungsart = 0;
  w->EinspanngradKopf = 150.0;
  w->Grundwasser = 0;
  w->Wasserspiegel = -5.0;
  EXPECT_EQ(Check_Kellerwand_Eingabe(w, nullptr), 0);
  // Water 0.4 m above the ground of a wall whose head is 0.4 m above the ground: admissible.
  w->Grundwasser = 1;
  w->Wasserspiegel = -0.4;
  EXPECT_EQ(Check_Kellerwand_Eingabe(w, nullptr), 0);
  w->Wasserspiegel = -0.45;
  EXPECT_EQ(Check_Kellerwand_Eingabe(w, nullptr), 1);
  // The concrete options of the other standard's set, and the choices of a check switched off,
  // are not judged.
  w = Default_Wall();
  Grundwand(w);
  StbBemop& o = *w->Parameter.Stb;
  o.ec_beton_pos = 5;
  o.ec_stahl_pos = 3;
  o.ec_buegel_pos = 99;
  // The link steel while the shear design is off.
  o.din_schubbemessung = 0;
  o.din_buegel_pos = -1;
  o.ec_rissverfahren = 0;
  o.din_rissnachweis = 0;
  o.din_rissverfahren = 0;
  o.din_erstriss_zwang = 9;
  o.din_spannungsnachweis = 0;
  o.din_spannung_vorgabe = 0;
  std::string grund;
  EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 0) << grund;
}

// The ends of the ranges are admissible, and so are the values that stand for "automatic" or
// "rigid": the wall friction angle -1 (computed from δa/φ'), a spring of -1. (The wall friction
// is one for both layers, as the sheet stores it.)
TEST_F(WallInputCheck, LimitsAndSpecialValuesAreAccepted) {
  const auto wandreibung = [](Kellerwand* w, double delta, double faktor) {
    for (int i : {0, 1}) {
      w->Bodenprofil.schichten[i].delta = delta;
      w->Bodenprofil.schichten[i].delta_a_faktor = faktor;
    }
  };
  const Fall faelle[] = {
      {"thickness 200 cm", [](Kellerwand* w) { w->Wanddicke = 200.0; }, "", ""},
      {"wall friction = φ'", [&](Kellerwand* w) { wandreibung(w, 30.0, 2.0 / 3.0); }, "", ""},
      {"wall friction = -φ'", [&](Kellerwand* w) { wandreibung(w, -30.0, 2.0 / 3.0); }, "", ""},
      {"wall friction automatic", [&](Kellerwand* w) { wandreibung(w, -1.0, 1.0); }, "", ""},
      // A given angle uses no ratio: the ratio's value is not judged.
      {"ratio unused",
       [&](Kellerwand* w) {
         wandreibung(w, 20.0, 2.0 / 3.0);
         w->Bodenprofil.schichten[1].delta_a_faktor = 5.0;
       },
       "", ""},
      {"rigid springs",
       [](Kellerwand* w) {
         w->Lagerungsart = 0;
         w->FederKopf = -1.0;
         w->FederFuss = -1.0;
       },
       "", ""},
      // A cantilever has no head support: its head spring is not used.
      {"cantilever head spring unused",
       [](Kellerwand* w) {
         w->Lagerungsart = 0;
         w->Zweiseitig = 0;
         w->FederKopf = -7.0;
       },
       "", ""},
      {"active share 0 (at rest)", [](Kellerwand* w) { w->Bodenprofil.aktivanteil = 0.0; }, "", ""},
      {"active share 1 (active)", [](Kellerwand* w) { w->Bodenprofil.aktivanteil = 1.0; }, "", ""},
      {"surcharge 0", [](Kellerwand* w) { w->Lasten.AuflastWert[0] = 0.0; }, "", ""},
      // Only the surcharges in use count.
      {"unused surcharge negative",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 2;
         w->Lasten.AuflastWert[4] = -3.0;
       },
       "", ""},
      {"masonry under Eurocode",
       [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Parameter.Norm = KW_NORM_EUROCODE;
       },
       "", ""},
      {"own weight and earth pressure as design loads",
       [](Kellerwand* w) {
         w->EigengewichtArt = 0;
         w->Parameter.ErddruckArt = 0;
       },
       "", ""},
      // A unit without bond: f_vk0 = 0 (DIN 1053-100, 9.9.5; EN 1996-1-1, 3.6.2).
      {"masonry f_vk0 0 with free parameters", [](Kellerwand* w) { Freies_Mauerwerk(w, 0.0); }, "", ""},
      // A load of no length; a load without end whose far edge is the -1 of "unbounded".
      {"bounded surcharge of length 0",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastUnbegrenzt[0] = 0;
         w->Lasten.AuflastAnfang[0] = 2.0;
         w->Lasten.AuflastEnde[0] = 2.0;
       },
       "", ""},
      {"unbounded surcharge",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastUnbegrenzt[0] = 1;
         w->Lasten.AuflastAnfang[0] = 2.0;
         w->Lasten.AuflastEnde[0] = -1.0;
       },
       "", ""},
      // Without a slope its record is not judged; an inclination below the printed 0.00 is 0.
      {"slope record of length 0 without a slope",
       [](Kellerwand* w) {
         w->Boeschung = 0;
         w->Bodenprofil.boeschungen[0].breite = 0.0;
       },
       "", ""},
      // A falling slope switched off, and a slope whose height lies within ±0.001 m of level
      // ground (the main sheet keeps no slope there).
      {"falling slope switched off",
       [](Kellerwand* w) {
         w->Boeschung = 0;
         w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 0.30, -0.11, -20.14, 19.0, 0};
       },
       "", ""},
      {"slope h -0.001 m",
       [](Kellerwand* w) {
         w->Boeschung = 1;
         w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 100.0, -0.001, 0.0, 19.0, 0};
       },
       "", ""},
      {"wall inclination 0.004°", [](Kellerwand* w) { w->Bodenprofil.schichten[0].alpha = 0.004; }, "", ""},
      // The bounds themselves; a bar diameter of an unused standard's set; a masonry of the
      // tables, whose free values the material does not take.
      {"cohesion 1000", [](Kellerwand* w) { w->Bodenprofil.schichten[1].kohaesion = 1000.0; }, "", ""},
      {"free masonry at its bounds",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 2.0);
         MwBemop& m = *w->Parameter.Mw;
         m.fk = 100.0;
         m.fbk = 150.0;
         m.fbz = 15.0;
         m.e_modul = 100000.0;
       },
       "", ""},
      {"free masonry f_bz 0",
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.22);
         w->Parameter.Mw->fbz = 0.0;
       },
       "", ""},
      {"masonry of the tables with f_bk 1e10 unused",
       [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Parameter.Mw->freie_parameter = 0;
         w->Parameter.Mw->stein_zeile = -1;
         w->Parameter.Mw->fbk = 1e10;
       },
       "", ""},
      {"bar diameter 60 mm", [](Kellerwand* w) { w->Parameter.Stb->din_ds_2 = 60.0; }, "", ""},
      // The strut angle: 0 is "not given", any angle between 0° and 90° is given.
      {"strut angle 0 (not given)", [](Kellerwand* w) { w->Parameter.Stb->din_strebenwinkel = 0.0; }, "", ""},
      {"strut angle 0.05 degrees", [](Kellerwand* w) { w->Parameter.Stb->din_strebenwinkel = 0.05; }, "", ""},
      {"strut angle 89.99 degrees",
       [](Kellerwand* w) {
         w->Parameter.Norm = KW_NORM_EUROCODE;
         w->Parameter.Stb->ec_strebenwinkel = 89.99;
       },
       "", ""},
      {"EN 1992-1-1 wall with a DIN strut angle unused",
       [](Kellerwand* w) {
         w->Parameter.Norm = KW_NORM_EUROCODE;
         w->Parameter.Stb->din_strebenwinkel = 95.0;
       },
       "", ""},
      {"EN 1992-1-1 wall with a DIN bar diameter unused",
       [](Kellerwand* w) {
         w->Parameter.Norm = KW_NORM_EUROCODE;
         w->Parameter.Stb->din_ds_1 = 102.0;
       },
       "", ""},
      {"masonry wall with a concrete bar diameter unused",
       [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Parameter.Stb->din_ds_1 = 102.0;
       },
       "", ""},
      // A load without end from a = -2 m reaches the wall, as the sheet shows it (a = 0).
      {"unbounded surcharge from -2 m",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastUnbegrenzt[0] = 1;
         w->Lasten.AuflastAnfang[0] = -2.0;
       },
       "", ""},
      // The soil block's settings that no sheet shows where the run takes them: with soil layers
      // in use, the second layer's wall friction with two layers, the slope segments with the
      // slope, the items of the surcharges in use. The settings the run reads only behind one of
      // them (the overburden's unit weight and passive switch, the sub-layer count, the
      // load-value formula and divisor), those of the passive side (which the wall never
      // computes), the ones no computation reads (the spreading angle, item field 17, the slope's
      // angle field) and the compaction depth z_2 (the run's own, 0) stand as they are.
      {"no soil layer in use",
       [](Kellerwand* w) {
         w->Schichtanzahl = 0;
         w->Bodenprofil.ueberdeckung_dicke = 1.0;
         w->ErddruckParam.lastwert = 10.0;
         w->Bodenprofil.lasten[0].beiwert_verfahren = 4;
       },
       "", ""},
      {"one layer in use",
       [](Kellerwand* w) {
         w->Schichtanzahl = 1;
         w->Bodenprofil.schichten[1].delta = 0.0;
       },
       "", ""},
      {"slope off",
       [](Kellerwand* w) {
         w->Boeschung = 0;
         Zweiter_Boeschungsabschnitt(w);
       },
       "", ""},
      {"items of no surcharge in use",
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         for (int j = 2; j < w->Bodenprofil.n_lasten; ++j) {
           w->Bodenprofil.lasten[j].beiwert_verfahren = 4;
           w->Bodenprofil.lasten[j].laenge = 2.0;
         }
       },
       "", ""},
      {"settings read only behind a refused one",
       [](Kellerwand* w) {
         Bodenprofil& p = w->Bodenprofil;
         p.ueberdeckung_gamma = 25.0;
         p.ueberdeckung_passiv = 1;
         p.lastwert_formel = 0;
         p.lastwert_divisor = 0;
         for (int i = 0; i < p.n_schichten; ++i) p.schichten[i].teilschichten = 3;
       },
       "", ""},
      {"passive side",
       [](Kellerwand* w) {
         Bodenprofil& p = w->Bodenprofil;
         p.kohaesion_passiv = 0.0;
         p.phi_grenze_passiv = 10.0;
         p.passiv_verfahren = 2;
         p.passiv_kohaesion_verfahren = 2;
         for (int i = 0; i < p.n_schichten; ++i) {
           Bodenschicht& s = p.schichten[i];
           s.delta_p_faktor = 0.2;
           s.delta_p_grenze = 5.0;
           s.delta_p_abstand = 10.0;
           s.delta_p_regel = 1;
         }
       },
       "", ""},
      {"read by no computation",
       [](Kellerwand* w) {
         Bodenprofil& p = w->Bodenprofil;
         p.boeschungen[0].winkel = 5.0;
         for (int j = 0; j < p.n_lasten; ++j) {
           p.lasten[j].ausbreitungswinkel = 10.0;
           p.lasten[j].ganzzahl17 = 3;
         }
       },
       "", ""},
      {"compaction depth z_2", [](Kellerwand* w) { w->Bodenprofil.verdichtung_z2 = -1.0; }, "", ""},
      // The minimum earth pressure: every negative value is "automatisch" (the earth pressure
      // computes K_gh,min with φ = 40° for any of them), 0 is "ohne".
      {"minimum earth pressure -1", [](Kellerwand* w) { w->Bodenprofil.mindesterddruck = -1.0; }, "", ""},
      {"minimum earth pressure -0.5", [](Kellerwand* w) { w->Bodenprofil.mindesterddruck = -0.5; }, "", ""},
      {"minimum earth pressure -2", [](Kellerwand* w) { w->Bodenprofil.mindesterddruck = -2.0; }, "", ""},
      {"minimum earth pressure -1e-9", [](Kellerwand* w) { w->Bodenprofil.mindesterddruck = -1e-9; }, "", ""},
      {"minimum earth pressure 0", [](Kellerwand* w) { w->Bodenprofil.mindesterddruck = 0.0; }, "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::string grund;
    EXPECT_EQ(Pruefe(f, &grund), 0) << cp850::To_Utf8(grund);
  }
}

// The check reads only: a refused wall keeps every value the user entered.
// The concrete, steel and link steel of a concrete wall are positions of the wall's lists:
// concrete B15 ... B55 (0 to 4), separator (5), C12/15 ... C100/115 (6 to 20), separator (21),
// LC12/13 ... LC60/66 (22 to 32), separator (33), " frei" (34); steel BSt 220/340, BSt 420,
// BSt 500, separator (3), B500A, B500B, separator (6), B550A, B550B, B600A, B600B, separator
// (11), " frei" (12); the links the same with "wie Längsbew." (12) as the last entry. Every entry
// names a material the design takes under DIN 1045-1 and EN 1992-1-1 (B15 ... B55 by the
// conversion of the old grades: f_ck 12, 20, 28, 33, 36 MN/m², E_cm = E_b). A negative position, a
// separator line and any position beyond the last entry name none: the calculation would take
// another material (a negative position or a separator as B15, f_ck 12, or as the links' default
// steel; a position beyond as free values). Each is refused with the field, the value and the
// positions admitted, in the set of the wall's standard; the wall keeps its value.
TEST_F(WallInputCheck, GradePositionsThatNameNoGradeAreRefused) {
  const std::string beton = "(0 bis 4 B15 bis B55, 6 bis 20 C12/15 bis C100/115, 22 bis 32 LC12/13 bis LC60/66, 34 frei)";
  const std::string stahl = "(0 bis 2 BSt 220/340 bis BSt 500, 4 bis 5 B500A bis B500B, 7 bis 10 B550A bis B600B, 12 ";
  ASSERT_EQ(Get_Beton_Frei_Pos(2), 34);
  ASSERT_EQ(Get_Stahl_Frei_Pos(2, 0), 12);
  ASSERT_EQ(Get_Buegelstahl_Frei_Pos(2, 0), 12);
  struct Feld {
    const char* name;
    int32_t StbBemop::*din;
    int32_t StbBemop::*ec;
    std::string text;   // the field's words (CP850)
    std::string liste;  // the positions admitted
    std::vector<int> abgelehnt, zugelassen;
  };
  const Feld felder[] = {
      {"concrete", &StbBemop::din_beton_pos, &StbBemop::ec_beton_pos, "Betong\x81te", beton,
       {-30, -1, 5, 21, 33, 35, 100}, {0, 1, 2, 3, 4, 6, 8, 20, 22, 32, 34}},
      {"steel", &StbBemop::din_stahl_pos, &StbBemop::ec_stahl_pos, "L\x84ngsbewehrung", stahl + "frei)",
       {-1, 3, 6, 11, 13, 100}, {0, 1, 2, 4, 5, 7, 10, 12}},
      {"links", &StbBemop::din_buegel_pos, &StbBemop::ec_buegel_pos, "Schubbemessung: Schubbewehrung",
       stahl + "wie L\x84ngsbew.)", {-1, 3, 6, 11, 13, 99}, {0, 1, 2, 4, 5, 7, 8, 9, 10, 12}},
  };
  for (int norm : {0, 1, static_cast<int>(KW_NORM_EUROCODE)}) {
    const bool ec = norm == KW_NORM_EUROCODE;
    const std::string norm_text = ec ? "EN 1992-1-1" : "DIN 1045-1";
    for (const Feld& f : felder) {
      SCOPED_TRACE(norm_text + " " + std::to_string(norm) + " " + f.name);
      for (int position : f.abgelehnt) {
        Kellerwand* w = Default_Wall();
        Grundwand(w);
        w->Parameter.Norm = norm;
        w->Parameter.Stb->*(ec ? f.ec : f.din) = position;
        const Kellerwand vorher = *w;
        const StbBemop optionen = *w->Parameter.Stb;
        std::string grund;
        EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 1) << position;
        EXPECT_EQ(Check_Kellerwand_Blatt(w, KW_BLATT_PARAMETER, nullptr), 1) << position;
        EXPECT_EQ(Check_Kellerwand_Blatt(w, KW_BLATT_HAUPT, nullptr), 0) << position;
        const std::string erwartet =
            f.text + " = " + std::to_string(position) + ": nicht in der Liste der " + norm_text + " " + f.liste;
        EXPECT_NE(grund.find(erwartet), std::string::npos) << cp850::To_Utf8(grund) << "\n" << cp850::To_Utf8(erwartet);
        EXPECT_EQ(std::memcmp(&vorher, w, sizeof vorher), 0);
        EXPECT_EQ(std::memcmp(&optionen, w->Parameter.Stb, sizeof optionen), 0);
      }
      for (int position : f.zugelassen) {
        Kellerwand* w = Default_Wall();
        Grundwand(w);
        w->Parameter.Norm = norm;
        w->Parameter.Stb->*(ec ? f.ec : f.din) = position;
        std::string grund;
        EXPECT_EQ(Check_Kellerwand_Eingabe(w, &grund), 0) << position << cp850::To_Utf8(grund);
      }
    }
  }
  // A masonry wall has no concrete: its concrete options are not judged.
  Kellerwand* w = Default_Wall();
  Grundwand(w);
  w->Material = KW_MAUERWERK;
  w->Parameter.Stb->din_beton_pos = -1;
  w->Parameter.Stb->din_buegel_pos = 99;
  EXPECT_EQ(Check_Kellerwand_Eingabe(w, nullptr), 0);
}

TEST_F(WallInputCheck, RefusalChangesNothing) {
  Kellerwand* w = Default_Wall();
  Grundwand(w);
  w->Bodenprofil.schichten[0].phi = 95.0;
  w->Freihoehe = -0.5;
  const Kellerwand vorher = *w;
  const Bodenschicht schicht0 = w->Bodenprofil.schichten[0];
  EXPECT_EQ(Check_Kellerwand_Eingabe(w, nullptr), 1);
  EXPECT_EQ(std::memcmp(&vorher, w, sizeof vorher), 0);
  EXPECT_EQ(std::memcmp(&schicht0, &w->Bodenprofil.schichten[0], sizeof schicht0), 0);
}

// Each rule belongs to the sheet its field is edited on: that sheet's check refuses the value
// with the reason of the whole check, the other sheets let it pass, so that a sheet's OK is
// refused only for its own fields.
TEST_F(WallInputCheck, EachRuleRunsAtItsSheet) {
  const struct {
    const char* was;
    KwBlatt blatt;
    std::function<void(Kellerwand*)> setze;
  } faelle[] = {
      {"thickness 0", KW_BLATT_HAUPT, [](Kellerwand* w) { w->Wanddicke = 0.0; }},
      {"height -3 m", KW_BLATT_HAUPT, [](Kellerwand* w) { w->Wandhoehe = -3.0; }},
      {"restraint 150 %", KW_BLATT_HAUPT, [](Kellerwand* w) { w->EinspanngradKopf = 150.0; }},
      {"friction angle 95°", KW_BLATT_BODEN, [](Kellerwand* w) { w->Bodenprofil.schichten[0].phi = 95.0; }},
      {"groundwater depth -5 m", KW_BLATT_BODEN, [](Kellerwand* w) { w->Wasserspiegel = -5.0; }},
      {"print depth -7.5 m", KW_BLATT_DRUCK, [](Kellerwand* w) { w->Druck.Druck_Z = -7.5; }},
      {"own-weight kind 9", KW_BLATT_HAUPT, [](Kellerwand* w) { w->EigengewichtArt = 9; }},
      {"slope of length -4 m", KW_BLATT_HAUPT,
       [](Kellerwand* w) {
         w->Boeschung = 1;
         w->Bodenprofil.boeschungen[0].breite = -4.0;
         w->Bodenprofil.boeschungen[0].hoehe = 2.0;
       }},
      {"falling slope", KW_BLATT_HAUPT,
       [](Kellerwand* w) {
         w->Boeschung = 1;
         w->Bodenprofil.boeschungen[0] = Boeschungsabschnitt{0.0, 0.30, -0.11, -20.14, 19.0, 0};
       }},
      {"link steel 99", KW_BLATT_PARAMETER, [](Kellerwand* w) { w->Parameter.Stb->din_buegel_pos = 99; }},
      {"earth-pressure kind 9", KW_BLATT_PARAMETER, [](Kellerwand* w) { w->Parameter.ErddruckArt = 9; }},
      {"wall inclination 80°", KW_BLATT_BODEN,
       [](Kellerwand* w) { w->Bodenprofil.schichten[0].alpha = 80.0; }},
      {"upper wall inclination 10°", KW_BLATT_BODEN, [](Kellerwand* w) { w->Bodenprofil.alpha_oben = 10.0; }},
      {"bounded surcharge ending before its start", KW_BLATT_LASTEN,
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastUnbegrenzt[0] = 0;
         w->Lasten.AuflastAnfang[0] = 3.0;
         w->Lasten.AuflastEnde[0] = 1.0;
       }},
      {"cohesion 1e10", KW_BLATT_BODEN, [](Kellerwand* w) { w->Bodenprofil.schichten[0].kohaesion = 1e10; }},
      {"bounded surcharge from -2 m", KW_BLATT_LASTEN,
       [](Kellerwand* w) {
         w->Lasten.AuflastAnzahl = 1;
         w->Lasten.AuflastUnbegrenzt[0] = 0;
         w->Lasten.AuflastAnfang[0] = -2.0;
         w->Lasten.AuflastEnde[0] = 1.0;
       }},
      {"bar diameter 102 mm", KW_BLATT_PARAMETER, [](Kellerwand* w) { w->Parameter.Stb->din_ds_1 = 102.0; }},
      {"strut angle 95 degrees", KW_BLATT_PARAMETER,
       [](Kellerwand* w) { w->Parameter.Stb->din_strebenwinkel = 95.0; }},
      {"masonry f_bz 1e10", KW_BLATT_PARAMETER,
       [](Kellerwand* w) {
         Freies_Mauerwerk(w, 0.22);
         w->Parameter.Mw->fbz = 1e10;
       }},
  };
  constexpr KwBlatt blaetter[] = {KW_BLATT_HAUPT, KW_BLATT_LASTEN, KW_BLATT_BODEN, KW_BLATT_PARAMETER,
                                  KW_BLATT_DRUCK};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    Kellerwand* w = Default_Wall();
    Grundwand(w);
    for (KwBlatt b : blaetter) EXPECT_EQ(Check_Kellerwand_Blatt(w, b, nullptr), 0) << b;
    f.setze(w);
    std::string ganz, blatt;
    ASSERT_EQ(Check_Kellerwand_Eingabe(w, &ganz), 1);
    for (KwBlatt b : blaetter) {
      std::string grund;
      EXPECT_EQ(Check_Kellerwand_Blatt(w, b, &grund), b == f.blatt ? 1 : 0) << b;
      if (b == f.blatt) blatt = grund;
    }
    EXPECT_EQ(blatt, ganz) << cp850::To_Utf8(ganz);
  }
}

}  // namespace
