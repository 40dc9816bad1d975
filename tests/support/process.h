// Running a command as a user would, for the tests of whole executables, and the files a process holds open.
#pragma once

#include <string>

namespace vk::test {

// Runs `command` through the shell and gives its exit status, or -1 when it did not
// exit by itself (killed by a signal, or the shell could not be started).
int ExitStatusOf(const std::string& command);

// Runs `command` through the shell and gives the peak memory (resident kilobytes) of the
// process it ran, or -1 when it did not exit with status 0.
long PeakKilobytesOf(const std::string& command);

// How many files this process has open: a call that fails must leave none open behind it.
int OpenDescriptors();

}  // namespace vk::test
