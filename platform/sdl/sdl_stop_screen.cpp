// The backend's last screen after a stop: the message over the final picture, until a key.
#include <SDL.h>

#include "platform/sdl/key_translation.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/stop_banner.h"

namespace vk {

void SdlBackend::ShowStopMessage(std::string_view message) {
  if (quitRequested_) return;  // the player has already asked to close the window
  static const Screen blank{};
  const Screen& screen = screen_ != nullptr ? *screen_ : blank;
  // The player needs a pointer to reach the window's close button.
  SDL_ShowCursor(SDL_ENABLE);
  // Keys pressed before the message appeared must not take it away unseen.
  const Uint32 shownAtTicks = SDL_GetTicks();
  bool paint = true;
  for (;;) {
    if (paint) video_.PresentAll(screen, [message](ArgbFrame frame) { DrawStopBanner(frame, message); });
    paint = false;
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) return;
    switch (event.type) {
      case SDL_QUIT:
        return;
      case SDL_KEYDOWN:
        if (IsFullscreenToggle(event.key.keysym.scancode, event.key.keysym.mod)) {
          if (event.key.repeat == 0) video_.ToggleFullscreen();
          paint = true;
        } else if (event.key.repeat == 0 && SDL_TICKS_PASSED(event.key.timestamp, shownAtTicks)) {
          return;
        }
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) video_.OutputSizeChanged();
        paint = true;
        break;
      default:
        break;
    }
  }
}

}  // namespace vk
