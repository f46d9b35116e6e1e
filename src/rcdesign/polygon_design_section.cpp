// Polygon section of a design record and its design through the section engine.
#include "rcdesign/polygon_design_section.h"

#include <cmath>
#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

#include "section/polygon_builtin_laws.h"
#include "section/polygon_model.h"
#include "rcdesign/state_block.h"

// Reference into the shared state block: the share of each steel group, filled by
// Create_Polygonquerschnitt_Bemessung (1.0 per layer for kinds 0 to 2, 1/STB_KREIS_STAEBE per bar
// for circles).
double (&Stahlgruppen_Anteile)[64] = Rcdesign_State.Stahlgruppen_Anteile;

namespace {

// A concrete quality index of 0 to 19 selects the library law by this name; any other index falls
// back to the "B35" law.
constexpr const char* Betonnamen[20] = {"B15",    "B25",    "B35",    "B45",    "B55",    "C12/15",  "C16/20",
                                        "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",  "C50/60",
                                        "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
// A steel quality index of 0 to 4 selects the library law by this name; any other index falls back
// to "BSt 500 S".
constexpr const char* Stahlnamen[5] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 SA", "BSt 500 SB"};

// A section that is freed unless the build succeeds.
struct Bau {
  // The section is created with the guard. The destructor frees it unless Fertig has taken it, so
  // each early nullptr return during the build frees the partial section.
  Querschnitt* q = Create_Querschnitt(1, 0);
  ~Bau() {
    if (q != nullptr) Free_Querschnitt(q);
  }
  // Hands the section to the caller and clears q, so the destructor no longer frees it.
  Querschnitt* Fertig() {
    Querschnitt* r = q;
    q = nullptr;
    return r;
  }
};

Querschnittsknoten* Knoten(Querschnitt* q, int id, double y_cm, double z_cm) {
  // Coordinates are given in cm and stored in m (factor 0.01). Returns nullptr when creating the
  // node or adding it to the section fails.
  Querschnittsknoten* k = Create_Querschnittsknoten(id, 0.01 * y_cm, 0.01 * z_cm);
  if (k != nullptr && !Add_Knoten_to_Querschnitt(q, k)) return nullptr;
  return k;
}

// Concrete outline of nodes (cm) closed by the last edge; edges carry their start node's id.
bool Umriss(Querschnitt* q, Spannungsdehnungslinie* law, const double (*p)[2], int n) {
  // The area group always has id 1 and carries the concrete law. It is freed here only if adding
  // it to the section fails.
  Querschnittsgruppe* g = Create_Flaechengruppe(1, law);
  if (g == nullptr) return false;
  if (!Add_Gruppe_to_Querschnitt(q, g)) {
    Free_Querschnittsgruppe(g);
    return false;
  }
  // The array has room for 12 nodes; the callers pass outlines of 4, 8 or 12 nodes, with ids 1 to
  // n.
  Querschnittsknoten* k[12];
  for (int i = 0; i < n; ++i)
    if ((k[i] = Knoten(q, i + 1, p[i][0], p[i][1])) == nullptr) return false;
  for (int i = 0; i < n; ++i) {
    // Edge i runs from node i to node i+1, and the modulo makes the last edge return to the first
    // node and close the outline.
    Querschnittskante* e = Create_Querschnittskante(i + 1, k[i], k[(i + 1) % n], 0.0);
    if (e == nullptr || !Add_Kante_to_Querschnitt(q, e) || !Add_Kante_to_Flaechengruppe(g, e)) return false;
  }
  return true;
}

// A point group with the given bars (cm).
bool Lage(Querschnitt* q, Spannungsdehnungslinie* law, int id, int& knoten_id, const double (*p)[2], int n) {
  Querschnittsgruppe* g = Create_Punktgruppe(id, law);
  if (g == nullptr) return false;
  if (!Add_Gruppe_to_Querschnitt(q, g)) {
    Free_Querschnittsgruppe(g);
    return false;
  }
  for (int i = 0; i < n; ++i) {
    // knoten_id is taken by reference and advanced, so the next layer's nodes continue the
    // numbering after this one's.
    Querschnittsknoten* k = Knoten(q, knoten_id++, p[i][0], p[i][1]);
    if (k == nullptr || Add_Punkt_to_Punktgruppe(g, k, 0.0001) == nullptr) return false;
  }
  return true;
}

Spannungsdehnungslinie* Stahlgesetz(Querschnitt* q, const StahlDaten& s, int neu, int fkt) {
  // Builds the design steel law from the record and registers it with the section; returns nullptr
  // if either step fails.
  Spannungsdehnungslinie* law =
      Create_Stahlgesetz_Bemessung(neu, s.guete, s.fyd, s.ftd, s.eps_su, s.vordehnung, s.Es, fkt);
  if (law != nullptr && !Add_Spannungsdehnungslinie_to_Querschnitt(q, law)) return nullptr;
  return law;
}

}  // namespace

Spannungsdehnungslinie* Create_Betongesetz_Bemessung(int neu, int guete, double fcd, double eps_c2, double eps_cu2,
                                                     double vordehnung, double n, double wert9, double wert10,
                                                     int fkt) {
  // A table index of 0 to 4 with neu 0 keeps the library values of the copied law. Otherwise fcd
  // (times 1000), the strains, the prestrain and the exponent overwrite them. The tension values
  // are always zeroed, and values 9 and 10 are kept only for qualities outside the table.
  const bool tabelle = guete >= 0 && guete < 20;
  Spannungsdehnungslinie* law = Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie(tabelle ? Betonnamen[guete] : "B35"));
  if (law == nullptr) return nullptr;
  Materialwerte& w = law->werte;
  if (!tabelle || neu || guete >= 5) {
    w.betaD = fcd * 1000, w.epsD = eps_c2, w.epsu = eps_cu2, w.epsV = vordehnung, w.exponent = n;
  }
  w.betaZ = w.epsZ = w.steigung = 0;
  w.weitere[0] = tabelle ? 0.0 : wert9;
  w.weitere[1] = tabelle ? 0.0 : wert10;
  Set_Gesetz_Fkt(law, fkt);
  return law;
}

Spannungsdehnungslinie* Create_Stahlgesetz_Bemessung(int neu, int guete, double fyd, double f2, double eps_u,
                                                     double vordehnung, double Es, int fkt) {
  const bool tabelle = guete >= 0 && guete < 5;
  Spannungsdehnungslinie* law = Copy_Spannungsdehnungslinie(Find_Spannungsdehnungslinie(tabelle ? Stahlnamen[guete] : "BSt 500 S"));
  if (law == nullptr) return nullptr;
  Materialwerte& w = law->werte;
  // The library values are overwritten for indices outside the table, when neu is set, or for
  // index 3 and up. Example: fyd 0.435 and Es 200000 give epsD = −0.002175 and epsZ = 0.002175.
  // With f2 0.47 and eps_u 0.025, steigung = 35/0.022825 ≈ 1533. The prestrain is set only outside
  // the table.
  if (!tabelle || neu || guete >= 3) {
    w.betaD = w.betaZ = fyd * 1000;
    w.epsD = Es > 0 ? -fyd * 1000 / Es : 0.0;
    w.epsZ = -w.epsD;
    w.epsu = eps_u;
    const double nenner = eps_u + w.epsD;
    w.steigung = nenner != 0 ? (f2 - fyd) * 1000 / nenner : 0.0;
    w.exponent = 1;
    if (!tabelle) w.epsV = vordehnung;
  }
  Set_Gesetz_Fkt(law, fkt);
  return law;
}

Querschnitt* Create_Polygonquerschnitt_Bemessung(const StbBemessungsSatz* satz, const StbMaterialSatz* ms,
                                                 int beton_fkt, double r_o, double r_u, double r_s, int stahl_fkt,
                                                 int* stahlgruppen) {
  // Exactly one concrete record and at least one steel record are needed, and Querschnittstyp must
  // lie in 0 to 3; otherwise nullptr is returned.
  if (satz == nullptr || ms == nullptr || ms->anzahl_beton != 1 || ms->beton == nullptr || ms->stahl == nullptr ||
      ms->anzahl_stahl < 1)
    return nullptr;
  const int art = satz->Querschnittstyp;
  if (art < 0 || art > 3) return nullptr;
  Bau bau;
  Querschnitt* q = bau.q;
  if (q == nullptr) return nullptr;
  const BetonDaten& b = ms->beton[0];
  Spannungsdehnungslinie* beton = Create_Betongesetz_Bemessung(ms->neu, b.guete, b.fcd, b.eps_c2, b.eps_c2u,
                                                               b.schwinden, b.n, 0.0, 0.0, beton_fkt);
  if (beton == nullptr || !Add_Spannungsdehnungslinie_to_Querschnitt(q, beton)) return nullptr;
  const double* A = satz->Abmessungen;
  const double d_o = satz->Achsabstand_1, d_u = satz->Achsabstand_2, d_s = satz->Achsabstand_3;
  // Each layer gets two bars (at ±yb) when either r_o or r_u exceeds 0.001, otherwise one bar.
  const bool zwei = r_o > 0.001 || r_u > 0.001;
  if (art <= 2) {
    Spannungsdehnungslinie* st0 = Stahlgesetz(q, ms->stahl[0], ms->neu, stahl_fkt);
    // The top layer uses steel record 1 when there is one, else record 0.
    Spannungsdehnungslinie* st1 = Stahlgesetz(q, ms->stahl[ms->anzahl_stahl > 1 ? 1 : 0], ms->neu, stahl_fkt);
    if (st0 == nullptr || st1 == nullptr) return nullptr;
    int knoten_id;
    double yb, z_unten, z_oben;
    if (art == 0) {
      // Kind 0 is a rectangle centred on the origin, of height A[0] and width A[3], drawn in by
      // r_u, r_o and r_s. Example: A[3] = 30 and d_s = 5 give yb = 10, and the bottom bars lie at
      // z = A[0]/2 − d_u.
      const double h2 = A[0] / 2, b2 = A[3] / 2 - r_s;
      const double p[4][2] = {{b2, h2 - r_u}, {-b2, h2 - r_u}, {-b2, r_o - h2}, {b2, r_o - h2}};
      if (!Umriss(q, beton, p, 4)) return nullptr;
      knoten_id = 5;
      yb = A[3] / 2 - d_s, z_unten = h2 - d_u, z_oben = d_o - h2;
    } else if (art == 1) {
      double p[8][2];
      // Kind 1 is measured down from z = 0 at the top. If A[3] > A[4], the part of width A[4]
      // reaches depth A[1] and the wider part A[3] lies below it. Otherwise the top part A[4] sits
      // over a part of width A[3]. The bars lie at half the smaller width minus d_s.
      if (A[3] > A[4]) {
        const double w = A[4] / 2 - r_s;
        const double q8[8][2] = {{w, r_o},          {w, A[1] + r_s},          {A[3] / 2, A[1] + r_s}, {A[3] / 2, A[0] - r_u},
                                 {-A[3] / 2, A[0] - r_u}, {-A[3] / 2, A[1] + r_s}, {-w, A[1] + r_s},        {-w, r_o}};
        std::copy(&q8[0][0], &q8[0][0] + 16, &p[0][0]);
      } else {
        const double w = A[3] / 2 - r_s;
        const double q8[8][2] = {{A[4] / 2, r_o},  {A[4] / 2, A[1] - r_s}, {w, A[1] - r_s},         {w, A[0] - r_u},
                                 {-w, A[0] - r_u}, {-w, A[1] - r_s},       {-A[4] / 2, A[1] - r_s}, {-A[4] / 2, r_o}};
        std::copy(&q8[0][0], &q8[0][0] + 16, &p[0][0]);
      }
      if (!Umriss(q, beton, p, 8)) return nullptr;
      knoten_id = 9;
      yb = std::min(A[3], A[4]) / 2 - d_s, z_unten = A[0] - d_u, z_oben = d_o;
    } else {
      // Kind 2 has width A[4] down to depth A[1], width A[3] down to A[0] − A[2], and width A[5]
      // over the last A[2], all drawn in by r_s.
      const double p[12][2] = {{A[4] / 2 - r_s, r_o},
                               {A[4] / 2 - r_s, A[1] - r_s},
                               {A[3] / 2 - r_s, A[1] - r_s},
                               {A[3] / 2 - r_s, A[0] - A[2] + r_s},
                               {A[5] / 2 - r_s, A[0] - A[2] + r_s},
                               {A[5] / 2 - r_s, A[0] - r_u},
                               {r_s - A[5] / 2, A[0] - r_u},
                               {r_s - A[5] / 2, A[0] - A[2] + r_s},
                               {r_s - A[3] / 2, A[0] - A[2] + r_s},
                               {r_s - A[3] / 2, A[1] - r_s},
                               {r_s - A[4] / 2, A[1] - r_s},
                               {r_s - A[4] / 2, r_o}};
      if (!Umriss(q, beton, p, 12)) return nullptr;
      knoten_id = 13;
      yb = A[3] / 2 - d_s, z_unten = A[0] - d_u, z_oben = d_o;
    }
    // With one bar per layer, only the first point of each array is used: (yb, z_unten) for the
    // bottom layer (group 2) and (−yb, z_oben) for the top layer (group 3).
    const double unten[2][2] = {{yb, z_unten}, {-yb, z_unten}};
    const double oben[2][2] = {{-yb, z_oben}, {yb, z_oben}};
    if (!Lage(q, st0, 2, knoten_id, unten, zwei ? 2 : 1) || !Lage(q, st1, 3, knoten_id, oben, zwei ? 2 : 1))
      return nullptr;
    if (stahlgruppen) *stahlgruppen = 2;
    Stahlgruppen_Anteile[0] = Stahlgruppen_Anteile[1] = 1.0;
    return bau.Fertig();
  }
  // Circle or ring: centre node 1, the circle of the outer face and a hole for a ring.
  Querschnittsknoten* mitte = Knoten(q, 1, 0, 0);
  if (mitte == nullptr) return nullptr;
  const double R = A[0], Ri = A[1];
  // The outer circle has radius A[0] − r_u, converted from cm to m. A hole is added for any Ri >
  // 0, as a circle group with a negated radius.
  Querschnittsgruppe* kreis = Create_Kreisgruppe(1, beton, mitte, 0.01 * (R - r_u));
  if (kreis == nullptr || !Add_Gruppe_to_Querschnitt(q, kreis)) {
    if (kreis != nullptr) Free_Querschnittsgruppe(kreis);
    return nullptr;
  }
  int gid = 2;
  if (Ri > 0) {
    Querschnittsgruppe* loch = Create_Kreisgruppe(gid++, beton, mitte, -0.01 * Ri);
    if (loch == nullptr || !Add_Gruppe_to_Querschnitt(q, loch)) {
      if (loch != nullptr) Free_Querschnittsgruppe(loch);
      return nullptr;
    }
  }
  // A second bar ring is added only when Ri > 0.1, so for 0 < Ri ≤ 0.1 the hole exists but only
  // the outer ring carries bars.
  const int ringe = Ri > 0.1 ? 2 : 1;
  for (int i = 0; i < ringe * STB_KREIS_STAEBE; ++i) {
    const bool innen = i >= STB_KREIS_STAEBE;
    int rec;
    // Outer bar i uses record i when there are more than 31 records, else record 0. An inner bar
    // uses record i when there are more than 63, record 31 for 32 to 63, else record 1. The result
    // is clamped to the last record, so with a single record every bar uses record 0.
    if (!innen)
      rec = ms->anzahl_stahl > 31 ? i : 0;
    else
      rec = ms->anzahl_stahl > 63 ? i : (ms->anzahl_stahl >= 32 ? 31 : 1);
    if (rec >= ms->anzahl_stahl) rec = ms->anzahl_stahl - 1;
    Spannungsdehnungslinie* st = Stahlgesetz(q, ms->stahl[rec], ms->neu, stahl_fkt);
    if (st == nullptr) return nullptr;
    // Outer bars lie at radius R − d_u and inner bars at Ri + d_o. The angle i·2π/STB_KREIS_STAEBE
    // makes the inner ring repeat the outer ring's angles.
    const double r = innen ? Ri + d_o : R - d_u, a = i * 2.0 * std::numbers::pi / STB_KREIS_STAEBE;
    const double p[1][2] = {{r * std::cos(a), r * std::sin(a)}};
    // Bar nodes get ids i + 2 after the centre node 1, and each bar forms its own point group,
    // numbered on from gid.
    int kid = i + 2;
    if (!Lage(q, st, gid++, kid, p, 1)) return nullptr;
    Stahlgruppen_Anteile[i] = 1.0 / STB_KREIS_STAEBE;
  }
  if (stahlgruppen) *stahlgruppen = ringe * STB_KREIS_STAEBE;
  return bau.Fertig();
}

void Set_Querschnitt_Gesetze(const StbMaterialSatz* ms, Querschnitt* q, int beton_fkt, int modus) {
  // Steel groups are matched to steel records in group order; steel groups beyond anzahl_stahl
  // keep their values. Every concrete group takes beton[0].
  if (ms == nullptr || q == nullptr || ms->beton == nullptr) return;
  const BetonDaten& b = ms->beton[0];
  int k = 0;
  for (int i = 0; i < Get_Querschnitt_GruppenCount(q); ++i) {
    Querschnittsgruppe* g = Get_Querschnitt_Gruppe(q, i);
    if (g == nullptr || g->gesetz == nullptr) continue;
    Materialwerte w{}, alt{};
    Get_Gruppe_Materialwerte(&w, g);
    if (Get_Gesetz_Typ(g->gesetz) == Gesetz_Typ_Beton) {
      w.betaD = 1000 * b.fcd, w.betaZ = 0, w.epsD = b.eps_c2, w.epsZ = 0, w.epsu = b.eps_c2u;
      w.epsV = b.schwinden, w.exponent = b.n, w.weitere[0] = w.weitere[1] = 0;
      Swap_Gruppe_Materialwerte(&alt, g, &w);
      Set_Gesetz_Fkt(g->gesetz, beton_fkt);
    } else if (Get_Gesetz_Typ(g->gesetz) == Gesetz_Typ_Stahl) {
      if (k >= ms->anzahl_stahl || ms->stahl == nullptr) continue;
      const StahlDaten& s = ms->stahl[k++];
      if (modus == 5) {  // the temperature-dependent steel form of the fire design
        // In mode 5 the values are written straight into the law rather than swapped, with fields
        // reused for the fire form: ftk (times 1000) goes into the exponent field and Es into
        // steigung.
        Materialwerte& v = g->gesetz->werte;
        v.betaD = 1000 * s.fyk2, v.betaZ = 1000 * s.fyk, v.epsD = 20.0, v.epsZ = s.eps_grenz, v.epsu = s.eps_su;
        v.epsV = s.vordehnung, v.exponent = 1000 * s.ftk, v.steigung = s.Es;
        Set_Gesetz_Fkt(g->gesetz, 5);
      } else {
        // Outside mode 5 the law is symmetric elastic-plastic with yield 1000·fyk2 and no
        // hardening.
        w.betaD = w.betaZ = 1000 * s.fyk2;
        w.epsD = s.Es > 0 ? -w.betaD / s.Es : 0.0;
        w.epsZ = -w.epsD, w.epsu = s.eps_su, w.epsV = s.vordehnung, w.exponent = 1, w.steigung = 0;
        Swap_Gruppe_Materialwerte(&alt, g, &w);
        Set_Gesetz_Fkt(g->gesetz, modus);
      }
    }
  }
}

int Calc_Polygonquerschnitt_Bemessung(double* flaechen, Querschnitt* q, const double eingabe[6],
                                      QsZustandsErgebnis* ergebnis) {
  // When the first three inputs are all below 0.001 in magnitude, the result angles and strains
  // are zeroed and the engine is not called.
  if (std::fabs(eingabe[0]) < 0.001 && std::fabs(eingabe[1]) < 0.001 && std::fabs(eingabe[2]) < 0.001) {
    ergebnis->Ebenenwinkel = ergebnis->Betondehnung_min = ergebnis->Betondehnung_max = ergebnis->Stahldehnung_max = 0;
    return POLYGON_KEINE_KRAEFTE;
  }
  int k = 0;
  for (int i = 0; i < Get_Querschnitt_GruppenCount(q); ++i) {
    Querschnittsgruppe* g = Get_Querschnitt_Gruppe(q, i);
    if (g == nullptr || g->gesetz == nullptr || Get_Gesetz_Typ(g->gesetz) != Gesetz_Typ_Stahl) continue;
    // flaechen holds one area per steel group, in group order. The area is split evenly over the
    // group's points or lines; for example, 0.0008 over 2 points gives 0.0004 each. Areas below
    // 0.0001 clear the preset (flag 0).
    const double a = flaechen[k++];
    int n = 1;
    if (g->art == Gruppe_Punkte) n = Get_Punktgruppe_Count(g);
    if (g->art == Gruppe_Linien) n = Get_Liniengruppe_Count(g);
    Flaechenvorgabe v = a < 0.0001 || n <= 0 ? Flaechenvorgabe{0, 0.0} : Flaechenvorgabe{1, a / n};
    Flaechenvorgabe alt{};
    Set_Gruppe_Flaechenvorgabe(&alt, g, &v);
  }
  if (Calc_Querschnittszustand(4, eingabe, ergebnis) != 1) return POLYGON_ENGINE_FEHLER;
  if (ergebnis->Lastfaktor < 1e-8) return POLYGON_LASTFAKTOR_NULL;
  if (ergebnis->Lastfaktor < 0.995) return POLYGON_LASTFAKTOR_KLEIN;
  // The areas are scaled by the engine's reinforcement factor only when the load factor reaches
  // 0.995; otherwise flaechen keeps the input areas.
  for (int i = 0; i < k; ++i) flaechen[i] *= ergebnis->Bewehrungsfaktor;
  return POLYGON_BEMESSUNG_OK;
}
