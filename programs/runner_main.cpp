// vaskkeno-headless: runs the game on an in-memory screen, driven by a script.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/exit_status.h"
#include "platform/files/files.h"
#include "platform/headless/runner.h"
#include "programs/program_end.h"

namespace {

constexpr const char* ProgramName = "vaskkeno-headless";
constexpr const char* Usage =
    "usage: vaskkeno-headless [--no-mouse] [--realtime] [--speak] [--log FILE] SCRIPT\n";

struct Arguments {
  vk::HeadlessOptions options;
  std::string logPath;
  std::string scriptPath;
};

// Returns false for whatever it cannot place, and main then prints the usage. A "--log" at the
// very end has no file after it, falls through to the script test, is refused there for its "--",
// and so ends in false; a second script path does too.
bool ReadArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--no-mouse") {
      arguments.options.noMouse = true;
    } else if (argument == "--realtime") {
      arguments.options.realtime = true;
    } else if (argument == "--speak") {
      arguments.options.speak = true;
    } else if (argument == "--log" && i + 1 < argc) {
      // Stepping i here consumes the file name, so it is never read as an option or as the script.
      arguments.logPath = argv[++i];
    } else if (arguments.scriptPath.empty() && !argument.starts_with("--")) {
      arguments.scriptPath = argument;
    } else {
      return false;
    }
  }
  return !arguments.scriptPath.empty();
}

// The runner's own failures share ExitUsage; the other statuses come from the game's outcome
// through ReportEnd.
int Fail(const std::string& message) {
  std::cerr << ProgramName << ": " << message << "\n";
  return vk::ExitUsage;
}

// The whole script, read through the game's own file service; on failure, the reason it
// cannot be read (no such file, a directory, no permission, ...).
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& reason) {
  // ReadWholeFile tells a missing file by an empty result and other failures by a ProgramStop.
  // Both become nullopt with a reason here, so that main has one case to handle.
  try {
    const std::optional<std::vector<std::uint8_t>> bytes = vk::ReadWholeFile(path);
    if (!bytes) {
      reason = "no such file";
      return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
  } catch (const vk::ProgramStop& stop) {
    reason = stop.reason.empty() ? stop.message : stop.reason;
    return std::nullopt;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ReadArguments(argc, argv, arguments)) {
    std::cerr << Usage;
    return vk::ExitUsage;
  }
  std::string reason;
  const std::optional<std::string> text = ReadScriptFile(arguments.scriptPath, reason);
  if (!text) return Fail("cannot read " + arguments.scriptPath + ": " + reason);
  vk::Script script;
  try {
    script = vk::ParseScript(*text);
  } catch (const vk::ScriptError& error) {
    std::cerr << arguments.scriptPath << ":" << error.line << ": " << error.what() << "\n";
    return vk::ExitUsage;
  }
  // Opened only once the script has been parsed, because opening empties the file: a mistake in
  // the script leaves an earlier log as it was.
  std::ofstream logFile;
  if (!arguments.logPath.empty()) {
    logFile.open(arguments.logPath, std::ios::trunc);
    if (!logFile) return Fail("cannot write " + arguments.logPath + ": " + std::strerror(errno));
  }
  const bool toFile = !arguments.logPath.empty();
  std::ostream& log = toFile ? logFile : std::cout;
  const vk::HeadlessRun run =
      vk::RunHeadless(script, arguments.options, log, toFile ? arguments.logPath : "standard output");
  // Checked before the outcome, which is not reported when the runner itself failed.
  if (run.runnerError) return Fail(*run.runnerError);
  if (toFile) {
    // Writes are buffered, so a full disk may show only when close flushes them. Checking here,
    // before the end is reported, keeps a cut-off log from passing with the status of a normal
    // run.
    logFile.close();
    if (!logFile) return Fail("cannot write " + arguments.logPath);
  }
  // No StopShower is passed, so a stop is told on standard error alone.
  return vk::ReportEnd(ProgramName, run.outcome);
}
