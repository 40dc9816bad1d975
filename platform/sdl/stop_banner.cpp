// Drawing of the stop message band with the program's own character set.
#include "platform/sdl/stop_banner.h"

#include "platform/font.h"
#include "platform/screen.h"

namespace vk {

namespace {

void DrawGlyph(ArgbFrame frame, int left, int top, unsigned char c) {
  const Glyph& glyph = GlyphFor(c);
  for (int row = 0; row < GlyphHeight; ++row) {
    std::uint32_t* line = frame.Row(top + row);
    // Bit 7 is the leftmost pixel, so column 3 tests 0x10. Clear bits leave the frame as it was,
    // and nothing is clipped here: callers must keep the glyph inside the frame.
    for (int column = 0; column < GlyphWidth; ++column)
      if ((glyph[row] << column) & 0x80) line[left + column] = StopTextArgb;
  }
}

void DrawCentredLine(ArgbFrame frame, int top, std::string_view text) {
  int left = CentredTextLeft(text);
  for (char c : text) {
    DrawGlyph(frame, left, top, static_cast<unsigned char>(c));
    left += GlyphWidth;
  }
}

}  // namespace

int CentredTextLeft(std::string_view text) {
  // The cast keeps the sum signed, so text wider than the screen gives a negative edge rather than
  // a huge one.
  return (ScreenWidth - static_cast<int>(text.size()) * GlyphWidth) / 2;
}

void DrawStopBanner(ArgbFrame frame, std::string_view message) {
  for (int y = StopBannerTop; y < StopBannerTop + StopBannerHeight; ++y) {
    std::uint32_t* line = frame.Row(y);
    for (int x = 0; x < ScreenWidth; ++x) line[x] = StopBannerArgb;
  }
  // Without a newline find gives npos, and substr then takes the whole message.
  const std::string_view firstLine = message.substr(0, message.find('\n'));
  DrawCentredLine(frame, StopMessageTop, firstLine.substr(0, StopMessageColumns));
  DrawCentredLine(frame, StopHintTop, StopHint);
}

}  // namespace vk
