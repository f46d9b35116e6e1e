// Earth-pressure diagram: layout of the components and the frame of the drawing (see
// pressure_diagram.h). The figures themselves are drawn by Draw_Erddruck_Figur.
#include "earth/pressure_diagram.h"
#include "earth/state_block.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "text/cp850.h"
#include "base/depth_placement.h"
#include "base/rounding.h"
#include "base/string_tools.h"
#include "earth/pressure_figure.h"
#include "markup/arrows_and_marks.h"
#include "markup/graphics_writer.h"
#include "markup/symbol_legend.h"
#include "markup/report_layout.h"
#include "base/report_format.h"
#include "base/same_depth.h"

constinit int32_t& Grafik_Umbruch_Index = Earth_State.Grafik_Umbruch_Index;
constinit int32_t& Grafik_Zeilen = Earth_State.Grafik_Zeilen;
constinit double& Grafik_Massstab = Earth_State.Grafik_Massstab;
// The width in cm of the last diagram drawn.
constinit double& Grafik_Gesamtbreite = Earth_State.Grafik_Gesamtbreite;

void Reset_Erddruck_Grafik() {
  Grafik_Umbruch_Index = -1;
  Grafik_Zeilen = 1;
  Grafik_Massstab = -1.0;
  Grafik_Gesamtbreite = 0.0;
  Mindesterddruck_Markiert = 0;
}

double Erddruck_Grafik_Massstab() { return Grafik_Massstab; }

int Format_Text_N(char* ziel, std::size_t groesse, const char* format, ...) {
  if (!ziel || groesse == 0) return 0;
  va_list args;
  va_start(args, format);
  int n = Report_Vsnprintf(ziel, groesse, format ? format : "", args);
  va_end(args);
  return n;
}

namespace {

// A component's symbol with its index as one text (the renderer sets the index after its
// base). The stored index keeps a per cent sign doubled ("agh,50%%"), as for formatted output;
// here it is printed as it reads.
std::string Symbol_Mit_Index(const char* symbol, const char* index) {
  std::string t = symbol;
  if (*index == '\0') return t;
  t += "\xCE\\";
  for (const char* c = index; *c; ++c) {
    t += *c;
    if (c[0] == '%' && c[1] == '%') ++c;
  }
  t += "\xCEr";
  return t;
}

// Smallest and largest ordinate of a half as the figure draws it (style's pair, with the
// second figure also e_v; the empty marker counts as 0), each times the factor; both start
// at 0.
void Ordinatenbereich(const ErddruckAnteil& a, int n, const ErddruckBand* b, double faktor, double* min,
                      double* max) {
  *min = *max = 0;
  const bool zweite = a.zweite_figur != 0 || a.stil == 5;
  auto nimm = [&](double v) {
    if (v == a.leer_marke) v = 0;
    *min = std::min(*min, v * faktor);
    *max = std::max(*max, v * faktor);
  };
  for (int i = 0; i < n && b; ++i) {
    const ErddruckBand& r = b[i];
    for (int j = 0; j < 2; ++j) {
      double e;
      switch (a.stil) {
        case 2: e = r.e_v[j]; break;
        case 4: e = r.e_w[j]; break;
        case 6: e = r.e_c[j]; break;
        case 7: e = r.e_h[j] - r.e_c[j]; break;
        default: e = r.e_h[j]; break;
      }
      nimm(e);
      if (zweite) nimm(r.e_v[j]);
    }
  }
}

void Farbnummer(int n) { Print_If_Open(Plot_Stream, " 7 %d\n", n); }
void Stiftklasse(int n) { Print_If_Open(Plot_Stream, " 4 %d\n", n); }

// 2. Factors of the halves (passive 2k, active 2k + 1): their own, or one width for every
// component.
std::vector<double> Faktoren_Bestimmen(const ErddruckGrafikOptionen& o, int n, const ErddruckAnteil* anteile) {
  const std::size_t N = std::size_t(n);
  std::vector<double> faktor(2 * N);
  for (std::size_t k = 0; k < N; ++k) {
    faktor[2 * k] = anteile[k].passiv_faktor;
    faktor[2 * k + 1] = anteile[k].aktiv_faktor;
  }
  if (o.gleiche_breiten) {
    std::vector<double> w(N, 0.0);
    double W = 0;
    for (std::size_t k = 0; k < N; ++k) {
      const ErddruckAnteil& a = anteile[k];
      if (!a.gezeigt) continue;
      double p_min, p_max, a_min, a_max;
      Ordinatenbereich(a, a.n_passiv, a.passiv, 1.0, &p_min, &p_max);
      Ordinatenbereich(a, a.n_aktiv, a.aktiv, 1.0, &a_min, &a_max);
      double L = std::max(std::fabs(p_max), std::fabs(a_min));
      double R = std::max(std::fabs(p_min), std::fabs(a_max));
      w[k] = L + R;
      W += w[k];
    }
    for (std::size_t k = 0; k < N; ++k) {
      double f = w[k] > 0 ? W / (w[k] * n) : 1.0;
      faktor[2 * k] = faktor[2 * k + 1] = f;
    }
  }
  return faktor;
}

// Room (cm) between a value label and the figure or axis beside its column.
constexpr double Beschriftung_Luft = 0.08;

// Level marks' parts, in cm on paper up the page from a mark's line (size 0.6).
constexpr double Marke_Groesse = 0.6;
constexpr double Marke_Dreieck = Level_Mark_Triangle_Top * Marke_Groesse;
constexpr double Marke_Versalien = Level_Mark_Text_Height * Marke_Groesse;
constexpr double Marke_Balken = Level_Mark_Bars_Below * Marke_Groesse;
constexpr double Marke_Ueber = Level_Mark_Text_Baseline * Marke_Groesse;
constexpr double Marke_Luft = 0.05 * Marke_Groesse;
// The leaders' lane left of the column (cm from its edge): out along the line, then slanting.
constexpr double Marke_Fuehrung_Aus = 0.1, Marke_Fuehrung_Ende = 0.16, Marke_Seite = 0.25;
// The margin left of the marks' column that holds a triangle's half base (0.16 of the size either
// side of its point) and its line (cm), and the depth's text that begins before the point: the
// left margin of a diagram with level marks is never less, however far text and gaps shrink (the
// marks keep their size), so that the marks stay inside the frame.
constexpr double Marke_Rand = 0.16 * Marke_Groesse + 0.01;

// Whether figures of the style draw signed values of results over the depth (internal forces,
// design values), not earth or water pressure.
bool Vorzeichen_Stil(int stil) { return stil == 0 || stil == 3 || stil == 5; }

// Whether the diagram draws figures of earth or water pressure (not the signed figures of results
// over the depth): its figures' values may leave it no place but a taller one.
bool Erde(int n, const ErddruckAnteil* anteile) { return n > 0 && anteile && !Vorzeichen_Stil(anteile[0].stil); }

// The parts of the diagram's level marks where the marks' layout sets them at the vertical scale
// `m` (metres a cm), in depths, each with its mark's depth (none without a profile): see 9.
std::vector<DepthLevel> Marken_Teile(const ErddruckGrafikOptionen& o, const Bodenprofil* profil, int n,
                                     const ErddruckAnteil* anteile, double m);

// 3. Extents of the halves, and the fit test at a fixed horizontal scale.
struct Ausdehnung {
  std::vector<double> minimum, maximum;  // by half, as the factors
  // By half: the widest value label (cm, at the text height); 0 for a half without rows.
  std::vector<double> beschriftung;
  // By half: the column (cm) beside its label column that its values take where the label
  // column cannot hold them at their depths; 0 for none.
  std::vector<double> seitenspalte;
  double marken_seite = 0;               // cm left of the level marks for texts set beside them
  double marken_rand = 0;                // cm: the least left margin the level marks take (0: none)
  // cm: how far the values of the figure that needs the most room run past it (its head and foot
  // lines, the room under the foot: Figurlayout::ueberlauf), and the depth of the lowest edge of
  // the figures' values (NaN: none)
  double ueberlauf = 0;
  double tiefster = std::nan("");
  // cm the frame grows under the foot: where the figures' values run past their room under it
  // even at the tallest scale, the frame ends under their lowest edge
  double zuwachs = 0;
  bool mindest = false;      // a figure marks a band with the minimum letter (its caption under the frame)
  bool ausgelassen = false;  // a figure leaves values out (the diagram says so under the frame)
  bool unlesbar = false;     // a figure writes values a reader cannot follow to their lines
  int P = 0, A = 0;                      // halves drawn, passive and active
  double S = 0;                          // sum of the widths of the halves
  int ergebnis = 0;                      // 1: a fixed scale does not fit
};

// The label column (cm) of half h: the options' width, or wider where a label of the half would
// not keep clear of its figure and axis in it (a wide label would start on the axis, its minus
// sign hidden by the axis line).
double Wertespalte(const ErddruckGrafikOptionen& o, const Ausdehnung& x, std::size_t h) {
  return std::max(o.beschriftungsbreite, x.beschriftung[h] + Beschriftung_Luft);
}

// The room (cm) of half h beside its figure: the label column and the column beside it.
double Beschriftungsspalte(const ErddruckGrafikOptionen& o, const Ausdehnung& x, std::size_t h) {
  return Wertespalte(o, x, h) + x.seitenspalte[h];
}

// The sum of the label columns (cm) of the halves drawn, of the components before `bis`.
double Beschriftungsspalten(const ErddruckGrafikOptionen& o, const Ausdehnung& x, std::size_t bis) {
  double summe = 0;
  for (std::size_t h = 0; h < 2 * bis && h < x.beschriftung.size(); ++h)
    if (x.beschriftung[h] > 0) summe += Beschriftungsspalte(o, x, h);
  return summe;
}

// 5. The vertical scale (cm per m).
double Vertikalmassstab(const ErddruckGrafikOptionen& o) {
  if (o.massstab_z > 0) return o.massstab_z;
  if (o.z_unten - o.z_oben <= 0.01) return 10.0;
  return (o.hoehe - (o.rand_oben + o.rand_unten)) / (o.z_unten - o.z_oben);
}

Ausdehnung Ausdehnung_Messen(const ErddruckGrafikOptionen& o, int n, const ErddruckAnteil* anteile,
                             const std::vector<double>& faktor, const Bodenprofil* profil) {
  const std::size_t N = std::size_t(n);
  Ausdehnung x;
  x.minimum.assign(2 * N, 0.0);
  x.maximum.assign(2 * N, 0.0);
  x.beschriftung.assign(2 * N, 0.0);
  x.seitenspalte.assign(2 * N, 0.0);
  for (std::size_t k = 0; k < N; ++k) {
    const ErddruckAnteil& a = anteile[k];
    if (!a.gezeigt) continue;
    if (a.n_passiv > 0) {
      Ordinatenbereich(a, a.n_passiv, a.passiv, faktor[2 * k], &x.minimum[2 * k], &x.maximum[2 * k]);
      x.beschriftung[2 * k] =
          std::max(1e-9, Erddruck_Figur_Beschriftungsbreite(&a, a.n_passiv, a.passiv, a.passiv_dezimalen, o.texthoehe));
      ++x.P;
      x.S += x.maximum[2 * k] - x.minimum[2 * k];
    }
    if (a.n_aktiv > 0) {
      Ordinatenbereich(a, a.n_aktiv, a.aktiv, faktor[2 * k + 1], &x.minimum[2 * k + 1], &x.maximum[2 * k + 1]);
      x.beschriftung[2 * k + 1] =
          std::max(1e-9, Erddruck_Figur_Beschriftungsbreite(&a, a.n_aktiv, a.aktiv, a.aktiv_dezimalen, o.texthoehe));
      ++x.A;
      x.S += x.maximum[2 * k + 1] - x.minimum[2 * k + 1];
    }
  }
  // The columns beside the label columns: each figure's labels laid out at the text height and
  // the scales the diagram takes without them (an automatic horizontal scale as if nothing
  // shrinks).
  const double m = 1 / Vertikalmassstab(o), t = o.texthoehe * m;
  const std::vector<DepthLevel> marken = Marken_Teile(o, profil, n, anteile, m);
  double massstab_e = o.massstab_e;
  if (massstab_e <= 0) {
    const double V = o.breite - Beschriftungsspalten(o, x, N) - (o.rand_links + o.rand_rechts) - (x.P + x.A - 1) * o.abstand;
    massstab_e = x.S <= 0.01 || V <= 0 ? 10.0 : V / x.S;
  }
  const double u = 1 / massstab_e;
  for (std::size_t k = 0; k < N; ++k) {
    const ErddruckAnteil& a = anteile[k];
    if (!a.gezeigt) continue;
    for (int seite = 0; seite < 2; ++seite) {
      const std::size_t h = 2 * k + std::size_t(seite);
      const int zeilen = seite == 0 ? a.n_passiv : a.n_aktiv;
      if (zeilen < 1) continue;
      const double c = Beschriftungsspalte(o, x, h) * u;
      const Figurlayout bild = Erddruck_Figur_Auslegen(&a, zeilen, seite == 0 ? a.passiv : a.aktiv, faktor[h],
                                                       seite == 0 ? a.passiv_dezimalen : a.aktiv_dezimalen,
                                                       seite, 0.0, x.maximum[h], c, t, u, m, o, false, marken);
      x.seitenspalte[h] = bild.seitenspalte;
      x.mindest = x.mindest || bild.mindest_markiert;
      x.ausgelassen = x.ausgelassen || bild.ausgelassen;
      x.unlesbar = x.unlesbar || bild.unlesbar;
      x.ueberlauf = std::max(x.ueberlauf, bild.ueberlauf);
      if (!std::isnan(bild.tiefster))
        x.tiefster = std::isnan(x.tiefster) ? bild.tiefster : std::max(x.tiefster, bild.tiefster);
    }
  }
  // The fit test at a fixed horizontal scale, component by component.
  double S_aktiv = 0;
  int P = 0, A = 0;
  for (std::size_t k = 0; k < N; ++k) {
    const ErddruckAnteil& a = anteile[k];
    if (!a.gezeigt) continue;
    if (a.n_passiv > 0) ++P;
    if (a.n_aktiv > 0) {
      ++A;
      S_aktiv += x.maximum[2 * k + 1] - x.minimum[2 * k + 1];
    }
    if (o.massstab_e > 0 && o.breite > 0) {
      double frei = o.breite - Beschriftungsspalten(o, x, k + 1) - (o.rand_links + o.rand_rechts) - (P + A - 1) * o.abstand;
      if (o.massstab_e * S_aktiv > frei) {
        if (Grafik_Umbruch_Index < 0) Grafik_Umbruch_Index = int32_t(k);
        x.ergebnis = 1;
      }
    }
  }
  return x;
}

// 5. (before the horizontal scale) Where a figure's values do not fit the room it has at the
// vertical scale (Ausdehnung::ueberlauf), the diagram grows taller: the scale grows, each step
// by the part of the window's height the values run past it, at least a twentieth, as long as
// that brings them nearer to fitting (values crowded at one depth fit at no scale), up to
// Hoehe_Wachsen_Bis times the scale asked for. The scale that fits them best, the smallest of
// those alike, is taken (into the options), `x` measured at it; where a figure of earth or water
// pressure leaves values out there or writes one a reader cannot follow (Figurlayout::ausgelassen,
// unlesbar), the first larger one at which none does, the window no taller than
// Hoehe_Passend_Bis.
constexpr double Hoehe_Wachsen_Bis = 4.0;
// cm: the window's height up to which the steps go on for a scale that fits the values (a taller
// diagram than half a page's text area writes fewer values instead).
constexpr double Hoehe_Passend_Bis = 12.0;

void Hoehe_Wachsen(ErddruckGrafikOptionen& o, int n, const ErddruckAnteil* anteile,
                   const std::vector<double>& faktor, const Bodenprofil* profil, Ausdehnung& x) {
  const double anfang = Vertikalmassstab(o), gegeben = o.massstab_z, tiefe = std::fabs(o.z_unten - o.z_oben);
  if (x.ueberlauf <= 1e-9 || tiefe <= 0.01) return;
  double massstab_z = anfang, bester = anfang;
  Ausdehnung beste = x;
  for (int vergeblich = 0;
       beste.ueberlauf > 1e-9 && vergeblich < 2 && massstab_z < Hoehe_Wachsen_Bis * anfang;) {
    const double hoehe = tiefe * massstab_z;
    massstab_z = std::min(Hoehe_Wachsen_Bis * anfang, massstab_z * (1 + std::max(0.05, x.ueberlauf / hoehe)));
    o.massstab_z = massstab_z;
    x = Ausdehnung_Messen(o, n, anteile, faktor, profil);
    if (x.ueberlauf < 0.9 * beste.ueberlauf - 1e-9) {
      beste = x;
      bester = massstab_z;
      vergeblich = 0;
    } else {
      ++vergeblich;
    }
  }
  // Where a figure of earth or water pressure then leaves values out, or writes one a reader cannot
  // follow, the steps go on while the window is no taller than Hoehe_Passend_Bis, to the first
  // scale at which none does. (The signed figures of results over the depth keep the scale found.)
  const bool erde = Erde(n, anteile);
  if (erde && (beste.ausgelassen || beste.unlesbar)) {
    Ausdehnung y = x;
    for (double m_z = massstab_z; m_z < Hoehe_Wachsen_Bis * anfang && tiefe * m_z < Hoehe_Passend_Bis;) {
      m_z = std::min(Hoehe_Wachsen_Bis * anfang, m_z * (1 + std::max(0.05, y.ueberlauf / (tiefe * m_z))));
      o.massstab_z = m_z;
      y = Ausdehnung_Messen(o, n, anteile, faktor, profil);
      if (!y.ausgelassen && !y.unlesbar && tiefe * m_z <= Hoehe_Passend_Bis) {
        beste = y;
        bester = m_z;
        break;
      }
    }
  }
  // (the options as they came where growing did not help)
  o.massstab_z = bester == anfang ? gegeben : bester;
  x = beste;
}

// The cm the frame grows under the foot (Ausdehnung::zuwachs): how far the figures' values reach
// past the room a value takes under it (a text's height and a fifteenth of a centimetre).
double Rahmen_Zuwachs(const ErddruckGrafikOptionen& o, const Ausdehnung& x) {
  if (std::isnan(x.tiefster)) return 0.0;
  const double m = 1 / Vertikalmassstab(o), unter = (x.tiefster - std::max(o.z_oben, o.z_unten)) / m;
  return std::max(0.0, unter - (o.texthoehe + 1.0 / 15));
}

// The cm the frame grows under the foot for a second line of captions: the minimum letter's and
// the line that says a figure leaves values out, one under the other.
double Unterschrift_Zuwachs(const ErddruckGrafikOptionen& o, const Ausdehnung& x) {
  return x.mindest && x.ausgelassen ? o.texthoehe + 2.0 / 15 : 0.0;
}

// What the diagram writes under its frame where a figure leaves values out: that the table after
// it holds them, or without one that not every value is written.
const char* Werte_Ausgelassen_Text(const ErddruckGrafikOptionen& o) {
  return o.werte_tabelle ? "weitere Werte in der Tabelle" : "nicht alle Werte angeschrieben";
}

// 4. Horizontal scale: shrink text and gaps (in the options), then add rows, until the figures
// fit. Sets the rows and the scale of the module and the result (-1 shrunk, 1 more rows).
double Horizontalmassstab(ErddruckGrafikOptionen& o, const Ausdehnung& x, int* ergebnis) {
  double massstab_e;
  int r = 1;
  if (o.massstab_e > 0) {
    massstab_e = o.massstab_e;
  } else if (x.S <= 0.01) {
    massstab_e = 10.0;
  } else {
    const int P = x.P, A = x.A;
    auto verfuegbar = [&] {
      return r * o.breite - Beschriftungsspalten(o, x, x.beschriftung.size() / 2) - x.marken_seite -
             (std::max(o.rand_links, x.marken_rand) + o.rand_rechts) - (P + A - 1) * o.abstand;
    };
    const double bedarf = P + A * o.mindestbreite;
    double V = verfuegbar();
    double f = 1.0;
    auto texthoehe_halten = [&] {
      if (o.texthoehe < 0.15) {
        o.beschriftungsbreite *= 0.15 / o.texthoehe;
        o.texthoehe = 0.15;
      }
    };
    while (V < bedarf) {
      if (r == 1 && !o.keine_verkleinerung && f > 0.5) {
        f -= 0.1;
        o.rand_links *= f;
        o.rand_rechts *= f;
        o.abstand *= f;
        o.beschriftungsbreite *= f;
        o.texthoehe *= f;
        texthoehe_halten();
        *ergebnis = -1;
      } else if (r == 1 && !o.keine_verkleinerung) {
        r = 2;
        f = 1.0;
        texthoehe_halten();
        *ergebnis = 1;
      } else {
        ++r;
        *ergebnis = 1;
      }
      V = verfuegbar();
    }
    massstab_e = V / x.S;
  }
  Grafik_Zeilen = r;
  Grafik_Massstab = massstab_e;
  return massstab_e;
}

// 6. Lengths in world units: u per cm across, m per cm down; the label column c (of the level
// marks), text height t, gap g and the left margin; the room beside each half's figure and its
// label column alone.
struct Weltmasse {
  double u, m, c, t, g, a_links;
  std::vector<double> spalte, werte;
};

// 7. Frame: the graphics header, text height, pen and font.
void Rahmen_Schreiben(FILE* stream, const ErddruckGrafikOptionen& o, const Ausdehnung& x, const Weltmasse& w,
                      double massstab_e, double massstab_z, double* h, double* d) {
  const double u = w.u, m = w.m;
  double rechts, gesamt;
  if (o.anordnung_proportional) {
    rechts = o.rand_rechts * u + Beschriftungsspalten(o, x, x.beschriftung.size() / 2) * u + (x.P + x.A - 1) * w.g + x.S;
    gesamt = w.a_links + rechts;
  } else {
    gesamt = (o.beschriftungsbreite + o.breite) * u;
    rechts = gesamt - w.a_links;
  }
  double y1, y2;
  if (o.z_nach_unten == 2) {
    y1 = o.z_unten + (o.rand_unten + 0.5 + x.zuwachs + Unterschrift_Zuwachs(o, x)) * m;
    y2 = o.z_oben - o.rand_oben * m;
    *h = o.z_oben;
    *d = 1;
  } else {
    y1 = o.z_oben - (o.rand_unten + 0.5) * m;
    y2 = o.z_unten + (o.rand_oben + x.zuwachs + Unterschrift_Zuwachs(o, x)) * m;
    *h = o.z_unten;
    *d = -1;
  }
  Write_Grafic_Header(stream, -w.a_links, y1, rechts, y2, massstab_e, massstab_z, 0, nullptr);
  Grafik_Gesamtbreite = gesamt * massstab_e;
  Print_If_Open(Plot_Stream, " 13 %lf\n", o.texthoehe);
  Print_If_Open(Plot_Stream, " 8 %d\n", 6);
  Print_If_Open(Plot_Stream, " 38 %d %s %d\n", 0, " ", 0);
}

// 8. Components: symbols and indices at the head of each half, the figures, the axis.
bool Anteile_Zeichnen(const ErddruckGrafikOptionen& o, int n, const ErddruckAnteil* anteile,
                      const std::vector<double>& faktor, const Ausdehnung& x_, const Weltmasse& w, double h,
                      const std::vector<DepthLevel>& marken) {
  bool ausgelassen = false;
  const double u = w.u, m = w.m;
  double x = o.anordnung_proportional ? 0 : o.x_erste_achse * u;
  for (std::size_t k = 0; k < std::size_t(n); ++k) {
    const ErddruckAnteil& a = anteile[k];
    if (!a.gezeigt) continue;
    const bool hat_p = a.n_passiv > 0, hat_a = a.n_aktiv > 0;
    const double c_p = w.spalte[2 * k], c_a = w.spalte[2 * k + 1];
    const double l_p = w.werte[2 * k], l_a = w.werte[2 * k + 1];  // (the label columns alone)
    const double p_min = x_.minimum[2 * k], p_max = x_.maximum[2 * k];
    const double a_min = x_.minimum[2 * k + 1], a_max = x_.maximum[2 * k + 1];
    if (o.anordnung_proportional) {
      if (hat_a) x -= a_min;
      if (hat_p) x += c_p + p_max;
    }
    Set_Plot_Colour_Packed(Black_Plot_Colour());
    Farbnummer(4);
    // The heads stand on the top of the window; their indices reach below the baseline by
    // about a third of the text height, so they stand that much higher, clear of a figure's
    // top line there (a figure that starts at the window's top draws its first row there).
    const double kopf = h + (o.z_nach_unten == 2 ? -0.4 : 0.4) * w.t;
    if (hat_p)
      Draw_Text_Aligned_Fmt(x - (l_p + p_max), kopf, 2, 3, "%s", Symbol_Mit_Index(a.passiv_symbol, a.passiv_index).c_str());
    if (hat_a)
      Draw_Text_Aligned_Fmt(x + l_a + a_max, kopf, 2, 1, "%s", Symbol_Mit_Index(a.aktiv_symbol, a.aktiv_index).c_str());
    Stiftklasse(1);
    Farbnummer(4);
    // (each figure laid out once and drawn from its layout)
    for (const Figurlayout& bild :
         {hat_p ? Erddruck_Figur_Auslegen(&a, a.n_passiv, a.passiv, faktor[2 * k], a.passiv_dezimalen, 0, x, p_max, l_p,
                                          w.t, u, m, o, true, marken)
                : Figurlayout{},
          hat_a ? Erddruck_Figur_Auslegen(&a, a.n_aktiv, a.aktiv, faktor[2 * k + 1], a.aktiv_dezimalen, 1, x, a_max, l_a,
                                          w.t, u, m, o, true, marken)
                : Figurlayout{}}) {
      Figurlayout_Zeichnen(bild);
      ausgelassen = ausgelassen || bild.ausgelassen;
    }
    Set_Plot_Colour_Packed(Black_Plot_Colour());
    Stiftklasse(3);
    Draw_Line(x, o.z_oben, x, o.z_unten);
    if (o.anordnung_proportional) {
      if (hat_a) x += c_a + a_max;
      if (hat_p) x -= p_min;
      x += w.g;
    } else {
      x += o.achsabstand * u;
    }
  }
  return ausgelassen;
}

// 9. Level marks of the profile: top and foot of the window, the layer boundaries within it,
// and the ground-water table for the figures of earth and water pressure (not for the signed
// figures of the design values). Every mark writes its depth over its triangle, clear of the
// other marks' lines, triangles and bars: placed along the depth axis as the figures' values
// are (base/depth_placement.h), moved the least where marks crowd and then tied to its line by
// a leader, or set in a column left of the marks (no line runs there) with its leader. Of two
// marks whose triangles would meet, the upper one keeps its triangle and its text over it: the
// lower one's line and text stand for it, the text in the column, at its own line, under the
// upper one's; the water mark, after the others, keeps its symbol further right and writes its
// depth in the column too. Read down the page across both columns, the depths follow each
// other in their order, a text of the column a text height clear of those over the marks.
struct Hoehenmarke {
  double z;
  bool wasser;
  char text[50];
  bool ohne_text = false;  // a water mark at a level whose mark writes the same depth
  bool dreieck = true;     // its triangle drawn (at -c, or at x_wasser for a water mark moved)
  double x_versatz = 0;    // cm to the right of the column's edge (a water mark)
  DepthText platz;         // its text's place, down the page in cm
};

struct Hoehenmarken {
  std::vector<Hoehenmarke> marken;
  double seitenspalte = 0;  // cm left of the marks' column for the texts set beside it
};

// The marks' texts in the column left of the marks (`links`, in the order of their depths), each
// at the free place nearest its own (its middle on its line), below the text before it and a text
// height below the texts over the marks (`innen`) of shallower depths; free: clear of every
// triangle, and a text height clear of the texts over the marks of other depths (a text too many
// for the room between them stays at its place below the one before).
void Spalte_Links_Setzen(const std::vector<Hoehenmarke*>& links, const std::vector<Hoehenmarke*>& innen,
                         const std::vector<DepthSpan>& dreiecke) {
  const double luft = Marke_Luft / 3, h = Marke_Versalien;
  auto frei = [&](const Hoehenmarke& k, double oben) {
    return std::none_of(
               dreiecke.begin(), dreiecke.end(),
               [&](const DepthSpan& d) { return oben < d.bottom + luft && oben + h > d.top - luft; }) &&
           std::none_of(innen.begin(), innen.end(), [&](const Hoehenmarke* i) {
             return i->z != k.z && oben < i->platz.top + i->platz.height + h && oben + h > i->platz.top - h;
           });
  };
  double unter = -1e300;  // the lowest top the next text may take
  for (Hoehenmarke* kp : links) {
    Hoehenmarke& k = *kp;
    for (const Hoehenmarke* i : innen)
      if (i->z < k.z) unter = std::max(unter, i->platz.top + i->platz.height + h);
    const double wunsch = std::max(k.platz.line - h / 2, unter);
    std::vector<double> orte{wunsch};
    for (const DepthSpan& d : dreiecke)
      for (double oben : {d.top - luft - h, d.bottom + luft})
        if (oben >= unter) orte.push_back(oben);
    for (const Hoehenmarke* i : innen)
      for (double oben : {i->platz.top - 2 * h, i->platz.top + i->platz.height + h})
        if (oben >= unter) orte.push_back(oben);
    double oben = wunsch, weg = 1e300;
    for (double o : orte)
      if (frei(k, o) && std::fabs(o - wunsch) < weg) {
        weg = std::fabs(o - wunsch);
        oben = o;
      }
    k.platz.top = oben;
    k.platz.beside = true;
    k.platz.leader = true;
    unter = oben + h + Marke_Luft;
  }
}

// The marks of the levels, with the depths they write: the profile's top (where the window begins
// at it or under it), the window's top, the layers' boundaries within the window, its foot, and
// the ground water's table within it for the figures of earth and water pressure (not the signed
// ones), in this order; a water mark at a level whose mark writes the same depth writes none.
std::vector<Hoehenmarke> Marken_Sammeln(const ErddruckGrafikOptionen& o, const Bodenprofil& profil,
                                        int stil) {
  std::vector<Hoehenmarke> marken;
  char format[32];
  Format_Text_N(format, sizeof format, "%%.%df %%s", o.nachkommastellen);
  auto r5 = [](double v) { return Round_To_Decimals(v, 5); };
  auto neu = [&](double z, bool wasser) {
    for (const Hoehenmarke& k : marken)
      if (!wasser && !k.wasser && r5(k.z - z) == 0) return;  // one mark a level
    Hoehenmarke k;
    k.z = z;
    k.wasser = wasser;
    // A depth of two decimals as every table prints it (halves up).
    const double tiefe = z - o.bezugsniveau;
    Format_Text_N(k.text, sizeof k.text, format, o.nachkommastellen == Tiefe_Druckstellen ? Gedruckte_Tiefe(tiefe) : tiefe,
                  o.einheit);
    marken.push_back(k);
  };
  auto innen = [&](double z) { return r5(z - o.z_oben) > 0 && r5(o.z_unten - z) > 0; };
  if (r5(profil.z_oben - o.z_oben) >= 0) neu(profil.z_oben, false);
  neu(o.z_oben, false);
  double z = profil.z_oben;
  for (int i = 0; i < profil.n_schichten && profil.schichten; ++i) {
    z += profil.schichten[i].dicke;
    if (innen(z)) neu(z, false);
  }
  neu(o.z_unten, false);
  if (!Vorzeichen_Stil(stil) && innen(profil.wasserstand)) neu(profil.wasserstand, true);
  for (Hoehenmarke& k : marken)
    if (k.wasser)
      for (const Hoehenmarke& g : marken)
        if (!g.wasser && r5(g.z - k.z) == 0) k.ohne_text = true;
  return marken;
}

// The marks by depth, the water mark after them (they are drawn in their own order).
std::vector<Hoehenmarke*> Marken_Folge(std::vector<Hoehenmarke>& marken) {
  auto r5 = [](double v) { return Round_To_Decimals(v, 5); };
  std::vector<Hoehenmarke*> folge;
  for (Hoehenmarke& k : marken) folge.push_back(&k);
  std::stable_sort(folge.begin(), folge.end(), [&](const Hoehenmarke* a, const Hoehenmarke* b) {
    return std::pair(a->wasser, r5(a->z)) < std::pair(b->wasser, r5(b->z));
  });
  return folge;
}

// A depth z down the page in cm (at `m` metres a cm).
double Runter(const ErddruckGrafikOptionen& o, double m, double z) {
  return (o.z_nach_unten == 2 ? z : -z) / m;
}

// The triangles, down the marks (`folge`), each clear of those before it (`dreiecke`, down the
// page in cm); a water mark whose triangle and bars would meet one stands further right in the
// column (clear of the texts there, which keep clear of every mark's parts), another mark has
// none. `belegt`: what the texts over the marks keep clear of, each mark's triangle (with the
// water mark's bars) or its point, and its line.
void Dreiecke_Setzen(const std::vector<Hoehenmarke*>& folge, const ErddruckGrafikOptionen& o, double m,
                     std::vector<DepthSpan>& belegt, std::vector<DepthSpan>& dreiecke) {
  for (Hoehenmarke* kp : folge) {
    Hoehenmarke& k = *kp;
    const double y = Runter(o, m, k.z);
    const DepthSpan teil{y - Marke_Dreieck, y + (k.wasser ? Marke_Balken : 0.0)};
    bool frei = true;
    for (const DepthSpan& d : dreiecke)
      if (teil.top < d.bottom + Marke_Luft && teil.bottom > d.top - Marke_Luft) frei = false;
    if (frei)
      dreiecke.push_back(teil);
    else if (k.wasser)
      k.x_versatz = 0.5;
    else
      k.dreieck = false;
    belegt.push_back(k.dreieck ? teil : DepthSpan{y, y});
    // (a water mark moved stands on a line of its own, as the others do: no line of another
    // mark under its point)
    if (!k.wasser || k.x_versatz > 0) belegt.push_back({y, y});
  }
}

// A mark without its triangle at the column's edge has no place over it: its text stands in
// the column left of the marks, tied to its line by its leader (over another mark's triangle
// it would read as that mark's).
bool Beiseite(const Hoehenmarke& k) { return k.wasser ? k.x_versatz > 0 : !k.dreieck; }

// The texts over the marks (`folge`, but those beside), placed along the depth axis clear of
// `belegt` (base/depth_placement.h): over its triangle, or moved the least and then tied to its
// line by a leader, or in the column left of the marks.
void Texte_Ueber_Setzen(const std::vector<Hoehenmarke*>& folge, const std::vector<DepthSpan>& belegt,
                        const ErddruckGrafikOptionen& o, double m) {
  std::vector<DepthText> texte;
  for (Hoehenmarke* kp : folge) {
    Hoehenmarke& k = *kp;
    if (k.ohne_text) continue;
    const double y = Runter(o, m, k.z);
    k.platz.wanted = y - Marke_Ueber - Marke_Versalien;
    k.platz.height = Marke_Versalien;
    k.platz.line = y;
    if (!Beiseite(k)) texte.push_back(k.platz);
  }
  DepthRoom raum;
  raum.top = std::min(Runter(o, m, o.z_oben), Runter(o, m, o.z_unten)) - o.rand_oben;
  raum.bottom = std::max(Runter(o, m, o.z_oben), Runter(o, m, o.z_unten)) + o.rand_unten + 0.5;
  raum.gap = 2 * Marke_Luft;
  raum.clear = Marke_Luft;
  raum.near = Marke_Ueber + Marke_Versalien / 2;
  raum.turn = false;  // (a depth over its triangle only)
  Place_Along_Depth(texte, belegt, raum);
  std::size_t i = 0;
  for (Hoehenmarke* k : folge)
    if (!k->ohne_text && !Beiseite(*k)) k->platz = texte[i++];
}

// The texts in the column left of the marks stand level with no mark's triangle (`dreiecke`;
// beside one, a text reads as that mark's), and read in the order of the depths with the texts
// over the marks, a text height clear of those of other depths: where one would not, or where a
// mark has no triangle at the column's edge, that column is laid out again, each text beside its
// line where there is room, in their order between the triangles; a text over a mark that would
// then stand under a deeper one of the column, or within a text height of it, joins the column.
// `links` the marks (of `folge`) whose texts stand in that column, `ueber` those over their marks.
void Spalte_Links_Ordnen(const std::vector<Hoehenmarke*>& folge, const std::vector<DepthSpan>& dreiecke,
                         std::vector<Hoehenmarke*>& links, std::vector<Hoehenmarke*>& ueber) {
  auto auf_hoehe = [&](const DepthText& p) {
    return std::any_of(dreiecke.begin(), dreiecke.end(), [&](const DepthSpan& d) {
      return p.top < d.bottom + Marke_Luft && p.top + p.height > d.top - Marke_Luft;
    });
  };
  // (a text over a mark of depth z_i at place i and one of the column of depth z_l at place l
  // that read out of their order or within a text height of each other)
  auto kreuzen = [](const Hoehenmarke& i, const Hoehenmarke& l) {
    const double h = Marke_Versalien;
    if (i.z == l.z) return false;
    return i.z > l.z ? i.platz.top < l.platz.top + l.platz.height + h - 1e-9
                     : l.platz.top < i.platz.top + i.platz.height + h - 1e-9;
  };
  auto spalten = [&] {
    links.clear();
    ueber.clear();
    for (Hoehenmarke* k : folge)
      if (!k->ohne_text) {
        if (Beiseite(*k) || k->platz.beside)
          links.push_back(k);
        else
          ueber.push_back(k);
      }
  };
  spalten();
  bool neu_setzen = std::any_of(links.begin(), links.end(), [&](const Hoehenmarke* k) {
    return Beiseite(*k) || auf_hoehe(k->platz) ||
           std::any_of(ueber.begin(), ueber.end(), [&](const Hoehenmarke* i) { return kreuzen(*i, *k); });
  });
  while (neu_setzen) {
    std::stable_sort(links.begin(), links.end(),
                     [](const Hoehenmarke* a, const Hoehenmarke* b) { return a->platz.line < b->platz.line; });
    Spalte_Links_Setzen(links, ueber, dreiecke);
    neu_setzen = false;
    for (Hoehenmarke* i : ueber)
      if (std::any_of(links.begin(), links.end(), [&](const Hoehenmarke* l) { return kreuzen(*i, *l); })) {
        i->platz.beside = true;
        neu_setzen = true;
      }
    if (neu_setzen) spalten();
  }
}

// A triangle whose text stands in the column (`links`), right under the text over another mark's
// triangle (`ueber`; its top less than that text's room over its own line and half a triangle
// under its baseline), would read as that mark's: it is left out, its line and its text with the
// leader stand for it.
void Dreiecke_Auslassen(const std::vector<Hoehenmarke*>& links, const std::vector<Hoehenmarke*>& ueber) {
  for (Hoehenmarke* k : links)
    if (!k->wasser && k->dreieck)
      for (const Hoehenmarke* i : ueber) {
        const double unter_text = k->platz.line - Marke_Dreieck - (i->platz.top + i->platz.height);
        if (i->z != k->z && unter_text >= 0 && unter_text < Marke_Ueber + Marke_Dreieck / 2)
          k->dreieck = false;
      }
}

// The width (cm) of the column left of the marks: its texts, or the lanes of the leaders of texts
// over the marks.
double Seitenspalte_Messen(const std::vector<Hoehenmarke>& marken) {
  double seitenspalte = 0;
  for (const Hoehenmarke& k : marken) {
    if (k.ohne_text) continue;
    if (k.platz.beside)
      seitenspalte = std::max(seitenspalte, Marke_Seite + Level_Mark_Text_Width(k.text, Marke_Groesse));
    else if (k.platz.leader)  // (its lane left of the column)
      seitenspalte = std::max(seitenspalte, Marke_Fuehrung_Ende + Marke_Luft);
  }
  return seitenspalte;
}

Hoehenmarken Hoehenmarken_Setzen(const ErddruckGrafikOptionen& o, const Bodenprofil& profil, double m,
                                 int stil) {
  Hoehenmarken h;
  h.marken = Marken_Sammeln(o, profil, stil);
  const std::vector<Hoehenmarke*> folge = Marken_Folge(h.marken);
  std::vector<DepthSpan> belegt, dreiecke;
  Dreiecke_Setzen(folge, o, m, belegt, dreiecke);
  Texte_Ueber_Setzen(folge, belegt, o, m);
  std::vector<Hoehenmarke*> links, ueber;
  Spalte_Links_Ordnen(folge, dreiecke, links, ueber);
  Dreiecke_Auslassen(links, ueber);
  h.seitenspalte = Seitenspalte_Messen(h.marken);
  return h;
}

// The parts of the marks laid out (`h`, at `m` metres a cm) that a value beside a figure's label
// column stands level with none of, but those of its own depth (across the page it reads as that
// mark's depth): each mark's triangle (with the water mark's bars under its line) and, where
// `texte`, the depth it writes, where the layout sets it (over its triangle or in the column left
// of the marks), in depths. (The figures of earth and water pressure keep clear of the depths
// written, their diagram growing where they find no place; the signed figures of results, which
// keep the scale found, of the triangles alone.)
std::vector<DepthLevel> Marken_Teile(const Hoehenmarken& h, const ErddruckGrafikOptionen& o, double m, bool texte) {
  const double zm = o.z_nach_unten == 2 ? m : -m;  // depth per cm down the page
  std::vector<DepthLevel> aus;
  auto teil = [&](double oben, double unten, double z) {  // (cm down the page)
    aus.push_back({std::min(oben * zm, unten * zm), std::max(oben * zm, unten * zm), z});
  };
  for (const Hoehenmarke& k : h.marken) {
    const double y = k.z / zm;
    if (k.dreieck) teil(y - Marke_Dreieck, y + (k.wasser ? Marke_Balken : 0.0), k.z);
    if (texte && !k.ohne_text) teil(k.platz.top, k.platz.top + k.platz.height, k.z);
  }
  return aus;
}

std::vector<DepthLevel> Marken_Teile(const ErddruckGrafikOptionen& o, const Bodenprofil* profil, int n,
                                     const ErddruckAnteil* anteile, double m) {
  if (!profil || n < 1 || !anteile) return {};
  return Marken_Teile(Hoehenmarken_Setzen(o, *profil, m, anteile[0].stil), o, m, Erde(n, anteile));
}

void Hoehenmarken_Zeichnen(const Hoehenmarken& h, const ErddruckGrafikOptionen& o, double c, double u, double m) {
  Set_Plot_Colour_Packed(Black_Plot_Colour());
  Stiftklasse(1);
  const double zm = o.z_nach_unten == 2 ? m : -m;  // depth per cm down the page
  auto tiefe = [&](double runter) { return runter * zm; };
  for (const Hoehenmarke& k : h.marken) {
    const double y = k.platz.line;
    if (!k.wasser) {
      Draw_Line(-c, k.z, 0, k.z);
      if (k.dreieck) Draw_Level_Mark_Text_At(-c, k.z, "", 0, Marke_Groesse, 0.0);
    } else {
      if (k.x_versatz > 0) Draw_Line(-c, k.z, 0, k.z);
      Draw_Level_Mark_Group_Text_At(-c + k.x_versatz * u, k.z, "", Marke_Groesse, 0.0);
    }
    if (k.ohne_text) continue;
    const DepthText& p = k.platz;
    const double mitte = tiefe(p.top + p.height / 2);
    if (!p.beside) {
      // Over its line: its baseline up the page from the line.
      Draw_Level_Mark_Text_Only(-c, k.z, k.text, Marke_Groesse, y - (p.top + p.height));
      if (p.leader) {
        Draw_Line(-c, k.z, -c - Marke_Fuehrung_Aus * u, k.z);
        Draw_Line(-c - Marke_Fuehrung_Aus * u, k.z, -c - Marke_Fuehrung_Ende * u, mitte);
      }
      continue;
    }
    // Left of the column, set to end Marke_Seite before its edge.
    const double rechts = -c - Marke_Seite * u;
    const double x = rechts - (Level_Mark_Text_Width(k.text, Marke_Groesse) - Level_Mark_Text_Before * Marke_Groesse) * u;
    Draw_Level_Mark_Text_Only(x, k.z, k.text, Marke_Groesse, y - (p.top + p.height));
    Draw_Line(-c, k.z, -c - Marke_Fuehrung_Aus * u, k.z);
    Draw_Line(-c - Marke_Fuehrung_Aus * u, k.z, rechts + 0.03 * u, mitte);
  }
}

}  // namespace

int Print_Erddruck_Grafik(FILE* stream, ErddruckGrafikOptionen o, const Bodenprofil* profil, int n,
                          const ErddruckAnteil* anteile) {
  // 1.
  Grafik_Umbruch_Index = -1;
  if (n < 1 || !anteile) return 0;
  Mindesterddruck_Markiert = 0;

  const std::vector<double> faktor = Faktoren_Bestimmen(o, n, anteile);  // 2.
  Ausdehnung x = Ausdehnung_Messen(o, n, anteile, faktor, profil);  // 3.
  Hoehe_Wachsen(o, n, anteile, faktor, profil, x);                  // (5.)
  x.zuwachs = Rahmen_Zuwachs(o, x);
  // (the level marks laid out first: a column beside them takes room across)
  const double massstab_z = Vertikalmassstab(o);  // 5.
  Hoehenmarken marken;
  if (profil) {
    marken = Hoehenmarken_Setzen(o, *profil, 1 / massstab_z, anteile[0].stil);
    x.marken_seite = marken.seitenspalte;
    x.marken_rand = Marke_Rand;
  }
  int ergebnis = x.ergebnis;
  const double massstab_e = Horizontalmassstab(o, x, &ergebnis);        // 4.
  if (ergebnis == 1) return 1;

  // 6. Lengths in world units.
  Weltmasse w;
  w.u = 1 / massstab_e;
  w.m = 1 / massstab_z;
  w.c = o.beschriftungsbreite * w.u;
  w.t = o.texthoehe * w.m;
  w.g = o.abstand * w.u;
  w.a_links = std::max(o.rand_links, x.marken_rand) * w.u + (profil ? w.c + x.marken_seite * w.u : 0);
  for (std::size_t h = 0; h < x.beschriftung.size(); ++h) {
    w.spalte.push_back(Beschriftungsspalte(o, x, h) * w.u);
    w.werte.push_back(Wertespalte(o, x, h) * w.u);
  }
  if (!stream) return ergebnis;

  double h = 0, d = 0;  // level of the heads, direction of the depth axis
  Rahmen_Schreiben(stream, o, x, w, massstab_e, massstab_z, &h, &d);  // 7.
  const bool ausgelassen =
      Anteile_Zeichnen(o, n, anteile, faktor, x, w, h, profil ? Marken_Teile(marken, o, w.m, Erde(n, anteile)) : std::vector<DepthLevel>{});  // 8.
  if (profil) Hoehenmarken_Zeichnen(marken, o, w.c, w.u, w.m);  // 9.

  // 10. Caption of the minimum-pressure mark, under the room the figures' values may take below
  // the foot (a text's height and a fifteenth of a centimetre), a fifteenth of a centimetre
  // under it; under it, or there, where a figure leaves values out, the line that says so.
  const bool unterschrift = Mindesterddruck_Markiert != 0;
  const double k = w.m / 15;
  double zeile = o.z_unten + 2 * (w.t + k) + x.zuwachs * w.m;
  if (unterschrift) {
    char text[99];
    Format_Text_N(text, sizeof text, "%s - Mindesterddruck maßgebend"_cp, Mindesterddruck_Zeichen);
    Set_Plot_Colour_Packed(Black_Plot_Colour());
    Farbnummer(3);
    Draw_Text_Aligned_Fmt(0, zeile, 2, 3, "%s", text);
    zeile += w.t + 2 * k;
  }
  if (ausgelassen) {
    Set_Plot_Colour_Packed(Black_Plot_Colour());
    Farbnummer(3);
    Draw_Text_Aligned_Fmt(0, zeile, 2, 3, "%s", Werte_Ausgelassen_Text(o));
  }

  // 11.
  Print_If_Open(Plot_Stream, " -1\n");
  ZEV_setYPositionCM(stream, 1, unterschrift || ausgelassen ? -0.2f : -0.5f);
  return ergebnis;
}

double Erddruck_Grafik_Hoehe(const ErddruckGrafikOptionen& o) {
  const double tiefe = o.z_unten - o.z_oben;
  double massstab_z = 10.0;  // as step 5 of the diagram
  if (o.massstab_z > 0)
    massstab_z = o.massstab_z;
  else if (tiefe > 0.01)
    massstab_z = (o.hoehe - (o.rand_oben + o.rand_unten)) / tiefe;
  // (the frame of step 7: the window, the allowance below it with half a centimetre, above it)
  return std::max(tiefe, 0.0) * massstab_z + o.rand_unten + 0.5 + o.rand_oben;
}

ErddruckGrafikOptionen Erddruck_Grafik_Ausgelegt(ErddruckGrafikOptionen o, int n, const ErddruckAnteil* anteile,
                                                 const Bodenprofil* profil) {
  if (n < 1 || !anteile) return o;
  const int32_t umbruch = Grafik_Umbruch_Index;  // (what the layout of a drawing found stays)
  const std::vector<double> faktor = Faktoren_Bestimmen(o, n, anteile);
  const double massstab_z = o.massstab_z;
  Ausdehnung x = Ausdehnung_Messen(o, n, anteile, faktor, profil);
  Hoehe_Wachsen(o, n, anteile, faktor, profil, x);
  Grafik_Umbruch_Index = umbruch;
  o.rand_unten += Unterschrift_Zuwachs(o, x);
  if (x.ueberlauf <= 1e-9 && o.massstab_z == massstab_z) return o;
  o.rand_unten += Rahmen_Zuwachs(o, x);
  return o;
}

void Print_ErddruckAnteil_Liste(FILE* stream, int seite, int n, const ErddruckAnteil* anteile) {
  Clear_Symbol_Legend();
  for (int k = 0; k < n && anteile; ++k) {
    const ErddruckAnteil& a = anteile[k];
    if (!a.gezeigt) continue;
    const std::string symbol = seite == 1 ? Symbol_Mit_Index(a.aktiv_symbol, a.aktiv_index)
                                          : Symbol_Mit_Index(a.passiv_symbol, a.passiv_index);
    Add_Symbol_Legend_Entry(symbol.c_str(), seite == 1 ? a.aktiv_titel : a.passiv_titel);
  }
  Print_Symbol_Legend(stream);
}
