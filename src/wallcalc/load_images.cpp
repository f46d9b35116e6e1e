// The load images of the wall and the wall loads of the load model.
#include "wallcalc/load_images.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "wall/kellerwand.h"
#include "base/allocation.h"
#include "text/cp850.h"
#include "base/interpolation.h"
#include "base/ptr_arr.h"
#include "beam/dula_run_analysis.h"
#include "earth/pressure_rows.h"
#include "extremes/lc_model.h"
#include "extremes/type_ops.h"
#include "wallcalc/state_block.h"

constinit Lastbilder& Wand_Lastbilder = Wallcalc_State.Wand_Lastbilder;

const char* const Lastbild_Subtyp_Text[12] = {
    "",
    "Wohn-,Büroräume"_cp,
    "Versammlungs-,Verkaufsräume"_cp,
    "Lagerräume"_cp,
    "Fahrzeug bis 30 kN"_cp,
    "Fahrzeug bis 160 kN"_cp,
    "Dachlasten"_cp,
    "Schneelasten"_cp,
    "Windlasten"_cp,
    "Temperatur"_cp,
    "Baugrundsetzungen"_cp,
    "sonstige Einwirkungen"_cp,
};

namespace {

// Action kind of a wall-head load ("design", separator, "ständig", "veränderlich",
// "Sonderlast", "Erdbeben") → action type.
constexpr int TYP_VON_ART[6] = {1, 1, 1, 2, 6, 7};
// Category index (0..14) → sub-type of a variable action.
constexpr int SUBTYP_VON_KATEGORIE[15] = {1, 2, 3, 3, 7, 7, 11, 4, 5, 6, 6, 8, 9, 10, 10};
// The sub-types that have an action of their own in the wall's load model ("veränd. - Wohnung"
// ... "veränd. - sonstige"); a variable load of another sub-type would find no action.
constexpr int SUBTYPEN_MIT_EINWIRKUNG[] = {1, 2, 3, 4, 5, 7, 11};
// The category index of snow loads at sites above sea level + 1000 m.
constexpr int KATEGORIE_SCHNEE_NN1000 = 4;
// Surcharge kinds: 0 design load and 2 permanent go to the permanent earth pressure, 3 to the
// variable one.
constexpr int AUFLAST_DESIGN = 0, AUFLAST_STAENDIG = 2, AUFLAST_VERAENDERLICH = 3;

int& Snow_Flag = Wallcalc_State.Snow_Flag;

bool Has_Action(int subtyp) {
  for (int s : SUBTYPEN_MIT_EINWIRKUNG)
    if (s == subtyp) return true;
  return false;
}

void Fault(char* fehler, std::size_t size, const char* text) {
  if (fehler != nullptr && size > 0) std::snprintf(fehler, size, "%s", text);
}

// The loads that the images cannot carry, refused before anything is built: a wall-head load
// whose kind or category has no action of the wall's load model, a surcharge of a kind that
// neither earth-pressure total takes. Nothing is dropped without a message.
int Check_Loads(const Kellerwand* w, char* fehler, std::size_t size) {
  char text[200];
  const KellerwandLasten& l = w->Lasten;
  if (l.WandlastAnzahl < 0 || l.WandlastAnzahl > KW_WANDLAST_MAX) {
    std::snprintf(text, sizeof text, "Anzahl der Wandlasten %d ist unzulässig (0 bis %d) !!!"_cp, l.WandlastAnzahl,
                  KW_WANDLAST_MAX);
    Fault(fehler, size, text);
    return 0;
  }
  if (l.AuflastAnzahl < 0 || l.AuflastAnzahl > KW_AUFLAST_MAX) {
    std::snprintf(text, sizeof text, "Anzahl der Auflasten %d ist unzulässig (0 bis %d) !!!"_cp, l.AuflastAnzahl,
                  KW_AUFLAST_MAX);
    Fault(fehler, size, text);
    return 0;
  }
  for (int k = 0; k < l.WandlastAnzahl; ++k) {
    const ::Wandlast& wl = l.Wandlast[k];
    const int typ = Wandlast_Typ(wl.art);
    const int subtyp = Wandlast_Subtyp(wl.kategorie);
    if (typ < 0) {
      std::snprintf(text, sizeof text, "Wandlast %d: unbekannte Lastart %d, die Last wird nicht berechnet !!!", k + 1, wl.art);
    } else if (typ == LASTBILD_VERAENDERLICH && subtyp < 0) {
      std::snprintf(text, sizeof text, "Wandlast %d: unbekannte Kategorie %d, die Last wird nicht berechnet !!!", k + 1,
                    wl.kategorie);
    } else if (typ == LASTBILD_VERAENDERLICH && !Has_Action(subtyp)) {
      std::snprintf(text, sizeof text,
                    "Wandlast %d: veränderliche Lasten der Kategorie \"%s\" werden nicht unterstützt !!!"_cp, k + 1,
                    Lastbild_Subtyp_Text[subtyp]);
    } else {
      continue;
    }
    Fault(fehler, size, text);
    return 0;
  }
  for (int k = 0; k < l.AuflastAnzahl; ++k) {
    const int art = l.AuflastArt[k];
    if (art == AUFLAST_DESIGN || art == AUFLAST_STAENDIG || art == AUFLAST_VERAENDERLICH) continue;
    std::snprintf(text, sizeof text, "Auflast %d: Lastart %d wird nicht unterstützt, die Auflast wird nicht berechnet !!!"_cp,
                  k + 1, art);
    Fault(fehler, size, text);
    return 0;
  }
  return 1;
}

// The image of one earth-pressure band, a = height of the wall above the ground.
void Band_Image(Lastbild& b, const ErddruckBand& band, double a) {
  b.art = LASTBILD_LINIE;
  b.erddruck = 1;
  b.axial = 0;
  b.xa = a + band.z_oben;
  b.xe = a + band.z_unten;
  if (b.xe <= 0.0) {
    // Entirely above the wall head: no load on the wall.
    b.xa = b.xe = 0.0;
    return;
  }
  b.anfang[0] = band.e_v[0];
  b.anfang[1] = band.e_h[0];
  b.ende[0] = band.e_v[1];
  b.ende[1] = band.e_h[1];
  if (b.xa < 0.0) {
    // Cut at the wall head (band depth −a): ordinates interpolated there.
    Interpolate_Linear(band.z_oben, band.e_v[0], band.z_unten, band.e_v[1], -a, &b.anfang[0]);
    Interpolate_Linear(band.z_oben, band.e_h[0], band.z_unten, band.e_h[1], -a, &b.anfang[1]);
    b.xa = 0.0;
  }
}

// The axial force (down the wall, kN/m) an image puts on the upper wall, the depths from the head
// to the step: a point load above the step its N; a line load its axial ordinates over its part
// above the step, the own weight's (a unit weight, kN/m³) times the upper wall's section d_v
// (cm → m² per m of wall).
double Axial_Oberwand(const Lastbild& b, double stufe, double d_v) {
  if (b.art == LASTBILD_PUNKT) return b.xa < stufe ? b.anfang[0] : 0.0;
  const double bis = std::min(b.xe, stufe);
  if (!(bis > b.xa)) return 0.0;
  const double am_ende = b.anfang[0] + (b.ende[0] - b.anfang[0]) * (bis - b.xa) / (b.xe - b.xa);
  const double N = 0.5 * (b.anfang[0] + am_ende) * (bis - b.xa);
  return b.axial ? N * d_v / 100.0 : N;
}

}  // namespace

int Wandlast_Typ(int art) { return art >= 0 && art < 6 ? TYP_VON_ART[art] : -1; }
int Wandlast_Subtyp(int kategorie) { return kategorie >= 0 && kategorie < 15 ? SUBTYP_VON_KATEGORIE[kategorie] : -1; }

bool Wandlast_Berechenbar(int art, int kategorie) {
  const int typ = Wandlast_Typ(art);
  if (typ < 0) return false;
  return typ != LASTBILD_VERAENDERLICH || Has_Action(Wandlast_Subtyp(kategorie));
}

int Load_Images_Snow_Flag() { return Snow_Flag; }
void Clear_Load_Images_Snow_Flag() { Snow_Flag = 0; }

void Free_Load_Images() {
  QWTFree(__FILE__, __LINE__, "null", Wand_Lastbilder.bilder);
  Wand_Lastbilder.bilder = nullptr;
  Wand_Lastbilder.anzahl = 0;
}

int Build_Load_Images(const Kellerwand* w, int reduziert, char* fehler, std::size_t fehler_size) {
  Free_Load_Images();
  Fault(fehler, fehler_size, "");
  if (w == nullptr) return 0;
  if (!Check_Loads(w, fehler, fehler_size)) return 0;
  const KellerwandErgebnisse& r = w->Ergebnisse;
  const int n_st = r.staendig != nullptr ? r.n_staendig : 0;
  const int n_v = r.veraenderlich != nullptr ? r.n_veraenderlich : 0;
  const bool gewicht = w->Wichte > 0.01;
  const int n = w->Lasten.WandlastAnzahl + n_st + n_v + (gewicht ? 1 : 0);
  if (n == 0) return 1;
  auto* bilder = static_cast<Lastbild*>(QWTCalloc(__FILE__, __LINE__, "null", n, sizeof(Lastbild)));
  if (bilder == nullptr) {
    Fault(fehler, fehler_size, "Lastbilder: kein Speicher !!!");
    return 0;
  }
  int i = 0;
  const double h = w->Wandhoehe, a = w->Freihoehe, d = w->Wanddicke;
  if (gewicht) {
    Lastbild& b = bilder[i++];
    std::snprintf(b.name, LASTBILD_NAME, "%s", "Wandgewicht");
    b.art = LASTBILD_LINIE;
    b.axial = 1;
    b.xa = 0.0;
    b.xe = h;
    b.anfang[0] = b.ende[0] = w->Wichte;
    b.typ = LASTBILD_STAENDIG;
    b.subtyp = 0;
    b.design = w->EigengewichtArt == 0 ? 1 : 0;
  }
  const int erd_art = w->Parameter.ErddruckArt;
  for (int k = 0; k < n_st; ++k) {
    Lastbild& b = bilder[i++];
    std::snprintf(b.name, LASTBILD_NAME, "st.Erdlast %d", k + 1);
    Band_Image(b, r.staendig[k], a);
    b.typ = Wandlast_Typ(erd_art);
    b.subtyp = b.typ == LASTBILD_STAENDIG ? 0 : 5;
    b.design = erd_art == 0 ? 1 : 0;
  }
  for (int k = 0; k < n_v; ++k) {
    Lastbild& b = bilder[i++];
    std::snprintf(b.name, LASTBILD_NAME, "v.Erdlast %d", k + 1);
    Band_Image(b, r.veraenderlich[k], a);
    if (erd_art != 0) {
      b.typ = LASTBILD_VERAENDERLICH;
      b.subtyp = 11;
      b.design = 0;
    } else {
      b.typ = LASTBILD_STAENDIG;
      b.subtyp = 0;
      b.design = 1;
    }
  }
  for (int k = 0; k < w->Lasten.WandlastAnzahl; ++k) {
    const ::Wandlast& wl = w->Lasten.Wandlast[k];
    Lastbild& b = bilder[i++];
    std::snprintf(b.name, LASTBILD_NAME, "Wandlast %d", k + 1);
    b.art = LASTBILD_PUNKT;
    b.xa = b.xe = 0.0;
    b.anfang[0] = wl.V;
    b.anfang[1] = -wl.H;
    // (on the axis of the wall it stands on: above a facing the upper wall's)
    b.moment = -wl.M;
    b.typ = Wandlast_Typ(wl.art);
    b.subtyp = Wandlast_Subtyp(wl.kategorie);
    b.design = wl.art == 0 ? 1 : 0;
    if (wl.kategorie == KATEGORIE_SCHNEE_NN1000 && w->Lasten.OberhalbNN1000) Snow_Flag = 1;
  }
  // Above a facing the thinner upper wall carries its loads on its own axis, which lies
  // (d − d_v)/2 off the wall's, towards the room (the upper beam's offset has no statical effect
  // of its own). Where the axis steps, the upper wall's axial force N_o passes onto the wall's
  // axis: each image adds there the couple N_o · (d − d_v)/2 of the part it puts on the upper
  // wall (cm → m), with the sign the moved force gives (a compressive N_o down the wall, at +z,
  // turns about +y). Each load case so carries its own couple into every combination.
  const double stufe = Kellerwand_Stufentiefe(*w), d_v = w->VerblenderDicke;
  if (reduziert && stufe > 0.0)
    for (int k = 0; k < n; ++k) {
      Lastbild& b = bilder[k];
      b.versatz_tiefe = stufe;
      b.versatz_moment = Axial_Oberwand(b, stufe, d_v) * (d - d_v) * 0.005;
    }
  Wand_Lastbilder.bilder = bilder;
  Wand_Lastbilder.anzahl = n;
  return 1;
}

// ---- wall loads ---------------------------------------------------------------------------

namespace {
WallLoadObject* New_Object() {
  return static_cast<WallLoadObject*>(QWTCalloc(__FILE__, __LINE__, "null", 1, sizeof(WallLoadObject)));
}
const TypeOps WALL_POINT_LOAD{LASTBILD_PUNKT, Create_Wall_Load_Object, Free_Wall_Load_Object, nullptr, nullptr,
                              nullptr,        nullptr,                 nullptr,               nullptr, nullptr};
const TypeOps WALL_LINE_LOAD{LASTBILD_LINIE, Create_Wall_Load_Object, Free_Wall_Load_Object, nullptr, nullptr,
                             nullptr,        nullptr,                 nullptr,               nullptr, nullptr};

WallLoadObject* Append_Wall_Load(LcLastfall* load_case, const Lastbild* image, int art) {
  WallLoadObject* object = New_Object();
  if (object == nullptr) return nullptr;
  LcLast* load = Create_LcLast(art, object, load_case);
  if (load == nullptr) return nullptr;  // the object went with it
  // Without the wall's load type the analysis would never see the load: refused.
  if (load->type_ops != Get_Wall_Load_Data_Type(art) || Add_LcLastfall_Last(load_case, load) == 0) {
    if (load->type_ops == nullptr) QWTFree(__FILE__, __LINE__, "null", object);
    Free_LcLast(load);
    return nullptr;
  }
  object->last = load;
  object->lastfall = load_case;
  object->liste = load_case->loads;
  object->bild = *image;
  object->lastart.art = art;
  object->lastart.wert = 0.0;
  return object;
}

// The point load of an image's couple at the facing's step (the image's name and action).
Lastbild Versatz_Bild(const Lastbild& b) {
  Lastbild c = b;
  c.art = LASTBILD_PUNKT;
  c.erddruck = c.axial = 0;
  c.xa = c.xe = b.versatz_tiefe;
  c.anfang[0] = c.anfang[1] = c.ende[0] = c.ende[1] = 0.0;
  c.moment = b.versatz_moment;
  c.versatz_moment = 0.0;
  return c;
}

WallLoadObject* Add_Wall_Load(LcLastfall* load_case, const Lastbild* image, int art) {
  if (load_case == nullptr || image == nullptr) return nullptr;
  WallLoadObject* object = Append_Wall_Load(load_case, image, art);
  if (object == nullptr || image->versatz_moment == 0.0) return object;
  const Lastbild versatz = Versatz_Bild(*image);
  if (Append_Wall_Load(load_case, &versatz, LASTBILD_PUNKT) != nullptr) return object;
  // The image's load without its couple would be a load case short of it: taken back.
  PtrArr_Remove(load_case->loads, PtrArr_Count(load_case->loads) - 1);
  Free_LcLast(object->last);
  return nullptr;
}
}  // namespace

const TypeOps* Get_Wall_Load_Data_Type(int type) {
  if (type == LASTBILD_PUNKT) return &WALL_POINT_LOAD;
  if (type == LASTBILD_LINIE) return &WALL_LINE_LOAD;
  return nullptr;
}

void* Create_Wall_Load_Object(void* owner) {
  WallLoadObject* object = New_Object();
  if (object == nullptr) return nullptr;
  auto* load = static_cast<LcLast*>(owner);
  if (load != nullptr) {
    object->last = load;
    object->lastfall = load->load_case;
    object->liste = load->load_case != nullptr ? load->load_case->loads : nullptr;
    object->lastart.art = load->type_ops != nullptr ? load->type_ops->type : 0;
  }
  return object;
}

void Free_Wall_Load_Object(void* object, const TypeOps*) { QWTFree(__FILE__, __LINE__, "null", object); }

WallLoadObject* Add_Wall_Point_Load(LcLastfall* load_case, const Lastbild* image) {
  return Add_Wall_Load(load_case, image, LASTBILD_PUNKT);
}
WallLoadObject* Add_Wall_Line_Load(LcLastfall* load_case, const Lastbild* image) {
  return Add_Wall_Load(load_case, image, LASTBILD_LINIE);
}

// ---- load hooks of the beam run ----------------------------------------------------------------

int Get_Einwirkung_Line_Load(void* type_data, int k, DulaLineLoad* load) {
  const auto* object = static_cast<const WallLoadObject*>(type_data);
  if (object == nullptr || load == nullptr || k != 0) return 0;
  const Lastbild& b = object->bild;
  *load = DulaLineLoad{};
  load->kind = b.axial ? 1 : 0;  // 1: a load per unit volume (the own weight)
  load->xa = b.xa;
  load->xe = b.xe;
  load->start[0] = b.anfang[0];
  load->start[1] = b.anfang[1];
  load->end[0] = b.ende[0];
  load->end[1] = b.ende[1];
  return 1;
}

int Get_Einwirkung_Point_Load(void* type_data, DulaPointLoad* load) {
  const auto* object = static_cast<const WallLoadObject*>(type_data);
  if (object == nullptr || load == nullptr) return 0;
  const Lastbild& b = object->bild;
  *load = DulaPointLoad{};
  load->kind = 0;
  load->x = b.xa;
  load->side = 2;
  load->values[0] = b.anfang[0];  // N along the axis
  load->values[2] = b.anfang[1];  // H across
  load->values[4] = b.moment;     // M
  return 1;
}
