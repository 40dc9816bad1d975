// The draw. Not built yet: starting a game does nothing.
#include "game/draw.h"

namespace vk {

void StartGame() {}

void ClearLastDraw() {}

}  // namespace vk
