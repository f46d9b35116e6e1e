// Scaling of a material set for a deformation or nonlinear calculation and its undo: design
// values replaced by values divided by the given factors, the concrete law chosen by the law
// kind (DIN 1045-1, 9.1.5 and 8.5.1; EN 1992-1-1, 3.1.5 and 5.7), creep and shrinkage put on
// the concrete. Units: MN/m², per mille.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/allocation.h"
#include "standards/concrete_grades.h"
#include "standards/material_set.h"
#include "standards/state_block.h"

namespace {

using standards_state::BetonSicherung;
using standards_state::StahlSicherung;

// The one process-wide save area: only one set can be scaled at a time.
standards_state::MaterialSicherung& Sicherung = Standards_State.Sicherung;

void Speicher_Freigeben() {
  Free_And_Null(&Sicherung.stahl);
  Sicherung.anzahl_stahl = 0;
  Sicherung.gespeichert = false;
}

}  // namespace

void Reset_StbMaterial_Speicher() { Speicher_Freigeben(); }

int Scale_StbMaterialSatz(StbMaterialSatz* s, double a, double b, int quelle) {
  if (s == nullptr) return 0;
  const int anzahl = s->stahl ? s->anzahl_stahl : 0;
  if (!Sicherung.gespeichert || Sicherung.anzahl_stahl != anzahl) {
    Free_And_Null(&Sicherung.stahl);
    Sicherung.anzahl_stahl = 0;
    Sicherung.gespeichert = false;
    Sicherung.stahl = static_cast<StahlSicherung*>(
        QWTCalloc(__FILE__, __LINE__, "null", anzahl > 0 ? anzahl : 1, sizeof(StahlSicherung)));
    if (Sicherung.stahl == nullptr) return 0;
    Sicherung.anzahl_stahl = anzahl;
  }
  BetonDaten* b0 = (s->beton && s->anzahl_beton > 0) ? &s->beton[0] : nullptr;
  if (b0)
    Sicherung.beton = {b0->guete, b0->gesetz, b0->fck,       b0->alpha, b0->eps_c2, b0->eps_c2u,
                       b0->n,     b0->Ecm,    b0->rohdichte, b0->fctm,  b0->fcm};
  Sicherung.gamma_c = s->gamma_c;
  for (int k = 0; k < anzahl; ++k) {
    const StahlDaten& st = s->stahl[k];
    Sicherung.stahl[k] = {st.guete, st.fyk, st.fyk2, st.ftk, st.eps_grenz, st.eps_su, st.Es, st.reserve};
  }
  Sicherung.gamma_s = s->gamma_s;
  Sicherung.gespeichert = true;

  const int modus = Get_StbMaterial_Modus(s);
  if (quelle == 1) {
    // The factors of the national annex for other cases (EN 1992-1-1, 2.4.2.4(2)).
    const bool eurocode = modus == 4 && s->nad != nullptr;
    a = eurocode ? s->nad->gamma_c_gzg : 1.0;
    b = eurocode ? s->nad->gamma_s_gzg : 1.0;
    if (b0) b0->alpha = 1.0;
  }
  // A factor of 0 would make every design value infinite.
  if (a < 0.001) a = 1.0;
  if (b < 0.001) b = 1.0;

  if (s->gesetz_art == 4) {
    s->gamma_c = a;
    s->gamma_s = b;
    return 1;
  }

  for (int k = 0; k < anzahl; ++k) {
    StahlDaten* st = &s->stahl[k];
    if (st->guete == 4) {  // B500B: product values k = 1.08, εuk = 50 ‰ (EN 1992-1-1, Table C.1)
      st->ftk = 1.08 * st->fyk;
      st->eps_su = 50.0;
    }
    st->fyd = st->fyk / b;
    st->ftd = st->ftk / b;
    st->eps_grenz = st->Es > 0.001 ? 1000.0 * st->fyd / st->Es : 0.0;
  }

  if (b0) {
    switch (s->gesetz_art) {
      case 0:
        b0->fcd = b0->alpha * b0->fck / a;
        b0->Ecm /= a;
        b0->fctm /= a;
        break;
      case 1: {
        // Nonlinear law: σc/fc = (k η - η²)/(1 + (k - 2) η), k = Ec |εc1| / fc.
        b0->fcd = b0->fcm / a;
        b0->Ecm /= a;
        b0->fctm /= a;
        if (b0->guete < BETON_GUETE_FREI) {
          b0->eps_c2 = Calc_Beton_Eps_c1(modus, b0->guete, b0->fck, b0->rohdichte, &b0->eps_c2u);
          double e = b0->Ecm, f = 1.0;
          if (modus == 1) {
            // DIN 1045-1, 9.1.5: Ec0m = Ecm / αi, αi = 0.8 + fc/440 ≤ 1.0
            const double alpha_i = b0->fcd > 88.0 ? 1.0 : 0.8 + b0->fcd / 440.0;
            e = b0->Ecm / alpha_i;
            f = 1.0 / alpha_i;
          } else if (modus == 4) {
            // EN 1992-1-1, 3.1.5: k = 1.05 Ecm |εc1| / fcm
            e = 1.05 * b0->Ecm;
            f = 1.05;
          }
          const double k_wert = b0->fcd > 0.0 ? e * std::fabs(b0->eps_c2) / (1000.0 * b0->fcd) : f;
          b0->n = std::max(f, k_wert);
        }
        b0->gesetz = 1;
        break;
      }
      case 2:
      case 3:
        b0->fcd = b0->alpha * b0->fck / a;
        b0->fctm /= a;
        if (s->gesetz_art == 3 && s->n_verhaeltnis > 0.001 && s->stahl && s->anzahl_stahl > 0) {
          b0->Ecm = s->stahl[0].Es / (s->n_verhaeltnis * a);  // Ec = Es / (n γ)
          b0->eps_c2 = std::max(-1000.0 * b0->fcd / b0->Ecm, b0->eps_c2u);
        } else if (b0->Ecm > 0.001) {
          b0->Ecm /= a;
          b0->eps_c2 = std::max(-1000.0 * b0->fcd / b0->Ecm, b0->eps_c2u);
        } else {
          // Bilinear law of EN 1992-1-1, 3.1.7 (Figure 3.4)
          b0->eps_c2 = Calc_Beton_Eps_c3(modus, b0->guete, b0->fck, b0->rohdichte, &b0->eps_c2u);
          b0->Ecm = std::fabs(b0->eps_c2) > 1e-9 ? 1000.0 * b0->fcd / std::fabs(b0->eps_c2) : 0.0;
        }
        b0->n = 1.0;
        break;
      default:
        break;
    }
    if (s->gesetz_art >= 0 && s->gesetz_art <= 3) {
      b0->guete = BETON_GUETE_FREI;
      if (b0->phi > 0.001) {
        // Creep: strains × (1 + φ), modulus / (1 + φ) (effective modulus, EN 1992-1-1, 7.4.3 (5))
        b0->eps_c2 *= 1.0 + b0->phi;
        b0->eps_c2u *= 1.0 + b0->phi;
        b0->Ecm /= 1.0 + b0->phi;
      }
      b0->schwinden = b0->eps_cs < -0.001 ? -b0->eps_cs : 0.0;
    }
  }
  s->gamma_c = a;
  s->gamma_s = b;
  return 1;
}

int Restore_StbMaterialSatz(StbMaterialSatz* s) {
  if (s == nullptr || !Sicherung.gespeichert) return 0;
  if (s->beton && s->anzahl_beton > 0) {
    BetonDaten* b0 = &s->beton[0];
    const BetonSicherung& g = Sicherung.beton;
    b0->guete = g.guete;
    b0->gesetz = g.gesetz;
    b0->fck = g.fck;
    b0->alpha = g.alpha;
    b0->eps_c2 = g.eps_c2;
    b0->eps_c2u = g.eps_c2u;
    b0->n = g.n;
    b0->Ecm = g.Ecm;
    b0->rohdichte = g.rohdichte;
    b0->fctm = g.fctm;
    b0->fcm = g.fcm;
    // fcd is not saved: cleared so that the refresh forms it again from the restored values
    // (a free concrete would otherwise keep the scaled design strength).
    b0->fcd = 0.0;
  }
  s->gamma_c = Sicherung.gamma_c;
  const int anzahl = s->stahl ? std::min(s->anzahl_stahl, Sicherung.anzahl_stahl) : 0;
  for (int k = 0; k < anzahl; ++k) {
    StahlDaten* st = &s->stahl[k];
    const StahlSicherung& g = Sicherung.stahl[k];
    st->guete = g.guete;
    st->fyk = g.fyk;
    st->fyk2 = g.fyk2;
    st->ftk = g.ftk;
    st->eps_grenz = g.eps_grenz;
    st->eps_su = g.eps_su;
    st->Es = g.Es;
    st->reserve = g.reserve;
  }
  s->gamma_s = Sicherung.gamma_s;
  Refresh_StbMaterialSatz(s, 0);
  Speicher_Freigeben();
  return 1;
}
