// The game's window and its surface: converting, scaling and sending the changed parts of the picture.
#include "platform/sdl/sdl_video.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/pointer/pointer_arrow_shape.h"
#include "platform/sdl/bench_marks.h"
#include "platform/sdl/late_wake_ups.h"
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
  // The window's surface in plain memory, sent to the display as it is: without this SDL
  // backs it by a renderer, and so by OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A game of turns that sits still for long stretches: let the screen saver run.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A windowed game should not switch the desktop's compositor off.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SIGINT and SIGTERM become a quit event, just like closing the window.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
  // The window's class is the one the desktop entry names (StartupWMClass), whatever the
  // program file is called, so that the desktop matches the window to its entry.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", WindowClass, 1);
  SDL_SetHint(SDL_HINT_APP_NAME, WindowClass);
}

int StartScale() {
  SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight + WindowDecorationPixels};
  SDL_GetDisplayUsableBounds(0, &usable);
  return InitialWindowScale(usable.w, usable.h);
}

// The rows converted at a time: as many as the arrow's box, which a pointer move sends
// twice; a band stays in the processor's caches until it is scaled.
constexpr int BandRows = ArrowHeight;

// Surfaces whose pixels are 0xAARRGGBB or 0x00RRGGBB words take the frame's pixels as
// they are.
bool TakesArgb(const SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

SDL_Rect ToSdl(const OutputRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

// Black round the picture: above and below it, and beside it on its rows.
void FillBorders(std::uint32_t* pixels, int pitch, int width, int height, const OutputRect& picture) {
  const std::uint32_t black = ArgbPixel(0, 0, 0);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    if (y < picture.y || y >= picture.y + picture.height) {
      std::fill_n(row, width, black);
    } else {
      std::fill_n(row, picture.x, black);
      std::fill(row + picture.x + picture.width, row + width, black);
    }
  }
}

}  // namespace

SdlVideo::SdlVideo(bool fullscreen) : band_(static_cast<std::size_t>(ScreenWidth) * BandRows) {
  SetVideoHints();
  LetLateWakeUpsPass();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) StopWithSdlError("Cannot open the game window");
  // Without a display SDL may fall back to an invisible window nobody could play in.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    SDL_Quit();
    Stop("Cannot open the game window: no display");
  }
  const int scale = StartScale();
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
  window_ = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * scale,
                             ScreenHeight * scale, flags);
  if (window_ == nullptr) StopWithSdlError("Cannot open the game window");
  if (Target() == nullptr) StopWithSdlError("Cannot draw in the game window", window_);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
}

SdlVideo::~SdlVideo() {
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// The window's surface, with the scaling for its size; nothing when it cannot be had
// (a window being resized may refuse it for a moment).
SDL_Surface* SdlVideo::Target() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return nullptr;
  if (surface->w != surfaceWidth_ || surface->h != surfaceHeight_) {
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    scaling_ = PictureScaling(surfaceWidth_, surfaceHeight_);
    surfaceResized_ = true;
  }
  return surface;
}

// A new surface (after a resize, fullscreen) holds nothing of what was shown. SDL may
// give it the old one's address, hence the size too.
bool SdlVideo::SurfaceChanged(SDL_Surface* surface) const {
  return surface != shownSurface_ || surfaceResized_;
}

void SdlVideo::PresentAll(const Screen& screen, const Overlay& overlay) {
  SDL_Surface* surface = Target();
  if (surface == nullptr) return;
  SendAreas(surface, screen, {&WholeScreen, 1}, overlay, true);
  ReportFirstFrame(screen);
  FinishOpening();
}

void SdlVideo::SetIcon(int width, int height, std::span<const std::uint32_t> argb) {
  icon_.assign(argb.begin(), argb.end());
  iconWidth_ = width;
  iconHeight_ = height;
  if (opened_) GiveIcon();
}

// The window's least size, the picture's own, and its icon.
void SdlVideo::FinishOpening() {
  if (opened_) return;
  opened_ = true;
  SDL_SetWindowMinimumSize(window_, ScreenWidth, ScreenHeight);
  GiveIcon();
}

void SdlVideo::GiveIcon() {
  if (icon_.empty()) return;
  // SDL copies the pixels, so the surface only borrows them for the call.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(icon_.data(), iconWidth_, iconHeight_, 32,
                                                         iconWidth_ * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon != nullptr) {  // else the window keeps the desktop's default icon
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  icon_ = {};
}

// For the start-up benchmark: the moment the first picture of the graphics mode was shown.
void SdlVideo::ReportFirstFrame(const Screen& screen) {
  if (firstFrameReported_ || !screen.graphicsMode) return;
  firstFrameReported_ = true;
  ReportBenchMark("first frame");
}

void SdlVideo::PresentAreas(const Screen& screen, std::span<const PixelArea> areas, const Overlay& overlay) {
  SDL_Surface* surface = Target();
  if (surface == nullptr) return;
  if (SurfaceChanged(surface)) {
    PresentAll(screen, overlay);
    return;
  }
  SendAreas(surface, screen, areas, overlay, false);
  ReportFirstFrame(screen);
}

// Converts the areas of the screen a band of rows at a time, draws the overlay on each
// band and scales it into the surface (and the borders round the picture black, when
// asked), then sends just those rectangles to the display.
void SdlVideo::SendAreas(SDL_Surface* surface, const Screen& screen, std::span<const PixelArea> areas,
                         const Overlay& overlay, bool borders) {
  SDL_Surface* target = surface;
  if (!TakesArgb(surface)) {
    if (staging_ == nullptr || staging_->w != surface->w || staging_->h != surface->h) {
      if (staging_ != nullptr) SDL_FreeSurface(staging_);
      staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (staging_ == nullptr) return;
    }
    target = staging_;
  }
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  auto* pixels = static_cast<std::uint32_t*>(target->pixels);
  const int pitch = target->pitch / static_cast<int>(sizeof(std::uint32_t));
  if (borders) FillBorders(pixels, pitch, target->w, target->h, scaling_.Picture());
  std::vector<SDL_Rect> rects;
  for (const PixelArea& area : areas) {
    const PixelArea visible = area.OnScreen();
    if (visible.Empty()) continue;
    for (int top = visible.top; top < visible.bottom; top += BandRows) {
      const PixelArea band{visible.left, top, visible.right, std::min(top + BandRows, visible.bottom)};
      const ArgbFrame frame{band_.data(), ScreenWidth, band.top, band.bottom};
      ConvertArea(screen, band, frame);
      if (overlay) overlay(frame);
      scaling_.Scale(frame, band, pixels, pitch);
    }
    rects.push_back(ToSdl(scaling_.Covering(visible)));
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (target != surface) {
    if (borders) {
      SDL_BlitSurface(target, nullptr, surface, nullptr);
    } else {
      for (SDL_Rect rect : rects) SDL_BlitSurface(target, &rect, surface, &rect);
    }
  }
  shownSurface_ = surface;
  if (borders) {
    surfaceResized_ = false;
    SDL_UpdateWindowSurface(window_);
  } else if (!rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
}

void SdlVideo::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  OutputSizeChanged();
}

void SdlVideo::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int SdlVideo::RefreshHz() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void SdlVideo::WindowToScreen(int windowX, int windowY, int& x, int& y) const {
  // Events come in window coordinates; the surface may have more pixels (a high-density display).
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const int outputX = windowWidth > 0 && surfaceWidth_ > 0
                          ? static_cast<int>(static_cast<long long>(windowX) * surfaceWidth_ / windowWidth)
                          : windowX;
  const int outputY = windowHeight > 0 && surfaceHeight_ > 0
                          ? static_cast<int>(static_cast<long long>(windowY) * surfaceHeight_ / windowHeight)
                          : windowY;
  x = scaling_.ScreenX(outputX);
  y = scaling_.ScreenY(outputY);
}

bool SdlVideo::PointerOverWindow(int& x, int& y) const {
  if (SDL_GetMouseFocus() != window_) return false;
  int windowX = 0;
  int windowY = 0;
  SDL_GetMouseState(&windowX, &windowY);
  WindowToScreen(windowX, windowY, x, y);
  return true;
}

}  // namespace vk
