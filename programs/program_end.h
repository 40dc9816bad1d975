// How every program tells the end of a run: one line on standard error and the exit status.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/run_program.h"
#include "platform/stop.h"

namespace vk {

// Shows a stop's message on the program's own screen (the window, the page); may be empty.
using StopShower = std::function<void(std::string_view message)>;

// The line a stop puts on standard error, without its line end:
// "<program>: <subject>: <reason>", as "vaskkeno: /games/KENOPAY.DTB: no such file".
// A stop that names no file names its message instead, with the reason in plain words.
std::string StopLine(std::string_view program, const ProgramStop& stop);

// The line for the data files the start-up check found missing in `directory`.
std::string MissingFilesLine(std::string_view program, std::string_view directory,
                             const std::vector<std::string>& names);

// A stop that ended a program (before or during the run), told the same way by every
// program: the stop's line on standard error, the message through `show`, ExitStopped.
int ReportStop(std::string_view program, const ProgramStop& stop, const StopShower& show = {});

// The outcome of a program's run, turned into what every program reports: a stop as
// ReportStop tells it, or the missing data files on standard error; and the exit status.
int ReportEnd(std::string_view program, const RunOutcome& outcome, const StopShower& show = {});

}  // namespace vk
