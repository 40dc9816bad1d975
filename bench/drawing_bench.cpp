// Cost of the drawing services and the frame conversion, each next to memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "bench/bench_ratios.h"
#include "platform/display/display.h"
#include "platform/platform_state.h"
#include "platform/screen.h"
#include "platform/sdl/frame_conversion.h"

namespace {

constexpr int CellSide = 39;  // a board cell of the game screen
constexpr int StripWidth = 64, StripCount = vk::ScreenWidth / StripWidth;

// The first page boundary at or after `at`.
std::uint8_t* AtPage(std::uint8_t* at) {
  constexpr std::uintptr_t Page = 4096;
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  return at + ((Page - address % Page) % Page);
}

void FillPattern(vk::Screen& screen) {
  for (int i = 0; i < vk::ScreenWidth * vk::ScreenHeight; ++i)
    screen.pixels[i] = static_cast<std::uint8_t>((i * 7 + i / vk::ScreenWidth) % 16);
  screen.graphicsMode = true;
}

// The copy's target lies one cache line off the page alignment of its source: with both
// page-aligned, the string-move copy of some processors runs over ten times slower at some
// sizes (307200 bytes: 135 µs instead of 9 µs here), which would make a poor yardstick.
// The source starts on a page, not wherever the allocator puts it: the library's copy of
// the cell's bytes takes half as long again from a source on a 16-byte boundary as from
// one on a 64-byte boundary, which gave the yardstick two speeds from one run to the
// next. On the boundaries the copy is at its fastest, the stricter yardstick.
void Memcpy(benchmark::State& state, std::size_t bytes) {
  constexpr std::size_t Page = 4096, Offset = 64;
  std::vector<std::uint8_t> arena(2 * (bytes + Page) + Offset);
  std::uint8_t* from = AtPage(arena.data());
  std::uint8_t* to = AtPage(from + bytes) + Offset;
  std::memset(from, 0x5A, bytes);
  // Through the library's copy, as a size the compiler cannot see: with a known size and
  // alignment it inlines a string move instead, slower at this size.
  benchmark::DoNotOptimize(bytes);
  for (auto _ : state) {
    std::memcpy(to, from, bytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
  }
}
void BM_MemcpyCellBytes(benchmark::State& state) {
  Memcpy(state, CellSide * CellSide);
}
void BM_MemcpyScreenBytes(benchmark::State& state) {
  Memcpy(state, vk::ScreenWidth * vk::ScreenHeight);
}
void BM_MemcpyFrameBytes(benchmark::State& state) {
  Memcpy(state, vk::ScreenWidth * vk::ScreenHeight * 4);
}
BENCHMARK(BM_MemcpyCellBytes);
BENCHMARK(BM_MemcpyScreenBytes);
BENCHMARK(BM_MemcpyFrameBytes);

void BM_ConvertFrame(benchmark::State& state) {
  vk::Screen screen;
  FillPattern(screen);
  std::vector<std::uint32_t> argb(vk::ScreenWidth * vk::ScreenHeight);
  for (auto _ : state) {
    vk::ConvertFrame(screen, {argb.data(), vk::ScreenWidth});
    benchmark::DoNotOptimize(argb.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ConvertFrame);

vk::ImageStore CellBlock() {
  FillPattern(vk::Platform().screen);
  vk::ImageStore store(vk::ImageBlockWords(CellSide, CellSide));
  vk::GetImage(3, 5, 3 + CellSide - 1, 5 + CellSide - 1, store, 0);
  return store;
}

// Where the game puts its cells: the image corners of a board row's ten columns. A put's
// cost depends on where its rows fall in the cache lines, so each iteration puts the cell
// at the next of the ten, and a figure is the mean over the board's own positions.
constexpr int BoardColumns[] = {9, 49, 89, 129, 169, 209, 249, 289, 329, 369};
constexpr int BoardRowTop = 41;

void PutAcrossTheBoard(benchmark::State& state, vk::PutAction action) {
  const vk::ImageStore store = CellBlock();
  std::size_t column = 0;
  for (auto _ : state) {
    vk::PutImage(BoardColumns[column], BoardRowTop, store, 0, action);
    column = column == std::size(BoardColumns) - 1 ? 0 : column + 1;
    benchmark::ClobberMemory();
  }
}

void BM_PutCell(benchmark::State& state) {
  PutAcrossTheBoard(state, vk::PutAction::Replace);
}
BENCHMARK(BM_PutCell);

void BM_PutCellOr(benchmark::State& state) {
  PutAcrossTheBoard(state, vk::PutAction::Or);
}
BENCHMARK(BM_PutCellOr);

void BM_GetCell(benchmark::State& state) {
  vk::ImageStore store = CellBlock();
  for (auto _ : state) {
    vk::GetImage(101, 57, 101 + CellSide - 1, 57 + CellSide - 1, store, 0);
    benchmark::DoNotOptimize(store.Words().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GetCell);

// The whole screen into ten strips of 64 x 480 and back, as the overlay screens keep it.
std::vector<vk::ImageStore> Strips() {
  // NOLINTNEXTLINE(modernize-return-braced-init-list): braces read as a list of strips
  return std::vector<vk::ImageStore>(StripCount, vk::ImageStore(vk::ImageBlockWords(StripWidth, 480)));
}

void BM_SaveScreen(benchmark::State& state) {
  FillPattern(vk::Platform().screen);
  auto strips = Strips();
  for (auto _ : state) {
    for (int i = 0; i < StripCount; ++i) vk::GetImage(64 * i, 0, 64 * i + 63, 479, strips[i], 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SaveScreen);

void BM_RestoreScreen(benchmark::State& state) {
  FillPattern(vk::Platform().screen);
  auto strips = Strips();
  for (int i = 0; i < StripCount; ++i) vk::GetImage(64 * i, 0, 64 * i + 63, 479, strips[i], 0);
  for (auto _ : state) {
    for (int i = 0; i < StripCount; ++i) vk::PutImage(64 * i, 0, strips[i], 0, vk::PutAction::Replace);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RestoreScreen);

void BM_FillWholeScreen(benchmark::State& state) {
  FillPattern(vk::Platform().screen);
  for (auto _ : state) {
    vk::DrawShape(0, 0, 639, 479, 9, vk::ShapeKind::FilledBox);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillWholeScreen);

// The box the game fills most: a ball's slot in the bar under the board, 15 x 48 pixels,
// filled once for every ball drawn. Beside it the same rows copied, one library copy a
// row, from a buffer of the slot's own: what a row copy costs.
constexpr int SlotLeft = 157, SlotTop = 392, SlotWidth = 15, SlotHeight = 48;

void BM_FillBallSlot(benchmark::State& state) {
  FillPattern(vk::Platform().screen);
  int colour = 2;
  for (auto _ : state) {
    vk::DrawShape(SlotLeft, SlotTop, SlotLeft + SlotWidth - 1, SlotTop + SlotHeight - 1, colour,
                  vk::ShapeKind::FilledBox);
    colour ^= 6;  // green and red, as hits and misses
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillBallSlot);

void BM_CopyBallSlotRows(benchmark::State& state) {
  FillPattern(vk::Platform().screen);
  std::vector<std::uint8_t> rows(SlotWidth * SlotHeight, 2);
  std::size_t width = SlotWidth;
  benchmark::DoNotOptimize(width);  // a size the compiler cannot see, as a row copy's
  for (auto _ : state) {
    std::uint8_t* line = vk::Platform().screen.pixels.data() + SlotTop * vk::ScreenWidth + SlotLeft;
    for (int r = 0; r < SlotHeight; ++r, line += vk::ScreenWidth) std::memcpy(line, &rows[r * width], width);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyBallSlotRows);

// The outline of a whole-screen box: two long rows and two long columns.
void BM_ScreenBoxOutline(benchmark::State& state) {
  FillPattern(vk::Platform().screen);
  for (auto _ : state) {
    vk::DrawShape(0, 0, 639, 479, 9, vk::ShapeKind::Box);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScreenBoxOutline);

// A full text row of 80 characters: 80 glyph cells of 8 x 16 pixels.
void BM_WriteTextRow(benchmark::State& state) {
  FillPattern(vk::Platform().screen);
  const std::string row(80, 'W');
  for (auto _ : state) {
    vk::LocateText(10, 1);
    vk::WriteText(row);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WriteTextRow);

}  // namespace

int main(int argc, char** argv) {
  return vkbench::RunAndCompare(argc, argv,
                                {
                                    {"BM_ConvertFrame", "BM_MemcpyFrameBytes", 1.5},
                                    {"BM_PutCell", "BM_MemcpyCellBytes", 3},
                                    {"BM_PutCellOr", "BM_MemcpyCellBytes"},
                                    {"BM_GetCell", "BM_MemcpyCellBytes"},
                                    {"BM_SaveScreen", "BM_ConvertFrame", 2},
                                    {"BM_RestoreScreen", "BM_ConvertFrame", 2},
                                    {"BM_SaveScreen", "BM_MemcpyScreenBytes"},
                                    {"BM_RestoreScreen", "BM_MemcpyScreenBytes"},
                                    {"BM_FillWholeScreen", "BM_MemcpyScreenBytes"},
                                    {"BM_FillBallSlot", "BM_CopyBallSlotRows", 1.25},
                                    {"BM_WriteTextRow", "BM_MemcpyScreenBytes"},
                                });
}
