// The required-file check. Not built yet: start-up goes on as if every file were there.
#include "frame/required_files.h"

namespace vk {

void CheckRequiredFiles() {}

}  // namespace vk
