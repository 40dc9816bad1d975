// Music strings: the settings they change and the tones they stand for.
#pragma once

#include <string_view>
#include <vector>

namespace vk {

enum class Articulation { Normal, Legato, Staccato };

// Kept from one tune to the next.
struct MusicSettings {
  int octave = 4;
  int noteLength = 4;  // 1 whole note, 4 a quarter, 16 a sixteenth
  int tempo = 120;     // quarter notes per minute
  Articulation articulation = Articulation::Normal;
  bool foreground = true;  // the caller waits until the tune has finished
};

// One note or rest: it sounds for soundSeconds and is silent for silenceSeconds after.
struct Tone {
  int frequencyHz = 0;  // 0 for a rest
  double soundSeconds = 0;
  double silenceSeconds = 0;
  double Seconds() const { return soundSeconds + silenceSeconds; }
};

// Reads a music string into tones, updating `settings` as its items say. A malformed
// string (an unknown item, a missing or out-of-range number) stops the program with
// "Illegal function call".
std::vector<Tone> ParseMusic(std::string_view music, MusicSettings& settings);

// The frequency of note number 1 to 84 (C of octave 0 is note 1), to the nearest hertz.
int NoteFrequencyHz(int noteNumber);

double TotalSeconds(const std::vector<Tone>& tones);

}  // namespace vk
