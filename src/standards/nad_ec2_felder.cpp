// The table of the stored values of the EN 1992 part (see nad_ec2_felder.h).
//
// Recommended values: EN 1992-1-1:2004+AC:2010, EN 1992-1-2:2004+AC:2008 and EN 1992-2:2005 at
// the clauses named. DIN 1045-1:2008-08 for the German concrete standards. German annexes:
// DIN EN 1992-1-1/NA:2013-04 and DIN EN 1992-2/NA:2013-04 (Table 4.4DE for c_min,dur).
// Lengths in cm, factors dimensionless; an option 1 stores the constant, 2 the factor of the
// formula.
#include "standards/nad_ec2_felder.h"

#include <iterator>

namespace {

template <double NadEc2::*G>
double* Wert(NadEc2& p) {
  return &(p.*G);
}
template <int NadEc2::*G>
int* Ganz(NadEc2& p) {
  return &(p.*G);
}
template <auto A, int K>
double* Element(NadEc2& p) {
  return &(p.*A)[K];
}

constexpr double WIE_DIN = NAD_EC2_WIE_DIN;
constexpr double BLEIBT = NAD_EC2_BLEIBT;

// A double field, an element of a double array, an int field.
template <double NadEc2::*G>
constexpr NadEc2Feld D(int zeile, int ab, const char* klausel, double empfohlen, double din,
                       double deutschland = WIE_DIN, uint8_t merkmale = 0, int gilt_ab = -1) {
  return {&Wert<G>, nullptr, klausel, empfohlen, din, deutschland, static_cast<int8_t>(zeile),
          static_cast<int8_t>(ab), static_cast<int8_t>(gilt_ab < 0 ? ab : gilt_ab), merkmale};
}
template <auto A, int K>
constexpr NadEc2Feld E(int zeile, int ab, const char* klausel, double empfohlen, double din,
                       double deutschland = WIE_DIN, uint8_t merkmale = 0) {
  return {&Element<A, K>, nullptr, klausel, empfohlen, din, deutschland, static_cast<int8_t>(zeile),
          static_cast<int8_t>(ab), static_cast<int8_t>(ab), merkmale};
}
template <int NadEc2::*G>
constexpr NadEc2Feld I(int zeile, int ab, const char* klausel, double empfohlen, double din,
                       double deutschland = WIE_DIN) {
  return {nullptr, &Ganz<G>, klausel, empfohlen, din, deutschland, static_cast<int8_t>(zeile),
          static_cast<int8_t>(ab), static_cast<int8_t>(ab), 0};
}
constexpr NadEc2Feld Version_Zeile() { return {nullptr, nullptr, "", 0, 0, 0, 8, 0, 0, NAD_EC2_VERSIONSZEILE}; }

using P = NadEc2;
constexpr uint8_t V12 = NAD_EC2_UNGUELTIG_V12 | NAD_EC2_NICHT_VERGLICHEN;
constexpr uint8_t BREIT = NAD_EC2_BREIT;

constexpr const char* K442 = "4.4.1.2(5)";
constexpr const char* K442_6 = "4.4.1.2(6)";
constexpr const char* K55 = "5.5(4)";
constexpr const char* K625 = "6.2.5(1)";
constexpr const char* K7422 = "7.4.2(2)";
constexpr const char* K2424 = "2.4.2.4(1)";
constexpr const char* K2424_2 = "EN 1992-2, 2.4.2.4(1)";

constexpr NadEc2Feld Felder[] = {
    // line 1
    I<&P::form_k2>(1, 0, K55, 2, 1),
    I<&P::form_k4>(1, 0, K55, 2, 1),
    I<&P::regel_as_min_balken>(1, 0, "9.2.1.1(1)", 2, 2),
    I<&P::form_nu_min>(1, 0, "6.2.2(1)", 2, 2),
    I<&P::form_nu_v>(1, 0, "6.2.2(6)", 2, 2),
    I<&P::form_nu_lmin>(1, 0, "11.6.1(1)", 2, 2),
    I<&P::form_nu_l>(1, 0, "11.6.1(2)", 2, 2),
    I<&P::form_nu1>(1, 0, "6.2.3(3)", 2, 2),
    I<&P::regel_rho_w_min>(1, 0, "9.2.2(5)", 2, 2),
    D<&P::dc_dev>(1, 0, "4.4.1.3(1)P", 1.0, 1.5),
    D<&P::dc_dur_st>(1, 0, "4.4.1.2(7)", 0.0, 0.0),
    D<&P::dc_dur_add>(1, 0, "4.4.1.2(8)", 0.0, 0.0),
    D<&P::gamma_f_fat>(1, 0, "6.8.4(1)", 1.0, 1.0),
    D<&P::alpha_ct>(1, 0, "3.1.6(2)P", 1.0, 1.0),
    // line 2
    D<&P::as_min_balken>(2, 0, "9.2.1.1(1)", 0.26, 1.0),
    D<&P::rho_w_min>(2, 0, "9.2.2(5)", 0.08, 0.16),
    D<&P::cot_theta_fz>(2, 0, "6.2.4(4)", 1.0, 1.0),
    D<&P::cot_theta_fd>(2, 0, "6.2.4(4)", 1.2, 1.2),
    E<&P::k_umlagerung, 0>(2, 0, K55, 0.44, 0.64),
    E<&P::k_umlagerung, 1>(2, 0, K55, 1.25, 0.8),
    E<&P::k_umlagerung, 2>(2, 0, K55, 0.54, 0.72),
    E<&P::k_umlagerung, 3>(2, 0, K55, 1.25, 0.8),
    // line 3
    E<&P::k_umlagerung, 4>(3, 0, K55, 0.7, 0.7),
    E<&P::k_umlagerung, 5>(3, 0, K55, 0.8, 0.85),
    D<&P::nu_t>(3, 0, "6.3.2(4)", 0.6, 0.75),
    D<&P::crdc>(3, 0, "6.2.2(1)", 0.18, 0.15),
    D<&P::nu_min>(3, 0, "6.2.2(1)", 0.0525, 0.0),
    D<&P::k1_querkraft>(3, 0, "6.2.2(1)", 0.15, 0.12),
    D<&P::nu_v>(3, 0, "6.2.2(6)", 0.6, 0.75),
    D<&P::clrdc>(3, 0, "11.6.1(1)", 0.15, 0.15),
    D<&P::nu_lmin>(3, 0, "11.6.1(1)", 0.042, 0.0),
    D<&P::kl1>(3, 0, "11.6.1(1)", 0.15, 0.12),
    // line 4
    D<&P::nu_l_v>(4, 0, "11.6.1(2)", 0.5, 0.75),
    D<&P::cot_theta_min>(4, 0, "6.2.3(2)", 1.0, 0.5773503),
    D<&P::cot_theta_max>(4, 0, "6.2.3(2)", 2.5, 3.0),
    D<&P::zusatz2>(4, 0, "", 0.0, BLEIBT, WIE_DIN, V12),
    D<&P::nu1>(4, 0, "6.2.3(3)", 0.6, 0.75),
    D<&P::alpha_cw>(4, 0, "6.2.3(3)", 1.0, 1.0),
    D<&P::k_anschluss>(4, 0, "6.2.4(6)", 0.4, 0.0),
    D<&P::k1_ermuedung>(4, 0, "6.8.7(1)", 0.85, 1.0),
    D<&P::k3_riss>(4, 0, "7.3.4(3)", 3.4, 0.0),
    D<&P::k4_riss>(4, 0, "7.3.4(3)", 0.425, 1.0 / 3.6),
    // line 5: c and μ of the joints "verzahnt", "rau", "glatt", "sehr glatt"
    E<&P::fuge_c, 0>(5, 0, K625, 0.5, 2.4),
    E<&P::fuge_mu, 0>(5, 0, K625, 0.9, 1.0),
    E<&P::fuge_c, 1>(5, 0, K625, 0.4, 2.0),
    E<&P::fuge_mu, 1>(5, 0, K625, 0.7, 0.7),
    E<&P::fuge_c, 2>(5, 0, K625, 0.2, 1.4),
    E<&P::fuge_mu, 2>(5, 0, K625, 0.6, 0.6),
    E<&P::fuge_c, 3>(5, 0, K625, 0.05, 0.0),
    E<&P::fuge_mu, 3>(5, 0, K625, 0.5, 0.5),
    // line 6: c_min,dur of "---", X0, XC1 to XC4, XD1 to XD3, XS1 to XS3; Table 4.4N for
    // structural class S4, Table 4.4DE
    E<&P::c_min_dur, 0>(6, 0, K442, 0.0, 0.0),
    E<&P::c_min_dur, 1>(6, 0, K442, 1.0, 1.0),
    E<&P::c_min_dur, 2>(6, 0, K442, 1.5, 1.5, 1.0),
    E<&P::c_min_dur, 3>(6, 0, K442, 2.5, 2.5, 2.0),
    E<&P::c_min_dur, 4>(6, 0, K442, 2.5, 2.5, 2.0),
    E<&P::c_min_dur, 5>(6, 0, K442, 3.0, 3.0, 2.5),
    E<&P::c_min_dur, 6>(6, 0, K442, 3.5, 3.5, 4.0),
    E<&P::c_min_dur, 7>(6, 0, K442, 4.0, 4.0, 4.0),
    E<&P::c_min_dur, 8>(6, 0, K442, 4.5, 4.5, 4.0),
    E<&P::c_min_dur, 9>(6, 0, K442, 3.5, 3.5, 4.0),
    E<&P::c_min_dur, 10>(6, 0, K442, 4.0, 4.0, 4.0),
    E<&P::c_min_dur, 11>(6, 0, K442, 4.5, 4.5, 4.0),
    // line 7: Δc_dur,γ; DIN 1045-1, 6.3 Table 4: XD1/XS1 +1.0 cm, XD2/XS2 +0.5 cm
    E<&P::dc_dur_gamma, 0>(7, 0, K442_6, 0.0, 0.0),
    E<&P::dc_dur_gamma, 1>(7, 0, K442_6, 0.0, 0.0),
    E<&P::dc_dur_gamma, 2>(7, 0, K442_6, 0.0, 0.0),
    E<&P::dc_dur_gamma, 3>(7, 0, K442_6, 0.0, 0.0),
    E<&P::dc_dur_gamma, 4>(7, 0, K442_6, 0.0, 0.0),
    E<&P::dc_dur_gamma, 5>(7, 0, K442_6, 0.0, 0.0),
    E<&P::dc_dur_gamma, 6>(7, 0, K442_6, 0.0, 1.0),
    E<&P::dc_dur_gamma, 7>(7, 0, K442_6, 0.0, 0.5),
    E<&P::dc_dur_gamma, 8>(7, 0, K442_6, 0.0, 0.0),
    E<&P::dc_dur_gamma, 9>(7, 0, K442_6, 0.0, 1.0),
    E<&P::dc_dur_gamma, 10>(7, 0, K442_6, 0.0, 0.5),
    E<&P::dc_dur_gamma, 11>(7, 0, K442_6, 0.0, 0.0),
    // line 8
    Version_Zeile(),
    // line 9
    I<&P::form_nu1l>(9, 1, "11.6.2(1)", 2, 2),
    D<&P::nu1l>(9, 1, "11.6.2(1)", 0.5, 0.75),
    D<&P::zusatz1>(9, 1, "", 0.0, BLEIBT, WIE_DIN, V12),
    // lines 10 and 11
    I<&P::regel_as_min_stuetze>(10, 2, "9.5.2(2)", 2, 2),
    D<&P::as_min_stuetze>(10, 2, "9.5.2(2)", 0.10, 0.15),
    I<&P::regel_as_vmin_wand>(10, 2, "9.6.2(1)", 2, 2),
    D<&P::as_vmin_wand>(10, 2, "9.6.2(1)", 0.002, 0.0015),
    I<&P::wahl_lambda_c>(11, 3, "EN 1992-1-2, 3.3.3(1)", 1, 1),
    D<&P::faktor_lambda_c>(11, 3, "EN 1992-1-2, 3.3.3(1)", 0.5, 0.0),
    I<&P::stahlklasse_brand>(11, 3, "EN 1992-1-2, 3.2.3(5)", 0, 0),
    // line 12: K of the single span, end span, inner span, flat slab, cantilever
    E<&P::K, 0>(12, 4, K7422, 1.0, 1.0),
    E<&P::K, 1>(12, 4, K7422, 1.3, 0.8),
    E<&P::K, 2>(12, 4, K7422, 1.5, 0.6),
    E<&P::K, 3>(12, 4, K7422, 1.2, 0.7),
    E<&P::K, 4>(12, 4, K7422, 0.4, 2.4),
    // lines 13 and 14
    D<&P::alpha_cc>(13, 5, "3.1.6(1)P", 1.0, 0.85),
    D<&P::alpha_cc_pl>(13, 5, "12.3.1(1)", 0.8, 0.85),
    D<&P::alpha_ct_pl>(13, 5, "12.3.1(1)", 0.8, 1.0),
    D<&P::k_p>(14, 6, "12.6.3(2)", 1.5, 1.0),
    // line 15; versions 7 to 13 held two values in place of γc and γs of the serviceability
    // limit state that were never taken
    D<&P::beta1>(15, 7, "9.2.1.2(1)", 0.15, 0.25),
    D<&P::nu_l_t>(15, 7, "11.6.1(2)", 0.5, 0.75),
    D<&P::k1_stababstand>(15, 7, "8.2(2)", 1.0, 1.0),
    D<&P::beta2>(15, 7, "9.2.1.4(1)", 0.25, 0.25),
    D<&P::gamma_c_gzg>(15, 7, "2.4.2.4(2)", 1.0, 1.0, WIE_DIN, 0, 14),
    D<&P::gamma_s_gzg>(15, 7, "2.4.2.4(2)", 1.0, 1.0, WIE_DIN, 0, 14),
    D<&P::as_min_stuetze_unten>(15, 7, "9.5.2(2)", 0.002, 0.0),
    D<&P::as_min_balken_unten>(15, 7, "9.2.1.1(1)", 0.0013, 0.0),
    // line 16: γc and γs of the persistent/transient, fatigue, seismic and accidental situations;
    // Table 2.1N, DIN 1045-1, 5.3.3 Table 2
    E<&P::gamma_c, 0>(16, 7, K2424, 1.5, 1.5),
    E<&P::gamma_s, 0>(16, 7, K2424, 1.15, 1.15),
    E<&P::gamma_c, 1>(16, 7, K2424, 1.5, 1.5),
    E<&P::gamma_s, 1>(16, 7, K2424, 1.15, 1.15),
    E<&P::gamma_c, 2>(16, 7, K2424, 1.5, 1.5),
    E<&P::gamma_s, 2>(16, 7, K2424, 1.15, 1.15),
    E<&P::gamma_c, 3>(16, 7, K2424, 1.2, 1.3),
    E<&P::gamma_s, 3>(16, 7, K2424, 1.0, 1.0),
    // line 17: the further option and the base code
    I<&P::zusatz_option>(17, 7, "", 0, BLEIBT),
    I<&P::basis>(17, 7, "", 0, 0),
    // lines 18 to 24
    E<&P::fuge_nu, 0>(18, 7, K625, 0.6, 0.75),
    E<&P::fuge_nu, 1>(18, 7, K625, 0.6, 0.75),
    E<&P::fuge_nu, 2>(18, 7, K625, 0.6, 0.75),
    E<&P::fuge_nu, 3>(18, 7, K625, 0.6, 0.75),
    D<&P::alpha_lcc>(19, 7, "11.3.5(1)", 0.85, 0.75),
    D<&P::alpha_lct>(19, 7, "11.3.5(2)", 0.85, 1.0),
    I<&P::hochfest_klasse>(20, 8, "EN 1992-1-2, 6.1(5)", 1, 1),
    D<&P::k_hochfest>(20, 8, "EN 1992-1-2, 6.4.2.1(3)", 1.1, 1.0),
    D<&P::gamma_cE>(21, 9, "5.8.6(3)", 1.2, 1.5),
    D<&P::k_m>(22, 10, "EN 1992-1-2, 6.4.2.2(2)", 0.95, 1.0),
    I<&P::regel_lambda_lim>(23, 11, "5.8.3.1(1)", 2, 2),
    D<&P::lambda_lim>(23, 11, "5.8.3.1(1)", 10.78, 16.0),
    D<&P::faktor_ohne_zeile>(24, 12, "", 0.7, 0.8),
    // lines 25 and 26: EN 1992-2
    D<&P::alpha_cc_2>(25, 15, "EN 1992-2, 3.1.6(101)P", 0.85, 0.85),
    D<&P::alpha_ct_2>(25, 15, "EN 1992-2, 3.1.6(102)P", 1.0, 1.0),
    D<&P::crdc_2>(25, 15, "EN 1992-2, 6.2.2(101)", 0.18, 0.15, 0.15),
    D<&P::nu_min_2>(25, 15, "EN 1992-2, 6.2.2(101)", 0.0525, 0.0),
    D<&P::k1_2>(25, 15, "EN 1992-2, 6.2.2(101)", 0.15, 0.12, 0.12),
    D<&P::cot_theta_min_2>(25, 15, "EN 1992-2, 6.2.3(2)", 1.0, 0.5773503),
    D<&P::cot_theta_max_2>(25, 15, "EN 1992-2, 6.2.3(2)", 2.5, 3.0, 1.75),
    D<&P::alpha_cw_2>(25, 15, "EN 1992-2, 6.2.3(103)", 1.0, 1.0),
    D<&P::nu1_2>(25, 15, "EN 1992-2, 6.2.3(103)", 0.6, 0.75, 0.75),
    D<&P::k1_ermuedung_2>(25, 15, "EN 1992-2, 6.8.7(101)", 0.85, 1.0, 1.0),
    D<&P::as_min_stuetze_2>(25, 15, "EN 1992-2, 9.5.2(2)", 0.10, 0.15, 0.15),
    D<&P::as_min_stuetze_unten_2>(25, 15, "EN 1992-2, 9.5.2(2)", 0.002, 0.0, 0.003),
    I<&P::regel_as_min_stuetze_2>(26, 15, "EN 1992-2, 9.5.2(2)", 2, 2),
    I<&P::form_nu_min_2>(26, 15, "EN 1992-2, 6.2.2(101)", 2, 2),
    I<&P::form_nu1_2>(26, 15, "EN 1992-2, 6.2.3(103)", 2, 2, 1),
    // line 27: EN 1992-2, 7.2(102) k1, 7.2(3) k2 to k5
    E<&P::k_72_2, 0>(27, 16, "EN 1992-2, 7.2(102)", 0.6, BLEIBT),
    E<&P::k_72_2, 1>(27, 16, "EN 1992-2, 7.2(3)", 0.45, BLEIBT, WIE_DIN, BREIT),
    E<&P::k_72_2, 2>(27, 16, "EN 1992-2, 7.2(3)", 0.8, BLEIBT, WIE_DIN, BREIT),
    E<&P::k_72_2, 3>(27, 16, "EN 1992-2, 7.2(3)", 1.0, BLEIBT, WIE_DIN, BREIT),
    E<&P::k_72_2, 4>(27, 16, "EN 1992-2, 7.2(3)", 0.65, BLEIBT),
    // line 28: γc and γs of bridges by situation
    E<&P::gamma_c_bruecke, 0>(28, 17, K2424_2, 1.5, 1.5),
    E<&P::gamma_s_bruecke, 0>(28, 17, K2424_2, 1.15, 1.15),
    E<&P::gamma_c_bruecke, 1>(28, 17, K2424_2, 1.5, 1.5),
    E<&P::gamma_s_bruecke, 1>(28, 17, K2424_2, 1.15, 1.15),
    E<&P::gamma_c_bruecke, 2>(28, 17, K2424_2, 1.5, 1.5),
    E<&P::gamma_s_bruecke, 2>(28, 17, K2424_2, 1.15, 1.15),
    E<&P::gamma_c_bruecke, 3>(28, 17, K2424_2, 1.2, 1.3),
    E<&P::gamma_s_bruecke, 3>(28, 17, K2424_2, 1.0, 1.0),
    // line 29: r_sup and r_inf of pre-tensioning or unbonded tendons, of post-tensioning
    D<&P::r_sup_vor>(29, 17, "5.10.9(1)P", 1.05, BLEIBT),
    D<&P::r_inf_vor>(29, 17, "5.10.9(1)P", 0.95, BLEIBT),
    D<&P::r_sup_nach>(29, 17, "5.10.9(1)P", 1.10, BLEIBT),
    D<&P::r_inf_nach>(29, 17, "5.10.9(1)P", 0.90, BLEIBT),
    // line 30
    D<&P::theta0_nenner>(30, 18, "5.2(6)", 200.0, 200.0),
};

}  // namespace

std::span<const NadEc2Feld> Get_Nad_Ec2_Felder() { return Felder; }

double Get_Nad_Ec2_Feld_Wert(const NadEc2& p, const NadEc2Feld& f) {
  NadEc2& q = const_cast<NadEc2&>(p);  // the accessors only locate the field
  if (f.d) return *f.d(q);
  if (f.i) return *f.i(q);
  return 0.0;
}

void Set_Nad_Ec2_Feld_Wert(NadEc2& p, const NadEc2Feld& f, double wert) {
  if (f.d) *f.d(p) = wert;
  if (f.i) *f.i(p) = static_cast<int>(wert);
}
