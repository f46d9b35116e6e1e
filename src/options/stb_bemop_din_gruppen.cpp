// The lower groups of the DIN 1045-1 options page (see stb_bemop_din_gruppen.h): which product
// shows which group, the page's lower set of din_* fields and texts for the groups both pages
// share (stb_bemop_untere_gruppen.h), the wall's fire protection after DIN 4102-4 (permissible
// utilisation α1, the adaptation factor α* of its table 35, the reduction factor of the design
// values), the slenderness rows of the deflection check (DIN 1045-1, 11.3.2) and the page's end.
#include "bemop/stb_bemop_beschriftung.h"
#include "options/stb_bemop_din_gruppen.h"

#include <iterator>
#include <string>

#include "text/cp850.h"
#include "bemop/bemop_settings.h"
#include "options/stb_bemop_seite.h"
#include "options/stb_bemop_untere_gruppen.h"
#include "ui/view_area.h"

namespace {

using S = StbBemopSeite;

constexpr const char* WIDERSTAENDE[] = {"F 30 ", "F 60 ", "F 90 ", "F 120", "F 180"};
ChoiceEntry Widerstand_Auswahl[std::size(WIDERSTAENDE)];

// The wall's fire protection after DIN 4102-4: the box, and while it is set the three factors.
int Brandschutz_Wand(const StbSeite& s, int y) {
  const int x0 = s.x0;
  s.Band(y);
  s.Box(x0 + 20, y, STB_WORT_BRANDSCHUTZ_WAND_DIN, &seite.din_querschnittsausnutzung, true,
        s.stil.font_titel);
  if (!seite.din_querschnittsausnutzung) return y + 25;
  static constexpr char ALPHA[] = {cp850::Alpha_Text, '\0'};
  static constexpr char ALPHA_STERN[] = {cp850::Alpha_Text, '*', '\0'};
  int r = y + 25;
  std::string ausnutzung = "zulässige Ausnutzung "_cp;
  ausnutzung += ALPHA;
  s.Indextext(x0 + 20, r, ausnutzung.c_str(), ausnutzung.c_str(), "1");
  s.Zahl(x0 + 194, r, &seite.din_brand_alpha, "%5.2f");
  r += 21;
  s.Text(x0 + 20, r, (std::string("Anpassungsfaktor ") + ALPHA_STERN).c_str());
  s.Zahl(x0 + 194, r, &seite.din_brand_alpha_stern, "%5.2f");
  s.Text(x0 + 250, r, "zur Anwendung von Tabelle 35");
  r += 21;
  s.Indextext(x0 + 20, r, "Abminderungsfaktor f", "Abminderungsfaktor f", "Ed");
  s.Zahl(x0 + 194, r, &seite.din_eta_fi, "%5.3f");
  s.Text(x0 + 250, r, "der Bemessungsgrößen"_cp);
  return r + 33;
}

}  // namespace

constinit const StbBemopUntererSatz STB_UNTERER_SATZ_DIN = {
    .brandbemessung = &S::din_brandbemessung,
    .brand_profil = &S::din_brand_profil,
    .brand_genauigkeit = &S::din_brand_genauigkeit,
    .brand_oben = &S::din_brand_oben,
    .brand_unten = &S::din_brand_unten,
    .brand_links = &S::din_brand_links,
    .brand_rechts = &S::din_brand_rechts,
    .brand_leitfaehigkeit = &S::din_brand_leitfaehigkeit,
    .brand_zuschlag = &S::din_brand_zuschlag,
    .brand_stahlart = &S::din_brand_stahlart,
    .brand_iso_randzone = &S::din_brand_iso_randzone,
    .brand_abminderung = &S::din_brand_abminderung,
    .brand_widerstand = &S::din_brand_widerstand,
    .brand_dauer = &S::din_brand_dauer,
    .brand_feuchte = &S::din_brand_feuchte,
    .brand_rohdichte = &S::din_brand_rohdichte,
    .brand_theta_c = &S::din_brand_theta_c,
    .brand_theta_s = &S::din_brand_theta_s,
    .brand_theta_so = &S::din_brand_theta_so,
    .brand_az = &S::din_brand_az,
    .brand_azo = &S::din_brand_azo,
    .brand_zonen = &S::din_brand_zonen,
    .brand_theta_krit = &S::din_brand_theta_krit,
    .brand_az_iso = &S::din_brand_az_iso,
    .brand_knicklaenge = &S::din_lcolfi,
    .widerstaende = WIDERSTAENDE,
    .widerstand_auswahl = Widerstand_Auswahl,
    .knicklaenge_label = STB_WORT_STUETZENLAENGE_BRAND_DIN,
    .knicklaenge_index = STB_INDEX_STUETZENLAENGE_BRAND_DIN,
    .rissnachweis = &S::din_rissnachweis,
    .rissverfahren = &S::din_rissverfahren,
    .rissbreite_dauer = &S::din_rissbreite_dauer,
    .verbund = &S::din_verbund,
    .rissbreite_last = &S::din_rissbreite_last,
    .mindestbew_zwang = &S::din_mindestbew_zwang,
    .erstriss_zwang = &S::din_erstriss_zwang,
    .induzierung = &S::din_induzierung,
    .mindestzug = &S::din_mindestzug,
    .langsam_erhaertend = &S::din_langsam_erhaertend,
    .ds_1 = &S::din_ds_1,
    .ds_2 = &S::din_ds_2,
    .ds_3 = &S::din_ds_3,
    .ds_4 = &S::din_ds_4,
    .wk = &S::din_wk,
    .wk_2 = &S::din_wk_2,
    .kzt0 = &S::din_kzt0,
    .kzt = &S::din_kzt,
    .rissverfahren_texte = {"DIN, 11.2.2 + 3", "DIN, 11.2.2 + 4"},
    .wk_hinweis = {"wk < 0.30 mm: häufige oder seltene Ewk"_cp, "wk ≥ 0.30 mm: quasi-ständige Ewk"_cp},
    .verbund_hinweis = {"zur Berücksichtigung der Verbund-"_cp, "eigenschaften der Bewehrung"},
    .mindestbew_label = "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) ",
    .ermuedung = &S::din_ermuedung,
    .dsigma_rsk = &S::din_dsigma_rsk,
    .dsigma_rskv = &S::din_dsigma_rskv,
    .t0 = &S::din_t0,
    .bezogen_hinweis = "Längsbewehrung (s. Anhang 106)"_cp,
    .spannungsnachweis = &S::din_spannungsnachweis,
    .beton_pos = &S::din_beton_pos,
    .stahl_pos = &S::din_stahl_pos,
    .spannung_vorgabe = &S::din_spannung_vorgabe,
    .fck = &S::din_fck,
    .fyk = &S::din_fyk,
    .faktor_sigma_c = &S::din_faktor_sigma_c,
    .faktor_sigma_s = &S::din_faktor_sigma_s,
    .zul_sigma_c = &S::din_zul_sigma_c,
    .zul_sigma_s = &S::din_zul_sigma_s,
    .verformung = &S::din_verformung,
    .verkehrslast_anteil = &S::din_verkehrslast_anteil,
    .verkehrslast_grenze_1 = &S::din_verkehrslast_grenze_1,
    .verkehrslast_grenze_2 = &S::din_verkehrslast_grenze_2,
};

int Draw_DIN_Brandbemessung(const StbSeite& s, int y) {
  if (s.g.p == 56) return Brandschutz_Wand(s, y);
  return Draw_Stb_Brandbemessung(s, y, STB_UNTERER_SATZ_DIN);
}

int Draw_DIN_Rissnachweis(const StbSeite& s, int y) { return Draw_Stb_Rissnachweis(s, y, STB_UNTERER_SATZ_DIN); }

int Draw_DIN_Ermuedung(const StbSeite& s, int y) {
  const int p = s.g.p;
  if (p == 56 || p == 58 || p == 84 || p == 94) {
    seite.din_ermuedung = 0;
    return y;
  }
  return Draw_Stb_Ermuedung(s, y, STB_UNTERER_SATZ_DIN, s.g.fachbericht, Get_Bemop_Stufe() == 2 && p != 220);
}

int Draw_DIN_Spannungen(const StbSeite& s, int y) { return Draw_Stb_Spannungen(s, y, STB_UNTERER_SATZ_DIN); }

int Draw_DIN_Verformung(const StbSeite& s, int y) {
  const int x0 = s.x0, p = s.g.p;
  if (p == 58) {
    s.Band(y);
    s.Box(x0 + 20, y,
          "Nachweis der Biegeschlankheit (Treppenlauf) / charakt. Durchbiegungen (Podestplatte)", &seite.din_verformung,
          true, s.stil.font_titel);
    return y + 25;
  }
  if (p != 32) return y;
  bool offen = false;
  int z = Draw_Stb_Verformung_Heft240(s, y, STB_UNTERER_SATZ_DIN, &offen);
  if (!offen) return z;
  z += 25;
  s.Titeltext(x0, z, "nach DIN 1045-1, 11.3.2");
  z += 21;
  s.Text(x0, z, STB_WORT_BIEGESCHLANKHEIT);
  z += 21;
  s.Indextext(x0 + 20, z, "l  /d ≤"_cp, "l", "i");
  static ChoiceEntry art_auswahl[3];
  art_auswahl[0] = {0, "  35  "};
  art_auswahl[1] = {0, "150/li"};
  art_auswahl[2] = {0, "  λd  "_cp};
  s.Auswahl(x0 + 120, z, art_auswahl, 4, 3, &seite.din_schlankheit_art);
  if (seite.din_schlankheit_art == 2) {
    z += 21;
    s.Indextext(x0 + 20, z, "λ   ="_cp, "λ"_cp, "d");
    s.Zahl(x0 + 120, z, &seite.din_schlankheit_grenze, "%5.2f");
  }
  z += 21;
  static constexpr char ALPHA_GLEICH_L[] = {cp850::Alpha_Text, ' ', '=', ' ', 'l', '\0'};
  s.Text(x0 + 20, z, (std::string(ALPHA_GLEICH_L) + "  /l     =").c_str());
  s.Farbtext(x0 + 20 + s.Breite(ALPHA_GLEICH_L), z + 2, "i", s.stil.font_index, s.stil.farbe_text);
  s.Farbtext(x0 + 20 + s.Breite((std::string(ALPHA_GLEICH_L) + "  /l").c_str()), z + 2, "eff", s.stil.font_index,
             s.stil.farbe_text);
  s.Zahl(x0 + 120, z, &seite.din_schlankheit_alpha, "%5.2f");
  static constexpr char ALPHA_HINWEIS[] = {cp850::Alpha_Text, ' ', '=', ' ', '0', ':', ' ', '\0'};
  Stb_Index_Notiz_2(s, z, (std::string(ALPHA_HINWEIS) + "Ersatzstützweite li wird"_cp).c_str(), "vom Programm ermittelt");
  return z + 25;
}

void Draw_DIN_Untere_Gruppen(const StbSeite& s, int y) {
  y = Draw_DIN_Brandbemessung(s, y);
  y = Draw_DIN_Rissnachweis(s, y);
  y = Draw_DIN_Ermuedung(s, y);
  y = Draw_DIN_Spannungen(s, y);
  Draw_DIN_Verformung(s, y);

  // The end: the deflection switch only for the beam and the stairs; products that design to
  // Eurocode 2 internally get the DIN values in the Eurocode 2 set.
  const int p = s.g.p;
  if (p != 32 && p != 58) seite.din_verformung = 0;
  if (p == 33 || p == 84 || p == 94) {
    Copy_StbBemop_Page_Werte(BEMOP_SEITE_DIN, BEMOP_SEITE_EC);
    Convert_StbBemop_Page_Norm(BEMOP_SEITE_DIN, BEMOP_SEITE_EC, s.page_kind);
  }
}
