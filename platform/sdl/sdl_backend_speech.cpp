// The backend's words for a listener: handed to the speaker, hushed by the player's input.
#include <utility>

#include "platform/sdl/sdl_backend.h"

namespace vk {

void SdlBackend::SetSpeaker(std::unique_ptr<Speaker> speaker) {
  speaker_ = std::move(speaker);
}

void SdlBackend::Say(std::string_view words) {
  if (speaker_ != nullptr) speaker_->Say(words);
}

void SdlBackend::HushSpeech() {
  if (speaker_ != nullptr) speaker_->Hush();
}

}  // namespace vk
