// Music strings for PlayTune, several in a row so that settings carry from one to the next:
// a tune plays or stops with "Illegal function call", and what it plays a speaker can sound.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform_state.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/test_backend.h"

namespace {

using vk::fuzz::Require;

// The lowest and highest pitch of the seven octaves (C of octave 0, B of octave 6), and
// the longest note: a whole note at the slowest tempo, dotted without end, comes to 15 s.
constexpr int LowestHz = 65;
constexpr int HighestHz = 7902;
constexpr double LongestSeconds = 15.0;

void CheckTones(const std::vector<vk::Tone>& tones) {
  for (const vk::Tone& tone : tones) {
    Require(tone.frequencyHz == 0 || (tone.frequencyHz >= LowestHz && tone.frequencyHz <= HighestHz),
            "a tone outside the seven octaves");
    Require(std::isfinite(tone.soundSeconds) && std::isfinite(tone.silenceSeconds), "a tone of no length");
    Require(tone.soundSeconds >= 0 && tone.silenceSeconds >= 0, "a tone of negative length");
    Require(tone.Seconds() > 0 && tone.Seconds() <= LongestSeconds, "a tone longer than any note can be");
    Require(tone.frequencyHz != 0 || tone.soundSeconds == 0, "a rest that sounds");
  }
}

void CheckSettings(const vk::MusicSettings& settings) {
  Require(settings.octave >= 0 && settings.octave <= 6, "octave out of range");
  Require(settings.noteLength >= 1 && settings.noteLength <= 64, "note length out of range");
  Require(settings.tempo >= 32, "tempo below 32");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vk::test::TestBackend backend;
  const vk::test::InstalledBackend installed(backend);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  try {
    while (start <= input.size()) {
      const std::size_t end = std::min(input.find('\n', start), input.size());
      vk::PlayTune(input.substr(start, end - start));
      CheckTones(backend.tones);
      CheckSettings(vk::Platform().music);
      start = end + 1;
    }
  } catch (const vk::ProgramStop& stop) {
    Require(stop.message == vk::IllegalFunctionCall, "a tune stopped with " + stop.message);
  }
  return 0;
}
