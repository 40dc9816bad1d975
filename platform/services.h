// Sound, timing, randomness, keyboard, text and pointer services used by the game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace vk {

// Plays a music string; returns when its last note has finished (in foreground mode).
void PlayTune(std::string_view music);

// Sounds the bell once.
void Beep();

// The sound switch: whether tunes and the bell sound, or keep their time in silence.
bool SoundOn();
void SetSoundOn(bool on);

// Words for a listener (a screen reader, speech, the runner's log when asked for): never
// a service call, so saying something changes nothing of the game's time or input.
void Say(std::string_view words);

// Whether anybody hears what is said, and whether the backend shows the summary: the
// words of a change need not be made when nobody takes them, as in a game played by a
// script without its words asked for, where making them would cost most of a game's time.
bool Listening();
bool SummaryShown();

// The one-line summary of the game in hand, for a backend that shows it beside the picture.
void ShowSummary(std::string_view line);

// Seconds since midnight with hundredths; falls back to 0 at midnight.
float ClockSeconds();

// How far the clock reading `now` lies past `deadline`, in seconds, negative before it.
// A deadline set shortly before midnight is compared correctly after the clock has
// fallen back to 0: readings more than half a day apart are taken across midnight.
float SecondsPast(float now, float deadline);

void SeedRandom(double value);
float RandomFraction();

// The generator's step on a state of the caller's: the next state, and r = state / 2^24 in
// [0, 1). RandomFraction is this step on the program's one state; the game's draw takes it
// on that state, and the fairness count on every state at once.
float RandomFraction(std::uint32_t& state);

// The next key without waiting: "" for none, one character, or "\0" and the scan code.
std::string ReadKey();

// Reads one item from a typed line, after printing the prompt at the cursor; a line of
// more than one item is refused with "Redo from start". Between keys the program waits
// for the line's keys on the screen named `screen`.
std::string InputLine(std::string_view prompt, std::string_view screen = {});

std::string ToUpper(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// Pointer service, as the mouse layer of the game uses it.
bool PointerPresent();
void SetPointerVisible(bool visible);
PointerSample SamplePointer();
void ConfinePointer(int xMin, int yMin, int xMax, int yMax);

}  // namespace vk
