// Surcharges against the sliding wedge: a bounded strip's force at least K_V V of its load inside
// the wedge and at least its share of the wedge through the foot (own_trial_wedge.cpp), in layered
// soil layer by layer as it lies; a surcharge on a slope the wedge's increase at every depth;
// a load from its near edge at least the strip whose lines just meet.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "wall_matrix.h"

namespace wall_matrix {

namespace {

// Coulomb's sliding wedge behind a vertical wall on level ground (DIN 4085 6.3.1, the wedge factor
// of line and strip loads): K_V(ϑ) = sin(ϑ − φ) cos δ / cos(ϑ − φ − δ), and the slip angle ϑ_a that
// makes the soil's force ½ γ h² cot ϑ K_V(ϑ) the largest. φ 30°, δ 20°: ϑ_a = 55.95°, K_V = 0.4134,
// K_agh = K_V cot ϑ_a = 0.279.
double Wedge_Factor(double phi_deg, double delta_deg, double theta_deg) {
  const double r = M_PI / 180.0, phi = phi_deg * r, delta = delta_deg * r, theta = theta_deg * r;
  return std::sin(theta - phi) * std::cos(delta) / std::cos(theta - phi - delta);
}
double Slip_Angle(double phi_deg, double delta_deg) {
  double best = phi_deg, wert = -1.0;
  for (double t = phi_deg + 0.005; t < 89.99; t += 0.005) {
    const double v = Wedge_Factor(phi_deg, delta_deg, t) / std::tan(t * M_PI / 180.0);
    if (v > wert) wert = v, best = t;
  }
  return best;
}

}  // namespace

// A bounded strip q from a to a + b at the depth t under one layer of level ground, no cohesion:
// the load inside the sliding wedge through the foot (from the wall to (h_c − t) cot ϑ_a) is
// V = q (min(a + b, (h_c − t) cot ϑ_a) − a); its horizontal force (the surcharge table's e_h over
// its depths) is at least K_V V (DIN 4085 6.3.1 and its general method of loads within the wedge).
// W1 at 3.5 m, strip 100 kN/m² from 0.5 to 1.3 m: V = 80 kN/m, K_V V = 0.4134 · 80 = 33.1 kN/m.
void Check_Strip_Wedge(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults) {
  if (!Eingeschaltet(I_STRIP_WEDGE) || b.mauerwerk) return;
  // One soil between the ground and the foot: a second layer printed below the foot (layer 1's
  // thickness d at least h_c) is not on the wall; a cohesive layer 2 there is not either.
  const double hc = Head_Value(b, "Anschütthöhe hc = "), phi = Head_Value(b, "Bodenreibungswinkel  φ = ");
  const double z_2 = Second_Layer_Top(b);
  if (z_2 >= 0.0 && z_2 < hc - 0.005) return;
  bool zweite = false;
  for (const std::string& l : b.lines) {
    zweite = zweite || l == "Schicht 2:";
    if (Has(l, "Böschung ab Wand") || (!zweite && Has(l, "Kohäsion  c ="))) return;
  }
  const Tabelle* g = Table_Titled(tabellen, "Erddruck aus Boden (g)");
  double delta = 0.0;
  if (hc <= 0.0 || phi <= 0.0 || g == nullptr || g->zeilen.empty() || !g->Hat("δa") ||
      !Cell_Number(g->zeilen.front().zelle.at("δa"), &delta))
    return;
  const double theta = Slip_Angle(phi, delta), k_v = Wedge_Factor(phi, delta, theta);
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  char t[500];
  for (std::size_t k = 0; k < auflasten.size(); ++k) {
    const Kopf_Auflast& a = auflasten[k];
    if (a.laenge <= 0.0 || a.q <= 0.0) continue;
    const double reichweite = (hc - a.tiefe) / std::tan(theta * M_PI / 180.0);
    const double v = a.q * std::max(0.0, std::min(a.anfang + a.laenge, reichweite) - a.anfang);
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(k + 1) + " (p)");
    if (v <= 0.0 || p == nullptr || !p->Hat("eh")) continue;
    Geprueft(I_STRIP_WEDGE);
    const double e_h = Force_Of(*p, "eh");
    if (e_h < k_v * v * 0.995 - 0.05) {
      std::snprintf(
          t, sizeof t,
          "surcharge %zu (q = %.2f kN/m² from %.2f m, %.2f m long, depth %.2f m): E_h = %.2f kN/m from its "
          "table, below the sliding wedge's K_V V = %.4f · %.2f = %.2f kN/m (φ %.2f°, δ %.2f°, ϑa %.2f°)",
          k + 1, a.q, a.anfang, a.laenge, a.tiefe, e_h, k_v, v, k_v * v, phi, delta, theta);
      faults->push_back(t);
    }
  }
}

namespace {

// The soil as the head prints it: the backfill, the water table, the slope of limited height,
// the layers from the ground at the wall down (the last one without its thickness), the wall
// friction δa = f φ, the active share μ; false where the head names a given coefficient (the
// rows then take it, not the soil's φ) or no friction factor.
struct Kopf_Boden {
  double hc = -1.0, zw = 1e9;
  double berme = 0.0, laenge = 0.0, hoehe = 0.0;  // the slope; hoehe 0: level ground
  struct Schicht {
    double dicke = -1.0, gamma = 0.0, gamma_w = -1.0, phi = 0.0, c = 0.0;
  };
  std::vector<Schicht> schichten;
  double f_delta = -1.0, mu = -1.0;
  bool gleitkeil = false;  // the surcharges on the slope by the trial wedge, as the head says
};
bool Head_Soil(const Bericht& b, Kopf_Boden* k) {
  bool in = false;
  double v = 0.0;
  for (const std::string& l : b.lines) {
    if (l == "Bodenkennwerte")
      in = true;
    else if (l == "Bodenlasten" || l == "Statisches System")
      in = false;
    if (Number_After(l, "Anschütthöhe hc = ", &v)) k->hc = v;
    if (Number_After(l, "anstehendes Grundwasser bei zw = ", &v)) k->zw = v;
    if (Has(l, "Gleitkeilverfahren (Culmann, DIN 4085)")) k->gleitkeil = true;
    if (Number_After(l, "Wandreibungswinkel  δa = ", &v) && Has(l, ".φ")) k->f_delta = v;
    if (!in) continue;
    if (Has(l, "Kgh = ") || Has(l, "K0h = ")) return false;
    if (Number_After(l, "Böschung ab Wand ", &v)) k->berme = v;
    if (Number_After(l, "Länge der Böschung  lβ = ", &v)) k->laenge = v;
    if (Number_After(l, "Höhe der Böschung  hβ = ", &v)) k->hoehe = v;
    if (l.rfind("Schicht ", 0) == 0 || (k->schichten.empty() && Has(l, "Bodenwichte  γ = ")))
      k->schichten.emplace_back();
    if (k->schichten.empty()) continue;
    Kopf_Boden::Schicht& s = k->schichten.back();
    if (Number_After(l, "Dicke der Schicht  d = ", &v)) s.dicke = v;
    if (Number_After(l, "Bodenwichte  γ = ", &v)) s.gamma = v;
    if (Number_After(l, "Wichte unter Wasser  γ' = ", &v)) s.gamma_w = v;
    if (Number_After(l, "Bodenreibungswinkel  φ = ", &v)) s.phi = v;
    if (Number_After(l, "Kohäsion  c = ", &v)) s.c = v;
  }
  k->mu = Active_Share(b);
  for (Kopf_Boden::Schicht& s : k->schichten)
    if (s.gamma_w < 0.0) s.gamma_w = s.gamma;
  return k->hc > 0.0 && k->f_delta > 0.0 && k->mu >= 0.0 && !k->schichten.empty();
}

// A surcharge's load for the wedge, from its head.
Probe_Last Probe_Von(const Kopf_Auflast& a) {
  Probe_Last l;
  l.von = a.anfang;
  l.bis = a.laenge > 0.0 ? a.anfang + a.laenge : -1.0;
  l.q = a.q;
  l.tiefe = a.tiefe;
  return l;
}

}  // namespace

// A bounded strip on level ground carries at least its share of the sliding wedge through the
// foot (DIN 4085 6.3.1; the wedge with the strip less the wedge without it, each at its own
// largest θ): the surcharge table's force E_h = ∫ e_h dz is at least that share, the at-rest share
// of the wall's approach (K_0 ≥ K_a) only adding to it. Layered soil is taken as it lies, as DIN
// 4085 takes it (each layer's coefficients on its own depths, the soil above as load): for the
// depths of layer i the planes with layer i's φ and δ, the wedge carrying the soil of every layer
// it crosses with its real weight (γ above the water table, γ' below it); the share is
// Σ_i the share at the bottom of layer i (or the foot) less that at its top, with layer i's φ and
// δ. The layers are those the head prints, layer 1 down to its thickness d (which may lie below
// the foot). W1 at 3.5 m, φ 30°, δ 20°, γ 19, strip 100 kN/m² from 0.5 to 1.3 m (see
// OwnTrialWedgeReproducesClosedForms): its share 45.89 kN/m, the table's E_h 45.95; the wedge
// factor's bound K_V V = 0.4140 · 80 = 33.1 alone would leave it 28 % short. W1 as it is (layer 1
// to 1.20 m φ 32.5°, γ 18, γ' 10; layer 2 φ 30°, γ 19, γ' 11; water at 1.60 m, hc 2.45 m), the
// same strip: 14.17 + 40.33 − 16.75 = 37.75 kN/m.
void Check_Strip_Share(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults) {
  Kopf_Boden k;
  if (!Head_Soil(b, &k) || k.hoehe != 0.0 || k.gleitkeil) return;
  for (const std::string& l : b.lines)
    if (Has(l, "Böschung ab Wand")) return;
  // The layers between the ground and the foot: their depths, friction angles and weights.
  struct Lage {
    double oben, unten, phi;
  };
  std::vector<Lage> lagen;
  Probe_Keil keil;
  keil.wasser = k.zw;
  double oben = 0.0;
  for (std::size_t i = 0; i < k.schichten.size() && oben < k.hc - 1e-9; ++i) {
    const Kopf_Boden::Schicht& s = k.schichten[i];
    const double unten = i + 1 < k.schichten.size() && s.dicke > 0.0 ? oben + s.dicke : 1e9;
    if (!(s.phi > 0.0 && s.phi < 90.0)) return;
    lagen.push_back({oben, std::min(unten, k.hc), s.phi});
    keil.schichten.push_back({unten, s.gamma, s.gamma_w});
    oben = unten;
  }
  if (lagen.empty()) return;
  const bool geschichtet = lagen.size() > 1;
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  char t[700];
  for (std::size_t i = 0; i < auflasten.size(); ++i) {
    const Kopf_Auflast& a = auflasten[i];
    if (a.laenge <= 0.0 || a.q <= 0.0 || a.tiefe >= k.hc) continue;
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(i + 1) + " (p)");
    if (p == nullptr || !p->Hat("eh")) continue;
    double anteil = 0.0;
    std::string schichten;
    for (const Lage& l : lagen) {
      keil.phi = l.phi;
      keil.delta = k.f_delta * l.phi;
      anteil += Probe_Anteil(keil, Probe_Von(a), l.unten) - (l.oben > 0.0 ? Probe_Anteil(keil, Probe_Von(a), l.oben) : 0.0);
      char s[120];
      std::snprintf(s, sizeof s, "%sφ %.2f° to %.2f m", schichten.empty() ? "" : ", ", l.phi, l.unten);
      schichten += s;
    }
    const double e_h = Force_Of(*p, "eh");
    if (anteil <= 0.01) continue;
    Geprueft(geschichtet ? I_STRIP_LAYERED : I_STRIP_SHARE);
    if (e_h < anteil * 0.99 - 0.05) {
      std::snprintf(
          t, sizeof t,
          "surcharge %zu (q = %.2f kN/m² from %.2f m, %.2f m long, depth %.2f m): E_h = %.2f kN/m from its "
          "table, below its share of the sliding wedge through the foot %.2f kN/m (%s: %s, δa %.3f·φ, hc %.2f m)",
          i + 1, a.q, a.anfang, a.laenge, a.tiefe, e_h, anteil, geschichtet ? "the layers as they lie" : "the soil",
          schichten.c_str(), k.f_delta, k.hc);
      faults->push_back(t);
    }
  }
}

// The surcharges on a slope of limited height (the head names the trial wedge): each one's force
// down to every depth z is the increase of the wedge's active force E(z) that it brings over the
// soil and the surcharges counted before it (the permanent ones first, then the variable ones,
// each in its order), taken as its running largest down the wall (DIN 4085 6.3.1, a load on a
// ground of any shape by the trial wedge). Active pressure (μ = 1): the table's force is that
// increase; with an at-rest share (K_0 ≥ K_a) at least that, and its active share (e_h K_ph /
// K_ph,cal of the table's coefficients) that increase. The ground: level over the berm, the
// slope rising h_β over l_β, level beyond. Sand (φ 30°, δ 20°, γ 18) behind a berm of 0.5 m and a
// slope of 1.0 m over 3.0 m, hc 3.30 m, 20 kN/m² unbounded from the wall, at the foot:
//   the soil alone: θ = 50.05° (tan 1.1936), the plane meets the level beyond the crest at x =
//   (3.30 + 1.00) / 1.1936 = 3.60 m; the polygon (0, 3.30), (0, 0), (0.5, 0), (3.5, −1.0), (3.60,
//   −1.0) holds 5.745 m², G = 103.4 kN/m, E = 103.4 tan 20.05° / (1 + tan 20.05° tan 20°) = 33.31;
//   with the load: θ = 50.85°, the plane through the crest (3.5, −1.0), 5.525 m², G = 99.45, Q = 20 ·
//   3.5 = 70, E = 169.45 tan 20.85° / (1 + tan 20.85° tan 20°) = 56.69; the share 23.39 kN/m. With
//   μ = 0.5 the table's force is 32.62 = 23.39 (0.5 + 0.5 · 0.500 / 0.2794).
// The table's force is read at every printed depth and every centimetre between (the rows'
// ordinates straight between their depths), so that a row whose top and bottom ordinates were
// exchanged (the same force over the row, another distribution within it: its first moment moves
// by (e_u − e_o) h² / 12) shows at its inside, and a dip of the increase that was let pass shows
// where the increase rises again. Within what the print leaves open: each depth ± 5 mm (the
// reference taken between the running largest at z − 5 mm and at z + 5 mm, and the rows' heights
// shifted: 5 mm times the changes of their mean ordinates), each ordinate ± 0.005 kN/m²
// (0.005 z), and above the increase the pieces' own margin (the larger of 0.01 kN/m and 0.5 % of
// the increase at the foot).
void Check_Slope_Wedge(const Bericht& b, const std::vector<Tabelle>& tabellen,
                       std::vector<std::string>* faults) {
  Kopf_Boden k;
  if (!Head_Soil(b, &k) || k.hoehe <= 0.0 || !k.gleitkeil || k.schichten.size() != 1 ||
      k.schichten[0].c > 0.0)
    return;
  Probe_Keil keil;
  keil.gelaende = {{0.0, 0.0}};
  if (k.berme > 0.0) keil.gelaende.push_back({k.berme, 0.0});
  keil.gelaende.push_back({k.berme + std::max(k.laenge, 1e-6), -k.hoehe});
  const Kopf_Boden::Schicht& s = k.schichten[0];
  keil.phi = s.phi;
  keil.delta = k.f_delta * s.phi;
  keil.gamma = s.gamma;
  keil.gamma_w = s.gamma_w;
  keil.wasser = k.zw;
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  std::vector<std::size_t> reihe;
  for (int durchgang = 0; durchgang < 2; ++durchgang)
    for (std::size_t i = 0; i < auflasten.size(); ++i)
      if (auflasten[i].tiefe < 0.005 && auflasten[i].q != 0.0 &&
          auflasten[i].veraenderlich == (durchgang == 1))
        reihe.push_back(i);
  char t[700];
  for (std::size_t i : reihe) {
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(i + 1) + " (p)");
    const Probe_Last last = Probe_Von(auflasten[i]);
    // The surcharge's own items say how its coefficient of a vertical load stands to the soil's
    // active one, by which the wall scales the wedge's increase: as it is (method 0), or by the
    // textbook's wedge factor K_V / cos δ over K_agh = K_V(ϑ_a) cot ϑ_a (method 4): tan ϑ_a / cos δ
    // (φ 30°, δ 20°: 1.4818 / 0.9397 = 1.5769). Another method is not read here.
    const int verfahren = i < b.verfahren.size() ? b.verfahren[i] : 0;
    const double faktor = verfahren == 4 ? std::tan(Slip_Angle(keil.phi, keil.delta) * M_PI / 180.0) /
                                               std::cos(keil.delta * M_PI / 180.0)
                                         : 1.0;
    if (p != nullptr && p->Hat("eh") && last.q > 0.0 && (verfahren == 0 || verfahren == 4)) {
      // The printed ordinates in order (a depth printed twice: a jump).
      std::vector<std::pair<double, double>> ord;
      for (const Tabellenzeile& r : p->zeilen) {
        double z = 0.0, v = 0.0;
        if (Cell_Number(r.zelle.at("z"), &z) && Cell_Number(r.zelle.at("eh"), &v)) ord.push_back({z, v});
      }
      // The increase on a grid of 5 mm, its running largest; between grid depths straight.
      constexpr double raster = 0.005;
      std::vector<double> lauf;
      double groesste = 0.0;
      for (double z = 0.0; z < k.hc + 2.0 * raster; z += raster) {
        if (z > 0.0) groesste = std::max(groesste, faktor * Probe_Anteil(keil, last, std::min(z, k.hc)));
        lauf.push_back(groesste);
      }
      const auto lauf_bei = [&](double z) {
        const double x = std::clamp(z, 0.0, k.hc) / raster;
        const std::size_t j = std::min(static_cast<std::size_t>(x), lauf.size() - 2);
        return lauf[j] + (lauf[j + 1] - lauf[j]) * (x - static_cast<double>(j));
      };
      // With an at-rest share the table's own coefficients say how much of e_h is the active
      // pressure: K_ph / K_ph,cal (the row of the largest K_ph, read to the most digits; the
      // same in every row of the layer).
      double aktiv = k.mu > 0.999 ? 1.0 : -1.0, k_ph = 0.0;
      if (aktiv < 0.0 && p->Hat("Kph") && p->Hat("Kph,cal"))
        for (const Tabellenzeile& r : p->zeilen) {
          double ka = 0.0, kc = 0.0;
          if (Cell_Number(r.zelle.at("Kph"), &ka) && Cell_Number(r.zelle.at("Kph,cal"), &kc) && ka > k_ph &&
              kc > 0.0)
            k_ph = ka, aktiv = ka / kc;
        }
      if (k_ph > 0.0 && k_ph < 0.05) aktiv = -1.0;
      const double rand = std::max(0.01, 0.005 * groesste);
      // The depths read: every printed one and every centimetre between.
      struct Stelle {
        double z, kraft, schwankung;  // the force down to z, the depths' share of its tolerance
      };
      std::vector<Stelle> stellen;
      double kraft = 0.0, schwankung = 0.0, mittel_vorher = 0.0;
      for (std::size_t j = 0; j < ord.size(); ++j) {
        if (j == 0 || ord[j].first - ord[j - 1].first < 1e-9) {
          stellen.push_back({ord[j].first, kraft, schwankung});
          continue;
        }
        const auto [z0, e0] = ord[j - 1];
        const auto [z1, e1] = ord[j];
        const double mittel = (e0 + e1) / 2.0;
        schwankung += 0.005 * std::fabs(mittel - mittel_vorher);
        mittel_vorher = mittel;
        for (double z = z0 + 0.01; z < z1 - 0.004; z += 0.01) {
          const double ez = e0 + (e1 - e0) * (z - z0) / (z1 - z0);
          stellen.push_back({z, kraft + (z - z0) * (e0 + ez) / 2.0, schwankung + 0.005 * mittel});
        }
        kraft += (z1 - z0) * mittel;
        stellen.push_back({z1, kraft, schwankung + 0.005 * mittel});
      }
      for (const Stelle& st : stellen) {
        Geprueft(I_SLOPE_WEDGE);
        const double unten = lauf_bei(st.z - 0.005), oben = lauf_bei(st.z + 0.005);
        const double tol = st.schwankung + 0.005 * st.z + 0.002 * oben + 0.01;
        const double a = aktiv > 0.0 ? st.kraft * aktiv : -1.0;
        const bool zu_wenig = st.kraft < unten - tol || (aktiv > 0.0 && a < unten - tol);
        const bool zu_viel = aktiv > 0.0 && a > oben + rand + tol;
        if (zu_wenig || zu_viel) {
          std::snprintf(t, sizeof t,
                        "surcharge %zu on the slope (q = %.2f kN/m² from %.2f m%s): its table's force down "
                        "to z = %.2f m is %.3f kN/m (its active share %.3f), the trial wedge's increase over the "
                        "soil%s %.3f ... %.3f kN/m at z ∓ 5 mm (± %.3f; μ = %.3f; φ %.2f°, δ %.2f°, γ %.2f, "
                        "berm %.2f m, slope %.2f m over %.2f m; its items' method %d, the increase times %.4f)",
                        i + 1, last.q, last.von, last.bis < 0.0 ? ", unbounded" : "", st.z, st.kraft, a,
                        keil.lasten.empty() ? "" : " and the surcharges before it", unten, oben, tol, k.mu,
                        keil.phi, keil.delta, keil.gamma, k.berme, k.hoehe, k.laenge, verfahren, faktor);
          faults->push_back(t);
          break;
        }
      }
    }
    keil.lasten.push_back(last);
  }
}

// A load from its near edge a on level ground, wider than the strip whose lines just meet (a
// strip whose lines do not cross, or one unbounded beyond a), never gives less at any depth than
// that strip from the same edge, the widest one the strip rule takes (DIN 4085 6.3.2): its
// friction line from a reaches the wall at z1 = a tan φ, its sliding line at z2 = a tan ϑa, and
// the friction line from its far edge b* meets that at z2: b* = a tan ϑa / tan φ; its load p (b*
// − a) spreads as the triangle 0 at z1, 2 p (b* − a) / (z4 − z1) at z2, 0 at z4 = b* tan ϑa. Its
// active share is K_V times the triangle (the wedge factor K_V = sin(ϑa − φ) cos δ / cos(ϑa − φ −
// δ), DIN 4085 6.2.6 Gl. (15)), its at-rest share K_0 K_V / K_agh times it (DIN 4085:2011 6.4.3
// Gl. (61), K_0 = 1 − sin φ, Gl. (55), at least K_V): the table's active ordinate μ K_ph q and
// at-rest ordinate (1 − μ) K_0ph q are at least μ and (1 − μ) times these at every depth (each
// printed depth read ± 5 mm). φ 30°, δ 20°, a = 0.5 m: ϑa = 55.95°, z1 = 0.289, z2 = 0.739, b* =
// 1.281, z4 = 1.894 m; q = 20: the peak 2 · 20 · 0.781 / 1.605 = 19.46 kN/m², K_V = 0.4134, K_0 K_V
// / K_agh = 0.5 · 0.4134 / 0.2794 = 0.7398: K_ph ≥ 0.4022 and K_0ph ≥ 0.7198 at 0.74 m.
void Check_Meeting_Strip(const Bericht& b, const std::vector<Tabelle>& tabellen, std::vector<std::string>* faults) {
  Kopf_Boden k;
  if (!Head_Soil(b, &k) || k.hoehe != 0.0 || k.gleitkeil || k.schichten.size() != 1) return;
  for (const std::string& l : b.lines)
    if (Has(l, "Böschung ab Wand")) return;
  const double phi = k.schichten[0].phi, delta = k.f_delta * phi, r = M_PI / 180.0;
  if (!(phi > 0.0 && phi < 90.0)) return;
  const double theta = Slip_Angle(phi, delta), k_v = Wedge_Factor(phi, delta, theta);
  const double wurzel = 1.0 + std::sqrt(std::sin((phi + delta) * r) * std::sin(phi * r) / std::cos(delta * r));
  const double k_agh = std::cos(phi * r) * std::cos(phi * r) / (wurzel * wurzel);
  const double k_0 = std::max((1.0 - std::sin(phi * r)) * k_v / k_agh, k_v);
  const double tan_t = std::tan(theta * r), tan_p = std::tan(phi * r);
  const std::vector<Kopf_Auflast> auflasten = Head_Surcharges(b);
  char t[700];
  for (std::size_t i = 0; i < auflasten.size(); ++i) {
    const Kopf_Auflast& a = auflasten[i];
    if (a.tiefe > 0.005 || a.q <= 0.0 || a.anfang <= 0.005) continue;
    const double z1 = a.anfang * tan_p, z2 = a.anfang * tan_t, b_stern = z2 / tan_p, z4 = b_stern * tan_t;
    if (a.laenge > 0.0 && a.anfang + a.laenge <= b_stern + 0.005) continue;
    const double spitze = 2.0 * a.q * (b_stern - a.anfang) / (z4 - z1);
    const auto dreieck = [&](double z) {
      if (z <= z1 || z >= z4) return 0.0;
      return z <= z2 ? spitze * (z - z1) / (z2 - z1) : spitze * (z4 - z) / (z4 - z2);
    };
    const Tabelle* p = Table_Titled(tabellen, "Erddruck aus Auflast " + std::to_string(i + 1) + " (p)");
    if (p == nullptr) continue;
    const double q = Table_Reference_Load(b, *p);
    if (q <= 0.0) continue;
    std::vector<std::pair<double, double>> aktiv, ruhe;
    for (const Tabellenzeile& zeile : p->zeilen) {
      double z = 0.0, v = 0.0;
      if (!Cell_Number(zeile.zelle.at("z"), &z)) continue;
      if (p->Hat("Kph") && Cell_Number(zeile.zelle.at("Kph"), &v)) aktiv.push_back({z, v * q});
      if (p->Hat("K0ph") && Cell_Number(zeile.zelle.at("K0ph"), &v)) ruhe.push_back({z, v * q});
    }
    // The printed depths and the triangle's corners within the table.
    std::vector<double> tiefen{z1, z2, z4};
    for (const auto& [z, v] : aktiv.empty() ? ruhe : aktiv) tiefen.push_back(z);
    for (const auto& [spalte, faktor, name] :
         {std::tuple{&aktiv, k_v, "active"}, std::tuple{&ruhe, k_0, "at-rest"}}) {
      if (spalte->empty()) continue;
      for (double z : tiefen) {
        const std::vector<double> werte = Values_At(*spalte, z);
        if (werte.empty()) continue;
        const double unten = faktor * std::min({dreieck(z - 0.005), dreieck(z), dreieck(z + 0.005)});
        if (unten <= 0.0) continue;
        Geprueft(I_MEETING_STRIP);
        const double ist = *std::max_element(werte.begin(), werte.end());
        if (ist < unten - 0.02 - 0.005 * unten) {
          std::snprintf(t, sizeof t,
                        "surcharge %zu (q = %.2f kN/m² from %.2f m): its %s ordinate per unit share at z = %.2f m is "
                        "%.2f kN/m², below the strip whose lines just meet (to b* = %.3f m, the triangle %.3f / "
                        "%.3f / %.3f m, peak %.2f kN/m²) times %.4f = %.2f (φ %.2f°, δ %.2f°, ϑa %.2f°)",
                        i + 1, a.q, a.anfang, name, z, ist, b_stern, z1, z2, z4, spitze, faktor, unten, phi,
                        delta, theta);
          faults->push_back(t);
          break;
        }
      }
    }
  }
}

}  // namespace wall_matrix
