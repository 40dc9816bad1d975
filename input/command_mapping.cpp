// Turning a click position or a key into a command: the switch column, the board, the key table.
#include "input/command_mapping.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/keys/key_codes.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

using namespace std::string_view_literals;

// A switch answers strictly between its band's low and high y; the bands are 40 pixels
// at a pitch of 60, and the gaps between them belong to no switch.
struct SwitchCommand {
  layout::SwitchBand band;
  std::int16_t command;
};

constexpr std::array<SwitchCommand, 6> SwitchCommands{{
    {layout::PayTableBand, PayTableCommand},
    {layout::StatisticsBand, StatisticsCommand},
    {layout::CashOutBand, CashOutCommand},
    {layout::BetBand, ChangeBetCommand},
    {layout::EraseBand, EraseCommand},
    {layout::StartBand, StartCommand},
}};

struct KeyEntry {
  std::string_view keyString;
  std::int16_t command;
};

constexpr std::array<KeyEntry, 7> KeyTable{{
    {" "sv, StartCommand},
    {"+"sv, ChangeBetCommand},
    {"-"sv, ChangeBetCommand},
    {keys::Escape, StatisticsCommand},
    {keys::End, CashOutCommand},
    {keys::Insert, PayTableCommand},
    {keys::Delete, EraseCommand},
}};

bool InSwitchColumn(int x) {
  return x > layout::SwitchColumnLow && x < layout::SwitchColumnHigh;
}

// The switch whose band holds y, or no command.
std::int16_t SwitchAt(int y) {
  for (const SwitchCommand& entry : SwitchCommands) {
    if (y > entry.band.low && y < entry.band.high) return entry.command;
  }
  return NoCommand;
}

// The y from which the rows of the block that holds (x, y) are
// counted: 40 for rows 0 to 3, and 60 for rows 4 to 7, which lie below the 20-pixel band
// that separates the two blocks; nothing when the position is on neither block.
std::optional<int> BlockOrigin(int x, int y) {
  if (layout::UpperClickBlock.Contains(x, y)) return layout::UpperRowOrigin;
  if (layout::LowerClickBlock.Contains(x, y)) return layout::LowerRowOrigin;
  return std::nullopt;
}

}  // namespace

// After a poll has reported a click: sets `command` when the click
// position lies on a switch or a board number and leaves it as it was otherwise.
void PointerToCommand() {
  const int x = mouse.pointerX;
  const int y = mouse.pointerY;
  if (InSwitchColumn(x) && SwitchAt(y) != NoCommand) frame.command = SwitchAt(y);
  if (frame.command != NoCommand) return;
  const std::optional<int> origin = BlockOrigin(x, y);
  if (!origin) return;
  const int dx = x - layout::BoardLeft;
  const int dy = y - *origin;
  frame.command = static_cast<std::int16_t>((dy / layout::CellPitch) * 10 + dx / layout::CellPitch + 1);
}

// With an upper-cased key: sets `command` to the key's code, or to 0
// for a key that has none. Keys match whole, so an extended key is never taken for a
// one-character key.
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
