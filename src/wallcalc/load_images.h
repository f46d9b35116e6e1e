// The load images of the wall (`Lastbild`): every load that acts on the wall strip as one image
// — the wall's own weight ("Wandgewicht"), one image per band of the permanent earth pressure
// ("st.Erdlast %d") and of the variable earth pressure ("v.Erdlast %d"), one per wall-head load
// ("Wandlast %d"). The load model turns each image into one load case with its wall load (and
// the couple at a facing's step, below); the beam analysis reads the image back through the load
// hooks.
//
// Depths are measured downwards from the wall head, m. Line ordinates in kN/m² of wall (per m
// of strip: kN/m); the own weight's axial ordinate is a unit weight in kN/m³ (a load per unit
// volume, multiplied by the section area by the element library). Point loads in kN/m and
// kNm/m. Signs in the beam's axes: z in the direction of the earth pressure, x down the wall.
#pragma once

#include <cstddef>

struct Kellerwand;
struct LcLast;
struct LcLastfall;
struct TypeOps;
struct DulaLineLoad;
struct DulaPointLoad;

inline constexpr int LASTBILD_NAME = 104;

// Kinds of an image.
inline constexpr int LASTBILD_PUNKT = 1;
inline constexpr int LASTBILD_LINIE = 2;

// Action types of an image (−1: the input kind has no mapping).
inline constexpr int LASTBILD_STAENDIG = 1;
inline constexpr int LASTBILD_VERAENDERLICH = 2;
inline constexpr int LASTBILD_SONDERLAST = 6;
inline constexpr int LASTBILD_ERDBEBEN = 7;

struct Lastbild {
  char name[LASTBILD_NAME];
  int art;          // 1 point load, 2 line load
  int erddruck;     // 1 for the earth-pressure line images
  int axial;        // 1 the line load acts along the wall axis (own weight)
  double xa, xe;    // start and end depth, m (the point of a point load)
  double anfang[2]; // line: axial and transverse ordinate at xa; point: N and H
  double ende[2];   // line: axial and transverse ordinate at xe
  double moment;    // point load: M
  int typ;          // action type (1, 2, 6, 7; −1 unmapped)
  int subtyp;       // category of a variable action 1..11, 0 otherwise, −1 unmapped
  int design;       // 1: already a design value ("Designlast")
  // Above a facing's step (the thinner upper wall, its axis (d − d_v)/2 off the wall's): the
  // depth of the step, m, and the couple the image's axial force in the upper wall gives where
  // the axis steps, N_o · (d − d_v)/2, kNm/m (0: none).
  double versatz_tiefe;
  double versatz_moment;
};

// The image set of a run.
struct Lastbilder {
  const char* name;  // "Lastbilder"
  int anzahl;
  Lastbild* bilder;
};
extern Lastbilder& Wand_Lastbilder;

// Category texts of the variable sub-types 1..11 (index 0 unused), CP850.
extern const char* const Lastbild_Subtyp_Text[12];

// Action type of a wall-head load's action kind (0..5), −1 outside.
int Wandlast_Typ(int art);
// Sub-type of a wall-head load's category index (0..14), −1 outside.
int Wandlast_Subtyp(int kategorie);
// Whether the wall's load model has an action for a wall-head load of this action kind and
// category: every kind of the list but a variable one (kind 3) whatever its category; a variable
// one only of a category whose sub-type has an action of its own (0 "A/B", 1 "C/D", 2 "E", 4 "S"
// of the sheet and 3, 5 to 8 of older files; not 9 to 14: roof, wind, temperature, settlement).
bool Wandlast_Berechenbar(int art, int kategorie);

// Builds the images of the wall from its computed earth pressure (the permanent and the variable
// total) and its wall-head loads; `reduziert` is 1 when the wall has a reduced upper part above a
// facing: every load then acts on the axis of the wall part it stands on (a wall-head load
// centric on the upper wall), and each image that puts axial force into the upper wall carries
// the couple of that force where the axis steps (`versatz_moment`). Releases the previous set
// first. 1 ok; 0 out of memory or a load the images cannot carry, with the reason in `fehler`
// (when given, CP850) — the set is then empty.
int Build_Load_Images(const Kellerwand* wall, int reduziert, char* fehler, std::size_t fehler_size);
// Releases the set (count 0).
void Free_Load_Images();
// The snow flag of the last build: a wall-head load of category index 4 on a building above
// sea level + 1000 m.
int Load_Images_Snow_Flag();
void Clear_Load_Images_Snow_Flag();

// The wall-load object attached to each load of the load model.
struct WallLoadObject {
  struct {
    int art;  // 1 point, 2 line
    double wert;
  } lastart;
  Lastbild bild;   // a copy of the image (empty for a load read back from a file)
  LcLast* last;
  LcLastfall* lastfall;
  void* liste;     // the load case's list head
};

// The two wall-load types (1 point loads, 2 line loads) for the extreme-value library's lookup;
// null for any other number.
const TypeOps* Get_Wall_Load_Data_Type(int type);
void* Create_Wall_Load_Object(void* load);
void Free_Wall_Load_Object(void* object, const TypeOps* ops);
// A wall load of the image appended to the load case, and after it, where the image carries a
// couple at the facing's step, a point load of that couple (a second wall load of the same load
// case: the couple takes the load case's factors); the image's own load, or null on failure
// (nothing left behind).
WallLoadObject* Add_Wall_Point_Load(LcLastfall* load_case, const Lastbild* image);
WallLoadObject* Add_Wall_Line_Load(LcLastfall* load_case, const Lastbild* image);

// Load hooks of the beam run: part k of the distributed load (1 for k = 0, 0 after), the single
// load (1). The type data is a `WallLoadObject`.
int Get_Einwirkung_Line_Load(void* type_data, int k, DulaLineLoad* load);
int Get_Einwirkung_Point_Load(void* type_data, DulaPointLoad* load);
