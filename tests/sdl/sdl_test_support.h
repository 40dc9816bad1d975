// Helpers of the SDL backend's tests: dummy drivers, injected events, reading the window back.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/screen.h"

namespace vk::sdltest {

// Makes SDL use its dummy video driver and the given audio driver, whatever the machine
// offers, so the tests run the same on a desktop and on a CI machine without a display.
void UseDummyDrivers(const char* audioDriver = "dummy");

void PushKeyDown(SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE);
void PushText(const char* utf8);
void PushQuit();

// Pointer events at window pixels; SDL maps them to screen pixels on the way in.
void PushMotion(SDL_Window* window, int windowX, int windowY);
void PushButton(SDL_Window* window, Uint8 button, bool down, int windowX, int windowY);
void PushWindowEvent(SDL_Window* window, SDL_WindowEventID which);

// Every key the backend has, in order, after a pump.
std::vector<std::string> TakeAllKeys(Backend& backend, const Screen& screen);

// The picture the window shows, as 0xAARRGGBB pixels of its whole surface.
struct WindowPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
WindowPicture ReadWindow(SDL_Window* window);

// The 0xAARRGGBB colour a palette entry should show as, worked out from its 6-bit levels.
std::uint32_t ExpectedArgb(const Rgb6& colour);

// Text for a key text in failure messages: "\0O" reads as "0+79".
std::string Describe(const std::string& key);

}  // namespace vk::sdltest
