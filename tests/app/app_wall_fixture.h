// The wall record's fixture (wall/wall_fixture.h) on the app tests' reset base: the resets of
// every library these tests link.
#pragma once

#include "app/reset_fixture.h"
#include "wall/wall_fixture.h"

namespace app_test {

using WallTest = wall_test::WallRecordTest<AppResetTest>;

}  // namespace app_test
