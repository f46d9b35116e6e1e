// Soil profile records: defaults, copies and release (see soil_profile.h).
#include "earth/soil_profile.h"

#include "base/allocation.h"
#include "base/interpolation.h"
#include "base/rounding.h"
#include "base/string_tools.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Returns null for a count below 1, so an empty list is held as a null array. The memory comes
// back without initialisation, and callers run the matching Init on every item before using it.
template <class T>
T* Alloc_Items(int n) {
  if (n < 1) return nullptr;
  return static_cast<T*>(Realloc_Or_Exit(nullptr, sizeof(T) * std::size_t(n), 0));
}

// Sets the pointer to null after freeing it. A second Clear_Bodenprofil then finds no array and
// skips the items.
template <class T>
void Free_Items(T** p) {
  std::free(*p);
  *p = nullptr;
}

}  // namespace

// Zeroes the whole record first, then sets the −1 markers that the header reads as "not given" or
// "unbounded". The init hook runs last, so it sees these defaults and sets the application word.
// Without a hook that word stays 0.
void Init_Bodenlast(Bodenlast* l, const BodenprofilHooks* hooks) {
  *l = Bodenlast{};
  l->anfang = -1.0;
  l->ende = -1.0;
  l->laenge = -1.0;
  l->ausbreitungswinkel = 45.0;
  l->verteilung_behalten = 1;
  l->ganzzahl17 = -1;
  if (hooks && hooks->last_init) hooks->last_init(l);
  else l->anwendung = 0;
}

// The defaults mean δ is taken from the 2/3 ratios (delta −1), K_agh and K_ch are computed (−1),
// and the layer is one sub-layer. K_0h is 0.5, which counts only while K_agh is given.
void Init_Bodenschicht(Bodenschicht* s, const BodenprofilHooks* hooks) {
  *s = Bodenschicht{};
  s->phi = 30.0;
  s->gamma = 20.0;
  s->gamma_unter_wasser = 10.0;
  s->delta = -1.0;
  s->delta_a_faktor = 2.0 / 3.0;
  s->delta_p_faktor = 2.0 / 3.0;
  s->delta_p_grenze = 99.0;
  s->Kagh_vorgabe = -1.0;
  s->K0h_vorgabe = 0.5;
  s->Kch_vorgabe = -1.0;
  s->teilschichten = 1;
  if (hooks && hooks->schicht_init) hooks->schicht_init(s);
  else s->anwendung = 0;
}

void Init_Boeschungsabschnitt(Boeschungsabschnitt* b, const BodenprofilHooks* hooks) {
  *b = Boeschungsabschnitt{};
  b->winkel = 25.0;
  if (hooks && hooks->boeschung_init) hooks->boeschung_init(b);
  else b->anwendung = 0;
}

// The struct copy would also copy the source's application word. The target's own word is put back
// after it, so the copy hook decides the word, and without a hook it is 0. The k_gegeben bits are
// copied with the rest.
void Copy_Bodenschicht(Bodenschicht* ziel, const Bodenschicht* quelle,
                       const BodenprofilHooks* hooks) {
  const int32_t anwendung = ziel->anwendung;
  *ziel = *quelle;
  ziel->anwendung = anwendung;
  if (hooks && hooks->schicht_copy) hooks->schicht_copy(ziel, quelle);
  else ziel->anwendung = 0;
}

// A layer holds no memory of its own. Releasing it only calls the hook and zeroes the application
// word, even when there is no hook.
void Free_Bodenschicht(Bodenschicht* s, const BodenprofilHooks* hooks) {
  if (hooks && hooks->schicht_free) hooks->schicht_free(s);
  s->anwendung = 0;
}

void Init_ErddruckParameter(ErddruckParameter* p, const BodenprofilHooks* hooks) {
  *p = ErddruckParameter{};
  p->fuss = 10.0;
  p->zwischenschicht_ausdehnung = -1.0;
  p->bezugslaenge = -1.0;
  p->lastwert = -1.0;
  p->lastwert2 = -1.0;
  if (hooks && hooks->parameter_init) hooks->parameter_init(p);
  else p->anwendung = 0;
}

void Copy_ErddruckParameter(ErddruckParameter* ziel, const ErddruckParameter* quelle,
                            const BodenprofilHooks* hooks) {
  const int32_t anwendung = ziel->anwendung;
  *ziel = *quelle;
  ziel->anwendung = anwendung;
  if (hooks && hooks->parameter_copy) hooks->parameter_copy(ziel, quelle);
  else ziel->anwendung = 0;
}

void Free_ErddruckParameter(ErddruckParameter* p, const BodenprofilHooks* hooks) {
  if (hooks && hooks->parameter_free) hooks->parameter_free(p);
}

// Does not release earlier content: Copy_Bodenprofil and the reader clear the profile before they
// call it. The hooks pointer is stored after profil_init has run.
void Init_Bodenprofil(Bodenprofil* p, int n_lasten, int n_boeschungen, int n_schichten,
                      const BodenprofilHooks* hooks) {
  *p = Bodenprofil{};
  p->ueberdeckung_gamma = 19.0;
  p->wasserstand = 100.0;
  p->aktivanteil = 1.0;
  p->ruhedruck_begrenzung = 1;
  p->kohaesion_passiv = 1.0;
  p->kohaesion_aktiv = 1.0;
  p->mindesterddruck = -1.0;
  p->mindest_faktor = 1.0;
  p->phi_grenze_passiv = 30.0;
  p->lastwert_formel = 2;
  p->lastwert_divisor = 1;
  // A negative count is taken as 0 so that counts and arrays agree.
  p->n_lasten = n_lasten > 0 ? n_lasten : 0;
  p->n_boeschungen = n_boeschungen > 0 ? n_boeschungen : 0;
  p->n_schichten = n_schichten > 0 ? n_schichten : 0;
  p->lasten = Alloc_Items<Bodenlast>(p->n_lasten);
  p->boeschungen = Alloc_Items<Boeschungsabschnitt>(p->n_boeschungen);
  p->schichten = Alloc_Items<Bodenschicht>(p->n_schichten);
  for (int i = 0; i < p->n_lasten; ++i) Init_Bodenlast(&p->lasten[i], hooks);
  for (int i = 0; i < p->n_boeschungen; ++i) Init_Boeschungsabschnitt(&p->boeschungen[i], hooks);
  for (int i = 0; i < p->n_schichten; ++i) Init_Bodenschicht(&p->schichten[i], hooks);
  if (hooks && hooks->profil_init) hooks->profil_init(p);
  p->hooks = hooks;
}

// The layer count passed in is capped at the stored count. For example, with 3 layers and
// n_schichten 5, only layers 0..2 are released.
void Clear_Bodenprofil(Bodenprofil* p, int n_schichten) {
  const BodenprofilHooks* h = p->hooks;
  // Items are visited only where an array exists: a profile cleared before (counts kept,
  // arrays null) can be cleared or freed again without touching freed memory.
  if (p->lasten && h && h->last_free)
    for (int i = 0; i < p->n_lasten; ++i) h->last_free(&p->lasten[i]);
  if (p->boeschungen && h && h->boeschung_free)
    for (int i = 0; i < p->n_boeschungen; ++i) h->boeschung_free(&p->boeschungen[i]);
  if (p->schichten) {
    const int n = n_schichten < p->n_schichten ? n_schichten : p->n_schichten;
    for (int i = 0; i < n; ++i) Free_Bodenschicht(&p->schichten[i], h);
  }
  Free_Items(&p->lasten);
  Free_Items(&p->boeschungen);
  Free_Items(&p->schichten);
  if (h && h->profil_free) h->profil_free(p);
  p->anwendung = 0;
}

// Accepts null and releases all stored layers.
void Free_Bodenprofil(Bodenprofil* p) {
  if (p) Clear_Bodenprofil(p, p->n_schichten);
}

// For example, 1.4 gives 1 and −0.2 gives 0.
double Aktivanteil(const Bodenprofil* p) { return std::clamp(p->aktivanteil, 0.0, 1.0); }

void Copy_Bodenprofil(Bodenprofil* ziel, const Bodenprofil* quelle) {
  // Without this return, clearing the target would free the source's arrays before they are
  // copied.
  if (ziel == quelle) return;
  Clear_Bodenprofil(ziel, ziel->n_schichten);
  const BodenprofilHooks* h = quelle->hooks;
  Init_Bodenprofil(ziel, quelle->n_lasten, quelle->n_boeschungen, quelle->n_schichten, h);
  // Scalars first (the arrays just allocated are kept), then every item.
  Bodenlast* lasten = ziel->lasten;
  Boeschungsabschnitt* boeschungen = ziel->boeschungen;
  Bodenschicht* schichten = ziel->schichten;
  // This is the word that the profile init hook set, or 0. It must survive the struct copy below,
  // just as the three new arrays must.
  const int32_t anwendung = ziel->anwendung;
  *ziel = *quelle;
  ziel->lasten = lasten;
  ziel->boeschungen = boeschungen;
  ziel->schichten = schichten;
  ziel->anwendung = anwendung;
  // Each item gets the same treatment as Copy_Bodenschicht: the target keeps its word, and the
  // copy hook, or a 0, settles it.
  for (int i = 0; i < ziel->n_lasten; ++i) {
    const int32_t a = lasten[i].anwendung;
    lasten[i] = quelle->lasten[i];
    lasten[i].anwendung = a;
    if (h && h->last_copy) h->last_copy(&lasten[i], &quelle->lasten[i]);
    else lasten[i].anwendung = 0;
  }
  for (int i = 0; i < ziel->n_boeschungen; ++i) {
    const int32_t a = boeschungen[i].anwendung;
    boeschungen[i] = quelle->boeschungen[i];
    boeschungen[i].anwendung = a;
    if (h && h->boeschung_copy) h->boeschung_copy(&boeschungen[i], &quelle->boeschungen[i]);
    else boeschungen[i].anwendung = 0;
  }
  for (int i = 0; i < ziel->n_schichten; ++i)
    Copy_Bodenschicht(&schichten[i], &quelle->schichten[i], h);
  if (h && h->profil_copy) h->profil_copy(ziel, quelle);
  else ziel->anwendung = 0;
}

// For example, with segments (berme 2, breite 4, hoehe 2) and (berme 1, …), i = 1 gives x = 2 + 4
// + 1 = 7 and z = −2.
int Calc_Boeschungspunkt(const Bodenprofil* p, int i, double* x, double* z) {
  if (x) *x = 0.0;
  if (z) *z = 0.0;
  if (p == nullptr || x == nullptr || z == nullptr) return 1;
  if (i < 0 || i >= p->n_boeschungen || p->boeschungen == nullptr) return 1;
  for (int k = 0; k < i; ++k) {
    *x += p->boeschungen[k].berme + p->boeschungen[k].breite;
    *z -= p->boeschungen[k].hoehe;
  }
  *x += p->boeschungen[i].berme;
  return 0;
}

double Calc_Layer_Mean(double l, double z, int n, const double* dicken, const double* werte) {
  if (n < 1) return 0.0;
  // A depth below every layer takes the last layer's value. With dicken {2, 3} and werte {10, 20},
  // z = 2 gives 10 and z = 9 gives 20.
  if (l <= 0.0) {
    // The layer containing z; a depth on a boundary belongs to the upper layer.
    double unten = 0.0;
    for (int i = 0; i < n; ++i) {
      unten += dicken[i];
      if (z <= unten) return werte[i];
    }
    return werte[n - 1];
  }
  // The range [z, z + l] is clipped against each layer [oben, unten], and each overlap is weighted
  // by its length. With dicken {2, 3}, werte {10, 20}, z = 1 and l = 2, the sum is 1·10 + 1·20 =
  // 30, and the result is 30 / 2 = 15.
  double summe = 0.0, oben = 0.0;
  const double a = z, b = z + l;
  for (int i = 0; i < n; ++i) {
    const double unten = oben + dicken[i];
    const double o = a > oben ? a : oben;
    const double u = b < unten ? b : unten;
    if (u > o) summe += (u - o) * werte[i];
    oben = unten;
  }
  return summe / l;
}
