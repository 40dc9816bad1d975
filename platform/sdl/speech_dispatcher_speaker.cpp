// The speaker's thread: connects to speech-dispatcher, then hands it each line in turn.
#include "platform/sdl/speech_dispatcher_speaker.h"

#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace vk {

// A line to say, or (with `hush`) the word to stop.
struct SpeechItem {
  std::string words;
  bool hush = false;
};

struct SpeechDispatcherSpeaker::Channel {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<SpeechItem> items;
  bool closing = false;   // the game is ending: the thread finishes and leaves
  bool finished = false;  // the thread has closed its connection
};

namespace {

// How long the game's end waits for the speaker's thread to hand over its last lines and
// close; a server that does not answer in that time is left to the end of the process.
constexpr std::chrono::milliseconds LongestClosingWait{1000};

// The connection, or nothing; on failure the line on standard error that says so, once.
SPDConnection* Connect() {
  char* error = nullptr;
  SPDConnection* connection =
      spd_open2("vaskkeno", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1 /* autospawn */, &error);
  if (connection != nullptr) return connection;
  const std::string reason = error != nullptr ? error : "no reason given";
  std::free(error);
  const std::string line = "vaskkeno: --speak: no speech server could be reached (" + reason +
                           "); the game plays on without speech\n";
  std::fputs(line.c_str(), stderr);
  return nullptr;
}

void Speak(const std::shared_ptr<SpeechDispatcherSpeaker::Channel>& channel) {
  // A server that goes away leaves a closed socket, and a write to it raises SIGPIPE,
  // which would end the game: on this thread alone the signal is held back, so the write
  // fails instead and the game plays on without speech.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
  SPDConnection* connection = Connect();
  std::unique_lock lock(channel->mutex);
  for (;;) {
    channel->changed.wait(lock, [&] { return channel->closing || !channel->items.empty(); });
    if (channel->items.empty()) break;  // closing, and everything said
    SpeechItem item = std::move(channel->items.front());
    channel->items.pop_front();
    if (connection == nullptr) continue;
    lock.unlock();
    if (item.hush) {
      spd_cancel(connection);
    } else {
      // A message is spoken whole, after those before it: none cuts another short.
      spd_say(connection, SPD_MESSAGE, item.words.c_str());
    }
    lock.lock();
  }
  lock.unlock();
  if (connection != nullptr) spd_close(connection);
  const std::lock_guard done(channel->mutex);
  channel->finished = true;
  channel->changed.notify_all();
}

}  // namespace

SpeechDispatcherSpeaker::SpeechDispatcherSpeaker() : channel_(std::make_shared<Channel>()) {
  // The thread holds the channel too, so that one still waiting for a hung server when
  // the game ends finds it alive.
  std::thread([channel = channel_] { Speak(channel); }).detach();
}

SpeechDispatcherSpeaker::~SpeechDispatcherSpeaker() {
  std::unique_lock lock(channel_->mutex);
  channel_->closing = true;
  channel_->changed.notify_all();
  channel_->changed.wait_for(lock, LongestClosingWait, [&] { return channel_->finished; });
}

void SpeechDispatcherSpeaker::Say(std::string_view words) {
  const std::lock_guard lock(channel_->mutex);
  channel_->items.push_back({std::string(words), false});
  channel_->changed.notify_all();
}

void SpeechDispatcherSpeaker::Hush() {
  const std::lock_guard lock(channel_->mutex);
  // Lines not yet handed to the server are dropped here; the server drops the rest.
  channel_->items.clear();
  channel_->items.push_back({{}, true});
  channel_->changed.notify_all();
}

}  // namespace vk
