// The SDL backend's keys: each key once, in order, with the codes the program expects.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/keys/type_ahead.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/sdl_test_support.h"

namespace vk {
namespace {

using sdltest::Describe;
using sdltest::PushKeyDown;
using sdltest::PushText;
using sdltest::TakeAllKeys;

std::string Ext(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers();
    backend_.emplace();
  }
  std::vector<std::string> Keys() { return TakeAllKeys(*backend_, screen_); }

  Screen screen_;
  std::optional<SdlBackend> backend_;
};

struct PressCase {
  const char* name;
  SDL_Scancode scancode;
  Uint16 modifiers;
  std::string expected;  // empty: the press gives no key of its own
};

// Every key the program knows, and the presses that must give nothing because their
// character comes as text input (a key given by both would be read twice).
const PressCase PressCases[] = {
    {"Enter", SDL_SCANCODE_RETURN, KMOD_NONE, "\r"},
    {"KeypadEnter", SDL_SCANCODE_KP_ENTER, KMOD_NUM, "\r"},
    {"Esc", SDL_SCANCODE_ESCAPE, KMOD_NONE, "\x1b"},
    {"Backspace", SDL_SCANCODE_BACKSPACE, KMOD_NONE, "\b"},
    {"Tab", SDL_SCANCODE_TAB, KMOD_NONE, "\t"},
    {"Home", SDL_SCANCODE_HOME, KMOD_NONE, Ext(71)},
    {"Up", SDL_SCANCODE_UP, KMOD_NONE, Ext(72)},
    {"PageUp", SDL_SCANCODE_PAGEUP, KMOD_NONE, Ext(73)},
    {"Left", SDL_SCANCODE_LEFT, KMOD_NONE, Ext(75)},
    {"Right", SDL_SCANCODE_RIGHT, KMOD_NONE, Ext(77)},
    {"End", SDL_SCANCODE_END, KMOD_NONE, Ext(79)},
    {"Down", SDL_SCANCODE_DOWN, KMOD_NONE, Ext(80)},
    {"PageDown", SDL_SCANCODE_PAGEDOWN, KMOD_NONE, Ext(81)},
    {"Insert", SDL_SCANCODE_INSERT, KMOD_NONE, Ext(82)},
    {"Delete", SDL_SCANCODE_DELETE, KMOD_NONE, Ext(83)},
    {"F1", SDL_SCANCODE_F1, KMOD_NONE, Ext(59)},
    {"F5", SDL_SCANCODE_F5, KMOD_NONE, Ext(63)},
    {"F10", SDL_SCANCODE_F10, KMOD_NONE, Ext(68)},
    // The keypad without NumLock is the navigation block again.
    {"Keypad7NoNumLock", SDL_SCANCODE_KP_7, KMOD_NONE, Ext(71)},
    {"Keypad8NoNumLock", SDL_SCANCODE_KP_8, KMOD_NONE, Ext(72)},
    {"Keypad9NoNumLock", SDL_SCANCODE_KP_9, KMOD_NONE, Ext(73)},
    {"Keypad4NoNumLock", SDL_SCANCODE_KP_4, KMOD_NONE, Ext(75)},
    {"Keypad6NoNumLock", SDL_SCANCODE_KP_6, KMOD_NONE, Ext(77)},
    {"Keypad1NoNumLock", SDL_SCANCODE_KP_1, KMOD_NONE, Ext(79)},
    {"Keypad2NoNumLock", SDL_SCANCODE_KP_2, KMOD_NONE, Ext(80)},
    {"Keypad3NoNumLock", SDL_SCANCODE_KP_3, KMOD_NONE, Ext(81)},
    {"Keypad0NoNumLock", SDL_SCANCODE_KP_0, KMOD_NONE, Ext(82)},
    {"KeypadPointNoNumLock", SDL_SCANCODE_KP_PERIOD, KMOD_NONE, Ext(83)},
    // Their characters arrive as text input.
    {"Keypad1WithNumLock", SDL_SCANCODE_KP_1, KMOD_NUM, ""},
    {"KeypadPointWithNumLock", SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ""},
    {"Letter", SDL_SCANCODE_A, KMOD_NONE, ""},
    {"ShiftedLetter", SDL_SCANCODE_A, KMOD_LSHIFT, ""},
    {"Space", SDL_SCANCODE_SPACE, KMOD_NONE, ""},
    {"MainRowEquals", SDL_SCANCODE_EQUALS, KMOD_LSHIFT, ""},
    {"KeypadPlus", SDL_SCANCODE_KP_PLUS, KMOD_NONE, ""},
    {"KeypadMinus", SDL_SCANCODE_KP_MINUS, KMOD_NONE, ""},
    // Keys the program has no code for.
    {"F11", SDL_SCANCODE_F11, KMOD_NONE, ""},
    {"Shift", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, ""},
    // The window's own key: fullscreen, never the program's Enter.
    {"AltEnter", SDL_SCANCODE_RETURN, KMOD_LALT, ""},
};

void PrintTo(const PressCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyPressTest : public KeyboardTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(KeyPressTest, GivesItsCodeOnce) {
  const PressCase& c = GetParam();
  PushKeyDown(c.scancode, c.modifiers);
  const std::vector<std::string> keys = Keys();
  const std::vector<std::string> expected =
      c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected};
  ASSERT_EQ(keys.size(), expected.size()) << (keys.empty() ? "" : Describe(keys[0]));
  if (!expected.empty()) {
    EXPECT_EQ(Describe(keys[0]), Describe(expected[0]));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPressTest, ::testing::ValuesIn(PressCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  const char* utf8;
  std::vector<std::string> expected;
};

const TextCase TextCases[] = {
    {"Letter", "a", {"a"}},
    {"Capital", "Q", {"Q"}},
    {"Space", " ", {" "}},
    {"Plus", "+", {"+"}},
    {"Minus", "-", {"-"}},
    {"Tilde", "~", {"~"}},
    // A composed input can bring several characters in one event.
    {"SeveralInOneEvent", "ab1", {"a", "b", "1"}},
    // Outside printable ASCII: a letter as its plain Latin letters, never as stray bytes
    // of its UTF-8 form; a character with none as the unusable key, once.
    {"Accented", "\xc3\xa9", {"e"}},
    {"AccentedAmongLetters", "a\xc3\xa9z", {"a", "e", "z"}},
    {"SharpS", "\xc3\x9f", {"s", "s"}},
    {"Euro", "\xe2\x82\xac", {std::string("\0\0", 2)}},
    {"DeleteCharacter", "\x7f", {}},
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

class TypedTextTest : public KeyboardTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TypedTextTest, GivesEachPrintableCharacterOnce) {
  PushText(GetParam().utf8);
  EXPECT_EQ(Keys(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, TypedTextTest, ::testing::ValuesIn(TextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A player's typing as SDL reports it: printable keys come as a press and a text event,
// the others as a press only. Each key must come out once, in the order typed.
TEST_F(KeyboardTest, MixedTypingComesOutOnceInOrder) {
  PushKeyDown(SDL_SCANCODE_B);
  PushText("b");
  PushKeyDown(SDL_SCANCODE_DELETE);
  PushKeyDown(SDL_SCANCODE_EQUALS, KMOD_LSHIFT);
  PushText("+");
  PushKeyDown(SDL_SCANCODE_RETURN);
  PushKeyDown(SDL_SCANCODE_KP_MINUS);
  PushText("-");
  PushKeyDown(SDL_SCANCODE_ESCAPE);
  PushText(" ");
  const std::vector<std::string> keys = Keys();
  std::vector<std::string> described;
  for (const std::string& key : keys) described.push_back(Describe(key));
  EXPECT_EQ(described, (std::vector<std::string>{"98", "0+83", "43", "13", "45", "27", "32"}));
}

TEST_F(KeyboardTest, NoKeyWaitingGivesEmptyText) {
  backend_->Pump(screen_);
  EXPECT_EQ(backend_->NextKey(), "");
}

TEST_F(KeyboardTest, KeysWaitUntilReadAcrossPumps) {
  PushText("x");
  backend_->Pump(screen_);
  PushKeyDown(SDL_SCANCODE_END);
  backend_->Pump(screen_);
  EXPECT_EQ(backend_->NextKey(), "x");
  EXPECT_EQ(Describe(backend_->NextKey()), "0+79");
  EXPECT_EQ(backend_->NextKey(), "");
}

// A key held through a long action repeats; the buffer keeps the first keys typed and
// drops the rest rather than replaying every repeat afterwards.
TEST(TypeAheadTest, FullBufferKeepsTheEarliestKeys) {
  TypeAhead buffer;
  for (std::size_t i = 0; i < TypeAhead::Limit + 5; ++i) buffer.Push(std::to_string(i));
  std::size_t taken = 0;
  for (std::string key = buffer.Pop(); !key.empty(); key = buffer.Pop())
    EXPECT_EQ(key, std::to_string(taken++));
  EXPECT_EQ(taken, TypeAhead::Limit);
}

TEST_F(KeyboardTest, AltEnterSwitchesFullscreenBothWays) {
  SDL_Window* window = backend_->Window();
  PushKeyDown(SDL_SCANCODE_RETURN, KMOD_LALT);
  EXPECT_TRUE(Keys().empty());
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
  PushKeyDown(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
}

}  // namespace
}  // namespace vk
