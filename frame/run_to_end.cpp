// One run of the program from a fresh state to its outcome, as both executables use it.
#include <exception>

#include "frame/cash_out.h"
#include "frame/run_program.h"
#include "platform/backend.h"
#include "platform/display/text_screen.h"
#include "platform/services.h"
#include "players/player_file.h"
#include "state/program_state.h"

namespace vk {

namespace {

constexpr const char* UnknownFailure = "Unexpected error";

// Runs `step` and turns each way it can end into an outcome.
RunOutcome Outcome(void (*step)()) {
  RunOutcome outcome;
  try {
    step();
  } catch (const ProgramEnd& end) {
    outcome.end = end.reason;
  } catch (const ProgramStop& stop) {
    outcome.stopMessage = stop.message;
    outcome.stopSubject = stop.subject;
    outcome.stopReason = stop.reason;
    outcome.stopStatus = stop.status;
  } catch (const std::exception& error) {
    outcome.stopMessage = error.what();
  } catch (...) {
    outcome.stopMessage = UnknownFailure;
  }
  return outcome;
}

// A run cut off by the machine leaves everything as it stood, the text line included.
bool CutOff(EndReason reason) {
  return reason == EndReason::Kill || reason == EndReason::Abort;
}

// The outcome of a run that ended for `reason` and then stopped in a later step.
RunOutcome StoppedBy(EndReason reason, const RunOutcome& later) {
  RunOutcome outcome = later;
  outcome.end = reason;
  return outcome;
}

// A stop is said as the screen shows it, while the machine is still there to say it.
void SayTheStop(const std::string& message) {
  if (BackendInstalled()) Say("The game stopped: " + message);
}

}  // namespace

RunOutcome RunToEnd() {
  ResetPlatformState();
  ResetProgramState();
  RunOutcome outcome = Outcome(RunProgram);
  if (outcome.end == EndReason::Quit && !outcome.stopMessage) {
    const RunOutcome settled = Outcome(SettleAccountOnQuit);
    if (settled.stopMessage) outcome = StoppedBy(outcome.end, settled);
  }
  if (!CutOff(outcome.end)) {
    const RunOutcome finished = Outcome(FinishTextScreenLine);
    if (!outcome.stopMessage && finished.stopMessage) outcome = StoppedBy(outcome.end, finished);
  }
  if (outcome.stopMessage) SayTheStop(*outcome.stopMessage);
  if (!outcome.stopMessage) {
    outcome.missingFiles = frame.missingFiles;
    outcome.mouseMissing = frame.mouseMissing;
  }
  ReleasePlayerFile();
  return outcome;
}

}  // namespace vk
