// The two standards' sets of the concrete options pages (see stb_bemop_gruppen.h): which page
// fields each page edits (din_* or ec_*), its clause hints and the few layout rules in which the
// DIN 1045-1 page and the EN 1992-1-1 page differ.
#include "text/cp850.h"
#include "bemop/stb_bemop_beschriftung.h"
#include "options/stb_bemop_din_gruppen.h"
#include "options/stb_bemop_ec2_gruppen.h"
#include "options/stb_bemop_gruppen.h"
#include "standards/standard_codes.h"

namespace {

using S = StbBemopSeite;
constexpr int MINDESTBEW_EINTRAEGE = 4;
using Hinweise = const char* const[MINDESTBEW_EINTRAEGE];

StbBemopSatzSpeicher Din_Speicher;
StbBemopSatzSpeicher Ec_Speicher;

// ---- DIN 1045-1 / DIN-Fachbericht 102 ----

// Clause hints of the minimum reinforcement by its value 1..3 (index 0: none).
constexpr Hinweise DIN_HINWEIS_FB_105 = {nullptr, "gemäß DIN-Fb 102, 5.4.2.1.1/5.4.1.2.1"_cp,
                                         "gemäß DIN-Fb 102, 5.4.2.1.1"_cp, "gemäß DIN-Fb 102, 5.4.1.2.1"_cp};
constexpr Hinweise DIN_HINWEIS_80 = {nullptr, "gemäß DIN 1045-1, 13.1.1/13.7.1"_cp, "gemäß DIN 1045-1, 13.1.1"_cp,
                                     "gemäß DIN 1045-1, 13.7.1"_cp};
constexpr Hinweise DIN_HINWEIS_SONST = {nullptr, "gemäß DIN 1045-1, 13.1.1/13.5.2"_cp, "gemäß DIN 1045-1, 13.1.1"_cp,
                                        "gemäß DIN 1045-1, 13.5.2"_cp};

constexpr StbBemopMindestbewBox DIN_BOXEN[] = {
    {58, "für Platten"_cp, "gemäß DIN 1045-1, 13.1.1"_cp},
    {56, STB_WORT_MINDESTBEW_WAENDE, "gemäß DIN 1045-1, 13.7.1"_cp},
    {33, "für Stützen"_cp, "gemäß DIN 1045-1, 13.5.2"_cp},
    {94, "für Stützen"_cp, nullptr},
    {104, "für Träger"_cp, "gemäß DIN 1045-1, 13.1.1"_cp},
    {32, "für Träger/Platten"_cp, "gemäß DIN 1045-1, 13.1.1"_cp},
};

// The hint of a minimum-reinforcement value m (not 0); null where the page shows none. The
// DIN-Fachbericht 102 products (104, 105 as 114, 115) follow its clauses.
const char* Din_Mindestbew_Hinweis(const StbBemopSeitenProdukt& g, const StbBemopMindestbewBox* box, int m) {
  if (m < 1 || m >= MINDESTBEW_EINTRAEGE) return nullptr;
  if (g.fachbericht && g.p == 104) return "gemäß DIN-Fb 102, 5.4.2.1.1"_cp;
  if (g.fachbericht && g.p == 105) return DIN_HINWEIS_FB_105[m];
  if (box) return m == 1 ? box->hinweis : nullptr;
  return g.p == 80 ? DIN_HINWEIS_80[m] : DIN_HINWEIS_SONST[m];
}

// ---- EN 1992-1-1 ----

constexpr Hinweise EC_HINWEIS_80 = {nullptr, "gemäß EC 2, 9.2.1.1 und 9.6.2"_cp, "gemäß EC 2, 9.2.1.1"_cp,
                                    "gemäß EC 2, 9.6.2"_cp};
constexpr Hinweise EC_HINWEIS_SONST = {nullptr, "gemäß EC 2, 9.2.1.1 und 9.5.2"_cp, "gemäß EC 2, 9.2.1.1"_cp,
                                       "gemäß EC 2, 9.5.2"_cp};

constexpr StbBemopMindestbewBox EC_BOXEN[] = {
    {58, "für Platten"_cp, "gemäß EC 2, 9.2.1.1"_cp},
    {56, STB_WORT_MINDESTBEW_WAENDE, "gemäß EC 2, 9.6.2"_cp},
    {104, "für Träger"_cp, "gemäß EC 2, 9.2.1.1"_cp},
    {33, "für Stützen"_cp, "gemäß EC 2, 9.5.2"_cp},
    {94, "für Stützen"_cp, "gemäß EC 2, 9.5.2"_cp},
    {32, "für Träger/Platten"_cp, "gemäß EC 2, 9.2.1.1"_cp},
};

// A box shows its clause while set; the choice its clause by value 1..3.
const char* Ec_Mindestbew_Hinweis(const StbBemopSeitenProdukt& g, const StbBemopMindestbewBox* box, int m) {
  if (box) return m ? box->hinweis : nullptr;
  if (m < 1 || m >= MINDESTBEW_EINTRAEGE) return nullptr;
  return g.p == 80 ? EC_HINWEIS_80[m] : EC_HINWEIS_SONST[m];
}

}  // namespace

constinit const StbBemopSatz STB_SATZ_DIN = {
    .modus = STB_NORM_DIN1045_1,  // also for DIN-Fb 102
    .kriechen_ab_stufe = 2,
    .kriechen_abstand = 4,
    .stuetze_allgemein = true,
    .materialdaten = true,
    .notizbaender = true,
    .auswahl_farbig = false,
    .mindestmoment_titel = false,

    .beton_pos = &S::din_beton_pos,
    .stahl_pos = &S::din_stahl_pos,
    .beton_materialdaten = &S::din_beton_materialdaten,
    .kriechen = &S::din_kriechen,
    .phi_berechnen = &S::din_phi_berechnen,
    .eps_cs_berechnen = &S::din_eps_cs_berechnen,
    .rohdichte = &S::din_rohdichte,
    .alpha = &S::din_alpha,
    .fck = &S::din_fck,
    .eps_c2 = &S::din_eps_c2,
    .eps_c2u = &S::din_eps_c2u,
    .n = &S::din_n,
    .ecm = &S::din_ecm,
    .fctm = &S::din_fctm,
    .phi = &S::din_phi,
    .m_verhaeltnis = &S::din_m_verhaeltnis,
    .eps_cs = &S::din_eps_cs,
    .fyk = &S::din_fyk,
    .ftk = &S::din_ftk,
    .eps_su = &S::din_eps_su,
    .es = &S::din_es,

    .mindestbew = &S::din_mindestbew,
    .unbewehrt = &S::din_unbewehrt,
    .mindestmoment_anschnitt = &S::din_mindestmoment_anschnitt,
    .mindestmoment_endauflager = &S::din_mindestmoment_endauflager,
    .max_xd = &S::din_max_xd,
    .querschnittsausnutzung = &S::din_querschnittsausnutzung,
    .knicknachweis = &S::din_knicknachweis,

    .schubbemessung = &S::din_schubbemessung,
    .buegel_pos = &S::din_buegel_pos,
    .grundbuegel_vorgabe = &S::din_grundbuegel_vorgabe,
    .grundbuegel = &S::din_grundbuegel,
    .plattenstreifen = &S::din_plattenstreifen,
    .schubbew_vermeiden = &S::din_schubbew_vermeiden,
    .hebelarm = &S::din_hebelarm,
    .einzellasten = &S::din_einzellasten,
    .ohne_min_vrdct = &S::din_ohne_min_vrdct,
    .strebenwinkel_minimiert = &S::din_strebenwinkel_minimiert,
    .strebenwinkel_art = &S::din_strebenwinkel_art,
    .schub_option = &S::din_schub_option,
    .fuge_oberflaeche = &S::din_fuge_oberflaeche,
    .fuge_zug = &S::din_fuge_zug,
    .gestaffelte_buegel = &S::din_gestaffelte_buegel,
    .deckungslinie = &S::din_deckungslinie,
    .grundbuegel_1 = &S::din_grundbuegel_1,
    .grundbuegel_2 = &S::din_grundbuegel_2,
    .c_vd = &S::din_c_vd,
    .strebenwinkel = &S::din_strebenwinkel,
    .buegelwinkel = &S::din_buegelwinkel,
    .fugenbreite = &S::din_fugenbreite,
    .fuge_lage = &S::din_fuge_lage,
    .torsion_wanddicke = &S::din_torsion_wanddicke,

    .mindestbew_boxen = DIN_BOXEN,
    .mindestbew_hinweis = &Din_Mindestbew_Hinweis,
    .hinweis_anschnitt = "gemäß DIN 1045-1, 8.2(5)"_cp,
    .hinweis_endauflager = "gemäß DIN 1045-1, 13.2.1(1)"_cp,
    .hinweis_max_xd = "gemäß DIN 1045-1, 8.2(3)"_cp,
    .hinweis_plattenstreifen = {"gemäß DIN 1045-1, 13.3.3(2)"_cp, "gemäß DIN-Fb 102, 5.4.3.3(2)*P"_cp},
    .hinweis_ohne_mindestbew_80 = "gemäß DIN 1045-1, 13.3.3(2)"_cp,
    .hinweis_ohne_mindestbew = {"gemäß DIN 1045-1, 13.2.3(5)"_cp, "gemäß DIN-Fb 102, 5.4.2.2(3)*P"_cp},
    .hinweis_einzellasten = "gemäß DIN 1045-1, 10.3.2(2)"_cp,
    .hinweis_ohne_min_vrdct = {"gemäß DIN 1045-1, 10.3.3(1)"_cp, "gemäß DIN-Fb 102, 4.3.2.3 (1)*P"_cp},
    .hinweis_gestaffelt = "gemäß DIN 1045-1, Tabelle 31"_cp,
    .hinweis_deckungslinie = "gemäß DIN 1045-1, 13.2.3(9)"_cp,
    .hinweis_torsion = {"(= 0: gemäß DIN 1045-1, 10.4.2(2))"_cp, "(= 0: gemäß DIN-Fb 102, 4.3.3.1(6)*P)"_cp},

    .speicher = &Din_Speicher,
    .untere_gruppen = &Draw_DIN_Untere_Gruppen,
};

constinit const StbBemopSatz STB_SATZ_EC = {
    .modus = STB_NORM_EN1992_1_1,
    .kriechen_ab_stufe = 0,
    .kriechen_abstand = 0,
    .stuetze_allgemein = false,
    .materialdaten = false,
    .notizbaender = false,
    .auswahl_farbig = true,
    .mindestmoment_titel = true,

    .beton_pos = &S::ec_beton_pos,
    .stahl_pos = &S::ec_stahl_pos,
    .beton_materialdaten = &S::ec_beton_materialdaten,
    .kriechen = &S::ec_kriechen,
    .phi_berechnen = &S::ec_phi_berechnen,
    .eps_cs_berechnen = &S::ec_eps_cs_berechnen,
    .rohdichte = &S::ec_rohdichte,
    .alpha = nullptr,
    .fck = &S::ec_fck,
    .eps_c2 = &S::ec_eps_c2,
    .eps_c2u = &S::ec_eps_c2u,
    .n = &S::ec_n,
    .ecm = &S::ec_ecm,
    .fctm = &S::ec_fctm,
    .phi = &S::ec_phi,
    .m_verhaeltnis = &S::ec_m_verhaeltnis,
    .eps_cs = &S::ec_eps_cs,
    .fyk = &S::ec_fyk,
    .ftk = &S::ec_ftk,
    .eps_su = &S::ec_eps_su,
    .es = &S::ec_es,

    .mindestbew = &S::ec_mindestbew,
    .unbewehrt = &S::ec_unbewehrt,
    .mindestmoment_anschnitt = &S::ec_mindestmoment_anschnitt,
    .mindestmoment_endauflager = &S::ec_mindestmoment_endauflager,
    .max_xd = &S::ec_max_xd,
    .querschnittsausnutzung = &S::ec_querschnittsausnutzung,
    .knicknachweis = &S::ec_knicknachweis,

    .schubbemessung = &S::ec_schubbemessung,
    .buegel_pos = &S::ec_buegel_pos,
    .grundbuegel_vorgabe = &S::ec_grundbuegel_vorgabe,
    .grundbuegel = &S::ec_grundbuegel,
    .plattenstreifen = &S::ec_plattenstreifen,
    .schubbew_vermeiden = &S::ec_schubbew_vermeiden,
    .hebelarm = &S::ec_hebelarm,
    .einzellasten = &S::ec_einzellasten,
    .ohne_min_vrdct = &S::ec_ohne_min_vrdct,
    .strebenwinkel_minimiert = &S::ec_strebenwinkel_minimiert,
    .strebenwinkel_art = &S::ec_strebenwinkel_art,
    .schub_option = &S::ec_schub_option,
    .fuge_oberflaeche = &S::ec_fuge_oberflaeche,
    .fuge_zug = &S::ec_fuge_zug,
    .gestaffelte_buegel = &S::ec_gestaffelte_buegel,
    .deckungslinie = nullptr,
    .grundbuegel_1 = &S::ec_grundbuegel_1,
    .grundbuegel_2 = &S::ec_grundbuegel_2,
    .c_vd = &S::ec_c_vd,
    .strebenwinkel = &S::ec_strebenwinkel,
    .buegelwinkel = &S::ec_buegelwinkel,
    .fugenbreite = &S::ec_fugenbreite,
    .fuge_lage = &S::ec_fuge_lage,
    .torsion_wanddicke = &S::ec_torsion_wanddicke,

    .mindestbew_boxen = EC_BOXEN,
    .mindestbew_hinweis = &Ec_Mindestbew_Hinweis,
    .hinweis_anschnitt = "gemäß EC 2, 5.3.2.2(3)"_cp,
    .hinweis_endauflager = "gemäß EC 2, 9.2.1.2(1)"_cp,
    .hinweis_max_xd = "gemäß EC 2, 5.6.3(2)"_cp,
    .hinweis_plattenstreifen = {"gemäß EC 2, 9.3.2(2)"_cp, "gemäß EC 2, 9.3.2(2)"_cp},
    .hinweis_ohne_mindestbew_80 = "gemäß EC 2, 9.3.2(2)"_cp,
    .hinweis_ohne_mindestbew = {"gemäß EC 2, 9.2.2(5)"_cp, "gemäß EC 2, 9.2.2(5)"_cp},
    .hinweis_einzellasten = "gemäß EC 2, 6.2.2(6)"_cp,
    .hinweis_ohne_min_vrdct = {"gemäß EC 2, 6.2.2(1)"_cp, "gemäß EC 2, 6.2.2(1)"_cp},
    .hinweis_gestaffelt = "gemäß EC 2, 9.3.2(3)"_cp,
    .hinweis_deckungslinie = nullptr,
    .hinweis_torsion = {"(= 0: gemäß EC 2, 6.3.2(1))"_cp, "(= 0: gemäß EC 2, 6.3.2(1))"_cp},

    .speicher = &Ec_Speicher,
    .untere_gruppen = &Draw_EC2_Untere_Gruppen,
};

void Reset_DIN_Neuberechnung() { Din_Speicher.neuberechnen = 0; }
void Reset_EC2_Neuberechnung() { Ec_Speicher.neuberechnen = 0; }
