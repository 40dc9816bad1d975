// Square-wave synthesis of tunes and the bell, kept apart from any sound device.
#include "platform/sound/tone_synth.h"

#include <algorithm>
#include <cmath>

namespace vk {

namespace {

std::size_t SampleIndexAt(double seconds, int sampleRateHz) {
  return static_cast<std::size_t>(std::llround(seconds * sampleRateHz));
}

// Appends `count` samples of a square wave that starts at the top of its first half period.
void AppendSquareWave(std::vector<std::int16_t>& samples, std::size_t count, int frequencyHz,
                      int sampleRateHz) {
  const bool audible = frequencyHz > 0 && 2 * frequencyHz <= sampleRateHz;
  for (std::size_t k = 0; k < count; ++k) {
    if (!audible) {
      samples.push_back(0);
      continue;
    }
    const double cycles = static_cast<double>(k) * frequencyHz / sampleRateHz;
    const bool firstHalf = cycles - std::floor(cycles) < 0.5;
    samples.push_back(firstHalf ? SynthAmplitude : static_cast<std::int16_t>(-SynthAmplitude));
  }
}

}  // namespace

std::vector<std::int16_t> SynthesiseTones(std::span<const Tone> tones, int sampleRateHz) {
  std::vector<std::int16_t> samples;
  double elapsedSeconds = 0;
  for (const Tone& tone : tones) {
    const std::size_t soundEnd = SampleIndexAt(elapsedSeconds + tone.soundSeconds, sampleRateHz);
    AppendSquareWave(samples, soundEnd - std::min(soundEnd, samples.size()), tone.frequencyHz, sampleRateHz);
    elapsedSeconds += tone.Seconds();
    const std::size_t silenceEnd = SampleIndexAt(elapsedSeconds, sampleRateHz);
    samples.resize(std::max(silenceEnd, samples.size()), 0);
  }
  return samples;
}

Tone BellTone() {
  return Tone{BellFrequencyHz, BellSeconds, 0};
}

}  // namespace vk
