// Drawing of the stop message band with the program's own character set.
#include "platform/sdl/stop_banner.h"

#include <algorithm>
#include <vector>

#include "platform/display/font.h"
#include "platform/screen.h"

namespace vk {

namespace {

void DrawGlyph(ArgbFrame frame, int left, int top, unsigned char c) {
  const Glyph& glyph = GlyphFor(c);
  for (int row = 0; row < GlyphHeight; ++row) {
    if (!frame.Holds(top + row)) continue;
    std::uint32_t* line = frame.Row(top + row);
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

// How much of `text` (which starts with no blank) goes on one line: all of it when it
// fits; else up to its last blank that fits; else, for a word longer than a line, up to
// and with its last slash that fits; else a full line.
std::size_t LineLength(std::string_view text) {
  const auto columns = static_cast<std::size_t>(StopMessageColumns);
  if (text.size() <= columns) return text.size();
  const std::size_t blank = text.find_last_of(' ', columns);
  if (blank != std::string_view::npos && blank > 0) return blank;
  const std::size_t slash = text.find_last_of('/', columns - 1);
  if (slash != std::string_view::npos && slash > 0) return slash + 1;
  return columns;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The lines a message is shown on: its first line, broken at blanks into lines of at
// most StopMessageColumns characters; a word longer than that (a path) is broken after
// its last slash that fits, or where the line is full. At most StopMessageLines lines.
std::vector<std::string_view> StopMessageLinesOf(std::string_view message) {
  std::string_view rest = WithoutLeadingBlanks(message.substr(0, message.find('\n')));
  std::vector<std::string_view> lines;
  while (!rest.empty() && static_cast<int>(lines.size()) < StopMessageLines) {
    const std::size_t length = LineLength(rest);
    std::string_view line = rest.substr(0, length);
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    lines.push_back(line);
    rest = WithoutLeadingBlanks(rest.substr(length));
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

int CentredTextLeft(std::string_view text) {
  // The cast keeps the sum signed, so text wider than the screen gives a negative edge rather than
  // a huge one.
  return (ScreenWidth - static_cast<int>(text.size()) * GlyphWidth) / 2;
}

void DrawStopBanner(ArgbFrame frame, std::string_view message) {
  const std::vector<std::string_view> lines = StopMessageLinesOf(message);
  const int extraRows = (static_cast<int>(lines.size()) - 1) * GlyphHeight;
  const int height = StopBannerHeight + extraRows;
  const int top = StopBannerTop - extraRows / 2;
  for (int y = std::max(top, frame.top); y < std::min(top + height, frame.bottom); ++y) {
    std::uint32_t* line = frame.Row(y);
    std::fill(line, line + ScreenWidth, StopBannerArgb);
  }
  int lineTop = top + (StopMessageTop - StopBannerTop);
  for (const std::string_view line : lines) {
    DrawCentredLine(frame, lineTop, line);
    lineTop += GlyphHeight;
  }
  DrawCentredLine(frame, lineTop + GlyphHeight, StopHint);
}

}  // namespace vk
