// Speech through Debian's speech server, speech-dispatcher, on a thread of its own.
#pragma once

#include <memory>
#include <string_view>

#include "platform/sdl/speaker.h"

namespace vk {

// Connects to the speech server the user's session uses (libspeechd finds it: the
// SPEECHD_ADDRESS environment variable, else the socket in the user's runtime directory,
// starting the server there when none runs). Connecting and speaking happen on a thread
// of the speaker's own, so that a slow, busy or hung server never holds the game up.
// Without a server the speaker says so once on standard error and drops every line:
// the game plays on without speech.
class SpeechDispatcherSpeaker final : public Speaker {
 public:
  SpeechDispatcherSpeaker();
  ~SpeechDispatcherSpeaker() override;
  SpeechDispatcherSpeaker(const SpeechDispatcherSpeaker&) = delete;
  SpeechDispatcherSpeaker& operator=(const SpeechDispatcherSpeaker&) = delete;

  void Say(std::string_view words) override;
  void Hush() override;

  struct Channel;  // what the game's thread and the speaker's share

 private:
  std::shared_ptr<Channel> channel_;
};

}  // namespace vk
