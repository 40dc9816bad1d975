// Runner scripts: any text is either a script or refused with the number of a line it
// holds, a blank in front of every line changes nothing, and a script of short waits
// played to the program, as a wild player would, never stops it.
#include <cmath>
#include <string>

#include "platform/headless/script.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using vk::Script;
using vk::ScriptCommand;
using vk::fuzz::Require;

// Keeps a run short: the virtual clock moves a millisecond a service call.
constexpr double LongestRunSeconds = 30.0;
constexpr std::size_t MostCommands = 400;

int LineCount(std::string_view text) {
  int lines = 0;
  for (std::size_t start = 0; start < text.size(); ++lines) {
    const auto end = text.find('\n', start);
    start = end == std::string_view::npos ? text.size() : end + 1;
  }
  return lines;
}

std::string Indented(std::string_view text) {
  std::string indented = " ";
  for (const char c : text) {
    indented += c;
    if (c == '\n') indented += ' ';
  }
  return indented;
}

bool SameCommand(const ScriptCommand& a, const ScriptCommand& b) {
  return a.kind == b.kind && a.keys == b.keys && a.x == b.x && a.y == b.y && a.buttons == b.buttons &&
         a.seconds == b.seconds && a.file == b.file && a.line == b.line;
}

void CheckScript(const Script& script, int lines) {
  Require(script.startClockSeconds >= 0 && script.startClockSeconds < 86400, "a start clock outside a day");
  int lastLine = 0;
  for (const ScriptCommand& command : script.commands) {
    Require(command.line >= lastLine && command.line >= 1 && command.line <= lines, "a command of no line");
    lastLine = command.line;
    for (const std::string& key : command.keys) {
      Require(key.size() == 1 || (key.size() == 2 && key[0] == '\0'), "a key ReadKey could not give");
    }
    Require(std::isfinite(command.seconds) && command.seconds >= 0, "a wait of no length");
  }
}

// Whether playing the script would take long, and it without the commands that write files.
bool Playable(Script& script) {
  double seconds = 0;
  std::erase_if(script.commands, [](const ScriptCommand& command) {
    return command.kind == ScriptCommand::Kind::Snap || command.kind == ScriptCommand::Kind::Text;
  });
  for (const ScriptCommand& command : script.commands) seconds += command.seconds;
  return seconds <= LongestRunSeconds && script.commands.size() <= MostCommands;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int lines = LineCount(text);
  Script script;
  try {
    script = vk::ParseScript(text);
  } catch (const vk::ScriptError& error) {
    Require(error.line >= 1 && error.line <= lines, "a refusal naming no line of the script");
    return 0;
  }
  CheckScript(script, lines);
  const Script indented = vk::ParseScript(Indented(text));
  Require(indented.startClockSeconds == script.startClockSeconds &&
              std::equal(indented.commands.begin(), indented.commands.end(), script.commands.begin(),
                         script.commands.end(), SameCommand),
          "a blank in front of the lines changed the script");
  if (!Playable(script)) return 0;
  vk::fuzz::DataDirectory::Get().ForgetPlayers();
  const vk::fuzz::WholeRun run = vk::fuzz::RunInScratch(script);
  Require(!run.run.stopMessage,
          "a player's input stopped the program with " + run.run.stopMessage.value_or(""));
  return 0;
}
