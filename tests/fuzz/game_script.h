// The round of play the whole-program fuzz targets drive: sign-in, a few picks, a game,
// the pay table, the statistics screen and cash out.
#pragma once

#include <string>

#include "tests/fuzz/fuzz_support.h"

namespace vk::fuzz {

// `name` is typed at sign-in; `resetAnswer` answers the offer to reset a stored balance
// (a player it is not put to reads it as the key that leaves the greeting).
inline std::string RoundOfPlay(const std::string& name, char resetAnswer) {
  std::string script = "type " + name + "\nkey Enter\nwait 0.2\n";
  script += std::string("key ") + resetAnswer + "\nwait 0.2\nkey Enter\nwait 0.2\n";  // greeting
  script += "key Enter\nwait 0.5\n";                                                  // instructions
  for (const int n : {7, 23, 41, 80}) script += ClickNumber(n);
  script += "key Space\nwait 5\n";    // a game, with its tune
  script += "key Ins\nwait 0.5\n";    // the pay table
  script += "key Enter\nwait 0.5\n";  // back to the game
  script += "key Esc\nwait 0.5\n";    // the statistics
  script += "key Enter\nwait 0.5\n";  // back to the game
  script += "key End\nwait 0.5\n";    // cash out
  script += "key Enter\nwait 0.5\n";  // the farewell screen's key
  return script;
}

}  // namespace vk::fuzz
