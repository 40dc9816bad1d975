// Turning a click position or a key into a command: the switch column, the board, the key table.
#include "input/command_mapping.h"

#include <array>
#include <cstdint>
#include <optional>

#include "frame/program_state.h"

namespace vk {

namespace {

using namespace std::string_view_literals;

// A switch answers strictly between its low and high y; the bands are 40 pixels at a
// pitch of 60, and the gaps between them belong to no switch.
struct SwitchBand {
  int low;
  int high;
  std::int16_t command;
};

constexpr std::array<SwitchBand, 6> SwitchBands{{
    {36, 77, PayTableCommand},
    {96, 137, StatisticsCommand},
    {156, 197, CashOutCommand},
    {216, 257, ChangeBetCommand},
    {276, 317, EraseCommand},
    {336, 377, StartCommand},
}};

constexpr int CellSize = 40;
constexpr int BoardLeft = 8;
// Rows are counted from these y values: 40 for rows 0 to 3, and 60 for rows 4 to 7, which
// lie below the 20-pixel band that separates the two blocks.
constexpr int UpperBlockOrigin = 40;
constexpr int LowerBlockOrigin = 60;

struct KeyEntry {
  std::string_view keyString;
  std::int16_t command;
};

// Extended keys are character 0 followed by the scan code's character: End "O", Ins "R", Del "S".
constexpr std::array<KeyEntry, 7> KeyTable{{
    {" "sv, StartCommand},
    {"+"sv, ChangeBetCommand},
    {"-"sv, ChangeBetCommand},
    {"\x1b"sv, StatisticsCommand},
    {"\0O"sv, CashOutCommand},
    {"\0R"sv, PayTableCommand},
    {"\0S"sv, EraseCommand},
}};

bool InSwitchColumn(int x) {
  return x > 484 && x < 548;
}

// Called by PointerToCommand: the switch whose band holds y, or no command.
std::int16_t SwitchAt(int y) {
  for (const SwitchBand& band : SwitchBands) {
    if (y > band.low && y < band.high) return band.command;
  }
  return NoCommand;
}

// Called by PointerToCommand: the y from which the rows of the block that holds (x, y) are
// counted, or nothing when the position is on neither block.
std::optional<int> BlockOrigin(int x, int y) {
  if (!(x > 7 && x < 408)) return std::nullopt;
  if (y > 39 && y < 200) return UpperBlockOrigin;
  if (y > 219 && y < 380) return LowerBlockOrigin;
  return std::nullopt;
}

}  // namespace

// Called by the main loop after a poll reported a click; sets `command` when the click
// position lies on a switch or a board number and leaves it as it was otherwise.
void PointerToCommand() {
  const int x = mouse.pointerX;
  const int y = mouse.pointerY;
  if (InSwitchColumn(x) && SwitchAt(y) != NoCommand) frame.command = SwitchAt(y);
  if (frame.command != NoCommand) return;
  const std::optional<int> origin = BlockOrigin(x, y);
  if (!origin) return;
  const int dx = x - BoardLeft;
  const int dy = y - *origin;
  frame.command = static_cast<std::int16_t>((dy / CellSize) * 10 + dx / CellSize + 1);
}

// Called by the main loop with the upper-cased key; sets `command` to the key's code, or to 0
// for a key that has none. Keys match whole, so "\0O" is never taken for a one-character key.
void KeyToCommand(std::string_view keyString) {
  frame.command = NoCommand;
  for (const KeyEntry& entry : KeyTable) {
    if (keyString == entry.keyString) {
      frame.command = entry.command;
      return;
    }
  }
}

}  // namespace vk
