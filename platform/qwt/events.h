// The GUI library's mouse, keys, event wait and frame window. Headless, every event
// comes from the event script (qwt/event_script.h); nothing blocks: when the script is used up,
// an event wait reports a close of the frame, which runs the program's close handler.
#pragma once

#include <string>

// Mouse state: buttons (non-zero while pressed) and position in screen pixels.
extern int M_LEFT;
extern int M_RIGHT;
extern int M_XPOS;
extern int M_YPOS;

// Confines the mouse to the rectangle (scripted positions are kept inside it).
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// Places the mouse.
void Init_Mouse_Position(int x, int y);
// Updates the mouse variables: a release that follows a scripted click arrives here.
void Get_Mouse_Event();

// The code of the waiting key (it stays waiting), or -1 when none waits. Keys wait once an
// event wait or sheet poll has taken a `key` line of the script.
int hitkey();
// Takes the waiting key and returns its code; -1 when none waits (headless never blocks).
int getkey();

// Event record of GetQWTMessage.
enum QWTMessageType {
  QWT_MSG_NONE = 0,
  QWT_MSG_PRESS = 1,    // a mouse button went down (M_LEFT set)
  QWT_MSG_RELEASE = 2,  // it came up
  QWT_MSG_MOVE = 3,     // the mouse moved
  QWT_MSG_KEY = 4,      // a key waits for hitkey/getkey
  QWT_MSG_LEAVE = 5,    // the pointer left for a sheet element (M_XPOS = M_YPOS = -1)
};
struct QWTMessage {
  int type = QWT_MSG_NONE;
  int x = 0, y = 0;  // mouse position with the event
  int key = -1;      // the key of QWT_MSG_KEY
};
// Kinds of events a wait asks for (bits of the mask).
inline constexpr int QWT_MASK_BUTTON = 0x2;
inline constexpr int QWT_MASK_MOVE = 0x20;
inline constexpr int QWT_MASK_KEY = 0x4000;

void InitQWTMessage(QWTMessage* record);
// Waits for the next event of the kinds in the mask; other events still update the mouse
// variables and the key queue. A `press`, `type` or `answer` line is left for the sheet or the
// question it belongs to and reported as QWT_MSG_LEAVE. The script used up: close of the frame.
void GetQWTMessage(int mask, QWTMessage* record);

// The program's close handler: runs on the window's close button (`close` in the script) and
// when the script is used up. A result of 0 means "go on".
void QWTSetCloseFct(int (*handler)());
void QWTSetFrameTitle(const char* title);
const std::string& QWT_Frame_Title();

// ---- For the library's own modules and tests ----
// Applies a release that is still due after a click; 1 when one was due.
int QWT_Apply_Pending_Release();
// A scripted mouse press at (x, y) (position kept inside the restriction); the release follows.
void QWT_Mouse_Press(int x, int y);
void QWT_Mouse_Move(int x, int y);
// The current move restriction: 1 and its rectangle when there is one, else 0; and its removal.
int QWT_Mouse_Restriction(int* x1, int* y1, int* x2, int* y2);
void QWT_Release_Mouse_Restriction();
void QWT_Push_Key(int code);
// Handles `signal` and `snapshot` lines, which any wait takes on its way: 1 when it took one.
int QWT_Take_Common_Line(const struct QWTScriptLine& line);
// Runs the close handler for a `close` line (logged when none is installed).
void QWT_Close_Frame();
// The script is used up: the close of the frame runs the close handler, which must end the run;
// if it returns (or none is installed), the run stops with exit code 2.
[[noreturn]] void QWT_Close_Frame_At_End();
void QWT_Reset_Events();
