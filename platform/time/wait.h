// The one way the program waits: it says what it waits for and until when, and the
// backend blocks until that may have come, instead of the program polling in a loop.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vk {

// What the program waits for while it waits.
enum class Awaited : int {
  Time = 0,        // the clock alone, read once a round: a ball's pace, the first step of a draw
  AnyKey = 1,      // any key at all: a "press any key" screen
  Answer = 2,      // the key that answers a question (Y or N)
  Line = 3,        // the keys of a line being typed (the name)
  KeyOrClick = 4,  // a key or a click of any button: the pay table and the statistics
  Command = 5,     // a key or a click that may give a command: the game screen's main loop
};

// Whether a key typed during such a wait ends it; and whether a button pressed or let go does.
constexpr bool TakesKeys(Awaited what) {
  return what != Awaited::Time;
}
constexpr bool TakesClicks(Awaited what) {
  return what == Awaited::KeyOrClick || what == Awaited::Command;
}

// A wait as the program states it.
struct Wait {
  Awaited what = Awaited::Time;
  // The clock reading, in whole hundredths since midnight, at which the wait ends though
  // nothing came; none for a wait that only input ends.
  std::optional<std::int64_t> untilHundredth;
  // The screen the program waits on, as a listener is told its name.
  std::string_view screen;
};

// For every loop of the program that has looked for what it wants and found nothing:
// blocks until input of the awaited kind may have come, the clock reads
// `untilHundredth` or later, or the player asks to end. It may return sooner, so a
// caller looks again and waits again. Time passes as it would have in the loop; no key
// or click is taken.
void WaitFor(const Wait& wait);

// The clock reading in whole hundredths since midnight: what ClockSeconds gives, as a
// count that needs no rounding.
std::int64_t ClockHundredths();

// The whole hundredths that a clock reading of `millisecondsSinceMidnight` gives as
// floor(milliseconds / 1000.0 * 100.0), as ClockHundredths reads any backend's seconds:
// the count over ten, a hundredth less where that reading in double precision falls just
// short of a whole hundredth (587,200 times a day).
std::int64_t WholeHundredthsOf(std::int64_t millisecondsSinceMidnight);

// The first reading, in hundredths, that lies past `deadline` (a clock reading in seconds)
// by more than nothing, or by nothing or more: the hundredth at which a loop that compares
// its readings with SecondsPast finds the deadline passed.
std::int64_t FirstHundredthPast(float deadline);
std::int64_t FirstHundredthAtOrPast(float deadline);

// Whether the clock reading `hundredth` has reached `deadline`, both in hundredths; a
// reading more than half a day before it is taken to lie after midnight.
bool HundredthReached(std::int64_t hundredth, std::int64_t deadline);

}  // namespace vk
