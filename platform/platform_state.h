// The values the platform services keep between calls, in one resettable place.
#pragma once

#include <cstdint>

#include "platform/music.h"
#include "platform/screen.h"

namespace vk {

// A quit request not yet raised, and how many QuitDeferrals hold it back (platform/quit.h).
struct QuitState {
  bool pending = false;
  int deferrals = 0;
};

struct PlatformState {
  Screen screen;
  TextState text;
  MusicSettings music;
  std::uint32_t randomState = 0x50000;
  QuitState quit;
};

PlatformState& Platform();

}  // namespace vk
