// The game screen's places and colours as players see them, written out for the tests.
#pragma once

#include "state/layout.h"

namespace vk::test::seen {

// Where the game screen's pieces stand and what colour they show, as players see them:
// written out here, not taken from the layout the game draws with, so that a slip in the
// layout (and a data file rebuilt from it) fails the tests that look at these places.
constexpr layout::Point HitsTens{104, 400}, HitsUnits{122, 400};
constexpr layout::Point PicksTens{104, 448}, PicksUnits{122, 448};
constexpr layout::Point BetUnits{584, 400};
constexpr layout::Point CreditsHundreds{584, 448}, CreditsTens{602, 448}, CreditsUnits{620, 448};
constexpr layout::Rect CreditsMinusBar{588, 463, 595, 465};
constexpr layout::Rect MessageArea{104, 0, 376, 31};
constexpr layout::Rect BallBar{140, 392, 476, 439};
// The left edge of each ball's slot, ball 1 first; a slot is 15 pixels wide and 48 high.
constexpr int BallSlotLeft[] = {157, 173, 189, 205, 221, 237, 253, 269, 285, 301,
                                317, 333, 349, 365, 381, 397, 413, 429, 445, 461};
constexpr layout::Rect BallSlot(int ball) {
  const int left = BallSlotLeft[ball - 1];
  return {left, 392, left + 14, 439};
}
constexpr int HitSlotColour = 2, MissSlotColour = 5;
constexpr int BackgroundColour = 0, TextColour = 15;
}  // namespace vk::test::seen
