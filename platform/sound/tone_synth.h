// Turns tones into square-wave samples for a speaker that plays 16-bit mono sound.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/music.h"

namespace vk {

constexpr int SynthSampleRateHz = 44100;

// Peak level of the square wave: a quarter of full scale, loud enough to hear over a
// desktop's other sounds without the harshness of a full-scale square.
constexpr std::int16_t SynthAmplitude = 8192;

// The console bell: short enough that a bell per drawn ball does not slow the draw.
constexpr int BellFrequencyHz = 880;
constexpr double BellSeconds = 0.04;

// The samples of the tones, one after another: each tone's soundSeconds of a square wave
// at its frequency (silence for a rest), then its silenceSeconds of silence. Segment
// boundaries are placed on the running total of the tones' lengths, so a long tune does
// not drift from the clock by rounding each tone to whole samples.
std::vector<std::int16_t> SynthesiseTones(std::span<const Tone> tones, int sampleRateHz = SynthSampleRateHz);

// The one tone the bell sounds.
Tone BellTone();

}  // namespace vk
