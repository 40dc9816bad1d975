// Expecting a fatal stop: that an action ends in Stop, and with which message.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/stop.h"

namespace vk::test {

// Runs `action` and tells whether it stopped the program with exactly `message`:
//   EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { SetTextColour(16); }));
// A failure says what happened instead: no stop, another message, or an ordinary end.
template <typename Action>
::testing::AssertionResult StopsWith(std::string_view message, Action&& action) {
  try {
    action();
  } catch (const ProgramStop& stop) {
    if (stop.message == message) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "stopped with \"" << stop.message << "\", want \"" << message << "\"";
  } catch (const ProgramEnd& end) {
    return ::testing::AssertionFailure() << "ended (reason " << static_cast<int>(end.reason)
                                         << ") instead of stopping with \"" << message << "\"";
  }
  return ::testing::AssertionFailure() << "went on instead of stopping with \"" << message << "\"";
}

}  // namespace vk::test
