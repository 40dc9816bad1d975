// Words for a listener and the game's summary line, handed to the backend as they are.
#include "platform/services.h"

namespace vk {

void Say(std::string_view words) {
  ActiveBackend().Say(words);
}

bool Listening() {
  return ActiveBackend().Listening();
}

bool SummaryShown() {
  return ActiveBackend().ShowsSummary();
}

void ShowSummary(std::string_view line) {
  ActiveBackend().ShowSummary(line);
}

}  // namespace vk
