// Starting a private X server, driving it and reading windows back.
#include "tests/sdl/x_session.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

namespace vk::sdltest {

namespace {

// Display numbers far above the ones servers pick for themselves, each session's drawn at
// random. A server that picks the lowest free number can take the number of one that is
// ending at that moment, whose clean-up then removes the new server's socket, so that no
// program can connect to it.
constexpr int FirstDisplay = 1000;
constexpr int Displays = 30000;
constexpr int Tries = 20;

std::string DisplayName(int number) {
  std::string name(1, ':');
  name += std::to_string(number);
  return name;
}

// Starts Xvfb on display `number`; its readiness comes as the number written on a pipe,
// and nothing comes when the number was taken.
std::unique_ptr<ChildProcess> StartServer(int number, int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) return nullptr;
  ChildProcess::Options options;
  const std::string display = DisplayName(number);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  options.arguments = {"Xvfb", display,     "-displayfd", std::to_string(fds[1]), "-screen", "0",
                       screen, "-nolisten", "tcp"};
  options.errorFile = "/dev/null";
  auto server = std::make_unique<ChildProcess>(options);
  close(fds[1]);
  std::string written;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') written += c;
  close(fds[0]);
  if (written != std::to_string(number)) return nullptr;
  return server;
}

}  // namespace

XSession::XSession(int width, int height) {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> display(FirstDisplay, FirstDisplay + Displays - 1);
  for (int attempt = 0; attempt < Tries && server_ == nullptr; ++attempt) {
    const int number = display(random);
    server_ = StartServer(number, width, height);
    if (server_ != nullptr) display_ = DisplayName(number);
  }
}

XSession::~XSession() {
  if (server_ == nullptr) return;
  server_->Signal(SIGTERM);
  server_->WaitForExit(10);
}

std::optional<std::string> XSession::Run(const std::string& commandLine) const {
  return CommandOutput("DISPLAY=" + display_ + " " + commandLine + " 2>/dev/null");
}

std::string XSession::FindGameWindow(ChildProcess& game, double timeoutSeconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // A game that has already exited ends the wait early, before the timeout.
  while (std::chrono::steady_clock::now() < deadline && game.Running()) {
    if (const auto found = Run("xdotool search --name '^VASK KENO$'")) {
      std::istringstream ids(*found);
      std::string id;
      // If several windows match, the first id listed is taken.
      if (ids >> id) return id;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return "";
}

std::optional<WindowGeometry> XSession::Geometry(const std::string& window) const {
  const auto text = Run("xdotool getwindowgeometry --shell " + window);
  if (!text) return std::nullopt;
  WindowGeometry geometry;
  std::istringstream lines(*text);
  int found = 0;
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    const int value = std::stoi(line.substr(equals + 1));
    // The tool prints KEY=value lines such as WIDTH=640; other keys are parsed as numbers too, but
    // not counted.
    if (key == "X") geometry.x = value, ++found;
    if (key == "Y") geometry.y = value, ++found;
    if (key == "WIDTH") geometry.width = value, ++found;
    if (key == "HEIGHT") geometry.height = value, ++found;
  }
  // A partial answer counts as none, so no field is silently left at 0.
  if (found != 4) return std::nullopt;
  return geometry;
}

std::optional<XwdImage> XSession::Screenshot(const std::string& window) const {
  const auto dump = Run("xwd -silent -id " + window);
  if (!dump) return std::nullopt;
  return DecodeXwd(*dump);
}

// Without a window manager nobody else sends it, so the test speaks the protocol itself.
bool XSession::RequestClose(const std::string& window) const {
  ::Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(std::stoul(window));
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  // Format 32 makes Xlib read the payload from data.l, as the protocol requires.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  // The result says only that the event could be encoded, not that the game acted on it.
  const bool sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event) != 0;
  XFlush(display);
  XCloseDisplay(display);
  return sent;
}

std::string MissingTools(std::initializer_list<const char*> tools) {
  std::string missing;
  for (const char* tool : tools)
    if (!FindOnPath(tool)) missing += std::string(missing.empty() ? "" : " ") + tool;
  return missing;
}

}  // namespace vk::sdltest
