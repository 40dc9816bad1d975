// Cash out. Not built yet: the command does nothing.
#include "frame/cash_out.h"

namespace vk {

void CashOut() {}

}  // namespace vk
