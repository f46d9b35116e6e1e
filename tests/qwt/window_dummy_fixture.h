// Window mode in the test process on SDL's dummy video driver (no X server needed): the fixture
// opens the GUI library's window and queues SDL events as the window would deliver them, for the
// GUI library's waits to take.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "qwt/fonts.h"
#include "qwt/prop_sheets.h"
#include "qwt/qwt_fixture.h"
#include "qwt/screen.h"
#include "qwt/window.h"

namespace qwt_test {

class DummyWindowTest : public QwtTest {
 protected:
  void SetUp() override {
    qwt_test::QwtTest::SetUp();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("QWT_DISPLAY", "window", 1);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_RFont();
    Init_Prop_Sheets();
    QWT_Window_Present();  // opens the window, so events can be queued
    ASSERT_EQ(QWT_Window_Open(), 1);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the opening itself queued
  }
  void TearDown() override {
    qwt_test::QwtTest::TearDown();  // closes the window, forgets the wait hook
    ::unsetenv("QWT_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
  }
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  static void Click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = x, e.button.y = y;
    Push(e);
    e.type = SDL_MOUSEBUTTONUP;  // the release is not an event of its own for the waits
    e.button.state = SDL_RELEASED;
    Push(e);
  }
  static void Move(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x, e.motion.y = y;
    Push(e);
  }
  static void Key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    Push(e);
  }
  static void Type(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
    Push(e);
  }
  static void Wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(e);
  }
  static void Close_Button() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(e);
  }
};

}  // namespace qwt_test
