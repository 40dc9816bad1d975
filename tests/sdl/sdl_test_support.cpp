// Event injection and read-back for the SDL backend's tests.
#include "tests/sdl/sdl_test_support.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vk::sdltest {

// Must run before the backend is constructed, because SDL reads both variables when it starts its
// video and audio; the final 1 replaces values already set in the environment.
void UseDummyDrivers(const char* audioDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", audioDriver, 1);
}

void PushKeyDown(SDL_Scancode scancode, Uint16 modifiers) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  event.key.keysym.mod = modifiers;
  // SDL copies the event into its queue, so the local one may go out of scope here. No key release
  // follows.
  SDL_PushEvent(&event);
}

void PushText(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The copy stops one byte short of the array, and the zeroed event supplies the terminator;
  // longer text is cut, even inside a UTF-8 character.
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  SDL_PushEvent(&event);
}

void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void PushMotion(SDL_Window* window, int windowX, int windowY) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = SDL_GetWindowID(window);
  event.motion.x = windowX;
  event.motion.y = windowY;
  SDL_PushEvent(&event);
}

void PushButton(SDL_Window* window, Uint8 button, bool down, int windowX, int windowY) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = SDL_GetWindowID(window);
  event.button.button = button;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = windowX;
  event.button.y = windowY;
  SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_Window* window, SDL_WindowEventID which) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window);
  event.window.event = which;
  SDL_PushEvent(&event);
}

std::vector<std::string> TakeAllKeys(Backend& backend, const Screen& screen) {
  backend.Pump(screen);
  std::vector<std::string> keys;
  // An empty key text means that none is left, which ends the loop.
  for (std::string key = backend.NextKey(); !key.empty(); key = backend.NextKey()) keys.push_back(key);
  return keys;
}

WindowPicture ReadWindow(SDL_Window* window) {
  // The window's own surface: what was last sent to the display, borders included.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  WindowPicture picture;
  // Without a surface the picture stays 0 x 0 with no pixels, so callers check its size before
  // using At.
  if (surface == nullptr) return picture;
  picture.width = surface->w;
  picture.height = surface->h;
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  // Source rows are surface->pitch bytes apart and may be padded; the copy is packed, as At's y *
  // width + x requires.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                    picture.width * static_cast<int>(sizeof(std::uint32_t)));
  return picture;
}

std::uint32_t ExpectedArgb(const Rgb6& colour) {
  // Rounds to the nearest level: 32 gives 129.52 and so 130, where truncation would give 129.
  auto level8 = [](std::uint8_t level6) {
    return static_cast<std::uint32_t>(std::lround(level6 * 255.0 / 63.0));
  };
  return 0xFF000000u | level8(colour.red) << 16 | level8(colour.green) << 8 | level8(colour.blue);
}

std::string Describe(const std::string& key) {
  std::string text;
  for (char c : key) {
    if (!text.empty()) text += '+';
    // Without the cast, byte 130 would read as -126 where char is signed.
    text += std::to_string(static_cast<unsigned char>(c));
  }
  return text;
}

}  // namespace vk::sdltest
