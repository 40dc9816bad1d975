// The one way the program ends early: a fatal stop with a message, or an ordinary end.
#pragma once

#include <string>
#include <string_view>

#include "platform/exit_status.h"

namespace vk {

// Thrown by Stop: a failing service or a failed consistency check. The runner of the
// program catches it, shows the message and exits with a non-zero status.
// `subject` and `reason` are for standard error, in plain words: the file (or the
// thing) that failed and why, as "KENOPAY.DTB" and "no such file"; either may be empty.
struct ProgramStop {
  std::string message;
  std::string subject;
  std::string reason;
  // The exit status the stop ends the process with: most stops share one; a few causes
  // that a caller may want to tell apart (another game holding the save file) have their own.
  ExitStatus status = ExitStopped;
};

// How a run came to its end when it was not stopped by a failure.
enum class EndReason {
  CashOut,  // the player cashed out
  Exit,     // the program ended itself (missing mouse, missing files, ...)
  Quit,     // the window was closed, or the process was asked to terminate
  Kill,     // the run was cut off at once, as a crash or power loss would
  Script,   // the headless runner's script ran out
  Abort,    // the headless runner itself failed (an output it could not write): cut off at once
};

// Thrown by EndProgram and by the platform when a run must end where it stands.
struct ProgramEnd {
  EndReason reason;
};

// Stops the program at once with a one-line message such as "Illegal function call".
[[noreturn]] void Stop(std::string_view message, ExitStatus status = ExitStopped);
// The same, naming what failed and why for standard error; the screen shows only `message`.
[[noreturn]] void Stop(std::string_view message, std::string_view subject, std::string_view reason,
                       ExitStatus status = ExitStopped);

// Ends the program in an ordinary way; nothing after the call runs.
[[noreturn]] void EndProgram(EndReason reason = EndReason::Exit);

// Messages of the failing services, and of a failed consistency check.
inline constexpr std::string_view IllegalFunctionCall = "Illegal function call";
inline constexpr std::string_view FileNotFound = "File not found";  // there is no such file
inline constexpr std::string_view BadFileMode = "Bad file mode";    // a data file's contents are wrong
inline constexpr std::string_view FileAccessError = "Path/File access error";  // it cannot be opened
inline constexpr std::string_view DeviceError = "Device I/O error";            // reading or writing failed
inline constexpr std::string_view BadRecordNumber = "Bad record number";
inline constexpr std::string_view FailedCheck = "STOP";  // a count or case the data rule out

}  // namespace vk
