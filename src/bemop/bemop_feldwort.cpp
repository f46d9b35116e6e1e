// Words of the design-parameter sheet for the fields of the option blocks (see bemop_feldwort.h).
#include "bemop/bemop_feldwort.h"

#include <charconv>
#include <initializer_list>
#include <string>
#include <utility>

#include "bemop/stb_bemop_beschriftung.h"
#include "text/cp850.h"

namespace {

// A field's words: up to three parts (group, row, column), joined by ": " (a part's own
// closing colon dropped).
struct Feldwort {
  const char* feld;
  const char* teile[3];
};

// Tab "Stahlbeton": the general page as a wall draws it (product 56); the page of the other
// members draws `bemessen`. The rest of the general part has no row on any page.
constexpr Feldwort Stahlbeton_Woerter[] = {
    {"max_bewgrad", {"maximaler Bewehrungsgrad: max ρ"_cp}},
    {"bew_anordnung", {"Bewehrungsanordnung"}},
    {"querbewehrung", {"Querbewehrung (horizontal)"}},
    {"querbew_faktor", {"Querbewehrung (horizontal)", "Faktor Ash / Asv"}},
    {"achsabstand_1", {"Achsabstände in cm"_cp, "außen vertikal"_cp}},
    {"achsabstand_2", {"Achsabstände in cm"_cp, "außen horizontal"_cp}},
    {"achsabstand_3", {"Achsabstände in cm"_cp, "innen vertikal"}},
    {"achsabstand_4", {"Achsabstände in cm"_cp, "innen horizontal"}},
    {"grundbew_1", {"Grundbewehrung in cm²/m"_cp, "außen vertikal"_cp}},
    {"grundbew_2", {"Grundbewehrung in cm²/m"_cp, "außen horizontal"_cp}},
    {"grundbew_3", {"Grundbewehrung in cm²/m"_cp, "innen vertikal"}},
    {"grundbew_4", {"Grundbewehrung in cm²/m"_cp, "innen horizontal"}},
    {"bemessen", {"Der Stab soll bemessen werden"}},
    // Not on the sheet.
    {"kennung", {"Kennung des Optionssatzes"}},
    {"bestaetigt", {"Kopiermaske (übernommene Gruppen)"_cp}},
    {"beff", {"wirksame Plattenbreite beff"}},
    {"beff_zuwachs", {"wirksame Plattenbreite beff", "Zuwachs bis zum Stabende"}},
    {"asq0", {"Bügelbewehrung asq0"_cp}},
    {"wendel_dw", {"Wendelbewehrung", "Wendeldurchmesser dw"}},
    {"wendel_dsw", {"Wendelbewehrung", "Stabdurchmesser dsw"}},
    {"wendel_sw", {"Wendelbewehrung", "Ganghöhe sw"_cp}},
    {"wendel_sk", {"Wendelbewehrung", "sk"}},
};

constexpr const char* BEWEHRUNG_AUSSEN_VERTIKAL = "außen vertikal"_cp;
constexpr const char* BEWEHRUNG_AUSSEN_HORIZONTAL = "außen horizontal"_cp;
constexpr const char* LAENGSBEWEHRUNG = "Längsbewehrung"_cp;
constexpr const char* HEBELARM = "innerer Hebelarm";
constexpr const char* DRUCKSTREBENWINKEL = "Druckstrebenwinkel";
constexpr const char* RISSBREITE = "Rissbreite wk";
constexpr const char* GRUNDBEWEHRUNG = "Grundbewehrung";

// Tab "Stb-Nachweise": the fields of the DIN 1045-1 set (din_) and of the Eurocode 2 set (ec_),
// by the name without its prefix, in the order of the page's groups.
constexpr Feldwort Nachweis_Woerter[] = {
    // Materials, creep and shrinkage.
    {"beton_pos", {STB_WORT_BETONGUETE}},
    {"beton_materialdaten", {STB_WORT_MATERIALDATEN}},
    {"rohdichte", {STB_WORT_BETONGUETE, STB_WORT_ROHDICHTE}},
    {"fck", {STB_WORT_BETONGUETE, "fck"}},
    {"eps_c2", {STB_WORT_BETONGUETE, "εc2"_cp}},
    {"eps_c2u", {STB_WORT_BETONGUETE, "εc2u"_cp}},
    {"n", {STB_WORT_BETONGUETE, "nc"}},
    {"ecm", {STB_WORT_BETONGUETE, "Ecm"}},
    {"fctm", {STB_WORT_BETONGUETE, "fctm"}},
    {"kriechen", {STB_WORT_KRIECHEN}},
    {"phi", {"φ(∞,t0k)"_cp}},
    {"m_verhaeltnis", {"für Knicknachweise"_cp, "M1perm/M1Ed"_cp}},
    {"eps_cs", {"εcs,∞"_cp}},
    {"stahl_pos", {LAENGSBEWEHRUNG}},
    {"fyk", {LAENGSBEWEHRUNG, "fyk"}},
    {"ftk", {LAENGSBEWEHRUNG, "ftk"}},
    {"eps_su", {LAENGSBEWEHRUNG, "εsu"_cp}},
    {"es", {LAENGSBEWEHRUNG, "Es"}},
    // Bending design (the minimum reinforcement: Get_StbBemop_Feldwort).
    {"unbewehrt", {STB_WORT_BIEGEBEMESSUNG, "Nachweis für unbewehrten Beton"_cp}},
    {"mindestmoment_anschnitt", {STB_WORT_BIEGEBEMESSUNG, STB_WORT_MINDESTMOMENT, STB_WORT_MOMENT_ANSCHNITT}},
    {"mindestmoment_endauflager", {STB_WORT_BIEGEBEMESSUNG, STB_WORT_MINDESTMOMENT, STB_WORT_MOMENT_ENDAUFLAGER}},
    {"max_xd", {STB_WORT_BIEGEBEMESSUNG, STB_WORT_MAX_XD}},
    {"knicknachweis", {STB_WORT_KNICKNACHWEIS}},
    // Shear design.
    {"schubbemessung", {STB_WORT_SCHUBBEMESSUNG}},
    {"buegel_pos", {STB_WORT_SCHUBBEMESSUNG, "Schubbewehrung"}},
    {"stahl2_fyk", {STB_WORT_SCHUBBEMESSUNG, "Schubbewehrung", "fyk"}},
    {"stahl2_ftk", {STB_WORT_SCHUBBEMESSUNG, "Schubbewehrung", "ftk"}},
    {"stahl2_eps_su", {STB_WORT_SCHUBBEMESSUNG, "Schubbewehrung", "εsu"_cp}},
    {"stahl2_es", {STB_WORT_SCHUBBEMESSUNG, "Schubbewehrung", "Es"}},
    {"grundbuegel", {STB_WORT_SCHUBBEMESSUNG, GRUNDBEWEHRUNG, "Ø"_cp}},
    {"grundbuegel_1", {STB_WORT_SCHUBBEMESSUNG, GRUNDBEWEHRUNG, "cm²/m"_cp}},
    {"grundbuegel_2", {STB_WORT_SCHUBBEMESSUNG, GRUNDBEWEHRUNG, "Abstand (Ø / cm)"_cp}},
    {"plattenstreifen", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_PLATTENSTREIFEN}},
    {"schubbew_vermeiden", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_SCHUBBEW_VERMEIDEN}},
    {"hebelarm", {STB_WORT_SCHUBBEMESSUNG, HEBELARM}},
    {"c_vd", {STB_WORT_SCHUBBEMESSUNG, HEBELARM, "mit cv,D"}},
    {"einzellasten", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_EINZELLASTEN}},
    {"min_vrdct", {STB_WORT_SCHUBBEMESSUNG, "OHNE min VRdct"}},
    {"strebenwinkel", {STB_WORT_SCHUBBEMESSUNG, DRUCKSTREBENWINKEL}},
    {"strebenwinkel_art", {STB_WORT_SCHUBBEMESSUNG, DRUCKSTREBENWINKEL, STB_WORT_VEREINFACHT}},
    {"buegelwinkel", {STB_WORT_SCHUBBEMESSUNG, "Bewehrungswinkel"}},
    {"schub_option", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_VERBUNDFUGE}},
    {"fuge_oberflaeche", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_VERBUNDFUGE, "Oberfläche"_cp}},
    {"fuge_zug", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_VERBUNDFUGE, STB_WORT_FUGE_ZUG}},
    {"fugenbreite", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_VERBUNDFUGE, "Fugenbreite"}},
    {"fuge_lage", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_VERBUNDFUGE, "Lage der Fuge"}},
    {"gestaffelte_buegel", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_GESTAFFELT}},
    {"deckungslinie", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_DECKUNGSLINIE}},
    {"torsion_wanddicke", {STB_WORT_SCHUBBEMESSUNG, "Torsion", "effektive Wanddicke"}},
    {"wirksamkeit", {STB_WORT_SCHUBBEMESSUNG, "Wirksamkeitsfaktor"}},
    {"flanschanteil", {STB_WORT_SCHUBBEMESSUNG, "Flanschanteil"}},
    // Fire design of beam and column (the column's length in fire: Get_StbBemop_Feldwort).
    {"brandbemessung", {STB_WORT_BRANDBEMESSUNG}},
    {"brand_widerstand", {STB_WORT_BRANDBEMESSUNG, STB_WORT_FEUERWIDERSTAND}},
    {"brand_ohne_profil", {STB_WORT_BRANDBEMESSUNG, STB_WORT_WAERMETRANSPORT, STB_WORT_PROFIL_ERMITTELN}},
    {"brand_genauigkeit", {STB_WORT_BRANDBEMESSUNG, STB_WORT_RECHENGENAUIGKEIT}},
    {"brand_seiten", {STB_WORT_BRANDBEMESSUNG, STB_WORT_BRANDSEITEN}},
    {"brand_dauer", {STB_WORT_BRANDBEMESSUNG, STB_WORT_BEFLAMMUNGSDAUER}},
    {"brand_feuchte", {STB_WORT_BRANDBEMESSUNG, STB_WORT_ANFANGSFEUCHTE}},
    {"brand_rohdichte", {STB_WORT_BRANDBEMESSUNG, STB_WORT_BRAND_ROHDICHTE}},
    {"brand_leitfaehigkeit", {STB_WORT_BRANDBEMESSUNG, STB_WORT_LEITFAEHIGKEIT}},
    {"brand_theta_c", {STB_WORT_BRANDBEMESSUNG, "θc"_cp}},
    {"brand_theta_s", {STB_WORT_BRANDBEMESSUNG, "θs"_cp}},
    {"brand_theta_so", {STB_WORT_BRANDBEMESSUNG, "θso"_cp}},
    {"brand_az", {STB_WORT_BRANDBEMESSUNG, "az"}},
    {"brand_azo", {STB_WORT_BRANDBEMESSUNG, "azo"}},
    {"brand_zuschlag", {STB_WORT_BRANDBEMESSUNG, STB_WORT_ZUSCHLAGSTOFF}},
    {"brand_stahlart", {STB_WORT_BRANDBEMESSUNG, STB_WORT_HERSTELLART}},
    {"brand_zonen", {STB_WORT_BRANDBEMESSUNG, STB_WORT_ZONENMETHODE, STB_WORT_ANZAHL_ZONEN}},
    {"brand_theta_krit", {STB_WORT_BRANDBEMESSUNG, STB_WORT_ISOTHERMENMETHODE, STB_WORT_KRITISCHE_TEMPERATUR}},
    {"brand_az_iso", {STB_WORT_BRANDBEMESSUNG, "az (Vorgabe)"}},
    {"brand_abminderung", {STB_WORT_BRANDBEMESSUNG, STB_WORT_FESTIGKEITSABMINDERUNG}},
    {"brand_option", {STB_WORT_BRANDBEMESSUNG, "Zusatzoption"}},
    {"brand_option_2", {STB_WORT_BRANDBEMESSUNG, "zweite Zusatzoption"}},
    {"eta_fi", {STB_WORT_BRANDSCHUTZ_WAND_DIN, "Abminderungsfaktor fEd"}},
    // Exposure classes.
    {"expo_bewehrung", {"Expositionsklasse (Bewehrungskorrosion)"}},
    {"expo_betonangriff", {"Expositionsklasse (Betonangriff)"}},
    {"expo_betonkorrosion", {"Expositionsklasse (Betonkorrosion)"}},
    // Crack check.
    {"rissnachweis", {STB_WORT_RISSNACHWEIS}},
    {"rissverfahren", {STB_WORT_RISSNACHWEIS, "Nachweisverfahren"}},
    {"ds_1", {STB_WORT_RISSNACHWEIS, STB_WORT_STABDURCHMESSER, BEWEHRUNG_AUSSEN_VERTIKAL}},
    {"ds_2", {STB_WORT_RISSNACHWEIS, STB_WORT_STABDURCHMESSER, BEWEHRUNG_AUSSEN_HORIZONTAL}},
    {"ds_3", {STB_WORT_RISSNACHWEIS, STB_WORT_STABDURCHMESSER, "innen vertikal"}},
    {"ds_4", {STB_WORT_RISSNACHWEIS, STB_WORT_STABDURCHMESSER, "innen horizontal"}},
    {"wk", {STB_WORT_RISSNACHWEIS, RISSBREITE, "innen"}},
    {"wk_2", {STB_WORT_RISSNACHWEIS, RISSBREITE, "außen"_cp}},
    {"rissbreite_dauer", {STB_WORT_RISSNACHWEIS, STB_WORT_KURZFRISTIG}},
    {"verbund", {STB_WORT_RISSNACHWEIS, STB_WORT_VERBUND}},
    {"rissbreite_last", {STB_WORT_RISSNACHWEIS, STB_WORT_RISSBREITE_LAST}},
    {"kzt0", {STB_WORT_RISSNACHWEIS, "Beiwert kzt0"}},
    {"kzt", {STB_WORT_RISSNACHWEIS, "Beiwert kzt"}},
    {"erstriss_zwang", {STB_WORT_RISSNACHWEIS, "unter zentr. Zwang / unter Biegezwang"}},
    {"induzierung", {STB_WORT_RISSNACHWEIS, "Induzierung"}},
    {"mindestzug", {STB_WORT_RISSNACHWEIS, "Mindestzugfestigkeit einhalten, wenn kzt ≥ 1"_cp}},
    {"langsam_erhaertend", {STB_WORT_RISSNACHWEIS, STB_WORT_LANGSAM_ERHAERTEND}},
    {"riss_option", {STB_WORT_RISSNACHWEIS, "Zusatzoption"}},
    // Fatigue, stresses, deflection.
    {"ermuedung", {STB_WORT_ERMUEDUNG}},
    {"dsigma_rsk", {STB_WORT_ERMUEDUNG, "ΔσRsk"_cp}},
    {"dsigma_rskv", {STB_WORT_ERMUEDUNG, "ΔσRskV"_cp}},
    {"t0", {STB_WORT_ERMUEDUNG, "t0"}},
    {"spannungsnachweis", {STB_WORT_SPANNUNGSNACHWEIS}},
    {"spannung_vorgabe", {STB_WORT_SPANNUNGSNACHWEIS, STB_WORT_VORGABE}},
    {"zul_sigma_c", {STB_WORT_SPANNUNGSNACHWEIS, "zul σc"_cp}},
    {"zul_sigma_s", {STB_WORT_SPANNUNGSNACHWEIS, "zul σs"_cp}},
    {"faktor_sigma_c", {STB_WORT_SPANNUNGSNACHWEIS, "zul σc = Faktor * fck"_cp}},
    {"faktor_sigma_s", {STB_WORT_SPANNUNGSNACHWEIS, "zul σs = Faktor * fyk"_cp}},
    {"verformung", {STB_WORT_VERFORMUNG}},
    {"verkehrslast_anteil", {STB_WORT_VERFORMUNG, STB_WORT_VERKEHRSLASTANTEILE, STB_WORTE_VERKEHRSLAST[0]}},
    {"verkehrslast_grenze_1", {STB_WORT_VERFORMUNG, STB_WORT_VERKEHRSLASTANTEILE, STB_WORTE_VERKEHRSLAST[1]}},
    {"verkehrslast_grenze_2", {STB_WORT_VERFORMUNG, STB_WORT_VERKEHRSLASTANTEILE, STB_WORTE_VERKEHRSLAST[2]}},
    {"schlankheit_art", {STB_WORT_VERFORMUNG, STB_WORT_BIEGESCHLANKHEIT}},
    {"schlankheit_grenze", {STB_WORT_VERFORMUNG, STB_WORT_BIEGESCHLANKHEIT, "λd"_cp}},
    {"schlankheit_k", {STB_WORT_VERFORMUNG, STB_WORT_BIEGESCHLANKHEIT, "K"}},
};

// The DIN 1045 (7.88) set (d88_): no page of the sheet shows it; named by what each value is.
constexpr Feldwort D88_Woerter[] = {
    {"beton_pos", {STB_WORT_BETONGUETE}},
    {"stahl_pos", {LAENGSBEWEHRUNG}},
    {"mindestbew_art", {"Mindestbewehrung als Biegebauteil / Druckglied"}},
    {"schubbemessung", {STB_WORT_SCHUBBEMESSUNG}},
    {"mindestbew", {STB_WORT_SCHUBBEMESSUNG, "Mindestbewehrung"}},
    {"gestaffelt", {STB_WORT_SCHUBBEMESSUNG, "gestaffelte Bewehrung"}},
    {"schubdeckung", {STB_WORT_SCHUBBEMESSUNG, "Schubdeckung"}},
    {"schubbereich", {STB_WORT_SCHUBBEMESSUNG, "Schubbereich"}},
    {"plattenstreifen", {STB_WORT_SCHUBBEMESSUNG, STB_WORT_PLATTENSTREIFEN}},
    {"fertigteil", {STB_WORT_SCHUBBEMESSUNG, "Fertigteil mit Ortbetonergänzung"_cp}},
    {"rissnachweis", {STB_WORT_RISSNACHWEIS}},
    {"umweltbedingung", {STB_WORT_RISSNACHWEIS, "Umweltbedingung"}},
    {"verbund", {STB_WORT_RISSNACHWEIS, STB_WORT_VERBUND}},
    {"erstriss_zwang", {STB_WORT_RISSNACHWEIS, "unter zentr. Zwang / unter Biegezwang"}},
    {"riss_option", {STB_WORT_RISSNACHWEIS, "Zusatzoption"}},
    {"rissbreite_last", {STB_WORT_RISSNACHWEIS, STB_WORT_RISSBREITE_LAST}},
    {"ds_1", {STB_WORT_RISSNACHWEIS, STB_WORT_STABDURCHMESSER, "1. Wert"}},
    {"ds_2", {STB_WORT_RISSNACHWEIS, STB_WORT_STABDURCHMESSER, "2. Wert"}},
    {"ds_3", {STB_WORT_RISSNACHWEIS, STB_WORT_STABDURCHMESSER, "3. Wert"}},
    {"ds_4", {STB_WORT_RISSNACHWEIS, STB_WORT_STABDURCHMESSER, "4. Wert"}},
    {"wk", {STB_WORT_RISSNACHWEIS, RISSBREITE}},
    {"kzt", {STB_WORT_RISSNACHWEIS, "Beiwert kzt"}},
    {"schwingbreite", {"Nachweis der Schwingbreite"}},
    {"schwingbreite_wert", {"Nachweis der Schwingbreite", "zulässige Schwingbreite"_cp}},
};

// Tab "Mauerwerk": material part ("Baustoff") and checks part ("Nachweis"), then the values the
// page does not show.
constexpr Feldwort Mauerwerk_Woerter[] = {
    {"sfk", {"Steinfestigkeitsklasse"}},
    {"moertelgruppe", {"Mörtelgruppe"_cp}},
    {"steinsorte", {"Steinsorte"}},
    {"steinart", {"Steinart"}},
    {"stein_zeile", {"spezifiziertes Mauerwerk"}},
    {"freie_parameter", {"freie Parameter"}},
    {"stossfuge_unvermoertelt", {"Stoßfuge unvermörtelt"_cp}},
    {"verbandsmauerwerk", {"Verbandsmauerwerk"}},
    {"situation", {"Bemessungssituation"}},
    {"gamma_m", {"Sicherheitsbeiwert γM"_cp}},
    {"eta", {"Abminderungsbeiwert η"_cp}},
    {"k0", {"k0"}},
    {"fk", {"Mauerwerksdruckfestigkeit fk"}},
    {"e_modul", {"Elastizitätsmodul EM"_cp}},
    {"fbk", {"Steindruckfestigkeit fbk"}},
    {"fbz", {"Steinzugfestigkeit fbz"}},
    {"fvk0", {"Haftscherfestigkeit fvk0"}},
    {"fxk1", {"Biegefestigkeit (Bruch parallel) fxk1"}},
    {"fxk2", {"Biegefestigkeit (Bruch senkrecht) fxk2"}},
    {"nw_druck", {"Nachweis bei zentrischer und exzentrischer Druckbeanspruchung"}},
    {"nw_horizontallast", {"Nachweis einer ungewollten Horizontallast"}},
    {"nw_knicken", {"Nachweis der Knicksicherheit"}},
    {"nw_schiefe_biegung", {"Nachweis der schiefen Biegung bei zweiachsiger Beanspruchung"}},
    {"nw_biegung_knicken", {"Nachweis bei kombinierter Beanspruchung von Biegung und Knicken"}},
    {"nw_teilflaeche", {"Nachweis der Teilflächenpressung"_cp}},
    {"nw_biegezug", {"Nachweis bei Biegezugbeanspruchung"}},
    {"nw_schub", {"Nachweis bei Schubbeanspruchung"}},
    {"nw_grenzlast", {"Nachweis der Grenzlast für Kellerwände"_cp}},
    {"nw_mindestauflast", {"Nachweis der Mindestauflast für windbeanspruchte Außenwände"_cp}},
    {"nw_exzentrizitaet", {"Nachweis der planmäßigen Exzentrizitäten (GZG)"_cp}},
    {"nw_randdehnung", {"Nachweis der zulässigen Randdehnungen (GZG)"_cp}},
    {"dehnung_haeufig", {"zulässige Randdehnungen"_cp, "Einwirkungskombination"_cp}},
    {"stein_laenge", {"Steinlänge lSt"_cp}},
    {"stein_hoehe", {"Steinhöhe hSt"_cp}},
    {"ueberbindemass", {"Überbindemaß üSt"_cp}},
    {"massivdecke", {"flächig aufgelagerte Massivdecke"_cp}},
    {"knick_mit_beiwert", {"Knicklänge / Knickbeiwert"_cp}},
    {"knick_wert", {"Knicklänge / Knickbeiwert"_cp, "Wert"}},
    {"kriechzahl", {"Kriechen", "φ∞"_cp}},
    {"grenzschlankheit", {"Grenzschlankheit λc"_cp}},
    {"platte_a1", {"Abstand Lagerplattenrand vom Wandende a1"}},
    {"platte_l1", {"Länge der Lagerplatte l1"_cp}},
    {"platte_d1", {"Breite der Lagerplatte d1"}},
    {"platte_e1", {"Ausmitte der Platte (senkr. z. Wandlängsachse) e1"_cp}},
    {"giebelwand", {"Giebelwand"}},
    {"pressungsfaktor", {"Pressungsfaktor"}},
    {"ohne_haftscherfestigkeit", {"Haftscherfestigkeit fvk0 nicht ansetzen"}},
    {"schubbeiwert", {"Wandscheibe unter Windbelastung"}},
    {"elementmauerwerk", {"Elementmauerwerk"}},
    {"anschuetthoehe", {"Anschütthöhe hA"_cp}},
    {"bodenwichte", {"Bodenwichte γA"_cp}},
    {"erddruckbeiwert", {"Erddruckbeiwert kgh"}},
    {"wind_qwed", {"Windeinwirkung qw,Ed"}},
    {"auflagertiefe", {"Deckenauflagertiefe a"}},
    {"knotenmomente_vereinfacht", {"Vereinfachte Berechnung der Knotenmomente (5%-Regel)"}},
    {"staendig_belastend", {"Ständige Last stets belastend wirkend"_cp}},
    {"veraenderlich_belastend", {"Veränderliche Last stets belastend wirkend"_cp}},
    {"halbe_nutzlast", {"Halbe Nutzlast wie ständige Last ansetzen"_cp}},
    {"decke_zentriert", {"Deckenauflagerung zentrieren (keine Knotenmomente)"}},
    {"kein_deckenabtrag", {"Kein vertikaler Abtrag der Deckenlasten (keine Lagerkräfte)"_cp}},
    {"gelenkig_aussen", {"Gelenkige Deckenlagerung außen"_cp}},
    {"berechnungsrichtung", {"Berechnung senkrecht / parallel zur Wandebene"}},
    {"einspannung_oben",
     {"Umlagerung der Windlasten senkrecht auf die oben und unten gelagerte Wand", "oben % eingespannt"}},
    {"einspannung_unten",
     {"Umlagerung der Windlasten senkrecht auf die oben und unten gelagerte Wand", "unten % eingespannt"}},
    {"daemmstreifen", {"Außenwand: Dämmstreifen wandinnenseitig, Breite"_cp}},
    {"fuss_exzentrizitaet", {"Wandfuß exzentrisch lagern um"_cp}},
    {"kopflast_anteil", {"Wandkopflasten: Exzentrische Lasten wirken auch am Wandfuß zu %"_cp}},
    {"knotenmomente_voll", {"Knotenmomente nicht reduzieren"}},
    // Not on the sheet.
    {"aktiv", {"Mauerwerksnachweise ein/aus"}},
    {"rohdichteklasse", {"Steinrohdichteklasse"}},
    {"stein_breite", {"Steinbreite bSt"}},
    {"steingruppe", {"Mauersteingruppe"}},
    {"ohne_teilsicherheit", {"Einwirkungskombinationen ohne Teilsicherheitsbeiwerte bilden"}},
    {"zug_ignorieren", {"Zugnormalkräfte ignorieren"_cp}},
    {"schub_c", {"Faktor zur Verteilung der Schubspannungen c"}},
    {"wert_v23", {"Zusatzwert"}},
    {"wert_v27", {"Zusatzoption"}},
    {"(0)", {"Platzhalter ohne Bedeutung"}},
};

// Labels with α, which the sheet font shows on the byte 0xE0 (no character of CP850): the group
// (and row) above the label, the words before α (followed by a blank) and those after it.
struct AlphaWort {
  const char* feld;
  const char* gruppen[2];
  const char* vor;
  const char* nach;
};

constexpr AlphaWort Alpha_Woerter[] = {
    {"alpha", {}, STB_WORT_ABMINDERUNGSBEIWERT, ""},
    // The wall's fire protection after DIN 4102-4 (DIN page only).
    {"brand_alpha", {STB_WORT_BRANDSCHUTZ_WAND_DIN}, "zulässige Ausnutzung"_cp, "1"},
    {"brand_alpha_stern", {STB_WORT_BRANDSCHUTZ_WAND_DIN}, "Anpassungsfaktor", "*"},
    {"schlankheit_alpha", {STB_WORT_VERFORMUNG, STB_WORT_BIEGESCHLANKHEIT}, "", " = li/leff"},
};

template <class Wort, std::size_t N>
const Wort* Finde(const Wort (&tabelle)[N], std::string_view name) {
  for (const Wort& f : tabelle)
    if (name == f.feld) return &f;
  return nullptr;
}

// The parts joined by ": ", each without a closing colon of its own.
std::string Verbunden(std::initializer_list<const char*> teile) {
  std::string w;
  for (const char* t : teile) {
    if (t == nullptr) continue;
    std::string_view teil = t;
    if (teil.ends_with(':')) teil.remove_suffix(1);
    if (!w.empty()) w += ": ";
    w += teil;
  }
  return w;
}

std::string Verbunden(const Feldwort& f) { return Verbunden({f.teile[0], f.teile[1], f.teile[2]}); }

// A field of a standard's set whose words are not one entry of Nachweis_Woerter: the minimum
// reinforcement (the box the wall's page shows), the column's length in fire, the wall's fire
// protection (in the place of the utilisation, its words differing by standard) and the labels
// with α.
std::string Satz_Wort(std::string_view stamm, bool ec) {
  if (stamm == "mindestbew")
    return Verbunden({STB_WORT_BIEGEBEMESSUNG, (std::string("Mindestbewehrung ") + STB_WORT_MINDESTBEW_WAENDE).c_str()});
  if (stamm == (ec ? "l0fi" : "lcolfi")) {
    const std::string wort = ec ? std::string(STB_WORT_ERSATZLAENGE_BRAND_EC) + STB_INDEX_ERSATZLAENGE_BRAND_EC
                                : std::string(STB_WORT_STUETZENLAENGE_BRAND_DIN) + STB_INDEX_STUETZENLAENGE_BRAND_DIN;
    return Verbunden({STB_WORT_BRANDBEMESSUNG, wort.c_str()});
  }
  // The wall's page shows the fire protection of walls in the place of the utilisation.
  if (stamm == "querschnittsausnutzung") return ec ? STB_WORT_BRANDSCHUTZ_WAND_EC : STB_WORT_BRANDSCHUTZ_WAND_DIN;
  if (const AlphaWort* a = Finde(Alpha_Woerter, stamm)) {
    std::string wort = a->vor;
    if (!wort.empty()) wort += ' ';
    wort += cp850::Alpha_Text;
    wort += a->nach;
    return Verbunden({a->gruppen[0], a->gruppen[1], wort.c_str()});
  }
  return {};
}

// The additional values no page shows: "Zusatzoption n" and "Zusatzwert n".
std::string Zusatz_Wort(std::string_view name) {
  for (const auto& [praefix, wort] : {std::pair{"zusatz_int_", "Zusatzoption "}, std::pair{"zusatz_wert_", "Zusatzwert "}}) {
    std::string_view p = praefix;
    if (!name.starts_with(p)) continue;
    const std::string_view nummer = name.substr(p.size());
    int n = 0;
    const auto [ende, fehler] = std::from_chars(nummer.data(), nummer.data() + nummer.size(), n);
    if (fehler == std::errc{} && ende == nummer.data() + nummer.size()) return wort + std::string(nummer);
  }
  return {};
}

}  // namespace

std::string Get_StbBemop_Feldwort(std::string_view name) {
  if (const Feldwort* f = Finde(Stahlbeton_Woerter, name)) return "Stahlbeton: " + Verbunden(*f);
  if (std::string w = Zusatz_Wort(name); !w.empty()) return "Stb-Nachweise: " + w;
  if (name.starts_with("d88_")) {
    const std::string seite = "Stb-Nachweise, DIN 1045 (7.88): ";
    if (const Feldwort* f = Finde(D88_Woerter, name.substr(4))) return seite + Verbunden(*f);
    return seite + std::string(name);
  }
  std::string seite = "Stb-Nachweise: ";
  std::string_view stamm = name;
  const bool ec = name.starts_with("ec_");
  if (name.starts_with("din_")) {
    seite = "Stb-Nachweise, Nachweise nach DIN 1045-1: ";
    stamm.remove_prefix(4);
  } else if (ec) {
    seite = "Stb-Nachweise, Nachweise nach EC 2: ";
    stamm.remove_prefix(3);
  }
  if (stamm != name) {
    if (std::string w = Satz_Wort(stamm, ec); !w.empty()) return seite + w;
    if (const Feldwort* f = Finde(Nachweis_Woerter, stamm)) return seite + Verbunden(*f);
  }
  return seite + std::string(name);
}

std::string Get_MwBemop_Feldwort(std::string_view name) {
  const Feldwort* f = Finde(Mauerwerk_Woerter, name);
  return std::string("Mauerwerk: ") + (f ? Verbunden(*f) : std::string(name));
}
