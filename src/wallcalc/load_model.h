// The wall's load model: its ten actions (the same for every design standard) and one load case
// with one wall load per load image, put into the extreme-value library's structures
// (`LcModel_Current`). Line images become the load cases 101, 102, ..., point images 201, 202, ...;
// an image whose action type (and, for a variable action, its sub-type) has no action row is
// left out of the model and named in the error list.
//
// Each load case carries a wall record (`KellerwandLastfall`): the image kind, the situations of
// its action row, the image's design flag and the image; the check model reads it when it picks
// the factors of a load case.
#pragma once

#include <cstdio>
#include <span>

struct Lastbild;
struct LcLastfall;

// One action row: name, flag (0 permanent), action type, sub-type, load-case type, the
// situations in which its load cases may lead and those in which they act (bit masks: 1
// persistent and transient, 2 accidental, 4 earthquake).
struct KellerwandAktion {
  const char* name;
  int flag;
  int typ;
  int subtyp;
  int lastfall_typ;
  int leit_situationen;
  int situationen;
};

inline constexpr int KW_AKTIONEN = 10;
// The action table of the wall (names in CP850).
extern const KellerwandAktion Kellerwand_Aktionen[KW_AKTIONEN];

// The wall record of one load case.
struct KellerwandLastfall {
  int bild_art;          // 2 line image, 1 point image
  int leit_situationen;  // of its action row
  int situationen;
  int design;            // 1: the image is already a design value
  const Lastbild* bild;
};

// Index of the action row of an image (action type, and sub-type for variable actions), or -1.
int Find_Kellerwand_Aktion(int typ, int subtyp);

// Builds `LcModel_Current` from the images (the previous model is released first): 1 ok, 0
// failed (out of memory, a load case or load that could not be added). Images without an action
// row are left out with a line in `fehlerliste` (may be null) and counted in `ausgelassen`.
int Build_Kellerwand_LcModel_Aus(std::span<const Lastbild> bilder, FILE* fehlerliste, int* ausgelassen);
// The same from the run's images (`Wand_Lastbilder`).
int Build_Kellerwand_LcModel();
// The wall record of a load case of the current model, or null.
const KellerwandLastfall* Get_Kellerwand_Lastfall(const LcLastfall* load_case);
// The images of the run are released at its end while the model stays (the report lists its
// actions): the wall records then carry no image (null).
void Forget_Kellerwand_Lastbilder();
// Releases the model and the wall records (tests, start of a run, reset).
void Free_Kellerwand_LcModel();
