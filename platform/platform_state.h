// The values the platform services keep between calls, in one resettable place.
#pragma once

#include <cstdint>

#include "platform/music.h"
#include "platform/screen.h"

namespace vk {

struct PlatformState {
  Screen screen;
  TextState text;
  MusicSettings music;
  std::uint32_t randomState = 0x50000;
};

PlatformState& Platform();

}  // namespace vk
