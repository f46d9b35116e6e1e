// Window mode of the GUI library: the SDL2 window that shows the frame buffer, and the person's
// mouse and keys turned into the events the waits take (see qwt/window.h for the mapping). Its
// own library (qwt_window): the driver installs itself in the programs that link it.
#include "qwt/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "text/cp850.h"
#include "qwt/event_script.h"
#include "qwt/events.h"
#include "qwt/message_log.h"
#include "qwt/mouse_wheel.h"
#include "qwt/screen.h"
#include "qwt/signal_response.h"

namespace {

using Clock = std::chrono::steady_clock;

struct WindowState {
  SDL_Window* window = nullptr;
  bool sdl_started = false;
  int width = 0, height = 0;
  std::string title;
  std::deque<QWTWindowEvent> queue;  // translated events not yet taken
  bool pending = false;              // a line handed out by QWT_Window_Peek, not yet taken
  QWTWindowEvent pending_event;
  QWTScriptLine pending_line;
  int pointer_x = 0, pointer_y = 0;
  Clock::time_point last_present{};
};

WindowState& W() {
  static WindowState w;
  return w;
}

void Shut_Down_Sdl() {
  if (W().window != nullptr) SDL_DestroyWindow(W().window);
  W().window = nullptr;
  if (W().sdl_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  W().sdl_started = false;
}

std::string Wanted_Title() {
  const std::string& t = QWT_Frame_Title();
  return t.empty() ? std::string("kellerwand") : cp850::To_Utf8(t);
}

// The two ways to run, said when the window mode finds no display.
constexpr const char* Two_Ways =
    "Either run in a window on a display (DISPLAY or WAYLAND_DISPLAY set, e.g. under Xvfb, with "
    "QWT_DISPLAY=window) or headless (QWT_DISPLAY unset, the events from QWT_SCRIPT).";

// True when SDL took a video driver that shows nothing although none was asked for by
// SDL_VIDEODRIVER: without a display SDL falls back to its offscreen driver, whose window no
// person sees, so that the first wait would wait for ever.
bool No_Display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || (asked != nullptr && *asked != '\0')) return false;
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Opens the window of the screen's size; stops the run when it cannot.
void Open() {
  if (W().window != nullptr) return;
  if (!W().sdl_started) {
    // The program has its own signal handler: SDL must not turn SIGINT into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The first click on a window without focus is a click, not only a focus change.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      QWT_Stop_Run(std::string("QWT_DISPLAY=window: the window cannot be opened (") + SDL_GetError() + "). " +
                   Two_Ways);
    W().sdl_started = true;
    if (No_Display()) {
      const std::string driver = SDL_GetCurrentVideoDriver();
      QWT_Stop_Run("QWT_DISPLAY=window: there is no display to show the window on (SDL found only its \"" + driver +
                   "\" video driver). " + Two_Ways);
    }
    static bool hook = false;
    if (!hook) {
      std::atexit(Shut_Down_Sdl);
      hook = true;
    }
  }
  W().title = Wanted_Title();
  W().width = NPIXEL_X;
  W().height = NPIXEL_Y;
  W().window = SDL_CreateWindow(W().title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, NPIXEL_X,
                                NPIXEL_Y, SDL_WINDOW_SHOWN);
  if (W().window == nullptr)
    QWT_Stop_Run(std::string("QWT_DISPLAY=window: the window cannot be opened (") + SDL_GetError() + ")");
  SDL_StartTextInput();
  QWT_Log_Line("window mode: window " + std::to_string(NPIXEL_X) + "x" + std::to_string(NPIXEL_Y) + " opened");
}

// Copies the shown screen into the window.
void Present_Now() {
  Open();
  if (W().width != NPIXEL_X || W().height != NPIXEL_Y) {
    SDL_SetWindowSize(W().window, NPIXEL_X, NPIXEL_Y);
    W().width = NPIXEL_X, W().height = NPIXEL_Y;
  }
  if (std::string t = Wanted_Title(); t != W().title) {
    W().title = t;
    SDL_SetWindowTitle(W().window, t.c_str());
  }
  SDL_Surface* target = SDL_GetWindowSurface(W().window);
  int stride = 0;
  const std::uint32_t* pixels = QWT_Shown_Pixels(&stride);
  if (target != nullptr && pixels != nullptr) {
    int w = std::min(NPIXEL_X, target->w), h = std::min(NPIXEL_Y, target->h);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    // The frame buffer is cairo's RGB24: 0x00RRGGBB in native 32-bit words, SDL's RGB888.
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, pixels, stride * 4, target->format->format, target->pixels,
                      target->pitch);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UpdateWindowSurface(W().window);
  }
  SDL_PumpEvents();  // keeps the window answering the system while the program works
  W().last_present = Clock::now();
}

int Clamp_X(int x) { return std::clamp(x, 0, NPIXEL_X - 1); }
int Clamp_Y(int y) { return std::clamp(y, 0, NPIXEL_Y - 1); }

// The program's code of a key that gives no text, or -1.
int Special_Key(SDL_Keycode k) {
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_TAB: return 9;
    case SDLK_BACKSPACE: return 8;
    case SDLK_F1: return 315;
    case SDLK_UP: return 328;
    case SDLK_DOWN: return 336;
    case SDLK_LEFT: return 331;
    case SDLK_RIGHT: return 333;
    case SDLK_PAGEUP: return 329;
    case SDLK_PAGEDOWN: return 337;
    case SDLK_HOME: return 327;
    case SDLK_END: return 335;
    case SDLK_DELETE: return 339;
    default: return -1;
  }
}

// Turns one SDL event into queued window events.
void Translate(const SDL_Event& e) {
  QWTWindowEvent w;
  switch (e.type) {
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        w.kind = QWT_WIN_CLOSE;
        W().queue.push_back(w);
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
        Present_Now();
      }
      return;
    case SDL_QUIT:  // the last window's close: already reported by its window event
      return;
    case SDL_MOUSEMOTION:
      w.kind = QWT_WIN_MOVE;
      w.x = W().pointer_x = Clamp_X(e.motion.x);
      w.y = W().pointer_y = Clamp_Y(e.motion.y);
      W().queue.push_back(w);
      return;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) return;
      w.kind = QWT_WIN_PRESS;
      w.x = W().pointer_x = Clamp_X(e.button.x);
      w.y = W().pointer_y = Clamp_Y(e.button.y);
      W().queue.push_back(w);
      return;
    case SDL_MOUSEWHEEL:
      if (e.wheel.y == 0) return;
      w.kind = QWT_WIN_WHEEL;
      w.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? e.wheel.y : -e.wheel.y;  // down: positive
      w.x = W().pointer_x, w.y = W().pointer_y;
      W().queue.push_back(w);
      return;
    case SDL_KEYDOWN: {
      int code = Special_Key(e.key.keysym.sym);
      if (code < 0) return;  // characters come as text
      w.kind = QWT_WIN_KEY;
      w.key = code;
      W().queue.push_back(w);
      return;
    }
    case SDL_TEXTINPUT: {
      std::string bytes = cp850::From_Utf8(e.text.text);
      for (unsigned char c : bytes) {
        if (c < 32 || c == 127) continue;
        w.kind = QWT_WIN_KEY;
        w.key = c;
        W().queue.push_back(w);
      }
      return;
    }
    default: return;
  }
}

// Makes the line the waits see of a window event; false for events that are not lines.
bool To_Line(const QWTWindowEvent& e, QWTScriptLine& l) {
  l = QWTScriptLine{};
  l.number = 0;
  switch (e.kind) {
    case QWT_WIN_PRESS:
      l.kind = SCRIPT_CLICK, l.a = e.x, l.b = e.y;
      l.source = "window: click " + std::to_string(e.x) + " " + std::to_string(e.y);
      return true;
    case QWT_WIN_MOVE:
    case QWT_WIN_WHEEL:
      l.kind = SCRIPT_MOVE, l.a = e.x, l.b = e.y;
      l.source = (e.kind == QWT_WIN_WHEEL ? "window: wheel " + std::to_string(e.wheel) : std::string("window: move ")) +
                 " " + std::to_string(e.x) + " " + std::to_string(e.y);
      return true;
    case QWT_WIN_KEY:
      l.kind = SCRIPT_KEY, l.a = e.key;
      l.source = "window: key " + std::to_string(e.key);
      return true;
    case QWT_WIN_CLOSE:
      l.kind = SCRIPT_CLOSE;
      l.source = "window: close";
      return true;
    default: return false;
  }
}

void Present(bool soon) {
  if (!soon || W().window == nullptr || Clock::now() - W().last_present >= std::chrono::milliseconds(20)) Present_Now();
}

bool Next_Event(QWTWindowEvent* event, int timeout_ms) {
  if (W().pending) {  // a line handed out and not taken comes first, as itself
    W().pending = false;
    if (event) *event = W().pending_event;
    return true;
  }
  Open();
  const auto until = Clock::now() + std::chrono::milliseconds(std::max(0, timeout_ms));
  for (;;) {
    SDL_Event e;
    while (W().queue.empty() && SDL_PollEvent(&e)) Translate(e);
    if (!W().queue.empty()) {
      if (event) *event = W().queue.front();
      W().queue.pop_front();
      return true;
    }
    if (timeout_ms < 0) {
      QWT_Check_Signal_Response();  // the program's signal sheet may run here
      if (SDL_WaitEventTimeout(&e, 50)) Translate(e);
      continue;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<long long>(left, 50)))) Translate(e);
  }
}

void Unget_Event(const QWTWindowEvent& event) {
  if (W().pending) {  // keep the order: the handed-out line first
    W().queue.push_front(W().pending_event);
    W().pending = false;
  }
  W().queue.push_front(event);
}

const QWTScriptLine* Peek(bool polling) {
  if (W().pending) return &W().pending_line;
  Present(polling);  // polls come often: at most every 20 ms
  for (;;) {
    QWTWindowEvent e;
    if (!Next_Event(&e, polling ? 0 : -1)) return nullptr;
    if (e.kind == QWT_WIN_MOVE) {  // moves that queued up meanwhile count as one
      QWTWindowEvent next;
      while (Next_Event(&next, 0)) {
        if (next.kind != QWT_WIN_MOVE) {
          W().queue.push_front(next);
          break;
        }
        e = next;
      }
    }
    if (To_Line(e, W().pending_line)) {
      W().pending_event = e;
      W().pending = true;
      return &W().pending_line;
    }
  }
}

void Take() {
  if (!W().pending) return;
  W().pending = false;
  if (W().pending_event.kind == QWT_WIN_WHEEL) QWT_Feed_Wheel(W().pending_event.wheel);
}

int Is_Open() { return W().window != nullptr ? 1 : 0; }

void Reset() {
  Shut_Down_Sdl();
  W() = WindowState{};
}

constexpr QWTWindowDriver Sdl_Window = {Present, Next_Event, Unget_Event, Peek, Take, Is_Open, Reset, QWT_Window_Message};

// Installs the SDL window when the program starts (the object is linked directly into the
// programs that open windows, so its initialisation always runs).
[[maybe_unused]] const bool Installed = (QWT_Install_Window_Driver(&Sdl_Window), true);

}  // namespace
