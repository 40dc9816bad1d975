// Cost of the work the SDL backend does per presented frame and per tune.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/screen.h"
#include "platform/sdl/frame_conversion.h"
#include "platform/sdl/pointer_arrow.h"
#include "platform/tone_synth.h"

namespace {

vk::Screen BusyScreen() {
  vk::Screen screen;
  for (int i = 0; i < vk::ScreenWidth * vk::ScreenHeight; ++i)
    screen.pixels[i] = static_cast<std::uint8_t>(i * 7 % 16);
  for (int i = 0; i < vk::ColourCount; ++i)
    screen.palette[i] = {static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(63 - i), 21};
  return screen;
}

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
