// Tabulated fire design of the section.
#include "rcdesign/fire_table_design.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "rcdesign/design_workspace.h"
#include "rcdesign/stb_check_hooks.h"
#include "rcdesign/strain_state.h"

namespace {

constexpr int STUETZE_TABELLE = 57;  // member code of the column tables

void Summen_Markieren(StbBemessungsSatz* satz, int nl) {
  for (int j = 0; j < nl; ++j) satz->As_Gesamt[j] = -1.0;
  satz->As_Summe = -1.0;
}

// The wanted fire-resistance class: the index of the first class of 30, 60, 90, 120, 180,
// 240 min that lasts the fire duration (class 0 when no duration is given).
int Gewuenschte_Klasse(double dauer) {
  static constexpr double Dauern[] = {30.0, 60.0, 90.0, 120.0, 180.0, 240.0};
  constexpr int n = static_cast<int>(std::size(Dauern));
  for (int k = 0; k < n; ++k)
    if (dauer <= Dauern[k] + 0.001) return k;
  return n - 1;
}

// The axis distance (cm) the tables read: of the layer on the heated face when one face only is
// exposed (the upper layer at the top face 4, the lower one at the bottom face 8 of
// `Brandseiten`; a wall heated from the room), else the smaller of the two layers.
double Brand_Achsabstand(const StbBemessungsSatz* satz) {
  switch (satz->Brandseiten & 15) {
    case 4:
      return satz->Achsabstand_1;
    case 8:
      return satz->Achsabstand_2;
    default:
      return std::min(satz->Achsabstand_1, satz->Achsabstand_2);
  }
}

// The tables' load level of the wanted class; negative when none, NaN when the tables are not
// wired in.
double Tabellen_Lastniveau(const StbBemessungsSatz* satz, double As_gesamt) {
  const StbNachweisHooks& h = Stb_Nachweis_Hooks;
  const int art = satz->Querschnittstyp;
  const int form = art == 3 ? 1 : (art >= 5 ? 2 : 0);
  const double b = art == 3 ? 2.0 * satz->Abmessungen[0] : satz->Abmessungen[3];
  const double d = art == 3 ? 2.0 * satz->Abmessungen[0] : satz->Abmessungen[0];
  const double a = Brand_Achsabstand(satz);
  const int tabelle = satz->Brandtabelle_Wert == 12 ? 12 : 4;
  const int klasse = Gewuenschte_Klasse(satz->Brand_Dauer);
  const StbMaterialSatz& m = satz->Materialsatz;
  const double fyd = m.stahl != nullptr && m.anzahl_stahl > 0 ? m.stahl[0].fyd : 0.0;
  const double fcd = m.beton != nullptr && m.anzahl_beton > 0 ? m.beton[0].fcd : 0.0;
  if (satz->Brand_Bauteilcode == STUETZE_TABELLE) {
    if (h.Brand_Stuetze_Ausnutzung == nullptr) return std::nan("");
    return h.Brand_Stuetze_Ausnutzung(form, b, d, a, satz->Brand_Werte[0], tabelle, As_gesamt, fyd,
                                      fcd, satz->Brand_Werte[1], klasse);
  }
  if (h.Brand_Ausnutzungsgrenze == nullptr) return std::nan("");
  return h.Brand_Ausnutzungsgrenze(satz->Brand_Faktoren[0] > 0.001 ? 1 : 0,
                                   satz->Brand_Bauteilcode, form, satz->Brand_Werte[0], b, d,
                                   As_gesamt, satz->Bruttoflaeche * 1e4, tabelle,
                                   std::min(b, d) * 10.0, a * 10.0, klasse);
}

// The allowed load level: the tables' level × 0.7, or, when the member's options give a level,
// the smaller of that and the tables' level. Negative when the tables give none, NaN when they
// are not wired in.
double Lastniveau(const StbBemessungsSatz* satz, double As_gesamt) {
  const double mu = Tabellen_Lastniveau(satz, As_gesamt);
  if (std::isnan(mu) || mu < 0.0) return mu;
  const double vorgabe = satz->Brand_Lastniveau_Vorgabe;
  return vorgabe > 0.001 ? std::min(vorgabe, mu) : 0.7 * mu;
}

// The layers' area (cm²) at or above the section's maximum reinforcement ratio (%), where one
// is given.
bool Ueber_Hoechstbewehrung(const StbBemessungsSatz* satz, double As_cm2) {
  return satz->Hoechstbewehrung > 0.001 && satz->Bruttoflaeche > 0.0 &&
         Get_Bewehrungsgrad(satz, As_cm2) > satz->Hoechstbewehrung - 0.001;
}

}  // namespace

int Calc_Brand_Tabelle(StbQuerschnittsLauf* lauf) {
  StbBemessungsSatz* satz = lauf->satz;
  StbQuerschnittKontext* ctx = lauf->ctx;
  const int modus = satz->Brandtabelle_Modus;
  const bool druckglied = modus == 1 || modus == 3;
  const double f1 = satz->Brand_Faktoren[0] > 0.001 ? satz->Brand_Faktoren[0] : 1.0;
  const double f2 = modus != 0 && satz->Brand_Faktoren[1] > 0.001 ? satz->Brand_Faktoren[1] : 1.0;
  const int nl = std::clamp(lauf->n_lagen, 0, 4);
  const int n = satz->Materialsatz.neu != 0 ? lauf->n0 : satz->Anzahl_Lastkombinationen;
  const bool kreis = satz->Querschnittstyp == 3;
  double As[2] = {std::max(satz->As_Gesamt[0], 0.0), std::max(satz->As_Gesamt[1], 0.0)};
  const double start[2] = {As[0], As[1]};

  for (int durchgang = 0; durchgang < STB_BRAND_MAX_DURCHGAENGE; ++durchgang) {
    satz->Sicherheit_Min = 0.0;
    satz->Brand_Lastniveau = 0.0;
    for (double& x : satz->Brand_Schnittgroessen) x = 0.0;
    bool zugelegt = false;
    for (int i = 0; i < n; ++i) {
      const StbLastkombination& L = satz->Lastkombinationen[i];
      StbKombinationsErgebnis& r = satz->Kombinationsergebnisse[i];
      const double faktor = druckglied ? L.Faktor * f2 : L.Faktor;
      const double N = faktor * L.N, M = faktor * L.M;
      for (int schritt = 0; schritt < STB_BRAND_MAX_SCHRITTE; ++schritt) {
        const double mu = Lastniveau(satz, As[0] + As[1]);
        if (std::isnan(mu)) {
          // The tables are not wired in: not checked.
          satz->As_Brand[0] = STB_NICHT_GEPRUEFT;
          Summen_Markieren(satz, nl);
          return 1;
        }
        if (mu < 0.0) {
          r.Brand_Ausnutzung = -1.0;
          if (druckglied) Summen_Markieren(satz, nl);
          return 1;
        }
        // The utilisation 1/λ of the section with the raised layers.
        const double A[2] = {As[0] * 1e-4, As[1] * 1e-4};
        const double z[2] = {ctx->Lage2_z, ctx->Lage1_z};
        double lambda = 0.0, eo = 0.0, eu = 0.0;
        const int code = Calc_Dehnungszustand_Pfad(ctx, A, z, 2, N, M, 0, &lambda, &eo, &eu);
        double ausnutzung = 0.0;
        if (code != 0 || lambda < -0.001)
          ausnutzung = -1.0;
        else if (lambda < 0.001)
          ausnutzung = 99.0;
        else
          ausnutzung = 1.0 / lambda;
        if (druckglied && ausnutzung > 0.0) ausnutzung *= f1;
        r.Brand_Ausnutzung = ausnutzung;
        if (ausnutzung < 0.0) {
          if (druckglied) Summen_Markieren(satz, nl);
          break;
        }
        if (ausnutzung > satz->Sicherheit_Min) {
          satz->Sicherheit_Min = ausnutzung;
          satz->Brand_Lastniveau = mu;
          satz->Brand_Schnittgroessen[0] = N;
          satz->Brand_Schnittgroessen[1] = M;
          satz->Brand_Schnittgroessen[2] = lambda;
        }
        if (ausnutzung <= mu + 0.001) break;
        // The raise ends at the section's maximum reinforcement ratio, as the bending design's
        // does: beyond it the fire design is not met (a section whose utilisation the steel no
        // longer lowers would otherwise add steel for every step of every pass).
        if (Ueber_Hoechstbewehrung(satz, As[0] + As[1])) {
          satz->As_Brand[0] = STB_BRAND_HOECHSTBEWEHRUNG;
          satz->As_Brand[1] = -1.0;
          return 0;
        }
        const double schritt_cm2 = ausnutzung <= 1.1 * mu ? 0.1 : 1.0;
        if (satz->Bemessungsart == 3 || kreis) {
          As[0] += schritt_cm2;
          if (!kreis || satz->Abmessungen[1] > 0.1) As[1] += schritt_cm2;
        } else if (std::fabs(eo - eu) < 0.001) {
          As[0] += schritt_cm2;
          As[1] += schritt_cm2;
        } else {
          As[eu > eo ? 0 : 1] += schritt_cm2;
        }
        r.Flags_2 |= 0x1;
        zugelegt = true;
      }
    }
    if (!zugelegt) {
      for (int j = 0; j < 2 && j < nl; ++j) {
        const double zuwachs = As[j] - start[j];
        satz->As_Brand[j] = As[j];
        if (satz->As_Gesamt[j] > -0.1) satz->As_Gesamt[j] += zuwachs;
        if (satz->As_Summe > -0.1) satz->As_Summe += zuwachs;
      }
      if (std::fabs(satz->Sicherheit_Min - satz->Brand_Lastniveau) < 0.001)
        satz->Sicherheit_Min = satz->Brand_Lastniveau;
      return 0;
    }
  }
  // The passes ran out while the design still added reinforcement.
  satz->As_Brand[0] = -1.0;
  Summen_Markieren(satz, nl);
  return 1;
}
