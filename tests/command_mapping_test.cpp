// Tests of the command mapping: click positions at the edges of every region, and the key table.
#include "input/command_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {
namespace {

using namespace std::string_literals;

class CommandMappingTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramState(); }

  // The command a click at (x, y) gives, as the main loop asks for it: no command before.
  static int CommandAt(int x, int y) {
    frame.command = NoCommand;
    mouse.pointerX = static_cast<std::int16_t>(x);
    mouse.pointerY = static_cast<std::int16_t>(y);
    PointerToCommand();
    return frame.command;
  }
};

struct PointerCase {
  int x;
  int y;
  int command;
};

const std::vector<PointerCase> PointerCases = {
    // The switch column is 485 to 547: 484 and 548 are the pointer range's own edges.
    {484, 50, 0},
    {485, 50, 81},
    {547, 50, 81},
    {548, 50, 0},
    // Each band's first and last pixel, and the pixels just outside it.
    {500, 36, 0},
    {500, 37, 81},
    {500, 40, 81},
    {500, 76, 81},
    {500, 77, 0},
    {500, 96, 0},
    {500, 97, 82},
    {500, 136, 82},
    {500, 137, 0},
    {500, 156, 0},
    {500, 157, 83},
    {500, 196, 83},
    {500, 197, 0},
    {500, 216, 0},
    {500, 217, 84},
    {500, 256, 84},
    {500, 257, 0},
    {500, 276, 0},
    {500, 277, 85},
    {500, 316, 85},
    {500, 317, 0},
    {500, 336, 0},
    {500, 337, 86},
    {500, 376, 86},
    {500, 377, 0},
    {500, 379, 0},
    // The corners of both blocks, and one pixel past each.
    {8, 40, 1},
    {7, 40, 0},
    {8, 39, 0},
    {407, 40, 10},
    {408, 40, 0},
    {8, 199, 31},
    {407, 199, 40},
    {407, 200, 0},
    {8, 220, 41},
    {8, 219, 0},
    {407, 220, 50},
    {8, 379, 71},
    {407, 379, 80},
    {407, 380, 0},
    // Inside a cell and across a cell border; in the lower block a row counted from y 40
    // instead of 60 would give the wrong number here.
    {47, 79, 1},
    {48, 80, 12},
    {47, 259, 41},
    {48, 260, 52},
    {247, 299, 56},
    // The band between the blocks, and the space between the board and the switches.
    {8, 200, 0},
    {200, 210, 0},
    {407, 219, 0},
    {450, 100, 0},
    {450, 50, 0},
};

TEST_F(CommandMappingTest, PointerToCommandAtTheEdgesOfEveryRegion) {
  for (const PointerCase& pointerCase : PointerCases) {
    SCOPED_TRACE(::testing::Message() << "(" << pointerCase.x << ", " << pointerCase.y << ")");
    EXPECT_EQ(CommandAt(pointerCase.x, pointerCase.y), pointerCase.command);
  }
}

// The mapping turns a position into a number; the layout turns a number into its click
// cell: the two must agree on both corners of all 80 cells.
TEST_F(CommandMappingTest, EveryBoardCellGivesItsNumber) {
  for (int n = 1; n <= 80; ++n) {
    const layout::Rect cell = layout::ClickCell(n);
    for (const auto& [x, y] : {std::pair{cell.x1, cell.y1}, std::pair{cell.x2, cell.y2}}) {
      SCOPED_TRACE(::testing::Message() << "number " << n << " at (" << x << ", " << y << ")");
      EXPECT_EQ(CommandAt(x, y), n);
    }
  }
}

struct KeyCase {
  std::string name;
  std::string keyString;
  int command;
};

const std::vector<KeyCase> KeyCases = {
    {"space", " ", 86},
    {"plus", "+", 84},
    {"minus", "-", 84},
    {"Esc", "\x1b", 82},
    {"End", "\0O"s, 83},
    {"Ins", "\0R"s, 81},
    {"Del", "\0S"s, 85},
    {"a letter", "A", 0},
    {"Enter", "\r", 0},
    {"no key", "", 0},
    {"Up", "\0H"s, 0},
    // The scan-code character without the character 0 before it.
    {"O without character 0", "O", 0},
    // Whole-string matching: a prefix test would take these for space, plus and Esc.
    {"space followed by more", "  ", 0},
    {"plus followed by more", "+X", 0},
    {"Esc followed by more", "\x1b\x1b", 0},
    // A lone character 0 is the first half of every extended key and matches none.
    {"character 0 alone", "\0"s, 0},
    // Not upper-cased: the caller upper-cases, the mapping does not.
    {"lower-case scan code", "\0o"s, 0},
};

TEST_F(CommandMappingTest, KeyToCommandMatchesWholeKeys) {
  for (const KeyCase& keyCase : KeyCases) {
    SCOPED_TRACE(keyCase.name);
    frame.command = 99;  // a key without a command must set 0, not leave what was there
    KeyToCommand(keyCase.keyString);
    EXPECT_EQ(frame.command, keyCase.command);
  }
}

TEST_F(CommandMappingTest, UpperCasedScanCodesOfLowerCaseLettersBecomeEndInsDel) {
  const std::vector<std::pair<char, int>> cases = {{char{111}, 83}, {char{114}, 81}, {char{115}, 85}};
  for (const auto& [scanCode, command] : cases) {
    SCOPED_TRACE(::testing::Message() << "scan code " << int{scanCode});
    KeyToCommand(ToUpper(std::string{'\0', scanCode}));
    EXPECT_EQ(frame.command, command);
  }
}

}  // namespace
}  // namespace vk
