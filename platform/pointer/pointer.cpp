// The pointer service as the game's mouse layer sees it; polling counts as an input call.
#include "platform/services.h"

namespace vk {

bool PointerPresent() {
  return ActiveBackend().PointerPresent();
}

void SetPointerVisible(bool visible) {
  ActiveBackend().SetPointerVisible(visible);
}

PointerSample SamplePointer() {
  ServiceCall();
  return ActiveBackend().SamplePointer();
}

void ConfinePointer(int xMin, int yMin, int xMax, int yMax) {
  ActiveBackend().ConfinePointer(xMin, yMin, xMax, yMax);
}

}  // namespace vk
