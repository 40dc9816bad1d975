// Reading music strings into tones: notes, rests, octave, length, tempo and articulation.
#include "platform/music.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/stop.h"

namespace vk {

namespace {

// Frequencies of the top octave, C to B; lower octaves halve them.
constexpr std::array<int, 12> TopOctaveHz = {4186, 4435, 4699, 4978, 5274, 5588,
                                             5920, 6272, 6645, 7040, 7459, 7902};
constexpr int TopOctave = 6;
// Seven octaves of 12 semitones, ending at B of octave 6. A higher note would make the shift count
// in NoteFrequencyHz negative.
constexpr int HighestNote = 84;

// Semitones of C, D, E, F, G, A, B above C.
constexpr std::array<int, 7> LetterSemitone = {9, 11, 0, 2, 4, 5, 7};  // indexed from 'A'

// Each read skips blanks first, so "C # 8" reads as "C#8", but a blank ends a number: "L1 6" sets
// length 1 and then stops at the 6. Only a view is held, so the text must outlive the reader.
class MusicReader {
 public:
  explicit MusicReader(std::string_view music) : music_(music) {}

  bool AtEnd() {
    SkipBlanks();
    return position_ >= music_.size();
  }
  // Call only after AtEnd has returned false, as the position is not checked here. Letters come
  // back as capitals, so callers compare with capitals alone.
  char NextItem() {
    SkipBlanks();
    return static_cast<char>(std::toupper(static_cast<unsigned char>(music_[position_++])));
  }
  bool Take(char c) {
    SkipBlanks();
    if (position_ < music_.size() && std::toupper(static_cast<unsigned char>(music_[position_])) == c) {
      ++position_;
      return true;
    }
    return false;
  }
  // Gives nullopt when no digit stands here, so a caller can tell a missing number from 0.
  std::optional<int> Number() {
    SkipBlanks();
    int value = 0, digits = 0;
    while (position_ < music_.size() && std::isdigit(static_cast<unsigned char>(music_[position_]))) {
      // Five digits keep the value within 99999, so it cannot overflow; leading zeros count too.
      if (++digits > 5) Stop(IllegalFunctionCall);
      value = value * 10 + (music_[position_++] - '0');
    }
    if (digits == 0) return std::nullopt;
    return value;
  }
  int RequiredNumber(int lowest, int highest) {
    const std::optional<int> value = Number();
    if (!value || *value < lowest || *value > highest) Stop(IllegalFunctionCall);
    return *value;
  }
  int Dots() {
    int dots = 0;
    while (Take('.')) ++dots;
    return dots;
  }

 private:
  void SkipBlanks() {
    while (position_ < music_.size() && (music_[position_] == ' ' || music_[position_] == '\t')) ++position_;
  }

  std::string_view music_;
  std::size_t position_ = 0;
};

double LengthSeconds(int length, int dots, const MusicSettings& settings) {
  // A whole note is four quarters, 4 * 60 = 240 seconds divided by the tempo: at tempo 120 a
  // quarter lasts 240 / 480 = 0.5 seconds.
  const double plain = 240.0 / (settings.tempo * static_cast<double>(length));
  // Each dot adds half of what the one before added: the factor is 1 without dots, 1.5 with one,
  // 1.75 with two.
  return plain * (2.0 - std::pow(0.5, dots));
}

// Articulation only splits the length between sound and silence, so it never shifts the notes that
// follow: 0.5 seconds played Normal gives 0.4375 of sound and 0.0625 of silence.
Tone Sounded(int frequencyHz, double seconds, Articulation articulation) {
  const double share = articulation == Articulation::Legato     ? 1.0
                       : articulation == Articulation::Staccato ? 0.75
                                                                : 0.875;
  return Tone{frequencyHz, seconds * share, seconds * (1.0 - share)};
}

Tone Rest(double seconds) {
  return Tone{0, 0.0, seconds};
}

// A note letter with its optional sharp or flat, length and dots.
Tone ReadNote(char letter, MusicReader& reader, const MusicSettings& settings) {
  int semitone = LetterSemitone[static_cast<std::size_t>(letter - 'A')];
  if (reader.Take('#') || reader.Take('+')) {
    ++semitone;
  } else if (reader.Take('-')) {
    --semitone;
  }
  // The sign may carry a note into the next octave: B# in octave 4 is 48 + 12 + 1 = 61, the C of
  // octave 5. C- in octave 0 gives 0 and B# in octave 6 gives 85, and both stop.
  const int noteNumber = settings.octave * 12 + semitone + 1;
  if (noteNumber < 1 || noteNumber > HighestNote) Stop(IllegalFunctionCall);
  const std::optional<int> length = reader.Number();
  if (length && (*length < 1 || *length > 64)) Stop(IllegalFunctionCall);
  const int dots = reader.Dots();
  return Sounded(NoteFrequencyHz(noteNumber),
                 LengthSeconds(length.value_or(settings.noteLength), dots, settings), settings.articulation);
}

void ReadMode(MusicReader& reader, MusicSettings& settings) {
  // An M at the end of the string becomes '\0' and stops in the default case, instead of reading
  // past the end.
  switch (reader.AtEnd() ? '\0' : reader.NextItem()) {
    case 'N':
      settings.articulation = Articulation::Normal;
      break;
    case 'L':
      settings.articulation = Articulation::Legato;
      break;
    case 'S':
      settings.articulation = Articulation::Staccato;
      break;
    case 'F':
      settings.foreground = true;
      break;
    case 'B':
      settings.foreground = false;
      break;
    default:
      Stop(IllegalFunctionCall);
  }
}

}  // namespace

int NoteFrequencyHz(int noteNumber) {
  const int octave = (noteNumber - 1) / 12;
  const int semitone = (noteNumber - 1) % 12;
  const int divisor = 1 << (TopOctave - octave);
  // Adding half the divisor rounds to nearest: A of octave 4, note 58, has divisor 4 and gives
  // (7040 + 2) / 4 = 1760.
  return (TopOctaveHz[static_cast<std::size_t>(semitone)] + divisor / 2) / divisor;  // halves upward
}

// Settings change as the items are read, so a change affects only later notes, and those made
// before a malformed item are not undone.
std::vector<Tone> ParseMusic(std::string_view music, MusicSettings& settings) {
  std::vector<Tone> tones;
  MusicReader reader(music);
  while (!reader.AtEnd()) {
    const char item = reader.NextItem();
    if (item >= 'A' && item <= 'G') {
      tones.push_back(ReadNote(item, reader, settings));
      continue;
    }
    switch (item) {
      case 'O':
        settings.octave = reader.RequiredNumber(0, TopOctave);
        break;
      case '<':
        // A step beyond the lowest or highest octave is ignored, whereas an O number out of range
        // stops.
        if (settings.octave > 0) --settings.octave;
        break;
      case '>':
        if (settings.octave < TopOctave) ++settings.octave;
        break;
      case 'L':
        settings.noteLength = reader.RequiredNumber(1, 64);
        break;
      case 'T':
        settings.tempo = reader.RequiredNumber(32, 99999);
        break;
      case 'P': {
        // Read in its own statement because the order in which call arguments are evaluated is
        // unspecified, and the length must be taken before its dots.
        const int length = reader.RequiredNumber(1, 64);
        tones.push_back(Rest(LengthSeconds(length, reader.Dots(), settings)));
        break;
      }
      case 'N': {
        // The number is the pitch itself, independent of the current octave, so the length can
        // come only from the settings and dots.
        const int note = reader.RequiredNumber(0, HighestNote);
        const double seconds = LengthSeconds(settings.noteLength, reader.Dots(), settings);
        tones.push_back(note == 0 ? Rest(seconds)
                                  : Sounded(NoteFrequencyHz(note), seconds, settings.articulation));
        break;
      }
      case 'M':
        ReadMode(reader, settings);
        break;
      default:
        Stop(IllegalFunctionCall);
    }
  }
  return tones;
}

double TotalSeconds(const std::vector<Tone>& tones) {
  double total = 0;
  for (const Tone& tone : tones) total += tone.Seconds();
  return total;
}

}  // namespace vk
