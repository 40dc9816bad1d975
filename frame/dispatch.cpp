// The dispatch table from a command to the one action that handles it.
#include "frame/cash_out.h"
#include "frame/run_program.h"
#include "game/bet_account.h"
#include "game/draw.h"
#include "game/picking.h"
#include "screens/pay_table_screen.h"
#include "screens/statistics_screen.h"
#include "state/program_state.h"

namespace vk {

void DispatchCommand() {
  const std::int16_t command = frame.command;
  if (command >= 1 && command <= 80) {
    // The number is not passed on; frame.command still holds it while the action runs.
    TogglePick();
  } else {
    switch (command) {
      case PayTableCommand:
        ShowPayTable();
        break;
      case StatisticsCommand:
        ShowStatistics();
        break;
      case CashOutCommand:
        // Never returns: it ends the run by throwing, so the clearing below is skipped.
        CashOut();
        break;
      case ChangeBetCommand:
        // One command serves both directions; the step's sign comes from frame.keyString or
        // mouse.clicked.
        ChangeBet();
        break;
      case EraseCommand:
        TogglePick();
        break;
      case StartCommand:
        StartGame();
        break;
      default:
        break;
    }
  }
  // Reached for unknown commands too, which do nothing else.
  frame.command = NoCommand;
}

}  // namespace vk
