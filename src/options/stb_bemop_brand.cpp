// Fire design of the concrete check pages (methods of EN 1992-1-2), for the column (33) and the
// beam (32): the tabulated check of the column, and the hot design with either a temperature
// profile from unsteady heat transfer or given mean temperatures and ineffective edge zones.
// Durations in minutes, temperatures in °C, edge zones in cm, the density in kg/m³, the moisture
// in %, the column's length in m.
#include "text/cp850.h"
#include "bemop/stb_bemop_beschriftung.h"
#include "options/stb_bemop_untere_gruppen.h"
#include "options/stb_bemop_seite.h"
#include "qwt/screen.h"
#include "ui/view_area.h"

namespace {

// The note on the modified zone method of the German national annex of EN 1992-1-2. The names
// of the method's authors are not given here (not to be cited from memory): the note names the
// method only.
constexpr const char* ZONENVERFAHREN_HINWEIS =
    "Die spezielle Betonvordehnung des modifizierten Zonenverfahrens kann nicht berücksichtigt werden"_cp;

// Right edge of the section picture from the picture column: the flames stand at fixed offsets
// from that column, so the picture keeps the width it has on a page of the least width (450)
// instead of stretching to the page's right edge.
constexpr int BILD_BREITE = 225;

// Columns of the group: labels at lx, values at vx, units at lx + 283, the second radio button
// of a pair at lx + 370.
struct Spalten {
  int lx, vx;
};

// A value row: label, field at vx and unit.
void Wertzeile(const StbSeite& s, const Spalten& k, int y, const char* label, double* wert, const char* format,
               const char* einheit) {
  s.Text(k.lx, y, label);
  s.Zahl(k.vx, y, wert, format);
  s.Text(k.lx + 283, y, einheit);
}

// A symbol with its index in front of a field ("θ" + "c", "a" + "zo"), then field and unit.
void Symbolzeile(const StbSeite& s, const Spalten& k, int y, const char* symbol, int symbol_font, const char* index,
                 double* wert, const char* format, const char* einheit) {
  const int x = k.vx - 30;
  s.Farbtext(x, y, symbol, symbol_font, s.stil.farbe_text);
  s.Farbtext(x + Text_Width_In_Font(symbol, symbol_font & 0xFFFF), y + 2, index, s.stil.font_index,
             s.stil.farbe_text);
  s.Zahl(k.vx, y, wert, format);
  s.Text(k.lx + 283, y, einheit);
}

// The fire-exposed sides with the picture and its flames; returns the row after the side boxes.
int Brandseiten(const StbSeite& s, const StbBemopUntererSatz& u, const Spalten& k, int r, bool stuetze) {
  const int lx = k.lx, C = s.C;
  s.Text(lx, r, STB_WORT_BRANDSEITEN);
  s.Box(k.vx, r, "oben", &(seite.*u.brand_oben));
  s.Box(k.vx, r + 20, "unten", &(seite.*u.brand_unten));
  int nach = r + 41;
  int T;
  if (stuetze) {
    s.Box(k.vx, r + 40, "links", &(seite.*u.brand_links));
    s.Box(k.vx, r + 60, "rechts", &(seite.*u.brand_rechts));
    nach = r + 81;
    T = r - 29;
    Add_Bitmap_to_View_Area(s.area, "edt_brand.bmp", lx + C + 75, T, lx + C + BILD_BREITE, r + 111, WHITE_CI);
  } else {
    // The beam burns on both sides or on neither; sides only with top or bottom.
    if ((seite.*u.brand_oben) || (seite.*u.brand_unten)) {
      s.Box(k.vx, r + 40, "links/rechts", &(seite.*u.brand_links));
      nach = r + 61;
    } else {
      (seite.*u.brand_links) = 0;
    }
    (seite.*u.brand_rechts) = (seite.*u.brand_links);
    T = r - 49;
    Add_Bitmap_to_View_Area(s.area, "edt_brand_1.bmp", lx + C + 75, T, lx + C + BILD_BREITE, r + 91, WHITE_CI);
  }
  if ((seite.*u.brand_links))
    Add_Bitmap_to_View_Area(s.area, "edt_flamme.bmp", lx + C + 85, T + 35, lx + C + 120, T + 60, WHITE_CI);
  if ((seite.*u.brand_rechts))
    Add_Bitmap_to_View_Area(s.area, "edt_flamme.bmp", lx + C + 195, T + 75, lx + C + 230, T + 100, WHITE_CI);
  if ((seite.*u.brand_oben))
    Add_Bitmap_to_View_Area(s.area, "edt_flammo.bmp", lx + C + 190, T + 5, lx + C + 225, T + 30, WHITE_CI);
  if ((seite.*u.brand_unten))
    Add_Bitmap_to_View_Area(s.area, "edt_flamme.bmp", lx + C + 95, nach, lx + C + 130, T + 135, WHITE_CI);
  return nach;
}

}  // namespace

int Draw_Stb_Brandbemessung(const StbSeite& s, int y, const StbBemopUntererSatz& u) {
  const int x0 = s.x0, p = s.g.p;
  if (p != 32 && p != 33) return y;
  const bool stuetze = p == 33;
  const Spalten k = stuetze ? Spalten{x0 + 20, x0 + 240} : Spalten{x0, x0 + 220};
  const int font_theta = s.stil.font_titel;

  s.Band(y);
  s.Box(x0 + 20, y, STB_WORT_BRANDBEMESSUNG, &(seite.*u.brandbemessung), true, s.stil.font_titel);
  if (!(seite.*u.brandbemessung)) return y + 25;

  int r = y + 25;
  if (stuetze) {
    // Tabulated data of the column.
    s.Titeltext(x0, r, "Tabelle:");
    r += 21;
    s.Indextext(k.lx, r, u.knicklaenge_label, u.knicklaenge_label, u.knicklaenge_index);
    s.Zahl(x0 + 240, r, &(seite.*u.brand_knicklaenge), "%6.2f");
    s.Text(k.lx + 283, r, "m");
    r += 21;
    s.Text(k.lx, r, STB_WORT_FEUERWIDERSTAND);
    const int n = static_cast<int>(u.widerstaende.size());
    for (int i = 0; i < n; ++i) u.widerstand_auswahl[i] = {s.stil.farbe_text, u.widerstaende[static_cast<std::size_t>(i)]};
    s.Auswahl(x0 + 240, r, u.widerstand_auswahl, 4, n, &(seite.*u.brand_widerstand));
    r += 21;
    s.Titeltext(x0, r, "Heißbemessung:"_cp);
    r += 21;
  }

  s.Titeltext(k.lx, r, STB_WORT_WAERMETRANSPORT);
  s.Box(k.vx, r, STB_WORT_PROFIL_ERMITTELN, &(seite.*u.brand_profil));
  const bool profil = (seite.*u.brand_profil) != 0;

  if (profil) {
    if (stuetze) {
      r += 21;
      s.Text(k.lx, r, STB_WORT_RECHENGENAUIGKEIT);
      s.Radio(x0 + 240, r, "gering", 0, &(seite.*u.brand_genauigkeit));
      s.Radio(x0 + 315, r, "mittel", 1, &(seite.*u.brand_genauigkeit));
      s.Radio(x0 + 390, r, "hoch", 2, &(seite.*u.brand_genauigkeit));
    }
    r = Brandseiten(s, u, k, r + 21, stuetze);
    Wertzeile(s, k, r, STB_WORT_BEFLAMMUNGSDAUER, &(seite.*u.brand_dauer), "%6.0f", "min");
    r += 21;
    Wertzeile(s, k, r, STB_WORT_ANFANGSFEUCHTE, &(seite.*u.brand_feuchte), "%6.1f", "%");
    if (stuetze) {
      r += 21;
      Wertzeile(s, k, r, STB_WORT_BRAND_ROHDICHTE, &(seite.*u.brand_rohdichte), "%6.0f", "kg/m³"_cp);
    }
    r += 26;
    s.Text(k.lx, r, STB_WORT_LEITFAEHIGKEIT);
    s.Radio(k.vx, r, "untere Grenze", 1, &(seite.*u.brand_leitfaehigkeit));
    s.Radio(k.lx + 370, r, "obere Grenze", 2, &(seite.*u.brand_leitfaehigkeit));
    s.Farbtext(k.lx + 490, r - 6, "EC 2-1-2 / NA-DE:", s.stil.font_index, BLUE_CI);
    s.Farbtext(k.lx + 490, r + 6, "obere Grenze", s.stil.font_index, BLUE_CI);
  } else {
    if (stuetze) {
      s.Farbtext(k.lx, r + 16, ZONENVERFAHREN_HINWEIS, s.stil.font_index, BLUE_CI);
      r += 16 + 21;
      s.Text(k.lx, r, "Beflammung von allen Seiten");
    }
    r += 21;
    s.Text(k.lx, r, "mittlere Betontemperatur");
    Symbolzeile(s, k, r, "θ"_cp, font_theta, "c", &(seite.*u.brand_theta_c), "%6.0f", "°C"_cp);
    r += 21;
    if (stuetze) {
      s.Text(k.lx, r, "mittlere Stahltemperatur");
      Symbolzeile(s, k, r, "θ"_cp, font_theta, "s", &(seite.*u.brand_theta_s), "%6.0f", "°C"_cp);
      r += 21;
      s.Text(k.lx, r, "stat. unwirksame Randzone");
      Symbolzeile(s, k, r, "a", s.stil.font_normal, "z", &(seite.*u.brand_az), "%6.2f", "cm");
    } else {
      s.Text(k.lx, r, "Stahltemperaturen");
      Symbolzeile(s, k, r, "θ"_cp, font_theta, "so", &(seite.*u.brand_theta_so), "%6.0f", "°C"_cp);
      r += 21;
      Symbolzeile(s, k, r, "θ"_cp, font_theta, "su", &(seite.*u.brand_theta_s), "%6.0f", "°C"_cp);
      r += 21;
      s.Text(k.lx, r, "stat. unwirksame Randzonen");
      Symbolzeile(s, k, r, "a", s.stil.font_normal, "zo", &(seite.*u.brand_azo), "%6.2f", "cm");
      r += 21;
      Symbolzeile(s, k, r, "a", s.stil.font_normal, "zu", &(seite.*u.brand_az), "%6.2f", "cm");
    }
  }

  r += 21;
  s.Text(k.lx, r, STB_WORT_ZUSCHLAGSTOFF);
  s.Radio(k.vx, r, "Quarz", 1, &(seite.*u.brand_zuschlag));
  s.Radio(k.lx + 370, r, "Kalkstein", 2, &(seite.*u.brand_zuschlag));
  r += 21;
  s.Text(k.lx, r, STB_WORT_HERSTELLART);
  s.Radio(k.vx, r, "warmgewalzt", 1, &(seite.*u.brand_stahlart));
  s.Radio(k.lx + 370, r, "kaltverformt", 2, &(seite.*u.brand_stahlart));

  if (profil) {
    r += 21;
    s.Titeltext(k.lx, r, STB_WORT_ZONENMETHODE);
    r += 21;
    s.Text(k.lx + 10, r, STB_WORT_ANZAHL_ZONEN);
    s.Zahl(k.vx, r, &(seite.*u.brand_zonen), "%6.0f");
    r += 21;
    s.Titeltext(k.lx, r, STB_WORT_ISOTHERMENMETHODE);
    r += 21;
    s.Text(k.lx + 10, r, STB_WORT_KRITISCHE_TEMPERATUR);
    s.Zahl(k.vx, r, &(seite.*u.brand_theta_krit), "%6.0f");
    s.Text(k.lx + 283, r, "°C"_cp);
    r += 21;
    s.Box(k.lx + 20, r, "stat. unwirksame Randzone", &(seite.*u.brand_iso_randzone));
    if ((seite.*u.brand_iso_randzone)) {
      Symbolzeile(s, k, r, "a", s.stil.font_normal, "z", &(seite.*u.brand_az_iso), "%6.2f", "cm  (Vorgabe)");
    }
  }

  if (!stuetze) {
    r += 21;
    s.Text(k.lx, r, STB_WORT_FESTIGKEITSABMINDERUNG);
    s.Radio(k.vx, r, "vereinfacht (EC 2-1-2, Kap. 4.2.4)", 2, &(seite.*u.brand_abminderung));
    r += 18;
    s.Radio(k.vx, r, "genau (EC 2-1-2, Kap. 3.2.2)", 1, &(seite.*u.brand_abminderung));
  }
  // The crack check starts 12 pixels below the next row.
  return r + 33;
}
