// A failing disk for tests: faults injected into the file layer's system calls, per file and call.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/files.h"

namespace vk::test {

// One fault: calls of `call` on the file named `name` (its bare name, or a directory's path)
// pass `after` times; the next `times` of them fail with `error` (times < 0: every one
// from then on). When `bytesFirst` is above 0 the first failing Read or Write moves that
// many bytes and reports them, as a transfer cut short does, before the error comes.
struct FileFault {
  FileCall call;
  std::string name;
  int error;
  int after = 0;
  int times = -1;
  std::size_t bytesFirst = 0;
};

// Installs the faults for the life of the value and counts every call it sees.
class InjectedFileFaults {
 public:
  explicit InjectedFileFaults(std::vector<FileFault> faults = {}) : faults_(std::move(faults)) {
    fired_.assign(faults_.size(), 0);
    seen_.assign(faults_.size(), 0);
    previous_ = SetFileCallHook([this](FileCall call, std::string_view path, std::size_t bytes) {
      return OnCall(call, path, bytes);
    });
  }
  InjectedFileFaults(const InjectedFileFaults&) = delete;
  InjectedFileFaults& operator=(const InjectedFileFaults&) = delete;
  ~InjectedFileFaults() { SetFileCallHook(std::move(previous_)); }

  // Calls of `call` seen on `name`, and the bytes they asked to move.
  int Calls(FileCall call, std::string_view name) const { return Count(calls_, call, name); }
  std::size_t BytesAsked(FileCall call, std::string_view name) const { return Count(bytes_, call, name); }

 private:
  static std::string NameOf(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos || slash + 1 == path.size() ? path
                                                                                   : path.substr(slash + 1));
  }
  static bool Concerns(std::string_view path, const std::string& name) {
    return path == name || NameOf(path) == name;
  }
  template <typename T>
  static T Count(const std::map<std::pair<FileCall, std::string>, T>& counts, FileCall call,
                 std::string_view name) {
    const auto found = counts.find({call, std::string(name)});
    return found == counts.end() ? T{} : found->second;
  }

  FileCallFault OnCall(FileCall call, std::string_view path, std::size_t bytes) {
    ++calls_[{call, NameOf(path)}];
    bytes_[{call, NameOf(path)}] += bytes;
    for (std::size_t i = 0; i < faults_.size(); ++i) {
      const FileFault& fault = faults_[i];
      if (fault.call != call || !Concerns(path, fault.name)) continue;
      if (seen_[i]++ < fault.after || (fault.times >= 0 && fired_[i] >= fault.times)) continue;
      if (fired_[i]++ == 0 && fault.bytesFirst > 0) return {0, fault.bytesFirst};
      return {fault.error, 0};
    }
    return {};
  }

  std::vector<FileFault> faults_;
  std::vector<int> fired_;
  std::vector<int> seen_;
  std::map<std::pair<FileCall, std::string>, int> calls_;
  std::map<std::pair<FileCall, std::string>, std::size_t> bytes_;
  FileCallHook previous_;
};

// Installs `hook` for the life of the value, for tests that act on a call (remove a file
// just before it is opened, look at a file before each write) rather than only fail it.
class ScopedFileCallHook {
 public:
  explicit ScopedFileCallHook(FileCallHook hook) : previous_(SetFileCallHook(std::move(hook))) {}
  ScopedFileCallHook(const ScopedFileCallHook&) = delete;
  ScopedFileCallHook& operator=(const ScopedFileCallHook&) = delete;
  ~ScopedFileCallHook() { SetFileCallHook(std::move(previous_)); }

 private:
  FileCallHook previous_;
};

}  // namespace vk::test
