// The script runner: feeds the script to the headless machine, logs its events, writes the outputs.
#include "platform/headless/runner.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/run_program.h"
#include "platform/display/text_readback.h"
#include "platform/png/png_file.h"
#include "platform/screen.h"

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

// The log is written in pieces of this size, and at its first line and its end: a line
// at a time, the calls that write it took a quarter of a game's time.
constexpr std::size_t LogPieceBytes = 64 * 1024;

// A clock reading as the log shows it, in seconds with two decimals: "43200.05".
void AppendReading(std::string& line, std::int64_t hundredths) {
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, hundredths / 100);
  line.append(digits, end);
  line += '.';
  line += static_cast<char>('0' + hundredths % 100 / 10);
  line += static_cast<char>('0' + hundredths % 10);
}

class ScriptRunner : public HeadlessDriver {
 public:
  // `everyLine`: the log is written out at every line, for a reader who follows a run
  // in real time.
  ScriptRunner(const Script& script, std::ostream& log, std::string_view logName, bool everyLine)
      : script_(script), log_(log), logName_(logName), everyLine_(everyLine) {}
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;
  ~ScriptRunner() override { WriteLog(); }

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

  // Logs one line behind the clock reading. The first line is written at once, so that
  // a log that cannot be written ends the run before it has begun; later ones in pieces
  // (WriteLog). A log that cannot be written is the runner's error, and nothing more is
  // written to it.
  void Log(HeadlessBackend& machine, std::string_view event) {
    if (logFailed_) return;
    AppendReading(pending_, machine.ClockMilliseconds() / 10);
    pending_ += ' ';
    pending_ += event;
    pending_ += '\n';
    if (everyLine_ || !logBegun_ || pending_.size() >= LogPieceBytes) WriteLog();
  }

  // Writes out the lines logged and not yet written; called at the run's end.
  void WriteLog() {
    if (logFailed_ || pending_.empty()) return;
    logBegun_ = true;
    log_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    log_.flush();
    pending_.clear();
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
  bool everyLine_;
  std::string pending_;    // lines logged and not yet written
  bool logBegun_ = false;  // the first line has been written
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
  ScriptRunner runner(script, log, logName, options.realtime);
  machine.SetDriver(&runner);
  InstallBackend(machine);
  const RunOutcome outcome = RunToEnd();
  HeadlessRun run{outcome.end, outcome.stopMessage, std::nullopt, outcome, machine.LastWait()};
  if (run.stopMessage) runner.Log(machine, "stop \"" + *run.stopMessage + "\"");
  if (EndedByItself(run)) runner.RunRemainingOutputs(CurrentScreen());
  runner.Log(machine, "end " + std::string(EndName(run.end)));
  runner.WriteLog();
  run.runnerError = runner.Error();
  return run;
}

}  // namespace vk
