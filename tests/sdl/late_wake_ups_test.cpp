// The X error a wake-up sent to a closed window brings is let pass; every other X error
// still reaches the handler that was there before.
#include "platform/sdl/late_wake_ups.h"

#include <gtest/gtest.h>
// After GoogleTest: X's macros (None, Bool) clash with its names.
#include <X11/Xlib.h>

#include <vector>

#include "tests/sdl/x_session.h"

namespace vk {
namespace {

std::vector<int> requestsWithErrors;

int Record(Display*, XErrorEvent* error) {
  requestsWithErrors.push_back(error->request_code);
  return 0;
}

// Without the handler, the first of these errors would end the test's process with
// status 1, as it ended the game's after a window closed.
TEST(LateWakeUpsTest, ASendToAClosedWindowPassesAndOtherErrorsGoOn) {
  const sdltest::XSession x(640, 480);
  if (!x.Started()) GTEST_SKIP() << "no X server (Xvfb) could be started";
  Display* display = XOpenDisplay(x.Display().c_str());
  ASSERT_NE(display, nullptr);
  const Window closed = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, closed);
  XSync(display, False);

  const XErrorHandler before = XSetErrorHandler(&Record);
  requestsWithErrors.clear();
  LetLateWakeUpsPass();
  XEvent wakeUp{};
  wakeUp.xclient.type = ClientMessage;
  wakeUp.xclient.window = closed;
  wakeUp.xclient.format = 32;
  XSendEvent(display, closed, False, NoEventMask, &wakeUp);
  XSync(display, False);
  EXPECT_EQ(requestsWithErrors, std::vector<int>{}) << "the wake-up's error reached the handler before";
  XMapWindow(display, closed);  // any other request's error goes on as before
  XSync(display, False);
  EXPECT_EQ(requestsWithErrors, std::vector<int>{8});  // X_MapWindow

  XSetErrorHandler(before);
  XCloseDisplay(display);
}

}  // namespace
}  // namespace vk
