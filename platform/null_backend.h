// The null backend: every call does nothing. The data-file builder draws on it with the
// display services, having no window to show; tests derive their own backends from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace vk {

// No clock (always midnight), no keys, no pointer, no sound, no text-screen log; the
// screen is kept by the platform services and never shown. A backend built on it
// overrides only the calls it needs.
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

}  // namespace vk
