// Advanced fire design of a section: reduction of the section to a model exposed on its left
// face, the temperature field through the profile store, the zone method (EN 1992-1-2 B.2) and
// the isotherm method (B.1), and the sums over the heated cells for the reduced section.
#include "rcchecks/fire_design.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/rounding.h"
#include "rcchecks/fire_material_laws.h"
#include "rcchecks/temperature_field.h"
#include "rcchecks/temperature_profile_store.h"
#include "section/polygon_objects.h"
#include "section/polygon_update.h"
#include "rcchecks/state_block.h"

namespace {

int& Zellfilter = Rcchecks_State.Zellfilter;

constexpr double PI = 3.14159265358979323846;

// The model of a section: exposure code and rotation, dimensions in the model frame, the zone
// line's length and its centre.
struct Modell {
  int code = 0;
  bool profil = false;           // T or I section: the parts' widths by height
  double y_links = 0, y_rechts = 0;  // the web's faces (model y, cm); rectangles 0 and the width
  int winkel = 0;
  double breite = 0, tiefe = 0;  // model width (across, y) and depth (along, z), cm
  double w = 0;
  double yM = 0, zM = 0;
  int m = 2;  // divisions along = n_y·m/2
  // The zone line runs along z (the web's axis at yM) from the exposed bottom (or top) face:
  // an I-section heated through its top or bottom face only.
  bool laengs = false;
};

// The faces of the section that the rotation brings to the model's left, right, top, bottom.
int Drehe_Seiten(int maske, int winkel) {
  int l = maske & BRAND_LINKS, r = maske & BRAND_RECHTS, o = maske & BRAND_OBEN, u = maske & BRAND_UNTEN;
  switch (winkel) {
    case 90:  // bottom → left, left → top, top → right, right → bottom
      return (u ? BRAND_LINKS : 0) | (l ? BRAND_OBEN : 0) | (o ? BRAND_RECHTS : 0) | (r ? BRAND_UNTEN : 0);
    case 180:
      return (r ? BRAND_LINKS : 0) | (l ? BRAND_RECHTS : 0) | (u ? BRAND_OBEN : 0) | (o ? BRAND_UNTEN : 0);
    case 270:  // top → left, left → bottom, bottom → right, right → top
      return (o ? BRAND_LINKS : 0) | (l ? BRAND_UNTEN : 0) | (u ? BRAND_RECHTS : 0) | (r ? BRAND_OBEN : 0);
    default:
      return maske & 15;
  }
}

// Rectangle b × h: the rotation that brings an exposed face to the model's left and the
// zone line's length w (see the class header). False without an exposed face.
bool Modell_Rechteck(double b, double h, int maske, Modell& m) {
  const int lr = maske & 3, tb = maske & 12;
  const bool oben = maske & BRAND_OBEN, rechts = maske & BRAND_RECHTS;
  if (lr == 3 && tb == 12) {
    m.winkel = h < b ? 90 : 0, m.w = std::min(b, h) / 2;
  } else if (lr == 3 && tb == 0) {
    m.winkel = 0, m.w = b / 2;
  } else if (lr == 3) {
    if (b / 2 <= h)
      m.winkel = oben ? 180 : 0, m.w = b / 2;
    else
      m.winkel = oben ? 270 : 90, m.w = h;
  } else if (tb == 12 && lr == 0) {
    m.winkel = 90, m.w = h / 2;
  } else if (tb == 12) {
    if (b < h / 2)
      m.winkel = rechts ? 180 : 0, m.w = b;
    else
      m.winkel = rechts ? 90 : 270, m.w = h / 2;
  } else if (lr != 0 && tb != 0) {
    const int a = b <= h ? 90 : 0;
    m.winkel = (Drehe_Seiten(maske, a) & BRAND_LINKS) ? a : a + 180;
    m.w = std::max(b, h);
  } else if (lr != 0) {
    m.winkel = (maske & BRAND_LINKS) ? 0 : 180, m.w = b;
  } else if (tb != 0) {
    m.winkel = (maske & BRAND_UNTEN) ? 90 : 270, m.w = h;
  } else {
    return false;
  }
  m.code = Drehe_Seiten(maske, m.winkel);
  const bool quer = m.winkel == 90 || m.winkel == 270;
  m.breite = quer ? h : b, m.tiefe = quer ? b : h;
  // The zone line runs from the exposed left face to the centre; one-sided models to the far face.
  const bool einseitig = m.code == 1 || m.code == 5 || m.code == 9 || m.code == 13;
  m.yM = einseitig ? m.w : m.breite / 2;
  m.zM = m.tiefe / 2;
  return true;
}

// Width of a T or I section (the design record's dimensions: depth, top flange depth, bottom
// flange depth, web width, top and bottom flange width) at the height z above its bottom face; a
// row on the joint of two parts belongs to the wider one, as in the temperature field.
double Profilbreite(int querschnitt, const double* a, double z) {
  const double t = a[0] - z;
  if (t < a[1] - 0.001) return a[4];
  if (t <= a[1] + 0.001) return std::max(a[3], a[4]);
  if (querschnitt == BRAND_I && t > a[0] - a[2] + 0.001) return a[5];
  if (querschnitt == BRAND_I && t >= a[0] - a[2] - 0.001) return std::max(a[3], a[5]);
  return a[3];
}

// The zone line of a T or I section at its height zM: across the part that is there, from its
// left face to its axis (both sides burn).
void Profil_Zonenlinie(int querschnitt, const double* a, Modell& m) {
  const double bz = Profilbreite(querschnitt, a, m.zM);
  m.y_links = (m.breite - bz) / 2, m.y_rechts = (m.breite + bz) / 2;
  m.w = bz / 2;
  m.yM = m.y_links + m.w;
}

// T and I sections, modelled whole at angle 0 (the parts centred on the widest one, z from the
// bottom face). Fire on one side counts as fire on both (the sections are symmetric about the
// web's axis, and the model is evaluated from its left face to that axis): with the faces that
// burn an I takes the codes 15 (top and bottom), 3 (neither), 11 (bottom) or 7 (top), a T 15,
// 11 or 7 alike. The zone line runs across the section at the height zM:
// - T: a T needs fire on its top or bottom face. It crosses the narrow part at a fifth of that
//   part's depth from the wide part: 0.8 (h − hf) above the bottom face when the web is the
//   narrow part, h − 0.8 hf when the flange is.
// - I: fire on a side and on both or neither of the faces: the web's mid-height; on a side and
//   the bottom face: the top face; on a side and the top face: the bottom face.
// - T or I without fire on a side (a T heated only on its flange face, e.g. a floor beam under a
//   fire in the room above): the heat flows through the depth, and the zone line runs up the
//   web's axis from the exposed face (as the one-sided slab of EN 1992-1-2 B.2 (3)): bottom
//   only, code 8, w = h, the centre point on the unexposed top face (zM = h); top only, code 4,
//   zM = 0 on the bottom face; both faces, code 12, w = h/2 to the mid-height. The field is
//   computed with the faces that burn, no more.
// False without any exposed face, for a T without fire on its top or bottom face, or for
// dimensions that give no web.
bool Modell_Profil(int querschnitt, const double* a, int maske, Modell& m) {
  const bool i_form = querschnitt == BRAND_I;
  const double W = std::max({a[3], a[4], i_form ? a[5] : 0.0}), H = a[0];
  const double hf = a[1], hu = i_form ? a[2] : 0.0;
  if (!(a[3] > 0) || !(H - hf - hu > 0) || !(W > 0)) return false;
  int code = maske & 15;
  if (!i_form && (code & (BRAND_OBEN | BRAND_UNTEN)) == 0) return false;
  if (code & 3) code |= BRAND_LINKS | BRAND_RECHTS;
  m.profil = true;
  m.code = code;
  m.winkel = 0;
  m.breite = W, m.tiefe = H;
  if ((code & 3) == 0) {
    if (code == 0) return false;
    m.laengs = true;
    m.y_links = 0, m.y_rechts = W;
    m.yM = W / 2;
    if (code == (BRAND_OBEN | BRAND_UNTEN))
      m.w = H / 2, m.zM = H / 2;
    else
      m.w = H, m.zM = code == BRAND_UNTEN ? H : 0.0;
    return true;
  }
  if (!i_form) {
    m.zM = a[3] < a[4] ? 0.8 * (H - hf) : H - 0.8 * hf;
  } else {
    const int flaechen = code & (BRAND_OBEN | BRAND_UNTEN);
    m.zM = flaechen == BRAND_UNTEN ? H : flaechen == BRAND_OBEN ? 0.0 : hu + (H - hf - hu) / 2;
  }
  Profil_Zonenlinie(querschnitt, a, m);
  return true;
}

bool Gezaehlt(const Temperaturzelle& c) {
  return c.art != ZELLE_AUSSEN && !(Zellfilter == 1 && c.art == ZELLE_GESCHAEDIGT);
}

// Width and height of a cell's part of the spacing rectangle.
void Zellmass(const Temperaturzelle* z, const Temperaturzelle& c, double& bz, double& hz) {
  bz = c.rechts >= 0 ? std::fabs(z[c.rechts].y - c.y) : (c.links >= 0 ? std::fabs(c.y - z[c.links].y) : 0);
  hz = c.oben >= 0 ? std::fabs(z[c.oben].z - c.z) : (c.unten >= 0 ? std::fabs(c.z - z[c.unten].z) : 0);
  if (c.rand & (ZELLE_OHNE_LINKS | ZELLE_OHNE_RECHTS)) bz /= 2;
  if (c.rand & (ZELLE_OHNE_OBEN | ZELLE_OHNE_UNTEN)) hz /= 2;
  if (c.rand & ZELLE_INNENECKE) bz *= 0.75;
}

double Dehnung(int zuschlag, double theta) {
  return zuschlag == 2 ? (theta < 20 ? 0.0 : 0.008 * (theta - 20)) : Get_Beton_Waermedehnung(zuschlag, theta);
}

// Depth at which the isotherm θiso is reached along a line of (depth, temperature) pairs sorted
// from the exposed face inward; −1 when the line never exceeds it.
double Isothermentiefe(std::vector<std::pair<double, double>> linie, double iso) {
  std::sort(linie.begin(), linie.end());
  double tiefe = -1;
  for (std::size_t k = 0; k < linie.size(); ++k) {
    if (!(linie[k].second > iso + 0.001)) continue;
    if (k + 1 < linie.size() && linie[k + 1].second <= iso + 0.001) {
      const auto& a = linie[k];
      const auto& b = linie[k + 1];
      tiefe = a.first + (a.second - iso) / (a.second - b.second) * (b.first - a.first);
    } else {
      tiefe = std::max(tiefe, linie[k].first);
    }
  }
  return tiefe;
}

}  // namespace

void Set_Brand_Zellfilter(int modus) { Zellfilter = modus; }
void Reset_Brand_Zellfilter() { Zellfilter = 0; }

void Init_Brandbemessung(Brandbemessung* b) {
  Reset_Temperaturgitter(&b->gitter);
  std::free(b->zonen_temperatur);
  std::free(b->zonen_abminderung);
  *b = Brandbemessung{};  // the grid's profile number −1: any stored profile is accepted
}

double Calc_Brand_Dehnungsanteil(double x) { return x > 0 ? -0.002 * x : 0.0; }

void Rotate_Brand_Koordinaten(double* y, double* z, int winkel, int zentriert, double c, double d) {
  const double y0 = *y, z0 = *z;
  switch (winkel) {
    case 0:
      *y = c / 2 - y0, *z = zentriert ? d / 2 - z0 : d - z0;
      break;
    case 90:
      *y = zentriert ? d / 2 - z0 : d - z0, *z = y0 + c / 2;
      break;
    case 180:
      *y = y0 + c / 2, *z = zentriert ? z0 + d / 2 : z0;
      break;
    case 270:
      *y = zentriert ? z0 + d / 2 : z0, *z = c / 2 - y0;
      break;
    default:
      break;
  }
}

double Get_Brand_Punkttemperatur(double y, double z, int anzahl, const Temperaturzelle* c) {
  if (anzahl <= 0 || c == nullptr) return 0.0;
  const double eps = 1e-9;
  if (y < c[0].y - eps || z < c[0].z - eps) return 0.0;
  const Temperaturzelle& letzte = c[anzahl - 1];
  if (y > letzte.y) y = 2 * letzte.y - y;  // mirrored at the last node (symmetry plane)
  if (z > letzte.z) z = 2 * letzte.z - z;
  int k = -1;
  for (int i = 0; i < anzahl; ++i)
    if (c[i].y >= y - eps && c[i].z >= z - eps) {
      k = i;
      break;
    }
  if (k < 0) return 0.0;
  if (c[k].art == ZELLE_AUSSEN) {  // a concrete neighbour takes the corner's place
    int e = -1;
    for (int n : {c[k].links, c[k].rechts, c[k].unten, c[k].oben})
      if (n >= 0 && c[n].art != ZELLE_AUSSEN) {
        e = n;
        break;
      }
    if (e < 0) return 0.0;
    k = e;
  }
  if (k == 0) return c[0].temperatur;
  auto beton = [&](int n) { return n >= 0 && c[n].art != ZELLE_AUSSEN; };
  // In y between a cell and its left neighbour (a missing one replaced by the cell itself).
  auto in_y = [&](int n) {
    const int l = c[n].links;
    if (!beton(l) || c[n].y == c[l].y) return c[n].temperatur;
    return c[l].temperatur + (y - c[l].y) / (c[n].y - c[l].y) * (c[n].temperatur - c[l].temperatur);
  };
  const double t_oben = in_y(k);
  const int u = c[k].unten;
  if (!beton(u) || c[k].z == c[u].z) return t_oben;
  const double t_unten = in_y(u);
  return t_unten + (z - c[u].z) / (c[k].z - c[u].z) * (t_oben - t_unten);
}

int Calc_Brand_Stabtemperaturen(double breite, double tiefe, const Querschnitt* q, int anzahl,
                                const Temperaturzelle* zellen, int winkel, int zentriert, int staebe,
                                double* temperaturen) {
  if (q == nullptr || q->gruppen == nullptr || temperaturen == nullptr) return 0;
  int n = 0;
  auto stab = [&](double y_m, double z_m) {
    double y = y_m * 100, z = z_m * 100;
    Rotate_Brand_Koordinaten(&y, &z, winkel, zentriert, breite, tiefe);
    temperaturen[n++] = Get_Brand_Punkttemperatur(y, z, anzahl, zellen);
  };
  for (int g = 0; g < q->gruppen->count && n < staebe; ++g) {
    const auto* gr = static_cast<const Querschnittsgruppe*>(q->gruppen->items[g]);
    if (gr == nullptr || gr->gesetz == nullptr || Get_Gesetz_Typ(gr->gesetz) != Gesetz_Typ_Stahl || gr->items == nullptr)
      continue;
    for (int i = 0; i < gr->items->count && n < staebe; ++i) {
      const void* it = gr->items->items[i];
      if (it == nullptr) continue;
      if (gr->art == Gruppe_Punkte) {
        const auto* p = static_cast<const Gruppenpunkt*>(it);
        if (p->knoten != nullptr) stab(p->knoten->y, p->knoten->z);
      } else if (gr->art == Gruppe_Linien) {
        const auto* l = static_cast<const Gruppenlinie*>(it);
        if (l->kante != nullptr && l->kante->anf != nullptr && l->kante->end != nullptr)
          stab((l->kante->anf->y + l->kante->end->y) / 2, (l->kante->anf->z + l->kante->end->z) / 2);
      }
    }
  }
  return n;
}

void Move_Querschnitt(Querschnitt* q, double dy, double dz) {
  if (q == nullptr || q->knoten == nullptr) return;
  for (int i = 0; i < q->knoten->count; ++i) {
    auto* k = static_cast<Querschnittsknoten*>(q->knoten->items[i]);
    if (k == nullptr) continue;
    k->y += dy * 0.01;
    k->z += dz * 0.01;
  }
  Update_Querschnitt(q, Qs_Knoten_Gueltig);
}

void Calc_Brand_Restquerschnitt(int anzahl, const Temperaturzelle* z, int winkel, int zuschlag, double* dehnung,
                                double* kruemmung, double* richtung) {
  double A = 0, Sy = 0, Sz = 0;
  for (int i = 0; i < anzahl; ++i) {
    if (!Gezaehlt(z[i])) continue;
    double bz, hz;
    Zellmass(z, z[i], bz, hz);
    A += bz * hz, Sy += bz * hz * z[i].y, Sz += bz * hz * z[i].z;
  }
  double e = 0, k = 0, r = 0;
  if (A >= 0.001) {
    const double yc = Sy / A, zc = Sz / A;
    double Iy = 0, Iz = 0, eA = 0, eAy = 0, eAz = 0;
    for (int i = 0; i < anzahl; ++i) {
      if (!Gezaehlt(z[i])) continue;
      double bz, hz;
      Zellmass(z, z[i], bz, hz);
      const double a = bz * hz, dy = z[i].y - yc, dz = z[i].z - zc;
      const double eps = Dehnung(zuschlag, z[i].temperatur) / 1000;
      Iy += a * dy * dy + a * bz * bz / 12;
      Iz += a * dz * dz + a * hz * hz / 12;
      eA += eps * a, eAy += eps * a * dy, eAz += eps * a * dz;
    }
    if (Iy >= 0.001 && Iz >= 0.001) {
      e = 1000 * eA / A;
      const double k1 = 100 * eAy / Iy, k2 = 100 * eAz / Iz;  // 1/m
      double ky = k1, kz = k2;
      switch (winkel) {
        case 0: ky = -k1, kz = -k2; break;
        case 90: ky = -k2, kz = k1; break;
        case 270: ky = k2, kz = -k1; break;
        default: break;
      }
      if (ky * ky + kz * kz >= 1e-16) {
        k = std::hypot(ky, kz);
        r = std::atan2(kz, ky) * 180 / PI;
      }
    }
  }
  if (dehnung) *dehnung = e;
  if (kruemmung) *kruemmung = k;
  if (richtung) *richtung = r;
}

double Calc_Brand_Ersatztemperatur(int anzahl, const Temperaturzelle* z, int zuschlag, double y0, double z0,
                                   double y1, double z1, double* dehnung) {
  double A = 0, eA = 0;
  for (int i = 0; i < anzahl; ++i) {
    const Temperaturzelle& c = z[i];
    if (!Gezaehlt(c) || c.y < y0 || c.y > y1 || c.z < z0 || c.z > z1) continue;
    double bz, hz;
    Zellmass(z, c, bz, hz);
    A += bz * hz, eA += bz * hz * Dehnung(zuschlag, c.temperatur);
  }
  if (!(A > 0)) {
    if (dehnung) *dehnung = 0;
    return 0.0;
  }
  const double mittel = eA / A;
  // From coarse to fine: the lowest temperature whose strain reaches the mean.
  double unten = 20.0;
  for (double schritt : {100.0, 10.0, 1.0, 0.1, 0.01}) {
    while (unten + schritt <= 1500.0 + 1e-9 && Dehnung(zuschlag, unten + schritt) < mittel) unten += schritt;
  }
  const double theta = std::min(unten + 0.005, 1500.0);
  if (dehnung) *dehnung = Dehnung(zuschlag, theta);
  return theta;
}

double Calc_Brand_Mitteldehnung(int anzahl, const Temperaturzelle* z, int winkel, int zuschlag, int halb) {
  if (anzahl <= 0 || z == nullptr) return 0.0;
  double y0 = z[0].y, y1 = z[0].y, z0 = z[0].z, z1 = z[0].z;
  for (int i = 1; i < anzahl; ++i) {
    y0 = std::min(y0, z[i].y), y1 = std::max(y1, z[i].y);
    z0 = std::min(z0, z[i].z), z1 = std::max(z1, z[i].z);
  }
  y0 -= 0.01, y1 += 0.01, z0 -= 0.01, z1 += 0.01;
  if (halb) {
    if (winkel == 0 || winkel == 180) {
      const double m = (z0 + z1) / 2;
      z0 = m - 0.01, z1 = m + 0.01;
    } else if (winkel == 90 || winkel == 270) {
      const double m = (y0 + y1) / 2;
      y0 = m - 0.01, y1 = m + 0.01;
    } else {
      return 0.0;
    }
  }
  double e = 0;
  Calc_Brand_Ersatztemperatur(anzahl, z, zuschlag, y0, z0, y1, z1, &e);
  return e;
}

int Calc_Brandbemessung(Brandbemessung* b) {
  if (b->zonen < 3) b->zonen = 3;
  Modell m;
  double ra = 0, ri = 0;
  if (b->querschnitt == BRAND_RECHTECK) {
    if (!Modell_Rechteck(b->abmessung[0], b->abmessung[1], b->brandseiten, m)) return 0;
  } else if (b->querschnitt == BRAND_KREIS) {
    ri = b->abmessung[0], ra = b->abmessung[1];
    if ((b->brandseiten & 15) == 0 || !(ra > 0) || ri < 0 || ri >= ra) return 0;
    m.code = 15, m.winkel = 0, m.breite = m.tiefe = 2 * ra;
    m.w = ra - ri, m.yM = m.w, m.zM = ra;
  } else if (b->querschnitt == BRAND_T && std::fabs(b->abmessung[3] - b->abmessung[4]) <= 0.001) {
    // A T as wide as its web is the rectangle bw × h (its kind becomes the rectangle's); it
    // needs fire on its top or bottom face.
    if ((b->brandseiten & (BRAND_OBEN | BRAND_UNTEN)) == 0) return 0;
    const double bw = b->abmessung[3], h = b->abmessung[0];
    b->querschnitt = BRAND_RECHTECK;
    std::fill(b->abmessung, b->abmessung + 6, 0.0);
    b->abmessung[0] = bw, b->abmessung[1] = h;
    if (!Modell_Rechteck(bw, h, b->brandseiten, m)) return 0;
  } else if (b->querschnitt == BRAND_T || b->querschnitt == BRAND_I) {
    if (!Modell_Profil(b->querschnitt, b->abmessung, b->brandseiten, m)) return 0;
  } else {
    return 0;
  }
  if (b->methode < 0 || b->methode > 3) return 0;
  b->drehwinkel = m.winkel;

  // Temperature field: a stored profile, else computed and stored.
  if (!Find_Temperaturprofil(b)) {
    Temperaturrechnung r;
    Init_Temperaturrechnung(&r);
    r.querschnitt = b->querschnitt == BRAND_KREIS ? 1 : m.profil ? b->querschnitt : 0;
    if (b->querschnitt == BRAND_KREIS) {
      r.abmessung[0] = 2 * ra, r.abmessung[1] = 2 * ri;
    } else {
      r.abmessung[0] = m.breite, r.abmessung[1] = m.tiefe;
    }
    if (m.profil) {
      std::copy(b->abmessung, b->abmessung + 6, r.abmessung);
    }
    const double ausdehnung = std::max(m.breite, m.tiefe) / 2;
    const int rr = static_cast<int>(ausdehnung / m.w * b->zonen * 2 * (b->verfeinerung + 1) + 0.9);
    const int ny = 4 * ((rr + 1) / 2);
    r.teilung_quer = ny, r.teilung_laengs = ny * m.m / 2;
    // T and I sections: about the same spacing along as across.
    if (m.profil) r.teilung_laengs = std::max(1, static_cast<int>(std::lround(ny * m.tiefe / m.breite)));
    r.brandseiten = m.code;
    r.feuchte = b->feuchte;
    r.dauer = b->branddauer;
    r.theta0 = 20.0;
    r.rohdichte = b->rohdichte, r.alpha_c = b->alpha_c, r.emissivitaet = b->emissivitaet;
    r.zuschlag = b->zuschlag, r.gesetz = b->gesetz;
    r.lambda_oben = b->lambda_oben, r.lambda_modus = b->lambda_modus, r.lambda_faktor = b->lambda_faktor;
    const int erg = Calc_Temperaturprofil(&r);
    if (erg < 1) {
      Init_Temperaturrechnung(&r);
      return erg;
    }
    Reset_Temperaturgitter(&b->gitter);
    b->gitter.zellen = r.zellen, r.zellen = nullptr;
    b->gitter.anzahl = r.anzahl;
    b->gitter.profilnummer = r.zustand;
    b->gitter.dy = r.dy, b->gitter.dz = r.dz;
    b->gitter.letzter_zeitschritt = r.letzter_zeitschritt;
    Store_Temperaturprofil(b);
  }
  Temperaturzelle* z = b->gitter.zellen;
  const int anzahl = b->gitter.anzahl;
  const double dz = b->gitter.dz;
  m.zM = dz > 0 ? Round_To_Step(m.zM, dz) : m.zM;
  if (m.laengs && b->gitter.dy > 0) m.yM = Round_To_Step(m.yM, b->gitter.dy);
  if (m.profil && !m.laengs) Profil_Zonenlinie(b->querschnitt, b->abmessung, m);
  b->zonen_ende = m.yM, b->zonen_hoehe = m.zM;

  auto kc = [&](double theta) { return Get_Brand_Betonabminderung(b->zuschlag, b->hochfest, b->gesetz, theta); };
  const int n = b->zonen;
  if (b->methode != 1) {  // zone method
    std::vector<double> zt(static_cast<std::size_t>(n), 0.0), zk(static_cast<std::size_t>(n), 0.0);
    // Zone k: the cells on the zone line within its stretch ± 0.01; along z its distance from
    // the exposed face.
    const double laenge = m.w / n, anfang = m.yM - m.w;
    const bool von_oben = m.laengs && (m.code & BRAND_UNTEN) == 0;
    auto in_zone = [&](const Temperaturzelle& c, int k) {
      if (!m.laengs) {
        const double y0 = anfang + k * laenge - 0.01, y1 = anfang + (k + 1) * laenge + 0.01;
        return std::fabs(c.z - m.zM) <= 0.01 && c.y >= y0 && c.y <= y1;
      }
      const double t = von_oben ? m.tiefe - c.z : c.z;
      return std::fabs(c.y - m.yM) <= 0.01 && t >= k * laenge - 0.01 && t <= (k + 1) * laenge + 0.01;
    };
    for (int k = 0; k < n; ++k) {
      double summe = 0;
      int zahl = 0;
      for (int i = 0; i < anzahl; ++i)
        if (z[i].art != ZELLE_AUSSEN && in_zone(z[i], k)) summe += z[i].temperatur, ++zahl;
      zt[static_cast<std::size_t>(k)] = zahl > 0 ? summe / zahl : 0.0;
    }
    double summe_kc = 0, heisseste = 0;
    int zaehlend = 0;
    for (int k = 0; k < n; ++k) {
      const double t = zt[static_cast<std::size_t>(k)];
      zk[static_cast<std::size_t>(k)] = kc(t);
      if (t > 19.999) summe_kc += kc(t), ++zaehlend, heisseste = std::max(heisseste, t);
    }
    if (zaehlend == 0) return 0;
    if (heisseste < 100) {
      b->kc_m = kc(20), b->theta_m = 20;
    } else {
      b->theta_m = Get_Brand_Temperatur_Aus_Betonabminderung(b->zuschlag, b->gesetz, summe_kc / zaehlend);
      b->kc_m = kc(b->theta_m);
    }
    b->theta_M = Get_Brand_Punkttemperatur(m.yM, m.zM, anzahl, z);
    b->kc_M = kc(b->theta_M);
    const double q = b->kc_M > 0 ? b->kc_m / b->kc_M : 0.0;
    b->az = b->balken_platte ? m.w * (1 - std::pow(q, 4.0 / 3.0)) : m.w * (1 - q);
    auto* t_arr = static_cast<double*>(std::malloc(sizeof(double) * static_cast<std::size_t>(n)));
    auto* k_arr = static_cast<double*>(std::malloc(sizeof(double) * static_cast<std::size_t>(n)));
    if (t_arr == nullptr || k_arr == nullptr) {
      std::free(t_arr);
      std::free(k_arr);
      return 0;
    }
    std::copy(zt.begin(), zt.end(), t_arr);
    std::copy(zk.begin(), zk.end(), k_arr);
    std::free(b->zonen_temperatur);
    std::free(b->zonen_abminderung);
    b->zonen_temperatur = t_arr, b->zonen_abminderung = k_arr;
  } else {  // isotherm method: depth of the isotherm on the lines through the centre
    // One line per exposed face of the model: cells up to the middle of a symmetric model, all
    // cells when the opposite face is not exposed; depths from that face.
    std::vector<std::pair<double, double>> links, rechts, unten, oben;
    for (int i = 0; i < anzahl; ++i) {
      const Temperaturzelle& c = z[i];
      if (c.art == ZELLE_AUSSEN) continue;
      if (std::fabs(c.z - m.zM) <= 0.01) {
        const bool beide = (m.code & 3) == 3;
        const double yl = m.profil ? m.y_links : 0.0, yr = m.profil ? m.y_rechts : m.breite;
        if ((m.code & BRAND_LINKS) && (!beide || c.y <= m.breite / 2 + 1e-9)) links.emplace_back(c.y - yl, c.temperatur);
        if ((m.code & BRAND_RECHTS) && (!beide || c.y >= m.breite / 2 - 1e-9))
          rechts.emplace_back(yr - c.y, c.temperatur);
      }
      if (std::fabs(c.y - m.yM) <= 0.01) {
        const bool beide = (m.code & 12) == 12;
        if ((m.code & BRAND_UNTEN) && (!beide || c.z <= m.tiefe / 2 + 1e-9)) unten.emplace_back(c.z, c.temperatur);
        if ((m.code & BRAND_OBEN) && (!beide || c.z >= m.tiefe / 2 - 1e-9)) oben.emplace_back(m.tiefe - c.z, c.temperatur);
      }
    }
    const double tiefe = std::max(std::max(Isothermentiefe(links, b->isotherme), Isothermentiefe(rechts, b->isotherme)),
                                  std::max(Isothermentiefe(unten, b->isotherme), Isothermentiefe(oben, b->isotherme)));
    if (tiefe >= 0) b->az = tiefe;
    if (b->hochfest >= 1 && b->hochfest <= 3) b->az *= b->isotherme_faktor;
    b->theta_M = Get_Brand_Punkttemperatur(m.yM, m.zM, anzahl, z);
    b->kc_M = kc(b->theta_M);
  }

  // The cells of the damaged zone.
  for (int i = 0; i < anzahl; ++i) {
    Temperaturzelle& c = z[i];
    if (c.art == ZELLE_AUSSEN) continue;
    bool geschaedigt;
    if (b->querschnitt == BRAND_KREIS) {
      geschaedigt = std::hypot(c.y - ra, c.z - ra) > ra - b->az;
    } else if (m.profil) {  // within az of an exposed face of the part at this height
      const double bz = Profilbreite(b->querschnitt, b->abmessung, c.z);
      const double yl = (m.breite - bz) / 2, yr = (m.breite + bz) / 2;
      geschaedigt = ((m.code & BRAND_LINKS) && c.y <= yl + b->az) || ((m.code & BRAND_RECHTS) && c.y >= yr - b->az) ||
                    ((m.code & BRAND_UNTEN) && c.z <= b->az) || ((m.code & BRAND_OBEN) && c.z >= m.tiefe - b->az);
    } else
      geschaedigt = ((m.code & BRAND_LINKS) && c.y <= b->az) || ((m.code & BRAND_RECHTS) && c.y >= m.breite - b->az) ||
                    ((m.code & BRAND_UNTEN) && c.z <= b->az) || ((m.code & BRAND_OBEN) && c.z >= m.tiefe - b->az);
    c.art = geschaedigt ? ZELLE_GESCHAEDIGT : ZELLE_BETON;
  }

  // Representative temperature and its reduction.
  double theta;
  switch (b->methode) {
    case 2: theta = std::max(b->theta_M, b->gesetz != 0 ? 100.0 : 75.0); break;
    case 3: theta = std::max(b->theta_M, 100.0); break;
    default:
      if (b->methode == 0 && b->ersatz_schalter < 0) {
        theta = b->theta_m;
      } else if (b->methode == 0 && b->ersatz_schalter == 0) {
        double y0 = z[0].y, y1 = z[0].y, z0 = z[0].z, z1 = z[0].z;
        for (int i = 1; i < anzahl; ++i)
          y0 = std::min(y0, z[i].y), y1 = std::max(y1, z[i].y), z0 = std::min(z0, z[i].z), z1 = std::max(z1, z[i].z);
        theta = Calc_Brand_Ersatztemperatur(anzahl, z, b->zuschlag, y0 - 0.01, z0 - 0.01, y1 + 0.01, z1 + 0.01, nullptr);
      } else {
        theta = b->theta_M;
      }
  }
  b->theta_ersatz = theta;
  b->kc_ersatz = kc(theta);
  return 1;
}
