// The game's window: opening it, scaling the 640 x 480 picture into it, showing frames.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/screen.h"
#include "platform/sdl/frame_conversion.h"
#include "platform/sdl/picture_scaling.h"

struct SDL_Window;
struct SDL_Surface;

namespace vk {

inline constexpr const char* WindowTitle = "VASK KENO";
inline constexpr const char* WindowClass = "vaskkeno";

// The picture goes straight into the window's own surface, with no renderer: on a
// machine without a GPU driver a renderer means OpenGL emulated on the processor (tens
// of megabytes of libraries, milliseconds of CPU a frame on many threads), which a
// 640 x 480 picture of 16 colours does not need. Only what changed is converted,
// scaled and sent, a band of rows at a time: the surface keeps the picture as shown,
// so a converted copy of the whole screen (1.2 MB) would only be scaled once more.
class SdlVideo {
 public:
  // Starts SDL's video and opens the window, centred, at the largest whole-number scale
  // that fits the desktop, or fullscreen on the desktop. Throws ProgramStop when there is
  // no display to open it on.
  explicit SdlVideo(bool fullscreen = false);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  // Drawn over the converted picture before it is shown, on each band of its rows in
  // turn; the screen itself is never touched.
  using Overlay = std::function<void(ArgbFrame)>;

  // Shows the whole screen through its palette, with the overlay on top, borders included.
  void PresentAll(const Screen& screen, const Overlay& overlay);

  // Shows only the given areas of the screen (screen pixels, cut to the screen) as they
  // are now, with the overlay drawn again on top; the overlay must lie inside them. The
  // rest of the window keeps what it showed. Falls back to the whole screen when the
  // window's surface has changed since the last present.
  void PresentAreas(const Screen& screen, std::span<const PixelArea> areas, const Overlay& overlay);

  // Called when the window's size changes: the picture's place in it is worked out again.
  void OutputSizeChanged() { Target(); }

  // The picture the desktop shows for the window, `width` x `height` pixels 0xAARRGGBB:
  // given to it with the window's least size once the first picture has been shown, since
  // neither is needed for that picture and each costs the desktop's time.
  void SetIcon(int width, int height, std::span<const std::uint32_t> argb);

  // Gives the window another size, as a player dragging its frame would (for benchmarks).
  void Resize(int width, int height);

  // Called on Alt+Enter: between the window and the desktop-sized fullscreen.
  void ToggleFullscreen();

  // The refresh rate of the window's display in Hz, 0 when unknown.
  int RefreshHz() const;

  // The screen pixel under a point of the window, given in window coordinates as events
  // report them; off the screen over the borders.
  void WindowToScreen(int windowX, int windowY, int& x, int& y) const;

  // Where the system pointer is over the picture, in screen pixels, when it is over the
  // window; false when it is elsewhere.
  bool PointerOverWindow(int& x, int& y) const;

  SDL_Window* Window() const { return window_; }

 private:
  SDL_Surface* Target();
  bool SurfaceChanged(SDL_Surface* surface) const;
  void ReportFirstFrame(const Screen& screen);
  void FinishOpening();
  void GiveIcon();
  void SendAreas(SDL_Surface* surface, const Screen& screen, std::span<const PixelArea> areas,
                 const Overlay& overlay, bool borders);

  SDL_Window* window_ = nullptr;
  std::vector<std::uint32_t> band_;  // rows of the screen converted, the overlay on top
  PictureScaling scaling_;           // for the surface size below
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  SDL_Surface* shownSurface_ = nullptr;  // the surface last drawn on
  bool surfaceResized_ = false;          // since it was last drawn on whole
  SDL_Surface* staging_ = nullptr;       // for a window surface of another pixel format
  bool firstFrameReported_ = false;
  bool opened_ = false;  // the first picture was shown, and the window's dressing given
  std::vector<std::uint32_t> icon_;
  int iconWidth_ = 0;
  int iconHeight_ = 0;
};

}  // namespace vk
