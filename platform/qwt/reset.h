// Reset of the whole GUI library, so that each test starts from a fresh process state: no
// screen, standard palette and colour variables, default styling, font 4096, no sheets, no
// script (the next wait reads QWT_SCRIPT again), no keys, mouse at (0, 0) with no buttons, no
// close handler or title, no help, empty message box and log, no cached pictures, no signal
// response registered, wheel counter 0, application number read again.
#pragma once

void QWT_Reset();
