// Programs a test starts and must never leave behind: the X server and the game.
// Descriptors open without close-on-exec are handed on to them.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vk::sdltest {

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> arguments;                             // the program first, looked up on PATH
    std::map<std::string, std::optional<std::string>> environment;  // set, or removed when empty
    std::string directory;                                          // "" for the test's own
    std::string outputFile;  // standard output goes here; "" keeps the test's own
    std::string errorFile;   // likewise for standard error
  };

  explicit ChildProcess(const Options& options);
  ~ChildProcess();  // kills the program if it is still running
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();
  void Signal(int signal);
  // The wait status once the program has ended within the time, else nothing.
  std::optional<int> WaitForExit(double timeoutSeconds);

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// The full path of a program of that name on PATH, or nothing.
std::optional<std::string> FindOnPath(const std::string& program);

// Runs a shell command line and returns its standard output, or nothing when it failed.
std::optional<std::string> CommandOutput(const std::string& commandLine);

}  // namespace vk::sdltest
