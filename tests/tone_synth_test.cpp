// The synthesiser against the game's two tunes: pitches, note lengths and gaps read back.
#include "platform/sound/tone_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/sound_analysis.h"
#include "tests/support/tunes.h"

namespace vk {
namespace {

using test::LoseTuneNotes;
using test::TuneNote;
using test::WinTuneNotes;

// A share of the expected pitch, not a fixed number of hertz: 87 Hz may be off by 0.87, 1047 Hz by
// 10.47. Neighbouring notes of the tunes lie at least 5% apart, so a wrong note cannot pass.
constexpr double PitchTolerance = 0.01;
// Well under the shortest gap in the tunes, 0.125 / 8 = 0.0156 s, so a missing gap still fails.
constexpr double LengthToleranceSeconds = 0.005;

class TuneTest : public ::testing::TestWithParam<std::vector<TuneNote>> {};

TEST_P(TuneTest, NotesSoundAtTheirPitchForTheirLengthsWithTheirGaps) {
  const std::vector<TuneNote>& expected = GetParam();
  const std::vector<std::int16_t> samples = SynthesiseTones(test::NormalTones(expected));
  const std::vector<test::NoteSegment> notes = test::FindNotes(samples, SynthSampleRateHz);
  // Must stop the test on a mismatch, because the loop indexes both lists by the same i. Two notes
  // run together without a silent gap would show up here as one too few.
  ASSERT_EQ(notes.size(), expected.size());
  const double rate = SynthSampleRateHz;
  double startSeconds = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i + 1));
    EXPECT_NEAR(notes[i].frequencyHz, expected[i].frequencyHz, expected[i].frequencyHz * PitchTolerance);
    EXPECT_NEAR(static_cast<double>(notes[i].start) / rate, startSeconds, LengthToleranceSeconds);
    EXPECT_NEAR(static_cast<double>(notes[i].length) / rate, expected[i].seconds * 7 / 8,
                LengthToleranceSeconds);
    // The last note has no successor, so its gap runs to the end of the samples; silence cut off
    // there fails too.
    const std::size_t gapEnd = i + 1 < notes.size() ? notes[i + 1].start : samples.size();
    EXPECT_NEAR(static_cast<double>(gapEnd - notes[i].start - notes[i].length) / rate,
                expected[i].seconds / 8, LengthToleranceSeconds);
    // Advances by sound and gap together: the second losing note is due at 0.125 s, not at 0.109 s
    // where the first falls silent.
    startSeconds += expected[i].seconds;
  }
  EXPECT_NEAR(static_cast<double>(samples.size()) / rate, startSeconds, 1.0 / rate);
}

INSTANTIATE_TEST_SUITE_P(GameTunes, TuneTest, ::testing::Values(LoseTuneNotes, WinTuneNotes),
                         [](const auto& info) { return info.index == 0 ? "Lose" : "Win"; });

// Rounding each tone to whole samples would let a tune of many short notes drift; the
// boundaries are kept on the running total.
TEST(ToneSynthTest, ManyShortTonesDoNotDrift) {
  // 300 tones of 0.0083 s make 2.49 s. The count must match exactly, while an error of half a
  // sample per tone would add up to 150.
  const std::vector<Tone> tones(300, Tone{440, 0.0071, 0.0012});
  EXPECT_EQ(SynthesiseTones(tones).size(),
            static_cast<std::size_t>(std::llround(300 * 0.0083 * SynthSampleRateHz)));
}

TEST(ToneSynthTest, RestIsSilentForItsWholeLength) {
  const std::vector<Tone> tones = {{0, 0.25, 0.05}};
  const std::vector<std::int16_t> samples = SynthesiseTones(tones);
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.3 * SynthSampleRateHz));
  // Stops at the first non-zero sample instead of reporting each one.
  for (std::int16_t s : samples) ASSERT_EQ(s, 0);
}

TEST(ToneSynthTest, BellIsOneShortHighTone) {
  const Tone bell = BellTone();
  const std::vector<std::int16_t> samples = SynthesiseTones({&bell, 1});
  const std::vector<test::NoteSegment> notes = test::FindNotes(samples, SynthSampleRateHz);
  // Guards the read of notes[0] below.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(notes[0].frequencyHz, BellFrequencyHz, BellFrequencyHz * PitchTolerance);
  EXPECT_LE(static_cast<double>(samples.size()) / SynthSampleRateHz, 0.06);
}

}  // namespace
}  // namespace vk
