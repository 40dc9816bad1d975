// The headless runner's scripts: one command a line, checked whole before a run.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

struct ScriptCommand {
  enum class Kind { Keys, Move, Down, Up, Wait, Snap, Text, Quit, Kill };
  Kind kind = Kind::Keys;
  std::vector<std::string> keys;  // Keys: each as ReadKey gives it
  int x = 0, y = 0;               // Move
  int buttons = 0;                // Down, Up (Up with 0 releases all)
  double seconds = 0;             // Wait
  std::string file;               // Snap, Text
  int line = 0;                   // line number in the script file
};

struct Script {
  double startClockSeconds = 43200.0;
  std::vector<ScriptCommand> commands;
};

// A script line that cannot be understood.
struct ScriptError : std::runtime_error {
  ScriptError(int lineNumber, const std::string& what)
      : std::runtime_error("line " + std::to_string(lineNumber) + ": " + what), line(lineNumber) {}
  int line;
};

// Parses a whole script; `click` becomes a move, a press and a release.
Script ParseScript(std::string_view text);

// The key text of a key name (a single printable character, Enter, Esc, F1, ...), or
// empty text when the name is unknown.
std::string KeyFromName(std::string_view name);

}  // namespace vk
