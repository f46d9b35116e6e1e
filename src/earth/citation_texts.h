// Equation and source texts of the earth-pressure coefficients, as the report's literature
// list cites them (CP850). DIN 4085 is cited in its editions of May 2011 and August 2017.
#pragma once

#include "text/cp850.h"

namespace zitat {

// Sources.
inline constexpr const char* Din4085_2017 = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";
inline constexpr const char* Din4085_2011 = "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011";
inline constexpr const char* Tunnelbau_1985 = "Tunnelbau, 1985";
inline constexpr const char* Tunnelbau_1985_Voll =
    "Taschenbuch für den Tunnelbau 1985, Deutsche Gesellschaft für Erd- und Grundbau, "
    "Verlag Glückauf, Essen"_cp;
inline constexpr const char* Lehrbuch_Grundbau = "Lehrbuch Grundbau, Teil 1, 18. Auflage"_cp;
inline constexpr const char* Lehrbuch_Baugruben = "Lehrbuch Baugruben, Teil 2, Nachdruck 1985"_cp;
inline constexpr const char* Lehrbuch_Beispiele = "Grundbau in Beispielen, Teil 1, 5. Auflage 2013"_cp;
inline constexpr const char* Richtlinie_836 =
    "Richtlinie 836: Erdbauwerke und sonstige geotechnische Bauwerke planen, bauen und "
    "instand halten, EBA, Februar 2013";
inline constexpr const char* Aufsatz_2017 =
    "Fachaufsatz 2017: Erdruhedruck bei geneigter Geländeoberfläche und geneigter "
    "Anschnittfläche"_cp;

// Equations.
inline constexpr const char* Gl7_MuellerBreslau = "Abschn. 6.2.1, Gl.(7) (Ansatz nach Müller-Breslau)"_cp;
inline constexpr const char* Gl9_Auflast = "Abschn. 6.2.1, Gl.(9)";
inline constexpr const char* Gl10_Kohaesion = "Abschn. 6.2.1, Gl.(10)";
inline constexpr const char* Gl15_Keil_Vertikal = "Abschn. 6.2.6, Gl.(15)";
inline constexpr const char* Gl17_Keil_Horizontal = "Abschn. 6.2.8, Gl.(17)";
inline constexpr const char* Gl41_Passiv_Gewicht = "Abschn. 7.1, Gl.(41)";
inline constexpr const char* Gl42_Passiv_Auflast = "Abschn. 7.1, Gl.(42)";
inline constexpr const char* Gl43_Passiv_Kohaesion = "Abschn. 7.1, Gl.(43)";
inline constexpr const char* Gl55_Ruhe = "Abschn. 8.1, Gl.(55)";
inline constexpr const char* Gl55_60_Ruhe_Steigend = "Abschn. 8.1.1, Gl.(55 und 60)";
inline constexpr const char* Abschn82_Ruhe_Auflast = "Abschn. 8.2";
inline constexpr const char* Gl16_2011_Auflast = "Abschn. 6.3.1.3, Gl.(16)";
inline constexpr const char* Gl23_2011_Keil_Vertikal = "Abschn. 6.3.1.6, Gl.(23)";
inline constexpr const char* Gl52_2011_Ruhe = "Abschn. 6.4.1, Gl.(52)";
inline constexpr const char* Gl59_2011_Ruhe_Auflast = "Abschn. 6.4.2, Gl.(59)";
inline constexpr const char* Tunnelbau_Gl25 = "Abschnitt C (Baugruben), Gl.(25)";
inline constexpr const char* Tunnelbau_Gl26 = "Abschnitt C (Baugruben), Gl.(26)";
inline constexpr const char* Tunnelbau_Gl34 = "Abschnitt C (Baugruben), Gl.(34)";
inline constexpr const char* Tunnelbau_Gl35 = "Abschnitt C (Baugruben), Gl.(35)";
inline constexpr const char* Tafel_241_2 = "Tafel 241.2";
inline constexpr const char* Gl2132_Ruhe_Fallend = "Abschn. 2.1, Gl.(2132)";
inline constexpr const char* Gl6_08_Keil_Lehrbuch = "Abschn. 6.02.4.3, Gl.(6.08)";
inline constexpr const char* Seiten_103_118 = "S.103-118";
inline constexpr const char* Gl61_2011_Ruhe_Keil = "Abschn. 6.4.3, Gl.(61)";
inline constexpr const char* Bild2_Richtlinie_836 = "Bild 2";
// Coefficients of the ordinates of a trial wedge (e_h = dE_h/dz) and of a strip raised to its
// share of the trial wedge through the wall foot.
inline constexpr const char* Gleitkeil_Culmann = "Gleitkeilverfahren (Culmann), e╬\\h╬r = dE╬\\h╬r/dz"_cp;
inline constexpr const char* Gleitkeil_Anteil = "Gleitkeil (Culmann), mind. Abschn. 6.2.6, Gl.(15)";
inline constexpr const char* Gleitkeil_Anteil_2011 = "Gleitkeil (Culmann), mind. Abschn. 6.3.1.6, Gl.(23)";

}  // namespace zitat
