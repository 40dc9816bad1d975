// A private X server for tests of the real window: start it, drive it as a player would
// (xdotool), take screenshots (xwd), and ask a window to close as its close button does.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tests/sdl/child_process.h"
#include "tests/sdl/xwd_image.h"
#include "tests/support/eventually.h"

namespace vk::sdltest {

struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class XSession {
 public:
  // Starts Xvfb on a display number it picks itself; Started() says whether it did.
  XSession(int width, int height);
  // Asks the server to end, so that it removes its lock file and socket itself: a server
  // killed outright leaves them behind, and another test's server starting at that moment
  // may take the same display number while its socket is still being cleaned away.
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;
  bool Started() const { return server_ != nullptr; }
  const std::string& Display() const { return display_; }

  // Runs a command line with DISPLAY set to this server; its output, or nothing on failure.
  std::optional<std::string> Run(const std::string& commandLine) const;

  // The id of the game's window, once `game` has opened it within the time; "" otherwise.
  std::string FindGameWindow(ChildProcess& game, double timeoutSeconds = test::GenerousSeconds) const;
  std::optional<WindowGeometry> Geometry(const std::string& window) const;
  std::optional<XwdImage> Screenshot(const std::string& window) const;

  // Sends the window the message its close button sends (WM_DELETE_WINDOW).
  bool RequestClose(const std::string& window) const;

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

// The names of the tools these tests need that are not on PATH, blank-separated.
std::string MissingTools(std::initializer_list<const char*> tools);

}  // namespace vk::sdltest
