// Material set of the reinforced-concrete design: creation, normalising, partial factors,
// x/d limits and the refresh from the grade tables (DIN 1045 (7.88); DIN 1045-1:2008, 5.3.3,
// 9.1 and 9.2; EN 1992-1-1:2004, 2.4.2.4, 3.1, 3.2 and 11.3; ÖNORM B 4700).
// Units: MN/m², per mille (compression negative), kg/m³.
#include "standards/material_set.h"

#include <cmath>
#include <cstring>

#include "base/allocation.h"
#include "base/string_tools.h"
#include "standards/concrete_grades.h"
#include "standards/nad_satz.h"
#include "standards/standard_codes.h"
#include "standards/steel_grades.h"

namespace {

constexpr double Dichte_Normal = 2200.0;

bool Ist_Eurocode(const StbMaterialSatz* s) { return s->en1992_1 != 0 || s->en1992_2 != 0; }

void Name_Setzen(char* ziel, const char* name) { Copy_String_Bounded(ziel, name, STB_MATERIAL_NAME_LAENGE); }

// A partial factor of the national-annex part, or the fallback when the part is missing or
// holds no usable factor (a factor of 0 would make the design strength infinite).
double Nad_Faktor(const NadEc2* nad, double wert, double ersatz) {
  return nad != nullptr && wert >= 0.001 ? wert : ersatz;
}

// η1 of a concrete of the newer standards: 0.4 + 0.6 ρ/2200 for lightweight concrete
// (DIN 1045-1, 9.1.7; EN 1992-1-1, 11.3.1); normal weight (and ÖNORM, DIN-Fachbericht) 1.0.
void Eta1_Setzen(const StbMaterialSatz* s, BetonDaten* b) {
  if (!b->leicht || s->oenorm || s->din_fb) {
    b->leicht = 0;
    b->eta1 = 1.0;
  } else {
    b->eta1 = 0.4 + 0.6 * b->rohdichte / Dichte_Normal;
  }
}

void Beton_Normalisieren(StbMaterialSatz* s, int modus, BetonDaten* b) {
  if (b->guete < 0) b->guete = 0;
  if (modus == 0) {
    b->leicht = 0;
    b->rohdichte = Dichte_Normal;
    b->alpha = 1.0;
    b->alpha_eingabe = 0.0;
    if (b->guete > 4) b->guete = 1;  // B25
  } else if (modus == 3) {
    b->alpha = 1.0;
    b->alpha_eingabe = 0.0;
    b->leicht = 0;
    b->rohdichte = Dichte_Normal;
    if (b->guete > BETON_GUETE_FREI) b->guete = 22;  // Ö-B25
    if (b->guete >= 14 && b->guete <= 19) b->guete = 29;  // C55/67 ... C100/115 → Ö-B60
  } else {
    if (b->guete > BETON_GUETE_FREI) {
      b->guete = 7;  // C20/25
      b->leicht = 0;
      b->rohdichte = Dichte_Normal;
    } else if (b->rohdichte < 0.001 || b->rohdichte > Dichte_Normal || s->din_fb || s->en1992_2) {
      // No density given counts as normal weight (like the grade functions do).
      b->leicht = 0;
      b->rohdichte = Dichte_Normal;
    } else if (b->rohdichte < 800.0) {
      b->leicht = 1;
      b->rohdichte = 800.0;
    } else if (b->leicht) {
      if (b->rohdichte > 2000.0) b->rohdichte = 2000.0;
    } else if (b->rohdichte < 2001.0) {
      b->leicht = 1;
    } else {
      b->leicht = 0;
      b->rohdichte = Dichte_Normal;
    }
    // DIN 1045-1, 9.1.6 (2): α = 0.85 for normal-weight and 0.75 for lightweight concrete.
    const bool din_leicht = modus == 1 && b->leicht;
    if (b->alpha < 0.001) {
      // αcc: EN 1992-1-1, 3.1.6(1)P (lightweight αlcc, 11.3.5(1)); EN 1992-2, 3.1.6(101)P;
      // DIN 1045-1 as above.
      const NadEc2* nad = s->nad;
      if (s->en1992_1 && nad)
        b->alpha = b->leicht ? nad->alpha_lcc : nad->alpha_cc;
      else if (s->en1992_2 && nad)
        b->alpha = nad->alpha_cc_2;
      else
        b->alpha = din_leicht ? DIN_ALPHA_LEICHT : DIN_ALPHA_NORMAL;
      if (b->alpha < 0.001) b->alpha = DIN_ALPHA_NORMAL;
      b->alpha_vorgabe = 1;
    }
    // A larger α given for lightweight concrete is reduced to the standard's value; the given
    // one is kept for the report (and stays kept through a second refresh of the reduced set).
    if (!din_leicht) {
      b->alpha_eingabe = 0.0;
    } else if (b->alpha > DIN_ALPHA_LEICHT) {
      b->alpha_eingabe = b->alpha;
      b->alpha = DIN_ALPHA_LEICHT;
    } else if (b->alpha < DIN_ALPHA_LEICHT) {
      b->alpha_eingabe = 0.0;
    }
  }
  if (b->n < 1.0) b->n = 1.0;
}

void Stahl_Normalisieren(StbMaterialSatz* s, int modus, StahlDaten* st) {
  if (st->guete < 0) st->guete = 0;
  if (modus == 0) {
    if (st->guete > 2) st->guete = 2;  // BSt 500
  } else if (modus == 3) {
    if (st->guete > STAHL_GUETE_FREI) st->guete = 12;  // Ö-BSt 600
    if (st->guete == 6) st->guete = 11;                // lattice girder → Ö-BSt 550
  } else if (st->guete > STAHL_GUETE_FREI) {
    st->guete = 3;  // B500A
  }
  // ComBAR GFK: its own partial factor 2.0 (approval Z-1.6-238).
  if (st->guete == 5 && (s->situation == 0 || s->situation == 1)) {
    s->situation = 2;
    s->gamma_s = 2.0;
  }
}

// The parabola-rectangle law of normal-weight concrete up to C50/60 that the old grades take
// (DIN 1045-1, 9.1.6, Table 9: εc2 = -2.0 ‰, εc2u = -3.5 ‰, n = 2; EN 1992-1-1, Table 3.1).
void Normalbeton_Parabel(BetonDaten* b) {
  b->eps_c2 = -2.0;
  b->eps_c2u = -3.5;
  b->n = 2.0;
  b->rohdichte = Dichte_Normal;
  b->eta1 = 1.0;
  b->leicht = 0;
}

void Beton_Auffrischen(const StbMaterialSatz* s, int modus, BetonDaten* b) {
  const int i = b->guete;
  if (modus == 0) {
    const AltBetonGuete& g = Beton_Guete_Alt[i < BETON_GUETE_ALT_ANZAHL ? i : 1];
    Name_Setzen(b->name, g.name);
    b->fck = g.beta_WN;
    b->fcd = g.beta_R;
    Normalbeton_Parabel(b);
    b->Ecm = g.Eb;
    b->fcm = g.beta_WN < 12.0 ? g.beta_WN : g.beta_WN + 5.0;
    // βbZ = 0.25 βWN^(2/3) (DIN 1045 (7.88), 17.2.2)
    b->fctm = b->fctk005 = 0.25 * std::pow(g.beta_WN, 2.0 / 3.0);
    b->gesetz = 0;
    return;
  }
  if (i < BETON_GUETE_ALT_ANZAHL) {
    const AltBetonGuete& g = Beton_Guete_Alt[i];
    Name_Setzen(b->name, g.name);
    b->fck = g.fck_neu;
    b->fcd = b->alpha * b->fck / s->gamma_c;
    Normalbeton_Parabel(b);
    b->Ecm = g.Eb;
    b->fcm = b->fck < 12.0 ? b->fck : b->fck + 8.0;
  } else if (i < BETON_GUETE_FREI) {
    const BetonGuete& g = Beton_Guete_Neu[i - BETON_GUETE_ERSTE_NEU];
    Name_Setzen(b->name, g.name);
    b->fck = g.fck;
    b->fcd = b->alpha * b->fck / s->gamma_c;
    Eta1_Setzen(s, b);
    b->eps_c2 = Calc_Beton_Eps_c2(modus, i, b->fck, b->rohdichte, &b->eps_c2u);
    b->n = Calc_Beton_Exponent_n(modus, i, b->fck);
    b->Ecm = Calc_Beton_Ecm(modus, i, b->fck, b->rohdichte, nullptr);
    b->fcm = Calc_Beton_Fcm(modus, b->fck, b->rohdichte);
  } else {
    // Free definition: only what is missing is derived.
    Name_Setzen(b->name, " frei");
    Eta1_Setzen(s, b);
    if (b->Ecm < 0.001) b->Ecm = Calc_Beton_Ecm(modus, i, b->fck, b->rohdichte, nullptr);
    if (b->fctm < 0.001) b->fctm = Calc_Beton_Fctm(modus, i, b->fck, b->rohdichte, 0.0);
    if (b->fcm < 0.001) b->fcm = Calc_Beton_Fcm(modus, b->fck, b->rohdichte);
    if (b->n < 0.001) b->n = Calc_Beton_Exponent_n(modus, i, b->fck);
    if (b->fcd < 0.001) b->fcd = b->alpha * b->fck / s->gamma_c;
    b->fctk005 = 0.7 * b->fctm;
  }
  if (i < BETON_GUETE_FREI) {
    b->fctm = Calc_Beton_Fctm(modus, i, b->fck, b->rohdichte, 0.0);
    b->fctk005 = 0.7 * b->fctm;  // fctk;0.05 = 0.7 fctm (EN 1992-1-1, Table 3.1)
  }
  b->gesetz = 0;
}

// Steel values from the grade (DIN 1045-1, 9.2; EN 1992-1-1, 3.2.7 with k = 1.05 and
// εud = 25 ‰ as design values).
void Stahl_Auffrischen(const StbMaterialSatz* s, StahlDaten* st) {
  const int i = st->guete;
  const double gs = s->gamma_s;
  if (i < STAHL_GUETE_ALT_ANZAHL) {
    const StahlGuete& g = Stahl_Guete[i];
    Name_Setzen(st->name, g.name);
    st->fyk = st->fyk2 = st->ftk = g.fyk;
    st->fyd = st->ftd = g.fyk / gs;
    st->Es = 210000.0;
    st->eps_su = 5.0;
  } else if (i < STAHL_GUETE_FREI) {
    const StahlGuete& g = Stahl_Guete[i];
    Name_Setzen(st->name, g.name);
    st->fyk = st->fyk2 = g.fyk;
    st->fyd = st->fyk / gs;
    st->Es = g.Es;
    if (i == 5) {  // ComBAR GFK: linear-elastic up to the design strength
      st->ftk = st->fyk;
      st->eps_su = 1000.0 * st->fyd / st->Es;
      st->ftd = st->fyd;
    } else if (i == 6) {  // lattice girder
      st->ftk = st->fyk;
      st->eps_su = 25.0;
      st->ftd = st->fyd;
    } else if (i == 11 || i == 12) {  // ÖNORM steels: product values
      st->ftk = g.k * st->fyk;
      st->eps_su = g.eps_su;
      st->ftd = st->ftk / gs;
    } else {
      st->ftk = 1.05 * st->fyk;
      st->eps_su = 25.0;
      st->ftd = st->ftk / gs;
    }
  } else {
    Name_Setzen(st->name, " frei");
    if (st->Es < 0.001) st->Es = 200000.0;
    if (st->fyk2 < 0.001 || st->fyk2 > st->fyk) st->fyk2 = st->fyk;
    if (st->ftk < 0.001) st->ftk = st->fyk;
    if (st->eps_grenz > st->eps_su) st->eps_su = st->eps_grenz;
    st->fyd = st->fyk / gs;
    st->ftd = st->ftk / gs;
  }
}

}  // namespace

int Get_StbMaterial_Modus(const StbMaterialSatz* s) {
  if (s == nullptr || s->neu <= 0) return 0;
  if (Ist_Eurocode(s)) return 4;
  if (s->oenorm) return 3;
  return 1;
}

int Create_StbMaterialSatz(StbMaterialSatz* s, int anzahl_beton, int anzahl_stahl) {
  if (s == nullptr) return 1;
  Free_StbMaterialSatz(s);
  s->anzahl_beton = anzahl_beton > 0 ? anzahl_beton : 0;
  s->anzahl_stahl = anzahl_stahl > 0 ? anzahl_stahl : 0;
  // At least one record each, so that the arrays exist even for a count of 0.
  s->beton = static_cast<BetonDaten*>(
      QWTCalloc(__FILE__, __LINE__, "null", s->anzahl_beton > 0 ? s->anzahl_beton : 1, sizeof(BetonDaten)));
  s->stahl = static_cast<StahlDaten*>(
      QWTCalloc(__FILE__, __LINE__, "null", s->anzahl_stahl > 0 ? s->anzahl_stahl : 1, sizeof(StahlDaten)));
  s->nad = static_cast<NadEc2*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(NadEc2)));
  if (!s->beton || !s->stahl || !s->nad) return 1;
  Init_Nad_Ec2_Norm(STB_NORM_DIN1045_1, s->nad);
  Clear_StbMaterialSatz(s);
  return 0;
}

void Free_StbMaterialSatz(StbMaterialSatz* s) {
  if (s == nullptr) return;
  Free_And_Null(&s->beton);
  Free_And_Null(&s->stahl);
  Free_And_Null(&s->nad);
}

StbMaterialSatz* Reset_StbMaterialSatz(StbMaterialSatz* s) {
  if (s == nullptr) return nullptr;
  s->anzahl_beton = s->anzahl_stahl = 0;
  s->beton = nullptr;
  s->stahl = nullptr;
  s->nad = nullptr;
  Clear_StbMaterialSatz(s);
  return s;
}

void Clear_StbMaterialSatz(StbMaterialSatz* s) {
  if (s == nullptr) return;
  StbMaterialSatz leer{};
  leer.anzahl_beton = s->anzahl_beton;
  leer.anzahl_stahl = s->anzahl_stahl;
  leer.beton = s->beton;
  leer.stahl = s->stahl;
  leer.nad = s->nad;
  *s = leer;
  if (s->beton)
    for (int k = 0; k < s->anzahl_beton; ++k) s->beton[k] = BetonDaten{};
  if (s->stahl)
    for (int k = 0; k < s->anzahl_stahl; ++k) s->stahl[k] = StahlDaten{};
}

void Copy_BetonDaten(const BetonDaten* von, BetonDaten* nach) {
  if (von == nullptr || nach == nullptr) return;
  *nach = *von;
}

void Copy_StahlDaten(const StahlDaten* von, StahlDaten* nach) {
  if (von == nullptr || nach == nullptr) return;
  *nach = *von;
}

void Copy_StbMaterialSatz(const StbMaterialSatz* von, StbMaterialSatz* nach) {
  if (von == nullptr || nach == nullptr || von == nach) return;
  if (Create_StbMaterialSatz(nach, von->anzahl_beton, von->anzahl_stahl) != 0) return;
  BetonDaten* beton = nach->beton;
  StahlDaten* stahl = nach->stahl;
  NadEc2* nad = nach->nad;
  *nach = *von;
  nach->beton = beton;
  nach->stahl = stahl;
  nach->nad = nad;
  if (von->beton)
    for (int k = 0; k < von->anzahl_beton; ++k) Copy_BetonDaten(&von->beton[k], &beton[k]);
  if (von->stahl)
    for (int k = 0; k < von->anzahl_stahl; ++k) Copy_StahlDaten(&von->stahl[k], &stahl[k]);
  if (von->nad) Copy_Nad_Ec2(nad, von->nad);
}

void Set_StbMaterial_Werte(StbMaterialSatz* s, int art, int stahl_index, double a, double b, double c,
                           double d, double e, double f, double g) {
  if (s == nullptr) return;
  if (art == 0) {
    if (s->beton == nullptr || s->anzahl_beton < 1) return;
    BetonDaten* x = &s->beton[0];
    x->fck = a;
    x->alpha = std::fabs(a) > 1e-12 ? b / a : 0.0;  // α = fcd,given / fck; 0 asks for the default
    x->eps_c2 = c;
    x->eps_c2u = d;
    x->n = e;
    x->Ecm = f;
    x->fctm = g;
    x->fcd = 0.0;
    x->fcm = 0.0;
  } else if (art == 1) {
    if (s->stahl == nullptr || stahl_index < 0 || stahl_index >= s->anzahl_stahl) return;
    StahlDaten* x = &s->stahl[stahl_index];
    x->fyk = x->fyk2 = a;
    x->ftk = b;
    x->eps_su = d;
    x->Es = e;
    x->reserve = 0.0;
    x->fyd = 0.0;
    x->ftd = 0.0;
  }
}

// DIN 1045-1, 5.3.3 Table 2 with the high-strength divisor 1.1 - fck/500 (5.3.3 (9));
// EN 1992-1-1, 2.4.2.4 Table 2.1N through the national-annex part.
void Get_Teilsicherheit_Material(int code, double fck, int situation, double* gamma_c, double* gamma_s,
                                 const NadEc2* nad) {
  double gc = gamma_c ? *gamma_c : 1.0;
  double gs = gamma_s ? *gamma_s : 1.0;
  if (code == STB_NORM_DIN1045_1988) {
    gc = gs = 1.0;
  } else if (code == STB_NORM_EN1992_1_1 || code == STB_NORM_EN1992_2) {
    if (situation == 0) {
      gc = Nad_Faktor(nad, nad ? nad->gamma_c[NAD_EC2_STAENDIG] : 0.0, 1.5);
      gs = Nad_Faktor(nad, nad ? nad->gamma_s[NAD_EC2_STAENDIG] : 0.0, 1.15);
    } else if (situation == 1) {
      gc = Nad_Faktor(nad, nad ? nad->gamma_c[NAD_EC2_AUSSER] : 0.0, 1.2);
      gs = Nad_Faktor(nad, nad ? nad->gamma_s[NAD_EC2_AUSSER] : 0.0, 1.0);
    } else if (situation != 2) {
      gc = Nad_Faktor(nad, nad ? nad->gamma_c_gzg : 0.0, 1.0);
      gs = Nad_Faktor(nad, nad ? nad->gamma_s_gzg : 0.0, 1.0);
    }
  } else if (fck > 549.5) {
    gc = gs = 1.0;
  } else {
    const double teiler = fck <= 50.0 ? 1.0 : 1.1 - fck / 500.0;
    if (situation == 0) {
      gc = 1.5 / teiler;
      gs = 1.15;
    } else if (situation == 1) {
      gc = 1.3 / teiler;
      gs = 1.0;
    } else if (situation == 2) {
      gc = gc / teiler;
    } else {
      gc = gs = 1.0;
    }
  }
  if (gamma_c) *gamma_c = gc;
  if (gamma_s) *gamma_s = gs;
}

// Plain concrete: DIN 1045-1, 5.3.3 (9) γc = 1.8 (accidental 1.55), high-strength divisor.
double Get_Gamma_c_Unbewehrt(int situation, double fck, double gamma_c) {
  if (fck > 549.5) return gamma_c;
  const double teiler = fck <= 50.0 ? 1.0 : 1.1 - fck / 500.0;
  if (situation == 0) return 1.8 / teiler;
  if (situation == 1) return 1.55 / teiler;
  if (situation == 2) return gamma_c * 1.2;
  return 1.0;
}

int Check_StbMaterialSatz(StbMaterialSatz* s) {
  if (s == nullptr) return 0;
  if (s->neu != 0 && s->din_fb) Set_Norm_Ausgabe(0);
  if (s->neu <= 0) {
    s->neu = 0;
    s->din_fb = s->oenorm = s->en1992_1 = s->en1992_2 = 0;
    s->gamma_c = s->gamma_s = 1.0;
  } else {
    s->neu = 1;
    const NadEc2* nad = Ist_Eurocode(s) ? s->nad : nullptr;
    if (s->gamma_c < 0.001) s->gamma_c = Nad_Faktor(nad, nad ? nad->gamma_c_gzg : 0.0, 1.0);
    if (s->gamma_s < 0.001) s->gamma_s = Nad_Faktor(nad, nad ? nad->gamma_s_gzg : 0.0, 1.0);
  }
  const int modus = Get_StbMaterial_Modus(s);
  if (s->beton)
    for (int k = 0; k < s->anzahl_beton; ++k) Beton_Normalisieren(s, modus, &s->beton[k]);
  if (s->stahl)
    for (int k = 0; k < s->anzahl_stahl; ++k) Stahl_Normalisieren(s, modus, &s->stahl[k]);
  return 0;
}

// Limit of the relative compression-zone depth for linear analysis without redistribution
// checks: DIN 1045-1, 8.2 (3) and EN 1992-1-1, 5.5 (4) (0.45, lightweight and from C55/67
// 0.35); EN 1992-2, 5.5 (104) (0.30, else 0.23).
double Get_Xd_Grenze(const StbMaterialSatz* s, double xd) {
  if (s == nullptr || Get_StbMaterial_Modus(s) == 0 || s->beton == nullptr || s->anzahl_beton < 1) return xd;
  const BetonDaten& b = s->beton[0];
  const bool hoch = b.fck >= 54.9;
  double grenze;
  if (s->en1992_2)
    grenze = (!hoch && !b.leicht) ? 0.30 : 0.23;
  else
    grenze = (!hoch && !b.leicht) ? 0.45 : 0.35;
  if (xd < 0.001 || xd > grenze) return grenze;
  return xd;
}

int Refresh_StbMaterialSatz(StbMaterialSatz* s, int aktives_nad) {
  if (s == nullptr) return 0;
  int ergebnis = 0;
  int modus = Get_StbMaterial_Modus(s);
  if (s->nad) {
    if (modus == 4) {
      // Also without the flag when the copy does not hold an annex part yet: the first refresh
      // of the wall runs without the flag and fixes αcc of a concrete for good.
      if (aktives_nad == 1 || !s->nad_kopiert) {
        Copy_Nad_Ec2(s->nad, Get_Nad_Ec2());
        s->nad_kopiert = 1;
      }
    } else {
      Init_Nad_Ec2_Norm(STB_NORM_DIN1045_1, s->nad);
      s->nad_kopiert = 0;
    }
  }
  Check_StbMaterialSatz(s);
  modus = Get_StbMaterial_Modus(s);

  if (s->beton)
    for (int k = 0; k < s->anzahl_beton; ++k) Beton_Auffrischen(s, modus, &s->beton[k]);

  const double eps_cu = (s->beton && s->anzahl_beton > 0) ? s->beton[0].eps_c2u : -3.5;
  if (s->stahl) {
    for (int k = 0; k < s->anzahl_stahl; ++k) {
      StahlDaten* st = &s->stahl[k];
      Stahl_Auffrischen(s, st);
      if (modus == 0) {
        st->eps_grenz = 3.0;
      } else {
        const double xi = s->xd_grenze;
        if (xi < 0.001)
          st->eps_grenz = st->Es > 0.001 ? 1000.0 * st->fyd / st->Es : 0.0;  // yield strain εyd
        else if (xi > 0.999)
          st->eps_grenz = 0.0;
        else
          st->eps_grenz = (1.0 - 1.0 / xi) * eps_cu;  // strain plane through εcu at x = ξ d
        if (st->eps_grenz > st->eps_su) {
          if (st->eps_grenz - st->eps_su > 0.001) ergebnis = 1;
          st->eps_grenz = st->eps_su;
        }
      }
      st->reserve = 0.0;
    }
  }

  if (modus == 0) {
    s->xd_grenze = 0.0;
  } else if (s->stahl && s->anzahl_stahl > 0) {
    const StahlDaten& st = s->stahl[0];
    if (s->xd_grenze < 0.001 || st.eps_grenz == st.eps_su) {
      const double nenner = eps_cu - st.eps_grenz;
      if (std::fabs(nenner) > 1e-9) s->xd_grenze = eps_cu / nenner;  // ξ = εcu / (εcu - εs)
    }
    if (s->xd_grenze > 0.999) s->xd_grenze = 1.0;
  }

  if (modus != 0 && s->systemwiderstand && s->gamma_c > 1.01) {
    // Nonlinear analysis with one system factor γR (DIN 1045-1, 8.5.1 (4)).
    const double gamma_r = s->situation == 0 ? 1.3 : 1.1;
    const double f = gamma_r / s->gamma_c;
    const double g = gamma_r / s->gamma_s;
    if (s->beton) {
      for (int k = 0; k < s->anzahl_beton; ++k) {
        BetonDaten* b = &s->beton[k];
        b->fck *= f;
        b->fctm *= f;
        b->fcm *= f;
        b->Ecm *= f;
        b->eps_c2 = Calc_Beton_Eps_c1(modus, b->guete, b->fck, b->rohdichte, &b->eps_c2u);
        b->fcd = b->alpha * b->fck / gamma_r;
      }
    }
    if (s->stahl) {
      for (int k = 0; k < s->anzahl_stahl; ++k) {
        StahlDaten* st = &s->stahl[k];
        st->fyk *= g;
        st->ftk *= g;
        st->fyd = st->fyk / gamma_r;
        st->ftd = st->ftk / gamma_r;
      }
    }
    s->gamma_c = s->gamma_s = gamma_r;
  }
  return ergebnis;
}
