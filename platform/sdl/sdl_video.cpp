// Window, renderer and streaming texture of the game's picture.
#include "platform/sdl/sdl_video.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/sdl/window_scale.h"
#include "platform/stop.h"

namespace vk {

namespace {

// Stops with SDL's reason, after undoing what was set up: the reason is read first,
// since the clean-up may replace it.
[[noreturn]] void StopWithSdlError(std::string_view what, SDL_Window* window = nullptr) {
  const std::string message = std::string(what) + ": " + SDL_GetError();
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
  Stop(message);
}

// Hints that must be in place before SDL's video starts.
void SetVideoHints() {
  // Whole screen pixels as crisp blocks at every scale.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // Presents are paced by the backend itself; a vsync wait would hold up the program's
  // polling and, on some drivers, is faked by sleeping.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // A game of turns that sits still for long stretches: let the screen saver run.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A windowed game should not switch the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SIGINT and SIGTERM become a quit event, just like closing the window.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
}

// For the start-up benchmark: with VK_REPORT_FIRST_FRAME set, the wall-clock time at which
// the first picture of the graphics mode was shown goes to standard error.
void ReportFirstFrame(const Screen& screen) {
  static bool reported = false;
  if (reported || !screen.graphicsMode || SDL_getenv("VK_REPORT_FIRST_FRAME") == nullptr) return;
  reported = true;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(
      stderr, "first frame at %lld ns\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count()));
}

int StartScale() {
  SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight + WindowDecorationPixels};
  SDL_GetDisplayUsableBounds(0, &usable);
  return InitialWindowScale(usable.w, usable.h);
}

}  // namespace

SdlVideo::SdlVideo() {
  SetVideoHints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) StopWithSdlError("Cannot open the game window");
  // Without a display SDL may fall back to an invisible window nobody could play in.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    SDL_Quit();
    Stop("Cannot open the game window: no display");
  }
  const int scale = StartScale();
  window_ = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * scale,
                             ScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) StopWithSdlError("Cannot open the game window");
  SDL_SetWindowMinimumSize(window_, ScreenWidth, ScreenHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) StopWithSdlError("Cannot draw in the game window", window_);
  SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
  RecreateTexture();
  OutputSizeChanged();
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

SdlVideo::~SdlVideo() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlVideo::RecreateTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                               ScreenHeight);
}

void SdlVideo::Present(const Screen& screen, const Overlay& overlay) {
  void* pixels = nullptr;
  int pitchBytes = 0;
  if (texture_ == nullptr || SDL_LockTexture(texture_, nullptr, &pixels, &pitchBytes) != 0) return;
  const ArgbFrame frame{static_cast<std::uint32_t*>(pixels),
                        pitchBytes / static_cast<int>(sizeof(std::uint32_t))};
  ConvertFrame(screen, frame);
  if (overlay) overlay(frame);
  SDL_UnlockTexture(texture_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  ReportFirstFrame(screen);
}

void SdlVideo::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  OutputSizeChanged();
}

void SdlVideo::OutputSizeChanged() {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
  SDL_RenderSetIntegerScale(renderer_, PreferIntegerScale(width, height) ? SDL_TRUE : SDL_FALSE);
}

int SdlVideo::RefreshHz() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool SdlVideo::PointerOverWindow(int& x, int& y) const {
  if (SDL_GetMouseFocus() != window_) return false;
  int windowX = 0;
  int windowY = 0;
  SDL_GetMouseState(&windowX, &windowY);
  float logicalX = 0;
  float logicalY = 0;
  SDL_RenderWindowToLogical(renderer_, windowX, windowY, &logicalX, &logicalY);
  x = static_cast<int>(logicalX);
  y = static_cast<int>(logicalY);
  return true;
}

}  // namespace vk
