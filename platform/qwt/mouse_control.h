// The GUI library's mouse-pointer services beyond the event wait: the cursor
// shape, placing the pointer, saving and restoring its position, a stack of move restrictions,
// the modifier-key mask and a plain wait. Headless there is no pointer on a screen: the shape is
// kept for tests, the position is the mouse state of qwt/events.h.
#pragma once

// The mouse-cursor shape (0 normal, 6 busy, 18 hand; the library's numbers).
void setMouseCursor(int shape);
// Places the pointer at a screen point (kept inside the current restriction).
void msStCu(int x, int y);
// Keeps the pointer position / puts the pointer back where it was kept (a stack: each restore
// takes the latest save; a restore without a save does nothing).
void Save_Mouse_Position();
void Restore_Mouse_Position();
// Confines the pointer to the rectangle and remembers the restriction before it (the inverted
// names are the library's: "Pop" sets, "Push" restores).
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// Puts back the restriction that was current before the matching Pop (none when there was none).
void Push_Mouse_Move_Restriction();
// The modifier keys held with the last event: bit 0 shift, bit 1 control, bit 2 alt. The script
// has no modifier keys, so headless it is 0.
int getkeymask();
// Waits the given milliseconds (wall time).
void QWTSleep(int milliseconds);

// ---- For tests ----
int QWT_Mouse_Cursor();
// The current restriction: 1 and the rectangle when there is one, else 0.
int QWT_Mouse_Restriction(int* x1, int* y1, int* x2, int* y2);
void QWT_Reset_Mouse_Control();
