// Parsing the headless runner's scripts.
#include "platform/headless/script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/backend.h"
#include "platform/key_codes.h"
#include "platform/time_of_day.h"
#include "platform/typed_text.h"

namespace vk {

namespace {

constexpr double LongestWaitSeconds = SecondsPerDay;

struct NamedKey {
  std::string_view name;
  std::string_view key;
};

// The names a script gives the keys that are not printable characters.
constexpr std::array<NamedKey, 25> NamedKeys = {{
    {"Enter", keys::Enter},
    {"Esc", keys::Escape},
    {"Space", " "},
    {"Backspace", keys::Backspace},
    {"Tab", keys::Tab},
    {"Ins", keys::Insert},
    {"Del", keys::Delete},
    {"Home", keys::Home},
    {"End", keys::End},
    {"PgUp", keys::PageUp},
    {"PgDn", keys::PageDown},
    {"Up", keys::Up},
    {"Down", keys::Down},
    {"Left", keys::Left},
    {"Right", keys::Right},
    {"F1", keys::ExtendedKey<keys::F1Code>},
    {"F2", keys::ExtendedKey<keys::F1Code + 1>},
    {"F3", keys::ExtendedKey<keys::F1Code + 2>},
    {"F4", keys::ExtendedKey<keys::F1Code + 3>},
    {"F5", keys::ExtendedKey<keys::F1Code + 4>},
    {"F6", keys::ExtendedKey<keys::F1Code + 5>},
    {"F7", keys::ExtendedKey<keys::F1Code + 6>},
    {"F8", keys::ExtendedKey<keys::F1Code + 7>},
    {"F9", keys::ExtendedKey<keys::F1Code + 8>},
    {"F10", keys::ExtendedKey<keys::F1Code + 9>},
}};
static_assert(keys::FunctionKeyCount == 10, "the table names F1 to F10");

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

int Coordinate(const std::string& word, int lineNumber) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size())
    throw ScriptError(lineNumber, "not a whole number: " + word);
  return value;
}

double Seconds(const std::string& word, int lineNumber) {
  std::size_t used = 0;
  double value = -1;
  try {
    value = std::stod(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || !std::isfinite(value) || value < 0)
    throw ScriptError(lineNumber, "not a number of seconds: " + word);
  return value;
}

int Buttons(const std::string& word, int lineNumber) {
  if (SameName(word, "left")) return LeftButton;
  if (SameName(word, "right")) return RightButton;
  if (SameName(word, "both")) return LeftButton | RightButton;
  if (SameName(word, "middle")) return MiddleButton;
  throw ScriptError(lineNumber, "unknown button: " + word);
}

void RequireCount(const std::vector<std::string>& words, std::size_t lowest, std::size_t highest,
                  int lineNumber) {
  if (words.size() < lowest || words.size() > highest) {
    throw ScriptError(lineNumber, "wrong number of arguments for " + words[0]);
  }
}

ScriptCommand Command(ScriptCommand::Kind kind, int lineNumber) {
  ScriptCommand command;
  command.kind = kind;
  command.line = lineNumber;
  return command;
}

void ParsePointerCommand(const std::vector<std::string>& words, int lineNumber, Script& script) {
  using Kind = ScriptCommand::Kind;
  const std::string& verb = words[0];
  if (verb == "move" || verb == "click") {
    RequireCount(words, 3, verb == "click" ? 4 : 3, lineNumber);
    ScriptCommand move = Command(Kind::Move, lineNumber);
    move.x = Coordinate(words[1], lineNumber);
    move.y = Coordinate(words[2], lineNumber);
    script.commands.push_back(move);
    if (verb == "move") return;
    ScriptCommand press = Command(Kind::Down, lineNumber);
    press.buttons = words.size() == 4 ? Buttons(words[3], lineNumber) : LeftButton;
    script.commands.push_back(press);
    ScriptCommand release = Command(Kind::Up, lineNumber);
    release.buttons = press.buttons;
    script.commands.push_back(release);
  } else if (verb == "down") {
    RequireCount(words, 2, 2, lineNumber);
    ScriptCommand press = Command(Kind::Down, lineNumber);
    press.buttons = Buttons(words[1], lineNumber);
    script.commands.push_back(press);
  } else {
    RequireCount(words, 1, 2, lineNumber);
    ScriptCommand release = Command(Kind::Up, lineNumber);
    release.buttons = words.size() == 2 ? Buttons(words[1], lineNumber) : 0;
    script.commands.push_back(release);
  }
}

void ParseLine(std::string_view line, int lineNumber, Script& script) {
  using Kind = ScriptCommand::Kind;
  const std::vector<std::string> words = Words(line);
  const std::string& verb = words[0];
  if (verb == "type") {
    ScriptCommand typed = Command(Kind::Keys, lineNumber);
    // The text is everything after the one blank or tab behind the word, however far the
    // line is indented.
    const std::string_view rest = line.substr(line.find(verb) + verb.size());
    const std::string_view text = rest.empty() ? rest : rest.substr(1);
    typed.keys = TypedKeyTexts(text);
    script.commands.push_back(typed);
  } else if (verb == "key") {
    RequireCount(words, 2, 2, lineNumber);
    const std::string key = KeyFromName(words[1]);
    if (key.empty()) throw ScriptError(lineNumber, "unknown key: " + words[1]);
    ScriptCommand pressed = Command(Kind::Keys, lineNumber);
    pressed.keys.push_back(key);
    script.commands.push_back(pressed);
  } else if (verb == "move" || verb == "click" || verb == "down" || verb == "up") {
    ParsePointerCommand(words, lineNumber, script);
  } else if (verb == "wait") {
    RequireCount(words, 2, 2, lineNumber);
    ScriptCommand wait = Command(Kind::Wait, lineNumber);
    wait.seconds = Seconds(words[1], lineNumber);
    if (wait.seconds > LongestWaitSeconds) throw ScriptError(lineNumber, "a wait may last a day at most");
    script.commands.push_back(wait);
  } else if (verb == "snap" || verb == "text") {
    RequireCount(words, 2, 2, lineNumber);
    ScriptCommand output = Command(verb == "snap" ? Kind::Snap : Kind::Text, lineNumber);
    output.file = words[1];
    script.commands.push_back(output);
  } else if (verb == "quit" || verb == "kill") {
    RequireCount(words, 1, 1, lineNumber);
    script.commands.push_back(Command(verb == "quit" ? Kind::Quit : Kind::Kill, lineNumber));
  } else if (verb == "clock") {
    throw ScriptError(lineNumber, "clock may only be the first command");
  } else {
    throw ScriptError(lineNumber, "unknown command: " + verb);
  }
}

// Once the window is closed nothing reaches the program; only the outputs of its last
// screen, written when it has ended, make sense behind a quit.
void RequireOnlyOutputsAfterQuit(bool quitBefore, const std::string& verb, int lineNumber) {
  if (quitBefore && verb != "snap" && verb != "text")
    throw ScriptError(lineNumber, "only snap and text may follow quit");
}

}  // namespace

std::string KeyFromName(std::string_view name) {
  if (name.size() == 1 && name[0] > 32 && name[0] < 127) return std::string(name);
  for (const NamedKey& named : NamedKeys) {
    if (SameName(named.name, name)) return std::string(named.key);
  }
  return {};
}

Script ParseScript(std::string_view text) {
  Script script;
  bool first = true;
  bool quitSeen = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    if (first && words[0] == "clock") {
      RequireCount(words, 2, 2, lineNumber);
      script.startClockSeconds = Seconds(words[1], lineNumber);
      if (script.startClockSeconds >= SecondsPerDay)
        throw ScriptError(lineNumber, "clock must lie within a day");
    } else {
      RequireOnlyOutputsAfterQuit(quitSeen, words[0], lineNumber);
      ParseLine(line, lineNumber, script);
      quitSeen = quitSeen || words[0] == "quit";
    }
    first = false;
  }
  return script;
}

}  // namespace vk
