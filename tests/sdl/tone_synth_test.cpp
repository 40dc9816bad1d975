// The synthesiser against the game's two tunes: pitches, note lengths and gaps read back.
#include "platform/tone_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/sdl/sound_analysis.h"

namespace vk {
namespace {

struct ExpectedNote {
  double frequencyHz;
  double totalSeconds;  // sound and silence; normal articulation sounds for 7/8 of it
};

void PrintTo(const ExpectedNote& note, std::ostream* out) { *out << note.frequencyHz << " Hz"; }

// The tones of "MN o1 L16 F < o0 L6 F" and "MN o3 L16 C D E F G A B > L8 C" at tempo 120.
const std::vector<ExpectedNote> LoseTune = {{175, 0.125}, {87, 1.0 / 3}};
const std::vector<ExpectedNote> WinTune = {{523, 0.125}, {587, 0.125}, {659, 0.125}, {699, 0.125},
                                           {784, 0.125}, {880, 0.125}, {988, 0.125}, {1047, 0.25}};

std::vector<Tone> NormalTones(const std::vector<ExpectedNote>& notes) {
  std::vector<Tone> tones;
  for (const ExpectedNote& note : notes)
    tones.push_back({static_cast<int>(note.frequencyHz), note.totalSeconds * 7 / 8, note.totalSeconds / 8});
  return tones;
}

constexpr double PitchTolerance = 0.01;
constexpr double LengthToleranceSeconds = 0.005;

class TuneTest : public ::testing::TestWithParam<std::vector<ExpectedNote>> {};

TEST_P(TuneTest, NotesSoundAtTheirPitchForTheirLengthsWithTheirGaps) {
  const std::vector<ExpectedNote>& expected = GetParam();
  const std::vector<std::int16_t> samples = SynthesiseTones(NormalTones(expected));
  const std::vector<sdltest::NoteSegment> notes = sdltest::FindNotes(samples, SynthSampleRateHz);
  ASSERT_EQ(notes.size(), expected.size());
  const double rate = SynthSampleRateHz;
  double startSeconds = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i + 1));
    EXPECT_NEAR(notes[i].frequencyHz, expected[i].frequencyHz, expected[i].frequencyHz * PitchTolerance);
    EXPECT_NEAR(notes[i].start / rate, startSeconds, LengthToleranceSeconds);
    EXPECT_NEAR(notes[i].length / rate, expected[i].totalSeconds * 7 / 8, LengthToleranceSeconds);
    const std::size_t gapEnd = i + 1 < notes.size() ? notes[i + 1].start : samples.size();
    EXPECT_NEAR((gapEnd - notes[i].start - notes[i].length) / rate, expected[i].totalSeconds / 8,
                LengthToleranceSeconds);
    startSeconds += expected[i].totalSeconds;
  }
  EXPECT_NEAR(samples.size() / rate, startSeconds, 1.0 / rate);
}

INSTANTIATE_TEST_SUITE_P(GameTunes, TuneTest, ::testing::Values(LoseTune, WinTune),
                         [](const auto& info) { return info.index == 0 ? "Lose" : "Win"; });

// Rounding each tone to whole samples would let a tune of many short notes drift; the
// boundaries are kept on the running total.
TEST(ToneSynthTest, ManyShortTonesDoNotDrift) {
  const std::vector<Tone> tones(300, Tone{440, 0.0071, 0.0012});
  EXPECT_EQ(SynthesiseTones(tones).size(),
            static_cast<std::size_t>(std::llround(300 * 0.0083 * SynthSampleRateHz)));
}

TEST(ToneSynthTest, RestIsSilentForItsWholeLength) {
  const std::vector<Tone> tones = {{0, 0.25, 0.05}};
  const std::vector<std::int16_t> samples = SynthesiseTones(tones);
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.3 * SynthSampleRateHz));
  for (std::int16_t s : samples) ASSERT_EQ(s, 0);
}

TEST(ToneSynthTest, BellIsOneShortHighTone) {
  const Tone bell = BellTone();
  const std::vector<std::int16_t> samples = SynthesiseTones({&bell, 1});
  const std::vector<sdltest::NoteSegment> notes = sdltest::FindNotes(samples, SynthSampleRateHz);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(notes[0].frequencyHz, BellFrequencyHz, BellFrequencyHz * PitchTolerance);
  EXPECT_LE(samples.size() / static_cast<double>(SynthSampleRateHz), 0.06);
}

}  // namespace
}  // namespace vk
