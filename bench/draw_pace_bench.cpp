// Wall time of a game's draw on the real backend and clock, next to twenty ball intervals slept.
//
// A draw runs from the start of StartGame to the call that plays its tune, on the SDL
// backend (on SDL's dummy drivers unless SDL_VIDEODRIVER says otherwise), with the real
// clock. Its yardstick is the least a draw can take: twenty waits of 0.12 s, each slept to
// its deadline on the steady clock. The draw must last 2.40 to 2.50 s, that is at most
// 1.042 times the yardstick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "bench/bench_ratios.h"
#include "game/draw.h"
#include "platform/backend.h"
#include "platform/display/display.h"
#include "platform/sdl/sdl_backend.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// Passes every call to the SDL backend, noting when the tune begins. The tune is played
// in the background: its length is not part of the draw.
class TuneTimingBackend final : public vk::Backend {
 public:
  explicit TuneTimingBackend(vk::SdlBackend& real) : real_(real) {}

  void Pump(const vk::Screen& screen) override { real_.Pump(screen); }
  double SecondsSinceMidnight() override { return real_.SecondsSinceMidnight(); }
  std::string NextKey() override { return real_.NextKey(); }
  bool PointerPresent() override { return real_.PointerPresent(); }
  void SetPointerVisible(bool visible) override { real_.SetPointerVisible(visible); }
  vk::PointerSample SamplePointer() override { return real_.SamplePointer(); }
  void ConfinePointer(int xMin, int yMin, int xMax, int yMax) override {
    real_.ConfinePointer(xMin, yMin, xMax, yMax);
  }
  void PlayTones(std::string_view music, const std::vector<vk::Tone>& tones, bool) override {
    tuneStarted = SteadyClock::now();
    real_.PlayTones(music, tones, false);
  }
  void Beep() override { real_.Beep(); }
  void TextScreenLine(std::string_view line) override { real_.TextScreenLine(line); }

  SteadyClock::time_point tuneStarted;

 private:
  vk::SdlBackend& real_;
};

void MakeImage(int colour, vk::ImageStore& store, std::size_t element, int width, int height) {
  vk::DrawShape(0, 0, width - 1, height - 1, colour, vk::ShapeKind::FilledBox);
  vk::GetImage(0, 0, width - 1, height - 1, store, element);
}

// A game screen of solid pictures with ten picks, as a player leaves it before a game.
void SetUpBoard() {
  vk::ResetPlatformState();
  vk::ResetProgramState();
  vk::SetGraphicsMode();
  for (int image = 0; image < vk::CellImageCount; ++image)
    MakeImage(1 + image % 8, vk::pictures.cellImageStore, vk::CellImageElement(image), 40, 39);
  for (int d = 0; d <= 9; ++d) MakeImage(d + 1, vk::pictures.digitImages, vk::DigitImageElement(d), 16, 32);
  MakeImage(9, vk::pictures.messageImage1, 0, 272, 32);
  MakeImage(10, vk::pictures.messageImage2, 0, 272, 32);
  vk::ClearScreen();
  for (int n = 1; n <= 80; ++n) {
    const vk::layout::Rect cell = vk::layout::ClickCell(n);
    vk::board[n].x = static_cast<std::int16_t>(cell.x1);
    vk::board[n].y = static_cast<std::int16_t>(cell.y1);
  }
  for (const int n : {3, 14, 25, 36, 47, 58, 69, 70, 1, 80}) vk::board[n].picked = 1;
  vk::game.picks = 10;
  vk::game.credits = 999;  // the pay table is all 0: no win, and no purchase for a long while
  vk::game.bet = 1;
  vk::game.boardClean = 1;
  vk::game.pickMode = vk::PickMode::Picking;
}

std::optional<vk::SdlBackend> sdl;

void BM_DrawWithRealClock(benchmark::State& state) {
  if (!sdl) sdl.emplace();
  TuneTimingBackend backend(*sdl);
  vk::InstallBackend(backend);
  SetUpBoard();
  for (auto _ : state) {
    const auto start = SteadyClock::now();
    vk::StartGame();
    state.SetIterationTime(std::chrono::duration<double>(backend.tuneStarted - start).count());
  }
}
BENCHMARK(BM_DrawWithRealClock)
    ->Iterations(1)
    ->Repetitions(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SleepTwentyBallIntervals(benchmark::State& state) {
  for (auto _ : state) {
    auto deadline = SteadyClock::now();
    for (int ball = 1; ball <= 20; ++ball) {
      deadline += std::chrono::milliseconds(120);
      std::this_thread::sleep_until(deadline);
    }
  }
}
BENCHMARK(BM_SleepTwentyBallIntervals)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int status =
      vkbench::RunAndCompare(argc, argv,
                             {
                                 {"BM_DrawWithRealClock", "BM_SleepTwentyBallIntervals", 2.50 / 2.40},
                             });
  sdl.reset();
  return status;
}
