// Cost of the work the SDL backend does per presented frame and per tune.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/bench_ratios.h"
#include "platform/screen.h"
#include "platform/sdl/frame_conversion.h"
#include "platform/sdl/pointer_arrow.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sound/tone_synth.h"

namespace {

constexpr int Scale = 2;

vk::Screen BusyScreen() {
  vk::Screen screen;
  for (int i = 0; i < vk::ScreenWidth * vk::ScreenHeight; ++i)
    screen.pixels[i] = static_cast<std::uint8_t>(i * 7 % 16);
  for (int i = 0; i < vk::ColourCount; ++i)
    screen.palette[i] = {static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(63 - i), 21};
  return screen;
}

// The copy's target is a cache line off its source's page alignment (see drawing_bench).
void Memcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<std::uint8_t> from(bytes, 0x5A), to(bytes + 64);
  for (auto _ : state) {
    std::memcpy(to.data() + 64, from.data(), bytes);
    benchmark::ClobberMemory();
  }
}
// The window's pixels at scale 2, and those of the arrow's old and new boxes.
void BM_MemcpyScaledFrameBytes(benchmark::State& state) {
  Memcpy(state, std::size_t{vk::ScreenWidth} * vk::ScreenHeight * Scale * Scale * 4);
}
void BM_MemcpyTwoArrowBoxBytes(benchmark::State& state) {
  Memcpy(state, 2 * std::size_t{vk::ArrowWidth} * vk::ArrowHeight * Scale * Scale * 4);
}
BENCHMARK(BM_MemcpyScaledFrameBytes);
BENCHMARK(BM_MemcpyTwoArrowBoxBytes);

// A window at scale 2 on SDL's dummy video driver: the conversion, scaling and copying
// into the window's surface, without the display's own share.
class Window {
 public:
  Window() {
    video.Resize(vk::ScreenWidth * Scale, vk::ScreenHeight * Scale);
    video.PresentAll(screen, nullptr);
  }
  static bool UseDummyDriver() { return setenv("SDL_VIDEODRIVER", "dummy", 1) == 0; }

  bool dummy = UseDummyDriver();  // before the window opens
  vk::Screen screen = BusyScreen();
  vk::SdlVideo video;
};

void BM_PresentWholeScreen(benchmark::State& state) {
  Window window;
  int x = 0;
  for (auto _ : state) {
    x = (x + 7) % 600;
    window.video.PresentAll(window.screen, [x](vk::ArgbFrame frame) { vk::DrawArrow(frame, x, 200); });
  }
}
BENCHMARK(BM_PresentWholeScreen)->Unit(benchmark::kMicrosecond);

// The arrow moves: its old and its new box are converted, scaled and sent.
void BM_PresentPointerMove(benchmark::State& state) {
  Window window;
  int x = 0;
  for (auto _ : state) {
    const int from = x;
    x = (x + 7) % 600;
    const vk::PixelArea areas[] = {vk::ArrowArea(from, 200), vk::ArrowArea(x, 200)};
    window.video.PresentAreas(window.screen, areas,
                              [x](vk::ArgbFrame frame) { vk::DrawArrow(frame, x, 200); });
  }
}
BENCHMARK(BM_PresentPointerMove)->Unit(benchmark::kMicrosecond);

// Every present converts the whole screen and draws the arrow over it.
void BM_ConvertFrameWithArrow(benchmark::State& state) {
  const vk::Screen screen = BusyScreen();
  std::vector<std::uint32_t> argb(vk::ScreenWidth * vk::ScreenHeight);
  for (auto _ : state) {
    vk::ConvertFrame(screen, {argb.data(), vk::ScreenWidth});
    vk::DrawArrow({argb.data(), vk::ScreenWidth}, 300, 200);
    benchmark::DoNotOptimize(argb.data());
  }
}
BENCHMARK(BM_ConvertFrameWithArrow)->Unit(benchmark::kMicrosecond);

// The longer of the game's tunes, synthesised when a win is shown.
void BM_SynthesiseWinTune(benchmark::State& state) {
  std::vector<vk::Tone> tones;
  for (int hz : {523, 587, 659, 699, 784, 880, 988}) tones.push_back({hz, 0.109375, 0.015625});
  tones.push_back({1047, 0.21875, 0.03125});
  for (auto _ : state) benchmark::DoNotOptimize(vk::SynthesiseTones(tones));
}
BENCHMARK(BM_SynthesiseWinTune)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return vkbench::RunAndCompare(argc, argv,
                                {
                                    {"BM_PresentWholeScreen", "BM_MemcpyScaledFrameBytes"},
                                    {"BM_PresentPointerMove", "BM_MemcpyTwoArrowBoxBytes"},
                                    {"BM_PresentPointerMove", "BM_PresentWholeScreen"},
                                });
}
