// Window mode of the GUI library without SDL: the switch, the polls, and the calls handed to
// the window's driver (qwt/window.cpp), which only the programs that open windows link.
#include <cstdlib>
#include <cstring>

#include "qwt/event_script.h"
#include "qwt/window_mode.h"

namespace {

struct ModeState {
  const QWTWindowDriver* driver = nullptr;
  int poll_depth = 0;
};

ModeState& M() {
  static ModeState m;
  return m;
}

// The window's driver; window mode in a program without one stops the run.
const QWTWindowDriver& Driver() {
  if (M().driver == nullptr)
    QWT_Stop_Run("QWT_DISPLAY=window: this program opens no window (it is built without the window mode)");
  return *M().driver;
}

}  // namespace

void QWT_Install_Window_Driver(const QWTWindowDriver* driver) { M().driver = driver; }

bool QWT_Window_Mode() {
  const char* v = std::getenv("QWT_DISPLAY");
  return v != nullptr && std::strcmp(v, "window") == 0;
}

void QWT_Window_Present() {
  if (QWT_Window_Mode()) Driver().present(false);
}

void QWT_Window_Present_Soon() {
  if (QWT_Window_Mode()) Driver().present(true);
}

bool QWT_Window_Next_Event(QWTWindowEvent* event, int timeout_ms) { return Driver().next_event(event, timeout_ms); }

void QWT_Window_Unget_Event(const QWTWindowEvent& event) { Driver().unget_event(event); }

const QWTScriptLine* QWT_Window_Peek() { return Driver().peek(M().poll_depth > 0); }

void QWT_Window_Take() {
  if (M().driver != nullptr) M().driver->take();
}

QWTWindowPoll::QWTWindowPoll() { ++M().poll_depth; }
QWTWindowPoll::~QWTWindowPoll() { --M().poll_depth; }

void QWT_Window_Show_Message(const std::vector<std::string>& lines) { Driver().message(lines); }

int QWT_Window_Open() { return M().driver != nullptr ? M().driver->open() : 0; }

void QWT_Reset_Window() {
  M().poll_depth = 0;
  if (M().driver != nullptr) M().driver->reset();
}
