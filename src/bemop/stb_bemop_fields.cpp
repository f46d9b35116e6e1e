// Field descriptors of the reinforced-concrete design options (see stb_bemop_fields.h).
// Columns: name, default, product-dependent default, copy groups, text line, position,
// reader group. The record layout is checked against the table at compile time.
#include "bemop/stb_bemop_fields.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// Builds a copy-group mask with only the given bit set, so B(2) is 4 and B(12) | B(14) is 0x5000.
// Shifting 1u by 32 or more is undefined, so bit must stay within 0..31; the table uses bits 2 to
// 25.
constexpr uint32_t B(int bit) { return 1u << bit; }

using enum BemopProduktVorgabe;

// Builds the descriptor of an int32 member n. #n makes the descriptor's name the member's own
// spelling, which both name lookups below compare against. offsetof gives its byte position in
// StbBemop. The remaining arguments, in order, are the default, the product-dependent default
// kind, the copy-group mask, the text line, the place on that line and the reader group.
#define FI(n, d, p, g, z, s, r) \
  StbBemopFeld { #n, BemopFeldTyp::Int, offsetof(StbBemop, n), d, p, g, z, s, r }
// Same as FI, but for a double member, so reads, writes and copies move eight bytes instead of
// four.
#define FD(n, d, p, g, z, s, r) \
  StbBemopFeld { #n, BemopFeldTyp::Double, offsetof(StbBemop, n), d, p, g, z, s, r }

// Rows must follow the members' order in StbBemop, because Felder_Decken_Record rebuilds the
// layout from this order alone. A text line of 0 puts a field outside the text block, and
// Textblock_Vollstaendig skips it. A copy mask of 0 leaves a field in no copy group. DIN 1045
// (7.88) rows use bits 6 to 9, DIN 1045-1 rows use 11 to 15, 22 and 24, and EN rows use 17 to 21,
// 23 and 25. A row such as din_fuge_zug (bits 12 and 14) belongs to two groups.
constexpr StbBemopFeld Felder[] = {
    // General part and DIN 1045 (7.88) switches
    FI(kennung, -1, Keine, BEMOP_GRUPPE_ALLE, 0, 0, 0),
    FI(bemessen, 1, Keine, B(2), 2, 1, 1),
    FI(bew_anordnung, 1, Keine, B(2), 2, 2, 1),
    FI(querbewehrung, 0, Keine, B(2), 2, 3, 1),
    FI(d88_beton_pos, 1, Keine, B(6), 2, 4, 1),
    FI(d88_stahl_pos, 2, Keine, B(6), 2, 5, 1),
    FI(d88_schubbemessung, 2, Keine, B(6), 2, 6, 1),
    FI(d88_mindestbew, 1, Keine, B(7), 2, 7, 1),
    FI(d88_gestaffelt, 1, Keine, B(7), 2, 8, 1),
    FI(d88_schubdeckung, 0, Keine, B(7), 2, 9, 1),
    FI(d88_schubbereich, 1, Keine, B(7), 2, 10, 1),
    FI(d88_plattenstreifen, 0, Keine, B(7), 2, 13, 1),
    FI(d88_fertigteil, 0, Keine, B(7), 2, 11, 1),
    FI(d88_mindestbew_art, 1, Keine, B(6), 2, 12, 1),
    FI(d88_rissnachweis, 1, Keine, B(8), 2, 14, 1),
    FI(d88_schwingbreite, 1, Keine, B(9), 2, 15, 1),
    FI(d88_umweltbedingung, 1, Keine, B(8), 3, 1, 1),
    FI(d88_verbund, 0, Keine, B(8), 3, 2, 1),
    FI(d88_erstriss_zwang, 2, Keine, B(8), 4, 1, 2),
    FI(d88_riss_option, 1, Keine, B(8), 11, 7, 17),
    FI(d88_rissbreite_last, 1, Keine, B(8), 9, 1, 12),
    // DIN 1045-1 switches
    FI(din_beton_pos, 8, Keine, B(11), 3, 3, 1),
    FI(din_stahl_pos, 2, Keine, B(11), 3, 4, 1),
    FI(din_buegel_pos, 2, Keine, B(11), 3, 5, 1),
    FI(din_schubbemessung, 1, Keine, B(12), 3, 6, 1),
    FI(din_mindestbew, 1, Keine, B(11), 3, 7, 1),
    FI(din_kriechen, 0, Keine, B(11), 12, 1, 18),
    FI(din_plattenstreifen, 0, Keine, B(12), 3, 8, 1),
    FI(din_schubbew_vermeiden, 0, Keine, B(12), 4, 4, 3),
    FI(din_beton_materialdaten, 1, Keine, B(11), 4, 5, 4),
    FI(din_schub_option, 0, Keine, B(12), 4, 6, 5),
    FI(din_fuge_oberflaeche, 2, Keine, B(12), 4, 7, 5),
    FI(din_querschnittsausnutzung, 0, Keine, B(11), 10, 1, 14),
    FI(din_unbewehrt, 0, Keine, B(11), 20, 1, 31),
    FI(din_knicknachweis, 1, Keine, B(11), 21, 3, 35),
    FI(din_brand_option, 0, Keine, B(22), 17, 3, 27),
    FI(din_rissnachweis, 1, Keine, B(14), 3, 9, 1),
    FI(din_ermuedung, 1, Keine, B(13), 3, 10, 1),
    FI(din_spannungsnachweis, 1, Keine, B(15), 3, 11, 1),
    FI(din_verformung, 0, Keine, B(24), 0, 0, 0),
    FI(din_t0, 28, Keine, B(13), 4, 3, 2),
    FI(din_verbund, 0, Keine, B(14), 3, 13, 1),
    FI(din_erstriss_zwang, 1, Keine, B(14), 4, 2, 2),
    FI(din_induzierung, 0, Keine, B(14), 4, 8, 6),
    FI(din_spannung_vorgabe, 1, Keine, B(15), 4, 9, 7),
    FI(din_rissbreite_last, 1, Keine, B(14), 9, 2, 12),
    FI(din_riss_option, -1, Keine, B(14), 3, 12, 1),
    FI(din_langsam_erhaertend, 0, Keine, B(14), 20, 4, 33),
    // EN 1992-1-1 switches
    FI(ec_beton_pos, 8, Keine, B(17), 5, 1, 8),
    FI(ec_stahl_pos, 2, Keine, B(17), 5, 2, 8),
    FI(ec_buegel_pos, 2, Keine, B(17), 5, 3, 8),
    FI(ec_schubbemessung, 1, Keine, B(18), 5, 4, 8),
    FI(ec_mindestbew, 1, Keine, B(17), 5, 5, 8),
    FI(ec_kriechen, 0, Keine, B(17), 12, 2, 18),
    FI(ec_plattenstreifen, 0, Keine, B(18), 5, 6, 8),
    FI(ec_schubbew_vermeiden, 0, Keine, B(18), 6, 3, 9),
    FI(ec_beton_materialdaten, 1, Keine, B(17), 6, 4, 9),
    FI(ec_schub_option, 0, Keine, B(18), 6, 5, 9),
    FI(ec_fuge_oberflaeche, 2, Keine, B(18), 6, 6, 9),
    FI(ec_querschnittsausnutzung, 0, Keine, B(17), 10, 2, 14),
    FI(ec_rissnachweis, 1, Keine, B(20), 5, 7, 8),
    FI(ec_ermuedung, 1, Keine, B(19), 5, 8, 8),
    FI(ec_spannungsnachweis, 1, Keine, B(21), 5, 9, 8),
    FI(ec_verformung, 0, Keine, B(25), 0, 0, 0),
    FI(ec_verbund, 0, Keine, B(20), 5, 10, 8),
    FI(ec_t0, 28, Keine, B(19), 6, 2, 9),
    FI(ec_erstriss_zwang, 1, Keine, B(20), 6, 1, 9),
    FI(ec_induzierung, 0, Keine, B(20), 6, 7, 9),
    FI(ec_spannung_vorgabe, 1, Keine, B(21), 6, 8, 9),
    FI(ec_rissbreite_last, 1, Keine, B(20), 9, 3, 12),
    FI(ec_unbewehrt, 0, Keine, B(17), 20, 2, 31),
    FI(ec_langsam_erhaertend, 0, Keine, B(20), 20, 5, 33),
    FI(ec_knicknachweis, 1, Keine, B(17), 21, 4, 35),
    FI(ec_brand_option, 0, Keine, B(23), 17, 4, 27),
    // Paired switches, additional options and the copy mask
    FI(din_strebenwinkel_art, 0, Keine, B(12), 7, 1, 10),
    FI(ec_strebenwinkel_art, 0, Keine, B(18), 7, 2, 10),
    FI(din_fuge_zug, 0, Keine, B(12) | B(14), 7, 3, 10),
    FI(ec_fuge_zug, 0, Keine, B(18) | B(20), 7, 4, 10),
    FI(din_rissbreite_dauer, 0, Keine, B(14), 7, 5, 10),
    FI(ec_rissbreite_dauer, 0, Keine, B(20), 7, 6, 10),
    FI(zusatz_int_1, 0, Keine, 0, 7, 7, 10),
    FI(zusatz_int_2, 0, Keine, 0, 7, 8, 10),
    FI(zusatz_int_3, 0, Keine, 0, 8, 1, 11),
    FI(zusatz_int_4, 0, Keine, 0, 8, 2, 11),
    FI(zusatz_int_5, 0, Keine, 0, 8, 3, 11),
    FI(zusatz_int_6, 0, Keine, 0, 8, 4, 11),
    FI(zusatz_int_7, 0, Keine, 0, 8, 5, 11),
    FI(zusatz_int_8, 0, Keine, 0, 9, 4, 13),
    FI(zusatz_int_9, 0, Keine, 0, 11, 5, 16),
    FI(zusatz_int_10, 0, Keine, 0, 11, 6, 16),
    FI(bestaetigt, 0, Keine, 0, 23, 1, 37),
    // General values and DIN 1045 (7.88) values
    FD(achsabstand_1, 5, Keine, B(3), 24, 1, 38),
    FD(achsabstand_2, 5, Keine, B(3), 24, 2, 38),
    FD(achsabstand_3, 5, Keine, B(3), 24, 3, 38),
    FD(achsabstand_4, 5, Keine, B(3), 24, 4, 38),
    FD(querbew_faktor, 0.2, Keine, B(2), 24, 5, 38),
    FD(beff, 0, Keine, B(2), 24, 6, 38),
    FD(beff_zuwachs, 0, Keine, B(2), 24, 12, 40),
    FD(grundbew_1, 0, Keine, B(4), 24, 7, 38),
    FD(grundbew_2, 0, Keine, B(4), 24, 8, 38),
    FD(grundbew_3, 0, Keine, B(4), 24, 9, 38),
    FD(grundbew_4, 0, Keine, B(4), 24, 10, 38),
    FD(max_bewgrad, 8, Keine, B(2), 28, 4, 46),
    FD(asq0, 0, Keine, B(4), 24, 11, 39),
    FD(wendel_dw, 0, Keine, B(2), 25, 1, 41),
    FD(wendel_dsw, 0, Keine, B(2), 25, 2, 41),
    FD(wendel_sw, 0, Keine, B(2), 25, 3, 41),
    FD(wendel_sk, 0, Keine, B(2), 25, 4, 41),
    FD(d88_ds_1, 16, Keine, B(8), 25, 5, 41),
    FD(d88_ds_2, 16, Keine, B(8), 25, 6, 41),
    FD(d88_ds_3, 16, Keine, B(8), 25, 7, 41),
    FD(d88_ds_4, 16, Keine, B(8), 25, 8, 41),
    FD(d88_wk, 0.25, Keine, B(8), 25, 9, 41),
    FD(d88_schwingbreite_wert, 180, Keine, B(9), 25, 10, 41),
    FD(d88_kzt, 1, Keine, B(8), 28, 1, 44),
    // DIN 1045-1 values
    FD(din_rohdichte, 2200, Keine, B(11), 26, 1, 42),
    FD(din_fck, 20, Keine, B(11), 27, 1, 43),
    FD(din_alpha, 0.85, Keine, B(11), 27, 2, 43),
    FD(din_eps_c2, -2, Keine, B(11), 27, 3, 43),
    FD(din_eps_c2u, -3.5, Keine, B(11), 27, 4, 43),
    FD(din_n, 2, Keine, B(11), 27, 5, 43),
    FD(din_ecm, 24900, Keine, B(11), 28, 5, 47),
    FD(din_fctm, 0, Keine, B(11), 39, 1, 66),
    FD(din_strebenwinkel, 0, Keine, B(12), 28, 3, 45),
    FD(din_fyk, 500, Keine, B(11), 27, 6, 43),
    FD(din_ftk, 525, Keine, B(11), 27, 7, 43),
    FD(din_eps_su, 25, Keine, B(11), 27, 8, 43),
    FD(din_es, 200000, Keine, B(11), 27, 9, 43),
    FD(din_stahl2_fyk, 500, Keine, B(11), 27, 10, 43),
    FD(din_stahl2_ftk, 525, Keine, B(11), 27, 11, 43),
    FD(din_stahl2_eps_su, 25, Keine, B(11), 27, 12, 43),
    FD(din_stahl2_es, 200000, Keine, B(11), 27, 13, 43),
    FD(din_buegelwinkel, 90, Keine, B(12), 28, 6, 48),
    FD(din_fugenbreite, 0, Keine, B(12), 35, 1, 55),
    FD(din_torsion_wanddicke, 0, Keine, B(12), 36, 1, 59),
    FD(din_wirksamkeit, 1, Keine, B(12), 36, 4, 61),
    FD(din_c_vd, 3, Keine, B(12), 37, 1, 63),
    FD(din_phi, 2.5, Keine, B(11), 37, 2, 64),
    FD(din_m_verhaeltnis, 0.6, Keine, B(11), 43, 3, 73),
    FD(din_eps_cs, 0, Keine, B(11), 37, 3, 64),
    FD(din_dsigma_rsk, 175, Ermuedung, B(13), 26, 2, 42),
    FD(din_dsigma_rskv, 80, Keine, B(13), 38, 1, 65),
    FD(din_zul_sigma_c, -12, Keine, B(15), 26, 3, 42),
    FD(din_zul_sigma_s, 400, Keine, B(15), 26, 4, 42),
    FD(din_wk, 0.3, Rissbreite, B(14), 26, 5, 42),
    FD(din_kzt, 0.65, Keine, B(14), 28, 2, 44),
    FD(din_ds_1, 16, Keine, B(14), 26, 6, 42),
    FD(din_ds_2, 16, Keine, B(14), 26, 7, 42),
    FD(din_ds_3, 16, Keine, B(14), 26, 8, 42),
    FD(din_ds_4, 16, Keine, B(14), 26, 9, 42),
    // EN 1992-1-1 values and the age coefficients of both sets
    FD(ec_rohdichte, 2200, Keine, B(17), 29, 1, 49),
    FD(ec_fck, 20, Keine, B(17), 30, 1, 50),
    FD(ec_alpha, 0, Keine, B(17), 30, 2, 50),
    FD(ec_eps_c2, -2, Keine, B(17), 30, 3, 50),
    FD(ec_eps_c2u, -3.5, Keine, B(17), 30, 4, 50),
    FD(ec_n, 2, Keine, B(17), 30, 5, 50),
    FD(ec_ecm, 24900, Keine, B(17), 31, 4, 51),
    FD(ec_fctm, 0, Keine, B(17), 39, 2, 66),
    FD(ec_strebenwinkel, 0, Keine, B(18), 31, 2, 51),
    FD(ec_fyk, 500, Keine, B(17), 30, 6, 50),
    FD(ec_ftk, 525, Keine, B(17), 30, 7, 50),
    FD(ec_eps_su, 25, Keine, B(17), 30, 8, 50),
    FD(ec_es, 200000, Keine, B(17), 30, 9, 50),
    FD(ec_stahl2_fyk, 500, Keine, B(17), 30, 10, 50),
    FD(ec_stahl2_ftk, 525, Keine, B(17), 30, 11, 50),
    FD(ec_stahl2_eps_su, 25, Keine, B(17), 30, 12, 50),
    FD(ec_stahl2_es, 200000, Keine, B(17), 30, 13, 50),
    FD(ec_buegelwinkel, 90, Keine, B(18), 31, 5, 51),
    FD(ec_fugenbreite, 0, Keine, B(18), 35, 2, 55),
    FD(ec_dsigma_rsk, 175, Ermuedung, B(19), 29, 2, 49),
    FD(ec_dsigma_rskv, 80, Keine, B(19), 38, 2, 65),
    FD(ec_zul_sigma_c, -12, Keine, B(21), 29, 3, 49),
    FD(ec_zul_sigma_s, 400, Keine, B(21), 29, 4, 49),
    FD(ec_wk, 0.3, Rissbreite, B(20), 29, 5, 49),
    FD(ec_kzt, 0.65, Keine, B(20), 31, 1, 51),
    FD(ec_phi, 2.5, Keine, B(17), 37, 4, 64),
    FD(ec_m_verhaeltnis, 0.6, Keine, B(17), 43, 4, 73),
    FD(ec_eps_cs, 0, Keine, B(17), 37, 5, 64),
    FD(ec_ds_1, 16, Keine, B(20), 29, 6, 49),
    FD(ec_ds_2, 16, Keine, B(20), 29, 7, 49),
    FD(ec_ds_3, 16, Keine, B(20), 29, 8, 49),
    FD(ec_ds_4, 16, Keine, B(20), 29, 9, 49),
    FD(ec_torsion_wanddicke, 0, Keine, B(18), 36, 2, 59),
    FD(ec_wirksamkeit, 1, Keine, B(18), 36, 5, 61),
    FD(ec_l0fi, 2.1, Keine, B(23), 44, 4, 75),
    FD(ec_c_vd, 3, Keine, B(18), 47, 3, 79),
    FD(din_kzt0, 1, Keine, B(14), 32, 1, 52),
    FD(ec_kzt0, 1, Keine, B(20), 32, 2, 52),
    // Additional values
    FD(zusatz_wert_1, 0, Keine, 0, 32, 4, 52),
    FD(zusatz_wert_2, 0, Keine, 0, 32, 5, 52),
    FD(zusatz_wert_3, 0, Keine, 0, 33, 1, 53),
    FD(zusatz_wert_4, 0, Keine, 0, 33, 2, 53),
    FD(zusatz_wert_5, 0, Keine, 0, 33, 3, 53),
    FD(zusatz_wert_6, 0, Keine, 0, 33, 4, 53),
    FD(zusatz_wert_7, 0, Keine, 0, 33, 5, 53),
    FD(zusatz_wert_8, 0, Keine, 0, 33, 6, 53),
    FD(zusatz_wert_9, 0, Keine, 0, 33, 7, 53),
    FD(zusatz_wert_10, 0, Keine, 0, 33, 8, 53),
    FD(zusatz_wert_11, 0, Keine, 0, 33, 9, 53),
    FD(zusatz_wert_12, 0, Keine, 0, 33, 10, 53),
    FD(zusatz_wert_13, 0, Keine, 0, 33, 11, 53),
    FD(zusatz_wert_14, 0, Keine, 0, 33, 12, 53),
    FD(zusatz_wert_15, 0, Keine, 0, 34, 1, 54),
    FD(zusatz_wert_16, 0, Keine, 0, 34, 2, 54),
    FD(zusatz_wert_17, 0, Keine, 0, 34, 4, 54),
    FD(zusatz_wert_18, 0, Keine, 0, 34, 5, 54),
    FD(zusatz_wert_19, 0, Keine, 0, 35, 3, 56),
    FD(zusatz_wert_20, 0, Keine, 0, 36, 3, 60),
    FD(zusatz_wert_21, 0, Keine, 0, 36, 6, 62),
    FD(zusatz_wert_22, 0, Keine, 0, 39, 3, 67),
    FD(zusatz_wert_23, 0, Keine, 0, 40, 3, 69),
    // Lever arm, minimum shear resistance, crack method, second crack width, fire of walls
    FI(din_hebelarm, 0, Keine, B(12), 11, 1, 15),
    FI(din_min_vrdct, 1, Keine, B(12), 12, 5, 20),
    FI(ec_hebelarm, 0, Keine, B(18), 11, 3, 15),
    FI(ec_min_vrdct, 1, Keine, B(18), 12, 6, 20),
    FI(din_rissverfahren, 1, Keine, B(14), 11, 2, 15),
    FI(ec_rissverfahren, 1, Keine, B(20), 11, 4, 15),
    FI(din_mindestzug, 1, Keine, B(14), 18, 1, 28),
    FD(din_wk_2, 0.3, Rissbreite, B(14), 40, 1, 68),
    FD(ec_wk_2, 0.3, Rissbreite, B(20), 40, 2, 68),
    FD(din_brand_alpha_stern, 2, Keine, B(11), 35, 5, 58),
    FD(din_eta_fi, 0.7, Keine, B(11), 35, 6, 58),
    FD(din_brand_alpha, 1, Keine, B(11), 35, 4, 57),
    FD(din_lcolfi, 4.2, Keine, B(22), 44, 3, 75),
    // Fire design, exposure classes and basic shear reinforcement (switches)
    FI(din_brandbemessung, 1, Keine, B(22), 13, 1, 21),
    FI(din_brand_dauer, 90, Keine, B(22), 13, 2, 21),
    FI(din_brand_zuschlag, 0, Keine, B(22), 13, 3, 21),
    FI(din_brand_zonen, 10, Keine, B(22), 13, 4, 21),
    FI(din_brand_stahlart, 0, Keine, B(22), 13, 5, 21),
    FI(din_brand_seiten, 15, Keine, B(22), 15, 1, 23),
    FI(din_brand_widerstand, 2, Keine, B(22), 18, 2, 29),
    FI(din_brand_leitfaehigkeit, 1, Keine, B(22), 15, 3, 24),
    FI(din_brand_genauigkeit, 1, Keine, B(22), 16, 1, 25),
    FI(din_brand_ohne_profil, 0, Keine, B(22), 16, 3, 25),
    FI(din_brand_abminderung, 0, Keine, B(22), 17, 1, 26),
    FI(din_expo_bewehrung, 0, Keine, B(11), 19, 1, 30),
    FI(din_expo_betonangriff, 1, Keine, B(11), 19, 2, 30),
    FI(din_expo_betonkorrosion, 1, Keine, B(11), 19, 3, 30),
    FI(ec_brandbemessung, 1, Keine, B(23), 14, 1, 22),
    FI(ec_brand_dauer, 90, Keine, B(23), 14, 2, 22),
    FI(ec_brand_zuschlag, 0, Keine, B(23), 14, 3, 22),
    FI(ec_brand_zonen, 10, Keine, B(23), 14, 4, 22),
    FI(ec_brand_stahlart, 0, Keine, B(23), 14, 5, 22),
    FI(ec_brand_seiten, 15, Keine, B(23), 15, 2, 23),
    FI(ec_mindestzug, 1, Keine, B(20), 20, 3, 32),
    FI(ec_brand_leitfaehigkeit, 1, Keine, B(23), 15, 4, 24),
    FI(ec_brand_genauigkeit, 1, Keine, B(23), 16, 2, 25),
    FI(ec_brand_ohne_profil, 0, Keine, B(23), 16, 4, 25),
    FI(ec_brand_abminderung, 0, Keine, B(23), 17, 2, 26),
    FI(ec_expo_bewehrung, 0, Keine, B(17), 19, 4, 30),
    FI(ec_expo_betonangriff, 1, Keine, B(17), 19, 5, 30),
    FI(ec_expo_betonkorrosion, 1, Keine, B(17), 19, 6, 30),
    FI(ec_brand_widerstand, 2, Keine, B(23), 18, 3, 29),
    FI(din_brand_option_2, 0, Keine, B(22), 21, 1, 34),
    FI(ec_brand_option_2, 0, Keine, B(23), 21, 2, 34),
    FI(din_grundbuegel, 0, Keine, B(12), 22, 1, 36),
    FI(ec_grundbuegel, 0, Keine, B(18), 22, 2, 36),
    // Fire design and basic shear reinforcement (values)
    FD(din_brand_feuchte, 1.5, Keine, B(22), 41, 1, 70),
    FD(din_brand_az, 3, Keine, B(22), 41, 2, 70),
    FD(din_brand_theta_c, 300, Keine, B(22), 41, 3, 70),
    FD(din_brand_theta_s, 400, Keine, B(22), 41, 4, 70),
    FD(din_brand_az_iso, 0, Keine, B(22), 43, 1, 72),
    FD(din_brand_theta_krit, 500, Keine, B(22), 44, 1, 74),
    FD(din_grundbuegel_1, 0, Keine, B(12), 46, 1, 77),
    FD(din_grundbuegel_2, 0, Keine, B(12), 46, 3, 77),
    FD(din_brand_rohdichte, 2300, BrandRohdichte, B(22), 47, 1, 78),
    FD(ec_brand_feuchte, 1.5, Keine, B(23), 42, 1, 71),
    FD(ec_brand_az, 3, Keine, B(23), 42, 2, 71),
    FD(ec_brand_theta_c, 300, Keine, B(23), 42, 3, 71),
    FD(ec_brand_theta_s, 400, Keine, B(23), 42, 4, 71),
    FD(ec_brand_az_iso, 0, Keine, B(23), 43, 2, 72),
    FD(ec_brand_theta_krit, 500, Keine, B(23), 44, 2, 74),
    FD(ec_grundbuegel_1, 0, Keine, B(18), 46, 2, 77),
    FD(ec_grundbuegel_2, 0, Keine, B(18), 46, 4, 77),
    FD(ec_brand_rohdichte, 2300, BrandRohdichte, B(23), 47, 2, 78),
    // Options outside the text block
    FI(din_mindestmoment_anschnitt, 0, Keine, B(11), 0, 0, 0),
    FI(din_mindestmoment_endauflager, 0, Keine, B(11), 0, 0, 0),
    FI(din_max_xd, 0, Keine, B(11), 0, 0, 0),
    FI(ec_mindestmoment_anschnitt, 0, Keine, B(17), 0, 0, 0),
    FI(ec_mindestmoment_endauflager, 0, Keine, B(17), 0, 0, 0),
    FI(ec_max_xd, 0, Keine, B(17), 0, 0, 0),
    FI(din_gestaffelte_buegel, 1, Keine, B(12), 0, 0, 0),
    FI(din_einzellasten, 1, Keine, B(12), 0, 0, 0),
    FI(din_deckungslinie, 1, Keine, B(12), 0, 0, 0),
    FI(ec_gestaffelte_buegel, 1, Keine, B(18), 0, 0, 0),
    FI(ec_einzellasten, 1, Keine, B(18), 0, 0, 0),
    FI(ec_deckungslinie, 1, Keine, B(18), 0, 0, 0),
    FI(din_schlankheit_art, 0, Keine, B(24), 0, 0, 0),
    FI(ec_schlankheit_art, 0, Keine, B(25), 0, 0, 0),
    FD(din_flanschanteil, 0.3, Keine, B(12), 0, 0, 0),
    FD(din_fuge_lage, 0, Keine, B(12), 0, 0, 0),
    FD(ec_flanschanteil, 0.3, Keine, B(18), 0, 0, 0),
    FD(ec_fuge_lage, 0, Keine, B(18), 0, 0, 0),
    FD(din_schlankheit_alpha, 0, Keine, B(24), 0, 0, 0),
    FD(din_schlankheit_grenze, 35, Keine, B(24), 0, 0, 0),
    FD(ec_schlankheit_k, 0, Keine, B(25), 0, 0, 0),
    FD(ec_schlankheit_grenze, 35, Keine, B(25), 0, 0, 0),
    FD(din_verkehrslast_anteil, 0, Keine, B(24), 0, 0, 0),
    FD(din_verkehrslast_grenze_1, 1, Keine, B(24), 0, 0, 0),
    FD(din_verkehrslast_grenze_2, 0.8, Keine, B(24), 0, 0, 0),
    FD(ec_verkehrslast_anteil, 0, Keine, B(25), 0, 0, 0),
    FD(ec_verkehrslast_grenze_1, 1, Keine, B(25), 0, 0, 0),
    FD(ec_verkehrslast_grenze_2, 0.8, Keine, B(25), 0, 0, 0),
    // Further fire values and the stress factors
    FD(din_brand_azo, 3, Keine, B(22), 45, 1, 76),
    FD(din_brand_theta_so, 400, Keine, B(22), 45, 3, 76),
    FD(ec_brand_azo, 3, Keine, B(23), 45, 2, 76),
    FD(ec_brand_theta_so, 400, Keine, B(23), 45, 4, 76),
    FD(din_faktor_sigma_c, 0.6, Keine, B(15), 48, 1, 80),
    FD(din_faktor_sigma_s, 0.8, Keine, B(15), 48, 2, 80),
    FD(ec_faktor_sigma_c, 0.6, Keine, B(21), 48, 3, 80),
    FD(ec_faktor_sigma_s, 0.8, Keine, B(21), 48, 4, 80),
};

#undef FI
#undef FD

// Every field of the record is described, in record order and with its type: the offsets
// follow from the types alone, and the table ends where the record ends.
consteval bool Felder_Decken_Record() {
  // o is the offset the next field would get if the record held only these members, each aligned
  // to its own size.
  std::size_t o = 0;
  for (const auto& f : Felder) {
    std::size_t size = f.typ == BemopFeldTyp::Int ? sizeof(int32_t) : sizeof(double);
    // Rounds o up to a multiple of the field's size. An int ending at 4 followed by a double gives
    // (4 + 7) / 8 * 8 = 8, so four bytes of padding are expected.
    o = (o + size - 1) / size * size;
    // A missing row, a reordered row, a wrong type or an extra member between two described ones
    // shifts the real offset away from o and fails the assertion below.
    if (f.offset != o) return false;
    o += size;
  }
  // The record's size is the end of the last field rounded up to 8 bytes, the alignment of its
  // doubles. A member after the last described one therefore also fails the check, for example
  // 1204 bytes of fields must give a sizeof of 1208.
  return (o + 7) / 8 * 8 == sizeof(StbBemop);
}
// Evaluated at compile time, so any change to StbBemop without a matching change to Felder stops
// the build.
static_assert(Felder_Decken_Record(), "StbBemop and its field table differ");

// Compile-time lookup of a row by its member name, with a linear search. A name not in the table
// gives -1, the same value the literal entries of Text_Zusaetze use.
consteval int Feld_Index(std::string_view name) {
  for (int i = 0; i < static_cast<int>(std::size(Felder)); ++i)
    if (name == Felder[i].name) return i;
  return -1;
}

// Reader groups 1..80: format version from which stored; single doubles whose absence does
// not fail; groups that version 52 stores as plain words.
constexpr std::array<StbBemopLesegruppe, STB_BEMOP_LESEGRUPPEN + 1> Lesegruppen = [] {
  // Value-initialized: version 0, not lenient and not stored as a word, unless set below. Slot 0
  // is never filled, so a group's number can be used directly as its index.
  std::array<StbBemopLesegruppe, STB_BEMOP_LESEGRUPPEN + 1> g{};
  // Index i holds the format version from which reader group i is stored, in rows of ten groups.
  // In the 31-40 row, group 37 starts at version 8 and group 38 at version 0.
  constexpr int8_t ab[STB_BEMOP_LESEGRUPPEN + 1] = {
      0,                                                     // (unused)
      0,  3,  7,  9,  12, 10, 11, 13, 13, 14,                // 1-10
      14, 15, 15, 16, 20, 20, 21, 22, 23, 27,                // 11-20
      28, 29, 30, 31, 32, 33, 34, 37, 38, 39,                // 21-30
      40, 41, 43, 44, 45, 48, 8,  0,  42, 3,                 // 31-40
      0,  0,  2,  3,  4,  5,  6,  12, 13, 13,                // 41-50
      13, 14, 14, 14, 17, 17, 18, 26, 19, 19,                // 51-60
      19, 19, 20, 22, 23, 24, 24, 25, 25, 29,                // 61-70
      29, 33, 35, 36, 38, 47, 48, 49, 50, 51};               // 71-80
  // Copies only indices 1 and up; index 0 of the result stays 0 regardless of the table's
  // placeholder.
  for (int i = 1; i <= STB_BEMOP_LESEGRUPPEN; ++i) g[i].ab_version = ab[i];
  // Groups marked lenient are the single doubles whose absence does not make reading fail.
  for (int i : {45, 46, 47, 48, 56, 57, 60, 62, 63, 67, 69, 79}) g[i].nachsichtig = true;
  // Groups 56, 60, 62, 67 and 69 are in both lists, so they are lenient and also stored as words
  // in version 52.
  for (int i : {10, 11, 13, 16, 52, 53, 54, 56, 60, 62, 67, 69}) g[i].als_wort_in_v52 = true;
  return g;
}();

constexpr StbBemopTextZusatz Text_Zusaetze[] = {
    {12, 3, 19, BemopFeldTyp::Int, -1},
    {12, 4, 19, BemopFeldTyp::Int, -1},
    {31, 3, 51, BemopFeldTyp::Double, Feld_Index("max_bewgrad")},
    {32, 3, 52, BemopFeldTyp::Double, -1},
    {34, 3, 54, BemopFeldTyp::Double, Feld_Index("max_bewgrad")},
};

// Every place of every line is taken exactly once, lines run from 2 to 48 without gaps, and a
// place's reader group never goes back in the order of the block.
consteval bool Textblock_Vollstaendig() {
  // Per line and place: how often the place is claimed. Places run from 1 to 15, so column 0 stays
  // unused.
  int belegt[STB_BEMOP_TEXT_ZEILEN + 1][16] = {};
  // Highest place seen per line. That place is taken as the line's length, so every place below it
  // must also be claimed.
  int laenge[STB_BEMOP_TEXT_ZEILEN + 1] = {};
  // Reader group of whoever claimed each place last. A duplicate overwrites it, but the count in
  // belegt still exposes the duplicate.
  int gruppe[STB_BEMOP_TEXT_ZEILEN + 1][16] = {};
  // Records one claim and returns false, failing the whole check, for a line outside
  // 2..STB_BEMOP_TEXT_ZEILEN, a place outside 1..15 or a group below 1. This also keeps the array
  // indexing in bounds.
  auto setze = [&](int z, int s, int g) {
    if (z < 2 || z > STB_BEMOP_TEXT_ZEILEN || s < 1 || s > 15 || g < 1) return false;
    belegt[z][s] += 1;
    gruppe[z][s] = g;
    if (s > laenge[z]) laenge[z] = s;
    return true;
  };
  // Only fields with a nonzero line take part. Fields outside the text block never claim a place.
  for (const auto& f : Felder)
    if (f.zeile != 0 && !setze(f.zeile, f.stelle, f.lesegruppe)) return false;
  // The extra entries claim places the same way, so a field and an extra on the same place count
  // as a double claim.
  for (const auto& x : Text_Zusaetze)
    if (!setze(x.zeile, x.stelle, x.lesegruppe)) return false;
  // Group of the previous place in block order, reading line by line and place by place. It starts
  // at 0 so any valid first group passes.
  int letzte = 0;
  // Every line from 2 to the last must exist, so a line that nobody claims is a gap.
  for (int z = 2; z <= STB_BEMOP_TEXT_ZEILEN; ++z) {
    if (laenge[z] == 0) return false;
    for (int s = 1; s <= laenge[z]; ++s) {
      if (belegt[z][s] != 1 || gruppe[z][s] < letzte) return false;
      letzte = gruppe[z][s];
    }
  }
  return true;
}
// Runs at compile time, so a text line or place entered wrongly in Felder or Text_Zusaetze stops
// the build.
static_assert(Textblock_Vollstaendig(), "text block of StbBemop has a gap or a double place");

}  // namespace

// The span views the static table, so it stays valid for the whole program run. Indices from
// Find_StbBemop_Feld index into it.
std::span<const StbBemopFeld> Get_StbBemop_Felder() { return Felder; }
// The span includes the unused slot 0, so element i describes reader group i.
std::span<const StbBemopLesegruppe> Get_StbBemop_Lesegruppen() { return Lesegruppen; }
// Exposes the extra text-block places checked by Textblock_Vollstaendig.
std::span<const StbBemopTextZusatz> Get_StbBemop_Text_Zusaetze() { return Text_Zusaetze; }

// Runtime counterpart of Feld_Index. It is an exact, case-sensitive match against the member
// names. A null name or an unknown name gives -1, otherwise the row's index in
// Get_StbBemop_Felder.
int Find_StbBemop_Feld(const char* name) {
  if (!name) return -1;
  for (int i = 0; i < static_cast<int>(std::size(Felder)); ++i)
    if (std::strcmp(name, Felder[i].name) == 0) return i;
  return -1;
}

// Starts from the row's own default and replaces it only for the three marked kinds and specific
// product codes. din_wk and the other Rissbreite rows default to 0.3 but give 0.2 for product 114
// or 115. The dsigma_rsk rows give 125 instead of 175 for those products. The fire densities give
// 2400 instead of 2300 for product 33 or 35.
double Get_StbBemop_Feld_Vorgabe(const StbBemopFeld& feld, int product) {
  switch (feld.produkt) {
    case BemopProduktVorgabe::Rissbreite:
      return product == 114 || product == 115 ? 0.2 : feld.vorgabe;
    case BemopProduktVorgabe::Ermuedung:
      return product == 114 || product == 115 ? 125.0 : feld.vorgabe;
    case BemopProduktVorgabe::BrandRohdichte:
      return product == 33 || product == 35 ? 2400.0 : feld.vorgabe;
    // Rows without a product kind, and any product code not listed, fall through to the stored
    // default.
    case BemopProduktVorgabe::Keine:
      break;
  }
  return feld.vorgabe;
}

// Reads through memcpy from a byte offset, so the record needs no particular alignment and no
// pointer of the member's type is formed. The offset and type must come from a descriptor of the
// same record.
double Bemop_Feld_Lesen(const void* record, std::size_t offset, BemopFeldTyp typ) {
  const auto* p = static_cast<const unsigned char*>(record) + offset;
  if (typ == BemopFeldTyp::Int) {
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    // Every int32 value converts to double exactly, so callers see the stored integer unchanged.
    return v;
  }
  double v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Write counterpart of Bemop_Feld_Lesen, taking the same offset and type rules.
void Bemop_Feld_Setzen(void* record, std::size_t offset, BemopFeldTyp typ, double value) {
  auto* p = static_cast<unsigned char*>(record) + offset;
  if (typ == BemopFeldTyp::Int) {
    // lround rounds halves away from zero before narrowing: 0.6 stores 1, 2.5 stores 3, -2.5
    // stores -3 and 1.4 stores 1.
    int32_t v = static_cast<int32_t>(std::lround(value));
    std::memcpy(p, &v, sizeof v);
  } else {
    // Doubles are stored bit for bit, with no rounding.
    std::memcpy(p, &value, sizeof value);
  }
}

// Every field is returned as a double, whatever its stored type. For example, bemessen holding 1
// gives 1.0.
double Get_StbBemop_Feld_Wert(const StbBemop& record, const StbBemopFeld& feld) {
  return Bemop_Feld_Lesen(&record, feld.offset, feld.typ);
}

// Int fields go through the rounding in Bemop_Feld_Setzen, so setting 0.6 on an int field stores
// 1.
void Set_StbBemop_Feld_Wert(StbBemop& record, const StbBemopFeld& feld, double value) {
  Bemop_Feld_Setzen(&record, feld.offset, feld.typ, value);
}

// Copies the field's raw four or eight bytes with no conversion or rounding. It does not consult
// the row's copy groups, so choosing which fields to copy is up to the caller.
void Copy_StbBemop_Feld(const StbBemop& source, StbBemop& destination, const StbBemopFeld& feld) {
  std::size_t size = feld.typ == BemopFeldTyp::Int ? sizeof(int32_t) : sizeof(double);
  std::memcpy(reinterpret_cast<unsigned char*>(&destination) + feld.offset,
              reinterpret_cast<const unsigned char*>(&source) + feld.offset, size);
}
