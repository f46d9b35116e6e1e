// Words of the design-parameter sheet for the fields of the option blocks (see bemop_feldwort.h).
#include "bemop/bemop_feldwort.h"

#include "text/cp850.h"

namespace {

struct Feldwort {
  const char* feld;
  const char* wort;
};

// Tab "Stahlbeton": the general page as a wall draws it (product 56); the other fields of the
// record have no label there.
constexpr Feldwort Stahlbeton_Woerter[] = {
    {"max_bewgrad", "maximaler Bewehrungsgrad: max ρ"_cp},
    {"bew_anordnung", "Bewehrungsanordnung"},
    {"querbewehrung", "Querbewehrung (horizontal)"},
    {"querbew_faktor", "Querbewehrung (horizontal): Faktor Ash / Asv"},
    {"achsabstand_1", "Achsabstände in cm: außen vertikal"_cp},
    {"achsabstand_2", "Achsabstände in cm: außen horizontal"_cp},
    {"achsabstand_3", "Achsabstände in cm: innen vertikal"_cp},
    {"achsabstand_4", "Achsabstände in cm: innen horizontal"_cp},
    {"grundbew_1", "Grundbewehrung in cm²/m: außen vertikal"_cp},
    {"grundbew_2", "Grundbewehrung in cm²/m: außen horizontal"_cp},
    {"grundbew_3", "Grundbewehrung in cm²/m: innen vertikal"_cp},
    {"grundbew_4", "Grundbewehrung in cm²/m: innen horizontal"_cp},
};

// Tab "Stb-Nachweise": the fields of the DIN 1045-1 set (din_) and of the Eurocode 2 set (ec_),
// by the name without its prefix.
constexpr Feldwort Nachweis_Woerter[] = {
    {"kzt", "Rissnachweis: Beiwert kzt"},
    {"kzt0", "Rissnachweis: Beiwert kzt0"},
    {"rissbreite_last", "Rissnachweis: Begrenzung der Rissbreite (aus Lastbeanspruchung)"},
    {"dsigma_rsk", "Ermüdungsnachweis: ΔσRsk"_cp},
    {"zul_sigma_c", "Spannungsnachweis: zul σc"_cp},
    {"zul_sigma_s", "Spannungsnachweis: zul σs"_cp},
    {"knicknachweis", "Knicknachweis"},
    {"querschnittsausnutzung", "Querschnittsausnutzung (Sicherheitsnachweis)"},
    {"brand_feuchte", "Brandbemessung: Anfangsfeuchte (Beton)"},
    {"brand_rohdichte", "Brandbemessung: Rohdichte (Stahlbeton)"},
    {"brand_theta_c", "Brandbemessung: θc"_cp},
    {"brand_theta_s", "Brandbemessung: θs"_cp},
    {"brand_az", "Brandbemessung: az"},
    {"brand_az_iso", "Brandbemessung: az (Vorgabe)"},
    {"brand_dauer", "Brandbemessung: Beflammungsdauer"},
    {"brand_genauigkeit", "Brandbemessung: Rechengenauigkeit"},
    {"brand_zonen", "Brandbemessung: Zonenmethode: Anzahl Zonen"},
    {"brand_theta_krit", "Brandbemessung: Isothermenmethode: kritische Temperatur"},
    {"alpha", "Abminderungsbeiwert \xE0"},  // α of the page (CP850 0xE0)
    {"phi", "φ(∞,t0k)"_cp},
    {"m_verhaeltnis", "für Knicknachweise: M1perm/M1Ed"_cp},
    {"erstriss_zwang", "Rissnachweis: unter zentr. Zwang / unter Biegezwang"},
};

// Tab "Mauerwerk": material part ("Baustoff") and checks part ("Nachweis").
constexpr Feldwort Mauerwerk_Woerter[] = {
    {"sfk", "Steinfestigkeitsklasse"},
    {"moertelgruppe", "Mörtelgruppe"_cp},
    {"steinsorte", "Steinsorte"},
    {"steinart", "Steinart"},
    {"stein_zeile", "spezifiziertes Mauerwerk"},
    {"freie_parameter", "freie Parameter"},
    {"stossfuge_unvermoertelt", "Stoßfuge unvermörtelt"_cp},
    {"verbandsmauerwerk", "Verbandsmauerwerk"},
    {"situation", "Bemessungssituation"},
    {"gamma_m", "Sicherheitsbeiwert γM"_cp},
    {"eta", "Abminderungsbeiwert η"_cp},
    {"k0", "k0"},
    {"fk", "Mauerwerksdruckfestigkeit fk"},
    {"e_modul", "Elastizitätsmodul EM"_cp},
    {"fbk", "Steindruckfestigkeit fbk"},
    {"fbz", "Steinzugfestigkeit fbz"},
    {"fvk0", "Haftscherfestigkeit fvk0"},
    {"fxk1", "Biegefestigkeit (Bruch parallel) fxk1"},
    {"fxk2", "Biegefestigkeit (Bruch senkrecht) fxk2"},
    {"nw_druck", "Nachweis bei zentrischer und exzentrischer Druckbeanspruchung"},
    {"nw_horizontallast", "Nachweis einer ungewollten Horizontallast"},
    {"nw_knicken", "Nachweis der Knicksicherheit"},
    {"nw_schiefe_biegung", "Nachweis der schiefen Biegung bei zweiachsiger Beanspruchung"},
    {"nw_biegung_knicken", "Nachweis bei kombinierter Beanspruchung von Biegung und Knicken"},
    {"nw_teilflaeche", "Nachweis der Teilflächenpressung"_cp},
    {"nw_biegezug", "Nachweis bei Biegezugbeanspruchung"},
    {"nw_schub", "Nachweis bei Schubbeanspruchung"},
    {"nw_grenzlast", "Nachweis der Grenzlast für Kellerwände"_cp},
    {"nw_mindestauflast", "Nachweis der Mindestauflast für windbeanspruchte Außenwände"_cp},
    {"nw_exzentrizitaet", "Nachweis der planmäßigen Exzentrizitäten (GZG)"_cp},
    {"nw_randdehnung", "Nachweis der zulässigen Randdehnungen (GZG)"_cp},
    {"dehnung_haeufig", "zulässige Randdehnungen: Einwirkungskombination"_cp},
    {"stein_laenge", "Steinlänge lSt"_cp},
    {"stein_hoehe", "Steinhöhe hSt"_cp},
    {"ueberbindemass", "Überbindemaß üSt"_cp},
    {"massivdecke", "flächig aufgelagerte Massivdecke"_cp},
    {"knick_mit_beiwert", "Knicklänge / Knickbeiwert"_cp},
    {"knick_wert", "Knicklänge / Knickbeiwert: Wert"_cp},
    {"kriechzahl", "Kriechen: φ∞"_cp},
    {"grenzschlankheit", "Grenzschlankheit λc"_cp},
    {"platte_a1", "Abstand Lagerplattenrand vom Wandende a1"},
    {"platte_l1", "Länge der Lagerplatte l1"_cp},
    {"platte_d1", "Breite der Lagerplatte d1"},
    {"platte_e1", "Ausmitte der Platte (senkr. z. Wandlängsachse) e1"_cp},
    {"giebelwand", "Giebelwand"},
    {"pressungsfaktor", "Pressungsfaktor"},
    {"ohne_haftscherfestigkeit", "Haftscherfestigkeit fvk0 nicht ansetzen"},
    {"elementmauerwerk", "Elementmauerwerk"},
    {"anschuetthoehe", "Anschütthöhe hA"_cp},
    {"bodenwichte", "Bodenwichte γA"_cp},
    {"erddruckbeiwert", "Erddruckbeiwert kgh"},
    {"wind_qwed", "Windeinwirkung qw,Ed"},
    {"auflagertiefe", "Deckenauflagertiefe a"},
    {"knotenmomente_vereinfacht", "Vereinfachte Berechnung der Knotenmomente (5%-Regel)"},
    {"staendig_belastend", "Ständige Last stets belastend wirkend"_cp},
    {"veraenderlich_belastend", "Veränderliche Last stets belastend wirkend"_cp},
    {"halbe_nutzlast", "Halbe Nutzlast wie ständige Last ansetzen"_cp},
    {"decke_zentriert", "Deckenauflagerung zentrieren (keine Knotenmomente)"},
    {"kein_deckenabtrag", "Kein vertikaler Abtrag der Deckenlasten (keine Lagerkräfte)"_cp},
    {"gelenkig_aussen", "Gelenkige Deckenlagerung außen"_cp},
};

template <std::size_t N>
const char* Finde(const Feldwort (&tabelle)[N], std::string_view name) {
  for (const Feldwort& f : tabelle)
    if (name == f.feld) return f.wort;
  return nullptr;
}

}  // namespace

std::string Get_StbBemop_Feldwort(std::string_view name) {
  if (const char* w = Finde(Stahlbeton_Woerter, name)) return std::string("Stahlbeton: ") + w;
  std::string seite = "Stb-Nachweise: ";
  std::string_view stamm = name;
  if (name.starts_with("din_")) {
    seite = "Stb-Nachweise, Nachweise nach DIN 1045-1: ";
    stamm.remove_prefix(4);
  } else if (name.starts_with("ec_")) {
    seite = "Stb-Nachweise, Nachweise nach EC 2: ";
    stamm.remove_prefix(3);
  }
  if (const char* w = Finde(Nachweis_Woerter, stamm)) return seite + w;
  if (stamm.starts_with("brand_")) return seite + "Brandbemessung: " + std::string(name);
  return seite + std::string(name);
}

std::string Get_MwBemop_Feldwort(std::string_view name) {
  const char* w = Finde(Mauerwerk_Woerter, name);
  return std::string("Mauerwerk: ") + (w ? w : std::string(name));
}
