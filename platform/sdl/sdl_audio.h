// The speaker: queues synthesised sound on the default audio device, or stays silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vk {

class SdlAudio {
 public:
  // The default device is opened for 16-bit mono at the synthesiser's rate at the first
  // sound, not at start: finding that a machine has no device can take a tenth of a
  // second (the sound drivers' probing), which would hold up the first picture. When
  // there is no device (a headless machine, a busy device, a failing driver) sound is
  // dropped and only its timing is kept, so the program runs the same, silently.
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Called before a sound's start time is read: opens the device the first time.
  void Open();

  // Queues the samples behind whatever is still playing and returns when, on the
  // steady clock, they will have been played (not counting the device's buffer).
  double Play(std::span<const std::int16_t> samples, double nowSeconds);

  // Keeps the time of `sampleCount` samples as Play would, queued behind whatever is
  // still playing, in silence: nothing is queued and the device is not opened for it.
  double Hold(std::size_t sampleCount, double nowSeconds);

  // Drops everything still queued, so that the speaker falls silent at once.
  void Silence(double nowSeconds);

  // Whether sound is still waiting in the queue for the device to take it.
  bool StillQueued() const;

  // How long the device holds sound after taking it from the queue.
  double BufferSeconds() const { return bufferSeconds_; }

 private:
  bool opened_ = false;  // the opening was tried
  std::uint32_t device_ = 0;
  double bufferSeconds_;
  double playedUntilSeconds_ = 0;
};

}  // namespace vk
