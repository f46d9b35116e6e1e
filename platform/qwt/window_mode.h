// Window mode of the GUI library (env "QWT_DISPLAY=window"): an SDL2 window of NPIXEL_X x
// NPIXEL_Y pixels shows the frame buffer one to one (window pixel = screen pixel), and the
// person's mouse and keys take the place of the event script. In window mode the events come
// from the window only: "QWT_SCRIPT" is not read (its name is logged once).
//
// The window opens at the first wait or flush. It is redrawn at every event wait and sheet poll,
// on pxFlsh and pxBuff(0) (at most every 20 ms there), and when the system asks for it.
//
// How window events reach the waits (the script's rules apply to them as to script lines):
//   left button down        `click X Y` (the release follows as after a scripted click; a
//                           drag is not followed)
//   mouse move              `move X Y` (moves that queued up meanwhile count as one)
//   wheel                   M_SCROLL (down positive) when the wheel is active, as a `move` at
//                           the pointer so that a wait returns
//   keys                    `key CODE`: Enter 13, Esc 27, Tab 9, Backspace 8, F1 315, Up 328,
//                           Down 336, Left 331, Right 333, Page Up 329, Page Down 337, Home
//                           327, End 335, Delete 339; typed characters by their CP850 code
//   the close button        `close`: the program's close handler runs
// The in-place editors and questions read the window themselves (qwt/window_dialogs.cpp, the
// dialogs in qwt/window.h); the rest of the window mode (this header) draws nothing itself.
#pragma once

#include <string>
#include <vector>

struct QWTScriptLine;

// True when env "QWT_DISPLAY" is "window".
bool QWT_Window_Mode();

// Shows the screen in the window now (opening it first). Nothing outside window mode. A window
// that cannot be opened stops the run (exit code 2) with the reason.
void QWT_Window_Present();
// The same, at most every 20 ms (flushes of the drawing).
void QWT_Window_Present_Soon();

// ---- Raw window events, for the library's own dialogs and the report view ----
enum QWTWindowEventKind {
  QWT_WIN_NONE = 0,
  QWT_WIN_PRESS,  // left button down at x, y
  QWT_WIN_MOVE,   // pointer at x, y
  QWT_WIN_KEY,    // key code (as above)
  QWT_WIN_WHEEL,  // wheel steps (down positive) with the pointer at x, y
  QWT_WIN_CLOSE,  // the window's close button
};
struct QWTWindowEvent {
  int kind = QWT_WIN_NONE;
  int x = 0, y = 0;
  int key = -1;
  int wheel = 0;
};
// The next event: waits up to timeout_ms (0: only what is there; negative: until one comes,
// serving the signal response meanwhile). False when none came.
bool QWT_Window_Next_Event(QWTWindowEvent* event, int timeout_ms);
// Puts an event back: it is the next one any wait takes.
void QWT_Window_Unget_Event(const QWTWindowEvent& event);

// ---- The event waits' source in window mode (used by qwt/event_script.cpp) ----
// The next event as a script line; waits for one unless a QWTWindowPoll is alive, then null
// when none waits. The line stays until QWT_Window_Take.
const QWTScriptLine* QWT_Window_Peek();
void QWT_Window_Take();
// While one lives, QWT_Window_Peek does not wait (sheet polls, hitkey).
struct QWTWindowPoll {
  QWTWindowPoll();
  ~QWTWindowPoll();
  QWTWindowPoll(const QWTWindowPoll&) = delete;
  QWTWindowPoll& operator=(const QWTWindowPoll&) = delete;
};
// The message box of the window (QWT_Window_Message of qwt/window.h) through the window's
// driver, for the library's modules that do not draw.
void QWT_Window_Show_Message(const std::vector<std::string>& lines);

// ---- For tests ----
// 1 while the window is open.
int QWT_Window_Open();
// Closes the window and forgets events, the pending line and the present timer.
void QWT_Reset_Window();

// ---- The window behind window mode ----
// The SDL2 window (qwt/window.cpp, library qwt_window) is linked only into the programs that open
// windows (the program, the window demo, the window tests); its driver installs itself when
// such a program starts. The calls above go to it; in a program without it, window mode stops
// the run (exit code 2) with the reason, and headless nothing changes.
struct QWTWindowDriver {
  void (*present)(bool soon);  // soon: at most every 20 ms
  bool (*next_event)(QWTWindowEvent* event, int timeout_ms);
  void (*unget_event)(const QWTWindowEvent& event);
  const QWTScriptLine* (*peek)(bool polling);  // polling: a QWTWindowPoll is alive
  void (*take)();
  int (*open)();
  void (*reset)();
  void (*message)(const std::vector<std::string>& lines);  // QWT_Window_Message
};
void QWT_Install_Window_Driver(const QWTWindowDriver* driver);
