// Key waits told apart: any key, or a key that matters.
#include "platform/web/key_wait.h"

#include <cctype>
#include <string>

namespace vk {

KeyWait KeyWaitFor(std::string_view screenText) {
  std::string folded;
  folded.reserve(screenText.size());
  // tolower is undefined for negative values, so bytes above 127 pass through unsigned char.
  for (const char c : screenText) folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded.find("press any key") != std::string::npos ? KeyWait::AnyKey : KeyWait::Typed;
}

bool KeyWaitWatch::KeyRead(bool found) {
  if (found) {
    // waiting_ stays set, so the next pointer sample still reports the wait's end.
    emptyReads_ = 0;
    return false;
  }
  // Equality reports a wait once: the third empty read passes, the fourth does not.
  if (++emptyReads_ != EmptyReadsOfAWait) return false;
  waiting_ = true;
  return true;
}

bool KeyWaitWatch::PointerSampled() {
  emptyReads_ = 0;
  const bool was = waiting_;
  waiting_ = false;
  return was;
}

}  // namespace vk
