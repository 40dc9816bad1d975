// The X error handler, set through the same copy of the X library that SDL loads for its window.
#include "platform/sdl/late_wake_ups.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace vk {

namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler handler);

XErrorHandler replaced = nullptr;

// An event sent to a window that no longer exists has nowhere to go: nothing is lost.
int LetSendsToClosedWindowsPass(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return replaced != nullptr ? replaced(display, error) : 0;
}

}  // namespace

// Set before SDL starts its X driver, which puts a handler of its own in front and, when
// it ends, gives back the one it found: this one, so that it stays for SDL's last closing
// of its connections, where the late errors come to light. Loading the X library here
// gives SDL this same copy; it is never let go, so the handler stays valid after SDL
// lets its own copy go. The game links nothing of X, and where X is not installed this
// does nothing.
void LetLateWakeUpsPass() {
  static const auto setHandler = [] {
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    return x11 == nullptr ? nullptr : reinterpret_cast<SetErrorHandler>(::dlsym(x11, "XSetErrorHandler"));
  }();
  if (setHandler == nullptr) return;
  const XErrorHandler before = setHandler(&LetSendsToClosedWindowsPass);
  if (before != &LetSendsToClosedWindowsPass) replaced = before;
}

}  // namespace vk
