// Reinforced-concrete design options of one member (`StbBemop`): which checks run, the options
// of each check, concrete and steels with their material values, the reinforcement layout and
// the fire-design data, in three parallel sets (DIN 1045 (7.88) d88_, DIN 1045-1 and
// DIN-Fachbericht 102 din_, EN 1992-1-1 ec_) and a general part.
//
// Units: axis distances, flange widths, covers in cm; reinforcement in cm² or cm²/m; bar
// diameters and crack widths in mm; strengths, moduli and stresses in MN/m² (= N/mm²);
// strains in per mille (compression negative); densities in kg/m³; temperatures in °C.
//
// The record is a plain block of int32 and double fields in a fixed order; every field is
// described once in the descriptor table of stb_bemop_fields.h (default per product, copy
// groups, place in the text block), which the defaults, the copy and the text block use.
#pragma once

#include <cstdint>

struct StbBemop {
  // General part and DIN 1045 (7.88) switches
  int32_t kennung;
  int32_t bemessen;
  int32_t bew_anordnung;
  int32_t querbewehrung;
  int32_t d88_beton_pos;
  int32_t d88_stahl_pos;
  int32_t d88_schubbemessung;
  int32_t d88_mindestbew;
  int32_t d88_gestaffelt;
  int32_t d88_schubdeckung;
  int32_t d88_schubbereich;
  int32_t d88_plattenstreifen;
  int32_t d88_fertigteil;
  int32_t d88_mindestbew_art;
  int32_t d88_rissnachweis;
  int32_t d88_schwingbreite;
  int32_t d88_umweltbedingung;
  int32_t d88_verbund;
  int32_t d88_erstriss_zwang;
  int32_t d88_riss_option;
  int32_t d88_rissbreite_last;
  // DIN 1045-1 switches
  int32_t din_beton_pos;
  int32_t din_stahl_pos;
  int32_t din_buegel_pos;
  int32_t din_schubbemessung;
  int32_t din_mindestbew;
  int32_t din_kriechen;
  int32_t din_plattenstreifen;
  int32_t din_schubbew_vermeiden;
  int32_t din_beton_materialdaten;
  int32_t din_schub_option;
  int32_t din_fuge_oberflaeche;
  int32_t din_querschnittsausnutzung;
  int32_t din_unbewehrt;
  int32_t din_knicknachweis;
  int32_t din_brand_option;
  int32_t din_rissnachweis;
  int32_t din_ermuedung;
  int32_t din_spannungsnachweis;
  int32_t din_verformung;
  int32_t din_t0;
  int32_t din_verbund;
  int32_t din_erstriss_zwang;
  int32_t din_induzierung;
  int32_t din_spannung_vorgabe;
  int32_t din_rissbreite_last;
  int32_t din_riss_option;
  int32_t din_langsam_erhaertend;
  // EN 1992-1-1 switches
  int32_t ec_beton_pos;
  int32_t ec_stahl_pos;
  int32_t ec_buegel_pos;
  int32_t ec_schubbemessung;
  int32_t ec_mindestbew;
  int32_t ec_kriechen;
  int32_t ec_plattenstreifen;
  int32_t ec_schubbew_vermeiden;
  int32_t ec_beton_materialdaten;
  int32_t ec_schub_option;
  int32_t ec_fuge_oberflaeche;
  int32_t ec_querschnittsausnutzung;
  int32_t ec_rissnachweis;
  int32_t ec_ermuedung;
  int32_t ec_spannungsnachweis;
  int32_t ec_verformung;
  int32_t ec_verbund;
  int32_t ec_t0;
  int32_t ec_erstriss_zwang;
  int32_t ec_induzierung;
  int32_t ec_spannung_vorgabe;
  int32_t ec_rissbreite_last;
  int32_t ec_unbewehrt;
  int32_t ec_langsam_erhaertend;
  int32_t ec_knicknachweis;
  int32_t ec_brand_option;
  // Paired switches, additional options and the copy mask
  int32_t din_strebenwinkel_art;
  int32_t ec_strebenwinkel_art;
  int32_t din_fuge_zug;
  int32_t ec_fuge_zug;
  int32_t din_rissbreite_dauer;
  int32_t ec_rissbreite_dauer;
  int32_t zusatz_int_1;
  int32_t zusatz_int_2;
  int32_t zusatz_int_3;
  int32_t zusatz_int_4;
  int32_t zusatz_int_5;
  int32_t zusatz_int_6;
  int32_t zusatz_int_7;
  int32_t zusatz_int_8;
  int32_t zusatz_int_9;
  int32_t zusatz_int_10;
  int32_t bestaetigt;
  // General values and DIN 1045 (7.88) values
  double achsabstand_1;
  double achsabstand_2;
  double achsabstand_3;
  double achsabstand_4;
  double querbew_faktor;
  double beff;
  double beff_zuwachs;
  double grundbew_1;
  double grundbew_2;
  double grundbew_3;
  double grundbew_4;
  double max_bewgrad;
  double asq0;
  double wendel_dw;
  double wendel_dsw;
  double wendel_sw;
  double wendel_sk;
  double d88_ds_1;
  double d88_ds_2;
  double d88_ds_3;
  double d88_ds_4;
  double d88_wk;
  double d88_schwingbreite_wert;
  double d88_kzt;
  // DIN 1045-1 material, shear, creep, fatigue, stress and crack values
  double din_rohdichte;
  double din_fck;
  double din_alpha;
  double din_eps_c2;
  double din_eps_c2u;
  double din_n;
  double din_ecm;
  double din_fctm;
  double din_strebenwinkel;
  double din_fyk;
  double din_ftk;
  double din_eps_su;
  double din_es;
  double din_stahl2_fyk;
  double din_stahl2_ftk;
  double din_stahl2_eps_su;
  double din_stahl2_es;
  double din_buegelwinkel;
  double din_fugenbreite;
  double din_torsion_wanddicke;
  double din_wirksamkeit;
  double din_c_vd;
  double din_phi;
  double din_m_verhaeltnis;
  double din_eps_cs;
  double din_dsigma_rsk;
  double din_dsigma_rskv;
  double din_zul_sigma_c;
  double din_zul_sigma_s;
  double din_wk;
  double din_kzt;
  double din_ds_1;
  double din_ds_2;
  double din_ds_3;
  double din_ds_4;
  // EN 1992-1-1 values and the age coefficients of both sets
  double ec_rohdichte;
  double ec_fck;
  double ec_alpha;
  double ec_eps_c2;
  double ec_eps_c2u;
  double ec_n;
  double ec_ecm;
  double ec_fctm;
  double ec_strebenwinkel;
  double ec_fyk;
  double ec_ftk;
  double ec_eps_su;
  double ec_es;
  double ec_stahl2_fyk;
  double ec_stahl2_ftk;
  double ec_stahl2_eps_su;
  double ec_stahl2_es;
  double ec_buegelwinkel;
  double ec_fugenbreite;
  double ec_dsigma_rsk;
  double ec_dsigma_rskv;
  double ec_zul_sigma_c;
  double ec_zul_sigma_s;
  double ec_wk;
  double ec_kzt;
  double ec_phi;
  double ec_m_verhaeltnis;
  double ec_eps_cs;
  double ec_ds_1;
  double ec_ds_2;
  double ec_ds_3;
  double ec_ds_4;
  double ec_torsion_wanddicke;
  double ec_wirksamkeit;
  double ec_l0fi;
  double ec_c_vd;
  double din_kzt0;
  double ec_kzt0;
  // Additional values
  double zusatz_wert_1;
  double zusatz_wert_2;
  double zusatz_wert_3;
  double zusatz_wert_4;
  double zusatz_wert_5;
  double zusatz_wert_6;
  double zusatz_wert_7;
  double zusatz_wert_8;
  double zusatz_wert_9;
  double zusatz_wert_10;
  double zusatz_wert_11;
  double zusatz_wert_12;
  double zusatz_wert_13;
  double zusatz_wert_14;
  double zusatz_wert_15;
  double zusatz_wert_16;
  double zusatz_wert_17;
  double zusatz_wert_18;
  double zusatz_wert_19;
  double zusatz_wert_20;
  double zusatz_wert_21;
  double zusatz_wert_22;
  double zusatz_wert_23;
  // Lever arm, minimum shear resistance, crack method, second crack width, fire of walls
  int32_t din_hebelarm;
  int32_t din_min_vrdct;
  int32_t ec_hebelarm;
  int32_t ec_min_vrdct;
  int32_t din_rissverfahren;
  int32_t ec_rissverfahren;
  int32_t din_mindestzug;
  double din_wk_2;
  double ec_wk_2;
  double din_brand_alpha_stern;
  double din_eta_fi;
  double din_brand_alpha;
  double din_lcolfi;
  // Fire design, exposure classes and basic shear reinforcement (switches)
  int32_t din_brandbemessung;
  int32_t din_brand_dauer;
  int32_t din_brand_zuschlag;
  int32_t din_brand_zonen;
  int32_t din_brand_stahlart;
  int32_t din_brand_seiten;
  int32_t din_brand_widerstand;
  int32_t din_brand_leitfaehigkeit;
  int32_t din_brand_genauigkeit;
  int32_t din_brand_ohne_profil;
  int32_t din_brand_abminderung;
  int32_t din_expo_bewehrung;
  int32_t din_expo_betonangriff;
  int32_t din_expo_betonkorrosion;
  int32_t ec_brandbemessung;
  int32_t ec_brand_dauer;
  int32_t ec_brand_zuschlag;
  int32_t ec_brand_zonen;
  int32_t ec_brand_stahlart;
  int32_t ec_brand_seiten;
  int32_t ec_mindestzug;
  int32_t ec_brand_leitfaehigkeit;
  int32_t ec_brand_genauigkeit;
  int32_t ec_brand_ohne_profil;
  int32_t ec_brand_abminderung;
  int32_t ec_expo_bewehrung;
  int32_t ec_expo_betonangriff;
  int32_t ec_expo_betonkorrosion;
  int32_t ec_brand_widerstand;
  int32_t din_brand_option_2;
  int32_t ec_brand_option_2;
  int32_t din_grundbuegel;
  int32_t ec_grundbuegel;
  // Fire design and basic shear reinforcement (values)
  double din_brand_feuchte;
  double din_brand_az;
  double din_brand_theta_c;
  double din_brand_theta_s;
  double din_brand_az_iso;
  double din_brand_theta_krit;
  double din_grundbuegel_1;
  double din_grundbuegel_2;
  double din_brand_rohdichte;
  double ec_brand_feuchte;
  double ec_brand_az;
  double ec_brand_theta_c;
  double ec_brand_theta_s;
  double ec_brand_az_iso;
  double ec_brand_theta_krit;
  double ec_grundbuegel_1;
  double ec_grundbuegel_2;
  double ec_brand_rohdichte;
  // Options outside the text block (always from the template)
  int32_t din_mindestmoment_anschnitt;
  int32_t din_mindestmoment_endauflager;
  int32_t din_max_xd;
  int32_t ec_mindestmoment_anschnitt;
  int32_t ec_mindestmoment_endauflager;
  int32_t ec_max_xd;
  int32_t din_gestaffelte_buegel;
  int32_t din_einzellasten;
  int32_t din_deckungslinie;
  int32_t ec_gestaffelte_buegel;
  int32_t ec_einzellasten;
  int32_t ec_deckungslinie;
  int32_t din_schlankheit_art;
  int32_t ec_schlankheit_art;
  double din_flanschanteil;
  double din_fuge_lage;
  double ec_flanschanteil;
  double ec_fuge_lage;
  double din_schlankheit_alpha;
  double din_schlankheit_grenze;
  double ec_schlankheit_k;
  double ec_schlankheit_grenze;
  double din_verkehrslast_anteil;
  double din_verkehrslast_grenze_1;
  double din_verkehrslast_grenze_2;
  double ec_verkehrslast_anteil;
  double ec_verkehrslast_grenze_1;
  double ec_verkehrslast_grenze_2;
  // Further fire values and the stress factors
  double din_brand_azo;
  double din_brand_theta_so;
  double ec_brand_azo;
  double ec_brand_theta_so;
  double din_faktor_sigma_c;
  double din_faktor_sigma_s;
  double ec_faktor_sigma_c;
  double ec_faktor_sigma_s;
};

// Grade-list kind of a host product: 2 for 32 and 56, 4 for 114 and 115, 7 for 94, else 1.
int Get_Bemop_Listenart(int product);

// A new record equal to the template of the running product; null when out of memory.
StbBemop* Create_StbBemop();
// Releases a record; null is ignored.
void Free_StbBemop(StbBemop* record);
// Writes the defaults of the running product into every field; nothing for null.
void Init_StbBemop_Vorlage(StbBemop* record);
// The process-wide template (built on first use with the product number of that moment).
const StbBemop* Get_StbBemop_Vorlage();
// Forgets the template, so that the next use builds it again (tests, product change).
void Reset_StbBemop_Vorlage();

// Copies the copy groups that the source's mask `bestaetigt` selects (0: all) into the
// destination; mode 0 copies everything and clears the source's mask first.
void Copy_StbBemop(StbBemop* source, StbBemop* destination, int mode);

// Adapts the record to the running product and the creep offer and refreshes the material
// values of the DIN 1045-1 and EN 1992-1-1 sets from their grades; 0 (also for null).
int Check_StbBemop(StbBemop* record, int page_kind);

// Value callbacks of the option pages: correct the edited value in place, return its address.
double* Clamp_Nonnegative(double* value);
double* Clamp_Unit_Interval(double* value);
double* Clamp_Tenth_To_One(double* value);
double* Negate_Positive(double* value);
