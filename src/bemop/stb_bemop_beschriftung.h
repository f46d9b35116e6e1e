// Labels the concrete check pages draw beside their fields (CP850): one source for the pages
// (the groups both standards share, stb_bemop_gruppen.h and stb_bemop_untere_gruppen.h) and for
// the words that name a field of the options in a read-error message (bemop_feldwort.h). Labels
// the pages draw in pieces (a symbol with its index, a word broken over two lines) are not here.
#pragma once

#include "text/cp850.h"

// Materials.
inline constexpr const char* STB_WORT_BETONGUETE = "Betongüte"_cp;
inline constexpr const char* STB_WORT_MATERIALDATEN = "Betongüte entspr. Materialdaten"_cp;
inline constexpr const char* STB_WORT_ROHDICHTE = "Rohdichte";
inline constexpr const char* STB_WORT_ABMINDERUNGSBEIWERT = "Abminderungsbeiwert";
inline constexpr const char* STB_WORT_KRIECHEN = "Kriechen und Schwinden";

// Bending design.
inline constexpr const char* STB_WORT_BIEGEBEMESSUNG = "Biegebemessung";
inline constexpr const char* STB_WORT_MINDESTMOMENT = "Mindestmoment";
inline constexpr const char* STB_WORT_MOMENT_ANSCHNITT = "am Auflageranschnitt";
inline constexpr const char* STB_WORT_MOMENT_ENDAUFLAGER = "am frei drehbaren Endauflager";
inline constexpr const char* STB_WORT_MAX_XD = "max. Druckzonenverhältnis"_cp;
inline constexpr const char* STB_WORT_QUERSCHNITTSAUSNUTZUNG = "Querschnittsausnutzung (Sicherheitsnachweis)";
inline constexpr const char* STB_WORT_KNICKNACHWEIS = "Knicknachweis";

// Shear design.
inline constexpr const char* STB_WORT_SCHUBBEMESSUNG = "Schubbemessung";
inline constexpr const char* STB_WORT_PLATTENSTREIFEN = "Bemessung als Plattenstreifen";
inline constexpr const char* STB_WORT_OHNE_MINDESTBEW = "OHNE Mindestbewehrung";
inline constexpr const char* STB_WORT_SCHUBBEW_VERMEIDEN = "Schubbewehrung vermeiden";
inline constexpr const char* STB_WORT_EINZELLASTEN = "auflagernahe Einzellasten";
inline constexpr const char* STB_WORT_VEREINFACHT = "vereinfacht";
inline constexpr const char* STB_WORT_VERBUNDFUGE = "Verbundfuge";
inline constexpr const char* STB_WORT_FUGE_ZUG = "Zug senkrecht zur Fuge";
inline constexpr const char* STB_WORT_GESTAFFELT = "gestaffelte Bügelbewehrung"_cp;
inline constexpr const char* STB_WORT_DECKUNGSLINIE = "Deckungslinie einschneiden";

// Fire design.
inline constexpr const char* STB_WORT_BRANDBEMESSUNG = "Brandbemessung";
inline constexpr const char* STB_WORT_FEUERWIDERSTAND = "geforderter Feuerwiderstand";
inline constexpr const char* STB_WORT_WAERMETRANSPORT = "instationärer Wärmetransport"_cp;
inline constexpr const char* STB_WORT_PROFIL_ERMITTELN = "Profil ermitteln";
inline constexpr const char* STB_WORT_RECHENGENAUIGKEIT = "Rechengenauigkeit";
inline constexpr const char* STB_WORT_BRANDSEITEN = "Brandseiten";
inline constexpr const char* STB_WORT_BEFLAMMUNGSDAUER = "Beflammungsdauer";
inline constexpr const char* STB_WORT_ANFANGSFEUCHTE = "Anfangsfeuchte (Beton)";
inline constexpr const char* STB_WORT_BRAND_ROHDICHTE = "Rohdichte (Stahlbeton)";
inline constexpr const char* STB_WORT_LEITFAEHIGKEIT = "therm. Leitfähigkeit (Beton)"_cp;
inline constexpr const char* STB_WORT_ZUSCHLAGSTOFF = "Zuschlagstoff (Beton)";
inline constexpr const char* STB_WORT_HERSTELLART = "Herstellart (Stahl)";
inline constexpr const char* STB_WORT_ZONENMETHODE = "Zonenmethode:";
inline constexpr const char* STB_WORT_ANZAHL_ZONEN = "Anzahl Zonen";
inline constexpr const char* STB_WORT_ISOTHERMENMETHODE = "Isothermenmethode:";
inline constexpr const char* STB_WORT_KRITISCHE_TEMPERATUR = "kritische Temperatur";
inline constexpr const char* STB_WORT_FESTIGKEITSABMINDERUNG = "Festigkeitsabminderung";
// The wall's fire protection (tabulated data): the DIN page and the Eurocode 2 page.
inline constexpr const char* STB_WORT_BRANDSCHUTZ_WAND_DIN = "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)"_cp;
inline constexpr const char* STB_WORT_BRANDSCHUTZ_WAND_EC = "Brandschutz für Stahlbetonwände (EN 1992-1-2, Tabelle 5.4)"_cp;

// Crack check.
inline constexpr const char* STB_WORT_RISSNACHWEIS = "Rissnachweis";
inline constexpr const char* STB_WORT_STABDURCHMESSER = "Ø der rissverteilenden Längsbewehrung:"_cp;
inline constexpr const char* STB_WORT_KURZFRISTIG = "kurzfristige Lasteinwirkung";
inline constexpr const char* STB_WORT_VERBUND = "Verbund";
inline constexpr const char* STB_WORT_RISSBREITE_LAST = "Begrenzung der Rissbreite (aus Lastbeanspruchung)";
inline constexpr const char* STB_WORT_LANGSAM_ERHAERTEND = "langsam erhärtender Beton"_cp;

// Fatigue, stresses, deflection.
inline constexpr const char* STB_WORT_ERMUEDUNG = "Ermüdungsnachweis"_cp;
inline constexpr const char* STB_WORT_SPANNUNGSNACHWEIS = "Spannungsnachweis";
inline constexpr const char* STB_WORT_VORGABE = "Vorgabe:";
inline constexpr const char* STB_WORT_VERFORMUNG = "Verformungsnachweis";
inline constexpr const char* STB_WORT_VERKEHRSLASTANTEILE = "Verkehrslastanteile:";
inline constexpr const char* STB_WORTE_VERKEHRSLAST[3] = {"unterer Grenzwert (Zust. 1)", "oberer Grenzwert (Zust. 2)",
                                                          "kriecherzeugende Dauerlast"};
inline constexpr const char* STB_WORT_BIEGESCHLANKHEIT = "Biegeschlankheit:";

// The wall's box of the minimum reinforcement (both standards) and the column's length in fire,
// drawn as the label followed by its index.
inline constexpr const char* STB_WORT_MINDESTBEW_WAENDE = "für Wände"_cp;
inline constexpr const char* STB_WORT_STUETZENLAENGE_BRAND_DIN = "Stützenlänge im Brandfall l"_cp;
inline constexpr const char* STB_INDEX_STUETZENLAENGE_BRAND_DIN = "col,fi";
inline constexpr const char* STB_WORT_ERSATZLAENGE_BRAND_EC = "Ersatzlänge im Brandfall l"_cp;
inline constexpr const char* STB_INDEX_ERSATZLAENGE_BRAND_EC = "0,fi";
