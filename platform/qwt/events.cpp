// Mouse, keys, the event wait and the frame window of the headless library.
#include "qwt/events.h"

#include <algorithm>
#include <csignal>
#include <deque>

#include "text/cp850.h"
#include "qwt/event_script.h"
#include "qwt/message_log.h"
#include "qwt/screen.h"
#include "qwt/signal_response.h"
#include "qwt/window.h"

// Written only through Place, a click (M_LEFT = 1) and the due release (M_LEFT = 0); M_RIGHT is
// only reset.
int M_LEFT = 0;
int M_RIGHT = 0;
int M_XPOS = 0;
int M_YPOS = 0;

namespace {

// The restriction rectangle is stored normalized, with rx1 <= rx2 and ry1 <= ry2. `keys` is a FIFO
// filled by key lines and emptied by getkey.
struct EventState {
  bool restricted = false;
  int rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;
  bool release_due = false;
  std::deque<int> keys;
  int (*close_handler)() = nullptr;
  std::string title;
};

EventState& E() {
  static EventState e;
  return e;
}

// Clamps into the restriction when one is active. For example, with (10,10)-(100,50), a move to
// (200,5) lands at (100,10).
void Place(int x, int y) {
  if (E().restricted) {
    x = std::clamp(x, E().rx1, E().rx2);
    y = std::clamp(y, E().ry1, E().ry2);
  }
  M_XPOS = x;
  M_YPOS = y;
}

}  // namespace

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  E().restricted = true;
  E().rx1 = std::min(x1, x2), E().rx2 = std::max(x1, x2);
  E().ry1 = std::min(y1, y2), E().ry2 = std::max(y1, y2);
  // Re-places the current position, so a mouse already outside the new rectangle moves inside at
  // once.
  Place(M_XPOS, M_YPOS);
}

void Init_Mouse_Position(int x, int y) { Place(x, y); }

// The release after a click is delivered late: M_LEFT stays 1 until the next Get_Mouse_Event or
// event wait applies it.
int QWT_Apply_Pending_Release() {
  if (!E().release_due) return 0;
  E().release_due = false;
  M_LEFT = 0;
  return 1;
}

void Get_Mouse_Event() { QWT_Apply_Pending_Release(); }

void QWT_Mouse_Press(int x, int y) {
  Place(x, y);
  M_LEFT = 1;
  E().release_due = true;
}

void QWT_Mouse_Move(int x, int y) { Place(x, y); }

int QWT_Mouse_Restriction(int* x1, int* y1, int* x2, int* y2) {
  if (x1) *x1 = E().rx1;
  if (y1) *y1 = E().ry1;
  if (x2) *x2 = E().rx2;
  if (y2) *y2 = E().ry2;
  return E().restricted ? 1 : 0;
}

void QWT_Release_Mouse_Restriction() { E().restricted = false; }

void QWT_Push_Key(int code) { E().keys.push_back(code); }

void QWT_Window_Take_Keys() {
  if (!QWT_Window_Mode()) return;
  QWTWindowPoll poll;
  // Only key lines at the front are moved; the first other line stops the loop, so the keys keep
  // their order against other events.
  while (const QWTScriptLine* l = QWT_Window_Peek()) {
    if (l->kind != SCRIPT_KEY) break;
    QWT_Push_Key(l->a);
    QWT_Window_Take();
  }
}


int hitkey() {
  QWT_Window_Take_Keys();  // window mode: keys typed meanwhile join the queue
  return E().keys.empty() ? -1 : E().keys.front();
}

int getkey() {
  QWT_Window_Take_Keys();
  if (E().keys.empty()) return -1;
  int k = E().keys.front();
  E().keys.pop_front();
  return k;
}

// Needed values are copied out before the line is taken, so nothing is read from the line after
// QWT_Script_Take.
int QWT_Take_Common_Line(const QWTScriptLine& line) {
  if (line.kind == SCRIPT_SNAPSHOT) {
    std::string name = line.text;
    QWT_Script_Take();
    if (QWT_Snapshot(name) == 1) QWT_Log_Line("snapshot " + name + ": QWT_SNAPSHOT_DIR is not set");
    return 1;
  }
  if (line.kind == SCRIPT_SIGNAL) {
    int signal = line.a;
    QWT_Script_Take();
    std::raise(signal);  // the program's handler raises its response flag
    QWT_Check_Signal_Response();
    return 1;
  }
  return 0;
}

void QWT_Close_Frame() {
  if (E().close_handler == nullptr) {
    QWT_Log_Line("close: no close handler is installed");
    return;
  }
  E().close_handler();
}

void QWT_Close_Frame_At_End() {
  if (E().close_handler == nullptr) QWT_Stop_Run("the script is used up and no close handler is installed");
  E().close_handler();
  QWT_Stop_Run("the script is used up and the close handler returned instead of ending the run");
}

void InitQWTMessage(QWTMessage* record) {
  if (record != nullptr) *record = QWTMessage{};
}

// Each pass checks signals, then delivers a due release before reading the next line. Lines the
// mask does not ask for still take effect. For example, with QWT_MASK_BUTTON and "move 5 5",
// "click 7 8", the move updates the position silently, the click returns PRESS at (7,8), and the
// next wait returns RELEASE.
void GetQWTMessage(int mask, QWTMessage* record) {
  QWTMessage m;
  for (;;) {
    QWT_Check_Signal_Response();
    if (QWT_Apply_Pending_Release()) {
      if (mask & QWT_MASK_BUTTON) {
        m.type = QWT_MSG_RELEASE;
        break;
      }
      continue;
    }
    const QWTScriptLine* line = QWT_Script_Peek();
    // QWT_Close_Frame_At_End does not return, so *line below is never null.
    if (line == nullptr) QWT_Close_Frame_At_End();
    if (QWT_Take_Common_Line(*line)) continue;
    QWTScriptLine l = *line;
    if (l.kind == SCRIPT_PRESS || l.kind == SCRIPT_TYPE || l.kind == SCRIPT_ANSWER) {
      // These lines are not taken; the sheet or question box that calls next reads them itself.
      M_XPOS = M_YPOS = -1;
      m.type = QWT_MSG_LEAVE;
      break;
    }
    QWT_Script_Take();
    if (l.kind == SCRIPT_CLOSE) {
      QWT_Close_Frame();
    } else if (l.kind == SCRIPT_CLICK) {
      QWT_Mouse_Press(l.a, l.b);
      if (mask & QWT_MASK_BUTTON) {
        m.type = QWT_MSG_PRESS;
        break;
      }
    } else if (l.kind == SCRIPT_MOVE) {
      QWT_Mouse_Move(l.a, l.b);
      if (mask & QWT_MASK_MOVE) {
        m.type = QWT_MSG_MOVE;
        break;
      }
    } else if (l.kind == SCRIPT_KEY) {
      QWT_Push_Key(l.a);
      if (mask & QWT_MASK_KEY) {
        m.type = QWT_MSG_KEY;
        m.key = l.a;
        break;
      }
    }
  }
  // The position after any clamping by the restriction.
  m.x = M_XPOS;
  m.y = M_YPOS;
  if (record != nullptr) *record = m;
}

void QWTSetCloseFct(int (*handler)()) { E().close_handler = handler; }

void QWTSetFrameTitle(const char* title) {
  E().title = title == nullptr ? "" : title;
  QWT_Log_Line("frame title: " + E().title);
}

const std::string& QWT_Frame_Title() { return E().title; }

void QWT_Reset_Events() {
  E() = EventState{};
  M_LEFT = M_RIGHT = M_XPOS = M_YPOS = 0;
}
