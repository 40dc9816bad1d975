// Tunes and the bell, handed to the backend as tones, and the sound switch.
#include "platform/platform_state.h"
#include "platform/services.h"

namespace vk {

void PlayTune(std::string_view music) {
  MusicSettings& settings = Platform().music;
  const std::vector<Tone> tones = ParseMusic(music, settings);
  ActiveBackend().PlayTones(music, tones, settings.foreground);
}

void Beep() {
  ActiveBackend().Beep();
}

bool SoundOn() {
  return ActiveBackend().SoundOn();
}

void SetSoundOn(bool on) {
  ActiveBackend().SetSoundOn(on);
}

}  // namespace vk
