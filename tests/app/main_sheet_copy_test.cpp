// The main sheet's edit copy and the wall record: values the sheet cannot show (a material or
// standard code outside its list, a negative unit weight) go back into the record unchanged
// while the user leaves their fields as shown, so that the calculation refuses them by name and
// a save writes them back; a field the user sets takes the sheet's value as before.
#include "app/main_sheet.h"

#include <gtest/gtest.h>

#include <functional>

#include "app_wall_fixture.h"

namespace {

using MainSheetCopyStore = app_test::WallTest;

struct Fall {
  const char* was;
  std::function<void(Kellerwand*)> lesen;      // the value as read from a file
  std::function<void(MainSheetCopy&)> eingabe;  // what the user does in the sheet (may be none)
  int material, norm;
  double wichte;
};

TEST_F(MainSheetCopyStore, ValuesTheSheetCannotShowStayUntilTheUserSetsThem) {
  const Fall faelle[] = {
      {"material 7 left alone", [](Kellerwand* w) { w->Material = 7; }, nullptr, 7, 1, 25.0},
      {"material 7, masonry chosen", [](Kellerwand* w) { w->Material = 7; },
       [](MainSheetCopy& c) { c.material = 2; }, KW_MAUERWERK, 1, 18.0},
      {"standard 5 left alone", [](Kellerwand* w) { w->Parameter.Norm = 5; }, nullptr, KW_STAHLBETON, 5, 25.0},
      {"standard -1 left alone", [](Kellerwand* w) { w->Parameter.Norm = -1; }, nullptr, KW_STAHLBETON, -1, 25.0},
      {"standard 5, Eurocode chosen", [](Kellerwand* w) { w->Parameter.Norm = 5; },
       [](MainSheetCopy& c) { c.norm = 2; }, KW_STAHLBETON, KW_NORM_EUROCODE, 25.0},
      {"unit weight -25 left alone", [](Kellerwand* w) { w->Wichte = -25.0; }, nullptr, KW_STAHLBETON, 1, -25.0},
      {"unit weight -25, own weight ticked", [](Kellerwand* w) { w->Wichte = -25.0; },
       [](MainSheetCopy& c) { c.eigengewicht = 1; }, KW_STAHLBETON, 1, 25.0},
      // Values within their lists go through the sheet as before: a masonry wall stores the
      // standard 1 for DIN 1053-100 (and keeps its unit weight), a wall without own weight the
      // unit weight 0.
      {"masonry under standard 0", [](Kellerwand* w) {
         w->Material = KW_MAUERWERK;
         w->Parameter.Norm = 0;
       }, nullptr, KW_MAUERWERK, 1, 25.0},
      {"own weight off", [](Kellerwand* w) { w->Wichte = 25.0; }, [](MainSheetCopy& c) { c.eigengewicht = 0; },
       KW_STAHLBETON, 1, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Reset_Main_Sheet();
    Kellerwand* w = Default_Wall();
    f.lesen(w);
    MainSheetCopy c;
    Load_Main_Sheet_Copy(*w, c);
    if (f.eingabe) f.eingabe(c);
    Store_Main_Sheet_Copy(c, *w);
    EXPECT_EQ(w->Material, f.material);
    EXPECT_EQ(w->Parameter.Norm, f.norm);
    EXPECT_DOUBLE_EQ(w->Wichte, f.wichte);
  }
}

}  // namespace
