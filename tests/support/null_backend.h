// A backend on which every call does nothing: for drawing with the display services
// without a window (the data-file builder) and as the base of the tests' own backends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace vk::test {

// No clock (always midnight), no keys, no pointer, no sound, no text-screen log. A test
// backend overrides only the calls its test watches.
class NullBackend : public Backend {
 public:
  void Pump(const Screen&) override {}
  double SecondsSinceMidnight() override { return 0.0; }
  std::string NextKey() override { return {}; }
  bool PointerPresent() override { return false; }
  void SetPointerVisible(bool) override {}
  PointerSample SamplePointer() override { return {}; }
  void ConfinePointer(int, int, int, int) override {}
  void PlayTones(std::string_view, const std::vector<Tone>&, bool) override {}
  void Beep() override {}
  void TextScreenLine(std::string_view) override {}
};

}  // namespace vk::test
