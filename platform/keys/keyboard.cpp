// Key reading without waiting, and line input with its small editor and item rule.
#include <string>

#include "platform/display/display.h"
#include "platform/keys/key_codes.h"
#include "platform/services.h"
#include "platform/time/wait.h"

namespace vk {

namespace {

constexpr char EnterKey = 13;
constexpr char EscKey = 27;
constexpr char BackspaceKey = 8;
constexpr std::size_t LongestLine = 255;

struct Item {
  std::string text;
  bool onlyItem = true;  // nothing but blanks follows it
};

// One item of a typed line: a quoted text, or the text up to the first comma without
// its trailing blanks.
Item TakeItem(std::string_view line) {
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  std::string_view rest;
  Item item;
  if (line.front() == '"') {
    const auto close = line.find('"', 1);
    item.text =
        std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    rest = close == std::string_view::npos ? std::string_view() : line.substr(close + 1);
  } else {
    const auto comma = line.find(',');
    item.text = TrimRight(line.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : line.substr(comma);
  }
  item.onlyItem = rest.find_first_not_of(' ') == std::string_view::npos;
  return item;
}

// Shows the line being typed from where it began, with a caret behind it, and blanks
// what a longer earlier state of the line left behind.
class LineEditor {
 public:
  explicit LineEditor(std::string_view screen)
      : screen_(screen), startRow_(CurrentText().row), startColumn_(CurrentText().column) {
    if (startColumn_ > TextColumns) {
      startColumn_ = 1;
      if (startRow_ < TextRows) ++startRow_;
    }
  }

  std::string Edit() {
    Show(true);
    for (;;) {
      const std::string key = ReadKey();
      if (key.empty()) WaitFor({Awaited::Line, std::nullopt, screen_});
      // A typed character that has no plain form is refused as one past the line's end is.
      if (key == keys::Unusable) Beep();
      if (key.empty() || key.size() > 1) continue;
      const char c = key[0];
      if (c == EnterKey) break;
      if (c == BackspaceKey) {
        if (!line_.empty()) line_.pop_back();
      } else if (c == EscKey) {
        line_.clear();
      } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
        if (line_.size() < LongestLine) {
          line_ += c;
        } else {
          Beep();
        }
      }
      Show(true);
    }
    Show(false);
    return line_;
  }

 private:
  void Show(bool withCaret) {
    TextState& text = CurrentText();
    text.row = startRow_;
    text.column = startColumn_;
    std::string shown = line_ + (withCaret ? "_" : "");
    const std::size_t drawn = shown.size();
    if (shown.size() < shownBefore_) shown.append(shownBefore_ - shown.size(), ' ');
    WriteText(shown);
    shownBefore_ = drawn;
    text.row = startRow_;
    text.column = startColumn_;
    WriteText(line_);
  }

  std::string_view screen_;
  int startRow_;
  int startColumn_;
  std::string line_;
  std::size_t shownBefore_ = 0;
};

}  // namespace

std::string ReadKey() {
  ServiceCall();
  return ActiveBackend().NextKey();
}

std::string InputLine(std::string_view prompt, std::string_view screen) {
  for (;;) {
    WriteText(prompt);
    const Item item = TakeItem(LineEditor(screen).Edit());
    if (item.onlyItem) return item.text;
    WriteText("", true);
    WriteText("Redo from start", true);
    Say("Redo from start");
  }
}

}  // namespace vk
