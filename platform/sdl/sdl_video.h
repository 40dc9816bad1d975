// The game's window: opening it, scaling the 640 x 480 picture into it, showing frames.
#pragma once

#include <functional>

#include "platform/screen.h"
#include "platform/sdl/frame_conversion.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace vk {

inline constexpr const char* WindowTitle = "VASK KENO";

class SdlVideo {
 public:
  // Starts SDL's video and opens the window, centred, at the largest whole-number scale
  // that fits the desktop. Throws ProgramStop when there is no display to open it on.
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // Drawn over a converted frame before it is shown; the screen itself is never touched.
  using Overlay = std::function<void(ArgbFrame)>;

  // Shows the screen through its palette, with the overlay on top.
  void Present(const Screen& screen, const Overlay& overlay);

  // Called on Alt+Enter: between the window and the desktop-sized fullscreen.
  void ToggleFullscreen();

  // Called when the window's size changes: letterboxes the picture at 4:3, at a
  // whole-number scale when that fills enough of the window.
  void OutputSizeChanged();

  // Called when the renderer lost its textures (a graphics device reset).
  void RecreateTexture();

  // The refresh rate of the window's display in Hz, 0 when unknown.
  int RefreshHz() const;

  // Where the system pointer is over the picture, in screen pixels, when it is over the
  // window; false when it is elsewhere.
  bool PointerOverWindow(int& x, int& y) const;

  SDL_Window* Window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace vk
