#include "screens/instructions.h"
namespace vk {
void ShowInstructions() {}
}  // namespace vk
