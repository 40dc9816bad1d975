// The band that shows why the program stopped, drawn over its last picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/sdl/frame_conversion.h"

namespace vk {

// The band of a message of one line; a longer message makes it taller by a row a line,
// centred on the screen all the same.
constexpr int StopBannerTop = 200;
constexpr int StopBannerHeight = 80;
constexpr int StopMessageTop = StopBannerTop + 16;
constexpr int StopHintTop = StopBannerTop + 48;
constexpr int StopMessageColumns = 78;
// The most lines a message takes; the band then nearly fills the screen.
constexpr int StopMessageLines = 22;
constexpr std::uint32_t StopBannerArgb = ArgbPixel(128, 0, 0);
constexpr std::uint32_t StopTextArgb = ArgbPixel(255, 255, 255);
constexpr std::string_view StopHint = "Press any key to close";

// Called once when the program has stopped: draws a dark red band across the frame
// with the message's first line, wrapped onto as many lines as it needs, and the hint
// below it, each line centred in white; on a band of rows, what falls on them.
void DrawStopBanner(ArgbFrame frame, std::string_view message);

// The left edge of a line of text centred on the screen.
int CentredTextLeft(std::string_view text);

}  // namespace vk
