// Starting, signalling and reaping test-owned programs.
#include "tests/sdl/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

namespace vk::sdltest {

namespace {

// Starts from the test's own variables and applies the changes by name, so each name appears once.
// A change holding "" sets an empty variable; one holding nothing removes it.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::optional<std::string>>& changes) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      variables[name] = *value;
    } else {
      variables.erase(name);
    }
  }
  std::vector<std::string> result;
  for (const auto& [name, value] : variables) result.push_back(name + "=" + value);
  return result;
}

// The pointers borrow from `texts`, which must stay alive and unchanged until execve has read
// them. The closing null marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs in the child. If the file can't be opened, the descriptor stays as inherited.
void RedirectTo(const std::string& file, int descriptor) {
  if (file.empty()) return;
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    dup2(fd, descriptor);
    close(fd);
  }
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
  std::vector<std::string> arguments = options.arguments;
  // Looked up here: between fork and exec only async-signal-safe calls may be made.
  arguments[0] = FindOnPath(arguments[0]).value_or(arguments[0]);
  // Built before the fork because it allocates memory, which the child may not do.
  std::vector<std::string> environment = ChildEnvironment(options.environment);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  pid_ = fork();
  // The parent leaves here, also when fork failed: `pid_` is then -1, which the other methods take
  // as no running program.
  if (pid_ != 0) return;
  // In the child: only async-signal-safe calls from here on.
  if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
  // Comes after chdir, so relative file names are resolved in `options.directory`.
  RedirectTo(options.outputFile, STDOUT_FILENO);
  RedirectTo(options.errorFile, STDERR_FILENO);
  const int devNull = open("/dev/null", O_RDONLY);
  if (devNull >= 0) dup2(devNull, STDIN_FILENO);
  execve(argv[0], argv.data(), envp.data());
  // Reached only when execve failed; the parent sees a normal exit with status 127.
  _exit(127);
}

// A stored status means the pid was already reaped and may belong to another process, so it must
// not be killed.
ChildProcess::~ChildProcess() {
  if (pid_ <= 0 || status_) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
}

// WNOHANG makes waitpid return 0 while the program runs. Once it has ended, this call reaps it and
// keeps the status for WaitForExit.
bool ChildProcess::Running() {
  if (pid_ <= 0 || status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
  return !status_;
}

void ChildProcess::Signal(int signal) {
  if (Running()) kill(pid_, signal);
}

// Polls at least once, even with a timeout of 0. On a timeout the program is left running.
std::optional<int> ChildProcess::WaitForExit(double timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (Running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return status_;
}

// A name containing a slash is returned unchecked.
std::optional<std::string> FindOnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::stringstream directories(path != nullptr ? path : "");
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::string candidate = directory + "/" + program;
    if (!directory.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> CommandOutput(const std::string& commandLine) {
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  // Death by a signal counts as failure too, and the output read so far is dropped.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace vk::sdltest
