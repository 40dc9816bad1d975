// The floor the window's figures are read against: the least an SDL2 program can do to
// show a 640 x 480 picture at scale 2, follow the pointer and play a game's draw with its
// sound. It draws into the window's own surface (no renderer), updates only the
// pointer's old and new boxes when the pointer moves, and blocks in its event wait when
// nothing happens. The space bar plays a draw: the speaker is opened as the game opens
// it (at the first sound), twenty balls are marked 0.12 s apart, each with a bell, and a
// tune of the game's winning tune's length follows.
//
// With VK_REPORT_FIRST_FRAME set it tells the wall-clock time of its first whole frame on
// standard error, as the game does, and the end of each draw's tune. It ends when its
// window is closed.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr int Scale = 2;
constexpr int Arrow = 16;  // the pointer's box, in picture pixels

// Colour numbers to window pixels through a 16-entry table, scaled, as the game does.
void Draw(SDL_Surface* surface, const std::vector<std::uint8_t>& picture, const std::uint32_t* palette,
          const SDL_Rect& box) {
  SDL_LockSurface(surface);
  for (int y = box.y; y < box.y + box.h; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = box.x; x < box.x + box.w; ++x) row[x] = palette[picture[(y / Scale) * Width + x / Scale]];
  }
  SDL_UnlockSurface(surface);
}

SDL_Rect ArrowBox(int x, int y, const SDL_Surface* surface) {
  SDL_Rect box{x - x % Scale, y - y % Scale, Arrow * Scale, Arrow * Scale};
  if (box.x + box.w > surface->w) box.w = surface->w - box.x;
  if (box.y + box.h > surface->h) box.h = surface->h - box.y;
  return box;
}

void ReportTime(const char* what) {
  if (SDL_getenv("VK_REPORT_FIRST_FRAME") == nullptr) return;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(
      stderr, "%s at %lld ns\n", what,
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count()));
}

// The game's sound: 16-bit mono at 44100 Hz, 1024 samples a buffer, square waves.
constexpr int RateHz = 44100;

SDL_AudioDeviceID OpenSpeaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = RateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

// Queues `seconds` of a square wave at `hz`; returns when it will have played, on SDL's
// millisecond clock.
Uint32 Sound(SDL_AudioDeviceID device, int hz, double seconds, Uint32 playedUntil) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * RateHz));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i * 2 * hz / RateHz) % 2 ? 8192 : -8192;
  if (device != 0) SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * 2));
  return SDL_max(playedUntil, SDL_GetTicks()) + static_cast<Uint32>(seconds * 1000);
}

// Waits until `until` on SDL's clock, showing nothing new; a closed window ends it early.
bool WaitUntil(Uint32 until) {
  SDL_Event event;
  for (Uint32 now = SDL_GetTicks(); now < until; now = SDL_GetTicks()) {
    if (SDL_WaitEventTimeout(&event, static_cast<int>(until - now)) == 1 && event.type == SDL_QUIT)
      return false;
  }
  return true;
}

// Twenty balls 0.12 s apart, each a slot and a cell marked with a bell, then the tune.
bool PlayDraw(SDL_Window* window, SDL_Surface* surface, SDL_AudioDeviceID& speaker, bool& speakerOpened) {
  if (!speakerOpened) {
    speaker = OpenSpeaker();
    speakerOpened = true;
  }
  const Uint32 ballColour = SDL_MapRGB(surface->format, 255, 255, 85);
  Uint32 playedUntil = 0;
  Uint32 ballStart = SDL_GetTicks();
  for (int ball = 0; ball < 20; ++ball) {
    SDL_Rect boxes[2] = {
        {(141 + 16 * ball) * Scale, 392 * Scale, 16 * Scale, 48 * Scale},
        {(8 + 40 * (ball % 10)) * Scale, (40 + 40 * (ball / 10)) * Scale, 39 * Scale, 39 * Scale}};
    for (const SDL_Rect& box : boxes) SDL_FillRect(surface, &box, ballColour);
    SDL_UpdateWindowSurfaceRects(window, boxes, 2);
    playedUntil = Sound(speaker, 880, 0.04, playedUntil);
    if (!WaitUntil(ballStart += 120)) return false;
  }
  // The winning tune: seven sixteenths and an eighth at 120 beats a minute.
  playedUntil = Sound(speaker, 523, 1.125, playedUntil);
  if (!WaitUntil(playedUntil)) return false;
  ReportTime("tune played");
  return true;
}

}  // namespace

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl-peer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("SDL PEER", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Width * Scale, Height * Scale, 0);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr || surface->format->BytesPerPixel != 4) {
    std::fprintf(stderr, "sdl-peer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_ShowCursor(SDL_DISABLE);
  std::vector<std::uint8_t> picture(Width * Height);
  for (int i = 0; i < Width * Height; ++i)
    picture[i] = static_cast<std::uint8_t>((i / Width / 30 + i % Width / 40) % 16);
  std::uint32_t palette[16];
  for (int c = 0; c < 16; ++c)
    palette[c] = SDL_MapRGB(surface->format, (c & 4) ? 170 : 0, (c & 2) ? 170 : 0, (c & 1) ? 170 : 0);
  const std::uint32_t arrowColour = SDL_MapRGB(surface->format, 255, 255, 255);

  Draw(surface, picture, palette, {0, 0, surface->w, surface->h});
  SDL_UpdateWindowSurface(window);
  ReportTime("first frame");
  SDL_Rect shown{0, 0, 0, 0};
  SDL_AudioDeviceID speaker = 0;
  bool speakerOpened = false;
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_SPACE) {
      if (!PlayDraw(window, surface, speaker, speakerOpened)) break;
      continue;
    }
    if (event.type != SDL_MOUSEMOTION) continue;
    // The old box gets the picture back, the new one the pointer.
    SDL_Rect boxes[2] = {shown, ArrowBox(event.motion.x, event.motion.y, surface)};
    if (shown.w > 0) Draw(surface, picture, palette, shown);
    SDL_FillRect(surface, &boxes[1], arrowColour);
    shown = boxes[1];
    SDL_UpdateWindowSurfaceRects(window, boxes[0].w > 0 ? boxes : boxes + 1, boxes[0].w > 0 ? 2 : 1);
  }
  if (speaker != 0) SDL_CloseAudioDevice(speaker);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
