// Note segments and pitches of recorded square waves.
#include "tests/support/sound_analysis.h"

namespace vk::test {

namespace {

double PitchOf(std::span<const std::int16_t> run, int sampleRateHz) {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t changes = 0;
  for (std::size_t i = 1; i < run.size(); ++i) {
    // Only a change between positive and not positive counts, so differing amplitudes within a
    // half wave are ignored.
    if ((run[i] > 0) == (run[i - 1] > 0)) continue;
    if (changes == 0) first = i;
    last = i;
    ++changes;
  }
  // One change marks no interval; such a run gets pitch 0.
  if (changes < 2) return 0;
  const auto halfPeriods = static_cast<double>(changes - 1);
  // Changes at samples 10, 60 and 110 are two half periods, one cycle in 100 samples: 441 Hz at
  // 44100 samples per second.
  return halfPeriods / 2 / (static_cast<double>(last - first) / sampleRateHz);
}

}  // namespace

std::vector<NoteSegment> FindNotes(std::span<const std::int16_t> samples, int sampleRateHz) {
  std::vector<NoteSegment> notes;
  std::size_t i = 0;
  while (i < samples.size()) {
    // Zero samples alone separate notes, so two notes with none between them form one segment.
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < samples.size() && samples[i] != 0) ++i;
    const auto run = samples.subspan(start, i - start);
    notes.push_back({start, run.size(), PitchOf(run, sampleRateHz)});
  }
  return notes;
}

}  // namespace vk::test
