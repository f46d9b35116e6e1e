// Text block of the soil profile and the earth-pressure parameter block (see
// soil_profile_block.h). The order of the fields is written down once per record, in the
// `Felder_*` templates, and walked by the reader, by the writer and by the search of the field a
// value is written to (Bodenprofil_Feld) alike, so that none of them can drift apart: each walk
// names a part of the block (`teil`) before its fields, and the fields of a part are counted in
// that order. A field with a "since" version takes the given default when the block is older.
#include "earth/soil_profile_block.h"

#include <cstdint>

#include "base/allocation.h"
#include "base/read_fault.h"
#include "base/versioned_record.h"
#include "base/written_value.h"

namespace {

// Walks the fields of a record being read. The first failure is latched: later fields are
// left alone and the block counts as not read.
struct Leser {
  bool ok = true;
  std::vector<BodenprofilGelesen>* gelesen = nullptr;  // where each field read stands, when asked
  BodenprofilFeld aktuell;

  void teil(int t, int eintrag) { aktuell = {t, eintrag, 0}; }

  // The field about to be read: its position before it is read (the block holds it).
  long Stelle(bool im_block) const { return gelesen != nullptr && im_block ? Next_Field_Position() : -1; }
  void Gelesen(bool im_block, long stelle, double wert) {
    if (gelesen != nullptr && im_block && ok) gelesen->push_back({aktuell, stelle, wert});
    ++aktuell.feld;
  }

  // A number ends at a blank, a line end, a comment or the end of the stream. Any other byte
  // right behind it means that the token was not of the field's kind (an int field meeting
  // "1.000000e+00" reads the 1 and leaves ".000000e+00"): the block is out of step.
  static bool Token_Ended() {
    FILE* stream = Data_Version_State().read_stream;
    const int c = std::fgetc(stream);
    if (c == EOF) return true;
    std::ungetc(c, stream);
    return c <= ' ' || c == '#';
  }

  // A double of the block, held as the writer's " %e " keeps it (seven significant digits,
  // `Read_As_Written`): "3.25123456e+01" as 32.51235, as the block saved and read again holds it.
  void d(double& value, double seit = 0.0, double vorgabe = 0.0) {
    if (!ok) return;
    const bool im_block = seit <= Get_Data_Version();
    const long stelle = Stelle(im_block);
    if (Read_Versioned_Field(&value, 'd', seit, vorgabe) != 0) ok = false;
    else if (im_block && (!Lesewert_Zulaessig(value) || !Token_Ended())) ok = false;
    else if (im_block) value = Read_As_Written(value, Schreibform::E);
    Gelesen(im_block, stelle, value);
  }

  void i(int32_t& value, double seit = 0.0, double vorgabe = 0.0) {
    static_assert(sizeof(int32_t) == sizeof(int));
    if (!ok) return;
    const bool im_block = seit <= Get_Data_Version();
    const long stelle = Stelle(im_block);
    if (Read_Versioned_Field(&value, 'i', seit, vorgabe) != 0) ok = false;
    else if (im_block && !Token_Ended()) ok = false;
    Gelesen(im_block, stelle, double(value));
  }

  void nl() {}
};

// Walks the fields of a record being written; the first failure is latched.
struct Schreiber {
  bool ok = true;
  void teil(int, int) {}
  void d(const double& value, double = 0.0, double = 0.0) {
    if (ok && Write_Typed_Field(&value, 'd') != 0) ok = false;
  }
  void i(const int32_t& value, double = 0.0, double = 0.0) {
    if (ok && Write_Typed_Field(&value, 'i') != 0) ok = false;
  }
  void nl() {
    if (ok && Write_Field_Newline() != 0) ok = false;
  }
};

// One surcharge item (`Bodenlast`).
template <class Io, class L>
void Felder_Last(Io& io, L& l) {
  io.d(l.anfang);
  io.d(l.ende);
  io.d(l.laenge);
  io.d(l.ausbreitungswinkel);
  io.i(l.art);
  io.d(l.tiefe);
  io.d(l.tiefe_nah);
  io.d(l.tiefe_fern);
  io.d(l.neigung);
  io.d(l.intensitaet);
  io.d(l.horizontalkraft);
  io.i(l.beiwert_verfahren, 1.18, 0.0);
  io.i(l.verteilung);
  io.i(l.verteilung_behalten);
  io.d(l.form_faktor[0], 1.22, 0.0);
  io.d(l.form_faktor[1], 1.22, 0.0);
  io.i(l.ganzzahl17, 1.12, -1.0);
}

// One slope segment (`Boeschungsabschnitt`).
template <class Io, class B>
void Felder_Boeschung(Io& io, B& b) {
  io.d(b.berme);
  io.d(b.breite);
  io.d(b.hoehe);
  io.d(b.winkel);
  io.d(b.gamma);
}

// One soil layer (`Bodenschicht`). A layer of a block older than 1.19 has no given K_0h and
// takes -1 (a new layer has 0.5).
template <class Io, class S>
void Felder_Schicht(Io& io, S& s) {
  io.d(s.dicke);
  io.d(s.phi);
  io.d(s.gamma);
  io.d(s.gamma_unter_wasser);
  io.d(s.kohaesion);
  io.d(s.delta);
  io.d(s.delta_a_faktor);
  io.d(s.delta_p_faktor);
  io.d(s.delta_p_grenze, 1.25, 99.0);
  io.d(s.delta_p_abstand, 1.25, 0.0);
  io.i(s.delta_p_regel, 1.16, 0.0);
  io.d(s.alpha);
  io.d(s.Kagh_vorgabe);
  io.d(s.K0h_vorgabe, 1.19, -1.0);
  io.d(s.Kch_vorgabe);
  io.i(s.teilschichten, 1.17, 1.0);
}

// The overburden fields, which stand between the surcharges and the slope segments.
template <class Io, class P>
void Felder_Ueberdeckung(Io& io, P& p) {
  io.i(p.ueberdeckung_passiv, 1.23, 0.0);
  io.d(p.ueberdeckung_dicke, 1.23, 0.0);
  io.d(p.ueberdeckung_gamma, 1.23, 19.0);
}

// The profile's settings behind the layers (the compaction depth z_1 is not stored).
template <class Io, class P>
void Felder_Einstellungen(Io& io, P& p) {
  io.d(p.z_oben);
  io.d(p.alpha_oben);
  io.nl();
  io.d(p.wasserstand);
  io.i(p.gleitflaechen_modus);
  io.d(p.aktivanteil);
  io.i(p.ruhedruck_begrenzung, 1.26, 1.0);
  io.d(p.kohaesion_passiv, 1.15, 1.0);
  io.d(p.kohaesion_aktiv, 1.15, 1.0);
  io.d(p.mindesterddruck);
  io.d(p.verdichtungserddruck);
  io.d(p.verdichtung_z2);
  io.d(p.mindest_faktor, 1.11, 1.0);
  io.d(p.phi_grenze_passiv);
  io.i(p.passiv_verfahren);
  io.i(p.passiv_kohaesion_verfahren, 1.14, 0.0);
  io.i(p.lastwert_formel, 1.13, 2.0);
  io.i(p.lastwert_divisor, 1.17, 1.0);
  io.nl();
}

// The earth-pressure parameter block; a block of version 1.0 starts with the foot depth.
template <class Io, class E>
void Felder_Parameter(Io& io, E& e) {
  io.d(e.oben, 1.1, 0.0);
  io.d(e.fuss);
  io.d(e.zwischenschicht, 1.21, 0.0);
  io.d(e.zwischenschicht_ausdehnung, 1.21, -1.0);
  io.d(e.bezugslaenge, 1.24, -1.0);
  io.d(e.lastwert, 1.13, -1.0);
  io.d(e.lastwert2, 1.17, -1.0);
  io.nl();
}

// Walks the fields of a record as the writer writes them and notes the field that the value at
// one address is written to, with that value (Bodenprofil_Feld).
struct Sucher {
  bool ok = true;
  const void* ziel = nullptr;
  BodenprofilFeld aktuell;
  bool gefunden = false;
  BodenprofilFeld feld;
  double wert = 0.0;
  void teil(int t, int eintrag) { aktuell = {t, eintrag, 0}; }
  void d(const double& value, double = 0.0, double = 0.0) { Pruefe(&value, value); }
  void i(const int32_t& value, double = 0.0, double = 0.0) { Pruefe(&value, double(value)); }
  void nl() {}
  void Pruefe(const void* adresse, double value) {
    if (adresse == ziel && !gefunden) {
      gefunden = true;
      feld = aktuell;
      wert = value;
    }
    ++aktuell.feld;
  }
};

// Reads a list count (part `teil` of the block) and the list (each item part `teil` + 1): the
// array is allocated for the count at once, so that count and array agree even when an item
// fails (the items not reached keep their defaults).
template <class T, class Felder>
bool Lies_Liste(Leser& io, int teil, int32_t& n, T*& items, const BodenprofilHooks* hooks,
                void (*init)(T*, const BodenprofilHooks*),
                int (*BodenprofilHooks::*nach_lesen)(T*), Felder felder) {
  int32_t anzahl = 0;
  io.teil(teil, 0);
  io.i(anzahl);
  if (!io.ok) return false;
  if (anzahl < 0 || anzahl > BODENPROFIL_MAX_EINTRAEGE) return io.ok = false;
  if (anzahl > 0)
    items = static_cast<T*>(Realloc_Or_Exit(nullptr, sizeof(T) * std::size_t(anzahl), 0));
  n = anzahl;
  for (int k = 0; k < anzahl; ++k) {
    init(&items[k], hooks);
    if (!io.ok) continue;  // defaults only, after a failure
    io.teil(teil + 1, k);
    felder(io, items[k]);
    if (!io.ok) continue;
    if (hooks && hooks->*nach_lesen) {
      if ((hooks->*nach_lesen)(&items[k]) != 0) io.ok = false;
    } else {
      items[k].anwendung = 0;
    }
  }
  return io.ok;
}

// Writes a list count (part `teil`) and the list (part `teil` + 1), one item per line; an item's
// write hook writes its own fields behind it, on a line of their own.
template <class Io, class T, class Felder>
bool Schreibe_Liste(Io& io, int teil, const int32_t& n, const T* items, const BodenprofilHooks* hooks,
                    int (*BodenprofilHooks::*schreiben)(const T*), Felder felder) {
  if (n < 0 || (n > 0 && items == nullptr)) return io.ok = false;  // a released profile
  io.teil(teil, 0);
  io.i(n);
  for (int k = 0; k < n && io.ok; ++k) {
    io.teil(teil + 1, k);
    felder(io, items[k]);
    io.nl();
    if (io.ok && hooks && hooks->*schreiben) {
      if ((hooks->*schreiben)(&items[k]) != 0) io.ok = false;
      io.nl();
    }
  }
  io.nl();
  return io.ok;
}

}  // namespace

int Read_Bodenprofil(FILE* stream, Bodenprofil* p, ErddruckParameter* e,
                     const BodenprofilHooks* hooks, std::vector<BodenprofilGelesen>* gelesen) {
  if (gelesen != nullptr) gelesen->clear();
  if (stream == nullptr || p == nullptr || e == nullptr) return 1;
  if (Check_Data_Version(stream, BODENPROFIL_DATENVERSION) != 0) return 1;
  if (Get_Data_Version() < 0.0) return 1;  // no version of this block lies below 0

  // Reading replaces the whole content: defaults, all counts 0, all arrays null.
  Clear_Bodenprofil(p, p->n_schichten);
  Init_Bodenprofil(p, 0, 0, 0, hooks);

  Leser io;
  io.gelesen = gelesen;
  io.teil(BODENPROFIL_AUSGABE, 0);
  io.i(p->din4085_ausgabe, 1.27, 0.0);
  if (!io.ok) return 1;
  if (!Lies_Liste(io, BODENPROFIL_LASTEN, p->n_lasten, p->lasten, hooks, Init_Bodenlast, &BodenprofilHooks::last_read,
                  [](Leser& r, Bodenlast& l) { Felder_Last(r, l); }))
    return 1;
  io.teil(BODENPROFIL_UEBERDECKUNG, 0);
  Felder_Ueberdeckung(io, *p);
  if (!io.ok) return 1;
  if (!Lies_Liste(io, BODENPROFIL_BOESCHUNGEN, p->n_boeschungen, p->boeschungen, hooks, Init_Boeschungsabschnitt,
                  &BodenprofilHooks::boeschung_read,
                  [](Leser& r, Boeschungsabschnitt& b) { Felder_Boeschung(r, b); }))
    return 1;
  if (!Lies_Liste(io, BODENPROFIL_SCHICHTEN, p->n_schichten, p->schichten, hooks, Init_Bodenschicht,
                  &BodenprofilHooks::schicht_read,
                  [](Leser& r, Bodenschicht& s) { Felder_Schicht(r, s); }))
    return 1;
  io.teil(BODENPROFIL_EINSTELLUNGEN, 0);
  Felder_Einstellungen(io, *p);
  if (!io.ok) return 1;
  if (hooks && hooks->profil_read) {
    if (hooks->profil_read(p) != 0) return 1;
  } else {
    p->anwendung = 0;
  }

  io.teil(BODENPROFIL_PARAMETER, 0);
  Felder_Parameter(io, *e);
  if (!io.ok) return 1;
  if (hooks && hooks->parameter_read) {
    if (hooks->parameter_read(e) != 0) return 1;
  } else {
    e->anwendung = 0;
  }
  return 0;
}

namespace {

// The block behind its version line, in the writer's order, with the hooks' writers; false as
// soon as a list or, at the end, any field fails.
template <class Io>
bool Felder_Block(Io& io, const Bodenprofil& p, const ErddruckParameter& e, const BodenprofilHooks* h) {
  io.teil(BODENPROFIL_AUSGABE, 0);
  io.i(p.din4085_ausgabe);
  io.nl();
  if (!Schreibe_Liste(io, BODENPROFIL_LASTEN, p.n_lasten, p.lasten, h, &BodenprofilHooks::last_write,
                      [](Io& w, const Bodenlast& l) { Felder_Last(w, l); }))
    return false;
  io.teil(BODENPROFIL_UEBERDECKUNG, 0);
  Felder_Ueberdeckung(io, p);
  if (!Schreibe_Liste(io, BODENPROFIL_BOESCHUNGEN, p.n_boeschungen, p.boeschungen, h, &BodenprofilHooks::boeschung_write,
                      [](Io& w, const Boeschungsabschnitt& b) { Felder_Boeschung(w, b); }))
    return false;
  if (!Schreibe_Liste(io, BODENPROFIL_SCHICHTEN, p.n_schichten, p.schichten, h, &BodenprofilHooks::schicht_write,
                      [](Io& w, const Bodenschicht& s) { Felder_Schicht(w, s); }))
    return false;
  io.teil(BODENPROFIL_EINSTELLUNGEN, 0);
  Felder_Einstellungen(io, p);
  if (io.ok && h && h->profil_write && h->profil_write(&p) != 0) io.ok = false;
  io.teil(BODENPROFIL_PARAMETER, 0);
  Felder_Parameter(io, e);
  if (io.ok && h && h->parameter_write && h->parameter_write(&e) != 0) io.ok = false;
  return io.ok;
}

}  // namespace

int Write_Bodenprofil(FILE* stream, const Bodenprofil* p, const ErddruckParameter* e) {
  if (stream == nullptr || p == nullptr || e == nullptr) return 1;
  if (Write_Data_Version(stream, BODENPROFIL_DATENVERSION) != 0) return 1;
  Schreiber io;
  if (!Felder_Block(io, *p, *e, p->hooks)) return 1;
  return std::fflush(stream) == 0 ? 0 : 1;
}

bool Bodenprofil_Feld(const Bodenprofil* p, const ErddruckParameter* e, const void* adresse,
                      BodenprofilFeld* feld, double* wert) {
  if (p == nullptr || e == nullptr || adresse == nullptr) return false;
  Sucher io;
  io.ziel = adresse;
  Felder_Block(io, *p, *e, nullptr);
  if (!io.gefunden) return false;
  if (feld != nullptr) *feld = io.feld;
  if (wert != nullptr) *wert = io.wert;
  return true;
}
