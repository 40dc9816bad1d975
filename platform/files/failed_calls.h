// What the file services share about the system's calls that fail: an interrupted call
// made again, and the reason of a failed one in plain words.
#pragma once

#include <cerrno>
#include <string>

namespace vk {

// Runs `call` again for as long as a signal interrupts it: an interrupted call is no failure.
template <typename Call>
auto Retrying(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// The reason of a failed call (its errno) in plain words, for a line on standard error.
std::string PlainReason(int error);

}  // namespace vk
