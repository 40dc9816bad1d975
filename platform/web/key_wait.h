// What a key wait of the program asks of a player who has no keyboard of his own.
#pragma once

#include <string_view>

namespace vk {

// The program waits for keys alone (it polls no pointer meanwhile): either for any key
// at all, which a tap on the picture may give, or for a key that matters (a name, a
// Y or N), which needs a keyboard, on a phone the one it opens for a text field.
enum class KeyWait : int { None = 0, AnyKey = 1, Typed = 2 };

// The kind of wait, from the text the screen shows while it waits: the game's any-key
// prompts all say "press any key", in one case or another; a line of input or a
// question does not.
KeyWait KeyWaitFor(std::string_view screenText);

// Tells a key wait from the key reads of a polling loop, from the order of the polls:
// the main loop and the screens that take a click sample the pointer between key reads,
// and the loop that empties the key buffer reads keys only until one comes back empty.
class KeyWaitWatch {
 public:
  // Reads that found no key, one behind the other with no pointer sample between,
  // that make a wait.
  static constexpr int EmptyReadsOfAWait = 3;

  // A key read; `found` when it gave a key. True when this read begins a wait: the
  // first, or the next after a key was taken (which may wait for something else).
  bool KeyRead(bool found);
  // A pointer sample. True when it ends the waiting for keys alone.
  bool PointerSampled();

  bool Waiting() const { return waiting_; }

 private:
  int emptyReads_ = 0;
  bool waiting_ = false;
};

}  // namespace vk
