// Small file systems mounted for one child process, made with the system's own calls.
#include "tests/support/small_file_system.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

#include "platform/stop.h"

namespace vk::test {

namespace {

// The status of a child that could not mount its file system.
constexpr int CannotMount = 77;

bool WriteText(const char* path, const std::string& text) {
  const int descriptor = ::open(path, O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(descriptor);
  return written;
}

// Gives the calling process a mount namespace of its own, in which mounts stay private;
// a process that is not root gets a user namespace too, in which it may mount.
bool EnterOwnMountNamespace() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
  } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteText("/proc/self/setgroups", "deny") ||
             !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
             !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
    return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// What the body reports, with a stop or an exception turned into a report of its own.
std::string RunBody(const std::filesystem::path& directory, const std::function<std::string()>& body) {
  try {
    if (::chdir(directory.c_str()) != 0) return "cannot enter the small file system";
    return body();
  } catch (const ProgramStop& stop) {
    return "unexpected stop \"" + stop.message + "\"";
  } catch (const std::exception& error) {
    return std::string("unexpected exception: ") + error.what();
  }
}

}  // namespace

std::optional<std::string> InSmallFileSystem(const std::filesystem::path& directory, int kilobytes,
                                             const std::function<std::string()>& body) {
  std::filesystem::create_directories(directory);
  int report[2];
  if (::pipe(report) != 0) return "no pipe to the child process";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (!EnterOwnMountNamespace() || ::mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) != 0)
      ::_exit(CannotMount);
    const std::string result = RunBody(directory, body);
    const ssize_t written = ::write(report[1], result.data(), result.size());
    // The child ends here, without running the test program's exit handlers or destructors.
    ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  ::close(report[1]);
  std::string result;
  char buffer[512];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(got));
  ::close(report[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return "no child process";
  if (WIFEXITED(status) && WEXITSTATUS(status) == CannotMount) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed: " + result;
  return result;
}

bool MakeReadOnly(const std::filesystem::path& directory) {
  return ::mount(nullptr, directory.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace vk::test
