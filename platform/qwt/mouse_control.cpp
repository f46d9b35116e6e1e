// Mouse-pointer services of the headless GUI library: cursor shape, placing, saved positions,
// restriction stack, modifier mask, wait.
#include "qwt/mouse_control.h"

#include <chrono>
#include <thread>
#include <vector>

#include "qwt/events.h"

namespace {

struct Restriction {
  int on = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct MouseControl {
  int cursor = 0;
  std::vector<std::pair<int, int>> positions;
  std::vector<Restriction> restrictions;
};

MouseControl& C() {
  static MouseControl c;
  return c;
}

}  // namespace

void setMouseCursor(int shape) { C().cursor = shape; }

void msStCu(int x, int y) { QWT_Mouse_Move(x, y); }

void Save_Mouse_Position() { C().positions.emplace_back(M_XPOS, M_YPOS); }

void Restore_Mouse_Position() {
  if (C().positions.empty()) return;
  auto [x, y] = C().positions.back();
  C().positions.pop_back();
  QWT_Mouse_Move(x, y);
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  Restriction r;
  r.on = QWT_Mouse_Restriction(&r.x1, &r.y1, &r.x2, &r.y2);
  C().restrictions.push_back(r);
  Init_Mouse_Move_Restriction(x1, y1, x2, y2);
}

void Push_Mouse_Move_Restriction() {
  if (C().restrictions.empty()) return;
  Restriction r = C().restrictions.back();
  C().restrictions.pop_back();
  if (r.on) Init_Mouse_Move_Restriction(r.x1, r.y1, r.x2, r.y2);
  else QWT_Release_Mouse_Restriction();
}

int getkeymask() { return 0; }

void QWTSleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int QWT_Mouse_Cursor() { return C().cursor; }

void QWT_Reset_Mouse_Control() { C() = MouseControl{}; }
