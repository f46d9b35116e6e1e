// The lower groups of the EN 1992-1-1 options page (see stb_bemop_ec2_gruppen.h): which product
// shows which group, the page's lower set of ec_* fields and texts for the groups both pages share
// (stb_bemop_untere_gruppen.h), and the slenderness rows of the deflection check (EN 1992-1-1,
// 7.4.2).
#include "text/cp850.h"
#include "bemop/stb_bemop_beschriftung.h"
#include "options/stb_bemop_ec2_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "options/stb_bemop_untere_gruppen.h"
#include "standards/standard_codes.h"
#include "ui/view_area.h"

namespace {

using S = StbBemopSeite;

constexpr const char* WIDERSTAENDE[] = {"R 30 ", "R 60 ", "R 90 ", "R 120", "R 180", "R 240"};
ChoiceEntry Widerstand_Auswahl[std::size(WIDERSTAENDE)];

}  // namespace

constinit const StbBemopUntererSatz STB_UNTERER_SATZ_EC = {
    .brandbemessung = &S::ec_brandbemessung,
    .brand_profil = &S::ec_brand_profil,
    .brand_genauigkeit = &S::ec_brand_genauigkeit,
    .brand_oben = &S::ec_brand_oben,
    .brand_unten = &S::ec_brand_unten,
    .brand_links = &S::ec_brand_links,
    .brand_rechts = &S::ec_brand_rechts,
    .brand_leitfaehigkeit = &S::ec_brand_leitfaehigkeit,
    .brand_zuschlag = &S::ec_brand_zuschlag,
    .brand_stahlart = &S::ec_brand_stahlart,
    .brand_iso_randzone = &S::ec_brand_iso_randzone,
    .brand_abminderung = &S::ec_brand_abminderung,
    .brand_widerstand = &S::ec_brand_widerstand,
    .brand_dauer = &S::ec_brand_dauer,
    .brand_feuchte = &S::ec_brand_feuchte,
    .brand_rohdichte = &S::ec_brand_rohdichte,
    .brand_theta_c = &S::ec_brand_theta_c,
    .brand_theta_s = &S::ec_brand_theta_s,
    .brand_theta_so = &S::ec_brand_theta_so,
    .brand_az = &S::ec_brand_az,
    .brand_azo = &S::ec_brand_azo,
    .brand_zonen = &S::ec_brand_zonen,
    .brand_theta_krit = &S::ec_brand_theta_krit,
    .brand_az_iso = &S::ec_brand_az_iso,
    .brand_knicklaenge = &S::ec_l0fi,
    .widerstaende = WIDERSTAENDE,
    .widerstand_auswahl = Widerstand_Auswahl,
    .knicklaenge_label = STB_WORT_ERSATZLAENGE_BRAND_EC,
    .knicklaenge_index = STB_INDEX_ERSATZLAENGE_BRAND_EC,
    .rissnachweis = &S::ec_rissnachweis,
    .rissverfahren = &S::ec_rissverfahren,
    .rissbreite_dauer = &S::ec_rissbreite_dauer,
    .verbund = &S::ec_verbund,
    .rissbreite_last = &S::ec_rissbreite_last,
    .mindestbew_zwang = &S::ec_mindestbew_zwang,
    .erstriss_zwang = &S::ec_erstriss_zwang,
    .induzierung = &S::ec_induzierung,
    .mindestzug = &S::ec_mindestzug,
    .langsam_erhaertend = &S::ec_langsam_erhaertend,
    .ds_1 = &S::ec_ds_1,
    .ds_2 = &S::ec_ds_2,
    .ds_3 = &S::ec_ds_3,
    .ds_4 = &S::ec_ds_4,
    .wk = &S::ec_wk,
    .wk_2 = &S::ec_wk_2,
    .kzt0 = &S::ec_kzt0,
    .kzt = &S::ec_kzt,
    .rissverfahren_texte = {"EC 2, 7.3.2 + 3", "EC 2, 7.3.2 + 4"},
    .wk_hinweis = {"wk < 0.30 mm: häufige oder seltene BemSit"_cp, "wk ≥ 0.30 mm: quasi-ständige BemSit"_cp},
    .verbund_hinweis = {"Verbundeigenschaften der Bewehrung", "=gut: Betonrippenstahl"},
    .mindestbew_label = "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)",
    .ermuedung = &S::ec_ermuedung,
    .dsigma_rsk = &S::ec_dsigma_rsk,
    .dsigma_rskv = &S::ec_dsigma_rskv,
    .t0 = &S::ec_t0,
    .bezogen_hinweis = "Längsbewehrung"_cp,
    .spannungsnachweis = &S::ec_spannungsnachweis,
    .beton_pos = &S::ec_beton_pos,
    .stahl_pos = &S::ec_stahl_pos,
    .spannung_vorgabe = &S::ec_spannung_vorgabe,
    .fck = &S::ec_fck,
    .fyk = &S::ec_fyk,
    .faktor_sigma_c = &S::ec_faktor_sigma_c,
    .faktor_sigma_s = &S::ec_faktor_sigma_s,
    .zul_sigma_c = &S::ec_zul_sigma_c,
    .zul_sigma_s = &S::ec_zul_sigma_s,
    .verformung = &S::ec_verformung,
    .verkehrslast_anteil = &S::ec_verkehrslast_anteil,
    .verkehrslast_grenze_1 = &S::ec_verkehrslast_grenze_1,
    .verkehrslast_grenze_2 = &S::ec_verkehrslast_grenze_2,
};

int Draw_EC2_Brandbemessung(const StbSeite& s, int y) {
  // The wall's fire protection by the tabulated data of EN 1992-1-2, 5.4.2 (Table 5.4, walls
  // exposed on one side): the box of the twin of the DIN page's group.
  if (s.g.p == 56) {
    s.Band(y);
    s.Box(s.x0 + 20, y, STB_WORT_BRANDSCHUTZ_WAND_EC,
          &seite.ec_querschnittsausnutzung, true, s.stil.font_titel);
    return y + 25;
  }
  return Draw_Stb_Brandbemessung(s, y, STB_UNTERER_SATZ_EC);
}

int Draw_EC2_Rissnachweis(const StbSeite& s, int y) { return Draw_Stb_Rissnachweis(s, y, STB_UNTERER_SATZ_EC); }

int Draw_EC2_Ermuedung(const StbSeite& s, int y) {
  const int p = s.pr.p;
  if (p == 56 || p == 58 || p == 84 || p == 94) seite.ec_ermuedung = 0;
  if (!s.pr.ermuedung) return y;
  return Draw_Stb_Ermuedung(s, y, STB_UNTERER_SATZ_EC, s.pr.titel_norm == STB_NORM_EN1992_2, p != 220);
}

int Draw_EC2_Spannungen(const StbSeite& s, int y) { return Draw_Stb_Spannungen(s, y, STB_UNTERER_SATZ_EC); }

int Draw_EC2_Verformung(const StbSeite& s, int y) {
  const int x0 = s.x0, p = s.pr.p;
  if (p == 58) {
    s.Band(y);
    s.Box(x0 + 20, y,
          "Nachweis der Biegeschlankheit (Treppenlauf) / charakt. Durchbiegungen (Podestplatte)", &seite.ec_verformung,
          true, s.stil.font_titel);
    return y + 25;
  }
  if (p != 32) {
    seite.ec_verformung = 0;
    return y;
  }
  bool offen = false;
  int z = Draw_Stb_Verformung_Heft240(s, y, STB_UNTERER_SATZ_EC, &offen);
  if (!offen) return z;
  z += 25;
  s.Titeltext(x0, z, "nach EC 2, 7.4.2");
  z += 21;
  s.Text(x0, z, STB_WORT_BIEGESCHLANKHEIT);
  z += 21;
  s.Indextext(x0 + 20, z, "l    /d ≤"_cp, "l", "eff");
  static ChoiceEntry art_auswahl[3];
  art_auswahl[0] = {s.stil.farbe_text, " Gl. 7.16 "};
  art_auswahl[1] = {s.stil.farbe_text, "Trennwände"_cp};
  art_auswahl[2] = {s.stil.farbe_text, "   λd     "_cp};
  s.Auswahl(x0 + 120, z, art_auswahl, 8, 3, &seite.ec_schlankheit_art);
  z += 21;
  if (seite.ec_schlankheit_art == 2) {
    s.Indextext(x0 + 20, z, "λ   ="_cp, "λ"_cp, "d");
    s.Zahl(x0 + 120, z, &seite.ec_schlankheit_grenze, "%5.2f");
  } else {
    s.Text(x0 + 20, z, "K =");
    s.Zahl(x0 + 120, z, &seite.ec_schlankheit_k, "%5.2f");
    Stb_Index_Notiz_2(s, z, "K = 0: Beiwert zur Ber. des stat. Systems", "wird vom Programm ermittelt");
  }
  return z + 25;
}
