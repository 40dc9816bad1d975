// The floor the window's figures are read against: the least an SDL2 program can do to
// show a 640 x 480 picture at scale 2 and follow the pointer. It draws into the window's
// own surface (no renderer), updates only the pointer's old and new boxes when the
// pointer moves, and blocks in its event wait when nothing happens.
//
// With VK_REPORT_FIRST_FRAME set it tells the wall-clock time of its first whole frame on
// standard error, as the game does. It ends when its window is closed.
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
  if (SDL_getenv("VK_REPORT_FIRST_FRAME") != nullptr) {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "first frame at %lld ns\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count()));
  }
  SDL_Rect shown{0, 0, 0, 0};
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT) break;
    if (event.type != SDL_MOUSEMOTION) continue;
    // The old box gets the picture back, the new one the pointer.
    SDL_Rect boxes[2] = {shown, ArrowBox(event.motion.x, event.motion.y, surface)};
    if (shown.w > 0) Draw(surface, picture, palette, shown);
    SDL_FillRect(surface, &boxes[1], arrowColour);
    shown = boxes[1];
    SDL_UpdateWindowSurfaceRects(window, boxes[0].w > 0 ? boxes : boxes + 1, boxes[0].w > 0 ? 2 : 1);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
