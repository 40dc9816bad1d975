// Sound output through SDL's queued audio, with a silent fallback.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/quiet_alsa.h"
#include "platform/sound/tone_synth.h"

namespace vk {

namespace {
constexpr int DeviceBufferSamples = 1024;
}  // namespace

// Without a device the waits still count one buffer, so tunes take as long either way.
SdlAudio::SdlAudio() : bufferSeconds_(static_cast<double>(DeviceBufferSamples) / SynthSampleRateHz) {}

void SdlAudio::Open() {
  if (opened_) return;
  opened_ = true;
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = SynthSampleRateHz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = DeviceBufferSamples;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device wants, so the queue always
  // takes the synthesiser's own format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  bufferSeconds_ = static_cast<double>(have.samples) / have.freq;
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudio::Play(std::span<const std::int16_t> samples, double nowSeconds) {
  Open();  // in case the caller did not
  Hold(samples.size(), nowSeconds);
  if (device_ != 0 && !samples.empty())
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  return playedUntilSeconds_;
}

double SdlAudio::Hold(std::size_t sampleCount, double nowSeconds) {
  playedUntilSeconds_ =
      std::max(playedUntilSeconds_, nowSeconds) + static_cast<double>(sampleCount) / SynthSampleRateHz;
  return playedUntilSeconds_;
}

void SdlAudio::Silence(double nowSeconds) {
  if (device_ != 0) SDL_ClearQueuedAudio(device_);
  playedUntilSeconds_ = nowSeconds;
}

bool SdlAudio::StillQueued() const {
  return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
}

}  // namespace vk
