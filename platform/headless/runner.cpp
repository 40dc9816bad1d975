// The script runner: feeds the script to the headless machine, logs its events, writes the outputs.
#include "platform/headless/runner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/run_program.h"
#include "platform/png/png_file.h"
#include "platform/screen.h"
#include "platform/text_readback.h"

namespace vk {

namespace {

std::string_view EndName(EndReason reason) {
  switch (reason) {
    case EndReason::CashOut:
      return "cashout";
    case EndReason::Exit:
      return "exit";
    case EndReason::Quit:
      return "quit";
    case EndReason::Kill:
      return "kill";
    case EndReason::Script:
      return "script";
    case EndReason::Abort:
      return "abort";
  }
  return "exit";
}

// The screen a run ended on is worth writing out when the program ended by itself or
// after a quit; a kill or a runner failure leaves nothing to look at.
bool EndedByItself(const HeadlessRun& run) {
  return run.stopMessage || run.end == EndReason::Exit || run.end == EndReason::CashOut ||
         run.end == EndReason::Quit;
}

// Writes a whole file and checks every step up to the close; the error names the file.
std::optional<std::string> WriteOutputFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return "cannot write " + path + ": " + std::strerror(errno);
  const bool written =
      std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) return "cannot write " + path + ": " + std::strerror(written ? errno : writeError);
  return std::nullopt;
}

std::optional<std::string> WriteSnapshot(const std::string& path, const Screen& screen) {
  try {
    WriteIndexedPng(path, ScreenImage(screen));
  } catch (const ProgramStop& failure) {
    return "cannot write " + path + ": " + failure.message;
  }
  return std::nullopt;
}

class ScriptRunner : public HeadlessDriver {
 public:
  ScriptRunner(const Script& script, std::ostream& log, std::string_view logName)
      : script_(script), log_(log), logName_(logName) {}

  // The script's end is met at the call after its last command has run and been seen,
  // so that the program gets to take in that last command first. Once the window is
  // closed nothing more reaches the program; the outputs behind `quit` wait for its end.
  void Pumped(HeadlessBackend& machine, const Screen& screen) override {
    bool ranCommand = false;
    while (!quitSent_ && !Busy(machine)) {
      if (next_ >= script_.commands.size()) {
        if (ranCommand) return;
        throw ProgramEnd{EndReason::Script};
      }
      Run(script_.commands[next_++], machine, screen);
      ranCommand = true;
    }
  }

  void Happened(HeadlessBackend& machine, std::string_view event) override {
    Log(machine, event);
    if (error_) throw ProgramEnd{EndReason::Abort};
  }

  // Writes one log line behind the clock reading; a log that cannot be written is the
  // runner's error, and nothing more is written to it.
  void Log(HeadlessBackend& machine, std::string_view event) {
    if (logFailed_) return;
    char reading[32];
    const std::int64_t hundredths = machine.ClockMilliseconds() / 10;
    std::snprintf(reading, sizeof reading, "%.2f", static_cast<double>(hundredths) / 100.0);
    log_ << reading << ' ' << event << '\n';
    log_.flush();
    if (!log_) {
      logFailed_ = true;
      Fail("cannot write " + logName_);
    }
  }

  // Runs the snap and text commands still left, on the last screen, once the program
  // has ended; the first that fails ends them.
  void RunRemainingOutputs(const Screen& screen) {
    for (; next_ < script_.commands.size() && !error_; ++next_) {
      const ScriptCommand& command = script_.commands[next_];
      if (command.kind == ScriptCommand::Kind::Snap || command.kind == ScriptCommand::Kind::Text)
        Output(command, screen);
    }
  }

  // The runner acts when the wait in progress is over and the program has seen the last
  // pointer change (or let it go by); after a quit, never again.
  std::optional<std::int64_t> NextActionAt(const HeadlessBackend& machine) const override {
    if (quitSent_) return NeverActs;
    return std::max(waitEnd_, machine.PointerChangeLapsesAt());
  }

  const std::optional<std::string>& Error() const { return error_; }

 private:
  bool Busy(const HeadlessBackend& machine) const {
    return machine.ElapsedMilliseconds() < waitEnd_ || machine.PointerChangeUnseen();
  }

  void Run(const ScriptCommand& command, HeadlessBackend& machine, const Screen& screen) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
      case Kind::Keys:
        for (const std::string& key : command.keys) machine.Type(key);
        break;
      case Kind::Move:
        machine.MovePointer(command.x, command.y);
        break;
      case Kind::Down:
        machine.Press(command.buttons);
        break;
      case Kind::Up:
        machine.Release(command.buttons);
        break;
      case Kind::Wait:
        waitEnd_ = machine.ElapsedMilliseconds() + std::llround(command.seconds * 1000.0);
        break;
      case Kind::Snap:
      case Kind::Text:
        Output(command, screen);
        if (error_) throw ProgramEnd{EndReason::Abort};
        break;
      case Kind::Quit:
        machine.RequestQuit();
        quitSent_ = true;
        break;
      case Kind::Kill:
        throw ProgramEnd{EndReason::Kill};
    }
  }

  void Output(const ScriptCommand& command, const Screen& screen) {
    const std::optional<std::string> failure = command.kind == ScriptCommand::Kind::Snap
                                                   ? WriteSnapshot(command.file, screen)
                                                   : WriteOutputFile(command.file, ReadTextGrid(screen));
    if (failure) Fail(*failure);
  }

  void Fail(std::string message) {
    if (!error_) error_ = std::move(message);
  }

  const Script& script_;
  std::ostream& log_;
  std::string logName_;
  std::size_t next_ = 0;
  std::int64_t waitEnd_ = 0;  // elapsed milliseconds at which the wait in progress ends
  bool quitSent_ = false;
  bool logFailed_ = false;
  std::optional<std::string> error_;
};

}  // namespace

HeadlessRun RunHeadless(const Script& script, HeadlessOptions options, std::ostream& log,
                        std::string_view logName) {
  HeadlessBackend machine(options, script.startClockSeconds);
  ScriptRunner runner(script, log, logName);
  machine.SetDriver(&runner);
  InstallBackend(machine);
  const RunOutcome outcome = RunToEnd();
  HeadlessRun run{outcome.end, outcome.stopMessage, std::nullopt, outcome, machine.LastWait()};
  if (run.stopMessage) runner.Log(machine, "stop \"" + *run.stopMessage + "\"");
  if (EndedByItself(run)) runner.RunRemainingOutputs(CurrentScreen());
  runner.Log(machine, "end " + std::string(EndName(run.end)));
  run.runnerError = runner.Error();
  return run;
}

}  // namespace vk
