// Arguments for GetImage and PutImage on a screen of every colour: a get and a put
// succeed exactly when their rectangle lies on the screen and their block in its store,
// a get followed by a put leaves the screen unchanged, and a put changes nothing outside
// its rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/display/display.h"
#include "platform/platform_state.h"
#include "platform/stop.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/test_backend.h"

namespace {

using vk::Word;
using vk::fuzz::ByteReader;
using vk::fuzz::Require;

// Room for the whole screen as one block, and some beyond it.
constexpr std::int64_t LargestStore = 80000;
constexpr Word Sentinel = 0xA5C3;

// Mostly 16-bit coordinates; the value -32768 escapes to a full 32-bit one.
int Coordinate(ByteReader& input) {
  const auto value = static_cast<std::int16_t>(input.Word16());
  return value == INT16_MIN ? input.Int32() : value;
}

void PaintScreen(std::uint32_t seed) {
  vk::Screen& screen = vk::Platform().screen;
  for (auto& pixel : screen.pixels) {
    seed = seed * 1664525u + 1013904223u;
    pixel = static_cast<std::uint8_t>(seed >> 28);
  }
}

// Whether a block of this size starting at `element` fits a store of `words`, worked out
// in 64 bits so that no size can wrap.
bool FitsStore(std::int64_t words, std::int64_t element, std::int64_t width, std::int64_t height) {
  return element + 2 + 2 * height * ((width + 7) / 8) <= words;
}

bool OnScreen(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  return left >= 0 && top >= 0 && left + width <= vk::ScreenWidth && top + height <= vk::ScreenHeight;
}

// Runs a service and tells whether it went through; the only stop allowed is the
// refusal of its arguments.
template <typename Service>
bool Succeeds(Service service) {
  try {
    service();
    return true;
  } catch (const vk::ProgramStop& stop) {
    Require(stop.message == vk::IllegalFunctionCall, "an image service stopped with " + stop.message);
    return false;
  }
}

void GetThenPut(ByteReader& input) {
  const int x1 = Coordinate(input), y1 = Coordinate(input), x2 = Coordinate(input), y2 = Coordinate(input);
  const std::int64_t words = input.Int32() % LargestStore;
  const std::size_t element = input.Word16();
  vk::ImageStore store(
      std::vector<Word>(static_cast<std::size_t>(std::max<std::int64_t>(words, 0)), Sentinel));
  const auto before = vk::Platform().screen.pixels;
  const std::int64_t left = std::min<std::int64_t>(x1, x2), top = std::min<std::int64_t>(y1, y2);
  const std::int64_t width = std::llabs(std::int64_t{x2} - x1) + 1,
                     height = std::llabs(std::int64_t{y2} - y1) + 1;
  const bool fits = OnScreen(left, top, width, height) &&
                    FitsStore(std::ssize(store.Words()), static_cast<std::int64_t>(element), width, height);
  const bool got = Succeeds([&] { vk::GetImage(x1, y1, x2, y2, store, element); });
  Require(got == fits,
          got ? "a get accepted a rectangle off the screen or the store" : "a sound get refused");
  Require(vk::Platform().screen.pixels == before, "a get changed the screen");
  if (!got) {
    Require(std::all_of(store.begin(), store.end(), [](Word w) { return w == Sentinel; }),
            "a refused get wrote into its store");
    return;
  }
  const std::size_t blockWords = vk::ImageBlockWords(static_cast<int>(width), static_cast<int>(height));
  for (std::size_t i = 0; i < store.Size(); ++i) {
    if (i < element || i >= element + blockWords)
      Require(store[i] == Sentinel, "a get wrote outside its block");
  }
  const auto action = input.Byte() % 2 == 0 ? vk::PutAction::Replace : vk::PutAction::Or;
  Require(
      Succeeds([&] { vk::PutImage(static_cast<int>(left), static_cast<int>(top), store, element, action); }),
      "a put of a block just got was refused");
  Require(vk::Platform().screen.pixels == before, "a get followed by a put changed the screen");
}

// A block of any header and words, put anywhere.
void PutAnything(ByteReader& input) {
  std::vector<Word> words(input.Byte() % 64);
  for (Word& word : words) word = input.Word16();
  const bool wide = input.Byte() % 2 == 1;
  // Often a store just the size its header asks for, or a little more.
  if (words.size() >= 2 && wide && vk::ImageBlockWords(words[0], words[1]) <= LargestStore)
    words.resize(vk::ImageBlockWords(words[0], words[1]) + input.Byte() % 4, 0x5A5A);
  const vk::ImageStore images(words);
  const std::size_t element = input.Byte() % 8;
  const int x = Coordinate(input), y = Coordinate(input);
  const auto action = input.Byte() % 2 == 0 ? vk::PutAction::Replace : vk::PutAction::Or;
  const auto before = vk::Platform().screen.pixels;
  const bool put = Succeeds([&] { vk::PutImage(x, y, images, element, action); });
  const bool header = element + 2 <= words.size();
  const std::int64_t width = header ? words[element] : 0, height = header ? words[element + 1] : 0;
  const bool empty = header && (width == 0 || height == 0);
  const bool fits =
      empty || (header && FitsStore(std::ssize(words), static_cast<std::int64_t>(element), width, height) &&
                OnScreen(x, y, width, height));
  Require(put == fits, put ? "a put accepted a block off the screen or its store" : "a sound put refused");
  const auto& after = vk::Platform().screen.pixels;
  for (int py = 0; py < vk::ScreenHeight; ++py) {
    for (int px = 0; px < vk::ScreenWidth; ++px) {
      const bool inside = put && !empty && px >= x && px < x + width && py >= y && py < y + height;
      const auto i = static_cast<std::size_t>(py * vk::ScreenWidth + px);
      if (!inside) Require(after[i] == before[i], "a put changed a pixel outside its rectangle");
      if (inside && action == vk::PutAction::Or)
        Require((after[i] & before[i]) == before[i], "an Or put cleared bits");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vk::test::TestBackend backend;
  const vk::test::InstalledBackend installed(backend);
  vk::SetGraphicsMode();
  ByteReader input(data, size);
  PaintScreen(static_cast<std::uint32_t>(input.Int32()));
  for (int operations = 0; !input.Empty() && operations < 8; ++operations) {
    if (input.Byte() % 2 == 0) {
      GetThenPut(input);
    } else {
      PutAnything(input);
    }
  }
  return 0;
}
