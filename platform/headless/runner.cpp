// One headless run of the program, from a reset state to its logged end.
#include "platform/headless/runner.h"

#include "frame/program_state.h"
#include "frame/run_program.h"
#include "platform/screen.h"
#include "platform/text_screen.h"

namespace vk {

namespace {

std::string_view EndName(EndReason reason) {
  switch (reason) {
    case EndReason::CashOut:
      return "cashout";
    case EndReason::Exit:
      return "exit";
    case EndReason::Quit:
      return "quit";
    case EndReason::Kill:
      return "kill";
    case EndReason::Script:
      return "script";
  }
  return "exit";
}

bool EndedByItself(const HeadlessRun& run) {
  return run.stopMessage || run.end == EndReason::Exit || run.end == EndReason::CashOut;
}

}  // namespace

HeadlessRun RunHeadless(const Script& script, HeadlessOptions options, std::ostream& log) {
  HeadlessBackend backend(script, options, log);
  InstallBackend(backend);
  ResetPlatformState();
  ResetProgramState();
  HeadlessRun run;
  try {
    RunProgram();
  } catch (const ProgramEnd& end) {
    run.end = end.reason;
  } catch (const ProgramStop& stop) {
    run.stopMessage = stop.message;
  }
  if (run.end != EndReason::Kill) FinishTextScreenLine();
  if (run.stopMessage) backend.Log("stop \"" + *run.stopMessage + "\"");
  if (EndedByItself(run)) backend.RunRemainingOutputs(CurrentScreen());
  backend.Log("end " + std::string(EndName(run.end)));
  return run;
}

}  // namespace vk
