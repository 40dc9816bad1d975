// Reading notes back from square-wave samples: where each sounds, how long, at what pitch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vk::test {

struct NoteSegment {
  std::size_t start = 0;  // first sounding sample
  std::size_t length = 0;
  double frequencyHz = 0;
};

// The runs of sounding (non-zero) samples. A run's pitch comes from its sign changes:
// half periods between the first and the last change, which does not depend on where
// in its cycle the note begins or ends.
std::vector<NoteSegment> FindNotes(std::span<const std::int16_t> samples, int sampleRateHz);

}  // namespace vk::test
