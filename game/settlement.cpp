// Settlement and hit blinking. Not built yet.
#include "game/settlement.h"

namespace vk {

void SettleGame() {}

void BlinkHits() {}

}  // namespace vk
