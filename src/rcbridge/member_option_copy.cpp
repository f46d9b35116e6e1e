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
  p.Setzen(BEMOPT_SCHUBBEMESSUNG, I(s.schub));        // shear design
  p.Setzen(BEMOPT_RISSNACHWEIS, I(s.riss));         // crack-width check
  p.Setzen(BEMOPT_ERMUEDUNG, I(s.ermuedung));    // fatigue check
  p.Setzen(BEMOPT_SPANNUNGSNACHWEIS, I(s.spannung));     // stress check
  p.Setzen(BEMOPT_BETON_POS, I(s.beton));        // list positions of concrete, steel and stirrup steel
  p.Setzen(BEMOPT_STAHL_POS, I(s.stahl));
  p.Setzen(BEMOPT_BUEGEL_POS, I(s.buegel));
  // Minimum reinforcement; plain concrete marks it as not given (-1.1).
  p.Setzen(BEMOPT_MINDESTBEW, Encode_Option_Ausser(s.unbewehrt, s.mindestbew));
  p.Setzen(BEMOPT_EXPOSITIONSKLASSE, -1.1f);             // exposure class: not used by the newer standards
  p.Setzen(BEMOPT_RISS_OPTION, I(s.riss_option));
  p.Setzen(BEMOPT_ROHDICHTE, F(s.rohdichte));
  p.Setzen(BEMOPT_DSIGMA_RSK, F(s.dsigma_rsk));   // fatigue: stress range of the longitudinal steel
  p.Setzen(BEMOPT_ZUL_SIGMA_C, F(s.zul_sigma_c));  // stress check: permitted concrete and steel stress
  p.Setzen(BEMOPT_ZUL_SIGMA_S, F(s.zul_sigma_s));
  p.Setzen(BEMOPT_WK, F(s.wk));           // crack width (mm)
  for (int i = 0; i < 4; ++i) p.Setzen(BEMOPT_DS_1 + i, F(s.ds[i]));  // bar diameters (mm)
  // Free concrete: fck, α, εc2, εc2u, n, then Ecm (106) and fctm (216).
  p.Setzen(BEMOPT_FCK, F(s.fck));
  p.Setzen(BEMOPT_ALPHA, F(s.alpha));
  p.Setzen(BEMOPT_EPS_C2, F(s.eps_c2));
  p.Setzen(BEMOPT_EPS_C2U, F(s.eps_c2u));
  p.Setzen(BEMOPT_N, F(s.n));
  p.Setzen(BEMOPT_ECM, F(s.ecm));
  p.Setzen(BEMOPT_FCTM, F(s.fctm));
  // Free steels: fyk, ftk, εsu, Es of the first and the second steel.
  p.Setzen(BEMOPT_FYK, F(s.fyk));
  p.Setzen(BEMOPT_FTK, F(s.ftk));
  p.Setzen(BEMOPT_EPS_SU, F(s.eps_su));
  p.Setzen(BEMOPT_ES, F(s.es));
  p.Setzen(BEMOPT_STAHL2_FYK, F(s.fyk2));
  p.Setzen(BEMOPT_STAHL2_FTK, F(s.ftk2));
  p.Setzen(BEMOPT_STAHL2_EPS_SU, F(s.eps_su2));
  p.Setzen(BEMOPT_STAHL2_ES, F(s.es2));
  p.Setzen(BEMOPT_ERSTRISS_ZWANG, I(s.erstriss_zwang));
  p.Setzen(BEMOPT_KZT, F(s.kzt));
  p.Setzen(BEMOPT_KZT0, F(s.kzt0));
  p.Setzen(BEMOPT_SCHUB_OPTION, I(s.schub_option));
  p.Setzen(BEMOPT_SCHUBBEW_VERMEIDEN, I(s.schubbew_vermeiden));
  p.Setzen(BEMOPT_TORSION_WANDDICKE, F(s.torsion_wanddicke));
  p.Setzen(BEMOPT_WIRKSAMKEIT, F(s.wirksamkeit));
  p.Setzen(BEMOPT_BUEGELWINKEL, F(s.buegelwinkel));
  p.Setzen(BEMOPT_RISSBREITE_LAST, I(s.rissbreite_last));
  p.Setzen(BEMOPT_BRAND_OPTION, I(s.brand_option));  // tabulated fire design
  p.Setzen(BEMOPT_VERBUND, I(s.verbund));
  p.Setzen(BEMOPT_RISSBREITE_DAUER, I(s.rissbreite_dauer));
  p.Setzen(BEMOPT_KRIECHEN, I(s.kriechen));      // creep coefficient and shrinkage given directly
  p.Setzen(BEMOPT_PHI, F(s.phi));
  p.Setzen(BEMOPT_EPS_CS, F(s.eps_cs));
  p.Setzen(BEMOPT_FUGENBREITE, F(s.fugenbreite));
  p.Setzen(BEMOPT_C_VD, F(s.c_vd));
  p.Setzen(BEMOPT_STREBENWINKEL, Encode_Strebenwinkel(s.strebenwinkel_art, s.strebenwinkel));
  p.Setzen(BEMOPT_DSIGMA_RSKV, F(s.dsigma_rskv));
}

// DIN 1045 (7.88): its own indices (see the key table).
void Kopieren_Din88(float* w, const StbBemop& o) {
  const auto I = [](int v) { return Encode_Option_Int(v); };
  w[BEMOPT_D88_SCHUBBEMESSUNG] = I(o.d88_schubbemessung);
  w[BEMOPT_D88_RISSNACHWEIS] = I(o.d88_rissnachweis);
  w[BEMOPT_D88_SCHWINGBREITE] = I(o.d88_schwingbreite);
  w[BEMOPT_D88_BETON_POS] = I(o.d88_beton_pos);
  w[BEMOPT_D88_STAHL_POS] = I(o.d88_stahl_pos);
  w[BEMOPT_D88_SCHUBDECKUNG] = I(o.d88_schubdeckung);
  w[BEMOPT_D88_SCHUBBEREICH] = I(o.d88_schubbereich);
  w[BEMOPT_D88_GESTAFFELT] = I(o.d88_gestaffelt);
  w[BEMOPT_D88_PLATTENSTREIFEN] = I(o.d88_plattenstreifen);
  w[BEMOPT_D88_FERTIGTEIL] = I(o.d88_fertigteil);
  w[BEMOPT_D88_MINDESTBEW] = I(o.d88_mindestbew);
  w[BEMOPT_D88_UMWELTBEDINGUNG] = I(o.d88_umweltbedingung);
  w[BEMOPT_D88_RISS_OPTION] = I(o.d88_riss_option);
  w[BEMOPT_D88_DS_1] = static_cast<float>(o.d88_ds_1);
  w[BEMOPT_D88_DS_2] = static_cast<float>(o.d88_ds_2);
  w[BEMOPT_D88_DS_3] = static_cast<float>(o.d88_ds_3);
  w[BEMOPT_D88_DS_4] = static_cast<float>(o.d88_ds_4);
  w[BEMOPT_D88_WK] = static_cast<float>(o.d88_wk);
  w[BEMOPT_D88_SCHWINGBREITE_WERT] = static_cast<float>(o.d88_schwingbreite_wert);
  w[BEMOPT_D88_ERSTRISS_ZWANG] = I(o.d88_erstriss_zwang);
  w[BEMOPT_D88_KZT] = static_cast<float>(o.d88_kzt);
  w[BEMOPT_D88_RISSBREITE_LAST] = I(o.d88_rissbreite_last);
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
    setzen(BEMOPT_SCHALTER_RISSNACHWEIS, s.riss);
    setzen(BEMOPT_SCHALTER_ERMUEDUNG, s.ermuedung);
    setzen(BEMOPT_SCHALTER_SPANNUNGSNACHWEIS, s.spannung);
    // List positions of concrete, steel and link steel, and the shear design switch.
    setzen(BEMOPT_SCHALTER_BETON_POS, s.beton);
    setzen(BEMOPT_SCHALTER_STAHL_POS, s.stahl);
    setzen(BEMOPT_SCHALTER_BUEGEL_POS, s.buegel);
    setzen(BEMOPT_SCHALTER_SCHUBBEMESSUNG, s.schub);
    setzen(BEMOPT_SCHALTER_BRAND_OPTION, s.brand_option);  // the fire design of the member
  }
  return 0;
}
