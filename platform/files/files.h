// File services: fixed-record files, data-file reads, whole-file writes, the file lookup and the current
// directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

// Every failure below stops the program through Stop with the message that names it:
// "File not found" when there is no such file, "Path/File access error" when a file
// cannot be opened, created or removed, or is not a regular file, and "Device I/O error"
// when reading, writing or syncing fails.

// One record of a commit: its number and its bytes.
struct RecordChange {
  int n;
  std::span<const std::uint8_t> bytes;
};

// A file of fixed-length records numbered from 1, open for reading and writing.
// Every change is a whole-file commit: the whole new file is written beside the old one
// (into the spare `<name>.new`, which holds the file as it was before the last change),
// synced, renamed over it and the directory synced, so that a failure, a kill or a power
// cut at any moment leaves the file either as it was or as it is after the change. When
// the file is a symbolic link, the new file is written beside the link's target and the
// link stays. On a disk too full for the first spare, a change of one record is written
// in place instead (old or new record, never a mix); a change of several stops.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // Opens the file that FileExists finds at `path`. Only when there is none is an empty
  // file created (under the name given); an existing file is never truncated.
  void Open(const std::string& path, int recordLength);
  std::int64_t Length();
  // Reads record n; bytes past the end of the file read as 0.
  void Read(int n, std::span<std::uint8_t> record);
  // Writes record n as one commit.
  void Write(int n, std::span<const std::uint8_t> record);
  // Writes every record of `changes`, in the order given, as one commit: all of them
  // reach the file, or none. Each is reported to the backend as written, in that order.
  void Commit(std::span<const RecordChange> changes);
  void Close();
  // Lets the file go without syncing or reporting anything, for a run that is over.
  void Release();

 private:
  void Adopt(int descriptor, const std::string& path, int recordLength);
  void WriteInPlace(int n, std::span<const std::uint8_t> record);
  std::string DraftName() const;
  std::string PreviousName() const;

  int descriptor_ = -1;
  std::string path_;    // the name it was found under, which the log reports
  std::string target_;  // where its bytes really are: the path, or a link's target
  int recordLength_ = 0;
};

// An exclusive lock held by this process alone until it is released or the process ends
// (a kill releases it too, so no stale lock is ever left behind).
class ExclusiveLock {
 public:
  ExclusiveLock() = default;
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;
  ~ExclusiveLock() { Release(); }

  // Takes the lock on the lock file `lockName` that lies beside the file found at
  // `path` (beside a link's target when it is a link), creating the lock file when it
  // is missing. Gives false, at once, when another holder has it. A file system without
  // locks lets it be taken. Stops with "Path/File access error" when the lock file cannot
  // be made.
  bool TakeBeside(const std::string& path, std::string_view lockName);
  void Release();
  bool Held() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

// A data file open for reading from its start; it is closed when the value goes.
class InputFile {
 public:
  // Opens the file that FileExists finds at `path`. Devices, named pipes and directories
  // are refused before anything is read from them.
  explicit InputFile(const std::string& path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Reads the next bytes into `bytes` and gives how many were read: fewer than asked only
  // at the end of the file.
  std::size_t Read(std::span<std::uint8_t> bytes);
  void Close();

 private:
  int descriptor_ = -1;
  std::string path_;
  std::int64_t position_ = 0;
};

// Gives the closed file found at `from` the name `to`, replacing the file found at `to`
// (both found as FileExists finds them).
void RenameFile(const std::string& from, const std::string& to);

// The whole contents of a file, or nothing when there is no such file.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

// Replaces a whole file: the new contents are complete on disk before they take the old
// file's place, so a failure leaves the old file as it was.
void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Looks up the last part of `path` in its directory without regard to upper or lower case,
// as DOS did, and gives the real name of the file found, or empty text when none matches.
// The name as given wins when it exists; otherwise the first match in byte order of the
// names. Directories are not files here.
std::string FileExists(const std::string& path);

// The current directory, and the prefix that names a file in it when a bare name follows.
std::string CurrentDirectory();
// Makes `directory` the current one: where the program finds its data files and keeps its
// save file. Stops with "File not found" when there is no such directory.
void ChangeDirectory(const std::string& directory);
std::string DirectoryPrefix(const std::string& directory);

// --- Test seam: failures injected into the system calls of the services above. ---

enum class FileCall { Open, Read, Write, Sync, Truncate, Stat, Close, Rename, Lock };

// What an injected fault makes of one system call.
struct FileCallFault {
  int error = 0;  // the errno value the call fails with; 0 lets it go ahead
  // For Read and Write: when above 0, the call really moves at most this many bytes and
  // reports them, as a transfer cut short by a failing device does; `error` is then unused.
  std::size_t bytesMoved = 0;
  // For Sync: the call is not made and succeeds, for tests that make many runs and need
  // not wait for the disk; what the file holds is the same either way.
  bool skip = false;
};

// Called before each system call with its kind, the path of the file it concerns (the
// directory's for a directory sync) and, for Read and Write, the bytes asked for.
using FileCallHook = std::function<FileCallFault(FileCall call, std::string_view path, std::size_t bytes)>;

// Installs `hook` (an empty one removes it); gives the hook that was installed before.
FileCallHook SetFileCallHook(FileCallHook hook);

}  // namespace vk
