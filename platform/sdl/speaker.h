// What the window hands the game's words for a listener to: the speech server, or a
// test's recorder in its place.
#pragma once

#include <string_view>

namespace vk {

class Speaker {
 public:
  virtual ~Speaker() = default;

  // Called for each line the game says, in the order said. Returns at once, never
  // waiting for the speech: the lines queue behind one another, so that a listener
  // hears every ball of a draw in turn.
  virtual void Say(std::string_view words) = 0;

  // Called when the player presses a key or a button: what is still being said, and
  // every line waiting behind it, is dropped, since the player has moved on; what the
  // key brings is said next.
  virtual void Hush() = 0;
};

}  // namespace vk
