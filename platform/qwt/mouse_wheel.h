// The GUI library's mouse-wheel switch and the wheel counter `M_SCROLL`.
#pragma once

// Wheel movement since the last reset; its sign gives the direction. Readers reset it to 0.
extern int M_SCROLL;

// 1: wheel events reach `M_SCROLL`; 0: they are dropped.
void Set_MouseWheel_Activity(int on);
int QWT_MouseWheel_Active();
// Feeds one wheel event (from the event script or the window); counts only when active.
void QWT_Feed_Wheel(int steps);
