// The wall's load model (see load_model.h).
#include "wallcalc/load_model.h"

#include <vector>

#include "text/cp850.h"
#include "extremes/lc_model.h"
#include "wallcalc/load_images.h"
#include "wallcalc/state_block.h"

// Row order is the action index: Find_Kellerwand_Aktion returns it, and the model numbers each
// action i + 1 from it. Only the first row (type 1, load-case type 98) has flag 0. The type-2 rows
// are told apart by sub-type; the type-6 and type-7 rows lead and act only in the accidental (2)
// and earthquake (4) situation.
const KellerwandAktion Kellerwand_Aktionen[KW_AKTIONEN] = {
    {"ständig"_cp, 0, 1, 0, 98, 1, 7},
    {"veränd. - Wohnung"_cp, 1, 2, 1, 1, 1, 7},
    {"veränd. - Versammlung"_cp, 1, 2, 2, 1, 1, 7},
    {"veränd. - Lager"_cp, 1, 2, 3, 1, 1, 7},
    {"veränd. - Fahzeug 30 kN"_cp, 1, 2, 4, 1, 1, 7},
    {"veränd. - Fahrzeug 160 kN"_cp, 1, 2, 5, 1, 1, 7},
    {"veränd. - Schnee"_cp, 1, 2, 7, 1, 1, 7},
    {"veränd. - sonstige"_cp, 1, 2, 11, 1, 1, 7},
    {"Sonderlasten", 1, 6, 0, 1, 2, 2},
    {"Erdbeben", 1, 7, 0, 1, 4, 4},
};

namespace {

// The wall records of the current model's load cases (one per image that became a load case).
std::vector<KellerwandLastfall>& wall_records = Wallcalc_State.Wall_Records;

// The variable sub-types of an image that no action row carries (roof, wind, temperature,
// settlement) and the unmapped kinds.
void Melde_Ausgelassen(FILE* f, const Lastbild& b) {
  // With no error list nothing is written, but the caller still counts the image as left out.
  if (f == nullptr) return;
  std::fprintf(f, " Last \"%s\" (Einwirkung %d, Kategorie %d) hat keine Einwirkung im Lastmodell und wird nicht "
                  "berücksichtigt !!!\n"_cp,
               b.name, b.typ, b.subtyp);
}

}  // namespace

int Find_Kellerwand_Aktion(int typ, int subtyp) {
  for (int i = 0; i < KW_AKTIONEN; ++i) {
    const KellerwandAktion& a = Kellerwand_Aktionen[i];
    // The sub-type is compared only for type 2, and the first matching row wins. For example, type
    // 2 with sub-type 7 gives row 6, type 6 with any sub-type gives row 8, and type 2 with
    // sub-type 6 gives -1.
    if (a.typ == typ && (typ != 2 || a.subtyp == subtyp)) return i;
  }
  return -1;
}

int Build_Kellerwand_LcModel_Aus(std::span<const Lastbild> bilder, FILE* fehlerliste, int* ausgelassen) {
  // The count is zeroed first so that it reads 0 even when the build fails early.
  if (ausgelassen) *ausgelassen = 0;
  // Once the old model is released, any later return 0 leaves LcModel_Current at the partly built
  // model.
  Free_Kellerwand_LcModel();
  LcModel* model = Create_LcModel();
  if (model == nullptr) return 0;
  LcModel_Current = model;
  wall_records.clear();
  wall_records.reserve(bilder.size());  // the load cases point into it: no reallocation below

  LcEinwirkung* aktionen[KW_AKTIONEN] = {};
  for (int i = 0; i < KW_AKTIONEN; ++i) {
    const KellerwandAktion& a = Kellerwand_Aktionen[i];
    // The row itself is the action's user data; the const_cast only fits the library's parameter.
    aktionen[i] = Add_LcEinwirkung(model, a.flag, a.typ, a.subtyp, i + 1, i + 1, a.name, 1,
                                   const_cast<KellerwandAktion*>(&a));
    if (aktionen[i] == nullptr) return 0;
  }

  // Line images first, then point images, each in image order.
  int nummer[2] = {101, 201};
  // The index runs over both kinds. With two line images and one point image, the load cases are
  // 101 (index 1), 102 (2) and 201 (3).
  int index = 0;
  for (const int art : {LASTBILD_LINIE, LASTBILD_PUNKT}) {
    for (const Lastbild& b : bilder) {
      if (b.art != art) continue;
      const int zeile = Find_Kellerwand_Aktion(b.typ, b.subtyp);
      if (zeile < 0) {
        Melde_Ausgelassen(fehlerliste, b);
        if (ausgelassen) ++*ausgelassen;
        continue;
      }
      const KellerwandAktion& a = Kellerwand_Aktionen[zeile];
      // This stays within the reserved capacity, since there is at most one record per image.
      wall_records.push_back(KellerwandLastfall{art, a.leit_situationen, a.situationen, b.design, &b});
      ++index;
      const int n = art == LASTBILD_LINIE ? nummer[0]++ : nummer[1]++;
      // The record's address becomes the load case's type data, which Get_Kellerwand_Lastfall
      // matches by identity.
      LcLastfall* lf = Add_LcLastfall(aktionen[zeile], a.lastfall_typ, n, index, b.name, 1, &wall_records.back(),
                                      nullptr);
      if (lf == nullptr) return 0;
      const WallLoadObject* last = art == LASTBILD_LINIE ? Add_Wall_Line_Load(lf, &b) : Add_Wall_Point_Load(lf, &b);
      if (last == nullptr) return 0;
    }
  }
  return 1;
}

int Build_Kellerwand_LcModel() {
  return Build_Kellerwand_LcModel_Aus(std::span<const Lastbild>(Wand_Lastbilder.bilder, Wand_Lastbilder.anzahl),
                                      nullptr, nullptr);
}

const KellerwandLastfall* Get_Kellerwand_Lastfall(const LcLastfall* load_case) {
  if (load_case == nullptr || load_case->type_data == nullptr) return nullptr;
  // The search is linear and by address, so type data that is not one of these records gives null.
  for (const KellerwandLastfall& r : wall_records)
    if (&r == load_case->type_data) return &r;
  return nullptr;
}

void Forget_Kellerwand_Lastbilder() {
  // The records and load cases stay, keeping the copied situations and design flag.
  for (KellerwandLastfall& r : wall_records) r.bild = nullptr;
}

void Free_Kellerwand_LcModel() {
  Reset_LcModel_Current();
  wall_records.clear();
}
