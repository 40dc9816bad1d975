// Parsing the headless runner's scripts.
#include "platform/headless/script.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/backend.h"
#include "platform/keys/key_codes.h"
#include "platform/keys/typed_text.h"
#include "platform/time/time_of_day.h"

namespace vk {

namespace {

// Turns a script's text into the list of commands the runner plays in order. ParseScript cuts the
// text into lines, splits each into words and hands it to ParseLine, which picks a branch by the
// first word, checks the word count, converts the arguments and appends one or more commands to
// the Script. The clock line is the exception: it appends nothing and sets the start time. The
// first bad line throws a ScriptError carrying its line number, so a caller gets a complete script
// or none.
constexpr double LongestWaitSeconds = SecondsPerDay;

// A name as the script spells it, matched without regard to case, and the key text that
// KeyFromName returns for it.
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

// A letter in lower case, as the C locale has it.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The lengths are compared first, which keeps b[i] in range and stops a prefix such as "Pg" from
// matching "PgUp".
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The words of a line as a stream reads them, split at the C locale's blanks: the first
// few, which are all that any command takes, and how many there are.
class Words {
 public:
  // The longest command is a click with a button: the verb, x, y and the button make four words.
  static constexpr std::size_t Kept = 4;

  // The words are views into the line, so they are good only as long as the text behind it.
  explicit Words(std::string_view line) {
    std::size_t at = 0;
    for (;;) {
      while (at < line.size() && IsBlank(line[at])) ++at;
      if (at == line.size()) return;
      const std::size_t start = at;
      while (at < line.size() && !IsBlank(line[at])) ++at;
      // Words past the fourth are dropped but still counted, so "click 10 20 left now" has a size
      // of 5 and RequireCount can refuse it.
      if (count_ < Kept) first_[count_] = line.substr(start, at - start);
      ++count_;
    }
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The index is not checked: it must be below Kept, and a word the line doesn't have reads as an
  // empty view.
  std::string_view operator[](std::size_t i) const { return first_[i]; }

 private:
  static bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }

  std::array<std::string_view, Kept> first_{};
  std::size_t count_ = 0;
};

// Takes a leading minus but no plus. No screen limits are applied here.
int Coordinate(std::string_view word, int lineNumber) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Both tests are needed: a number too large for an int comes back as an error, while "12px"
  // converts to 12 without one and shows only by the end standing at the "p".
  if (error != std::errc() || end != word.data() + word.size())
    throw ScriptError(lineNumber, "not a whole number: " + std::string(word));
  return value;
}

// A number as the C library reads one (decimal, with an exponent, hexadecimal), the whole
// word and nothing else, finite, not negative, and not so small that it lost digits.
double Seconds(std::string_view word, int lineNumber) {
  const std::string text(word);  // ended by a zero byte, as strtod needs
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would otherwise
  // condemn a good number.
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // strtod also reads "inf" and "nan", which isfinite turns away. For an empty text the end equals
  // the start and the first test passes, hence the separate test for empty.
  if (end != text.c_str() + text.size() || text.empty() || errno == ERANGE || !std::isfinite(value) ||
      value < 0)
    throw ScriptError(lineNumber, "not a number of seconds: " + text);
  return value;
}

// Button names match in either case, unlike the command verbs, which must be in lower case.
int Buttons(std::string_view word, int lineNumber) {
  if (SameName(word, "left")) return LeftButton;
  if (SameName(word, "right")) return RightButton;
  if (SameName(word, "both")) return LeftButton | RightButton;
  if (SameName(word, "middle")) return MiddleButton;
  throw ScriptError(lineNumber, "unknown button: " + std::string(word));
}

// The limits count the verb as a word, so a command with one argument needs 2. The line must have
// at least one word, as the message names the verb.
void RequireCount(const Words& words, std::size_t lowest, std::size_t highest, int lineNumber) {
  if (words.size() < lowest || words.size() > highest) {
    throw ScriptError(lineNumber, "wrong number of arguments for " + std::string(words[0]));
  }
}

ScriptCommand Command(ScriptCommand::Kind kind, int lineNumber) {
  ScriptCommand command;
  command.kind = kind;
  command.line = lineNumber;
  return command;
}

// A click becomes three commands: "click 100 50 right" gives a move to 100,50, a press and a
// release of the right button, all with the same line number. Kept apart, each can wait in the
// runner until the program has seen the pointer change before it.
void ParsePointerCommand(const Words& words, int lineNumber, Script& script) {
  using Kind = ScriptCommand::Kind;
  const std::string_view verb = words[0];
  if (verb == "move" || verb == "click") {
    RequireCount(words, 3, verb == "click" ? 4 : 3, lineNumber);
    ScriptCommand move = Command(Kind::Move, lineNumber);
    move.x = Coordinate(words[1], lineNumber);
    move.y = Coordinate(words[2], lineNumber);
    script.commands.push_back(std::move(move));
    if (verb == "move") return;
    const int buttons = words.size() == 4 ? Buttons(words[3], lineNumber) : LeftButton;
    ScriptCommand press = Command(Kind::Down, lineNumber);
    press.buttons = buttons;
    script.commands.push_back(std::move(press));
    ScriptCommand release = Command(Kind::Up, lineNumber);
    release.buttons = buttons;
    script.commands.push_back(std::move(release));
  } else if (verb == "down") {
    RequireCount(words, 2, 2, lineNumber);
    ScriptCommand press = Command(Kind::Down, lineNumber);
    press.buttons = Buttons(words[1], lineNumber);
    script.commands.push_back(std::move(press));
  } else {
    RequireCount(words, 1, 2, lineNumber);
    ScriptCommand release = Command(Kind::Up, lineNumber);
    // An "up" without a button stores 0, which the machine's Release takes as every button.
    release.buttons = words.size() == 2 ? Buttons(words[1], lineNumber) : 0;
    script.commands.push_back(std::move(release));
  }
}

// Expects a line with at least one word. Only "type" has no word count to meet, since its text may
// hold any number of words or none.
void ParseLine(std::string_view line, const Words& words, int lineNumber, Script& script) {
  using Kind = ScriptCommand::Kind;
  const std::string_view verb = words[0];
  if (verb == "type") {
    ScriptCommand typed = Command(Kind::Keys, lineNumber);
    // The text is everything after the one blank or tab behind the word, however far the
    // line is indented.
    const std::string_view rest = line.substr(line.find(verb) + verb.size());
    // Drops just the one separator: "type  hi" with two blanks types a blank and then "hi". A bare
    // "type" leaves rest empty, where substr(1) would throw out_of_range.
    const std::string_view text = rest.empty() ? rest : rest.substr(1);
    typed.keys = TypedKeyTexts(text);
    script.commands.push_back(std::move(typed));
  } else if (verb == "key") {
    RequireCount(words, 2, 2, lineNumber);
    std::string key = KeyFromName(words[1]);
    if (key.empty()) throw ScriptError(lineNumber, "unknown key: " + std::string(words[1]));
    ScriptCommand pressed = Command(Kind::Keys, lineNumber);
    pressed.keys.push_back(std::move(key));
    script.commands.push_back(std::move(pressed));
  } else if (verb == "move" || verb == "click" || verb == "down" || verb == "up") {
    ParsePointerCommand(words, lineNumber, script);
  } else if (verb == "wait") {
    RequireCount(words, 2, 2, lineNumber);
    ScriptCommand wait = Command(Kind::Wait, lineNumber);
    wait.seconds = Seconds(words[1], lineNumber);
    // Exactly a day still passes. The bound also keeps the runner's conversion to whole
    // milliseconds well within range.
    if (wait.seconds > LongestWaitSeconds) throw ScriptError(lineNumber, "a wait may last a day at most");
    script.commands.push_back(std::move(wait));
  } else if (verb == "snap" || verb == "text") {
    RequireCount(words, 2, 2, lineNumber);
    ScriptCommand output = Command(verb == "snap" ? Kind::Snap : Kind::Text, lineNumber);
    output.file = std::string(words[1]);
    script.commands.push_back(std::move(output));
  } else if (verb == "quit" || verb == "kill") {
    RequireCount(words, 1, 1, lineNumber);
    script.commands.push_back(Command(verb == "quit" ? Kind::Quit : Kind::Kill, lineNumber));
  } else if (verb == "clock") {
    // ParseScript takes a leading clock line itself, so one that gets here follows another
    // command.
    throw ScriptError(lineNumber, "clock may only be the first command");
  } else {
    throw ScriptError(lineNumber, "unknown command: " + std::string(verb));
  }
}

// Once the window is closed nothing reaches the program; only the outputs of its last
// screen, written when it has ended, make sense behind a quit.
void RequireOnlyOutputsAfterQuit(bool quitBefore, std::string_view verb, int lineNumber) {
  if (quitBefore && verb != "snap" && verb != "text")
    throw ScriptError(lineNumber, "only snap and text may follow quit");
}

}  // namespace

// A single printable character other than the blank stands for itself with its case kept, so "a"
// and "A" are different keys. An empty result means the name is unknown.
std::string KeyFromName(std::string_view name) {
  if (name.size() == 1 && name[0] > 32 && name[0] < 127) return std::string(name);
  for (const NamedKey& named : NamedKeys) {
    if (SameName(named.name, name)) return std::string(named.key);
  }
  return {};
}

Script ParseScript(std::string_view text) {
  Script script;
  // A command a line, as most lines are: the commands are not moved as they grow.
  script.commands.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  bool first = true;
  bool quitSeen = false;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. Without the npos case, end + 1 would wrap to 0 and the
    // loop would read the same text for ever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    // Words would pass over the carriage return as a blank, but "type" takes its text from the raw
    // line and would include it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const Words words(line);
    // The test for empty must come first, as words[0][0] needs a word. Skipped lines still count
    // in lineNumber but leave first set, so clock may stand below comments and blank lines.
    if (words.empty() || words[0][0] == '#') continue;
    if (first && words[0] == "clock") {
      RequireCount(words, 2, 2, lineNumber);
      script.startClockSeconds = Seconds(words[1], lineNumber);
      // Unlike a wait, the start must lie below a full day, since it is a time since midnight.
      if (script.startClockSeconds >= SecondsPerDay)
        throw ScriptError(lineNumber, "clock must lie within a day");
    } else {
      RequireOnlyOutputsAfterQuit(quitSeen, words[0], lineNumber);
      ParseLine(line, words, lineNumber, script);
      // Set only after the check above, so the first quit passes and a second one is refused.
      quitSeen = quitSeen || words[0] == "quit";
    }
    first = false;
  }
  return script;
}

}  // namespace vk
