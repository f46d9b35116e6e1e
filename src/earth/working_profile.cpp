// Working copies of one layered earth-pressure computation (see working_profile.h).
#include "earth/working_profile.h"
#include "earth/state_block.h"

#include "base/allocation.h"
#include "base/rounding.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

earth_state::Arbeitsbereich& A = Earth_State.Arbeitsbereich;

double* Alloc_Werte(int n) {
  if (n < 1) return nullptr;
  auto* p = static_cast<double*>(Realloc_Or_Exit(nullptr, sizeof(double) * std::size_t(n), 0));
  std::fill(p, p + n, 0.0);
  return p;
}

void Free_Kennwerte_Felder(Schichtkennwerte* k) {
  std::free(k->abschnitt_faktor);
  std::free(k->abschnitt_tiefe2);
  std::free(k->abschnitt_tiefe3);
  k->abschnitt_faktor = k->abschnitt_tiefe2 = k->abschnitt_tiefe3 = nullptr;
  k->n_abschnitte = 0;
}

// A record at its defaults with zeroed arrays of the working profile's segment count.
void Neuer_Kennwert(Schichtkennwerte* k) {
  Init_Schichtkennwerte(k);
  k->n_abschnitte = A.profil.n_boeschungen;
  k->abschnitt_faktor = Alloc_Werte(k->n_abschnitte);
  k->abschnitt_tiefe2 = Alloc_Werte(k->n_abschnitte);
  k->abschnitt_tiefe3 = Alloc_Werte(k->n_abschnitte);
}

// Record copied field by field with its own arrays (target arrays kept and overwritten).
void Copy_Kennwert(Schichtkennwerte* ziel, const Schichtkennwerte* quelle) {
  double* f = ziel->abschnitt_faktor;
  double* d2 = ziel->abschnitt_tiefe2;
  double* d3 = ziel->abschnitt_tiefe3;
  const int n = std::min(ziel->n_abschnitte, quelle->n_abschnitte);
  *ziel = *quelle;
  ziel->abschnitt_faktor = f;
  ziel->abschnitt_tiefe2 = d2;
  ziel->abschnitt_tiefe3 = d3;
  ziel->n_abschnitte = n;
  for (int k = 0; k < n; ++k) {
    f[k] = quelle->abschnitt_faktor[k];
    d2[k] = quelle->abschnitt_tiefe2[k];
    d3[k] = quelle->abschnitt_tiefe3[k];
  }
}

}  // namespace

void Init_Schichtkennwerte(Schichtkennwerte* k) {
  *k = Schichtkennwerte{};
  k->boeschung = -1;
  k->f_beta = 1.0;
  k->gewicht_oben = 1.0;
  k->gewicht_unten = 1.0;
}

void Release_Erddruck_Arbeitsbereich() {
  if (!A.offen) return;
  for (int i = 0; i < A.kapazitaet; ++i) Free_Kennwerte_Felder(&A.kennwerte[i]);
  std::free(A.kennwerte);
  A.kennwerte = nullptr;
  Free_Bodenprofil(&A.profil);
  Free_ErddruckParameter(&A.parameter, A.profil.hooks);
  A.profil = Bodenprofil{};
  A.kapazitaet = 0;
  A.offen = false;
}

void Open_Erddruck_Arbeitsbereich(const Bodenprofil* profil, const ErddruckParameter* parameter) {
  Release_Erddruck_Arbeitsbereich();
  Init_Bodenprofil(&A.profil, 0, 0, 0, nullptr);
  Copy_Bodenprofil(&A.profil, profil);
  Init_ErddruckParameter(&A.parameter, profil->hooks);
  Copy_ErddruckParameter(&A.parameter, parameter, profil->hooks);
  A.offen = true;
  A.kapazitaet = A.profil.n_schichten;
  if (A.kapazitaet > 0) {
    A.kennwerte = static_cast<Schichtkennwerte*>(
        Realloc_Or_Exit(nullptr, sizeof(Schichtkennwerte) * std::size_t(A.kapazitaet), 0));
    for (int i = 0; i < A.kapazitaet; ++i) Neuer_Kennwert(&A.kennwerte[i]);
  }
}

bool Is_Erddruck_Arbeitsbereich_Offen() { return A.offen; }
Bodenprofil* Get_Arbeitsprofil() { return A.offen ? &A.profil : nullptr; }
ErddruckParameter* Get_Arbeitsparameter() { return A.offen ? &A.parameter : nullptr; }

Schichtkennwerte* Get_Schichtkennwerte(int i) {
  if (!A.offen || i < 0 || i >= A.profil.n_schichten) return nullptr;
  return &A.kennwerte[i];
}

void Reset_Schichtkennwerte() {
  if (!A.offen) return;
  for (int i = 0; i < A.kapazitaet; ++i) {
    Free_Kennwerte_Felder(&A.kennwerte[i]);
    Neuer_Kennwert(&A.kennwerte[i]);
  }
}

void Reserve_Arbeitsschichten(int n) {
  if (!A.offen || n <= A.kapazitaet) return;
  const int neu = std::max(n, A.profil.n_schichten + 10);
  A.profil.schichten = static_cast<Bodenschicht*>(
      Realloc_Or_Exit(A.profil.schichten, sizeof(Bodenschicht) * std::size_t(neu), 0));
  A.kennwerte = static_cast<Schichtkennwerte*>(
      Realloc_Or_Exit(A.kennwerte, sizeof(Schichtkennwerte) * std::size_t(neu), 0));
  for (int i = A.kapazitaet; i < neu; ++i) {
    Init_Bodenschicht(&A.profil.schichten[i], A.profil.hooks);
    Neuer_Kennwert(&A.kennwerte[i]);
  }
  A.kapazitaet = neu;
}

int Split_Bodenschicht(int i, double d) {
  if (!A.offen || i < 0 || i >= A.profil.n_schichten) return 0;
  const double h = A.profil.schichten[i].dicke;
  if (Round_To_Decimals(d, 3) <= 0.0 || Round_To_Decimals(d - h, 3) >= 0.0) return 0;
  const int n = A.profil.n_schichten;
  if (n + 1 > A.kapazitaet) Reserve_Arbeitsschichten(n + 10);
  Bodenschicht* s = A.profil.schichten;
  for (int j = n; j > i; --j) {
    Copy_Bodenschicht(&s[j], &s[j - 1], A.profil.hooks);
    Copy_Kennwert(&A.kennwerte[j], &A.kennwerte[j - 1]);
  }
  A.profil.n_schichten = n + 1;
  s[i].dicke = d;
  s[i + 1].dicke = h - d;
  return 1;
}

double Get_Schicht_Oben(int i) {
  if (!A.offen) return 0.0;
  double z = A.profil.z_oben;
  for (int j = 0; j < i && j < A.profil.n_schichten; ++j) z += A.profil.schichten[j].dicke;
  return z;
}

void Split_Bodenschicht_Tiefe(double z) {
  if (!A.offen) return;
  double oben = A.profil.z_oben;
  for (int i = 0; i < A.profil.n_schichten; ++i) {
    const double h = A.profil.schichten[i].dicke;
    const double unten = oben + h;
    if (Round_To_Decimals(oben - z, 3) <= 0.0 && Round_To_Decimals(z - unten, 3) <= 0.0) {
      const double d = z - oben;
      if (Round_To_Decimals(d, 3) > 0.0 && Round_To_Decimals(d - h, 3) < 0.0) Split_Bodenschicht(i, d);
      return;
    }
    oben = unten;
  }
}

void Split_Bodenschichten_Unterteilung() {
  if (!A.offen) return;
  const int n = A.profil.n_schichten;
  int summe = 0;
  for (int i = 0; i < n; ++i) summe += std::max(1, int(A.profil.schichten[i].teilschichten));
  if (summe == n) return;
  // Every layer into its k sub-layers, from the last layer up so that the ones still to be
  // divided keep their index.
  Reserve_Arbeitsschichten(summe);
  for (int i = n - 1; i >= 0; --i) {
    const int k = std::max(1, int(A.profil.schichten[i].teilschichten));
    if (k == 1) continue;
    const double h = A.profil.schichten[i].dicke;
    A.profil.schichten[i].teilschichten = 1;
    for (int t = 1; t < k; ++t) Split_Bodenschicht(i, h * double(k - t) / k);
  }
}

double Get_Wandreibungswinkel(int seite, const Bodenschicht* s) {
  if (Round_To_Decimals(s->delta, 2) >= 0.0) return s->delta;
  if (seite != 0) return s->delta_a_faktor * s->phi;
  double d;
  if (s->delta_p_regel == 1) d = s->phi > 30.0 ? 27.5 : s->phi - 2.5;
  else d = s->delta_p_faktor * s->phi;
  return std::min({d, s->phi - s->delta_p_abstand, s->delta_p_grenze});
}
