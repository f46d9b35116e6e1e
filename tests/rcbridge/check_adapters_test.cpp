#include "wall_fixture.h"
