// The game's two tunes, written once for every test that plays, parses or hears them.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "platform/music.h"

namespace vk::test {

// A note of a tune: its pitch and its whole length, sound and the gap after it.
struct TuneNote {
  int frequencyHz;
  double seconds;
};

// How a test names a note or a tune in its messages.
inline void PrintTo(const TuneNote& note, std::ostream* out) {
  *out << note.frequencyHz << " Hz";
}

// The tune of a game without a win, and of a win, as the game plays them.
inline constexpr std::string_view LoseTuneMusic = "MN o1 L16 F < o0 L6 F";
inline constexpr std::string_view WinTuneMusic = "MN o3 L16 C D E F G A B > L8 C";

// Their notes at tempo 120: a sixteenth lasts 0.125 s, a sixth 1/3 s, an eighth 0.25 s.
// Pitches are those of the top octave halved to the nearest hertz.
inline const std::vector<TuneNote> LoseTuneNotes = {{175, 0.125}, {87, 1.0 / 3.0}};
inline const std::vector<TuneNote> WinTuneNotes = {{523, 0.125}, {587, 0.125}, {659, 0.125}, {699, 0.125},
                                                   {784, 0.125}, {880, 0.125}, {988, 0.125}, {1047, 0.25}};

// In normal articulation ("MN") a note sounds for 7/8 of its length.
inline constexpr double NormalSoundShare = 7.0 / 8.0;

// The tones of `notes` in normal articulation.
inline std::vector<Tone> NormalTones(const std::vector<TuneNote>& notes) {
  std::vector<Tone> tones;
  for (const TuneNote& note : notes) {
    tones.push_back(
        {note.frequencyHz, note.seconds * NormalSoundShare, note.seconds * (1 - NormalSoundShare)});
  }
  return tones;
}

}  // namespace vk::test
