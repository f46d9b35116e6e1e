// Transient heat conduction in a concrete section under the standard fire: a finite-volume
// scheme on the node grid (each node stands for the part of the spacing rectangle around it
// that lies in the section), explicit in the conduction and the boundary flux, with the heat
// capacity of each node taken as the mean of ρc at the old and the new temperature.
#include "rcchecks/temperature_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "base/calc_ui_hooks.h"

namespace {

constexpr double STEFAN_BOLTZMANN = 5.6704e-8;  // W/m²K⁴, EN 1991-1-2 3.1 (6)
constexpr double KELVIN = 273.15;

// Geometry of the grid: which nodes are on, and per node its control area and its faces.
struct Knoten {
  double flaeche = 0;          // m² (per m of member)
  int partner[4] = {-1, -1, -1, -1};  // left, right, upper, lower
  double leitwert[4] = {};     // face length / node distance of each conduction face
  double rand_brand = 0;       // m of exposed face toward the fire gas
  double rand_umgebung = 0;    // m of face at the ambient temperature
};

struct Gitter {
  int nx = 0, nz = 0;
  double dy = 0, dz = 0;  // cm
  std::vector<char> an;   // node is in the section
  bool quer_nur = false;  // rectangle conducting across only: three rows computed
  int index(int i, int j) const { return j * nx + i; }
  bool on(int i, int j) const { return i >= 0 && j >= 0 && i < nx && j < nz && an[static_cast<std::size_t>(index(i, j))]; }
  // The spacing cell whose lower left corner is node (i, j) lies in the section.
  bool zelle(int i, int j) const { return on(i, j) && on(i + 1, j) && on(i, j + 1) && on(i + 1, j + 1); }
};

double Rho(const Temperaturrechnung& r, double t) { return Get_Beton_Rohdichte(r.gesetz, r.rohdichte, t); }
double Rho_C(const Temperaturrechnung& r, double t) {
  return Rho(r, t) * Get_Beton_Waermekapazitaet(r.zuschlag, r.gesetz, t, r.feuchte);
}
double Lambda(const Temperaturrechnung& r, double t) {
  return Get_Beton_Waermeleitfaehigkeit(r.zuschlag, r.lambda_oben, r.gesetz, t, t, r.lambda_modus, r.lambda_faktor);
}

// Spacings and node counts; false for input that gives no grid.
bool Plan_Gitter(const Temperaturrechnung& r, Gitter& g, double& breite, double& hoehe) {
  if (r.teilung_quer <= 0 || r.teilung_laengs <= 0) return false;
  if (r.querschnitt == 0) {
    breite = r.abmessung[0], hoehe = r.abmessung[1];
    if (!(breite > 0) || !(hoehe > 0)) return false;
    g.dy = breite / r.teilung_quer;
    g.dz = hoehe / r.teilung_laengs;
    if ((r.brandseiten & (BRAND_OBEN | BRAND_UNTEN)) && g.dz > 2 * g.dy) {
      while (g.dz > 2 * g.dy) g.dz /= 2;
    } else {
      while (g.dy > 2 * g.dz) g.dy /= 2;
    }
    g.quer_nur = (r.brandseiten & (BRAND_OBEN | BRAND_UNTEN)) == 0;
  } else if (r.querschnitt == 1) {
    breite = hoehe = r.abmessung[0];
    if (!(breite > 0) || r.abmessung[1] < 0 || r.abmessung[1] >= r.abmessung[0]) return false;
    g.dy = g.dz = breite / r.teilung_quer;
  } else if (r.querschnitt == 2 || r.querschnitt == 3) {
    // T and I shapes in the order of the design record: total depth, (top) flange depth,
    // bottom flange depth (I), web width, (top) flange width, bottom flange width (I).
    const double* a = r.abmessung;
    const bool i_form = r.querschnitt == 3;
    hoehe = a[0];
    breite = std::max({a[3], a[4], i_form ? a[5] : 0.0});
    const double flansche = a[1] + (i_form ? a[2] : 0.0);
    if (!(hoehe > 0) || !(a[3] > 0) || !(a[4] > 0) || !(a[1] > 0) || !(flansche < hoehe)) return false;
    if (i_form && (!(a[2] > 0) || !(a[5] > 0))) return false;
    g.dy = breite / r.teilung_quer;
    g.dz = hoehe / r.teilung_laengs;
  } else {
    return false;
  }
  if (g.dy < 0.01 || g.dz < 0.01) return false;
  const double nx = std::floor((breite + 0.001) / g.dy) + 1, nz = std::floor((hoehe + 0.001) / g.dz) + 1;
  // Bounded in floating point before any integer product is formed.
  if (nx * nz > static_cast<double>(TEMPERATUR_MAX_KNOTEN)) return false;
  g.nx = static_cast<int>(nx), g.nz = static_cast<int>(nz);
  return true;
}

void Schalte_Knoten(const Temperaturrechnung& r, Gitter& g) {
  g.an.assign(static_cast<std::size_t>(g.nx) * g.nz, 1);
  if (r.querschnitt == 1) {
    const double ra = r.abmessung[0] / 2, ri = r.abmessung[1] / 2, m = ra, s = g.dy;
    for (int j = 0; j < g.nz; ++j)
      for (int i = 0; i < g.nx; ++i) {
        double d = std::hypot(i * g.dy - m, j * g.dz - m);
        if (d > ra + s / 2 || (ri > 0 && d < ri - s / 2)) g.an[static_cast<std::size_t>(g.index(i, j))] = 0;
      }
    std::vector<char> vorher = g.an;
    auto war = [&](int i, int j) {
      return i >= 0 && j >= 0 && i < g.nx && j < g.nz && vorher[static_cast<std::size_t>(g.index(i, j))];
    };
    for (int j = 0; j < g.nz; ++j)
      for (int i = 0; i < g.nx; ++i)
        if (war(i, j) && ((!war(i - 1, j) && !war(i + 1, j)) || (!war(i, j - 1) && !war(i, j + 1))))
          g.an[static_cast<std::size_t>(g.index(i, j))] = 0;
  } else if (r.querschnitt == 2 || r.querschnitt == 3) {
    // Nodes inside the flanges and the web, the parts centred on the widest one; z from the
    // bottom face. A node row on the joint of two parts belongs to the wider part.
    const double* a = r.abmessung;
    const bool i_form = r.querschnitt == 3;
    const double mitte = (g.nx - 1) * g.dy / 2, hoehe = a[0];
    for (int j = 0; j < g.nz; ++j) {
      const double t = hoehe - j * g.dz;  // depth below the top face
      double b = a[3];  // the web
      if (t < a[1] - 0.001)
        b = a[4];  // inside the top flange
      else if (t <= a[1] + 0.001)
        b = std::max(a[3], a[4]);
      else if (i_form && t > hoehe - a[2] + 0.001)
        b = a[5];  // inside the bottom flange
      else if (i_form && t >= hoehe - a[2] - 0.001)
        b = std::max(a[3], a[5]);
      for (int i = 0; i < g.nx; ++i)
        if (std::fabs(i * g.dy - mitte) > b / 2 + 0.001) g.an[static_cast<std::size_t>(g.index(i, j))] = 0;
    }
  } else if (g.quer_nur) {
    for (int j = 0; j < g.nz; ++j)
      if (j * g.dz > 2.5 * g.dz - 1e-9)
        for (int i = 0; i < g.nx; ++i) g.an[static_cast<std::size_t>(g.index(i, j))] = 0;
  }
}

// Edge bits and neighbour indices of every node (kind 1 on, 0 off).
void Fuelle_Zellen(const Gitter& g, Temperaturzelle* z) {
  for (int j = 0; j < g.nz; ++j)
    for (int i = 0; i < g.nx; ++i) {
      Temperaturzelle& c = z[g.index(i, j)];
      c.nummer = g.index(i, j) + 1;
      c.y = i * g.dy, c.z = j * g.dz;
      c.links = i > 0 ? g.index(i - 1, j) : -1;
      c.rechts = i + 1 < g.nx ? g.index(i + 1, j) : -1;
      c.unten = j > 0 ? g.index(i, j - 1) : -1;
      c.oben = j + 1 < g.nz ? g.index(i, j + 1) : -1;
      c.art = g.on(i, j) ? ZELLE_BETON : ZELLE_AUSSEN;
      c.rand = 0;
      if (!g.on(i, j)) continue;
      int b = 0;
      if (!g.on(i - 1, j)) b |= ZELLE_OHNE_LINKS;
      if (!g.on(i + 1, j)) b |= ZELLE_OHNE_RECHTS;
      if (!g.on(i, j + 1)) b |= ZELLE_OHNE_OBEN;
      if (!g.on(i, j - 1)) b |= ZELLE_OHNE_UNTEN;
      const int h = ZELLE_OHNE_LINKS | ZELLE_OHNE_RECHTS, v = ZELLE_OHNE_OBEN | ZELLE_OHNE_UNTEN;
      if ((b & h) == h && (b & v)) b &= v;
      else if ((b & v) == v && (b & h)) b &= h;
      if ((b & h) && (b & v)) b |= ZELLE_ECKE;
      const int quadranten = g.zelle(i, j) + g.zelle(i - 1, j) + g.zelle(i, j - 1) + g.zelle(i - 1, j - 1);
      if (b == 0 && quadranten == 3) b |= ZELLE_INNENECKE;
      c.rand = b;
    }
}

// Control areas, conduction faces and exposed faces of the nodes (metres).
void Baue_Knoten(const Temperaturrechnung& r, const Gitter& g, const Temperaturzelle* z, std::vector<Knoten>& k) {
  const double dy = g.dy * 0.01, dz = g.dz * 0.01;
  const double ra = r.abmessung[0] / 2, ri = r.abmessung[1] / 2;
  for (int j = 0; j < g.nz; ++j)
    for (int i = 0; i < g.nx; ++i) {
      if (!g.on(i, j)) continue;
      Knoten& n = k[static_cast<std::size_t>(g.index(i, j))];
      const bool ne = g.zelle(i, j), nw = g.zelle(i - 1, j), se = g.zelle(i, j - 1), sw = g.zelle(i - 1, j - 1);
      n.flaeche = (ne + nw + se + sw) * dy * dz / 4;
      // left, right, upper, lower
      const int pi[4] = {i - 1, i + 1, i, i}, pj[4] = {j, j, j + 1, j - 1};
      const double laenge[4] = {dz / 2 * (nw + sw), dz / 2 * (ne + se), dy / 2 * (ne + nw), dy / 2 * (se + sw)};
      const double abstand[4] = {dy, dy, dz, dz};
      for (int f = 0; f < 4; ++f)
        if (g.on(pi[f], pj[f]) && laenge[f] > 0) {
          n.partner[f] = g.index(pi[f], pj[f]);
          n.leitwert[f] = laenge[f] / abstand[f];
        }
      if (z[g.index(i, j)].rand & ZELLE_KEIN_WAERMEAUSTAUSCH) continue;
      // Half edges of the grid lines through the node that lie on the section's boundary: the
      // cell on one side is in the section, the other not; the outward side names the face.
      double brand = 0;
      auto kante = [&](bool a, bool b, int seite_a_innen, int seite_b_innen, double l) {
        if (a == b) return;
        int seite = a ? seite_a_innen : seite_b_innen;
        if (r.brandseiten & seite) brand += l;
      };
      kante(ne, se, BRAND_UNTEN, BRAND_OBEN, dy / 2);  // half edge to the right
      kante(nw, sw, BRAND_UNTEN, BRAND_OBEN, dy / 2);  // to the left
      kante(ne, nw, BRAND_LINKS, BRAND_RECHTS, dz / 2);  // upward
      kante(se, sw, BRAND_LINKS, BRAND_RECHTS, dz / 2);  // downward
      if (r.querschnitt == 1) {  // a ring's inner face is at the ambient temperature
        double d = std::hypot(i * g.dy - ra, j * g.dz - ra);
        if (ri > 0 && d < (ra + ri) / 2) {
          n.rand_umgebung = brand;
          brand = 0;
        }
      }
      n.rand_brand = brand;
    }
}

// Heat flux density from the surface at θ to the gas at θg (W/m²), EN 1991-1-2 (3.1)-(3.3).
double Randfluss(const Temperaturrechnung& r, double theta, double theta_g) {
  const double a = theta + KELVIN, b = theta_g + KELVIN;
  return r.alpha_c * (theta - theta_g) + r.emissivitaet * STEFAN_BOLTZMANN * (a * a * a * a - b * b * b * b);
}

// Linearised boundary coefficient for the stability bound (W/m²K).
double Randkoeffizient(const Temperaturrechnung& r, double theta, double theta_g) {
  const double a = theta + KELVIN, b = theta_g + KELVIN;
  return r.alpha_c + r.emissivitaet * STEFAN_BOLTZMANN * (a * a + b * b) * (a + b);
}

enum class Schritt { Fertig, Wiederholen, Fehler };

// One time step from t to t + h on every node; the new temperatures into `neu`. Asks for a
// shorter step when a node's stability bound is below h. `lam` is scratch of the node count:
// each node's conductivity at its old temperature, evaluated once for the node and its
// neighbours (a conduction partner always has a control area).
Schritt Zeitschritt(const Temperaturrechnung& r, const Gitter& g, const std::vector<Knoten>& k,
                    const std::vector<double>& alt, std::vector<double>& neu, std::vector<double>& lam, double t,
                    double h, double& dt) {
  const double theta_g = Get_Normbrand_Temperatur(r.theta0, t + h);
  const bool direkt = r.alpha_c < 0.001 && r.emissivitaet < 0.001;
  const double d2 = std::min(g.dy * g.dy, g.dz * g.dz);
  for (std::size_t n = 0; n < k.size(); ++n)
    if (k[n].flaeche > 0) lam[n] = Lambda(r, alt[n]);
  for (std::size_t n = 0; n < k.size(); ++n) {
    const Knoten& kn = k[n];
    if (kn.flaeche <= 0) {
      neu[n] = alt[n];
      continue;
    }
    const double th = alt[n];
    if (direkt && kn.rand_brand > 0) {
      neu[n] = theta_g;
      continue;
    }
    const double lam_n = lam[n], rc_alt = Rho_C(r, th);
    double summe = 0, leit = 0;
    for (int f = 0; f < 4; ++f) {
      if (kn.partner[f] < 0) continue;
      const double lp = lam[static_cast<std::size_t>(kn.partner[f])];
      const double lh = 2 * lam_n * lp / (lam_n + lp);
      summe += lh * kn.leitwert[f] * (th - alt[static_cast<std::size_t>(kn.partner[f])]);
      leit += lh * kn.leitwert[f];
    }
    if (kn.rand_brand > 0) {
      summe += kn.rand_brand * Randfluss(r, th, theta_g);
      leit += kn.rand_brand * Randkoeffizient(r, th, theta_g);
    }
    if (kn.rand_umgebung > 0) {
      summe += kn.rand_umgebung * Randfluss(r, th, r.theta0);
      leit += kn.rand_umgebung * Randkoeffizient(r, th, r.theta0);
    }
    // Stability: the bound of the grid (min(Δy², Δz²)·ρc/(8λ), in minutes with Δ in cm) and
    // that of the node's own balance (ρc·A over its conductances, explicit scheme).
    double grenze = d2 * 2.0833333333333333e-07 * rc_alt / lam_n;
    if (leit > 0) grenze = std::min(grenze, rc_alt * kn.flaeche / leit / 60.0);
    if (grenze < h - 0.0001) {
      dt = grenze;
      return Schritt::Wiederholen;
    }
    double tn = th, aenderung_vorher = -1;
    for (int it = 0; it < 1000; ++it) {
      const double rc = 0.5 * (rc_alt + Rho_C(r, tn));
      const double x = th - h * 60.0 * summe / (rc * kn.flaeche);
      const double aenderung = std::fabs(x - tn);
      tn = x;
      if (aenderung < 1e-6 || tn < 0) break;
      if (aenderung_vorher >= 0 && aenderung > aenderung_vorher && it > 2) {  // moves away
        dt = h * 0.9;
        return Schritt::Wiederholen;
      }
      aenderung_vorher = aenderung;
    }
    neu[n] = tn;
  }
  return Schritt::Fertig;
}

}  // namespace

double Get_Normbrand_Temperatur(double theta0, double t_min) { return theta0 + 345.0 * std::log10(8.0 * t_min + 1.0); }

double Get_Beton_Rohdichte(int gesetz, double rho20, double temperatur) {
  if (gesetz != 0) return rho20;
  const double t = std::min(temperatur, 1200.0);
  if (t <= 115) return rho20;
  if (t <= 200) return rho20 * (1 - 0.02 * (t - 115) / 85);
  if (t <= 400) return rho20 * (0.98 - 0.03 * (t - 200) / 200);
  return rho20 * (0.95 - 0.07 * (t - 400) / 800);
}

double Get_Beton_Waermekapazitaet(int zuschlag, int gesetz, double temperatur, double u) {
  if (zuschlag == 2) return 840.0;
  if (zuschlag > 2) return 0.0;
  const double t = std::min(temperatur, 1200.0);
  if (gesetz == 0) {  // EN 1992-1-2 3.3.2 (1) and (2)
    if (t <= 100) return 900.0;
    if (t <= 200) {
      if (u < 0.001) return t + 800.0;
      const double peak = u < 1.5 ? 900 + 380 * u : 1470 + 366.6666666666667 * (u - 1.5);
      if (t <= 115) return peak;
      return peak + (115 - t) * (peak - 1000) / 85;
    }
    if (t <= 400) return 1000 + (t - 200) / 2;
    return 1100.0;
  }
  // ENV 1992-1-2 3.2.2
  if (t <= 20) return 900.0;
  if (t > 100 && t <= 200 && u > 0.001) {
    const double h = u < 2 ? 900 + 487.5 * u : 1875 + 437.5 * (u - 2);
    return h + 0.01 * (100 - t) * (h - 1022.2222222222222);
  }
  const double x = t / 120;
  return 900 + 80 * x - 4 * x * x;
}

namespace {

double Lambda_Einzeln(int zuschlag, int oben, int gesetz, double temperatur, int modus, double faktor) {
  const double t = std::min(temperatur, 1200.0);
  if (zuschlag == 2) return t <= 800 ? 1 - t / 1600 : 0.5;
  if (gesetz != 0) {  // ENV 1992-1-2 3.2.3
    const double x = t / 120;
    return zuschlag == 1 ? 1.6 - 0.16 * x + 0.008 * x * x : 2 - 0.24 * x + 0.012 * x * x;
  }
  // EN 1992-1-2 3.3.3 (2): lower and upper limit
  const double y = t / 100;
  const double unten = 1.36 - 0.136 * y + 0.0057 * y * y, oberer = 2 - 0.2451 * y + 0.0107 * y * y;
  if (modus == 1) return oben ? oberer : unten;
  return unten + faktor * (oberer - unten);
}

}  // namespace

double Get_Beton_Waermeleitfaehigkeit(int zuschlag, int oben, int gesetz, double t1, double t2, int modus,
                                      double faktor) {
  const double a = Lambda_Einzeln(zuschlag, oben, gesetz, t1, modus, faktor);
  if (t1 == t2) return a;
  return 0.5 * (a + Lambda_Einzeln(zuschlag, oben, gesetz, t2, modus, faktor));
}

void Init_Temperaturrechnung(Temperaturrechnung* r) {
  std::free(r->zellen);
  *r = Temperaturrechnung{};
}

void Open_Temperatur_Fortschritt() { Calc_Progress_Begin({"  Bitte      ", "  etwas      ", "  Geduld ...."}); }
void Show_Temperatur_Fortschritt(const char* text) { Calc_Progress_Step(text); }
void Close_Temperatur_Fortschritt() { Calc_Progress_End(); }

int Calc_Temperaturprofil(Temperaturrechnung* r) {
  Gitter g;
  double breite = 0, hoehe = 0;
  if (!Plan_Gitter(*r, g, breite, hoehe)) return 0;
  const std::size_t anzahl = static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.nz);
  auto* zellen = static_cast<Temperaturzelle*>(std::calloc(anzahl, sizeof(Temperaturzelle)));
  if (zellen == nullptr) return 0;
  std::vector<Knoten> knoten;
  std::vector<double> alt, neu, lam;
  try {
    knoten.resize(anzahl);
    alt.assign(anzahl, r->theta0);
    neu.assign(anzahl, r->theta0);
    lam.assign(anzahl, 0.0);
    Schalte_Knoten(*r, g);
  } catch (const std::bad_alloc&) {
    std::free(zellen);
    return 0;
  }
  Fuelle_Zellen(g, zellen);
  if (r->querschnitt == 2 && r->abmessung[4] > r->abmessung[3] + 0.001) {
    // The flange of a T-section stands for a strip of a wider slab: its two lateral ends
    // exchange no heat.
    for (int j = 0; j < g.nz; ++j)
      for (int i : {0, g.nx - 1})
        if (g.on(i, j)) zellen[g.index(i, j)].rand |= ZELLE_KEIN_WAERMEAUSTAUSCH;
  }
  Baue_Knoten(*r, g, zellen, knoten);

  Open_Temperatur_Fortschritt();
  char text[64];
  std::snprintf(text, sizeof text, "Temperaturprofil .. %.0f min", 0.0);
  Show_Temperatur_Fortschritt(text);
  // The field is computed up to the duration: the last step is shortened to end there.
  double t = 0, dt = 1.0;
  while (t < r->dauer - 0.001) {
    const double h = std::min(dt, r->dauer - t);
    const Schritt s = Zeitschritt(*r, g, knoten, alt, neu, lam, t, h, dt);
    if (s == Schritt::Wiederholen) {
      if (dt < 0.0001) {
        Close_Temperatur_Fortschritt();
        std::free(zellen);
        return 0;
      }
      continue;
    }
    const double t_neu = t + h;
    alt.swap(neu);
    if (std::floor(t_neu + 1e-9) > std::floor(t + 1e-9)) {  // a whole minute passed
      std::snprintf(text, sizeof text, "Temperaturprofil .. %.0f min", t_neu);
      Show_Temperatur_Fortschritt(text);
      if (Calc_Cancel_Requested("Soll die Temperaturermittlung abgebrochen werden?")) {
        Close_Temperatur_Fortschritt();
        std::free(zellen);
        return -1;
      }
    }
    t = t_neu;
  }
  Show_Temperatur_Fortschritt("Temperaturprofil fertig");
  for (std::size_t n = 0; n < anzahl; ++n) zellen[n].temperatur = g.an[n] ? alt[n] : 0.0;
  if (g.quer_nur) {  // the three computed rows stand for the full height
    for (std::size_t n = 0; n < anzahl; ++n) g.an[n] = 1;
    for (int j = 0; j < g.nz; ++j)
      for (int i = 0; i < g.nx; ++i) zellen[g.index(i, j)].temperatur = alt[static_cast<std::size_t>(g.index(i, std::min(j, 1)))];
    Fuelle_Zellen(g, zellen);
  }
  std::free(r->zellen);
  r->zellen = zellen;
  r->anzahl = static_cast<int>(anzahl);
  r->zustand = 2;
  r->dy = g.dy, r->dz = g.dz;
  r->letzter_zeitschritt = dt;
  Close_Temperatur_Fortschritt();
  return 1;
}
