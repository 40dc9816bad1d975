#include "screens/game_screen.h"
namespace vk {
void SetUpGameScreen() {}
void DrawBoardFrame() {}
void ShowMessage(std::int16_t) {}
void RefreshDisplays(int, int, int, int) {}
}  // namespace vk
