// The window's speech: the lines the backend hands its speaker, and the real speaker on
// libspeechd, against a stand-in speech server of the test's own or none at all. No real
// server is ever reached or started: the address and the command libspeechd would start
// one with both point into the test's scratch directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/speech_dispatcher_speaker.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/support/eventually.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

// ----- The backend's side: what reaches the speaker, and when it is hushed. -----

class RecordingSpeaker final : public Speaker {
 public:
  explicit RecordingSpeaker(std::vector<std::string>& log) : log_(log) {}
  void Say(std::string_view words) override { log_.push_back("say " + std::string(words)); }
  void Hush() override { log_.emplace_back("hush"); }

 private:
  std::vector<std::string>& log_;
};

class SpeechSeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers();
    backend_ = std::make_unique<SdlBackend>();
    backend_->SetSpeaker(std::make_unique<RecordingSpeaker>(log_));
  }
  std::vector<std::string> log_;
  Screen screen_;
  std::unique_ptr<SdlBackend> backend_;
};

// Every line reaches the speaker as said, in order; a key, a typed character or a button
// pressed hushes it once as the backend takes it in, and nothing else does (a key alone
// such as Shift, a button's release, a pump with nothing new).
TEST_F(SpeechSeamTest, LinesReachTheSpeakerInOrderAndThePlayersInputHushesIt) {
  backend_->Say("Game screen");
  backend_->Say("Ball 23, a hit");
  backend_->Pump(screen_);
  sdltest::PushKeyDown(SDL_SCANCODE_LSHIFT);
  backend_->Pump(screen_);
  sdltest::PushKeyDown(SDL_SCANCODE_RIGHT);
  backend_->Pump(screen_);
  backend_->Say("Number 2, not picked");
  sdltest::PushKeyDown(SDL_SCANCODE_J);  // a printable key: its character comes as text
  sdltest::PushText("J\xC3\xA9");
  backend_->Pump(screen_);
  sdltest::PushButton(backend_->Window(), SDL_BUTTON_LEFT, true, 10, 10);
  sdltest::PushButton(backend_->Window(), SDL_BUTTON_LEFT, false, 10, 10);
  backend_->Pump(screen_);
  backend_->Say("Picked 7");
  EXPECT_EQ(log_, (std::vector<std::string>{"say Game screen", "say Ball 23, a hit", "hush",
                                            "say Number 2, not picked", "hush", "hush", "say Picked 7"}));
  // The keys themselves still reach the program.
  EXPECT_EQ(sdltest::TakeAllKeys(*backend_, screen_).size(), 3u);
}

// Saying is no service call: keys pressed before it stay untaken (and unhushed) until
// the program's next pump.
TEST_F(SpeechSeamTest, SayingTakesInNothing) {
  sdltest::PushKeyDown(SDL_SCANCODE_END);
  backend_->Say("Cash out");
  EXPECT_EQ(log_, std::vector<std::string>{"say Cash out"});
  backend_->Pump(screen_);
  EXPECT_EQ(log_, (std::vector<std::string>{"say Cash out", "hush"}));
}

TEST(SpeechWithoutASpeakerTest, LinesAreDropped) {
  sdltest::UseDummyDrivers();
  SdlBackend backend;
  backend.Say("nobody hears this");
  sdltest::PushKeyDown(SDL_SCANCODE_RIGHT);
  Screen screen;
  EXPECT_EQ(sdltest::TakeAllKeys(backend, screen).size(), 1u);
}

// ----- The real speaker, on libspeechd. -----

// Points libspeechd at a socket in the scratch directory, and at a stand-in for the
// server's program that notes its arguments and refuses to start, so that neither a
// running server nor a new one is ever reached; puts everything back afterwards.
class SpeechServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    socket_ = scratch_ / "speechd.sock";
    spawned_ = scratch_ / "spawned.txt";
    const fs::path standIn = scratch_ / "speech-dispatcher";
    std::ofstream(standIn) << "#!/bin/sh\necho \"$@\" >>'" << spawned_.string() << "'\nexit 1\n";
    fs::permissions(standIn, fs::perms::owner_all);
    for (const char* name : {"SPEECHD_ADDRESS", "SPEECHD_CMD", "XDG_RUNTIME_DIR"}) {
      const char* value = std::getenv(name);
      kept_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket_.string()).c_str(), 1);
    setenv("SPEECHD_CMD", standIn.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", scratch_.Path().c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : kept_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

  // Runs `body` with standard error going to a file, and gives what was written there.
  template <typename Body>
  std::string StandardErrorOf(Body body) {
    const fs::path file = scratch_ / "stderr.txt";
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int capture = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(kept, 0);
    EXPECT_GE(capture, 0);
    dup2(capture, STDERR_FILENO);
    close(capture);
    body();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    return test::FileText(file);
  }

  const test::ScratchDirectory scratch_;
  fs::path socket_;
  fs::path spawned_;
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

// A speech server of the test's own on a Unix socket, speaking the protocol as far as
// libspeechd uses it here: every command answered as done, the text of each SPEAK kept.
// With `silent` it takes the connection and never answers, as a hung server would.
class StandInServer {
 public:
  StandInServer(const fs::path& socketPath, bool silent) : silent_(silent) {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    bound_ = listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
             listen(listener_, 1) == 0;
    if (bound_) thread_ = std::thread([this] { Serve(); });
  }
  ~StandInServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  bool Bound() const { return bound_; }
  // What the client asked for: "speak TEXT" for each text, the other commands as sent.
  std::vector<std::string> Heard() {
    const std::lock_guard lock(mutex_);
    return heard_;
  }

 private:
  // Waits for the descriptor to become readable, giving up when the server is stopped.
  bool Readable(int descriptor) {
    while (!stop_) {
      pollfd wanted{descriptor, POLLIN, 0};
      if (poll(&wanted, 1, 20) > 0) return true;
    }
    return false;
  }

  void Serve() {
    if (!Readable(listener_)) return;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    std::string pending;
    std::string text;
    bool inText = false;
    char buffer[512];
    while (Readable(client)) {
      const ssize_t got = read(client, buffer, sizeof buffer);
      if (got <= 0) break;
      pending.append(buffer, static_cast<std::size_t>(got));
      for (auto end = pending.find("\r\n"); end != std::string::npos; end = pending.find("\r\n")) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 2);
        if (silent_) continue;
        std::string reply = "200 OK\r\n";
        if (inText && line == ".") {
          inText = false;
          Note("speak " + text);
          text.clear();
          reply = "225-1\r\n225 OK MESSAGE QUEUED\r\n";
        } else if (inText) {
          text += text.empty() ? line : "\n" + line;
          continue;
        } else if (line == "speak" || line == "SPEAK") {
          inText = true;
          reply = "230 OK RECEIVING DATA\r\n";
        } else {
          Note(line);
        }
        if (write(client, reply.data(), reply.size()) < 0) break;
      }
    }
    close(client);
  }

  void Note(std::string line) {
    const std::lock_guard lock(mutex_);
    heard_.push_back(std::move(line));
  }

  bool silent_;
  int listener_ = -1;
  bool bound_ = false;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> heard_;
};

// The lines reach the server in the order said, each a message of its own that waits
// for those before it; a hush cancels what this game has still to say.
TEST_F(SpeechServerTest, LinesReachTheServerInOrderAndAHushCancelsThem) {
  StandInServer server(socket_, false);
  ASSERT_TRUE(server.Bound());
  std::vector<std::string> speech;
  const std::string errors = StandardErrorOf([&] {
    SpeechDispatcherSpeaker speaker;
    speaker.Say("Game screen. Credits 200");
    speaker.Say("Ball 23, a hit");
    ASSERT_TRUE(test::Eventually([&] {
      speech.clear();
      for (const std::string& line : server.Heard())
        if (line.starts_with("speak ") || line == "CANCEL SELF") speech.push_back(line);
      return speech.size() == 2;
    }));
    speaker.Hush();
    speaker.Say("Number 2, not picked");
    ASSERT_TRUE(test::Eventually([&] {
      speech.clear();
      for (const std::string& line : server.Heard())
        if (line.starts_with("speak ") || line == "CANCEL SELF") speech.push_back(line);
      return speech.size() == 4;
    }));
  });
  EXPECT_EQ(speech, (std::vector<std::string>{"speak Game screen. Credits 200", "speak Ball 23, a hit",
                                              "CANCEL SELF", "speak Number 2, not picked"}));
  const std::vector<std::string> heard = server.Heard();
  ASSERT_FALSE(heard.empty());
  EXPECT_TRUE(heard.front().starts_with("SET SELF CLIENT_NAME ")) << heard.front();
  EXPECT_TRUE(heard.front().ends_with(":vaskkeno:main\"")) << heard.front();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "SET SELF PRIORITY MESSAGE"), heard.end());
  EXPECT_EQ(errors, "");
  EXPECT_FALSE(fs::exists(spawned_));  // a server was there: none was started
}

// Without a server the speaker says so once on standard error, drops every line and
// hush, and lets the game end; the server libspeechd tries to start is the test's
// stand-in, asked for the test's own socket.
TEST_F(SpeechServerTest, WithoutAServerItSaysSoOnceAndDropsEveryLine) {
  const std::string errors = StandardErrorOf([&] {
    SpeechDispatcherSpeaker speaker;
    for (int i = 0; i < 50; ++i) speaker.Say("Ball " + std::to_string(i + 1));
    speaker.Hush();
    speaker.Say("Game over");
  });
  const std::string start = "vaskkeno: --speak: no speech server could be reached (";
  const std::string end = "); the game plays on without speech\n";
  EXPECT_TRUE(errors.starts_with(start)) << errors;
  EXPECT_TRUE(errors.ends_with(end)) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find(socket_.string()), std::string::npos) << errors;
  EXPECT_EQ(test::FileText(spawned_),
            "--spawn --communication-method unix_socket --socket-path " + socket_.string() + "\n");
  EXPECT_FALSE(fs::exists(socket_));
}

// A server that takes the connection and then never answers holds up neither the lines
// said nor the game's end, which waits for the speaker a moment and then leaves it.
TEST_F(SpeechServerTest, AHungServerHoldsUpNothing) {
  StandInServer server(socket_, true);
  ASSERT_TRUE(server.Bound());
  const auto start = std::chrono::steady_clock::now();
  {
    SpeechDispatcherSpeaker speaker;
    for (int i = 0; i < 20; ++i) speaker.Say("Ball " + std::to_string(i + 1));
    speaker.Hush();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, test::GenerousSeconds / 4);
}

}  // namespace
}  // namespace vk
