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

// A file of fixed-length records numbered from 1, open for reading and writing.
// Every write reaches the disk before Write returns.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // Opens the file that FileExists finds at `path`. Only when there is none is an empty
  // file created (under the name given); an existing file is never truncated.
  void Open(const std::string& path, int recordLength);
  bool IsOpen() const { return descriptor_ >= 0; }
  std::int64_t Length();
  // Reads record n; bytes past the end of the file read as 0.
  void Read(int n, std::span<std::uint8_t> record);
  // Writes record n. When the write fails, the record's old bytes are put back and the
  // file keeps its old length before the program stops.
  void Write(int n, std::span<const std::uint8_t> record);
  void Close();

 private:
  void Adopt(int descriptor, const std::string& path, int recordLength);

  int descriptor_ = -1;
  std::string path_;
  int recordLength_ = 0;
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

// Removes a closed file.
void DeleteFile(const std::string& path);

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

enum class FileCall { Open, Read, Write, Sync, Truncate, Stat, Close, Remove, Rename };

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
