// vaskkeno-headless: runs the game on an in-memory screen, driven by a script.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/headless/runner.h"

namespace {

// Turns the command line into options and two paths, parses the whole script, opens the log and
// hands the three to RunHeadless. The script is checked before the log is opened, so one with an
// error leaves an existing log file as it was. A failure before the run returns 2, as a runner
// error does; after it HeadlessRun::ExitStatus decides.
constexpr const char* Usage = "usage: vaskkeno-headless [--no-mouse] [--realtime] [--log FILE] SCRIPT\n";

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
      // The next argument is taken whatever it looks like; a `--log` at the very end matches no
      // branch and is refused.
      arguments.logPath = argv[++i];
    } else if (arguments.scriptPath.empty() && !argument.starts_with("--")) {
      arguments.scriptPath = argument;
    } else {
      return false;
    }
  }
  return !arguments.scriptPath.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ReadArguments(argc, argv, arguments)) {
    std::cerr << Usage;
    return 2;
  }
  std::ifstream scriptFile(arguments.scriptPath, std::ios::binary);
  if (!scriptFile) {
    std::cerr << "vaskkeno-headless: cannot read " << arguments.scriptPath << "\n";
    return 2;
  }
  std::stringstream text;
  text << scriptFile.rdbuf();
  vk::Script script;
  try {
    script = vk::ParseScript(text.str());
  } catch (const vk::ScriptError& error) {
    std::cerr << arguments.scriptPath << ":" << error.line << ": " << error.what() << "\n";
    return 2;
  }
  std::ofstream logFile;
  if (!arguments.logPath.empty()) {
    logFile.open(arguments.logPath, std::ios::trunc);
    if (!logFile) {
      std::cerr << "vaskkeno-headless: cannot write " << arguments.logPath << "\n";
      return 2;
    }
  }
  // Events share standard output with nothing else here, since errors and the stop message go to
  // standard error.
  std::ostream& log = arguments.logPath.empty() ? std::cout : logFile;
  const vk::HeadlessRun run = vk::RunHeadless(script, arguments.options, log);
  if (run.stopMessage) std::cerr << *run.stopMessage << "\n";
  return run.ExitStatus();
}
