// A backend that does nothing, for running the display services without a window.
#pragma once

#include "platform/backend.h"

namespace vk::assets {

// The builder only draws and reads the screen: no clock, keys, pointer or sound.
class QuietBackend : public Backend {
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

}  // namespace vk::assets
