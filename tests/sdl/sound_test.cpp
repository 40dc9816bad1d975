// The SDL backend's tunes and bell: waiting, not waiting, staying responsive, real output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/sdl/sdl_backend.h"
#include "platform/sound/tone_synth.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/support/eventually.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/sound_analysis.h"
#include "tests/support/tunes.h"

namespace vk {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// About 0.46 s in all.
const std::vector<Tone> LoseTune = test::NormalTones(test::LoseTuneNotes);
const double LoseTuneSeconds = TotalSeconds(LoseTune);

struct AudioCase {
  const char* name;
  const char* driver;
  bool soundOn;
};

// A working device, none at all, and the sound switched off: the timing must be the same.
const AudioCase AudioCases[] = {
    {"DummyDevice", "dummy", true},
    {"NoDevice", "no-such-audio-driver", true},
    {"SoundSwitchedOff", "dummy", false},
};

void PrintTo(const AudioCase& c, std::ostream* out) {
  *out << c.name;
}

class TuneTimingTest : public ::testing::TestWithParam<AudioCase> {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers(GetParam().driver);
    backend_.emplace();
    backend_->SetSoundOn(GetParam().soundOn);
  }
  Screen screen_;
  std::optional<SdlBackend> backend_;
};

TEST_P(TuneTimingTest, ForegroundTuneReturnsOnlyAfterItsLength) {
  const auto start = Clock::now();
  backend_->PlayTones("", LoseTune, true);
  EXPECT_GE(SecondsSince(start), LoseTuneSeconds);
}

// Neither waits for its sound: ten of them together take less time than one tune's note.
TEST_P(TuneTimingTest, BellAndBackgroundTuneDoNotHoldTheCallerUp) {
  const auto start = Clock::now();
  for (int i = 0; i < 10; ++i) backend_->Beep();
  EXPECT_LT(SecondsSince(start), 10 * BellSeconds / 2);
  const auto backgroundStart = Clock::now();
  backend_->PlayTones("", LoseTune, false);
  EXPECT_LT(SecondsSince(backgroundStart), LoseTuneSeconds / 2);
}

TEST_P(TuneTimingTest, KeysTypedDuringATuneAreReadAfterIt) {
  backend_->Pump(screen_);
  std::thread typist([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sdltest::PushText("7");
    sdltest::PushKeyDown(SDL_SCANCODE_INSERT);
  });
  backend_->PlayTones("", LoseTune, true);
  typist.join();
  EXPECT_EQ(backend_->NextKey(), "7");
  EXPECT_EQ(sdltest::Describe(backend_->NextKey()), "0+82");
}

// Closing the window while a tune plays cuts the tune short; the request is kept, so the
// program hears of it after its next pump.
TEST_P(TuneTimingTest, QuitDuringATuneEndsItAndIsNotLost) {
  backend_->Pump(screen_);
  std::thread closer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    sdltest::PushQuit();
  });
  const auto start = Clock::now();
  backend_->PlayTones("", LoseTune, true);
  const double tuneSeconds = SecondsSince(start);
  closer.join();
  EXPECT_LT(tuneSeconds, LoseTuneSeconds);
  backend_->Pump(screen_);
  EXPECT_TRUE(backend_->TakeQuitRequest());
}

INSTANTIATE_TEST_SUITE_P(Audio, TuneTimingTest, ::testing::ValuesIn(AudioCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sound that reaches the device, recorded by SDL's disk driver: the device is opened
// in the synthesiser's format, and the whole tune gets there at its pitches.
// What SDL's disk driver recorded in `file`: the notes found in its samples.
std::vector<test::NoteSegment> RecordedNotes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return test::FindNotes(samples, SynthSampleRateHz);
}

TEST(SoundOutputTest, TuneReachesTheDeviceAtItsPitches) {
  const test::ScratchDirectory scratch;
  const std::filesystem::path file = scratch / "audio.raw";
  sdltest::UseDummyDrivers("disk");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  const std::vector<Tone> tones = test::NormalTones(test::WinTuneNotes);
  const auto recorded = [&file] { return RecordedNotes(file); };
  std::vector<test::NoteSegment> notes;
  {
    SdlBackend backend;
    backend.PlayTones("", tones, true);
    // The disk driver writes at its own pace: the tune is there once its last note has
    // ended, with the device's silence behind it.
    test::Eventually([&] {
      notes = recorded();
      return notes.size() == tones.size() &&
             std::filesystem::file_size(file) / 2 > notes.back().start + notes.back().length;
    });
  }
  ASSERT_EQ(notes.size(), tones.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_NEAR(notes[i].frequencyHz, tones[i].frequencyHz, tones[i].frequencyHz * 0.01) << "note " << i + 1;
    EXPECT_NEAR(static_cast<double>(notes[i].length) / double{SynthSampleRateHz}, tones[i].soundSeconds,
                0.005)
        << "note " << i + 1;
  }
}

// With the sound switched off, a tune still holds the game for its whole length and the
// bell for none, but not a sample reaches the device: it is not even opened. Switched on
// again, the next tune is heard.
TEST(SoundOutputTest, SwitchedOffNothingReachesTheDeviceWhileATuneKeepsItsTime) {
  const test::ScratchDirectory scratch;
  const std::filesystem::path file = scratch / "audio.raw";
  sdltest::UseDummyDrivers("disk");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  SdlBackend backend;
  backend.SetSoundOn(false);
  EXPECT_FALSE(backend.SoundOn());
  const auto start = Clock::now();
  backend.PlayTones("", LoseTune, true);
  EXPECT_GE(SecondsSince(start), LoseTuneSeconds);
  for (int i = 0; i < 20; ++i) backend.Beep();
  backend.PlayTones("", LoseTune, false);
  EXPECT_LT(SecondsSince(start), 2 * LoseTuneSeconds);
  EXPECT_FALSE(std::filesystem::exists(file));

  backend.SetSoundOn(true);
  backend.PlayTones("", LoseTune, true);
  EXPECT_TRUE(test::Eventually([&] { return RecordedNotes(file).size() == LoseTune.size(); }));
}

class SoundSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers("disk");
    setenv("SDL_DISKAUDIOFILE", audio_.c_str(), 1);
  }
  std::string Stored() const {
    std::ifstream in(settings_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Store(const std::string& text) const {
    std::filesystem::create_directories(settings_.parent_path());
    std::ofstream(settings_, std::ios::binary) << text;
  }

  const test::ScratchDirectory scratch_;
  const std::filesystem::path settings_ = scratch_ / "config/vask-keno/vask-keno.conf";
  const std::filesystem::path audio_ = scratch_ / "audio.raw";
};

// A change is stored at once, and the next start (a second backend) finds it.
TEST_F(SoundSettingTest, TheSettingSurvivesARestart) {
  {
    SdlBackend first;
    first.KeepSettingsIn(settings_.string());
    EXPECT_TRUE(first.SoundOn());  // no file yet: the default
    EXPECT_FALSE(std::filesystem::exists(settings_.parent_path()));
    first.SetSoundOn(false);
    EXPECT_EQ(Stored(), "# VASK KENO's settings on this machine\nsound=off\n");
  }
  {
    SdlBackend second;
    second.KeepSettingsIn(settings_.string());
    EXPECT_FALSE(second.SoundOn());
    second.PlayTones("", LoseTune, true);
    second.SetSoundOn(true);
  }
  SdlBackend third;
  third.KeepSettingsIn(settings_.string());
  EXPECT_TRUE(third.SoundOn());
  EXPECT_FALSE(std::filesystem::exists(audio_));  // the tune played while switched off never got there
}

// A silent run starts off whatever was stored, and stores none of its changes.
TEST_F(SoundSettingTest, ASilentRunStoresNothing) {
  Store("sound=on\n");
  {
    SdlBackend silent;
    silent.KeepSettingsIn(settings_.string(), true);
    EXPECT_FALSE(silent.SoundOn());
    silent.SetSoundOn(true);
    EXPECT_TRUE(silent.SoundOn());
    silent.SetSoundOn(false);
  }
  EXPECT_EQ(Stored(), "sound=on\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(settings_.parent_path()),
                          std::filesystem::directory_iterator()),
            1);
}

// A damaged settings file is no reason to stop or to keep silent: the game plays with
// sound, and the next change writes the file anew.
TEST_F(SoundSettingTest, ADamagedSettingsFilePlaysWithSound) {
  Store(std::string("sound=of\xff\0\nsound", 14));
  SdlBackend backend;
  backend.KeepSettingsIn(settings_.string());
  EXPECT_TRUE(backend.SoundOn());
  backend.PlayTones("", LoseTune, true);
  EXPECT_TRUE(test::Eventually([&] { return RecordedNotes(audio_).size() == LoseTune.size(); }));
  backend.SetSoundOn(false);
  EXPECT_EQ(Stored(), "# VASK KENO's settings on this machine\nsound=off\n");
}

// Without a place to keep it (a file where the directory should be), a change still
// holds for the game; the failure is told once, however often the switch is used.
TEST_F(SoundSettingTest, ASettingThatCannotBeKeptIsToldOnceAndHoldsForTheGame) {
  std::ofstream(scratch_ / "config") << "a file where the directory should be\n";
  const std::filesystem::path errors = scratch_ / "stderr.txt";
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  const int capture = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(kept, 0);
  ASSERT_GE(capture, 0);
  dup2(capture, STDERR_FILENO);
  close(capture);
  {
    SdlBackend backend;
    backend.KeepSettingsIn(settings_.string());
    backend.SetSoundOn(false);
    backend.SetSoundOn(true);
    backend.SetSoundOn(false);
    EXPECT_FALSE(backend.SoundOn());
  }
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  std::ifstream in(errors);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written,
            "vaskkeno: " + settings_.string() +
                ": the sound setting cannot be kept (no such directory); it holds for this game only\n");
}

// Without a sound card ALSA, which SDL asks first, has a line to say about every card and
// device it cannot find; none of them reaches the terminal, where the game's own lines
// are all a player should see, and those still get there.
TEST(SoundOutputTest, WithoutASoundCardOnlyTheGamesOwnLinesReachStandardError) {
  const test::ScratchDirectory scratch;
  const std::filesystem::path file = scratch / "stderr.txt";
  sdltest::UseDummyDrivers("alsa");
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  const int capture = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(kept, 0);
  ASSERT_GE(capture, 0);
  dup2(capture, STDERR_FILENO);
  close(capture);
  {
    SdlBackend backend;
    backend.Beep();  // the first sound opens the device
  }
  std::fputs("vaskkeno: the game's own line\n", stderr);
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  std::ifstream in(file);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, "vaskkeno: the game's own line\n");
}

}  // namespace
}  // namespace vk
