// The keyboard buffer of the window's and the browser's backends: keys typed and not yet
// read, in the order typed.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace vk {

class TypeAhead {
 public:
  // Enough for fast typing through a long tune; a key held down through a long action
  // stops filling it here, so its repeats do not run on long after it is let go.
  static constexpr std::size_t Limit = 32;

  // Called for each key the backend receives; a key that finds the buffer full is dropped.
  void Push(std::string key) {
    if (keys_.size() < Limit) keys_.push_back(std::move(key));
  }

  bool Empty() const { return keys_.empty(); }

  // The oldest waiting key, taken out; empty text when none waits.
  std::string Pop() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<std::string> keys_;
};

}  // namespace vk
