// The reset of the GUI library's parts that have no screen (qwt/reset.h resets every part): the
// event script, the palette and colour variables, the fonts, the message log, the signal
// response, the application number and the window mode's state. The fixtures of the tests that
// run without the screen call it.
#pragma once

void QWT_Reset_Shell();
