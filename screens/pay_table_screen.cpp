#include "screens/pay_table_screen.h"
namespace vk {
void ShowPayTable() {}
}  // namespace vk
