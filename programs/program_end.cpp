// The one report of a run's end that the window, the runner and the browser share.
#include "programs/program_end.h"

#include <cstdio>

#include "platform/files/files.h"

namespace vk {

namespace {

// What each message of the screen means, for a stop that names no file.
struct PlainMeaning {
  std::string_view message;
  std::string_view meaning;
};
// Looked up by the message's exact text, through the same constants that stops are raised with.
constexpr PlainMeaning PlainMeanings[] = {
    {FileNotFound, "no such file"},
    {FileAccessError, "the file cannot be opened"},
    {DeviceError, "reading or writing failed"},
    {BadFileMode, "a data file is damaged"},
    {IllegalFunctionCall, "a picture or a tune that cannot be shown or played (a damaged data file)"},
    {BadRecordNumber, "a record outside the save file (a fault of the game)"},
    {FailedCheck, "an internal check failed (a fault of the game)"},
};

void WriteLine(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace

std::string StopLine(std::string_view program, const ProgramStop& stop) {
  std::string line = std::string(program) + ": ";
  if (!stop.subject.empty()) {
    // The message stands in only when the stop gives no reason; the table of plain meanings is not
    // consulted for a stop with a subject.
    line += stop.subject + ": " + (stop.reason.empty() ? stop.message : stop.reason);
    return line;
  }
  line += stop.message;
  // A reason given by the stop itself goes before the general meaning from the table.
  if (!stop.reason.empty()) return line + ": " + stop.reason;
  for (const PlainMeaning& plain : PlainMeanings) {
    if (plain.message == stop.message) return line + ": " + std::string(plain.meaning);
  }
  return line;
}

std::string MissingFilesLine(std::string_view program, std::string_view directory,
                             const std::vector<std::string>& names) {
  std::string line = std::string(program) + ": " + std::string(directory) + ": missing data file";
  if (names.size() > 1) line += "s";
  // The separator depends on the position: two names give "missing data files A, B", one gives
  // "missing data file A".
  for (std::size_t i = 0; i < names.size(); ++i) line += (i == 0 ? " " : ", ") + names[i];
  return line;
}

// The line is written and flushed before show runs, so it is out whatever the screen does. The
// status is the stop's own, which lets a second game end with ExitAlreadyRunning.
int ReportStop(std::string_view program, const ProgramStop& stop, const StopShower& show) {
  WriteLine(StopLine(program, stop));
  if (show) show(stop.message);
  return stop.status;
}

// A stop takes precedence: missing files are listed only when there was none. A run with neither
// prints nothing and just yields its status.
int ReportEnd(std::string_view program, const RunOutcome& outcome, const StopShower& show) {
  if (outcome.stopMessage) {
    return ReportStop(
        program, {*outcome.stopMessage, outcome.stopSubject, outcome.stopReason, outcome.stopStatus}, show);
  }
  if (!outcome.missingFiles.empty()) {
    // Used when CurrentDirectory itself stops; letting that stop escape would lose the list of
    // names.
    std::string directory = "the current directory";
    try {
      directory = CurrentDirectory();
    } catch (const ProgramStop&) {
      // The names alone still say what to put back.
    }
    WriteLine(MissingFilesLine(program, directory, outcome.missingFiles));
  }
  return outcome.ExitStatus();
}

}  // namespace vk
