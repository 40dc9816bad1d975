// Small steps the screens share: a filled layout rectangle, the banner, text at a cell, the waits for a key.
#pragma once

#include <string>
#include <string_view>

#include "input/mouse.h"
#include "platform/display/display.h"
#include "platform/services.h"
#include "platform/time/wait.h"
#include "screens/screen_names.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

// Fills the rectangle, both corners included, with the colour.
inline void FillBox(const layout::Rect& box, int colour) {
  DrawShape(box.x1, box.y1, box.x2, box.y2, colour, ShapeKind::FilledBox);
}

// Puts the banner at the top of the screen, where sign-in, the pay table, the statistics
// and the farewell show it.
inline void PutBanner() {
  PutImage(layout::BannerCorner.x, layout::BannerCorner.y, pictures.bannerImage, 0, PutAction::Replace);
}

// Writes `text` from (row, column) in the text colour in force, with no line end.
inline void WriteTextAt(int row, int column, std::string_view text) {
  LocateText(row, column);
  WriteText(text);
}

// Reads keys until one comes, and gives it; between reads the program waits for `what`
// (any key, or the answer to a question) on the screen of that name.
inline std::string WaitForKey(Awaited what, std::string_view screen) {
  for (;;) {
    std::string key = ReadKey();
    if (!key.empty()) return key;
    WaitFor({what, std::nullopt, screen});
  }
}

// Reads keys and polls the mouse until a key or a click of any button comes, waiting
// between the looks on the screen of that name.
inline void WaitForKeyOrClick(std::string_view screen) {
  for (;;) {
    const bool keyed = !ReadKey().empty();
    MouseControl(MouseMode::Poll);
    if (keyed || mouse.clicked != 0) return;
    WaitFor({Awaited::KeyOrClick, HoldDeadline(), screen});
  }
}

}  // namespace vk
