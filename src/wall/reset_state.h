// The one reset of the wall: every process-wide value of this library back to its
// state at program start (records freed, caches and remembered sheet positions forgotten, hooks
// and settings at their defaults), so that two calculations in one process do not see each
// other's state. Each library has one such reset; the libraries below it have their own, and
// the test fixtures call them all (the platform's is `QWT_Reset`).
#pragma once

void Reset_Wall_State();
