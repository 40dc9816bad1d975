// The board cursor's keys, and the keys for help, sound and the state.
#include "game/game_screen_keys.h"

#include <cstdint>

#include "platform/keys/key_codes.h"
#include "platform/services.h"
#include "screens/board_cursor.h"
#include "screens/instructions.h"
#include "screens/narration.h"
#include "state/program_state.h"

namespace vk {

namespace {

constexpr int Numbers = 80;
constexpr int Columns = 10;
// The second digit of a number must follow the first within this time.
constexpr float SecondDigitSeconds = 1.0f;

// Where an arrow key takes the cursor from n: Right and Left to the next and previous
// number, round from 80 to 1 and back; Down and Up ten numbers on and back, round within
// the column. 0 for a key that is no arrow.
int ArrowTarget(std::string_view key, int n) {
  if (key == keys::Right) return n % Numbers + 1;
  if (key == keys::Left) return n == 1 ? Numbers : n - 1;
  if (key == keys::Down) return n + Columns > Numbers ? n + Columns - Numbers : n + Columns;
  if (key == keys::Up) return n - Columns < 1 ? n - Columns + Numbers : n - Columns;
  return 0;
}

void MoveCursorTo(int number) {
  PutCursorOn(number);
  narration::SayCursorAt(number);
}

// The first arrow key shows the cursor at number 1; every later one moves it.
void TakeArrow(std::string_view key) {
  MoveCursorTo(cursor.number == 0 ? 1 : ArrowTarget(key, cursor.number));
}

// A digit after a first one in time makes a two-digit number when it is one of the
// board's; otherwise it starts a number of its own. A lone 0 is no number.
void TakeDigit(int digit) {
  const float now = ClockSeconds();
  const bool inTime = cursor.firstDigit >= 0 && SecondsPast(now, cursor.firstDigitAt) < SecondDigitSeconds;
  const int twoDigits = cursor.firstDigit * 10 + digit;
  if (inTime && twoDigits >= 1 && twoDigits <= Numbers) {
    cursor.firstDigit = -1;
    MoveCursorTo(twoDigits);
    return;
  }
  cursor.firstDigit = digit;
  cursor.firstDigitAt = now;
  if (digit != 0) MoveCursorTo(digit);
}

void SwitchTheSound() {
  SetSoundOn(!SoundOn());
  Say(SoundOn() ? "Sound on" : "Sound off");
}

bool IsArrow(std::string_view key) {
  return key == keys::Right || key == keys::Left || key == keys::Down || key == keys::Up;
}

}  // namespace

void TakeGameScreenKey(std::string_view key) {
  const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
  // Any other key ends a number being typed, a switch's key among them.
  if (!digit) cursor.firstDigit = -1;
  if (frame.command != NoCommand) return;
  if (IsArrow(key)) {
    TakeArrow(key);
  } else if (digit) {
    TakeDigit(key[0] - '0');
  } else if (key == keys::Enter) {
    if (cursor.number != 0) frame.command = static_cast<std::int16_t>(cursor.number);
  } else if (key == keys::F1) {
    ShowInstructionsAgain();
  } else if (key == keys::F2) {
    SwitchTheSound();
  } else if (key == keys::F3) {
    narration::SayGameState();
  }
}

}  // namespace vk
