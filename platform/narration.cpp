// Words for a listener and the game's summary line, handed to the backend as they are.
#include "platform/services.h"

namespace vk {

void Say(std::string_view words) {
  ActiveBackend().Say(words);
}

void ShowSummary(std::string_view line) {
  ActiveBackend().ShowSummary(line);
}

}  // namespace vk
