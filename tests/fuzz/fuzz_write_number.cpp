// Numbers and pictures for WriteNumber: every number is written in the picture's width, or
// whole behind "%", and reads back as the number rounded to the picture's decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/display/display.h"
#include "platform/display/number_format.h"
#include "platform/platform_state.h"
#include "platform/stop.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/test_backend.h"

namespace {

using vk::fuzz::Fail;
using vk::fuzz::Require;

// Longer pictures than any the game writes, but short enough that the places after the
// point keep every double's rounded digits within reach.
constexpr std::size_t LongestPicture = 24;

struct Places {
  int before = 0;
  int after = 0;
};

Places CountPlaces(std::string_view picture) {
  Places places;
  bool afterPoint = false;
  for (const char c : picture) {
    if (c == '.') afterPoint = true;
    if (c == '#') ++(afterPoint ? places.after : places.before);
  }
  return places;
}

// The number as the program gives it: a 16-bit or 32-bit integer, or a single or double real.
double NumberOf(vk::fuzz::ByteReader& input) {
  switch (input.Byte() % 4) {
    case 0:
      return static_cast<std::int16_t>(input.Word16());
    case 1:
      return input.Int32();
    case 2: {
      const auto bits = static_cast<std::uint32_t>(input.Int32());
      float value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
    default: {
      std::uint64_t bits = static_cast<std::uint32_t>(input.Int32());
      bits |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(input.Int32())) << 32;
      double value;
      std::memcpy(&value, &bits, sizeof value);
      return value;
    }
  }
}

void CheckWritten(const std::string& written, std::string_view picture, double value) {
  if (!std::isfinite(value)) {
    Require(written == (std::isnan(value) ? "%NAN"
                        : value < 0       ? "%-INF"
                                          : "%INF"),
            "a non-number as " + written);
    return;
  }
  const Places places = CountPlaces(picture);
  const bool overflow = !written.empty() && written[0] == '%';
  const auto width = static_cast<std::size_t>(places.before + (places.after > 0 ? places.after + 1 : 0));
  if (!overflow) Require(written.size() == width, "\"" + written + "\" not as wide as its picture");
  if (overflow) Require(written.size() > width, "\"" + written + "\" marked as too wide when it fits");
  const std::string number = written.substr(written.find_first_not_of(overflow ? "%" : " "));
  Require(number.find(' ') == std::string::npos, "a blank inside \"" + written + "\"");
  const auto point = number.find('.');
  Require(places.after == 0
              ? point == std::string::npos
              : point != std::string::npos && number.size() - point - 1 == std::size_t(places.after),
          "\"" + written + "\" without its decimals");
  char* end = nullptr;
  const long double read = std::strtold(number.c_str(), &end);
  Require(end == number.c_str() + number.size(), "\"" + written + "\" is not a number");
  const long double step = std::pow(10.0L, -places.after);
  const long double error = std::fabs(read - static_cast<long double>(value));
  Require(error <= step / 2 * (1 + 1e-9L) + std::fabs(static_cast<long double>(value)) * 1e-15L,
          "\"" + written + "\" is not the number rounded to its decimals");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vk::test::TestBackend backend;
  const vk::test::InstalledBackend installed(backend);
  vk::fuzz::ByteReader input(data, size);
  const std::string picture = input.Bytes(input.Byte() % (LongestPicture + 1));
  const double value = NumberOf(input);
  const std::string written = vk::FormatNumber(picture, value);
  CheckWritten(written, picture, value);
  // Written at the cursor the next bytes choose, also where the text must go on to the next row.
  vk::SetGraphicsMode();
  try {
    vk::LocateText(1 + input.Byte() % vk::TextRows, 1 + input.Byte() % vk::TextColumns);
    vk::WriteNumber(picture, value, input.Byte() % 2 == 1);
  } catch (const vk::ProgramStop& stop) {
    Fail("writing a number stopped with " + stop.message);
  }
  const vk::TextState& text = vk::Platform().text;
  Require(text.row >= 1 && text.row <= vk::TextRows && text.column >= 1 && text.column <= vk::TextColumns + 1,
          "text cursor off the grid");
  return 0;
}
