// Copy of a member's design options into the option buffers (see member_option_copy.h).
#include "rcbridge/member_option_copy.h"

#include "standards/norm_codes.h"
#include "standards/option_buffers.h"

namespace {

// Writes the value of a DIN 1045-1 option index into the slot of the norm code's layout.
class Puffer {
 public:
  Puffer(float* werte, int norm_code) : werte_(werte), code_(norm_code) {}

  void Setzen(int key, float wert) const {
    const int i = Index(key);
    if (i >= 0 && i < BEMOPT_WERTE_ANZAHL) werte_[i] = wert;
  }

 private:
  int Index(int key) const {
    if (Is_Din1045_1_Stb_Norm(code_)) return key;
    for (const OptionSchluessel& s : Get_Bemessungsoption_Wert_Schluessel())
      if (s.key == key) return code_ == STB_NORM_DIN1045_1988 ? s.din1045 : s.eurocode;
    return -1;
  }
  float* werte_;
  int code_;
};

// The options of one standard's set of fields (DIN 1045-1 / DIN-Fachbericht or Eurocode).
struct Satz {
  int schub, riss, ermuedung, spannung, beton, stahl, buegel, mindestbew, unbewehrt;
  int riss_option, erstriss_zwang, rissbreite_last, verbund, rissbreite_dauer, kriechen;
  int schub_option, schubbew_vermeiden, brand_option, strebenwinkel_art;
  double rohdichte, fck, alpha, eps_c2, eps_c2u, n, ecm, fctm;
  double fyk, ftk, eps_su, es, fyk2, ftk2, eps_su2, es2;
  double dsigma_rsk, dsigma_rskv, zul_sigma_c, zul_sigma_s, wk, kzt, kzt0;
  double ds[4];
  double buegelwinkel, fugenbreite, torsion_wanddicke, wirksamkeit, c_vd, strebenwinkel;
  double phi, eps_cs;
};

Satz Din_Satz(const StbBemop& o) {
  return {o.din_schubbemessung, o.din_rissnachweis, o.din_ermuedung, o.din_spannungsnachweis,
          o.din_beton_pos, o.din_stahl_pos, o.din_buegel_pos, o.din_mindestbew, o.din_unbewehrt,
          o.din_riss_option, o.din_erstriss_zwang, o.din_rissbreite_last, o.din_verbund,
          o.din_rissbreite_dauer, o.din_kriechen, o.din_schub_option, o.din_schubbew_vermeiden,
          o.din_brand_option, o.din_strebenwinkel_art,
          o.din_rohdichte, o.din_fck, o.din_alpha, o.din_eps_c2, o.din_eps_c2u, o.din_n,
          o.din_ecm, o.din_fctm,
          o.din_fyk, o.din_ftk, o.din_eps_su, o.din_es, o.din_stahl2_fyk, o.din_stahl2_ftk,
          o.din_stahl2_eps_su, o.din_stahl2_es,
          o.din_dsigma_rsk, o.din_dsigma_rskv, o.din_zul_sigma_c, o.din_zul_sigma_s, o.din_wk,
          o.din_kzt, o.din_kzt0,
          {o.din_ds_1, o.din_ds_2, o.din_ds_3, o.din_ds_4},
          o.din_buegelwinkel, o.din_fugenbreite, o.din_torsion_wanddicke, o.din_wirksamkeit,
          o.din_c_vd, o.din_strebenwinkel, o.din_phi, o.din_eps_cs};
}

Satz Ec_Satz(const StbBemop& o) {
  return {o.ec_schubbemessung, o.ec_rissnachweis, o.ec_ermuedung, o.ec_spannungsnachweis,
          o.ec_beton_pos, o.ec_stahl_pos, o.ec_buegel_pos, o.ec_mindestbew, o.ec_unbewehrt,
          o.din_riss_option /* one crack option for both sets */, o.ec_erstriss_zwang, o.ec_rissbreite_last, o.ec_verbund,
          o.ec_rissbreite_dauer, o.ec_kriechen, o.ec_schub_option, o.ec_schubbew_vermeiden,
          o.ec_brand_option, o.ec_strebenwinkel_art,
          o.ec_rohdichte, o.ec_fck, o.ec_alpha, o.ec_eps_c2, o.ec_eps_c2u, o.ec_n, o.ec_ecm,
          o.ec_fctm,
          o.ec_fyk, o.ec_ftk, o.ec_eps_su, o.ec_es, o.ec_stahl2_fyk, o.ec_stahl2_ftk,
          o.ec_stahl2_eps_su, o.ec_stahl2_es,
          o.ec_dsigma_rsk, o.ec_dsigma_rskv, o.ec_zul_sigma_c, o.ec_zul_sigma_s, o.ec_wk,
          o.ec_kzt, o.ec_kzt0,
          {o.ec_ds_1, o.ec_ds_2, o.ec_ds_3, o.ec_ds_4},
          o.ec_buegelwinkel, o.ec_fugenbreite, o.ec_torsion_wanddicke, o.ec_wirksamkeit,
          o.ec_c_vd, o.ec_strebenwinkel, o.ec_phi, o.ec_eps_cs};
}

// The DIN 1045-1 keys of the options (see option_buffers.h for the encodings).
void Kopieren(const Puffer& p, const Satz& s) {
  const auto I = [](int v) { return Encode_Option_Int(v); };
  const auto F = [](double v) { return static_cast<float>(v); };
  p.Setzen(20, I(s.schub));        // shear design
  p.Setzen(21, I(s.riss));         // crack-width check
  p.Setzen(22, I(s.ermuedung));    // fatigue check
  p.Setzen(23, I(s.spannung));     // stress check
  p.Setzen(35, I(s.beton));        // list positions of concrete, steel and stirrup steel
  p.Setzen(36, I(s.stahl));
  p.Setzen(37, I(s.buegel));
  // Minimum reinforcement; plain concrete marks it as not given (-1.1).
  p.Setzen(38, Encode_Option_Ausser(s.unbewehrt, s.mindestbew));
  p.Setzen(39, -1.1f);             // exposure class: not used by the newer standards
  p.Setzen(40, I(s.riss_option));
  p.Setzen(55, F(s.rohdichte));
  p.Setzen(56, F(s.dsigma_rsk));   // fatigue: stress range of the longitudinal steel
  p.Setzen(57, F(s.zul_sigma_c));  // stress check: permitted concrete and steel stress
  p.Setzen(58, F(s.zul_sigma_s));
  p.Setzen(59, F(s.wk));           // crack width (mm)
  for (int i = 0; i < 4; ++i) p.Setzen(60 + i, F(s.ds[i]));  // bar diameters (mm)
  // Free concrete: fck, α, εc2, εc2u, n, then Ecm (106) and fctm (216).
  p.Setzen(86, F(s.fck));
  p.Setzen(87, F(s.alpha));
  p.Setzen(88, F(s.eps_c2));
  p.Setzen(89, F(s.eps_c2u));
  p.Setzen(90, F(s.n));
  p.Setzen(106, F(s.ecm));
  p.Setzen(216, F(s.fctm));
  // Free steels: fyk, ftk, εsu, Es of the first and the second steel.
  p.Setzen(91, F(s.fyk));
  p.Setzen(92, F(s.ftk));
  p.Setzen(93, F(s.eps_su));
  p.Setzen(94, F(s.es));
  p.Setzen(95, F(s.fyk2));
  p.Setzen(96, F(s.ftk2));
  p.Setzen(97, F(s.eps_su2));
  p.Setzen(98, F(s.es2));
  p.Setzen(100, I(s.erstriss_zwang));
  p.Setzen(103, F(s.kzt));
  p.Setzen(178, F(s.kzt0));
  p.Setzen(104, I(s.schub_option));
  p.Setzen(107, I(s.schubbew_vermeiden));
  p.Setzen(113, F(s.torsion_wanddicke));
  p.Setzen(114, F(s.wirksamkeit));
  p.Setzen(115, F(s.buegelwinkel));
  p.Setzen(117, I(s.rissbreite_last));
  p.Setzen(118, I(s.brand_option));  // tabulated fire design
  p.Setzen(138, I(s.verbund));
  p.Setzen(150, I(s.rissbreite_dauer));
  p.Setzen(148, I(s.kriechen));      // creep coefficient and shrinkage given directly
  p.Setzen(212, F(s.phi));
  p.Setzen(213, F(s.eps_cs));
  p.Setzen(199, F(s.fugenbreite));
  p.Setzen(203, F(s.c_vd));
  p.Setzen(209, Encode_Option_Wenn(s.strebenwinkel_art, s.strebenwinkel));
  p.Setzen(210, F(s.dsigma_rskv));
}

// DIN 1045 (7.88): its own indices (see the key table).
void Kopieren_Din88(float* w, const StbBemop& o) {
  const auto I = [](int v) { return Encode_Option_Int(v); };
  w[17] = I(o.d88_schubbemessung);
  w[18] = I(o.d88_rissnachweis);
  w[19] = I(o.d88_schwingbreite);
  w[25] = I(o.d88_beton_pos);
  w[26] = I(o.d88_stahl_pos);
  w[27] = I(o.d88_schubdeckung);
  w[28] = I(o.d88_schubbereich);
  w[29] = I(o.d88_gestaffelt);
  w[30] = I(o.d88_plattenstreifen);
  w[31] = I(o.d88_fertigteil);
  w[32] = I(o.d88_mindestbew);
  w[33] = I(o.d88_umweltbedingung);
  w[34] = I(o.d88_riss_option);
  w[49] = static_cast<float>(o.d88_ds_1);
  w[50] = static_cast<float>(o.d88_ds_2);
  w[51] = static_cast<float>(o.d88_ds_3);
  w[52] = static_cast<float>(o.d88_ds_4);
  w[53] = static_cast<float>(o.d88_wk);
  w[54] = static_cast<float>(o.d88_schwingbreite_wert);
  w[99] = I(o.d88_erstriss_zwang);
  w[102] = static_cast<float>(o.d88_kzt);
  w[116] = I(o.d88_rissbreite_last);
}

}  // namespace

int Copy_Bemessungsparameter_Stab(float* werte, const StbBemop* op, int norm_code) {
  if (werte == nullptr || op == nullptr) return 1;
  switch (norm_code) {
    case STB_NORM_DIN1045_1988:
      Kopieren_Din88(werte, *op);
      break;
    case STB_NORM_DIN1045_1:
    case STB_NORM_DIN_FB102:
      Kopieren(Puffer(werte, norm_code), Din_Satz(*op));
      break;
    case STB_NORM_EN1992_1_1:
    case STB_NORM_EN1992_2:
      Kopieren(Puffer(werte, norm_code), Ec_Satz(*op));
      break;
    default:
      break;
  }
  return 0;
}

int Copy_Bemessungsparameter_Position(int* schalter, float* werte, const StbBemop* op,
                                      int norm_code) {
  if (schalter == nullptr || werte == nullptr || op == nullptr) return 1;
  // The position variant reads the values from the same float slots; its switches (crack 31,
  // fatigue 32, stress 33, fire 84, the shear design 30) and the list positions of its grades (concrete
  // 27, steel 28, link steel 29) stand in the int part at the indices of the switch look-up.
  Copy_Bemessungsparameter_Stab(werte, op, norm_code);
  const bool ec = Is_Eurocode_Stb_Norm(norm_code);
  if (Is_Din1045_1_Stb_Norm(norm_code) || ec) {
    const Satz s = ec ? Ec_Satz(*op) : Din_Satz(*op);
    const auto setzen = [&](int key, int wert) {
      int i = key;
      if (ec) {
        i = -1;
        for (const OptionSchluessel& k : Get_Bemessungsoption_Schalter_Schluessel())
          if (k.key == key) i = k.eurocode;
      }
      if (i >= 0 && i < BEMOPT_SCHALTER_ANZAHL) schalter[i] = wert;
    };
    setzen(31, s.riss);
    setzen(32, s.ermuedung);
    setzen(33, s.spannung);
    // List positions of concrete, steel and link steel, and the shear design switch.
    setzen(27, s.beton);
    setzen(28, s.stahl);
    setzen(29, s.buegel);
    setzen(30, s.schub);
    setzen(84, s.brand_option);  // the fire design of the member
  }
  return 0;
}
