// The shape of the game's own mouse pointer, which every windowed backend draws itself.
#pragma once

namespace vk {

constexpr int ArrowWidth = 11;
constexpr int ArrowHeight = 16;

// What the arrow puts at (column, row) of its box: its fill, its outline, or nothing.
// The tip is column 0, row 0: the point the pointer reports.
enum class ArrowPart { None, Fill, Outline };
ArrowPart ArrowPartAt(int column, int row);

}  // namespace vk
