// Golden files: screens and texts kept under tests/golden/ that a test's output must match.
//
// How to use it:
//   EXPECT_TRUE(test::MatchesGoldenScreen(CurrentScreen(), "game_screen.png"));
//   EXPECT_TRUE(test::MatchesGoldenText(ReadFile(PathOf("game.log")), "seeded_game.log"));
// A screen is kept as a paletted PNG (colour numbers and palette), a text as it is. A
// mismatch reports the first differing pixel or line. When the output changes on
// purpose, rerun the tests with VK_UPDATE_GOLDEN=1 in the environment: every golden
// file a test compares with is rewritten (and the test passes, saying so); look at the
// new files (`git diff`, an image viewer) and commit them with the change. A golden
// file that does not exist yet fails the test with the same hint.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace vk::test {

// tests/golden/<name> in the source tree.
std::filesystem::path GoldenPath(std::string_view name);

// Whether VK_UPDATE_GOLDEN=1 asks for the golden files to be rewritten.
bool UpdatingGoldenFiles();

// The screen's colour numbers and palette against the golden PNG `name`.
::testing::AssertionResult MatchesGoldenScreen(const Screen& screen, std::string_view name);

// `text` against the golden text file `name`, byte for byte; a failure names the first
// differing line.
::testing::AssertionResult MatchesGoldenText(std::string_view text, std::string_view name);

}  // namespace vk::test
