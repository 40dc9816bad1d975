// The backend's handling of the window's events: keys, pointer, window changes, quit.
#include <SDL.h>

#include "platform/sdl/key_translation.h"
#include "platform/sdl/local_clock.h"
#include "platform/sdl/sdl_backend.h"

namespace vk {

namespace {

int ButtonBit(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return LeftButton;
    case SDL_BUTTON_RIGHT:
      return RightButton;
    case SDL_BUTTON_MIDDLE:
      return MiddleButton;
    default:
      return 0;
  }
}

}  // namespace

// Takes in every waiting event. With `ask`, first reads what the display has sent; SDL's
// event wait has done that already when it returns, and asking again would only read the
// display's connection to find nothing more.
void SdlBackend::TakeEvents(bool ask) {
  if (ask) SDL_PumpEvents();
  constexpr int Batch = 16;
  SDL_Event events[Batch];
  for (;;) {
    const int count = SDL_PeepEvents(events, Batch, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < count; ++i) TakeEvent(events[i]);
    if (count < Batch) return;
  }
}

void SdlBackend::TakeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      BeginQuit();
      break;
    case SDL_KEYDOWN:
      TakeKeyPress(event.key);
      break;
    case SDL_TEXTINPUT: {
      std::vector<std::string> typed = KeysOfTypedText(event.text.text);
      if (!typed.empty()) HushSpeech();
      for (std::string& key : typed) keys_.Push(std::move(key));
      break;
    }
    case SDL_MOUSEMOTION: {
      int x = 0, y = 0;
      video_.WindowToScreen(event.motion.x, event.motion.y, x, y);
      pointer_.MoveTo(x, y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const int bit = ButtonBit(event.button.button)) {
        int x = 0, y = 0;
        video_.WindowToScreen(event.button.x, event.button.y, x, y);
        if (event.type == SDL_MOUSEBUTTONDOWN) HushSpeech();
        pointer_.SetButton(bit, event.type == SDL_MOUSEBUTTONDOWN, x, y);
      }
      break;
    case SDL_WINDOWEVENT:
      TakeWindowEvent(event);
      break;
    default:
      break;
  }
}

void SdlBackend::TakeKeyPress(const SDL_KeyboardEvent& key) {
  if (IsFullscreenToggle(key.keysym.scancode, key.keysym.mod)) {
    if (key.repeat == 0) video_.ToggleFullscreen();
    repaint_ = true;
    return;
  }
  std::string text = KeyTextForPress(key.keysym.scancode, key.keysym.mod);
  if (text.empty()) return;
  HushSpeech();
  keys_.Push(std::move(text));
}

void SdlBackend::TakeWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_ENTER:
      pointerInWindow_ = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      // The system pointer shows again outside; an arrow left at the edge would be a second one.
      pointerInWindow_ = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      video_.OutputSizeChanged();
      repaint_ = true;
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      pacer_.SetRefreshHz(video_.RefreshHz());
      repaint_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
      repaint_ = true;
      break;
    default:
      break;
  }
}

}  // namespace vk
