// vaskkeno-headless: runs the game on an in-memory screen, driven by a script.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "platform/headless/runner.h"

namespace {

constexpr const char* Usage = "usage: vaskkeno-headless [--no-mouse] [--realtime] [--log FILE] SCRIPT\n";
constexpr int RunnerFailed = 2;

struct Arguments {
  vk::HeadlessOptions options;
  std::string logPath;
  std::string scriptPath;
};

bool ReadArguments(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--no-mouse") {
      arguments.options.noMouse = true;
    } else if (argument == "--realtime") {
      arguments.options.realtime = true;
    } else if (argument == "--log" && i + 1 < argc) {
      arguments.logPath = argv[++i];
    } else if (arguments.scriptPath.empty() && !argument.starts_with("--")) {
      arguments.scriptPath = argument;
    } else {
      return false;
    }
  }
  return !arguments.scriptPath.empty();
}

int Fail(const std::string& message) {
  std::cerr << "vaskkeno-headless: " << message << "\n";
  return RunnerFailed;
}

// The whole script, or the reason it cannot be read (a directory, no permission, ...).
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& reason) {
  const int file = ::open(path.c_str(), O_RDONLY);
  if (file < 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(file, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      reason = std::strerror(errno);
      ::close(file);
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(file);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ReadArguments(argc, argv, arguments)) {
    std::cerr << Usage;
    return RunnerFailed;
  }
  std::string reason;
  const std::optional<std::string> text = ReadScriptFile(arguments.scriptPath, reason);
  if (!text) return Fail("cannot read " + arguments.scriptPath + ": " + reason);
  vk::Script script;
  try {
    script = vk::ParseScript(*text);
  } catch (const vk::ScriptError& error) {
    std::cerr << arguments.scriptPath << ":" << error.line << ": " << error.what() << "\n";
    return RunnerFailed;
  }
  std::ofstream logFile;
  if (!arguments.logPath.empty()) {
    logFile.open(arguments.logPath, std::ios::trunc);
    if (!logFile) return Fail("cannot write " + arguments.logPath + ": " + std::strerror(errno));
  }
  const bool toFile = !arguments.logPath.empty();
  std::ostream& log = toFile ? logFile : std::cout;
  const vk::HeadlessRun run =
      vk::RunHeadless(script, arguments.options, log, toFile ? arguments.logPath : "standard output");
  if (run.runnerError) return Fail(*run.runnerError);
  if (toFile) {
    logFile.close();
    if (!logFile) return Fail("cannot write " + arguments.logPath);
  }
  if (run.stopMessage) std::cerr << *run.stopMessage << "\n";
  return run.ExitStatus();
}
