// Music strings: the game's two tunes, every kind of item, and malformed strings.
#include "platform/music.h"

#include <gtest/gtest.h>

#include "platform/services.h"
#include "platform/stop.h"
#include "test_backend.h"
#include "tests/support/expect_stop.h"
#include "tests/support/tunes.h"

namespace vk {
namespace {

using ExpectedTone = test::TuneNote;

// The caller gives `soundShare`, the part of each tone's full length that is heard: 7/8 by
// default, 1 after ML, 3/4 after MS, 0 for a rest.
void ExpectTones(const std::vector<Tone>& tones, const std::vector<ExpectedTone>& expected,
                 double soundShare) {
  // A failed ASSERT leaves only this helper, which keeps the loop from indexing past the shorter
  // list; the calling test still runs on.
  ASSERT_EQ(tones.size(), expected.size());
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].frequencyHz, expected[i].frequencyHz) << "tone " << i;
    EXPECT_NEAR(tones[i].Seconds(), expected[i].seconds, 1e-9) << "tone " << i;
    EXPECT_NEAR(tones[i].soundSeconds, expected[i].seconds * soundShare, 1e-9) << "tone " << i;
  }
}

TEST(MusicTest, TheLosingTune) {
  MusicSettings settings;
  const std::vector<Tone> tones = ParseMusic(test::LoseTuneMusic, settings);
  ExpectTones(tones, test::LoseTuneNotes, 7.0 / 8.0);
  // The wider tolerance allows for the total being written with four decimals only.
  EXPECT_NEAR(TotalSeconds(tones), 0.4583, 1e-4);
}

TEST(MusicTest, TheWinningTune) {
  MusicSettings settings;
  const std::vector<Tone> tones = ParseMusic(test::WinTuneMusic, settings);
  ExpectTones(tones, test::WinTuneNotes, 7.0 / 8.0);
  EXPECT_NEAR(TotalSeconds(tones), 1.125, 1e-9);
  EXPECT_EQ(settings.octave, 4);  // settings carry over to the next tune
  EXPECT_EQ(settings.noteLength, 8);
}

// Notes count from 1, twelve to an octave: A is the tenth, so octave 2 gives 2 * 12 + 10 = 34, the
// same note as N34 below.
TEST(MusicTest, PitchesFollowTheTopOctaveHalvedToTheNearestHertz) {
  EXPECT_EQ(NoteFrequencyHz(2 * 12 + 10), 440);  // A of octave 2
  EXPECT_EQ(NoteFrequencyHz(1), 65);             // C of octave 0
  EXPECT_EQ(NoteFrequencyHz(84), 7902);          // B of octave 6
  EXPECT_EQ(NoteFrequencyHz(3 * 12 + 6), 699);   // 698.5 rounds upward
}

// An empty `tones` means the string must stop the program; `soundShare` is then not looked at.
struct ItemCase {
  const char* music;
  std::vector<ExpectedTone> tones;
  double soundShare;
};

TEST(MusicTest, Items) {
  // At the default tempo of 120 a quarter lasts 0.5 s, so C4.. gives 0.5 + 0.25 + 0.125 = 0.875 s.
  // T240 halves the quarter to 0.25 s, and L8 halves that again to 0.125 s.
  const ItemCase cases[] = {
      {"c", {{1047, 0.5}}, 7.0 / 8.0},       // defaults: octave 4, quarter, tempo 120
      {"C8.", {{1047, 0.375}}, 7.0 / 8.0},   // a dot adds half
      {"C4..", {{1047, 0.875}}, 7.0 / 8.0},  // a second dot adds a quarter
      {"C# D+ E-", {{1109, 0.5}, {1245, 0.5}, {1245, 0.5}}, 7.0 / 8.0},
      {"O0 C-", {}, 0},  // below the lowest note
      {"T240 L8 A", {{1760, 0.125}}, 7.0 / 8.0},
      {"ML O2 A", {{440, 0.5}}, 1.0},
      {"MS O2 A", {{440, 0.5}}, 0.75},
      {"P4 N0", {{0, 0.5}, {0, 0.5}}, 0.0},
      {"N34", {{440, 0.5}}, 7.0 / 8.0},
      {"O6 > C O0 < C", {{4186, 0.5}, {65, 0.5}}, 7.0 / 8.0},  // octave steps stop at the ends
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.music);
    // Parsing changes the settings, so each case needs its own; otherwise O0 or T240 would carry
    // into the next string.
    MusicSettings settings;
    if (c.tones.empty()) {
      EXPECT_THROW(ParseMusic(c.music, settings), ProgramStop);
      continue;
    }
    ExpectTones(ParseMusic(c.music, settings), c.tones, c.soundShare);
  }
}

TEST(MusicTest, BackgroundModeIsRemembered) {
  MusicSettings settings;
  ParseMusic("MB C", settings);
  EXPECT_FALSE(settings.foreground);
  // A string without notes still changes the mode.
  ParseMusic("MF", settings);
  EXPECT_TRUE(settings.foreground);
}

TEST(MusicTest, MalformedStringsStopTheProgram) {
  // O7 and N85 lie one past the highest octave and note; O, P and M lack what must follow them.
  for (const char* music : {"H", "O7", "O", "L0", "L65", "T31", "P", "N85", "MX", "M", "C65", "X1", "C;D"}) {
    MusicSettings settings;
    EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { ParseMusic(music, settings); })) << music;
  }
}

class PlayTuneTest : public test::ServicesTest {};

// D names neither octave nor length, so 587 Hz and 0.125 s can only come from the first tune's O3
// and L16; the defaults would give 1175 Hz and 0.5 s. `tunes` counts both calls, while `tones`
// holds the latest tune alone.
TEST_F(PlayTuneTest, PlayTuneHandsTheTonesToTheBackendAndKeepsTheSettings) {
  PlayTune("MN o3 L16 C");
  PlayTune("D");
  ASSERT_EQ(backend.tunes.size(), 2u);
  ASSERT_EQ(backend.tones.size(), 1u);
  EXPECT_EQ(backend.tones[0].frequencyHz, 587);
  EXPECT_NEAR(backend.tones[0].Seconds(), 0.125, 1e-9);
}

}  // namespace
}  // namespace vk
