// Reading and writing the player's settings file: lines of `name=value`, written whole.
#include "platform/files/player_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/files/failed_calls.h"

namespace vk {

namespace {

// Longer than any settings file the game writes by far; a longer file is not one.
constexpr std::size_t LongestSettingsFile = 4096;

// The settings file's directories are made where they are missing, so a path that is
// not there names a directory.
std::string ReasonOf(int error) {
  return error == ENOENT || error == ENOTDIR ? "no such directory" : PlainReason(error);
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes `directory` and every missing directory above it, for the user alone, as a
// configuration directory is made.
bool MakeDirectories(const std::string& directory, int& error) {
  struct stat info {};
  if (::stat(directory.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    error = ENOTDIR;
    return false;
  }
  const std::string parent = DirectoryOf(directory);
  if (parent != directory && !MakeDirectories(parent, error)) return false;
  if (::mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST) return true;
  error = errno;
  return false;
}

bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = Retrying([&] { return ::write(descriptor, text.data(), text.size()); });
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Syncs the directory that names `path`, so that a rename survives a power cut; file
// systems that cannot sync a directory say so with EINVAL.
void SyncDirectoryOf(const std::string& path) {
  const int descriptor = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

std::string_view Trimmed(std::string_view text) {
  const auto start = text.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r");
  return text.substr(start, end - start + 1);
}

}  // namespace

std::string SettingsText(const PlayerSettings& settings) {
  return std::string("# VASK KENO's settings on this machine\nsound=") + (settings.soundOn ? "on" : "off") +
         "\n";
}

PlayerSettings SettingsFromText(std::string_view text) {
  PlayerSettings settings;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const auto equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (name == "sound" && (value == "on" || value == "off")) settings.soundOn = value == "on";
  }
  return settings;
}

PlayerSettings ReadPlayerSettings(const std::string& path) {
  // Not blocking on a named pipe or a device left at the name: those are refused below.
  const int descriptor =
      Retrying([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); });
  if (descriptor < 0) return {};
  struct stat info {};
  std::string text;
  if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) <= LongestSettingsFile) {
    char buffer[LongestSettingsFile + 1];
    for (;;) {
      const ssize_t got = Retrying([&] { return ::read(descriptor, buffer, sizeof buffer); });
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
      if (text.size() > LongestSettingsFile) {
        text.clear();
        break;
      }
    }
  }
  ::close(descriptor);
  return SettingsFromText(text);
}

std::string WritePlayerSettings(const std::string& path, const PlayerSettings& settings) {
  int error = 0;
  if (!MakeDirectories(DirectoryOf(path), error)) return ReasonOf(error);
  const std::string draft = path + ".new";
  // Whatever a cut-off write or anyone else left at the draft's name goes first (a link
  // itself, never what it leads to); O_EXCL then makes a file of this write's own.
  if (::unlink(draft.c_str()) != 0 && errno != ENOENT) return ReasonOf(errno);
  const int descriptor = Retrying(
      [&] { return ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600); });
  if (descriptor < 0) return ReasonOf(errno);
  bool good = WriteAll(descriptor, SettingsText(settings)) && ::fsync(descriptor) == 0;
  error = good ? 0 : errno;
  if (::close(descriptor) != 0 && good) {
    good = false;
    error = errno;
  }
  if (good && ::rename(draft.c_str(), path.c_str()) != 0) {
    good = false;
    error = errno;
  }
  if (!good) {
    ::unlink(draft.c_str());
    return ReasonOf(error);
  }
  SyncDirectoryOf(path);
  return {};
}

}  // namespace vk
